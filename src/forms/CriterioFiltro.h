#pragma once

#include "platform/db/Dataset.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace forms {

// One condition of the filter dialog.
struct CriterioFiltro {
    QString CONECTOR = QStringLiteral("E");  // "E" or "OU"; ignored on the first row
    QString CAMPO;
    QString OPERADOR = QStringLiteral("IGUAL");
    QString VALOR1;
    QString VALOR2;                          // only for "ENTRE"

    bool operator==(const CriterioFiltro&) const = default;
};

// The operators in the order they are offered.
const QStringList& operadoresFiltro();

// The split of a listed statement by its marker lines.
struct PartesSql {
    QString base;       // before "/* Clausula WHERE */" (or everything before the order part)
    QString condicao;   // the marker and the condition lines
    QString ordem;      // from "/* Clausula ORDER BY */" to the end
    static PartesSql divide(const QString& sql);
};

// The condition part built from the criteria, with the bound values it needs.
struct FiltroMontado {
    QString condicao;
    db::Dataset::Parametros parametros;
};

// Builds the condition part for the fields of `dataset` (their kind decides how
// each value is bound). A date that is not dd/mm/yyyy raises the two-line
// "Data Inválida!" message; a column the query does not have is refused.
FiltroMontado montaFiltro(const std::vector<CriterioFiltro>& criterios, const db::Dataset& dataset);

} // namespace forms
