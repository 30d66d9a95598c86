/*
 * Lists the late entries attached to a closing and the items of one entry, checks the search
 * period, and attaches or detaches entries. Both lists follow the same path: a prepare method sets
 * the query with a placeholder key, and an open method binds the real key and loads the rows. To
 * attach, the caller checks the dates, runs the search with its parameters and passes the chosen
 * entry to InsereLancamentoExtemporaneo. Detaching relies on the delete statement that
 * preparaLista registers.
 */
#include "closing/RegrasExtemporaneos.h"

#include "platform/db/Dataset.h"
#include "platform/db/Gravacao.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "platform/suite/RotinasBanco.h"

#include <QCoreApplication>

namespace closing {

void RegrasExtemporaneos::preparaLista(db::Dataset& ds)
{
    // The joins are inner ones, so an attached entry appears only if both its accounting entry and
    // its history exist. The id breaks ties between entries of the same date and keeps their order
    // stable.
    ds.sql(QStringLiteral(
        "select le.id_lancamento_extemporaneo, lc.data, lc.origem, lc.sequencial_dia sequencia, "
        "h.codigo_historico historico, h.descricao, lc.documento, lc.complemento, lc.valor, "
        "substr(le.motivo,1,500) motivo, lc.id_lancamento_contabil "
        "from kelma_fis.lancamento_extemporaneo le, kelma_fis.lancamento_contabil lc, kelma_fis.historico h "
        "where le.id_lancamento_contabil = lc.id_lancamento_contabil and lc.id_historico = h.id_historico "
        "and le.id_apuracao_contabil = :id_apuracao order by lc.data asc, le.id_lancamento_extemporaneo"));
    ds.bind(QStringLiteral("id_apuracao"), db::TipoParametro::Float, 0.0);
    // The insert and update statements stay empty: new rows go through
    // InsereLancamentoExtemporaneo. The delete touches the link table alone.
    ds.defineAtualizacao({}, {},
                         QStringLiteral("delete from kelma_fis.lancamento_extemporaneo "
                                        "where id_lancamento_extemporaneo = :old_id_lancamento_extemporaneo"));
}

// Closing first makes the query run again with the new id, so this also serves to refresh the list
// after an entry is attached.
void RegrasExtemporaneos::abreLista(db::Dataset& ds, qint64 idApuracao)
{
    ds.fecha();
    ds.bind(QStringLiteral("id_apuracao"), db::TipoParametro::Float, double(idApuracao));
    ds.abre();
    ds.defineTipoCampo(QStringLiteral("DATA"), db::TipoParametro::Data);
}

void RegrasExtemporaneos::preparaItens(db::Dataset& ds)
{
    ds.sql(QStringLiteral(
        "SELECT ilc.tipo, ilc.id_filial filial, ilc.codigo_objeto_custo, cc.conta, cc.descricao descricao_conta, "
        "ilc.origem_analitica, ilc.codigo_analitico, ilc.valor "
        "FROM kelma_fis.item_lancamento_contabil ilc, kelma_fis.conta_contabil cc "
        "WHERE ilc.codigo_conta_contabil = cc.codigo_conta_contabil "
        "AND ilc.id_lancamento_contabil = :id_lancamento_contabil"));
    // Replaced by abreItens with the id of the selected entry, which the list carries as
    // id_lancamento_contabil.
    ds.bind(QStringLiteral("id_lancamento_contabil"), db::TipoParametro::Float, 0.0);
}

void RegrasExtemporaneos::abreItens(db::Dataset& ds, qint64 idLancamentoContabil)
{
    ds.fecha();
    ds.bind(QStringLiteral("id_lancamento_contabil"), db::TipoParametro::Float, double(idLancamentoContabil));
    ds.abre();
}

// A missing date on either side passes. For a closing that starts on 01/04, a search from 31/03 is
// accepted and one from 01/04 is refused.
QString RegrasExtemporaneos::recusaInicio(const QDate& inicioPesquisa, const QDate& inicioApuracao)
{
    if (inicioPesquisa.isValid() && inicioApuracao.isValid() && inicioPesquisa >= inicioApuracao)
        return QCoreApplication::translate(
        "closing::RegrasExtemporaneos", "Atenção! A Data Inicial deve ser menor que a Data Inicial da Apuração. Por favor, verifique!");
    return {};
}

// A blank end date passes at once. The order of the tests decides the message: an end that is both
// before the search start and inside the closing is reported as before the start.
QString RegrasExtemporaneos::recusaFim(const QDate& inicioPesquisa, const QDate& fimPesquisa,
                                      const QDate& inicioApuracao)
{
    if (!fimPesquisa.isValid()) return {};
    if (inicioPesquisa.isValid() && fimPesquisa < inicioPesquisa)
        return QCoreApplication::translate(
        "closing::RegrasExtemporaneos", "Atenção! A Data Final não pode ser menor que a Data Inicial. Por favor, verifique!");
    if (inicioApuracao.isValid() && fimPesquisa >= inicioApuracao)
        return QCoreApplication::translate(
        "closing::RegrasExtemporaneos", "Atenção! A Data Final deve ser menor que a Data Inicial da Apuração. Por favor, verifique!");
    return {};
}

// Needed as a separate message because recusaInicio and recusaFim both let blank dates through;
// the caller has to test for them itself.
QString RegrasExtemporaneos::avisoPeriodoIncompleto()
{
    return QCoreApplication::translate(
        "closing::RegrasExtemporaneos", "Atenção! É necessário preencher a Data Início e Data Fim da pesquisa. Por favor, verifique!");
}

QString RegrasExtemporaneos::perguntaExclusao()
{
    return QCoreApplication::translate(
        "closing::RegrasExtemporaneos", "Atenção! Tem certeza que deseja excluir o registro selecionado?");
}

// Both ends of the period are included. A stored amount of 12345 is shown as 123.45. The NOT
// EXISTS looks at every closing, not just the current one.
QString RegrasExtemporaneos::sqlPesquisa()
{
    // The amount is kept in cents; the search shows it in reais.
    return QStringLiteral(
        "SELECT l.id_lancamento_contabil \"ID\", l.data \"Data\", l.documento \"Documento\", "
        "l.complemento \"Complemento\", CAST(l.valor / 100.0 AS NUMERIC(18,2)) \"Valor\" "
        "FROM kelma_fis.lancamento_contabil l "
        "WHERE l.data BETWEEN :data_inicial AND :data_final AND l.codigo_empresa = :codigo_empresa "
        "AND NOT EXISTS (SELECT 1 FROM kelma_fis.lancamento_extemporaneo le "
        "WHERE le.id_lancamento_contabil = l.id_lancamento_contabil)");
}

// The names must match the placeholders in sqlPesquisa.
std::vector<forms::ParametroPesquisa> RegrasExtemporaneos::parametrosPesquisa(const QDate& inicio, const QDate& fim,
                                                                             qint64 empresa)
{
    return {{QStringLiteral("data_inicial"), db::TipoParametro::Data, inicio},
            {QStringLiteral("data_final"), db::TipoParametro::Data, fim},
            {QStringLiteral("codigo_empresa"), db::TipoParametro::Inteiro, empresa}};
}

void RegrasExtemporaneos::InsereLancamentoExtemporaneo(qint64 idApuracao, qint64 idLancamentoContabil,
                                                       const QString& motivo)
{
    // Covers the single insert; if executa throws, confirma is not reached.
    db::Transacao transacao;
    db::Query q(QStringLiteral(
        "insert into kelma_fis.lancamento_extemporaneo (id_lancamento_extemporaneo, id_apuracao_contabil, "
        "id_lancamento_contabil, motivo) values (:v_id_lancamento_extemporaneo, :v_id_apuracao_contabil, "
        ":v_id_lancamento_contabil, :motivo)"));
    q.bindInteiro(QStringLiteral("v_id_lancamento_extemporaneo"),
                  qint64(suite::ProximaSequencia(QStringLiteral("KELMA_FIS.SQ_LANCAMENTO_EXTEMPORANEO"))));
    q.bindInteiro(QStringLiteral("v_id_apuracao_contabil"), idApuracao);
    q.bindInteiro(QStringLiteral("v_id_lancamento_contabil"), idLancamentoContabil);
    q.bindTexto(QStringLiteral("motivo"), motivo);
    q.executa();
    transacao.confirma();
}

void RegrasExtemporaneos::exclui(db::Dataset& ds)
{
    // A closed or empty list has no current row, so the call does nothing.
    if (!ds.ativo() || ds.vazio()) return;
    db::excluiRegistro(ds);
}

} // namespace closing
