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

[[noreturn]] void falhaGravacao(QFile& f)
{
    throw db::Erro(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.").arg(f.fileName(), RazaoArquivo(f)));
}

[[noreturn]] void falhaLeitura(QFile& f)
{
    throw db::Erro(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.").arg(f.fileName(), RazaoArquivo(f)));
}

void grava(QFile& saida, const QByteArray& bytes)
{
    if (saida.write(bytes) != bytes.size()) falhaGravacao(saida);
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
        bool ativo = true;
        ~Remove() { if (ativo) f.remove(); }
    } removeTemporario{saida};

    if (tipo == TipoSegundaPassagem::ArquivoInteiro) {
        QByteArray tudo = entrada.readAll();
        if (entrada.error() != QFile::NoError) falhaLeitura(entrada);
        for (const Marcador& m : marcadores) tudo.replace(m.texto, m.valor);
        grava(saida, tudo);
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
            grava(saida, linha);
        }
        if (entrada.error() != QFile::NoError) falhaLeitura(entrada);
    }
    if (!saida.flush() || saida.error() != QFile::NoError) falhaGravacao(saida);
    saida.close();
    entrada.close();
    // One step replaces the final file: an earlier one stays whole until then.
    PublicaSobre(temporario.caminho, nomes.final);
    removeTemporario.ativo = false;
    QFile::remove(nomes.trabalho);
}

} // namespace sped
