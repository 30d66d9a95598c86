#include "verifica/VerificacaoGerado.h"

#include "sped/VerificacaoGerado.h"
#include "verifica/Verificador.h"

namespace verifica {

ui::ArquivoVerificado verificaGerado(const QString& arquivo, const std::function<void(int percentual)>& aoAvancar)
{
    ui::ArquivoVerificado v;
    v.arquivo = arquivo;
    const Resumo r = verificaArquivo(arquivo, {}, [&](const Problema& p) {
        if (v.problemas.size() < PROBLEMAS_LISTADOS) v.problemas << p.mensagem();
        else ++v.naoListados;
    }, 10, nullptr, aoAvancar);
    v.verificado = true;
    v.erros = r.erros;
    v.resumo = r.texto();
    return v;
}

namespace {

// Every generator ends with the check of its file: installed as the module's library loads,
// before any generation can run (the library carries this layer whole).
[[maybe_unused]] const bool instalada = [] {
    sped::defineVerificacaoDeArquivo([](const QString& arquivo, const sped::AoAvancarVerificacao& aoAvancar) {
        return verificaGerado(arquivo, aoAvancar);
    });
    return true;
}();

} // namespace

} // namespace verifica
