// The forward-only reader of the long loops against a real engine: each value as the
// text `Query` gives for it, whole numbers, nulls, bound parameters and errors.
#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/LeituraDireta.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "support/BancoDeTeste.h"

#include <QTest>

using namespace db;

namespace {

// Runs the same statements through `LeituraDireta` and `Query` and expects equal answers, then
// exercises binding, reopening and failures of the reader alone. A test first builds its
// `BancoDeTeste`, then calls `criaTabela` and `insere`, which work on the shared connection, so
// that order has to be kept. `Query` is read straight after `abre`, while `LeituraDireta` stands
// before the first row until `proxima` returns true.
void criaTabela()
{
    const Dialect& d = conexao().dialeto();
    // The dialect supplies the type names, so one statement serves whichever engine is running.
    // `%1` occurs twice and `arg` fills both places, which is why three arguments cover ID, I, V
    // and D.
    executaSql(QStringLiteral("CREATE TABLE KELMA_FIS.LEITURA (ID %1 PRIMARY KEY, I %1, V %2, T VARCHAR(300), D %3)")
                   .arg(d.tipoInteiro(), d.tipoDecimal(18, 2), d.tipoData()));
}

void insere(qint64 id, const QVariant& i, const QVariant& v, const QString& t, const QDate& d)
{
    Query q(QStringLiteral("INSERT INTO KELMA_FIS.LEITURA (ID, I, V, T, D) VALUES (:ID, :I, :V, :T, :D)"));
    q.bindInteiro(QStringLiteral("ID"), id);
    // The type is given explicitly because an empty `QVariant` says nothing about the column it is
    // meant for.
    q.bind(QStringLiteral("I"), TipoParametro::Inteiro, i);
    q.bind(QStringLiteral("V"), TipoParametro::Float, v);
    q.bindTexto(QStringLiteral("T"), t);
    q.bindData(QStringLiteral("D"), d);
    q.executa();
}

} // namespace

class TstLeituraDireta : public QObject {
    Q_OBJECT
private slots:
    // Puts the engine's name in the log, so that a failure can be tied to the engine it happened
    // on.
    void initTestCase() { qInfo() << "motor:" << teste::BancoDeTeste::motor(); }

    // Every value of a row reads as the text `Query::texto` gives, in UTF-8, and whole
    // numbers as `Query::inteiro`; a null is empty and its number 0.
    void valoresComoQuery_data()
    {
        QTest::addColumn<QVariant>("inteiro");
        QTest::addColumn<QVariant>("montante");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QDate>("data");
        QTest::newRow("simples") << QVariant(qint64(42)) << QVariant(1234.5) << "Caixa" << QDate(2023, 1, 2);
        // The largest 64-bit integer, beside an amount whose whole part is zero and whose sign
        // must still show.
        QTest::newRow("inteiros nos extremos") << QVariant(qint64(9223372036854775807LL)) << QVariant(-0.01) << "x"
                                              << QDate(1899, 12, 31);
        // The integer is -(2^53 + 1), which a double cannot hold: a reader passing through
        // floating point would give a last digit of 2 instead of 3.
        QTest::newRow("negativo e montante grande") << QVariant(qint64(-9007199254740993LL)) << QVariant(9999999999999.99)
                                                   << "y" << QDate(2024, 2, 29);
        QTest::newRow("acentos, barra e aspas") << QVariant(qint64(0)) << QVariant(0.0)
                                                << QString::fromUtf8("D'Ávila | Cia. — ação ção €✓ \"x\" \r\n\t")
                                                << QDate(2023, 12, 31);
        // The emoji and the clef take two UTF-16 units and four UTF-8 bytes each, so a conversion
        // done unit by unit would break them.
        QTest::newRow("fora do plano básico") << QVariant(qint64(1)) << QVariant(1.0) << QString::fromUtf8("😀 𝄞 漢字")
                                              << QDate(2000, 1, 1);
        QTest::newRow("nulos") << QVariant() << QVariant() << QString() << QDate();
        // Fills VARCHAR(300) to its limit, but in UTF-8 the 300 letters take 600 bytes; a buffer
        // sized by characters would cut the text.
        QTest::newRow("texto longo") << QVariant(qint64(7)) << QVariant(7.0) << QString(300, u'ç') << QDate(2023, 6, 30);
    }
    void valoresComoQuery()
    {
        QFETCH(QVariant, inteiro);
        QFETCH(QVariant, montante);
        QFETCH(QString, texto);
        QFETCH(QDate, data);
        teste::BancoDeTeste banco;
        criaTabela();
        insere(1, inteiro, montante, texto, data);
        const QString sql = QStringLiteral("SELECT ID, I, V, T, D, I / 2 AS METADE FROM KELMA_FIS.LEITURA");
        Query q(sql);
        q.abre();
        LeituraDireta l(sql);
        l.abre();
        // The reader needs this step before any value can be read; `q` is already on its row.
        QVERIFY(l.proxima());
        QCOMPARE(l.colunas(), q.colunas());
        for (int c = 0; c < q.colunas(); ++c) {
            QCOMPARE(l.nulo(c), q.nulo(c));
            QCOMPARE(QString::fromUtf8(l.bytes(c)), q.texto(c));
            // Columns 3 and 4 are T and D, text and date, which are not whole numbers: `inteiro`
            // throws on text that is not a number, as `erros` checks.
            if (c != 3 && c != 4) QCOMPARE(l.inteiro(c), q.inteiro(c));
        }
        // A null value reports `Nulo` even in an integer column, so the type belongs to the
        // current row's value and not to the column alone.
        QCOMPARE(l.tipo(1), inteiro.isNull() ? LeituraDireta::Tipo::Nulo : LeituraDireta::Tipo::Inteiro);
        // The search ignores case, and positions count from zero: ID 0, I 1, V 2, T 3, D 4, METADE
        // 5.
        QCOMPARE(l.indice(QStringLiteral("metade")), 5);
        QCOMPARE(l.indice(QStringLiteral("NENHUMA")), -1);
        // Only one row was inserted, so the second step reports the end.
        QVERIFY(!l.proxima());
    }

