#include "platform/suite/Ddl.h"
#include "platform/suite/Tabelas.h"

namespace suite {

void criaVisoes()
{
    ddl::visao(QStringLiteral("KELMA.EMPRESAS_PERMITIDAS"),
               QStringLiteral("SELECT CODIGO_EMPRESA FROM KELMA_FIS.EMPRESA WHERE KELMA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"));
}

} // namespace suite
