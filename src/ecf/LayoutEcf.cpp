#include "ecf/LayoutEcf.h"

namespace ecf {

const LayoutEcf& LayoutEcf::versao0011()
{
    static const LayoutEcf layout = [] {
        LayoutEcf l;
        l.codigo = QStringLiteral("0011");
        l.versaoDoArgumento = true;
        l.registros = QStringList{
            QStringLiteral("0000"), QStringLiteral("0001"), QStringLiteral("0010"), QStringLiteral("0020"),
            QStringLiteral("0021"), QStringLiteral("0030"), QStringLiteral("0035"), QStringLiteral("0930"),
            QStringLiteral("0990"), QStringLiteral("J001"), QStringLiteral("J050"), QStringLiteral("J051"),
            QStringLiteral("J100"), QStringLiteral("J990"), QStringLiteral("K001"), QStringLiteral("K030"),
            QStringLiteral("K155"), QStringLiteral("K156"), QStringLiteral("K355"), QStringLiteral("K356"),
            QStringLiteral("K915"), QStringLiteral("K935"), QStringLiteral("K990"), QStringLiteral("L001"),
            QStringLiteral("L030"), QStringLiteral("L100"), QStringLiteral("L200"), QStringLiteral("L210"),
            QStringLiteral("L300"), QStringLiteral("L990"), QStringLiteral("M001"), QStringLiteral("M010"),
            QStringLiteral("M030"), QStringLiteral("M300"), QStringLiteral("M305"), QStringLiteral("M310"),
            QStringLiteral("M312"), QStringLiteral("M350"), QStringLiteral("M355"), QStringLiteral("M360"),
            QStringLiteral("M362"), QStringLiteral("M990"), QStringLiteral("V001"), QStringLiteral("V990"),
            QStringLiteral("W001"), QStringLiteral("W990"), QStringLiteral("Y001"), QStringLiteral("Y600"),
            QStringLiteral("Y990"), QStringLiteral("9001"), QStringLiteral("9900"), QStringLiteral("9990"),
            QStringLiteral("9999")};
        return l;
    }();
    return layout;
}

const LayoutEcf& LayoutEcf::versao0010()
{
    static const LayoutEcf layout = [] {
        LayoutEcf l = versao0011();
        l.codigo = QStringLiteral("0010");
        l.versaoDoArgumento = false;
        return l;
    }();
    return layout;
}

const LayoutEcf* LayoutEcf::daVersao(const QString& versao)
{
    if (versao == QStringLiteral("0011")) return &versao0011();
    if (versao == QStringLiteral("0010")) return &versao0010();
    return nullptr;
}

} // namespace ecf
