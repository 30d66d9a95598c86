/*
 * Builds and runs the SQL behind one ledger line for both books, from one set of texts whose
 * placeholders take the ledger's suffix. Three lists hang together: Part B postings and accounts
 * are opened by the line's key, and the journal entries by the current account row. Each list has
 * a prepare step that sets the SQL and binds key 0, and an open step that closes, binds the real
 * key and opens again, so prepare comes first and with the same ledger. Adding an account or
 * removing a row writes straight to the tables, so an open list shows the change only after it is
 * opened again. The two account searches return SQL text for the caller to bind. Amounts are
 * integer cents, and the side is a separate letter, 'D' or 'C'.
 */
#include "lalur/RegrasLinhaParteA.h"

#include "forms/SqlPesquisa.h"
#include "platform/db/Conexao.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "platform/suite/Descendentes.h"
#include "platform/suite/RotinasBanco.h"

#include <QCoreApplication>

namespace lalur {

namespace {

using db::TipoParametro;

// Goes into table, column, parameter and sequence names, so its spelling must match the schema
// exactly.
QString sufixo(Livro l) { return l == Livro::Lalur ? QStringLiteral("LALUR") : QStringLiteral("LACS"); }
// The posting's account column cannot be built from the suffix: the LALUR name shortens CONTAS to
// C and the LACS one does not.
QString colunaParteB(Livro l)
{
    return l == Livro::Lalur ? QStringLiteral("ID_APURACAO_LALUR_C_PARTEB") : QStringLiteral("ID_APURACAO_LACS_CONTAS_PARTEB");
}

// Runs one statement whose parameters are all integers, bound by name. It opens no transaction:
// the callers hold one and confirm it after the last statement.
void executa(const QString& sql, const QVariantMap& inteiros)
{
    db::Query q(sql);
    for (auto it = inteiros.begin(); it != inteiros.end(); ++it) q.bindInteiro(it.key(), it.value().toLongLong());
    q.executa();
}

} // namespace

// %1 is the ledger's suffix and %2 its account column. Both ledgers join the same account table,
// APURACAO_LALUR_CONTAS_PARTEB, whatever the suffix. Its code and description are there for
// display and appear in none of the update statements.
void RegrasLinhaParteA::preparaParteB(db::Dataset& ds, Livro l)
{
    const QString s = sufixo(l), b = colunaParteB(l);
    ds.sql(QStringLiteral("SELECT LP.ID_APURACAO_%1_LANC_PARTEB, LP.ID_APURACAO_%1, LP.%2, LP.VALOR, LP.TIPO, "
                          "PB.CODIGO_CONTA, PB.DESCRICAO FROM KELMA_FIS.APURACAO_%1_LANC_PARTEB LP "
                          "JOIN KELMA_FIS.APURACAO_LALUR_CONTAS_PARTEB PB ON PB.ID_LALUR_CONTAS_PARTEB = LP.%2 "
                          "WHERE LP.ID_APURACAO_%1 = :ID_APURACAO_%1 ORDER BY LP.ID_APURACAO_%1_LANC_PARTEB")
               .arg(s, b));
    ds.bind(QStringLiteral("ID_APURACAO_%1").arg(s), TipoParametro::Inteiro, 0);
    // The UPDATE leaves the posting's own key out of the SET list and finds the row by the :OLD_
    // parameter, as the DELETE does. A column added to the table has to be added to the SELECT,
    // the INSERT and the UPDATE alike.
    ds.defineAtualizacao(
        QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_%1_LANC_PARTEB (ID_APURACAO_%1_LANC_PARTEB, ID_APURACAO_%1, %2, "
                       "VALOR, TIPO) VALUES (:ID_APURACAO_%1_LANC_PARTEB, :ID_APURACAO_%1, :%2, :VALOR, :TIPO)").arg(s, b),
        QStringLiteral("UPDATE KELMA_FIS.APURACAO_%1_LANC_PARTEB SET ID_APURACAO_%1 = :ID_APURACAO_%1, %2 = :%2, "
                       "VALOR = :VALOR, TIPO = :TIPO WHERE ID_APURACAO_%1_LANC_PARTEB = :OLD_ID_APURACAO_%1_LANC_PARTEB")
            .arg(s, b),
        QStringLiteral("DELETE FROM KELMA_FIS.APURACAO_%1_LANC_PARTEB WHERE ID_APURACAO_%1_LANC_PARTEB = "
                       ":OLD_ID_APURACAO_%1_LANC_PARTEB").arg(s));
}

// The parameter name carries the ledger's suffix, so `l` must be the ledger the dataset was
// prepared with.
void RegrasLinhaParteA::abreParteB(db::Dataset& ds, Livro l, qint64 idLinha)
{
    const QString s = sufixo(l);
    ds.fecha();
    ds.bind(QStringLiteral("ID_APURACAO_%1").arg(s), TipoParametro::Inteiro, idLinha);
    ds.abre();
    // Field types are declared after each opening, keys and cents alike as integers.
    for (const QString& c : {QStringLiteral("ID_APURACAO_%1_LANC_PARTEB").arg(s), QStringLiteral("ID_APURACAO_%1").arg(s),
                             colunaParteB(l), QStringLiteral("VALOR")})
        ds.defineTipoCampo(c, TipoParametro::Inteiro);
}

// No update statements are defined here: account rows are written by adicionaConta, excluiConta
// and excluiLancamento. Rows follow the chart's classification, and the row key settles ties so
// that the order stays stable between openings.
void RegrasLinhaParteA::preparaContas(db::Dataset& ds, Livro l)
{
    ds.sql(QStringLiteral("SELECT LC.ID_APURACAO_%1_CONTAS, LC.ID_APURACAO_%1, LC.CODIGO_CONTA_CONTABIL, LC.VALOR, LC.TIPO, "
                          "CC.CONTA AS CONTA_CONTABIL, CC.CLASSIFICACAO, CC.DESCRICAO FROM KELMA_FIS.APURACAO_%1_CONTAS LC "
                          "JOIN KELMA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = LC.CODIGO_CONTA_CONTABIL "
                          "WHERE LC.ID_APURACAO_%1 = :ID_APURACAO_%1 ORDER BY CC.CLASSIFICACAO, LC.ID_APURACAO_%1_CONTAS")
               .arg(sufixo(l)));
    ds.bind(QStringLiteral("ID_APURACAO_%1").arg(sufixo(l)), TipoParametro::Inteiro, 0);
}

void RegrasLinhaParteA::abreContas(db::Dataset& ds, Livro l, qint64 idLinha)
{
    ds.fecha();
    ds.bind(QStringLiteral("ID_APURACAO_%1").arg(sufixo(l)), TipoParametro::Inteiro, idLinha);
    ds.abre();
    ds.defineTipoCampo(QStringLiteral("VALOR"), TipoParametro::Inteiro);
}

// Lists one row per item, not per entry: an entry with two items on the account shows twice, each
// with its own value. NUMERO_LANCAMENTO holds the entry's key, as the join to LANCAMENTO_CONTABIL
// shows. VALOR_TIPO is the signed value that totalLancamentos adds up: a credit of 1500 cents
// becomes -1500, a debit stays 1500.
void RegrasLinhaParteA::preparaLancamentos(db::Dataset& ds, Livro l)
{
    ds.sql(QStringLiteral("SELECT J.ID_APURACAO_%1_LANCAMENTOS, J.NUMERO_LANCAMENTO, L.DOCUMENTO, L.COMPLEMENTO, I.VALOR, "
                          "I.TIPO, CASE WHEN I.TIPO = 'C' THEN -I.VALOR ELSE I.VALOR END AS VALOR_TIPO "
                          "FROM KELMA_FIS.APURACAO_%1_LANCAMENTOS J "
                          "JOIN KELMA_FIS.LANCAMENTO_CONTABIL L ON L.ID_LANCAMENTO_CONTABIL = J.NUMERO_LANCAMENTO "
                          "JOIN KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I ON I.ID_LANCAMENTO_CONTABIL = L.ID_LANCAMENTO_CONTABIL "
                          "AND I.CODIGO_CONTA_CONTABIL = :CONTA "
                          "WHERE J.ID_APURACAO_%1_CONTAS = :ID_APURACAO_%1_CONTAS "
                          "ORDER BY L.DATA, J.NUMERO_LANCAMENTO, J.ID_APURACAO_%1_LANCAMENTOS, I.ID_ITEM_LANCAMENTO")
               .arg(sufixo(l)));
    ds.bind(QStringLiteral("CONTA"), TipoParametro::Inteiro, 0);
    ds.bind(QStringLiteral("ID_APURACAO_%1_CONTAS").arg(sufixo(l)), TipoParametro::Inteiro, 0);
}

// Two values of the current account row are needed: its own key selects the linked entries, and
// the ledger account's code keeps only the items posted to that account, leaving out the other
// side of each entry.
void RegrasLinhaParteA::abreLancamentos(db::Dataset& ds, Livro l, const db::Dataset& contas)
{
    // A closed or empty account list has no current row to read, so both parameters become 0 and
    // the list still opens, just without rows.
    const bool vazia = !contas.ativo() || contas.vazio();
    ds.fecha();
    ds.bind(QStringLiteral("CONTA"), TipoParametro::Inteiro,
            vazia ? 0 : qint64(contas.numero(QStringLiteral("CODIGO_CONTA_CONTABIL"))));
    ds.bind(QStringLiteral("ID_APURACAO_%1_CONTAS").arg(sufixo(l)), TipoParametro::Inteiro,
            vazia ? 0 : qint64(contas.numero(QStringLiteral("ID_APURACAO_%1_CONTAS").arg(sufixo(l)))));
    ds.abre();
    for (const char* c : {"VALOR", "VALOR_TIPO"}) ds.defineTipoCampo(QLatin1String(c), TipoParametro::Inteiro);
}

// Works on the rows already loaded, without a query. Items of 10000 and -2500 add up to 7500,
// returned as 75.00 'D'; the same items with opposite signs give 75.00 'C'. A sum of exactly zero
// returns 0 'C'.
Movimento RegrasLinhaParteA::totalLancamentos(const db::Dataset& ds)
{
    qint64 s = 0;
    const int c = ds.indiceCampo(QStringLiteral("VALOR_TIPO"));
    // The test of `c` is part of the loop condition, so a dataset without the VALOR_TIPO column
    // gives a zero total instead of reading a bad index.
    for (int i = 0; c >= 0 && i < ds.quantidade(); ++i) s += ds.valorNaLinha(i, c).toLongLong();
    return {db::Montante::deCentavos(qAbs(s)), s > 0 ? QStringLiteral("D") : QStringLiteral("C")};
}

// Works in a fixed order: refuse a duplicate, compute the movement, take a key, store the account
// row, link its entries, recompute the line. The period must be the line's own, since it bounds
// both the movement and the entries linked.
bool RegrasLinhaParteA::adicionaConta(Livro l, qint64 idLinha, qint64 conta, qint64 empresa, const Periodo& p)
{
    const QString s = sufixo(l);
    db::Query existe(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_%1_CONTAS WHERE ID_APURACAO_%1 = :l "
                                    "AND CODIGO_CONTA_CONTABIL = :c").arg(s));
    existe.bindInteiro(QStringLiteral("l"), idLinha);
    existe.bindInteiro(QStringLiteral("c"), conta);
    existe.abre();
    // Leaves before a sequence number is taken or anything is written.
    if (existe.inteiro(0) > 0) return false;
    // Movement and key are obtained before the transaction opens, which keeps the transaction down
    // to the single INSERT.
    const Movimento m = ParteA::valorMovimentadoPorContaContabilPeriodo(empresa, conta, p.inicial, p.final_);
    const qint64 id = db::proximoValorSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_%1_CONTAS").arg(s));
    {
        // The braces end the transaction here, so the account row is already confirmed when the
        // ParteA calls below run.
        db::Transacao t;
        db::Query q(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_%1_CONTAS (ID_APURACAO_%1_CONTAS, ID_APURACAO_%1, "
                                   "CODIGO_CONTA_CONTABIL, VALOR, TIPO) VALUES (:id, :l, :c, :v, :t)").arg(s));
        q.bindInteiro(QStringLiteral("id"), id);
        q.bindInteiro(QStringLiteral("l"), idLinha);
        q.bindInteiro(QStringLiteral("c"), conta);
        q.bindMontante(QStringLiteral("v"), m.valor);
        q.bindTexto(QStringLiteral("t"), m.sigla);
        q.executa();
        t.confirma();
    }
    // The links hang on the account row, hence the new key as last argument and the place of this
    // call after the INSERT.
    ParteA::insereLancamentos(l, empresa, conta, p.inicial, p.final_, id);
    // Comes last because the line's value depends on the account row just stored.
    ParteA::atualizaValor(l, idLinha);
    return true;
}

