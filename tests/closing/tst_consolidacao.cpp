// The consolidated bookkeeping of a closing: the "Consolidação" page of the
// closing detail, the company and chart dialogs, and their rules without a screen.
#include "ApoioDetalhe.h"
#include "FixtureApuracao.h"
#include "closing/RegrasConsolidacao.h"
#include "closing/TF_ApuracaoContabil.h"
#include "closing/TF_ApuracaoContabilDetalhe.h"
#include "closing/TF_ApuracaoContabilEmpresaConsolidada.h"
#include "closing/TF_ApuracaoContabilPlanoContasConsolidado.h"
#include "platform/ui/CamposDados.h"
#include "platform/ui/GradeDados.h"
#include "platform/ui/Interacao.h"
#include "support/InteracaoRoteirizada.h"

#include <QAction>
#include <QTabWidget>
#include <QToolButton>

using closing::RegrasConsolidacao;
using closing::TF_ApuracaoContabil;
using closing::TF_ApuracaoContabilDetalhe;
using closing::TF_ApuracaoContabilEmpresaConsolidada;
using closing::TF_ApuracaoContabilPlanoContasConsolidado;
using ui::InteracaoRoteirizada;
using ui::Resposta;
using Tipo = ui::InteracaoRoteirizada::Tipo;

namespace {

// The refusal given on saving. Leaving the code field in the dialog gives a text with another
// spelling, so recusasEmpresa compares against its own literal.
const QString NAO_MATRIZ = QStringLiteral("Empresa não encontrada ou não é uma Empresa Matriz!");
// The trailing space belongs to the message, because the comparisons are exact.
const QString PERIODO =
    QStringLiteral("O Período de Consolidação deverá pertencer ao Período da Apuração! Por favor, verifique! ");

// Replaces a field's content by key events, so the field reacts as it does to a person. Ctrl+A
// selects the old text and the first key overwrites it; an empty text needs Delete to clear the
// selection. Each character is narrowed to char, so pass plain ASCII, such as digits and the
// decimal comma.
void digita(QWidget* campo, const QString& texto)
{
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    if (texto.isEmpty()) QTest::keyClick(campo, Qt::Key_Delete);
    for (QChar c : texto) QTest::keyClick(campo, char(c.unicode()));
}

// Goes through a real mouse event, so a disabled button stays without effect, which the tests of
// refused actions rely on.
void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

void executa(const QString& sql) { db::executaSql(sql); }

// Gives the first column of the first row, or -1 when there is no row, so a missing record is not
// mistaken for a count or value of 0.
qint64 numero(const QString& sql)
{
    db::Query q(sql);
    q.abre();
    return q.eof() ? -1 : q.inteiro(0);
}

// Here chave is the key that mappings store, while numero is what a person types in the dialogs:
// account "1.1" of company 2 has key 202 and number 2. Without pai the account is a root.
void conta(qint64 chave, qint64 empresa, qint64 numero, const QString& classificacao, const QVariant& pai = {})
{
    db::Query q(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
                               "CLASSIFICACAO, DESCRICAO, ATIVA, SEQUENCIAL_PAI) VALUES (:k, :e, :n, :c, :d, 1, :p)"));
    q.bindInteiro(QStringLiteral("k"), chave);
    q.bindInteiro(QStringLiteral("e"), empresa);
    q.bindInteiro(QStringLiteral("n"), numero);
    q.bindTexto(QStringLiteral("c"), classificacao);
    q.bindTexto(QStringLiteral("d"), QStringLiteral("CONTA ") + classificacao);
    // The type is named explicitly because an empty variant carries none, and a root account binds
    // one here.
    q.bind(QStringLiteral("p"), db::TipoParametro::Inteiro, pai);
    q.executa();
}

// Writes the row straight to the table, past the rules of RegrasConsolidacao, with 100 for both
// percentages and no period. A test that saves such a row through the dialog must fill the dates
// first.
void empresaConsolidada(qint64 id, qint64 apuracao, qint64 empresa)
{
    executa(QStringLiteral("INSERT INTO KELMA_FIS.ECD_EMPRESA_CONSOLIDADA (ID_ECD_EMPRESA_CONSOLIDADA, "
                           "ID_APURACAO_CONTABIL, CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, PARTICIPACAO, "
                           "PERCENTUAL_CONSOLIDACAO) VALUES (%1, %2, %3, NULL, NULL, 100, 100)")
                .arg(id)
                .arg(apuracao)
                .arg(empresa));
}

// Company 1 with its branch 4 (no head office), head offices 2 and 3, and charts:
// company 1: 101 "1" (synthetic), 102 "1.1" and 103 "1.2"; company 2: 201 "1"
// (synthetic) and 202 "1.1"; the numbers are the keys less 100 times the company.
struct Cena : teste::CenaApuracao {
    // The base has already created the database and company 1 when this body runs. Each parent
    // account is inserted before the accounts that refer to its key.
    Cena()
    {
        teste::criaEmpresa(2, QStringLiteral("Beta Indústria"));
        teste::criaEmpresa(3, QStringLiteral("Gama Serviços"));
        teste::criaEmpresa(4, QStringLiteral("Alfa Filial"));
        // This row is what makes company 4 a branch, and so no head office; companies 2 and 3 have
        // none.
        executa(QStringLiteral("INSERT INTO KELMA_FIS.FILIAL (ID_FILIAL, CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL, "
                               "CODIGO_FILIAL, COLIGADA) VALUES (1, 1, 4, 1, 0)"));
        conta(101, 1, 1, QStringLiteral("1"));
        conta(102, 1, 2, QStringLiteral("1.1"), 101);
        conta(103, 1, 3, QStringLiteral("1.2"), 101);
        conta(201, 2, 1, QStringLiteral("1"));
        conta(202, 2, 2, QStringLiteral("1.1"), 201);
    }
};

