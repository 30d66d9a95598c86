#pragma once

#include "platform/planilha/EscritorPlanilha.h"

#include <QString>

namespace ui {

class GradeDados;

// The contents of a grid as a spreadsheet sees them: its visible columns with
// their titles and kinds, and every row (not only the selected ones).
planilha::TabelaPlanilha TabelaDaGrade(const GradeDados& grade);

// Save-file dialog for a grid export; empty text when the person gives up or
// declines to replace an existing file.
QString EscolheArquivoExcel();
// Exports the whole grid to the file chosen, by its extension (.xls or .xlsx).
void ExportaGridExcel(const GradeDados& grade);

} // namespace ui
