#pragma once

#include <QString>

namespace suite {

// The suite's database stand-in, created in place on either engine.
// Version 1 was the first minimal schema; version 2 is the full suite: each
// step creates what is missing and adds the columns an older version lacks.
class Esquema {
public:
    static constexpr int VERSAO = 2;

    // Version recorded in the database, 0 when it has no schema yet.
    static int versaoInstalada();
    // Creates or migrates what is missing. Returns false when the schema was
    // already current. A database of a newer version is refused and left untouched.
    static bool instala();
    // Creates the schema when the database has none (a brand-new file).
    static void garante();
    // For the commands that work on an existing database: refuses one without this
    // system's schema (another application's file; nothing is created in it) and
    // brings an older schema of this system up to date.
    static void exige();
};

} // namespace suite
