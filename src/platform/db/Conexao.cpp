#include "platform/db/Conexao.h"

#include "platform/db/Erro.h"
#include "platform/db/HandleNativo.h"
#include "platform/db/Query.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>
#include <vector>

namespace db {

namespace {

std::vector<Conexao::RegistradorSqlite>& registradores()
{
    static std::vector<Conexao::RegistradorSqlite> lista;
    return lista;
}

void usuarioAtual(sqlite3_context* ctx, int, sqlite3_value**)
{
    QByteArray nome = qgetenv("USER");
    if (nome.isEmpty()) nome = qgetenv("USERNAME");
    if (nome.isEmpty()) nome = "KELMA";
    nome = nome.toUpper();
    sqlite3_result_text(ctx, nome.constData(), int(nome.size()), SQLITE_TRANSIENT);
}

sqlite3* handleSqlite(const QSqlDatabase& banco) { return handleNativo<sqlite3>(banco, {"sqlite3*"}); }

Motor motorDe(const QSqlDatabase& banco)
{
    return banco.driverName() == QStringLiteral("QPSQL") ? Motor::PostgreSQL : Motor::SQLite;
}

} // namespace

Conexao& Conexao::instancia()
{
    static Conexao c;
    return c;
}

void Conexao::adicionaRegistradorSqlite(RegistradorSqlite registrador)
{
    registradores().push_back(std::move(registrador));
}

void Conexao::preparaConexao(QSqlDatabase& banco)
{
    const Dialect d(motorDe(banco));
    if (d.sqlite()) {
        sqlite3* h = handleSqlite(banco);
        if (!h) throw Erro(QStringLiteral("Conexão SQLite sem handle nativo."));
        sqlite3_create_function(h, "KELMA_USUARIO__ATUAL", 0, SQLITE_UTF8, nullptr, usuarioAtual, nullptr, nullptr);
        for (const auto& r : registradores()) r(h);
    }
    d.preparaSessao(banco);
}

QSqlDatabase Conexao::abreFisica(const EspecBanco& espec, const QString& nome)
{
    if (QSqlDatabase::contains(nome)) QSqlDatabase::removeDatabase(nome);
    QSqlDatabase banco;
    if (espec.motor == Motor::SQLite) {
        banco = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        const QFileInfo info(espec.arquivo);
        if (espec.arquivo == EspecBanco::caminhoPadrao()) QDir().mkpath(info.absolutePath());
        else if (!info.absoluteDir().exists()) {
            banco = QSqlDatabase();
            QSqlDatabase::removeDatabase(nome);
            throw Erro(QStringLiteral("Não foi possível abrir o banco de dados %1: a pasta não existe.")
                           .arg(espec.descricao()));
        }
        banco.setDatabaseName(espec.arquivo);
    } else {
        banco = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
        banco.setHostName(espec.host);
        if (espec.porta > 0) banco.setPort(espec.porta);
        banco.setUserName(espec.usuario);
        banco.setPassword(espec.senha);
        banco.setDatabaseName(espec.banco);
        banco.setConnectOptions(espec.opcoes);
        banco.setNumericalPrecisionPolicy(QSql::HighPrecision);
    }
    if (!banco.open()) {
        const QString razao = banco.lastError().text().trimmed();
        banco = QSqlDatabase();
        QSqlDatabase::removeDatabase(nome);
        throw Erro(QStringLiteral("Não foi possível abrir o banco de dados %1: %2").arg(espec.descricao(), razao));
    }
    try {
        preparaConexao(banco);
    } catch (...) {
        banco.close();
        banco = QSqlDatabase();
        QSqlDatabase::removeDatabase(nome);
        throw;
    }
    return banco;
}

void Conexao::abre(const EspecBanco& espec)
{
    libera();
    abreFisica(espec, QString::fromLatin1(NOME));
    nomeQt_ = QString::fromLatin1(NOME);
    descricao_ = espec.descricao();
    dialeto_ = std::make_unique<Dialect>(espec.motor);
    emprestada_ = false;
    emTransacao_ = false;
}

void Conexao::anexa(const QString& nomeConexaoHost)
{
    libera();
    QSqlDatabase banco = QSqlDatabase::database(nomeConexaoHost, false);
    if (!banco.isValid() || !banco.isOpen())
        throw Erro(QStringLiteral("A conexão do aplicativo (%1) não está aberta.").arg(nomeConexaoHost));
    preparaConexao(banco);
    nomeQt_ = nomeConexaoHost;
    descricao_ = banco.driverName() == QStringLiteral("QPSQL")
                     ? QStringLiteral("postgresql://%1@%2/%3").arg(banco.userName(), banco.hostName(), banco.databaseName())
                     : QDir::toNativeSeparators(banco.databaseName());
    dialeto_ = std::make_unique<Dialect>(motorDe(banco));
    emprestada_ = true;
    emTransacao_ = false;
}

void Conexao::libera()
{
    if (nomeQt_.isEmpty()) return;
    const QString nome = nomeQt_;
    const bool propria = !emprestada_;
    nomeQt_.clear();
    descricao_.clear();
    emprestada_ = false;
    emTransacao_ = false;
    if (propria) {
        {
            QSqlDatabase banco = QSqlDatabase::database(nome, false);
            banco.close();
        }
        QSqlDatabase::removeDatabase(nome);
    }
}

bool Conexao::aberta() const
{
    return !nomeQt_.isEmpty() && QSqlDatabase::database(nomeQt_, false).isOpen();
}

QSqlDatabase Conexao::banco() const
{
    if (nomeQt_.isEmpty())
        throw Erro(QStringLiteral("A conexão \"%1\" não está aberta.").arg(QString::fromLatin1(NOME)));
    return QSqlDatabase::database(nomeQt_, false);
}

const Dialect& Conexao::dialeto() const
{
    if (!dialeto_)
        throw Erro(QStringLiteral("A conexão \"%1\" não está aberta.").arg(QString::fromLatin1(NOME)));
    return *dialeto_;
}

void Conexao::iniciaTransacao()
{
    QSqlDatabase b = banco();
    if (!b.transaction())
        throw ErroBanco(QStringLiteral("Não foi possível iniciar a transação: %1").arg(b.lastError().databaseText()),
                        b.lastError().text(), b.lastError().nativeErrorCode());
    emTransacao_ = true;
}

void Conexao::confirmaTransacao()
{
    QSqlDatabase b = banco();
    if (!b.commit()) {
        const QSqlError e = b.lastError();
        b.rollback();
        emTransacao_ = false;
        throw ErroBanco(QStringLiteral("Não foi possível gravar a transação: %1").arg(e.databaseText()), e.text(),
                        e.nativeErrorCode());
    }
    emTransacao_ = false;
}

void Conexao::desfazTransacao()
{
    if (!emTransacao_) return;
    emTransacao_ = false;
    banco().rollback();
}

qint64 proximoValorSequencia(const QString& nomeInformado)
{
    const QString nome = nomeInformado.trimmed();
    const Dialect& d = conexao().dialeto();
    try {
        Query q;
        if (d.postgres()) {
            // The name is a bound value: to_regclass tells an unknown sequence apart.
            q.sql(QStringLiteral("SELECT CASE WHEN to_regclass(:nome) IS NULL THEN NULL ELSE nextval(CAST(:nome AS TEXT)) END AS SEQUENCIAL"));
            q.bindTexto(QStringLiteral("nome"), nome.toLower());
        } else {
            q.sql(QStringLiteral("UPDATE KELMA_SEQUENCIA SET VALOR = VALOR + INCREMENTO WHERE NOME = :nome RETURNING VALOR AS SEQUENCIAL"));
            q.bindTexto(QStringLiteral("nome"), nome.toUpper());
        }
        q.abre();
        if (q.eof() || q.nulo(0)) throw Erro(QString());
        return q.inteiro(0);
    } catch (const Erro&) {
        throw Erro(QStringLiteral("Sequence %1 não existe!").arg(nome));
    }
}

} // namespace db
