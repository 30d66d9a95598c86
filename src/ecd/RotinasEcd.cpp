#include "ecd/RotinasEcd.h"

#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/suite/RotinasBanco.h"

namespace ecd {

void InsereClausulaInDe(int chave, const QString& colunaDestino, const QString& select,
                        const std::function<void(db::Query&)>& liga)
{
    db::Query q(QStringLiteral("INSERT INTO KELMA.CLAUSULA_IN (CHAVE, %1) SELECT DISTINCT %2, V.VALOR FROM (%3) V"
                               " WHERE V.VALOR IS NOT NULL")
                    .arg(colunaDestino)
                    .arg(chave)
                    .arg(select));
    if (liga) liga(q);
    q.executa();
}

} // namespace ecd
