// The part A ledgers of a closing: periods, computed lines, line values from
// accounts and Part B postings, journal links, the L210 columns and the command.
#include "cli/Comandos.h"
#include "closing/FixtureApuracao.h"
#include "lalur/ComandoLalur.h"
#include "lalur/LinhaEditavel.h"
#include "lalur/RegrasLinhaParteA.h"
#include "platform/db/Gravacao.h"
#include "lalur/ParteA.h"
#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "support/BancoDeTeste.h"

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using lalur::Livro;
using lalur::ParteA;
using lalur::Periodo;

namespace {

// Start of the closings made by apuracaoAnual and apuracaoTrimestral; ANO must begin on the same
// day, or the lookups by period would find no line.
const QDate INICIO(2024, 1, 1);
const Periodo ANO{QDate(2024, 1, 1), QDate(2024, 12, 31)};

// Takes the parameters by name, without the colon, and gives -1 when the query returns no row.
qint64 umInteiro(const QString& sql, const QVariantMap& binds = {})
{
    db::Query q(sql);
    for (auto it = binds.begin(); it != binds.end(); ++it) q.bindInteiro(it.key(), it.value().toLongLong());
    q.abre();
    return q.eof() ? -1 : q.inteiro(0);
}

// Finds the key of a line by its code and the exact dates of its period, and gives 0 when there is
// none. The code is compared as text, so "166.03" must be spelled as the line type has it. One
// arg() call fills every %1 with the ledger's name.
qint64 linha(const QString& livro, const QString& codigo, const Periodo& p, qint64 ap)
{
    db::Query q(QStringLiteral("SELECT A.ID_APURACAO_%1 FROM KELMA_FIS.APURACAO_%1 A JOIN KELMA_FIS.TIPO_LANCAMENTO_%1 T "
                               "ON T.ID_TIPO_LANCAMENTO_%1 = A.ID_TIPO_LANCAMENTO_%1 WHERE T.CODIGO_LANCAMENTO = :c "
                               "AND A.ID_APURACAO_CONTABIL = :ap AND A.DATA_INICIAL = :di AND A.DATA_FINAL = :df")
                    .arg(livro));
    q.bindTexto(QStringLiteral("c"), codigo);
    q.bindInteiro(QStringLiteral("ap"), ap);
    q.bindData(QStringLiteral("di"), p.inicial);
    q.bindData(QStringLiteral("df"), p.final_);
    q.abre();
    return q.eof() ? 0 : q.inteiro(0);
}

// Writes the value straight into the table, without going through ParteA, so a test can set up the
// lines a computation will read.
void defineValor(const QString& livro, const QString& codigo, qint64 centavos, const Periodo& p, qint64 ap)
{
    const qint64 id = linha(livro, codigo, p, ap);
    // QVERIFY2 returns from this helper and not from the test that called it: the test is marked
    // as failed but goes on with its next statement.
    QVERIFY2(id > 0, qPrintable(livro + QStringLiteral(" sem a linha ") + codigo));
    db::Query q(QStringLiteral("UPDATE KELMA_FIS.APURACAO_%1 SET VALOR = :v WHERE ID_APURACAO_%1 = :id").arg(livro));
    q.bindInteiro(QStringLiteral("v"), centavos);
    q.bindInteiro(QStringLiteral("id"), id);
    q.executa();
}

// Reads a line back in cents. A null value counts as 0, while a line that does not exist gives -1,
// so a test can tell a deleted line from a zero one.
qint64 valor(const QString& livro, const QString& codigo, const Periodo& p, qint64 ap)
{
    db::Query q(QStringLiteral("SELECT COALESCE(VALOR, 0) FROM KELMA_FIS.APURACAO_%1 WHERE ID_APURACAO_%1 = :id").arg(livro));
    q.bindInteiro(QStringLiteral("id"), linha(livro, codigo, p, ap));
    q.abre();
    return q.eof() ? -1 : q.inteiro(0);
}

// "6=1000;166.03=30" -> code -> cents
QMap<QString, qint64> pares(const QString& texto)
{
    // The values are taken as cents with no conversion, so "6=1000" means 10,00. An empty text
    // gives an empty map, and a code given twice keeps its last value.
    QMap<QString, qint64> r;
    for (const QString& par : texto.split(u';', Qt::SkipEmptyParts)) {
        const QStringList kv = par.split(u'=');
        r.insert(kv.at(0), kv.at(1).toLongLong());
    }
    return r;
}

// A line type with a code that is no number, with a row in the period.
void linhaSemNumero(const QString& livro, const QString& codigo, qint64 id, qint64 centavos, qint64 ap)
{
    // Codes that are no number are not expected among the loaded line types, so the type has to be
    // created before the ledger row that points to it.
    db::Query t(QStringLiteral("INSERT INTO KELMA_FIS.TIPO_LANCAMENTO_%1 (ID_TIPO_LANCAMENTO_%1, CODIGO_LANCAMENTO, "
                               "DESCRICAO_LANCAMENTO, TIPO, TIPO_LANCAMENTO) VALUES (:id, :c, 'Linha sem número', 'E', 'A')")
                    .arg(livro));
    t.bindInteiro(QStringLiteral("id"), id);
    t.bindTexto(QStringLiteral("c"), codigo);
    t.executa();
    db::Query a(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_%1 (ID_APURACAO_%1, ID_APURACAO_CONTABIL, DATA_INICIAL, "
                               "DATA_FINAL, ID_TIPO_LANCAMENTO_%1, VALOR) VALUES (:id, :ap, :di, :df, :id, :v)")
                    .arg(livro));
    // The same id serves as the key of the new row and as its reference to the line type inserted
    // above; :id appears twice in the statement and is bound once.
    a.bindInteiro(QStringLiteral("id"), id);
    a.bindInteiro(QStringLiteral("ap"), ap);
    a.bindData(QStringLiteral("di"), ANO.inicial);
    a.bindData(QStringLiteral("df"), ANO.final_);
    a.bindInteiro(QStringLiteral("v"), centavos);
    a.executa();
}

// A small accounting of company 1: accounts, referential codes and journal entries.
struct Contabilidade {
    // The counters start again with each Contabilidade, so use a single one per scene or the keys
    // would collide. The start value matters too: pesquisaContasLacs expects its second account to
    // be 900101.
    qint64 proximaConta = 900100;
    qint64 proximoLancamento = 1000;
    qint64 proximoItem = 5000;
    qint64 proximoReferencial = 900001;

    // Maps a referential code to the key of its row, so accounts that share a code, such as the
    // two under "3.01" in linhasDosSaldos, point to the same row.
    QMap<QString, qint64> referenciais;

