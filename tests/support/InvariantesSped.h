#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace teste {

// The invariants every SPED file must hold, checked on the bytes as written:
// Windows-1252 text, CR LF after every line, each line starting and ending with
// "|", each block's x990 equal to its lines, each 9900 equal to the lines of its
// record (and every record listed), 9990 and 9999 equal to the lines of block 9
// and of the file. Returns the faults found, empty when the file is sound.
QStringList violacoesSped(const QByteArray& bytes);

// The file split into lines (without CR LF) and each line into its fields
// (without the leading and trailing "|").
QList<QStringList> camposSped(const QByteArray& bytes);

} // namespace teste
