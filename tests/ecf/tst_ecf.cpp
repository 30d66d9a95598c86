// The ECF of a small closing on the engine under test: the records of every
// block, the nesting of block M, the closing lines and block 9, the file's
// invariants, what is stored in the closing, and a failing run.
#include "FixtureEcf.h"
#include "ecf/ExportacaoECF.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/ui/Interacao.h"
#include "support/BancoDeTeste.h"
#include "support/Esperado.h"
#include "support/VerificaSped.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace fixture;

namespace {

// Records what the engine asks of the person: messages, notices, the storing.
class AvisosGravados : public ui::InteracaoSemTela {
public:
    // The path is kept because grava() needs it later, when the engine calls back to store the
    // file in the closing.
    explicit AvisosGravados(QString arquivo) : arquivo_(std::move(arquivo)) {}
    // The bool goes through arg() as a number, so hiding the message is recorded as "mostra 0
    // ECF".
    void mostraMensagem(bool ativa, const QString& tipo) override { eventos << QStringLiteral("mostra %1 %2").arg(ativa).arg(tipo); }
    void informacao(const QString& texto, const QString& titulo = {}) override
    {
        eventos << titulo + QStringLiteral(": ") + texto;
    }
    void aviso(const QString& texto, const QString& = {}) override { eventos << QStringLiteral("aviso: ") + texto; }
    void erro(const QString& texto, const QString& = {}) override { eventos << QStringLiteral("erro: ") + texto; }
    // The run's notice with the errors the check of the file found (their showing is tested apart).
    void arquivoGerado(const QString& concluido, const ui::ArquivoVerificado& v, const QString& titulo = {}) override
    {
        // An unverified file is recorded as -1 errors, so a check that did not run cannot pass for
        // one that found nothing ("[0 erros]").
        eventos << QStringLiteral("%1: %2 [%3 erros]").arg(titulo, concluido).arg(v.verificado ? v.erros : -1);
    }
    // The detail form's GravaArquivoECF.
    std::function<void()> grava()
    {
        // The callback captures this object by pointer, so the recorder must outlive the generator
        // that holds the callback. The tests declare the recorder first, which makes it the last
        // of the two to be destroyed.
        return [this] {
            // Recorded before the storing itself, so the event list places the callback among the
            // engine's other calls even if the storing throws.
            eventos << QStringLiteral("grava");
            ecf::GravaArquivoECF(APURACAO, arquivo_);
        };
    }
    // One text per call, in call order; tests compare the whole list, so both an extra notice and
    // a changed order make them fail.
    QStringList eventos;

private:
    QString arquivo_;
};

// The generated file as the closing holds it, read back from the database so that tests can
// compare it byte for byte with the file on disk.
QByteArray guardado()
{
    db::Query q(QStringLiteral("SELECT ECF_ARQUIVO_GERADO FROM KELMA_FIS.APURACAO_CONTABIL WHERE ID_APURACAO_CONTABIL = :id"));
    q.bindInteiro(QStringLiteral("id"), APURACAO);
    q.abre();
    return q.blob(0);
}

// The lines of the file as "REG|field|field" texts, without the outer bars.
QStringList linhas(const QByteArray& bytes)
{
    QStringList r;
    // Empty fields keep their bars, so a line whose last field is empty ends in "|" and the number
    // of fields is the number of bars plus one.
    for (const QStringList& c : teste::camposSped(bytes)) r << c.join(u'|');
    return r;
}

// Lines of one record in file order. The bar added to `reg` closes the last field given, so `reg`
// may also carry leading fields: "M300|3" finds code 3 but not a code 30.
QStringList doRegistro(const QStringList& todas, const QString& reg)
{
    QStringList r;
    for (const QString& l : todas)
        if (l.startsWith(reg + u'|')) r << l;
    return r;
}

// The record codes in file order, from `de` (inclusive) up to the first `ate`.
QStringList sequencia(const QStringList& todas, const QString& de, const QString& ate)
{
    QStringList r;
    bool dentro = false;
    for (const QString& l : todas) {
        // The start is compared as a whole line, the end only as a prefix. The start line is never
        // tested against `ate`, so going from "K030|01012023|31122023|A00" to "K030" yields
        // exactly one period. A start that is not found gives an empty list, and an end that is
        // not found runs to the last line.
        if (l == de) dentro = true;
        else if (dentro && l.startsWith(ate)) break;
        if (dentro) r << l.left(4);
    }
    return r;
}

} // namespace

