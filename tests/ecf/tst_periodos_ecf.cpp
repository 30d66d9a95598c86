// Periods of K030, L030 and M030, the 0010 quarter and month fields, and the
// order of the ledger line codes: rules without a database.
#include "ecf/OrdemCodigo.h"
#include "ecf/PeriodosEcf.h"

#include <QTest>
#include <algorithm>

using namespace ecf;

// Puts ParametrosEcf into Qt's metatype system, so a test table can hold it in a column and QFETCH
// can read it back. The macro must stand at global scope, outside any namespace, and before the
// first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(ecf::ParametrosEcf)

namespace {

// Builds the input for one table row. The two defaults serve the rows that don't care about them;
// note the order of the trailing arguments, since a lone "P" after mesBalRed lands in tribPer and
// leaves tipEscPre at "C".
ParametrosEcf parametros(QDate ini, QDate fim, const QString& forma, int tributacao, const QString& mesBalRed,
                         const QString& tribPer = QStringLiteral("R"), const QString& tipEscPre = QStringLiteral("C"))
{
    ParametrosEcf p;
    p.dataInicial = ini;
    p.dataFinal = fim;
    p.formaApuracao = forma;
    // A negative number means "not filled in": the field then keeps the value ParametrosEcf gives
    // it, which is not the same as storing -1. The row without a form of taxation depends on this.
    if (tributacao >= 0) p.formaTributacao = tributacao;
    p.mesBalRed = mesBalRed;
    p.formaTribPer = tribPer;
    p.tipEscPre = tipEscPre;
    return p;
}

// "T01 0101-3103, ..." as compact text: PER ddMM-ddMM.
QString texto(const std::vector<PeriodoEcf>& periodos)
{
    // Order in the vector is order in the text, so a comparison also checks the sequence of the
    // periods. No periods give an empty string, which is why the rows write QString() for "none".
    // The year is left out and can't be checked through this text.
    QStringList r;
    for (const PeriodoEcf& p : periodos)
        r << QStringLiteral("%1 %2-%3").arg(p.perApur, p.inicio.toString(QStringLiteral("ddMM")),
                                            p.fim.toString(QStringLiteral("ddMM")));
    return r.join(QStringLiteral(", "));
}

// The whole of 2023, a common year: February closes on 28/02 in the rows built on these dates.
const QDate INI(2023, 1, 1), FIM(2023, 12, 31);
// The annual period followed by twelve cumulative ones: each month starts on 01/01 and runs to its
// own last day, so A03 is 0101-3103 and not 0103-3103. Another table cuts the A00 entry off the
// front by its exact text, so the spelling and the separator matter there.
const QString MESES_B = QStringLiteral("A00 0101-3112, A01 0101-3101, A02 0101-2802, A03 0101-3103, A04 0101-3004, "
                                       "A05 0101-3105, A06 0101-3006, A07 0101-3107, A08 0101-3108, A09 0101-3009, "
                                       "A10 0101-3110, A11 0101-3011, A12 0101-3112");

} // namespace

