// The ECD 9.00 engine on the demo company and small changes to it: the
// invariants of every file, the records of known rows, refusals and errors.
#include "support/FixturaEcd.h"
#include "ecd/ApuracaoEcd.h"
#include "ecd/GeradorEcd.h"
#include "ecd/RotinasEcd.h"
#include "ecd/SaldosResultadoEcd.h"
#include "ecd/TF_ExportacaoECD_90.h"
#include "platform/db/Montante.h"
#include "platform/db/Query.h"
#include "platform/suite/Descendentes.h"
#include "platform/suite/Rotinas.h"
#include "support/FixtureContas.h"
#include "platform/ui/Interacao.h"
#include "support/BancoDeTeste.h"
#include "support/Esperado.h"
#include "support/VerificaSped.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <QRegularExpression>
#include <QTest>
#include <memory>
#include <tuple>
#include <map>
#include <set>
#include <set>
#include <map>

namespace {

// Stands in for the user in a run and records what the engine asked of the screen. Each text gets
// its kind as a prefix, and one list keeps them in order, so a test can compare the whole
// conversation at once.
class InteracaoRoteiro : public ui::InteracaoSemTela {
public:
    void aviso(const QString& t, const QString& = {}) override { mensagens << QStringLiteral("aviso: ") + t; }
    void erro(const QString& t, const QString& = {}) override { mensagens << QStringLiteral("erro: ") + t; }
    void informacao(const QString& t, const QString& = {}) override { mensagens << QStringLiteral("informação: ") + t; }
    // Holds the last control asked to take the focus; an empty text means that no focus was asked
    // for.
    void foca(const QString& campo) override { foco = campo; }
    // Keeps just the latest state, so a true value after a run means that the progress display was
    // left open.
    void mostraMensagem(bool ativa, const QString&) override { progressoVisivel = ativa; }
    // The run's end: its notice, and what the check of the file found (the file's problems
    // are compared below with the project's checker, the showing of them is tested apart).
    void arquivoGerado(const QString& concluido, const ui::ArquivoVerificado& v, const QString& = {}) override
    {
        mensagens << QStringLiteral("informação: ") + concluido;
        verificacao = v;
    }
    QStringList mensagens;
    ui::ArquivoVerificado verificacao;
    QString foco;
    bool progressoVisivel = false;
};

// Turns the parsed fields back into the text of a line. The parsed list starts with the record's
// name and has no outer bars, so {"I990", "3"} becomes "|I990|3|".
QStringList linhas(const teste::ArquivoSped& a, const QString& reg)
{
    QStringList r;
    for (const QStringList& c : a.doTipo(reg)) r << u'|' + c.join(u'|') + u'|';
    return r;
}

// What the validator cross-checks between the journal and the tables it points to:
// each I075 code once, each I250 history code and account declared in I075 and I050.
QStringList referenciasDoDiario(const teste::ArquivoSped& a)
{
    // The codes and accounts are gathered before the I250 lines are looked at, so the result does
    // not depend on where the tables stand in the file. An I250 with an empty history code is
    // accepted, since its text may stand in the line itself.
    QStringList erros;
    QSet<QString> historicos, contas;
    for (const QStringList& h : a.doTipo(QStringLiteral("I075")))
        if (historicos.contains(h.value(1))) erros << QStringLiteral("I075 repetido: ") + h.value(1);
        else historicos.insert(h.value(1));
    for (const QStringList& c : a.doTipo(QStringLiteral("I050"))) contas.insert(c.value(5));
    for (const QStringList& p : a.doTipo(QStringLiteral("I250"))) {
        if (!p.value(6).isEmpty() && !historicos.contains(p.value(6))) erros << QStringLiteral("I250 sem I075: ") + p.value(6);
        if (!contas.contains(p.value(1))) erros << QStringLiteral("I250 sem I050: ") + p.value(1);
    }
    return erros;
}

// Amounts are compared as whole cents. "1.234,56" loses its dot, gets a decimal point and gives
// 123456. The rounding matters: 0,29 times 100 is slightly below 29 in floating point and would be
// cut to 28. An empty field counts as 0.
qint64 centavos(const QString& valor)
{
    return qRound64(QString(valor).remove(u'.').replace(u',', u'.').toDouble() * 100);
}

// The balances tell the journal's story: in each I150 month the I155 debits and credits
// of an account are its I250 items of the entries dated in that month, and each month
// opens with the month before's final balance.
QStringList diarioContraSaldos(const teste::ArquivoSped& a)
{
    // Amounts in cents. The opening and final balances are signed, debit above zero and credit
    // below; the debits and credits of the month are kept as two positive sums.
    struct Saldo { qint64 inicial = 0, debito = 0, credito = 0, final = 0; };
    // The three lists grow together at each I150, so one index stands for the same month in all of
    // them.
    std::vector<std::pair<QDate, QDate>> meses;
    std::vector<std::map<QString, Saldo>> saldos, diario;
    QDate dataLancamento;
    // Both ends of a month belong to it. The result is -1 for a date in none of them, which the
    // caller reports as an error.
    auto mesDe = [&meses](const QDate& d) {
        for (std::size_t i = 0; i < meses.size(); ++i)
            if (d >= meses[i].first && d <= meses[i].second) return int(i);
        return -1;
    };
    auto sinal = [](const QString& valor, const QString& ind) { return ind == QLatin1String("C") ? -centavos(valor) : centavos(valor); };
    QStringList erros;
    // One pass in file order, because the records lean on the ones before them: an I155 belongs to
    // the last I150 read, and an I250 takes its date from the last I200. The pass relies on an
    // I150 standing before the first I155.
    for (const QStringList& r : a.registros) {
        const QString& tipo = r.value(0);
        if (tipo == QLatin1String("I150")) {
            meses.emplace_back(QDate::fromString(r.value(1), QStringLiteral("ddMMyyyy")), QDate::fromString(r.value(2), QStringLiteral("ddMMyyyy")));
            saldos.emplace_back();
            diario.emplace_back();
        } else if (tipo == QLatin1String("I155")) {
            saldos.back()[r.value(1)] = {sinal(r.value(3), r.value(4)), centavos(r.value(5)), centavos(r.value(6)), sinal(r.value(7), r.value(8))};
        } else if (tipo == QLatin1String("I200")) {
            dataLancamento = QDate::fromString(r.value(2), QStringLiteral("ddMMyyyy"));
        } else if (tipo == QLatin1String("I250")) {
            // The month comes from the entry's date, not from its place in the file. A late entry
            // written first but dated 31/12 is therefore counted in December.
            const int m = mesDe(dataLancamento);
            if (m < 0) {
                erros << QStringLiteral("lançamento fora dos meses: ") + dataLancamento.toString();
                continue;
            }
            Saldo& s = diario[std::size_t(m)][r.value(1)];
            (r.value(4) == QLatin1String("D") ? s.debito : s.credito) += centavos(r.value(3));
        }
    }
    for (std::size_t m = 0; m < meses.size(); ++m) {
        // The accounts of both sides are joined, so one that has a balance line without entries,
        // or entries without a balance line, is still compared, against zeros.
        std::set<QString> contas;
        for (const auto& [c, _] : saldos[m]) contas.insert(c);
        for (const auto& [c, _] : diario[m]) contas.insert(c);
        for (const QString& c : contas) {
            // A missing account reads as zeros. It is looked up with count and at, because the
            // index operator of a map would add an empty entry.
            const Saldo s = saldos[m].count(c) ? saldos[m].at(c) : Saldo{};
            const Saldo d = diario[m].count(c) ? diario[m].at(c) : Saldo{};
            const QString onde = QStringLiteral("%1 mês %2: ").arg(c).arg(m + 1);
            if (s.debito != d.debito || s.credito != d.credito)
                erros << onde + QStringLiteral("I155 %1/%2, I250 %3/%4").arg(s.debito).arg(s.credito).arg(d.debito).arg(d.credito);
            // Debits raise the signed balance and credits lower it. An opening of 150,50 C with a
            // debit of 50 closes at 100,50 C: -15050 + 5000 - 0 = -10050.
            if (s.inicial + s.debito - s.credito != s.final) erros << onde + QStringLiteral("final não fecha");
            if (m > 0) {
                // An account that the month before does not list is taken to have closed at zero,
                // so it may first appear later in the year, but with a zero opening.
                const qint64 anterior = saldos[m - 1].count(c) ? saldos[m - 1].at(c).final : 0;
                if (s.inicial != anterior) erros << onde + QStringLiteral("abre %1, mês anterior fechou %2").arg(s.inicial).arg(anterior);
            }
        }
    }
    return erros;
}

// Block K gives an amount and its D or C in two fields. Joined here in cents, "150,00" with C is
// -15000, so that sums and differences need no cases.
qint64 comSinal(const QString& valor, const QString& indicador)
{
    return indicador == QLatin1String("C") ? -centavos(valor) : centavos(valor);
}

// What the validator checks in block K: one K300 and one K210 per company and account,
// VAL_CS = VAL_AG - VAL_EL, VAL_EL the sum of its K310, each K310 with its K315 adding up
// to zero and every K315 above zero. `agregado` receives the signed sum of VAL_AG.
QStringList regrasDoBlocoK(const teste::ArquivoSped& a, qint64& agregado)
{
    // The sums describe the account being read: eliminado is the value its K300 states, somaK310
    // the total of its K310 lines so far, and parcela the open K310 together with its K315 lines,
    // which must end at zero.
    QStringList erros;
    QSet<QString> contas, mapeamentos;
    qint64 eliminado = 0, somaK310 = 0, parcela = 0;
    bool emK310 = false;
    // Checks the K310 being read, if there is one, and marks it as done, so that a second call
    // before the next K310 reports nothing.
    auto fechaK310 = [&] {
        if (emK310 && parcela != 0) erros << QStringLiteral("K310 e K315 somam %1").arg(parcela);
        emK310 = false;
    };
    // The last K310 is checked first, since it belongs to the account now ending. Before the first
    // K300 the sums are all zero and nothing is reported.
    auto fechaK300 = [&] {
        fechaK310();
        if (eliminado != somaK310) erros << QStringLiteral("VAL_EL %1, K310 %2").arg(eliminado).arg(somaK310);
        eliminado = somaK310 = 0;
    };
    agregado = 0;
    for (const QStringList& r : a.registros) {
        const QString& tipo = r.value(0);
        // Mappings are unique within one consolidated account. The set is emptied at each K200, so
        // the same company and account may appear again under another one.
        if (tipo == QLatin1String("K200")) mapeamentos.clear();
        if (tipo == QLatin1String("K210") && !mapeamentos.contains(r.value(1) + u'|' + r.value(2))) mapeamentos.insert(r.value(1) + u'|' + r.value(2));
        else if (tipo == QLatin1String("K210")) erros << QStringLiteral("K210 repetido: ") + r.join(u'|');
        if (tipo == QLatin1String("K300")) {
            fechaK300();
            if (contas.contains(r.value(1))) erros << QStringLiteral("K300 repetido: ") + r.value(1);
            contas.insert(r.value(1));
            const qint64 ag = comSinal(r.value(2), r.value(3)), el = comSinal(r.value(4), r.value(5));
            if (ag - el != comSinal(r.value(6), r.value(7))) erros << QStringLiteral("VAL_CS de ") + r.value(1);
            agregado += ag;
            eliminado = el;
        } else if (tipo == QLatin1String("K310")) {
            // The K310 before this one must be checked before parcela is overwritten. A K310 of
            // 150,00 D followed by a K315 of 150,00 C gives 15000 - 15000 = 0.
            fechaK310();
            emK310 = true;
            parcela = comSinal(r.value(2), r.value(3));
            somaK310 += parcela;
        } else if (tipo == QLatin1String("K315")) {
            // A K315 of zero or less is an error of its own, as it could pass the check of the sum
            // unseen.
            if (centavos(r.value(3)) <= 0) erros << QStringLiteral("K315 sem valor: ") + r.join(u'|');
            parcela += comSinal(r.value(3), r.value(4));
        }
    }
    // No later K300 closes the last account, so it is checked here, after the loop.
    fechaK300();
    return erros;
}

// Each I200's VL_LCTO is the sum of its debit I250 lines and of its credit ones.
QStringList lancamentosFechados(const teste::ArquivoSped& a)
{
    QStringList erros;
    QString numero;
    qint64 valor = 0, debitos = 0, creditos = 0;
    // Compares the entry now ending with its two sums. The number is empty until the first I200 is
    // read, which keeps the first call from reporting an entry that does not exist.
    auto fecha = [&] {
        if (!numero.isEmpty() && (debitos != valor || creditos != valor))
            erros << QStringLiteral("%1: VL_LCTO %2, débitos %3, créditos %4").arg(numero).arg(valor).arg(debitos).arg(creditos);
    };
    for (const QStringList& r : a.registros) {
        if (r.value(0) == QLatin1String("I200")) {
            // The entry before is judged before its number, value and sums are replaced. The I250
            // lines that follow add to this one until the next I200.
            fecha();
            numero = r.value(1);
            valor = centavos(r.value(3));
            debitos = creditos = 0;
        } else if (r.value(0) == QLatin1String("I250")) {
            (r.value(4) == QLatin1String("D") ? debitos : creditos) += centavos(r.value(3));
        }
    }
    // The last entry has no I200 after it and is judged here.
    fecha();
    return erros;
}

// One entry of the company: `itens` as "account value D|C branch" (branch NULL for none).
void lanca(qint64 numero, const QString& data, const QStringList& itens)
{
    db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.LANCAMENTO_CONTABIL (ID_LANCAMENTO_CONTABIL, CODIGO_EMPRESA, DATA, ORIGEM,"
                                  " ID_HISTORICO, DOCUMENTO) VALUES (%1, 1, '%2', 1, 1, 'L%1')").arg(numero).arg(data));
    // Item keys come from the entry's number: entry 900100 gives 9001001, 9001002 and so on.
    // Neighbouring entry numbers stay apart as long as an entry has at most ten items.
    qint64 item = numero * 10;
    // The value is in cents, so "100 500 D 1" posts 5,00 to account 100 in branch 1. The branch
    // goes into the statement without quotes, which turns the word NULL into a real null.
    for (const QString& i : itens) {
        const QStringList p = i.split(u' ');
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.ITEM_LANCAMENTO_CONTABIL (ID_ITEM_LANCAMENTO, ID_LANCAMENTO_CONTABIL,"
                                      " CODIGO_CONTA_CONTABIL, VALOR, TIPO, ID_FILIAL) VALUES (%1, %2, %3, %4, '%5', %6)")
                           .arg(++item).arg(numero).arg(p.value(0), p.value(1), p.value(2), p.value(3)));
    }
}

