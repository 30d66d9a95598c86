/*
 * Fills the ledgers of the demo company's closings once the demo books exist. For each chosen year
 * it finds the closing, creates its periods, links an account and a Part B posting to two editable
 * lines of each ledger, and has ParteA turn those links into values and totals. The L210 stock and
 * purchase lines follow from account balances. The steps depend on one another: periods before
 * lines, links before values, values before totals. A missing account, line or closing throws and
 * stops the generation.
 */
#include "lalur/Demonstracao.h"

#include "lalur/ParteA.h"
#include "lalur/RegrasLinhaParteA.h"
#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"

namespace lalur {

namespace {

// Opens a query whose parameters are already bound. No row gives 0, which the key lookups here
// take as not found.
qint64 umValor(db::Query& q)
{
    q.abre();
    return q.eof() ? 0 : q.inteiro(0);
}

qint64 contaDaDemonstracao(const QString& classificacao)
{
    db::Query q(QStringLiteral("SELECT CODIGO_CONTA_CONTABIL FROM KELMA_FIS.CONTA_CONTABIL "
                               "WHERE CODIGO_EMPRESA = :e AND CLASSIFICACAO = :c"));
    q.bindInteiro(QStringLiteral("e"), suite::Demo::EMPRESA);
    q.bindTexto(QStringLiteral("c"), classificacao);
    const qint64 conta = umValor(q);
    if (conta == 0) throw db::Erro(QStringLiteral("Conta %1 da demonstração não encontrada.").arg(classificacao));
    return conta;
}

QString tabela(Livro l) { return l == Livro::Lalur ? QStringLiteral("LALUR") : QStringLiteral("LACS"); }

// Turns the 0 of idLancamento into an error, so that no update runs against a key that does not
// exist.
qint64 linha(Livro l, double numero, const Periodo& p, qint64 ap)
{
    const qint64 id = ParteA::idLancamento(l, numero, p, ap);
    if (id == 0) throw db::Erro(QStringLiteral("Linha %1 do %2 não encontrada.").arg(numero).arg(tabela(l)));
    return id;
}

qint64 valorDaLinha(Livro l, double numero, const Periodo& p, qint64 ap)
{
    db::Query q(QStringLiteral("SELECT COALESCE(VALOR, 0) FROM KELMA_FIS.APURACAO_%1 WHERE ID_APURACAO_%1 = :id")
                    .arg(tabela(l)));
    q.bindInteiro(QStringLiteral("id"), linha(l, numero, p, ap));
    return umValor(q);
}

void historico(Livro l, qint64 idLinha, const QString& texto)
{
    db::Query q(QStringLiteral("UPDATE KELMA_FIS.APURACAO_%1 SET HISTORICO = :h WHERE ID_APURACAO_%1 = :id").arg(tabela(l)));
    q.bindTexto(QStringLiteral("h"), texto);
    q.bindInteiro(QStringLiteral("id"), idLinha);
    q.executa();
}

// A Part B account of the closing (M010) and a posting from a line to it (M305/M355).
void parteB(Livro l, qint64 ap, qint64 idLinha, qint64 centavos, const QDate& criacao)
{
    const bool lalur = l == Livro::Lalur;
    // Drawn first, because the posting below refers to the account by this key.
    const qint64 conta = db::proximoValorSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_LALUR_CONTAS"));
    db::Query q(QStringLiteral(
        "INSERT INTO KELMA_FIS.APURACAO_LALUR_CONTAS_PARTEB (ID_LALUR_CONTAS_PARTEB, ID_APURACAO_CONTABIL, CODIGO_CONTA, "
        "DESCRICAO, DATA_CRIACAO, ID_APURACAO_LALUR_TABELA_RFB, SALDO_INICIAL, TIPO, TIPO_TRIBUTO) "
        "VALUES (:id, :ap, :cod, :d, :criacao, 5, :saldo, 'D', :trib)"));
    q.bindInteiro(QStringLiteral("id"), conta);
    q.bindInteiro(QStringLiteral("ap"), ap);
    q.bindTexto(QStringLiteral("cod"), lalur ? QStringLiteral("PB-IRPJ-01") : QStringLiteral("PB-CSLL-01"));
    q.bindTexto(QStringLiteral("d"), QStringLiteral("PROVISÕES TEMPORARIAMENTE INDEDUTÍVEIS"));
    q.bindData(QStringLiteral("criacao"), criacao);
    // The provisions added in earlier years, of which a third is reversed now.
    q.bindInteiro(QStringLiteral("saldo"), centavos * 3);
    q.bindTexto(QStringLiteral("trib"), lalur ? QStringLiteral("I") : QStringLiteral("C"));
    q.executa();
    const QString s = tabela(l);
    // A credit counts as negative in ParteA::atualizaValor, and a line whose type is neither 'A'
    // nor 'L' reverses it again: a posting of 1000 gives such a line +1000.
    db::Query p(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_%1_LANC_PARTEB (ID_APURACAO_%1_LANC_PARTEB, "
                               "ID_APURACAO_%1, %2, VALOR, TIPO) VALUES (:id, :l, :c, :v, 'C')")
                    .arg(s, lalur ? QStringLiteral("ID_APURACAO_LALUR_C_PARTEB")
                                  : QStringLiteral("ID_APURACAO_LACS_CONTAS_PARTEB")));
    p.bindInteiro(QStringLiteral("id"), db::proximoValorSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_%1_LANC_PARTEB").arg(s)));
    p.bindInteiro(QStringLiteral("l"), idLinha);
    p.bindInteiro(QStringLiteral("c"), conta);
    p.bindInteiro(QStringLiteral("v"), centavos);
    p.executa();
}

// The line is found by its code as text, 71.0 becoming "71", and by the exact dates of the period.
// When none matches, nothing is written and no error is raised.
void valorL210(qint64 ap, double numero, const Periodo& p, qint64 centavos)
{
    db::Query q(QStringLiteral(
        "UPDATE KELMA_FIS.APURACAO_L210 SET VALOR = :v WHERE ID_APURACAO_CONTABIL = :ap AND DATA_INICIAL = :di "
        "AND DATA_FINAL = :df AND ID_TIPO_LANCAMENTO_L210 IN (SELECT T.ID_TIPO_LANCAMENTO_L210 "
        "FROM KELMA_FIS.TIPO_LANCAMENTO_L210 T WHERE T.CODIGO_LANCAMENTO = :c)"));
    q.bindInteiro(QStringLiteral("v"), centavos);
    q.bindInteiro(QStringLiteral("ap"), ap);
    q.bindData(QStringLiteral("di"), p.inicial);
    q.bindData(QStringLiteral("df"), p.final_);
    q.bindTexto(QStringLiteral("c"), QString::number(numero));
    q.executa();
}

} // namespace

void escrituraLivrosDemonstracao(qint64 ap)
{
    const qint64 empresa = suite::Demo::EMPRESA;
    // The closing's full dates serve as the period, so the lines are found only where the ledgers
    // hold one period with those dates.
    const Periodo ano = ParteA::periodoDaApuracao(ap);
    ParteA::criaPeriodosQueFaltam(ap);
    // The profit before the taxes (LACS line 2) sizes the provisions reversed this year.
    ParteA::atualizaTotalizadores(Livro::Lacs, empresa, ano, ap);
    // A fiftieth of the profit, at least 100 hundredths: a profit of 1,000,000 gives 20,000, while
    // a loss gives 100.
    const qint64 reversao = qMax<qint64>(100, valorDaLinha(Livro::Lacs, 2, ano, ap) / 50);
    const qint64 multas = contaDaDemonstracao(QStringLiteral("3.3.1.02.004"));
    // Each step is written at once, as the routines it calls write theirs.
    for (Livro l : {Livro::Lalur, Livro::Lacs}) {
        const qint64 adicao = linha(l, 7, ano, ap);
        historico(l, adicao, QStringLiteral("Multas por infrações fiscais do ano"));
        RegrasLinhaParteA::adicionaConta(l, adicao, multas, empresa, ano);
        const qint64 exclusao = linha(l, 95, ano, ap);
        historico(l, exclusao, QStringLiteral("Reversão de provisões indedutíveis"));
        // The account is dated the day before the period begins, 31 December for a year that
        // starts on 1 January.
        parteB(l, ap, exclusao, reversao, ano.inicial.addDays(-1));
    }
    for (Livro l : {Livro::Lalur, Livro::Lacs}) {
        ParteA::atualizaValor(l, linha(l, 7, ano, ap));
        ParteA::atualizaValor(l, linha(l, 95, ano, ap));
        ParteA::atualizaTotalizadores(l, empresa, ano, ap);
    }

    // Cost of goods sold: the stock at both ends of the year and the purchases
    // between them; the L210 totals follow.
    db::Query estoque(QStringLiteral(
        "SELECT KELMA_FIS.PKG_CONTA_CONTABIL.SALDO_ANTERIOR(:c, :ini, NULL, NULL, NULL, NULL), "
        "KELMA_FIS.PKG_CONTA_CONTABIL.SALDO_ATUAL(:c, :fim, NULL, NULL, NULL, NULL) FROM DUAL"));
    estoque.bindInteiro(QStringLiteral("c"), contaDaDemonstracao(QStringLiteral("1.1.3.01.001")));
    estoque.bindData(QStringLiteral("ini"), ano.inicial);
    estoque.bindData(QStringLiteral("fim"), ano.final_);
    estoque.abre();
    const qint64 inicial = estoque.inteiro(0), final_ = estoque.inteiro(1);
    const Movimento cmv = ParteA::valorMovimentadoPorContaContabilPeriodo(
        empresa, contaDaDemonstracao(QStringLiteral("3.2.1.01.001")), ano.inicial, ano.final_);
    // The movement comes as an amount without sign plus its side; a credit becomes negative here,
    // so a net debit is a positive cost.
    const qint64 custo = cmv.sigla == QStringLiteral("C") ? -cmv.valor.centavos() : cmv.valor.centavos();
    valorL210(ap, 71, ano, inicial);
    valorL210(ap, 72, ano, custo + final_ - inicial);
    valorL210(ap, 94, ano, final_);
    ParteA::recalculaColunasL210(ano, ap);
}

bool geraDemonstracao(int escala, const suite::Demo::Progresso& progresso)
{
    if (!suite::Demo::gera(escala, progresso)) return false;
    // The main year first: its closing keeps the first key of the company's. Of the
    // small years, those whose ECF carries the ledgers (block M, from the layout of
    // 2019 on) have them kept; the earlier ones' files do not read them.
    QVector<int> anos{suite::Demo::ANO};
    for (int ano : suite::Demo::outrosAnos())
        if (ano >= 2019) anos.append(ano);
    db::Query q(QStringLiteral("SELECT ID_APURACAO_CONTABIL FROM KELMA_FIS.APURACAO_CONTABIL "
                               "WHERE CODIGO_EMPRESA = :e AND DATA_INICIAL = :di ORDER BY ID_APURACAO_CONTABIL"));
    for (int ano : anos) {
        q.bindInteiro(QStringLiteral("e"), suite::Demo::EMPRESA);
        q.bindData(QStringLiteral("di"), QDate(ano, 1, 1));
        // The query is bound anew for each year; its order makes the lowest key win when a year
        // has several closings.
        const qint64 ap = umValor(q);
        if (ap == 0) throw db::Erro(QStringLiteral("A apuração de demonstração de %1 não foi encontrada.").arg(ano));
        if (progresso) progresso(QStringLiteral("e-LALUR, e-LACS e L210 da apuração %1...").arg(ap));
        escrituraLivrosDemonstracao(ap);
    }
    suite::Demo::fechaOutrosAnos();
    return true;
}

} // namespace lalur
