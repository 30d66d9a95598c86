#include "platform/db/EspecBanco.h"

#include "platform/db/Erro.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

namespace db {

namespace {

// Another way of naming a server (a libpq keyword string "host=... password=...",
// a "jdbc:" or "pgsql:" address, a URI with one slash) is no file path: taken as
// one, it would create a SQLite file whose name holds the password. A drive
// letter ("C:") is one character and stays a path.
bool enderecoNaoSuportado(const QString& texto)
{
    static const QRegularExpression esquema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    static const QRegularExpression palavraChave(QStringLiteral("(^|\\s)[A-Za-z_]+\\s*="));
    return esquema.match(texto).hasMatch() || palavraChave.match(texto).hasMatch();
}

// Without a limit of its own, a server that does not answer keeps the command waiting forever.
constexpr const char* TEMPO_CONEXAO_PADRAO = "connect_timeout=10";

} // namespace

EspecBanco EspecBanco::deTexto(const QString& texto)
{
    EspecBanco e;
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        e.arquivo = caminhoPadrao();
        return e;
    }
    if (!t.startsWith(QStringLiteral("postgresql://"), Qt::CaseInsensitive)
        && !t.startsWith(QStringLiteral("postgres://"), Qt::CaseInsensitive)) {
        // The text is not repeated: it may hold a password.
        if (enderecoNaoSuportado(t))
            throw Erro(QStringLiteral("Banco de dados não reconhecido: informe o caminho de um arquivo SQLite ou um "
                                      "endereço postgresql://usuario@servidor:porta/banco."));
        e.arquivo = t;
        return e;
    }
    e.motor = Motor::PostgreSQL;
    const QUrl url(t, QUrl::StrictMode);
    if (!url.isValid())
        throw Erro(QStringLiteral("Endereço de banco de dados inválido: %1").arg(url.toString(QUrl::RemovePassword)));
    e.host = url.host();
    e.porta = url.port(-1);
    e.usuario = url.userName();
    e.senha = url.password();
    e.banco = url.path().mid(1);
    QStringList opcoes;
    const QUrlQuery consulta(url);
    for (const auto& [chave, valor] : consulta.queryItems(QUrl::FullyDecoded)) {
        if (chave == QStringLiteral("host")) e.host = valor;          // a socket folder
        else if (chave == QStringLiteral("port")) e.porta = valor.toInt();
        else if (chave == QStringLiteral("user")) e.usuario = valor;
        else if (chave == QStringLiteral("password")) e.senha = valor;
        else if (chave == QStringLiteral("dbname")) e.banco = valor;
        else opcoes << chave + u'=' + valor;
    }
    if (!consulta.hasQueryItem(QStringLiteral("connect_timeout"))) opcoes << QString::fromLatin1(TEMPO_CONEXAO_PADRAO);
    e.opcoes = opcoes.join(u';');
    return e;
}

QString EspecBanco::caminhoPadrao()
{
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (pasta.isEmpty()) pasta = QDir::homePath();
    return QDir(pasta).filePath(QStringLiteral("apuracao-contabil/apuracao.db"));
}

void EspecBanco::exigeExistente() const
{
    if (motor != Motor::SQLite || QFileInfo::exists(arquivo)) return;
    throw Erro(QCoreApplication::translate("db", "O banco de dados \"%1\" não existe. Um banco novo é criado por "
                                                 "\"apuracao init\" ou \"apuracao demo\".")
                   .arg(QDir::toNativeSeparators(arquivo)));
}

QString EspecBanco::descricao() const
{
    if (motor == Motor::SQLite) return QDir::toNativeSeparators(arquivo);
    QString d = QStringLiteral("postgresql://");
    if (!usuario.isEmpty()) d += usuario + u'@';
    if (!host.startsWith(u'/')) d += host;
    if (porta > 0) d += u':' + QString::number(porta);
    d += u'/' + banco;
    if (host.startsWith(u'/')) d += QStringLiteral("?host=") + host;
    return d;
}

} // namespace db
