#pragma once

#include "platform/db/Erro.h"

#include <QtGlobal>

namespace db {

// One snapshot for a piece of work that reads much and must see the database as
// it was at one moment (a file built from many statements). Others keep writing;
// the work sees none of it.
//
// PostgreSQL: a REPEATABLE READ READ ONLY transaction. Temporary tables may be
// filled and emptied in it, but nothing may be created or dropped: scratch tables
// are made before it starts.
// SQLite: a deferred transaction, fixed by its first read (a snapshot in WAL mode;
// in rollback-journal mode a shared lock that keeps every other commit out until
// it ends). The temporary schema is written without touching the main file's locks.
//
// When the connection is already inside a transaction, the work joins it as it is.
class LeituraConsistente {
public:
    LeituraConsistente();
    ~LeituraConsistente();
    LeituraConsistente(const LeituraConsistente&) = delete;
    LeituraConsistente& operator=(const LeituraConsistente&) = delete;

    // The reading is over. PostgreSQL ends the read-only transaction here. SQLite
    // keeps it: what the caller writes next is written in it, against what was
    // read, and fails when another connection committed in between.
    void encerraLeitura();
    // Commits what is still open (what was written after the reading).
    void confirma();

private:
    bool propria_ = false;
};

// A hold on one object (a kind of object and its id) that any number of readers
// share while another connection may only take it whole when none holds it.
// PostgreSQL: advisory locks of the session, so the hold outlives the reading
// transaction until the end of the work. SQLite: nothing to take; an open reading
// transaction already keeps every writer's commit out.
class ReservaCompartilhada {
public:
    ReservaCompartilhada(int tipo, qint64 id);
    ~ReservaCompartilhada();
    ReservaCompartilhada(const ReservaCompartilhada&) = delete;
    ReservaCompartilhada& operator=(const ReservaCompartilhada&) = delete;

private:
    int tipo_;
    qint64 id_;
    bool tomada_ = false;
};

// The writer's side, inside the caller's transaction (released at its end): false,
// without waiting, while any connection shares the hold. Always true on SQLite.
bool reservaExclusiva(int tipo, qint64 id);

// Whether the database refused the statement because another connection holds
// what it needs (SQLite's "database is locked", PostgreSQL's lock not available
// or a snapshot overtaken by another transaction's write).
bool bancoOcupado(const Erro& erro);

} // namespace db
