#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace ui {

class GradeDados;

// The contents of a grid as a spreadsheet sees them: titles, the kind of each
// column and every row (not only the selected ones).
struct TabelaPlanilha {
    enum class Tipo { Texto, Numero, Montante, Data };
    QStringList titulos;
    std::vector<Tipo> tipos;
    std::vector<std::vector<QVariant>> linhas; // Montante as cents, Data as QDate

    static TabelaPlanilha daGrade(const GradeDados& grade);
};

// Writes the workbook in place of `caminho` (a work file renamed at the end, so a
// failure leaves no half-written file). Errors are db::Erro.
void gravaXlsx(const TabelaPlanilha& tabela, const QString& caminho);
void gravaXls(const TabelaPlanilha& tabela, const QString& caminho); // Excel 97 (BIFF8)

// Save-file dialog for a grid export; empty text when the person gives up or
// declines to replace an existing file.
QString EscolheArquivoExcel();
// Exports the whole grid to the file chosen, by its extension (.xls or .xlsx).
void ExportaGridExcel(const GradeDados& grade);

} // namespace ui
