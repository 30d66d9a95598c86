#pragma once

#include <QFileDevice>
#include <QString>
#include <cerrno>

namespace sped {

// The operating system's reason for a failed file operation, in Portuguese.
QString RazaoSistema(int codigoErro);

// Why an operation on `arquivo` just failed, in Portuguese: the system's reason
// when it left one (read errno before anything else runs), else the kind of
// failure the file reports. Qt's own text is English and never reaches the user.
QString RazaoArquivo(const QFileDevice& arquivo, int codigoErro = errno);

} // namespace sped
