/*
 * Decides which nature boxes a bookkeeping form allows, and supplies the queries that list
 * companies and branches. FiliaisDaEmpresa runs the text of SqlFiliaisEcd and reads it by column
 * position, so the two must change together. Each query that reads FILIAL keeps to rows with
 * COLIGADA = 0, which leaves affiliates out.
 */
#include "ecd/ParametrosEcd.h"

#include "platform/db/Query.h"

namespace ecd {

std::optional<RegraNaturezas> NaturezasDaForma(const QString& forma)
{
    const QString f = forma.trimmed().toUpper();
    RegraNaturezas r;
    // The form is trimmed and upper-cased first, so " g" counts as G. Here habilitada keeps its
    // initial false, so all twelve boxes end up disabled and unchecked.
    if (f == QLatin1String("G")) {
        r.desmarca.fill(true);
        return r;
    }
    const bool livros = f == QLatin1String("R") || f == QLatin1String("B");
    const bool resumidos = f == QLatin1String("A") || f == QLatin1String("Z");
    if (!livros && !resumidos) return std::nullopt;
    for (std::size_t i = 0; i < 12; ++i) {
        // Indexes 0 to 9 are the books, 10 and 11 the summaries. With R, index 3 is enabled (false
        // == false) and index 10 is disabled and unchecked.
        const bool resumido = i >= 10;
        r.habilitada[i] = resumido == resumidos;
        r.desmarca[i] = !r.habilitada[i];
    }
    return r;
}

QString SqlEmpresasEcd()
{
    // A company that is a branch of another is left out; the <> test keeps one that is linked only
    // to itself.
    return QStringLiteral(
        "SELECT E.CODIGO_EMPRESA, E.RAZAO_SOCIAL,"
        " '(' || CASE WHEN E.CODIGO_EMPRESA < 10 THEN '0' ELSE '' END || CAST(E.CODIGO_EMPRESA AS VARCHAR(20))"
        " || ') ' || E.RAZAO_SOCIAL AS EMPRESA,"
        " E.CGC, E.INSCRICAO_ESTADUAL, E.FORMA_ESCRITURACAO_SPED"
        " FROM KELMA_FIS.EMPRESA E"
        " WHERE E.CODIGO_EMPRESA NOT IN (SELECT F.CODIGO_EMPRESA_FILIAL FROM KELMA_FIS.FILIAL F"
        "  WHERE F.CODIGO_EMPRESA <> F.CODIGO_EMPRESA_FILIAL AND F.COLIGADA = 0)"
        " AND E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM KELMA.EMPRESAS_PERMITIDAS P)"
        " ORDER BY E.RAZAO_SOCIAL");
}

QString SqlFiliaisEcd()
{
    // The company's own book: its head office (code 0) and its own branches. A link
    // that makes the company an affiliate of another points upwards and brings
    // nothing into its book, so it is not listed.
    return QStringLiteral(
        "SELECT F.ID_FILIAL + 1 AS ID_FILIAL, F.CODIGO_EMPRESA, F.CODIGO_EMPRESA_FILIAL, F.CODIGO_FILIAL, E.RAZAO_SOCIAL"
        " FROM KELMA_FIS.FILIAL F JOIN KELMA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = F.CODIGO_EMPRESA_FILIAL"
        " WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA AND F.COLIGADA = 0 AND F.ATIVO = 1"
        " AND F.CODIGO_EMPRESA_FILIAL <> F.CODIGO_EMPRESA"
        " UNION"
        " SELECT 1, E.CODIGO_EMPRESA, E.CODIGO_EMPRESA, 0, '<Matriz>' FROM KELMA_FIS.EMPRESA E"
        " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA"
        " ORDER BY 4, 1");
}

QString SqlPesquisaFiliaisEcd()
{
    return QStringLiteral(
        "SELECT F.CODIGO_FILIAL AS \"Código\", E.RAZAO_SOCIAL AS \"Razão Social\""
        " FROM KELMA_FIS.FILIAL F JOIN KELMA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = F.CODIGO_EMPRESA_FILIAL"
        " WHERE F.ATIVO = 1 AND F.COLIGADA = 0 AND (F.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)"
        " UNION SELECT 0, '<Matriz>' FROM DUAL"
        " ORDER BY 1");
}

QStringList FiliaisDaEmpresa(qint64 codigoEmpresa)
{
    QStringList codigos;
    db::Query q(SqlFiliaisEcd());
    q.bindInteiro(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.abre();
    // Column 3, counted from zero, is CODIGO_FILIAL.
    for (; !q.eof(); q.proximo()) codigos << QString::number(q.inteiro(3));
    return codigos;
}

} // namespace ecd

namespace ecd {

qint64 EmpresaInicialEcd(qint64 empresaAtual)
{
    db::Query q(QStringLiteral("SELECT CODIGO_EMPRESA FROM KELMA_FIS.FILIAL WHERE CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA"
                               " AND COLIGADA = 0 ORDER BY CODIGO_EMPRESA"));
    q.bindInteiro(QStringLiteral("CODIGO_EMPRESA"), empresaAtual);
    q.abre();
    // A branch of several companies starts on the lowest company code, because the rows come
    // ordered by it.
    return q.eof() ? empresaAtual : q.inteiro(0);
}

} // namespace ecd
