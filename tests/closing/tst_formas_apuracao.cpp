// The closing register and the closing detail driven as a person would.
#include "support/ApoioFormas.h"
#include "FixtureApuracao.h"
#include "closing/TF_ApuracaoContabil.h"
#include "closing/TF_ApuracaoContabilDetalhe.h"
#include "forms/RotinasSuite.h"
#include "forms/TF_Mensagem.h"
#include "platform/suite/Rotinas.h"
#include "platform/ui/GradeDados.h"
#include "platform/ui/Interacao.h"
#include "support/InteracaoRoteirizada.h"
#include "support/BancoDeTeste.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include "platform/db/Query.h"
#include "platform/ui/CamposDados.h"
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

using closing::TF_ApuracaoContabil;
using closing::TF_ApuracaoContabilDetalhe;
using ui::InteracaoRoteirizada;
using ui::Resposta;

namespace {

// Replaces the whole content of a field through key events. Ctrl+A selects the old text first, so
// the first character typed overwrites it; without that the new text would be mixed with the old.
// Dates are passed as bare digits, day first: "15032023" stands for 15/03/2023.
void digita(QWidget* campo, const QString& texto)
{
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(campo, texto);
}

// Leaves a field as a person does: the focus moves to another control.
void sai(TF_ApuracaoContabilDetalhe& det) { det.edtNome->setFocus(); QTest::qWait(5); }

// The click goes through the widget's normal mouse handling, so a disabled button does not react.
// When it opens a modal window, the call returns only after that window has closed. That is why
// the tests arm quandoModal before the click and check results after it.
void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// Every page of the detail, and the whole content of the pages that scroll.
void fotografaPaginas(TF_ApuracaoContabilDetalhe& det, const QString& prefixo)
{
    for (int i = 0; i < det.PageControl2->count(); ++i) {
        // Tabs hidden for the current closing are skipped, but the picture name uses the tab
        // index, so a hidden tab leaves a gap in the numbers and the other pages keep theirs.
        if (!det.PageControl2->isTabVisible(i)) continue;
        det.PageControl2->setCurrentIndex(i);
        teste::Fotografo::foto(&det, QStringLiteral("%1-parametros-%2").arg(prefixo).arg(i));
        // The first picture holds just the part of the page inside the viewport. Taking the scroll
        // area's inner widget captures what lies below it as well.
        if (auto* area = det.PageControl2->widget(i)->findChild<QScrollArea*>())
            teste::Fotografo::foto(area->widget(), QStringLiteral("%1-parametros-%2-inteira").arg(prefixo).arg(i));
    }
    // "Gerais" comes to the front before its signatory sub-pages are switched, since the loop
    // above ends on whichever visible page is last.
    det.PageControl2->setCurrentWidget(det.tbsGerais);
    det.pagGeraisIdentificacaoAssinantes->setCurrentWidget(det.tbsY600);
    teste::Fotografo::foto(det.pagGeraisIdentificacaoAssinantes, prefixo + QStringLiteral("-y600"));
    det.pagGeraisIdentificacaoAssinantes->setCurrentWidget(det.tbsIdentificacaoAssinantes);
    det.PageControl1->setCurrentWidget(det.tbsFechamento);
    teste::Fotografo::foto(&det, prefixo + QStringLiteral("-fechamento"));
    // Puts the form back on the parameters and "Gerais", so that the caller goes on from a known
    // page whatever was photographed.
    det.PageControl1->setCurrentWidget(det.tbsParametros);
    det.PageControl2->setCurrentWidget(det.tbsGerais);
}

using Cena = teste::CenaApuracao;

// The stored row of a closing, column by column.
QStringList linhaGravada(qint64 id)
{
    // SELECT * keeps the comparison complete: a column added to the table later is covered without
    // touching this test.
    db::Query q(QStringLiteral("SELECT * FROM KELMA_FIS.APURACAO_CONTABIL WHERE ID_APURACAO_CONTABIL = :id"));
    q.bindInteiro(QStringLiteral("id"), id);
    q.abre();
    QStringList r;
    // The column name goes in front of the value, so a failed comparison of two lists shows which
    // column differs.
    for (int i = 0; i < q.colunas(); ++i) r << q.nomeColuna(i) + u'=' + q.texto(i);
    return r;
}

// Every page of the detail in turn (parameter pages, the signatory sub-pages, closing page).
void percorrePaginas(TF_ApuracaoContabilDetalhe& det, const std::function<void()>& acao)
{
    // The action runs once per visible page and sub-page, plus once for the closing page. With six
    // visible pages and two sub-pages that makes 6 x 2 + 1 = 13 calls. The same widget can
    // therefore be met several times, and an action that must treat it once has to remember it.
    for (int i = 0; i < det.PageControl2->count(); ++i) {
        if (!det.PageControl2->isTabVisible(i)) continue;
        det.PageControl1->setCurrentWidget(det.tbsParametros);
        det.PageControl2->setCurrentIndex(i);
        for (int j = 0; j < det.pagGeraisIdentificacaoAssinantes->count(); ++j) {
            det.pagGeraisIdentificacaoAssinantes->setCurrentIndex(j);
            acao();
        }
    }
    // The closing page is a tab of PageControl1, not of PageControl2, so the loop above does not
    // reach it.
    det.PageControl1->setCurrentWidget(det.tbsFechamento);
    acao();
}

} // namespace

