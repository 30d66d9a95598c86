// What both files share: the fragment expander, the cents reader, the descendant
// rule of the chart (on the engine of the environment) and the second pass.
#include "platform/db/Conexao.h"
#include "platform/db/Dialect.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/suite/Descendentes.h"
#include "sped/ExpansorSql.h"
#include "sped/SegundaPassagem.h"
#include "sped/Valores.h"
#include "support/BancoDeTeste.h"
#include "support/Esperado.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes a whole input file before the pass runs. Leaving the function closes f and so flushes the
// bytes, which must happen before the pass opens the same path. QVERIFY returns from this helper
// alone: a failed open is recorded as a failure of the running test, but the caller carries on.
void grava(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

// Qt Test runs the private slots one after another and repeats a slot for each row of the slot
// with the same name plus _data. The slots that need an engine create their own BancoDeTeste as a
// local, so no rows pass from one to the next. The others work on plain values or on files in a
// temporary folder.
class TstSped : public QObject {
    Q_OBJECT

private slots:
    // A statement with fragments, run on the engine: the value it gives.
    void expansorNoMotor_data()
    {
        // Each row is a full SELECT with a single column V. The dated rows use the parameter :D,
        // written as the argument of DATA, hence the two colons in {DATA::D}; the test binds it to
        // 5 March 2023.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("DDMMYYYY") << "SELECT {DDMMYYYY:{DATA::D}} AS V FROM DUAL" << "05032023";
        QTest::newRow("DMY") << "SELECT {DMY:{DATA::D}} AS V FROM DUAL" << "05/03/2023";
        QTest::newRow("ANO") << "SELECT {ANO:{DATA::D}} AS V FROM DUAL" << "2023";
        QTest::newRow("ZEROS") << "SELECT {ZEROS:6|'42'} AS V FROM DUAL" << "000042";
        QTest::newRow("ZEROS longo: os últimos n") << "SELECT {ZEROS:2|'123'} AS V FROM DUAL" << "23";
        QTest::newRow("SUP") << "SELECT {SUP:'1.2.10'} AS V FROM DUAL" << "1.2";
        // An account with no level above it gives a null, which COALESCE turns into the word
        // "nulo" so that it can't be mistaken for an empty text.
        QTest::newRow("SUP sem nível") << "SELECT COALESCE({SUP:'1'}, 'nulo') AS V FROM DUAL" << "nulo";
        // The date in :D is in the past, so the answer is S on whatever day the test runs.
        QTest::newRow("HOJE é data") << "SELECT CASE WHEN {HOJE} > {DATA::D} THEN 'S' ELSE 'N' END AS V FROM DUAL" << "S";
    }
    void expansorNoMotor()
    {
        QFETCH(QString, sql);
        QFETCH(QString, esperado);
        // Must come before the query: it opens the connection whose dialect the next line hands to
        // the expander, so the SQL is written for the engine that will run it.
        teste::BancoDeTeste banco;
        db::Query q(sped::ExpandeSql(sql, db::conexao().dialeto()));
        // The ZEROS and SUP rows have no :D, so the expanded statement is asked first and the date
        // is bound just where it is used.
        if (q.temParametro(QStringLiteral("D"))) q.bindData(QStringLiteral("D"), QDate(2023, 3, 5));
        q.abre();
        QVERIFY(!q.eof());
        QCOMPARE(q.texto(QStringLiteral("V")), esperado);
    }

    // The expansion itself, on each engine's dialect: nesting, own fragments and errors.
    void expansor_data()
    {
        QTest::addColumn<int>("motor");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("esperado"); // empty: an error
        // A Dialect is built from the engine's code alone, without a connection, so both engines
        // are covered whichever one the environment has chosen.
        for (const db::Motor m : {db::Motor::SQLite, db::Motor::PostgreSQL}) {
            const db::Dialect d(m);
            const QString nome = d.nome();
            QTest::addRow("%s sem fragmento", qPrintable(nome)) << int(m) << "SELECT '{x}' FROM T" << "SELECT '{x}' FROM T";
            QTest::addRow("%s chave", qPrintable(nome))
                << int(m) << "X IN {CHAVE:3}" << "X IN (SELECT CK.NUMERO FROM KELMA.CLAUSULA_IN CK WHERE CK.CHAVE = 3)";
            // The inner fragment is expanded first and its text becomes the argument of the outer
            // one: {DOBRO:A} gives (A*2), and doubling that gives ((A*2)*2).
            QTest::addRow("%s próprio com argumento aninhado", qPrintable(nome))
                << int(m) << "{DOBRO:{DOBRO:A}}" << "((A*2)*2)";
            // A built-in fragment as argument of one supplied by the caller. The expected text is
            // put together from the dialect's own date formatting, so the row checks the nesting
            // and not the engine's syntax.
            QTest::addRow("%s data dentro de próprio", qPrintable(nome))
                << int(m) << "{DOBRO:{DDMMYYYY:C}}"
                << QStringLiteral("(%1*2)").arg(d.formataData(QStringLiteral("C"), db::FormatoData::DDMMYYYY));
            QTest::addRow("%s desconhecido", qPrintable(nome)) << int(m) << "{NADA:1}" << "";
            QTest::addRow("%s mal formado", qPrintable(nome)) << int(m) << "{DDMMYYYY C}" << "";
        }
    }
    void expansor()
    {
        QFETCH(int, motor);
        QFETCH(QString, sql);
        QFETCH(QString, esperado);
        const db::Dialect d{db::Motor(motor)};
        // The caller's own fragments: a name and a function from the arguments to SQL. value(0)
        // gives an empty text when there is no argument, where an index would go out of range.
        const sped::Fragmentos proprios{
            {QStringLiteral("DOBRO"), [](const QStringList& a, const db::Dialect&) { return QStringLiteral("(%1*2)").arg(a.value(0)); }}};
        // Rows with an empty expected text are the failing ones: an unknown name and a fragment
        // without its colon must both throw db::Erro.
        if (esperado.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(db::Erro, sped::ExpandeSql(sql, d, proprios));
            return;
        }
        QCOMPARE(sped::ExpandeSql(sql, d, proprios), esperado);
    }

    void centavos_data()
    {
        // The values are already in cents, so 1250.0 reads as 1250 cents and not as 1250 units of
        // money. A null counts as zero, and zeros after the point are accepted, but 10.5 is
        // refused rather than rounded. In the rows with erro set, esperado is not looked at.
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<qint64>("esperado");
        QTest::addColumn<bool>("erro");
        QTest::newRow("inteiro") << QVariant(qint64(-123456)) << qint64(-123456) << false;
        QTest::newRow("nulo") << QVariant() << qint64(0) << false;
        QTest::newRow("texto numérico") << QVariant(QStringLiteral("98765")) << qint64(98765) << false;
        QTest::newRow("texto com zeros") << QVariant(QStringLiteral("-98765.000")) << qint64(-98765) << false;
        QTest::newRow("double inteiro") << QVariant(1250.0) << qint64(1250) << false;
        QTest::newRow("texto com fração") << QVariant(QStringLiteral("10.5")) << qint64(0) << true;
        QTest::newRow("double com fração") << QVariant(10.5) << qint64(0) << true;
        QTest::newRow("texto") << QVariant(QStringLiteral("abc")) << qint64(0) << true;
    }
    void centavos()
    {
        QFETCH(QVariant, valor);
        QFETCH(qint64, esperado);
        QFETCH(bool, erro);
        if (!erro) {
            QCOMPARE(sped::Centavos(valor, QStringLiteral("VL")).centavos(), esperado);
            return;
        }
        // The call has to throw: reaching QFAIL means the value was accepted. The message must
        // carry the column name given by the caller, so that the user can tell which value was
        // wrong.
        try {
            sped::Centavos(valor, QStringLiteral("VL_DC"));
            QFAIL("sem erro");
        } catch (const db::Erro& e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("VL_DC")), qPrintable(e.mensagem()));
        }
    }

    // From a query on the engine: a sum of cents is exact, a fraction is refused by name.
    void centavosDaConsulta()
    {
        // The sum is 900719925474099 + 1. SQLite gives the SUM of integers as an integer while
        // PostgreSQL gives the SUM of BIGINT as NUMERIC, so the reader has to reach the same cents
        // from different column types. METADE is 3.5, the fraction to be refused.
        teste::BancoDeTeste banco;
        db::Query q(QStringLiteral("SELECT SUM(X.V) AS TOTAL, 7 / 2.0 AS METADE FROM"
                                   " (SELECT CAST(900719925474099 AS BIGINT) AS V FROM DUAL UNION ALL SELECT 1 FROM DUAL) X"));
        q.abre();
        QCOMPARE(sped::Centavos(q, QStringLiteral("TOTAL")).centavos(), qint64(900719925474100));
        try {
            sped::Centavos(q, QStringLiteral("METADE"));
            QFAIL("sem erro");
        } catch (const db::Erro& e) {
            QVERIFY(e.mensagem().contains(QStringLiteral("METADE")));
        }
    }

    // Which accounts each one holds, by the one rule: 1.2.1 is not above 1.2.10, and
    // a chart without separators goes by its parent links.
    void descendentes()
    {
        teste::BancoDeTeste banco;
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Empresa')"));
        // A pai of 0 stands for no parent and is stored as NULL below.
        struct Conta { int codigo; const char* classificacao; int pai; };
        // Two trees in one company. The first is told apart by its dots: 1.2.10 begins with the
        // text 1.2.1 but is its sibling. In the second the digits mislead in the same way, since
        // 910 begins with 91 yet its link goes to 9. Parents come before their children.
        const Conta contas[] = {
            {1, "1", 0}, {2, "1.2", 1}, {3, "1.2.1", 2}, {4, "1.2.10", 2}, {5, "1.2.1.05", 3},
            // Without separators: 9 > 91 > 911; 92 is 9's other child; 910 is a sibling of 91 by its link.
            {10, "9", 0}, {11, "91", 10}, {12, "911", 11}, {13, "92", 10}, {14, "910", 10}};
        for (const Conta& c : contas) {
            // Until an account without a separator hangs below another, the parent links find nothing.
            if (c.codigo == 10) QVERIFY(!suite::PlanoComElosSemSeparador());
            db::Query q(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA,"
                                       " CLASSIFICACAO, SEQUENCIAL_PAI) VALUES (:c, 1, :cl, :p)"));
            q.bindInteiro(QStringLiteral("c"), c.codigo);
            q.bindTexto(QStringLiteral("cl"), QString::fromLatin1(c.classificacao));
            // A root gets a real NULL and not 0, which would be a link to an account that isn't
            // there.
            if (c.pai) q.bindInteiro(QStringLiteral("p"), c.pai);
            else q.bindNulo(QStringLiteral("p"), db::TipoParametro::Inteiro);
            q.executa();
        }
        // Accounts 91, 911, 92 and 910 now hang below others without a separator, so the answer
        // turns from false to true.
        QVERIFY(suite::PlanoComElosSemSeparador());
        // Joins the chart with itself on the condition that Descendente writes for the aliases A
        // and D, so the result lists ancestor and descendant pairs.
        db::Query q(QStringLiteral("SELECT A.CLASSIFICACAO AS A, D.CLASSIFICACAO AS D FROM KELMA_FIS.CONTA_CONTABIL A"
                                   " JOIN KELMA_FIS.CONTA_CONTABIL D ON %1 ORDER BY A.CLASSIFICACAO, D.CLASSIFICACAO")
                        .arg(suite::Descendente(QStringLiteral("A"), QStringLiteral("D"))));
        QStringList pares;
        for (q.abre(); !q.eof(); q.proximo()) {
            // Pairs of an account with itself are dropped, so the test holds whether or not the
            // rule counts an account among its own descendants.
            if (q.texto(QStringLiteral("A")) == q.texto(QStringLiteral("D"))) continue;
            pares << q.texto(QStringLiteral("A")) + u'>' + q.texto(QStringLiteral("D"));
        }
        QCOMPARE(pares, QStringList({"1>1.2", "1>1.2.1", "1>1.2.1.05", "1>1.2.10", "1.2>1.2.1", "1.2>1.2.1.05",
                                     "1.2>1.2.10", "1.2.1>1.2.1.05", "9>91", "9>910", "9>911", "9>92", "91>911"}));
    }

    void segundaPassagem_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QByteArray>("esperado");
        // The input: I030 on line 1, a stray placeholder on line 2, two on line 3, I990 on line 4.
        QTest::newRow("por número de linha")
            << int(sped::TipoSegundaPassagem::PorNumeroDeLinha)
            << QByteArray("|I030|9|\r\n|X|QTD_A|\r\n|Y|QTD_B|QTD_B|QTD_C|\r\n|I990|77|\r\n");
        QTest::newRow("linha a linha")
            << int(sped::TipoSegundaPassagem::LinhaALinha) << QByteArray("|I030|9|\r\n|X|9|\r\n|Y|5|5|77|\r\n|I990|77|\r\n");
        QTest::newRow("arquivo inteiro")
            << int(sped::TipoSegundaPassagem::ArquivoInteiro) << QByteArray("|I030|9|\r\n|X|9|\r\n|Y|5|5|77|\r\n|I990|77|\r\n");
    }
    void segundaPassagem()
    {
        QFETCH(int, tipo);
        QFETCH(QByteArray, esperado);
        QTemporaryDir pasta;
        const sped::NomesArquivo n{pasta.filePath(QStringLiteral("a_BKP.txt")), pasta.filePath(QStringLiteral("a_tmp.txt")),
                                   pasta.filePath(QStringLiteral("a.txt"))};
        // An earlier final file is put there first, so the comparison at the end also proves that
        // the pass replaces it.
        grava(n.final, "antigo\r\n");
        grava(n.trabalho, "|I030|QTD_A|\r\n|X|QTD_A|\r\n|Y|QTD_B|QTD_B|QTD_C|\r\n|I990|QTD_C|\r\n");
        sped::SubstituiMarcadores(sped::TipoSegundaPassagem(tipo), n,
                                  {{"QTD_A", "9", 1}, {"QTD_B", "5", 0}, {"QTD_C", "77", 4}, {"QTD_D", "1", 3}});
        QCOMPARE(teste::leArquivo(n.final), esperado);
        // After a pass that succeeds, just the final file is left: the working and the temporary
        // ones are gone.
        QVERIFY(!QFile::exists(n.trabalho));
        QVERIFY(!QFile::exists(n.temporario));
    }

    // A file of several blocks of the pass: a placeholder on the line that crosses a block's end,
    // two on one line, and one on the last line, which has no line break. By line number, only
    // the lines named are touched: the same placeholders on other lines stay.
    void segundaPassagemEmBlocos_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("linha a linha") << int(sped::TipoSegundaPassagem::LinhaALinha);
        QTest::newRow("por número de linha") << int(sped::TipoSegundaPassagem::PorNumeroDeLinha);
    }
    void segundaPassagemEmBlocos()
    {
        QFETCH(int, tipo);
        QTemporaryDir pasta;
        const sped::NomesArquivo n{pasta.filePath(QStringLiteral("b_BKP.txt")), pasta.filePath(QStringLiteral("b_tmp.txt")),
                                   pasta.filePath(QStringLiteral("b.txt"))};
        QByteArray trabalho = "|0000|QTD_A|\r\n";
        const QByteArray enchimento = "|I250|1.1.01|123,45|D|texto comum de um item do diário|\r\n";
        while (trabalho.size() < (4 << 20) - 20) trabalho += enchimento;
        // The 18 bytes up to the end of QTD_B fit before the mark, and the rest of the line runs
        // over it. A change in the length of the filler moves this position.
        trabalho += "|I030|QTD_A|QTD_B|xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx|\r\n";  // crosses the 4 MiB mark
        QVERIFY(trabalho.size() > (4 << 20));
        // Counted right after the line was added, line break included, so the number of breaks is
        // the number of this line, from 1.
        const qint64 linhaQueCruza = trabalho.count('\n');
        while (trabalho.size() < (7 << 20)) trabalho += enchimento;
        while (trabalho.size() < (9 << 20)) trabalho += "|I250|QTD_A|\r\n";
        // No line break follows, so the last line's number is the count of breaks plus one.
        trabalho += "|9999|QTD_B|";
        const qint64 ultima = trabalho.count('\n') + 1;
        grava(n.trabalho, trabalho);
        QByteArray esperado = trabalho;
        if (sped::TipoSegundaPassagem(tipo) == sped::TipoSegundaPassagem::LinhaALinha) {
            // One value is shorter than its placeholder and the other longer, so the output drifts
            // from the input's offsets in both directions.
            sped::SubstituiMarcadores(sped::TipoSegundaPassagem::LinhaALinha, n, {{"QTD_A", "9", 0}, {"QTD_B", "123456", 0}});
            esperado.replace("QTD_A", "9").replace("QTD_B", "123456");
        } else {
            // QTD_B is given twice, with a different value for each line; an entry must act on its
            // own line and leave the other alone.
            sped::SubstituiMarcadores(sped::TipoSegundaPassagem::PorNumeroDeLinha, n,
                                      {{"QTD_A", "9", 1}, {"QTD_B", "123456", linhaQueCruza}, {"QTD_B", "77", ultima}});
            // The range stops before the line feed but takes in the carriage return, which is why
            // the new text ends with one.
            esperado.replace(0, esperado.indexOf('\n'), "|0000|9|\r");
            const qsizetype cruza = esperado.indexOf("|I030|QTD_A|QTD_B|");
            esperado.replace(cruza, 18, "|I030|QTD_A|123456|");
            // The file ends with QTD_B and a bar, six bytes; five are replaced and the bar stays.
            esperado.replace(esperado.size() - 6, 5, "77");
        }
        const QByteArray gerado = teste::leArquivo(n.final);
        // Sizes are compared first for a short, readable failure. The contents are then compared
        // as a plain yes or no, as they run to about 9 MiB.
        QCOMPARE(gerado.size(), esperado.size());
        QVERIFY(gerado == esperado);
    }

    // A failing pass leaves the earlier final file and removes its temporary one.
    void segundaPassagemSemTrabalho()
    {
        QTemporaryDir pasta;
        const sped::NomesArquivo n{pasta.filePath(QStringLiteral("x_BKP.txt")), pasta.filePath(QStringLiteral("x_tmp.txt")),
                                   pasta.filePath(QStringLiteral("x.txt"))};
        // The working file is deliberately not written, so the pass fails on reading it, while a
        // final file from an earlier run exists.
        grava(n.final, "antigo\r\n");
        for (const auto tipo : {sped::TipoSegundaPassagem::PorNumeroDeLinha, sped::TipoSegundaPassagem::ArquivoInteiro}) {
            // The reason is the user's language, never the system's English.
            QString erro;
            try {
                sped::SubstituiMarcadores(tipo, n, {{"QTD_A", "1", 1}});
            } catch (const db::Erro& e) {
                erro = e.mensagem();
            }
            // If nothing was thrown, erro is still empty and this comparison fails, so no separate
            // check is needed. The second round starts from the same final file, which the first
            // must have left as it was.
            QCOMPARE(erro, QStringLiteral("Não foi possível ler o arquivo \"%1\": a pasta ou o arquivo não existe.").arg(n.trabalho));
            QCOMPARE(teste::leArquivo(n.final), QByteArray("antigo\r\n"));
            QVERIFY(!QFile::exists(n.temporario));
        }
    }
};

// Starts a QCoreApplication, so no display is needed. The moc include below is required because
// the class with Q_OBJECT is defined in a .cpp.
QTEST_GUILESS_MAIN(TstSped)
#include "tst_sped.moc"
