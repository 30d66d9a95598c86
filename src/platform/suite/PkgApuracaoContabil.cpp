// The closing package's functions; its procedures are C++ (ProcedimentosApuracao.cpp).
#include "platform/suite/FuncoesSql.h"

namespace suite {

namespace {
using enum TipoSql;
}

const std::vector<FuncaoSql>& funcoesApuracaoContabil()
{
    // The tax authority's layouts by bookkeeping year: ECD 1.00 up to 2012,
    // 2.00 for 2013, then one more a year up to 9.00 from 2020 on; ECF 0001 for
    // 2014 (and before) up to 0011.
    static const std::vector<FuncaoSql> funcoes{
        {.nome = "KELMA_FIS.PKG_APURACAO_CONTABIL.BUSCAVERSAOECD", .argumentos = {Data}, .retorno = Texto,
         .corpo = "SELECT CASE WHEN $1 IS NULL THEN NULL WHEN {ANO:$1} <= 2012 THEN '1.00'"
                  " WHEN {ANO:$1} >= 2020 THEN '9.00' ELSE CAST({ANO:$1} - 2011 AS TEXT) || '.00' END"},
        {.nome = "KELMA_FIS.PKG_APURACAO_CONTABIL.BUSCAVERSAOECF", .argumentos = {Data, Numero}, .retorno = Texto,
         .corpo = "SELECT CASE WHEN $1 IS NULL THEN NULL WHEN {ANO:$1} <= 2014 THEN '0001'"
                  " WHEN {ANO:$1} >= 2024 THEN '0011' WHEN {ANO:$1} <= 2022 THEN '000' || CAST({ANO:$1} - 2013 AS TEXT)"
                  " ELSE '00' || CAST({ANO:$1} - 2013 AS TEXT) END"},
    };
    return funcoes;
}

} // namespace suite
