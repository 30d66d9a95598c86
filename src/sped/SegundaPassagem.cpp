#include "sped/SegundaPassagem.h"

#include "platform/db/Erro.h"
#include "sped/ErroSistema.h"

#include <QFile>
#include <cerrno>
#include <cstdio>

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
    QFile saida(nomes.temporario);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw db::Erro(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2.").arg(nomes.temporario, RazaoArquivo(saida)));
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
    errno = 0;
    if (std::rename(QFile::encodeName(nomes.temporario).constData(), QFile::encodeName(nomes.final).constData()) != 0)
        throw db::Erro(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
                           .arg(nomes.final, sped::RazaoSistema(errno)));
    removeTemporario.ativo = false;
    QFile::remove(nomes.trabalho);
}

} // namespace sped
