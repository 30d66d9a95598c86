// The demo company's ledgers: kept from its books by the e-LALUR/e-LACS layer,
// and written by the ECF with computed lines that follow from its own lines.
#include "ecd/ApuracaoEcd.h"
#include "ecf/ExportacaoECF.h"
#include "lalur/ComandoLalur.h"
#include "lalur/Demonstracao.h"
#include "lalur/ParteA.h"
#include "platform/db/Query.h"
#include "support/BancoDeTeste.h"
#include "support/Esperado.h"

#include <QMap>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using lalur::Livro;
using lalur::ParteA;

namespace {

// Gives the first column of the first row, or -1 when the query returns no row, so a missing line
// can be told from a line whose value is 0.
qint64 numero(const QString& sql, qint64 ap)
{
    db::Query q(sql);
    // Some callers pass SQL without :ap, such as the counts of line types, so the closing is bound
    // only where the text has the parameter.
    if (q.temParametro(QStringLiteral("ap"))) q.bindInteiro(QStringLiteral("ap"), ap);
    q.abre();
    return q.eof() ? -1 : q.inteiro(0);
}

// "1.234,56" -> cents
qint64 centavos(const QString& valor)
{
    // With "1.234,56" the dots go first, leaving "1234,56"; the comma splits it into 1234 and
    // "56", and the result is 1234 * 100 + 56 = 123456.
    QString t = valor;
    t.remove(u'.');
    const qsizetype virgula = t.indexOf(u',');
    if (virgula < 0) return t.toLongLong() * 100;
    // Padding before the cut gives two digits in the short cases too: "12,5" has the decimals "5",
    // which become "50", so the result is 1250 and not 1205.
    const QString dec = (t.mid(virgula + 1) + QStringLiteral("00")).left(2);
    const qint64 inteiro = t.left(virgula).toLongLong();
    const qint64 c = qAbs(inteiro) * 100 + dec.toLongLong();
    // The sign is read from the text because a whole part of "-0" parses to 0 and would lose it:
    // "-0,50" must give -50.
    return t.startsWith(u'-') ? -c : c;
}

// The part A lines of each period of a ledger's record in the file: period -> code -> cents.
using Linhas = QMap<QString, QMap<double, qint64>>;

// The result depends on the order of the file: an M030 line sets the period, and the records after
// it belong to that period until the next M030. A record starts with a bar, so index 0 of the
// split is empty and the record name is at index 1.
Linhas linhasDoArquivo(const QStringList& linhas, const QString& reg)
{
    Linhas r;
    QString periodo;
    for (const QString& l : linhas) {
        const QStringList c = l.split(u'|');
        if (c.size() < 3) continue;
        if (c.at(1) == QStringLiteral("M030")) periodo = c.at(4);
        if (c.at(1) != reg) continue;
        bool ok = false;
        const double n = QString(c.at(2)).replace(u',', u'.').toDouble(&ok);
        if (ok) r[periodo][n] += centavos(c.at(6));
    }
    return r;
}

// The computed lines of the part A, applied to the other lines as written.
QMap<int, qint64> formulas(const QMap<double, qint64>& x, bool lalur)
{
    // A line absent from the file reads as 0, because the map's value() returns a default without
    // inserting anything.
    const auto v = [&](double n) { return x.value(n); };
    // Both bounds are included. An upper bound such as 92.99 takes in sublines like 92.01 and
    // stops short of 93, the total itself, which would otherwise be counted in its own sum.
    const auto soma = [&](double de, double ate) {
        qint64 s = 0;
        for (auto it = x.begin(); it != x.end(); ++it)
            if (it.key() >= de && it.key() <= ate) s += it.value();
        return s;
    };
    // The formulas read their operands from x, the values as written, and not from f. Each
    // computed line is therefore checked against its neighbours in the file, and a wrong total
    // shows up at its own line.
    QMap<int, qint64> f;
    f[93] = soma(6, 92.99);
    f[168] = soma(95, 167.99);
    f[169] = v(2) + v(93) - v(168);
    f[170] = v(169) > 0 && v(343) < 0 ? (v(169) + v(343) > 0 ? -v(343) : v(169)) : 0;
    f[171] = v(169) - v(170) + v(344);
    f[175] = lalur ? v(171) - v(173) + v(174) : v(171) - v(173) - v(174);
    // The ranges differ by ledger: 181.01 counts in the LACS total but lies below the start of the
    // LALUR one.
    f[267] = lalur ? soma(182, 266.01) : soma(181.01, 266.99);
    f[342] = soma(269, 341.99);
    f[343] = v(178) + v(267) - v(342);
    f[344] = v(169) < 0 && v(343) > 0 ? (v(169) + v(343) > 0 ? -v(169) : v(343)) : 0;
    f[345] = v(343) - v(344) + v(170);
    f[349] = v(345) - v(347) - v(348);
    return f;
}

} // namespace

