#pragma once

// Copying one period's set-up of a ledger (LALUR, LACS) or of the L210 onto a
// period of an open closing, without the dialogs: the destination's checks, the
// period lists and codes, the question when the destination holds values, and
// the copy with the destination's totals after it.
#include "lalur/ParteA.h"

#include <QStringList>

namespace lalur {

enum class Copiado { Lalur, Lacs, L210 };

struct DestinoCopia {
    qint64 id = 0;
    qint64 empresa = 0;
    QDate inicial;
    QDate final_;
    QString formaApuracao;
};

class RegrasCopia {
public:
    // The destination typed or chosen; a missing or closed closing is refused (RecusaLalur).
    static DestinoCopia validaDestino(qint64 idApuracao);
    // "Ano" for an annual closing, the four quarters for a quarterly one, nothing otherwise.
    static QStringList periodos(const QString& formaApuracao);
    // The destination already holds a value in its first period.
    static bool destinoPossuiValores(Copiado copiado, const DestinoCopia& destino);
    // Copies and recomputes the destination's totals.
    static void copia(Copiado copiado, qint64 origem, const QString& periodoOrigem, const DestinoCopia& destino,
                      const QString& periodoDestino);
    // The open closings.
    static QString sqlPesquisaDestino();
};

} // namespace lalur
