/*
 * Holds the one installed check of generated files and runs it when a generation ends. While it
 * runs, its percentage is passed on as progress. Its result, or a substitute made from what it
 * threw, then goes to the person with the generator's own notice.
 */
#include "sped/VerificacaoGerado.h"

#include <QCoreApplication>
#include <utility>

namespace sped {

namespace {

VerificacaoDeArquivo& instalada()
{
    // Built on the first call, so a module may install its check while loading, whatever the order
    // of static initialisation.
    static VerificacaoDeArquivo v;
    return v;
}

} // namespace

VerificacaoDeArquivo defineVerificacaoDeArquivo(VerificacaoDeArquivo verificacao)
{
    return std::exchange(instalada(), std::move(verificacao));
}

void anunciaArquivoGerado(ui::Interacao& interacao, const QString& arquivo, const QString& concluido, const QString& titulo)
{
    if (!instalada()) {
        interacao.informacao(concluido, titulo);
        return;
    }
    ui::ArquivoVerificado v;
    // A large file takes a while to read again: the person sees how far it went.
    interacao.progresso(QCoreApplication::translate("sped::VerificacaoGerado", "Verificando o arquivo..."));
    const auto aoAvancar = [&](int percentual) {
        interacao.progresso(QCoreApplication::translate("sped::VerificacaoGerado", "Verificando o arquivo... %1%").arg(percentual));
    };
    try {
        v = instalada()(arquivo, aoAvancar);
    } catch (const std::exception& e) {
        v = {};
        // A check that throws still gives a result to show: the file's name, with the reason as
        // summary.
        v.arquivo = arquivo;
        v.resumo = QString::fromUtf8(e.what());
    } catch (...) {
        v = {};
        v.arquivo = arquivo;
        v.resumo = QCoreApplication::translate("sped::VerificacaoGerado", "falha inesperada ao ler o arquivo.");
    }
    interacao.progresso(QString());
    interacao.arquivoGerado(concluido, v, titulo);
}

} // namespace sped
