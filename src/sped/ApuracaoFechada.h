#pragma once

#include <QString>

namespace sped {

// The refusal to keep a generated file in a closing that is no longer closed
// (reopened while the file was being made).
QString ApuracaoNaoFechada(qint64 idApuracao);

// Keeps the file `caminho` in the closing as its generated `tipo` file ("ECD",
// "ECF": the columns <tipo>_ARQUIVO_GERADO, USUARIO_<tipo> and
// ULTIMA_DATA_GERACAO_<tipo>), with who generated it and when, never one
// without the others. Refused with ApuracaoNaoFechada when the closing is not
// closed any more.
void GuardaNaApuracao(qint64 idApuracao, const QString& tipo, const QString& caminho);

} // namespace sped
