#include "ecf/LayoutEcf.h"

#include "ecf/ConsultasEcf.h"
#include "platform/db/Erro.h"

namespace ecf {

namespace {

// A layout's statement of a record with one piece of it changed; a piece that is not
// there means the newest statement changed under the description, which must not pass.
void troca(LayoutEcf& l, const QString& registro, const QString& de, const QString& para)
{
    QString sql = l.consulta(registro, consultaBaseEcf(registro));
    if (!sql.contains(de))
        throw db::Erro(QStringLiteral("Leiaute %1 do ECF: o registro %2 não tem o trecho \"%3\".").arg(l.versao, registro, de));
    l.consultas[registro] = sql.replace(de, para);
}

void semRegistros(LayoutEcf& l, const QStringList& registros)
{
    for (const QString& r : registros) l.registros9900.removeAll(r);
}

// A record whose fields are not those of 0010 (named by position in the tax
// authority's table) has no sizes to cut by.
void semTamanhos(LayoutEcf& l, const QStringList& registros)
{
    for (const QString& r : registros) l.tamanhos.erase(r);
}

// An older layout: the one after it, with its own code in 0000.COD_VER.
LayoutEcf anterior(const LayoutEcf& seguinte, const char* versao)
{
    LayoutEcf l = seguinte;
    l.versao = QString::fromLatin1(versao);
    l.codVer = LayoutEcf::CodVer::DoLeiaute;
    return l;
}

QString signatarioComoGravado(const char* quem)
{
    return QStringLiteral("CASE WHEN AP.ECF_%1_COD_QUALIF IS NULL THEN NULL"
                          " ELSE SUBSTR('00' || CAST(AP.ECF_%1_COD_QUALIF AS VARCHAR(10)),"
                          " LENGTH(CAST(AP.ECF_%1_COD_QUALIF AS VARCHAR(10)))) END AS COD_QUALIF")
        .arg(QLatin1String(quem));
}

} // namespace

const LayoutEcf& LayoutEcf::versao0011()
{
    static const LayoutEcf layout = [] {
        LayoutEcf l;
        l.versao = QStringLiteral("0011");
        l.codVer = CodVer::DoArgumento;
        l.registros9900 = QStringList{
            "0000", "0001", "0010", "0020", "0021", "0030", "0035", "0930", "0990", "J001", "J050", "J051", "J100",
            "J990", "K001", "K030", "K155", "K156", "K355", "K356", "K915", "K935", "K990", "L001", "L030", "L100",
            "L200", "L210", "L300", "L990", "M001", "M010", "M030", "M300", "M305", "M310", "M312", "M350", "M355",
            "M360", "M362", "M990", "V001", "V990", "W001", "W990", "Y001", "Y600", "Y990", "9001", "9900", "9990",
            "9999"};
        const QStringList saldos{"VL_SLD_INI", "VL_DEB", "VL_CRED", "VL_SLD_FIN"};
        l.montantes = {
            {"K155", saldos},
            {"K156", saldos},
            {"K355", {"VL_SLD_FIN"}},
            {"K356", {"VL_SLD_FIN"}},
            {"K915", {"SLD_INI_PRE", "VL_DEB_PRE", "VL_CRED_PRE", "SLD_FIN_PRE"}},
            {"K935", {"SLD_FIN_PRE"}},
            {"L100", {"VAL_CTA_REF_INI", "VAL_CTA_REF_DEB", "VAL_CTA_REF_CRED", "VAL_CTA_REF_FIN"}},
            {"L210", {"VALOR"}},
            {"L300", {"VALOR"}},
            {"M010", {"VL_SALDO_INI"}},
            {"M305", {"VL_CTA"}},
            {"M310", {"VL_CTA"}},
            {"M355", {"VL_CTA"}},
            {"M360", {"VL_CTA"}},
            {"Y600", {"VL_REM_TRAB", "VL_LUC_DIV", "VL_JUR_CAP", "VL_DEM_REND", "VL_IR_RET"}},
        };
        l.tamanhos = camposEcf0011();
        return l;
    }();
    return layout;
}

const LayoutEcf& LayoutEcf::versao0010()
{
    static const LayoutEcf layout = [] {
        LayoutEcf l = versao0011();
        l.versao = QStringLiteral("0010");
        l.codVer = CodVer::DoLeiaute;
        l.tamanhos = camposEcf0010();
        return l;
    }();
    return layout;
}

// 0009: no Y600 (Y001 without data); the programmes of 0021 in their first list;
// 0020 without the transfer-pricing flag; K030 without A00; L210 only for A12.
const LayoutEcf& LayoutEcf::versao0009()
{
    static const LayoutEcf layout = [] {
        LayoutEcf l = anterior(versao0010(), "0009");
        semRegistros(l, {QStringLiteral("Y600")});
        l.periodosKL = RegraPeriodos::SemA00NoK030;
        l.l210ComA00 = false;
        troca(l, QStringLiteral("0020"),
              QStringLiteral("COALESCE(AP.ECF_IND_PAIS_A_PAIS, 'N') AS IND_PAIS_A_PAIS, COALESCE(AP.ECF_IND_DEREX, 'N')"
                             " AS IND_DEREX, AP.ECF_IND_PR_TRANSF,"),
              QStringLiteral("'N' AS IND_PAIS_A_PAIS, 'N' AS IND_DEREX,"));
        troca(l, QStringLiteral("0021"),
              QStringLiteral("AP.IND_REPES, AP.IND_RECAP, AP.IND_PADIS, AP.IND_REIDI, AP.IND_RECINE, AP.IND_RETID,"
                             " AP.IND_OLEO_BUNKER, AP.IND_REPORTO, AP.IND_RET_II, AP.IND_RET_PMCMV, AP.IND_RET_EEI, AP.IND_EBAS,"
                             " AP.IND_REPETRO_INDUSTRIALIZACAO, AP.IND_REPETRO_NACIONAL, AP.IND_REPETRO_PERMANENTE,"
                             " AP.IND_REPETRO_TEMPORARIO,"),
              QStringLiteral("AP.IND_REPES, AP.IND_RECAP, AP.IND_PADIS, 'N' AS IND_PATVD, AP.IND_REIDI, 'N' AS IND_REPENEC,"
                             " 'N' AS IND_REICOMP, 'N' AS IND_RETAERO, AP.IND_RECINE, 'N' AS IND_RESIDUOS_SOLIDOS,"
                             " 'N' AS IND_RECOPA, 'N' AS IND_COPA_DO_MUNDO, AP.IND_RETID, 'N' AS IND_REPNBL_REDES,"
                             " 'N' AS IND_REIF, AP.IND_OUTROS,"));
        semTamanhos(l, {QStringLiteral("0020"), QStringLiteral("0021")});
        return l;
    }();
    return layout;
}

// 0008: no 0021 and no L210.
const LayoutEcf& LayoutEcf::versao0008()
{
    static const LayoutEcf layout = [] {
        LayoutEcf l = anterior(versao0009(), "0008");
        semRegistros(l, {QStringLiteral("0021"), QStringLiteral("L210")});
        return l;
    }();
    return layout;
}

// 0007: the qualification codes of 0930 as stored; months outside the closing are
// '0' in 0010 whatever ECF_MES_BAL_RED; M010 dated by the closing's end.
const LayoutEcf& LayoutEcf::versao0007()
{
    static const LayoutEcf layout = [] {
        LayoutEcf l = anterior(versao0008(), "0007");
        l.caracteres0010 = RegraCaracteres::ZeroForaDoPeriodo;
        for (const char* quem : {"CONTADOR", "PROCURADOR"})
            troca(l, QStringLiteral("0930"), signatarioComoGravado(quem),
                  QStringLiteral("AP.ECF_%1_COD_QUALIF AS COD_QUALIF").arg(QLatin1String(quem)));
        troca(l, QStringLiteral("M010"), QStringLiteral("{DDMMYYYY:COALESCE(PB.DATA_CRIACAO, AP.DATA_FINAL)} AS DT_AP_LAL"),
              QStringLiteral("{DDMMYYYY:AP.DATA_FINAL} AS DT_AP_LAL"));
        return l;
    }();
    return layout;
}

// 0006: block M is the e-LALUR alone, for real and estimated profit; 0010 has
// ECF_OPT_PAES; 0020 the donation, sales and trading flags; L100 every referential
// code, not only the analytic ones; M010 always of the income tax.
const LayoutEcf& LayoutEcf::versao0006()
{
    static const LayoutEcf layout = [] {
        LayoutEcf l = anterior(versao0007(), "0006");
        l.blocoM = BlocoM::Lalur;
        semRegistros(l, {QStringLiteral("M350"), QStringLiteral("M355"), QStringLiteral("M360"), QStringLiteral("M362")});
        troca(l, QStringLiteral("0010"), QStringLiteral("AP.ECF_OPT_REFIS, AP.ECF_FORMA_TRIBUTACAO"),
              QStringLiteral("AP.ECF_OPT_REFIS, AP.ECF_OPT_PAES, AP.ECF_FORMA_TRIBUTACAO"));
        troca(l, QStringLiteral("0020"),
              QStringLiteral("AP.ECF_IND_FIN, AP.ECF_IND_PART_COLIG, AP.ECF_IND_REC_EXT, AP.ECF_IND_ATIV_EXT,"
                             " AP.ECF_IND_PGTO_EXT"),
              QStringLiteral("AP.ECF_IND_FIN, AP.ECF_IND_DOA_ELEIT, AP.ECF_IND_PART_COLIG, AP.ECF_IND_VEND_EXP,"
                             " AP.ECF_IND_REC_EXT, AP.ECF_IND_ATIV_EXT, AP.ECF_IND_COM_EXP, AP.ECF_IND_PGTO_EXT"));
        troca(l, QStringLiteral("L100"), QStringLiteral("R.TIPO = 'A' AND "), QString());
        troca(l, QStringLiteral("M010"), QStringLiteral("COALESCE(PB.TIPO_TRIBUTO, 'I') AS COD_TRIBUTO"),
              QStringLiteral("'I' AS COD_TRIBUTO"));
        semTamanhos(l, {QStringLiteral("0010")});
        return l;
    }();
    return layout;
}

// 0005: no block M.
const LayoutEcf& LayoutEcf::versao0005()
{
    static const LayoutEcf layout = [] {
        LayoutEcf l = anterior(versao0006(), "0005");
        l.blocoM = BlocoM::Nenhum;
        semRegistros(l, {QStringLiteral("M001"), QStringLiteral("M010"), QStringLiteral("M030"), QStringLiteral("M300"),
                         QStringLiteral("M305"), QStringLiteral("M310"), QStringLiteral("M312"), QStringLiteral("M990")});
        return l;
    }();
    return layout;
}

// 0004: no K915/K935 and no block Y; periods and the characters of 0010 up to
// the closing's last month; K156 with the final balance only; L100 of the
// balance-sheet accounts, without debits and credits; K356 from the balances.
const LayoutEcf& LayoutEcf::versao0004()
{
    static const LayoutEcf layout = [] {
        LayoutEcf l = anterior(versao0005(), "0004");
        semRegistros(l, {QStringLiteral("K915"), QStringLiteral("K935"), QStringLiteral("Y001"), QStringLiteral("Y990")});
        l.periodosKL = RegraPeriodos::AteOMesFinal;
        l.caracteres0010 = RegraCaracteres::PeloMesFinal;
        troca(l, QStringLiteral("K156"),
              QStringLiteral("ABS(M.INICIAL) AS VL_SLD_INI, CASE WHEN M.INICIAL < 0 THEN 'C' ELSE 'D' END AS IND_VL_SLD_INI,"
                             " ABS(M.DEB) AS VL_DEB, ABS(M.CRED) AS VL_CRED, "),
              QString());
        l.montantes[QStringLiteral("K156")] = QStringList{QStringLiteral("VL_SLD_FIN")};
        troca(l, QStringLiteral("L100"), QStringLiteral(" AND C.ATIVA = 1 AND F.ATIVA = 1 AND EXISTS"),
              QStringLiteral(" AND C.ATIVA = 1 AND F.ATIVA = 1 AND C.BALANCO_PATRIMONIAL = 1 AND EXISTS"));
        troca(l, QStringLiteral("L100"), QStringLiteral(" ABS(SUM(S.DEB)) AS VAL_CTA_REF_DEB, ABS(SUM(S.CRED)) AS VAL_CTA_REF_CRED,"),
              QString());
        l.montantes[QStringLiteral("L100")] = QStringList{QStringLiteral("VAL_CTA_REF_INI"), QStringLiteral("VAL_CTA_REF_FIN")};
        semTamanhos(l, {QStringLiteral("K156"), QStringLiteral("L100")});
        // K356 took the account's balance as it stood before the closing entries: the
        // account and its descendants before the period's last day, plus the account's
        // own items of that day other than the closing ones.
        troca(l, QStringLiteral("K356"), QStringLiteral("CAST(:MOVIMENTO AS BIGINT)"),
              QStringLiteral("((SELECT COALESCE(SUM(S.TOTAL_DEBITO - S.TOTAL_CREDITO), 0) FROM KELMA_FIS.SALDO_CONTA S"
                             " JOIN KELMA_FIS.CONTA_CONTABIL F ON F.CODIGO_CONTA_CONTABIL = S.CODIGO_CONTA_CONTABIL"
                             " WHERE F.CODIGO_EMPRESA = C.CODIGO_EMPRESA AND {DESC:C|F} AND S.DATA < :DATA_FINAL"
                             " AND S.ID_FILIAL IN (SELECT CI.NUMERO FROM KELMA.CLAUSULA_IN CI WHERE CI.CHAVE = 3))"
                             " + (SELECT COALESCE(SUM(RD.DEBITO - RD.CREDITO), 0) FROM ECF_RESULTADO_DIA RD"
                             " WHERE RD.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL AND RD.ENCERRAMENTO = 0"
                             " AND RD.DATA = :DATA_FINAL))"));
        return l;
    }();
    return layout;
}

// 0003: no block V; whole quarters and months; the closing's values repeated in 0010;
// 0020 without IND_DEREX.
const LayoutEcf& LayoutEcf::versao0003()
{
    static const LayoutEcf layout = [] {
        LayoutEcf l = anterior(versao0004(), "0003");
        semRegistros(l, {QStringLiteral("V001"), QStringLiteral("V990")});
        l.periodosKL = RegraPeriodos::Fixos;
        l.caracteres0010 = RegraCaracteres::Repetidos;
        troca(l, QStringLiteral("0020"), QStringLiteral("'N' AS IND_PAIS_A_PAIS, 'N' AS IND_DEREX,"),
              QStringLiteral("'N' AS IND_PAIS_A_PAIS,"));
        return l;
    }();
    return layout;
}

// 0002: no block W; 0010 ends with the RTT option and the FCONT difference
// (blank when the option is 'S'); 0020 without IND_PAIS_A_PAIS.
const LayoutEcf& LayoutEcf::versao0002()
{
    static const LayoutEcf layout = [] {
        LayoutEcf l = anterior(versao0003(), "0002");
        semRegistros(l, {QStringLiteral("W001"), QStringLiteral("W990")});
        troca(l, QStringLiteral("0010"),
              QStringLiteral("' ' AS APUR_CSLL, CASE WHEN AP.ECF_FORMA_TRIBUTACAO IN (1, 2, 6, 8, 9) THEN NULL"
                             " ELSE AP.ECF_IND_REC_RECEITA END AS ECF_IND_REC_RECEITA"),
              QStringLiteral("' ' AS APURT_CSLL, AP.ECF_OPT_EXT_RTT,"
                             " CASE WHEN AP.ECF_OPT_EXT_RTT = 'S' THEN NULL ELSE AP.ECF_DIF_FCONT END AS ECF_DIF_FCONT"));
        troca(l, QStringLiteral("0020"), QStringLiteral(" 'N' AS IND_PAIS_A_PAIS,"), QString());
        return l;
    }();
    return layout;
}

// 0001: the FCONT difference is blank when the RTT option is 'N'.
const LayoutEcf& LayoutEcf::versao0001()
{
    static const LayoutEcf layout = [] {
        LayoutEcf l = anterior(versao0002(), "0001");
        troca(l, QStringLiteral("0010"), QStringLiteral("WHEN AP.ECF_OPT_EXT_RTT = 'S' THEN NULL"),
              QStringLiteral("WHEN AP.ECF_OPT_EXT_RTT = 'N' THEN NULL"));
        return l;
    }();
    return layout;
}

} // namespace ecf
