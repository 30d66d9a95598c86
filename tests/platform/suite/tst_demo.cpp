// The demo company's invariants, and the balance routines checked against the
// journal items they summarise.
#include "platform/db/Query.h"
#include "platform/suite/Demo.h"
#include "platform/suite/Rotinas.h"
#include "support/BancoDeTeste.h"
#include "ConsultaDeTeste.h"

#include <QDate>
#include <QTest>
#include <memory>

using teste::numero;

// Builds one set of demo books in a test database, then recomputes from the journal items what the
// summary tables and stored routines report. The slots share banco_ and the books that
// initTestCase generates, so none of them works without that step. Most checks count the rows that
// break a rule and expect 0, so a failure shows how many offend. Later slots go from plain totals
// to balances by date and branch, then to the year-end closing. The last one also writes to the
// KELMA.CLAUSULA_IN work table, which it empties first.
class TstDemo : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoDeTeste> banco_;

private slots:
    // Qt Test runs this before the other slots and skips them when the QVERIFY fails, so a false
    // return from gera does not turn into a string of misleading balance failures.
    void initTestCase()
    {
        qInfo() << "motor:" << teste::BancoDeTeste::motor();
        banco_ = std::make_unique<teste::BancoDeTeste>();
        QVERIFY(suite::Demo::gera(1));
    }
    // Releases the database while the run is still going, instead of waiting for the test object
    // to be destroyed.
    void cleanupTestCase() { banco_.reset(); }

    // The first generation happened in initTestCase, so this call meets books that already exist.
    // It has to return false and leave the item count alone.
    void segundaVezNaoMudaNada()
    {
        // Counted before the second call and not written as a constant, because the exact number
        // of items belongs to the generator; tamanhoDaEscala accepts a range for the same figure.
        const qint64 itens = numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL"));
        QVERIFY(!suite::Demo::gera(1));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL")), itens);
    }

    // Scale 1 is some 10,000 items in the main year; each small year has a few hundred.
    void tamanhoDaEscala()
    {
        // The main year and the small ones go through the same query, and the comparison with ANO
        // below decides which range applies.
        QList<int> anos{suite::Demo::ANO};
        anos += suite::Demo::outrosAnos();
        for (int ano : anos) {
            // The date and the company are on the entry header, not on the item, hence the join.
            // BETWEEN takes in both 1 January and 31 December.
            db::Query q(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I "
                                       "JOIN KELMA_FIS.LANCAMENTO_CONTABIL L ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL "
                                       "WHERE L.CODIGO_EMPRESA = 1 AND L.DATA BETWEEN :ini AND :fim"));
            q.bindData(QStringLiteral("ini"), QDate(ano, 1, 1));
            q.bindData(QStringLiteral("fim"), QDate(ano, 12, 31));
            q.abre();
            const qint64 itens = q.inteiro(0);
            const bool principal = ano == suite::Demo::ANO;
            // The && binds tighter than the ?:, so each branch is a complete range test. A count
            // of 900 passes for a small year and fails for the main one; the message prints year
            // and count, as in "2023: 900".
            QVERIFY2(principal ? itens >= 8500 && itens <= 11500 : itens >= 300 && itens <= 1000,
                     qPrintable(QStringLiteral("%1: %2").arg(ano).arg(itens)));
        }
    }

    // The small years leave every balance as they found it: each account's balance
    // at the start of the main year is the opening entry's alone.
    void anosPequenosNaoMudamSaldos()
    {
        // Groups by account and branch and keeps the groups whose debits minus credits are not
        // zero before the main closing starts. An account debited 500 in one small year and
        // credited 500 in the next nets to 0 and drops out. The opening entry is excluded by its
        // DOCUMENTO, since it is the one meant to leave balances.
        QCOMPARE(numero(QStringLiteral(
                     "SELECT COUNT(*) FROM (SELECT I.CODIGO_CONTA_CONTABIL FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I "
                     "JOIN KELMA_FIS.LANCAMENTO_CONTABIL L ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL "
                     "WHERE L.CODIGO_EMPRESA = 1 AND L.DOCUMENTO <> 'IMPLANTACAO' AND L.DATA < "
                     "(SELECT MIN(DATA_INICIAL) FROM KELMA_FIS.APURACAO_CONTABIL WHERE DESCRICAO = 'Apuração 2023') "
                     "GROUP BY I.CODIGO_CONTA_CONTABIL, I.ID_FILIAL "
                     "HAVING SUM(CASE WHEN I.TIPO = 'D' THEN I.VALOR ELSE -I.VALOR END) <> 0) X")),
                 0);
    }

    void todoLancamentoFecha()
    {
        // Two separate rules: debits equal credits, and debits equal the VALOR of the header. An
        // entry with 300 on both sides under a header of 250 passes the first and is caught by the
        // second.
        QCOMPARE(numero(QStringLiteral(
                     "SELECT COUNT(*) FROM (SELECT L.ID_LANCAMENTO_CONTABIL FROM KELMA_FIS.LANCAMENTO_CONTABIL L "
                     "JOIN KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I ON I.ID_LANCAMENTO_CONTABIL = L.ID_LANCAMENTO_CONTABIL "
                     "GROUP BY L.ID_LANCAMENTO_CONTABIL, L.VALOR HAVING SUM(CASE WHEN I.TIPO = 'D' THEN I.VALOR ELSE -I.VALOR END) <> 0 "
                     "OR SUM(CASE WHEN I.TIPO = 'D' THEN I.VALOR ELSE 0 END) <> L.VALOR) X")),
                 0);
        // The inner join above drops a header without items before HAVING sees it, so such entries
        // need a query of their own.
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.LANCAMENTO_CONTABIL L WHERE NOT EXISTS "
                                       "(SELECT 1 FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I "
                                       "WHERE I.ID_LANCAMENTO_CONTABIL = L.ID_LANCAMENTO_CONTABIL)")),
                 0);
    }

    void saldosDiariosConferemComItens()
    {
        // Both directions: every total matches its items, and every item day has a total.
        const QString itens = QStringLiteral(
            "SELECT I.CODIGO_CONTA_CONTABIL AS C, L.DATA AS D, COALESCE(I.ID_FILIAL, 0) AS F, "
            "SUM(CASE WHEN I.TIPO = 'D' THEN I.VALOR ELSE 0 END) AS DEB, SUM(CASE WHEN I.TIPO = 'C' THEN I.VALOR ELSE 0 END) AS CRED "
            "FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I JOIN KELMA_FIS.LANCAMENTO_CONTABIL L "
            "ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL GROUP BY I.CODIGO_CONTA_CONTABIL, L.DATA, COALESCE(I.ID_FILIAL, 0)");
        // The LEFT JOIN keeps an item day that has no total; its TOTAL_DEBITO is then NULL and it
        // counts as a mismatch. Items without a branch were grouped under 0, which is how
        // SALDO_CONTA has to store them for the join to match.
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM (%1) X LEFT JOIN KELMA_FIS.SALDO_CONTA S ON S.CODIGO_CONTA_CONTABIL = X.C "
                                       "AND S.DATA = X.D AND S.ID_FILIAL = X.F WHERE S.TOTAL_DEBITO IS NULL "
                                       "OR S.TOTAL_DEBITO <> X.DEB OR S.TOTAL_CREDITO <> X.CRED").arg(itens)),
                 0);
        // The query above gave each item group a total of its own, so equal row counts mean that
        // no total is left over without items.
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.SALDO_CONTA")),
                 numero(QStringLiteral("SELECT COUNT(*) FROM (%1) X").arg(itens)));
    }

    void saldoAnteriorIgualASomaDosItens_data()
    {
        QTest::addColumn<QString>("papel");
        QTest::addColumn<QDate>("data");
        QTest::addColumn<int>("filial");  // ID_FILIAL; -1 = every branch
        QTest::newRow("banco na matriz em julho") << "1.1.1.02.001" << QDate(2023, 7, 1) << 0;
        QTest::newRow("clientes na filial 1") << "1.1.2.01.001" << QDate(2023, 10, 15) << 1;
        // This row and the next surround the year end. On 31 December the strict sum leaves out
        // entries dated that day and the inclusive one takes them in; on 1 January both contain
        // them.
        QTest::newRow("vendas na filial 2 antes do encerramento") << "3.1.1.01.001" << QDate(2023, 12, 31) << 2;
        QTest::newRow("vendas depois do encerramento") << "3.1.1.01.001" << QDate(2024, 1, 1) << 2;
        QTest::newRow("estoque em todas") << "1.1.3.01.001" << QDate(2023, 12, 1) << -1;
        QTest::newRow("antes de tudo") << "1.1.1.01.001" << QDate(2000, 1, 1) << 0;
    }
    // Works out each balance twice, from the items and through the package, once excluding the
    // given day and once including it.
    void saldoAnteriorIgualASomaDosItens()
    {
        QFETCH(QString, papel);
        QFETCH(QDate, data);
        QFETCH(int, filial);
        // The data rows name an account by its CLASSIFICACAO, while the package takes the
        // account's code, so the code is looked up first.
        db::Query conta(QStringLiteral("SELECT CODIGO_CONTA_CONTABIL FROM KELMA_FIS.CONTA_CONTABIL "
                                       "WHERE CODIGO_EMPRESA = 1 AND CLASSIFICACAO = :c"));
        conta.bindTexto(QStringLiteral("c"), papel);
        conta.abre();
        const qint64 c = conta.inteiro(0);
        const QString filtro = filial < 0 ? QStringLiteral("1 = 1") : QStringLiteral("COALESCE(I.ID_FILIAL, 0) = :f");
        for (const char* oper : {"<", "<="}) {
            db::Query itens(QStringLiteral(
                "SELECT COALESCE(SUM(CASE WHEN I.TIPO = 'D' THEN I.VALOR ELSE -I.VALOR END), 0) "
                "FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I JOIN KELMA_FIS.LANCAMENTO_CONTABIL L "
                "ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL WHERE I.CODIGO_CONTA_CONTABIL = :c "
                "AND L.DATA %1 :d AND %2").arg(QLatin1String(oper), filtro));
            itens.bindInteiro(QStringLiteral("c"), c);
            itens.bindData(QStringLiteral("d"), data);
            // With filial at -1 neither statement contains :f, yet it is still bound here and
            // below, so bindInteiro has to accept a name that the statement does not use.
            itens.bindInteiro(QStringLiteral("f"), filial);
            itens.abre();
            const QString rotina = QLatin1String(oper) == QStringLiteral("<") ? QStringLiteral("SALDO_ANTERIOR")
                                                                                : QStringLiteral("SALDO_ATUAL");
            // The package takes the branch as ID_FILIAL plus one, and NULL for all branches. So 0,
            // the items without a branch, is passed as 1, and branch 2 is passed as 3.
            db::Query saldo(QStringLiteral("SELECT KELMA_FIS.PKG_CONTA_CONTABIL.%1(:c, :d, %2, NULL, NULL, NULL) FROM DUAL")
                                .arg(rotina, filial < 0 ? QStringLiteral("NULL") : QStringLiteral(":f + 1")));
            saldo.bindInteiro(QStringLiteral("c"), c);
            saldo.bindData(QStringLiteral("d"), data);
            saldo.bindInteiro(QStringLiteral("f"), filial);
            saldo.abre();
            QCOMPARE(saldo.inteiro(0), itens.inteiro(0));
        }
    }

    // Both balances come from one row, so they use the same account, date and branch. The branch
    // argument 2 means ID_FILIAL 1, by the plus-one rule of the previous test.
    void razaoPorFaixaDeContas()
    {
        // The ledger balance of a one-account range is the account's balance of that branch.
        db::Query q(QStringLiteral(
            "SELECT KELMA_FIS.PKG_RAZAO_CONTABIL.SALDO_ANTERIOR(C.CONTA, C.CONTA, :d, 2, NULL, NULL, NULL, NULL, NULL, 0, "
            "NULL, NULL, 1, 0, 0, 0, 0, 0, 0), KELMA_FIS.PKG_CONTA_CONTABIL.SALDO_ANTERIOR(C.CODIGO_CONTA_CONTABIL, :d, 2, "
            "NULL, NULL, NULL) FROM KELMA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = 1 AND C.CLASSIFICACAO = '1.1.2.01.001'"));
        q.bindData(QStringLiteral("d"), QDate(2023, 9, 1));
        q.abre();
        // Two zeros would also compare equal, so the account must have a balance for the
        // comparison to say anything.
        QVERIFY(q.inteiro(0) != 0);
        QCOMPARE(q.inteiro(0), q.inteiro(1));
    }

    void encerramentoZeraResultado()
    {
        // Without closing entries the checks below would have nothing to prove, so their presence
        // is established first.
        QVERIFY(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.LANCAMENTO_CONTABIL WHERE ORIGEM = 9 AND CODIGO_EMPRESA = 1")) > 0);
        // One closing that was not cancelled for each generated year: the main year plus the small
        // ones.
        QCOMPARE(numero(QStringLiteral(
                     "SELECT COUNT(*) FROM KELMA_FIS.ENCERRAMENTO_EXERCICIO E JOIN KELMA_FIS.CONFIGURACAO_EXERCICIO C "
                     "ON C.ID_CONFIGURACAO_EXERCICIO = E.ID_CONFIGURACAO_EXERCICIO WHERE C.CODIGO_EMPRESA = 1 "
                     "AND E.DATA_CANCELAMENTO IS NULL")),
                 1 + suite::Demo::outrosAnos().size());
        // After the closing entries no result account keeps a balance in any branch.
        QCOMPARE(numero(QStringLiteral(
                     "SELECT COUNT(*) FROM (SELECT S.CODIGO_CONTA_CONTABIL, S.ID_FILIAL FROM KELMA_FIS.SALDO_CONTA S "
                     "JOIN KELMA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = S.CODIGO_CONTA_CONTABIL "
                     "WHERE C.GRUPO_CONTAS = 4 GROUP BY S.CODIGO_CONTA_CONTABIL, S.ID_FILIAL "
                     "HAVING SUM(S.TOTAL_DEBITO - S.TOTAL_CREDITO) <> 0) X")),
                 0);
    }

    // The ledgers are kept afterwards from these books, by the e-LALUR/e-LACS layer.
    void apuracaoAbertaSemLivros()
    {
        // Each generated year must leave its period open, that is, with DATA_FECHAMENTO still
        // null.
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_CONTABIL WHERE CODIGO_EMPRESA = 1 "
                                       "AND DATA_FECHAMENTO IS NULL")),
                 1 + suite::Demo::outrosAnos().size());
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_LALUR")), 0);
        // Two partners in each closing.
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_CONTABIL_SOCIOS")),
                 2 * (1 + suite::Demo::outrosAnos().size()));
        // Every analytic account is mapped to an analytic referential code.
        QCOMPARE(numero(QStringLiteral(
                     "SELECT COUNT(*) FROM KELMA_FIS.CONTA_CONTABIL C WHERE KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS("
                     "C.CODIGO_CONTA_CONTABIL) = 0 AND NOT EXISTS (SELECT 1 FROM KELMA_FIS.CONTA_CONTABIL_REFERENCIAL R "
                     "JOIN KELMA_FIS.PLANO_CONTAS_REFERENCIAL P ON P.ID_PLANO_CONTAS_REFERENCIAL = R.ID_PLANO_CONTAS_REFERENCIAL "
                     "WHERE R.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL AND P.TIPO = 'A')")),
                 0);
    }

    void saldoContaDre()
    {
        // The routine's results are read back by key from this table, so rows left under keys 20
        // or 21 would mix with the new ones.
        db::executaSql(QStringLiteral("DELETE FROM KELMA.CLAUSULA_IN"));
        suite::Rotinas::saldoContaDre(QDate(2023, 1, 1), QDate(2023, 12, 31), 1);
        // Key 20 of the top result account is the year's result before closing (debit positive).
        db::Query q(QStringLiteral("SELECT NUMERO, DATA FROM KELMA.CLAUSULA_IN WHERE CHAVE = 20 AND CARACTER = '3'"));
        q.abre();
        QVERIFY(!q.eof());
        QCOMPARE(q.data(1), QDate(2023, 12, 31));
        // The closing entry reverses the result accounts, hence the minus sign. With sales of
        // 1,000 in credit and costs of 600 in debit the balance is -400; closing debits 1,000 and
        // credits 600, which sums to +400 and is negated to match.
        QCOMPARE(qint64(q.numero(0)), -numero(QStringLiteral(
            "SELECT SUM(CASE WHEN I.TIPO = 'D' THEN I.VALOR ELSE -I.VALOR END) FROM KELMA_FIS.LANCAMENTO_CONTABIL L "
            "JOIN KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I ON I.ID_LANCAMENTO_CONTABIL = L.ID_LANCAMENTO_CONTABIL "
            "JOIN KELMA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = I.CODIGO_CONTA_CONTABIL "
            "WHERE L.CODIGO_EMPRESA = 1 AND L.ORIGEM = 9 AND C.GRUPO_CONTAS = 4 AND L.DATA = "
            "(SELECT MAX(DATA_FINAL) FROM KELMA_FIS.APURACAO_CONTABIL WHERE DESCRICAO = 'Apuração 2023')")));
        // Key 21 holds one row for each result account of company 1, those with GRUPO_CONTAS 4.
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA.CLAUSULA_IN WHERE CHAVE = 21")),
                 numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.CONTA_CONTABIL WHERE CODIGO_EMPRESA = 1 AND GRUPO_CONTAS = 4")));
    }
};

// No test here needs a GUI application. The .moc include that follows is required because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TstDemo)
#include "tst_demo.moc"