// Table-driven tests of pure functions. Qt Test runs a slot once for each row that its "_data"
// twin adds, and addColumn names and types must match the QFETCH calls in the slot. Periods are
// compared as compact text and the 0010 fields as strings with one character per quarter or month.
// The first tables call the functions without a rule and so pin their default; the "PorLeiaute"
// and "DosLeiautes" ones pass the rule explicitly.
class TstPeriodosEcf : public QObject {
    Q_OBJECT
private slots:
    void periodos_data()
    {
        QTest::addColumn<ParametrosEcf>("p");
        QTest::addColumn<QString>("k030");
        QTest::addColumn<QString>("l030");
        QTest::addColumn<QString>("m030");
        const QString quartos = QStringLiteral("T01 0101-3103, T02 0104-3006, T03 0107-3009, T04 0110-3112");
        QTest::newRow("trimestral, ano inteiro") << parametros(INI, FIM, QStringLiteral("T"), 1, QString()) << quartos
                                                 << quartos << quartos;
        // The first quarter is cut at the file's start, giving 1503-3103, while the later quarters
        // stay whole.
        QTest::newRow("trimestral a partir de 15/03")
            << parametros(QDate(2023, 3, 15), FIM, QStringLiteral("T"), 1, QString())
            << QStringLiteral("T01 1503-3103, T02 0104-3006, T03 0107-3009, T04 0110-3112")
            << QStringLiteral("T01 1503-3103, T02 0104-3006, T03 0107-3009, T04 0110-3112")
            << QStringLiteral("T01 1503-3103, T02 0104-3006, T03 0107-3009, T04 0110-3112");
        // A company closed in May: no period after the file's end, none ending before it starts.
        QTest::newRow("trimestral até 15/05 (situação especial)")
            << parametros(INI, QDate(2023, 5, 15), QStringLiteral("T"), 1, QString())
            << QStringLiteral("T01 0101-3103, T02 0104-1505") << QStringLiteral("T01 0101-3103, T02 0104-1505")
            << QStringLiteral("T01 0101-3103, T02 0104-1505");
        // The end cuts too: A00 closes on 30/06 instead of 31/12, and A07 to A12 don't appear
        // because they would end after the file.
        QTest::newRow("anual até 30/06 (situação especial)")
            << parametros(INI, QDate(2023, 6, 30), QStringLiteral("A"), 1, QStringLiteral("B"))
            << QStringLiteral("A00 0101-3006, A01 0101-3101, A02 0101-2802, A03 0101-3103, A04 0101-3004, "
                              "A05 0101-3105, A06 0101-3006")
            << QStringLiteral("A00 0101-3006, A01 0101-3101, A02 0101-2802, A03 0101-3103, A04 0101-3004, "
                              "A05 0101-3105, A06 0101-3006")
            << QStringLiteral("A00 0101-3006, A01 0101-3101, A02 0101-2802, A03 0101-3103, A04 0101-3004, "
                              "A05 0101-3105, A06 0101-3006");
        // Differs from the whole-year quarterly row just in tribPer, "P" instead of "R". That
        // alone empties L030 and leaves the quarters of K030 and M030 untouched.
        QTest::newRow("trimestral presumido: L030 sem períodos")
            << parametros(INI, FIM, QStringLiteral("T"), 1, QString(), QStringLiteral("P")) << quartos << QString()
            << quartos;
        QTest::newRow("anual com balanço de redução: 13 períodos")
            << parametros(INI, FIM, QStringLiteral("A"), 1, QStringLiteral("B")) << MESES_B << MESES_B << MESES_B;
        // With "E" instead of "B", K030 and L030 shrink to A00 but M030 still has its 13 periods,
        // so M030 can't be derived from the other two.
        QTest::newRow("anual com estimativa: só A00")
            << parametros(INI, FIM, QStringLiteral("A"), 1, QStringLiteral("E")) << QStringLiteral("A00 0101-3112")
            << QStringLiteral("A00 0101-3112") << MESES_B;
        // Months that end before October are dropped, and the remaining ones accumulate from the
        // file's start and not from January: A11 is 0110-3011.
        QTest::newRow("anual a partir de outubro")
            << parametros(QDate(2023, 10, 1), FIM, QStringLiteral("A"), 1, QStringLiteral("B"))
            << QStringLiteral("A00 0110-3112, A10 0110-3110, A11 0110-3011, A12 0110-3112")
            << QStringLiteral("A00 0110-3112, A10 0110-3110, A11 0110-3011, A12 0110-3112")
            << QStringLiteral("A00 0110-3112, A10 0110-3110, A11 0110-3011, A12 0110-3112");
        // Taxation 2 overrides the annual form: even with "A" and "B" the result is quarters.
        QTest::newRow("anual com tributação 2: trimestres")
            << parametros(INI, FIM, QStringLiteral("A"), 2, QStringLiteral("B")) << quartos << quartos << quartos;
        // Compare with the next row: taxation 5 with "L" gives nothing, taxation 7 with "C" gives
        // K030 and M030. Both have tribPer "P", and L030 is empty in both.
        QTest::newRow("presumido sem escrituração: sem K030 nem M030")
            << parametros(INI, FIM, QStringLiteral("T"), 5, QString(), QStringLiteral("P"), QStringLiteral("L"))
            << QString() << QString() << QString();
        QTest::newRow("arbitrado com escrituração contábil")
            << parametros(INI, FIM, QStringLiteral("T"), 7, QString(), QStringLiteral("P"), QStringLiteral("C"))
            << quartos << QString() << quartos;
        // The reverse of the presumed case: L030 keeps its quarters while K030 and M030 are empty.
        QTest::newRow("tributação 6: sem K030") << parametros(INI, FIM, QStringLiteral("T"), 6, QString()) << QString()
                                                << quartos << QString();
        // 2024 is a leap year, so A02 must end on 29/02. The file closes in March, which makes A00
        // and A03 cover the same days under different codes.
        QTest::newRow("bissexto: A02 até 29/02")
            << parametros(QDate(2024, 1, 1), QDate(2024, 3, 31), QStringLiteral("A"), 1, QStringLiteral("B"))
            << QStringLiteral("A00 0101-3103, A01 0101-3101, A02 0101-2902, A03 0101-3103")
            << QStringLiteral("A00 0101-3103, A01 0101-3101, A02 0101-2902, A03 0101-3103")
            << QStringLiteral("A00 0101-3103, A01 0101-3101, A02 0101-2902, A03 0101-3103");
        QTest::newRow("sem forma de tributação: nada")
            << parametros(INI, FIM, QStringLiteral("A"), -1, QStringLiteral("B")) << QString() << QString() << QString();
    }

