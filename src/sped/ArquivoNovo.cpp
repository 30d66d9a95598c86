/*
 * Creates a work file under a unique name and later moves it over its target. The caller writes
 * the content between the two calls and has to flush it first, because PublicaSobre opens the file
 * again by name and syncs what the system already holds. Both throw db::Erro carrying the system's
 * reason.
 */
#include "sped/ArquivoNovo.h"

#include "platform/db/Erro.h"
#include "sped/ErroSistema.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sped {

namespace {

[[noreturn]] void falha(const char* texto, const QString& caminho, int codigo)
{
    throw db::Erro(QCoreApplication::translate("sped", texto).arg(caminho, RazaoSistema(codigo)));
}

// The permissions a new file gets from this process (0666 less the umask).
mode_t permissoesDeArquivoNovo()
{
    // umask returns the old mask only while setting another, so the second call puts it back. A
    // mask of 022 gives 0644.
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return 0666 & ~mascara;
}

} // namespace

ArquivoNovo CriaArquivoNovo(const QString& modelo)
{
    // The unique part goes before the extension of the file's own name, never
    // into a folder's name ("notas.txt.d/ECD" keeps its folder).
    const qsizetype barra = modelo.lastIndexOf(u'/');
    qsizetype ponto = modelo.lastIndexOf(u'.');
    // A name with no dot, or with its dot in first place (".txt"), has no extension: the random
    // part goes at the end.
    if (ponto <= barra + 1) ponto = modelo.size();
    const QString sufixo = modelo.mid(ponto);
    QByteArray nome = QFile::encodeName(modelo.left(ponto) + QStringLiteral("_XXXXXX") + sufixo);
    errno = 0;
    // mkstemps wants the suffix length in encoded bytes and fills in the X's inside `nome`, so the
    // real name is read back from there.
    const int fd = ::mkstemps(nome.data(), int(QFile::encodeName(sufixo).size()));
    if (fd < 0) falha(QT_TRANSLATE_NOOP("sped", "Não foi possível criar o arquivo \"%1\": %2."), modelo, errno);
    return {QFile::decodeName(nome), fd};
}

void PublicaSobre(const QString& trabalho, const QString& alvo)
{
    const QByteArray origem = QFile::encodeName(trabalho);
    const QByteArray destino = QFile::encodeName(alvo);
    const char* gravar = QT_TRANSLATE_NOOP("sped", "Não foi possível gravar o arquivo \"%1\": %2.");
    errno = 0;
    const int fd = ::open(origem.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) falha(gravar, alvo, errno);
    struct stat anterior {};
    const mode_t modo = ::stat(destino.constData(), &anterior) == 0 ? (anterior.st_mode & 07777) : permissoesDeArquivoNovo();
    errno = 0;
    if (::fchmod(fd, modo) != 0 || ::fsync(fd) != 0) {
        // close may overwrite errno, so the code is saved first.
        const int codigo = errno;
        ::close(fd);
        falha(gravar, alvo, codigo);
    }
    ::close(fd);
    errno = 0;
    if (std::rename(origem.constData(), destino.constData()) != 0) falha(gravar, alvo, errno);
    // The new name is durable only once its folder is.
    const qsizetype barra = alvo.lastIndexOf(u'/');
    const QByteArray pasta = QFile::encodeName(barra > 0 ? alvo.left(barra) : barra == 0 ? QStringLiteral("/") : QStringLiteral("."));
    if (const int dir = ::open(pasta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace sped
