#include "ecd/RotinasEcd.h"

#include "platform/db/Erro.h"
#include "platform/db/Query.h"

namespace ecd {

void LimpaClausulaIn(int chave)
{
    db::Query q(QStringLiteral("DELETE FROM KELMA.CLAUSULA_IN WHERE CHAVE = :Chave"));
    q.bindInteiro(QStringLiteral("Chave"), chave);
    q.executa();
}

void InsereClausulaIn(int chave, const QVariant& valor)
{
    QString coluna;
    db::TipoParametro tipo = db::TipoParametro::Texto;
    switch (valor.isNull() ? QMetaType::UnknownType : valor.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort:
        coluna = QStringLiteral("NUMERO");
        tipo = db::TipoParametro::Inteiro;
        break;
    case QMetaType::Double: case QMetaType::Float:
        coluna = QStringLiteral("NUMERO");
        tipo = db::TipoParametro::Float;
        break;
    case QMetaType::QDate: case QMetaType::QDateTime:
        coluna = QStringLiteral("DATA");
        tipo = db::TipoParametro::Data;
        break;
    case QMetaType::QString: case QMetaType::QByteArray:
        coluna = QStringLiteral("CARACTER");
        break;
    default:
        throw db::Erro(QStringLiteral("Tipo de dado inválido!"));
    }
    db::Query q(QStringLiteral("INSERT INTO KELMA.CLAUSULA_IN (CHAVE, %1) VALUES (:Chave, :Valor)").arg(coluna));
    q.bindInteiro(QStringLiteral("Chave"), chave);
    q.bind(QStringLiteral("Valor"), tipo, valor);
    q.executa();
}

void InsereClausulaInDe(int chave, const QString& colunaDestino, const QString& select,
                        const std::function<void(db::Query&)>& liga)
{
    db::Query q(QStringLiteral("INSERT INTO KELMA.CLAUSULA_IN (CHAVE, %1) SELECT DISTINCT %2, V.VALOR FROM (%3) V"
                               " WHERE V.VALOR IS NOT NULL")
                    .arg(colunaDestino)
                    .arg(chave)
                    .arg(select));
    if (liga) liga(q);
    q.executa();
}

qint64 EmpresaMatriz(qint64 codigo)
{
    db::Query q(QStringLiteral(
        "SELECT CODIGO_EMPRESA FROM ("
        " SELECT F.CODIGO_EMPRESA, 1 AS ORDEM FROM KELMA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa"
        " AND F.COLIGADA = 0"
        " UNION ALL"
        " SELECT E.CODIGO_EMPRESA, 2 AS ORDEM FROM KELMA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :codigo_empresa"
        ") M ORDER BY ORDEM, CODIGO_EMPRESA LIMIT 1"));
    q.bindInteiro(QStringLiteral("codigo_empresa"), codigo);
    q.abre();
    return q.eof() ? 0 : q.inteiro(0);
}

void SaldoContaDre(const QDate& inicioExercicio, const QDate& fimExercicio, qint64 codigoEmpresa)
{
    // Each closing of the year closes the result since the previous one (quarterly
    // closings); the first starts at the fiscal year's start.
    db::Query encerramentos(QStringLiteral(
        "SELECT E.ID_ENCERRAMENTO_EXERCICIO, E.DATA_BASE FROM KELMA_FIS.ENCERRAMENTO_EXERCICIO E"
        " JOIN KELMA_FIS.CONFIGURACAO_EXERCICIO C ON C.ID_CONFIGURACAO_EXERCICIO = E.ID_CONFIGURACAO_EXERCICIO"
        " WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA AND C.DATA_INICIO = :DATA_INICIAL AND C.DATA_FINAL = :DATA_FINAL"
        " AND E.DATA_CANCELAMENTO IS NULL ORDER BY E.DATA_BASE"));
    encerramentos.bindInteiro(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    encerramentos.bindData(QStringLiteral("DATA_INICIAL"), inicioExercicio);
    encerramentos.bindData(QStringLiteral("DATA_FINAL"), fimExercicio);
    struct Encerramento { qint64 id; QDate data; };
    std::vector<Encerramento> lista;
    for (encerramentos.abre(); !encerramentos.eof(); encerramentos.proximo())
        lista.push_back({encerramentos.inteiro(0), encerramentos.data(1)});

    const QString saldoAte = QStringLiteral(
        "(SELECT COALESCE(SUM(S.TOTAL_DEBITO - S.TOTAL_CREDITO), 0) FROM KELMA_FIS.CONTA_CONTABIL F"
        " JOIN KELMA_FIS.SALDO_CONTA S ON S.CODIGO_CONTA_CONTABIL = F.CODIGO_CONTA_CONTABIL"
        " WHERE F.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
        " AND (F.CLASSIFICACAO = C.CLASSIFICACAO OR F.CLASSIFICACAO LIKE C.CLASSIFICACAO || '.%')"
        " AND S.DATA %1 :%2)");
    const QString encerramentoNoDia = QStringLiteral(
        "(SELECT COALESCE(SUM(CASE WHEN I.TIPO = 'D' THEN I.VALOR ELSE -I.VALOR END), 0)"
        " FROM KELMA_FIS.LANCAMENTO_CONTABIL L"
        " JOIN KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I ON I.ID_LANCAMENTO_CONTABIL = L.ID_LANCAMENTO_CONTABIL"
        " JOIN KELMA_FIS.CONTA_CONTABIL F ON F.CODIGO_CONTA_CONTABIL = I.CODIGO_CONTA_CONTABIL"
        " WHERE L.CODIGO_EMPRESA = C.CODIGO_EMPRESA AND L.DATA = :DATA_ENCERRAMENTO AND L.ORIGEM = 9"
        " AND (F.CLASSIFICACAO = C.CLASSIFICACAO OR F.CLASSIFICACAO LIKE C.CLASSIFICACAO || '.%'))");
    QDate inicio = inicioExercicio;
    for (const Encerramento& e : lista) {
        for (int chave : {20, 21}) {
            const QString valor = chave == 20
                ? saldoAte.arg(QStringLiteral("<="), QStringLiteral("DATA_ENCERRAMENTO")) + QStringLiteral(" - ") + encerramentoNoDia
                : saldoAte.arg(QStringLiteral("<"), QStringLiteral("INICIO"));
            db::Query q(QStringLiteral(
                "INSERT INTO KELMA.CLAUSULA_IN (CHAVE, CARACTER, DATA, NUMERO)"
                " SELECT %1, TRIM(C.CLASSIFICACAO), E.DATA_BASE, %2"
                " FROM KELMA_FIS.CONTA_CONTABIL C, KELMA_FIS.ENCERRAMENTO_EXERCICIO E"
                " WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA AND C.GRUPO_CONTAS = 4"
                " AND E.ID_ENCERRAMENTO_EXERCICIO = :ID_ENCERRAMENTO")
                            .arg(chave)
                            .arg(valor));
            q.bindInteiro(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
            q.bindInteiro(QStringLiteral("ID_ENCERRAMENTO"), e.id);
            if (chave == 20) q.bindData(QStringLiteral("DATA_ENCERRAMENTO"), e.data);
            else q.bindData(QStringLiteral("INICIO"), inicio);
            q.executa();
        }
        inicio = e.data.addDays(1);
    }
}

} // namespace ecd