// Links go first because they refer to the account row by its key; the other order would leave
// them pointing at a deleted row, or be refused by a foreign key. One transaction covers both
// deletions, so they are confirmed together.
void RegrasLinhaParteA::excluiConta(Livro l, qint64 idLinhaConta)
{
    const QString s = sufixo(l);
    db::Transacao t;
    executa(QStringLiteral("DELETE FROM KELMA_FIS.APURACAO_%1_LANCAMENTOS WHERE ID_APURACAO_%1_CONTAS = :id").arg(s),
            {{QStringLiteral("id"), idLinhaConta}});
    executa(QStringLiteral("DELETE FROM KELMA_FIS.APURACAO_%1_CONTAS WHERE ID_APURACAO_%1_CONTAS = :id").arg(s),
            {{QStringLiteral("id"), idLinhaConta}});
    t.confirma();
}

// Deletes the link, then sums again from the journal items instead of subtracting the removed
// entry, so the stored value follows what is linked now.
void RegrasLinhaParteA::excluiLancamento(Livro l, qint64 idLancamento, qint64 empresa)
{
    const QString s = sufixo(l);
    // The account must be read before the deletion, because the link row is the only path from
    // `idLancamento` to it.
    db::Query conta(QStringLiteral("SELECT C.ID_APURACAO_%1_CONTAS, C.CODIGO_CONTA_CONTABIL FROM KELMA_FIS.APURACAO_%1_CONTAS C "
                                   "JOIN KELMA_FIS.APURACAO_%1_LANCAMENTOS J ON J.ID_APURACAO_%1_CONTAS = C.ID_APURACAO_%1_CONTAS "
                                   "WHERE J.ID_APURACAO_%1_LANCAMENTOS = :id").arg(s));
    conta.bindInteiro(QStringLiteral("id"), idLancamento);
    conta.abre();
    // An unknown or already deleted link ends here, with nothing written.
    if (conta.eof()) return;
    const qint64 idConta = conta.inteiro(0), codigoConta = conta.inteiro(1);
    db::Transacao t;
    executa(QStringLiteral("DELETE FROM KELMA_FIS.APURACAO_%1_LANCAMENTOS WHERE ID_APURACAO_%1_LANCAMENTOS = :id").arg(s),
            {{QStringLiteral("id"), idLancamento}});
    // The items of the entries still linked, counted as for the account's movement.
    db::Query soma(QStringLiteral(
        "SELECT COALESCE(SUM(CASE WHEN I.TIPO = 'C' THEN -I.VALOR ELSE I.VALOR END), 0) "
        "FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I "
        "JOIN KELMA_FIS.LANCAMENTO_CONTABIL L ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL "
        "JOIN KELMA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = I.CODIGO_CONTA_CONTABIL "
        "WHERE I.CODIGO_CONTA_CONTABIL = :conta AND L.ORIGEM <> 9 AND C.CODIGO_EMPRESA = :e AND C.ATIVA = 1 "
        "AND L.ID_LANCAMENTO_CONTABIL IN (SELECT J.NUMERO_LANCAMENTO FROM KELMA_FIS.APURACAO_%1_LANCAMENTOS J "
        " WHERE J.ID_APURACAO_%1_CONTAS = :linha) "
        "AND (COALESCE(I.ID_FILIAL, 0) = 0 OR I.ID_FILIAL IN (SELECT F.ID_FILIAL FROM KELMA_FIS.FILIAL F "
        " WHERE ((F.CODIGO_EMPRESA = :e AND F.COLIGADA = 0) OR (F.CODIGO_EMPRESA_FILIAL = :e AND F.COLIGADA = 1)) "
        " AND F.PADRAO = 1 AND F.ATIVO = 1))").arg(s));
    // The sum runs after the deletion and in the same transaction, so the removed entry is out of
    // it. Entries are matched with IN, so one linked twice to the account still counts once. Items
    // of entries with ORIGEM 9, of inactive accounts or of branches outside the company's active
    // standard ones are left out, while items without a branch count.
    soma.bindInteiro(QStringLiteral("conta"), codigoConta);
    soma.bindInteiro(QStringLiteral("e"), empresa);
    soma.bindInteiro(QStringLiteral("linha"), idConta);
    soma.abre();
    // When no link is left, COALESCE turns the empty sum into 0 and the account row stays in the
    // line with value 0.
    const qint64 v = soma.inteiro(0);
    db::Query grava(QStringLiteral("UPDATE KELMA_FIS.APURACAO_%1_CONTAS SET VALOR = :v, TIPO = :t "
                                   "WHERE ID_APURACAO_%1_CONTAS = :id").arg(s));
    grava.bindInteiro(QStringLiteral("v"), qAbs(v));
    // The sign moves into the letter and VALOR stays positive: remaining items of 3000 debit and
    // 5000 credit give -2000, stored as 2000 'C'. Zero is stored as 'D'.
    grava.bindTexto(QStringLiteral("t"), v < 0 ? QStringLiteral("C") : QStringLiteral("D"));
    grava.bindInteiro(QStringLiteral("id"), idConta);
    grava.executa();
    t.confirma();
}

