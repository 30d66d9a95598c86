#pragma once

#include "platform/ui/Interacao.h"

#include <QString>
#include <functional>

namespace sped {

// The check of a file a generator has just written. The checker sits above the generators
// (it reads their layout descriptions), so it installs itself here when the module loads;
// without one (a benchmark timing the generator alone) files are not checked.
// It tells how far it has read, in percent, through `aoAvancar`.
using AoAvancarVerificacao = std::function<void(int percentual)>;
using VerificacaoDeArquivo = std::function<ui::ArquivoVerificado(const QString& arquivo, const AoAvancarVerificacao& aoAvancar)>;

// Installs `verificacao` and returns the one it replaces.
VerificacaoDeArquivo defineVerificacaoDeArquivo(VerificacaoDeArquivo verificacao);

// The end of a generation, for every generator and every screen: checks `arquivo` and tells
// the person through `interacao` (ui::Interacao::arquivoGerado). `concluido` is the run's own
// notice of success; without a check installed it is shown as it is. Never throws: the file
// is written and kept whatever the check finds or fails to do.
void anunciaArquivoGerado(ui::Interacao& interacao, const QString& arquivo, const QString& concluido,
                          const QString& titulo = {});

} // namespace sped