    void periodos()
    {
        QFETCH(ParametrosEcf, p);
        QFETCH(QString, k030);
        QFETCH(QString, l030);
        QFETCH(QString, m030);
        // No rule argument here: these three calls fix what the functions do by default.
        QCOMPARE(texto(periodosK030(p)), k030);
        QCOMPARE(texto(periodosL030(p)), l030);
        QCOMPARE(texto(periodosM030(p)), m030);
    }

    // Block M finds a quarter's entries under the ledger's whole quarter, also when the file covers part of it.
    void periodoDoLivro()
    {
        const auto livro = [](const ParametrosEcf& p) {
            std::vector<PeriodoEcf> r;
            // The ecf:: prefix is required. Inside this class the plain name finds the test slot
            // periodoDoLivro, which hides the free function.
            for (const PeriodoEcf& m : periodosM030(p)) r.push_back(ecf::periodoDoLivro(m));
            return texto(r);
        };
        // M030 itself would be cut to 1503-3103 and 0104-1505; the ledger's period widens both
        // back to the full quarters.
        QCOMPARE(livro(parametros(QDate(2023, 3, 15), QDate(2023, 5, 15), QStringLiteral("T"), 1, QString())),
                 QStringLiteral("T01 0101-3103, T02 0104-3006"));
        // Annual periods are not widened: A00 and A04 still start on 01/04. The first 26
        // characters hold A00 and the beginning of A04, enough to see both start dates.
        QCOMPARE(livro(parametros(QDate(2023, 4, 1), FIM, QStringLiteral("A"), 1, QStringLiteral("B"))).left(26),
                 QStringLiteral("A00 0104-3112, A04 0104-30"));
    }

    void camposDo0010_data()
    {
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QString>("tribPer");
        QTest::addColumn<QString>("mesBalRed");
        QTest::addColumn<QString>("trimestres");
        QTest::addColumn<QString>("meses");
        QTest::newRow("ano inteiro") << INI << "R" << "B" << "RRRR" << "BBBBBBBBBBBB";
        // A quarter or month that ends before the start gets "0". From April that is one quarter
        // and three months, then the given letter fills the rest.
        QTest::newRow("de abril, mês preenchido") << QDate(2023, 4, 1) << "R" << "E" << "0RRR" << "000EEEEEEEEE";
        // An empty month field stays empty instead of becoming "000", while the quarters are still
        // marked.
        QTest::newRow("de abril, mês vazio") << QDate(2023, 4, 1) << "P" << "" << "0PPP" << "";
        QTest::newRow("de maio: o 2º trimestre conta") << QDate(2023, 5, 1) << "R" << "B" << "0RRR" << "0000BBBBBBBB";
    }

