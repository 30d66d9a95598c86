#include "ecd/SaldosResultadoEcd.h"

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "platform/suite/Descendentes.h"

namespace ecd {

void SaldosResultadoEcd(const QDate& inicio, const QDate& fim, qint64 codigoEmpresa, bool elos)
{
    // The year's closing date is its valid year-end closing, else the year's end.
    db::Query enc(QStringLiteral(
        "SELECT MAX(E.DATA_BASE) FROM KELMA_FIS.CONFIGURACAO_EXERCICIO CE JOIN KELMA_FIS.ENCERRAMENTO_EXERCICIO E"
        " ON E.ID_CONFIGURACAO_EXERCICIO = CE.ID_CONFIGURACAO_EXERCICIO WHERE CE.CODIGO_EMPRESA = :e"
        " AND CE.DATA_INICIO = :ini AND E.DATA_CANCELAMENTO IS NULL"));
    enc.bindInteiro(QStringLiteral("e"), codigoEmpresa);
    enc.bindData(QStringLiteral("ini"), inicio);
    enc.abre();
    const QDate encerramento = enc.nulo(0) ? fim : enc.data(0);
    // The daily totals agree with the items of every origin: up to a day they are the
    // items' movement, and the closing entries of the year (few, found through the
    // company's entries of the year) are taken back out. Summed once per account,
    // then rolled up the chart's structure (3.1.1 does not hold 3.1.10).
    const QString saldo = QStringLiteral(
        "WITH M AS MATERIALIZED ("
        " SELECT F.CODIGO_CONTA_CONTABIL, F.CLASSIFICACAO, SUM(X.VALOR) VALOR"
        " FROM KELMA_FIS.CONTA_CONTABIL F JOIN (%2) X ON X.CODIGO_CONTA_CONTABIL = F.CODIGO_CONTA_CONTABIL"
        " WHERE F.CODIGO_EMPRESA = :e GROUP BY F.CODIGO_CONTA_CONTABIL, F.CLASSIFICACAO) "
        "INSERT INTO KELMA.CLAUSULA_IN (CHAVE, CARACTER, DATA, NUMERO) "
        "SELECT %1, C.CLASSIFICACAO, %3, COALESCE(SUM(M.VALOR), 0) "
        "FROM KELMA_FIS.CONTA_CONTABIL C LEFT JOIN M ON %4 "
        "WHERE C.CODIGO_EMPRESA = :e AND C.GRUPO_CONTAS = 4 GROUP BY C.CLASSIFICACAO");
    const QString totais = QStringLiteral(
        "SELECT S.CODIGO_CONTA_CONTABIL, S.TOTAL_DEBITO - S.TOTAL_CREDITO AS VALOR FROM KELMA_FIS.SALDO_CONTA S WHERE %1");
    const QString encerramentos = QStringLiteral(
        " UNION ALL SELECT I.CODIGO_CONTA_CONTABIL, CASE WHEN I.TIPO = 'C' THEN I.VALOR ELSE -I.VALOR END"
        " FROM KELMA_FIS.LANCAMENTO_CONTABIL L"
        " JOIN KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I ON I.ID_LANCAMENTO_CONTABIL = L.ID_LANCAMENTO_CONTABIL"
        " WHERE L.CODIGO_EMPRESA = :e AND L.DATA BETWEEN :ini AND :enc AND L.ORIGEM = 9");
    const QString descendente = suite::Descendente(QStringLiteral("C"), QStringLiteral("M"), elos);
    const QString data = db::conexao().dialeto().comoData(QStringLiteral(":enc"));
    db::Query fecha(saldo.arg(QStringLiteral("20"), totais.arg(QStringLiteral("S.DATA <= :enc")) + encerramentos, data,
                              descendente));
    db::Query abre(saldo.arg(QStringLiteral("21"), totais.arg(QStringLiteral("S.DATA < :ini")), data, descendente));
    for (db::Query* q : {&fecha, &abre}) {
        q->bindData(QStringLiteral("enc"), encerramento);
        q->bindData(QStringLiteral("ini"), inicio);
        q->bindInteiro(QStringLiteral("e"), codigoEmpresa);
        q->executa();
    }
}

} // namespace ecd