void RegrasLinhaParteA::excluiParteB(Livro l, qint64 idLancamentoParteB)
{
    db::Transacao t;
    executa(QStringLiteral("DELETE FROM KELMA_FIS.APURACAO_%1_LANC_PARTEB WHERE ID_APURACAO_%1_LANC_PARTEB = :id").arg(sufixo(l)),
            {{QStringLiteral("id"), idLancamentoParteB}});
    t.confirma();
}

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks of the searches below. Those marks
// let the translation tools find the texts, since here the text is only a variable.
QString trPesquisa(const char* t) { return QCoreApplication::translate("lalur::RegrasLinhaParteA", t); }

// Turns a translated heading into the column alias used after AS in the searches.
QString titulo(const char* t) { return forms::SqlPesquisa::titulo(trPesquisa(t)); }

// The description indented by four blanks per level below the first.
QString descricaoRecuada(const QString& alias, int largura)
{
    // The blanks are cut from a literal of 200, enough for 51 levels: level 3 takes 4 * (3 - 1) =
    // 8 of them. The outer SUBSTR then limits indent and text together to `largura`, so deep
    // accounts lose the end of their description. COALESCE keeps a null description from making
    // the whole column null.
    return QStringLiteral("SUBSTR(SUBSTR('%1', 1, CAST(4 * (KELMA_FIS.PKG_CONTA_CONTABIL.NIVEL(%2.CLASSIFICACAO) - 1) AS INTEGER)) || "
                          "COALESCE(%2.DESCRICAO, ''), 1, %3)")
        .arg(QString(200, u' '), alias)
        .arg(largura);
}

