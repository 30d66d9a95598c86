#pragma once

#include <QString>

namespace modulo {

// The operating system's reason for a failed file operation, in Portuguese.
QString RazaoSistema(int codigoErro);

} // namespace modulo