    void camposDo0010()
    {
        QFETCH(QDate, inicio);
        QFETCH(QString, tribPer);
        QFETCH(QString, mesBalRed);
        QFETCH(QString, trimestres);
        QFETCH(QString, meses);
        // The letter for the quarters goes to the function as its own argument; p keeps the
        // default "R". The "P" row expecting "0PPP" shows that the argument is what counts.
        const ParametrosEcf p = parametros(inicio, FIM, QStringLiteral("A"), 1, mesBalRed);
        QCOMPARE(formaTribPerTrimestres(p, tribPer), trimestres);
        QCOMPARE(mesBalRedMeses(p, mesBalRed), meses);
    }

    // The older layouts cut K030 and L030 in their own ways.
    void periodosDosLeiautes_data()
    {
        // The rule travels as an int, so the enum needs no metatype of its own; the test casts it
        // back.
        QTest::addColumn<int>("regra");
        QTest::addColumn<ParametrosEcf>("p");
        QTest::addColumn<QString>("k030");
        QTest::addColumn<QString>("l030");
        const QString quartos = QStringLiteral("T01 0101-3103, T02 0104-3006, T03 0107-3009, T04 0110-3112");
        const QString meses = QString(MESES_B).remove(QStringLiteral("A00 0101-3112, "));
        // Under Fixos the start date is ignored: T01 is 0101-3103 even though the file begins on
        // 15/03. The same dates under SemA00NoK030 give 1503-3103.
        QTest::newRow("0001: quartos inteiros desde 15/03")
            << int(RegraPeriodos::Fixos) << parametros(QDate(2023, 3, 15), FIM, QStringLiteral("T"), 1, QString())
            << quartos << quartos;
        QTest::newRow("0001: anual com estimativa, K030 com todos os meses desde 01/01")
            << int(RegraPeriodos::Fixos) << parametros(QDate(2023, 10, 1), FIM, QStringLiteral("A"), 1, QStringLiteral("E"))
            << MESES_B << QStringLiteral("A00 0101-3112");
        // The end is respected here: T04 closes on 15/11 with the file.
        QTest::newRow("0004: até o mês final, T04 termina com a apuração")
            << int(RegraPeriodos::AteOMesFinal) << parametros(INI, QDate(2023, 11, 15), QStringLiteral("T"), 1, QString())
            << QStringLiteral("T01 0101-3103, T02 0104-3006, T03 0107-3009, T04 0110-1511")
            << QStringLiteral("T01 0101-3103, T02 0104-3006, T03 0107-3009, T04 0110-1511");
        QTest::newRow("0004: anual até março")
            << int(RegraPeriodos::AteOMesFinal) << parametros(INI, QDate(2023, 3, 31), QStringLiteral("A"), 1, QStringLiteral("B"))
            << QStringLiteral("A00 0101-3103, A01 0101-3101, A02 0101-2802, A03 0101-3103")
            << QStringLiteral("A00 0101-3103, A01 0101-3101, A02 0101-2802, A03 0101-3103");
        // K030 lists the twelve months even with "E", but without A00; L030 is the opposite, A00
        // alone.
        QTest::newRow("0005: K030 com os meses e sem A00")
            << int(RegraPeriodos::SemA00NoK030) << parametros(INI, FIM, QStringLiteral("A"), 1, QStringLiteral("E"))
            << meses << QStringLiteral("A00 0101-3112");
        QTest::newRow("0005: trimestres recortados")
            << int(RegraPeriodos::SemA00NoK030) << parametros(QDate(2023, 3, 15), FIM, QStringLiteral("T"), 1, QString())
            << QStringLiteral("T01 1503-3103, T02 0104-3006, T03 0107-3009, T04 0110-3112")
            << QStringLiteral("T01 1503-3103, T02 0104-3006, T03 0107-3009, T04 0110-3112");
        QTest::newRow("0010: A00 e os meses só com balanço de redução")
            << int(RegraPeriodos::PelaFormaDeApuracao) << parametros(INI, FIM, QStringLiteral("A"), 1, QStringLiteral("E"))
            << QStringLiteral("A00 0101-3112") << QStringLiteral("A00 0101-3112");
    }

