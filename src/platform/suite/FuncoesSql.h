#pragma once

#include <vector>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace suite {

enum class TipoSql { Inteiro, Numero, Texto, Data };

using FuncaoNativaSqlite = void (*)(sqlite3_context*, int, sqlite3_value**);

// One routine of the suite that SQL calls. Either `corpo` is a portable query
// with the arguments as $1..$n (one definition: a SQL function on PostgreSQL, a
// prepared statement run by a generic native function on SQLite), or the
// routine is native on both engines: `plpgsql` is the PostgreSQL body (its
// language named by `linguagemPg`) and `sqlite` the C++ function registered on
// each SQLite connection (or `corpoSqlite`, a query in SQLite's own terms).
// Keep the two native halves side by side. In bodies, {USUARIO} is the
// session's user and {ANO:$n} the year of the date argument n, as an integer.
struct FuncaoSql {
    const char* nome;                 // "KELMA.PKG_KELMA.GET_NO_INSERT", "KELMA.SO_NUMERO"
    std::vector<TipoSql> argumentos;
    TipoSql retorno;
    const char* corpo = nullptr;
    const char* corpoSqlite = nullptr;  // SQLite's own query where the two differ
    const char* plpgsql = nullptr;
    const char* linguagemPg = "plpgsql";
    FuncaoNativaSqlite sqlite = nullptr;
    bool volatil = false;             // depends on the session or changes it
};

// The packages, in creation order (a routine may call only earlier ones).
const std::vector<FuncaoSql>& funcoesKelma();
const std::vector<FuncaoSql>& funcoesContaContabil();
const std::vector<FuncaoSql>& funcoesApuracaoContabil();

// Creates or replaces every routine on PostgreSQL (no-op on SQLite, where they
// are registered on each connection as it opens).
void instalaFuncoes();

} // namespace suite
