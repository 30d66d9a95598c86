#include "platform/db/EspecBanco.h"

#include "platform/db/Erro.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

namespace db {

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
    e.opcoes = opcoes.join(u';');
    return e;
}

QString EspecBanco::caminhoPadrao()
{
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (pasta.isEmpty()) pasta = QDir::homePath();
    return QDir(pasta).filePath(QStringLiteral("apuracao-contabil/apuracao.db"));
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
