#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace planilha {

// A sheet's contents: titles, the kind of each column and every row.
struct TabelaPlanilha {
    enum class Tipo { Texto, Numero, Montante, Data };
    QStringList titulos;
    std::vector<Tipo> tipos;
    std::vector<std::vector<QVariant>> linhas; // Montante as cents, Data as QDate
};

// Writes the workbook in place of `caminho` (a work file renamed at the end, so a
// failure leaves no half-written file). Errors are db::Erro.
void gravaXlsx(const TabelaPlanilha& tabela, const QString& caminho);
void gravaXls(const TabelaPlanilha& tabela, const QString& caminho); // Excel 97 (BIFF8)

} // namespace planilha
