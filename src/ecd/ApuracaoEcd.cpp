/*
 * Looks up and closes accounting closings, each with a single SQL statement.
 */
#include "ecd/ApuracaoEcd.h"

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"

namespace ecd {

qint64 ApuracaoDaEmpresa(qint64 codigoEmpresa, const QDate& dataInicial)
{
    db::Query q(QStringLiteral("SELECT MIN(ID_APURACAO_CONTABIL) FROM KELMA_FIS.APURACAO_CONTABIL"
                               " WHERE CODIGO_EMPRESA = :empresa AND DATA_INICIAL = :ini"));
    q.bindInteiro(QStringLiteral("empresa"), codigoEmpresa);
    q.bindData(QStringLiteral("ini"), dataInicial);
    q.abre();
    // MIN without GROUP BY gives one row even with no match, holding null, so the null test yields
    // the 0.
    return q.eof() || q.nulo(0) ? 0 : q.inteiro(0);
}

bool FechaApuracao(qint64 idApuracao)
{
    const db::Dialect& d = db::conexao().dialeto();
    // A row with just one of the two fields filled still counts as open, and both are written.
    db::Query q(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET USUARIO_FECHAMENTO = %1, DATA_FECHAMENTO = %2"
                               " WHERE ID_APURACAO_CONTABIL = :id AND (USUARIO_FECHAMENTO IS NULL OR DATA_FECHAMENTO IS NULL)")
                    .arg(d.usuario(), d.hoje()));
    q.bindInteiro(QStringLiteral("id"), idApuracao);
    q.executa();
    // Also false for an unknown id.
    return q.linhasAfetadas() > 0;
}

} // namespace ecd