// The markers must be spelled exactly as in the two search texts, or the section between them is
// not found. Being SQL comments, they do no harm in a statement that keeps the section.
QString sqlComRegra(const QString& sql, const QString& codigoLancamento)
{
    return ParteA::regraRelacionamentoPatrimonial(sql, codigoLancamento, QStringLiteral("/*ini_regra*/"),
                                                  QStringLiteral("/*fim_regra*/"));
}

} // namespace

QString RegrasLinhaParteA::sqlPesquisaContas(const QString& codigoLancamento)
{
    // The subquery M adds up the period's items per posted account and drops those that come to
    // zero; %8 then joins each of them to the accounts above it, and the outer SUM gives the total
    // per account. Children of 10000 and -2500 cents give a parent 75.00 'D'. Children of 5000 and
    // -5000 leave the parent listed with 0 and no letter. The marked section starts with AND after
    // a condition that stays, so the statement is still valid when it is removed.
    const QString sql = QStringLiteral(
        "SELECT CASE WHEN KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0 "
        "THEN C.CODIGO_CONTA_CONTABIL END AS %1, C.CONTA AS %2, C.CLASSIFICACAO AS %3, %4 AS %5, "
        "ABS(SUM(M.MOVIMENTO)) / 100.0 AS %6, "
        "CASE WHEN SUM(M.MOVIMENTO) < 0 THEN 'C' WHEN SUM(M.MOVIMENTO) > 0 THEN 'D' END AS %7 "
        "FROM KELMA_FIS.CONTA_CONTABIL C JOIN (SELECT A.CODIGO_CONTA_CONTABIL, A.CLASSIFICACAO, "
        " SUM(CASE WHEN I.TIPO = 'C' THEN -I.VALOR ELSE I.VALOR END) AS MOVIMENTO "
        " FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I "
        " JOIN KELMA_FIS.LANCAMENTO_CONTABIL L ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL "
        " JOIN KELMA_FIS.CONTA_CONTABIL A ON A.CODIGO_CONTA_CONTABIL = I.CODIGO_CONTA_CONTABIL "
        " WHERE L.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL AND L.ORIGEM <> 9 AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA "
        " AND A.ATIVA = 1 AND (COALESCE(I.ID_FILIAL, 0) = 0 OR I.ID_FILIAL IN (SELECT F.ID_FILIAL FROM KELMA_FIS.FILIAL F "
        "  WHERE ((F.CODIGO_EMPRESA = :CODIGO_EMPRESA AND F.COLIGADA = 0) OR (F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA "
        "  AND F.COLIGADA = 1)) AND F.PADRAO = 1 AND F.ATIVO = 1)) "
        " GROUP BY A.CODIGO_CONTA_CONTABIL, A.CLASSIFICACAO "
        " HAVING SUM(CASE WHEN I.TIPO = 'C' THEN -I.VALOR ELSE I.VALOR END) <> 0) M ON %8 "
        "WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA AND C.ATIVA = 1 "
        "/*ini_regra*/ AND SUBSTR(C.CLASSIFICACAO, 1, 1) >= '3' /*fim_regra*/ "
        "GROUP BY C.CODIGO_CONTA_CONTABIL, C.CONTA, C.CLASSIFICACAO, C.DESCRICAO "
        "ORDER BY C.CLASSIFICACAO")
        .arg(titulo(QT_TRANSLATE_NOOP("lalur::RegrasLinhaParteA", "ID")), titulo(QT_TRANSLATE_NOOP("lalur::RegrasLinhaParteA", "Conta")), titulo(QT_TRANSLATE_NOOP("lalur::RegrasLinhaParteA", "Classificação")), descricaoRecuada(QStringLiteral("C"), 60),
             titulo(QT_TRANSLATE_NOOP("lalur::RegrasLinhaParteA", "Descrição")), titulo(QT_TRANSLATE_NOOP("lalur::RegrasLinhaParteA", "Saldo")), titulo(QT_TRANSLATE_NOOP("lalur::RegrasLinhaParteA", "D/C")),
             suite::Descendente(QStringLiteral("C"), QStringLiteral("M"), suite::PlanoComElosSemSeparador()));
    return sqlComRegra(sql, codigoLancamento);
}

