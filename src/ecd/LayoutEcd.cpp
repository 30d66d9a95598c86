#include "ecd/LayoutEcd.h"

namespace ecd {

const LayoutEcd& LayoutEcd::versao900()
{
    static const LayoutEcd layout{
        .versao = QStringLiteral("9.00"),
        .codVerLc = QStringLiteral("9.00"),
        .titulo = QStringLiteral("Escrituração Contábil Digital Versão 9.0 - Nova Versão"),
        .tipos = QStringList{
            "0000", "0001", "0007", "0990", "I001", "I010", "I012", "I015", "I030", "I050", "I051", "I052",
            "I075", "I100", "I150", "I155", "I200", "I250", "I300", "I310", "I350", "I355", "I500", "I510",
            "I550", "I555", "I990", "J001", "J005", "J100", "J150", "J801", "J900", "J930", "J932", "J990",
            "K001", "K030", "K100", "K200", "K210", "K300", "K310", "K315", "K990", "9001"},
        .consultas = {},
    };
    return layout;
}

} // namespace ecd
