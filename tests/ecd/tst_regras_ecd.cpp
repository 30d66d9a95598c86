// The ECD rules a select list cannot hold, as tables of cases: no database.
#include "ecd/RegrasEcd.h"
#include "platform/db/Montante.h"

#include <QTest>

namespace {

using Linhas = std::vector<QStringList>;

// Puts a whole result into one string, so a case can be compared and read as text: fields split by
// a bar, lines by a newline, none after the last. A result without lines gives an empty string,
// which is what the rows ending in "" expect.
QString junta(const Linhas& linhas)
{
    QStringList r;
    for (const QStringList& l : linhas) r << l.join(u'|');
    return r.join(u'\n');
}

// One item of the stream, as the journal's loop reads it.
struct Item {
    qint64 numero = 0;
    QString indicador;
    QString conta;
    // Whole cents. 150 shows as 1,5 in the I200 line, which goes through Montante, and as 150 in
    // the I250 line, which prints the number raw.
    qint64 valor = 0;
    bool debito = false;
    bool naChave = true;   // its branch is in the run's set
    bool paiOk = true;     // its account passes the parent rule
};

// Both flags default to true, so a case spells out just what it turns off. To fail the parent rule
// alone, pass true and then false, because naChave comes first.
Item item(qint64 numero, const QString& ind, const QString& conta, qint64 valor, bool debito, bool naChave = true, bool paiOk = true)
{
    return {numero, ind, conta, valor, debito, naChave, paiOk};
}

// The journal's lines of a stream of items, decided as its loop decides them: the entry's
// boundary (FronteiraI200) and its sums (SomaI200); the texts kept here only to be compared.
QString diario(const std::vector<Item>& itens)
{
    ecd::FronteiraI200 fronteira;
    ecd::SomaI200 soma;
    Linhas r, pendentes;
    QStringList i200;
    // Closes the entry in hand: the I200 line first, then its waiting I250 lines, and nothing at
    // all if the sums say the entry is not to be written.
    auto encerra = [&] {
        // i200 is still empty when the first item of the stream opens its entry, and at the end of
        // an empty stream, so there is nothing to close then.
        if (!i200.isEmpty() && soma.escreve()) {
            // VL_LCTO goes after DT_LCTO.
            r.push_back(QStringList(i200).mid(0, 3) << db::Montante::deCentavos(soma.valor()).geral() << i200.mid(3));
            for (const QStringList& l : pendentes) r.push_back(l);
        }
        // Clearing and resetting stay outside the condition: an entry that was dropped must not
        // leave its lines or its sum to the next one.
        pendentes.clear();
        soma.reinicia();
    };
    for (const Item& i : itens) {
        const QByteArray ind = i.indicador.toLatin1();
        // The boundary is asked before the item is added, so the old entry closes with its own
        // sum. With items 1, 1, 2, 2, the third item closes entry 1 at 100 before its 7 is
        // counted.
        if (fronteira.comeca(i.numero, ind)) {
            encerra();
            // Built without the value, which is known only after the last item of the entry;
            // encerra puts it in fourth place.
            i200 = {QStringLiteral("I200"), QString::number(i.numero), QStringLiteral("05012023"), i.indicador, QStringLiteral(" ")};
        }
        // One call does two things: it updates the sums and tells whether the item gets an I250
        // line. An item can count in the sum and still return false, as in the row of the account
        // without a valid parent.
        if (soma.adiciona(i.naChave, i.paiOk, i.debito, i.valor))
            pendentes.push_back({QStringLiteral("I250"), i.conta, QString::number(i.valor), i.debito ? QStringLiteral("D") : QStringLiteral("C")});
    }
    // No later item comes to close the last entry, so it is closed here; without this call the
    // final entry of a stream would be lost.
    encerra();
    return junta(r);
}

} // namespace

// Lets the test table hold these vectors as columns, for addColumn and QFETCH. The macro has to
// stand at global scope, after the type is complete.
Q_DECLARE_METATYPE(std::vector<Item>)
Q_DECLARE_METATYPE(std::vector<ecd::ContaJ150>)

