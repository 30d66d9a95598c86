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

void SelecionaFiliaisProprias(qint64 codigoEmpresa)
{
    suite::LimpaClausulaIn(3);
    InsereClausulaInDe(3, QStringLiteral("NUMERO"),
                       QStringLiteral("SELECT 0 AS VALOR FROM DUAL UNION SELECT F.ID_FILIAL FROM KELMA_FIS.FILIAL F"
                                      " WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA AND F.COLIGADA = 0 AND F.ATIVO = 1"),
                       [&](db::Query& q) { q.bindInteiro(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa); });
}

} // namespace ecd
