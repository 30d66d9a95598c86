/*
 * Builds, as SQL text, the condition that one chart account is another or lies below it, by dotted
 * code and, if asked, by parent links. A separate probe tells whether the links can matter.
 */
#include "platform/suite/Descendentes.h"

#include "platform/db/Query.h"

namespace suite {

QString DescendentePorCodigo(const QString& a, const QString& d)
{
    // The arguments are pasted in as SQL, so they must be expressions, not values. The last % has
    // no digit after it, so arg() leaves it as the LIKE wildcard.
    return QStringLiteral("(%2 = %1 OR %2 LIKE %1 || '.%')").arg(a, d);
}

QString Descendente(const QString& a, const QString& d, bool elos)
{
    const QString porCodigo = DescendentePorCodigo(a + QStringLiteral(".CLASSIFICACAO"), d + QStringLiteral(".CLASSIFICACAO"));
    if (!elos) return u'(' + porCodigo + u')';
    // The pairs (ancestor, account) of the accounts without a separator, gathered
    // once per statement, never walked per pair of accounts.
    const QString elosAcima = QStringLiteral(
            " OR (%1.CODIGO_CONTA_CONTABIL, %2.CODIGO_CONTA_CONTABIL) IN (WITH RECURSIVE ACIMA(ANCESTRAL, CONTA) AS ("
            "SELECT PD.SEQUENCIAL_PAI, PD.CODIGO_CONTA_CONTABIL FROM KELMA_FIS.CONTA_CONTABIL PD"
            " WHERE PD.SEQUENCIAL_PAI IS NOT NULL AND PD.CLASSIFICACAO NOT LIKE '%.%'"
            " UNION ALL SELECT PA.SEQUENCIAL_PAI, ACIMA.CONTA FROM ACIMA"
            " JOIN KELMA_FIS.CONTA_CONTABIL PA ON PA.CODIGO_CONTA_CONTABIL = ACIMA.ANCESTRAL"
            " WHERE PA.SEQUENCIAL_PAI IS NOT NULL)"
            " SELECT ACIMA.ANCESTRAL, ACIMA.CONTA FROM ACIMA)").arg(a, d);
    // The recursion climbs from each account to its top, so the parent links must not form a loop.
    return u'(' + porCodigo + elosAcima + u')';
}

bool PlanoComElosSemSeparador()
{
    db::Query q(QStringLiteral("SELECT 1 AS ACHOU FROM KELMA_FIS.CONTA_CONTABIL F"
                               " WHERE F.SEQUENCIAL_PAI IS NOT NULL AND F.CLASSIFICACAO NOT LIKE '%.%' LIMIT 1"));
    q.abre();
    return !q.eof();
}

} // namespace suite
