#include "sped/ErroSistema.h"

#include <cerrno>
#include <cstring>

namespace sped {

QString RazaoSistema(int codigoErro)
{
    switch (codigoErro) {
    case EACCES:
    case EPERM: return QStringLiteral("permissão negada");
    case ENOENT: return QStringLiteral("a pasta ou o arquivo não existe");
    case ENOTDIR: return QStringLiteral("uma parte do caminho não é uma pasta");
    case EISDIR: return QStringLiteral("o caminho indicado é uma pasta");
    case ENOSPC: return QStringLiteral("não há espaço livre no disco");
#ifdef EDQUOT
    case EDQUOT: return QStringLiteral("a cota de disco foi excedida");
#endif
    case EROFS: return QStringLiteral("o disco é somente leitura");
    case EIO: return QStringLiteral("erro de leitura ou gravação no dispositivo");
    case ENAMETOOLONG: return QStringLiteral("o nome do arquivo é longo demais");
    case EMFILE:
    case ENFILE: return QStringLiteral("há arquivos abertos demais");
    case EFBIG: return QStringLiteral("o arquivo excede o tamanho máximo permitido");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("o arquivo está em uso");
    case EEXIST: return QStringLiteral("o arquivo já existe");
    case EXDEV: return QStringLiteral("origem e destino estão em discos diferentes");
    default:
        return QStringLiteral("erro do sistema %1 (%2)").arg(codigoErro).arg(QString::fromLocal8Bit(std::strerror(codigoErro)));
    }
}

} // namespace sped
