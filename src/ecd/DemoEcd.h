#pragma once

#include <QtGlobal>

namespace ecd {

// Stand-in of the suite's demo data until its generator reaches main: one
// company (code 1) with two branches, a chart of accounts, two fiscal years
// (2022, 2023) with their closings and closing entries, 2000 x `escala` journal
// entries with their daily totals, and the closing of 2023. Does nothing when
// company 1 exists. Returns the key of the 2023 closing.
qint64 CriaDadosDemonstracao(int escala = 1);

// The closing of the demo company for 2023, 0 when there is none.
qint64 ApuracaoDemonstracao();

// Closes a closing as the detail form does (user and date of closing); false when already closed.
bool FechaApuracao(qint64 idApuracao);

} // namespace ecd
