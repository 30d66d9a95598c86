#include "platform/suite/FuncoesSql.h"

namespace suite {

const std::vector<FuncaoSql>& funcoesApuracaoContabil()
{
    static const std::vector<FuncaoSql> funcoes{};
    return funcoes;
}

} // namespace suite
