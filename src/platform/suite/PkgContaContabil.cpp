// Account, ledger and journal routines called per row by the generators.
// Balances are signed cents, debit positive, taken from the daily totals.
// Branch arguments follow the suite's convention: ID_FILIAL + 1, so 1 is the
// head office; a null branch means every branch.
#include "platform/suite/FuncoesSql.h"

namespace suite {

namespace {
using enum TipoSql;
}

const std::vector<FuncaoSql>& funcoesContaContabil()
{
    static const std::vector<FuncaoSql> funcoes{
        {.nome = "KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS", .argumentos = {Inteiro}, .retorno = Inteiro,
         .corpo = "SELECT CASE WHEN EXISTS (SELECT 1 FROM KELMA_FIS.CONTA_CONTABIL F WHERE F.SEQUENCIAL_PAI = $1)"
                  " THEN 1 ELSE 0 END"},
        {.nome = "KELMA_FIS.PKG_CONTA_CONTABIL.NIVEL", .argumentos = {Texto}, .retorno = Inteiro,
         .corpo = "SELECT CASE WHEN TRIM($1) IS NULL OR TRIM($1) = '' THEN NULL"
                  " ELSE length(TRIM($1)) - length(replace(TRIM($1), '.', '')) + 1 END"},
        {.nome = "KELMA_FIS.PKG_CONTA_CONTABIL.SALDO_ANTERIOR",
         .argumentos = {Inteiro, Data, Inteiro, Numero, Numero, Numero}, .retorno = Inteiro,
         .corpo = "SELECT COALESCE(SUM(S.TOTAL_DEBITO - S.TOTAL_CREDITO), 0) FROM KELMA_FIS.SALDO_CONTA S"
                  " WHERE S.CODIGO_CONTA_CONTABIL = $1 AND S.DATA < $2 AND ($3 IS NULL OR S.ID_FILIAL = $3 - 1)"},
        {.nome = "KELMA_FIS.PKG_CONTA_CONTABIL.SALDO_ATUAL",
         .argumentos = {Inteiro, Data, Inteiro, Numero, Numero, Numero}, .retorno = Inteiro,
         .corpo = "SELECT COALESCE(SUM(S.TOTAL_DEBITO - S.TOTAL_CREDITO), 0) FROM KELMA_FIS.SALDO_CONTA S"
                  " WHERE S.CODIGO_CONTA_CONTABIL = $1 AND S.DATA <= $2 AND ($3 IS NULL OR S.ID_FILIAL = $3 - 1)"},
        // The link of the date's year (an ended link counts up to its ANO_FIM),
        // else the account's direct link of the oldest layouts.
        {.nome = "KELMA_FIS.PKG_CONTA_CONTABIL.PLANO_CONTABIL_REFERENCIAL", .argumentos = {Inteiro, Data},
         .retorno = Inteiro,
         .corpo = "SELECT COALESCE((SELECT R.ID_PLANO_CONTAS_REFERENCIAL FROM KELMA_FIS.CONTA_CONTABIL_REFERENCIAL R"
                  " WHERE R.CODIGO_CONTA_CONTABIL = $1 AND (R.ANO_FIM IS NULL OR R.ANO_FIM >= {ANO:$2})"
                  " ORDER BY R.ANO_FIM NULLS LAST, R.ID_PLANO_CONTAS_REFERENCIAL LIMIT 1),"
                  " (SELECT C.ID_PLANO_CONTAS_REFERENCIAL FROM KELMA_FIS.CONTA_CONTABIL C"
                  " WHERE C.CODIGO_CONTA_CONTABIL = $1))"},
        // Number of the account's journal items in the period (no caller yet).
        {.nome = "KELMA_FIS.PKG_CONTA_CONTABIL.QUANTIDADE_METRICA_DRE", .argumentos = {Inteiro, Data, Data},
         .retorno = Inteiro,
         .corpo = "SELECT COUNT(*) FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I JOIN KELMA_FIS.LANCAMENTO_CONTABIL L"
                  " ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL"
                  " WHERE I.CODIGO_CONTA_CONTABIL = $1 AND L.DATA BETWEEN $2 AND $3"},
        // Ledger balance of a range of account numbers (CONTA) of a company before
        // a date; arguments 5 to 12 and 14 to 19 are filters the stand-in ignores.
        {.nome = "KELMA_FIS.PKG_RAZAO_CONTABIL.SALDO_ANTERIOR",
         .argumentos = {Inteiro, Inteiro, Data, Inteiro, Numero, Numero, Numero, Numero, Numero, Numero, Numero,
                        Numero, Inteiro, Numero, Numero, Numero, Numero, Numero, Numero},
         .retorno = Inteiro,
         .corpo = "SELECT COALESCE(SUM(S.TOTAL_DEBITO - S.TOTAL_CREDITO), 0) FROM KELMA_FIS.CONTA_CONTABIL C"
                  " JOIN KELMA_FIS.SALDO_CONTA S ON S.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL"
                  " WHERE C.CODIGO_EMPRESA = $13 AND C.CONTA BETWEEN $1 AND $2 AND S.DATA < $3"
                  " AND ($4 IS NULL OR S.ID_FILIAL = $4 - 1)"},
        // The accounts on the other side of the item's entry, by classification.
        {.nome = "KELMA_FIS.PKG_LANCAMENTO_CONTABIL.CONTRA_PARTIDA", .argumentos = {Inteiro, Inteiro},
         .retorno = Texto,
         .corpo = nullptr,
         .corpoSqlite = "SELECT group_concat(CLASSIFICACAO, ', ') FROM (SELECT DISTINCT C.CLASSIFICACAO"
                        " FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I"
                        " JOIN KELMA_FIS.ITEM_LANCAMENTO_CONTABIL P ON P.ID_ITEM_LANCAMENTO = $2"
                        " JOIN KELMA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = I.CODIGO_CONTA_CONTABIL"
                        " WHERE I.ID_LANCAMENTO_CONTABIL = $1 AND I.TIPO <> P.TIPO ORDER BY C.CLASSIFICACAO)",
         .plpgsql = "SELECT string_agg(CLASSIFICACAO, ', ' ORDER BY CLASSIFICACAO) FROM (SELECT DISTINCT C.CLASSIFICACAO"
                    " FROM kelma_fis.item_lancamento_contabil I"
                    " JOIN kelma_fis.item_lancamento_contabil P ON P.id_item_lancamento = $2"
                    " JOIN kelma_fis.conta_contabil C ON C.codigo_conta_contabil = I.codigo_conta_contabil"
                    " WHERE I.id_lancamento_contabil = $1 AND I.tipo <> P.tipo) X",
         .linguagemPg = "sql"},
    };
    return funcoes;
}

} // namespace suite
