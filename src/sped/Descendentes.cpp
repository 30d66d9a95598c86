#include "sped/Descendentes.h"

namespace sped {

QString Descendente(const QString& a, const QString& d)
{
    // The parent links give the pairs (ancestor, account) of the accounts whose code has
    // no separator, gathered once per statement (not per pair of accounts); a chart with
    // separators leaves that set empty.
    return QStringLiteral(
               "(%2.CLASSIFICACAO = %1.CLASSIFICACAO OR %2.CLASSIFICACAO LIKE %1.CLASSIFICACAO || '.%'"
               " OR (%1.CODIGO_CONTA_CONTABIL, %2.CODIGO_CONTA_CONTABIL) IN (WITH RECURSIVE ACIMA(ANCESTRAL, CONTA) AS ("
               "SELECT PD.SEQUENCIAL_PAI, PD.CODIGO_CONTA_CONTABIL FROM KELMA_FIS.CONTA_CONTABIL PD"
               " WHERE PD.SEQUENCIAL_PAI IS NOT NULL AND PD.CLASSIFICACAO NOT LIKE '%.%'"
               " UNION ALL SELECT PA.SEQUENCIAL_PAI, ACIMA.CONTA FROM ACIMA"
               " JOIN KELMA_FIS.CONTA_CONTABIL PA ON PA.CODIGO_CONTA_CONTABIL = ACIMA.ANCESTRAL"
               " WHERE PA.SEQUENCIAL_PAI IS NOT NULL)"
               " SELECT ACIMA.ANCESTRAL, ACIMA.CONTA FROM ACIMA))")
        .arg(a, d);
}

} // namespace sped
