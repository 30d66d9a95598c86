/*
 * Lays a text out as bytes, hashes them with SHA-1 and prints the digest as text.
 */
#include "sped/Sha1Hex.h"

#include <QCryptographicHash>

namespace sped {

QByteArray BytesSha1(const QString& texto)
{
    const qsizetype n = texto.size();
    QByteArray bytes(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i) {
        // Two consecutive bytes share one unit, the low one first.
        const char16_t unidade = texto.at(i / 2).unicode();
        bytes[i] = char((i % 2 == 0) ? (unidade & 0xFF) : (unidade >> 8));
    }
    return bytes;
}

QString Sha1Hex(const QString& texto)
{
    return QString::fromLatin1(QCryptographicHash::hash(BytesSha1(texto), QCryptographicHash::Sha1).toHex());
}

} // namespace sped
