/*
 * Ties a database to the life of an object: the constructor chooses the engine, creates the
 * database, opens the application's connection on it and installs the schema if asked. The
 * destructor releases that connection before dropping the database. For PostgreSQL, creation and
 * drop go through a second, short-lived connection, since a database can't be dropped from within
 * itself.
 */
#include "support/BancoDeTeste.h"

#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/suite/Esquema.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>
#include <QRegularExpression>
#include <atomic>

namespace teste {

namespace {

// The engine of this run: CTest registers each database test once per engine and
// names it in APURACAO_TEST_MOTOR; run by hand, the URI alone decides.
QString uriManutencao()
{
    // The word sqlite wins over a URI that is also set; an empty result means SQLite everywhere
    // below.
    if (qEnvironmentVariable("APURACAO_TEST_MOTOR") == QLatin1String("sqlite")) return {};
    return qEnvironmentVariable("APURACAO_TEST_PG");
}

void executaManutencao(const QString& sql)
{
    const QString nome = QStringLiteral("teste_manutencao");
    {
        // The inner block destroys the query and the connection handle first, as Qt requires
        // before removeDatabase.
        QSqlDatabase adm = db::Conexao::abreFisica(db::EspecBanco::deTexto(uriManutencao()), nome);
        QSqlQuery q(adm);
        if (!q.exec(sql)) throw db::Erro(QStringLiteral("Falha na manutenção do banco de teste: ") + q.lastError().text());
        adm.close();
    }
    QSqlDatabase::removeDatabase(nome);
}

} // namespace

bool BancoDeTeste::postgres() { return !uriManutencao().isEmpty(); }

QString BancoDeTeste::motor() { return postgres() ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"); }

BancoDeTeste::BancoDeTeste(bool instalaEsquema)
{
    static std::atomic<int> contador{0};
    if (postgres()) {
        // Process number and counter keep parallel runs and successive cases apart, as in
        // teste_4242_1_tst_sped.
        nomeBancoPg_ = QStringLiteral("teste_%1_%2_%3")
                           .arg(QCoreApplication::applicationPid())
                           .arg(++contador)
                           .arg(QCoreApplication::applicationName().toLower().remove(QRegularExpression(QStringLiteral("[^a-z0-9_]"))));
        // PostgreSQL accepts a different encoding or collation from template0.
        executaManutencao(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C'")
                              .arg(nomeBancoPg_));
        QUrl url(uriManutencao());
        url.setPath(u'/' + nomeBancoPg_);
        texto_ = url.toString();
    } else {
        pasta_ = std::make_unique<QTemporaryDir>();
        texto_ = pasta_->filePath(QStringLiteral("teste.db"));
    }
    espec_ = db::EspecBanco::deTexto(texto_);
    db::conexao().abre(espec_);
    if (instalaEsquema) suite::Esquema::instala();
}

BancoDeTeste::~BancoDeTeste()
{
    db::conexao().libera();
    if (!nomeBancoPg_.isEmpty()) {
        // An exception leaving a destructor would end the program, so a failed drop is swallowed.
        try {
            executaManutencao(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(nomeBancoPg_));
        } catch (...) {
        }
    }
}

} // namespace teste
