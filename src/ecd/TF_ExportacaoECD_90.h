#pragma once

#include "ecd/LayoutEcd.h"

#include <QString>

namespace ecd {

// The generator of layout 9.00 as the closing detail knows it: a name to dispatch
// on and the layout the shared engine runs. Its form comes with the form framework.
class TF_ExportacaoECD_90 {
public:
    static const LayoutEcd& layout() { return LayoutEcd::versao900(); }
};

// The layout of an ECD version text ("9.00"); null for a version without a generator.
const LayoutEcd* LayoutDaVersao(const QString& versao);

} // namespace ecd
