/*
 * Files are read, written and compared as raw bytes, so encoding and line ends count; text is
 * decoded just for the message. The comparison tests the whole content first and looks for the
 * differing line after that fails.
 */
#include "support/Esperado.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QStringDecoder>

namespace teste {

namespace {

bool grava(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QString legivel(const QByteArray& linha)
{
    // Qt may lack this codec on some builds; Latin-1 then keeps the message readable.
    QStringDecoder d("windows-1252");
    return d.isValid() ? QString(d.decode(linha)) : QString::fromLatin1(linha);
}

} // namespace

QByteArray leArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString comparaComEsperado(const QByteArray& obtido, const QString& pasta, const QString& nome)
{
    const QString caminho = QDir(pasta).filePath(nome);
    if (qEnvironmentVariable("APURACAO_ATUALIZA_ESPERADOS") == QLatin1String("1")) {
        QDir().mkpath(pasta);
        return grava(caminho, obtido) ? QString() : QStringLiteral("não foi possível gravar %1").arg(caminho);
    }
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("arquivo esperado %1 ausente (gere-o com APURACAO_ATUALIZA_ESPERADOS=1)").arg(caminho);
    const QByteArray esperado = f.readAll();
    if (esperado == obtido) return {};
    grava(QDir::current().filePath(nome), obtido);
    const QList<QByteArray> a = esperado.split('\n');
    const QList<QByteArray> b = obtido.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        // Past the end of the shorter file, value gives an empty line instead of failing.
        const QByteArray la = a.value(i), lb = b.value(i);
        if (la != lb)
            return QStringLiteral("%1 difere na linha %2:\n  esperado: %3\n  obtido:   %4\n(obtido gravado em %5)")
                .arg(nome).arg(i + 1).arg(legivel(la.trimmed()), legivel(lb.trimmed()), QDir::current().filePath(nome));
    }
    // Reached when the padding hides the difference: "a" and "a\n" split into equal lines once the
    // missing one counts as empty.
    return QStringLiteral("%1 difere (finais de linha)").arg(nome);
}

} // namespace teste
