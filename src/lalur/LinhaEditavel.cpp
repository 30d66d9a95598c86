/*
 * Opens a single ledger row in a dataset that can write it back. An opening sets the query, then
 * the update statement, binds the keys, opens the dataset and gives its fields their types. Part A
 * rows of both ledgers share one routine, with the ledger's suffix placed in table, column and
 * parameter names; the L210 has its own, since it writes no history. The caller supplies the
 * dataset and does the saving.
 */
#include "lalur/LinhaEditavel.h"

namespace lalur {

void abreLancamento(db::Dataset& ds, Livro livro, qint64 idApuracao, qint64 idLinha)
{
    const QString s = livro == Livro::Lalur ? QStringLiteral("LALUR") : QStringLiteral("LACS");
    ds.sql(QStringLiteral("SELECT A.ID_APURACAO_%1, A.ID_APURACAO_CONTABIL, A.DATA_INICIAL, A.DATA_FINAL, "
                          "A.ID_TIPO_LANCAMENTO_%1, A.VALOR, A.HISTORICO, T.CODIGO_LANCAMENTO, "
                          "SUBSTR(T.DESCRICAO_LANCAMENTO, 1, 200) AS DESCRICAO_LANCAMENTO "
                          "FROM KELMA_FIS.APURACAO_%1 A JOIN KELMA_FIS.TIPO_LANCAMENTO_%1 T "
                          "ON T.ID_TIPO_LANCAMENTO_%1 = A.ID_TIPO_LANCAMENTO_%1 "
                          "WHERE A.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND A.ID_APURACAO_%1 = :ID_APURACAO_%1")
               .arg(s));
    // Rows are made and removed by the period routines only.
    ds.defineAtualizacao(QString(),
                         QStringLiteral("UPDATE KELMA_FIS.APURACAO_%1 SET VALOR = :VALOR, HISTORICO = :HISTORICO "
                                        "WHERE ID_APURACAO_%1 = :OLD_ID_APURACAO_%1").arg(s),
                         QString());
    // Both keys must match: with the key of a row from another closing, the query finds nothing.
    ds.bind(QStringLiteral("ID_APURACAO_CONTABIL"), db::TipoParametro::Inteiro, idApuracao);
    ds.bind(QStringLiteral("ID_APURACAO_%1").arg(s), db::TipoParametro::Inteiro, idLinha);
    ds.abre();
    // The value is typed as an integer because the ledgers count in hundredths, as LinhasParteA
    // does.
    ds.defineTipoCampo(QStringLiteral("VALOR"), db::TipoParametro::Inteiro);
    ds.defineTipoCampo(QStringLiteral("DATA_INICIAL"), db::TipoParametro::Data);
    ds.defineTipoCampo(QStringLiteral("DATA_FINAL"), db::TipoParametro::Data);
}

void abreLancamentoM300(db::Dataset& ds, qint64 idApuracao, qint64 idLinha)
{
    abreLancamento(ds, Livro::Lalur, idApuracao, idLinha);
}

void abreLancamentoM350(db::Dataset& ds, qint64 idApuracao, qint64 idLinha)
{
    abreLancamento(ds, Livro::Lacs, idApuracao, idLinha);
}

// Unlike a part A row, this one comes without its type's code and description, which a caller must
// take from elsewhere.
void abreLinhaL210(db::Dataset& ds, qint64 idApuracao, qint64 idLinha)
{
    ds.sql(QStringLiteral("SELECT ID_APURACAO_L210, ID_APURACAO_CONTABIL, DATA_INICIAL, DATA_FINAL, ID_TIPO_LANCAMENTO_L210, "
                          "VALOR FROM KELMA_FIS.APURACAO_L210 WHERE ID_APURACAO_L210 = :ID_APURACAO_L210 "
                          "AND ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL"));
    // The two empty statements leave the update as the one way to write.
    ds.defineAtualizacao(QString(),
                         QStringLiteral("UPDATE KELMA_FIS.APURACAO_L210 SET VALOR = :VALOR "
                                        "WHERE ID_APURACAO_L210 = :OLD_ID_APURACAO_L210"),
                         QString());
    ds.bind(QStringLiteral("ID_APURACAO_L210"), db::TipoParametro::Inteiro, idLinha);
    ds.bind(QStringLiteral("ID_APURACAO_CONTABIL"), db::TipoParametro::Inteiro, idApuracao);
    ds.abre();
    ds.defineTipoCampo(QStringLiteral("VALOR"), db::TipoParametro::Inteiro);
}

} // namespace lalur