// Has to run before the LACS search is opened, because that search reads value list 1 and needs
// both returned values as parameters.
RegrasLinhaParteA::AlcancePesquisaLacs RegrasLinhaParteA::preparaPesquisaLacs(qint64 empresa)
{
    AlcancePesquisaLacs a;
    a.empresaDoPlano = suite::EmpresaMatriz(double(empresa));
    // Without a head office to report, the company's own chart is searched.
    if (a.empresaDoPlano <= 0) a.empresaDoPlano = empresa;
    // The branch codes: the company's as an affiliate, its own, and the head office (0).
    db::Query filiais(QStringLiteral(
        "SELECT CODIGO_FILIAL FROM (SELECT F.CODIGO_FILIAL FROM KELMA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :e "
        " AND F.COLIGADA = 1 AND F.PADRAO = 1 AND F.ATIVO = 1 "
        "UNION SELECT F.CODIGO_FILIAL FROM KELMA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA = :e AND F.COLIGADA = 0 "
        " AND F.PADRAO = 1 AND F.ATIVO = 1 "
        "UNION SELECT 0 AS CODIGO_FILIAL) X ORDER BY CODIGO_FILIAL"));
    filiais.bindInteiro(QStringLiteral("e"), empresa);
    db::Query coligada(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :e "
                                      "AND F.COLIGADA = 1"));
    coligada.bindInteiro(QStringLiteral("e"), empresa);
    coligada.abre();
    // A company registered as another's affiliate leaves the head-office code (0) out.
    const bool ehColigada = coligada.inteiro(0) > 0;
    db::Query comColigadas(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA = :e "
                                          "AND F.COLIGADA = 1"));
    comColigadas.bindInteiro(QStringLiteral("e"), empresa);
    comColigadas.abre();
    // Any affiliate row under the company, active or not, sets this to 0, and the search then
    // skips items that have no branch.
    a.visualizaMatriz = comColigadas.inteiro(0) > 0 ? 0 : 1;

    QList<qint64> codigos;
    // UNION has already removed repeated codes. For an affiliate only codes above zero pass.
    for (filiais.abre(); !filiais.eof(); filiais.proximo())
        if (!ehColigada || filiais.inteiro(0) > 0) codigos << filiais.inteiro(0);
    // Each code is looked up among the head office's own branches (0: the head office).
    QList<qint64> ids;
    // A branch code is unique only within a company, so the code found for the searched company is
    // translated into the branch key of the chart's company. Code 0 finds at least the added row
    // with key 0, and the ascending order puts that key first.
    for (qint64 codigo : codigos) {
        db::Query id(QStringLiteral("SELECT ID_FILIAL FROM (SELECT F.ID_FILIAL, F.CODIGO_FILIAL FROM KELMA_FIS.FILIAL F "
                                    "WHERE F.CODIGO_EMPRESA = :m AND F.COLIGADA = 0 AND F.ATIVO = 1 "
                                    "UNION SELECT 0 AS ID_FILIAL, 0 AS CODIGO_FILIAL) X "
                                    "WHERE CODIGO_FILIAL = :codigo ORDER BY ID_FILIAL"));
        id.bindInteiro(QStringLiteral("m"), a.empresaDoPlano);
        id.bindInteiro(QStringLiteral("codigo"), codigo);
        id.abre();
        // -1 marks a code without an active branch in the chart's company, and the loop below
        // skips it.
        ids << (id.eof() ? -1 : id.inteiro(0));
    }
    db::Transacao t;
    // Both lists are emptied first, in the same transaction as the filling, so values of an
    // earlier search do not mix with the new ones.
    suite::LimpaClausulaIn(1);
    suite::LimpaClausulaIn(2);
    // With keys 0, 15 and -1, list 1 receives 0 and 15, while list 2 also receives a 0 for each
    // code, even the one not found. The 0 in list 1 matches nothing in the LACS search, where
    // items without a branch depend on `:VISUALIZA_MATRIZ` alone.
    for (qint64 id : ids) {
        suite::InsereClausulaIn(2, qint64(0));
        if (id < 0) continue;
        suite::InsereClausulaIn(1, id);
        suite::InsereClausulaIn(2, id);
    }
    t.confirma();
    return a;
}

