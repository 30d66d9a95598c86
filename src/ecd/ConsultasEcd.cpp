#include "ecd/ConsultasEcd.h"

#include "platform/db/Erro.h"

#include <QStringList>
#include <map>

namespace ecd {

namespace {

// Movement of the company's accounts with the branch set (I050 (a), K200 (a)).
const char* const CONTAS_COM_MOVIMENTO =
    "SELECT CM.CLASSIFICACAO FROM KELMA_FIS.CONTA_CONTABIL CM"
    " JOIN {MOV:3|C.CODIGO_EMPRESA = :CODIGO_EMPRESA|:DATA_INICIAL|:DATA_FINAL} M"
    " ON M.CODIGO_CONTA_CONTABIL = CM.CODIGO_CONTA_CONTABIL"
    " WHERE M.ABERTURA_FILIAIS <> 0 OR M.ABERTURA_MATRIZ <> 0 OR M.DEBITO <> 0 OR M.CREDITO <> 0"
    " OR CM.CODIGO_CONTA_CONTABIL IN (SELECT V.CONTRA_PARTIDA FROM KELMA_FIS.ECD_VALOR_ELIMINADO V"
    "  WHERE V.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL)";

// Accounts of the company mapped onto moving accounts of the consolidated companies (key 4).
const char* const CONTAS_CONSOLIDADAS =
    "SELECT CC.CODIGO_CONTA_CONTABIL FROM KELMA_FIS.ECD_CONTA_CONSOLIDADA CC"
    " JOIN KELMA_FIS.CONTA_CONTABIL X ON X.CODIGO_CONTA_CONTABIL = CC.CONTA_CONSOLIDADA"
    " WHERE CC.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND X.CLASSIFICACAO IN ("
    "  SELECT CM.CLASSIFICACAO FROM KELMA_FIS.CONTA_CONTABIL CM"
    "  JOIN {MOV:4|C.CODIGO_EMPRESA IN (SELECT EC.CODIGO_EMPRESA FROM KELMA_FIS.ECD_EMPRESA_CONSOLIDADA EC"
    "   WHERE EC.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND EC.CODIGO_EMPRESA <> :CODIGO_EMPRESA)"
    "   |:DATA_INICIAL|:DATA_FINAL} M ON M.CODIGO_CONTA_CONTABIL = CM.CODIGO_CONTA_CONTABIL"
    "  WHERE M.ABERTURA_FILIAIS <> 0 OR M.ABERTURA_MATRIZ <> 0 OR M.DEBITO <> 0 OR M.CREDITO <> 0)";

QString plano(const char* grupos, const char* chaves, bool extemporaneos)
{
    QString s = QStringLiteral(
        "SELECT DISTINCT"
        " CASE WHEN C.DATA_CRIACAO IS NULL OR C.DATA_CRIACAO > :DATA_FINAL THEN :DT_INI_TEXTO"
        "  ELSE {DDMMYYYY:C.DATA_CRIACAO} END AS DT_ALT,"
        " TRIM({ZEROS:2|CAST(C.GRUPO_CONTAS AS TEXT)}) AS COD_NAT,"
        " CASE WHEN KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0 THEN 'A' ELSE 'S' END AS IND_CTA,"
        " KELMA_FIS.PKG_CONTA_CONTABIL.NIVEL(C.CLASSIFICACAO) AS NIVEL,"
        " TRIM(C.CLASSIFICACAO) AS COD_CTA, TRIM(P.CLASSIFICACAO) AS COD_CTA_SUP, TRIM(C.DESCRICAO) AS CTA,"
        " C.CODIGO_CONTA_CONTABIL"
        " FROM KELMA_FIS.CONTA_CONTABIL C"
        " LEFT JOIN KELMA_FIS.CONTA_CONTABIL P ON P.CODIGO_CONTA_CONTABIL = C.SEQUENCIAL_PAI"
        " WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA %1 AND {PAI_OK}"
        " AND (C.CLASSIFICACAO IN (%2)"
        "  OR C.CODIGO_CONTA_CONTABIL IN (%3)"
        // The parents of declared accounts and the statements' lines, inactive ones too: an account
        // declared under a parent that is not breaks the chart for the validator.
        "  OR (TRIM(C.CLASSIFICACAO) IN (SELECT K.CARACTER FROM KELMA.CLAUSULA_IN K WHERE K.CHAVE IN (%4)))")
        .arg(QString::fromLatin1(grupos), QString::fromLatin1(CONTAS_COM_MOVIMENTO),
             QString::fromLatin1(CONTAS_CONSOLIDADAS), QString::fromLatin1(chaves));
    if (extemporaneos)
        s += QStringLiteral(
            // The closing's few late entries drive the join, never the journal items.
            "  OR C.CODIGO_CONTA_CONTABIL IN (SELECT I.CODIGO_CONTA_CONTABIL FROM KELMA_FIS.LANCAMENTO_EXTEMPORANEO LE"
            "   CROSS JOIN KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I"
            "   WHERE I.ID_LANCAMENTO_CONTABIL = LE.ID_LANCAMENTO_CONTABIL AND LE.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL)");
    return s + u')';
}

// DESCR_HIST of I075: the history cut to 100 characters without line breaks, tabs or angle
// brackets; with the entry's number, the history followed by the entry's and the item's texts.
const char* const LIMPA_HISTORICO =
    "TRIM(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(SUBSTR(%1, 1, 100), :CR, ' '), :LF, ' '), '<', ''), '>', ''), :TAB, ''))";
// COD_HIST of a history that carries the entry's number: one code per item, apart from the
// histories' own numeric codes.
const char* const CODIGO_HISTORICO_ITEM = "'I' || CAST(I.ID_ITEM_LANCAMENTO AS TEXT)";
const char* const HISTORICO_COM_NUMERO =
    "TRIM(COALESCE(TRIM(H.DESCRICAO), '') || ' ' || COALESCE(TRIM(L.DOCUMENTO), '') || ' '"
    " || COALESCE(TRIM(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(L.COMPLEMENTO, '<', ''), '>', ''), :CR, ' '), :LF, ' '), :TAB, ' ')), '')"
    " || ' - ' || COALESCE(TRIM(I.COMPLEMENTO), ''))";

std::map<QString, QString> criaConsultas()
{
    std::map<QString, QString> c;
    c["0000"] = QStringLiteral(
        "SELECT '0000' AS REG, 'LECD' AS LECD, {DDMMYYYY:AC.DATA_INICIAL} AS DT_INI,"
        // The event's date ends the book only for the events the ECD knows (IND_SIT_ESP below); an
        // inclusion in the Simples Nacional ends the closing the day before its date, and the book with it.
        " CASE WHEN COALESCE(AC.ECF_SIT_ESPECIAL, 0) NOT IN (1, 2, 3, 4, 5, 6) OR AC.ECD_DATA_SIT_ESP IS NULL"
        "  THEN {DDMMYYYY:AC.DATA_FINAL} ELSE {DDMMYYYY:AC.ECD_DATA_SIT_ESP} END AS DT_FIM,"
        " E.RAZAO_SOCIAL AS NOME,"
        " TRIM(REPLACE(REPLACE(REPLACE(E.CGC, '.', ''), '-', ''), '/', '')) AS CNPJ, E.UF AS UF,"
        " TRIM(REPLACE(REPLACE(REPLACE(E.INSCRICAO_ESTADUAL, '.', ''), '-', ''), '/', '')) AS IE,"
        " TRIM({ZEROS:7|CAST(CID.CODIGO_MUNICIPIO_IBGE AS TEXT)}) AS COD_MUN, E.INSCRICAO_MUNICIPAL AS IM,"
        " CASE WHEN AC.ECF_SIT_ESPECIAL IN (5, 6) THEN '1' WHEN AC.ECF_SIT_ESPECIAL = 2 THEN '2'"
        "  WHEN AC.ECF_SIT_ESPECIAL IN (3, 4) THEN '3' WHEN AC.ECF_SIT_ESPECIAL = 1 THEN '4' ELSE ' ' END AS IND_SIT_ESP,"
        " AC.ECF_IND_SIT_INI_PER AS IND_SIT_INI_PER,"
        " CASE WHEN E.NUMERO_REGISTRO IS NULL THEN 0 ELSE 1 END AS IND_NIRE,"
        " AC.ECD_FINALIDADE_ESCRITURACAO AS IND_FIN_ESC,"
        " CASE WHEN AC.ECD_FINALIDADE_ESCRITURACAO = 1 THEN AC.ECD_HASH_ESCRITU_SUBSTITUIDA END AS COD_HASH_SUB,"
        " E.EMPRESA_GRANDE_PORTE AS IND_EMP_GRD_PRT, AC.ECF_ECD_TIPO AS TIP_ECD,"
        // Only an SCP's own book names it; its ostensive partner's book does not, even with the code kept
        // in the closing for the ECF's list of SCPs.
        " CASE WHEN AC.ECF_ECD_TIPO = 2 THEN AC.ECF_ECD_COD_SCP END AS COD_SCP,"
        " 'N' AS IDENT_MF, CASE WHEN AC.ESCRITURACAO_CONSOLIDADA = 1 THEN 'S' ELSE 'N' END AS IND_ESC_CONS,"
        " 0 AS IND_CENTRALIZADA, AC.INDICADOR_MUDANCA_PLANO_CONTAS AS IND_MUDANC_PC,"
        " AC.CODIGO_PLANO_REFERENCIAL AS COD_PLAN_REF, '#FIM#' AS FIM"
        " FROM KELMA_FIS.APURACAO_CONTABIL AC"
        " JOIN KELMA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = AC.CODIGO_EMPRESA"
        " JOIN KELMA_FIN.CEP CEP ON CEP.CEP = E.CEP"
        " JOIN KELMA_FIN.CIDADE CID ON CID.ID_CIDADE = CEP.CODIGO_CIDADE"
        " WHERE AC.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL");
    c["0007"] = QStringLiteral(
        "SELECT REG, COD_ENT_REF, COD_INSCR, '#FIM#' AS FIM FROM ("
        " SELECT '0007' AS REG, E.UF AS COD_ENT_REF,"
        "  CASE WHEN TRIM(E.INSCRICAO_ESTADUAL) = 'ISENTO' THEN E.INSCRICAO_ESTADUAL"
        "  ELSE KELMA.SO_NUMERO(E.INSCRICAO_ESTADUAL) END AS COD_INSCR"
        " FROM KELMA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA"
        " UNION ALL"
        " SELECT '0007', E2.UF, KELMA.SO_NUMERO(E2.INSCRICAO_ESTADUAL) FROM KELMA_FIS.EMPRESA E2"
        " WHERE EXISTS (SELECT 1 FROM KELMA_FIS.FILIAL F"
        "  JOIN KELMA_FIS.EMPRESA EF ON EF.CODIGO_EMPRESA = F.CODIGO_EMPRESA_FILIAL"
        "  WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA AND F.ATIVO = 1 AND F.COLIGADA = 0 AND F.ID_FILIAL IN {CHAVE:3}"
        "  AND TRIM(EF.CGC) = TRIM(E2.CGC) AND TRIM(EF.INSCRICAO_ESTADUAL) = TRIM(E2.INSCRICAO_ESTADUAL))"
        ") X GROUP BY REG, COD_ENT_REF, COD_INSCR ORDER BY COALESCE(COD_ENT_REF, ''), COALESCE(COD_INSCR, '')");
    c["I010"] = QStringLiteral(
        "SELECT 'I010' AS REG, E.FORMA_ESCRITURACAO_SPED AS IND_DESC, :COD_VER_LC AS COD_VER_LC, '#FIM#' AS FIM"
        " FROM KELMA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    {
        static const char* const nomes[12] = {
            "DIARIO GERAL", "RAZAO", "DIARIO AUXILIAR DE BANCOS", "DIARIO AUXILIAR DE CLIENTES",
            "DIARIO AUXILIAR DE FORNECEDORES", "REGISTRO DE ENTRADAS", "REGISTRO DE SAIDAS",
            "REGISTRO DE APURACAO DE ICMS", "REGISTRO DE DUPLICATAS", "REGISTRO DE INVENTARIO",
            "DIARIO COM ESCRITURACAO RESUMIDA", "LIVRO BALANCETE DIARIO"};
        QStringList partes;
        for (int i = 0; i < 12; ++i)
            partes << QStringLiteral("SELECT %1 AS NATUREZA_LIVRO, '%2' AS NAT_LIVR FROM KELMA_FIS.EMPRESA E"
                                     " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA AND :NATUREZA_LIVRO%1 = 'S'")
                          .arg(i + 1)
                          .arg(QString::fromLatin1(nomes[i]));
        c["I012"] = QStringLiteral(
                        "SELECT 'I012' AS REG, ROW_NUMBER() OVER (ORDER BY N.NATUREZA_LIVRO) AS NUM_ORD, N.NAT_LIVR,"
                        " 0 AS TIPO, :COD_HASH_AUX AS COD_HASH_AUX, '#FIM#' AS FIM, N.NATUREZA_LIVRO"
                        " FROM (%1) N ORDER BY N.NATUREZA_LIVRO")
                        .arg(partes.join(QStringLiteral(" UNION ALL ")));
    }
    // I015 under a book: the accounts of the summarized journal that receive its entries. A book
    // of banks, clients or suppliers has the accounts of that origin; a book of another nature of
    // form R has no accounts of its own and no I015; the one book of forms A and Z has them all.
    c["I015"] = QStringLiteral(
        // Padded to 28 characters, never cut: a longer code must still name its account of I050.
        "SELECT DISTINCT 'I015' AS REG, CASE WHEN LENGTH(C.CLASSIFICACAO) >= 28 THEN C.CLASSIFICACAO"
        " ELSE SUBSTR(C.CLASSIFICACAO || '                            ', 1, 28) END AS COD_CTA_RES, '#FIM#' AS FIM"
        " FROM KELMA_FIS.CONTA_CONTABIL C"
        " WHERE C.ATIVA = 1 AND KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"
        " AND :IND_ESC IN ('A', 'R', 'Z')"
        " AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA_FILIAL"
        "  FROM KELMA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA AND F.ATIVO = 1 AND F.COLIGADA = 0"
        "  AND F.ID_FILIAL IN {CHAVE:3}))"
        " AND ((:NATUREZA_LIVRO3 = 'S' AND C.ORIGEM_ANALITICA = 'B') OR (:NATUREZA_LIVRO4 = 'S' AND C.ORIGEM_ANALITICA = 'C')"
        "  OR (:NATUREZA_LIVRO5 = 'S' AND C.ORIGEM_ANALITICA = 'F')"
        "  OR (:IND_ESC IN ('A', 'Z') AND :NATUREZA_LIVRO3 = 'N' AND :NATUREZA_LIVRO4 = 'N' AND :NATUREZA_LIVRO5 = 'N'))"
        " ORDER BY COD_CTA_RES");
    const QString natureza = QStringLiteral(
        "CASE :IND_ESC WHEN 'G' THEN 'LIVRO DIÁRIO' WHEN 'R' THEN 'LIVRO DIÁRIO COM ESCRITURAÇÃO RESUMIDA'"
        " WHEN 'A' THEN 'LIVRO DIÁRIO AUXILIAR AO DIÁRIO COM ESCRITURAÇÃO RESUMIDA'"
        " WHEN 'B' THEN 'LIVRO BALANCETES DIÁRIOS E BALANÇO' WHEN 'Z' THEN 'RAZÃO AUXILIAR' END");
    c["I030"] = QStringLiteral(
        "SELECT 'I030' AS REG, 'TERMO DE ABERTURA' AS DNRC_ABERT, :NUM_ORD AS NUM_ORD, %1 AS NAT_LIVR,"
        " 'QTD_LIN_I030' AS QTD_LIN, E.RAZAO_SOCIAL AS NOME, SUBSTR(E.NUMERO_REGISTRO, 1, 11) AS NIRE,"
        " {ZEROS:14|KELMA.SO_NUMERO(E.CGC)} AS CNPJ, {DDMMYYYY:E.DATA_REGISTRO} AS DT_ARQ, NULL AS DT_ARQ_CONV,"
        " E.CIDADE AS DESC_MUN,"
        " COALESCE((SELECT {DDMMYYYY:MAX(EE.DATA_BASE)} FROM KELMA_FIS.ENCERRAMENTO_EXERCICIO EE"
        "  JOIN KELMA_FIS.CONFIGURACAO_EXERCICIO CE ON CE.ID_CONFIGURACAO_EXERCICIO = EE.ID_CONFIGURACAO_EXERCICIO"
        "  WHERE CE.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND CE.DATA_INICIO BETWEEN :DATA_INICIAL AND :DATA_FINAL),"
        "  :DT_FIN_TEXTO) AS DT_EX_SOCIAL, '#FIM#' AS FIM"
        " FROM KELMA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA").arg(natureza);
    c["I050"] = QStringLiteral(
        "SELECT 'I050' AS REG, X.DT_ALT, X.COD_NAT, X.IND_CTA, X.NIVEL, X.COD_CTA, X.COD_CTA_SUP, X.CTA, '#FIM#' AS FIM,"
        " KELMA_FIS.PKG_CONTA_CONTABIL.PLANO_CONTABIL_REFERENCIAL(X.CODIGO_CONTA_CONTABIL, :DATA_INICIAL)"
        " AS ID_PLANO_CONTAS_REFERENCIAL FROM (%1) X ORDER BY X.COD_CTA")
                    .arg(plano("", "5, 6", true));
    c["I051"] = QStringLiteral(
        "SELECT 'I051' AS REG, NULL AS COD_ENT_REF, R.CODIGO AS COD_CTA_REF, '#FIM#' AS FIM FROM KELMA_FIS.PLANO_CONTAS_REFERENCIAL R"
        " WHERE R.ID_PLANO_CONTAS_REFERENCIAL = :ID_PLANO_CONTAS_REFERENCIAL AND R.TIPO = 'A'"
        " AND (R.DATA_INICIO_VALIDADE IS NULL OR R.DATA_INICIO_VALIDADE <= :DATA_INICIAL)"
        // Still valid after the period is valid in it: only an account ended before the period is out.
        " AND (R.DATA_FIM_VALIDADE IS NULL OR R.DATA_FIM_VALIDADE >= :DATA_INICIAL)");
    c["ENCERRAMENTO"] = QStringLiteral(
        "SELECT CE.DATA_INICIO AS DATA_INICIAL, CE.DATA_FINAL AS DATA_FINAL, EE.DATA_BASE AS DATA_ENCERRAMENTO"
        " FROM KELMA_FIS.ENCERRAMENTO_EXERCICIO EE"
        " JOIN KELMA_FIS.CONFIGURACAO_EXERCICIO CE ON CE.ID_CONFIGURACAO_EXERCICIO = EE.ID_CONFIGURACAO_EXERCICIO"
        " WHERE CE.CODIGO_EMPRESA = :CODIGO_EMPRESA AND EE.DATA_BASE BETWEEN :DATA_INICIAL AND :DATA_FINAL"
        " AND EE.DATA_CANCELAMENTO IS NULL ORDER BY CE.DATA_INICIO, CE.DATA_FINAL, EE.DATA_BASE");
    c["I052"] = QStringLiteral(
        "SELECT 'I052' AS REG, NULL AS COD_CCUS, TRIM(C.CLASSIFICACAO) AS COD_AGL, '#FIM#' AS FIM FROM KELMA_FIS.CONTA_CONTABIL C"
        " LEFT JOIN KELMA_FIS.CONTA_CONTABIL P ON P.CODIGO_CONTA_CONTABIL = C.SEQUENCIAL_PAI"
        " WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA AND TRIM(C.CLASSIFICACAO) = :CLASSIFICACAO"
        " AND KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"
        // A result account that is a line of J150 (key 5) has its code, inactive or not.
        " AND ((C.GRUPO_CONTAS = 4 AND {PAI_OK} AND (C.ATIVA = 1"
        "   OR TRIM(C.CLASSIFICACAO) IN (SELECT K.CARACTER FROM KELMA.CLAUSULA_IN K WHERE K.CHAVE = 5)))"
        "  OR {ABERTURA:3|C.CODIGO_CONTA_CONTABIL|:DATA_INICIAL} <> 0"
        "  OR {ABERTURA:3|C.CODIGO_CONTA_CONTABIL|:DATA_INICIAL} + (SELECT COALESCE(SUM(S.TOTAL_DEBITO - S.TOTAL_CREDITO), 0)"
        "   FROM KELMA_FIS.SALDO_CONTA S WHERE S.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL"
        "   AND S.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL AND COALESCE(S.ID_FILIAL, 0) IN {CHAVE:3}) <> 0)");
    // The items of the period and of the closing's late entries, of the selected branches: `selecao`
    // of each, as two selects joined by `uniao`. The late entries are their own arm (outside the
    // period, so no item comes twice): one condition with OR would make SQLite gather the keys of
    // every entry of the period in memory before the first row.
    const QString itens = QStringLiteral(
        "SELECT %1 FROM KELMA_FIS.LANCAMENTO_CONTABIL L %2"
        " JOIN KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I ON I.ID_LANCAMENTO_CONTABIL = L.ID_LANCAMENTO_CONTABIL"
        " WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA AND ") + QString::fromLatin1(ITEM_NAS_FILIAIS) + QStringLiteral(" AND %3");
    const auto itensTardios = [&itens](const QString& selecao, const QString& juncao, const QString& condicao) {
        return itens.arg(selecao, juncao,
                         QStringLiteral("NOT (L.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL)"
                                        " AND L.ID_LANCAMENTO_CONTABIL IN (SELECT LE.ID_LANCAMENTO_CONTABIL"
                                        " FROM KELMA_FIS.LANCAMENTO_EXTEMPORANEO LE"
                                        " WHERE LE.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL)") + condicao);
    };
    const auto itensDoPeriodo = [&itens, &itensTardios](const QString& selecao, const QString& juncao,
                                                        const QString& condicao, const QString& uniao) {
        return itens.arg(selecao, juncao, QStringLiteral("L.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL") + condicao) +
               u' ' + uniao + u' ' + itensTardios(selecao, juncao, condicao);
    };
    // A plain history is one line whatever the number of its items: its text is built once per
    // history used, not once per item; only histories that carry the entry's number go item by item
    // (the journaled items: one of value zero is not written).
    // COD_HIST is the key of I075: a history's code is a number, an item's code is its key after
    // an "I", so the two never meet; two histories under one code give the code one text.
    // This statement reads the period's items (twice: the histories used, and the items of
    // histories that carry the entry's number): it serves only a book without the item stream of
    // I200 (the ledger, form Z), where the item stream does not run. With the stream, I075 comes
    // from I075_FLUXO below.
    c["I075"] = QStringLiteral(
        "SELECT 'I075' AS REG, X.COD_HIST, MIN(X.DESCR_HIST) AS DESCR_HIST, '#FIM#' AS FIM FROM ("
        "SELECT 0 AS ORDEM, H.CODIGO_HISTORICO AS NUMERO, CAST(H.CODIGO_HISTORICO AS TEXT) AS COD_HIST, %1 AS DESCR_HIST"
        " FROM KELMA_FIS.HISTORICO H JOIN (%2) U ON U.ID_HISTORICO = H.ID_HISTORICO"
        " WHERE COALESCE(H.ENVIA_NUM_LANC_ECD, 0) = 0 AND H.CODIGO_HISTORICO IS NOT NULL"
        " UNION ALL %3"
        ") X GROUP BY X.ORDEM, X.NUMERO, X.COD_HIST ORDER BY X.ORDEM, X.NUMERO")
                    .arg(QString::fromLatin1(LIMPA_HISTORICO).arg(QStringLiteral("H.DESCRICAO")),
                         itensDoPeriodo(QStringLiteral("L.ID_HISTORICO"), QString(), QString(), QStringLiteral("UNION")),
                         itensDoPeriodo(QStringLiteral("1, I.ID_ITEM_LANCAMENTO, %1 AS COD_HIST, %2 AS DESCR_HIST")
                                            .arg(QString::fromLatin1(CODIGO_HISTORICO_ITEM),
                                                 QString::fromLatin1(LIMPA_HISTORICO)
                                                     .arg(QString::fromLatin1(HISTORICO_COM_NUMERO))),
                                        QStringLiteral("JOIN KELMA_FIS.HISTORICO H ON H.ID_HISTORICO = L.ID_HISTORICO"),
                                        QStringLiteral(" AND COALESCE(H.ENVIA_NUM_LANC_ECD, 0) <> 0 AND I.VALOR <> 0"),
                                        QStringLiteral("UNION ALL")));
    // I075 of a book with the item stream: which histories the period's items of the branch set
    // use depends on the items' branches, which neither the daily totals nor any smaller table
    // hold, so the stream gathers them (key 7, the histories' keys, and DESCR_HIST_ITEM of the
    // items whose history carries the entry's number) and the file's second pass places I075
    // before the stream's lines. This statement adds the closing's few late entries outside the
    // period, read from their own table, the same as above: ORDEM and NUMERO let the engine merge
    // its late items with the gathered ones by item key.
    const QString usados = QStringLiteral("SELECT CAST(K.NUMERO AS BIGINT) AS ID_HISTORICO FROM KELMA.CLAUSULA_IN K"
                                          " WHERE K.CHAVE = 7 AND K.NUMERO IS NOT NULL");
    c["I075_FLUXO"] = QStringLiteral(
        "SELECT 'I075' AS REG, X.COD_HIST, MIN(X.DESCR_HIST) AS DESCR_HIST, '#FIM#' AS FIM, X.ORDEM, X.NUMERO FROM ("
        "SELECT 0 AS ORDEM, H.CODIGO_HISTORICO AS NUMERO, CAST(H.CODIGO_HISTORICO AS TEXT) AS COD_HIST, %1 AS DESCR_HIST"
        " FROM KELMA_FIS.HISTORICO H JOIN (%2 UNION %3) U ON U.ID_HISTORICO = H.ID_HISTORICO"
        " WHERE COALESCE(H.ENVIA_NUM_LANC_ECD, 0) = 0 AND H.CODIGO_HISTORICO IS NOT NULL"
        " UNION ALL %4"
        ") X GROUP BY X.ORDEM, X.NUMERO, X.COD_HIST ORDER BY X.ORDEM, X.NUMERO")
                           .arg(QString::fromLatin1(LIMPA_HISTORICO).arg(QStringLiteral("H.DESCRICAO")), usados,
                                itensTardios(QStringLiteral("L.ID_HISTORICO"), QString(), QString()),
                                itensTardios(QStringLiteral("1, I.ID_ITEM_LANCAMENTO, %1 AS COD_HIST, %2 AS DESCR_HIST")
                                                 .arg(QString::fromLatin1(CODIGO_HISTORICO_ITEM),
                                                      QString::fromLatin1(LIMPA_HISTORICO)
                                                          .arg(QString::fromLatin1(HISTORICO_COM_NUMERO))),
                                             QStringLiteral("JOIN KELMA_FIS.HISTORICO H ON H.ID_HISTORICO = L.ID_HISTORICO"),
                                             QStringLiteral(" AND COALESCE(H.ENVIA_NUM_LANC_ECD, 0) <> 0 AND I.VALOR <> 0")));
    c["I100"] = QStringLiteral(
        "SELECT DISTINCT 'I100' AS REG, :DT_INI_TEXTO AS DT_ALT, O.CODIGO_OBJETO_CUSTO AS COD_CCUS, O.DESCRICAO AS CCUS, '#FIM#' AS FIM"
        " FROM KELMA_GER.OBJETO_CUSTO O ORDER BY COD_CCUS");
    c["I155"] = QStringLiteral(
        "SELECT 'I155' AS REG, TRIM(C.CLASSIFICACAO) AS COD_CTA, NULL AS COD_CCUS,"
        " ABS(M.ABERTURA_FILIAIS + M.ABERTURA_MATRIZ) AS VL_SLD_INI,"
        " CASE WHEN M.ABERTURA_FILIAIS + M.ABERTURA_MATRIZ < 0 THEN 'C' ELSE 'D' END AS IND_DC_INI,"
        " M.DEBITO AS VL_DEB, M.CREDITO AS VL_CRED,"
        " ABS(M.ABERTURA_FILIAIS + M.ABERTURA_MATRIZ + M.DEBITO - M.CREDITO) AS VL_SLD_FIN,"
        " CASE WHEN M.ABERTURA_FILIAIS + M.ABERTURA_MATRIZ + M.DEBITO - M.CREDITO < 0 THEN 'C' ELSE 'D' END AS IND_DC_FIN, '#FIM#' AS FIM"
        " FROM KELMA_FIS.CONTA_CONTABIL C"
        " JOIN {MOV:3|C.CODIGO_EMPRESA = :CODIGO_EMPRESA"
        "  AND KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0|:DATA_INICIAL|:DATA_FINAL} M"
        "  ON M.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL"
        " LEFT JOIN KELMA_FIS.CONTA_CONTABIL P ON P.CODIGO_CONTA_CONTABIL = C.SEQUENCIAL_PAI"
        " WHERE (M.ABERTURA_FILIAIS <> 0 OR M.ABERTURA_MATRIZ <> 0 OR M.DEBITO <> 0 OR M.CREDITO <> 0) AND {PAI_OK}"
        " AND ABS(M.ABERTURA_FILIAIS + M.ABERTURA_MATRIZ) + ABS(M.DEBITO) + ABS(M.CREDITO) > 0"
        " ORDER BY COD_CTA");
    // I200 with its I250 lines in one stream: one row per item of the entries, in the
    // entries' order; the engine sums VL_LCTO and keeps the items of an entry as it reads them.
    // Only what changes from item to item comes from the engine: the accounts, the histories,
    // the branch set and the late entries' reasons are small and are read apart (I200_CONTAS,
    // I200_HISTORICOS, I200_MOTIVOS), so the journal is read by one join of two tables. The
    // closing's few late entries come from their own arm, merged by the engine in the order. A
    // late entry dated inside the period is already an entry of the period: it is written once,
    // as such (twice, its number would repeat and the journal would no longer match the balances).
    const QString lancamento = QStringLiteral(
        "SELECT L.ID_LANCAMENTO_CONTABIL AS NUM_LCTO, %1 AS DT_LCTO, %2 AS IND_LCTO, %3 AS DT_LCTO_EXT,"
        " L.ID_HISTORICO, I.CODIGO_CONTA_CONTABIL, I.CODIGO_OBJETO_CUSTO AS COD_CCUS, COALESCE(I.VALOR, 0) AS VL_DC,"
        " I.TIPO AS IND_DC, COALESCE(I.ID_FILIAL, 0) AS ID_FILIAL, I.ID_ITEM_LANCAMENTO,"
        " L.DATA AS DATA_ORDEM, L.DOCUMENTO AS DOCUMENTO_ORDEM, %5 AS DESCR_HIST_ITEM"
        " FROM KELMA_FIS.LANCAMENTO_CONTABIL L %4");
    const QString itensI200 = QStringLiteral(
        " JOIN KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I ON I.ID_LANCAMENTO_CONTABIL = L.ID_LANCAMENTO_CONTABIL");
    // DT_LCTO of the period's entries is left to the loop, which asks I200_DATA once per date:
    // formatting the date of every item costs the engine more than the rest of the row.
    // DESCR_HIST_ITEM: the text of I075 for an item whose history carries the entry's number (a
    // few of the items; the rest carry a null), gathered by the loop for I075_FLUXO. The history's
    // text is read only for those items.
    const QString porItem = QStringLiteral(
        "CASE WHEN I.VALOR <> 0 AND L.ID_HISTORICO IN (SELECT HN.ID_HISTORICO FROM KELMA_FIS.HISTORICO HN"
        " WHERE COALESCE(HN.ENVIA_NUM_LANC_ECD, 0) <> 0) THEN %1 END")
                                .arg(QString::fromLatin1(LIMPA_HISTORICO)
                                         .arg(QString::fromLatin1(HISTORICO_COM_NUMERO)
                                                  .replace(QStringLiteral("H.DESCRICAO"),
                                                           QStringLiteral("(SELECT HN.DESCRICAO FROM KELMA_FIS.HISTORICO HN"
                                                                          " WHERE HN.ID_HISTORICO = L.ID_HISTORICO)"))));
    const QString periodo = lancamento.arg(
        QStringLiteral("NULL"), QStringLiteral("CASE WHEN L.ORIGEM = 9 THEN 'E' ELSE 'N' END"),
        QStringLiteral("' '"),
        itensI200 + QStringLiteral(" WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA AND L.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL"),
        porItem);
    const QString extemporaneo = lancamento.arg(
        QStringLiteral(":DT_FIN_TEXTO"), QStringLiteral("'X'"), QStringLiteral("{DDMMYYYY:L.DATA}"),
        QStringLiteral("JOIN KELMA_FIS.LANCAMENTO_EXTEMPORANEO LE ON LE.ID_LANCAMENTO_CONTABIL = L.ID_LANCAMENTO_CONTABIL") +
            itensI200 + QStringLiteral(" WHERE LE.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND L.DATA > :DATA_1980"
                                   " AND NOT (L.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL)"),
        QStringLiteral("NULL"));
    c["I200"] = QStringLiteral(
        "%1 UNION ALL %2"
        " ORDER BY DATA_ORDEM, DOCUMENTO_ORDEM NULLS LAST, NUM_LCTO, IND_LCTO, ID_ITEM_LANCAMENTO")
                    .arg(periodo, extemporaneo);
    // DT_LCTO of an entry of the period, by the engine's own formatting of its date.
    c["I200_DATA"] = QStringLiteral(
        "SELECT {DDMMYYYY:L.DATA} AS DT_LCTO FROM KELMA_FIS.LANCAMENTO_CONTABIL L WHERE L.ID_LANCAMENTO_CONTABIL = :NUM_LCTO");
    // The accounts an item of I250 may name (an item of an account left out is no item of the
    // journal), each with the parent rule of I250.
    c["I200_CONTAS"] = QStringLiteral(
        "SELECT C.CODIGO_CONTA_CONTABIL, C.CLASSIFICACAO AS COD_CTA,"
        " CASE WHEN C.CODIGO_CONTA_CONTABIL IN {CONTAS_PAI_OK} THEN 1 ELSE 0 END AS PAI_OK"
        " FROM KELMA_FIS.CONTA_CONTABIL C");
    // COD_HIST_PAD of an entry's history: its code, or (POR_ITEM) the item's own code.
    c["I200_HISTORICOS"] = QStringLiteral(
        "SELECT H.ID_HISTORICO,"
        " CASE WHEN COALESCE(H.ENVIA_NUM_LANC_ECD, 0) = 0 THEN CAST(H.CODIGO_HISTORICO AS TEXT) END AS COD_HIST_PAD,"
        " CASE WHEN COALESCE(H.ENVIA_NUM_LANC_ECD, 0) = 0 THEN 0 ELSE 1 END AS POR_ITEM"
        " FROM KELMA_FIS.HISTORICO H");
    // HIST of I250: the reason of an entry journaled late (an entry is late in one closing at most).
    c["I200_MOTIVOS"] = QStringLiteral(
        "SELECT LE.ID_LANCAMENTO_CONTABIL, LE.MOTIVO FROM KELMA_FIS.LANCAMENTO_EXTEMPORANEO LE WHERE LE.MOTIVO IS NOT NULL");
    c["I300"] = QStringLiteral(
        "SELECT DISTINCT 'I300' AS REG, {DDMMYYYY:S.DATA} AS DT_BCTE, '#FIM#' AS FIM, S.DATA FROM KELMA_FIS.SALDO_CONTA S"
        " JOIN KELMA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = S.CODIGO_CONTA_CONTABIL"
        // The company's own days: another company's totals make no trial balance of this book.
        " WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA AND S.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL"
        " AND COALESCE(S.ID_FILIAL, 0) IN {CHAVE:3}"
        " ORDER BY S.DATA");
    c["I310"] = QStringLiteral(
        "SELECT 'I310' AS REG, TRIM(C.CLASSIFICACAO) AS COD_CTA, NULL AS COD_CCUS,"
        " SUM(S.TOTAL_DEBITO) AS VAL_DEBD, SUM(S.TOTAL_CREDITO) AS VAL_CRED, '#FIM#' AS FIM"
        " FROM KELMA_FIS.CONTA_CONTABIL C"
        " JOIN KELMA_FIS.SALDO_CONTA S ON S.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL"
        "  AND S.DATA = :DT_BCTE AND COALESCE(S.ID_FILIAL, 0) IN {CHAVE:3}"
        " LEFT JOIN KELMA_FIS.CONTA_CONTABIL P ON P.CODIGO_CONTA_CONTABIL = C.SEQUENCIAL_PAI"
        " WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA"
        " AND KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0 AND {PAI_OK}"
        " GROUP BY C.CLASSIFICACAO, C.CODIGO_CONTA_CONTABIL"
        " HAVING SUM(S.TOTAL_DEBITO) <> 0 OR SUM(S.TOTAL_CREDITO) <> 0"
        "  OR {ABERTURA:3|C.CODIGO_CONTA_CONTABIL|:DATA_INICIAL} <> 0"
        " ORDER BY COD_CTA");
    c["I350"] = QStringLiteral(
        "SELECT 'I350' AS REG, {DDMMYYYY:EE.DATA_BASE} AS DT_RES, '#FIM#' AS FIM, EE.DATA_BASE FROM KELMA_FIS.ENCERRAMENTO_EXERCICIO EE"
        " JOIN KELMA_FIS.CONFIGURACAO_EXERCICIO CE ON CE.ID_CONFIGURACAO_EXERCICIO = EE.ID_CONFIGURACAO_EXERCICIO"
        " WHERE CE.CODIGO_EMPRESA = :CODIGO_EMPRESA AND EE.DATA_BASE BETWEEN :DATA_INICIAL AND :DATA_FINAL"
        " AND EE.DATA_CANCELAMENTO IS NULL ORDER BY EE.DATA_BASE");
    c["I355"] = QStringLiteral(
        "SELECT 'I355' AS REG, X.COD_CTA, NULL AS COD_CCUS, ABS(X.SALDO) AS VL_CTA,"
        " CASE WHEN X.SALDO < 0 THEN 'C' ELSE 'D' END AS IND_DC, '#FIM#' AS FIM FROM ("
        " SELECT TRIM(C.CLASSIFICACAO) AS COD_CTA,"
        "  (SELECT COALESCE(SUM({ABERTURA:3|F.CODIGO_CONTA_CONTABIL|:DATA_ENCERRAMENTO}), 0)"
        "   FROM KELMA_FIS.CONTA_CONTABIL F WHERE F.CODIGO_EMPRESA = C.CODIGO_EMPRESA AND {DESC:C|F})"
        "  + (SELECT COALESCE(SUM(CASE WHEN I.TIPO = 'D' THEN I.VALOR ELSE -I.VALOR END), 0)"
        "   FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I"
        "   JOIN KELMA_FIS.LANCAMENTO_CONTABIL L ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL"
        "   WHERE I.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA"
        "   AND L.DATA = :DATA_ENCERRAMENTO AND COALESCE(L.ORIGEM, 0) <> 9) AS SALDO"
        " FROM KELMA_FIS.CONTA_CONTABIL C"
        " LEFT JOIN KELMA_FIS.CONTA_CONTABIL P ON P.CODIGO_CONTA_CONTABIL = C.SEQUENCIAL_PAI"
        " WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA AND C.GRUPO_CONTAS = 4"
        " AND KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0 AND {PAI_OK}"
        " AND (EXISTS (SELECT 1 FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I"
        "  JOIN KELMA_FIS.LANCAMENTO_CONTABIL L ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL"
        "  WHERE I.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA"
        "  AND L.DATA = :DATA_ENCERRAMENTO AND L.ORIGEM = 9)"
        // A closing without closing items (a year without entries) still needs its I355 lines:
        // the balances of the active result accounts, those I050 declares through J150.
        "  OR (C.ATIVA = 1 AND NOT EXISTS (SELECT 1 FROM KELMA_FIS.LANCAMENTO_CONTABIL L"
        "   JOIN KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I ON I.ID_LANCAMENTO_CONTABIL = L.ID_LANCAMENTO_CONTABIL"
        "   WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA AND L.DATA = :DATA_ENCERRAMENTO AND L.ORIGEM = 9)))"
        ") X ORDER BY X.COD_CTA");
    const QString razao = QStringLiteral(
        " FROM KELMA_FIS.LANCAMENTO_CONTABIL L"
        " JOIN KELMA_FIS.HISTORICO H ON H.ID_HISTORICO = L.ID_HISTORICO"
        " JOIN KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I ON I.ID_LANCAMENTO_CONTABIL = L.ID_LANCAMENTO_CONTABIL"
        " JOIN KELMA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = I.CODIGO_CONTA_CONTABIL"
        " WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA AND L.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL"
        " AND ") + QString::fromLatin1(ITEM_NAS_FILIAIS);
    c["CONTAS_RAZAO"] = QStringLiteral(
        "SELECT DISTINCT C.CODIGO_CONTA_CONTABIL, C.CONTA, C.CLASSIFICACAO") + razao +
        QStringLiteral(" ORDER BY C.CLASSIFICACAO");
    const QString movimentoItem = QStringLiteral("CASE WHEN I.TIPO = 'D' THEN I.VALOR ELSE -I.VALOR END");
    const QString acumulado = QStringLiteral(
        "SUM(%1) OVER (ORDER BY L.DATA, L.SEQUENCIAL_DIA, L.ID_LANCAMENTO_CONTABIL, I.ID_ITEM_LANCAMENTO"
        " ROWS UNBOUNDED PRECEDING)").arg(movimentoItem);
    c["I550"] = QStringLiteral(
        // DATA and CONTRA_PARTIDA as I510 declares them: the date in 8 characters; the list of
        // counterpart accounts is cut by the engine at a whole code.
        "SELECT 'I550' AS REG, C.CLASSIFICACAO AS CONTA, {DDMMYYYY:L.DATA} AS DATA, I.CODIGO_OBJETO_CUSTO,"
        " KELMA_FIS.PKG_LANCAMENTO_CONTABIL.CONTRA_PARTIDA(L.ID_LANCAMENTO_CONTABIL, I.ID_ITEM_LANCAMENTO)"
        "  AS CONTRA_PARTIDA, L.DOCUMENTO,"
        " SUBSTR(TRIM(COALESCE(TRIM(H.DESCRICAO), '') || ' ' || COALESCE(TRIM(L.DOCUMENTO), '') || ' '"
        "  || COALESCE(TRIM(L.COMPLEMENTO), '') || ' - ' || COALESCE(TRIM(I.COMPLEMENTO), '')), 1, 100) AS HISTORICO,"
        " CASE WHEN I.TIPO = 'D' THEN I.VALOR END AS DEBITO, CASE WHEN I.TIPO = 'C' THEN I.VALOR END AS CREDITO,"
        " ABS(%1) AS SALDO_ABSOLUTO, CASE WHEN %1 < 0 THEN 'C' ELSE 'D' END AS TIPO, '#FIM#' AS FIM")
                    .arg(acumulado) + razao +
                QStringLiteral(" AND I.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL"
                               " ORDER BY L.DATA, L.SEQUENCIAL_DIA, L.ID_LANCAMENTO_CONTABIL, I.ID_ITEM_LANCAMENTO");
    c["I555"] = QStringLiteral(
        "SELECT COALESCE(SUM(CASE WHEN I.TIPO = 'D' THEN I.VALOR ELSE 0 END), 0) AS TOTAL_DEBITO_CONTA,"
        " COALESCE(SUM(CASE WHEN I.TIPO = 'C' THEN I.VALOR ELSE 0 END), 0) AS TOTAL_CREDITO_CONTA") + razao +
        QStringLiteral(" AND I.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL");
    // The ledger balance of the account's number for the branches of key 3 (+1; 1 the head office).
    c["SALDO_ANTERIOR_RAZAO"] = QStringLiteral(
        "SELECT COALESCE(SUM(KELMA_FIS.PKG_RAZAO_CONTABIL.SALDO_ANTERIOR(:CONTA, :CONTA, :DATA_SALDO,"
        " CAST(K.NUMERO AS BIGINT) + 1, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, :CODIGO_EMPRESA, 0, 0, 0, 0, 0, 0)), 0)"
        " AS SALDO FROM (SELECT DISTINCT CK.NUMERO FROM KELMA.CLAUSULA_IN CK WHERE CK.CHAVE = 3) K");
    c["J005"] = QStringLiteral(
        "SELECT 'J005' AS REG, X.DT_INI, X.DT_FIN, '1' AS ID_DEM, ' ' AS CAB_DEM, '#FIM#' AS FIM, X.DATA_INICIAL, X.DATA_FINAL,"
        " X.DATA_ENCERRAMENTO, X.PERIODO_ANTERIOR FROM ("
        " SELECT {DDMMYYYY:CE.DATA_INICIO} AS DT_INI, {DDMMYYYY:CE.DATA_FINAL} AS DT_FIN, CE.DATA_INICIO AS DATA_INICIAL,"
        "  CE.DATA_FINAL AS DATA_FINAL, EE.DATA_BASE AS DATA_ENCERRAMENTO, 0 AS PERIODO_ANTERIOR"
        " FROM KELMA_FIS.ENCERRAMENTO_EXERCICIO EE"
        " JOIN KELMA_FIS.CONFIGURACAO_EXERCICIO CE ON CE.ID_CONFIGURACAO_EXERCICIO = EE.ID_CONFIGURACAO_EXERCICIO"
        " WHERE CE.CODIGO_EMPRESA = :CODIGO_EMPRESA AND EE.DATA_BASE BETWEEN :DATA_INICIAL AND :DATA_FINAL"
        " AND EE.DATA_CANCELAMENTO IS NULL"
        " UNION"
        " SELECT {DDMMYYYY:CE.DATA_INICIO}, {DDMMYYYY:CE.DATA_FINAL}, CE.DATA_INICIO, CE.DATA_FINAL, EE.DATA_BASE, 1"
        " FROM KELMA_FIS.ENCERRAMENTO_EXERCICIO EE"
        " JOIN KELMA_FIS.CONFIGURACAO_EXERCICIO CE ON CE.ID_CONFIGURACAO_EXERCICIO = EE.ID_CONFIGURACAO_EXERCICIO"
        " WHERE CE.CODIGO_EMPRESA = :CODIGO_EMPRESA AND EE.DATA_CANCELAMENTO IS NULL"
        " AND EE.DATA_BASE = (SELECT MAX(E2.DATA_BASE) FROM KELMA_FIS.ENCERRAMENTO_EXERCICIO E2"
        "  JOIN KELMA_FIS.CONFIGURACAO_EXERCICIO C2 ON C2.ID_CONFIGURACAO_EXERCICIO = E2.ID_CONFIGURACAO_EXERCICIO"
        "  WHERE C2.CODIGO_EMPRESA = :CODIGO_EMPRESA AND E2.DATA_CANCELAMENTO IS NULL"
        "  AND E2.DATA_BASE BETWEEN :INICIO_ANTERIOR AND :FIM_ANTERIOR)"
        ") X ORDER BY X.DATA_ENCERRAMENTO, X.DT_INI, X.DT_FIN, X.PERIODO_ANTERIOR DESC");
    c["J100"] = QStringLiteral(
        "SELECT 'J100' AS REG, X.*, '#FIM#' AS FIM FROM ("
        " SELECT TRIM(C.CLASSIFICACAO) AS COD_AGL,"
        "  CASE WHEN KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 1 THEN 'T' ELSE 'D' END AS IND_COD_AGL,"
        "  KELMA_FIS.PKG_CONTA_CONTABIL.NIVEL(C.CLASSIFICACAO) AS NIVEL_AGL, {SUP:TRIM(C.CLASSIFICACAO)} AS COD_AGL_SUP,"
        // The account's group says it is an asset; the code's first digit only when the group is not kept
        // (a chart whose codes begin with 0, as 01.1.01, has its assets there too).
        "  CASE WHEN C.GRUPO_CONTAS = 1 OR (C.GRUPO_CONTAS IS NULL AND TRIM(C.CLASSIFICACAO) LIKE '1%')"
        "   THEN 'A' ELSE 'P' END AS IND_GRP_BAL,"
        "  TRIM(C.DESCRICAO) AS DESCR_COD_AGL,"
        "  ABS(M.ABERTURA_FILIAIS + M.ABERTURA_MATRIZ) AS VL_CTA_INI,"
        "  CASE WHEN M.ABERTURA_FILIAIS + M.ABERTURA_MATRIZ < 0 THEN 'C' ELSE 'D' END AS IND_DC_BAL_INI,"
        "  ABS(M.ABERTURA_FILIAIS + M.ABERTURA_MATRIZ + M.DEBITO - M.CREDITO) AS VL_CTA,"
        "  CASE WHEN M.ABERTURA_FILIAIS + M.ABERTURA_MATRIZ + M.DEBITO - M.CREDITO < 0 THEN 'C' ELSE 'D' END AS IND_DC_BAL,"
        "  ' ' AS NOTA_EXP_REF"
        " FROM KELMA_FIS.CONTA_CONTABIL C"
        " JOIN {MOV:3|C.CODIGO_EMPRESA = :CODIGO_EMPRESA AND C.GRUPO_CONTAS IN (1, 2, 3)|:DATA_INICIAL|:DATA_FINAL} M"
        "  ON M.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL"
        ") X WHERE X.IND_COD_AGL = 'T' OR X.VL_CTA + X.VL_CTA_INI <> 0 ORDER BY X.COD_AGL");
    c["J150"] = QStringLiteral(
        "SELECT TRIM(C.CLASSIFICACAO) AS COD_AGL, C.DESCRICAO AS DESCR_COD_AGL,"
        " COALESCE((SELECT SUM(K.NUMERO) FROM KELMA.CLAUSULA_IN K WHERE K.CHAVE = 20"
        "  AND K.CARACTER = TRIM(C.CLASSIFICACAO) AND K.DATA = :DATA_ENCERRAMENTO), 0) AS SALDO,"
        " COALESCE((SELECT SUM(K.NUMERO) FROM KELMA.CLAUSULA_IN K WHERE K.CHAVE = 21"
        "  AND K.CARACTER = TRIM(C.CLASSIFICACAO) AND K.DATA = :DATA_ENCERRAMENTO), 0) AS SALDO_INICIAL,"
        " TRIM(P.CLASSIFICACAO) AS COD_AGL_SUP, KELMA_FIS.PKG_CONTA_CONTABIL.NIVEL(C.CLASSIFICACAO) AS NIVEL_AGL,"
        " CASE WHEN KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 1 THEN 'T' ELSE 'D' END AS IND_COD_AGL,"
        " CASE WHEN C.TIPO_CLASSIFICACAO = 'R' THEN 'R' ELSE 'D' END AS IND_GRP_DRE"
        " FROM KELMA_FIS.CONTA_CONTABIL C"
        " LEFT JOIN KELMA_FIS.CONTA_CONTABIL P ON P.CODIGO_CONTA_CONTABIL = C.SEQUENCIAL_PAI"
        // An inactive account is a line while it still carries a balance or holds active accounts:
        // without it the lines below would have no parent and the levels would not add up.
        " WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA AND C.GRUPO_CONTAS = 4 AND {PAI_OK}"
        " AND (C.ATIVA = 1"
        "  OR EXISTS (SELECT 1 FROM KELMA.CLAUSULA_IN K WHERE K.CHAVE IN (20, 21) AND K.CARACTER = TRIM(C.CLASSIFICACAO)"
        "   AND K.DATA = :DATA_ENCERRAMENTO AND K.NUMERO <> 0)"
        "  OR EXISTS (SELECT 1 FROM KELMA_FIS.CONTA_CONTABIL F WHERE F.CODIGO_EMPRESA = C.CODIGO_EMPRESA AND F.ATIVA = 1"
        "   AND F.GRUPO_CONTAS = 4 AND {DESC:C|F}))"
        " ORDER BY COD_AGL");
    c["J150_GRUPOS"] = QStringLiteral(
        "SELECT COUNT(*) AS GRUPOS,"
        " (SELECT MAX(SUBSTR(TRIM(R.CLASSIFICACAO), 1, 1)) FROM KELMA_FIS.CONTA_CONTABIL C2"
        "  JOIN KELMA_FIS.CONTA_CONTABIL R ON R.CODIGO_CONTA_CONTABIL = C2.CODIGO_CONTA_RESULTADO"
        "  WHERE C2.CODIGO_EMPRESA = :CODIGO_EMPRESA AND C2.GRUPO_CONTAS = 4) AS CONTA_RESULTADO"
        " FROM KELMA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA AND C.GRUPO_CONTAS = 4"
        " AND C.ATIVA = 1 AND LENGTH(TRIM(C.CLASSIFICACAO)) = 1"
        " AND KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 1");
    c["J801"] = QStringLiteral(
        "SELECT 'J801' AS REG, '001' AS TIPO_DOC, AC.ECD_ARQUIVO_RTF, AC.CODIGO_MOTIVO_SUBSTITUICAO,"
        " AC.ECD_NOME_ARQUIVO_RTF FROM KELMA_FIS.APURACAO_CONTABIL AC"
        " WHERE AC.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND AC.ECD_FINALIDADE_ESCRITURACAO = 1");
    c["J900"] = QStringLiteral(
        "SELECT 'J900' AS REG, 'TERMO DE ENCERRAMENTO' AS DNRC_ENCER, :NUM_ORD AS NUM_ORD, %1 AS NAT_LIVR,"
        " E.RAZAO_SOCIAL AS NOME, 'QTD_LIN_J900' AS QTD_LIN, :DT_INI_TEXTO AS DT_INI_ESCR, :DT_FIN_TEXTO AS DT_FIN_ESCR, '#FIM#' AS FIM"
        " FROM KELMA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA").arg(natureza);
    // NUM_SEQ_CRC as the validator reads it: state/year/number (empty without any of them).
    const QString sequencialCrc = QStringLiteral(
        "CASE WHEN AC.%1_CRC_UF IS NULL AND AC.%1_CRC_DATA IS NULL AND AC.%1_CRC IS NULL THEN NULL"
        " ELSE COALESCE(AC.%1_CRC_UF, '') || '/' || COALESCE({ANO:AC.%1_CRC_DATA}, '') || '/' || COALESCE(AC.%1_CRC, '') END");
    const QString signatario = QStringLiteral(
        "SELECT AC.%1_NOME AS IDENT_NOM, AC.%1_CNPJ_CPF AS IDENT_CPF_CNPJ, Q.DESCRICAO AS IDENT_QUALIF,"
        " AC.%1_COD_QUALIF AS COD_ASSIN, AC.%1_CRC AS IND_CRC, AC.%1_EMAIL AS EMAIL, AC.%1_FONE AS FONE,"
        " AC.%1_CRC_UF AS UF_CRC,"
        " CASE WHEN AC.%1_COD_QUALIF IN (900, 910) THEN %4 END AS NUM_SEQ_CRC,"
        " {DDMMYYYY:AC.%1_CRC_DATA} AS DT_CRC, %2 AS IND_RESP_LEGAL"
        " FROM KELMA_FIS.APURACAO_CONTABIL AC"
        " JOIN KELMA_FIS.V_ECF_COD_QUALIFICACAO Q ON Q.ID_ECF_COD_QUALIFICACAO = AC.%3"
        " WHERE AC.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND AC.%1_NOME IS NOT NULL");
    c["J930"] = QStringLiteral(
        "SELECT 'J930' AS REG, X.*, '#FIM#' AS FIM FROM (%1 UNION %2) X"
        " UNION ALL SELECT 'J930' AS REG, T.*, '#FIM#' AS FIM FROM (%3 AND AC.ECD_FINALIDADE_ESCRITURACAO = 1) T")
                    .arg(signatario.arg(QStringLiteral("ECF_CONTADOR"), QStringLiteral("AC.ECF_CONTADOR_RESP_LEGAL"),
                                        QStringLiteral("ID_ECF_COD_QUALIFICACAO"), sequencialCrc.arg(QStringLiteral("ECF_CONTADOR"))),
                         signatario.arg(QStringLiteral("ECF_PROCURADOR"), QStringLiteral("AC.ECF_PROCURADOR_RESP_LEGAL"),
                                        QStringLiteral("ID_ECF_PROC_COD_QUALIFICACAO"), sequencialCrc.arg(QStringLiteral("ECF_PROCURADOR"))),
                         signatario.arg(QStringLiteral("ECD_RESP_TERMO"), QStringLiteral("'N'"),
                                        QStringLiteral("ID_ECD_RESP_TERMO_COD_QUALIF"), sequencialCrc.arg(QStringLiteral("ECD_RESP_TERMO"))));
    c["J932"] = QStringLiteral(
        "SELECT 'J932' AS REG, AC.ECD_RESP_TERMO_NOME AS IDENT_NOM_T, AC.ECD_RESP_TERMO_CNPJ_CPF AS IDENT_CPF_CNPJ_T,"
        " Q.DESCRICAO AS IDENT_QUALIF_T, AC.ECD_RESP_TERMO_COD_QUALIF AS COD_ASSIN_T, AC.ECD_RESP_TERMO_CRC AS IND_CRC_T,"
        " AC.ECD_RESP_TERMO_EMAIL AS EMAIL_T, AC.ECD_RESP_TERMO_FONE AS FONE_T, AC.ECD_RESP_TERMO_CRC_UF AS UF_CRC_T,"
        " %1 AS NUM_SEQ_CRC_T,"
        " {DDMMYYYY:AC.ECD_RESP_TERMO_CRC_DATA} AS DT_CRC_T, '#FIM#' AS FIM"
        " FROM KELMA_FIS.APURACAO_CONTABIL AC"
        " JOIN KELMA_FIS.V_ECF_COD_QUALIFICACAO Q ON Q.ID_ECF_COD_QUALIFICACAO = AC.ID_ECD_RESP_TERMO_COD_QUALIF"
        " WHERE AC.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND AC.ECD_FINALIDADE_ESCRITURACAO = 1")
                    .arg(sequencialCrc.arg(QStringLiteral("ECD_RESP_TERMO")));
    c["K030"] = QStringLiteral(
        "SELECT 'K030' AS REG, {DDMMYYYY:AC.DATA_INICIAL} AS DT_INI, {DDMMYYYY:AC.DATA_FINAL} AS DT_FIN, '#FIM#' AS FIM"
        " FROM KELMA_FIS.APURACAO_CONTABIL AC"
        " WHERE AC.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND AC.ESCRITURACAO_CONSOLIDADA = 1");
    c["K100"] = QStringLiteral(
        "SELECT 'K100' AS REG, TRIM({ZEROS:5|CAST(PA.CODIGO_BACEN AS TEXT)}) AS COD_PAIS, EC.CODIGO_EMPRESA AS EMP_COD,"
        " SUBSTR(KELMA.SO_NUMERO(E.CGC), 1, 8) AS CNPJ, E.RAZAO_SOCIAL AS NOME, EC.PARTICIPACAO AS PER_PART,"
        " 'N' AS EVENTO, EC.PERCENTUAL_CONSOLIDACAO AS PER_CONS, {DDMMYYYY:EC.DATA_INICIAL} AS DATA_INI_EMP,"
        " {DDMMYYYY:EC.DATA_FINAL} AS DATA_FIN_EMP"
        " FROM KELMA_FIS.ECD_EMPRESA_CONSOLIDADA EC"
        " JOIN KELMA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = EC.CODIGO_EMPRESA"
        " JOIN KELMA_FIS.PAIS PA ON PA.ID_PAIS = E.ID_PAIS"
        " WHERE EC.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL ORDER BY EC.CODIGO_EMPRESA");
    c["K200"] = QStringLiteral(
        "SELECT 'K200' AS REG, X.COD_NAT, X.IND_CTA, X.NIVEL, X.COD_CTA, X.COD_CTA_SUP, X.CTA, '#FIM#' AS FIM, X.CODIGO_CONTA_CONTABIL"
        " FROM (%1) X ORDER BY X.COD_CTA")
                    .arg(plano("AND C.GRUPO_CONTAS IN (1, 2, 3, 4)", "5", false));
    c["K210"] = QStringLiteral(
        "SELECT 'K210' AS REG, CC.CODIGO_EMPRESA AS COD_EMP, TRIM(X.CLASSIFICACAO) AS COD_CTA, '#FIM#' AS FIM, 1 AS ORDEM"
        " FROM KELMA_FIS.ECD_CONTA_CONSOLIDADA CC"
        " JOIN KELMA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = CC.CODIGO_EMPRESA"
        " JOIN KELMA_FIS.CONTA_CONTABIL X ON X.CODIGO_CONTA_CONTABIL = CC.CONTA_CONSOLIDADA"
        " WHERE CC.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND CC.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL"
        " AND CC.CODIGO_EMPRESA <> :CODIGO_EMPRESA"
        // Only an analytic consolidated account is mapped (the validator refuses K210 under a
        // synthetic one); the consolidation's routine maps every account of the same code.
        " AND KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"
        " UNION ALL"
        " SELECT 'K210', C.CODIGO_EMPRESA, TRIM(C.CLASSIFICACAO), '#FIM#', 2 FROM KELMA_FIS.CONTA_CONTABIL C"
        " WHERE C.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL AND C.GRUPO_CONTAS IN (1, 2, 3, 4)"
        " AND KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"
        " ORDER BY 5, 2, 3");
    const QString saldoAtual = QStringLiteral(
        "(COALESCE((SELECT SUM(KELMA_FIS.PKG_CONTA_CONTABIL.SALDO_ATUAL(%1, :DATA_FINAL, CAST(KF.NUMERO AS BIGINT) + 1,"
        " NULL, NULL, NULL)) FROM (SELECT DISTINCT CK.NUMERO FROM KELMA.CLAUSULA_IN CK WHERE CK.CHAVE = %2) KF), 0))");
    // One K300 per account: the balances (the company's own once, each mapped account of
    // another company once) summed apart from the eliminations, which are netted by sign.
    // A mapping of the company onto itself is no consolidated participant.
    c["K300"] = QStringLiteral(
        "SELECT X.CODIGO_CONTA_CONTABIL, X.COD_CTA, SUM(X.SALDO) AS AGREGADO,"
        " (SELECT COALESCE(SUM(CASE WHEN V.TIPO = 'D' THEN V.VALOR ELSE -V.VALOR END), 0)"
        "  FROM KELMA_FIS.ECD_VALOR_ELIMINADO V WHERE V.CODIGO_CONTA_CONTABIL = X.CODIGO_CONTA_CONTABIL"
        "  AND V.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL) AS ELIMINADO,"
        " CASE WHEN X.CODIGO_CONTA_CONTABIL IN (SELECT V.CONTRA_PARTIDA FROM KELMA_FIS.ECD_VALOR_ELIMINADO V"
        "  WHERE V.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL) THEN 1 ELSE 0 END AS CONTRA_PARTIDA FROM ("
        " SELECT C.CODIGO_CONTA_CONTABIL, TRIM(C.CLASSIFICACAO) AS COD_CTA, %1 AS SALDO"
        " FROM KELMA_FIS.CONTA_CONTABIL C"
        " WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA AND C.GRUPO_CONTAS IN (1, 2, 3, 4)"
        " AND KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"
        " UNION ALL"
        " SELECT C.CODIGO_CONTA_CONTABIL, TRIM(C.CLASSIFICACAO), %2"
        " FROM KELMA_FIS.ECD_CONTA_CONSOLIDADA CC"
        " JOIN KELMA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL"
        " WHERE CC.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA"
        " AND CC.CODIGO_EMPRESA <> :CODIGO_EMPRESA AND C.GRUPO_CONTAS IN (1, 2, 3, 4)"
        " AND KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"
        ") X GROUP BY X.CODIGO_CONTA_CONTABIL, X.COD_CTA ORDER BY X.COD_CTA")
                    .arg(saldoAtual.arg(QStringLiteral("C.CODIGO_CONTA_CONTABIL"), QStringLiteral("3")),
                         saldoAtual.arg(QStringLiteral("CC.CONTA_CONSOLIDADA"), QStringLiteral("4")));
    // The company holds every eliminated value of its accounts: one K310 per account with the
    // net of its eliminations, and under it one K315 per counterpart company and account with
    // the opposite of that pair's net, so that K310 and its K315 add up to zero.
    const QString eliminadoComSinal = QStringLiteral("SUM(CASE WHEN V.TIPO = 'D' THEN V.VALOR ELSE -V.VALOR END)");
    c["K310"] = QStringLiteral(
        "SELECT 'K310' AS REG, AC.CODIGO_EMPRESA AS EMP_COD_PARTE, ABS(%1) AS VALOR,"
        " CASE WHEN %1 < 0 THEN 'C' ELSE 'D' END AS IND_VALOR"
        " FROM KELMA_FIS.ECD_VALOR_ELIMINADO V"
        " JOIN KELMA_FIS.APURACAO_CONTABIL AC ON AC.ID_APURACAO_CONTABIL = V.ID_APURACAO_CONTABIL"
        " WHERE V.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND V.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL"
        " GROUP BY AC.CODIGO_EMPRESA").arg(eliminadoComSinal);
    c["K315"] = QStringLiteral(
        "SELECT 'K315' AS REG, V.EMPRESA_PARTICIPANTE AS EMP_COD_CONTRA, TRIM(X.CLASSIFICACAO) AS COD_CONTRA, ABS(%1) AS VALOR,"
        " CASE WHEN %1 > 0 THEN 'C' ELSE 'D' END AS IND_VALOR"
        " FROM KELMA_FIS.ECD_VALOR_ELIMINADO V"
        " LEFT JOIN KELMA_FIS.CONTA_CONTABIL X ON X.CODIGO_CONTA_CONTABIL = V.CONTRA_PARTIDA"
        " WHERE V.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND V.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL"
        " GROUP BY V.EMPRESA_PARTICIPANTE, X.CLASSIFICACAO HAVING %1 <> 0"
        " ORDER BY MIN(V.ID_ECD_VALOR_ELIMINADO)").arg(eliminadoComSinal);
    // Frame queries.
    c["FILIAL"] = QStringLiteral(
        "SELECT F.ID_FILIAL FROM KELMA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA"
        " AND F.CODIGO_FILIAL = :CODIGO_FILIAL AND F.ATIVO = 1 AND F.COLIGADA = 0 AND F.CODIGO_FILIAL <> 0"
        " UNION ALL SELECT 0 FROM DUAL WHERE :CODIGO_FILIAL = 0");
    c["CONSOLIDADAS"] = QStringLiteral(
        "SELECT F.ID_FILIAL FROM KELMA_FIS.FILIAL F WHERE F.ATIVO = 1 AND F.COLIGADA = 0"
        " AND F.CODIGO_EMPRESA IN (SELECT EC.CODIGO_EMPRESA FROM KELMA_FIS.ECD_EMPRESA_CONSOLIDADA EC"
        "  WHERE EC.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL)"
        " UNION SELECT 0 FROM DUAL");
    c["CONTADOR"] = QStringLiteral(
        "SELECT CE.CONTADOR_NOME, CE.CONTADOR_CPF FROM KELMA_FIS.CONFIGURACAO_EXERCICIO CE"
        " WHERE CE.CODIGO_EMPRESA = :CODIGO_EMPRESA AND CE.DATA_INICIO BETWEEN :DATA_INICIAL AND :DATA_FINAL"
        " AND CE.DATA_FINAL BETWEEN :DATA_INICIAL AND :DATA_FINAL ORDER BY CE.DATA_INICIO");
    return c;
}

} // namespace

QString SemHistoricoPorItem(const QString& sql, bool exigido)
{
    const qsizetype inicio = sql.indexOf(QStringLiteral("CASE WHEN I.VALOR <> 0 AND L.ID_HISTORICO IN"));
    const qsizetype fim = inicio < 0 ? -1 : sql.indexOf(QStringLiteral(" END AS DESCR_HIST_ITEM"), inicio);
    if (inicio < 0 || fim < 0) {
        if (exigido) throw db::Erro(QStringLiteral("O registro I200 não tem DESCR_HIST_ITEM."));
        return sql;
    }
    QString r = sql;
    return r.replace(inicio, fim + 4 - inicio, QStringLiteral("NULL"));
}

const QString& ConsultaBase(const QString& registro)
{
    static const std::map<QString, QString> consultas = criaConsultas();
    const auto it = consultas.find(registro);
    if (it == consultas.end()) throw db::Erro(QStringLiteral("Consulta do registro %1 não definida.").arg(registro));
    return it->second;
}

} // namespace ecd
