// The demo's closings: their parameters and partners. Its ledgers are kept
// afterwards by the e-LALUR/e-LACS layer, from the books made here.
#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "platform/suite/Demo.h"
#include "platform/suite/DemoInterno.h"

namespace suite::demo {

// Inserts the closing of one calendar year with its two partners and returns its key. The closing
// date is not among the inserted columns, and fechaOutrosAnos later selects the closings where it
// is null. Run it once for each company and year, since nothing here looks for an existing
// closing.
qint64 criaApuracao(qint64 empresa, int ano)
{
    // Drawn before the insert because the partner rows below refer to the same key. Keys here come
    // from sequences, not from the highest key plus one as in Demo.cpp, so both sequences must
    // already exist.
    const qint64 ap = db::proximoValorSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_CONTABIL"));
    // Only the values that vary are named parameters; the rest are literals matched to the columns
    // by position. A column added to the list needs its value at the same place in VALUES, or the
    // flags after it shift to the wrong columns.
    db::Query ins(QStringLiteral(
        "INSERT INTO KELMA_FIS.APURACAO_CONTABIL (ID_APURACAO_CONTABIL, CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, "
        "DESCRICAO, USUARIO_CRIACAO, DATA_CRIACAO, ECF_SIT_ESPECIAL, ECF_IND_SIT_INI_PER, ECF_RETIFICADORA, ECF_ECD_TIPO, "
        "ECF_OPT_REFIS, ECF_OPT_PAES, ECF_FORMA_TRIBUTACAO, ECF_FORMA_APURACAO, ECF_COD_QUALIF_PJ, ECF_FORMA_TRIB_PER, "
        "ECF_MES_BAL_RED, ECF_TIP_ESC_PRE, ECF_OPT_EXT_RTT, ECF_IND_AVAL_ESTOQ, ECF_IND_REC_RECEITA, ECF_IND_ALIQ_CSLL, "
        "ECF_IND_ADM_FUN_CLU, ECF_IND_PART_CONS, ECF_IND_OP_EXT, ECF_IND_OP_VINC, ECF_IND_PJ_ENQUAD, ECF_IND_PART_EXT, "
        "ECF_IND_ATIV_RURAL, ECF_IND_LUC_EXP, ECF_IND_RED_ISEN, ECF_IND_FIN, ECF_IND_DOA_ELEIT, ECF_IND_PART_COLIG, "
        "ECF_IND_VEND_EXP, ECF_IND_REC_EXT, ECF_IND_ATIV_EXT, ECF_IND_COM_EXP, ECF_IND_PGTO_EXT, ECF_IND_ECOM_TI, "
        "ECF_IND_ROY_REC, ECF_IND_ROY_PAG, ECF_IND_REND_SERV, ECF_IND_PGTO_REM, ECF_IND_INOV_TEC, ECF_IND_CAP_INF, "
        "ECF_IND_PJ_HAB, ECF_IND_POLO_AM, ECF_IND_ZON_EXP, ECF_IND_AREA_COM, ECF_IND_DEREX, ECF_IND_PAIS_A_PAIS, "
        "ECF_IND_PR_TRANSF, IND_REPES, IND_RECAP, IND_PADIS, IND_REIDI, IND_RECINE, IND_RETID, IND_OUTROS, "
        "IND_OLEO_BUNKER, IND_REPORTO, IND_RET_II, IND_RET_PMCMV, IND_RET_EEI, IND_EBAS, IND_REPETRO_INDUSTRIALIZACAO, "
        "IND_REPETRO_NACIONAL, IND_REPETRO_PERMANENTE, IND_REPETRO_TEMPORARIO, ECF_CONTADOR_NOME, ECF_CONTADOR_CNPJ_CPF, "
        "ECF_CONTADOR_COD_QUALIF, ID_ECF_COD_QUALIFICACAO, ECF_CONTADOR_CRC, ECF_CONTADOR_CRC_UF, ECF_CONTADOR_CRC_DATA, "
        "ECF_CONTADOR_EMAIL, ECF_CONTADOR_FONE, ECF_CONTADOR_RESP_LEGAL, ECF_PROCURADOR_NOME, ECF_PROCURADOR_CNPJ_CPF, "
        "ECF_PROCURADOR_COD_QUALIF, ID_ECF_PROC_COD_QUALIFICACAO, ECF_PROCURADOR_EMAIL, ECF_PROCURADOR_FONE, "
        "ECF_PROCURADOR_RESP_LEGAL, ECD_FINALIDADE_ESCRITURACAO, INDICADOR_MODALIDADE_ECD, "
        "INDICADOR_MUDANCA_PLANO_CONTAS, ESCRITURACAO_CONSOLIDADA) VALUES (:ap, :e, :ini, :fim, :desc, 'KELMA', :criacao, "
        "0, 0, 'N', 0, 'N', 'N', 1, 'A', '01', 'R', 'E', 'C', 'N', 1, 2, '1', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', "
        "'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', "
        "'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', "
        "'Maria Contadora da Silva', '12345678909', 900, 900, '1SP123456', 'SP', :crc, 'contabilidade@exemplo.com.br', "
        "'1133334444', 'N', 'João Diretor Pereira', '98765432100', 309, 309, 'diretoria@exemplo.com.br', '1133335555', "
        "'S', 0, 0, 0, 0)"));
    ins.bindInteiro(QStringLiteral("ap"), ap);
    ins.bindInteiro(QStringLiteral("e"), empresa);
    ins.bindData(QStringLiteral("ini"), QDate(ano, 1, 1));
    ins.bindData(QStringLiteral("fim"), QDate(ano, 12, 31));
    ins.bindTexto(QStringLiteral("desc"), QStringLiteral("Apuração %1").arg(ano));
    // Dates follow from the year and not from the clock, which keeps repeated runs identical. For
    // 2023 the creation date is 1 February 2024, ahead of the 30 April that fechaOutrosAnos uses
    // for closing, and the registration date is 31 December 2024, as in criaExercicio.
    ins.bindData(QStringLiteral("criacao"), QDate(ano + 1, 2, 1));
    ins.bindData(QStringLiteral("crc"), QDate(ano + 1, 12, 31));
    ins.executa();

    struct Socio { const char* qualif; const char* ind; const char* doc; const char* nome; int perc; };
    // The shares add up to 100. The second partner is company 4 of the demo: its document is what
    // cnpj() builds from 987654320001, so a change to that company's root must be repeated here.
    for (const Socio& s : {Socio{"05", "PF", "12345678909", "Ana Sócia Exemplo", 60},
                           Socio{"06", "PJ", "98765432000198", "Exemplo Participações S.A.", 40}}) {
        db::Query q(QStringLiteral(
            "INSERT INTO KELMA_FIS.APURACAO_CONTABIL_SOCIOS (ID_APURACAO_CONTABIL_SOCIOS, ID_APURACAO_CONTABIL, DT_ALT_SOC, "
            "ID_PAIS, IND_QUALIF, CPF_CNPJ, NOM_EMP, QUALIF, PERC_CAP_TOT, PERC_CAP_VOT, VL_REM_TRAB, VL_LUC_DIV, "
            "VL_JUR_CAP, VL_DEM_REND, VL_IR_RET) VALUES (:id, :ap, :alt, 1, :ind, :doc, :nome, :q, :p, :p, 0, :div, 0, 0, 0)"));
        // Each partner takes its own key from the sequence, while ap ties both rows to the
        // closing.
        q.bindInteiro(QStringLiteral("id"), db::proximoValorSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_CONTABIL_SOCIOS")));
        q.bindInteiro(QStringLiteral("ap"), ap);
        q.bindData(QStringLiteral("alt"), QDate(2010, 1, 4));
        q.bindTexto(QStringLiteral("ind"), QString::fromLatin1(s.ind));
        q.bindTexto(QStringLiteral("doc"), QString::fromLatin1(s.doc));
        // The names hold accented letters and need UTF-8 decoding; the other texts are plain
        // ASCII, for which Latin-1 is enough.
        q.bindTexto(QStringLiteral("nome"), QString::fromUtf8(s.nome));
        q.bindTexto(QStringLiteral("q"), QString::fromLatin1(s.qualif));
        // One binding fills both percentage columns, total and voting capital, as :p appears twice
        // in the SQL.
        q.bindInteiro(QStringLiteral("p"), s.perc);
        // The amount is proportional to the share: 60 gives 600,000,000 and 40 gives 400,000,000.
        q.bindInteiro(QStringLiteral("div"), qint64(s.perc) * 100000 * 100);
        q.executa();
    }

    return ap;
}

} // namespace suite::demo