    // Parameters are bound, never spliced: a text that would break the statement is
    // only a value; empty text is null; the same name twice is one value; reopening
    // with new values runs the statement again. Also inside a transaction, where
    // PostgreSQL reads from a cursor in batches (more rows than one batch).
    void parametrosEReabertura_data()
    {
        QTest::addColumn<bool>("emTransacao");
        QTest::newRow("fora de transação") << false;
        QTest::newRow("em transação") << true;
    }
    void parametrosEReabertura()
    {
        QFETCH(bool, emTransacao);
        teste::BancoDeTeste banco;
        criaTabela();
        insere(1, qint64(10), 1.0, QStringLiteral("a'; DROP TABLE KELMA_FIS.LEITURA; --"), QDate(2023, 1, 1));
        insere(2, qint64(20), 2.0, QString(), QDate(2023, 2, 1));
        {
            Transacao lote;
            for (int i = 3; i <= 9000; ++i) insere(i, qint64(i), 3.0, QStringLiteral("n"), QDate(2023, 3, 1));
            lote.confirma();
        }
        // Declared before `l`, and so destroyed after it: a reader working inside the transaction
        // is gone before the transaction object is.
        std::optional<Transacao> t;
        if (emTransacao) t.emplace();
        // The second branch is needed because `T = NULL` is never true in SQL; without it a null
        // :T would find nothing. ORDER BY makes the lists below comparable.
        LeituraDireta l(QStringLiteral("SELECT ID FROM KELMA_FIS.LEITURA WHERE (T = :T OR (:T IS NULL AND T IS NULL))"
                                       " AND D BETWEEN :INI AND :FIM AND I >= :MINIMO ORDER BY ID"));
        QVERIFY(l.temParametro(QStringLiteral("minimo")));
        QVERIFY(!l.temParametro(QStringLiteral("OUTRO")));
        // Each call reopens the same reader, so it runs with the values bound at that moment and
        // starts from the first row again.
        auto ids = [&l] {
            QList<qint64> r;
            for (l.abre(); l.proxima();) r << l.inteiro(0);
            return r;
        };
        l.bindTexto(QStringLiteral("T"), QStringLiteral("a'; DROP TABLE KELMA_FIS.LEITURA; --"));
        l.bindData(QStringLiteral("INI"), QDate(2023, 1, 1));
        l.bindData(QStringLiteral("FIM"), QDate(2023, 1, 31));
        l.bindInteiro(QStringLiteral("MINIMO"), 0);
        QCOMPARE(ids(), QList<qint64>{1});
        // Only T and FIM change; INI and MINIMO keep their earlier values across the reopening.
        // The wider period takes in row 2, the only one with null text.
        l.bindTexto(QStringLiteral("T"), QString());
        l.bindData(QStringLiteral("FIM"), QDate(2023, 12, 31));
        QCOMPARE(ids(), QList<qint64>{2});
        l.bindTexto(QStringLiteral("T"), QStringLiteral("n"));
        l.bindInteiro(QStringLiteral("MINIMO"), 5);
        const QList<qint64> muitos = ids();
        // IDs 5 to 9000 inclusive: 9000 - 5 + 1 = 8996.
        QCOMPARE(muitos.size(), 8996);
        QCOMPARE(muitos.front(), 5);
        QCOMPARE(muitos.back(), 9000);
        // Other statements of the connection run between the rows.
        l.abre();
        QVERIFY(l.proxima());
        // Runs while `l` stands on row 5 with thousands of rows still to come. The reader must
        // keep its place, so its next row is 6.
        Query outra(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.LEITURA"));
        outra.abre();
        QCOMPARE(outra.inteiro(0), 9000);
        QVERIFY(l.proxima());
        QCOMPARE(l.inteiro(0), 6);
    }

    void erros()
    {
        teste::BancoDeTeste banco;
        criaTabela();
        insere(1, qint64(1), 1.0, QStringLiteral("não é número"), QDate(2023, 1, 1));
        // The macro takes the whole expression, constructor included, so the error may come from
        // either step, but it must be an `ErroBanco`.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, LeituraDireta(QStringLiteral("SELECT NADA FROM KELMA_FIS.NENHUMA")).abre());
        LeituraDireta semValor(QStringLiteral("SELECT ID FROM KELMA_FIS.LEITURA WHERE ID = :ID"));
        // Caught by hand because the message is compared too: it has to name the parameter that
        // was left without a value.
        try {
            semValor.abre();
            QFAIL("um parâmetro sem valor foi aceito");
        } catch (const Erro& e) {
            QCOMPARE(e.mensagem(), QStringLiteral("Parâmetro \"ID\" sem valor na consulta."));
        }
        LeituraDireta l(QStringLiteral("SELECT T FROM KELMA_FIS.LEITURA"));
        l.abre();
        QVERIFY_THROWS_EXCEPTION(Erro, l.bytes(0));  // before the first row
        QVERIFY(l.proxima());
        // Text that is not a number raises an error instead of quietly reading as 0, which is what
        // a null gives.
        QVERIFY_THROWS_EXCEPTION(Erro, l.inteiro(0));
        // The statement selects one column, so index 1 is already out of range.
        QVERIFY_THROWS_EXCEPTION(Erro, l.bytes(1));
    }
};

QTEST_GUILESS_MAIN(TstLeituraDireta)
#include "tst_leitura_direta.moc"
