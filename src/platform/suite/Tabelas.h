#pragma once

// The steps of the schema installation, one file per subject. Each step is
// idempotent: it creates what is missing and adds columns an older version lacks.
namespace suite {

void criaTabelasKelma();      // KELMA, KELMA_FIN, KELMA_GER, KELMA_MAT; companies and branches
void criaTabelasContabeis();  // chart of accounts, journal, daily totals, fiscal years
void criaTabelasApuracao();   // the closings and what hangs on them
void criaTabelasLalur();      // e-LALUR, e-LACS and L210 ledgers
void criaSequencias();
void criaVisoes();            // views (after the routines they call)
void carregaTabelasCodigo();  // reference rows, inserted where missing
void carregaCodigosLalur();   // ledger line types and the Part B code table
void carregaCodigosEcf();     // ECF code lists, qualification codes, referential chart

} // namespace suite