// The closing entry of a fiscal year on its last day, per branch: each result account back to
// zero against retained earnings (114).
void encerraResultado(qint64 numero, const QString& inicio, const QString& fim)
{
    // The entry is written first and still has no items, so the sums of the next statement, which
    // cover the same day, take nothing from it.
    db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.LANCAMENTO_CONTABIL (ID_LANCAMENTO_CONTABIL, CODIGO_EMPRESA, DATA, ORIGEM,"
                                  " SEQUENCIAL_DIA, ID_HISTORICO, DOCUMENTO) VALUES (%1, 1, '%2', 9, 999999, 3, 'ENC')").arg(numero).arg(fim));
    // One item per account and branch, with the net value turned round: debits of 300 and credits
    // of 100 give V = 200 and a credit of 200. Accounts at zero are left out, and a null branch
    // counts as 0. The keys hold entry, account and branch: entry 900300, account 111 and branch 1
    // give 800000000 + 30000000 + 1110 + 1 = 830001111.
    db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.ITEM_LANCAMENTO_CONTABIL (ID_ITEM_LANCAMENTO, ID_LANCAMENTO_CONTABIL,"
                                  " CODIGO_CONTA_CONTABIL, VALOR, TIPO, ID_FILIAL)"
                                  " SELECT 800000000 + MOD(%1, 1000) * 100000 + 10 * X.CONTA + X.FILIAL, %1, X.CONTA, ABS(X.V), CASE WHEN X.V > 0 THEN 'C' ELSE 'D' END,"
                                  " X.FILIAL FROM (SELECT I.CODIGO_CONTA_CONTABIL AS CONTA, COALESCE(I.ID_FILIAL, 0) AS FILIAL,"
                                  "  SUM(CASE WHEN I.TIPO = 'D' THEN I.VALOR ELSE -I.VALOR END) AS V"
                                  "  FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I"
                                  "  JOIN KELMA_FIS.LANCAMENTO_CONTABIL L ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL"
                                  "  JOIN KELMA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = I.CODIGO_CONTA_CONTABIL"
                                  "  WHERE C.GRUPO_CONTAS = 4 AND L.DATA BETWEEN '%2' AND '%3'"
                                  "  GROUP BY I.CODIGO_CONTA_CONTABIL, COALESCE(I.ID_FILIAL, 0)) X WHERE X.V <> 0").arg(numero).arg(inicio, fim));
    // Runs after the statement above because it sums the items just written. What they leave open
    // in each branch goes to account 114 on the other side, so each branch balances by itself. The
    // added 99990 keeps these keys clear of the account keys as long as ten times an account
    // number stays below it.
    db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.ITEM_LANCAMENTO_CONTABIL (ID_ITEM_LANCAMENTO, ID_LANCAMENTO_CONTABIL,"
                                  " CODIGO_CONTA_CONTABIL, VALOR, TIPO, ID_FILIAL)"
                                  " SELECT 800000000 + MOD(%1, 1000) * 100000 + 99990 + X.FILIAL, %1, 114, ABS(X.V), CASE WHEN X.V > 0 THEN 'C' ELSE 'D' END, X.FILIAL FROM"
                                  " (SELECT COALESCE(I.ID_FILIAL, 0) AS FILIAL, SUM(CASE WHEN I.TIPO = 'D' THEN I.VALOR ELSE -I.VALOR END) AS V"
                                  "  FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I WHERE I.ID_LANCAMENTO_CONTABIL = %1"
                                  "  GROUP BY COALESCE(I.ID_FILIAL, 0)) X WHERE X.V <> 0").arg(numero));
}

// What the validator asks of the statements' detail lines: each J100 and J150 line of detail
// has its code of aggregation in an I052 of an analytic account.
QStringList aglutinacoesSemI052(const teste::ArquivoSped& a)
{
    // The I050 read last decides whether an I052 counts: the flag stays set from one account to
    // the next, so the records must be read in file order.
    QSet<QString> i052;
    bool analitica = false;
    for (const QStringList& r : a.registros) {
        if (r.value(0) == QLatin1String("I050")) analitica = r.value(3) == QLatin1String("A");
        else if (r.value(0) == QLatin1String("I052") && analitica) i052.insert(r.value(2));
    }
    QStringList erros;
    // Lines of total (T) need no I052 and are passed over. In J100 the code is field 1 and the
    // kind field 2; in J150 both stand one place later.
    for (const QStringList& j : a.doTipo(QStringLiteral("J100")))
        if (j.value(2) == QLatin1String("D") && !i052.contains(j.value(1))) erros << QStringLiteral("J100 ") + j.value(1);
    for (const QStringList& j : a.doTipo(QStringLiteral("J150")))
        if (j.value(3) == QLatin1String("D") && !i052.contains(j.value(2))) erros << QStringLiteral("J150 ") + j.value(2);
    return erros;
}

} // namespace

// Each test works on a database and a folder of its own: it changes rows of the demo company, runs
// the engine and reads the file back as records. Most go through geraEVerifica, which also asks
// for a clean run and a consistent file; those that expect a refusal or an error call gera
// themselves.
class TstEcdGerador : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoDeTeste> banco_;
    std::unique_ptr<QTemporaryDir> pasta_;
    qint64 id_ = 0;

    // The run that most tests start from: the whole of 2023, order number 7, the head office and
    // branches 1 and 2, and no book marked. It returns a new copy, which a test may change freely.
    // The closing id and the folder come from init.
    ecd::EntradaEcd entrada() const
    {
        ecd::EntradaEcd e;
        e.idApuracao = id_;
        e.codigoEmpresa = 1;
        e.dataInicial = QDate(2023, 1, 1);
        e.dataFinal = QDate(2023, 12, 31);
        e.ordem = QStringLiteral("7");
        e.filiais = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
        e.caminho = pasta_->filePath(QStringLiteral("ECD.txt"));
        return e;
    }

    // The bare run, with nothing checked. Errors raised by the engine pass through to the test,
    // and the messages stay in the ui object for the caller to compare.
    ecd::ResultadoEcd gera(const ecd::EntradaEcd& e, InteracaoRoteiro& ui)
    {
        ecd::GeradorEcd g(ecd::TF_ExportacaoECD_90::layout(), ui);
        return g.gera(e);
    }

    // `aceitas`: the rules the test's own data break (one-sided balances, a period that is not the
    // closing's), left out of the file check; every other problem fails the test.
    teste::ArquivoSped geraEVerifica(const ecd::EntradaEcd& e, const QStringList& aceitas = {})
    {
        InteracaoRoteiro ui;
        const auto r = gera(e, ui);
        // The messages are printed before the checks, since a failed QVERIFY would tell only that
        // the file was not made and not why.
        if (!r.gerado || !r.totalizadoresSubstituidos) qWarning() << ui.mensagens;
        // QVERIFY and QCOMPARE leave the enclosing function with a return without a value, which a
        // function that returns a file does not allow. The lambda takes that return: after a
        // failed check the test is marked as failed and the function still reads the file.
        [&] {
            QVERIFY(r.gerado);
            QVERIFY(r.totalizadoresSubstituidos);
            // The list must hold the closing notice and nothing else, so one extra warning from
            // the engine fails the test.
            QCOMPARE(ui.mensagens, QStringList{QStringLiteral("informação: Processamento Concluído!")});
            QVERIFY(ui.verificacao.verificado);
            QStringList problemas = teste::VerificaInvariantesSped(r.nomes.final);
            // A problem is dropped when its text contains one of the accepted names. A name
            // therefore covers all places where that rule is broken, not just one line.
            problemas.removeIf([&](const QString& p) {
                return std::any_of(aceitas.begin(), aceitas.end(), [&](const QString& a) { return p.contains(a); });
            });
            QCOMPARE(problemas, QStringList());
            QVERIFY(!QFile::exists(r.nomes.trabalho));
        }();
        return teste::ArquivoSped::le(r.nomes.final);
    }

