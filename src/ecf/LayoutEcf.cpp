#include "ecf/LayoutEcf.h"

namespace ecf {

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

} // namespace ecf
