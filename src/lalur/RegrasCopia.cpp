/*
 * Copies one period of a ledger or of the L210 from one closing to another and recomputes what
 * depends on the copied values. The destination is read first, and the struct built from it
 * supplies the dates and company that the value check and the totals later work with. Refusals are
 * thrown as RecusaLalur. No state is kept here between calls.
 */
#include "lalur/RegrasCopia.h"

#include "forms/SqlPesquisa.h"
#include "lalur/RegrasIrpjCsll.h"
#include "platform/db/Query.h"
#include "platform/suite/Rotinas.h"

#include <QCoreApplication>

namespace lalur {

namespace {

QString tr(const char* t) { return QCoreApplication::translate("lalur::RegrasCopia", t); }

QString tabela(Copiado c)
{
    switch (c) {
    case Copiado::Lalur: return QStringLiteral("APURACAO_LALUR");
    case Copiado::Lacs: return QStringLiteral("APURACAO_LACS");
    default: return QStringLiteral("APURACAO_L210");
    }
}

} // namespace

// The returned struct follows DestinoCopia's field order (id, company, start, end, form), not the
// order of the SELECT, so a change to either list must keep the indexes in step.
DestinoCopia RegrasCopia::validaDestino(qint64 id)
{
    db::Query q(QStringLiteral("SELECT ECF_FORMA_APURACAO, DATA_INICIAL, DATA_FINAL, DATA_FECHAMENTO, CODIGO_EMPRESA "
                               "FROM KELMA_FIS.APURACAO_CONTABIL WHERE ID_APURACAO_CONTABIL = :id"));
    q.bindInteiro(QStringLiteral("id"), id);
    q.abre();
    // The row must be known to exist before its closing date is read; a null DATA_FECHAMENTO means
    // the closing is still open.
    if (q.eof()) throw RecusaLalur(tr("Apuração não encontrada! Por favor, verifique."));
    if (!q.nulo(3)) throw RecusaLalur(tr("Apuração de Destino esta Fechada! Por favor, verifique."));
    return {id, q.inteiro(4), q.data(1), q.data(2), q.texto(0)};
}

QStringList RegrasCopia::periodos(const QString& forma)
{
    if (forma == QStringLiteral("A")) return {tr("Ano")};
    if (forma == QStringLiteral("T"))
        return {tr("1o Trimestre"), tr("2o Trimestre"), tr("3o Trimestre"), tr("4o Trimestre")};
    return {};
}

// Null counts as zero here, so freshly created rows without values do not trigger the question,
// while one negative value does.
bool RegrasCopia::destinoPossuiValores(Copiado c, const DestinoCopia& d)
{
    db::Query q(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.%1 WHERE ID_APURACAO_CONTABIL = :id "
                               "AND COALESCE(VALOR, 0) <> 0 AND DATA_INICIAL = :di").arg(tabela(c)));
    q.bindInteiro(QStringLiteral("id"), d.id);
    q.bindData(QStringLiteral("di"), d.inicial);
    q.abre();
    return q.inteiro(0) > 0;
}

// Period codes go to the copy routine, but the totals use the dates in `d`. As the copy is already
// committed, an exception from the totals leaves the copied values stored.
void RegrasCopia::copia(Copiado c, qint64 origem, const QString& po, const DestinoCopia& d, const QString& pd)
{
    // The routine copies in one transaction of its own, committed before the totals.
    switch (c) {
    case Copiado::Lalur: suite::Rotinas::copiaPeriodoLalur(origem, po, d.id, pd); break;
    case Copiado::Lacs: suite::Rotinas::copiaPeriodoLacs(origem, po, d.id, pd); break;
    case Copiado::L210: suite::Rotinas::copiaPeriodosL210(origem, po, d.id, pd); break;
    }
    if (c == Copiado::Lalur) ParteA::atualizaTotalizadoresLaLur(d.empresa, d.inicial, d.final_, d.id);
    else if (c == Copiado::Lacs) ParteA::atualizaTotalizadoresLacs(d.empresa, d.inicial, d.final_, d.id);
    else {
        ParteA::atualizaTotalizadoresL210(d.empresa, d.inicial, d.final_, d.id);
        // The copied L210 values feed the destination's computed L210 lines, which
        // the totals above leave alone; a quarter's lines may read the others'.
        if (pd == QStringLiteral("A")) ParteA::recalculaColunasL210(Periodo{d.inicial, d.final_}, d.id);
        else
            for (int i = 0; i < 4; ++i) ParteA::recalculaColunasL210(i, d.id);
    }
}

QString RegrasCopia::sqlPesquisaDestino()
{
    using forms::SqlPesquisa;
    return QStringLiteral("SELECT ID_APURACAO_CONTABIL AS %1, DATA_INICIAL AS %2, DATA_FINAL AS %3, CODIGO_EMPRESA AS %4 "
                          "FROM KELMA_FIS.APURACAO_CONTABIL WHERE DATA_FECHAMENTO IS NULL ORDER BY ID_APURACAO_CONTABIL")
        .arg(SqlPesquisa::titulo(tr("Apuração")), SqlPesquisa::titulo(tr("Data Inicial")),
             SqlPesquisa::titulo(tr("Data Final")), SqlPesquisa::titulo(tr("Código Empresa")));
}

} // namespace lalur
