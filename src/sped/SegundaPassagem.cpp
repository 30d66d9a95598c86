#include "sped/SegundaPassagem.h"

#include "platform/db/Erro.h"
#include "sped/ArquivoNovo.h"
#include "sped/ErroSistema.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace sped {

namespace {

void substituiPrimeiro(QByteArray& linha, const Marcador& m)
{
    const qsizetype pos = linha.indexOf(m.texto);
    if (pos >= 0) linha.replace(pos, m.texto.size(), m.valor);
}

// A placeholder that spans a line break would be cut by the pass in blocks, and an empty
// one is found everywhere: either takes the pass line by line.
bool semQuebraDeLinha(const std::vector<Marcador>& marcadores)
{
    for (const Marcador& m : marcadores)
        if (m.texto.isEmpty() || m.texto.contains('\n')) return false;
    return true;
}

// `f` opened on a descriptor keeps no name of its own: the caller gives it.
[[noreturn]] void falhaGravacao(QFile& f, const QString& nome)
{
    throw db::Erro(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.").arg(nome, RazaoArquivo(f)));
}

[[noreturn]] void falhaLeitura(QFile& f)
{
    throw db::Erro(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.").arg(f.fileName(), RazaoArquivo(f)));
}

void grava(QFile& saida, const QByteArray& bytes, const QString& nome)
{
    if (saida.write(bytes) != bytes.size()) falhaGravacao(saida, nome);
}

} // namespace

void SubstituiMarcadores(TipoSegundaPassagem tipo, const NomesArquivo& nomes, const std::vector<Marcador>& marcadores)
{
    QFile entrada(nomes.trabalho);
    if (!entrada.open(QIODevice::ReadOnly)) falhaLeitura(entrada);
    const ArquivoNovo temporario = CriaArquivoNovo(nomes.temporario);
    QFile saida(temporario.caminho);
    if (!saida.open(temporario.descritor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(temporario.descritor);
        QFile::remove(temporario.caminho);
        throw db::Erro(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2.").arg(temporario.caminho, RazaoArquivo(saida)));
    }
    struct Remove {
        QFile& f;
        QString nome;
        bool ativo = true;
        // By name: a file whose buffered bytes cannot be flushed (a full disk) is not
        // removed by QFile::remove, and a cut-off copy must never stay.
        ~Remove()
        {
            if (!ativo) return;
            f.close();
            QFile::remove(nome);
        }
    } removeTemporario{saida, temporario.caminho};

    if (tipo == TipoSegundaPassagem::ArquivoInteiro) {
        QByteArray tudo = entrada.readAll();
        if (entrada.error() != QFile::NoError) falhaLeitura(entrada);
        for (const Marcador& m : marcadores) tudo.replace(m.texto, m.valor);
        grava(saida, tudo, temporario.caminho);
    } else if (tipo == TipoSegundaPassagem::LinhaALinha && semQuebraDeLinha(marcadores)) {
        // Nearly every line holds no placeholder: the file goes in large blocks, and only a
        // block where some placeholder appears is taken apart line by line.
        constexpr qint64 BLOCO = 4 << 20;
        QByteArray pendente;
        for (;;) {
            QByteArray bloco = entrada.read(BLOCO);
            if (entrada.error() != QFile::NoError) falhaLeitura(entrada);
            const bool fim = bloco.isEmpty();
            if (!pendente.isEmpty()) bloco.prepend(pendente);
            // Whole lines only; the rest waits for the next block (or is the last line).
            const qsizetype corte = fim ? bloco.size() : bloco.lastIndexOf('\n') + 1;
            pendente = bloco.mid(corte);
            bloco.truncate(corte);
            if (bloco.isEmpty() && fim) break;
            bool algum = false;
            for (const Marcador& m : marcadores) algum = algum || bloco.contains(m.texto);
            if (!algum) {
                grava(saida, bloco, temporario.caminho);
                continue;
            }
            for (qsizetype inicio = 0; inicio < bloco.size();) {
                const qsizetype quebra = bloco.indexOf('\n', inicio);
                const qsizetype fimLinha = quebra < 0 ? bloco.size() : quebra + 1;
                QByteArray linha = bloco.mid(inicio, fimLinha - inicio);
                for (const Marcador& m : marcadores) linha.replace(m.texto, m.valor);
                grava(saida, linha, temporario.caminho);
                inicio = fimLinha;
            }
        }
    } else {
        qint64 numero = 0;
        while (!entrada.atEnd()) {
            QByteArray linha = entrada.readLine();
            if (linha.isEmpty() && entrada.error() != QFile::NoError) break;
            ++numero;
            for (const Marcador& m : marcadores) {
                if (tipo == TipoSegundaPassagem::LinhaALinha) {
                    linha.replace(m.texto, m.valor);
                } else if (m.linha == numero) {
                    substituiPrimeiro(linha, m);
                    break;
                }
            }
            grava(saida, linha, temporario.caminho);
        }
        if (entrada.error() != QFile::NoError) falhaLeitura(entrada);
    }
    if (!saida.flush() || saida.error() != QFile::NoError) falhaGravacao(saida, temporario.caminho);
    saida.close();
    entrada.close();
    // One step replaces the final file: an earlier one stays whole until then.
    PublicaSobre(temporario.caminho, nomes.final);
    removeTemporario.ativo = false;
    QFile::remove(nomes.trabalho);
}

} // namespace sped
