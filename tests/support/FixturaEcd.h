#pragma once

#include <QtGlobal>

namespace ecd {

// A small fixture whose every row is known: one company (code 1) with two
// branches, 24 accounts, two fiscal years (2022, 2023) with their closings and
// closing entries, 2000 x `escala` journal entries with their daily totals, and
// the closing of 2023 (returned). Does nothing when company 1 exists.
qint64 CriaDadosDemonstracao(int escala = 1);

// The suite's daily totals rebuilt from every item, as its own routine keeps them.
void RefazSaldosDiarios();

// Every closing kept as a consolidated bookkeeping of the company itself (100 %) and company 2
// (60 %), as checking "Possui Escrituração Consolidada" and adding company 2 leave it.
void TornaConsolidada();

} // namespace ecd
