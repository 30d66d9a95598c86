#include "ecd/TF_ExportacaoECD_90.h"

namespace ecd {

const LayoutEcd* LayoutDaVersao(const QString& versao)
{
    if (versao == QLatin1String("9.00")) return &TF_ExportacaoECD_90::layout();
    return nullptr;
}

} // namespace ecd
