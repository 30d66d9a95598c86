#pragma once

#include "platform/db/Montante.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class LeituraDireta;
class Query;
}

namespace sped {

// A date as the files write it: "ddMMyyyy" (an invalid date gives empty text).
QString ddmmyyyy(const QDate& data);

// The amount of a cents column of the current row: an integer, or a number (or
// numeric text, as PostgreSQL returns NUMERIC) that holds a whole number of cents;
// a null is zero. Anything else is a db::Erro naming the column: an amount is never
// rounded on its way to the file.
db::Montante Centavos(const db::Query& query, const QString& coluna);
// The same for a column of a direct reading, without a QVariant for the common cases
// (an integer, or numeric text of whole cents).
db::Montante Centavos(const db::LeituraDireta& leitura, int coluna, const QString& nome);
// The same for a value already read; `coluna` names it in the error.
db::Montante Centavos(const QVariant& valor, const QString& coluna);

} // namespace sped
