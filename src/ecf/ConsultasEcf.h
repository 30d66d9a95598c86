#pragma once

#include <QString>

namespace db {
class Dialect;
}

namespace ecf {

// The record queries of the ECF, written once for both engines. A record's
// select list is its layout: REG first, the fields in file order, then the
// marker '#FIM#' and the auxiliary columns (block M: a fixed field count).
// Unknown records give an empty text.
QString consultaEcf(const QString& nome, const db::Dialect& dialeto);

// Expands the engine-dependent pieces of a statement: {DDMMYYYY:expr} (a date
// as the files write it), {DATA::PARAM} (a parameter read as a date in a select
// list) and {HOJE} (the server's date).
QString expandeSql(const QString& sql, const db::Dialect& dialeto);

} // namespace ecf
