#include "sped/Descendentes.h"

namespace sped {

QString Descendente(const QString& a, const QString& d)
{
    // The parent walk is the last test: only codes without a separator reach it.
    return QStringLiteral(
               "(%2.CLASSIFICACAO = %1.CLASSIFICACAO OR %2.CLASSIFICACAO LIKE %1.CLASSIFICACAO || '.%'"
               " OR (%1.CLASSIFICACAO NOT LIKE '%.%' AND %2.CLASSIFICACAO NOT LIKE '%.%'"
               " AND %1.CODIGO_CONTA_CONTABIL IN (WITH RECURSIVE ACIMA(CODIGO) AS ("
               "SELECT PD.SEQUENCIAL_PAI FROM KELMA_FIS.CONTA_CONTABIL PD"
               " WHERE PD.CODIGO_CONTA_CONTABIL = %2.CODIGO_CONTA_CONTABIL"
               " UNION ALL SELECT PA.SEQUENCIAL_PAI FROM KELMA_FIS.CONTA_CONTABIL PA"
               " JOIN ACIMA ON PA.CODIGO_CONTA_CONTABIL = ACIMA.CODIGO)"
               " SELECT ACIMA.CODIGO FROM ACIMA WHERE ACIMA.CODIGO IS NOT NULL)))")
        .arg(a, d);
}

} // namespace sped
