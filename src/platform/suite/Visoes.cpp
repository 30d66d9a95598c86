// Views of the suite: visible companies, the journal as one row per item, and
// the ECF code lists (numeric lists give a numeric CODIGO, as the forms compare).
#include "platform/suite/Ddl.h"
#include "platform/suite/Tabelas.h"

namespace suite {

namespace {

// Makes one view per code list, all over the single table ECF_TABELA_CODIGO filtered by LISTA. The
// arguments go into the SQL as plain text, so they must be fixed names without quotes, and a
// non-empty extras must begin with its own comma.
void listaEcf(const QString& visao, const QString& lista, bool numerica, const QString& extras = QString())
{
    // A numeric list turns a stored "01" into 1, so it is for lists whose codes are all integers.
    // Lists left as text keep letters and leading zeros.
    const QString codigo = numerica ? QStringLiteral("CAST(CODIGO AS {INT})") : QStringLiteral("CODIGO");
    // For TIPO_ECF this gives SELECT CAST(CODIGO AS {INT}) AS CODIGO, DESCRICAO FROM
    // KELMA_FIS.ECF_TABELA_CODIGO WHERE LISTA = 'TIPO_ECF'.
    ddl::visao(QStringLiteral("KELMA_FIS.") + visao,
               QStringLiteral("SELECT %1 AS CODIGO, DESCRICAO%2 FROM KELMA_FIS.ECF_TABELA_CODIGO WHERE LISTA = '%3'")
                   .arg(codigo, extras, lista));
}

} // namespace

void criaVisoes()
{
    // The routine is called for each company when the view is read, so it has to exist before this
    // step.
    ddl::visao(QStringLiteral("KELMA.EMPRESAS_PERMITIDAS"),
               QStringLiteral("SELECT CODIGO_EMPRESA FROM KELMA_FIS.EMPRESA WHERE KELMA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"));

    // An account linked to several referential codes gives one row per link.
    ddl::visao(QStringLiteral("KELMA_FIS.V_LANCAMENTO_CONTABIL"), QStringLiteral(
        "SELECT L.ID_LANCAMENTO_CONTABIL, I.ID_ITEM_LANCAMENTO, L.CODIGO_EMPRESA, I.CODIGO_CONTA_CONTABIL,"
        " C.CLASSIFICACAO, C.CONTA, TRIM(P.CODIGO) AS CONTA_REFERENCIAL, P.ID_PLANO_CONTAS_REFERENCIAL,"
        " L.DATA, I.TIPO, I.VALOR AS VALOR_ITEM, L.ORIGEM, C.GRUPO_CONTAS, C.ATIVA, R.ANO_FIM,"
        " P.DATA_INICIO_VALIDADE, P.DATA_FIM_VALIDADE, COALESCE(I.ID_FILIAL, 0) AS ID_FILIAL"
        " FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I"
        " JOIN KELMA_FIS.LANCAMENTO_CONTABIL L ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL"
        " JOIN KELMA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = I.CODIGO_CONTA_CONTABIL"
        " LEFT JOIN KELMA_FIS.CONTA_CONTABIL_REFERENCIAL R ON R.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL"
        " LEFT JOIN KELMA_FIS.PLANO_CONTAS_REFERENCIAL P ON P.ID_PLANO_CONTAS_REFERENCIAL = R.ID_PLANO_CONTAS_REFERENCIAL"));

    // A code without a text of its own for this version falls back to the general description, so
    // readers of the column need no null case for it.
    const QString versao0007 = QStringLiteral(", COALESCE(DESCRICAO_VERSAO_0007, DESCRICAO) AS DESCRICAO_VERSAO_0007");
    listaEcf(QStringLiteral("V_ECF_IND_SITUACAO_ESPECIAL"), QStringLiteral("SITUACAO_ESPECIAL"), false, versao0007);
    listaEcf(QStringLiteral("V_ECF_IND_INICIO_PERIODO"), QStringLiteral("INICIO_PERIODO"), false, versao0007);
    listaEcf(QStringLiteral("V_ECF_IND_TIPO_ECF"), QStringLiteral("TIPO_ECF"), true);
    listaEcf(QStringLiteral("V_ECF_FORMA_TRIBUTACAO"), QStringLiteral("FORMA_TRIBUTACAO"), true);
    listaEcf(QStringLiteral("V_ECF_FORMA_TRIBUTACAO_PERIODO"), QStringLiteral("FORMA_TRIBUTACAO_PERIODO"), false);
    listaEcf(QStringLiteral("V_ECF_QUALIFICACAO_PJ"), QStringLiteral("QUALIFICACAO_PJ"), false);
    listaEcf(QStringLiteral("V_ECF_FORMA_APUR_ESTIMA_MENSAL"), QStringLiteral("FORMA_APUR_ESTIMA_MENSAL"), false);
    listaEcf(QStringLiteral("V_ECF_ESCRITURACAO"), QStringLiteral("ESCRITURACAO"), false);
    listaEcf(QStringLiteral("V_ECF_AVALIACAO_ESTOQUE"), QStringLiteral("AVALIACAO_ESTOQUE"), true);
    listaEcf(QStringLiteral("V_ECF_IND_REC_RECEITA"), QStringLiteral("REC_RECEITA"), true);
    // The same number appears under two names, CODIGO as in the other lists and
    // ID_ECF_COD_QUALIFICACAO.
    listaEcf(QStringLiteral("V_ECF_COD_QUALIFICACAO"), QStringLiteral("COD_QUALIFICACAO"), true,
             QStringLiteral(", CAST(CODIGO AS {INT}) AS ID_ECF_COD_QUALIFICACAO"));
    // The partner columns exist in this view alone, except IND_QUALIF_SOCIO, which the next one
    // also exposes.
    listaEcf(QStringLiteral("V_ECF_QUALIFICACAO_SOCIO"), QStringLiteral("QUALIFICACAO_SOCIO"), false,
             QStringLiteral(", PAIS, IND_QUALIF_SOCIO, SOCIO"));
    listaEcf(QStringLiteral("V_ECF_QUALIFICACAO_RESP_LEGAL"), QStringLiteral("QUALIFICACAO_RESP_LEGAL"), false,
             QStringLiteral(", IND_QUALIF_SOCIO"));
}

} // namespace suite
