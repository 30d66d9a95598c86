/*
 * Gives a dataset the statement that lists the accounting inconsistencies and empties their table
 * on request.
 */
#include "forms/RegrasInconsistencia.h"

#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

namespace forms {

void RegrasInconsistencia::prepara(db::Dataset& ds)
{
    // NULLS LAST fixes where undated rows go, whatever the database's default.
    ds.sql(QStringLiteral("SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) AS DESCRICAO\n"
                          "  FROM KELMA_FIS.INCONSISTENCIA_CONTABILIZACAO I\n"
                          " ORDER BY I.DATA NULLS LAST, I.ESPECIE NULLS LAST"));
}

void RegrasInconsistencia::limpa() { db::executaSql(QStringLiteral("DELETE FROM KELMA_FIS.INCONSISTENCIA_CONTABILIZACAO")); }

} // namespace forms
