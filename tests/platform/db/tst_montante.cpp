// The amount type: parsing, the files' text forms and exact arithmetic.
#include "platform/db/Erro.h"
#include "platform/db/Montante.h"

#include <QTest>
#include <limits>

using db::Montante;

// Checks that an amount is held as a whole number of centavos: text is parsed into that count,
// three formats are written from it, and sums and products stay exact. The parsing tests are
// tables of accepted and refused inputs, and the arithmetic test compares results through `geral`,
// the form that drops needless decimals.
class TstMontante : public QObject {
    Q_OBJECT
private slots:
    void texto_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<qlonglong>("centavos");
        QTest::addColumn<QString>("geral");
        QTest::addColumn<QString>("duas");
        QTest::addColumn<QString>("exibicao");
        QTest::newRow("virgula") << "1234,5" << 123450LL << "1234,5" << "1234,50" << "1.234,50";
        // A single dot followed by two digits is the decimal separator; followed by three, as in
        // "1.234" below, it groups thousands and gives 123400 centavos.
        QTest::newRow("ponto decimal") << "1234.56" << 123456LL << "1234,56" << "1234,56" << "1.234,56";
        QTest::newRow("agrupado") << "1.234.567,89" << 123456789LL << "1234567,89" << "1234567,89" << "1.234.567,89";
        QTest::newRow("inteiro") << "12" << 1200LL << "12" << "12,00" << "12,00";
        QTest::newRow("zero") << "0" << 0LL << "0" << "0,00" << "0,00";
        // The whole part of -5 centavos is zero, so the sign has to be written separately or it
        // would be lost.
        QTest::newRow("negativo") << "-0,05" << -5LL << "-0,05" << "-0,05" << "-0,05";
        QTest::newRow("milhar com ponto") << "1.234" << 123400LL << "1234" << "1234,00" << "1.234,00";
        QTest::newRow("dez centavos") << "0,1" << 10LL << "0,1" << "0,10" << "0,10";
    }
    void texto()
    {
        QFETCH(QString, entrada);
        QFETCH(qlonglong, centavos);
        QFETCH(QString, geral);
        QFETCH(QString, duas);
        QFETCH(QString, exibicao);
        const Montante m = Montante::deTexto(entrada);
        QCOMPARE(qlonglong(m.centavos()), centavos);
        QCOMPARE(m.geral(), geral);
        QCOMPARE(m.duasCasas(), duas);
        QCOMPARE(m.exibicao(), exibicao);
    }

    // The widest amounts still fit the byte form, the most negative one included.
    void extremos()
    {
        const auto maior = Montante::deCentavos(std::numeric_limits<std::int64_t>::max());
        const auto menor = Montante::deCentavos(std::numeric_limits<std::int64_t>::min());
        QCOMPARE(maior.geral(), QString("92233720368547758,07"));
        // The positive counterpart of this value does not fit in 64 bits, so formatting cannot
        // simply negate it first.
        QCOMPARE(menor.geral(), QString("-92233720368547758,08"));
        QCOMPARE(Montante::deCentavos(-100).geral(), QString("-1"));
    }

    void recusados_data()
    {
        QTest::addColumn<QString>("entrada");
        // Empty text is an error here, unlike the null `QVariant` in `aritmetica`, which gives
        // zero.
        QTest::newRow("vazio") << "";
        // The comma is always decimal, so this is three decimals and is refused, while "1.234" is
        // accepted as a thousand and more.
        QTest::newRow("tres decimais") << "1,234";
        QTest::newRow("letras") << "12a";
        QTest::newRow("dois pontos decimais") << "1.2.3,4x";
    }
    void recusados()
    {
        QFETCH(QString, entrada);
        QVERIFY_THROWS_EXCEPTION(db::Erro, Montante::deTexto(entrada));
    }

    void aritmetica()
    {
        Montante soma;
        // 1,000,000 times 10 centavos is 10,000,000 centavos, or 100000 exactly; repeated addition
        // of 0.1 in floating point would drift.
        for (int i = 0; i < 1'000'000; ++i) soma += Montante::deCentavos(10); // 0,10 a million times
        QCOMPARE(soma.geral(), QString("100000"));
        QCOMPARE((Montante::deTexto("10,00") - Montante::deTexto("10,01")).geral(), QString("-0,01"));
        QVERIFY(Montante::deTexto("-1") < Montante());
        QCOMPARE(Montante::deTexto("-3,5").absoluto().geral(), QString("3,5"));
        // 15% of 10,05 = 1,5075 -> 1,51; half away from zero on negatives too.
        QCOMPARE(Montante::deTexto("10,05").multiplica(15, 2).geral(), QString("1,51"));
        // The arguments are the factor's digits and how many of them are decimals: 15 with 2 means
        // 0,15. So -1005 centavos become -150,75, rounded to -151.
        QCOMPARE(Montante::deTexto("-10,05").multiplica(15, 2).geral(), QString("-1,51"));
        // Text inside the variant is read as a count of centavos, not as an amount: "12345" is
        // 123,45.
        QCOMPARE(Montante::deCentavos(QVariant(QString("12345"))).geral(), QString("123,45"));
        QCOMPARE(Montante::deCentavos(QVariant()).centavos(), 0);
    }
};

QTEST_APPLESS_MAIN(TstMontante)
#include "tst_montante.moc"
