#pragma once

#include "platform/db/Dialect.h"

#include <QString>

namespace db {

// Where a database is: a SQLite file path or a postgresql:// URI.
struct EspecBanco {
    Motor motor = Motor::SQLite;
    QString arquivo;            // SQLite
    QString host, usuario, senha, banco, opcoes;
    int porta = -1;

    static EspecBanco deTexto(const QString& texto);
    // The embedded default: one SQLite file in the user's data folder.
    static QString caminhoPadrao();
    // The target as it may be shown: never the password.
    QString descricao() const;
    // Refuses a SQLite file that does not exist: opening would create an empty one,
    // and a mistyped path must not become a new database silently.
    void exigeExistente() const;
};

} // namespace db
