#pragma once

#include <QString>
#include <QStringList>

namespace ecf {

// What one ECF layout writes. The engine is the same for every layout; a layout
// names its code, its records (in the fixed order of the 9900 lines, which is
// also the set of records it writes) and the rules in which it differs. The
// older layouts are described by their differences from 0011.
struct LayoutEcf {
    enum class BlocoM { Nenhum, Lalur, LalurLacs };

    QString codigo;                 // "0011"
    // 0000.COD_VER: the code given to the run (padded to four digits) or the layout's own.
    bool versaoDoArgumento = false;
    QStringList registros;          // record types, in the order of the 9900 lines
    BlocoM blocoM = BlocoM::LalurLacs;
    bool blocoMSoLucroRealOuEstimado = false; // GeraLalur: block M only for ECF_FORMA_TRIB_PER 'R'/'E'
    bool y001PelosSocios = true;              // Y001.IND_DAD from the partners (else always 1)

    bool escreve(const QString& registro) const { return registros.contains(registro); }

    static const LayoutEcf& versao0011();
    // 0010 writes what 0011 writes, with its own code in 0000.COD_VER.
    static const LayoutEcf& versao0010();
    // The layout of a version text ("0010", "0011"); null when the engine does not describe it yet.
    static const LayoutEcf* daVersao(const QString& versao);
};

} // namespace ecf
