#pragma once

#include <QString>

class QIODevice;

namespace db {

// Writes what `origem` holds from its position to its end into the blob column
// `coluna` of the one row of `tabela` whose `colunaChave` is `chave`, in pieces,
// so that memory does not grow with the content: SQLite's incremental blob I/O,
// a PostgreSQL large object copied into the column at the end. Runs in the
// caller's transaction; a row that is not there is an error.
void GravaBlobEmPedacos(const QString& tabela, const QString& coluna, const QString& colunaChave, qint64 chave,
                        QIODevice& origem, qint64 tamanho);

} // namespace db
