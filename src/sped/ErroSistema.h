#pragma once

#include <QString>

namespace sped {

// The operating system's reason for a failed file operation, in Portuguese.
QString RazaoSistema(int codigoErro);

} // namespace sped