// A missing closing or an empty column also reads as 0, so a test expecting 0 cannot tell these
// cases from a cleared flag.
qint64 consolidada(qint64 ap) { return qint64(teste::valorDe(ap, QStringLiteral("ESCRITURACAO_CONSOLIDADA")).toDouble()); }

// Opens the register, the detail of its current closing on "Consolidação", and
// runs `acao` there; the detail is closed afterwards.
void naConsolidacao(const std::function<void(TF_ApuracaoContabilDetalhe*)>& acao)
{
    teste::noDetalhe([&](TF_ApuracaoContabilDetalhe* det) {
        // The page is switched before the action runs, so the action finds the page already shown.
        det->PageControl2->setCurrentWidget(det->tbsConsolidacao);
        acao(det);
    });
}

// Keyboard focus needs an active window, hence the activation first. The key goes to the table
// inside the grid, which is the widget that takes the focus.
void teclaNaGrade(TF_ApuracaoContabilDetalhe* det, ui::GradeDados* grade, int tecla,
                  Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QApplication::setActiveWindow(det);
    grade->tabela()->setFocus();
    QTest::keyClick(grade->tabela(), Qt::Key(tecla), mod);
}

// True when the three company buttons are enabled together. It is not the opposite of algumBotao:
// use this one to prove the page is open for changes.
bool botoesEmpresa(TF_ApuracaoContabilDetalhe* det)
{
    return det->B_InserirEmpConsolidada->isEnabled() && det->B_AlterarEmpConsolidada->isEnabled()
           && det->B_ExcluirEmpConsolidada->isEnabled();
}

// True when at least one button is enabled, the chart's included. Its negation proves the page is
// blocked, which a false botoesEmpresa does not, since one disabled button is enough for that.
bool algumBotao(TF_ApuracaoContabilDetalhe* det)
{
    return det->B_InserirEmpConsolidada->isEnabled() || det->B_AlterarEmpConsolidada->isEnabled()
           || det->B_ExcluirEmpConsolidada->isEnabled() || det->B_AlterarPlanoContas->isEnabled();
}

// Gives null for another kind of window, which callers check with QVERIFY before touching its
// fields.
TF_ApuracaoContabilEmpresaConsolidada* dialogoEmpresa(QWidget* w)
{
    return qobject_cast<TF_ApuracaoContabilEmpresaConsolidada*>(w);
}

TF_ApuracaoContabilPlanoContasConsolidado* dialogoPlano(QWidget* w)
{
    return qobject_cast<TF_ApuracaoContabilPlanoContasConsolidado*>(w);
}

} // namespace

