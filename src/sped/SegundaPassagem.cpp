#include "sped/SegundaPassagem.h"

#include "platform/db/Erro.h"
#include "sped/ArquivoNovo.h"
#include "sped/ErroSistema.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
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

// The line breaks in `bytes`.
qint64 contaQuebras(const QByteArray& bytes)
{
    qint64 n = 0;
    const char* p = bytes.constData();
    const char* const fim = p + bytes.size();
    while (p < fim && (p = static_cast<const char*>(std::memchr(p, '\n', size_t(fim - p))))) {
        ++n;
        ++p;
    }
    return n;
}

// Copies `entrada` to `saida` in large blocks of whole lines. Nearly every line holds no
// placeholder: a block goes out as it was read unless `tocaBloco(bloco, linhas antes dele,
// linhas nele)` says it holds one; such a block is taken apart into the same lines a
// line-by-line reading gives (each with its break; the last one perhaps without), and
// `trataLinha(linha, número da linha a partir de 1)` may change each.
template <typename TocaBloco, typename TrataLinha>
void copiaEmBlocos(QFile& entrada, QFile& saida, const QString& nome, TocaBloco tocaBloco, TrataLinha trataLinha)
{
    constexpr qint64 BLOCO = 1 << 20;
    QByteArray pendente;
    qint64 antes = 0;
    for (;;) {
        QByteArray bloco = std::move(pendente);
        const qsizetype jaLido = bloco.size();
        bloco.resize(jaLido + BLOCO);
        const qint64 lido = entrada.read(bloco.data() + jaLido, BLOCO);
        if (lido < 0 || entrada.error() != QFile::NoError) falhaLeitura(entrada);
        bloco.resize(jaLido + lido);
        const bool fim = lido == 0;
        // Whole lines only; the rest waits for the next block (or is the last line).
        const qsizetype corte = fim ? bloco.size() : bloco.lastIndexOf('\n') + 1;
        pendente = bloco.mid(corte);
        bloco.truncate(corte);
        if (bloco.isEmpty()) {
            if (fim) break;
            continue;
        }
        const qint64 linhas = contaQuebras(bloco) + (bloco.endsWith('\n') ? 0 : 1);
        if (!tocaBloco(bloco, antes, linhas)) {
            grava(saida, bloco, nome);
        } else {
            qint64 numero = antes;
            for (qsizetype inicio = 0; inicio < bloco.size();) {
                const qsizetype quebra = bloco.indexOf('\n', inicio);
                const qsizetype fimLinha = quebra < 0 ? bloco.size() : quebra + 1;
                QByteArray linha = bloco.mid(inicio, fimLinha - inicio);
                trataLinha(linha, ++numero);
                grava(saida, linha, nome);
                inicio = fimLinha;
            }
        }
        antes += linhas;
    }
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
        copiaEmBlocos(
            entrada, saida, temporario.caminho,
            [&](const QByteArray& bloco, qint64, qint64) {
                return std::any_of(marcadores.begin(), marcadores.end(),
                                   [&](const Marcador& m) { return bloco.contains(m.texto); });
            },
            [&](QByteArray& linha, qint64) {
                for (const Marcador& m : marcadores) linha.replace(m.texto, m.valor);
            });
    } else if (tipo == TipoSegundaPassagem::PorNumeroDeLinha) {
        copiaEmBlocos(
            entrada, saida, temporario.caminho,
            [&](const QByteArray&, qint64 antes, qint64 linhas) {
                return std::any_of(marcadores.begin(), marcadores.end(),
                                   [&](const Marcador& m) { return m.linha > antes && m.linha <= antes + linhas; });
            },
            [&](QByteArray& linha, qint64 numero) {
                for (const Marcador& m : marcadores)
                    if (m.linha == numero) {
                        substituiPrimeiro(linha, m);
                        break;
                    }
            });
    } else {
        qint64 numero = 0;
        while (!entrada.atEnd()) {
            QByteArray linha = entrada.readLine();
            if (linha.isEmpty() && entrada.error() != QFile::NoError) break;
            ++numero;
            for (const Marcador& m : marcadores) linha.replace(m.texto, m.valor);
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
