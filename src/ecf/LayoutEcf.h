#pragma once

#include "sped/Leiaute.h"

#include <QString>
#include <QStringList>

namespace ecf {

// What one ECF layout writes. The engine is the same for every layout; a layout
// names its code (`versao`), its records (in the fixed order of the 9900 lines,
// which is also the set of records it writes) and the rules in which it differs.
// The older layouts are described by their differences from 0011.
struct LayoutEcf : sped::Leiaute {
    enum class BlocoM { Nenhum, Lalur, LalurLacs };
    // 0000.COD_VER: the code given to the run (padded to four digits) or the layout's own.
    enum class CodVer { DoArgumento, DoLeiaute };
    // How the periods of K030 and L030 are cut; the older layouts add their own ways here.
    enum class PeriodosKL { PelaFormaDeApuracao };

    CodVer codVer = CodVer::DoArgumento;
    BlocoM blocoM = BlocoM::LalurLacs;
    PeriodosKL periodosKL = PeriodosKL::PelaFormaDeApuracao;

    static const LayoutEcf& versao0011();
    // 0010 writes what 0011 writes, with its own code in 0000.COD_VER.
    static const LayoutEcf& versao0010();
};

} // namespace ecf
