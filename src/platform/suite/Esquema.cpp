/*
 * Installs the database schema and brings it to VERSAO, the version this program works with. The
 * number stored in KELMA.VERSAO_ESQUEMA decides what happens: `instala` refuses a newer one,
 * leaves an equal one alone and otherwise runs the creation steps in one transaction. `garante`
 * calls it only when the versions differ, and `exige` first turns away a database without the
 * schema.
 */
#include "platform/suite/Esquema.h"

#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "platform/suite/Ddl.h"
#include "platform/suite/FuncoesSql.h"
#include "platform/suite/Tabelas.h"

#include <QCoreApplication>

namespace suite {

namespace {

void criaBase()
{
    const db::Dialect& d = db::conexao().dialeto();
    if (d.postgres()) {
        for (const char* esquema : {"KELMA", "KELMA_FIS", "KELMA_FIN", "KELMA_GER", "KELMA_MAT"})
            ddl::executa(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(QString::fromLatin1(esquema)));
    } else {
        ddl::executa(QStringLiteral("CREATE TABLE IF NOT EXISTS KELMA_SEQUENCIA (NOME VARCHAR(100) PRIMARY KEY, "
                                    "VALOR {INT} NOT NULL, INCREMENTO {INT} NOT NULL)"));
    }
    ddl::executa(QStringLiteral("CREATE TABLE IF NOT EXISTS KELMA.VERSAO_ESQUEMA (VERSAO {INT} NOT NULL)"));
}

} // namespace

int Esquema::versaoInstalada()
{
    // Asked first because selecting from a missing table would fail. An empty table also counts as
    // version 0.
    if (!ddl::tabelaExiste(QStringLiteral("KELMA.VERSAO_ESQUEMA"))) return 0;
    db::Query q(QStringLiteral("SELECT MAX(VERSAO) FROM KELMA.VERSAO_ESQUEMA"));
    q.abre();
    return q.nulo(0) ? 0 : int(q.inteiro(0));
}

bool Esquema::instala()
{
    const int atual = versaoInstalada();
    if (atual > VERSAO)
        throw db::Erro(QStringLiteral("O banco de dados está na versão %1 do esquema, mais nova que a versão %2 "
                                      "deste programa. Atualize o programa; nada foi alterado.")
                           .arg(atual)
                           .arg(VERSAO));
    if (atual == VERSAO) return false;
    db::Transacao t;
    // The same steps run for a new and for an older schema, so each must cope with objects that
    // already exist. criaBase goes first, as it makes the schemas.
    criaBase();
    criaTabelasKelma();
    criaTabelasContabeis();
    criaTabelasApuracao();
    criaTabelasLalur();
    criaSequencias();
    instalaFuncoes();
    criaVisoes();
    carregaTabelasCodigo();
    // Clearing the table first leaves a single row, confirmed together with the objects it
    // describes.
    db::Query limpa(QStringLiteral("DELETE FROM KELMA.VERSAO_ESQUEMA"));
    limpa.executa();
    db::Query grava(QStringLiteral("INSERT INTO KELMA.VERSAO_ESQUEMA (VERSAO) VALUES (:versao)"));
    grava.bindInteiro(QStringLiteral("versao"), VERSAO);
    grava.executa();
    t.confirma();
    return true;
}

void Esquema::exige()
{
    // Has to come before `garante`, which would install the schema into an empty database.
    if (versaoInstalada() == 0)
        throw db::Erro(QCoreApplication::translate("suite", "O banco de dados %1 não tem o esquema deste sistema; nada "
                                                            "foi alterado nele. Para criá-lo use \"apuracao init\".")
                           .arg(db::conexao().descricao()));
    garante();
}

void Esquema::garante()
{
    // An older schema is brought up to date in place; a newer one is refused by `instala`.
    if (versaoInstalada() != VERSAO) instala();
}

} // namespace suite
