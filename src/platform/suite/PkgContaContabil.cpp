#include "platform/suite/FuncoesSql.h"

namespace suite {

const std::vector<FuncaoSql>& funcoesContaContabil()
{
    static const std::vector<FuncaoSql> funcoes{};
    return funcoes;
}

} // namespace suite