    // One row per code, as the tax authority's chart has.
    qint64 referencial(const QString& codigo, const QDate& fim = {})
    {
        if (referenciais.contains(codigo)) return referenciais.value(codigo);
        // The key is noted before the insert, and the counter moves on only at the return, so the
        // cached key, the row and the returned value are the same number.
        referenciais.insert(codigo, proximoReferencial);
        db::Query q(QStringLiteral("INSERT INTO KELMA_FIS.PLANO_CONTAS_REFERENCIAL (ID_PLANO_CONTAS_REFERENCIAL, CODIGO, "
                                   "DESCRICAO, TIPO, DATA_INICIO_VALIDADE, DATA_FIM_VALIDADE) VALUES (:id, :c, :c, 'A', :di, :df)"));
        q.bindInteiro(QStringLiteral("id"), proximoReferencial);
        q.bindTexto(QStringLiteral("c"), codigo);
        q.bindData(QStringLiteral("di"), QDate(2014, 1, 1));
        // Without an end date the code has no end of validity, which is stored as a null; the null
        // needs its type stated, since there is no value to tell it from.
        if (fim.isValid()) q.bindData(QStringLiteral("df"), fim);
        else q.bindNulo(QStringLiteral("df"), db::TipoParametro::Data);
        q.executa();
        return proximoReferencial++;
    }
    // Creates an account and returns its key. The key is also the account number, and the
    // classification doubles as description. Tests choose the group to get a result account (4) or
    // a balance sheet one (1), and ativa for accounts that must be ignored.
    qint64 conta(const QString& classificacao, int grupo, const QString& codigoReferencial = {}, bool ativa = true,
                 qint64 empresa = 1)
    {
        const qint64 id = proximaConta++;
        db::Query q(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
                                   "CLASSIFICACAO, DESCRICAO, GRUPO_CONTAS, ATIVA) VALUES (:id, :e, :id, :c, :c, :g, :a)"));
        q.bindInteiro(QStringLiteral("id"), id);
        q.bindInteiro(QStringLiteral("e"), empresa);
        q.bindTexto(QStringLiteral("c"), classificacao);
        q.bindInteiro(QStringLiteral("g"), grupo);
        q.bindInteiro(QStringLiteral("a"), ativa ? 1 : 0);
        q.executa();
        // The link is made only for accounts given a referential code; the referential row is
        // created on the way if this is the first use of the code.
        if (!codigoReferencial.isEmpty()) {
            db::Query r(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL_REFERENCIAL (CODIGO_CONTA_CONTABIL, "
                                       "ID_PLANO_CONTAS_REFERENCIAL) VALUES (:c, :r)"));
            r.bindInteiro(QStringLiteral("c"), id);
            r.bindInteiro(QStringLiteral("r"), referencial(codigoReferencial));
            r.executa();
        }
        return id;
    }
    // Returns the key of the entry, so several items can be hung on it. The tests use origem 9 for
    // the entry that closes the year's result, which the movement of an account leaves out.
    qint64 lancamento(const QDate& data, int origem = 1, qint64 empresa = 1)
    {
        db::Query q(QStringLiteral("INSERT INTO KELMA_FIS.LANCAMENTO_CONTABIL (ID_LANCAMENTO_CONTABIL, CODIGO_EMPRESA, DATA, "
                                   "ORIGEM) VALUES (:id, :e, :d, :o)"));
        q.bindInteiro(QStringLiteral("id"), proximoLancamento);
        q.bindInteiro(QStringLiteral("e"), empresa);
        q.bindData(QStringLiteral("d"), data);
        q.bindInteiro(QStringLiteral("o"), origem);
        q.executa();
        return proximoLancamento++;
    }
    // The amount is in cents and has no sign; tipo says the side, "D" for debit or "C" for credit.
    void item(qint64 lanc, qint64 conta, qint64 centavos, const char* tipo, qint64 filial = 0)
    {
        db::Query q(QStringLiteral("INSERT INTO KELMA_FIS.ITEM_LANCAMENTO_CONTABIL (ID_ITEM_LANCAMENTO, "
                                   "ID_LANCAMENTO_CONTABIL, CODIGO_CONTA_CONTABIL, VALOR, TIPO, ID_FILIAL) "
                                   "VALUES (:id, :l, :c, :v, :t, :f)"));
        q.bindInteiro(QStringLiteral("id"), proximoItem++);
        q.bindInteiro(QStringLiteral("l"), lanc);
        q.bindInteiro(QStringLiteral("c"), conta);
        q.bindInteiro(QStringLiteral("v"), centavos);
        q.bindTexto(QStringLiteral("t"), QString::fromLatin1(tipo));
        // A filial of 0 means an item without a branch and is stored as null, not as 0, because
        // the queries under test treat such items differently from those of a branch.
        if (filial) q.bindInteiro(QStringLiteral("f"), filial);
        else q.bindNulo(QStringLiteral("f"), db::TipoParametro::Inteiro);
        q.executa();
    }
    // One entry with a single item (the other side does not matter here).
    void movimenta(qint64 conta, qint64 centavos, const char* tipo, const QDate& data = QDate(2024, 5, 10), int origem = 1)
    {
        // The entry is inserted while the argument is evaluated, so it exists before the item that
        // refers to it.
        item(lancamento(data, origem), conta, centavos, tipo);
    }
};

qint64 apuracaoAnual() { return teste::criaApuracao(1, INICIO); }
// The same closing as the annual one with two fields changed: the form of computation becomes "T"
// and ECF_MES_BAL_RED becomes null.
qint64 apuracaoTrimestral()
{
    return teste::criaApuracao(1, INICIO, {{QStringLiteral("ECF_FORMA_APURACAO"), QStringLiteral("T")},
                                           {QStringLiteral("ECF_MES_BAL_RED"), QVariant()}});
}

} // namespace