// Unlike the LALUR search, the subquery here starts from each account P and gathers the items of
// the accounts A that %7 places under it, so the total is already complete per account. An account
// whose items cancel out is dropped by the outer WHERE, parents included. That condition also
// stays in front of the marked section, which begins with AND. `:CODIGO_EMPRESA` takes
// `empresaDoPlano`, not the company the user works in.
QString RegrasLinhaParteA::sqlPesquisaContasLacs(const QString& codigoLancamento)
{
    // The movement of an account is its own and its descendants' items: debits
    // less credits, on the branches of value list 1, and on no branch only when
    // the head office is seen.
    const QString sql = QStringLiteral(
        "SELECT CASE WHEN KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0 "
        "THEN C.CODIGO_CONTA_CONTABIL END AS %1, C.CLASSIFICACAO AS %2, %3 AS %4, ABS(M.MOVIMENTO) / 100.0 AS %5, "
        "CASE WHEN M.MOVIMENTO < 0 THEN 'C' ELSE 'D' END AS %6 "
        "FROM KELMA_FIS.CONTA_CONTABIL C JOIN (SELECT P.CODIGO_CONTA_CONTABIL, "
        " SUM(CASE WHEN I.TIPO = 'C' THEN -I.VALOR ELSE I.VALOR END) AS MOVIMENTO "
        " FROM KELMA_FIS.CONTA_CONTABIL P "
        " JOIN KELMA_FIS.CONTA_CONTABIL A ON A.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND A.ATIVA = 1 AND %7 "
        " JOIN KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I ON I.CODIGO_CONTA_CONTABIL = A.CODIGO_CONTA_CONTABIL "
        " JOIN KELMA_FIS.LANCAMENTO_CONTABIL L ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL "
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.ATIVA = 1 AND L.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL "
        " AND L.ORIGEM <> 9 AND ((COALESCE(I.ID_FILIAL, 0) = 0 AND :VISUALIZA_MATRIZ = 1) OR (COALESCE(I.ID_FILIAL, 0) <> 0 "
        "  AND I.ID_FILIAL IN (SELECT CI.NUMERO FROM KELMA.CLAUSULA_IN CI WHERE CI.CHAVE = 1))) "
        " GROUP BY P.CODIGO_CONTA_CONTABIL) M ON M.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL "
        "WHERE M.MOVIMENTO <> 0 "
        "/*ini_regra*/ AND SUBSTR(C.CLASSIFICACAO, 1, 1) >= '3' /*fim_regra*/ "
        "ORDER BY C.CLASSIFICACAO")
        .arg(titulo(QT_TRANSLATE_NOOP("lalur::RegrasLinhaParteA", "Conta")), titulo(QT_TRANSLATE_NOOP("lalur::RegrasLinhaParteA", "Classificação")), descricaoRecuada(QStringLiteral("C"), 90), titulo(QT_TRANSLATE_NOOP("lalur::RegrasLinhaParteA", "Descrição")),
             titulo(QT_TRANSLATE_NOOP("lalur::RegrasLinhaParteA", "Saldo")), titulo(QT_TRANSLATE_NOOP("lalur::RegrasLinhaParteA", "Sigla")),
             suite::Descendente(QStringLiteral("P"), QStringLiteral("A"), suite::PlanoComElosSemSeparador()));
    return sqlComRegra(sql, codigoLancamento);
}

} // namespace lalur
