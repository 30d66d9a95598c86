/*
 * Runs the ledger command for one closing: it checks the request, creates missing periods,
 * recomputes when asked and prints the lines as text tables. The order matters: the closed state
 * and the period option are checked before the first write, and the listing reads the lines after
 * the recalculation. ParteA finds the periods and does the computing, while the queries here look
 * up the closing and list rows. A refusal leaves as a db::Erro, so a normal return means success.
 */
#include "lalur/ComandoLalur.h"

#include "lalur/ParteA.h"
#include "platform/db/Erro.h"
#include "platform/db/Montante.h"
#include "platform/db/Query.h"

#include <QCoreApplication>

namespace lalur {

namespace {

QString tr(const char* texto) { return QCoreApplication::translate("lalur", texto); }

// Closed means both a non-blank user and a date; one without the other counts as open. A missing
// closing throws here, so the later queries of comandoLalur can rely on its row.
bool fechada(qint64 idApuracao)
{
    db::Query q(QStringLiteral("SELECT USUARIO_FECHAMENTO, DATA_FECHAMENTO FROM KELMA_FIS.APURACAO_CONTABIL "
                               "WHERE ID_APURACAO_CONTABIL = :id"));
    q.bindInteiro(QStringLiteral("id"), idApuracao);
    q.abre();
    if (q.eof()) throw db::Erro(tr("Apuração contábil %1 não encontrada.").arg(idApuracao));
    return !q.texto(0).trimmed().isEmpty() && !q.nulo(1);
}

QString textoPeriodo(const Periodo& p)
{
    return QStringLiteral("%1 a %2").arg(p.inicial.toString(QStringLiteral("dd/MM/yyyy")),
                                         p.final_.toString(QStringLiteral("dd/MM/yyyy")));
}

// The period the option names, refused when it is none of the closing's.
Periodo periodoPedido(const QString& texto, qint64 idApuracao)
{
    const QString t = texto.trimmed().toLower();
    Periodo p;
    bool ok = false;
    // `toInt` gives 0 and a false `ok` for text such as "abc". "2" passes and takes index 1, April
    // to June.
    const int n = t.toInt(&ok);
    if (t == QStringLiteral("anual")) p = ParteA::periodoDaApuracao(idApuracao);
    else if (ok && n >= 1 && n <= 4) p = ParteA::trimestres(idApuracao).at(n - 1);
    else throw db::Erro(tr("Período inválido: \"%1\" (use 1, 2, 3, 4 ou anual).").arg(texto));
    const bool trimestral = ParteA::trimestral(idApuracao);
    // Both sides are equal in the two mismatches: a quarterly closing asked for "anual" (true,
    // true) and an annual one asked for "2" (false, false).
    if (trimestral == (t == QStringLiteral("anual")))
        throw db::Erro(tr("O período %1 não pertence à apuração %2, que é %3.")
                           .arg(texto)
                           .arg(idApuracao)
                           .arg(trimestral ? tr("trimestral") : tr("anual")));
    return p;
}

} // namespace

void listaLinhas(const QString& tabela, qint64 idApuracao, const QDate& inicial, const QDate& final_, QTextStream& saida)
{
    // The ledger name becomes part of table and column names, which cannot be bound, so `tabela`
    // must be one of the fixed suffixes.
    db::Query q(QStringLiteral(
        "SELECT T.CODIGO_LANCAMENTO, T.DESCRICAO_LANCAMENTO, T.TIPO, A.VALOR FROM KELMA_FIS.APURACAO_%1 A "
        "JOIN KELMA_FIS.TIPO_LANCAMENTO_%1 T ON T.ID_TIPO_LANCAMENTO_%1 = A.ID_TIPO_LANCAMENTO_%1 "
        "WHERE A.ID_APURACAO_CONTABIL = :ap AND A.DATA_INICIAL = :di AND A.DATA_FINAL = :df "
        "AND (T.TIPO IN ('CA', 'CNA') OR COALESCE(A.VALOR, 0) <> 0) "
        "ORDER BY KELMA_FIS.SAFE_TO_NUMBER(T.CODIGO_LANCAMENTO) NULLS LAST, T.CODIGO_LANCAMENTO, A.ID_APURACAO_%1")
                    .arg(tabela));
    q.bindInteiro(QStringLiteral("ap"), idApuracao);
    q.bindData(QStringLiteral("di"), inicial);
    q.bindData(QStringLiteral("df"), final_);
    q.abre();
    saida << tabela << QLatin1Char(' ') << textoPeriodo({inicial, final_}) << Qt::endl;
    saida << QStringLiteral("  %1  %2  %3  %4")
                 .arg(QStringLiteral("Código"), -8)
                 .arg(QStringLiteral("Tipo"), -4)
                 .arg(QStringLiteral("Valor"), 18)
                 .arg(QStringLiteral("Descrição"))
          << Qt::endl;
    // A negative width aligns left and a positive one right, as in the heading. The description
    // goes in last, so a percent sign in it is not read as a placeholder.
    for (; !q.eof(); q.proximo())
        saida << QStringLiteral("  %1  %2  %3  %4")
                     .arg(q.texto(0), -8)
                     .arg(q.texto(2), -4)
                     .arg(q.montante(3).exibicao(), 18)
                     .arg(q.texto(1).left(200))
              << Qt::endl;
}

int comandoLalur(const OpcoesLalur& o, QTextStream& saida)
{
    const qint64 id = o.idApuracao;
    const bool estaFechada = fechada(id);
    const bool pedePeriodo = !o.periodo.isEmpty();
    const Periodo escolhido = pedePeriodo ? periodoPedido(o.periodo, id) : Periodo{};
    const bool faltam = ParteA::periodos(Livro::Lalur, id).isEmpty() || ParteA::periodos(Livro::Lacs, id).isEmpty() ||
                        ParteA::periodosL210(id).isEmpty();
    // A closed closing can still be listed when its three ledgers have their periods and no
    // recalculation is asked.
    if (estaFechada && (faltam || o.recalcula))
        throw db::Erro(tr("Operação não permitida! A apuração contábil %1 se encontra fechada.").arg(id));

    if (const int criados = ParteA::criaPeriodosQueFaltam(id))
        saida << tr("Períodos criados em %1 livro(s) (%2).")
                     .arg(criados)
                     .arg(ParteA::trimestral(id) ? tr("trimestral") : tr("anual"))
              << Qt::endl;

    // With no period option the whole list passes; otherwise the chosen period if that ledger
    // holds the same dates, else an empty list, which makes the loops below skip the ledger.
    const auto escolhe = [&](const QList<Periodo>& todos) {
        if (!pedePeriodo) return todos;
        return todos.contains(escolhido) ? QList<Periodo>{escolhido} : QList<Periodo>{};
    };
    if (pedePeriodo && escolhe(ParteA::periodos(Livro::Lalur, id)).isEmpty())
        throw db::Erro(tr("O período %1 não pertence à apuração %2.").arg(textoPeriodo(escolhido)).arg(id));

    if (o.recalcula) {
        db::Query e(QStringLiteral("SELECT CODIGO_EMPRESA FROM KELMA_FIS.APURACAO_CONTABIL WHERE ID_APURACAO_CONTABIL = :id"));
        e.bindInteiro(QStringLiteral("id"), id);
        e.abre();
        // `fechada` has already thrown for a missing closing, so there is a row to read.
        const qint64 empresa = e.inteiro(0);
        for (Livro l : {Livro::Lalur, Livro::Lacs})
            for (const Periodo& p : escolhe(ParteA::periodos(l, id))) ParteA::atualizaTotalizadores(l, empresa, p, id);
        for (const Periodo& p : escolhe(ParteA::periodosL210(id))) ParteA::recalculaColunasL210(p, id);
        saida << tr("Linhas calculadas da apuração %1 recalculadas.").arg(id) << Qt::endl;
    }

    for (const auto& [tabela, periodos] : {std::pair{QStringLiteral("LALUR"), escolhe(ParteA::periodos(Livro::Lalur, id))},
                                           std::pair{QStringLiteral("LACS"), escolhe(ParteA::periodos(Livro::Lacs, id))},
                                           std::pair{QStringLiteral("L210"), escolhe(ParteA::periodosL210(id))}})
        for (const Periodo& p : periodos) listaLinhas(tabela, id, p.inicial, p.final_, saida);
    return 0;
}

} // namespace lalur
