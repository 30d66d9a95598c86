/*
 * Keeps the stored lines of the e-LALUR, e-LACS and L210 of a closing: it creates and removes
 * their periods, brings balances in from the journal and recomputes the totals. Part A totals go
 * through the database step by step: balances are written, the lines read back, a formula of
 * FormulasParteA applied and its result stored before the next formula that needs it. The L210 is
 * read once and added up in memory. Editable lines take their value from linked accounts and Part
 * B postings. No query here asks whether the closing is closed; that is left to the caller.
 */
#include "lalur/ParteA.h"

#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "platform/suite/Rotinas.h"

#include <QCoreApplication>
#include <QHash>
#include <utility>

namespace lalur {

namespace {

QString tr(const char* texto) { return QCoreApplication::translate("lalur", texto); }

// The suffix goes into table, column and sequence names, so it comes from the enum and not from
// outside text.
QString sufixo(Livro l) { return l == Livro::Lalur ? QStringLiteral("LALUR") : QStringLiteral("LACS"); }

// A line code as a number: the suite's converter reads the decimal comma, and a
// code that is no number (a letter, two points) gives null and is left out.
const QString NUMERO_DA_LINHA = QStringLiteral("KELMA_FIS.SAFE_TO_NUMBER(REPLACE(T.CODIGO_LANCAMENTO, '.', ','))");

// For queries that name their dates `:di` and `:df`. Ledger rows are matched on both dates
// exactly, journal entries on the range between them, ends included.
void bindPeriodo(db::Query& q, const Periodo& p)
{
    q.bindData(QStringLiteral("di"), p.inicial);
    q.bindData(QStringLiteral("df"), p.final_);
}

// The numbered lines of one period of a ledger, as stored right now.
LinhasParteA linhasGravadas(const QString& tabela, const Periodo& p, qint64 idApuracao)
{
    db::Query q(QStringLiteral("SELECT %2 AS N, A.VALOR FROM KELMA_FIS.APURACAO_%1 A "
                               "JOIN KELMA_FIS.TIPO_LANCAMENTO_%1 T ON T.ID_TIPO_LANCAMENTO_%1 = A.ID_TIPO_LANCAMENTO_%1 "
                               "WHERE A.ID_APURACAO_CONTABIL = :ap AND A.DATA_INICIAL = :di AND A.DATA_FINAL = :df")
                    .arg(tabela, NUMERO_DA_LINHA));
    q.bindInteiro(QStringLiteral("ap"), idApuracao);
    bindPeriodo(q, p);
    q.abre();
    LinhasParteA l;
    for (; !q.eof(); q.proximo())
        if (!q.nulo(0)) l.soma(q.numero(0), q.montante(1).centavos());
    return l;
}

void grava(Livro livro, double linha, qint64 valor, const Periodo& p, qint64 idApuracao)
{
    const qint64 k = ParteA::idLancamento(livro, linha, p, idApuracao);
    if (k <= 0) return;  // a line the period does not hold is skipped
    db::Query q(QStringLiteral("UPDATE KELMA_FIS.APURACAO_%1 SET VALOR = :valor WHERE ID_APURACAO_%1 = :id").arg(sufixo(livro)));
    q.bindMontante(QStringLiteral("valor"), db::Montante::deCentavos(valor));
    q.bindInteiro(QStringLiteral("id"), k);
    // On its own: a later failure must not take this line back.
    db::Transacao t;
    q.executa();
    t.confirma();
}

// Movement of the income-statement groups of the referential chart in the period,
// by referential code, for the accounts of a company whose result was closed in
// it (closing entries, ORIGEM 9). `codigos` limits the groups; empty: all.
QHash<QString, qint64> saldosReferenciais(qint64 empresa, const Periodo& p, const QStringList& codigos)
{
    // Validity must cover the whole period: begun by its first day and not ended before its last.
    // `%1` is the table alias, filled in separately for the three uses below.
    const QString valido = QStringLiteral("%1.DATA_INICIO_VALIDADE <= :di AND (%1.DATA_FIM_VALIDADE IS NULL OR "
                                          "%1.DATA_FIM_VALIDADE >= :df)");
    QString restricao;
    if (!codigos.isEmpty()) {
        QStringList literais;
        // The codes are pasted in as quoted literals, so a code must hold no apostrophe;
        // gravaSaldos passes the constants defined below.
        for (const QString& c : codigos) literais << QLatin1Char('\'') + c + QLatin1Char('\'');
        restricao = QStringLiteral(" AND TRIM(P.CODIGO) IN (%1)").arg(literais.join(QStringLiteral(", ")));
    }
    // Credits count as negative, so a profit comes out below zero. A group takes in the accounts
    // mapped to a code that begins with its own: one under "3.01.01" counts for "3.01" too. EXISTS
    // tests the mapping, so an item counts once in a group row even if its account has several
    // mappings there. The closing entries select the groups but stay out of the sums, which they
    // would otherwise cancel.
    db::Query q(QStringLiteral(
        "SELECT G.CLASSIFICACAO, COALESCE((SELECT SUM(CASE WHEN I.TIPO = 'C' THEN -I.VALOR ELSE I.VALOR END)"
        "  FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I"
        "  JOIN KELMA_FIS.LANCAMENTO_CONTABIL L ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL"
        "  JOIN KELMA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = I.CODIGO_CONTA_CONTABIL"
        "  WHERE L.CODIGO_EMPRESA = :e AND L.DATA BETWEEN :di AND :df AND L.ORIGEM <> 9 AND CC.GRUPO_CONTAS = 4"
        "  AND EXISTS (SELECT 1 FROM KELMA_FIS.CONTA_CONTABIL_REFERENCIAL RR"
        "   JOIN KELMA_FIS.PLANO_CONTAS_REFERENCIAL PR ON PR.ID_PLANO_CONTAS_REFERENCIAL = RR.ID_PLANO_CONTAS_REFERENCIAL"
        "   WHERE RR.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL AND %1"
        "   AND SUBSTR(TRIM(PR.CODIGO), 1, LENGTH(G.CLASSIFICACAO)) = G.CLASSIFICACAO)), 0) AS MOVIMENTO"
        " FROM (SELECT DISTINCT TRIM(P.CODIGO) AS CLASSIFICACAO, P.DESCRICAO, P.TIPO"
        "  FROM KELMA_FIS.CONTA_CONTABIL C"
        "  JOIN KELMA_FIS.CONTA_CONTABIL F ON F.CODIGO_EMPRESA = C.CODIGO_EMPRESA AND F.ATIVA = 1"
        "   AND SUBSTR(F.CLASSIFICACAO, 1, 1) = SUBSTR(C.CLASSIFICACAO, 1, 1)"
        "  JOIN KELMA_FIS.CONTA_CONTABIL_REFERENCIAL FR ON FR.CODIGO_CONTA_CONTABIL = F.CODIGO_CONTA_CONTABIL"
        "  JOIN KELMA_FIS.PLANO_CONTAS_REFERENCIAL P ON P.ID_PLANO_CONTAS_REFERENCIAL = FR.ID_PLANO_CONTAS_REFERENCIAL"
        "  WHERE C.CODIGO_EMPRESA = :e AND C.GRUPO_CONTAS = 4 AND C.ATIVA = 1 AND %2%3"
        "  AND EXISTS (SELECT 1 FROM KELMA_FIS.V_LANCAMENTO_CONTABIL LC"
        "   WHERE LC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL AND LC.CODIGO_EMPRESA = :e"
        "   AND LC.DATA BETWEEN :di AND :df AND LC.ORIGEM = 9 AND LC.GRUPO_CONTAS = 4 AND %4)) G")
                    .arg(valido.arg(QStringLiteral("PR")), valido.arg(QStringLiteral("P")), restricao,
                         valido.arg(QStringLiteral("LC"))));
    q.bindInteiro(QStringLiteral("e"), empresa);
    bindPeriodo(q, p);
    q.abre();
    QHash<QString, qint64> movimento;
    for (; !q.eof(); q.proximo()) movimento[q.texto(0)] += q.montante(1).centavos();
    return movimento;
}

// These four groups do not overlap: "3.02.01.01.01.01" does not begin with "3.01", so the
// contribution has to be added to the result on its own.
const QString RESULTADO = QStringLiteral("3.01");
const QString CSLL = QStringLiteral("3.02.01.01.01.01");
const QString RESULTADO_RURAL = QStringLiteral("3.11");
const QString CSLL_RURAL = QStringLiteral("3.12.01.01.01.01");

void gravaSaldos(Livro livro, qint64 empresa, const Periodo& p, qint64 idApuracao)
{
    if (livro == Livro::Lalur) {
        const QHash<QString, qint64> m = saldosReferenciais(empresa, p, {RESULTADO, CSLL, RESULTADO_RURAL, CSLL_RURAL});
        grava(livro, 2, -(m.value(RESULTADO) + m.value(CSLL)), p, idApuracao);
        grava(livro, 9, qMax<qint64>(0, m.value(CSLL)), p, idApuracao);
        grava(livro, 178, qAbs(m.value(RESULTADO_RURAL) + m.value(CSLL_RURAL)), p, idApuracao);
        grava(livro, 184, qMax<qint64>(0, m.value(CSLL_RURAL)), p, idApuracao);
        return;
    }
    // The social contribution's base of the rural activity is the rural result
    // before the contribution, with the sign of line 2.
    const QHash<QString, qint64> m = saldosReferenciais(empresa, p, {});
    // The same result of -1000 gives 1000 here: the contribution lies outside the group and is not
    // taken off.
    grava(livro, 2, -m.value(RESULTADO), p, idApuracao);
    grava(livro, 178, -m.value(RESULTADO_RURAL), p, idApuracao);
}

// The query must select the first day at `coluna` and the last day right after it.
Periodo periodoDe(const db::Query& q, int coluna)
{
    return {q.data(coluna), q.data(coluna + 1)};
}

// An empty list means the closing has no rows in that ledger, which criaPeriodosQueFaltam takes as
// periods still to be made.
QList<Periodo> periodosDa(const QString& tabela, qint64 idApuracao)
{
    db::Query q(QStringLiteral("SELECT DISTINCT DATA_INICIAL, DATA_FINAL FROM KELMA_FIS.APURACAO_%1 "
                               "WHERE ID_APURACAO_CONTABIL = :ap ORDER BY DATA_INICIAL, DATA_FINAL").arg(tabela));
    q.bindInteiro(QStringLiteral("ap"), idApuracao);
    q.abre();
    QList<Periodo> r;
    for (; !q.eof(); q.proximo()) r << periodoDe(q, 0);
    return r;
}

qint64 empresaDa(qint64 idApuracao)
{
    db::Query q(QStringLiteral("SELECT CODIGO_EMPRESA FROM KELMA_FIS.APURACAO_CONTABIL WHERE ID_APURACAO_CONTABIL = :id"));
    q.bindInteiro(QStringLiteral("id"), idApuracao);
    q.abre();
    if (q.eof()) throw db::Erro(tr("Apuração contábil %1 não encontrada.").arg(idApuracao));
    return q.inteiro(0);
}

// The journal items of an account in the period that count for the ledgers: not
// the year-end closing entries, the account active, the item in one of the
// company's own branches or the head office.
const QString ITENS_DA_CONTA = QStringLiteral(
    " FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I"
    " JOIN KELMA_FIS.LANCAMENTO_CONTABIL L ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL"
    " JOIN KELMA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = I.CODIGO_CONTA_CONTABIL"
    " WHERE L.DATA BETWEEN :di AND :df AND L.ORIGEM <> 9 AND I.CODIGO_CONTA_CONTABIL = :conta"
    " AND C.CODIGO_EMPRESA = :e AND C.ATIVA = 1"
    " AND (COALESCE(I.ID_FILIAL, 0) = 0 OR I.ID_FILIAL IN (SELECT F.ID_FILIAL FROM KELMA_FIS.FILIAL F"
    "  WHERE ((F.CODIGO_EMPRESA = :e AND F.COLIGADA = 0) OR (F.CODIGO_EMPRESA_FILIAL = :e AND F.COLIGADA = 1))"
    "  AND F.PADRAO = 1 AND F.ATIVO = 1))");

// ITENS_DA_CONTA starts at FROM and ends inside its WHERE, so a query puts its SELECT before it
// and may add conditions after. These four parameters must be bound whatever is added.
void bindItens(db::Query& q, qint64 empresa, qint64 conta, const QDate& di, const QDate& df)
{
    q.bindInteiro(QStringLiteral("e"), empresa);
    q.bindInteiro(QStringLiteral("conta"), conta);
    bindPeriodo(q, {di, df});
}

} // namespace

Periodo ParteA::periodoDaApuracao(qint64 idApuracao)
{
    db::Query q(QStringLiteral("SELECT DATA_INICIAL, DATA_FINAL FROM KELMA_FIS.APURACAO_CONTABIL WHERE ID_APURACAO_CONTABIL = :id"));
    q.bindInteiro(QStringLiteral("id"), idApuracao);
    q.abre();
    if (q.eof()) throw db::Erro(tr("Apuração contábil %1 não encontrada.").arg(idApuracao));
    return periodoDe(q, 0);
}

QList<Periodo> ParteA::trimestres(qint64 idApuracao)
{
    // The quarters depend on the year of the closing's first day alone: a closing that begins in
    // July still gets January to March at index 0.
    const int ano = periodoDaApuracao(idApuracao).inicial.year();
    return {{QDate(ano, 1, 1), QDate(ano, 3, 31)},
            {QDate(ano, 4, 1), QDate(ano, 6, 30)},
            {QDate(ano, 7, 1), QDate(ano, 9, 30)},
            {QDate(ano, 10, 1), QDate(ano, 12, 31)}};
}

// Any value other than "A" counts as quarterly, an empty one included.
bool ParteA::trimestral(qint64 idApuracao)
{
    db::Query q(QStringLiteral("SELECT ECF_FORMA_APURACAO FROM KELMA_FIS.APURACAO_CONTABIL WHERE ID_APURACAO_CONTABIL = :id"));
    q.bindInteiro(QStringLiteral("id"), idApuracao);
    q.abre();
    if (q.eof()) throw db::Erro(tr("Apuração contábil %1 não encontrada.").arg(idApuracao));
    return q.texto(0) != QStringLiteral("A");
}

void ParteA::criaPeriodos(Livro livro, qint64 idApuracao)
{
    const bool t = trimestral(idApuracao);
    const QDate inicio = periodoDaApuracao(idApuracao).inicial;
    if (livro == Livro::Lalur) suite::Rotinas::inserePeriodosLalur(idApuracao, t, inicio);
    else suite::Rotinas::inserePeriodosLacs(idApuracao, t, inicio);
}

void ParteA::criaPeriodosL210(qint64 idApuracao)
{
    suite::Rotinas::inserePeriodosL210(idApuracao, trimestral(idApuracao), periodoDaApuracao(idApuracao).inicial);
}

void ParteA::apagaPeriodos(Livro livro, qint64 idApuracao)
{
    const QDate inicio = periodoDaApuracao(idApuracao).inicial;
    if (livro == Livro::Lalur) suite::Rotinas::apagaPeriodosLalur(idApuracao, inicio);
    else suite::Rotinas::apagaPeriodosLacs(idApuracao, inicio);
}

void ParteA::apagaPeriodosL210(qint64 idApuracao)
{
    suite::Rotinas::apagaPeriodosL210(idApuracao, periodoDaApuracao(idApuracao).inicial);
}

QList<Periodo> ParteA::periodos(Livro livro, qint64 idApuracao) { return periodosDa(sufixo(livro), idApuracao); }

QList<Periodo> ParteA::periodosL210(qint64 idApuracao) { return periodosDa(QStringLiteral("L210"), idApuracao); }

// A ledger that has at least one period is left alone, even if quarters are missing from it. The
// result counts ledgers, 0 to 3, not periods.
int ParteA::criaPeriodosQueFaltam(qint64 idApuracao)
{
    int criados = 0;
    for (Livro l : {Livro::Lalur, Livro::Lacs}) {
        if (!periodos(l, idApuracao).isEmpty()) continue;
        criaPeriodos(l, idApuracao);
        ++criados;
    }
    if (periodosL210(idApuracao).isEmpty()) {
        criaPeriodosL210(idApuracao);
        ++criados;
    }
    return criados;
}

// Returns 0 when the period has no such line. When several rows share the number, the lowest key
// is taken, so repeated calls reach the same row.
qint64 ParteA::idLancamento(Livro livro, double linha, const Periodo& p, qint64 idApuracao)
{
    db::Query q(QStringLiteral("SELECT A.ID_APURACAO_%1 FROM KELMA_FIS.APURACAO_%1 A "
                               "JOIN KELMA_FIS.TIPO_LANCAMENTO_%1 T ON T.ID_TIPO_LANCAMENTO_%1 = A.ID_TIPO_LANCAMENTO_%1 "
                               "WHERE A.ID_APURACAO_CONTABIL = :ap AND %2 = :linha "
                               "AND A.DATA_INICIAL = :di AND A.DATA_FINAL = :df ORDER BY A.ID_APURACAO_%1 LIMIT 1")
                    .arg(sufixo(livro), NUMERO_DA_LINHA));
    q.bindInteiro(QStringLiteral("ap"), idApuracao);
    q.bindFloat(QStringLiteral("linha"), linha);
    bindPeriodo(q, p);
    q.abre();
    return q.eof() ? 0 : q.inteiro(0);
}

void ParteA::atualizaTotalizadores(Livro livro, qint64 empresa, const Periodo& p, qint64 idApuracao)
{
    const QString tabela = sufixo(livro);
    gravaSaldos(livro, empresa, p, idApuracao);
    // Each total is taken from the lines as stored before it; 170 therefore sees
    // the 343 of the previous run, which a second run leaves as it was.
    LinhasParteA x = linhasGravadas(tabela, p, idApuracao);
    grava(livro, 93, FormulasParteA::total(livro, 93, x), p, idApuracao);
    // 168 can use the same lines as 93, since neither range holds the other total.
    grava(livro, 168, FormulasParteA::total(livro, 168, x), p, idApuracao);
    // 169 reads 93 and 168, 171 reads 169 and 170, and 175 reads 171, so the lines are read again
    // before each.
    for (int n : {169, 170, 171, 175}) {
        x = linhasGravadas(tabela, p, idApuracao);
        grava(livro, n, FormulasParteA::total(livro, n, x), p, idApuracao);
    }
    // `x` was read before 175 was written, which does not matter here: 267 and 342 add up lines
    // between 181.01 and 341.99, where 175 has no part.
    grava(livro, 267, FormulasParteA::total(livro, 267, x), p, idApuracao);
    grava(livro, 342, FormulasParteA::total(livro, 342, x), p, idApuracao);
    // The same chain for the rural activity: 343 needs 267 and 342, 344 needs 343, 345 needs both,
    // and 349 needs 345.
    for (int n : {343, 344, 345, 349}) {
        x = linhasGravadas(tabela, p, idApuracao);
        grava(livro, n, FormulasParteA::total(livro, n, x), p, idApuracao);
    }
}

void ParteA::recalculaTotais(Livro livro, int modo, qint64 idApuracao, int trimestre)
{
    if (modo == 0) {
        atualizaTotalizadores(livro, empresaDa(idApuracao), periodoDaApuracao(idApuracao), idApuracao);
        return;
    }
    // Mode 1 takes a quarter counted from 0, so 3 is October to December. Other modes and quarters
    // end without an error.
    if (modo != 1 || trimestre < 0 || trimestre > 3) return;
    const Periodo t = trimestres(idApuracao).at(trimestre);
    db::Query q(QStringLiteral("SELECT DATA_INICIAL, DATA_FINAL FROM KELMA_FIS.APURACAO_%1 WHERE ID_APURACAO_CONTABIL = :ap "
                               "AND DATA_INICIAL = :di AND DATA_FINAL = :df ORDER BY ID_APURACAO_%1 LIMIT 1")
                    .arg(sufixo(livro)));
    q.bindInteiro(QStringLiteral("ap"), idApuracao);
    bindPeriodo(q, t);
    q.abre();
    if (q.eof()) return;  // an empty quarter computes nothing
    atualizaTotalizadores(livro, empresaDa(idApuracao), periodoDe(q, 0), idApuracao);
}

int ParteA::recalculaColunasL210(int indice, qint64 idApuracao)
{
    // 0 to 3 select a quarter and another index the closing's own period: 1 is April to June, 4 or
    // -1 the whole closing.
    const Periodo p = indice >= 0 && indice <= 3 ? trimestres(idApuracao).at(indice) : periodoDaApuracao(idApuracao);
    return recalculaColunasL210(p, idApuracao);
}

int ParteA::recalculaColunasL210(const Periodo& p, qint64 idApuracao)
{
    db::Query q(QStringLiteral("SELECT %1 AS N, A.VALOR, A.ID_APURACAO_L210, T.TIPO FROM KELMA_FIS.APURACAO_L210 A "
                               "JOIN KELMA_FIS.TIPO_LANCAMENTO_L210 T ON T.ID_TIPO_LANCAMENTO_L210 = A.ID_TIPO_LANCAMENTO_L210 "
                               "WHERE A.ID_APURACAO_CONTABIL = :ap AND A.DATA_INICIAL = :di AND A.DATA_FINAL = :df "
                               "ORDER BY A.ID_TIPO_LANCAMENTO_L210, A.ID_APURACAO_L210")
                    .arg(NUMERO_DA_LINHA));
    q.bindInteiro(QStringLiteral("ap"), idApuracao);
    bindPeriodo(q, p);
    q.abre();
    // `calculada` is true for type 'CNA' alone; rows of other types feed the sums but are not
    // written.
    struct Linha { double n; qint64 valor; qint64 id; bool calculada; };
    QList<Linha> linhas;
    for (; !q.eof(); q.proximo())
        if (!q.nulo(0))
            linhas.append({q.numero(0), q.montante(1).centavos(), q.inteiro(2), q.texto(3) == QStringLiteral("CNA")});
    // Sums the rows as loaded. The ranges below leave out 31, 37, 66, 69, 98 and 99, so an
    // outdated total is not read; totals that build on others take them from `c`.
    const auto soma = [&](double de, double ate) {
        qint64 s = 0;
        for (const Linha& l : linhas)
            if (l.n >= de && l.n <= ate) s += l.valor;
        return s;
    };
    QHash<int, qint64> c;
    c[31] = soma(2, 29) - soma(30, 30);
    c[37] = soma(33, 35) - soma(36, 36);
    c[66] = soma(39, 64) - soma(65, 65);
    c[69] = c[31] + c[37] + c[66] + soma(67, 68);
    c[98] = soma(71, 93) - soma(94, 96) + soma(97, 97);
    c[99] = c[69] + c[98];
    db::Query atualiza(QStringLiteral("UPDATE KELMA_FIS.APURACAO_L210 SET VALOR = :valor WHERE ID_APURACAO_L210 = :id"));
    int alteradas = 0;
    for (const Linha& l : linhas) {
        const int n = int(l.n);
        // Skips rows that are no computed line, such as a 31.5 whose cast would give 31, and rows
        // that already hold the total. A second run on unchanged lines therefore writes nothing
        // and returns 0.
        if (!l.calculada || double(n) != l.n || !c.contains(n) || c.value(n) == l.valor) continue;
        atualiza.bindMontante(QStringLiteral("valor"), db::Montante::deCentavos(c.value(n)));
        atualiza.bindInteiro(QStringLiteral("id"), l.id);
        db::Transacao t;
        atualiza.executa();
        t.confirma();
        ++alteradas;
    }
    return alteradas;
}

// Recomputes one editable line from its links. A debit of 300 on a group 4 account gives 300 in a
// line of type 'A'; a Part B credit of 200 gives -200, which a line of a type other than 'A' or
// 'L' turns into 200. A line with no links keeps its value, so an amount entered directly
// survives, and so does the last value once the final link is gone.
db::Montante ParteA::atualizaValor(Livro livro, qint64 idLinha)
{
    const QString s = sufixo(livro);
    const QString colunaB = QStringLiteral("ID_APURACAO_%1").arg(s);
    // Accounts of the result (group 4) keep their side; the others enter reversed.
    // Additions and profit lines take the value as it is, the others its opposite.
    db::Query q(QStringLiteral(
        "UPDATE KELMA_FIS.APURACAO_%1 AS UPD SET VALOR = ("
        " SELECT (COALESCE((SELECT SUM(ALC.VALOR * CASE WHEN ALC.TIPO = 'C' THEN -1 ELSE 1 END"
        "   * CASE WHEN CC.GRUPO_CONTAS = 4 THEN 1 ELSE -1 END)"
        "   FROM KELMA_FIS.APURACAO_%1_CONTAS ALC"
        "   JOIN KELMA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = ALC.CODIGO_CONTA_CONTABIL"
        "   WHERE ALC.ID_APURACAO_%1 = AL.ID_APURACAO_%1), 0)"
        "  + COALESCE((SELECT SUM(B.VALOR * CASE WHEN B.TIPO = 'C' THEN -1 ELSE 1 END)"
        "   FROM KELMA_FIS.APURACAO_%1_LANC_PARTEB B WHERE B.%2 = AL.ID_APURACAO_%1), 0))"
        "  * CASE WHEN TLL.TIPO_LANCAMENTO IN ('A', 'L') THEN 1 ELSE -1 END"
        " FROM KELMA_FIS.APURACAO_%1 AL"
        " JOIN KELMA_FIS.TIPO_LANCAMENTO_%1 TLL ON TLL.ID_TIPO_LANCAMENTO_%1 = AL.ID_TIPO_LANCAMENTO_%1"
        " WHERE AL.ID_APURACAO_%1 = UPD.ID_APURACAO_%1)"
        " WHERE UPD.ID_APURACAO_%1 = :id"
        " AND (EXISTS (SELECT 1 FROM KELMA_FIS.APURACAO_%1_CONTAS X WHERE X.ID_APURACAO_%1 = UPD.ID_APURACAO_%1)"
        "  OR EXISTS (SELECT 1 FROM KELMA_FIS.APURACAO_%1_LANC_PARTEB Y WHERE Y.%2 = UPD.ID_APURACAO_%1))")
                    .arg(s, colunaB));
    q.bindInteiro(QStringLiteral("id"), idLinha);
    {
        db::Transacao t;
        q.executa();
        t.confirma();
    }
    // Zero here says that no row was updated, as when the line has no links; it is not the value
    // stored in the line.
    if (q.linhasAfetadas() <= 0) return {};
    db::Query l(QStringLiteral("SELECT VALOR FROM KELMA_FIS.APURACAO_%1 WHERE ID_APURACAO_%1 = :id").arg(s));
    l.bindInteiro(QStringLiteral("id"), idLinha);
    l.abre();
    return l.eof() ? db::Montante() : l.montante(0);
}

Movimento ParteA::valorMovimentadoPorContaContabilPeriodo(qint64 empresa, qint64 conta, const QDate& di, const QDate& df)
{
    db::Query q(QStringLiteral("SELECT COALESCE(SUM(CASE WHEN I.TIPO = 'C' THEN -I.VALOR ELSE I.VALOR END), 0)") +
                ITENS_DA_CONTA);
    bindItens(q, empresa, conta, di, df);
    q.abre();
    const db::Montante s = q.eof() ? db::Montante() : q.montante(0);
    // The sign becomes a side: debits of 300 and credits of 500 add up to -200, returned as 200
    // with "C". A sum of zero gives "D".
    return {s.absoluto(), s.negativo() ? QStringLiteral("C") : QStringLiteral("D")};
}

int ParteA::insereLancamentos(Livro livro, qint64 empresa, qint64 conta, const QDate& di, const QDate& df,
                              qint64 idLinhaConta)
{
    // An entry already linked to this account row is left out whole, so a second call adds nothing
    // for it.
    const QString s = sufixo(livro);
    // One link per item: an entry with two items on the account gives two.
    db::Query itens(QStringLiteral("SELECT L.ID_LANCAMENTO_CONTABIL") + ITENS_DA_CONTA +
                    QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM KELMA_FIS.APURACAO_%1_LANCAMENTOS J"
                                   " WHERE J.ID_APURACAO_%1_CONTAS = :linha AND J.NUMERO_LANCAMENTO = L.ID_LANCAMENTO_CONTABIL)"
                                   " ORDER BY L.DATA, L.ID_LANCAMENTO_CONTABIL, I.ID_ITEM_LANCAMENTO")
                        .arg(s));
    bindItens(itens, empresa, conta, di, df);
    itens.bindInteiro(QStringLiteral("linha"), idLinhaConta);
    itens.abre();
    QList<qint64> lancamentos;
    for (; !itens.eof(); itens.proximo()) lancamentos << itens.inteiro(0);
    if (lancamentos.isEmpty()) return 0;
    db::Transacao t;
    db::Query insere(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_%1_LANCAMENTOS (ID_APURACAO_%1_LANCAMENTOS, "
                                    "ID_APURACAO_%1_CONTAS, NUMERO_LANCAMENTO) VALUES (:id, :linha, :lancamento)").arg(s));
    for (qint64 lancamento : lancamentos) {
        insere.bindInteiro(QStringLiteral("id"),
                           db::proximoValorSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_%1_LANCAMENTOS").arg(s)));
        insere.bindInteiro(QStringLiteral("linha"), idLinhaConta);
        insere.bindInteiro(QStringLiteral("lancamento"), lancamento);
        insere.executa();
    }
    // Reached only when every insert went through, so the links are confirmed together.
    t.confirma();
    return int(lancamentos.size());
}

QString ParteA::regraRelacionamentoPatrimonial(const QString& sql, const QString& codigo, const QString& inicio,
                                               const QString& fim)
{
    if (codigo != QStringLiteral("166.03") && codigo != QStringLiteral("340.04")) return sql;
    // An empty start marker would be found at position 0, and the text from there to the end
    // marker would be cut.
    if (inicio.isEmpty() || fim.isEmpty()) return sql;
    QString r = sql;
    for (;;) {
        // Each round removes one block together with its markers: with "[" and "]", "a[x]b[y]c"
        // becomes "ab[y]c" and then "abc". The loop ends when a marker is missing or the first end
        // marker does not come after the first start marker; what is left then stays in the text.
        const qsizetype a = r.indexOf(inicio, 0, Qt::CaseInsensitive);
        const qsizetype b = r.indexOf(fim, 0, Qt::CaseInsensitive);
        if (a < 0 || b <= a) break;
        r.remove(a, b + fim.size() - a);
    }
    return r;
}

} // namespace lalur
