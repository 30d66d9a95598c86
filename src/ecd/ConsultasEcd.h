#pragma once

#include <QString>

namespace ecd {

// The record queries of the newest layout, by record ("0000", "I155", ...),
// with the fragments of SqlEcd. The select list is the record: REG first, then
// the written fields, then auxiliary columns the engine reads.
const QString& ConsultaBase(const QString& registro);

} // namespace ecd
