/*
 * Plays the host for the module library: it opens the database connection, prepares the session
 * stored there, loads the library and opens its form. `executa` is the whole path, and its order
 * matters, since the schema is checked before anything is written and the session is written
 * before the module is called. The module receives the connection by name through `DBSync`.
 * Failures on the way are thrown as exceptions.
 */
#include "platform/host/Host.h"

#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/suite/Esquema.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

namespace host {

namespace {

// Works directly on the host's connection, so the dialect comes from the driver's name instead of
// from `db::conexao()`. Values are bound by position, in the order of the "?" markers.
void executaNoHost(QSqlDatabase& banco, const QString& sql, const QVariantList& valores = {})
{
    const db::Dialect dialeto(banco.driverName() == QStringLiteral("QPSQL") ? db::Motor::PostgreSQL : db::Motor::SQLite);
    QSqlQuery q(banco);
    bool ok = q.prepare(dialeto.traduz(sql));
    for (const QVariant& v : valores) q.addBindValue(v);
    ok = ok && q.exec();
    if (!ok)
        throw db::ErroBanco(QStringLiteral("Falha ao preparar a sessão do módulo: %1").arg(q.lastError().databaseText()),
                            q.lastError().text());
}

// Closes the host's connection when the host ends, after the module let go of it.
class ConexaoHost {
public:
    explicit ConexaoHost(const db::EspecBanco& espec)
        : nome_(QString::fromLatin1(NOME_CONEXAO_HOST))
    {
        db::Conexao::abreFisica(espec, nome_);
    }
    ~ConexaoHost()
    {
        {
            // The inner scope destroys this handle before `removeDatabase`, because Qt expects no
            // QSqlDatabase to be using a connection when it is removed. The false argument avoids
            // opening the connection just to close it.
            QSqlDatabase banco = QSqlDatabase::database(nome_, false);
            banco.close();
        }
        QSqlDatabase::removeDatabase(nome_);
    }
    ConexaoHost(const ConexaoHost&) = delete;
    ConexaoHost& operator=(const ConexaoHost&) = delete;
    const QString& nome() const { return nome_; }

private:
    QString nome_;
};

// The forms work on an existing database of this system (made by "apuracao init"
// or "apuracao demo"); another application's file is refused untouched.
void exigeEsquema(const QString& nomeConexao)
{
    // The schema check works through `db::conexao()`, so the host's connection is lent to it for
    // the check and released on both ways out.
    db::conexao().anexa(nomeConexao);
    try {
        suite::Esquema::exige();
    } catch (...) {
        db::conexao().libera();
        throw;
    }
    db::conexao().libera();
}

} // namespace

QList<QPair<QString, QString>> parametrosSessao(const OpcoesHost& opcoes)
{
    // Fifteen digits keep a large company number whole: with the default six, 1234567 would become
    // "1.23457e+06".
    return {{QStringLiteral("LANGUAGE"), QString::number(opcoes.idioma)},
            {QStringLiteral("DEFAULT COMPANY"), QString::number(opcoes.empresa, 'g', 15)}};
}

void gravaParametrosSessao(const QString& nomeConexao, const QList<QPair<QString, QString>>& parametros)
{
    QSqlDatabase banco = QSqlDatabase::database(nomeConexao, false);
    // The asterisks are plain characters in LIKE; only the percent sign is a wildcard. Rows from
    // an earlier session go, and names without the prefix stay.
    executaNoHost(banco, QStringLiteral("DELETE FROM KELMA.KELMA_SESSION WHERE NAME LIKE '*BDE*%'"));
    int ordem = 0;
    // N_VALUE holds the position in the list, from 1: LANGUAGE gets 1 and DEFAULT COMPANY gets 2.
    for (const auto& [nome, valor] : parametros)
        executaNoHost(banco, QStringLiteral("INSERT INTO KELMA.KELMA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (?, ?, ?)"),
                      {QStringLiteral("*BDE*") + nome, valor, ++ordem});
}

void defineEmpresaSessao(const QString& nomeConexao, double empresa)
{
    QSqlDatabase banco = QSqlDatabase::database(nomeConexao, false);
    // The SELECT is run for the effect of the function call; its result is not read.
    executaNoHost(banco, QStringLiteral("SELECT KELMA.PKG_KELMA.SET_EMPRESA(?) FROM DUAL"), {empresa});
}

QString caminhoPadraoModulo()
{
    // The library's full file name: the bare "apuracao" would find the executable itself.
#if defined(Q_OS_WIN)
    const QString arquivo = QStringLiteral("apuracao.dll");
#elif defined(Q_OS_MACOS)
    const QString arquivo = QStringLiteral("libapuracao.dylib");
#else
    const QString arquivo = QStringLiteral("libapuracao.so");
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(arquivo);
}

// An empty path means the library beside the executable. The object is complete only when all
// three functions were found, so callers need not test the pointers.
BibliotecaModulo::BibliotecaModulo(const QString& caminho)
{
    biblioteca_.setFileName(caminho.isEmpty() ? caminhoPadraoModulo() : caminho);
    if (!biblioteca_.load())
        throw db::Erro(QStringLiteral("Não foi possível carregar o módulo %1: %2").arg(biblioteca_.fileName(), biblioteca_.errorString()));
    DBSync = reinterpret_cast<FuncaoDBSync>(biblioteca_.resolve("DBSync"));
    Ex_F_ApuracaoContabil = reinterpret_cast<FuncaoEx_F_ApuracaoContabil>(biblioteca_.resolve("Ex_F_ApuracaoContabil"));
    LibExit = reinterpret_cast<FuncaoLibExit>(biblioteca_.resolve("LibExit"));
    if (!DBSync || !Ex_F_ApuracaoContabil || !LibExit)
        throw db::Erro(QStringLiteral("O módulo %1 não exporta DBSync, Ex_F_ApuracaoContabil e LibExit.").arg(biblioteca_.fileName()));
}

int executa(const OpcoesHost& opcoes)
{
    const db::EspecBanco espec = db::EspecBanco::deTexto(opcoes.banco);
    // Comes before the connection is opened, because SQLite normally creates a file that is
    // missing.
    espec.exigeExistente();
    ConexaoHost conexao(espec);
    exigeEsquema(conexao.nome());
    gravaParametrosSessao(conexao.nome(), parametrosSessao(opcoes));
    defineEmpresaSessao(conexao.nome(), opcoes.empresa);
    // Declared after `conexao`, so it is destroyed first and the connection is closed last.
    BibliotecaModulo modulo(opcoes.biblioteca);
    // The handle keeps only a pointer into these bytes, so they need a variable that outlives the
    // calls below.
    const QByteArray nome = conexao.nome().toUtf8();
    HandleBancoHost handle{nome.constData()};
    // The module must know the connection before its form opens, and `LibExit` comes once the form
    // call has returned.
    modulo.DBSync(nullptr, &handle, nullptr);
    modulo.Ex_F_ApuracaoContabil(nullptr, opcoes.modal ? 1 : 0);
    modulo.LibExit();
    return 0;
}

} // namespace host
