#include "sped/SegundaPassagem.h"

#include "platform/db/Erro.h"
#include "sped/ArquivoNovo.h"
#include "sped/ErroSistema.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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

[[noreturn]] void falhaInsercao(int codigo)
{
    throw db::Erro(QStringLiteral("Não foi possível ler as linhas guardadas à parte do arquivo: %1.").arg(RazaoSistema(codigo)));
}

// Reads `tamanho` bytes at `posicao` of a descriptor, whatever the system hands at a time.
void leTudo(int descritor, char* destino, qint64 tamanho, qint64 posicao)
{
    while (tamanho > 0) {
        const ssize_t n = ::pread(descritor, destino, std::size_t(tamanho), off_t(posicao));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) falhaInsercao(errno);
        if (n == 0) falhaInsercao(EIO);
        destino += n;
        tamanho -= n;
        posicao += n;
    }
}

// The work file as the pass reads it: its bytes, with the inserted lines (when there are
// any) in their place.
class Entrada {
public:
    Entrada(QFile& arquivo, const Insercao& insercao) : arquivo_(arquivo), insercao_(insercao) {}

    // Up to `maximo` bytes into `destino`; fewer only at the end. Raises on failure.
    qint64 le(char* destino, qint64 maximo)
    {
        qint64 total = 0;
        while (total < maximo) {
            const bool temInsercao = insercao_.posicao >= 0;
            if (temInsercao && lidoArquivo_ == insercao_.posicao && lidoInsercao_ < insercao_.tamanho) {
                const qint64 n = std::min(maximo - total, insercao_.tamanho - lidoInsercao_);
                leTudo(insercao_.descritor, destino + total, n, lidoInsercao_);
                lidoInsercao_ += n;
                total += n;
                continue;
            }
            qint64 limite = maximo - total;
            if (temInsercao && lidoArquivo_ < insercao_.posicao) limite = std::min(limite, insercao_.posicao - lidoArquivo_);
            const qint64 n = arquivo_.read(destino + total, limite);
            if (n < 0 || arquivo_.error() != QFile::NoError) falhaLeitura(arquivo_);
            if (n == 0) {
                // A work file that ends before the place of its inserted lines is not the one written.
                if (temInsercao && lidoArquivo_ < insercao_.posicao) falhaInsercao(EIO);
                break;
            }
            lidoArquivo_ += n;
            total += n;
        }
        return total;
    }

    qint64 tamanho() const { return arquivo_.size() + (insercao_.posicao >= 0 ? insercao_.tamanho : 0); }

private:
    QFile& arquivo_;
    const Insercao& insercao_;
    qint64 lidoArquivo_ = 0;
    qint64 lidoInsercao_ = 0;
};

// Copies `entrada` to `saida` in large blocks of whole lines. Nearly every line holds no
// placeholder: a block goes out as it was read unless `tocaBloco(bloco, linhas antes dele,
// linhas nele)` says it holds one; such a block is taken apart into the same lines a
// line-by-line reading gives (each with its break; the last one perhaps without), and
// `trataLinha(linha, número da linha a partir de 1)` may change each.
template <typename TocaBloco, typename TrataLinha>
void copiaEmBlocos(Entrada& entrada, QFile& saida, const QString& nome, TocaBloco tocaBloco, TrataLinha trataLinha)
{
    constexpr qint64 BLOCO = 1 << 20;
    QByteArray pendente;
    qint64 antes = 0;
    for (;;) {
        QByteArray bloco = std::move(pendente);
        const qsizetype jaLido = bloco.size();
        bloco.resize(jaLido + BLOCO);
        const qint64 lido = entrada.le(bloco.data() + jaLido, BLOCO);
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

void SubstituiMarcadores(TipoSegundaPassagem tipo, const NomesArquivo& nomes, const std::vector<Marcador>& marcadores,
                         const Insercao& insercao)
{
    QFile arquivoTrabalho(nomes.trabalho);
    if (!arquivoTrabalho.open(QIODevice::ReadOnly)) falhaLeitura(arquivoTrabalho);
    Entrada entrada(arquivoTrabalho, insercao);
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
        QByteArray tudo(entrada.tamanho(), Qt::Uninitialized);
        tudo.resize(entrada.le(tudo.data(), tudo.size()));
        // A work file grown since it was measured is read whole all the same.
        for (char resto[1 << 16]; const qint64 n = entrada.le(resto, sizeof resto);) tudo.append(resto, n);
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
        // Line by line: each line, with its break, has every placeholder replaced.
        copiaEmBlocos(
            entrada, saida, temporario.caminho, [](const QByteArray&, qint64, qint64) { return true; },
            [&](QByteArray& linha, qint64) {
                for (const Marcador& m : marcadores) linha.replace(m.texto, m.valor);
            });
    }
    if (!saida.flush() || saida.error() != QFile::NoError) falhaGravacao(saida, temporario.caminho);
    saida.close();
    arquivoTrabalho.close();
    // One step replaces the final file: an earlier one stays whole until then.
    PublicaSobre(temporario.caminho, nomes.final);
    removeTemporario.ativo = false;
    QFile::remove(nomes.trabalho);
}

void InsereNoArquivo(const QString& trabalho, const Insercao& insercao)
{
    if (insercao.posicao < 0 || insercao.tamanho == 0) return;
    const int f = ::open(QFile::encodeName(trabalho).constData(), O_RDWR);
    if (f < 0)
        throw db::Erro(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.").arg(trabalho, RazaoSistema(errno)));
    struct Fecha {
        int f;
        ~Fecha() { ::close(f); }
    } fecha{f};
    const auto falha = [&](int codigo) {
        throw db::Erro(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.").arg(trabalho, RazaoSistema(codigo)));
    };
    const auto grava = [&](const char* dados, qint64 tamanho, qint64 posicao) {
        while (tamanho > 0) {
            const ssize_t n = ::pwrite(f, dados, std::size_t(tamanho), off_t(posicao));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) falha(n < 0 ? errno : EIO);
            dados += n;
            tamanho -= n;
            posicao += n;
        }
    };
    const off_t fim = ::lseek(f, 0, SEEK_END);
    if (fim < 0) falha(errno);
    if (fim < insercao.posicao) falha(EIO);
    // The lines after the place move forward by the inserted size, the last block first, so
    // that no byte is overwritten before it was moved; then the inserted lines fill the gap.
    constexpr qint64 BLOCO = 1 << 20;
    QByteArray bloco(BLOCO, Qt::Uninitialized);
    for (qint64 ate = fim; ate > insercao.posicao;) {
        const qint64 n = std::min(BLOCO, ate - insercao.posicao);
        try {
            leTudo(f, bloco.data(), n, ate - n);
        } catch (const db::Erro&) {
            falha(errno ? errno : EIO);
        }
        grava(bloco.constData(), n, ate - n + insercao.tamanho);
        ate -= n;
    }
    for (qint64 feito = 0; feito < insercao.tamanho;) {
        const qint64 n = std::min(BLOCO, insercao.tamanho - feito);
        leTudo(insercao.descritor, bloco.data(), n, feito);
        grava(bloco.constData(), n, insercao.posicao + feito);
        feito += n;
    }
}

} // namespace sped
