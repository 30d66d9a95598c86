#pragma once

#include <QDate>

namespace ecd {

// The result balances J150 shows, into KELMA.CLAUSULA_IN as the suite's
// SALDO_CONTA_DRE leaves them (per result account, its descendants included: key 21
// the opening of the fiscal year, key 20 the opening plus the year's movement up to
// its closing date without the closing entries), taken from the daily totals and
// the closing entries, so that the ECD reads the journal items only once.
void SaldosResultadoEcd(const QDate& inicioExercicio, const QDate& fimExercicio, qint64 codigoEmpresa, bool elos);

} // namespace ecd
