#pragma once

#include <QByteArray>
#include <QString>

namespace sped {

// The bytes the hash of record I012 is computed over: the first n bytes of the
// text's UTF-16 little-endian form, n being its length in UTF-16 code units
// (so "abc" gives 61 00 62). The files depend on this exact input.
QByteArray BytesSha1(const QString& texto);

// SHA-1 of `BytesSha1(texto)` as 40 lowercase hexadecimal digits.
QString Sha1Hex(const QString& texto);

} // namespace sped
