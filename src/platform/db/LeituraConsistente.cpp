#include "platform/db/LeituraConsistente.h"

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"

namespace db {

namespace {

bool postgres() { return conexao().dialeto().postgres(); }

// Advisory locks take two 32-bit keys: the kind of object and its id folded into range.
void ligaChave(Query& q, int tipo, qint64 id)
{
    q.bindInteiro(QStringLiteral("tipo"), tipo);
    q.bindInteiro(QStringLiteral("id"), id % 2147483647);
}

} // namespace

LeituraConsistente::LeituraConsistente()
{
    if (conexao().emTransacao()) return;
    conexao().iniciaTransacao();
    propria_ = true;
    try {
        // Must be the transaction's first statement: the snapshot is taken by the next one.
        if (postgres()) executaSql(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY"));
    } catch (...) {
        conexao().desfazTransacao();
        throw;
    }
}

LeituraConsistente::~LeituraConsistente()
{
    if (!propria_) return;
    try {
        conexao().desfazTransacao();
    } catch (...) {
    }
}

void LeituraConsistente::encerraLeitura()
{
    if (!propria_ || !postgres()) return;
    // Nothing was written in it: ending it cannot lose anything.
    conexao().desfazTransacao();
    propria_ = false;
}

void LeituraConsistente::confirma()
{
    if (!propria_) return;
    propria_ = false;
    if (conexao().emTransacao()) conexao().confirmaTransacao();
}

ReservaCompartilhada::ReservaCompartilhada(int tipo, qint64 id) : tipo_(tipo), id_(id)
{
    if (!postgres()) return;
    // Waits only for a writer's short transaction that holds it whole.
    Query q(QStringLiteral("SELECT pg_advisory_lock_shared(:tipo, :id)"));
    ligaChave(q, tipo, id);
    q.abre();
    tomada_ = true;
}

ReservaCompartilhada::~ReservaCompartilhada()
{
    if (!tomada_) return;
    try {
        Query q(QStringLiteral("SELECT pg_advisory_unlock_shared(:tipo, :id)"));
        ligaChave(q, tipo_, id_);
        q.abre();
    } catch (...) {
        // The session's end releases it anyway.
    }
}

bool reservaExclusiva(int tipo, qint64 id)
{
    if (!postgres()) return true;
    Query q(QStringLiteral("SELECT CASE WHEN pg_try_advisory_xact_lock(:tipo, :id) THEN 1 ELSE 0 END"));
    ligaChave(q, tipo, id);
    q.abre();
    return q.inteiro(0) == 1;
}

bool bancoOcupado(const Erro& erro)
{
    const auto* banco = dynamic_cast<const ErroBanco*>(&erro);
    if (!banco) return false;
    const QString& c = banco->codigoNativo();
    if (c == QLatin1String("5") || c == QLatin1String("6") || c == QLatin1String("55P03") || c == QLatin1String("40001"))
        return true;
    return banco->tecnica().contains(QLatin1String("database is locked"))
           || banco->mensagem().contains(QLatin1String("database is locked"));
}

} // namespace db