// The class has no shared state: the slots that need a database open their own CenaApuracao, so
// they can run in any order or alone, and the keys of one test do not meet those of another.
class TstParteA : public QObject {
    Q_OBJECT

private slots:
    void periodosAnuaisETrimestrais_data()
    {
        QTest::addColumn<bool>("trimestral");
        QTest::newRow("anual") << false;
        QTest::newRow("trimestral") << true;
    }
    // The ledgers get one row per line type and period; only the missing ones are
    // created, and the deletion takes the rows' accounts with them.
    void periodosAnuaisETrimestrais()
    {
        QFETCH(bool, trimestral);
        teste::CenaApuracao cena;
        const qint64 ap = trimestral ? apuracaoTrimestral() : apuracaoAnual();
        // The result counts ledgers and not periods: LALUR, LACS and L210 make 3 in the annual
        // case and also in the quarterly one, where each gets four periods. The second call finds
        // them in place and returns 0.
        QCOMPARE(ParteA::criaPeriodosQueFaltam(ap), 3);
        QCOMPARE(ParteA::criaPeriodosQueFaltam(ap), 0);
        const QList<Periodo> esperados = trimestral ? ParteA::trimestres(ap) : QList<Periodo>{ANO};
        // The quarters derive from the closing's dates whatever its form, so this holds in the
        // annual case too.
        QCOMPARE(ParteA::trimestres(ap).at(1), (Periodo{QDate(2024, 4, 1), QDate(2024, 6, 30)}));
        for (const QString& l : {QStringLiteral("LALUR"), QStringLiteral("LACS"), QStringLiteral("L210")}) {
            // L210 is not a value of Livro and has its own functions for listing and deleting
            // periods.
            const QList<Periodo> obtidos = l == QStringLiteral("L210") ? ParteA::periodosL210(ap)
                                           : ParteA::periodos(l == QStringLiteral("LALUR") ? Livro::Lalur : Livro::Lacs, ap);
            QCOMPARE(obtidos, esperados);
            const qint64 tipos = umInteiro(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.TIPO_LANCAMENTO_%1").arg(l));
            const qint64 linhas = umInteiro(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_%1 WHERE "
                                                           "ID_APURACAO_CONTABIL = :ap").arg(l), {{QStringLiteral("ap"), ap}});
            // Each period has a full set of lines, so a quarterly closing has four times as many
            // rows as there are line types.
            QCOMPARE(linhas, tipos * esperados.size());
        }
        Contabilidade c;
        const qint64 conta = c.conta(QStringLiteral("3.1"), 4);
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_LALUR_CONTAS (ID_APURACAO_LALUR_CONTAS, ID_APURACAO_LALUR, "
                                      "CODIGO_CONTA_CONTABIL, VALOR, TIPO) VALUES (1, %1, %2, 100, 'D')")
                           .arg(linha(QStringLiteral("LALUR"), QStringLiteral("7"), esperados.first(), ap))
                           .arg(conta));
        ParteA::apagaPeriodos(Livro::Lalur, ap);
        QVERIFY(ParteA::periodos(Livro::Lalur, ap).isEmpty());
        QCOMPARE(umInteiro(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_LALUR_CONTAS")), 0);
        // Deleting the LALUR periods must leave the other ledgers alone; L210 goes only with its
        // own call below.
        QCOMPARE(ParteA::periodos(Livro::Lacs, ap), esperados);
        ParteA::apagaPeriodosL210(ap);
        QVERIFY(ParteA::periodosL210(ap).isEmpty());
    }

    void totais_data()
    {
        // The entries and the expected values use the format read by pares, in cents. An expected
        // list may name only the lines of interest; the others are not compared. The semLinha
        // column holds the code of a line to delete before the run, or nothing.
        QTest::addColumn<QString>("livro");
        QTest::addColumn<QString>("entradas");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<QString>("semLinha");
        // Line 2 and the rural line 178 come from the accounting (none here: 0).
        QTest::newRow("lucro 1000, rural -300: 170 compensa 300")
            << "LALUR" << "6=1000;269=300"
            << "93=1000;169=1000;342=300;343=-300;170=300;344=0;171=700;175=700;345=0;349=0" << "";
        QTest::newRow("lucro 200, rural -300: 170 compensa 200")
            << "LALUR" << "6=200;269=300" << "169=200;343=-300;170=200;171=0;345=-100;349=-100" << "";
        // The reverse case: 169 = 0 - 500 = -500 and 343 = 800, so 344 takes 500 of the rural
        // profit. Then 171 = -500 + 500 = 0 and 345 = 800 - 500 = 300.
        QTest::newRow("prejuízo 500, rural 800: 344 compensa 500")
            << "LACS" << "95=500;182=800" << "168=500;169=-500;267=800;343=800;344=500;170=0;171=0;345=300" << "";
        // Here the loss is the larger side, so 344 is limited to the rural profit of 800, and 171
        // keeps -900 + 800 = -100.
        QTest::newRow("prejuízo 900, rural 800: 344 compensa 800")
            << "LALUR" << "95=900;182=800" << "169=-900;343=800;344=800;171=-100;345=0" << "";
        // 1000 - 100 + 40 = 940; the next row has the same entries in the LACS, where 174 is taken
        // off and the result is 1000 - 100 - 40 = 860.
        QTest::newRow("LALUR 175 soma 174") << "LALUR" << "6=1000;173=100;174=40" << "171=1000;175=940" << "";
        QTest::newRow("LACS 175 subtrai 174") << "LACS" << "6=1000;173=100;174=40" << "171=1000;175=860" << "";
        QTest::newRow("faixas com ponto, LALUR") << "LALUR" << "92=5;166.03=30;167=2;266.01=10;182=1;341=4"
                                                  << "93=5;168=32;267=11;342=4;343=7" << "";
        QTest::newRow("faixas com ponto, LACS") << "LACS" << "181.01=70;266=5;266.01=1;179=99"
                                                 << "267=76;343=76" << "";
        QTest::newRow("período sem a linha 170")
            << "LALUR" << "6=1000;269=300" << "169=1000;343=-300;171=1000;345=-300" << "170";
        QTest::newRow("códigos que não são número") << "LALUR" << "6=10;A10=999;1.2.3=999;7B=999" << "93=10;169=10" << "";
    }
    // Each total sees the lines stored before it; 170 reads the 343 of the run
    // before, so the values settle on the second run and stay there.
    void totais()
    {
        QFETCH(QString, livro);
        QFETCH(QString, entradas);
        QFETCH(QString, esperado);
        QFETCH(QString, semLinha);
        teste::CenaApuracao cena;
        const qint64 ap = apuracaoAnual();
        ParteA::criaPeriodosQueFaltam(ap);
        const Livro l = livro == QStringLiteral("LALUR") ? Livro::Lalur : Livro::Lacs;
        // Keys for the made-up line types, used for both the type and its ledger row.
        qint64 extra = 900000;
        const auto e = pares(entradas);
        for (auto it = e.begin(); it != e.end(); ++it) {
            bool numero = false;
            it.key().toDouble(&numero);
            // Codes that read as a number with at most one point are expected to exist already and
            // only get a value; the others are created, type and row.
            if (numero && it.key().count(u'.') <= 1) defineValor(livro, it.key(), it.value(), ANO, ap);
            else linhaSemNumero(livro, it.key(), extra++, it.value(), ap);
        }
        // The line is deleted after the entries are stored and before the first run, so the totals
        // never see it.
        if (!semLinha.isEmpty())
            db::executaSql(QStringLiteral("DELETE FROM KELMA_FIS.APURACAO_%1 WHERE ID_APURACAO_%1 = %2")
                               .arg(livro)
                               .arg(linha(livro, semLinha, ANO, ap)));
        // Two runs are needed. With 6 = 1000 and 269 = 300 the first one computes 170 while the
        // stored 343 is still 0, giving 170 = 0 and 345 = -300. The second reads 343 = -300, so
        // 170 becomes 300, 171 becomes 700 and 345 becomes 0.
        ParteA::atualizaTotalizadores(l, 1, ANO, ap);
        ParteA::atualizaTotalizadores(l, 1, ANO, ap);
        const auto x = pares(esperado);
        for (auto it = x.begin(); it != x.end(); ++it)
            QVERIFY2(valor(livro, it.key(), ANO, ap) == it.value(),
                     qPrintable(QStringLiteral("linha %1: %2 em vez de %3")
                                    .arg(it.key())
                                    .arg(valor(livro, it.key(), ANO, ap))
                                    .arg(it.value())));
        QCOMPARE(valor(livro, QStringLiteral("2"), ANO, ap), 0);
        // A third run with nothing changed gives the same values.
        QMap<QString, qint64> antes;
        for (const char* n : {"93", "168", "169", "170", "171", "175", "267", "342", "343", "344", "345", "349"})
            antes[n] = valor(livro, n, ANO, ap);
        ParteA::atualizaTotalizadores(l, 1, ANO, ap);
        for (auto it = antes.begin(); it != antes.end(); ++it) QCOMPARE(valor(livro, it.key(), ANO, ap), it.value());
    }

    // On the first run 170 still sees the 343 stored before (zero).
    void linha170LeO343Anterior()
    {
        teste::CenaApuracao cena;
        const qint64 ap = apuracaoAnual();
        ParteA::criaPeriodosQueFaltam(ap);
        defineValor(QStringLiteral("LALUR"), QStringLiteral("6"), 1000, ANO, ap);
        defineValor(QStringLiteral("LALUR"), QStringLiteral("269"), 300, ANO, ap);
        ParteA::atualizaTotalizadoresLaLur(1, ANO.inicial, ANO.final_, ap);
        QCOMPARE(valor(QStringLiteral("LALUR"), QStringLiteral("343"), ANO, ap), -300);
        QCOMPARE(valor(QStringLiteral("LALUR"), QStringLiteral("170"), ANO, ap), 0);
        QCOMPARE(valor(QStringLiteral("LALUR"), QStringLiteral("345"), ANO, ap), -300);
    }

    // A database error in the middle of a run reaches the caller, and the lines
    // stored before the failing one keep their new values; the later ones keep
    // their old ones. The failure is a trigger refusing the update of line 171.
    void falhaNoMeioDosTotais()
    {
        teste::CenaApuracao cena;
        const qint64 ap = apuracaoAnual();
        ParteA::criaPeriodosQueFaltam(ap);
        const QString l = QStringLiteral("LALUR");
        defineValor(l, QStringLiteral("6"), 1000, ANO, ap);
        // The old value 5 is one that a complete run would replace in these lines, so a 5 found
        // afterwards means the run did not get to store that line.
        for (const char* antigo : {"93", "169", "171", "175", "343"}) defineValor(l, QString::fromLatin1(antigo), 5, ANO, ap);
        // The key is put into the trigger's condition, so the update of this one row fails and the
        // other lines can still be written.
        const qint64 alvo = linha(l, QStringLiteral("171"), ANO, ap);
        QSqlDatabase banco = db::conexao().banco();
        QSqlQuery ddl(banco);
        // PostgreSQL runs a trigger through a function, which has to be created first; in the
        // other dialect the body of the trigger raises the error itself.
        if (teste::BancoDeTeste::postgres()) {
            QVERIFY2(ddl.exec(QStringLiteral("CREATE FUNCTION KELMA_FIS.FALHA_TOTAIS() RETURNS trigger LANGUAGE plpgsql "
                                             "AS $$ BEGIN RAISE EXCEPTION 'falha simulada'; END $$")),
                     qPrintable(ddl.lastError().text()));
            QVERIFY2(ddl.exec(QStringLiteral("CREATE TRIGGER FALHA_TOTAIS BEFORE UPDATE ON KELMA_FIS.APURACAO_LALUR "
                                             "FOR EACH ROW WHEN (NEW.ID_APURACAO_LALUR = %1) "
                                             "EXECUTE FUNCTION KELMA_FIS.FALHA_TOTAIS()").arg(alvo)),
                     qPrintable(ddl.lastError().text()));
        } else {
            QVERIFY2(ddl.exec(QStringLiteral("CREATE TRIGGER FALHA_TOTAIS BEFORE UPDATE ON APURACAO_LALUR "
                                             "WHEN NEW.ID_APURACAO_LALUR = %1 BEGIN SELECT RAISE(ABORT, 'falha simulada'); END")
                                  .arg(alvo)),
                     qPrintable(ddl.lastError().text()));
        }
        bool falhou = false;
        try {
            ParteA::atualizaTotalizadoresLaLur(1, ANO.inicial, ANO.final_, ap);
        } catch (const db::ErroBanco& e) {
            falhou = true;
            // The text raised by the trigger must be in the technical message, which shows that
            // the error caught is the simulated one and not some other database failure.
            QVERIFY2(e.tecnica().contains(QStringLiteral("falha simulada")), qPrintable(e.tecnica()));
        }
        QVERIFY(falhou);
        // The run must not leave a transaction open on the shared connection, or the reads and
        // writes that follow would fall inside it.
        QVERIFY(!db::conexao().emTransacao());
        QCOMPARE(valor(l, QStringLiteral("93"), ANO, ap), 1000);
        QCOMPARE(valor(l, QStringLiteral("169"), ANO, ap), 1000);
        for (const char* depois : {"171", "175", "343"}) QCOMPARE(valor(l, QString::fromLatin1(depois), ANO, ap), 5);
        // PostgreSQL wants the table in DROP TRIGGER and the other dialect does not take it. Once
        // the trigger is gone a new run completes, so the interrupted one left nothing that blocks
        // it.
        QVERIFY(ddl.exec(QStringLiteral("DROP TRIGGER FALHA_TOTAIS") +
                         (teste::BancoDeTeste::postgres() ? QStringLiteral(" ON KELMA_FIS.APURACAO_LALUR") : QString())));
        ParteA::atualizaTotalizadoresLaLur(1, ANO.inicial, ANO.final_, ap);
        QCOMPARE(valor(l, QStringLiteral("175"), ANO, ap), 1000);
    }

    // Lines 2, 9, 178 and 184 from the referential groups of the result accounts,
    // once the year's result was closed (a closing entry in the period).
    void linhasDosSaldos()
    {
        teste::CenaApuracao cena;
        const qint64 ap = apuracaoAnual();
        ParteA::criaPeriodosQueFaltam(ap);
        Contabilidade c;
        const qint64 receita = c.conta(QStringLiteral("3.1.1"), 4, QStringLiteral("3.01"));
        const qint64 despesa = c.conta(QStringLiteral("3.3.1"), 4, QStringLiteral("3.01"));
        const qint64 csll = c.conta(QStringLiteral("3.4.1"), 4, QStringLiteral("3.02.01.01.01.01"));
        const qint64 rural = c.conta(QStringLiteral("3.5.1"), 4, QStringLiteral("3.11"));
        const qint64 csllRural = c.conta(QStringLiteral("3.6.1"), 4, QStringLiteral("3.12.01.01.01.01"));
        // It has the referential code of the revenue but belongs to group 1, so it shows that the
        // group is checked as well as the code.
        const qint64 caixa = c.conta(QStringLiteral("1.1.1"), 1, QStringLiteral("3.01"));
        c.movimenta(receita, 1000000, "C");
        c.movimenta(despesa, 300000, "D");
        c.movimenta(csll, 60000, "D");
        c.movimenta(rural, 200000, "C");
        c.movimenta(csllRural, 10000, "D");
        c.movimenta(caixa, 777, "D");                               // not a result account
        c.movimenta(receita, 5555, "C", QDate(2023, 12, 31));       // before the period
        // Without the closing entry no group is read.
        ParteA::atualizaTotalizadoresLaLur(1, ANO.inicial, ANO.final_, ap);
        QCOMPARE(valor(QStringLiteral("LALUR"), QStringLiteral("2"), ANO, ap), 0);
        c.movimenta(receita, 1000000, "D", QDate(2024, 12, 31), 9);
        ParteA::atualizaTotalizadoresLaLur(1, ANO.inicial, ANO.final_, ap);
        ParteA::atualizaTotalizadoresLacs(1, ANO.inicial, ANO.final_, ap);
        // 1000000 of revenue less 300000 of expense and 60000 of the 3.02 account gives 640000.
        // The 777 of the cash account and the 5555 of the year before are not in it.
        QCOMPARE(valor(QStringLiteral("LALUR"), QStringLiteral("2"), ANO, ap), 640000);
        QCOMPARE(valor(QStringLiteral("LALUR"), QStringLiteral("9"), ANO, ap), 60000);
        QCOMPARE(valor(QStringLiteral("LALUR"), QStringLiteral("178"), ANO, ap), 190000);
        QCOMPARE(valor(QStringLiteral("LALUR"), QStringLiteral("184"), ANO, ap), 10000);
        QCOMPARE(valor(QStringLiteral("LALUR"), QStringLiteral("169"), ANO, ap), 700000);  // line 9 is an addition
        QCOMPARE(valor(QStringLiteral("LACS"), QStringLiteral("2"), ANO, ap), 700000);
        QCOMPARE(valor(QStringLiteral("LACS"), QStringLiteral("178"), ANO, ap), 200000);
    }

    // Several accounts or postings in one cell are separated by semicolons. The expected value is
    // the one atualizaValor must return, in cents; 0 stands for a line that must keep its old
    // value.
    void valorDaLinha_data()
    {
        QTest::addColumn<QString>("livro");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("contas");  // group:side:cents
        QTest::addColumn<QString>("parteB");  // side:cents
        QTest::addColumn<qint64>("esperado");
        // The base case: in an addition line, a debit in a result account (group 4) counts as
        // positive.
        QTest::newRow("adição, conta de resultado a débito") << "LALUR" << "7" << "4:D:10000" << "" << qint64(10000);
        QTest::newRow("adição, conta patrimonial inverte") << "LALUR" << "7" << "1:D:10000" << "" << qint64(-10000);
        // The result account's credit counts as -3000, and the credit of the group 1 account is
        // inverted to +500, which makes -2500.
        QTest::newRow("adição, contas a crédito") << "LALUR" << "7" << "4:C:3000;1:C:500" << "" << qint64(-2500);
        // The credit counts as -10000, and a line that is an exclusion turns the sign of the whole
        // sum, giving 10000.
        QTest::newRow("exclusão inverte a linha") << "LALUR" << "95" << "4:C:10000" << "" << qint64(10000);
        QTest::newRow("lucro mantém a linha") << "LACS" << "2" << "4:D:100" << "" << qint64(100);
        // Part B postings follow the same sides, debit positive and credit negative: 100 + 50 - 20
        // = 130.
        QTest::newRow("parte B somada") << "LALUR" << "7" << "4:D:100" << "D:50;C:20" << qint64(130);
        // The inversion of an exclusion line covers the Part B postings too, so a debit of 50
        // gives -50 even with no account.
        QTest::newRow("só parte B, exclusão") << "LACS" << "95" << "" << "D:50" << qint64(-50);
        QTest::newRow("LACS sem tipo conta como exclusão") << "LACS" << "null" << "4:D:100" << "" << qint64(-100);
        QTest::newRow("sem contas nem parte B: nada muda") << "LALUR" << "7" << "" << "" << qint64(0);
    }
    void valorDaLinha()
    {
        QFETCH(QString, livro);
        QFETCH(QString, codigo);
        QFETCH(QString, contas);
        QFETCH(QString, parteB);
        QFETCH(qint64, esperado);
        teste::CenaApuracao cena;
        const qint64 ap = apuracaoAnual();
        ParteA::criaPeriodosQueFaltam(ap);
        if (codigo == QStringLiteral("null")) {
            codigo = QStringLiteral("7");
            db::executaSql(QStringLiteral("UPDATE KELMA_FIS.TIPO_LANCAMENTO_LACS SET TIPO_LANCAMENTO = NULL "
                                          "WHERE CODIGO_LANCAMENTO = '7'"));
        }
        const qint64 id = linha(livro, codigo, ANO, ap);
        // A value that no case expects, so a line left untouched can be told from one rewritten.
        defineValor(livro, codigo, 77700, ANO, ap);
        Contabilidade c;
        // One counter gives the keys of both the account rows and the Part B rows of a case.
        qint64 chave = 1;
        for (const QString& s : contas.split(u';', Qt::SkipEmptyParts)) {
            const QStringList p = s.split(u':');
            const qint64 conta = c.conta(QStringLiteral("9.%1").arg(chave), p.at(0).toInt());
            db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_%1_CONTAS (ID_APURACAO_%1_CONTAS, ID_APURACAO_%1, "
                                          "CODIGO_CONTA_CONTABIL, VALOR, TIPO) VALUES (%2, %3, %4, %5, '%6')")
                               .arg(livro).arg(chave++).arg(id).arg(conta).arg(p.at(2)).arg(p.at(1)));
        }
        // The postings below refer to a Part B account with key 1, which therefore has to exist
        // first.
        if (!parteB.isEmpty())
            db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_LALUR_CONTAS_PARTEB (ID_LALUR_CONTAS_PARTEB, "
                                          "ID_APURACAO_CONTABIL, CODIGO_CONTA, TIPO_TRIBUTO) VALUES (1, %1, 'B1', 'I')").arg(ap));
        // The column that refers to the Part B account has a different name in each ledger's
        // table, so it cannot be built from the ledger's name like the others.
        const QString colunaB = livro == QStringLiteral("LALUR") ? QStringLiteral("ID_APURACAO_LALUR_C_PARTEB")
                                                                 : QStringLiteral("ID_APURACAO_LACS_CONTAS_PARTEB");
        for (const QString& s : parteB.split(u';', Qt::SkipEmptyParts)) {
            const QStringList p = s.split(u':');
            db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_%1_LANC_PARTEB (ID_APURACAO_%1_LANC_PARTEB, "
                                          "ID_APURACAO_%1, %2, VALOR, TIPO) VALUES (%3, %4, 1, %5, '%6')")
                               .arg(livro, colunaB).arg(chave++).arg(id).arg(p.at(1)).arg(p.at(0)));
        }
        const Livro l = livro == QStringLiteral("LALUR") ? Livro::Lalur : Livro::Lacs;
        QCOMPARE(ParteA::atualizaValor(l, id).centavos(), esperado);
        // With neither accounts nor postings the method returns 0 but does not store it: the line
        // keeps the 77700, which may have been typed by hand.
        QCOMPARE(valor(livro, codigo, ANO, ap), esperado == 0 ? 77700 : esperado);
    }

    // Movement of an account: the period's items of the company's branches, no
    // closing entries, the account active.
    void movimentoDaConta()
    {
        teste::CenaApuracao cena;
        teste::criaEmpresa(2, QStringLiteral("Outra"));
        // Three branches for the three cases: 7 is an active one of company 1, 8 belongs to
        // company 2 and 9 is of company 1 but inactive.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.FILIAL (ID_FILIAL, CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL, "
                                      "CODIGO_FILIAL, COLIGADA, PADRAO, ATIVO) VALUES (7, 1, 1, 7, 0, 1, 1), "
                                      "(8, 2, 2, 8, 0, 1, 1), (9, 1, 1, 9, 0, 1, 0)"));
        Contabilidade c;
        const qint64 conta = c.conta(QStringLiteral("3.1"), 4);
        c.movimenta(conta, 10000, "D");
        c.movimenta(conta, 15000, "C");
        auto m = ParteA::valorMovimentadoPorContaContabilPeriodo(1, conta, ANO.inicial, ANO.final_);
        // 15000 of credit less 10000 of debit. The amount comes without a sign and the side goes
        // in sigla, so callers must read both.
        QCOMPARE(m.valor.centavos(), 5000);
        QCOMPARE(m.sigla, QStringLiteral("C"));
        c.movimenta(conta, 99999, "D", QDate(2024, 12, 31), 9);        // closing entry
        c.movimenta(conta, 99999, "D", QDate(2025, 1, 1));             // after the period
        c.item(c.lancamento(QDate(2024, 3, 1)), conta, 2000, "D", 7);  // own branch
        c.item(c.lancamento(QDate(2024, 3, 1)), conta, 99999, "D", 8); // another company's branch
        c.item(c.lancamento(QDate(2024, 3, 1)), conta, 99999, "D", 9); // inactive branch
        m = ParteA::valorMovimentadoPorContaContabilPeriodo(1, conta, ANO.inicial, ANO.final_);
        // Of the items added only the 2000 of debit in the company's own active branch counts:
        // 5000 - 2000 = 3000, still on the credit side. Each of the others is 99999, so any one
        // let in would show at once.
        QCOMPARE(m.valor.centavos(), 3000);
        QCOMPARE(m.sigla, QStringLiteral("C"));
        // The entry of 1 January 2025 left out above is found when the period covers it, so it was
        // the date that excluded it.
        m = ParteA::valorMovimentadoPorContaContabilPeriodo(1, conta, QDate(2025, 1, 1), QDate(2025, 1, 31));
        QCOMPARE(m.valor.centavos(), 99999);
        QCOMPARE(m.sigla, QStringLiteral("D"));
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.CONTA_CONTABIL SET ATIVA = 0"));
        m = ParteA::valorMovimentadoPorContaContabilPeriodo(1, conta, ANO.inicial, ANO.final_);
        // With the account inactive nothing is summed, and a zero movement is given the side "D".
        QCOMPARE(m.valor.centavos(), 0);
        QCOMPARE(m.sigla, QStringLiteral("D"));
    }

    // The LACS account search counts an account with its descendants, on the
    // company's branches; items without a branch count only while the company
    // has no affiliate.
    void pesquisaContasLacs_data()
    {
        QTest::addColumn<bool>("comColigada");
        QTest::addColumn<qint64>("empresa");
        QTest::addColumn<QStringList>("esperado");
        // The fields are key, classification, amount and side. The parent account comes with no
        // key and carries the movement of its child: 1900.00 of credit less 200.00 of debit gives
        // 1700.00 on the credit side.
        QTest::newRow("matriz") << false << qint64(1) << QStringList{"|3.1|1700.00|C", "900101|3.1.1|1700.00|C"};
        // With an affiliate the credit without a branch is left out, so just the branch's debit of
        // 200.00 remains and the side changes to "D".
        QTest::newRow("com coligada") << true << qint64(1) << QStringList{"|3.1|200.00|D", "900101|3.1.1|200.00|D"};
    }
    void pesquisaContasLacs()
    {
        QFETCH(bool, comColigada);
        QFETCH(qint64, empresa);
        QFETCH(QStringList, esperado);
        teste::CenaApuracao cena;
        teste::criaEmpresa(2, QStringLiteral("Filial Sul"));
        teste::criaEmpresa(3, QStringLiteral("Coligada Norte"));
        // A branch whose COLIGADA is 0; the affiliate added in the second case differs by having 1
        // there, and that is what changes the search.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.FILIAL (ID_FILIAL, CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL, "
                                      "CODIGO_FILIAL, COLIGADA, PADRAO, ATIVO) VALUES (5, 1, 2, 1, 0, 1, 1)"));
        if (comColigada)
            db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.FILIAL (ID_FILIAL, CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL, "
                                          "CODIGO_FILIAL, COLIGADA, PADRAO, ATIVO) VALUES (6, 1, 3, 2, 1, 1, 1)"));
        Contabilidade c;
        // The order of creation matters: the parent takes 900100 and the child 900101, the key
        // written in the expected rows.
        const qint64 pai = c.conta(QStringLiteral("3.1"), 4);
        const qint64 conta = c.conta(QStringLiteral("3.1.1"), 4);
        // The descendants are found through SEQUENCIAL_PAI and not through the classification
        // text, so the parent has to be set by hand here.
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.CONTA_CONTABIL SET SEQUENCIAL_PAI = %1 WHERE CODIGO_CONTA_CONTABIL = %2")
                           .arg(pai).arg(conta));
        c.conta(QStringLiteral("1.1"), 1);                              // no movement: not listed
        c.movimenta(conta, 190000, "C");                                 // head office
        c.item(c.lancamento(QDate(2024, 3, 1)), conta, 20000, "D", 5);   // the branch
        c.movimenta(conta, 99999, "D", QDate(2024, 12, 31), 9);          // closing entry
        // Has to run before the query, since it supplies two of its parameters: the company that
        // owns the chart of accounts and whether the head office's items are shown.
        const auto alcance = lalur::RegrasLinhaParteA::preparaPesquisaLacs(empresa);
        QCOMPARE(alcance.empresaDoPlano, qint64(1));
        db::Query q(lalur::RegrasLinhaParteA::sqlPesquisaContasLacs(QStringLiteral("7")));
        q.bindData(QStringLiteral("DATA_INICIAL"), ANO.inicial);
        q.bindData(QStringLiteral("DATA_FINAL"), ANO.final_);
        q.bindInteiro(QStringLiteral("CODIGO_EMPRESA"), alcance.empresaDoPlano);
        q.bindInteiro(QStringLiteral("VISUALIZA_MATRIZ"), alcance.visualizaMatriz);
        QStringList linhas;
        // The query returns amounts in currency units and not in cents, so they are written with
        // two decimals: 170000 cents appear as 1700.00.
        for (q.abre(); !q.eof(); q.proximo())
            linhas << QStringLiteral("%1|%2|%3|%4").arg(q.texto(0), q.texto(1)).arg(q.valor(3).toDouble(), 0, 'f', 2).arg(q.texto(4));
        QCOMPARE(linhas, esperado);
    }

    // One link per item of the account in the period; a second call adds none.
    void lancamentosDaConta()
    {
        teste::CenaApuracao cena;
        const qint64 ap = apuracaoAnual();
        ParteA::criaPeriodosQueFaltam(ap);
        Contabilidade c;
        const qint64 conta = c.conta(QStringLiteral("3.1"), 4);
        // Two items of one entry on the same account: the links are per item, so this entry alone
        // must give two.
        const qint64 duplo = c.lancamento(QDate(2024, 2, 1));
        c.item(duplo, conta, 100, "D");
        c.item(duplo, conta, 50, "C");
        c.movimenta(conta, 30, "D", QDate(2024, 8, 1));
        c.movimenta(conta, 30, "D", QDate(2024, 12, 31), 9);
        for (const QString& livro : {QStringLiteral("LALUR"), QStringLiteral("LACS")}) {
            // The account row gets the key 41, which is passed to insereLancamentos as the row the
            // links hang on.
            db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_%1_CONTAS (ID_APURACAO_%1_CONTAS, ID_APURACAO_%1, "
                                          "CODIGO_CONTA_CONTABIL, VALOR, TIPO) VALUES (41, %2, %3, 80, 'D')")
                               .arg(livro).arg(linha(livro, QStringLiteral("7"), ANO, ap)).arg(conta));
            const Livro l = livro == QStringLiteral("LALUR") ? Livro::Lalur : Livro::Lacs;
            // Two links for the double entry and one for the entry of August; the closing entry of
            // December gets none, so 3. The second call finds the three in place and adds 0.
            QCOMPARE(ParteA::insereLancamentos(l, 1, conta, ANO.inicial, ANO.final_, 41), 3);
            QCOMPARE(ParteA::insereLancamentos(l, 1, conta, ANO.inicial, ANO.final_, 41), 0);
            QCOMPARE(umInteiro(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_%1_LANCAMENTOS WHERE "
                                              "NUMERO_LANCAMENTO = :l").arg(livro), {{QStringLiteral("l"), duplo}}), 2);
        }
    }

    void relacionamentoPatrimonial_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("esperado");
        // The marks are written in three different cases on purpose: the search must ignore case,
        // although the test passes them in lower case.
        const QString duas = QStringLiteral("SELECT 1 /*ini_regra*/ AND A = 1 /*fim_regra*/ FROM T /*INI_REGRA*/ WHERE B /*Fim_Regra*/;");
        // Both stretches go, marks included, and the text around them is left as it was, which
        // explains the two spaces after the 1 and the space before the semicolon.
        QTest::newRow("340.04 tira as duas") << duas << "340.04" << "SELECT 1  FROM T ;";
        QTest::newRow("166.03 também") << duas << "166.03" << "SELECT 1  FROM T ;";
        QTest::newRow("outra linha não muda") << duas << "166.02" << duas;
        // A mark with no pair must leave the text whole; cutting from it to the end would break
        // the SQL.
        QTest::newRow("início sem fim fica") << "A /*ini_regra*/ B" << "340.04" << "A /*ini_regra*/ B";
        // An end mark that comes first is not taken as closing a later start, so the removal stops
        // and the text stays as it is.
        QTest::newRow("fim antes do início para")
            << "A /*fim_regra*/ B /*ini_regra*/ C" << "166.03" << "A /*fim_regra*/ B /*ini_regra*/ C";
    }
    void relacionamentoPatrimonial()
    {
        QFETCH(QString, sql);
        QFETCH(QString, codigo);
        QFETCH(QString, esperado);
        QCOMPARE(ParteA::regraRelacionamentoPatrimonial(sql, codigo, QStringLiteral("/*ini_regra*/"),
                                                        QStringLiteral("/*fim_regra*/")),
                 esperado);
    }

    void colunasL210()
    {
        teste::CenaApuracao cena;
        const qint64 ap = apuracaoTrimestral();
        ParteA::criaPeriodosQueFaltam(ap);
        // The quarters are counted from 0, so index 1 is the second quarter, the same index given
        // to recalculaColunasL210 below.
        const Periodo t2 = ParteA::trimestres(ap).at(1);
        // Reads a line of the second quarter alone; the code by itself would match a row in each
        // of the four quarters.
        const auto l210 = [&](const QString& codigo) {
            db::Query q(QStringLiteral("SELECT COALESCE(A.VALOR, 0) FROM KELMA_FIS.APURACAO_L210 A JOIN "
                                       "KELMA_FIS.TIPO_LANCAMENTO_L210 T ON T.ID_TIPO_LANCAMENTO_L210 = A.ID_TIPO_LANCAMENTO_L210 "
                                       "WHERE T.CODIGO_LANCAMENTO = :c AND A.ID_APURACAO_CONTABIL = :ap AND A.DATA_INICIAL = :di"));
            q.bindTexto(QStringLiteral("c"), codigo);
            q.bindInteiro(QStringLiteral("ap"), ap);
            q.bindData(QStringLiteral("di"), t2.inicial);
            q.abre();
            return q.inteiro(0);
        };
        // The amounts are chosen so that each total comes out different, and a part added to the
        // wrong total or with the wrong sign changes a result.
        for (const auto& [codigo, v] : std::initializer_list<std::pair<const char*, int>>{
                 {"2", 100}, {"29", 50}, {"30", 30}, {"33", 10}, {"36", 4}, {"39", 200}, {"65", 20},
                 {"67", 5}, {"71", 40}, {"94", 10}, {"97", 3}})
            db::executaSql(QStringLiteral("UPDATE KELMA_FIS.APURACAO_L210 SET VALOR = %1 WHERE ID_APURACAO_CONTABIL = %2 "
                                          "AND DATA_INICIAL = '%3' AND ID_TIPO_LANCAMENTO_L210 = (SELECT "
                                          "ID_TIPO_LANCAMENTO_L210 FROM KELMA_FIS.TIPO_LANCAMENTO_L210 WHERE CODIGO_LANCAMENTO = '%4')")
                               .arg(v).arg(ap).arg(t2.inicial.toString(Qt::ISODate), QString::fromLatin1(codigo)));
        // Six totals change from zero, the ones checked below; a repeated call returns 0 because
        // the stored values already match.
        QCOMPARE(ParteA::recalculaColunasL210(1, ap), 6);
        QCOMPARE(l210(QStringLiteral("31")), 120);
        QCOMPARE(l210(QStringLiteral("37")), 6);
        QCOMPARE(l210(QStringLiteral("66")), 180);
        QCOMPARE(l210(QStringLiteral("69")), 311);
        QCOMPARE(l210(QStringLiteral("98")), 33);
        QCOMPARE(l210(QStringLiteral("99")), 344);
        QCOMPARE(ParteA::recalculaColunasL210(1, ap), 0);
        // The other quarters are not touched.
        QCOMPARE(umInteiro(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_L210 WHERE VALOR <> 0 AND "
                                          "DATA_INICIAL <> '%1'").arg(t2.inicial.toString(Qt::ISODate))), 0);
    }

    // Mode 1 runs the quarter shown and nothing else; an empty quarter computes nothing.
    void recalculoPorModo()
    {
        teste::CenaApuracao cena;
        const qint64 ap = apuracaoTrimestral();
        ParteA::criaPeriodosQueFaltam(ap);
        const QList<Periodo> t = ParteA::trimestres(ap);
        for (const Periodo& p : t) defineValor(QStringLiteral("LACS"), QStringLiteral("6"), 100, p, ap);
        // Empties the third quarter, so there is a period with no lines to run the recomputation
        // on.
        db::Query apaga(QStringLiteral("DELETE FROM KELMA_FIS.APURACAO_LACS WHERE DATA_INICIAL = :di"));
        apaga.bindData(QStringLiteral("di"), t.at(2).inicial);
        apaga.executa();
        // The second argument is the mode and the last one the quarter, counted from 0. The three
        // calls try the second quarter, the emptied third one and an unknown mode on the first.
        ParteA::recalculaTotais(Livro::Lacs, 1, ap, 1);
        ParteA::recalculaTotais(Livro::Lacs, 1, ap, 2);
        ParteA::recalculaTotais(Livro::Lacs, 7, ap, 0);
        QCOMPARE(valor(QStringLiteral("LACS"), QStringLiteral("93"), t.at(1), ap), 100);
        QCOMPARE(valor(QStringLiteral("LACS"), QStringLiteral("93"), t.at(0), ap), 0);
        QCOMPARE(valor(QStringLiteral("LACS"), QStringLiteral("93"), t.at(3), ap), 0);
        // The lookup gives 0 for a missing line, which also shows that the recomputation did not
        // create the emptied quarter again.
        QCOMPARE(ParteA::idLancamentoLacs(93, t.at(2), ap), 0);
        // Here the code is passed as a number, and 166.03 must still find the line whose code is
        // stored as text.
        QVERIFY(ParteA::idLancamentoLacs(166.03, t.at(0), ap) > 0);
    }

    // The rows the dialogs edit are written at once; the description comes cut.
    void linhaEditavel()
    {
        teste::CenaApuracao cena;
        const qint64 ap = apuracaoAnual();
        ParteA::criaPeriodosQueFaltam(ap);
        // A description of 250 characters, longer than the 200 the dialog's query returns.
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.TIPO_LANCAMENTO_LACS SET DESCRICAO_LANCAMENTO = '%1' "
                                      "WHERE CODIGO_LANCAMENTO = '7'").arg(QString(250, u'x')));
        const qint64 id = linha(QStringLiteral("LACS"), QStringLiteral("7"), ANO, ap);
        db::Dataset ds;
        lalur::abreLancamentoM350(ds, ap, id);
        QCOMPARE(ds.quantidade(), 1);
        QCOMPARE(ds.texto(QStringLiteral("CODIGO_LANCAMENTO")), QStringLiteral("7"));
        QCOMPARE(ds.texto(QStringLiteral("DESCRICAO_LANCAMENTO")).size(), 200);
        // The row is put in edit mode, changed and then written by gravaRegistro; the check below
        // reads the table and not the dataset, so it sees what was really stored.
        ds.edita();
        ds.defineValor(QStringLiteral("VALOR"), qint64(4321));
        ds.defineValor(QStringLiteral("HISTORICO"), QStringLiteral("Multa de trânsito"));
        db::gravaRegistro(ds);
        QCOMPARE(valor(QStringLiteral("LACS"), QStringLiteral("7"), ANO, ap), 4321);
        db::Dataset outra;
        // The line exists, but the closing given is another one: the query needs both keys to
        // match.
        lalur::abreLancamentoM300(outra, ap + 1, linha(QStringLiteral("LALUR"), QStringLiteral("7"), ANO, ap));
        QVERIFY(outra.vazio());  // another closing's key finds nothing

        const qint64 l210 = umInteiro(QStringLiteral("SELECT MIN(ID_APURACAO_L210) FROM KELMA_FIS.APURACAO_L210"));
        db::Dataset d210;
        lalur::abreLinhaL210(d210, ap, l210);
        d210.edita();
        // A negative amount must be stored with its sign.
        d210.defineValor(QStringLiteral("VALOR"), qint64(-15));
        db::gravaRegistro(d210);
        QCOMPARE(umInteiro(QStringLiteral("SELECT VALOR FROM KELMA_FIS.APURACAO_L210 WHERE ID_APURACAO_L210 = :id"),
                           {{QStringLiteral("id"), l210}}),
                 -15);
    }

    // The command refuses before changing anything; otherwise it creates the
    // periods, recomputes and lists.
    void comando()
    {
        teste::CenaApuracao cena;
        const qint64 ap = apuracaoAnual();
        // A closing that is already closed, for the case where a recomputation has to be refused.
        const qint64 fechada = teste::criaApuracao(1, QDate(2023, 1, 1), {}, true);
        const QString banco = cena.banco.textoEspec();
        // Runs the command through the command line entry with the scene's database and returns
        // the error message, or an empty text if it went well.
        const auto roda = [&](QStringList extras) {
            QString erro;
            try {
                cli::executa(QStringList{QStringLiteral("apuracao"), QStringLiteral("lalur"), QStringLiteral("--db"), banco}
                             + extras);
            } catch (const db::Erro& e) {
                erro = e.mensagem();
            }
            // The command opens a connection of its own from --db, so the scene's one is opened
            // again before the test goes on to query the database.
            db::conexao().abre(cena.banco.espec());
            return erro;
        };
        QCOMPARE(roda({QStringLiteral("--id"), QStringLiteral("999")}), QStringLiteral("Apuração contábil 999 não encontrada."));
        QCOMPARE(roda({QStringLiteral("--id"), QString::number(fechada), QStringLiteral("--recalcula")}),
                 QStringLiteral("Operação não permitida! A apuração contábil %1 se encontra fechada.").arg(fechada));
        // The refusal must come before the periods are created, so the closed one still has none;
        // the same is checked below for the open one after its two refused calls.
        QVERIFY(ParteA::periodos(Livro::Lalur, fechada).isEmpty());
        QCOMPARE(roda({QStringLiteral("--id"), QString::number(ap), QStringLiteral("--periodo"), QStringLiteral("2")}),
                 QStringLiteral("O período 2 não pertence à apuração %1, que é anual.").arg(ap));
        QCOMPARE(roda({QStringLiteral("--id"), QString::number(ap), QStringLiteral("--periodo"), QStringLiteral("5")}),
                 QStringLiteral("Período inválido: \"5\" (use 1, 2, 3, 4 ou anual)."));
        QVERIFY(ParteA::periodos(Livro::Lalur, ap).isEmpty());

        QString texto;
        QTextStream saida(&texto);
        // Called directly, without the command line, to catch the listing in a text. The periods
        // that were missing are created even though the last field, which asks for the
        // recomputation, is false.
        QCOMPARE(lalur::comandoLalur({ap, QStringLiteral("anual"), false}, saida), 0);
        QCOMPARE(ParteA::periodos(Livro::Lacs, ap), QList<Periodo>{ANO});
        defineValor(QStringLiteral("LALUR"), QStringLiteral("7"), 123456, ANO, ap);
        texto.clear();
        QCOMPARE(lalur::comandoLalur({ap, QString(), true}, saida), 0);
        saida.flush();
        QVERIFY2(texto.contains(QStringLiteral("LALUR 01/01/2024 a 31/12/2024")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("L210 01/01/2024 a 31/12/2024")));
        const QStringList linhas = texto.split(u'\n');
        // Finds the printed line of a code. The space after the code is part of the search, or "9"
        // would also match the line of "93"; a code that was not listed gives an empty text.
        const auto linhaDe = [&](const QString& codigo) {
            for (const QString& l : linhas)
                if (l.startsWith(QStringLiteral("  %1 ").arg(codigo))) return l;
            return QString();
        };
        // The text is compared with its spacing, so a change in the column widths of the listing
        // shows here.
        QVERIFY2(linhaDe(QStringLiteral("93")).contains(QStringLiteral("CNA             1.234,56  Total das Adições")),
                 qPrintable(linhaDe(QStringLiteral("93"))));
        QVERIFY(linhaDe(QStringLiteral("7")).contains(QStringLiteral("1.234,56")));
        QVERIFY(linhaDe(QStringLiteral("8")).isEmpty());  // no value, typed by the user
    }
};

QTEST_MAIN(TstParteA)
#include "tst_parte_a.moc"
