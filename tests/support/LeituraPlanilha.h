#pragma once

#include <QStringList>

namespace teste {

// Reads a workbook back with an independent reader (xlrd) as "cell;cell" lines,
// each cell prefixed by its kind: T text, N number, D date, nothing when empty.
QStringList leComXlrd(const QString& arquivo);

} // namespace teste