// The slots share one database and one closing, and Qt Test runs them in the order they are
// declared. The ledgers are recomputed in the first test, before the second one calls
// FechaApuracao on the same closing, so keep that order when adding tests.
class TstDemonstracao : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoDeTeste> banco_;
    // Set by initTestCase and bound as :ap by the queries of both tests.
    qint64 ap_ = 0;

private slots:
    void initTestCase()
    {
        qInfo() << "motor:" << teste::BancoDeTeste::motor();
        banco_ = std::make_unique<teste::BancoDeTeste>();
        // A check that fails in initTestCase makes Qt Test skip the test functions, so they do not
        // run on a database without ledgers.
        QVERIFY(lalur::geraDemonstracao(1));
        ap_ = ecd::ApuracaoDaEmpresa(suite::Demo::EMPRESA, QDate(suite::Demo::ANO, 1, 1));
        QVERIFY(ap_ > 0);
    }
    void cleanupTestCase() { banco_.reset(); }

    // One annual period per ledger with a row per line type; the editable lines
    // are explained by the accounts and the Part B postings behind them.
    void livrosExplicados()
    {
        QCOMPARE(ParteA::periodos(Livro::Lalur, ap_), (QList<lalur::Periodo>{ParteA::periodoDaApuracao(ap_)}));
        QCOMPARE(ParteA::periodos(Livro::Lacs, ap_), (QList<lalur::Periodo>{ParteA::periodoDaApuracao(ap_)}));
        QCOMPARE(ParteA::periodosL210(ap_), (QList<lalur::Periodo>{ParteA::periodoDaApuracao(ap_)}));
        for (const QString& l : {QStringLiteral("LALUR"), QStringLiteral("LACS")}) {
            QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_%1 WHERE ID_APURACAO_CONTABIL = :ap").arg(l), ap_),
                     numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.TIPO_LANCAMENTO_%1").arg(l), ap_));
            // Line 7 carries the movement of its account, with every journal item of it linked.
            const qint64 conta = numero(QStringLiteral(
                "SELECT C.VALOR FROM KELMA_FIS.APURACAO_%1_CONTAS C JOIN KELMA_FIS.APURACAO_%1 A "
                "ON A.ID_APURACAO_%1 = C.ID_APURACAO_%1 JOIN KELMA_FIS.TIPO_LANCAMENTO_%1 T "
                "ON T.ID_TIPO_LANCAMENTO_%1 = A.ID_TIPO_LANCAMENTO_%1 WHERE T.CODIGO_LANCAMENTO = '7' "
                "AND A.ID_APURACAO_CONTABIL = :ap").arg(l), ap_);
            QVERIFY(conta > 0);
            QCOMPARE(numero(QStringLiteral("SELECT A.VALOR FROM KELMA_FIS.APURACAO_%1 A JOIN KELMA_FIS.TIPO_LANCAMENTO_%1 T "
                                           "ON T.ID_TIPO_LANCAMENTO_%1 = A.ID_TIPO_LANCAMENTO_%1 "
                                           "WHERE T.CODIGO_LANCAMENTO = '7' AND A.ID_APURACAO_CONTABIL = :ap").arg(l), ap_),
                     conta);
            // The expected side counts the items of account 3.3.1.02.004 in the accounting itself
            // and leaves out entries with ORIGEM 9, which are not linked to the line.
            QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_%1_LANCAMENTOS").arg(l), ap_),
                     numero(QStringLiteral(
                         "SELECT COUNT(*) FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I JOIN KELMA_FIS.LANCAMENTO_CONTABIL L "
                         "ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL JOIN KELMA_FIS.CONTA_CONTABIL C "
                         "ON C.CODIGO_CONTA_CONTABIL = I.CODIGO_CONTA_CONTABIL WHERE C.CODIGO_EMPRESA = 1 "
                         "AND C.CLASSIFICACAO = '3.3.1.02.004' AND L.ORIGEM <> 9"), ap_));
            QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_%1_LANC_PARTEB P JOIN KELMA_FIS.APURACAO_%1 A "
                                           "ON A.ID_APURACAO_%1 = P.ID_APURACAO_%1 WHERE A.ID_APURACAO_CONTABIL = :ap").arg(l), ap_),
                     1);
        }
        // A second computation with nothing changed leaves every line as it was.
        const qint64 antes = numero(QStringLiteral("SELECT SUM(VALOR) FROM KELMA_FIS.APURACAO_LALUR WHERE ID_APURACAO_CONTABIL = :ap"), ap_);
        ParteA::recalculaTotais(Livro::Lalur, 0, ap_);
        QCOMPARE(numero(QStringLiteral("SELECT SUM(VALOR) FROM KELMA_FIS.APURACAO_LALUR WHERE ID_APURACAO_CONTABIL = :ap"), ap_), antes);
        // The return value is the number of lines that changed, so 0 means the stored L210 totals
        // already agreed with their parts.
        QCOMPARE(ParteA::recalculaColunasL210(-1, ap_), 0);
    }

    // The ECF of the demo writes block M with computed lines that are the
    // formulas applied to the lines written beside them, and an L210 whose
    // totals add up.
    void ecfComTotaisDosLivros()
    {
        QVERIFY(ecd::FechaApuracao(ap_));
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("ECF.txt"));
        ecf::geraArquivoEcf(ap_, arquivo);
        const QByteArray bytes = teste::leArquivo(arquivo);
        QStringDecoder cp1252("windows-1252");
        // QStringDecoder looks the encoding up by name and is invalid when this Qt build does not
        // provide it; the check stops the test before any text is decoded with it.
        QVERIFY(cp1252.isValid());
        QStringList linhas = QString(cp1252.decode(bytes)).split(u'\n');
        for (QString& l : linhas) l.remove(u'\r');
        for (const QString& reg : {QStringLiteral("M300"), QStringLiteral("M350")}) {
            const Linhas porPeriodo = linhasDoArquivo(linhas, reg);
            // Without this check an absent record would leave the loop below with nothing to
            // compare, and the test would pass.
            QVERIFY2(!porPeriodo.isEmpty(), qPrintable(reg));
            for (auto p = porPeriodo.begin(); p != porPeriodo.end(); ++p) {
                const QMap<int, qint64> f = formulas(p.value(), reg == QStringLiteral("M300"));
                for (auto it = f.begin(); it != f.end(); ++it)
                    QVERIFY2(p.value().value(it.key()) == it.value(),
                             qPrintable(QStringLiteral("%1 %2 linha %3: %4 no arquivo, %5 pela fórmula")
                                            .arg(reg, p.key())
                                            .arg(it.key())
                                            .arg(p.value().value(it.key()))
                                            .arg(it.value())));
                // The formulas also hold when every line is zero or absent, so these checks make
                // sure the demo has real amounts in the main lines.
                QVERIFY(p.value().value(2) > 0);
                QVERIFY(p.value().value(93) > 0);
                QVERIFY(p.value().value(168) > 0);
                QVERIFY(p.value().value(175) > 0);
            }
        }
        // L210 keeps its amount in field 4, while the M300 and M350 records read above have it in
        // field 6.
        QMap<double, qint64> l210;
        for (const QString& l : linhas) {
            const QStringList c = l.split(u'|');
            if (c.size() > 4 && c.at(1) == QStringLiteral("L210")) l210[c.at(2).toDouble()] = centavos(c.at(4));
        }
        // The file leaves out the lines without a positive value (the books end
        // the year with a credit stock), so the cost is checked on the stored lines.
        const auto l210Gravada = [&](const char* codigo) {
            // A null value counts as 0, but a line that has no row at all gives -1 through numero.
            return numero(QStringLiteral("SELECT COALESCE(A.VALOR, 0) FROM KELMA_FIS.APURACAO_L210 A JOIN "
                                         "KELMA_FIS.TIPO_LANCAMENTO_L210 T ON T.ID_TIPO_LANCAMENTO_L210 = A.ID_TIPO_LANCAMENTO_L210 "
                                         "WHERE A.ID_APURACAO_CONTABIL = :ap AND T.CODIGO_LANCAMENTO = '%1'").arg(QLatin1String(codigo)),
                          ap_);
        };
        QVERIFY(l210.value(98) > 0);
        QCOMPARE(l210.value(98), l210Gravada("98"));
        // The parts come from the database and the total from the file, so this ties the written
        // cost to the stored lines it is made of.
        QCOMPARE(l210.value(98), l210Gravada("71") + l210Gravada("72") - l210Gravada("94"));
        QCOMPARE(l210.value(99), l210.value(98));
    }
};

QTEST_MAIN(TstDemonstracao)
#include "tst_demonstracao.moc"
