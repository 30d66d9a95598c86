/*
 * Turns errno values and Qt file error kinds into Portuguese phrases without capital or final
 * period, since callers place them inside their own sentences. The Qt function passes any nonzero
 * code to the errno function and falls back on Qt's coarser kinds when the code is 0.
 */
#include "sped/ErroSistema.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace sped {

QString RazaoSistema(int codigoErro)
{
    switch (codigoErro) {
    case EACCES:
    case EPERM: return QCoreApplication::translate("sped", "permissão negada");
    case ENOENT: return QCoreApplication::translate("sped", "a pasta ou o arquivo não existe");
    case ENOTDIR: return QCoreApplication::translate("sped", "uma parte do caminho não é uma pasta");
    case EISDIR: return QCoreApplication::translate("sped", "o caminho indicado é uma pasta");
    case ENOSPC: return QCoreApplication::translate("sped", "não há espaço livre no disco");
#ifdef EDQUOT
    // The guard lets this compile on systems that do not define EDQUOT.
    case EDQUOT: return QCoreApplication::translate("sped", "a cota de disco foi excedida");
#endif
    case EROFS: return QCoreApplication::translate("sped", "o disco é somente leitura");
    case EIO: return QCoreApplication::translate("sped", "erro de leitura ou gravação no dispositivo");
    case ENAMETOOLONG: return QCoreApplication::translate("sped", "o nome do arquivo é longo demais");
    case EMFILE:
    case ENFILE: return QCoreApplication::translate("sped", "há arquivos abertos demais");
    case EFBIG: return QCoreApplication::translate("sped", "o arquivo excede o tamanho máximo permitido");
    case EBUSY:
    case ETXTBSY: return QCoreApplication::translate("sped", "o arquivo está em uso");
    case EEXIST: return QCoreApplication::translate("sped", "o arquivo já existe");
    case EXDEV: return QCoreApplication::translate("sped", "origem e destino estão em discos diferentes");
    default:
        // Codes without a phrase keep their number and the C library's text, which comes in the
        // locale's encoding. The number is filled in first, so %2 is still free for that text.
        return QCoreApplication::translate("sped", "erro do sistema %1 (%2)").arg(codigoErro).arg(QString::fromLocal8Bit(std::strerror(codigoErro)));
    }
}

QString RazaoArquivo(const QFileDevice& arquivo, int codigoErro)
{
    // Successful calls do not clear errno. A caller relying on the default argument has to zero it
    // before the operation, or an older code would be reported here.
    if (codigoErro != 0) return RazaoSistema(codigoErro);
    switch (arquivo.error()) {
    // Borrowing the EACCES phrase keeps one wording for a denied permission, whichever side
    // reports it.
    case QFileDevice::PermissionsError: return RazaoSistema(EACCES);
    case QFileDevice::ResourceError: return QCoreApplication::translate("sped", "faltam recursos do sistema (espaço em disco ou memória)");
    case QFileDevice::ReadError: return QCoreApplication::translate("sped", "erro de leitura");
    case QFileDevice::WriteError: return QCoreApplication::translate("sped", "erro de gravação");
    case QFileDevice::OpenError: return QCoreApplication::translate("sped", "o arquivo não pôde ser aberto");
    case QFileDevice::RenameError: return QCoreApplication::translate("sped", "o arquivo não pôde ser renomeado");
    case QFileDevice::RemoveError: return QCoreApplication::translate("sped", "o arquivo não pôde ser removido");
    case QFileDevice::CopyError: return QCoreApplication::translate("sped", "o arquivo não pôde ser copiado");
    default: return QCoreApplication::translate("sped", "falha de entrada ou saída");
    }
}

} // namespace sped
