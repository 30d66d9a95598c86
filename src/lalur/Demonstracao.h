#pragma once

// The demo company with its ledgers: the suite's demo books, then, for its
// real-profit closing, the e-LALUR, e-LACS and L210 kept as an accountant would
// keep them here: the periods created, a few editable lines explained by
// accounts (with their journal entries) and by Part B postings, and every
// computed line worked out from the books and the other lines.
#include "platform/suite/Demo.h"

namespace lalur {

// Returns false (and changes nothing) when the demo company already exists.
bool geraDemonstracao(int escala, const suite::Demo::Progresso& progresso = {});

// The ledgers of the demo's closing `idApuracao`, which must have none yet.
void escrituraLivrosDemonstracao(qint64 idApuracao);

} // namespace lalur
