#pragma once

#include "platform/db/EspecBanco.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace teste {

// A fresh, empty database for one test case, opened as the module's connection
// "Data_Base". The engine comes from the environment: APURACAO_TEST_PG holds the
// URI of a PostgreSQL maintenance database (a new database is created and dropped
// there); when it is unset, a SQLite file in a temporary folder is used.
class BancoDeTeste {
public:
    explicit BancoDeTeste(bool instalaEsquema = true);
    ~BancoDeTeste();
    BancoDeTeste(const BancoDeTeste&) = delete;
    BancoDeTeste& operator=(const BancoDeTeste&) = delete;

    const db::EspecBanco& espec() const { return espec_; }
    QString textoEspec() const { return texto_; }
    static bool postgres();
    static QString motor();

private:
    std::unique_ptr<QTemporaryDir> pasta_;
    db::EspecBanco espec_;
    QString texto_;
    QString nomeBancoPg_;
};

} // namespace teste