// The tests drive nested modal windows: a quandoModal callback is registered first, then the click
// or key that opens the dialog. A failed QVERIFY in a callback leaves only that callback, so most
// results are copied into locals and compared after the windows have closed. Those locals start
// with values the comparisons reject, which makes a callback that never ran fail the test too.
class TstConsolidacao : public QObject {
    Q_OBJECT
    teste::Fotografo fotografo{QStringLiteral("consolidacao")};

private slots:
    // A company added (with the closing's period as default), changed and deleted
    // through its dialog from the list's buttons and keys.
    void incluiAlteraExcluiEmpresa()
    {
        Cena cena;
        teste::criaApuracao(1, QDate(2023, 1, 1), {{"ESCRITURACAO_CONSOLIDADA", 1}});
        InteracaoRoteirizada pessoa;
        QString inicio, fim, razao, cnpjVisto;
        bool codigoLivreNovo = false, codigoLivreAlterando = true;
        int linhas = -1, linhasAposExcluir = -1;
        QString participacaoNaGrade;
        naConsolidacao([&](TF_ApuracaoContabilDetalhe* det) {
            teste::quandoModal([&](QWidget* w) {
                auto* d = dialogoEmpresa(w);
                QVERIFY(d);
                // While inserting, the code can be typed or searched for; once the row exists, the
                // change dialog must lock both ways.
                codigoLivreNovo = d->DBEdit1->isEnabled() && d->SpeedButton8->isEnabled();
                inicio = d->edtDataInicial->text();
                fim = d->edtDataFinal->text();
                digita(d->DBEdit1, QStringLiteral("2"));
                // Leaving the code field triggers the lookup of the company, so the name can be
                // read only after the focus has moved.
                d->edtParticipacao->setFocus();
                razao = d->edtRazaoSocial->text();
                teste::Fotografo::foto(d, QStringLiteral("consolidacao-empresa"));
                clica(d->B_Grava);
            });
            clica(det->B_InserirEmpConsolidada);
            linhas = det->Q_EmpresaConsolidada->quantidade();
            teste::quandoModal([&](QWidget* w) {
                auto* d = dialogoEmpresa(w);
                QVERIFY(d);
                // True if either way of changing the code is still open, so the expected false
                // proves that both are closed.
                codigoLivreAlterando = !d->DBEdit1->isReadOnly() || d->SpeedButton8->isEnabled();
                // Typed with a decimal comma; the grid is expected to show the value with two
                // decimals, "62,50%".
                digita(d->edtParticipacao, QStringLiteral("62,5"));
                // The date is typed as bare digits without separators: 30/06/2023, which lies
                // inside the closing's year.
                digita(d->edtDataFinal, QStringLiteral("30062023"));
                clica(d->B_Grava);
            });
            // Return on the list opens the change dialog for the current row, and the callback
            // above answers it.
            teclaNaGrade(det, det->grdEmpresaConsolidada, Qt::Key_Return);
            participacaoNaGrade = det->grdEmpresaConsolidada->modelo()->index(0, 3).data().toString();
            teste::Fotografo::foto(det->tbsConsolidacao, QStringLiteral("consolidacao-pagina"));
            // The answer is queued beforehand because the question comes up while the key press is
            // still being handled.
            pessoa.responde(Resposta::Sim);
            teclaNaGrade(det, det->grdEmpresaConsolidada, Qt::Key_Delete, Qt::ControlModifier);
            linhasAposExcluir = det->Q_EmpresaConsolidada->quantidade();
        });
        QVERIFY(codigoLivreNovo);
        QVERIFY(!codigoLivreAlterando);
        QCOMPARE(inicio, QStringLiteral("01/01/2023"));
        QCOMPARE(fim, QStringLiteral("31/12/2023"));
        QCOMPARE(razao, QStringLiteral("Beta Indústria"));
        QCOMPARE(linhas, 1);
        QCOMPARE(participacaoNaGrade, QStringLiteral("62,50%"));
        // Exactly one question is expected: neither saving nor changing the company may ask for
        // confirmation.
        QCOMPARE(pessoa.textos(Tipo::Confirma), QStringList{"Deseja excluir registro?"});
        QCOMPARE(linhasAposExcluir, 0);
        // The list alone could be empty after a mere removal from memory; the table count proves
        // that the row was deleted from the database.
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.ECD_EMPRESA_CONSOLIDADA")), 0);
        QVERIFY(pessoa.textos(Tipo::Erro).isEmpty());
    }

    // The stored row after a change: the new values reach the table.
    void alteracaoGravada()
    {
        Cena cena;
        const qint64 ap = teste::criaApuracao(1, QDate(2023, 1, 1), {{"ESCRITURACAO_CONSOLIDADA", 1}});
        empresaConsolidada(500, ap, 2);
        // The helper leaves the period empty, and a row without a final date is refused on saving,
        // so both dates are filled before the dialog changes one of them.
        executa(QStringLiteral("UPDATE KELMA_FIS.ECD_EMPRESA_CONSOLIDADA SET DATA_INICIAL = '2023-01-01', "
                               "DATA_FINAL = '2023-12-31'"));
        InteracaoRoteirizada pessoa;
        naConsolidacao([&](TF_ApuracaoContabilDetalhe* det) {
            teste::quandoModal([&](QWidget* w) {
                auto* d = dialogoEmpresa(w);
                QVERIFY(d);
                digita(d->edtConsolidacao, QStringLiteral("80"));
                digita(d->edtDataInicial, QStringLiteral("01072023"));
                clica(d->B_Grava);
            });
            // Emits the grid's own signal in place of a double click, the third way into the
            // change dialog beside the button and Return.
            emit det->grdEmpresaConsolidada->duploClique();
        });
        db::Query q(QStringLiteral("SELECT PERCENTUAL_CONSOLIDACAO, DATA_INICIAL, CODIGO_EMPRESA "
                                   "FROM KELMA_FIS.ECD_EMPRESA_CONSOLIDADA WHERE ID_ECD_EMPRESA_CONSOLIDADA = 500"));
        q.abre();
        // The row is found again by its key 500 with a query of its own, which shows that the
        // existing record was changed and its company kept.
        QCOMPARE(q.valor(0).toDouble(), 80.0);
        QCOMPARE(q.data(1), QDate(2023, 7, 1));
        QCOMPARE(q.inteiro(2), 2);
        QVERIFY(pessoa.textos(Tipo::Erro).isEmpty());
    }

