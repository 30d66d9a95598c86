#pragma once

#include <QString>

class QIODevice;

namespace db {

// The value that makes room for a blob of `parametroTamanho` bytes, set by the
// caller's UPDATE of the row's other columns before GravaBlobEmPedacos: SQLite
// rewrites a row whole on every UPDATE, so a large blob already in the row (the
// old one, or the new one written first) would be read into memory and copied.
QString ReservaBlob(const QString& parametroTamanho);

// Writes `tamanho` bytes of `origem` into the blob column `coluna` (reserved with
// ReservaBlob) of the one row of `tabela` whose `colunaChave` is `chave`, in pieces,
// so that memory does not grow with the content: SQLite's incremental blob I/O,
// a PostgreSQL large object copied into the column at the end. Runs in the
// caller's transaction; a row that is not there is an error.
void GravaBlobEmPedacos(const QString& tabela, const QString& coluna, const QString& colunaChave, qint64 chave,
                        QIODevice& origem, qint64 tamanho);

} // namespace db