    void periodosDosLeiautes()
    {
        QFETCH(int, regra);
        QFETCH(ParametrosEcf, p);
        QFETCH(QString, k030);
        QFETCH(QString, l030);
        QCOMPARE(texto(periodosK030(p, RegraPeriodos(regra))), k030);
        QCOMPARE(texto(periodosL030(p, RegraPeriodos(regra))), l030);
    }

    void camposDo0010PorLeiaute_data()
    {
        QTest::addColumn<int>("regra");
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QDate>("fim");
        QTest::addColumn<QString>("tribPer");
        QTest::addColumn<QString>("mesBalRed");
        QTest::addColumn<QString>("trimestres");
        QTest::addColumn<QString>("meses");
        QTest::newRow("0001: repetidos") << int(RegraCaracteres::Repetidos) << QDate(2023, 4, 1) << FIM << "R" << "E"
                                         << "RRRR" << "EEEEEEEEEEEE";
        // This rule looks at the end and ignores the April start. August lies in the third
        // quarter, so three quarters and eight months are filled and the rest is "0".
        QTest::newRow("0004: pelo mês final") << int(RegraCaracteres::PeloMesFinal) << QDate(2023, 4, 1)
                                              << QDate(2023, 8, 31) << "R" << "B" << "RRR0" << "BBBBBBBB0000";
        // The zeros for January to March are written even when the month letter is empty; the
        // other nine months add nothing, hence the three-character "000".
        QTest::newRow("0005: zero fora, mês vazio") << int(RegraCaracteres::ZeroForaDoPeriodo) << QDate(2023, 4, 1) << FIM
                                                    << "P" << "" << "0PPP" << "000";
        // Same input as the row above, but an empty month letter now gives an empty field.
        QTest::newRow("0008: zero fora só com meses") << int(RegraCaracteres::ZeroComMesBalRed) << QDate(2023, 4, 1)
                                                      << FIM << "P" << "" << "0PPP" << "";
    }

    void camposDo0010PorLeiaute()
    {
        QFETCH(int, regra);
        QFETCH(QDate, inicio);
        QFETCH(QDate, fim);
        QFETCH(QString, tribPer);
        QFETCH(QString, mesBalRed);
        QFETCH(QString, trimestres);
        QFETCH(QString, meses);
        const ParametrosEcf p = parametros(inicio, fim, QStringLiteral("A"), 1, mesBalRed);
        QCOMPARE(formaTribPerTrimestres(p, tribPer, RegraCaracteres(regra)), trimestres);
        QCOMPARE(mesBalRedMeses(p, mesBalRed, RegraCaracteres(regra)), meses);
    }

    void ordemDosCodigos()
    {
        QStringList codigos{QStringLiteral("A1"), QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("B"),
                            QStringLiteral("1"), QStringLiteral("A10"), QStringLiteral("A2"), QStringLiteral("1.1"),
                            QStringLiteral("007"), QStringLiteral("99999999999999999999")};
        // std::sort needs a strict order: two equal codes must not each count as less than the
        // other, or the result is undefined.
        std::sort(codigos.begin(), codigos.end(), [](const QString& a, const QString& b) {
            return OrdemCodigo::de(a) < OrdemCodigo::de(b);
        });
        // Numbers come first, by value: 007 sits between 2 and 10, where plain text order would
        // put it first. The twenty nines don't fit in 64 bits and must still sort as the largest
        // number. After a letter the digits also count as a number, so A2 comes before A10.
        QCOMPARE(codigos, (QStringList{QStringLiteral("1"), QStringLiteral("1.1"), QStringLiteral("2"),
                                       QStringLiteral("007"), QStringLiteral("10"), QStringLiteral("99999999999999999999"),
                                       QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A10"),
                                       QStringLiteral("B")}));
    }
};

// No application object is created, which is enough because nothing here needs a window or an
// event loop. The .moc include below is needed since the Q_OBJECT class lives in a .cpp file.
QTEST_APPLESS_MAIN(TstPeriodosEcf)
#include "tst_periodos_ecf.moc"
