#include "ecd/SqlEcd.h"

#include "platform/db/Dialect.h"
#include "platform/db/Erro.h"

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

QString movimento(const QStringList& a)
{
    if (a.size() != 4) throw db::Erro(QStringLiteral("Fragmento MOV inválido."));
    const QString& k = a[0];
    const QString& condicao = a[1];
    const QString& inicio = a[2];
    const QString& fim = a[3];
    const QString porConta = QStringLiteral(
        "SELECT F.CODIGO_CONTA_CONTABIL, F.CODIGO_EMPRESA, F.CLASSIFICACAO,"
        " %1 AS ABERTURA_FILIAIS, %2 AS ABERTURA_MATRIZ,"
        " (SELECT COALESCE(SUM(S.TOTAL_DEBITO), 0) FROM KELMA_FIS.SALDO_CONTA S"
        "  WHERE S.CODIGO_CONTA_CONTABIL = F.CODIGO_CONTA_CONTABIL AND S.DATA BETWEEN %3 AND %4"
        "  AND COALESCE(S.ID_FILIAL, 0) IN %5) AS DEBITO,"
        " (SELECT COALESCE(SUM(S.TOTAL_CREDITO), 0) FROM KELMA_FIS.SALDO_CONTA S"
        "  WHERE S.CODIGO_CONTA_CONTABIL = F.CODIGO_CONTA_CONTABIL AND S.DATA BETWEEN %3 AND %4"
        "  AND COALESCE(S.ID_FILIAL, 0) IN %5) AS CREDITO"
        " FROM KELMA_FIS.CONTA_CONTABIL F"
        // The condition is evaluated once per account of the set, never per pair of accounts.
        " WHERE F.CODIGO_EMPRESA IN (SELECT C.CODIGO_EMPRESA FROM KELMA_FIS.CONTA_CONTABIL C WHERE %6)")
        .arg(abertura(k, QStringLiteral("F.CODIGO_CONTA_CONTABIL"), inicio),
             aberturaMatriz(k, QStringLiteral("F.CODIGO_CONTA_CONTABIL"), inicio), inicio, fim, chave(k), condicao);
    return QStringLiteral(
               "(SELECT C.CODIGO_CONTA_CONTABIL, SUM(M.ABERTURA_FILIAIS) AS ABERTURA_FILIAIS,"
               " SUM(M.ABERTURA_MATRIZ) AS ABERTURA_MATRIZ, SUM(M.DEBITO) AS DEBITO, SUM(M.CREDITO) AS CREDITO"
               " FROM KELMA_FIS.CONTA_CONTABIL C JOIN (%1) M ON M.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
               " AND (M.CLASSIFICACAO = C.CLASSIFICACAO OR M.CLASSIFICACAO LIKE C.CLASSIFICACAO || '.%%')"
               " WHERE %2 GROUP BY C.CODIGO_CONTA_CONTABIL)")
        .arg(porConta, condicao)
        .replace(QStringLiteral("%%"), QStringLiteral("%"));
}

QString fragmento(const QString& nome, const QString& argumento, const db::Dialect& d)
{
    const QStringList a = argumento.split(u'|');
    if (nome == QLatin1String("DT")) return d.formataData(argumento, db::FormatoData::DDMMYYYY);
    if (nome == QLatin1String("DMY")) return d.formataData(argumento, db::FormatoData::DD_MM_YYYY);
    if (nome == QLatin1String("ANO")) return d.formataData(argumento, db::FormatoData::YYYY);
    if (nome == QLatin1String("CHAVE")) return chave(argumento);
    if (nome == QLatin1String("DESC"))
        return QStringLiteral("(%2.CLASSIFICACAO = %1.CLASSIFICACAO OR %2.CLASSIFICACAO LIKE %1.CLASSIFICACAO || '.%')")
            .arg(a.value(0), a.value(1));
    if (nome == QLatin1String("ZEROS")) {
        const int n = a.value(0).toInt();
        const QString e = a.mid(1).join(u'|');
        return QStringLiteral("SUBSTR('%1' || (%2), LENGTH(%2) + 1, %3)").arg(QString(n, u'0'), e).arg(n);
    }
    if (nome == QLatin1String("SUP"))
        return QStringLiteral(
                   "(CASE WHEN %1 LIKE '%.%' THEN SUBSTR(RTRIM(%1, '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_ '),"
                   " 1, LENGTH(RTRIM(%1, '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_ ')) - 1) END)")
            .arg(argumento);
    if (nome == QLatin1String("ABERTURA"))
        return QStringLiteral("(%1 + %2)").arg(abertura(a.value(0), a.value(1), a.value(2)),
                                               aberturaMatriz(a.value(0), a.value(1), a.value(2)));
    if (nome == QLatin1String("MOV")) return movimento(a);
    throw db::Erro(QStringLiteral("Fragmento de SQL desconhecido: %1").arg(nome));
}

} // namespace

QString ExpandeSql(const QString& texto, const db::Dialect& d)
{
    QString s = texto;
    s.replace(QStringLiteral("{PAI_OK}"),
              QStringLiteral("(KELMA_FIS.PKG_CONTA_CONTABIL.NIVEL(C.CLASSIFICACAO) = 1 OR P.CLASSIFICACAO IS NOT NULL)"));
    s.replace(QStringLiteral("{CONTAS_PAI_OK}"),
              QStringLiteral("(SELECT C.CODIGO_CONTA_CONTABIL FROM KELMA_FIS.CONTA_CONTABIL C"
                             " LEFT JOIN KELMA_FIS.CONTA_CONTABIL P ON P.CODIGO_CONTA_CONTABIL = C.SEQUENCIAL_PAI"
                             " WHERE (KELMA_FIS.PKG_CONTA_CONTABIL.NIVEL(C.CLASSIFICACAO) = 1 OR P.CLASSIFICACAO IS NOT NULL))"));
    // Innermost fragments first, so an argument may hold another fragment.
    while (true) {
        qsizetype fim = -1, inicio = -1;
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (s[i] == u'{' && i + 1 < s.size() && s[i + 1].isUpper()) inicio = i;
            else if (s[i] == u'}' && inicio >= 0) {
                fim = i;
                break;
            }
        }
        if (fim < 0) break;
        const QString dentro = s.mid(inicio + 1, fim - inicio - 1);
        const qsizetype doisPontos = dentro.indexOf(u':');
        if (doisPontos < 0) throw db::Erro(QStringLiteral("Fragmento de SQL inválido: %1").arg(dentro));
        s.replace(inicio, fim - inicio + 1, fragmento(dentro.left(doisPontos), dentro.mid(doisPontos + 1), d));
    }
    return s;
}

} // namespace ecd
