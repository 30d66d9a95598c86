#pragma once

#include <QStringList>

namespace cli {

// Runs one command of the command line; returns the exit code. Errors are thrown
// as db::Erro with the Portuguese message.
int executa(const QStringList& argumentos);

} // namespace cli
