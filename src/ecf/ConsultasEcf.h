#pragma once

#include <QString>

namespace db {
class Dialect;
}

namespace ecf {

// The record queries of the ECF, written once for both engines. A record's
// select list is its layout: REG first, the fields in file order, then the
// marker '#FIM#' and the auxiliary columns (block M: a fixed field count).
// Unknown records give an empty text. Fragments: sped/ExpansorSql.h.
QString consultaEcf(const QString& nome, const db::Dialect& dialeto);
// The statement as written, before its fragments are expanded (empty when unknown).
const QString& consultaBaseEcf(const QString& nome);

} // namespace ecf
