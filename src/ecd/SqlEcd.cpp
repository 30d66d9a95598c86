#include "ecd/SqlEcd.h"

#include "platform/db/Dialect.h"
#include "platform/db/Erro.h"
#include "platform/suite/Descendentes.h"
#include "sped/ExpansorSql.h"

#include <QStringList>

namespace ecd {

namespace {

QString abertura(const QString& chave, const QString& conta, const QString& data)
{
    // Branches: argument id + 1; the head office (0) is argument 1.
    return QStringLiteral(
               "(COALESCE((SELECT SUM(KELMA_FIS.PKG_CONTA_CONTABIL.SALDO_ANTERIOR(%2, %3, CAST(KF.NUMERO AS BIGINT) + 1,"
               " NULL, NULL, NULL)) FROM (SELECT DISTINCT CK.NUMERO FROM KELMA.CLAUSULA_IN CK WHERE CK.CHAVE = %1"
               " AND CK.NUMERO <> 0) KF), 0))")
        .arg(chave, conta, data);
}

QString aberturaMatriz(const QString& chave, const QString& conta, const QString& data)
{
    return QStringLiteral(
               "(CASE WHEN EXISTS (SELECT 1 FROM KELMA.CLAUSULA_IN CK WHERE CK.CHAVE = %1 AND CK.NUMERO = 0)"
               " THEN KELMA_FIS.PKG_CONTA_CONTABIL.SALDO_ANTERIOR(%2, %3, 1, NULL, NULL, NULL) ELSE 0 END)")
        .arg(chave, conta, data);
}

QString chave(const QString& n)
{
    return QStringLiteral("(SELECT CK.NUMERO FROM KELMA.CLAUSULA_IN CK WHERE CK.CHAVE = %1)").arg(n);
}

// The closing's late entries (of an earlier year, journaled on the last day of the
// bookkeeping, :DATA_FINAL_ESCRITURACAO) per account and branches of the key: how much
// moving them from their own day to that day changes the opening at `inicio` and the
// debits and credits from `inicio` to `fim`, so balances and journal agree. One dated inside the
// bookkeeping is journaled on its own day, as any entry of the period, and stays there.
QString deslocamentoExtemporaneos(const QString& k, const QString& inicio, const QString& fim)
{
    const QString antes = QStringLiteral("(CASE WHEN %1 < %2 THEN 1 ELSE 0 END)");
    const QString dentro = QStringLiteral("(CASE WHEN %1 BETWEEN %2 AND %3 THEN 1 ELSE 0 END)");
    const QString diario = QStringLiteral(":DATA_FINAL_ESCRITURACAO");
    const QString propria = QStringLiteral("LX.DATA");
    return QStringLiteral(
               "SELECT IX.CODIGO_CONTA_CONTABIL,"
               " SUM(CASE WHEN IX.TIPO = 'D' THEN IX.VALOR ELSE -IX.VALOR END * (%1 - %2)) AS ABERTURA,"
               " SUM(CASE WHEN IX.TIPO = 'D' THEN IX.VALOR ELSE 0 END * (%3 - %4)) AS DEBITO,"
               " SUM(CASE WHEN IX.TIPO = 'C' THEN IX.VALOR ELSE 0 END * (%3 - %4)) AS CREDITO"
               " FROM KELMA_FIS.LANCAMENTO_EXTEMPORANEO LE"
               " JOIN KELMA_FIS.LANCAMENTO_CONTABIL LX ON LX.ID_LANCAMENTO_CONTABIL = LE.ID_LANCAMENTO_CONTABIL"
               " JOIN KELMA_FIS.ITEM_LANCAMENTO_CONTABIL IX ON IX.ID_LANCAMENTO_CONTABIL = LE.ID_LANCAMENTO_CONTABIL"
               " WHERE LE.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND LX.DATA > :DATA_1980"
               " AND NOT (LX.DATA BETWEEN :DATA_INICIAL_ESCRITURACAO AND :DATA_FINAL_ESCRITURACAO)"
               " AND COALESCE(IX.ID_FILIAL, 0) IN %5 GROUP BY IX.CODIGO_CONTA_CONTABIL")
        .arg(antes.arg(diario, inicio), antes.arg(propria, inicio), dentro.arg(diario, inicio, fim),
             dentro.arg(propria, inicio, fim), chave(k));
}

QString movimento(const QStringList& a, bool elos)
{
    if (a.size() != 4) throw db::Erro(QStringLiteral("Fragmento MOV inválido."));
    const QString& k = a[0];
    const QString& condicao = a[1];
    const QString& inicio = a[2];
    const QString& fim = a[3];
    const QString porConta = QStringLiteral(
        "SELECT F.CODIGO_CONTA_CONTABIL, F.CODIGO_EMPRESA, F.CLASSIFICACAO,"
        " %1 + COALESCE(EX.ABERTURA, 0) AS ABERTURA_FILIAIS, %2 AS ABERTURA_MATRIZ,"
        " (SELECT COALESCE(SUM(S.TOTAL_DEBITO), 0) FROM KELMA_FIS.SALDO_CONTA S"
        "  WHERE S.CODIGO_CONTA_CONTABIL = F.CODIGO_CONTA_CONTABIL AND S.DATA BETWEEN %3 AND %4"
        "  AND COALESCE(S.ID_FILIAL, 0) IN %5) + COALESCE(EX.DEBITO, 0) AS DEBITO,"
        " (SELECT COALESCE(SUM(S.TOTAL_CREDITO), 0) FROM KELMA_FIS.SALDO_CONTA S"
        "  WHERE S.CODIGO_CONTA_CONTABIL = F.CODIGO_CONTA_CONTABIL AND S.DATA BETWEEN %3 AND %4"
        "  AND COALESCE(S.ID_FILIAL, 0) IN %5) + COALESCE(EX.CREDITO, 0) AS CREDITO"
        " FROM KELMA_FIS.CONTA_CONTABIL F"
        " LEFT JOIN (%7) EX ON EX.CODIGO_CONTA_CONTABIL = F.CODIGO_CONTA_CONTABIL"
        // The condition is evaluated once per account of the set, never per pair of accounts.
        " WHERE F.CODIGO_EMPRESA IN (SELECT C.CODIGO_EMPRESA FROM KELMA_FIS.CONTA_CONTABIL C WHERE %6)")
        .arg(abertura(k, QStringLiteral("F.CODIGO_CONTA_CONTABIL"), inicio),
             aberturaMatriz(k, QStringLiteral("F.CODIGO_CONTA_CONTABIL"), inicio), inicio, fim, chave(k), condicao,
             deslocamentoExtemporaneos(k, inicio, fim));
    return QStringLiteral(
               "(SELECT C.CODIGO_CONTA_CONTABIL, SUM(M.ABERTURA_FILIAIS) AS ABERTURA_FILIAIS,"
               " SUM(M.ABERTURA_MATRIZ) AS ABERTURA_MATRIZ, SUM(M.DEBITO) AS DEBITO, SUM(M.CREDITO) AS CREDITO"
               " FROM KELMA_FIS.CONTA_CONTABIL C"
               // The chart's structure pairs the accounts first; the balances join on the key.
               " JOIN KELMA_FIS.CONTA_CONTABIL CD ON CD.CODIGO_EMPRESA = C.CODIGO_EMPRESA AND %3"
               " JOIN (%1) M ON M.CODIGO_CONTA_CONTABIL = CD.CODIGO_CONTA_CONTABIL"
               " WHERE %2 GROUP BY C.CODIGO_CONTA_CONTABIL)")
        .arg(porConta, condicao, suite::Descendente(QStringLiteral("C"), QStringLiteral("CD"), elos));
}

sped::Fragmentos fragmentos(bool elos)
{
    return sped::Fragmentos{
        {QStringLiteral("PAI_OK"),
         [](const QStringList&, const db::Dialect&) {
             return QStringLiteral("(KELMA_FIS.PKG_CONTA_CONTABIL.NIVEL(C.CLASSIFICACAO) = 1 OR P.CLASSIFICACAO IS NOT NULL)");
         }},
        {QStringLiteral("CONTAS_PAI_OK"),
         [](const QStringList&, const db::Dialect&) {
             return QStringLiteral(
                 "(SELECT C.CODIGO_CONTA_CONTABIL FROM KELMA_FIS.CONTA_CONTABIL C"
                 " LEFT JOIN KELMA_FIS.CONTA_CONTABIL P ON P.CODIGO_CONTA_CONTABIL = C.SEQUENCIAL_PAI"
                 " WHERE (KELMA_FIS.PKG_CONTA_CONTABIL.NIVEL(C.CLASSIFICACAO) = 1 OR P.CLASSIFICACAO IS NOT NULL))");
         }},
        {QStringLiteral("ABERTURA"),
         [](const QStringList& a, const db::Dialect&) {
             return QStringLiteral("(%1 + %2)").arg(abertura(a.value(0), a.value(1), a.value(2)),
                                                    aberturaMatriz(a.value(0), a.value(1), a.value(2)));
         }},
        {QStringLiteral("MOV"), [elos](const QStringList& a, const db::Dialect&) { return movimento(a, elos); }},
        {QStringLiteral("DESC"),
         [elos](const QStringList& a, const db::Dialect&) { return suite::Descendente(a.value(0), a.value(1), elos); }},
    };
}

} // namespace

QString ExpandeSql(const QString& texto, const db::Dialect& d, bool elos)
{
    return sped::ExpandeSql(texto, d, fragmentos(elos));
}

} // namespace ecd