class TstRegrasEcd : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs mesesI150 once for each row of the slot with the same name plus _data. The
    // expected text has one ddMM-ddMM pair per month, with a space between pairs.
    void mesesI150_data()
    {
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QDate>("fim");
        QTest::addColumn<QString>("meses");
        QTest::newRow("ano inteiro: doze meses") << QDate(2023, 1, 1) << QDate(2023, 12, 31)
                                                 << "0101-3101 0102-2802 0103-3103 0104-3004 0105-3105 0106-3006 "
                                                    "0107-3107 0108-3108 0109-3009 0110-3110 0111-3011 0112-3112";
        // The first month starts on the start date and the last one ends on the end date, while
        // the months between are whole. February closes on the 29th because 2024 is a leap year;
        // the row above has 2802 for 2023.
        QTest::newRow("começo e fim no meio do mês") << QDate(2024, 2, 10) << QDate(2024, 4, 15)
                                                    << "1002-2902 0103-3103 0104-1504";
        // Both limits fall in the same month, so the one pair is cut at both ends.
        QTest::newRow("um só dia") << QDate(2023, 6, 30) << QDate(2023, 6, 30) << "3006-3006";
        // Only the start's year: the months of a following year are not listed.
        QTest::newRow("virada de ano") << QDate(2023, 11, 1) << QDate(2024, 2, 29) << "0111-3011 0112-3112";
    }
    void mesesI150()
    {
        QFETCH(QDate, inicio);
        QFETCH(QDate, fim);
        QFETCH(QString, meses);
        QStringList r;
        // The format drops the year, so a month of the following year would show up as an extra
        // pair, such as 0101-3101 in the row that crosses the year.
        for (const auto& [i, f] : ecd::MesesI150(inicio, fim))
            r << i.toString(QStringLiteral("ddMM")) + u'-' + f.toString(QStringLiteral("ddMM"));
        QCOMPARE(r.join(u' '), meses);
    }

    void agrupaI200_data()
    {
        QTest::addColumn<std::vector<Item>>("itens");
        QTest::addColumn<QString>("linhas");
        // VL_LCTO is the sum of the debits, not of both sides: 150 on each side gives 1,5 and not
        // 3.
        QTest::newRow("um lançamento: o débito é o valor")
            << std::vector{item(1, "N", "1.1", 150, true), item(1, "N", "2.1", 150, false)}
            << "I200|1|05012023|1,5|N| \nI250|1.1|150|D\nI250|2.1|150|C";
        QTest::newRow("dois lançamentos, cada um ao terminar")
            << std::vector{item(1, "N", "1.1", 100, true), item(1, "N", "2.1", 100, false), item(2, "N", "1.1", 7, true),
                           item(2, "N", "2.1", 7, false)}
            << "I200|1|05012023|1|N| \nI250|1.1|100|D\nI250|2.1|100|C\nI200|2|05012023|0,07|N| \nI250|1.1|7|D\nI250|2.1|7|C";
        // Number and indicator together make the key. Neither entry has a credit, so a balanced
        // entry is not a condition for writing it.
        QTest::newRow("mesmo número, outro indicador: outro lançamento")
            << std::vector{item(3, "N", "1.1", 10, true), item(3, "X", "1.1", 20, true)}
            << "I200|3|05012023|0,1|N| \nI250|1.1|10|D\nI200|3|05012023|0,2|X| \nI250|1.1|20|D";
        // The 900 of the other branch must leave no trace: the value stays 0,5, where counting it
        // would give 9,5.
        QTest::newRow("filial fora do conjunto: nem valor nem linha")
            << std::vector{item(4, "N", "1.1", 50, true), item(4, "N", "1.9", 900, true, false), item(4, "N", "2.1", 50, false)}
            << "I200|4|05012023|0,5|N| \nI250|1.1|50|D\nI250|2.1|50|C";
        // The value is 50 + 30 = 80 cents, written 0,8, though the one I250 line shows 50. The
        // lines of such an entry do not add up to its I200 value.
        QTest::newRow("conta sem pai válido: soma, mas não é escrita")
            << std::vector{item(5, "N", "1.1", 50, true), item(5, "N", "1.9", 30, true, true, false)}
            << "I200|5|05012023|0,8|N| \nI250|1.1|50|D";
        // A zero item moves nothing: its account may be out of the chart written.
        QTest::newRow("partida de valor zero: não é escrita")
            << std::vector{item(8, "N", "1.1", 40, true), item(8, "N", "1.7", 0, false), item(8, "N", "2.1", 40, false)}
            << "I200|8|05012023|0,4|N| \nI250|1.1|40|D\nI250|2.1|40|C";
        QTest::newRow("só partidas de valor zero: nada") << std::vector{item(9, "N", "1.7", 0, true), item(9, "N", "2.7", 0, false)} << "";
        // This row and the next separate the two conditions for writing an entry. Here the credit
        // is a valid item but the debit sum is zero; in the next, 50 is debited but no item may be
        // written.
        QTest::newRow("sem débito: nada") << std::vector{item(6, "N", "2.1", 50, false)} << "";
        QTest::newRow("sem item escrito: nada") << std::vector{item(7, "N", "1.9", 50, true, true, false)} << "";
        QTest::newRow("nenhum item") << std::vector<Item>{} << "";
    }
    void agrupaI200()
    {
        QFETCH(std::vector<Item>, itens);
        QFETCH(QString, linhas);
        QCOMPARE(diario(itens), linhas);
    }

    // The amounts are signed cents and come out as a magnitude and a side: -500 is 5|C, 200 is
    // 2|D, and zero takes D. The opening pair stands before the final pair.
    void linhasJ150_data()
    {
        QTest::addColumn<std::vector<ecd::ContaJ150>>("contas");
        QTest::addColumn<qint64>("grupos");
        QTest::addColumn<int>("periodo");
        QTest::addColumn<int>("qtdeJ005");
        QTest::addColumn<bool>("soPeriodo");
        QTest::addColumn<QString>("linhas");
        // Only account 3 has a nonzero saldoInicial, so an opening of 2|D can come from nowhere
        // else. The balances need not add up from child to parent, since each line prints its own.
        const std::vector<ecd::ContaJ150> simples{
            {.codAgl = "3", .descricao = "RESULTADO", .codAglSup = "", .indCodAgl = "T", .indGrpDre = "D", .saldo = -500, .saldoInicial = 200, .nivel = 1},
            {.codAgl = "3.1", .descricao = "RECEITAS", .codAglSup = "3", .indCodAgl = "D", .indGrpDre = "R", .saldo = -800, .saldoInicial = 0, .nivel = 2}};
        // No statement before the first period: the opening is zero, never the period's own value.
        QTest::newRow("um grupo, sem exercício anterior: inicial zero")
            << simples << qint64(1) << 1 << 1 << false
            << "J150|1|3|T|1||RESULTADO|0|D|5|C|D| \nJ150|2|3.1|D|2|3|RECEITAS|0|D|8|C|R| ";
        // Same lines as the row above: in this form neither the number of J005 nor the 200 in
        // saldoInicial changes the opening of the first period.
        QTest::newRow("um grupo, três J005 sem exercício anterior: inicial zero")
            << simples << qint64(1) << 1 << 3 << false
            << "J150|1|3|T|1||RESULTADO|0|D|5|C|D| \nJ150|2|3.1|D|2|3|RECEITAS|0|D|8|C|R| ";
        // With one J005 the opening repeats the final value, side included: -500 gives 5|C twice,
        // and saldoInicial is ignored.
        QTest::newRow("períodos por si, até dois J005: inicial é o final")
            << simples << qint64(1) << 1 << 1 << true
            << "J150|1|3|T|1||RESULTADO|5|C|5|C|D| \nJ150|2|3.1|D|2|3|RECEITAS|8|C|8|C|R| ";
        // With three J005 the opening changes source: account 3 takes its 200 as 2|D, and account
        // 3.1 its zero as 0|D.
        QTest::newRow("períodos por si, mais de dois J005: inicial do saldo inicial")
            << simples << qint64(1) << 1 << 3 << true
            << "J150|1|3|T|1||RESULTADO|2|D|5|C|D| \nJ150|2|3.1|D|2|3|RECEITAS|0|D|8|C|R| ";
        // Two groups: the accounts outside the result group "3" go one level down under
        // the greatest top account, and the top level's indicators turn.
        const std::vector<ecd::ContaJ150> dois{
            {.codAgl = "3", .descricao = "RESULTADO", .codAglSup = "", .indCodAgl = "T", .indGrpDre = "D", .saldo = -500, .saldoInicial = 0, .nivel = 1},
            {.codAgl = "4", .descricao = "CUSTOS", .codAglSup = "", .indCodAgl = "T", .indGrpDre = "D", .saldo = 300, .saldoInicial = 0, .nivel = 1},
            {.codAgl = "4.1", .descricao = "CMV", .codAglSup = "4", .indCodAgl = "D", .indGrpDre = "D", .saldo = 300, .saldoInicial = 0, .nivel = 2}};
        // Account 4 goes from level 1 to 2 and gets 3 as parent; 4.1 goes from 2 to 3 and keeps 4.
        // Account 3 stays on top, where -500 now prints D instead of C, while the 300 of the
        // others keeps its D.
        QTest::newRow("dois grupos: desloca e inverte no topo")
            << dois << qint64(2) << 1 << 1 << true
            << "J150|1|3|T|1||RESULTADO|5|D|5|D|D| \nJ150|2|4|T|2|3|CUSTOS|3|D|3|D|D| \nJ150|3|4.1|D|3|4|CMV|3|D|3|D|D| ";
    }
    void linhasJ150()
    {
        QFETCH(std::vector<ecd::ContaJ150>, contas);
        QFETCH(qint64, grupos);
        QFETCH(int, periodo);
        QFETCH(int, qtdeJ005);
        QFETCH(bool, soPeriodo);
        QFETCH(QString, linhas);
        // A new object for each row, so that no row opens with the values another one left.
        ecd::AnterioresJ150 anteriores;
        QCOMPARE(junta(ecd::LinhasJ150(contas, grupos, QStringLiteral("3"), periodo, std::size_t(qtdeJ005),
                                       soPeriodo ? ecd::LayoutEcd::FormaJ150::SoPeriodo
                                                 : ecd::LayoutEcd::FormaJ150::ExercicioAnterior,
                                       anteriores)),
                 linhas);
    }

    // The second period opens with the first one's final values, or with zero for an
    // account the first period did not have.
    void linhasJ150SegundoPeriodo()
    {
        ecd::AnterioresJ150 anteriores;
        const std::vector<ecd::ContaJ150> antes{
            {.codAgl = "3", .descricao = "R", .codAglSup = "", .indCodAgl = "T", .indGrpDre = "D", .saldo = 700, .saldoInicial = 0, .nivel = 1}};
        const std::vector<ecd::ContaJ150> depois{
            {.codAgl = "3", .descricao = "R", .codAglSup = "", .indCodAgl = "T", .indGrpDre = "D", .saldo = -100, .saldoInicial = 0, .nivel = 1},
            {.codAgl = "3.9", .descricao = "N", .codAglSup = "3", .indCodAgl = "D", .indGrpDre = "D", .saldo = 40, .saldoInicial = 0, .nivel = 2}};
        const auto forma = ecd::LayoutEcd::FormaJ150::ExercicioAnterior;
        // Called for what it leaves in anteriores, so its lines are dropped. Without it, account 3
        // would have no earlier value to open the second period with.
        ecd::LinhasJ150(antes, 1, QStringLiteral("3"), 1, 2, forma, anteriores);
        // Account 3 opens at the 700 of the first period, 7|D, and ends at -100, 1|C. Account 3.9
        // is new, so it opens at 0|D and ends at 0,4|D.
        QCOMPARE(junta(ecd::LinhasJ150(depois, 1, QStringLiteral("3"), 2, 2, forma, anteriores)),
                 QStringLiteral("J150|1|3|T|1||R|7|D|1|C|D| \nJ150|2|3.9|D|2|3|N|0|D|0,4|D|D| "));
        // Without the year before, every period opens on its own.
        ecd::AnterioresJ150 outros;
        // Only the first line is compared. With two J005 the opening is still the period's own
        // final value, so 1|C comes twice.
        QCOMPARE(junta(ecd::LinhasJ150(depois, 1, QStringLiteral("3"), 2, 2, ecd::LayoutEcd::FormaJ150::SoPeriodo, outros))
                     .section(u'\n', 0, 0),
                 QStringLiteral("J150|1|3|T|1||R|1|C|1|C|D| "));
    }

    // The last pair is the aggregate minus the elimination, in signed cents, and each side follows
    // the sign of its own number. Amounts have two decimals here, unlike J150. An empty expected
    // text means that no line is returned.
    void linhaK300_data()
    {
        QTest::addColumn<qint64>("agregado");
        QTest::addColumn<qint64>("eliminado");
        QTest::addColumn<bool>("contraPartida");
        QTest::addColumn<QString>("linha");
        QTest::newRow("devedora sem eliminação") << qint64(12345) << qint64(0) << false << "K300|1.1|123,45|D|0,00|D|123,45|D";
        // Both numbers are credits, so the subtraction brings the balance closer to zero: -1000 -
        // (-500) = -500, or 5,00|C.
        QTest::newRow("credora com eliminação credora") << qint64(-1000) << qint64(-500) << false << "K300|1.1|10,00|C|5,00|C|5,00|C";
        // 300 - 500 = -200: the balance changes side and is written as 2,00|C.
        QTest::newRow("eliminação maior que o saldo") << qint64(300) << qint64(500) << false << "K300|1.1|3,00|D|5,00|D|2,00|C";
        // Its balance still counts in the sum of the aggregated values.
        QTest::newRow("eliminada por inteiro: dentro") << qint64(500) << qint64(500) << false << "K300|1.1|5,00|D|5,00|D|0,00|D";
        QTest::newRow("sem saldo nem eliminação: fora") << qint64(0) << qint64(0) << false << "";
        QTest::newRow("sem saldo, contrapartida: dentro") << qint64(0) << qint64(0) << true << "K300|1.1|0,00|D|0,00|D|0,00|D";
    }
    void linhaK300()
    {
        QFETCH(qint64, agregado);
        QFETCH(qint64, eliminado);
        QFETCH(bool, contraPartida);
        QFETCH(QString, linha);
        const auto r = ecd::LinhaK300(QStringLiteral("1.1"), agregado, eliminado, contraPartida);
        QCOMPARE(r ? r->join(u'|') : QString(), linha);
    }

    void linhasBloco9()
    {
        // 9001 and four other lines were written; I250 is not in the layout's list, J100 wrote nothing.
        const QStringList tipos{"0000", "I200", "J100", "9001"};
        const std::vector<std::pair<QString, qint64>> contagens{{"0000", 1}, {"I250", 2}, {"I200", 1}, {"9001", 1}};
        // Six 9900 lines come out: three for the types written and listed, and one each for 9900,
        // 9990 and 9999. 9990 counts 9001, those six, itself and 9999, which makes 9. 9999 counts
        // the 5 lines already written plus 8 new ones, 13, so the two I250 lines are in the total
        // without a 9900 of their own.
        QCOMPARE(junta(ecd::LinhasBloco9(tipos, contagens, 5)),
                 QStringLiteral("9900|0000|1\n9900|I200|1\n9900|9001|1\n9900|9900|6\n9900|9990|1\n9900|9999|1\n9990|9\n9999|13"));
    }

    void linhasI510I555()
    {
        const std::vector<ecd::ColunaI510> colunas{{"CONTA", "Conta", "C", "20", "0", "16"}};
        QCOMPARE(junta(ecd::LinhasI510(colunas)), QStringLiteral("I510|CONTA|Conta|C|20|0|16"));
        QCOMPARE(ecd::LinhasI510(ecd::LayoutEcd::versao900().colunasI510).size(), std::size_t(10));
        // The six fields after the record name stay empty. The third amount is signed: -2501
        // becomes 25,01 with C in the field after it.
        QCOMPARE(ecd::LinhaI555(150, 0, -2501).join(u'|'), QStringLiteral("I555|||||||1,5|0|25,01|C"));
        QCOMPARE(ecd::Percentual(QVariant(12.5)), QStringLiteral("12,5000"));
        // A null percentage gives an empty field, not 0,0000.
        QCOMPARE(ecd::Percentual(QVariant()), QString());
    }

    // The counterpart list of I550 within the size I510 declares, cut at a whole code.
    void listaAteTamanho_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<QString>("esperado");
        // The text has exactly 14 characters, 6 + 2 + 6, so the limit itself still fits.
        QTest::newRow("cabe inteira") << "1.1.01, 2.1.01" << 14 << "1.1.01, 2.1.01";
        QTest::newRow("vazia") << "" << 14 << "";
        // The third code would end at character 22, and 19 falls inside it, so the code goes
        // whole, together with the separator before it.
        QTest::newRow("corta antes do código que não cabe") << "1.1.01, 2.1.01, 3.1.01" << 19 << "1.1.01, 2.1.01";
        // The cut falls right at the end of the second code. Going back to the last separator
        // inside the 14 characters would lose a code that fits.
        QTest::newRow("separador logo após o tamanho") << "1.1.01, 2.1.01, 3.1.01" << 14 << "1.1.01, 2.1.01";
        // No separator lies within the first 10 characters, so there is no whole code to keep, and
        // the size wins: the code itself is cut.
        QTest::newRow("primeiro código maior que o tamanho") << "1.1.01.0001.000001, 2.1" << 10 << "1.1.01.000";
    }
    void listaAteTamanho()
    {
        QFETCH(QString, lista);
        QFETCH(int, tamanho);
        QFETCH(QString, esperado);
        QCOMPARE(ecd::ListaAteTamanho(lista, tamanho), esperado);
    }
};

// Runs with a core application, without a display. The moc file has to be included below because
// the class with Q_OBJECT is declared in a .cpp.
QTEST_GUILESS_MAIN(TstRegrasEcd)
#include "tst_regras_ecd.moc"
