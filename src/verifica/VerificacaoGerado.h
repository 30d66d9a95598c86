#pragma once

#include "platform/ui/Interacao.h"

#include <QString>
#include <functional>

namespace verifica {

// How many problems a generation keeps to show; the rest are only counted.
constexpr int PROBLEMAS_LISTADOS = 5000;

// The check of a file just generated, as the person is shown it: the summary and the problems,
// a fault repeated on many lines shown a few times and then counted in one message.
// Throws db::Erro when the file cannot be read or names no layout the checker knows.
// `aoAvancar` is told how far the reading went, in percent.
ui::ArquivoVerificado verificaGerado(const QString& arquivo, const std::function<void(int percentual)>& aoAvancar = {});

} // namespace verifica