    // Each refusal shows its message and leaves the dialog open on the row being inserted.
    void recusasEmpresa_data()
    {
        // This column holds the object name of the edit to type into, which recusasEmpresa passes
        // to findChild.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("filial ao sair do código")
            << "DBEdit1" << "4" << "Empresa não encontrada ou não é uma Empresa Matiz!";
        // The closing ends on 31/12/2023, so 01/01/2024 is the first day outside it. The next row
        // tests the other border with 31/12/2022, the day before the start.
        QTest::newRow("termina um dia depois da apuração") << "edtDataFinal" << "01012024" << PERIODO;
        QTest::newRow("começa antes da apuração") << "edtDataInicial" << "31122022" << PERIODO;
        QTest::newRow("sem data final") << "edtDataFinal" << "" << PERIODO;
    }
    void recusasEmpresa()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        Cena cena;
        teste::criaApuracao(1, QDate(2023, 1, 1), {{"ESCRITURACAO_CONSOLIDADA", 1}});
        InteracaoRoteirizada pessoa;
        bool aberto = false, emInsercao = false;
        naConsolidacao([&](TF_ApuracaoContabilDetalhe* det) {
            teste::quandoModal([&](QWidget* w) {
                auto* d = dialogoEmpresa(w);
                QVERIFY(d);
                // For the date rows a valid head office goes in first, so that the period is the
                // only thing left to refuse.
                if (campo != QLatin1String("DBEdit1")) digita(d->DBEdit1, QStringLiteral("3"));
                digita(d->findChild<QLineEdit*>(campo), texto);
                clica(d->B_Grava);
                // Lets pending events run, so that a window about to close would have closed
                // before its visibility is read.
                QTest::qWait(10);
                aberto = d->isVisible();
                // The dialog edits the same dataset that the page lists, so the insertion state
                // can be read from the page.
                emInsercao = det->Q_EmpresaConsolidada->estado() == db::EstadoDataset::Insercao;
                // Cancelling drops the refused row before the window closes; the count below
                // expects nothing stored.
                d->Cancela();
                d->close();
            });
            clica(det->B_InserirEmpConsolidada);
        });
        // Only the first message counts, as a further one may follow from the click on the save
        // button. With no message, value(0) gives an empty string and the comparison fails without
        // reading past the list.
        QCOMPARE(pessoa.textos(Tipo::Erro).value(0), mensagem);
        QVERIFY(aberto);
        QVERIFY(emInsercao);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.ECD_EMPRESA_CONSOLIDADA")), 0);
    }

    // The buttons follow the flag and the closing's state; checking the box saves
    // the closing and creates its own company's row; unchecking closes the lists
    // and keeps the rows.
    void botoesSeguemMarcaEEstado()
    {
        Cena cena;
        // The closing starts without the consolidation flag, so the page opens with its lists
        // closed and its buttons disabled.
        const qint64 ap = teste::criaApuracao(1, QDate(2023, 1, 1));
        InteracaoRoteirizada pessoa;
        bool inicialmente = true, listasFechadas = false, marcada = false, desmarcada = true, listasAposDesmarcar = true;
        int empresasAposMarcar = -1;
        naConsolidacao([&](TF_ApuracaoContabilDetalhe* det) {
            inicialmente = algumBotao(det);
            listasFechadas = !det->Q_EmpresaConsolidada->ativo() && !det->Q_PlanoContasConsolidado->ativo();
            // The click acts at once: the buttons and the new row are read on the next lines
            // without reopening the detail.
            det->DBCheckBox1->click();
            marcada = botoesEmpresa(det);
            empresasAposMarcar = det->Q_EmpresaConsolidada->quantidade();
            det->DBCheckBox1->click();
            desmarcada = algumBotao(det);
            listasAposDesmarcar = det->Q_EmpresaConsolidada->ativo() || det->Q_PlanoContasConsolidado->ativo();
        });
        QVERIFY(!inicialmente);
        QVERIFY(listasFechadas);
        QVERIFY(marcada);
        QCOMPARE(empresasAposMarcar, 1);
        QVERIFY(!desmarcada);
        QVERIFY(!listasAposDesmarcar);
        // The flag is cleared in the table as well, while the company row created by the first
        // click is still there in the query below.
        QCOMPARE(consolidada(ap), 0);
        QCOMPARE(numero(QStringLiteral("SELECT CODIGO_EMPRESA FROM KELMA_FIS.ECD_EMPRESA_CONSOLIDADA WHERE "
                                       "ID_APURACAO_CONTABIL = %1").arg(ap)),
                 1);
        QVERIFY(pessoa.textos(Tipo::Erro).isEmpty());

        // A closed consolidated closing lists its rows and refuses every change.
        executa(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET ESCRITURACAO_CONSOLIDADA = 1, "
                               "DATA_FECHAMENTO = DATA_FINAL, USUARIO_FECHAMENTO = 'TESTE'"));
        empresaConsolidada(600, ap, 2);
        bool fechadaBloqueia = false;
        int linhas = -1;
        naConsolidacao([&](TF_ApuracaoContabilDetalhe* det) {
            linhas = det->Q_EmpresaConsolidada->quantidade();
            // Row 0 is the synthetic account 101, whose mapping button is disabled in any case.
            // Row 1 is account 102, so a disabled button here comes from the closed closing.
            det->Q_PlanoContasConsolidado->posiciona(1); // an analytic account
            fechadaBloqueia = !algumBotao(det) && !det->DBCheckBox1->isEnabled();
            // The table's actions are a second way to the same commands, so each has to be
            // disabled along with the buttons.
            for (QAction* a : det->grdEmpresaConsolidada->tabela()->actions()) fechadaBloqueia &= !a->isEnabled();
            // No quandoModal callback is waiting here: both double clicks are expected to open no
            // dialog.
            emit det->grdEmpresaConsolidada->duploClique();
            emit det->grdPlanoContasConsolidado->duploClique();
        });
        QCOMPARE(linhas, 2); // its own company, created when the box was checked, and company 2
        QVERIFY(fechadaBloqueia);
    }

    // The chart: no mapping count on a synthetic account, which cannot be opened;
    // the mapping and the eliminated values of an analytic one edited in its
    // dialog, with its refusals; the count and the colour afterwards.
    void planoDeContasEMapeamento()
    {
        Cena cena;
        const qint64 ap = teste::criaApuracao(1, QDate(2023, 1, 1), {{"ESCRITURACAO_CONSOLIDADA", 1}});
        // Two companies take part besides the closing's own, which sets the number that the
        // mapping count is measured against.
        empresaConsolidada(700, ap, 2);
        empresaConsolidada(701, ap, 3);
        InteracaoRoteirizada pessoa;
        bool sinteticaFechada = true, sinteticaSemContagem = false, vermelhaAntes = false, automaticaBloqueada = false;
        bool linhaEditavel = false, vermelhaDepois = true, outraVermelha = false;
        QStringList erros;
        QString razaoMapeada, descricaoContraPartida;
        qint64 mapeamentoDepois = -1, eliminadoC = -1;
        naConsolidacao([&](TF_ApuracaoContabilDetalhe* det) {
            auto* plano = det->Q_PlanoContasConsolidado;
            // Only the accounts of the closing's company are listed, 101, 102 and 103; those of
            // company 2 stay out.
            QCOMPARE(plano->quantidade(), 3);
            sinteticaSemContagem = plano->nulo(QStringLiteral("MAPEAMENTO"));
            // Holds whether the button is enabled, so the expected value is false in spite of the
            // variable's name.
            sinteticaFechada = det->B_AlterarPlanoContas->isEnabled();
            plano->posiciona(1);
            // With only the automatic row of the closing's own company the count is 1, short of
            // the 2 participating companies, so the account is marked.
            vermelhaAntes = det->MapeamentoIncompleto(1);
            teste::quandoModal([&](QWidget* w) {
                auto* d = dialogoPlano(w);
                QVERIFY(d);
                QCOMPARE(d->Q_Mapeamento->quantidade(), 1);
                // The automatic row can be neither changed (SpeedButton2) nor deleted
                // (SpeedButton3).
                automaticaBloqueada = !d->SpeedButton2->isEnabled() && !d->SpeedButton3->isEnabled();
                clica(d->SpeedButton1);
                digita(d->edtMapeamentoEmpresa, QStringLiteral("1"));
                digita(d->edtMapeamentoConta, QStringLiteral("3"));
                // Account 3 exists in company 1, so the company is the one thing to refuse. The
                // row stays in insertion and takes company 2 next.
                clica(d->btnGravaMapeamento); // the closing's own company
                digita(d->edtMapeamentoEmpresa, QStringLiteral("2"));
                // The account is checked when its field loses the focus, so each number is typed
                // and then left; the short wait lets pending events run before the next one.
                const auto contaSaindo = [&](const char* numero) {
                    digita(d->edtMapeamentoConta, QLatin1String(numero));
                    d->edtMapeamentoEmpresa->setFocus();
                    QTest::qWait(5);
                };
                contaSaindo("1"); // synthetic
                contaSaindo("9"); // none
                // After three refusals the row must still be in insertion, so that a person can
                // correct it without starting again.
                linhaEditavel = d->Q_Mapeamento->estado() == db::EstadoDataset::Insercao;
                contaSaindo("2");
                razaoMapeada = d->Q_Mapeamento->texto(QStringLiteral("RAZAO_SOCIAL"));
                clica(d->btnGravaMapeamento);

                clica(d->SpeedButton4);
                // The participant is company 3, but the counterpart account belongs to the
                // closing's own chart: number 3 is key 103, described as "CONTA 1.2".
                digita(d->edtEmpresaParticipante, QStringLiteral("3"));
                digita(d->edtContraPartida, QStringLiteral("3"));
                digita(d->edtValor, QStringLiteral("150,25"));
                descricaoContraPartida = d->Q_ValoresElimindados->texto(QStringLiteral("DESCRICAO_CONTRA_PARTIDA"));
                d->cmbTipo->setCurrentIndex(d->cmbTipo->findData(QStringLiteral("C")));
                // Setting the index from code does not make a combo box emit activated, as a
                // person's choice does, so the signal is sent by hand.
                emit d->cmbTipo->activated(d->cmbTipo->currentIndex());
                teste::Fotografo::foto(d, QStringLiteral("consolidacao-plano"));
                d->close(); // the row still being typed is stored on the way out
            });
            clica(det->B_AlterarPlanoContas);
            // The list is still on account 102 and must show the new figures without being
            // reopened.
            mapeamentoDepois = qint64(plano->numero(QStringLiteral("MAPEAMENTO")));
            eliminadoC = qint64(plano->numero(QStringLiteral("ELIMINADO_C")));
            vermelhaDepois = det->MapeamentoIncompleto(plano->posicao());
            // Row 2 is account 103, for which nothing was mapped: it must stay marked, which shows
            // that the colour is worked out row by row.
            outraVermelha = det->MapeamentoIncompleto(2);
            erros = pessoa.textos(Tipo::Erro);
        });
        QVERIFY(sinteticaSemContagem);
        QVERIFY(!sinteticaFechada);
        QVERIFY(vermelhaAntes);
        QVERIFY(automaticaBloqueada);
        QVERIFY(linhaEditavel);
        // The order matters: the own company refused on saving, then the synthetic account 1 and
        // the missing account 9 refused on leaving the field.
        QCOMPARE(erros, (QStringList{"A Empresa informada deverá ser diferente da Empresa da Apuração! Por favor, verifique! ",
                                     "Não é permitido informar Contas Sintéticas! Por favor, verifique!",
                                     "Conta Contábil não encontrada!"}));
        QCOMPARE(razaoMapeada, QStringLiteral("Beta Indústria"));
        QCOMPARE(descricaoContraPartida, QStringLiteral("CONTA 1.2"));
        // The table keeps the account's key: number 2 typed for company 2 becomes 202.
        QCOMPARE(numero(QStringLiteral("SELECT CONTA_CONSOLIDADA FROM KELMA_FIS.ECD_CONTA_CONSOLIDADA "
                                       "WHERE CODIGO_CONTA_CONTABIL = 102 AND CODIGO_EMPRESA = 2")),
                 202);
        // Values are stored in whole cents, so the typed 150,25 becomes 15025.
        QCOMPARE(numero(QStringLiteral("SELECT VALOR FROM KELMA_FIS.ECD_VALOR_ELIMINADO WHERE CODIGO_CONTA_CONTABIL = 102 "
                                       "AND EMPRESA_PARTICIPANTE = 3 AND CONTRA_PARTIDA = 103 AND TIPO = 'C'")),
                 15025);
        // Mapped for one of the two companies plus its own: 2, not short of 2.
        QCOMPARE(mapeamentoDepois, 2);
        QCOMPARE(eliminadoC, 15025);
        QVERIFY(!vermelhaDepois);
        QVERIFY(outraVermelha);
    }

    // A manual mapping changed and deleted; the automatic row refuses both.
    void mapeamentoAlteradoEExcluido()
    {
        Cena cena;
        const qint64 ap = teste::criaApuracao(1, QDate(2023, 1, 1), {{"ESCRITURACAO_CONSOLIDADA", 1}});
        empresaConsolidada(700, ap, 2);
        // The starting mapping points to 201, a synthetic account that the dialog would refuse, so
        // it is inserted directly; the change then has a different valid target, 202.
        executa(QStringLiteral("INSERT INTO KELMA_FIS.ECD_CONTA_CONSOLIDADA (ID_ECD_CONTA_CONSOLIDADA, "
                               "ID_APURACAO_CONTABIL, CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA_CONSOLIDADA) "
                               "VALUES (800, %1, 102, 2, 201)").arg(ap));
        InteracaoRoteirizada pessoa;
        // A single answer is queued, for the one deletion that may ask.
        pessoa.responde(Resposta::Sim);
        qint64 aposAlterar = -1;
        int linhasNoFim = -1;
        naConsolidacao([&](TF_ApuracaoContabilDetalhe* det) {
            det->Q_PlanoContasConsolidado->posiciona(1);
            teste::quandoModal([&](QWidget* w) {
                auto* d = dialogoPlano(w);
                QVERIFY(d);
                // The positioning is verified because the clicks act on the current row; a failed
                // search would send them to another one.
                QVERIFY(d->Q_Mapeamento->localiza(QStringLiteral("ORIGEM"), QStringLiteral("Automático")));
                // On the automatic row this click must do nothing. Had it asked, a second question
                // would appear in the list compared at the end.
                clica(d->SpeedButton3);
                QVERIFY(d->Q_Mapeamento->localiza(QStringLiteral("ORIGEM"), QStringLiteral("Manual")));
                clica(d->SpeedButton2);
                // Only the account is retyped; the company stays 2, so number 2 resolves to key
                // 202.
                digita(d->edtMapeamentoConta, QStringLiteral("2"));
                clica(d->btnGravaMapeamento);
                aposAlterar = numero(QStringLiteral("SELECT CONTA_CONSOLIDADA FROM KELMA_FIS.ECD_CONTA_CONSOLIDADA "
                                                    "WHERE ID_ECD_CONTA_CONSOLIDADA = 800"));
                // The manual row is looked up again so that the deletion does not depend on which
                // row is current after saving.
                d->Q_Mapeamento->localiza(QStringLiteral("ORIGEM"), QStringLiteral("Manual"));
                clica(d->SpeedButton3);
                linhasNoFim = d->Q_Mapeamento->quantidade();
                d->close();
            });
            clica(det->B_AlterarPlanoContas);
        });
        QCOMPARE(aposAlterar, 202);
        QCOMPARE(pessoa.textos(Tipo::Confirma), QStringList{"Deseja excluir registro?"});
        // What remains is the automatic row, which has no record in the table, as the count of 0
        // on the next line shows.
        QCOMPARE(linhasNoFim, 1);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.ECD_CONTA_CONSOLIDADA")), 0);
    }

    // A new closing after a consolidated one takes its set-up when its
    // "Consolidação" page is first shown, with the new period.
    void novaApuracaoCopiaConsolidacao()
    {
        Cena cena;
        const qint64 anterior = teste::criaApuracao(1, QDate(2022, 1, 1), {{"ESCRITURACAO_CONSOLIDADA", 1}});
        // The earlier company row has no dates, so the dates checked at the end can only come from
        // the new closing's period.
        empresaConsolidada(900, anterior, 2);
        executa(QStringLiteral("INSERT INTO KELMA_FIS.ECD_CONTA_CONSOLIDADA (ID_ECD_CONTA_CONSOLIDADA, "
                               "ID_APURACAO_CONTABIL, CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA_CONSOLIDADA) "
                               "VALUES (901, %1, 102, 2, 202)").arg(anterior));
        InteracaoRoteirizada pessoa;
        // The register is opened here and not through teste::noDetalhe, which enters by the change
        // button; this test needs a new closing.
        TF_ApuracaoContabil reg;
        reg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reg));
        qint64 nova = 0;
        int empresas = -1;
        bool botoes = false, emEdicao = false;
        teste::quandoModal([&](QWidget* w) {
            auto* det = qobject_cast<TF_ApuracaoContabilDetalhe*>(w);
            QVERIFY(det);
            digita(det->edtDataInicial, QStringLiteral("01012023"));
            // Leaving the date field commits the typed start before the page is shown, as the
            // copied set-up takes the closing's period.
            det->edtNome->setFocus();
            det->PageControl2->setCurrentWidget(det->tbsConsolidacao);
            // Read after the page change: showing the page saves the new closing, which is why its
            // state is then editing and no longer insertion.
            nova = qint64(reg.MainTable->numero(QStringLiteral("ID_APURACAO_CONTABIL")));
            emEdicao = reg.MainTable->estado() == db::EstadoDataset::Edicao;
            empresas = det->Q_EmpresaConsolidada->quantidade();
            botoes = botoesEmpresa(det);
            det->close();
        });
        clica(reg.B_Novo);
        // A closing still under the earlier key would make the copied rows indistinguishable from
        // the original ones.
        QVERIFY(nova != anterior);
        QVERIFY(emEdicao);
        QCOMPARE(empresas, 1);
        QVERIFY(botoes);
        db::Query q(QStringLiteral("SELECT CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL FROM KELMA_FIS.ECD_EMPRESA_CONSOLIDADA "
                                   "WHERE ID_APURACAO_CONTABIL = :ap"));
        q.bindInteiro(QStringLiteral("ap"), nova);
        q.abre();
        // Company 2 comes from the earlier closing, while the dates are those of 2023: the rows
        // are copied, the period is replaced.
        QCOMPARE(q.inteiro(0), 2);
        QCOMPARE(q.data(1), QDate(2023, 1, 1));
        QCOMPARE(q.data(2), QDate(2023, 12, 31));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.ECD_CONTA_CONSOLIDADA WHERE ID_APURACAO_CONTABIL = %1")
                            .arg(nova)),
                 1);
    }

    // The store rules on the lists themselves, without a screen.
    void regrasDosRegistros()
    {
        Cena cena;
        const qint64 ap = teste::criaApuracao(1, QDate(2023, 1, 1), {{"ESCRITURACAO_CONSOLIDADA", 1}});
        db::Dataset empresas;
        RegrasConsolidacao::preparaEmpresas(empresas);
        RegrasConsolidacao::abreEmpresas(empresas, ap);
        // The rule runs inside db::gravaRegistro through this hook, and an exception thrown by it
        // stops the save before anything is stored.
        empresas.antesDeGravar = [](db::Dataset& ds) {
            RegrasConsolidacao::antesDeGravarEmpresa(ds, QDate(2023, 1, 1), QDate(2023, 12, 31));
        };
        empresas.insere();
        RegrasConsolidacao::aplicaPadroesEmpresa(empresas, ap, QDate(2023, 1, 1), QDate(2023, 12, 31));
        // No company, and a branch: both refused as no head office.
        for (const QVariant& codigo : {QVariant(), QVariant(4)}) {
            // The two codes are tried on one and the same row, and so is the accepted one after
            // the loop; a refusal must therefore leave the row in insertion.
            empresas.defineValor(QStringLiteral("CODIGO_EMPRESA"), codigo);
            try {
                db::gravaRegistro(empresas);
                // Reached only if the save went through, which ends the test as failed.
                QFAIL("gravou");
            } catch (const closing::RecusaConsolidacao& r) {
                QCOMPARE(r.mensagem(), NAO_MATRIZ);
            }
            QCOMPARE(empresas.estado(), db::EstadoDataset::Insercao);
        }
        // A company may be a head office that has branches of its own (1 is one).
        empresas.defineValor(QStringLiteral("CODIGO_EMPRESA"), 1);
        empresas.defineValor(QStringLiteral("DATA_FINAL"), QDate(2023, 12, 31));
        db::gravaRegistro(empresas);
        // The participation was not filled in, and the defaults leave it at 0. A missing row would
        // give -1 here.
        QCOMPARE(numero(QStringLiteral("SELECT PARTICIPACAO FROM KELMA_FIS.ECD_EMPRESA_CONSOLIDADA")), 0);

        // The mapping's rules: no account, then the closing's company only when inserting.
        db::Dataset mapa;
        RegrasConsolidacao::preparaMapeamento(mapa);
        // Two hooks at two moments: this one checks a value as it is assigned, the next one checks
        // the complete row on saving, with 1 as the closing's company.
        mapa.validaCampo = [](db::Dataset& ds, const QString& c, const QVariant& v) {
            RegrasConsolidacao::validaMapeamento(ds, c, v);
        };
        mapa.antesDeGravar = [](db::Dataset& ds) { RegrasConsolidacao::antesDeGravarMapeamento(ds, 1); };
        // Nothing is mapped for account 103 yet, so the only row is the automatic one, which
        // mapeamentoManual must tell apart.
        RegrasConsolidacao::abreMapeamento(mapa, ap, 103);
        QCOMPARE(mapa.texto(QStringLiteral("ORIGEM")), QStringLiteral("Automático"));
        QVERIFY(!RegrasConsolidacao::mapeamentoManual(mapa));
        mapa.insere();
        RegrasConsolidacao::aplicaPadroesMapeamento(mapa, ap, 103);
        mapa.defineValor(QStringLiteral("CODIGO_EMPRESA"), 2);
        // The company is valid but no account was given, so the refusal comes on saving.
        QVERIFY_THROWS_EXCEPTION(closing::RecusaConsolidacao, db::gravaRegistro(mapa));
        // Branch 4 is refused already at the assignment, and the next line shows that the earlier
        // company 2 stays in the row.
        QVERIFY_THROWS_EXCEPTION(closing::RecusaConsolidacao, mapa.defineValor(QStringLiteral("CODIGO_EMPRESA"), 4));
        QCOMPARE(mapa.numero(QStringLiteral("CODIGO_EMPRESA")), 2.0);
        // CONTA takes the account number within the chosen company, so the company must be set
        // before it: 2 in company 2 resolves to key 202.
        mapa.defineValor(QStringLiteral("CONTA"), 2);
        db::gravaRegistro(mapa);
        QCOMPARE(numero(QStringLiteral("SELECT CONTA_CONSOLIDADA FROM KELMA_FIS.ECD_CONTA_CONSOLIDADA")), 202);
        // Reopening reads the rows again: the automatic one and the manual one just saved.
        RegrasConsolidacao::abreMapeamento(mapa, ap, 103);
        QCOMPARE(mapa.quantidade(), 2);
        // In the head-office search the closing's company is left out.
        db::Query busca(RegrasConsolidacao::sqlPesquisaMatriz(true) + QStringLiteral(" ORDER BY 1"));
        busca.bindFloat(QStringLiteral("CODIGO_EMPRESA"), 1);
        busca.abre();
        QStringList achadas;
        for (; !busca.eof(); busca.proximo()) achadas << busca.texto(1);
        // Branch 4 is missing because it is no head office, and company 1 because its code was
        // bound as the one to leave out.
        QCOMPARE(achadas, (QStringList{"2-Beta Indústria", "3-Gama Serviços"}));
    }

    // While a company is typed in its dialog the list behind it keeps its rows and
    // shows the new one; the same company twice is refused and the dialog stays open.
    void novaEmpresaNaListaERepetidaRecusada()
    {
        Cena cena;
        const qint64 ap = teste::criaApuracao(1, QDate(2023, 1, 1), {{"ESCRITURACAO_CONSOLIDADA", 1}});
        empresaConsolidada(500, ap, 2);
        InteracaoRoteirizada pessoa;
        QStringList naGrade;
        bool abertoAposRepetida = false;
        QStringList erros;
        naConsolidacao([&](TF_ApuracaoContabilDetalhe* det) {
            teste::quandoModal([&](QWidget* w) {
                auto* d = dialogoEmpresa(w);
                QVERIFY(d);
                digita(d->DBEdit1, QStringLiteral("2"));
                // Leaving the code field fills in the name on the row being inserted, which the
                // list behind the dialog must then show.
                d->edtParticipacao->setFocus();
                const auto* m = det->grdEmpresaConsolidada->modelo();
                // Read before saving: the stored row of company 2 and the one being typed give the
                // same name twice.
                for (int i = 0; i < m->rowCount(); ++i) naGrade << m->index(i, 1).data().toString();
                teste::Fotografo::foto(det->tbsConsolidacao, QStringLiteral("consolidacao-inserindo"));
                clica(d->B_Grava);
                QTest::qWait(10);
                abertoAposRepetida = d->isVisible();
                // The messages are copied before the second attempt, so the comparison covers the
                // refusal of the repeated company alone.
                erros = pessoa.textos(Tipo::Erro);
                // The refused row is still the one in the dialog, so a new code is enough to save
                // it as company 3.
                digita(d->DBEdit1, QStringLiteral("3"));
                d->edtParticipacao->setFocus();
                clica(d->B_Grava);
            });
            clica(det->B_InserirEmpConsolidada);
        });
        QCOMPARE(naGrade, (QStringList{"Beta Indústria", "Beta Indústria"}));
        QVERIFY(abertoAposRepetida);
        QCOMPARE(erros, QStringList{"A Empresa 2 já participa desta Consolidação! Por favor, verifique! "});
        // The direct insert at the start is the one record of company 2; the refused attempt must
        // not have added another.
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.ECD_EMPRESA_CONSOLIDADA WHERE CODIGO_EMPRESA = 2")), 1);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.ECD_EMPRESA_CONSOLIDADA WHERE CODIGO_EMPRESA = 3")), 1);
    }
};

// These tests show real windows, so they need a widget application and not the screenless one used
// for the command line.
QTEST_MAIN(TstConsolidacao)
#include "tst_consolidacao.moc"
