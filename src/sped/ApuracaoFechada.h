#pragma once

#include <QString>

namespace sped {

// The refusal to keep a generated file in a closing that is no longer closed
// (reopened while the file was being made).
QString ApuracaoNaoFechada(qint64 idApuracao);

} // namespace sped
