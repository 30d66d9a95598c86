#pragma once

#include <QString>

namespace suite {

// The suite's database stand-in, created in place on either engine.
class Esquema {
public:
    static constexpr int VERSAO = 1;

    // Version recorded in the database, 0 when it has no schema yet.
    static int versaoInstalada();
    // Creates what is missing. Returns false when the schema was already current.
    // A database of a newer version is refused and left untouched.
    static bool instala();
    // Creates the schema when the database has none (a brand-new file).
    static void garante();
};

} // namespace suite