private slots:
    void init()
    {
        banco_ = std::make_unique<teste::BancoDeTeste>();
        pasta_ = std::make_unique<QTemporaryDir>();
        id_ = ecd::CriaDadosDemonstracao(1);
        // The fixture's closing starts open and is closed here, so the tests below generate from a
        // closed one.
        ecd::FechaApuracao(id_);
    }
    void cleanup()
    {
        banco_.reset();
        pasta_.reset();
    }

    // Every bookkeeping form and closing kind gives a file whose counts agree with
    // it, and exactly the file kept beside this test.
    void invariantes_data()
    {
        // The first column is the name of the kept file in the folder PASTA_ESPERADOS. The two
        // lists at the end name records that must be there and records that must not, which shows
        // what sets each form apart.
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("naturezas");
        QTest::addColumn<bool>("consolidada");
        QTest::addColumn<bool>("substituta");
        QTest::addColumn<QStringList>("presentes");
        QTest::addColumn<QStringList>("ausentes");
        QTest::newRow("G") << "ecd_G.txt" << "G" << "" << false << false << QStringList{"I200", "I250", "I155", "J100", "J150", "I355"}
                           << QStringList{"I012", "I015", "I300", "I500", "K001", "J801", "J932"};
        // The books are given by their number on the form, starting at 1: "1,4" marks natureza[0]
        // and natureza[3].
        QTest::newRow("R diário geral e clientes") << "ecd_R.txt" << "R" << "1,4" << false << false << QStringList{"I012", "I015", "I200"}
                                                   << QStringList{"I300"};
        QTest::newRow("B") << "ecd_B.txt" << "B" << "1" << false << false << QStringList{"I012", "I300", "I310"}
                           << QStringList{"I015", "I075", "I200"};
        QTest::newRow("Z") << "ecd_Z.txt" << "Z" << "12" << false << false << QStringList{"I500", "I510", "I550", "I555"}
                           << QStringList{"I200"};
        QTest::newRow("consolidada") << "ecd_consolidada.txt" << "G" << "" << true << false << QStringList{"K001", "K030", "K200", "K210", "K300", "K990"}
                                     << QStringList{};
        QTest::newRow("substituta") << "ecd_substituta.txt" << "G" << "" << false << true << QStringList{"J801", "J932"} << QStringList{};
    }
    void invariantes()
    {
        QFETCH(QString, esperado);
        QFETCH(QString, forma);
        QFETCH(QString, naturezas);
        QFETCH(bool, consolidada);
        QFETCH(bool, substituta);
        QFETCH(QStringList, presentes);
        QFETCH(QStringList, ausentes);
        db::Query f(QStringLiteral("UPDATE KELMA_FIS.EMPRESA SET FORMA_ESCRITURACAO_SPED = :f WHERE CODIGO_EMPRESA = 1"));
        f.bindTexto(QStringLiteral("f"), forma);
        f.executa();
        if (consolidada) {
            ecd::TornaConsolidada();
            // An elimination of 15000 cents on account 102 against account 105 of company 2. It is
            // what the K310 of 150,00 D and the K315 of 150,00 C expected below come from. The
            // closing's id is selected from its table, which holds a single row here.
            db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.ECD_VALOR_ELIMINADO (ID_ECD_VALOR_ELIMINADO, ID_APURACAO_CONTABIL,"
                               " CODIGO_CONTA_CONTABIL, EMPRESA_PARTICIPANTE, CONTRA_PARTIDA, VALOR, TIPO)"
                               " SELECT 1, ID_APURACAO_CONTABIL, 102, 2, 105, 15000, 'D' FROM KELMA_FIS.APURACAO_CONTABIL"));
        }
        if (substituta) {
            db::Query s(QStringLiteral(
                "UPDATE KELMA_FIS.APURACAO_CONTABIL SET ECD_FINALIDADE_ESCRITURACAO = 1, ECD_HASH_ESCRITU_SUBSTITUIDA = 'ABC',"
                " CODIGO_MOTIVO_SUBSTITUICAO = '001', ECD_NOME_ARQUIVO_RTF = 'C:\\termos\\termo.rtf', ECD_ARQUIVO_RTF = :doc,"
                " ECD_RESP_TERMO_NOME = 'ANA', ECD_RESP_TERMO_COD_QUALIF = 900, ID_ECD_RESP_TERMO_COD_QUALIF = 900,"
                " ECD_RESP_TERMO_CRC = '123', ECD_RESP_TERMO_CRC_UF = 'SP', ECD_RESP_TERMO_CRC_DATA = :d"));
            // The document mixes both kinds of line end and holds the byte E7, which is ç in
            // Windows-1252. The J801 line expected below has the letter decoded and each line end
            // as CR LF.
            s.bindBlob(QStringLiteral("doc"), QByteArray("{\\rtf1 linha 1\r\nlinha 2\nlinha 3 \xE7}"));
            s.bindData(QStringLiteral("d"), QDate(2011, 2, 3));
            s.executa();
        }
        auto e = entrada();
        // The numbers of the data row count from 1 and the array from 0, hence the subtraction. An
        // empty text gives no part and leaves all books unmarked.
        for (const QString& n : naturezas.split(u',', Qt::SkipEmptyParts)) e.natureza[std::size_t(n.toInt() - 1)] = true;
        // These data give the term's signatory no CPF and the accountant's qualification (900), not the term's (910).
        const auto a = geraEVerifica(e, substituta ? QStringList{QStringLiteral("campo IDENT_CPF_CNPJ"), QStringLiteral("campo COD_ASSIN_T")} : QStringList{});
        // The comparison reads the file again as raw bytes, because the parsed records no longer
        // show details such as the line ends.
        const QString diferenca = teste::comparaComEsperado(teste::leArquivo(e.caminho), QStringLiteral(PASTA_ESPERADOS), esperado);
        QVERIFY2(diferenca.isEmpty(), qPrintable(diferenca));
        for (const QString& r : presentes) QVERIFY2(a.quantidade(r) > 0, qPrintable(r));
        for (const QString& r : ausentes) QVERIFY2(a.quantidade(r) == 0, qPrintable(r));
        if (substituta) {
            // The stored name has a folder, but the record carries the bare file name,
            // "termo.rtf".
            QCOMPARE(a.doTipo(QStringLiteral("J801")).first(),
                     (QStringList{"J801", "001", "termo.rtf", "001", "", "{\\rtf1 linha 1\r\nlinha 2\r\nlinha 3 ç}", "J801FIM"}));
            // The CRC sequence in the validator's state/year/number, as J930 writes it.
            QCOMPARE(linhas(a, QStringLiteral("J932")), QStringList{"|J932|ANA||Contador|900|123|||SP|SP/2011/123|03022011|"});
            QVERIFY(linhas(a, QStringLiteral("J930")).contains(QStringLiteral("|J930|ANA||Contador|900|123|||SP|SP/2011/123|03022011|N|")));
            // The document in J801 contains two line ends, so this one record covers three
            // physical lines and the file has two lines more than records.
            QCOMPARE(a.linhasFisicas, a.registros.size() + 2);
        }
        if (forma == QLatin1String("R")) {
            QCOMPARE(a.doTipo(QStringLiteral("I012")).size(), 2);
            QCOMPARE(a.doTipo(QStringLiteral("I012"))[1].mid(0, 4), (QStringList{"I012", "2", "DIARIO AUXILIAR DE CLIENTES", "0"}));
            QCOMPARE(a.doTipo(QStringLiteral("I012"))[0].value(4).size(), 40);
            // The clients book lists the accounts of origin C, 28 characters wide; the general
            // journal, tied to no accounts, none.
            QStringList depoisDoPrimeiro, depoisDoSegundo;
            // An I015 belongs to the I012 read last. The counter tells under which of the two
            // books each one stands.
            int i012 = 0;
            for (const QStringList& c : a.registros) {
                if (c.value(0) == QLatin1String("I012")) ++i012;
                else if (c.value(0) == QLatin1String("I015")) (i012 == 1 ? depoisDoPrimeiro : depoisDoSegundo) << c.value(1);
            }
            QCOMPARE(depoisDoPrimeiro, QStringList());
            QCOMPARE(depoisDoSegundo, QStringList{"1.1.03                      "});
        }
        if (forma == QLatin1String("Z")) {
            // Each I550 field within what its I510 line declares.
            const auto i510 = a.doTipo(QStringLiteral("I510"));
            for (const QStringList& l : a.doTipo(QStringLiteral("I550"))) {
                // An I550 line has one value for each I510 line, with the record's name in front.
                // Value i + 1 therefore belongs to I510 line i.
                QCOMPARE(l.size(), i510.size() + 1);
                for (qsizetype i = 0; i < i510.size(); ++i)
                    if (i510[i].value(3) == QLatin1String("C"))
                        QVERIFY2(l[i + 1].size() <= i510[i].value(4).toInt(), qPrintable(i510[i].value(1) + u'=' + l[i + 1]));
            }
        }
        if (consolidada) {
            QCOMPARE(linhas(a, QStringLiteral("K100")).value(1),
                     QStringLiteral("|K100|01058|2|12345678|COMÉRCIO DEMONSTRAÇÃO LTDA - FILIAL CAMPINAS|60,0000|N|100,0000|01012023|31122023|"));
            QCOMPARE(linhas(a, QStringLiteral("K310")), QStringList{"|K310|1|150,00|D|"});
            QCOMPARE(linhas(a, QStringLiteral("K315")), QStringList{"|K315|2|2.1.01|150,00|C|"});
        }
    }


    // A group as accountants keep it: an inactive branch and an affiliate with entries of their own,
    // an entry between two branches of the set and one between a branch of the set and the head
    // office, which is left out. The book holds the branches of the set only, and its journal,
    // balances and balance sheet tell the same story.
    void livroDeFiliais()
    {
        // Company 4 will be the inactive branch and company 5 the affiliate. The next statement
        // ties them to company 1 as branches 3 and 4.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, TIPO_PESSOA, INSCRICAO_ESTADUAL, UF,"
                                      " CEP, FORMA_ESCRITURACAO_SPED, ID_PAIS) SELECT 4, 'FILIAL FECHADA', '12.345.678/0004-38', 'J',"
                                      " '333.444.555.666', 'RJ', '01001-000', 'G', 1058 FROM DUAL UNION ALL SELECT 5, 'COLIGADA SA',"
                                      " '98.765.432/0001-98', 'J', '444.555.666.777', 'MG', '01001-000', 'G', 1058 FROM DUAL"));
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.FILIAL (ID_FILIAL, CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL, CODIGO_FILIAL,"
                                      " COLIGADA, PADRAO, ATIVO) SELECT 3, 1, 4, 3, 0, 1, 0 FROM DUAL UNION ALL SELECT 4, 1, 5, 4, 1, 1, 1 FROM DUAL"));
        // Four cases in a row: 900100 lies wholly between branches 1 and 2, 900101 in the inactive
        // branch 3, 900102 in the affiliate 4, and 900103 has its debit in branch 1 and its credit
        // at the head office, given as a null branch.
        lanca(900100, QStringLiteral("2023-03-10"), {"100 500 D 1", "105 500 C 2"});
        lanca(900101, QStringLiteral("2023-04-10"), {"100 300 D 3", "108 300 C 3"});
        lanca(900102, QStringLiteral("2023-05-10"), {"101 700 D 4", "108 700 C 4"});
        lanca(900103, QStringLiteral("2023-06-10"), {"100 200 D 1", "105 200 C NULL"});
        // The helper writes entries and items alone. The daily totals, from which the balances are
        // taken, have to be rebuilt after the last entry and before the run.
        ecd::RefazSaldosDiarios();
        auto e = entrada();
        e.filiais = {QStringLiteral("1"), QStringLiteral("2")};
        // What the book itself breaks: 900103 half outside the set, and the year's closing entries,
        // posted at the head office, left out with it.
        const auto a = geraEVerifica(e, {"REGRA_VALIDACAO_DEB_DIF_CRED", "REGRA_VALIDACAO_VL_LCTO_CRED", "REGRA_VALIDA_ATIVO_PASSIVO_INI",
                                         "REGRA_VALIDA_ATIVO_PASSIVO_FIN", "REGRA_BALANCO_SALDO_INI", "REGRA_BALANCO_SALDO_FIN",
                                         "REGRA_REGISTRO_OBRIGATORIO_I350"});
        // Of 900103 the book keeps the debit of 2,00 alone, so its credits come to 0. All other
        // entries must balance, including 900100, whose two sides lie in different branches of the
        // set.
        QCOMPARE(lancamentosFechados(a), QStringList{"900103: VL_LCTO 200, débitos 200, créditos 0"});
        QCOMPARE(diarioContraSaldos(a), QStringList());
        // The filter keeps the entries added by this test. 900101 and 900102 have no item in
        // branch 1 or 2 and so must be missing.
        QCOMPARE(linhas(a, QStringLiteral("I200")).filter(QStringLiteral("|I200|9001")),
                 (QStringList{"|I200|900100|10032023|5|N| |", "|I200|900103|10062023|2|N| |"}));
        // The entities of the set's branches, none of the inactive branch or the affiliate.
        QCOMPARE(linhas(a, QStringLiteral("0007")), (QStringList{"|0007|SP||", "|0007|SP|111222333444|", "|0007|SP|222333444555|"}));
    }

    // Referential links as charts carry them: an ended link beside the current one, a referential
    // account valid beyond the period, one not yet valid, one ended inside it, an analytic account
    // without a link and a synthetic account that kept one. Each analytic account has at most
    // the one referential account valid in the period; a synthetic account none.
    void livroReferencial()
    {
        // The lowest and the highest key give two accounts to tell apart. With a single one, the
        // checks below could not show which of two links was chosen.
        const QString primeira = teste::umValor(QStringLiteral(
            "SELECT MIN(ID_PLANO_CONTAS_REFERENCIAL) FROM KELMA_FIS.PLANO_CONTAS_REFERENCIAL WHERE TIPO = 'A'"));
        const QString ultima = teste::umValor(QStringLiteral(
            "SELECT MAX(ID_PLANO_CONTAS_REFERENCIAL) FROM KELMA_FIS.PLANO_CONTAS_REFERENCIAL WHERE TIPO = 'A'"));
        auto codigo = [](const QString& id) {
            return teste::umValor(QStringLiteral("SELECT CODIGO FROM KELMA_FIS.PLANO_CONTAS_REFERENCIAL WHERE ID_PLANO_CONTAS_REFERENCIAL = ") + id);
        };
        // The three rows are copies with other dates and the same code as their source: 90001 runs
        // past the end of 2023, 90002 starts after it, and 90003 ends in the middle of the year.
        // That is why the checks ask for the code of primeira or ultima and not for one of a copy.
        for (const auto& [id, origem, inicio, fim] : {std::tuple{"90001", primeira, "'2014-01-01'", "'2030-12-31'"},
                                                     std::tuple{"90002", ultima, "'2024-01-01'", "NULL"},
                                                     std::tuple{"90003", ultima, "'2014-01-01'", "'2023-06-30'"}})
            db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.PLANO_CONTAS_REFERENCIAL (ID_PLANO_CONTAS_REFERENCIAL, CODIGO, DESCRICAO, TIPO,"
                                          " DATA_INICIO_VALIDADE, DATA_FIM_VALIDADE, COD_INSTITUICAO_RESPONSAVEL)"
                                          " SELECT %1, CODIGO, DESCRICAO, 'A', %3, %4, '1' FROM KELMA_FIS.PLANO_CONTAS_REFERENCIAL"
                                          " WHERE ID_PLANO_CONTAS_REFERENCIAL = %2")
                               .arg(QLatin1String(id), origem, QLatin1String(inicio), QLatin1String(fim)));
        // The old links of these accounts go away, so that each of 101 to 103 has just the link
        // added below and 104 has none.
        db::executaSql(QStringLiteral("DELETE FROM KELMA_FIS.CONTA_CONTABIL_REFERENCIAL WHERE CODIGO_CONTA_CONTABIL IN (101, 102, 103, 104)"));
        // Account 100 keeps its old link, ended in 2022, and gets a second one without an end
        // below. The file must show the second alone.
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.CONTA_CONTABIL_REFERENCIAL SET ANO_FIM = 2022 WHERE CODIGO_CONTA_CONTABIL = 100"));
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL_REFERENCIAL (CODIGO_CONTA_CONTABIL, ID_PLANO_CONTAS_REFERENCIAL)"
                                      " SELECT 100, %1 FROM DUAL UNION ALL SELECT 101, 90001 FROM DUAL UNION ALL SELECT 102, 90002 FROM DUAL"
                                      " UNION ALL SELECT 103, 90003 FROM DUAL UNION ALL SELECT 2, %1 FROM DUAL").arg(ultima));
        const auto a = geraEVerifica(entrada());
        // An I051 has no account of its own and belongs to the I050 before it, so the code of the
        // last I050 is remembered while reading.
        std::map<QString, QStringList> referenciais;
        QString conta;
        for (const QStringList& l : a.registros) {
            if (l.value(0) == QLatin1String("I050")) conta = l.value(5);
            else if (l.value(0) == QLatin1String("I051")) referenciais[conta] << l.value(2);
        }
        // Accounts expected to have no link are asked for with count, since the index operator
        // would create an empty entry and hide the difference.
        QCOMPARE(referenciais.count(QStringLiteral("1.1")), std::size_t(0));
        QCOMPARE(referenciais[QStringLiteral("1.1.01")], QStringList{codigo(ultima)});
        QCOMPARE(referenciais[QStringLiteral("1.1.02")], QStringList{codigo(primeira)});
        QCOMPARE(referenciais.count(QStringLiteral("1.1.03")), std::size_t(0));
        // A referential account that ended on 30/06/2023 was still valid for part of the period,
        // so its link is kept. The one that starts in 2024, on 1.1.03, is not.
        QCOMPARE(referenciais[QStringLiteral("1.1.04")], QStringList{codigo(ultima)});
        QCOMPARE(referenciais.count(QStringLiteral("1.2.01")), std::size_t(0));
    }


    // A chart of eight levels with segments of up to five digits, an analytic account at level 2,
    // an inactive account with movement and an active one under an inactive parent: every account
    // that moves is declared with its parents and levels; the summarized journal's book of banks
    // names its long account whole.
    void livroPlanoProfundo()
    {
        // Eight segments make this account level 8, the deepest of the test. Accounts 130 to 134
        // below are its chain of parents, one for each level from 3 to 7.
        const QString longa = QStringLiteral("1.1.05.001.0001.00001.01.00001");
        // key, code, parent, active
        const std::vector<std::tuple<int, QString, int, int>> contas{
            {130, "1.1.05", 2, 1}, {131, "1.1.05.001", 130, 1}, {132, "1.1.05.001.0001", 131, 1},
            {133, "1.1.05.001.0001.00001", 132, 1}, {134, "1.1.05.001.0001.00001.01", 133, 1},
            {135, longa, 134, 1}, {136, "1.3", 1, 1}, {137, "1.1.06", 2, 0}, {138, "1.1.07", 2, 0}, {139, "1.1.07.01", 138, 1}};
        // The key also serves as the account's number, and the description repeats the code, which
        // the J100 line expected below shows. The marks are filled by number, so the active flag
        // may stand before the parent in the statement.
        for (const auto& [id, cl, pai, ativa] : contas)
            db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CLASSIFICACAO,"
                                          " DESCRICAO, GRUPO_CONTAS, ATIVA, SEQUENCIAL_PAI, DATA_CRIACAO, ORIGEM_ANALITICA)"
                                          " VALUES (%1, 1, %1, '%2', 'CONTA %2', 1, %4, %3, '2015-01-01', 'B')").arg(id).arg(cl).arg(pai).arg(ativa));
        // Each entry moves one of the new analytic accounts, 135, 136, 137 and 139, against
        // account 105. All are balanced, so no rule of the file check has to be accepted below.
        lanca(900200, QStringLiteral("2023-02-10"), {"135 100 D 0", "105 100 C 0"});
        lanca(900201, QStringLiteral("2023-02-11"), {"136 200 D 0", "105 200 C 0"});
        lanca(900202, QStringLiteral("2023-02-12"), {"137 300 D 0", "105 300 C 0"});
        lanca(900203, QStringLiteral("2023-02-13"), {"139 400 D 0", "105 400 C 0"});
        ecd::RefazSaldosDiarios();
        const auto a = geraEVerifica(entrada());
        QCOMPARE(diarioContraSaldos(a), QStringList());
        QCOMPARE(aglutinacoesSemI052(a), QStringList());
        const QStringList i050 = linhas(a, QStringLiteral("I050"));
        for (const QString& l : {QStringLiteral("|01|S|7|1.1.05.001.0001.00001.01|1.1.05.001.0001.00001|"),
                                 QStringLiteral("|01|A|8|") + longa + QStringLiteral("|1.1.05.001.0001.00001.01|"),
                                 QStringLiteral("|01|A|2|1.3|1|"), QStringLiteral("|01|A|3|1.1.06|1.1|"),
                                 QStringLiteral("|01|S|3|1.1.07|1.1|"), QStringLiteral("|01|A|4|1.1.07.01|1.1.07|")})
            QVERIFY2(i050.filter(l).size() == 1, qPrintable(l));
        // The total line of level 7 opens at 0 and ends at 1, which are the 100 cents of entry
        // 900200 carried up from the account below it.
        QVERIFY(linhas(a, QStringLiteral("J100")).contains(
            QStringLiteral("|J100|1.1.05.001.0001.00001.01|T|7|1.1.05.001.0001.00001|A|CONTA 1.1.05.001.0001.00001.01|0|D|1|D| |")));

        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.EMPRESA SET FORMA_ESCRITURACAO_SPED = 'R' WHERE CODIGO_EMPRESA = 1"));
        auto e = entrada();
        // Marks books 1 and 3; the second is the one whose accounts the I015 lines below must
        // list.
        e.natureza[0] = e.natureza[2] = true;
        const auto r = geraEVerifica(e);
        QSet<QString> declaradas;
        for (const QStringList& l : r.doTipo(QStringLiteral("I050"))) declaradas.insert(l.value(5));
        QStringList bancos;
        // The I015 code is padded with spaces to a fixed width, so it is trimmed before it is
        // compared with the code in I050.
        for (const QStringList& l : r.doTipo(QStringLiteral("I015"))) {
            bancos << l.value(1).trimmed();
            QVERIFY2(declaradas.contains(l.value(1).trimmed()), qPrintable(l.value(1)));
        }
        QVERIFY2(bancos.contains(longa), qPrintable(bancos.join(u' ')));
    }


    // A year cut short by an event: its fiscal year, its closing and its book end on 30/06/2023, with
    // the result closed that day; the event's date is that day for a merger, the day after for an
    // inclusion in the Simples Nacional. The file's period is the book's.
    void livroSituacaoEspecial_data()
    {
        QTest::addColumn<int>("situacao");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("indicador");
        // With event 2 the date is the last day of the book and the indicator repeats the number.
        // With event 9 the date lies a day after the end and the field holds a blank.
        QTest::newRow("fusão") << 2 << "2023-06-30" << "2";
        QTest::newRow("inclusão no Simples Nacional") << 9 << "2023-07-01" << " ";
    }
    void livroSituacaoEspecial()
    {
        QFETCH(int, situacao);
        QFETCH(QString, data);
        QFETCH(QString, indicador);
        // The items go before the entries, because they are found through entries that must still
        // exist. Besides all that is later than 30/06, the entries of origin 9 after 01/01 go too,
        // so that the result is not closed twice when the new closing entry is written.
        db::executaSql(QStringLiteral("DELETE FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL WHERE ID_LANCAMENTO_CONTABIL IN"
                                      " (SELECT ID_LANCAMENTO_CONTABIL FROM KELMA_FIS.LANCAMENTO_CONTABIL WHERE DATA > '2023-06-30'"
                                      "  OR (ORIGEM = 9 AND DATA > '2023-01-01'))"));
        db::executaSql(QStringLiteral("DELETE FROM KELMA_FIS.LANCAMENTO_CONTABIL WHERE DATA > '2023-06-30' OR (ORIGEM = 9 AND DATA > '2023-01-01')"));
        // The new closing entry sums what is left of January to June, so it comes after the
        // deletions, and the daily totals are rebuilt after it.
        encerraResultado(900300, QStringLiteral("2023-01-01"), QStringLiteral("2023-06-30"));
        ecd::RefazSaldosDiarios();
        // Three tables carry the end of the year: the fiscal year, its closing and the ECD's
        // closing. This statement and the next two move them all to the same day.
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.CONFIGURACAO_EXERCICIO SET DATA_FINAL = '2023-06-30' WHERE ID_CONFIGURACAO_EXERCICIO = 2023"));
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.ENCERRAMENTO_EXERCICIO SET DATA_BASE = '2023-06-30', DATA_PROCESSO = '2023-06-30'"
                                      " WHERE ID_ENCERRAMENTO_EXERCICIO = 2023"));
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET DATA_FINAL = '2023-06-30', ECF_SIT_ESPECIAL = %1,"
                                      " ECD_DATA_SIT_ESP = '%2'").arg(situacao).arg(data));
        auto e = entrada();
        e.dataFinal = QDate(2023, 6, 30);
        const auto a = geraEVerifica(e);
        QCOMPARE(diarioContraSaldos(a), QStringList());
        // Field 0 is the record's name, so the period stands in fields 2 and 3 and the event's
        // indicator in field 10.
        const QStringList abertura = a.doTipo(QStringLiteral("0000")).value(0);
        QCOMPARE(abertura.mid(2, 2), (QStringList{"01012023", "30062023"}));
        QCOMPARE(abertura.value(10), indicador);
        QCOMPARE(linhas(a, QStringLiteral("I350")), QStringList{"|I350|30062023|"});
        QCOMPARE(a.doTipo(QStringLiteral("J900")).value(0).value(7), QStringLiteral("30062023"));
    }



    // One database, several companies: another company's daily totals on a day the company did
    // not post gives the company's book of daily trial balances no day without balances.
    void livroDeBalancetesEntreEmpresas()
    {
        // The entries of 05/05 move to the next day, which leaves that day without any posting of
        // company 1.
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.LANCAMENTO_CONTABIL SET DATA = '2023-05-06' WHERE DATA = '2023-05-05'"));
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CLASSIFICACAO,"
                                      " DESCRICAO, GRUPO_CONTAS, ATIVA) VALUES (201, 2, 201, '1.1.03', 'CLIENTES', 1, 1)"));
        ecd::RefazSaldosDiarios();
        // This total has no entry behind it and belongs to an account of company 2. It is put in
        // after the rebuild and makes 05/05 a day with totals in the table, though not for the
        // company of the book.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.SALDO_CONTA (CODIGO_CONTA_CONTABIL, DATA, ID_FILIAL, TOTAL_DEBITO, TOTAL_CREDITO)"
                                      " VALUES (201, '2023-05-05', 0, 50000, 0)"));
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.EMPRESA SET FORMA_ESCRITURACAO_SPED = 'B' WHERE CODIGO_EMPRESA = 1"));
        auto e = entrada();
        e.natureza[0] = true;
        const auto a = geraEVerifica(e);
        QVERIFY(linhas(a, QStringLiteral("I300")).filter(QStringLiteral("05052023")).isEmpty());
        // The year has 365 days. One of them, 05/05, has no balances of this company, which leaves
        // 364.
        QCOMPARE(a.quantidade(QStringLiteral("I300")), 364);
    }


    // Result accounts under inactive parents: costs and expenses (3.2) closed to new accounts while
    // its accounts still move, and an active account without movement under an inactive group (3.3).
    // The chart declares every parent, and the income statement has a line for each group that
    // still holds a balance or an active account, so that its levels add up.
    void livroContasSobPaiInativo()
    {
        // Both the group 3.2 and one account go inactive while the entries stay. All of 3.2.01 to
        // 3.2.03 are still expected in J150 below.
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.CONTA_CONTABIL SET ATIVA = 0 WHERE CODIGO_CONTA_CONTABIL IN (9, 112)"));
        // The values are key, code, description, active and parent. 3.3 is inactive but has an
        // active child; 3.4 is inactive with neither children nor movement, so it is the one that
        // must be missing from J150.
        for (const char* conta : {"140, '3.3', 'OUTRAS', 0, 7", "141, '3.3.01', 'OUTRAS RECEITAS', 1, 140", "142, '3.4', 'ANTIGAS', 0, 7"})
            db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CLASSIFICACAO, DESCRICAO, ATIVA,"
                                          " SEQUENCIAL_PAI, CODIGO_EMPRESA, GRUPO_CONTAS, DATA_CRIACAO) VALUES (%1, 1, 4, '2015-01-01')")
                               .arg(QString::fromUtf8(conta)));
        const auto a = geraEVerifica(entrada());
        const QStringList i050 = linhas(a, QStringLiteral("I050"));
        for (const QString& l : {QStringLiteral("|04|S|2|3.2|3|"), QStringLiteral("|04|S|2|3.3|3|"), QStringLiteral("|04|A|3|3.3.01|3.3|")})
            QVERIFY2(i050.filter(l).size() == 1, qPrintable(l));
        QStringList j150;
        for (const QStringList& l : a.doTipo(QStringLiteral("J150"))) j150 << l.value(2);
        // The whole list is compared in order: each group stands before its accounts, and each
        // code appears once.
        QCOMPARE(j150, (QStringList{"3", "3.1", "3.1.01", "3.1.02", "3.2", "3.2.01", "3.2.02", "3.2.03", "3.3", "3.3.01"}));
        QCOMPARE(aglutinacoesSemI052(a), QStringList());
    }



    // A chart whose codes begin with 0 (01 assets, 02 liabilities, 03 result): the balance sheet
    // places each line by the account's group, not by the code's first digit.
    void livroPlanoComZeroInicial()
    {
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.CONTA_CONTABIL SET CLASSIFICACAO = '0' || CLASSIFICACAO WHERE CODIGO_EMPRESA = 1"));
        const auto a = geraEVerifica(entrada());
        QStringList grupos;
        // Only the lines of level 1 are taken. Both codes start with 0, so the first digit could
        // not tell assets (A) from liabilities (P).
        for (const QStringList& j : a.doTipo(QStringLiteral("J100")))
            if (j.value(3) == QLatin1String("1")) grupos << j.value(1) + u' ' + j.value(5);
        QCOMPARE(grupos, (QStringList{"01 A", "02 P"}));
    }

    // The records of small known rows.
    void saldosMensais()
    {
        // An account with an opening of -150,50 and a January debit of 50 (head office).
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CLASSIFICACAO,"
                           " DESCRICAO, GRUPO_CONTAS, ATIVA, SEQUENCIAL_PAI, DATA_CRIACAO) VALUES (120, 1, 120, '1.1.10', 'TESTE',"
                           " 1, 1, 2, '2030-01-01')"));
        // A credit of 15050 cents dated before the year gives the account its opening balance,
        // without any entry in the journal.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.SALDO_CONTA (CODIGO_CONTA_CONTABIL, DATA, ID_FILIAL, TOTAL_DEBITO, TOTAL_CREDITO)"
                           " VALUES (120, '2022-06-01', 0, 0, 15050)"));
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.SALDO_CONTA (CODIGO_CONTA_CONTABIL, DATA, ID_FILIAL, TOTAL_DEBITO, TOTAL_CREDITO)"
                           " VALUES (120, '2023-01-10', 0, 5000, 0)"));
        auto e = entrada();
        // Starting on 15/01 puts the debit of 10/01 before the period. It joins the opening
        // balance: -150,50 + 50,00 = -100,50, shown as 100,5 C with no movement.
        e.dataInicial = QDate(2023, 1, 15);
        e.dataFinal = QDate(2023, 6, 20);
        // 0000 keeps the closing's year while the periods, J900 and I030's closing of the fiscal year take
        // the run's dates (a closing on 20/06 that no I350 shows).
        const auto a = geraEVerifica(e, {"REGRA_DT_INI_INICIO_MES", "REGRA_DT_FIN_FIM_MES", "período não contíguo", "o último período termina",
                                         "REGRA_IGUAL_DT_INI_REG0000", "REGRA_IGUAL_DT_FIN_REG0000", "REGRA_ENCERRAMENTO_EXERCICIO",
                                         "REGRA_REGISTRO_OBRIGATORIO_J005_FIM_EXERCICIO"});
        // The first and last periods are cut at the dates of the run; those between are whole
        // months.
        QCOMPARE(linhas(a, QStringLiteral("I150")),
                 (QStringList{"|I150|15012023|31012023|", "|I150|01022023|28022023|", "|I150|01032023|31032023|",
                              "|I150|01042023|30042023|", "|I150|01052023|31052023|", "|I150|01062023|20062023|"}));
        // 1.1.10 is no descendant of 1.1.1; created after the end, it shows the start date.
        QVERIFY(linhas(a, QStringLiteral("I050")).contains(QStringLiteral("|I050|15012023|01|A|3|1.1.10|1.1|TESTE|")));
        const QStringList i155 = linhas(a, QStringLiteral("I155"));
        QCOMPARE(i155.filter(QStringLiteral("|1.1.10|")).value(0), QStringLiteral("|I155|1.1.10||100,5|C|0|0|100,5|C|"));
        // One balance line for each of the six periods, although the account does not move in any
        // of them.
        QCOMPARE(i155.filter(QStringLiteral("|1.1.10|")).size(), 6);
    }

    // The same account and amounts as the test before, but over the whole year. The debit of 10/01
    // now falls inside the first month, which opens at 150,5 C, shows 50 as debit and ends at
    // 100,5 C.
    void debitoMensal()
    {
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CLASSIFICACAO,"
                           " DESCRICAO, GRUPO_CONTAS, ATIVA, SEQUENCIAL_PAI) VALUES (120, 1, 120, '1.1.10', 'TESTE', 1, 1, 2)"));
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.SALDO_CONTA (CODIGO_CONTA_CONTABIL, DATA, ID_FILIAL, TOTAL_DEBITO, TOTAL_CREDITO)"
                           " VALUES (120, '2022-06-01', 0, 0, 15050)"));
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.SALDO_CONTA (CODIGO_CONTA_CONTABIL, DATA, ID_FILIAL, TOTAL_DEBITO, TOTAL_CREDITO)"
                           " VALUES (120, '2023-01-10', 0, 5000, 0)"));
        // One-sided balances: the period's debits and the balance sheet do not match.
        const auto a = geraEVerifica(entrada(), {"REGRA_VALIDACAO_DEB_DIF_CRED", "REGRA_VALIDA_ATIVO_PASSIVO_INI", "REGRA_VALIDA_ATIVO_PASSIVO_FIN",
                                                        "REGRA_BALANCO_SALDO_INI", "REGRA_BALANCO_SALDO_FIN"});
        QCOMPARE(linhas(a, QStringLiteral("I155")).filter(QStringLiteral("|1.1.10|")).value(0),
                 QStringLiteral("|I155|1.1.10||150,5|C|50|0|100,5|C|"));
    }

    void lancamentoExtemporaneo()
    {
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.LANCAMENTO_CONTABIL (ID_LANCAMENTO_CONTABIL, CODIGO_EMPRESA, DATA, ORIGEM,"
                           " ID_HISTORICO, DOCUMENTO) VALUES (900001, 1, '2021-05-04', 1, 1, 'ATRASADO')"));
        // The debit has a null branch, which counts as the head office, and the credit is in
        // branch 2. The amounts are in cents, so 1234 appears in the file as 12,34.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.ITEM_LANCAMENTO_CONTABIL (ID_ITEM_LANCAMENTO, ID_LANCAMENTO_CONTABIL,"
                           " CODIGO_CONTA_CONTABIL, VALOR, TIPO, ID_FILIAL) SELECT 900001, 900001, 100, 1234, 'D', NULL FROM DUAL"
                           " UNION ALL SELECT 900002, 900001, 105, 1234, 'C', 2 FROM DUAL"));
        // This row attaches the entry of 2021 to the closing and holds the reason that later
        // appears as the text of its I250 line. Without it, an entry of that date would lie
        // outside the book.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.LANCAMENTO_EXTEMPORANEO (ID_LANCAMENTO_EXTEMPORANEO, ID_APURACAO_CONTABIL,"
                           " ID_LANCAMENTO_CONTABIL, MOTIVO) SELECT 1, ID_APURACAO_CONTABIL, 900001, 'ESQUECIDO'"
                           " FROM KELMA_FIS.APURACAO_CONTABIL"));
        // An entry whose debit is outside the branch set is not written.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.LANCAMENTO_CONTABIL (ID_LANCAMENTO_CONTABIL, CODIGO_EMPRESA, DATA, ORIGEM,"
                           " ID_HISTORICO, DOCUMENTO) VALUES (900002, 1, '2023-03-04', 1, 1, 'FORA')"));
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.ITEM_LANCAMENTO_CONTABIL (ID_ITEM_LANCAMENTO, ID_LANCAMENTO_CONTABIL,"
                           " CODIGO_CONTA_CONTABIL, VALOR, TIPO, ID_FILIAL) SELECT 900003, 900002, 100, 99, 'D', 2 FROM DUAL"
                           " UNION ALL SELECT 900004, 900002, 105, 99, 'C', 0 FROM DUAL"));
        auto e = entrada();
        // The empty item is skipped and the spaces around 1 are removed, which leaves the set of
        // branches 0 and 1.
        e.filiais = {QStringLiteral("0"), QString(), QStringLiteral(" 1 ")};
        // The late entry's credit is in a branch outside the set: the file holds its debit only.
        const auto a = geraEVerifica(e, {"REGRA_VALIDACAO_DEB_DIF_CRED", "REGRA_VALIDACAO_VL_LCTO_CRED", "REGRA_VALIDA_ATIVO_PASSIVO_INI",
                                         "REGRA_VALIDA_ATIVO_PASSIVO_FIN", "REGRA_BALANCO_SALDO_INI", "REGRA_BALANCO_SALDO_FIN"});
        const QStringList i200 = linhas(a, QStringLiteral("I200"));
        // The late entry comes first in the journal. It is dated on the last day of the book,
        // marked X, and carries its own date in the last field.
        QCOMPARE(i200.value(0), QStringLiteral("|I200|900001|31122023|12,34|X|04052021|"));
        QVERIFY(i200.filter(QStringLiteral("|900002|")).isEmpty());
        // Only the items of the branch set; the reason in HIST.
        QCOMPARE(linhas(a, QStringLiteral("I250")).value(0), QStringLiteral("|I250|1.1.01||12,34|D||101|ESQUECIDO||"));
        QCOMPARE(linhas(a, QStringLiteral("I250")).value(1).left(6), QStringLiteral("|I250|"));
        // The line after the debit must belong to another entry: the credit in branch 2 is not
        // written, even though its other half is.
        QVERIFY(linhas(a, QStringLiteral("I250")).value(1) != QStringLiteral("|I250|2.1.01||12,34|C||101|ESQUECIDO||"));
    }

    // An entry of an earlier year attached to the closing is journaled on the last day:
    // the balances move it there too, so January still opens with last year's closing.
    void extemporaneoNosSaldos()
    {
        // A first run without the late entry gives the values to compare with. Its records are
        // held in memory, so the second run may write over the same file.
        const auto antes = geraEVerifica(entrada());
        QCOMPARE(diarioContraSaldos(antes), QStringList());
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.LANCAMENTO_CONTABIL (ID_LANCAMENTO_CONTABIL, CODIGO_EMPRESA, DATA, ORIGEM,"
                           " ID_HISTORICO, DOCUMENTO) VALUES (900001, 1, '2022-05-04', 1, 1, 'ATRASADO')"));
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.ITEM_LANCAMENTO_CONTABIL (ID_ITEM_LANCAMENTO, ID_LANCAMENTO_CONTABIL,"
                           " CODIGO_CONTA_CONTABIL, VALOR, TIPO, ID_FILIAL) SELECT 900001, 900001, 100, 1234, 'D', 1 FROM DUAL"
                           " UNION ALL SELECT 900002, 900001, 105, 1234, 'C', 1 FROM DUAL"));
        // The suite's daily totals hold every entry on its own day.
        for (const QString& conta : {QStringLiteral("100"), QStringLiteral("105")}) {
            // Account 100 gets the debit and account 105 the credit, each on the entry's own day
            // and in branch 1, as the items above have them.
            const QString onde = QStringLiteral(" CODIGO_CONTA_CONTABIL = %1 AND DATA = '2022-05-04' AND ID_FILIAL = 1").arg(conta);
            const QString coluna = conta == QLatin1String("100") ? QStringLiteral("TOTAL_DEBITO") : QStringLiteral("TOTAL_CREDITO");
            // There may be no total for that account, day and branch yet. The row is added when
            // missing, and the amount is then added to whichever row is there, so an existing
            // total is kept.
            db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.SALDO_CONTA (CODIGO_CONTA_CONTABIL, DATA, ID_FILIAL)"
                                          " SELECT %1, '2022-05-04', 1 FROM DUAL WHERE NOT EXISTS"
                                          " (SELECT 1 FROM KELMA_FIS.SALDO_CONTA WHERE%2)").arg(conta, onde));
            db::executaSql(QStringLiteral("UPDATE KELMA_FIS.SALDO_CONTA SET %1 = %1 + 1234 WHERE%2").arg(coluna, onde));
        }
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.LANCAMENTO_EXTEMPORANEO (ID_LANCAMENTO_EXTEMPORANEO, ID_APURACAO_CONTABIL,"
                           " ID_LANCAMENTO_CONTABIL, MOTIVO) SELECT 1, ID_APURACAO_CONTABIL, 900001, 'ESQUECIDO'"
                           " FROM KELMA_FIS.APURACAO_CONTABIL"));
        const auto depois = geraEVerifica(entrada());
        QCOMPARE(diarioContraSaldos(depois), QStringList());
        QCOMPARE(linhas(depois, QStringLiteral("I200")).filter(QStringLiteral("|900001|")),
                 QStringList{"|I200|900001|31122023|12,34|X|04052022|"});
        const QStringList i155Antes = linhas(antes, QStringLiteral("I155")), i155Depois = linhas(depois, QStringLiteral("I155"));
        for (const QString& conta : {QStringLiteral("|1.1.01|"), QStringLiteral("|2.1.01|")}) {
            // Twelve months for each account. The first eleven must be the same in both runs,
            // opening balances included, although the daily totals hold the amount in May of the
            // year before.
            const QStringList a = i155Antes.filter(conta), d = i155Depois.filter(conta);
            QCOMPARE(d.size(), 12);
            QCOMPARE(d.mid(0, 11), a.mid(0, 11));
            const QStringList ultimoAntes = a.last().split(u'|'), ultimoDepois = d.last().split(u'|');
            // These lines are split as text and start with a bar, so part 0 is empty and part 1 is
            // the record's name. The debits are therefore part 6 here, and field 5 in a parsed
            // record.
            const int coluna = conta == QLatin1String("|1.1.01|") ? 6 : 7; // VL_DEB or VL_CRED
            // December alone grows, by exactly the 1234 cents of the entry: the debits of 1.1.01
            // and the credits of 2.1.01.
            QCOMPARE(centavos(ultimoDepois.value(coluna)) - centavos(ultimoAntes.value(coluna)), qint64(1234));
        }
    }

    // An entry of the period itself attached as late (its date is kept as typed in the
    // closing's search) stays one entry of the period: written once, with its reason,
    // and the journal still matches the balances.
    void extemporaneoDoProprioPeriodo()
    {
        // The entry with the lowest key in the year is taken, whichever it is. The test does not
        // depend on a fixed number of the demo data, but it does need at least one entry.
        db::Query primeiro(QStringLiteral("SELECT MIN(L.ID_LANCAMENTO_CONTABIL) FROM KELMA_FIS.LANCAMENTO_CONTABIL L"
                                          " WHERE L.CODIGO_EMPRESA = 1 AND L.DATA BETWEEN '2023-01-01' AND '2023-12-31'"));
        primeiro.abre();
        const qint64 numero = primeiro.inteiro(0);
        QVERIFY(numero > 0);
        const auto antes = geraEVerifica(entrada());
        const QStringList proprioAntes = linhas(antes, QStringLiteral("I200")).filter(QStringLiteral("|I200|%1|").arg(numero));
        QCOMPARE(proprioAntes.size(), 1);
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.LANCAMENTO_EXTEMPORANEO (ID_LANCAMENTO_EXTEMPORANEO, ID_APURACAO_CONTABIL,"
                                      " ID_LANCAMENTO_CONTABIL, MOTIVO) SELECT 1, ID_APURACAO_CONTABIL, %1, 'NO PERIODO'"
                                      " FROM KELMA_FIS.APURACAO_CONTABIL").arg(numero));
        const auto depois = geraEVerifica(entrada());
        // The I200 line must be the same text before and after: same date, no X and no second
        // copy. Only the history text of its items changes, which the last check looks for.
        QCOMPARE(linhas(depois, QStringLiteral("I200")).filter(QStringLiteral("|I200|%1|").arg(numero)), proprioAntes);
        QCOMPARE(diarioContraSaldos(depois), QStringList());
        // An equal number of items in both runs shows that none was written twice, once as an
        // entry of the period and once as a late one.
        QCOMPARE(linhas(depois, QStringLiteral("I250")).size(), linhas(antes, QStringLiteral("I250")).size());
        QVERIFY(!linhas(depois, QStringLiteral("I250")).filter(QStringLiteral("|NO PERIODO||")).isEmpty());
    }

    // An item of value zero moves nothing: it stays out of the journal, and so its
    // account, which has no other movement, needs no I050.
    void partidaDeValorZero()
    {
        // The account is inactive, so nothing but movement could bring it into the chart of the
        // file. The item of value zero must not count as such.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CLASSIFICACAO,"
                           " DESCRICAO, GRUPO_CONTAS, ATIVA, SEQUENCIAL_PAI) VALUES (120, 1, 120, '1.1.10', 'SEM MOVIMENTO', 1, 0, 2)"));
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.LANCAMENTO_CONTABIL (ID_LANCAMENTO_CONTABIL, CODIGO_EMPRESA, DATA, ORIGEM,"
                           " ID_HISTORICO, DOCUMENTO) VALUES (900040, 1, '2023-04-04', 1, 1, 'ZERO')"));
        // The entry balances without the third item: 300 on each side. The zero credit to account
        // 120 is the case under test.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.ITEM_LANCAMENTO_CONTABIL (ID_ITEM_LANCAMENTO, ID_LANCAMENTO_CONTABIL,"
                           " CODIGO_CONTA_CONTABIL, VALOR, TIPO, ID_FILIAL) SELECT 900041, 900040, 100, 300, 'D', 0 FROM DUAL"
                           " UNION ALL SELECT 900042, 900040, 105, 300, 'C', 0 FROM DUAL"
                           " UNION ALL SELECT 900043, 900040, 120, 0, 'C', 0 FROM DUAL"));
        const auto a = geraEVerifica(entrada());
        QCOMPARE(referenciasDoDiario(a), QStringList());
        QVERIFY(linhas(a, QStringLiteral("I050")).filter(QStringLiteral("|1.1.10|")).isEmpty());
        QVERIFY(linhas(a, QStringLiteral("I250")).filter(QStringLiteral("|1.1.10|")).isEmpty());
        QCOMPARE(linhas(a, QStringLiteral("I200")).filter(QStringLiteral("|900040|")), QStringList{"|I200|900040|04042023|3|N| |"});
    }

    // A plain history is one I075 line; one that carries the entry's number gives a line per
    // item, under a code no plain history can have (here a plain history's code is the item's key).
    void historicosDoI075()
    {
        // The last column set to 1 makes this history carry the entry's number, so each of its
        // items gets an I075 line of its own.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.HISTORICO (ID_HISTORICO, CODIGO_HISTORICO, DESCRICAO, ENVIA_NUM_LANC_ECD)"
                           " VALUES (4, 104, 'FRETE PAGO', 1)"));
        // Two histories share the code 900011, one with the flag at 0 and one with it null; both
        // count as plain. The code is also the key of an item added below, which would clash if
        // item lines used the bare key.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.HISTORICO (ID_HISTORICO, CODIGO_HISTORICO, DESCRICAO, ENVIA_NUM_LANC_ECD)"
                           " SELECT 5, 900011, 'DEVOLUÇÃO', 0 FROM DUAL UNION ALL SELECT 6, 900011, 'DEVOLUÇÃO DE VENDA', NULL FROM DUAL"));
        for (const char* valores : {"900010, 1, '2023-06-10', 1, 4, 'NF 12', 'ROTA <SUL>'", "900020, 1, '2023-06-11', 1, 5, 'NF 13', NULL",
                                    "900030, 1, '2023-06-12', 1, 6, 'NF 14', NULL"})
            db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.LANCAMENTO_CONTABIL (ID_LANCAMENTO_CONTABIL, CODIGO_EMPRESA, DATA, ORIGEM,"
                                          " ID_HISTORICO, DOCUMENTO, COMPLEMENTO) VALUES (%1)").arg(QString::fromUtf8(valores)));
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.ITEM_LANCAMENTO_CONTABIL (ID_ITEM_LANCAMENTO, ID_LANCAMENTO_CONTABIL,"
                           " CODIGO_CONTA_CONTABIL, VALOR, TIPO, ID_FILIAL, COMPLEMENTO) SELECT 900011, 900010, 100, 500, 'D', NULL,"
                           " 'ITEM A' FROM DUAL UNION ALL SELECT 900012, 900010, 105, 500, 'C', 0, 'ITEM B' FROM DUAL"
                           " UNION ALL SELECT 900021, 900020, 100, 700, 'D', 0, NULL FROM DUAL"
                           " UNION ALL SELECT 900022, 900020, 108, 700, 'C', 0, NULL FROM DUAL"
                           " UNION ALL SELECT 900031, 900030, 100, 800, 'D', 0, NULL FROM DUAL"
                           " UNION ALL SELECT 900032, 900030, 108, 800, 'C', 0, NULL FROM DUAL"));
        const auto a = geraEVerifica(entrada());
        QCOMPARE(referenciasDoDiario(a), QStringList());
        const QStringList i075 = linhas(a, QStringLiteral("I075"));
        QCOMPARE(i075.filter(QStringLiteral("|I075|101|")).size(), 1);
        // Of the two descriptions under one code a single line is written, with the text of the
        // first history.
        QCOMPARE(i075.filter(QStringLiteral("|I075|900011|")), QStringList{"|I075|900011|DEVOLUÇÃO|"});
        QVERIFY(i075.contains(QStringLiteral("|I075|I900011|FRETE PAGO NF 12 ROTA SUL - ITEM A|")));
        QVERIFY(i075.contains(QStringLiteral("|I075|I900012|FRETE PAGO NF 12 ROTA SUL - ITEM B|")));
        QVERIFY(i075.filter(QStringLiteral("|I075|104|")).isEmpty());
        const QStringList i250 = linhas(a, QStringLiteral("I250"));
        QVERIFY(i250.contains(QStringLiteral("|I250|1.1.01||5|D||I900011| ||")));
        // Entries 900020 and 900030 have two items each, and all four point to the one plain line.
        QCOMPARE(i250.filter(QStringLiteral("||900011| ||")).size(), 4);
    }

    // The consolidation's routine maps every account of the same code, synthetic ones too; the
    // consolidated chart maps only its analytic accounts (K210 under a synthetic K200 is refused).
    void mapeamentoSoDeContaAnalitica()
    {
        ecd::TornaConsolidada();
        // Company 2's accounts stand in for its chart: 1.1 (synthetic) and 1.1.01 (analytic) each mapped.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.ECD_CONTA_CONSOLIDADA (ID_ECD_CONTA_CONSOLIDADA, ID_APURACAO_CONTABIL,"
                                      " CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA_CONSOLIDADA)"
                                      " SELECT 1, ID_APURACAO_CONTABIL, 2, 2, 2 FROM KELMA_FIS.APURACAO_CONTABIL"
                                      " UNION ALL SELECT 2, ID_APURACAO_CONTABIL, 100, 2, 101 FROM KELMA_FIS.APURACAO_CONTABIL"));
        const auto a = geraEVerifica(entrada());
        QStringList k210;
        // K210 names no consolidated account, so the one of the K200 above it is remembered and
        // put in front: "1.1.01>2:1.1.02" is account 1.1.02 of company 2 mapped to 1.1.01.
        QString conta;
        for (const QStringList& c : a.registros) {
            if (c.value(0) == QLatin1String("K200")) conta = c.value(4);
            else if (c.value(0) == QLatin1String("K210")) k210 << conta + u'>' + c.value(1) + u':' + c.value(2);
        }
        QVERIFY2(k210.contains(QStringLiteral("1.1.01>2:1.1.02")), qPrintable(k210.join(u' ')));
        // The pattern is tied to the start and ends with the separator, so it finds mappings of
        // 1.1 itself and not those of 1.1.01.
        QVERIFY2(k210.filter(QRegularExpression(QStringLiteral("^1\\.1>"))).isEmpty(), qPrintable(k210.join(u' ')));
    }

    // I075 of a journal comes from its item stream; a ledger's (form Z) from its own statement.
    // Both list the same lines, in each layout's shape: histories that carry the entry's
    // number on a branch outside the set and on an item of value zero, a late entry's items
    // whose keys fall between the period's, a history used only by a late entry.
    void i075DoFluxoComoDaConsulta_data()
    {
        QTest::addColumn<QString>("versao");
        QTest::addColumn<QStringList>("esperadas");
        // In layout 9.00 a history with the entry's number gives one line per item. Parts without
        // text leave their spaces behind, as in "NF 9  -". 8.00 has one plain line for that
        // history, and 6.00 leaves out late entries, so history 107, used by one of them alone, is
        // missing.
        QTest::newRow("9.00") << "9.00"
                              << QStringList{"|I075|105|PLANO A|", "|I075|107|SO NO ATRASO|",
                                             "|I075|I900011|FRETE PAGO NF 12 ROTA SUL - ITEM A|",
                                             "|I075|I900014|FRETE PAGO NF 9  -|", "|I075|I900015|FRETE PAGO NF 9  -|",
                                             "|I075|I900016|FRETE PAGO NF 12 ROTA SUL -|"};
        QTest::newRow("8.00") << "8.00" << QStringList{"|I075|104|FRETE PAGO|", "|I075|105|PLANO A|", "|I075|107|SO NO ATRASO|"};
        QTest::newRow("6.00 sem extemporâneos") << "6.00" << QStringList{"|I075|104|FRETE PAGO|", "|I075|105|PLANO A|"};
    }
    void i075DoFluxoComoDaConsulta()
    {
        QFETCH(QString, versao);
        QFETCH(QStringList, esperadas);
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.HISTORICO (ID_HISTORICO, CODIGO_HISTORICO, DESCRICAO, ENVIA_NUM_LANC_ECD)"
                                      " SELECT 4, 104, 'FRETE PAGO', 1 FROM DUAL UNION ALL SELECT 5, 105, 'PLANO A', 0 FROM DUAL"
                                      " UNION ALL SELECT 7, 107, 'SO NO ATRASO', 0 FROM DUAL"));
        // Two entries of June 2023 and two of 2021. The latter two are attached to the closing
        // further down, the second without a reason.
        for (const char* valores : {"900010, 1, '2023-06-10', 1, 4, 'NF 12', 'ROTA <SUL>'", "900020, 1, '2023-06-11', 1, 5, 'NF 13', NULL",
                                    "900050, 1, '2021-05-04', 1, 4, 'NF 9', NULL", "900060, 1, '2021-05-05', 1, 7, 'NF 8', NULL"})
            db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.LANCAMENTO_CONTABIL (ID_LANCAMENTO_CONTABIL, CODIGO_EMPRESA, DATA, ORIGEM,"
                                          " ID_HISTORICO, DOCUMENTO, COMPLEMENTO) VALUES (%1)").arg(QString::fromUtf8(valores)));
        // Branch 2 is outside the set; item 900013 is of value zero; 900014 and 900015 are late.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.ITEM_LANCAMENTO_CONTABIL (ID_ITEM_LANCAMENTO, ID_LANCAMENTO_CONTABIL,"
                                      " CODIGO_CONTA_CONTABIL, VALOR, TIPO, ID_FILIAL, COMPLEMENTO)"
                                      " SELECT 900011, 900010, 100, 500, 'D', 1, 'ITEM A' FROM DUAL"
                                      " UNION ALL SELECT 900012, 900010, 105, 500, 'C', 2, 'ITEM B' FROM DUAL"
                                      " UNION ALL SELECT 900013, 900010, 105, 0, 'C', 0, NULL FROM DUAL"
                                      " UNION ALL SELECT 900016, 900010, 105, 500, 'C', NULL, NULL FROM DUAL"
                                      " UNION ALL SELECT 900021, 900020, 100, 700, 'D', 0, NULL FROM DUAL"
                                      " UNION ALL SELECT 900022, 900020, 108, 700, 'C', 2, NULL FROM DUAL"
                                      " UNION ALL SELECT 900014, 900050, 100, 300, 'D', 0, NULL FROM DUAL"
                                      " UNION ALL SELECT 900015, 900050, 105, 300, 'C', 1, NULL FROM DUAL"
                                      " UNION ALL SELECT 900061, 900060, 100, 40, 'D', 0, NULL FROM DUAL"
                                      " UNION ALL SELECT 900062, 900060, 105, 40, 'C', 2, NULL FROM DUAL"));
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.LANCAMENTO_EXTEMPORANEO (ID_LANCAMENTO_EXTEMPORANEO, ID_APURACAO_CONTABIL,"
                                      " ID_LANCAMENTO_CONTABIL, MOTIVO) SELECT 1, ID_APURACAO_CONTABIL, 900050, 'ESQUECIDO'"
                                      " FROM KELMA_FIS.APURACAO_CONTABIL UNION ALL SELECT 2, ID_APURACAO_CONTABIL, 900060, NULL"
                                      " FROM KELMA_FIS.APURACAO_CONTABIL"));
        const ecd::LayoutEcd& layout = versao == QLatin1String("9.00")   ? ecd::LayoutEcd::versao900()
                                       : versao == QLatin1String("8.00") ? ecd::LayoutEcd::versao800()
                                                                         : ecd::LayoutEcd::versao600();
        // One run in the given form, returning its I075 lines. It builds its own generator because
        // the class's gera is tied to the 9.00 layout, and it names the file after the form, so
        // the two runs do not share one.
        auto i075 = [&](const QString& forma) {
            db::Query f(QStringLiteral("UPDATE KELMA_FIS.EMPRESA SET FORMA_ESCRITURACAO_SPED = :f WHERE CODIGO_EMPRESA = 1"));
            f.bindTexto(QStringLiteral("f"), forma);
            f.executa();
            auto e = entrada();
            e.filiais = {QStringLiteral("0"), QStringLiteral("1")};
            // The ledger needs its book marked, the twelfth box; the journal runs with none.
            e.natureza[11] = forma == QLatin1String("Z");
            e.caminho = pasta_->filePath(QStringLiteral("ECD_%1.txt").arg(forma));
            InteracaoRoteiro ui;
            ecd::GeradorEcd g(layout, ui);
            const auto r = g.gera(e);
            [&] {
                QVERIFY2(r.gerado && r.totalizadoresSubstituidos, qPrintable(ui.mensagens.join(u'\n')));
                QVERIFY(!QFile::exists(r.nomes.trabalho));
            }();
            const auto a = teste::ArquivoSped::le(r.nomes.final);
            // The lines placed by the second pass are counted where they stand.
            [&] {
                // The number of all lines in 9999 must count the I075 lines too, wherever in the
                // process they were added.
                QCOMPARE(qint64(a.registros.size()), a.doTipo(QStringLiteral("9999")).value(0).value(1).toLongLong());
                qint64 noBlocoI = 0;
                for (const QStringList& c : a.registros) noBlocoI += c.value(0).startsWith(u'I') ? 1 : 0;
                // I990 counts the records of its block, itself included, so the loop adds all
                // names that start with I.
                QCOMPARE(a.doTipo(QStringLiteral("I990")).value(0).value(1).toLongLong(), noBlocoI);
                const qint64 n = a.quantidade(QStringLiteral("I075"));
                QVERIFY(n > 0);
                // The record 9900 for I075 must state the number of lines found. Its fields are
                // compared whole, so a second, different count would not be taken for it.
                QVERIFY(a.doTipo(QStringLiteral("9900")).contains(QStringList{"9900", "I075", QString::number(n)}));
                // Together, after the chart and before the cost centres and balances.
                const qsizetype primeiro = a.registros.indexOf(a.doTipo(QStringLiteral("I075")).value(0));
                // The lines must follow one another without a gap. The two checks after this loop
                // look at the neighbours on either side.
                for (qsizetype k = primeiro; k < primeiro + n; ++k) QCOMPARE(a.registros[k].value(0), QStringLiteral("I075"));
                QVERIFY(QStringList({"I050", "I051", "I052"}).contains(a.registros[primeiro - 1].value(0)));
                QVERIFY(QStringList({"I100", "I150"}).contains(a.registros[primeiro + n].value(0)));
            }();
            return linhas(a, QStringLiteral("I075"));
        };
        const QStringList diario = i075(QStringLiteral("G"));
        // The two ways of getting the lines are compared in order, not as sets, so a difference in
        // sorting also fails.
        QCOMPARE(diario, i075(QStringLiteral("Z")));
        for (const QString& l : esperadas) QVERIFY2(diario.contains(l), qPrintable(l));
        // Item 900012 is in branch 2, outside the set, and 900013 has value zero. Neither key may
        // appear, with or without the letter in front.
        QVERIFY(diario.filter(QStringLiteral("900012")).isEmpty());
        QVERIFY(diario.filter(QStringLiteral("900013")).isEmpty());
        // The four item lines stand together in the order of their keys. 900014 and 900015 belong
        // to the late entry and must fall between 900011 and 900016 of the period's entry.
        if (versao == QLatin1String("9.00"))
            QCOMPARE(diario.mid(diario.indexOf(esperadas[2]), 4), esperadas.mid(2));
    }

    void signatarios()
    {
        // The attorney equal to the accountant is listed once.
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET ECF_PROCURADOR_NOME = ECF_CONTADOR_NOME,"
                           " ECF_PROCURADOR_CNPJ_CPF = ECF_CONTADOR_CNPJ_CPF, ECF_PROCURADOR_COD_QUALIF = ECF_CONTADOR_COD_QUALIF,"
                           " ID_ECF_PROC_COD_QUALIFICACAO = ID_ECF_COD_QUALIFICACAO, ECF_PROCURADOR_CRC = ECF_CONTADOR_CRC,"
                           " ECF_PROCURADOR_CRC_UF = ECF_CONTADOR_CRC_UF, ECF_PROCURADOR_CRC_DATA = ECF_CONTADOR_CRC_DATA,"
                           " ECF_PROCURADOR_EMAIL = ECF_CONTADOR_EMAIL, ECF_PROCURADOR_FONE = ECF_CONTADOR_FONE,"
                           " ECF_PROCURADOR_RESP_LEGAL = ECF_CONTADOR_RESP_LEGAL"));
        const auto a = geraEVerifica(entrada());
        // The list is compared as a whole, so a second J930 for the attorney would fail. For this
        // the attorney's data above are copied from the accountant field by field.
        QCOMPARE(linhas(a, QStringLiteral("J930")),
                 QStringList{"|J930|MARIA CONTADORA|12345678909|Contador|900|1SP123456|maria@exemplo.com.br|1133334444|SP|"
                             "SP/2012/1SP123456|15032012|N|"});
        QCOMPARE(linhas(a, QStringLiteral("0007")).value(0), QStringLiteral("|0007|SP||"));
        QVERIFY(linhas(a, QStringLiteral("0000")).value(0).startsWith(
            QStringLiteral("|0000|LECD|01012023|31122023|COMÉRCIO DEMONSTRAÇÃO LTDA|12345678000195|SP|111222333444|3550308|998877| |")));
    }

    // The company's name is the same in 0000, I030 and J900, also past 100 characters.
    void nomeEmpresarialIgual()
    {
        // 9 characters and 111 times X give 120, and none of the three records may cut the name.
        const QString nome = QStringLiteral("COMÉRCIO ") + QString(111, u'X');
        db::Query q(QStringLiteral("UPDATE KELMA_FIS.EMPRESA SET RAZAO_SOCIAL = :n WHERE CODIGO_EMPRESA = 1"));
        q.bindTexto(QStringLiteral("n"), nome);
        q.executa();
        const auto a = geraEVerifica(entrada());
        QCOMPARE(a.doTipo(QStringLiteral("0000")).value(0).value(4), nome);
        QCOMPARE(a.doTipo(QStringLiteral("I030")).value(0).value(5), nome);
        QCOMPARE(a.doTipo(QStringLiteral("J900")).value(0).value(4), nome);
    }

    void demonstracoes()
    {
        const auto a = geraEVerifica(entrada());
        // One closing in the period and one in the year before: J150 opens with the year before's values.
        QCOMPARE(a.quantidade(QStringLiteral("J005")), 1);
        QCOMPARE(linhas(a, QStringLiteral("J005")).value(0), QStringLiteral("|J005|01012023|31122023|1| |"));
        QVERIFY(a.quantidade(QStringLiteral("J150")) > 0);
        // A line of detail needs an opening or a final value other than zero. Lines of total may
        // have zero in both.
        for (const QStringList& j : a.doTipo(QStringLiteral("J100"))) QVERIFY(j.value(2) == QLatin1String("T") || j.value(7) != QLatin1String("0") || j.value(9) != QLatin1String("0"));
        // Field 4 is the parent. The first line is the top of the tree and has none, and the
        // second already hangs below it.
        QCOMPARE(a.doTipo(QStringLiteral("J100")).value(0).value(4), QString());
        QCOMPARE(a.doTipo(QStringLiteral("J100")).value(1).value(4), QStringLiteral("1"));
    }

    // The result balances of J150 come from the daily totals and the closing entries: they are
    // the balances the suite's routine sums from every item, for a year with its closing entries
    // and for the year before it.
    void saldosDeResultadoDosTotaisDiarios_data()
    {
        QTest::addColumn<int>("ano");
        QTest::newRow("2023") << 2023;
        QTest::newRow("2022") << 2022;
    }
    void saldosDeResultadoDosTotaisDiarios()
    {
        QFETCH(int, ano);
        // Reads the working rows that a calculation left under keys 20 and 21 and deletes them.
        // The deletion lets the second calculation start from nothing, so rows of the first cannot
        // pass for its own. Sorting by key and code makes the two lists comparable line by line.
        auto chaves = [] {
            QStringList r;
            db::Query q(QStringLiteral("SELECT CHAVE, CARACTER, DATA, NUMERO FROM KELMA.CLAUSULA_IN WHERE CHAVE IN (20, 21)"
                                       " ORDER BY CHAVE, CARACTER"));
            for (q.abre(); !q.eof(); q.proximo())
                r << QStringLiteral("%1 %2 %3 %4").arg(q.texto(0), q.texto(1), q.data(2).toString(Qt::ISODate)).arg(q.inteiro(3));
            db::executaSql(QStringLiteral("DELETE FROM KELMA.CLAUSULA_IN WHERE CHAVE IN (20, 21)"));
            return r;
        };
        const QDate inicio(ano, 1, 1), fim(ano, 12, 31);
        // The first result is summed from all items. It serves as the measure for the second,
        // which is made from the daily totals under the same keys.
        suite::Rotinas::saldoContaDre(inicio, fim, 1);
        const QStringList dosItens = chaves();
        ecd::SaldosResultadoEcd(inicio, fim, 1, suite::PlanoComElosSemSeparador());
        const QStringList dosTotais = chaves();
        // At least one balance must differ from zero. Otherwise two lists of zeros, or two empty
        // ones, would be equal and show nothing.
        QVERIFY(std::any_of(dosItens.begin(), dosItens.end(), [](const QString& l) { return !l.endsWith(QLatin1String(" 0")); }));
        QCOMPARE(dosTotais, dosItens);
    }

    // Consolidation as the suite sets it up (the closing's company listed, another company
    // mapped by code), an account with eliminations of both kinds against two counterparts,
    // and a mapping of the company onto itself left by an earlier set-up.
    void consolidacao()
    {
        // Accounts 201 and 202 of company 2 have the codes 1.1.03 and 2.1.01, which company 1 uses
        // as well. The mapping by code rests on this.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CLASSIFICACAO,"
                                      " DESCRICAO, GRUPO_CONTAS, ATIVA) VALUES (201, 2, 201, '1.1.03', 'CLIENTES', 1, 1)"));
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CLASSIFICACAO,"
                                      " DESCRICAO, GRUPO_CONTAS, ATIVA) VALUES (202, 2, 202, '2.1.01', 'FORNECEDORES', 2, 1)"));
        // A debit of 500,00 here and a credit of the same amount below: company 2's balances add
        // up to zero, which the check of the aggregated values relies on.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.SALDO_CONTA (CODIGO_CONTA_CONTABIL, DATA, ID_FILIAL, TOTAL_DEBITO, TOTAL_CREDITO)"
                                      " VALUES (201, '2023-05-05', 0, 50000, 0)"));
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.SALDO_CONTA (CODIGO_CONTA_CONTABIL, DATA, ID_FILIAL, TOTAL_DEBITO, TOTAL_CREDITO)"
                                      " VALUES (202, '2023-05-05', 0, 0, 50000)"));
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET ESCRITURACAO_CONSOLIDADA = 1"));
        // The routine is called once for each company of the group, first for the closing's own
        // and then for the one to be mapped.
        suite::Rotinas::geraEmpresaConsolidada(id_, 1, QDate(2023, 1, 1), QDate(2023, 12, 31));
        suite::Rotinas::geraEmpresaConsolidada(id_, 2, QDate(2023, 1, 1), QDate(2023, 12, 31));
        // A mapping of account 102 to itself. If it were followed, company 1's balance would be
        // counted twice in K300 and the value compared below would not match.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.ECD_CONTA_CONSOLIDADA (ID_ECD_CONTA_CONSOLIDADA, ID_APURACAO_CONTABIL,"
                                      " CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA_CONSOLIDADA)"
                                      " SELECT 900, ID_APURACAO_CONTABIL, 102, 1, 102 FROM KELMA_FIS.APURACAO_CONTABIL"));
        // Net of both kinds, account 102 eliminates 100 + 50 - 30 = 120,00 D. By counterpart the
        // sides turn round: account 105 gets 150,00 C and account 104 gets 30,00 D, and 120 - 150
        // + 30 = 0.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.ECD_VALOR_ELIMINADO (ID_ECD_VALOR_ELIMINADO, ID_APURACAO_CONTABIL,"
                                      " CODIGO_CONTA_CONTABIL, EMPRESA_PARTICIPANTE, CONTRA_PARTIDA, VALOR, TIPO)"
                                      " SELECT 1, ID_APURACAO_CONTABIL, 102, 2, 105, 10000, 'D' FROM KELMA_FIS.APURACAO_CONTABIL"
                                      " UNION ALL SELECT 2, ID_APURACAO_CONTABIL, 102, 2, 105, 5000, 'D' FROM KELMA_FIS.APURACAO_CONTABIL"
                                      " UNION ALL SELECT 3, ID_APURACAO_CONTABIL, 102, 2, 104, 3000, 'C' FROM KELMA_FIS.APURACAO_CONTABIL"));
        // Company 1's own balance is read from the daily totals up to the end of the year, so the
        // expected value follows the demo data and does not have to be written here.
        const qint64 saldo102 = teste::umValor(QStringLiteral("SELECT SUM(TOTAL_DEBITO - TOTAL_CREDITO) FROM KELMA_FIS.SALDO_CONTA"
                                                              " WHERE CODIGO_CONTA_CONTABIL = 102 AND DATA <= '2023-12-31'")).toLongLong();
        const auto a = geraEVerifica(entrada());
        // Starts at a value other than zero, so the zero compared below must have been put there
        // by the check.
        qint64 agregado = -1;
        QCOMPARE(regrasDoBlocoK(a, agregado), QStringList());
        // Both trial balances add up to zero, and so do the aggregated values.
        QCOMPARE(agregado, qint64(0));
        const QStringList k300 = linhas(a, QStringLiteral("K300")).filter(QStringLiteral("|1.1.03|"));
        QCOMPARE(k300.size(), 1);
        // The amount is written without a sign and the letter tells the side. To company 1's
        // balance are added the 50000 cents of company 2's account of the same code.
        QCOMPARE(k300[0].split(u'|').mid(3, 4), (QStringList{db::Montante::deCentavos(std::llabs(saldo102 + 50000)).duasCasas(),
                                                             saldo102 + 50000 < 0 ? "C" : "D", "120,00", "D"}));
        QCOMPARE(linhas(a, QStringLiteral("K310")), QStringList{"|K310|1|120,00|D|"});
        QCOMPARE(linhas(a, QStringLiteral("K315")), (QStringList{"|K315|2|2.1.01|150,00|C|", "|K315|2|1.2.01|30,00|D|"}));
        QCOMPARE(linhas(a, QStringLiteral("K100")).size(), 2);
        QVERIFY(linhas(a, QStringLiteral("K210")).contains(QStringLiteral("|K210|2|1.1.03|")));
    }

    // Without a closing of the year before, the income statement opens at zero.
    void demonstracaoSemExercicioAnterior()
    {
        // The closing of 2022 is cancelled, not deleted: a date of cancellation is enough for the
        // statement to ignore it.
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.ENCERRAMENTO_EXERCICIO SET DATA_CANCELAMENTO = DATA_BASE"
                                      " WHERE ID_ENCERRAMENTO_EXERCICIO = 2022"));
        const auto j150 = geraEVerifica(entrada()).doTipo(QStringLiteral("J150"));
        QVERIFY(!j150.isEmpty());
        // The opening values are all expected to be zero, so the final ones are watched too. At
        // least one must hold an amount, or an empty statement would pass.
        bool comValor = false;
        for (const QStringList& j : j150) {
            QCOMPARE(j.mid(7, 2), (QStringList{"0", "D"}));
            comValor = comValor || j.value(9) != QLatin1String("0");
        }
        QVERIFY(comValor);
    }

    // A year without entries still closes: I350 at the closing date with the (zero) balances
    // of the active result accounts; without any such account the file is refused.
    void exercicioSemLancamentos()
    {
        // The new year needs its fiscal year and a closing of that year, and the ECD's closing is
        // then moved to the same dates. The demo entries do not reach 2024, so the book has none.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.CONFIGURACAO_EXERCICIO (ID_CONFIGURACAO_EXERCICIO, CODIGO_EMPRESA,"
                                      " DATA_INICIO, DATA_FINAL) VALUES (2024, 1, '2024-01-01', '2024-12-31')"));
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.ENCERRAMENTO_EXERCICIO (ID_ENCERRAMENTO_EXERCICIO,"
                                      " ID_CONFIGURACAO_EXERCICIO, DATA_BASE, DATA_PROCESSO) VALUES (2024, 2024, '2024-12-31', '2024-12-31')"));
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET DATA_INICIAL = '2024-01-01', DATA_FINAL = '2024-12-31'"));
        auto e = entrada();
        e.dataInicial = QDate(2024, 1, 1);
        e.dataFinal = QDate(2024, 12, 31);
        const auto a = geraEVerifica(e);
        QCOMPARE(a.quantidade(QStringLiteral("I200")), 0);
        QCOMPARE(linhas(a, QStringLiteral("I350")), QStringList{"|I350|31122024|"});
        // All five result accounts are listed in order with a balance of zero, since without any
        // movement the active accounts are what fills the record.
        QCOMPARE(linhas(a, QStringLiteral("I355")),
                 (QStringList{"|I355|3.1.01||0|D|", "|I355|3.1.02||0|D|", "|I355|3.2.01||0|D|", "|I355|3.2.02||0|D|",
                              "|I355|3.2.03||0|D|"}));
        QCOMPARE(referenciasDoDiario(a), QStringList());
        for (const QString& c : {QStringLiteral("3.1.01"), QStringLiteral("3.2.03")})
            QVERIFY2(!linhas(a, QStringLiteral("I050")).filter(u'|' + c + u'|').isEmpty(), qPrintable(c));

        // With all accounts of group 4 inactive, nothing is left to write under the closing date.
        // The rest of the data is that of the run which succeeded above.
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.CONTA_CONTABIL SET ATIVA = 0 WHERE GRUPO_CONTAS = 4"));
        InteracaoRoteiro ui;
        try {
            gera(e, ui);
            QFAIL("a geração deveria ser recusada");
        } catch (const ecd::ErroGeracaoEcd& erro) {
            // causa gives the reason alone, without the introduction that the full message puts
            // before it. The date in it is the closing's, not that of the run.
            QCOMPARE(erro.causa(), QStringLiteral("O encerramento de 31/12/2024 não tem conta de resultado analítica ativa"
                                                  " para o registro I355. Verifique o plano de contas."));
        }
    }

    // Checks before writing: the message, no file; later errors: wrapped, earlier file kept.
    void recusas_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("campo"); // the control that gets the focus
        QTest::newRow("período") << "periodo"
                                 << "aviso: Período não permitido nesta versão. Para datas até 31/12/2013 utilizar a versão "
                                    "anterior específica para o período!"
                                 << "";
        QTest::newRow("filial") << "filial" << "erro: Filial (9) não cadastrada para empresa informada!" << "MemoFilial";
        // An empty list (or one of blank lines) is no branch set: no book without entries, none of an earlier run.
        for (const char* c : {"sem filial", "filiais em branco"})
            QTest::newRow(c) << c << "erro: É necessário informar ao menos uma Filial (0 é a Matriz)!" << "MemoFilial";
        QTest::newRow("SCP sem código") << "scp" << "erro: É necessário informar o Código SCP para a ECD da SCP!" << "EdCodigoSCP";
        QTest::newRow("datas") << "datas" << "erro: A Data Final deverá ser maior que a Data Inicial!" << "cxDateEdit1";
        QTest::newRow("ordem") << "ordem" << "erro: É necessário preencher o campo Ordem!" << "Edit2";
        QTest::newRow("caminho") << "caminho" << "erro: É necessário informar o Caminho onde o Arquivo será gerado!"
                                 << "EditCaminho";
    }
    void recusas()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        QFETCH(QString, campo);
        auto e = entrada();
        // The last day still refused: the period must start on 01/01/2014 or later for this
        // version.
        if (caso == QLatin1String("periodo")) e.dataInicial = QDate(2013, 12, 31);
        if (caso == QLatin1String("filial")) e.filiais = {QStringLiteral("1"), QStringLiteral("9")};
        if (caso == QLatin1String("sem filial")) e.filiais.clear();
        if (caso == QLatin1String("filiais em branco")) e.filiais = {QString(), QStringLiteral("  ")};
        // The code is a single space, not an empty text, so this also shows that blanks do not
        // count as a code.
        if (caso == QLatin1String("scp")) { e.tipoEcd = 2; e.codigoScp = QStringLiteral(" "); }
        if (caso == QLatin1String("datas")) e.dataInicial = QDate(2024, 1, 1);
        if (caso == QLatin1String("ordem")) e.ordem.clear();
        if (caso == QLatin1String("caminho")) e.caminho.clear();
        InteracaoRoteiro ui;
        // A refusal is no exception: the run returns with gerado false, and what was wrong is
        // found in the message and the focus. Errors during the writing are raised instead, as
        // another test shows.
        const auto r = gera(e, ui);
        QVERIFY(!r.gerado);
        QCOMPARE(ui.mensagens, QStringList{mensagem});
        QCOMPARE(ui.foco, campo);
        // An empty folder shows that the check came before the working file was created. The
        // folder itself is tested first, as an invalid one would prove nothing.
        QVERIFY(pasta_->isValid() && QDir(pasta_->path()).isEmpty());
    }

    void errosPreservamArquivoAnterior_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("causa");
        QTest::addColumn<QString>("ordem");
        QTest::newRow("ordem não numérica") << "ordem" << "'abc' não é um valor numérico válido." << "abc";
        // Texts that a general number reader might take: words for special values, an exponent, a
        // decimal comma, a sign, and twenty digits, too many for a 64-bit integer. All are refused
        // with the same message.
        for (const char* o : {"nan", "inf", "1e3", "1,5", "-1", "99999999999999999999"})
            QTest::newRow(qPrintable(QStringLiteral("ordem %1").arg(QLatin1String(o))))
                << "ordem" << QStringLiteral("'%1' não é um valor numérico válido.").arg(QLatin1String(o)) << o;
        // Zero is a number and passes the first test, so it has a message of its own.
        QTest::newRow("ordem zero") << "ordem" << "O número de ordem do livro deve ser um número inteiro maior que zero." << "0";
        QTest::newRow("natureza do livro") << "natureza" << "Operation aborted" << "";
    }
    void errosPreservamArquivoAnterior()
    {
        QFETCH(QString, caso);
        QFETCH(QString, causa);
        QFETCH(QString, ordem);
        auto e = entrada();
        {
            // An earlier file is put at the target before the run. The block closes it at its end,
            // so its content is on disk before the generator starts.
            QFile f(e.caminho);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("anterior\r\n");
        }
        if (caso == QLatin1String("ordem")) e.ordem = ordem;
        // Form R needs at least one book and the default run marks none. The user gets the
        // explanation as a message, and the exception carries just the text of the abort.
        if (caso == QLatin1String("natureza")) db::executaSql(QStringLiteral("UPDATE KELMA_FIS.EMPRESA SET FORMA_ESCRITURACAO_SPED = 'R'"));
        InteracaoRoteiro ui;
        try {
            gera(e, ui);
            QFAIL("a geração deveria falhar");
        } catch (const ecd::ErroGeracaoEcd& erro) {
            // The full message is a fixed introduction, a carriage return and the cause, so each
            // row of data needs to give the cause alone.
            QCOMPARE(erro.mensagem(),
                     QStringLiteral("Ocorreu um erro tentar gerar o arquivo ECD. Segue abaixo o erro retornado.\r") + causa);
        }
        if (caso == QLatin1String("natureza"))
            QCOMPARE(ui.mensagens, QStringList{QStringLiteral("erro: É necessário selecionar a Natureza do Livro!")});
        // The progress display must be closed on the way out of an error too, or it would stay on
        // the screen.
        QVERIFY(!ui.progressoVisivel);
        QCOMPARE(teste::leArquivo(e.caminho), QByteArray("anterior\r\n"));
        // The earlier file is the only one left, with its content unchanged: the working file is
        // removed even when the run breaks off.
        QCOMPARE(QDir(pasta_->path()).entryList(QDir::Files), QStringList{QStringLiteral("ECD.txt")});
    }

    // A target folder (no closing detail) receives ECD.txt; a name without ".txt" is written as given.
    void alvos()
    {
        auto e = entrada();
        // With this flag off, the path is a folder and the generator adds the name ECD.txt. With
        // it on, below, the path is the file itself and gets no extension.
        e.caminhoEhArquivo = false;
        e.caminho = pasta_->path();
        geraEVerifica(e);
        QVERIFY(QFile::exists(pasta_->filePath(QStringLiteral("ECD.txt"))));
        e.caminhoEhArquivo = true;
        e.caminho = pasta_->filePath(QStringLiteral("sem_extensao"));
        geraEVerifica(e);
        // The second run leaves the first run's file alone, and neither leaves a working or
        // temporary file behind, also for a name without an extension.
        QCOMPARE(QDir(pasta_->path()).entryList(QDir::Files), (QStringList{"ECD.txt", "sem_extensao"}));
    }
};

// The engine talks to the user through an interface without a screen, so these tests run without a
// display.
QTEST_GUILESS_MAIN(TstEcdGerador)
#include "tst_ecd_gerador.moc"