// Qt Test calls init() before and cleanup() after every test function and every data row, so each
// one works on its own database, folder and fixture. Most tests change the fixture by SQL, run
// gera() and inspect the resulting lines; those that need another layout or another closing call
// the engine themselves.
class TstEcf : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoDeTeste> banco_;
    // The folder holds nothing but what the engine writes, which is what lets sobras() detect
    // leftovers; its destructor removes it.
    std::unique_ptr<QTemporaryDir> pasta_;
    // Events of the latest gera() call, copied out because the recorder lives only as long as that
    // call.
    QStringList eventos_;

    QString arquivo() const { return pasta_->filePath(QStringLiteral("ECF.txt")); }
    // Every file of the target's folder: a run leaves its target and nothing else.
    QStringList sobras() const { return QDir(pasta_->path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    // `aceitas`: what the test's own data break (parts of the check's messages); every other
    // problem fails the test.
    QByteArray gera(const QStringList& aceitas = {})
    {
        // Declared before the generator, which keeps a reference to it as well as the callback
        // that points into it.
        AvisosGravados avisos(arquivo());
        ecf::TF_ExportacaoECF_11 gerador(avisos, avisos.grava());
        try {
            // The short text "11" is enough for this class, and record 0000 still carries "0011".
            // The registry is stricter: GeradorEcfDaVersao("11") finds nothing.
            gerador.GerarArquivoECF(double(APURACAO), double(EMPRESA), QStringLiteral("11"), arquivo());
        } catch (...) {
            // Copied before rethrowing, since unwinding destroys the recorder;
            // falhaPreservaOArquivoAnterior reads the events of a failed run this way.
            eventos_ = avisos.eventos;
            throw;
        }
        eventos_ = avisos.eventos;
        const QByteArray bytes = teste::leArquivo(arquivo());
        QStringList violacoes = teste::violacoesSped(bytes);
        // A problem is dropped when its message contains one of the accepted parts. With an empty
        // list any_of is false for each message, so nothing is dropped.
        violacoes.removeIf([&](const QString& v) { return std::any_of(aceitas.begin(), aceitas.end(), [&](const QString& a) { return v.contains(a); }); });
        // Printed first, because QVERIFY would report only the expression and not which rules were
        // broken.
        if (!violacoes.isEmpty()) qWarning().noquote() << violacoes.join(u'\n');
        // QVERIFY leaves its function with a plain return, which a function returning QByteArray
        // cannot do, hence the void lambda. The failure therefore ends only the lambda and gera()
        // still returns the bytes; callers must check QTest::currentTestFailed() to stop there.
        [&] { QVERIFY(violacoes.isEmpty()); }();
        return bytes;
    }

private slots:
    void init()
    {
        // The database has to exist before cria(), which fills it through SQL.
        banco_ = std::make_unique<teste::BancoDeTeste>();
        pasta_ = std::make_unique<QTemporaryDir>();
        cria();
    }
    void cleanup()
    {
        // Released here and not left to the next init(): assigning a new make_unique result builds
        // the new database before the old one is destroyed, so two would exist at once.
        banco_.reset();
        pasta_.reset();
    }

    // The unchanged fixture is checked twice: against the complete expected file, and then record
    // by record, so that a failure points at the rule concerned and not just at a differing line.
    void arquivoCompleto()
    {
        const QByteArray bytes = gera();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(guardado(), bytes);
        // An empty text means no difference; otherwise the text describes it and becomes the
        // failure message below.
        const QString diferenca = teste::comparaComEsperado(bytes, QStringLiteral(PASTA_ESPERADOS), QStringLiteral("ecf_0011.txt"));
        QVERIFY2(diferenca.isEmpty(), qPrintable(diferenca));
        // The end is told after the file is stored in the closing, never before, with the check's findings.
        QCOMPARE(eventos_, (QStringList{QStringLiteral("mostra 0 ECF"), QStringLiteral("grava"),
                                        QStringLiteral("Apuração Contábil: O arquivo do SPED ECF foi gerado com sucesso! [0 erros]")}));
        QCOMPARE(sobras(), QStringList{QStringLiteral("ECF.txt")});
        const QStringList l = linhas(bytes);

        // The trailing "0|" is the file type 0 followed by an empty SCP code;
        // trimestralComJustificativa and arquivoDaPropriaScp cover the other two types.
        QCOMPARE(l.first(), QStringLiteral("0000|LECF|0011|12345678000195|Comércio Exemplo Ltda 1|0|0|||01012023|31122023|N||0|"));
        QCOMPARE(doRegistro(l, QStringLiteral("0010")),
                 QStringList{QStringLiteral("0010||N|1|A|01|RRRR|BBBBBBBBBBBB|C||||")});
        // Thirty bars make 31 fields, the count leiautes() expects for layout 0011.
        QCOMPARE(doRegistro(l, QStringLiteral("0020")).value(0).count(u'|'), 30);
        QVERIFY(doRegistro(l, QStringLiteral("0021")).isEmpty());
        QCOMPARE(doRegistro(l, QStringLiteral("0030")),
                 QStringList{QStringLiteral("0030|2062|4639701|Praça da Sé|1000||Sé|SP|3550308|01001000||contato@exemplo.com.br")});
        QVERIFY(doRegistro(l, QStringLiteral("0035")).isEmpty());
        QCOMPARE(doRegistro(l, QStringLiteral("0930")),
                 QStringList{QStringLiteral("0930|Maria Contadora|12345678909|900|1SP123456|contabil@exemplo.com.br|1133334444")});

        // Chart: every account with a balance; the referential code under the analytic ones.
        QCOMPARE(l.at(l.indexOf(QStringLiteral("J001|0")) + 1), QStringLiteral("J050|01052020|01|S|1|1||ATIVO"));
        // Eight J050 for the nine accounts of the enum, as one has no balance. Five of them are
        // followed by their J051; the other three, such as ATIVO with its type S, have no
        // referential code.
        QCOMPARE(sequencia(l, QStringLiteral("J001|0"), QStringLiteral("J100")),
                 (QStringList{"J001", "J050", "J050", "J051", "J050", "J050", "J051", "J050", "J051", "J050", "J050",
                              "J051", "J050", "J051"}));
        QVERIFY(l.contains(QStringLiteral("J051||1.01.01.01.01")));
        // Only the cost centre created by the end of the first year.
        QCOMPARE(doRegistro(l, QStringLiteral("J100")), QStringList{QStringLiteral("J100|01012015|7|Administrativo")});

        // 13 periods; the branch set leaves out the inactive branch 2.
        QCOMPARE(doRegistro(l, QStringLiteral("K030")).size(), 13);
        // Opening balance, debits, credits and closing balance, each balance with its side: 10000
        // D + 3500,5 - 800,25 = 12700,25 D. The line right after the period's K030 is its first
        // account.
        QCOMPARE(l.at(l.indexOf(QStringLiteral("K030|01012023|31122023|A00")) + 1),
                 QStringLiteral("K155|1.01||10000|D|3500,5|800,25|12700,25|D"));
        QVERIFY(l.contains(QStringLiteral("K156|1.01.01.01.01|10000|D|3500,5|800,25|12700,25|D")));
        // An account without movement is still written, with zero debits and credits and the
        // opening balance carried over.
        QVERIFY(l.contains(QStringLiteral("K155|2.01||10000|C|0|0|10000|C")));
        QVERIFY(!l.join(u'\n').contains(QStringLiteral("K155|1.02")));
        // Result accounts without the closing entries; K356 only where the year closes.
        QCOMPARE(sequencia(l, QStringLiteral("K030|01012023|31122023|A00"), QStringLiteral("K030")),
                 (QStringList{"K030", "K155", "K156", "K155", "K156", "K155", "K156", "K355", "K356", "K355", "K356"}));
        // With the year-end closing entries counted, this balance would be zero; 3500,5 C is the
        // revenue before they empty the account.
        QVERIFY(l.contains(QStringLiteral("K355|3.01||3500,5|C")));
        QVERIFY(l.contains(QStringLiteral("K356|3.01.01.01.01|3500,5|C")));
        // A balance without movement in the period keeps its mapping.
        QCOMPARE(sequencia(l, QStringLiteral("K030|01012023|31012023|A01"), QStringLiteral("K030")),
                 (QStringList{"K030", "K155", "K156", "K155", "K156"}));
        QVERIFY(l.contains(QStringLiteral("K156|2.03.01.01.01|10000|C|0|0|10000|C")));
        // The June period shows the result account K355 without a K356 under it, in contrast with
        // the year's sequence above.
        QCOMPARE(sequencia(l, QStringLiteral("K030|01012023|30062023|A06"), QStringLiteral("K030")),
                 (QStringList{"K030", "K155", "K156", "K155", "K156", "K355"}));
        // K915 carries the justification of differences, and the fixture sets none.
        QVERIFY(doRegistro(l, QStringLiteral("K915")).isEmpty());

        QCOMPARE(doRegistro(l, QStringLiteral("L030")).size(), 13);
        // The balance sheet's referential lines only: assets equal liabilities plus equity.
        QCOMPARE(sequencia(l, QStringLiteral("L030|01012023|31122023|A00"), QStringLiteral("L030")),
                 (QStringList{"L030", "L100", "L100", "L100", "L200", "L300", "L300"}));
        // Opening 10000 C and no movement. Together with the next line it balances the asset:
        // 10000 + 2700,25 = 12700,25.
        QVERIFY(l.contains(QStringLiteral("L100|2.03.01.01.01|Referencial 2.03.01.01.01|A|5|||10000|C|0|0|10000|C")));
        // The year's result reaches equity through the closing entries: 3500,5 credited less
        // 800,25 debited is 2700,25 C. The opening balance is zero and is written with side D.
        QVERIFY(l.contains(QStringLiteral("L100|2.03.04.01.01|Referencial 2.03.04.01.01|A|5|||0|D|800,25|3500,5|2700,25|C")));
        QVERIFY(l.contains(QStringLiteral("L100|1.01.01.01.01|Referencial 1.01.01.01.01|A|5|||10000|D|3500,5|800,25|12700,25|D")));
        QVERIFY(l.contains(QStringLiteral("L300|3.01.01.01.01|Referencial 3.01.01.01.01|A|5|04||3500,5|C")));
        QVERIFY(l.contains(QStringLiteral("L300|3.11.01.01.01|Referencial 3.11.01.01.01|A|5|04||800,25|D")));
        QVERIFY(l.contains(QStringLiteral("L200|1")));

        // No ledger values: block M is its periods, which are data.
        QCOMPARE(doRegistro(l, QStringLiteral("M001")), QStringList{QStringLiteral("M001|0")});
        QCOMPARE(doRegistro(l, QStringLiteral("M030")).size(), 13);
        // A block's closing line counts itself and the opening line: M001, 13 M030 and M990 make
        // 15.
        QCOMPARE(doRegistro(l, QStringLiteral("M990")), QStringList{QStringLiteral("M990|15")});

        QCOMPARE(sequencia(l, QStringLiteral("V001|1"), QStringLiteral("9001")),
                 (QStringList{"V001", "V990", "W001", "W990", "Y001", "Y600", "Y990"}));
        // Two is the count of a block without data, just its opening and closing lines; Y990 below
        // reaches 3 through its single Y600.
        QVERIFY(l.contains(QStringLiteral("V990|2")));
        QVERIFY(l.contains(QStringLiteral("W990|2")));
        QVERIFY(l.contains(QStringLiteral("Y600|04012010||105|PF|12345678909|Ana Sócia|05|62,5|62,5|||0|10000,5|0|0|0")));
        QVERIFY(l.contains(QStringLiteral("Y990|3")));
        // There is one 9900 per record code in the file, including 9900, 9990 and 9999 themselves.
        // The line that counts the 9900 records must therefore give the size of this very list.
        const QStringList r9900 = doRegistro(l, QStringLiteral("9900"));
        QCOMPARE(r9900.first(), QStringLiteral("9900|0000|1||"));
        QCOMPARE(r9900.mid(r9900.size() - 3),
                 (QStringList{QStringLiteral("9900|9900|%1||").arg(r9900.size()), QStringLiteral("9900|9990|1||"),
                              QStringLiteral("9900|9999|1||")}));
        // Block 9 is the 9900 lines plus 9001, 9990 and 9999, hence the 3: the final line of the
        // file counts as part of the block.
        QCOMPARE(l.at(l.size() - 2), QStringLiteral("9990|%1").arg(r9900.size() + 3));
        // The total includes the 9999 line itself, so it equals the number of lines read.
        QCOMPARE(l.last(), QStringLiteral("9999|%1").arg(l.size()));
    }

    // Every layout from 0001 to 0011 through the registry the closing detail uses:
    // the records it writes and leaves out, and the field counts where they changed.
    void leiautes_data()
    {
        // `presentes` and `ausentes` are record codes separated by spaces, and `campos` is a list
        // of "record=field count". Only what a row names is checked, so a record missing from all
        // three columns is simply not covered for that layout.
        QTest::addColumn<QString>("versao");
        QTest::addColumn<QString>("presentes");
        QTest::addColumn<QString>("ausentes");
        QTest::addColumn<QString>("campos");
        // Number of K030 periods: 13 in layouts 0001 to 0004, 12 in 0005 to 0009, and 13 again
        // from 0010 on.
        QTest::addColumn<int>("k030");
        const QString antigos = QStringLiteral("0010=15 0020=31 K156=4 L100=11");
        QTest::newRow("0001") << "0001" << "K156 L100 L300" << "0021 K915 K935 M001 V001 W001 Y001 Y600" << antigos << 13;
        QTest::newRow("0002") << "0002" << "K156 L100" << "0021 K915 M001 V001 W001 Y001" << antigos << 13;
        QTest::newRow("0003") << "0003" << "W001" << "0021 K915 M001 V001 Y001"
                              << "0010=14 0020=32 K156=4 L100=11" << 13;
        QTest::newRow("0004") << "0004" << "V001 W001" << "0021 K915 K935 M001 Y001"
                              << "0010=14 0020=33 K156=4 L100=11" << 13;
        QTest::newRow("0005") << "0005" << "K915 K935 Y001" << "0021 M001 M030 Y600"
                              << "0010=14 0020=33 K156=8 L100=13" << 12;
        QTest::newRow("0006") << "0006" << "M001 M030" << "0021 Y600" << "0010=14 0020=33 K156=8 L100=13" << 12;
        QTest::newRow("0007") << "0007" << "M001 M030" << "0021 Y600" << "0010=13 0020=30" << 12;
        QTest::newRow("0008") << "0008" << "M001" << "0021 Y600" << "0010=13 0020=30" << 12;
        QTest::newRow("0009") << "0009" << "0021" << "Y600" << "0010=13 0020=30 0021=17" << 12;
        QTest::newRow("0010") << "0010" << "0021 Y600" << "" << "0010=13 0020=31 0021=17 K156=8 L100=13" << 13;
        QTest::newRow("0011") << "0011" << "0021 Y600" << "" << "0010=13 0020=31 0021=17" << 13;
    }

    void leiautes()
    {
        QFETCH(QString, versao);
        QFETCH(QString, presentes);
        QFETCH(QString, ausentes);
        QFETCH(QString, campos);
        QFETCH(int, k030);
        // Set for every row so that the data behind 0021, K915 and K935 exist throughout. Their
        // absence in a layout is then due to the layout and not to an empty closing.
        ajustaApuracao(QStringLiteral("ECF_IND_PJ_HAB = :h, ECF_JUSTITICATIVA_DIFERENCA = :j"),
                       {QStringLiteral("S"), QStringLiteral("Justificada")});
        // The registry returns null for a layout it does not know. Going through it, and not
        // through gera(), is needed because gera() is tied to the class of layout 11.
        const ecf::GeradorEcfRegistrado* gerador = ecf::GeradorEcfDaVersao(versao);
        QVERIFY(gerador);
        AvisosGravados avisos(arquivo());
        gerador->gera(avisos, avisos.grava(), double(APURACAO), double(EMPRESA), versao, arquivo());
        const QByteArray bytes = teste::leArquivo(arquivo());
        QCOMPARE(teste::violacoesSped(bytes), QStringList());
        QCOMPARE(guardado(), bytes);
        const QStringList l = linhas(bytes);
        // Fields count from 0 with the record code first, so index 2 of "0000|LECF|0011|..." is
        // the layout version.
        QCOMPARE(l.first().section(u'|', 2, 2), versao);
        // SkipEmptyParts makes an empty cell mean no record to check; a kept empty part would be
        // looked up as a record with no name.
        for (const QString& r : presentes.split(u' ', Qt::SkipEmptyParts))
            QVERIFY2(!doRegistro(l, r).isEmpty(), qPrintable(r));
        for (const QString& r : ausentes.split(u' ', Qt::SkipEmptyParts))
            QVERIFY2(doRegistro(l, r).isEmpty() && !l.contains(QStringLiteral("9900|%1").arg(r)), qPrintable(r));
        for (const QString& c : campos.split(u' ', Qt::SkipEmptyParts)) {
            const QString r = c.section(u'=', 0, 0);
            // The expected text is rebuilt from the file, for example "0010=13" for a line with 12
            // bars, so a failure shows record and count together. A record missing from the file
            // gives "=1" and fails as well.
            QCOMPARE(QStringLiteral("%1=%2").arg(r).arg(doRegistro(l, r).value(0).count(u'|') + 1), c);
        }
        // The cast gives both sides of QCOMPARE the same type, as size() returns qsizetype and the
        // column holds int.
        QCOMPARE(int(doRegistro(l, QStringLiteral("K030")).size()), k030);
    }

    // Which layout texts have a generator; a forced one without is refused before anything is written.
    void despacho()
    {
        // Padding to four digits turns 7 into "0007" and 11 into "0011", the only form the
        // registry knows.
        for (int v = 1; v <= 11; ++v)
            QVERIFY(ecf::GeradorEcfDaVersao(QString::number(v).rightJustified(4, u'0')));
        // Versions just outside the range, the unpadded "11", an empty text and one with a decimal
        // point must all be refused and not matched loosely.
        for (const char* v : {"0000", "0012", "11", "", "9.00"})
            QVERIFY2(!ecf::GeradorEcfDaVersao(QString::fromLatin1(v)), v);
        // Without a forced text the closing itself leads to layout 0010, while gera() asks for 11
        // regardless of it.
        QCOMPARE(ecf::versaoEcf(APURACAO), QStringLiteral("0010"));
        try {
            ecf::geraArquivoEcf(APURACAO, arquivo(), QStringLiteral("0012"));
            // Reached only if nothing was thrown; otherwise the missing exception would go
            // unnoticed.
            QFAIL("sem erro");
        } catch (const db::Erro& e) {
            QCOMPARE(e.mensagem(), QStringLiteral("Não há gerador de ECF para o leiaute 0012."));
        }
        // The refusal comes before any file is created and before the closing is touched: the
        // folder and the stored column are both still empty.
        QCOMPARE(sobras(), QStringList());
        QVERIFY(guardado().isEmpty());
    }

    // IND_RELACAO, the fourth field after the M300 code, follows from what hangs on a ledger line:
    // 1 for a Part B posting, 2 for accounts, 3 for both, 4 for neither. Each case is built once
    // for LALUR, and the LACS lines cover 1 and 2.
    void blocoM()
    {
        const QDate ini(2023, 1, 1), fim(2023, 12, 31);
        const QString lalur = QStringLiteral("LALUR"), lacs = QStringLiteral("LACS");
        const qint64 parteB = contaParteB(QStringLiteral("PB1"));
        // Codes out of order; "1" has two accounts and a Part B posting (IND_RELACAO 3).
        const qint64 a1 = linhaLivro(lalur, QStringLiteral("A1"), ini, fim, 100);
        // Without value or children, this line must still come out as an M300 with 0, whereas zero
        // lines of L210 are left out.
        const qint64 dez = linhaLivro(lalur, QStringLiteral("10"), ini, fim, 0);
        const qint64 dois = linhaLivro(lalur, QStringLiteral("2"), ini, fim, 200);
        // Values are in cents: 12345 is written as 123,45, the sum of the two account amounts
        // below, 10000 and 2345.
        const qint64 um = linhaLivro(lalur, QStringLiteral("1"), ini, fim, 12345);
        const qint64 c1 = contaDaLinha(lalur, um, RECEITA, 10000, QStringLiteral("C"));
        const qint64 c2 = contaDaLinha(lalur, um, DESPESA, 2345, QStringLiteral("D"));
        // Two journal entries under the first account and one under the second, so the expected
        // order shows each M312 below its own M310 and not gathered at the end of the line.
        lancamentoDaConta(lalur, c1, 501);
        lancamentoDaConta(lalur, c1, 502);
        lancamentoDaConta(lalur, c2, 503);
        postagemParteB(lalur, um, parteB, 5000, QStringLiteral("D"));
        postagemParteB(lalur, dois, parteB, 200, QStringLiteral("C"));  // IND_RELACAO 1
        contaDaLinha(lalur, a1, DESPESA, 100, QStringLiteral("D"));    // IND_RELACAO 2
        Q_UNUSED(dez);                                                  // IND_RELACAO 4
        // LACS: IND_RELACAO 2 writes no M355, 1 no M360.
        const qint64 l2 = linhaLivro(lacs, QStringLiteral("5"), ini, fim, 700);
        lancamentoDaConta(lacs, contaDaLinha(lacs, l2, DESPESA, 700, QStringLiteral("D")), 504);
        const qint64 l1 = linhaLivro(lacs, QStringLiteral("6"), ini, fim, 800);
        postagemParteB(lacs, l1, parteB, 800, QStringLiteral("C"));
        // A line of another period stays out of the year's periods.
        linhaLivro(lalur, QStringLiteral("3"), QDate(2023, 1, 1), QDate(2023, 3, 31), 999);

        const QStringList l = linhas(gera());
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(doRegistro(l, QStringLiteral("M001")), QStringList{QStringLiteral("M001|0")});
        // The fifth field is copied from the output into the expected text, so its content is not
        // compared; all the others are. If M010 were missing, the line read would be empty and the
        // comparison would fail.
        QCOMPARE(doRegistro(l, QStringLiteral("M010")),
                 QStringList{QStringLiteral("M010|PB1|PROVISOES|31122023|%1||I|1500|C|")
                                 .arg(doRegistro(l, QStringLiteral("M010")).value(0).section(u'|', 4, 4))});
        const QStringList m030 = doRegistro(l, QStringLiteral("M030"));
        QCOMPARE(m030.size(), 13);
        QCOMPARE(m030.first(), QStringLiteral("M030|01012023|31122023|A00"));
        // The monthly periods accumulate: each one starts on 1 January and only its end moves, so
        // index 2, after A00 and A01, ends in February.
        QCOMPARE(m030.at(2), QStringLiteral("M030|01012023|28022023|A02"));

        QCOMPARE(sequencia(l, QStringLiteral("M030|01012023|31122023|A00"), QStringLiteral("M030")),
                 (QStringList{"M030", "M300", "M305", "M310", "M312", "M312", "M310", "M312", "M300", "M305", "M300",
                              "M300", "M310", "M350", "M360", "M362", "M350", "M355"}));
        QStringList m300;
        // The first four are those of A00, because the same year lines come again under A12. Their
        // order is 1, 2, 10, A1: numeric codes by value, where a text order would put 10 before 2,
        // and the code with a letter last.
        for (const QString& s : doRegistro(l, QStringLiteral("M300")).mid(0, 4)) m300 << s;
        QCOMPARE(m300, (QStringList{QStringLiteral("M300|1|Linha 1|A|3|123,45|Histórico 1"),
                                    QStringLiteral("M300|2|Linha 2|A|1|2|Histórico 2"),
                                    QStringLiteral("M300|10|Linha 10|A|4|0|Histórico 10"),
                                    QStringLiteral("M300|A1|Linha A1|A|2|1|Histórico A1")}));
        QVERIFY(l.contains(QStringLiteral("M305|PB1|50|D")));
        QVERIFY(l.contains(QStringLiteral("M310|3.01||100|C")));
        QVERIFY(l.contains(QStringLiteral("M312|501")));
        QVERIFY(l.contains(QStringLiteral("M355|PB1|8|C")));
        // The year's lines carry the dates of A12 as well.
        QCOMPARE(sequencia(l, QStringLiteral("M030|01012023|31122023|A12"), QStringLiteral("M990")).count(QStringLiteral("M300")), 4);
        // A month that matches the dates of no ledger line has its M030 and nothing below it.
        QCOMPARE(sequencia(l, QStringLiteral("M030|01012023|31012023|A01"), QStringLiteral("M030")), QStringList{"M030"});
        // A first-quarter line has the dates of A03 and goes there only.
        QCOMPARE(doRegistro(l, QStringLiteral("M300|3")).size(), 1);
        QVERIFY(sequencia(l, QStringLiteral("M030|01012023|31032023|A03"), QStringLiteral("M030")).contains(QStringLiteral("M300")));
    }

    // Codes of different widths at one level: 3.11.01.01.01 does not hold 3.11.01.01.010,
    // nor 1.01 the account 1.010 beside it.
    void descendentesPelaEstrutura()
    {
        // Both new codes begin with the full text of an existing one, so a plain prefix comparison
        // would take 1.010 for a child of 1.01 and add its amounts there.
        conta(33, "3.03", "OUTRAS DESPESAS", 4, RESULTADO);
        conta(13, "1.010", "BANCOS", 1, ATIVO);
        referencial(900033, "3.11.01.01.010", 33);
        referencial(900013, "1.01.01.01.010", 13);
        // 10000 cents, that is 100, debited to the new expense and credited to the new bank
        // account.
        lanca(QDate(2023, 9, 1), 1, 33, 13, 10000);
        // A closing entry moves the 100 on to LUCROS and empties the expense. L300 below still
        // shows 100 D, as the result is read without such entries.
        lanca(QDate(2023, 12, 31), 9, LUCROS, 33, 10000);
        const QStringList l = linhas(gera());
        QVERIFY(!QTest::currentTestFailed());
        const QStringList anual = sequencia(l, QStringLiteral("L030|01012023|31122023|A00"), QStringLiteral("L030|"));
        // The slice starts at the annual period and runs on through the later ones, so only its
        // first three L300 belong to A00; the count below makes sure that the period has no
        // fourth.
        QCOMPARE(doRegistro(l.mid(l.indexOf(QStringLiteral("L030|01012023|31122023|A00"))), QStringLiteral("L300")).mid(0, 3),
                 (QStringList{QStringLiteral("L300|3.01.01.01.01|Referencial 3.01.01.01.01|A|5|04||3500,5|C"),
                              QStringLiteral("L300|3.11.01.01.01|Referencial 3.11.01.01.01|A|5|04||800,25|D"),
                              QStringLiteral("L300|3.11.01.01.010|Referencial 3.11.01.01.010|A|5|04||100|D")}));
        QCOMPARE(anual.count(QStringLiteral("L300")), 3);
        // The same amounts as in the unchanged fixture: the credit of 100 to 1.010 did not leak
        // into 1.01.
        QVERIFY(l.contains(QStringLiteral("K155|1.01||10000|D|3500,5|800,25|12700,25|D")));
        QVERIFY(l.contains(QStringLiteral("K155|1.010||0|D|0|100|100|C")));
    }

    // An account with an ended link and a current one counts once, by the link valid in
    // the year: RECEITA's link ends with 2023 (still valid), CAIXA's ended with 2022.
    void vinculoReferencialDoAno()
    {
        // Both updates select by account alone, so they must run before the new links are
        // inserted; afterwards they would end the new links too.
        executa(QStringLiteral("UPDATE KELMA_FIS.CONTA_CONTABIL_REFERENCIAL SET ANO_FIM = 2023 WHERE CODIGO_CONTA_CONTABIL = :c"),
                {RECEITA});
        executa(QStringLiteral("UPDATE KELMA_FIS.CONTA_CONTABIL_REFERENCIAL SET ANO_FIM = 2022 WHERE CODIGO_CONTA_CONTABIL = :c"),
                {CAIXA});
        // Left without a final year, so these are the current links. For 2023 RECEITA then has two
        // valid ones, and the older must win.
        referencial(900041, "3.01.01.05.01", RECEITA);
        referencial(900042, "1.01.01.02.01", CAIXA);
        const QStringList l = linhas(gera());
        QVERIFY(!QTest::currentTestFailed());
        // contains() on a list compares whole lines; joining them allows a search for a code
        // anywhere in the file, J051 included.
        const QString texto = l.join(u'\n');
        const QStringList anualK = sequencia(l, QStringLiteral("K030|01012023|31122023|A00"), QStringLiteral("K030|"));
        // The same sequence as with single links: a second link must not double any K156 or K356.
        QCOMPARE(anualK, (QStringList{"K030", "K155", "K156", "K155", "K156", "K155", "K156", "K355", "K356", "K355", "K356"}));
        QVERIFY(l.contains(QStringLiteral("K156|1.01.01.02.01|10000|D|3500,5|800,25|12700,25|D")));
        QVERIFY(l.contains(QStringLiteral("K355|3.01||3500,5|C")));
        QVERIFY(l.contains(QStringLiteral("K356|3.01.01.01.01|3500,5|C")));
        QVERIFY(!texto.contains(QStringLiteral("3.01.01.05.01")));
        QVERIFY(!texto.contains(QStringLiteral("1.01.01.01.01")));
        QVERIFY(l.contains(QStringLiteral("L100|1.01.01.02.01|Referencial 1.01.01.02.01|A|5|||10000|D|3500,5|800,25|12700,25|D")));
        // L300 adds up to the year's result.
        QVERIFY(l.contains(QStringLiteral("L300|3.01.01.01.01|Referencial 3.01.01.01.01|A|5|04||3500,5|C")));
        // Two lines, 3500,5 C and 800,25 D, leave the 2700,25 of the year's result; a line for the
        // second RECEITA link would break that sum.
        QCOMPARE(sequencia(l, QStringLiteral("L030|01012023|31122023|A00"), QStringLiteral("L030|")).count(QStringLiteral("L300")), 2);
    }

    // K356 up to layout 0004 is the balance before the closing entries (a 2022 revenue never
    // closed counts); from 0005 on, the period's items. The closing day's own items count in both.
    void k356AntesDoEncerramento_data()
    {
        QTest::addColumn<QString>("versao");
        QTest::addColumn<QStringList>("k356");
        // The fixture's revenue of 3500,5 plus 10 from 2022 and 5 from the closing day gives
        // 3515,5. Layout 0005 leaves out the 10 of the earlier year and gives 3505,5.
        QTest::newRow("0004") << "0004"
                              << QStringList{"K356|3.01.01.01.01|3515,5|C", "K356|3.11.01.01.01|800,25|D"};
        QTest::newRow("0005") << "0005"
                              << QStringList{"K356|3.01.01.01.01|3505,5|C", "K356|3.11.01.01.01|800,25|D"};
    }
    void k356AntesDoEncerramento()
    {
        QFETCH(QString, versao);
        QFETCH(QStringList, k356);
        // Revenue of a year before the closing that no closing entry ever moved away; it tells the
        // two readings of K356 apart.
        lanca(QDate(2022, 6, 1), 1, CAIXA, RECEITA, 1000);
        // An ordinary entry dated on the day of the closing entries, to show that they are told
        // apart by origin and not by date.
        lanca(QDate(2023, 12, 31), 1, CAIXA, RECEITA, 500);
        AvisosGravados avisos(arquivo());
        ecf::GeradorEcfDaVersao(versao)->gera(avisos, avisos.grava(), double(APURACAO), double(EMPRESA), versao, arquivo());
        const QStringList l = linhas(teste::leArquivo(arquivo()));
        const QStringList dezembro = l.mid(l.indexOf(QStringLiteral("K030|01012023|31122023|A12")));
        // sequencia() yields one code per line, so its size is the number of lines in the December
        // period. Cutting there keeps out whatever follows the period.
        QCOMPARE(doRegistro(dezembro.mid(0, sequencia(dezembro, dezembro.value(0), QStringLiteral("K030|")).size()),
                            QStringLiteral("K356")),
                 k356);
    }

    // A ledger history longer than its field is cut to the layout's 500 characters.
    void historicoNoTamanhoDoLeiaute()
    {
        const qint64 linha = linhaLivro(QStringLiteral("LALUR"), QStringLiteral("1"), QDate(2023, 1, 1), QDate(2023, 12, 31), 100);
        // "Ação " has 5 characters, so 595 more make 600 before "FIM". The cut at 500 leaves the 5
        // and 495 of the repeated letter, and nothing of the ending.
        executa(QStringLiteral("UPDATE KELMA_FIS.APURACAO_LALUR SET HISTORICO = :h WHERE ID_APURACAO_LALUR = :id"),
                {QStringLiteral("Ação ") + QString(595, u'h') + QStringLiteral("FIM"), linha});
        const QStringList m300 = doRegistro(linhas(gera()), QStringLiteral("M300"));
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(!m300.isEmpty());
        // Taking the text from field 6 to the end of the line also proves that nothing follows the
        // history.
        QCOMPARE(m300.first().section(u'|', 6), QStringLiteral("Ação ") + QString(495, u'h'));
    }

    // The closing has neither partners nor a form of taxation that fills J and K, so blocks that
    // normally carry data must shrink to their opening and closing lines and their records must
    // vanish from the 9900 totals.
    void semSociosNemEscrituracao()
    {
        executa(QStringLiteral("DELETE FROM KELMA_FIS.APURACAO_CONTABIL_SOCIOS"));
        ajustaApuracao(QStringLiteral("ECF_FORMA_TRIBUTACAO = :ft, ECF_FORMA_TRIB_PER = :p"), {6, QStringLiteral("P")});
        const QStringList l = linhas(gera());
        QVERIFY(!QTest::currentTestFailed());
        // The flag 1 in J001 marks a block without data, against the 0 of the full file. Since the
        // start is matched as a whole line, the flag is checked here too.
        QCOMPARE(sequencia(l, QStringLiteral("J001|1"), QStringLiteral("L001")),
                 (QStringList{"J001", "J990", "K001", "K990"}));
        QVERIFY(l.contains(QStringLiteral("J990|2")));
        QVERIFY(l.contains(QStringLiteral("K001|1")));
        QVERIFY(l.contains(QStringLiteral("K990|2")));
        QVERIFY(doRegistro(l, QStringLiteral("M030")).isEmpty());
        QVERIFY(doRegistro(l, QStringLiteral("L210")).isEmpty());
        QCOMPARE(sequencia(l, QStringLiteral("Y001|1"), QStringLiteral("9001")), (QStringList{"Y001", "Y990"}));
        QVERIFY(l.contains(QStringLiteral("Y990|2")));
        QVERIFY(!l.join(u'\n').contains(QStringLiteral("9900|Y600")));
        // 0010: no ECF_IND_REC_RECEITA for taxation form 6.
        QCOMPARE(doRegistro(l, QStringLiteral("0010")).value(0).section(u'|', -1), QString());
    }

    void trimestralComJustificativa()
    {
        // The values are bound in the order of the placeholders; the two columns set to a literal
        // 1 take none.
        ajustaApuracao(QStringLiteral("ECF_FORMA_APURACAO = :fa, ECF_JUSTITICATIVA_DIFERENCA = :j, ECF_ECD_TIPO = 1, ECF_IND_QTE_SCP = 1, "
                                      "ECF_ECD_COD_SCP = :scp"),
                       {QStringLiteral("T"), QStringLiteral("Diferença | explicada"), QStringLiteral("12345678000199")});
        const QStringList l = linhas(gera());
        QVERIFY(!QTest::currentTestFailed());
        // Quarters do not accumulate: each starts the day after the previous one ends, unlike the
        // monthly periods of the annual form.
        QCOMPARE(doRegistro(l, QStringLiteral("K030")),
                 (QStringList{QStringLiteral("K030|01012023|31032023|T01"), QStringLiteral("K030|01042023|30062023|T02"),
                              QStringLiteral("K030|01072023|30092023|T03"), QStringLiteral("K030|01102023|31122023|T04")}));
        QCOMPARE(doRegistro(l, QStringLiteral("0035")), QStringList{QStringLiteral("0035|12345678000199|")});
        // The ostensive partner lists the SCP in 0035; only the SCP's own file names it in 0000.
        QVERIFY2(l.first().endsWith(QStringLiteral("|N||1|")), qPrintable(l.first()));  // TIP_ECF 1, COD_SCP empty
        // All K915 lines of all periods, then all K935 lines, after the last K356.
        const QStringList k = sequencia(l, QStringLiteral("K030|01102023|31122023|T04"), QStringLiteral("K990"));
        const qsizetype primeiroK915 = k.indexOf(QStringLiteral("K915"));
        // indexOf gives -1 when a record is missing, so this comparison and the next one also fail
        // if K915 or K935 were not written at all.
        QVERIFY(primeiroK915 > k.lastIndexOf(QStringLiteral("K356")));
        QVERIFY(k.lastIndexOf(QStringLiteral("K915")) < k.indexOf(QStringLiteral("K935")));
        // Only the K030 the slice starts with: the K915 lines of the earlier quarters come here
        // without their periods being repeated, naming them in a field instead.
        QCOMPARE(k.count(QStringLiteral("K030")), 1);
        // First quarter: 10000 + 2500,5 = 12500,5 D. The bar in the justification becomes a space,
        // which with the spaces around it makes three; left in, it would split the field.
        QVERIFY(l.contains(QStringLiteral("K915|T01|1.01||REGRA_COMPATIBILIDADE_K155_E155|||||||10000|D|2500,5|0|12500,5|D|"
                                          "Diferença   explicada")));
        // The second quarter's own 1000, not the 3500,5 of the whole year.
        QVERIFY(l.contains(QStringLiteral("K935|T02|3.01||REGRA_COMPATIBILIDADE_K355_E355|||1000|C|Diferença   explicada")));
        // L210 under every quarter (none here: no values), L030 with the quarters.
        QCOMPARE(doRegistro(l, QStringLiteral("L030")).size(), 4);
    }

    // A closing of part of a year (a company closed in May, one opened in April): block M has only
    // the periods inside the file, and a quarter cut by the closing still carries its ledger lines.
    void blocoMDeUmAnoParcial_data()
    {
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<QDate>("inicioLivro");
        QTest::addColumn<QDate>("fimLivro");
        QTest::addColumn<QStringList>("m030");
        QTest::addColumn<QString>("comLancamentos");
        // The ledger keeps the full quarter up to 30 June while the file's T02 ends on 15 May. The
        // line must still be found under T02, so equality of dates alone is not enough.
        QTest::newRow("trimestral encerrado em 15/05")
            << QStringLiteral("DATA_FINAL = '2023-05-15', ECF_SIT_ESPECIAL = 1, ECD_DATA_SIT_ESP = '2023-05-15',"
                              " ECF_FORMA_APURACAO = 'T', ECF_MES_BAL_RED = NULL")
            << QDate(2023, 4, 1) << QDate(2023, 6, 30)
            << QStringList{"M030|01012023|31032023|T01", "M030|01042023|15052023|T02"}
            << QStringLiteral("M030|01042023|15052023|T02");
        // The accumulated periods start on the opening day and not on 1 January, and A01 to A03
        // are absent because they end before it.
        QTest::newRow("anual a partir de abril")
            << QStringLiteral("DATA_INICIAL = '2023-04-01', ECF_IND_SIT_INI_PER = 1") << QDate(2023, 4, 1)
            << QDate(2023, 12, 31)
            << QStringList{"M030|01042023|31122023|A00", "M030|01042023|30042023|A04", "M030|01042023|31052023|A05",
                           "M030|01042023|30062023|A06", "M030|01042023|31072023|A07", "M030|01042023|31082023|A08",
                           "M030|01042023|30092023|A09", "M030|01042023|31102023|A10", "M030|01042023|30112023|A11",
                           "M030|01042023|31122023|A12"}
            << QStringLiteral("M030|01042023|31122023|A00");
    }
    void blocoMDeUmAnoParcial()
    {
        QFETCH(QString, ajuste);
        QFETCH(QDate, inicioLivro);
        QFETCH(QDate, fimLivro);
        QFETCH(QStringList, m030);
        QFETCH(QString, comLancamentos);
        // The whole SET text is spliced in because each row changes different columns. No WHERE is
        // needed, as the fixture has a single closing.
        executa(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET %1").arg(ajuste));
        linhaLivro(QStringLiteral("LALUR"), QStringLiteral("2"), inicioLivro, fimLivro, 100);
        const QStringList l = linhas(gera());
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(doRegistro(l, QStringLiteral("M030")), m030);
        // The ledger line must come directly below its period. If the period were missing, indexOf
        // + 1 would be 0 and the file's first line would fail the comparison.
        QCOMPARE(l.value(l.indexOf(comLancamentos) + 1).left(7), QStringLiteral("M300|2|"));
    }

    // Amounts kept with a D/C indicator but stored negative (a Part B balance that turned, a typed
    // minus) go to the file as their absolute value on the other side: the layout takes no sign.
    void valoresNegativosDoLivro()
    {
        const QDate ini(2023, 1, 1), fim(2023, 12, 31);
        const qint64 parteB = contaParteB(QStringLiteral("PB1"));
        // The Part B account opens on side C, so -2500 cents must come out as 25 on side D.
        executa(QStringLiteral("UPDATE KELMA_FIS.APURACAO_LALUR_CONTAS_PARTEB SET SALDO_INICIAL = -2500"));
        const qint64 linha = linhaLivro(QStringLiteral("LALUR"), QStringLiteral("1"), ini, fim, 100);
        // -3000 cents on side D becomes 30 C; the account amount below goes the other way, from
        // -700 on C to 7 D.
        postagemParteB(QStringLiteral("LALUR"), linha, parteB, -3000, QStringLiteral("D"));
        contaDaLinha(QStringLiteral("LALUR"), linha, DESPESA, -700, QStringLiteral("C"));
        const qint64 lacs = linhaLivro(QStringLiteral("LACS"), QStringLiteral("1"), ini, fim, 100);
        postagemParteB(QStringLiteral("LACS"), lacs, parteB, -800, QStringLiteral("C"));
        // The counterexample: a positive amount keeps its side, 900 on D giving 9 D.
        contaDaLinha(QStringLiteral("LACS"), lacs, DESPESA, 900, QStringLiteral("D"));
        const QStringList l = linhas(gera());
        QVERIFY(!QTest::currentTestFailed());
        // Fields 7 and 8 of M010 are the opening amount and its side.
        QCOMPARE(doRegistro(l, QStringLiteral("M010")).value(0).section(u'|', 7, 8), QStringLiteral("25|D"));
        QCOMPARE(doRegistro(l, QStringLiteral("M305")).value(0), QStringLiteral("M305|PB1|30|C"));
        QCOMPARE(doRegistro(l, QStringLiteral("M310")).value(0), QStringLiteral("M310|3.02||7|D"));
        QCOMPARE(doRegistro(l, QStringLiteral("M355")).value(0), QStringLiteral("M355|PB1|8|D"));
        QCOMPARE(doRegistro(l, QStringLiteral("M360")).value(0), QStringLiteral("M360|3.02||9|D"));
    }

    // Texts of the ledgers go through their own writing path: bars, line breaks and characters
    // outside Windows-1252 come out as in every other record.
    void textosDoLivro()
    {
        const qint64 linha = linhaLivro(QStringLiteral("LALUR"), QStringLiteral("1"), QDate(2023, 1, 1), QDate(2023, 12, 31), 100);
        // The bar, the carriage return and the line feed each become one space, and the check
        // mark, absent from Windows-1252, becomes "?". Hence three spaces after "Ajuste" and two
        // before "segunda".
        executa(QStringLiteral("UPDATE KELMA_FIS.APURACAO_LALUR SET HISTORICO = :h WHERE ID_APURACAO_LALUR = :id"),
                {QStringLiteral("Ajuste | nota\r\nsegunda linha \u2713"), linha});
        executa(QStringLiteral("UPDATE KELMA_FIS.TIPO_LANCAMENTO_LALUR SET DESCRICAO_LANCAMENTO = :d"),
                {QStringLiteral("Adição\tde | provisões")});
        const QStringList m300 = doRegistro(linhas(gera()), QStringLiteral("M300"));
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(m300.value(0), QStringLiteral("M300|1|Adição de   provisões|A|4|1|Ajuste   nota  segunda linha ?"));
    }

    // A partner who left during the year, a legal-entity partner without shares, one whose
    // amounts were left empty: the layout requires the shares and amounts, so empty is zero.
    void sociosSemValores()
    {
        // The share and amount columns are not named, so they stay null; the Y600 line must show
        // them as 0.
        executa(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_CONTABIL_SOCIOS (ID_APURACAO_CONTABIL_SOCIOS,"
                               " ID_APURACAO_CONTABIL, DT_ALT_SOC, DT_FIM_SOC, ID_PAIS, IND_QUALIF, CPF_CNPJ, NOM_EMP, QUALIF)"
                               " VALUES (2, :ap, :alt, :fim, 1, 'PJ', '11222333000181', 'Holding Ltda', '08')"),
                {APURACAO, QDate(2023, 1, 1), QDate(2023, 5, 31)});
        const QStringList y600 = doRegistro(linhas(gera()), QStringLiteral("Y600"));
        QVERIFY(!QTest::currentTestFailed());
        // Index 1 is the inserted partner, after the one of the fixture. Its fields of shares and
        // amounts are all 0, while the two empty ones in between stay empty.
        QCOMPARE(y600.value(1), QStringLiteral("Y600|01012023|31052023|105|PJ|11222333000181|Holding Ltda|08|0|0|||0|0|0|0|0"));
    }

    // The SCP's own file names the SCP in 0000 and lists none in 0035 (that list is the ostensive partner's).
    void arquivoDaPropriaScp()
    {
        ajustaApuracao(QStringLiteral("ECF_ECD_TIPO = 2, ECF_IND_QTE_SCP = 0, ECF_ECD_COD_SCP = :scp"),
                       {QStringLiteral("11222333000181")});
        const QStringList l = linhas(gera());
        QVERIFY(!QTest::currentTestFailed());
        // Type 2 followed by the SCP's code. Type 1, the ostensive partner's, leaves this last
        // field empty.
        QVERIFY2(l.first().endsWith(QStringLiteral("|N||2|11222333000181")), qPrintable(l.first()));
        QVERIFY(doRegistro(l, QStringLiteral("0035")).isEmpty());
        QVERIFY(!l.contains(QStringLiteral("9900|0035|1||")));
    }

    // L210 under the periods of the form of taxation, read from the ledger's own period (a whole
    // quarter even where the closing covers part of it); zero lines are left out.
    void composicaoDeCustos_data()
    {
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<QDate>("inicioLivro");
        QTest::addColumn<QDate>("fimLivro");
        QTest::addColumn<QStringList>("periodosComL210");
        QTest::newRow("trimestral encerrado em 15/05")
            << QStringLiteral("DATA_FINAL = '2023-05-15', ECF_SIT_ESPECIAL = 1, ECD_DATA_SIT_ESP = '2023-05-15',"
                              " ECF_FORMA_APURACAO = 'T', ECF_MES_BAL_RED = NULL")
            << QDate(2023, 4, 1) << QDate(2023, 6, 30) << QStringList{"L030|01042023|15052023|T02"};
        // The annual estimate writes the same ledger lines twice, under A00 and under A12, since
        // both periods span the whole year.
        QTest::newRow("anual por estimativa: A00 e A12")
            << QStringLiteral("ECF_FORMA_TRIB_PER = 'E'") << QDate(2023, 1, 1) << QDate(2023, 12, 31)
            << QStringList{"L030|01012023|31122023|A00", "L030|01012023|31122023|A12"};
        // Ledger lines exist for the first quarter here too, so it is the form of taxation that
        // keeps L210 out.
        QTest::newRow("presumido: nenhuma")
            << QStringLiteral("ECF_FORMA_TRIBUTACAO = 5, ECF_FORMA_APURACAO = 'T', ECF_FORMA_TRIB_PER = 'P',"
                              " ECF_MES_BAL_RED = NULL, ECF_IND_REC_RECEITA = 1")
            << QDate(2023, 1, 1) << QDate(2023, 3, 31) << QStringList{};
    }
    void composicaoDeCustos()
    {
        QFETCH(QString, ajuste);
        QFETCH(QDate, inicioLivro);
        QFETCH(QDate, fimLivro);
        QFETCH(QStringList, periodosComL210);
        executa(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET %1").arg(ajuste));
        // Two line types, one with a bar in its description to follow the text into the file, the
        // other for the zero line that must not appear.
        executa(QStringLiteral("INSERT INTO KELMA_FIS.TIPO_LANCAMENTO_L210 (ID_TIPO_LANCAMENTO_L210, CODIGO_LANCAMENTO,"
                               " DESCRICAO_LANCAMENTO, TIPO) VALUES (990001, '98', 'Custo | dos produtos', 'E'), (990002, '99', 'Zerada', 'E')"));
        executa(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_L210 (ID_APURACAO_L210, ID_APURACAO_CONTABIL, DATA_INICIAL,"
                               " DATA_FINAL, ID_TIPO_LANCAMENTO_L210, VALOR) VALUES (990001, :ap, :i, :f, 990001, 123456),"
                               " (990002, :ap2, :i2, :f2, 990002, 0)"),
                {APURACAO, inicioLivro, fimLivro, APURACAO, inicioLivro, fimLivro});
        const QStringList l = linhas(gera());
        QVERIFY(!QTest::currentTestFailed());
        QStringList comL210;
        QString periodo;
        for (const QString& linha : l) {
            // An L210 does not name its period, so the latest L030 passed on the way is remembered
            // and each L210 is credited to it.
            if (linha.startsWith(QStringLiteral("L030|"))) periodo = linha;
            else if (linha.startsWith(QStringLiteral("L210|"))) {
                // 123456 cents are written as 1234,56. The zero line has code 99, so it would fail
                // here if it were written.
                QCOMPARE(linha, QStringLiteral("L210|98|Custo   dos produtos|1234,56"));
                comL210 << periodo;
            }
        }
        // Comparing the whole list also catches a period that repeats the line or comes out of
        // order.
        QCOMPARE(comL210, periodosComL210);
    }

    // The referential code of an analytic account is declared under it (J051) whenever it is
    // valid in the year, also when its validity runs on past the closing, as K156 maps it then.
    void referencialDeclaradoNoPlano_data()
    {
        QTest::addColumn<QVariant>("fimValidade");
        QTest::addColumn<bool>("declarado");
        QTest::newRow("sem fim") << QVariant() << true;
        QTest::newRow("termina depois do ano") << QVariant(QDate(2030, 12, 31)) << true;
        // Valid for only part of the year is enough: the code was in force on some day of 2023.
        QTest::newRow("termina no meio do ano") << QVariant(QDate(2023, 6, 30)) << true;
        QTest::newRow("terminou antes do ano") << QVariant(QDate(2022, 12, 31)) << false;
    }
    void referencialDeclaradoNoPlano()
    {
        QFETCH(QVariant, fimValidade);
        QFETCH(bool, declarado);
        executa(QStringLiteral("UPDATE KELMA_FIS.PLANO_CONTAS_REFERENCIAL SET DATA_FIM_VALIDADE = :f"
                               " WHERE ID_PLANO_CONTAS_REFERENCIAL = 900011"),
                {fimValidade.isNull() ? QVariant() : fimValidade});
        // A referential account no longer valid leaves the analytic account unmapped, while its
        // balance still names it: the check tells the accountant both.
        const QStringList l = linhas(gera(declarado ? QStringList{} : QStringList{"sem mapeamento referencial", "não mapeada para a conta"}));
        // The accepted messages are tolerated in gera() but not required, so this test checks the
        // file and not that the two findings are reported.
        QVERIFY(!QTest::currentTestFailed());
        // Comparing a bool with the expected one covers both directions: the J051 must follow
        // CAIXA's J050 when declared and must not when the code expired before the year.
        QCOMPARE(l.value(l.indexOf(QStringLiteral("J050|01052020|01|A|2|1.01|1|CAIXA")) + 1) ==
                     QStringLiteral("J051||1.01.01.01.01"),
                 declarado);
        if (declarado) QVERIFY(l.contains(QStringLiteral("K156|1.01.01.01.01|10000|D|3500,5|800,25|12700,25|D")));
    }

    // Ledger values under dates no period of the file has are not written, and the person is told
    // which: the closing cut short after the ledgers were filled, or a yearly closing taxed on
    // real/arbitrated profit, whose file periods are quarters while its ledgers keep the year.
    void valoresDosLivrosForaDosPeriodos_data()
    {
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("data final mudada") << QStringLiteral("DATA_FINAL = '2023-06-30', ECF_SIT_ESPECIAL = 1,"
                                                             " ECD_DATA_SIT_ESP = '2023-06-30'")
                                           << QStringLiteral("LALUR de 01/01/2023 a 31/12/2023; LACS de 01/01/2023 a "
                                                             "31/12/2023; L210 de 01/01/2023 a 31/12/2023");
        // The dates all lie within the closing here; only the form of apportionment differs, so no
        // quarter matches a ledger period of a whole year.
        QTest::newRow("real/arbitrado anual") << QStringLiteral("ECF_FORMA_TRIBUTACAO = 2")
                                              << QStringLiteral("LALUR de 01/01/2023 a 31/12/2023; LACS de 01/01/2023 a "
                                                                "31/12/2023; L210 de 01/01/2023 a 31/12/2023");
        // The control row: the same ledger values with matching periods must raise no warning.
        QTest::newRow("tudo no arquivo") << QStringLiteral("ECF_FORMA_TRIBUTACAO = 1") << QString();
    }
    void valoresDosLivrosForaDosPeriodos()
    {
        QFETCH(QString, ajuste);
        QFETCH(QString, aviso);
        const QDate ini(2023, 1, 1), fim(2023, 12, 31);
        linhaLivro(QStringLiteral("LALUR"), QStringLiteral("2"), ini, fim, 100);
        // A zero line in the same period; the warning must still name the LALUR period once.
        linhaLivro(QStringLiteral("LALUR"), QStringLiteral("3"), ini, fim, 0);
        linhaLivro(QStringLiteral("LACS"), QStringLiteral("2"), ini, fim, 100);
        executa(QStringLiteral("INSERT INTO KELMA_FIS.TIPO_LANCAMENTO_L210 (ID_TIPO_LANCAMENTO_L210, CODIGO_LANCAMENTO,"
                               " DESCRICAO_LANCAMENTO, TIPO) VALUES (990001, '98', 'Custo', 'E')"));
        executa(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_L210 (ID_APURACAO_L210, ID_APURACAO_CONTABIL, DATA_INICIAL,"
                               " DATA_FINAL, ID_TIPO_LANCAMENTO_L210, VALOR) VALUES (990001, :ap, :i, :f, 990001, 500)"),
                {APURACAO, ini, fim});
        executa(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET %1").arg(ajuste));
        gera();
        QVERIFY(!QTest::currentTestFailed());
        // Other events, such as the storing, are filtered out, so the comparison covers the
        // warnings alone.
        const QStringList avisos = eventos_.filter(QStringLiteral("aviso: "));
        if (aviso.isEmpty()) QCOMPARE(avisos, QStringList());
        else
            QCOMPARE(avisos, QStringList{QStringLiteral("aviso: Os valores destes períodos do e-LALUR, do e-LACS ou do L210 "
                                                        "não correspondem a nenhum período do arquivo e não foram gravados: "
                                                        "%1. Verifique as datas e a forma de apuração da apuração contábil.")
                                             .arg(aviso)});
        // The warning comes before the file is stored and announced.
        QCOMPARE(eventos_.last().left(19), QStringLiteral("Apuração Contábil: "));
    }

    void codificacaoWindows1252()
    {
        // The euro sign exists in Windows-1252, as byte 80, and the barred T does not, so one
        // character in this name can be kept and the other must be replaced.
        executa(QStringLiteral("UPDATE KELMA_FIS.EMPRESA SET RAZAO_SOCIAL = :r WHERE CODIGO_EMPRESA = 1"),
                {QStringLiteral("Ação € Ŧeste")});
        const QByteArray bytes = gera();
        QVERIFY(!QTest::currentTestFailed());
        // Checked in the raw bytes, because the encoding itself is under test and decoded lines
        // would hide it.
        QVERIFY(bytes.contains(QByteArray("|A\xE7\xE3o \x80 ?este|")));
        // Exactly one warning, counting one character: the euro sign must not be reported as lost.
        QVERIFY(eventos_.filter(QStringLiteral("aviso: 1 caractere")).size() == 1);
    }

    void falhaPreservaOArquivoAnterior()
    {
        // The first run succeeds and leaves a file and a stored copy that the failing run could
        // damage.
        const QByteArray anterior = gera();
        QVERIFY(!QTest::currentTestFailed());
        // Block Y fails: its table is gone.
        executa(QStringLiteral("DROP TABLE KELMA_FIS.APURACAO_CONTABIL_SOCIOS"));
        // Y comes after the blocks with most of the content, so the run fails with much of the
        // file already produced, and none of that may reach the target.
        QVERIFY_THROWS_EXCEPTION(db::Erro, gera());
        QCOMPARE(teste::leArquivo(arquivo()), anterior);
        QCOMPARE(guardado(), anterior);
        QCOMPARE(sobras(), QStringList{QStringLiteral("ECF.txt")});
        // Only the call that hides the message: the failed run neither stored anything nor
        // announced a result.
        QCOMPARE(eventos_, QStringList{QStringLiteral("mostra 0 ECF")});
    }

    void apuracaoInexistente()
    {
        // Built by hand because gera() is fixed to the fixture's closing.
        AvisosGravados avisos(arquivo());
        ecf::TF_ExportacaoECF_11 gerador(avisos, avisos.grava());
        try {
            gerador.GerarArquivoECF(999, 1, QStringLiteral("0011"), arquivo());
            QFAIL("sem erro");
        } catch (const db::Erro& e) {
            QCOMPARE(e.mensagem(), QStringLiteral("A apuração contábil 999 não foi encontrada."));
        }
        // An unknown closing is refused before a target or a temporary file is left in the folder.
        QCOMPARE(sobras(), QStringList());
    }
};

// Runs under QCoreApplication, so no display is needed. The moc output is included below because a
// class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TstEcf)
#include "tst_ecf.moc"