// Drives the two closing forms, register and detail, with real events against a test database.
// Each test builds its own scene. Those that open the detail work in three steps: arm a callback
// with quandoModal, click the register button that opens the window, then check the results. The
// callback copies what it sees into outer variables, because a failing QVERIFY inside a lambda
// leaves just the lambda and not the test.
class TstFormasApuracao : public QObject {
    Q_OBJECT
    teste::Fotografo fotografo{QStringLiteral("apuracao")};

private slots:
    void registroListaEBotoes()
    {
        // Declared first and so destroyed last, after the form that works on its data.
        Cena cena;
        // The scene already holds company 1. The second company gets the only closing, so that
        // switching between the two shows the list being filtered.
        teste::criaEmpresa(2, QStringLiteral("Beta Indústria"));
        teste::criaApuracao(2, QDate(2023, 1, 1));
        TF_ApuracaoContabil reg;
        reg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reg));
        QCOMPARE(reg.DBLookupComboBoxEmpresa->count(), 2);
        QCOMPARE(reg.DBLookupComboBoxEmpresa->itemText(0), QStringLiteral("( 01) Alfa Comércio"));
        QVERIFY(reg.B_Filtro->isHidden());
        QVERIFY(reg.B_Print->isHidden());
        // The form opens on the first company, which has no closing: the list is empty and there
        // is nothing to alter.
        QCOMPARE(reg.MainTable->quantidade(), 0);
        QVERIFY(!reg.B_Altera->isEnabled());
        reg.DBLookupComboBoxEmpresa->setCurrentIndex(1);
        QCOMPARE(reg.MainTable->quantidade(), 1);
        QVERIFY(reg.B_Altera->isEnabled());
        // Row 0, column 2 counted from zero. The closing was created from its start date
        // 01/01/2023 alone, and the grid shows the last day of that year.
        QCOMPARE(reg.cxGridApuracaoContabil->modelo()->data(reg.cxGridApuracaoContabil->modelo()->index(0, 2)).toString(),
                 QStringLiteral("31/12/2023"));
        QCOMPARE(reg.MASK_CPF, QStringLiteral("999.999.999-99"));
        teste::Fotografo::foto(&reg, QStringLiteral("apuracao-registro"));
    }

    // A new closing from the register: defaults, the start date and its end, the
    // CSLL question of the year, the signatory, saving; then closing and reopening.
    void novaApuracaoFechaEReabre()
    {
        Cena cena;
        InteracaoRoteirizada pessoa;
        TF_ApuracaoContabil reg;
        reg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reg));
        QString fimMostrado, rotuloCsll, csll;
        // The callback must be in place before B_Novo is clicked, because that click does not
        // return while the detail is open.
        teste::quandoModal([&](QWidget* w) {
            auto* det = qobject_cast<TF_ApuracaoContabilDetalhe*>(w);
            QVERIFY(det);
            QCOMPARE(det->B_ImprimirApuracao->text(), QStringLiteral("Fechar"));
            // Changing page before the start date is refused.
            det->PageControl2->setCurrentWidget(det->tbsQuestionario);
            QCOMPARE(det->PageControl2->currentWidget(), det->tbsGerais);
            QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Aviso), QStringList{"ATENÇÃO! Informe a data inicial."});
            // A start date in the middle of the year shows that the end is the last day of the
            // same year, 31/12/2023, and not twelve months later. The end date and the CSLL label
            // are read after the focus has left the field.
            digita(det->edtDataInicial, QStringLiteral("15032023"));
            sai(*det);
            fimMostrado = det->edtDataFinal->text();
            rotuloCsll = det->lblCSLL->text();
            // Read from the register's dataset before anything is saved: the detail edits the same
            // MainTable, so the value it derived is already visible there.
            csll = reg.MainTable->texto(QStringLiteral("ECF_IND_ALIQ_CSLL"));
            det->rdbRespAssinante2->click();
            fotografaPaginas(*det, QStringLiteral("apuracao-detalhe"));
            // Saving also ends the modal window, which lets the click on B_Novo below return.
            clica(det->B_Grava);
        });
        clica(reg.B_Novo);
        QCOMPARE(fimMostrado, QStringLiteral("31/12/2023"));
        QCOMPARE(rotuloCsll, QStringLiteral("PJ Sujeita à Alíquota da CSLL de 9% ou 15% ou 20%"));
        QCOMPARE(csll, QStringLiteral("1"));
        QCOMPARE(reg.MainTable->quantidade(), 1);
        // The id exists once the row is saved. From here on it is used to ask the database
        // directly, apart from what the form shows.
        const qint64 id = qint64(reg.MainTable->numero(QStringLiteral("ID_APURACAO_CONTABIL")));
        // The two flags exclude each other: choosing the second signatory stores S for one and N
        // for the other.
        QCOMPARE(teste::valorDe(id, QStringLiteral("ECF_PROCURADOR_RESP_LEGAL")).toString(), QStringLiteral("S"));
        QCOMPARE(teste::valorDe(id, QStringLiteral("ECF_CONTADOR_RESP_LEGAL")).toString(), QStringLiteral("N"));

        // Closing: the accountant (900) has no CRC, so the save refuses; with it, it closes.
        bool recusado = false, fechada = false, somenteLeitura = false, reaberta = false;
        QString botao;
        // Second pass through the detail, now on the saved row. It goes through refusal, closing
        // and reopening with the same button, so the order of the steps matters.
        teste::quandoModal([&](QWidget* w) {
            auto* det = static_cast<TF_ApuracaoContabilDetalhe*>(w);
            // The signatory chosen in the first pass has to come back from the stored row.
            QVERIFY(det->rdbRespAssinante2->isChecked());
            clica(det->B_ImprimirApuracao);
            // A refusal must leave no trace in any of three places: the database still says open,
            // the button still says "Fechar", and the dataset has no closing date.
            recusado = !closing::RegrasApuracao::ApuracaoFechada(id) && det->B_ImprimirApuracao->text() == QStringLiteral("Fechar")
                       && reg.MainTable->nulo(QStringLiteral("DATA_FECHAMENTO"));
            digita(det->edtCRC, QStringLiteral("1SP123"));
            digita(det->edtContadorValidadeCRC, QStringLiteral("31122030"));
            sai(*det);
            // The state is set on the dataset and not typed. Number, validity and state are all
            // filled in before the second attempt to close.
            reg.MainTable->defineValor(QStringLiteral("ECF_CONTADOR_CRC_UF"), QStringLiteral("SP"));
            clica(det->B_ImprimirApuracao);
            fechada = closing::RegrasApuracao::ApuracaoFechada(id);
            botao = det->B_ImprimirApuracao->text();
            // Fields become read-only while choices and buttons are disabled. The ECD path is the
            // exception checked here: it stays enabled on a closed closing.
            somenteLeitura = det->edtNome->isReadOnly() && !det->rgFormaApuracao->isEnabled() && !det->btnBuscarTermo->isEnabled()
                             && !det->lblCSLL->isEnabled() && det->edtCaminhoECD->isEnabled();
            teste::Fotografo::foto(det, QStringLiteral("apuracao-detalhe-fechada"));
            // The same button now reads "Reabrir", so this second click undoes the closing.
            clica(det->B_ImprimirApuracao);
            reaberta = !closing::RegrasApuracao::ApuracaoFechada(id) && !det->edtNome->isReadOnly();
            clica(det->B_Grava);
        });
        clica(reg.B_Altera);
        QVERIFY(recusado);
        // The first error recorded belongs to the attempt without the CRC data, which was the
        // first click on the closing button.
        QCOMPARE(pessoa.chamadas(InteracaoRoteirizada::Tipo::Erro).at(0).texto,
                 QStringLiteral("O assinante da escrituração que estiver qualificado como Contador deverá ter os dados do CRC preenchidos."));
        QCOMPARE(pessoa.chamadas(InteracaoRoteirizada::Tipo::Erro).at(0).titulo, QStringLiteral("Apuração Contábil"));
        QVERIFY(fechada);
        QCOMPARE(botao, QStringLiteral("Reabrir"));
        QVERIFY(somenteLeitura);
        QVERIFY(reaberta);
    }

    // Esc in an open drop-down list closes the list only; the next Esc asks to leave.
    void escNaListaAberta()
    {
        Cena cena;
        InteracaoRoteirizada pessoa;
        // The answer waits for the question asked on leaving. With No the form closes without
        // saving the new closing.
        pessoa.responde(Resposta::Nao);
        TF_ApuracaoContabil reg;
        reg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reg));
        bool listaFechada = false, formaAberta = false, fechou = false;
        teste::quandoModal([&](QWidget* w) {
            auto* det = qobject_cast<TF_ApuracaoContabilDetalhe*>(w);
            QVERIFY(det);
            det->cmbFormaTributacao->setFocus();
            det->cmbFormaTributacao->showPopup();
            QWidget* lista = QApplication::activePopupWidget();
            QVERIFY(lista);
            // While a list is open the key has to go to the popup, and to the widget inside it
            // that holds the focus if there is one. Sent to the combo box it would not be the key
            // press a person makes.
            QTest::keyClick(lista->focusWidget() ? lista->focusWidget() : lista, Qt::Key_Escape);
            QCoreApplication::processEvents();
            listaFechada = !QApplication::activePopupWidget();
            formaAberta = det->isVisible();
            // No question may have been asked at this point. Together with the count of one at the
            // end, this ties the question to the second Esc.
            QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Pergunta), QStringList());
            QTest::keyClick(det->cmbFormaTributacao, Qt::Key_Escape);
            QCoreApplication::processEvents();
            fechou = !det->isVisible();
        });
        clica(reg.B_Novo);
        QVERIFY(listaFechada);
        QVERIFY(formaAberta);
        QVERIFY(fechou);
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Pergunta).size(), 1);
    }

    // With programmes and the real profit every page is there, in the order of the form;
    // the progress window of the generations comes and goes without blocking.
    void todasAsPaginas()
    {
        Cena cena;
        // These two values bring in the optional pages: the programme flag S and the period taxed
        // by real profit, R.
        teste::criaApuracao(1, QDate(2023, 1, 1), {{"ECF_IND_PJ_HAB", "S"}, {"ECF_FORMA_TRIB_PER", "R"}});
        // A name as long as real ones are: the header shows it whole at the form's size.
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.EMPRESA SET RAZAO_SOCIAL = 'COMPANHIA BRASILEIRA DE DISTRIBUICAO"
                                      " DE ALIMENTOS DO SUDESTE LTDA' WHERE CODIGO_EMPRESA = 1"));
        InteracaoRoteirizada pessoa;
        TF_ApuracaoContabil reg;
        reg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reg));
        QList<QWidget*> visiveis, esperadas;
        QString mensagem;
        bool mostrada = false, escondida = false, nomeInteiro = false;
        teste::quandoModal([&](QWidget* w) {
            auto* det = static_cast<TF_ApuracaoContabilDetalhe*>(w);
            for (int i = 0; i < det->PageControl2->count(); ++i)
                if (det->PageControl2->isTabVisible(i)) visiveis << det->PageControl2->widget(i);
            // The lists are compared element by element, so a missing page, an extra one or two
            // pages in the wrong order all fail.
            esperadas = {det->tbsGerais,       det->tbsConsolidacao,        det->tbsExtemporaneos,
                         det->tbsQuestionario, det->tbsInformacoesPrograma, det->TbS_IRPJ_CSLL};
            fotografaPaginas(*det, QStringLiteral("apuracao-todas"));
            // The label must be at least as wide as its text in its own font; if it were narrower
            // the name would be cut.
            nomeInteiro = det->lblEmpresaNome->width() >= det->lblEmpresaNome->fontMetrics().horizontalAdvance(det->lblEmpresaNome->text());
            det->mostraMensagem(true, QStringLiteral("ECF"));
            // A modal window would block the work it reports on, so being visible is not enough:
            // it must also be non-modal.
            mostrada = det->F_Mensagem->isVisible() && !det->F_Mensagem->isModal();
            mensagem = det->F_Mensagem->lblMensagem2->text();
            teste::Fotografo::foto(det->F_Mensagem, QStringLiteral("apuracao-mensagem"));
            det->mostraMensagem(false, QString());
            escondida = det->F_Mensagem->isHidden();
            det->close();
        });
        clica(reg.B_Altera);
        QCOMPARE(visiveis, esperadas);
        QVERIFY(nomeInteiro);
        QVERIFY(mostrada);
        QCOMPARE(mensagem, QStringLiteral("Gerando arquivo ECF..."));
        QVERIFY(escondida);
    }

    void exclusaoRecusadaParaFechada()
    {
        Cena cena;
        // The last argument creates the closing already closed.
        teste::criaApuracao(1, QDate(2023, 1, 1), {}, true);
        InteracaoRoteirizada pessoa;
        // The scripted answer is Yes, so if the row survives it is because of the rule for closed
        // closings and not because a person declined.
        pessoa.responde(Resposta::Sim);
        TF_ApuracaoContabil reg;
        reg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reg));
        clica(reg.B_Exclui);
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Informacao),
                 QStringList{"Não é possível excluir o período de apuração contábil pois o mesmo se encontra fechado!"});
        QCOMPARE(reg.MainTable->quantidade(), 1);
        QVERIFY(pessoa.textos(InteracaoRoteirizada::Tipo::Erro).isEmpty());
    }

    // Changing the assessment form with ledger rows asks first: No keeps the
    // annual form and the rows, Yes deletes them.
    void mudancaDaFormaDeApuracao_data()
    {
        // QtTest runs the test below once per row, with "sim" as the answer given to the question.
        QTest::addColumn<bool>("sim");
        QTest::newRow("Não") << false;
        QTest::newRow("Sim") << true;
    }
    void mudancaDaFormaDeApuracao()
    {
        QFETCH(bool, sim);
        Cena cena;
        const qint64 id = teste::criaApuracao(1, QDate(2023, 1, 1));
        // Gives the closing ledger rows, without which the change of form would have nothing to
        // ask about or delete.
        suite::Rotinas::inserePeriodosLalur(id, false, QDate(2023, 1, 1));
        InteracaoRoteirizada pessoa;
        pessoa.responde(sim ? Resposta::Sim : Resposta::Nao);
        TF_ApuracaoContabil reg;
        reg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reg));
        QString forma;
        // Counts afresh in the database at each call, so the same lambda serves before and after
        // the change.
        const auto linhasLalur = [id] {
            db::Query q(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_LALUR WHERE ID_APURACAO_CONTABIL = :id"));
            q.bindInteiro(QStringLiteral("id"), id);
            q.abre();
            return q.inteiro(0);
        };
        // Checks the starting point. With no rows to begin with, the "Sim" case would pass without
        // anything having been deleted.
        QVERIFY(linhasLalur() > 0);
        teste::quandoModal([&](QWidget* w) {
            auto* det = static_cast<TF_ApuracaoContabilDetalhe*>(w);
            det->rgFormaApuracao->item(1)->click();
            // Read right after the click, while the window is open: T when the change was
            // accepted, A when it was refused.
            forma = reg.MainTable->texto(QStringLiteral("ECF_FORMA_APURACAO"));
            det->close();
        });
        pessoa.responde(Resposta::Nao); // do not save on leaving
        clica(reg.B_Altera);
        // value(0) gives an empty string when no question was asked, so the comparison fails
        // cleanly instead of reading past the list.
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Confirma).value(0),
                 QStringLiteral("Já existe apuração Anual, deseja apagá-la para gerar de forma trimestral para LALUR?"));
        QCOMPARE(forma, sim ? QStringLiteral("T") : QStringLiteral("A"));
        // In the "Sim" case the rows are gone although the form was left without saving: the
        // deletion does not wait for the save.
        QCOMPARE(linhasLalur() == 0, sim);
    }

    // Field rules of the parameter pages and the signatories' documents.
    void regrasDosCampos()
    {
        Cena cena;
        // The starting values put the dependent fields in a known state: the SCP code is open and
        // filled, the special situation has its date, the bookkeeping type is enabled, and
        // qualification 905 keeps the CRC disabled. Each later change then has something visible
        // to lock, empty or open.
        teste::criaApuracao(1, QDate(2019, 1, 1), {{"ECF_ECD_TIPO", 1}, {"ECF_ECD_COD_SCP", "SCP1"},
                                                   {"ECF_SIT_ESPECIAL", 2}, {"ECD_DATA_SIT_ESP", QDate(2019, 6, 30)},
                                                   {"ECF_FORMA_TRIBUTACAO", 4}, {"ECF_CONTADOR_COD_QUALIF", 905}});
        InteracaoRoteirizada pessoa;
        TF_ApuracaoContabil reg;
        reg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reg));
        // The same dataset the detail edits. Values set through it below must make the open form
        // react as if they had been picked there.
        db::Dataset& ds = *reg.MainTable;
        QString csllRegistro, csllNovo, valorCsll, mascara;
        bool scpEditavel = false, scpTravado = false, escrituracao = false, crcDesligado = false, crcLigado = false;
        bool dataEspecialVazia = false, tipoEscrituracaoVazio = false, criterioLigado = false, painelTermo = false,
             painelOculto = false;
        QVariant criterio;
        QStringList avisos;
        teste::quandoModal([&](QWidget* w) {
            auto* det = static_cast<TF_ApuracaoContabilDetalhe*>(w);
            csllRegistro = det->lblCSLL->text();
            scpEditavel = !det->edtCodigoSCP->isReadOnly();
            escrituracao = det->cmbEscrituracao->isEnabled();
            crcDesligado = !det->edtCRC->isEnabled();
            // Another day of 2019: the detail's own table.
            digita(det->edtDataInicial, QStringLiteral("01022019"));
            sai(*det);
            // The rate follows the start date within the year: 01/01/2019 shows 15% as the middle
            // rate, 01/02/2019 shows 17% and stores 2.
            csllNovo = det->lblCSLL->text();
            valorCsll = ds.texto(QStringLiteral("ECF_IND_ALIQ_CSLL"));
            ds.defineValor(QStringLiteral("ECF_ECD_TIPO"), 0);
            // The rule has two halves: the field is locked and its old value "SCP1" is emptied, so
            // no code remains for a type that has none.
            scpTravado = det->edtCodigoSCP->isReadOnly() && ds.nulo(QStringLiteral("ECF_ECD_COD_SCP"));
            ds.defineValor(QStringLiteral("ECF_SIT_ESPECIAL"), 0);
            dataEspecialVazia = ds.nulo(QStringLiteral("ECD_DATA_SIT_ESP")) && det->edtDataSituacaoEspecial2->isReadOnly();
            // Filled in while the taxation is still 4, so that the change to 1 on the next line
            // has a value to clear.
            ds.defineValor(QStringLiteral("ECF_TIP_ESC_PRE"), QStringLiteral("L"));
            ds.defineValor(QStringLiteral("ECF_FORMA_TRIBUTACAO"), 1);
            tipoEscrituracaoVazio = ds.nulo(QStringLiteral("ECF_TIP_ESC_PRE")) && !det->cmbEscrituracao->isEnabled();
            // From a taxation without revenue criterion to presumed profit: the criterion comes back as 1.
            ds.defineValor(QStringLiteral("ECF_FORMA_TRIBUTACAO"), 3);
            criterio = ds.valor(QStringLiteral("ECF_IND_REC_RECEITA"));
            criterioLigado = det->cmbIndRecReceita->isEnabled();
            det->rdgRetificadoraECD->item(1)->click();
            // isHidden tells whether the panel itself was hidden, whichever page is in front;
            // isVisible would also depend on its parents.
            painelTermo = !det->pnlECDRespTermo->isHidden();
            det->rdgRetificadoraECD->item(0)->click();
            painelOculto = det->pnlECDRespTermo->isHidden();
            // With 900 the CRC field opens, whereas 905 kept it disabled at the start. The call to
            // AjustaQualificacao follows the new value because it works from the qualification
            // already set.
            ds.defineValor(QStringLiteral("ECF_CONTADOR_COD_QUALIF"), 900);
            det->AjustaQualificacao(true);
            crcLigado = det->edtCRC->isEnabled();
            // Twelve digits fit neither document: a CPF has 11 and a CNPJ has 14.
            digita(det->edtCNPJ_CPF, QStringLiteral("123456789012"));
            det->edtNome->setFocus();
            QTest::qWait(20);
            // Copied before the valid number is typed. The comparison below wants exactly one
            // warning, so a repeated one would fail as well.
            avisos = pessoa.textos(InteracaoRoteirizada::Tipo::Aviso);
            digita(det->edtCNPJ_CPF, QStringLiteral("12345678909"));
            sai(*det);
            // With 11 digits accepted the field takes the CPF mask.
            mascara = det->edtCNPJ_CPF->mascara();
            det->close();
        });
        pessoa.responde(Resposta::Nao);
        clica(reg.B_Altera);
        QCOMPARE(csllRegistro, QStringLiteral("PJ Sujeita à Alíquota da CSLL de 9% ou 15% ou 20%"));
        QCOMPARE(csllNovo, QStringLiteral("PJ Sujeita à Alíquota da CSLL de 9% ou 17% ou 20%"));
        QCOMPARE(valorCsll, QStringLiteral("2"));
        QVERIFY(scpEditavel);
        QVERIFY(scpTravado);
        QVERIFY(escrituracao);
        QVERIFY(crcDesligado);
        QVERIFY(crcLigado);
        QCOMPARE(avisos, QStringList{"Atenção! Para CNPJ preencha com 14 digitos, para CPF preencha com 11 digitos."});
        QCOMPARE(mascara, QStringLiteral("999.999.999-99"));
        QVERIFY(dataEspecialVazia);
        QVERIFY(tipoEscrituracaoVazio);
        QCOMPARE(criterio.toInt(), 1);
        QVERIFY(criterioLigado);
        QVERIFY(painelTermo);
        QVERIFY(painelOculto);
    }

    // The substitution term goes to the database at once; removing it empties both columns.
    void termoDeSubstituicao()
    {
        Cena cena;
        const qint64 id = teste::criaApuracao(1, QDate(2023, 1, 1), {{"ECD_FINALIDADE_ESCRITURACAO", 1}});
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("termo.rtf"));
        {
            // The inner block closes the file, and so flushes it, before the form reads it.
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{\\rtf1 termo}");
        }
        InteracaoRoteirizada pessoa;
        // Stands for the person's choice in the file dialog that btnBuscarTermo opens.
        pessoa.escolheArquivo(arquivo);
        TF_ApuracaoContabil reg;
        reg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reg));
        QByteArray gravado;
        QString nome, nomeAposExcluir;
        bool arquivoVazio = false;
        teste::quandoModal([&](QWidget* w) {
            auto* det = static_cast<TF_ApuracaoContabilDetalhe*>(w);
            det->PageControl1->setCurrentWidget(det->tbsFechamento);
            clica(det->btnBuscarTermo);
            // Read from the database while the detail is still open and unsaved, which shows that
            // the term does not wait for B_Grava.
            gravado = teste::valorDe(id, QStringLiteral("ECD_ARQUIVO_RTF")).toByteArray();
            // The field shows the bare file name, "termo.rtf", without the folder.
            nome = det->edtNomeArquivo->text();
            clica(det->btnExcluirTermo);
            // The column must be null, not just hold zero bytes.
            arquivoVazio = teste::valorDe(id, QStringLiteral("ECD_ARQUIVO_RTF")).isNull();
            nomeAposExcluir = det->edtNomeArquivo->text();
            det->close();
        });
        pessoa.responde(Resposta::Nao);
        clica(reg.B_Altera);
        QCOMPARE(gravado, QByteArray("{\\rtf1 termo}"));
        QCOMPARE(nome, QStringLiteral("termo.rtf"));
        QVERIFY(arquivoVazio);
        QVERIFY(nomeAposExcluir.isEmpty());
    }

    // A closed closing is read-only on every page: whatever a person types or picks,
    // saving leaves the stored row as it was, and every field looks read-only.
    void apuracaoFechadaNaoSeEdita()
    {
        Cena cena;
        const qint64 id = teste::criaApuracao(1, QDate(2023, 1, 1),
                                              {{"ECF_IND_PJ_HAB", "S"},
                                               {"ECF_FORMA_TRIB_PER", "R"},
                                               {"ECD_FINALIDADE_ESCRITURACAO", 1},
                                               {"ECF_CONTADOR_CNPJ_CPF", "12345678909"},
                                               {"ECF_PROCURADOR_CNPJ_CPF", "11222333000181"}},
                                              true);
        // Taken before any form opens, so whatever the forms write shows up as a difference at the
        // end.
        const QStringList antes = linhaGravada(id);
        InteracaoRoteirizada pessoa;
        // Any question is answered Yes, so a change that merely asks for confirmation would go
        // through and be caught.
        pessoa.responde(Resposta::Sim);
        TF_ApuracaoContabil reg;
        reg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reg));
        QStringList editaveis, semAparencia;
        int tentados = 0;
        teste::quandoModal([&](QWidget* w) {
            auto* det = static_cast<TF_ApuracaoContabilDetalhe*>(w);
            // The walk meets the same widget on several pages; this set makes sure it is tried
            // once.
            QSet<QWidget*> vistos;
            percorrePaginas(*det, [&] {
                for (QWidget* c : det->findChildren<QWidget*>()) {
                    // The file paths are no stored fields, and the ECF justification is
                    // typed for a file generated from the closed closing.
                    if (!c->isVisible() || vistos.contains(c) || c == det->edtCaminhoECD || c == det->edtCaminhoECF
                        || c == det->edtJustificativaECFDiferenca)
                        continue;
                    auto* linha = qobject_cast<QLineEdit*>(c);
                    auto* memo = qobject_cast<QPlainTextEdit*>(c);
                    auto* combo = qobject_cast<QComboBox*>(c);
                    // Just radio buttons and check boxes are tried. Push buttons are left out,
                    // since pressing them would act on the closing, for example reopen it.
                    QAbstractButton* botao = qobject_cast<QRadioButton*>(c);
                    if (!botao) botao = qobject_cast<QCheckBox*>(c);
                    if (!linha && !memo && !combo && !botao) continue;
                    // The line edit inside an editable combo box is passed over, because the combo
                    // box itself is tried.
                    if (linha && qobject_cast<QComboBox*>(c->parentWidget())) continue;
                    vistos.insert(c);
                    // Counted before the check for enabled, so disabled fields are part of the
                    // total too.
                    ++tentados;
                    if (!c->isEnabled()) continue;
                    // Radio buttons and check boxes have no read-only state, so an enabled one
                    // counts as editable.
                    const bool aberto = (linha && !linha->isReadOnly()) || (memo && !memo->isReadOnly())
                                        || (combo && !static_cast<ui::LookupDados*>(combo)->somenteLeitura()) || botao;
                    if (aberto) editaveis << c->objectName();
                    // A white background is what an editable field looks like, so a read-only one
                    // must have another colour.
                    if ((linha || memo || combo) && c->palette().color(QPalette::Base) == QColor(Qt::white))
                        semAparencia << c->objectName();
                    // The input is tried even on fields that report themselves read-only: the
                    // state they claim and the row finally stored are checked separately.
                    c->setFocus();
                    if (botao) QTest::mouseClick(botao, Qt::LeftButton);
                    else if (combo) QTest::keyClick(c, Qt::Key_Down);
                    else QTest::keyClicks(c, QStringLiteral("98765432100"));
                    sai(*det);
                }
            });
            teste::Fotografo::foto(det, QStringLiteral("apuracao-fechada-fechamento"));
            det->PageControl1->setCurrentWidget(det->tbsParametros);
            det->PageControl2->setCurrentWidget(det->tbsGerais);
            teste::Fotografo::foto(det, QStringLiteral("apuracao-fechada-gerais"));
            clica(det->B_Grava);
        });
        clica(reg.B_Altera);
        // Guards against an empty pass: if the filters skipped everything, both name lists would
        // be empty and the checks below would succeed for nothing.
        QVERIFY(tentados > 40);
        // Joining the names makes a failure print the fields at fault instead of a mere count.
        QCOMPARE(editaveis.join(u','), QString());
        QCOMPARE(semAparencia.join(u','), QString());
        QCOMPARE(linhaGravada(id), antes);
    }

    // The detail is kept between closings: the next one opens at the top of
    // "Gerais" with the signatories shown, whatever the last one left.
    void outraApuracaoAbreNoInicio()
    {
        Cena cena;
        teste::criaApuracao(1, QDate(2022, 1, 1));
        teste::criaApuracao(1, QDate(2023, 1, 1), {}, true);
        InteracaoRoteirizada pessoa;
        pessoa.responde(Resposta::Nao);
        TF_ApuracaoContabil reg;
        reg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reg));
        // Looks the scroll bar up again at each use, so both passes through the detail can share
        // it.
        const auto rolagemGerais = [](TF_ApuracaoContabilDetalhe* det) {
            return det->tbsGerais->findChild<QScrollArea*>()->verticalScrollBar();
        };
        bool rolou = false;
        teste::quandoModal([&](QWidget* w) {
            auto* det = static_cast<TF_ApuracaoContabilDetalhe*>(w);
            det->pagGeraisIdentificacaoAssinantes->setCurrentWidget(det->tbsY600);
            rolagemGerais(det)->setValue(rolagemGerais(det)->maximum());
            // Shows that the page really had something to scroll; otherwise finding 0 on the next
            // opening would prove nothing.
            rolou = rolagemGerais(det)->value() > 0;
            det->PageControl2->setCurrentWidget(det->tbsQuestionario);
            // A scroll bar limits the value to its own maximum, so 10000 simply means the bottom.
            det->tbsQuestionario->findChild<QScrollArea*>()->verticalScrollBar()->setValue(10000);
            det->PageControl1->setCurrentWidget(det->tbsFechamento);
            det->tbsFechamento->findChild<QScrollArea*>()->verticalScrollBar()->setValue(10000);
            det->close();
        });
        clica(reg.B_Altera);
        QVERIFY(rolou);
        // Moves to whichever of the two rows was not opened first, so the test does not depend on
        // how the register sorts them.
        reg.MainTable->posiciona(reg.MainTable->posicao() == 0 ? 1 : 0);
        bool pagina = false, subpagina = false, subpaginaAssinantes = false;
        // Starting at -1 makes the comparison with 0 fail if the callback never runs.
        int rolagem = -1, rolagemQuestionario = -1;
        bool botaoVisto = false;
        QString botao;
        teste::quandoModal([&](QWidget* w) {
            auto* det = static_cast<TF_ApuracaoContabilDetalhe*>(w);
            pagina = det->PageControl1->currentWidget() == det->tbsParametros;
            subpagina = det->PageControl2->currentWidget() == det->tbsGerais;
            subpaginaAssinantes = det->pagGeraisIdentificacaoAssinantes->currentWidget() == det->tbsIdentificacaoAssinantes;
            rolagem = rolagemGerais(det)->value();
            teste::Fotografo::foto(det, QStringLiteral("apuracao-outra-gerais"));
            det->PageControl2->setCurrentWidget(det->tbsQuestionario);
            rolagemQuestionario = det->tbsQuestionario->findChild<QScrollArea*>()->verticalScrollBar()->value();
            det->PageControl1->setCurrentWidget(det->tbsFechamento);
            QTest::qWait(10);
            // Visible and enabled is not enough, as the button could still lie partly outside the
            // scrolled view. Its visible region must be as large as the button itself.
            botaoVisto = det->B_ImprimirApuracao->isVisible() && det->B_ImprimirApuracao->isEnabled()
                         && det->B_ImprimirApuracao->visibleRegion().boundingRect().size() == det->B_ImprimirApuracao->size();
            botao = det->B_ImprimirApuracao->text();
            teste::Fotografo::foto(det, QStringLiteral("apuracao-outra-fechamento"));
            det->close();
        });
        clica(reg.B_Altera);
        QVERIFY(pagina);
        QVERIFY(subpagina);
        QVERIFY(subpaginaAssinantes);
        QCOMPARE(rolagem, 0);
        QCOMPARE(rolagemQuestionario, 0);
        QVERIFY(botaoVisto);
        // Either caption is right, since the second closing opened may be the open one or the
        // closed one.
        QVERIFY(botao == QStringLiteral("Fechar") || botao == QStringLiteral("Reabrir"));
    }
};

QTEST_MAIN(TstFormasApuracao)
#include "tst_formas_apuracao.moc"
