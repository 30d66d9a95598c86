/*
 * Builds the SQL behind the lines of an ECF file and hands it out by record name. consultas()
 * assembles the texts from shared fragments; consultaBaseEcf() keeps them in one table and
 * consultaEcf() expands a text for the database dialect. Queries form chains: a parent row
 * supplies the value its child binds, as J050 for J051, K155 for K156, M300 for M305 and M310,
 * M310 for M312. Before the balance queries run, key 3 of KELMA.CLAUSULA_IN must hold the
 * branches, and before K355, K356, K935 and L300 run, RESULTADO_DIA must have filled
 * ECF_RESULTADO_DIA.
 */
#include "ecf/ConsultasEcf.h"

#include "platform/db/Dialect.h"
#include "platform/suite/Descendentes.h"
#include "sped/ExpansorSql.h"

#include <QHash>

namespace ecf {

namespace {

// Balances of the company's accounts C over themselves and their descendants F
// (platform/suite/Descendentes.h), for the branches of the run (key 3 of KELMA.CLAUSULA_IN): SAF opening of the branches, SAM opening of the head
// office (branch 0), DEB and CRED the movement of the period. Only accounts with
// a non-zero part take part. `filtro` restricts C and F.
QString saldos(const QString& filtro)
{
    // MOV sums each account's own rows, then SALDOS rolls them up: a parent whose two children
    // open at 100 and -30 opens at 70. The branch test covers the head office too, so SAM stays
    // zero unless 0 is among the key 3 numbers. HAVING tests the four sums one by one, so an
    // account with 50 debited and 50 credited is kept. `filtro` lands right after a condition and
    // must be empty or start with " AND". The text ends after the WITH list, so the caller has to
    // append the main SELECT.
    return QStringLiteral(
        "WITH MOV AS ("
        "SELECT S.CODIGO_CONTA_CONTABIL,"
        " SUM(CASE WHEN S.DATA < :DATA_INICIAL AND S.ID_FILIAL <> 0 THEN S.TOTAL_DEBITO - S.TOTAL_CREDITO ELSE 0 END) AS SAF,"
        " SUM(CASE WHEN S.DATA < :DATA_INICIAL AND S.ID_FILIAL = 0 THEN S.TOTAL_DEBITO - S.TOTAL_CREDITO ELSE 0 END) AS SAM,"
        " SUM(CASE WHEN S.DATA >= :DATA_INICIAL THEN S.TOTAL_DEBITO ELSE 0 END) AS DEB,"
        " SUM(CASE WHEN S.DATA >= :DATA_INICIAL THEN S.TOTAL_CREDITO ELSE 0 END) AS CRED"
        " FROM KELMA_FIS.SALDO_CONTA S"
        " JOIN KELMA_FIS.CONTA_CONTABIL A ON A.CODIGO_CONTA_CONTABIL = S.CODIGO_CONTA_CONTABIL"
        " WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA AND S.DATA <= :DATA_FINAL"
        " AND S.ID_FILIAL IN (SELECT CI.NUMERO FROM KELMA.CLAUSULA_IN CI WHERE CI.CHAVE = 3)"
        " GROUP BY S.CODIGO_CONTA_CONTABIL),"
        " SALDOS AS ("
        "SELECT C.CODIGO_CONTA_CONTABIL, SUM(M.SAF) AS SAF, SUM(M.SAM) AS SAM, SUM(M.DEB) AS DEB, SUM(M.CRED) AS CRED"
        " FROM KELMA_FIS.CONTA_CONTABIL C"
        " JOIN KELMA_FIS.CONTA_CONTABIL F ON F.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
        " AND {DESC:C|F}"
        " JOIN MOV M ON M.CODIGO_CONTA_CONTABIL = F.CODIGO_CONTA_CONTABIL"
        " WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA%1"
        " GROUP BY C.CODIGO_CONTA_CONTABIL"
        " HAVING SUM(M.SAF) <> 0 OR SUM(M.SAM) <> 0 OR SUM(M.DEB) <> 0 OR SUM(M.CRED) <> 0) ")
        .arg(filtro);
}

// Absolute value and D/C indicator of a signed expression.
QString valorIndicador(const QString& expressao, const QString& valor, const QString& indicador)
{
    // Expressions are debit minus credit, so a negative result is a credit balance: -250 gives 250
    // and 'C'. Zero comes out as 'D'.
    return QStringLiteral("ABS(%1) AS %2, CASE WHEN %1 < 0 THEN 'C' ELSE 'D' END AS %3").arg(expressao, valor, indicador);
}

// An amount kept with its own D/C indicator, written as the layout wants it: a negative
// amount (a typing slip, or a balance that turned) is its absolute value on the other side.
QString valorComIndicadorGravado(const QString& valor, const QString& indicador, const QString& aliasValor,
                                 const QString& aliasIndicador)
{
    // With 'D' stored, -80 becomes 80 'C'; with 'C' stored, it becomes 80 'D'. An indicator that
    // is neither passes through unchanged, though the amount still loses its sign. This differs
    // from valorIndicador, where the sign alone decides the side.
    return QStringLiteral("ABS(%1) AS %3, CASE WHEN %1 < 0 AND %2 = 'D' THEN 'C' WHEN %1 < 0 AND %2 = 'C' THEN 'D'"
                          " ELSE %2 END AS %4")
        .arg(valor, indicador, aliasValor, aliasIndicador);
}

// The referential link (alias `cr`) of account `conta` valid at `data`: one per
// account, the one the suite's PLANO_CONTABIL_REFERENCIAL picks (an ended link
// counts up to its ANO_FIM); an account with an ended and a current link is
// never counted twice.
QString eloValido(const QString& cr, const QString& conta, const QString& data)
{
    // `conta` and `data` are SQL expressions, either binds or columns of the surrounding query,
    // and `cr` must be the alias that query gives the link table. When the function yields null
    // the comparison is not true, so an inner join drops the account and a left join keeps it with
    // empty link columns.
    return QStringLiteral("%1.CODIGO_CONTA_CONTABIL = %2 AND %1.ID_PLANO_CONTAS_REFERENCIAL ="
                          " KELMA_FIS.PKG_CONTA_CONTABIL.PLANO_CONTABIL_REFERENCIAL(%2, %3)")
        .arg(cr, conta, data);
}

// The referential lines (alias R) of the balance sheet, groups 1 and 2: L100 holds
// these only; the result's lines (3...) go to L300.
const QString REFERENCIAL_PATRIMONIAL =
    QStringLiteral("(%1 OR %2)").arg(suite::DescendentePorCodigo(QStringLiteral("'1'"), QStringLiteral("TRIM(R.CODIGO)")),
                                     suite::DescendentePorCodigo(QStringLiteral("'2'"), QStringLiteral("TRIM(R.CODIGO)")));

// Expects the account under alias C. contasK155 uses it to keep childless accounts only, while
// J050 uses it to choose between 'A' and 'S'.
const QString SEM_FILHOS = QStringLiteral("KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0");
// Expects the account as C and its parent as P, joined by SEQUENCIAL_PAI. The join to P has to be
// a left join, or first-level accounts without a parent would be lost before this test lets them
// through. A deeper account whose parent row is missing is dropped.
const QString NIVEL_OU_PAI = QStringLiteral(
    "(KELMA_FIS.PKG_CONTA_CONTABIL.NIVEL(C.CLASSIFICACAO) = 1 OR COALESCE(TRIM(P.CLASSIFICACAO), '') <> '')");
// Meant for saldos(), hence the leading " AND" and the aliases C and F. The group limit is set on
// F, the account that holds the amounts. Groups up to 3 are taken here and group 4 by
// RESULTADO_DIA, so no account's amounts enter both the K155 and the K355 side.
const QString FILTRO_PATRIMONIAL = QStringLiteral(" AND C.ATIVA = 1 AND F.ATIVA = 1 AND F.GRUPO_CONTAS <= 3");

// The analytic balance-sheet accounts of K155 and K915.
QString contasK155(const QString& campos)
{
    // `campos` is the select list and may use S, C and P. The ABS test is stricter than the HAVING
    // in saldos(): an account with SAF 100, SAM -100 and no movement passes there but is dropped
    // here, because its opening balance is 0. Debits and credits are tested apart, so an account
    // whose movement cancels out still gets its line. K155 and K915 share these rows, and a
    // changed condition alters both.
    return saldos(FILTRO_PATRIMONIAL) +
           QStringLiteral("SELECT %1 FROM SALDOS S"
                          " JOIN KELMA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = S.CODIGO_CONTA_CONTABIL"
                          " LEFT JOIN KELMA_FIS.CONTA_CONTABIL P ON P.CODIGO_CONTA_CONTABIL = C.SEQUENCIAL_PAI"
                          " WHERE %2 AND ABS(S.SAF + S.SAM) + ABS(S.DEB) + ABS(S.CRED) > 0 AND %3"
                          " ORDER BY C.CLASSIFICACAO")
               .arg(campos, SEM_FILHOS, NIVEL_OU_PAI);
}

// The result accounts of K355 and K935, from the day totals of the run (ECF_RESULTADO_DIA,
// which holds each account once per day, with the link valid on that day).
QString contasK355(const QString& campos)
{
    // Adds up the days of each account, so a column of RD in `campos` must be aggregated or be one
    // of the two grouped columns. Closing entries have to stay out: an account with 900 credited
    // in the period and 900 debited by its closing would otherwise show 0 in place of its result.
    // An account without entries in the period has no row, while one whose debits equal its
    // credits has a row with 0.
    return QStringLiteral("SELECT %1 FROM ECF_RESULTADO_DIA RD"
                          " WHERE RD.ATIVA = 1 AND RD.ENCERRAMENTO = 0 AND RD.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL"
                          " GROUP BY RD.CLASSIFICACAO, RD.CODIGO_CONTA_CONTABIL ORDER BY RD.CLASSIFICACAO")
        .arg(campos);
}

// Debit minus credit, the sign valorIndicador expects: net revenue is negative here and gets 'C'.
// It is an aggregate, so it fits only a grouped query with ECF_RESULTADO_DIA as RD.
const QString MOVIMENTO_RD = QStringLiteral("SUM(RD.DEBITO - RD.CREDITO)");
// Branches and head office are kept apart in saldos() and joined again here; S is the alias of
// SALDOS.
const QString SALDO_INICIAL = QStringLiteral("(S.SAF + S.SAM)");
// With SAF 100, SAM 20, DEB 50 and CRED 200 the closing balance is -30, which valorIndicador
// writes as 30 'C'.
const QString SALDO_FINAL = QStringLiteral("(S.SAF + S.SAM + S.DEB - S.CRED)");
// The referential validity of L300: the period lies within it.
const QString VALIDADE_RD = QStringLiteral(
    ":DATA_INICIAL >= RD.DATA_INICIO_VALIDADE AND :DATA_FINAL <= COALESCE(RD.DATA_FIM_VALIDADE, {DATA::DATA_FINAL})");

// Entries of a ledger ("LALUR" or "LACS") for M300 and M350, with IND_RELACAO.
QString entradasLivro(const QString& livro, const QString& reg)
{
    // `livro` is spliced into table and column names, so it must be exactly the name the schema
    // uses. IND_RELACAO comes from two existence tests: 1 for part B postings only, 2 for accounts
    // only, 3 for both, 4 for neither. An entry counts only when both its dates equal the bound
    // period; one that merely overlaps it is not returned. ID_LINHA identifies the entry to the
    // queries built by postagensParteB and contasLivro.
    return QStringLiteral(
               "SELECT '%2' AS REG, T.CODIGO_LANCAMENTO AS CODIGO, T.DESCRICAO_LANCAMENTO AS DESCRICAO,"
               // "R" marks the ledger's title lines; the layout takes A, E, P or L there, or nothing.
               " CASE WHEN T.TIPO_LANCAMENTO = 'R' THEN NULL ELSE T.TIPO_LANCAMENTO END AS TIPO_LANCAMENTO,"
               " CASE WHEN EXISTS (SELECT 1 FROM KELMA_FIS.APURACAO_%1_CONTAS X WHERE X.ID_APURACAO_%1 = AL.ID_APURACAO_%1)"
               " THEN CASE WHEN EXISTS (SELECT 1 FROM KELMA_FIS.APURACAO_%1_LANC_PARTEB Y"
               " WHERE Y.ID_APURACAO_%1 = AL.ID_APURACAO_%1) THEN 3 ELSE 2 END"
               " ELSE CASE WHEN EXISTS (SELECT 1 FROM KELMA_FIS.APURACAO_%1_LANC_PARTEB Y"
               " WHERE Y.ID_APURACAO_%1 = AL.ID_APURACAO_%1) THEN 1 ELSE 4 END END AS IND_RELACAO,"
               " AL.VALOR AS VALOR, AL.HISTORICO AS HISTORICO, AL.ID_APURACAO_%1 AS ID_LINHA"
               " FROM KELMA_FIS.APURACAO_%1 AL"
               " JOIN KELMA_FIS.TIPO_LANCAMENTO_%1 T ON T.ID_TIPO_LANCAMENTO_%1 = AL.ID_TIPO_LANCAMENTO_%1"
               " WHERE AL.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL"
               " AND AL.DATA_INICIAL = :DATA_INICIAL AND AL.DATA_FINAL = :DATA_FINAL")
        .arg(livro, reg);
}

// The part B postings of one entry, bound by the ID_LINHA of entradasLivro. Both ledgers keep
// their part B accounts in the same LALUR table, but their posting tables name the key to it
// differently, which is why the caller passes `colunaConta`.
QString postagensParteB(const QString& livro, const QString& reg, const QString& colunaConta)
{
    // The amount columns enter as %4 in the same arg() call as the names, so all the places are
    // filled in a single pass.
    return QStringLiteral("SELECT '%2' AS REG, PB.CODIGO_CONTA AS COD_CTA_B, %4"
                          " FROM KELMA_FIS.APURACAO_%1_LANC_PARTEB LP"
                          " JOIN KELMA_FIS.APURACAO_LALUR_CONTAS_PARTEB PB ON PB.ID_LALUR_CONTAS_PARTEB = LP.%3"
                          " WHERE LP.ID_APURACAO_%1 = :ID_LINHA ORDER BY LP.ID_APURACAO_%1_LANC_PARTEB")
        .arg(livro, reg, colunaConta,
             valorComIndicadorGravado(QStringLiteral("LP.VALOR"), QStringLiteral("LP.TIPO"), QStringLiteral("VL_CTA"),
                                      QStringLiteral("IND_VL_CTA")));
}

// The accounts of one entry, bound by the same ID_LINHA as the part B postings. IND_RELACAO of the
// parent tests the same two tables, so an entry marked 2 or 3 has rows there and one marked 1 or 4
// has none.
QString contasLivro(const QString& livro, const QString& reg)
{
    // ID_CONTA identifies this account line to lancamentosLivro; renaming it breaks that binding.
    return QStringLiteral("SELECT '%2' AS REG, CC.CLASSIFICACAO AS COD_CTA, ' ' AS COD_CCUS, %3,"
                          " LC.ID_APURACAO_%1_CONTAS AS ID_CONTA"
                          " FROM KELMA_FIS.APURACAO_%1_CONTAS LC"
                          " JOIN KELMA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = LC.CODIGO_CONTA_CONTABIL"
                          " WHERE LC.ID_APURACAO_%1 = :ID_LINHA ORDER BY LC.ID_APURACAO_%1_CONTAS")
        .arg(livro, reg,
             valorComIndicadorGravado(QStringLiteral("LC.VALOR"), QStringLiteral("LC.TIPO"), QStringLiteral("VL_CTA"),
                                      QStringLiteral("IND_VL_CTA")));
}

// The journal entry numbers behind one account line. It binds ID_CONTA, not ID_LINHA, and so has
// to run once for each row of contasLivro.
QString lancamentosLivro(const QString& livro, const QString& reg)
{
    return QStringLiteral("SELECT '%2' AS REG, LL.NUMERO_LANCAMENTO AS NUM_LANC FROM KELMA_FIS.APURACAO_%1_LANCAMENTOS LL"
                          " WHERE LL.ID_APURACAO_%1_CONTAS = :ID_CONTA ORDER BY LL.ID_APURACAO_%1_LANCAMENTOS")
        .arg(livro, reg);
}

// Common tail of 0000 and 0030, starting with a space because it is glued to a select list that
// uses its aliases. The joins are inner: a company whose CEP or city has no matching row yields no
// line, even for 0000, which reads no column of those two tables.
const QString EMPRESA_DO_FECHAMENTO = QStringLiteral(
    " FROM KELMA_FIS.APURACAO_CONTABIL AP"
    " JOIN KELMA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = AP.CODIGO_EMPRESA"
    " JOIN KELMA_FIN.CEP CEP ON CEP.CEP = E.CEP"
    " JOIN KELMA_FIN.CIDADE CI ON CI.ID_CIDADE = CEP.CODIGO_CIDADE"
    " WHERE AP.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL");

// `quem` completes the column names of one signer, ECF_CONTADOR_... or ECF_PROCURADOR_.... A
// signer without a name gives no row, so an unused role adds no line.
QString signatario(const QString& quem)
{
    // The qualification code is padded to three digits by starting the cut at the length of the
    // number: 5 gives '005' cut from position 1, 10 gives '0010' cut from position 2, thus '010',
    // and 900 stays '900'. A null code stays null.
    return QStringLiteral(
               "SELECT '0930' AS REG, AP.ECF_%1_NOME AS NOME, AP.ECF_%1_CNPJ_CPF AS CNPJ_CPF,"
               " CASE WHEN AP.ECF_%1_COD_QUALIF IS NULL THEN NULL"
               " ELSE SUBSTR('00' || CAST(AP.ECF_%1_COD_QUALIF AS VARCHAR(10)),"
               " LENGTH(CAST(AP.ECF_%1_COD_QUALIF AS VARCHAR(10)))) END AS COD_QUALIF,"
               " AP.ECF_%1_CRC AS CRC, AP.ECF_%1_EMAIL AS EMAIL, AP.ECF_%1_FONE AS FONE, '#FIM#' AS DELIMITADOR_FIM"
               " FROM KELMA_FIS.APURACAO_CONTABIL AP"
               " WHERE AP.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND AP.ECF_%1_NOME IS NOT NULL")
        .arg(quem);
}

// Keys are the record names plus helpers that write no line themselves: ENCERRAMENTO,
// RESULTADO_DIA, FILIAL and the PERIODOS_ entries. A second insert under a key silently replaces
// the first, so each name may appear once only.
QHash<QString, QString> consultas()
{
    QHash<QString, QString> c;

    // Some values follow the kind of closing: ECF_PAT_REMAN_CIS appears only for special situation
    // 6, and ECF_MES_BAL_RED only for form 'A', with a blank otherwise. The stored month text is
    // returned as well, unconditionally, as MES_BAL_RED_FECHAMENTO. Columns after DELIMITADOR_FIM
    // lie beyond the end marker of the record; other queries use that place for keys their child
    // queries bind.
    c.insert(QStringLiteral("0000"), QStringLiteral(
        "SELECT '0000' AS REG, 'LECF' AS LECD, CAST(:VERSAO AS VARCHAR(4)) AS COD_VER,"
        " TRIM(REPLACE(REPLACE(REPLACE(E.CGC, '.', ''), '-', ''), '/', '')) AS CNPJ,"
        " SUBSTR(E.RAZAO_SOCIAL, 1, 100) AS NOME, AP.ECF_IND_SIT_INI_PER, AP.ECF_SIT_ESPECIAL,"
        " CASE WHEN AP.ECF_SIT_ESPECIAL = 6 THEN AP.ECF_PAT_REMAN_CIS END AS ECF_PAT_REMAN_CIS,"
        " {DDMMYYYY:AP.ECD_DATA_SIT_ESP} AS DATA_SIT_ESP, {DDMMYYYY:AP.DATA_INICIAL} AS DT_INI,"
        // Only an SCP's own file (type 2) names it here; an ostensive partner lists its SCPs in 0035.
        " {DDMMYYYY:AP.DATA_FINAL} AS DT_FIN, AP.ECF_RETIFICADORA, AP.ECF_NUM_REC, AP.ECF_ECD_TIPO,"
        " CASE WHEN AP.ECF_ECD_TIPO = 2 THEN AP.ECF_ECD_COD_SCP END AS ECF_ECD_COD_SCP,"
        " '#FIM#' AS DELIMITADOR_FIM, AP.DATA_INICIAL, AP.DATA_FINAL, AP.ECF_FORMA_APURACAO,"
        " CASE WHEN AP.ECF_FORMA_APURACAO = 'A' THEN AP.ECF_MES_BAL_RED ELSE ' ' END AS ECF_MES_BAL_RED,"
        " AP.ECF_FORMA_TRIB_PER, AP.ECF_FORMA_TRIBUTACAO, AP.ECF_TIP_ESC_PRE,"
        " AP.ECF_JUSTITICATIVA_DIFERENCA AS JUSTITICATIVA_K915_K935, AP.ECF_MES_BAL_RED AS MES_BAL_RED_FECHAMENTO") +
        EMPRESA_DO_FECHAMENTO);

    // ECF_FORMA_TRIB_PER and ECF_MES_BAL_RED are bound by the caller here, whereas 0000 reads them
    // from the closing. The casts give the binds a definite type and width, 4 and 12 characters.
    // ECF_IND_REC_RECEITA is emptied for taxation forms 1, 2, 6, 8 and 9; a null form does not
    // match the list and keeps the stored value.
    c.insert(QStringLiteral("0010"), QStringLiteral(
        "SELECT '0010' AS REG, ' ' AS HASH_ECF_ANTERIOR, AP.ECF_OPT_REFIS, AP.ECF_FORMA_TRIBUTACAO, AP.ECF_FORMA_APURACAO,"
        " AP.ECF_COD_QUALIF_PJ, CAST(:ECF_FORMA_TRIB_PER AS VARCHAR(4)) AS ECF_FORMA_TRIB_PER,"
        " CAST(:ECF_MES_BAL_RED AS VARCHAR(12)) AS ECF_MES_BAL_RED, AP.ECF_TIP_ESC_PRE, ' ' AS TIP_ENT,"
        " ' ' AS FORMA_APUR_I, ' ' AS APUR_CSLL,"
        " CASE WHEN AP.ECF_FORMA_TRIBUTACAO IN (1, 2, 6, 8, 9) THEN NULL ELSE AP.ECF_IND_REC_RECEITA END"
        " AS ECF_IND_REC_RECEITA, '#FIM#' AS DELIMITADOR_FIM"
        " FROM KELMA_FIS.APURACAO_CONTABIL AP WHERE AP.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL"));

    // An empty quantity with ECF_ECD_TIPO null or 0 is written as 0, but with type 1 or 2 it stays
    // null. IND_PAIS_A_PAIS and IND_DEREX fall back to 'N' when empty; the other indicators go out
    // as stored.
    c.insert(QStringLiteral("0020"), QStringLiteral(
        // A company that is no SCP's ostensive partner has no SCP: the detail empties and locks the
        // quantity for it, and the layout requires the field, so its count is written as 0.
        "SELECT '0020' AS REG, AP.ECF_IND_ALIQ_CSLL,"
        " CASE WHEN AP.ECF_IND_QTE_SCP IS NULL AND COALESCE(AP.ECF_ECD_TIPO, 0) = 0 THEN 0 ELSE AP.ECF_IND_QTE_SCP END"
        " AS ECF_IND_QTE_SCP, AP.ECF_IND_ADM_FUN_CLU, AP.ECF_IND_PART_CONS,"
        " AP.ECF_IND_OP_EXT, AP.ECF_IND_OP_VINC, AP.ECF_IND_PJ_ENQUAD, AP.ECF_IND_PART_EXT, AP.ECF_IND_ATIV_RURAL,"
        " AP.ECF_IND_LUC_EXP, AP.ECF_IND_RED_ISEN, AP.ECF_IND_FIN, AP.ECF_IND_PART_COLIG, AP.ECF_IND_REC_EXT,"
        " AP.ECF_IND_ATIV_EXT, AP.ECF_IND_PGTO_EXT, AP.ECF_IND_ECOM_TI, AP.ECF_IND_ROY_REC, AP.ECF_IND_ROY_PAG,"
        " AP.ECF_IND_REND_SERV, AP.ECF_IND_PGTO_REM, AP.ECF_IND_INOV_TEC, AP.ECF_IND_CAP_INF, AP.ECF_IND_PJ_HAB,"
        " AP.ECF_IND_POLO_AM, AP.ECF_IND_ZON_EXP, AP.ECF_IND_AREA_COM,"
        " COALESCE(AP.ECF_IND_PAIS_A_PAIS, 'N') AS IND_PAIS_A_PAIS, COALESCE(AP.ECF_IND_DEREX, 'N') AS IND_DEREX,"
        " AP.ECF_IND_PR_TRANSF, '#FIM#' AS DELIMITADOR_FIM"
        " FROM KELMA_FIS.APURACAO_CONTABIL AP WHERE AP.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL"));

    // Gives a row only when ECF_IND_PJ_HAB is 'S', the same flag that 0020 writes, so the two
    // records agree on whether this detail exists.
    c.insert(QStringLiteral("0021"), QStringLiteral(
        "SELECT '0021' AS REG, AP.IND_REPES, AP.IND_RECAP, AP.IND_PADIS, AP.IND_REIDI, AP.IND_RECINE, AP.IND_RETID,"
        " AP.IND_OLEO_BUNKER, AP.IND_REPORTO, AP.IND_RET_II, AP.IND_RET_PMCMV, AP.IND_RET_EEI, AP.IND_EBAS,"
        " AP.IND_REPETRO_INDUSTRIALIZACAO, AP.IND_REPETRO_NACIONAL, AP.IND_REPETRO_PERMANENTE,"
        " AP.IND_REPETRO_TEMPORARIO, '#FIM#' AS DELIMITADOR_FIM"
        " FROM KELMA_FIS.APURACAO_CONTABIL AP"
        " WHERE AP.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND AP.ECF_IND_PJ_HAB = 'S'"));

    // Reads the city code and CEP through the shared joins of EMPRESA_DO_FECHAMENTO. The activity
    // code is cut to 7 characters and the street number to 6, and the CEP loses its dash.
    c.insert(QStringLiteral("0030"), QStringLiteral(
        "SELECT '0030' AS REG, E.NATUREZA_ESTABELECIMENTO, SUBSTR(E.CNAE, 1, 7) AS CNAE_FISCAL, E.ENDERECO,"
        " SUBSTR(E.NUMERO, 1, 6) AS NUMERO, ' ' AS COMPLEMENTO, E.BAIRRO, E.UF, CI.CODIGO_MUNICIPIO_IBGE,"
        " REPLACE(CEP.CEP, '-', '') AS CEP, ' ' AS FONE, E.E_MAIL AS EMAIL, '#FIM#' AS DELIMITADOR_FIM") +
        EMPRESA_DO_FECHAMENTO);

    // The COALESCE on the type matters: a null type compared with 2 would be unknown, and the row
    // would be lost.
    c.insert(QStringLiteral("0035"), QStringLiteral(
        "SELECT '0035' AS REG, AP.ECF_ECD_COD_SCP AS COD_SCP, ' ' AS NOME_SCP, '#FIM#' AS DELIMITADOR_FIM"
        " FROM KELMA_FIS.APURACAO_CONTABIL AP"
        " WHERE AP.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND AP.ECF_ECD_COD_SCP IS NOT NULL"
        // The SCP's own file (type 2) names itself in 0000, never here.
        " AND COALESCE(AP.ECF_ECD_TIPO, 0) <> 2"));

    // UNION also removes duplicates, so a person entered in both roles with identical data gives
    // one line. The sort is by position, column 2 being NOME.
    c.insert(QStringLiteral("0930"), signatario(QStringLiteral("CONTADOR")) + QStringLiteral(" UNION ") +
                                         signatario(QStringLiteral("PROCURADOR")) + QStringLiteral(" ORDER BY 2"));

    // No filter goes to saldos(), so accounts of every group count, and parents enter through the
    // rolled-up balances of their descendants. A creation date that is missing or later than the
    // period's end is replaced by the first day of the period. COD_NAT is padded to two digits:
    // group 4 becomes '04' and 10 stays '10'. ID_PLANO_CONTAS_REFERENCIAL is the value J051 binds
    // for this account; it is picked as of :DATA_INICIAL, the date K156 and L100 use too.
    c.insert(QStringLiteral("J050"), saldos(QString()) + QStringLiteral(
        "SELECT 'J050' AS REG,"
        " {DDMMYYYY:CASE WHEN C.DATA_CRIACAO IS NULL OR C.DATA_CRIACAO > :DATA_FINAL THEN {DATA::DATA_INICIAL}"
        " ELSE C.DATA_CRIACAO END} AS DT_ALT,"
        " CASE WHEN C.GRUPO_CONTAS BETWEEN 0 AND 9 THEN '0' || CAST(C.GRUPO_CONTAS AS VARCHAR(2))"
        " ELSE CAST(C.GRUPO_CONTAS AS VARCHAR(2)) END AS COD_NAT,"
        " CASE WHEN %1 THEN 'A' ELSE 'S' END AS IND_CTA,"
        " KELMA_FIS.PKG_CONTA_CONTABIL.NIVEL(C.CLASSIFICACAO) AS NIVEL, TRIM(C.CLASSIFICACAO) AS COD_CTA,"
        " TRIM(P.CLASSIFICACAO) AS COD_CTA_SUP, TRIM(C.DESCRICAO) AS CTA, '#FIM#' AS DELIMITADOR_FIM,"
        " KELMA_FIS.PKG_CONTA_CONTABIL.PLANO_CONTABIL_REFERENCIAL(C.CODIGO_CONTA_CONTABIL, :DATA_INICIAL)"
        " AS ID_PLANO_CONTAS_REFERENCIAL"
        " FROM KELMA_FIS.CONTA_CONTABIL C"
        " LEFT JOIN KELMA_FIS.CONTA_CONTABIL P ON P.CODIGO_CONTA_CONTABIL = C.SEQUENCIAL_PAI"
        " WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA AND C.ATIVA = 1"
        " AND C.CLASSIFICACAO IN (SELECT X.CLASSIFICACAO FROM SALDOS S"
        " JOIN KELMA_FIS.CONTA_CONTABIL X ON X.CODIGO_CONTA_CONTABIL = S.CODIGO_CONTA_CONTABIL)"
        " AND %2 ORDER BY C.CLASSIFICACAO").arg(SEM_FILHOS, NIVEL_OU_PAI));

    // Runs for one J050 row with its ID_PLANO_CONTAS_REFERENCIAL. An account without a link binds
    // null, matches nothing and gets no line.
    c.insert(QStringLiteral("J051"), QStringLiteral(
        "SELECT 'J051' AS REG, ' ' AS COD_CCUS, R.CODIGO AS COD_CTA_REF, '#FIM#' AS DELIMITADOR_FIM"
        " FROM KELMA_FIS.PLANO_CONTAS_REFERENCIAL R"
        " WHERE R.ID_PLANO_CONTAS_REFERENCIAL = :ID_PLANO_CONTAS_REFERENCIAL AND R.TIPO = 'A'"
        // Valid in the period: a code whose validity runs past the closing's end is the one
        // K156, L100 and L300 map the account to, and must be declared here as well.
        " AND R.DATA_INICIO_VALIDADE <= :DATA_INICIAL"
        " AND COALESCE(R.DATA_FIM_VALIDADE, {DATA::DATA_FINAL}) >= :DATA_INICIAL"));

    // The limit is :FIM_PRIMEIRO_ANO, bound by the caller, and not the period dates the other
    // queries use: a cost object created after it is left out.
    c.insert(QStringLiteral("J100"), QStringLiteral(
        "SELECT 'J100' AS REG, {DDMMYYYY:COALESCE(OC.DATA_CRIACAO, {DATA::DATA_INICIAL})} AS DT_ALT,"
        " OC.CODIGO_OBJETO_CUSTO AS COD_CCUS, OC.DESCRICAO AS CCUS, '#FIM#' AS DELIMITADOR_FIM"
        " FROM KELMA_GER.OBJETO_CUSTO OC WHERE OC.DATA_CRIACAO <= :FIM_PRIMEIRO_ANO ORDER BY OC.CODIGO_OBJETO_CUSTO"));

    // The year-end closings that were not cancelled and whose base date falls in the period,
    // oldest exercise first. Each row carries under DATA_ENCERRAMENTO the date K356 binds by that
    // name, so K356 depends on a row from here.
    c.insert(QStringLiteral("ENCERRAMENTO"), QStringLiteral(
        "SELECT C.DATA_INICIO AS DATA_INICIAL, C.DATA_FINAL AS DATA_FINAL, E.DATA_BASE AS DATA_ENCERRAMENTO,"
        " E.DATA_PROCESSO FROM KELMA_FIS.ENCERRAMENTO_EXERCICIO E"
        " JOIN KELMA_FIS.CONFIGURACAO_EXERCICIO C ON C.ID_CONFIGURACAO_EXERCICIO = E.ID_CONFIGURACAO_EXERCICIO"
        " AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA"
        " WHERE E.DATA_CANCELAMENTO IS NULL AND E.DATA_BASE BETWEEN :DATA_INICIAL AND :DATA_FINAL"
        " ORDER BY C.DATA_INICIO, C.DATA_FINAL"));

    // POSSUI_FILHOS can be a constant 0 because contasK155 has already dropped accounts with
    // children. CODIGO_CONTA_CONTABIL is there for K156, which sums the same table again for that
    // account with the same branches and date limits; a change to either rule in saldos() has to
    // be made in K156 as well, or the two records stop matching.
    c.insert(QStringLiteral("K155"), contasK155(
        QStringLiteral("'K155' AS REG, C.CLASSIFICACAO AS COD_CTA, ' ' AS COD_CCUS, %1, S.DEB AS VL_DEB,"
                       " S.CRED AS VL_CRED, %2, '#FIM#' AS DELIMITADOR_FIM, TRIM(P.CLASSIFICACAO) AS COD_CTA_SUP,"
                       " KELMA_FIS.PKG_CONTA_CONTABIL.NIVEL(C.CLASSIFICACAO) AS NIVEL, 0 AS POSSUI_FILHOS,"
                       " C.CODIGO_CONTA_CONTABIL")
            .arg(valorIndicador(SALDO_INICIAL, QStringLiteral("VL_SLD_INI"), QStringLiteral("IND_VL_SLD_INI")),
                 valorIndicador(SALDO_FINAL, QStringLiteral("VL_SLD_FIN"), QStringLiteral("IND_VL_SLD_FIN")))));

    // The mapping of a K155 line: every K155 of a linked account has it, also a
    // balance carried through the period without movement, so that the K156 lines
    // of an account always add up to its K155.
    c.insert(QStringLiteral("K156"), QStringLiteral(
        "SELECT 'K156' AS REG, R.CODIGO AS COD_CTA_REF, %1, ABS(M.DEB) AS VL_DEB, ABS(M.CRED) AS VL_CRED, %2,"
        " '#FIM#' AS DELIMITADOR_FIM"
        " FROM (SELECT SUM(CASE WHEN S.DATA < :DATA_INICIAL THEN S.TOTAL_DEBITO - S.TOTAL_CREDITO ELSE 0 END) AS INICIAL,"
        " SUM(CASE WHEN S.DATA >= :DATA_INICIAL THEN S.TOTAL_DEBITO ELSE 0 END) AS DEB,"
        " SUM(CASE WHEN S.DATA >= :DATA_INICIAL THEN S.TOTAL_CREDITO ELSE 0 END) AS CRED"
        " FROM KELMA_FIS.SALDO_CONTA S"
        " WHERE S.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL AND S.DATA <= :DATA_FINAL"
        " AND S.ID_FILIAL IN (SELECT CI.NUMERO FROM KELMA.CLAUSULA_IN CI WHERE CI.CHAVE = 3)) M"
        " CROSS JOIN (SELECT DISTINCT TRIM(PR.CODIGO) AS CODIGO FROM KELMA_FIS.CONTA_CONTABIL_REFERENCIAL CR"
        " JOIN KELMA_FIS.PLANO_CONTAS_REFERENCIAL PR ON PR.ID_PLANO_CONTAS_REFERENCIAL = CR.ID_PLANO_CONTAS_REFERENCIAL"
        " WHERE %3) R"
        " ORDER BY R.CODIGO")
        .arg(valorIndicador(QStringLiteral("M.INICIAL"), QStringLiteral("VL_SLD_INI"), QStringLiteral("IND_VL_SLD_INI")),
             valorIndicador(QStringLiteral("(M.INICIAL + M.DEB - M.CRED)"), QStringLiteral("VL_SLD_FIN"),
                            QStringLiteral("IND_VL_SLD_FIN")),
             eloValido(QStringLiteral("CR"), QStringLiteral(":CODIGO_CONTA_CONTABIL"), QStringLiteral(":DATA_INICIAL"))));

    // VL_SLD_FIN is the net movement, not a running balance: debits of 300 and credits of 1000
    // give 700 'C'. The gross sums follow the end marker together with CODIGO_CONTA_CONTABIL, the
    // key K356 binds.
    c.insert(QStringLiteral("K355"), contasK355(
        QStringLiteral("'K355' AS REG, RD.CLASSIFICACAO AS COD_CONTA, ' ' AS COD_CCUS, %1, '#FIM#' AS DELIMITADOR_FIM,"
                       " SUM(RD.CREDITO) AS CREDITO, SUM(RD.DEBITO) AS DEBITO, RD.CODIGO_CONTA_CONTABIL")
            .arg(valorIndicador(MOVIMENTO_RD, QStringLiteral("VL_SLD_FIN"), QStringLiteral("IND_VL_SLD_FIN")))));

    // The amount is not summed here: it is bound as :MOVIMENTO, must be a whole number because of
    // the cast, and needs the debit-minus-credit sign for the indicator to come out right. An
    // account gets a line only if it has a closing entry exactly on :DATA_ENCERRAMENTO. The
    // referential code must cover the whole period; one without an end date counts up to {HOJE}
    // here, while L300 counts it up to the period's end.
    c.insert(QStringLiteral("K356"), QStringLiteral(
        "SELECT 'K356' AS REG, TRIM(R.CODIGO) AS COD_CTA_REF, %1, '#FIM#' AS DELIMITADOR_FIM"
        " FROM KELMA_FIS.CONTA_CONTABIL C"
        " LEFT JOIN KELMA_FIS.CONTA_CONTABIL P ON P.CODIGO_CONTA_CONTABIL = C.SEQUENCIAL_PAI"
        " JOIN KELMA_FIS.PLANO_CONTAS_REFERENCIAL R ON R.ID_PLANO_CONTAS_REFERENCIAL ="
        " KELMA_FIS.PKG_CONTA_CONTABIL.PLANO_CONTABIL_REFERENCIAL(C.CODIGO_CONTA_CONTABIL, :DATA_INICIAL)"
        " WHERE C.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL"
        " AND R.DATA_INICIO_VALIDADE <= :DATA_INICIAL AND :DATA_FINAL <= COALESCE(R.DATA_FIM_VALIDADE, {HOJE})"
        " AND EXISTS (SELECT 1 FROM ECF_RESULTADO_DIA RD WHERE RD.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL"
        " AND RD.ENCERRAMENTO = 1 AND RD.DATA = :DATA_ENCERRAMENTO)"
        " AND %2 ORDER BY TRIM(R.CODIGO)")
        .arg(valorIndicador(QStringLiteral("CAST(:MOVIMENTO AS BIGINT)"), QStringLiteral("VL_SLD_FIN"),
                            QStringLiteral("IND_VL_SLD_FIN")),
             NIVEL_OU_PAI));

    // Takes its rows and balances from the same helper and expressions as K155, so both show the
    // same figures for an account. Only the _PRE columns are filled and the _ESP ones stay blank.
    // The caller binds the period code and the justification, cast to 3 and 1000 characters.
    c.insert(QStringLiteral("K915"), contasK155(
        QStringLiteral("'K915' AS REG, CAST(:PER_APUR AS VARCHAR(3)) AS PER_APUR, C.CLASSIFICACAO AS COD_CTA,"
                       " ' ' AS COD_CCUS, 'REGRA_COMPATIBILIDADE_K155_E155' AS ID_REGRA, ' ' AS VL_SLD_INI_ESP,"
                       " ' ' AS IND_VL_SLD_INI_ESP, ' ' AS VL_DEB_ESP, ' ' AS VL_CRED_ESP, ' ' AS VL_SLD_FIN_ESP,"
                       " ' ' AS IND_VL_SLD_FIN_ESP, %1, S.DEB AS VL_DEB_PRE, S.CRED AS VL_CRED_PRE, %2,"
                       " CAST(:JUSTIFICATIVA AS VARCHAR(1000)) AS JUSTIFICATIVA, '#FIM#' AS DELIMITADOR_FIM")
            .arg(valorIndicador(SALDO_INICIAL, QStringLiteral("SLD_INI_PRE"), QStringLiteral("IND_SLD_INI_PRE")),
                 valorIndicador(SALDO_FINAL, QStringLiteral("SLD_FIN_PRE"), QStringLiteral("IND_SLD_FIN_PRE")))));

    // The counterpart of K915 for result accounts, on the rows of K355. The binds and fixed texts
    // may stand beside the aggregate in this grouped query because they do not depend on a row of
    // RD.
    c.insert(QStringLiteral("K935"), contasK355(
        QStringLiteral("'K935' AS REG, CAST(:PER_APUR AS VARCHAR(3)) AS PER_APUR, RD.CLASSIFICACAO AS COD_CONTA,"
                       " ' ' AS COD_CCUS, 'REGRA_COMPATIBILIDADE_K355_E355' AS ID_REGRA, ' ' AS VL_SLD_FIN_ESP,"
                       " ' ' AS IND_VL_SLD_FIN_ESP, %1, CAST(:JUSTIFICATIVA AS VARCHAR(1000)) AS JUSTIFICATIVA,"
                       " '#FIM#' AS DELIMITADOR_FIM")
            .arg(valorIndicador(MOVIMENTO_RD, QStringLiteral("SLD_FIN_PRE"), QStringLiteral("IND_SLD_FIN_PRE")))));

    // Balances are gathered by account first and then summed by referential code: two accounts
    // closing at 500 and -200 under one code give 300 'D'. The link and code conditions appear
    // twice, once to restrict the accounts inside saldos() and once in the join that finds the
    // code; they must use the same date and the same REFERENCIAL_PATRIMONIAL, or accounts pass the
    // first test and vanish in the second. The filter's own places are filled before it is handed
    // to saldos().
    c.insert(QStringLiteral("L100"), saldos(QStringLiteral(
        " AND C.ATIVA = 1 AND F.ATIVA = 1 AND EXISTS (SELECT 1 FROM KELMA_FIS.CONTA_CONTABIL_REFERENCIAL CR"
        " JOIN KELMA_FIS.PLANO_CONTAS_REFERENCIAL R ON R.ID_PLANO_CONTAS_REFERENCIAL = CR.ID_PLANO_CONTAS_REFERENCIAL"
        " WHERE %1 AND R.TIPO = 'A' AND %2)").arg(eloValido(QStringLiteral("CR"), QStringLiteral("C.CODIGO_CONTA_CONTABIL"),
                                                             QStringLiteral(":DATA_INICIAL")),
                                                   REFERENCIAL_PATRIMONIAL)) +
        QStringLiteral(
        "SELECT 'L100' AS REG, TRIM(R.CODIGO) AS CLASSIFICACAO, TRIM(R.DESCRICAO) AS DESCRICAO, R.TIPO AS TIPO,"
        " KELMA_FIS.PKG_CONTA_CONTABIL.NIVEL(R.CODIGO) AS NIVEL, ' ' AS COD_NAT, ' ' AS COD_CTA_SUP, %1,"
        " ABS(SUM(S.DEB)) AS VAL_CTA_REF_DEB, ABS(SUM(S.CRED)) AS VAL_CTA_REF_CRED, %2, '#FIM#' AS DELIMITADOR_FIM"
        " FROM SALDOS S"
        " JOIN KELMA_FIS.CONTA_CONTABIL_REFERENCIAL CR ON %3"
        " JOIN KELMA_FIS.PLANO_CONTAS_REFERENCIAL R ON R.ID_PLANO_CONTAS_REFERENCIAL = CR.ID_PLANO_CONTAS_REFERENCIAL"
        " AND R.TIPO = 'A' AND %4"
        " GROUP BY R.CODIGO, R.DESCRICAO, R.TIPO"
        " HAVING SUM(S.SAF) <> 0 OR SUM(S.SAM) <> 0 OR SUM(S.DEB) <> 0 OR SUM(S.CRED) <> 0"
        " ORDER BY TRIM(R.CODIGO)")
        .arg(valorIndicador(QStringLiteral("SUM(S.SAF + S.SAM)"), QStringLiteral("VAL_CTA_REF_INI"),
                            QStringLiteral("IND_VAL_CTA_REF_INI")),
             valorIndicador(QStringLiteral("SUM(S.SAF + S.SAM + S.DEB - S.CRED)"), QStringLiteral("VAL_CTA_REF_FIN"),
                            QStringLiteral("IND_VAL_CTA_REF_FIN")),
             eloValido(QStringLiteral("CR"), QStringLiteral("S.CODIGO_CONTA_CONTABIL"), QStringLiteral(":DATA_INICIAL")),
             REFERENCIAL_PATRIMONIAL));

    c.insert(QStringLiteral("L200"), QStringLiteral(
        "SELECT 'L200' AS REG, AP.ECF_IND_AVAL_ESTOQ, '#FIM#' AS DELIMITADOR_FIM"
        " FROM KELMA_FIS.APURACAO_CONTABIL AP WHERE AP.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL"));

    // Only lines above zero for exactly the bound period are returned. Sorting goes by number, so
    // code 2 precedes 10, which a text sort would reverse; codes for which SAFE_TO_NUMBER gives
    // null come last, in text order.
    c.insert(QStringLiteral("L210"), QStringLiteral(
        "SELECT 'L210' AS REG, TRIM(TL.CODIGO_LANCAMENTO) AS CODIGO, TRIM(TL.DESCRICAO_LANCAMENTO) AS DESCRICAO,"
        " COALESCE(AP.VALOR, 0) AS VALOR, '#FIM#' AS DELIMITADOR_FIM"
        " FROM KELMA_FIS.TIPO_LANCAMENTO_L210 TL"
        " JOIN KELMA_FIS.APURACAO_L210 AP ON AP.ID_TIPO_LANCAMENTO_L210 = TL.ID_TIPO_LANCAMENTO_L210"
        " WHERE AP.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND AP.DATA_INICIAL = :DATA_INICIAL"
        " AND AP.DATA_FINAL = :DATA_FINAL AND COALESCE(AP.VALOR, 0) > 0"
        " ORDER BY KELMA_FIS.SAFE_TO_NUMBER(TL.CODIGO_LANCAMENTO) NULLS LAST, TL.CODIGO_LANCAMENTO"));

    // Movement per referential code: the items (closing entries left out) whose
    // referential account is the code or lies below it; only the codes of the accounts
    // that share the first digit of a result account closed in the period.
    c.insert(QStringLiteral("L300"), QStringLiteral(
        "WITH MR AS (SELECT RD.CONTA_REFERENCIAL, SUM(RD.DEBITO - RD.CREDITO) AS MOVIMENTO FROM ECF_RESULTADO_DIA RD"
        " WHERE RD.ENCERRAMENTO = 0 AND RD.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL AND %1"
        " GROUP BY RD.CONTA_REFERENCIAL),"
        " K AS (SELECT DISTINCT TRIM(R.CODIGO) AS CODIGO, R.DESCRICAO, R.TIPO,"
        " KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(F.CODIGO_CONTA_CONTABIL) AS POSSUI_FILHOS"
        " FROM KELMA_FIS.CONTA_CONTABIL F"
        " LEFT JOIN KELMA_FIS.CONTA_CONTABIL_REFERENCIAL CR ON %4"
        " LEFT JOIN KELMA_FIS.PLANO_CONTAS_REFERENCIAL R ON R.ID_PLANO_CONTAS_REFERENCIAL = CR.ID_PLANO_CONTAS_REFERENCIAL"
        " AND :DATA_INICIAL >= R.DATA_INICIO_VALIDADE AND :DATA_FINAL <= COALESCE(R.DATA_FIM_VALIDADE, {DATA::DATA_FINAL})"
        " WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA AND F.ATIVA = 1"
        " AND SUBSTR(F.CLASSIFICACAO, 1, 1) IN (SELECT SUBSTR(C.CLASSIFICACAO, 1, 1) FROM KELMA_FIS.CONTA_CONTABIL C"
        " WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA AND C.ATIVA = 1 AND C.GRUPO_CONTAS = 4"
        " AND EXISTS (SELECT 1 FROM ECF_RESULTADO_DIA RD WHERE RD.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL"
        " AND RD.ENCERRAMENTO = 1 AND RD.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL AND %1))),"
        " X AS (SELECT K.CODIGO, K.DESCRICAO, K.TIPO, COALESCE((SELECT SUM(MR.MOVIMENTO) FROM MR"
        " WHERE %3), 0) AS MOVIMENTO"
        " FROM K WHERE K.CODIGO IS NOT NULL)"
        " SELECT 'L300' AS REG, X.CODIGO, X.DESCRICAO, X.TIPO, KELMA_FIS.PKG_CONTA_CONTABIL.NIVEL(X.CODIGO) AS NIVEL,"
        " '04' AS COD_NAT, ' ' AS COD_CTA_SUP, %2, '#FIM#' AS DELIMITADOR_FIM"
        " FROM X GROUP BY X.CODIGO, X.DESCRICAO, X.TIPO HAVING SUM(X.MOVIMENTO) <> 0 ORDER BY X.CODIGO")
        .arg(VALIDADE_RD,
             valorIndicador(QStringLiteral("SUM(X.MOVIMENTO)"), QStringLiteral("VALOR"), QStringLiteral("IND_VALOR")),
             suite::DescendentePorCodigo(QStringLiteral("K.CODIGO"), QStringLiteral("MR.CONTA_REFERENCIAL")),
             eloValido(QStringLiteral("CR"), QStringLiteral("F.CODIGO_CONTA_CONTABIL"), QStringLiteral(":DATA_INICIAL"))));

    // An account created without a date takes the closing's end date, and one without a tribute
    // type takes 'I'. The join to the RFB table is inner, so a part B account not tied to a row of
    // that table is not listed. The opening balance keeps its stored side unless it is negative:
    // -40 with 'C' goes out as 40 'D'.
    c.insert(QStringLiteral("M010"), QStringLiteral(
        "SELECT 'M010' AS REG, PB.CODIGO_CONTA AS CODIGO_CTA_B, PB.DESCRICAO AS DESCRICAO,"
        " {DDMMYYYY:COALESCE(PB.DATA_CRIACAO, AP.DATA_FINAL)} AS DT_AP_LAL,"
        " SUBSTR(RFB.CODIGO_TABELA_RFB, 1, 6) AS COD_PB_RFB, {DDMMYYYY:PB.DATA_LIMITE} AS DT_LIM_LAL,"
        " COALESCE(PB.TIPO_TRIBUTO, 'I') AS COD_TRIBUTO, %1, PB.CNPJ AS CNPJ_SIT_ESP"
        " FROM KELMA_FIS.APURACAO_LALUR_CONTAS_PARTEB PB"
        " JOIN KELMA_FIS.APURACAO_LALUR_TABELA_RFB RFB ON RFB.ID_APURACAO_LALUR_TABELA_RFB = PB.ID_APURACAO_LALUR_TABELA_RFB"
        " JOIN KELMA_FIS.APURACAO_CONTABIL AP ON AP.ID_APURACAO_CONTABIL = PB.ID_APURACAO_CONTABIL"
        " WHERE PB.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL ORDER BY PB.ID_LALUR_CONTAS_PARTEB")
        .arg(valorComIndicadorGravado(QStringLiteral("PB.SALDO_INICIAL"), QStringLiteral("PB.TIPO"),
                                      QStringLiteral("VL_SALDO_INI"), QStringLiteral("IND_VL_SALDO_INI"))));

    // Two parallel families share the helpers, M300 to M312 for the first ledger and M350 to M362
    // for the second, so a change in a helper alters the matching records of both.
    const QString lalur = QStringLiteral("LALUR"), lacs = QStringLiteral("LACS");
    c.insert(QStringLiteral("M300"), entradasLivro(lalur, QStringLiteral("M300")));
    c.insert(QStringLiteral("M305"), postagensParteB(lalur, QStringLiteral("M305"), QStringLiteral("ID_APURACAO_LALUR_C_PARTEB")));
    c.insert(QStringLiteral("M310"), contasLivro(lalur, QStringLiteral("M310")));
    c.insert(QStringLiteral("M312"), lancamentosLivro(lalur, QStringLiteral("M312")));
    c.insert(QStringLiteral("M350"), entradasLivro(lacs, QStringLiteral("M350")));
    // The key column has another name than in M305, although it points to the same table of part B
    // accounts.
    c.insert(QStringLiteral("M355"), postagensParteB(lacs, QStringLiteral("M355"), QStringLiteral("ID_APURACAO_LACS_CONTAS_PARTEB")));
    c.insert(QStringLiteral("M360"), contasLivro(lacs, QStringLiteral("M360")));
    c.insert(QStringLiteral("M362"), lancamentosLivro(lacs, QStringLiteral("M362")));

    // The country join is inner, so a partner whose ID_PAIS matches no country gives no line. The
    // CPF, qualification and representative fields are passed on as stored, empty or not.
    c.insert(QStringLiteral("Y600"), QStringLiteral(
        "SELECT 'Y600' AS REG, {DDMMYYYY:S.DT_ALT_SOC} AS DT_ALT_SOC, {DDMMYYYY:S.DT_FIM_SOC} AS DT_FIM_SOC,"
        // The layout requires the shares and amounts: one left empty on the partner's page is none.
        " PA.CODIGO_SISCOMEX, S.IND_QUALIF, S.CPF_CNPJ, S.NOM_EMP, S.QUALIF, COALESCE(S.PERC_CAP_TOT, 0) AS PERC_CAP_TOT,"
        " COALESCE(S.PERC_CAP_VOT, 0) AS PERC_CAP_VOT, S.CPF_REP_LEG, S.QUALIF_REP_LEG,"
        " COALESCE(S.VL_REM_TRAB, 0) AS VL_REM_TRAB, COALESCE(S.VL_LUC_DIV, 0) AS VL_LUC_DIV,"
        " COALESCE(S.VL_JUR_CAP, 0) AS VL_JUR_CAP, COALESCE(S.VL_DEM_REND, 0) AS VL_DEM_REND,"
        " COALESCE(S.VL_IR_RET, 0) AS VL_IR_RET,"
        " '#FIM#' AS DELIMITADOR_FIM"
        " FROM KELMA_FIS.APURACAO_CONTABIL_SOCIOS S JOIN KELMA_FIS.PAIS PA ON PA.ID_PAIS = S.ID_PAIS"
        " WHERE S.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL ORDER BY S.ID_APURACAO_CONTABIL_SOCIOS"));

    // The day totals of the result accounts that K355, K356, K935 and L300 read,
    // gathered once per run from the journal: one row per account, day and kind
    // (closing entries apart), with the referential link valid on that day.
    c.insert(QStringLiteral("RESULTADO_DIA"), QStringLiteral(
        "INSERT INTO ECF_RESULTADO_DIA (CODIGO_CONTA_CONTABIL, CLASSIFICACAO, CONTA_REFERENCIAL, DATA_INICIO_VALIDADE,"
        " DATA_FIM_VALIDADE, ANO_FIM, ATIVA, DATA, ENCERRAMENTO, DEBITO, CREDITO)"
        " SELECT D.CODIGO_CONTA_CONTABIL, C.CLASSIFICACAO, TRIM(P.CODIGO), P.DATA_INICIO_VALIDADE, P.DATA_FIM_VALIDADE,"
        " CR.ANO_FIM, C.ATIVA, D.DATA, D.ENCERRAMENTO, D.DEBITO, D.CREDITO"
        " FROM (SELECT I.CODIGO_CONTA_CONTABIL, L.DATA, CASE WHEN L.ORIGEM = 9 THEN 1 ELSE 0 END AS ENCERRAMENTO,"
        " SUM(CASE WHEN I.TIPO = 'D' THEN I.VALOR ELSE 0 END) AS DEBITO,"
        " SUM(CASE WHEN I.TIPO = 'C' THEN I.VALOR ELSE 0 END) AS CREDITO"
        " FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I"
        " JOIN KELMA_FIS.LANCAMENTO_CONTABIL L ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL"
        " JOIN KELMA_FIS.CONTA_CONTABIL A ON A.CODIGO_CONTA_CONTABIL = I.CODIGO_CONTA_CONTABIL"
        " WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA AND A.GRUPO_CONTAS = 4 AND L.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL"
        " GROUP BY I.CODIGO_CONTA_CONTABIL, L.DATA, CASE WHEN L.ORIGEM = 9 THEN 1 ELSE 0 END) D"
        " JOIN KELMA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = D.CODIGO_CONTA_CONTABIL"
        " LEFT JOIN KELMA_FIS.CONTA_CONTABIL_REFERENCIAL CR ON %1"
        " LEFT JOIN KELMA_FIS.PLANO_CONTAS_REFERENCIAL P ON P.ID_PLANO_CONTAS_REFERENCIAL = CR.ID_PLANO_CONTAS_REFERENCIAL")
        .arg(eloValido(QStringLiteral("CR"), QStringLiteral("D.CODIGO_CONTA_CONTABIL"), QStringLiteral("D.DATA"))));

    // The periods in which a ledger of the closing holds values, to tell the person of any the file has no period for.
    for (const QString& livro : {QStringLiteral("LALUR"), QStringLiteral("LACS"), QStringLiteral("L210")})
        c.insert(QStringLiteral("PERIODOS_") + livro,
                 QStringLiteral("SELECT L.DATA_INICIAL, L.DATA_FINAL FROM KELMA_FIS.APURACAO_%1 L"
                                " WHERE L.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND COALESCE(L.VALOR, 0) <> 0"
                                " GROUP BY L.DATA_INICIAL, L.DATA_FINAL ORDER BY L.DATA_INICIAL, L.DATA_FINAL")
                     .arg(livro));

    // Affiliated branches are found by their own company code and the others by the company that
    // owns them. COLIGADA separates the first two parts, so UNION ALL repeats no branch between
    // them. The added 0 stands for the head office; without it in the branch set, saldos() would
    // find no SAM opening.
    c.insert(QStringLiteral("FILIAL"), QStringLiteral(
        "SELECT F.ID_FILIAL FROM KELMA_FIS.FILIAL F JOIN KELMA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = F.CODIGO_EMPRESA_FILIAL"
        " WHERE F.ATIVO = 1 AND F.COLIGADA = 1 AND F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA"
        " UNION ALL"
        " SELECT F.ID_FILIAL FROM KELMA_FIS.FILIAL F JOIN KELMA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = F.CODIGO_EMPRESA_FILIAL"
        " WHERE F.ATIVO = 1 AND F.COLIGADA = 0 AND F.CODIGO_EMPRESA = :CODIGO_EMPRESA"
        " UNION ALL SELECT 0 FROM DUAL"));
    return c;
}

} // namespace

// Returns the text before dialect expansion, brace markers included. An unknown name gives an
// empty string and no error, so the caller has to check for it. The reference stays valid until
// the program's statics are destroyed, since the table is const and never changes after it is
// built.
const QString& consultaBaseEcf(const QString& nome)
{
    // Built on the first call and kept. That call has to come after the constant strings above are
    // initialized, because consultas() copies them into the texts.
    static const QHash<QString, QString> textos = consultas();
    // Gives the not-found case an object that outlives the call; returning a temporary would leave
    // the reference dangling.
    static const QString nenhuma;
    const auto it = textos.constFind(nome);
    return it == textos.constEnd() ? nenhuma : *it;
}

// Expands the text anew on each call, so the same name can serve different dialects and a caller
// that runs a query for many rows does well to keep the result.
QString consultaEcf(const QString& nome, const db::Dialect& dialeto)
{
    const QString& texto = consultaBaseEcf(nome);
    // An unknown name skips the expansion and stays empty, so isEmpty() on the result works as the
    // test here too.
    return texto.isEmpty() ? QString() : sped::ExpandeSql(texto, dialeto);
}

} // namespace ecf
