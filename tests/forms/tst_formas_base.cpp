// The register and detail base forms driven as a person would.
#include "support/ApoioFormas.h"
#include "support/FixtureContas.h"
#include "forms/RotinasSuite.h"
#include "forms/TF_DetailGrid5.h"
#include "forms/TF_EntryGrid5.h"
#include "platform/db/Erro.h"
#include "platform/ui/CamposDados.h"
#include "platform/ui/GradeDados.h"
#include "platform/ui/Interacao.h"
#include "support/InteracaoRoteirizada.h"
#include "support/BancoDeTeste.h"

#include <QAction>
#include <QHeaderView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace forms;
using ui::InteracaoRoteirizada;
using ui::Resposta;

namespace {

// A minimal register: the base form supplies MainTable, the buttons and the actions, and this
// class adds the account query and a grid. The grid goes into the inherited Grid pointer, and
// corpo() is its Qt parent.
class Registro : public TF_EntryGrid5 {
public:
    Registro()
    {
        setObjectName(QStringLiteral("Registro"));
        teste::preparaContas(*MainTable);
        MainTable->fecha(); // opened by the form when shown
        Grid = new ui::GradeDados(corpo());
        Grid->setObjectName(QStringLiteral("Grid"));
        Grid->defineDataset(MainTable);
        layoutCorpo()->addWidget(Grid);
    }
};

// A detail form with one control per tested column. The controls start without a dataset: vincula
// ties them to one, and tests that merely delete rows or check captions skip it. The two counters
// let a test see events that leave no other trace.
class Detalhe : public TF_DetailGrid5 {
public:
    ui::EditDados* edtCodigo;
    ui::EditDados* edtNome;
    ui::DataDados* edtData;
    // Times the focus-leave hook of edtNome ran; a save while typing must raise it exactly once.
    int saidasNome = 0;
    // Times FormShow ran, including the runs that happen without the window being opened again.
    int mostrado = 0;

    Detalhe()
    {
        setObjectName(QStringLiteral("Detalhe"));
        edtCodigo = new ui::EditDados(corpo());
        edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
        edtNome = new ui::EditDados(corpo());
        edtNome->setObjectName(QStringLiteral("edtNome"));
        edtData = new ui::DataDados(corpo());
        edtData->setObjectName(QStringLiteral("edtData"));
        // The casts give the braced list a single element type; without them the loop doesn't
        // compile, because the controls have different classes.
        for (QWidget* w : {static_cast<QWidget*>(edtCodigo), static_cast<QWidget*>(edtNome), static_cast<QWidget*>(edtData)})
            layoutCorpo()->addWidget(w);
        edtNome->aoSair = [this] { ++saidasNome; };
        // The control that should have the focus when the form opens; escAposAlterar checks it.
        FirstTabField = edtCodigo;
    }
    void vincula(db::Dataset& ds)
    {
        edtCodigo->vincula(&ds, QStringLiteral("CODIGO"));
        edtNome->vincula(&ds, QStringLiteral("NOME"));
        edtData->vincula(&ds, QStringLiteral("DATA"));
    }

protected:
    // Counts first and then hands over to the base, whose own preparation must still run.
    void FormShow() override
    {
        ++mostrado;
        TF_DetailGrid5::FormShow();
    }
};

// Installs the given restrictions in the shared suite hooks. Despite the name it can also impose
// limits; called without an argument it installs a default-built Restricoes.
void semRestricoes(Restricoes r = {})
{
    // Captured by value, since the hook is called long after r has gone out of scope.
    rotinasSuite().restricoes = [r] { return r; };
}

// An account register on a fresh database and a detail form bound to it.
struct Cena {
    // Declaration order matters: the database comes first and so is destroyed last, after the form
    // and the dataset that use it. In the same way the form goes before the dataset its controls
    // are bound to.
    teste::BancoDeTeste banco;
    db::Dataset ds;
    Detalhe det;
    Cena()
    {
        // The table must exist before the dataset is prepared on it, and the dataset before the
        // controls are bound.
        teste::criaContas();
        teste::preparaContas(ds);
        det.vincula(ds);
    }
};

// Types `texto` into the field as a person does: focus, select all, keys.
void digita(QWidget* campo, const QString& texto)
{
    // Selecting the old content first makes the typed text replace it. The focus stays in the
    // field afterwards, so the value is still "being typed" when the next key arrives.
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(campo, texto);
}

} // namespace

// Tests run against a real test database, and dialogs are answered by a script instead of a
// person. The form calls that open a detail window block until it closes, so each test first
// registers with quandoModal what to do inside the window, then makes the call, then checks
// dataset and table. Answers are queued with responde before the dialog that will use them.
class TstFormasBase : public QObject {
    Q_OBJECT
    teste::Fotografo fotografo{QStringLiteral("formas_base")};

private slots:
    // Qt Test calls init and cleanup around each test, and around each row of a table.
    // Restrictions set by one case therefore don't reach the next one.
    void init() { semRestricoes(); }
    void cleanup() { restauraRotinasSuite(); }

    void botoesDoRegistro_data()
    {
        QTest::addColumn<bool>("vazio");
        QTest::addColumn<bool>("naoInsere");
        QTest::addColumn<bool>("naoExclui");
        QTest::newRow("sem linhas") << true << false << false;
        QTest::newRow("sem linhas, sem inserir") << true << true << false;
        QTest::newRow("com linhas, sem excluir") << false << false << true;
        QTest::newRow("com linhas") << false << false << false;
    }
    void botoesDoRegistro()
    {
        QFETCH(bool, vazio);
        QFETCH(bool, naoInsere);
        QFETCH(bool, naoExclui);
        teste::BancoDeTeste banco;
        teste::criaContas();
        // Emptied before the register is created, so the form finds no rows when it opens its
        // table.
        if (vazio) db::executaSql(QStringLiteral("DELETE FROM KELMA_FIS.CONTA_FORM"));
        Restricoes r;
        r.NO_Insert = naoInsere;
        r.NO_Delete = naoExclui;
        // Set before the form exists, so it can't see the earlier restrictions at any moment.
        semRestricoes(r);
        Registro reg;
        reg.show();
        // Showing the form is what opens MainTable; the row count and the buttons mean nothing
        // before that.
        QVERIFY(QTest::qWaitForWindowExposed(&reg));
        QCOMPARE(reg.MainTable->quantidade(), vazio ? 0 : 3);
        // Inserting depends on the permission alone, changing and printing on having rows, and
        // deleting on both: with three rows and NO_Delete set, Exclui is off while Altera stays
        // on.
        QCOMPARE(reg.B_Novo->isEnabled(), !naoInsere);
        QCOMPARE(reg.B_Altera->isEnabled(), !vazio);
        QCOMPARE(reg.B_Print->isEnabled(), !vazio);
        QCOMPARE(reg.B_Exclui->isEnabled(), !vazio && !naoExclui);
        // The menu actions must follow their buttons, or a shortcut would still reach what the
        // button refuses.
        QCOMPARE(reg.Exclui1->isEnabled(), reg.B_Exclui->isEnabled());
        QCOMPARE(reg.Novo1->isEnabled(), reg.B_Novo->isEnabled());
        // isHidden asks whether the button itself was hidden, regardless of the state of its
        // parent window.
        QVERIFY(reg.B_Pesquisa_Principal->isHidden());
        QCOMPARE(reg.B_Novo->text(), QStringLiteral("&Novo"));
        QCOMPARE(reg.B_Exclui->toolTip(), QStringLiteral("Exclui o registro corrente"));
        QCOMPARE(reg.Exclui1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
        // Deleting the last row leaves the buttons of an empty list.
        if (!vazio && !naoExclui) {
            InteracaoRoteirizada pessoa;
            Detalhe det;
            // One answer is queued per round because each deletion asks again. The rows go through
            // another form, so the register's buttons must react to the dataset itself.
            for (int i = 0; i < 3; ++i) {
                pessoa.responde(Resposta::Sim);
                det.ExcluiRegistro(*reg.MainTable, true);
            }
            QVERIFY(!reg.B_Exclui->isEnabled());
            QVERIFY(!reg.B_Altera->isEnabled());
        }
    }

    void exclusao()
    {
        teste::BancoDeTeste banco;
        teste::criaContas();
        db::Dataset ds;
        teste::preparaContas(ds);
        Detalhe det;
        InteracaoRoteirizada pessoa;
        ds.primeiro();
        pessoa.responde(Resposta::Nao);
        det.ExcluiRegistro(ds, true);
        // The question arrives as Confirma, a different kind from the Pergunta shown for changed
        // data.
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Confirma), QStringList{"Deseja excluir registro?"});
        // A refused deletion must not leave a transaction open.
        QVERIFY(!db::conexao().emTransacao());
        QCOMPARE(ds.quantidade(), 3);
        QCOMPARE(teste::umValor("SELECT COUNT(*) FROM KELMA_FIS.CONTA_FORM"), QStringLiteral("3"));
        // Without asking, the given answer decides.
        det.ExcluiRegistro(ds, false, Resposta::Nao);
        QCOMPARE(ds.quantidade(), 3);
        // The cursor is still on the first row, so code 1 is the one removed, leaving two.
        det.ExcluiRegistro(ds, false, Resposta::Sim);
        QCOMPARE(ds.quantidade(), 2);
        QCOMPARE(teste::umValor("SELECT COUNT(*) FROM KELMA_FIS.CONTA_FORM WHERE CODIGO = '1'"), QStringLiteral("0"));
        // Still the single call from the first attempt: the two deletions with a given answer
        // showed no dialog.
        QCOMPARE(pessoa.chamadas().size(), size_t(1));
    }

    void escAposAlterar_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::newRow("Cancela mantém aberta") << int(Resposta::Cancela);
        QTest::newRow("Não descarta") << int(Resposta::Nao);
        QTest::newRow("Sim grava") << int(Resposta::Sim);
    }
    void escAposAlterar()
    {
        QFETCH(int, resposta);
        Cena cena;
        db::Dataset& ds = cena.ds;
        Detalhe& det = cena.det;
        InteracaoRoteirizada pessoa;
        pessoa.responde(Resposta(resposta));
        if (Resposta(resposta) == Resposta::Cancela) pessoa.responde(Resposta::Nao); // the second Esc gives up
        bool abertaAposCancela = false;
        // Runs once the window is open, while AlteraRegistro below is still waiting. What has to
        // be checked after closing is carried out in local variables.
        teste::quandoModal([&](QWidget* janela) {
            QCOMPARE(janela, &det);
            QCOMPARE(QApplication::focusWidget(), det.edtCodigo); // FirstTabField
            digita(det.edtNome, QStringLiteral("Ativo Circulante"));
            QTest::keyClick(det.edtNome, Qt::Key_Escape);
            if (Resposta(resposta) == Resposta::Cancela) {
                // Gives pending events time to run. If Esc had closed the window, it would no
                // longer be visible after this.
                QTest::qWait(20);
                abertaAposCancela = det.isVisible();
                QTest::keyClick(det.edtNome, Qt::Key_Escape);
            }
        });
        ds.primeiro();
        det.AlteraRegistro(ds);
        QVERIFY(!det.isVisible());
        // value(0) yields an empty text if no question was asked, so the comparison fails cleanly
        // instead of indexing past the end.
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Pergunta).value(0),
                 QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        // Holds for the three answers: saved or discarded, the dataset must be out of edit mode.
        QCOMPARE(ds.estado(), db::EstadoDataset::Navegacao);
        const QString gravado = teste::umValor("SELECT NOME FROM KELMA_FIS.CONTA_FORM WHERE CODIGO = '1'");
        if (Resposta(resposta) == Resposta::Sim) {
            QCOMPARE(gravado, QStringLiteral("Ativo Circulante"));
            QCOMPARE(ds.texto("NOME"), QStringLiteral("Ativo Circulante"));
        } else {
            // Reached by No and by Cancel followed by No. Both the table and the dataset's own
            // copy must be back to the old name, with nothing pending.
            QCOMPARE(gravado, QStringLiteral("Ativo"));
            QCOMPARE(ds.texto("NOME"), QStringLiteral("Ativo"));
            QVERIFY(!ds.atualizacoesPendentes());
        }
        if (Resposta(resposta) == Resposta::Cancela) {
            QVERIFY(abertaAposCancela);
            QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Pergunta).size(), 2);
        }
        // Esc without any change asks nothing.
        pessoa.limpa();
        // No answer is queued here, since an unchanged row must close without a question.
        teste::quandoModal([&](QWidget*) { QTest::keyClick(det.edtCodigo, Qt::Key_Escape); });
        det.AlteraRegistro(ds);
        QVERIFY(pessoa.chamadas().empty());
    }

    void gravacaoQueFalhaMantemValores()
    {
        Cena cena;
        db::Dataset& ds = cena.ds;
        Detalhe& det = cena.det;
        // Stands for a business rule that refuses the row before it reaches the database. It
        // throws for the name X and lets others through, so the second attempt gets as far as the
        // key check.
        ds.antesDeGravar = [](db::Dataset& d) {
            if (d.texto("NOME") == QStringLiteral("X")) throw db::Erro(QStringLiteral("Nome inválido."));
        };
        InteracaoRoteirizada pessoa;
        pessoa.responde(Resposta::Nao); // Esc after the failures discards
        db::EstadoDataset estadoAposFalha{};
        QString nomeAposFalha, dataAposFalha;
        // Both start at the opposite of the expected value, so the checks fail if the callback
        // never ran.
        bool abertaAposFalha = false, transacaoAposFalha = true;
        teste::quandoModal([&](QWidget*) {
            digita(det.edtCodigo, QStringLiteral("9"));
            digita(det.edtNome, QStringLiteral("X"));
            // Typed as digits without separators; the date field turns them into 2024-01-31.
            digita(det.edtData, QStringLiteral("31012024"));
            QTest::mouseClick(det.B_Grava, Qt::LeftButton);
            QTest::qWait(20);
            abertaAposFalha = det.isVisible();
            // Read between the two attempts: after a failed save the row must still be an open
            // insertion with the typed values, and the transaction must be closed.
            estadoAposFalha = ds.estado();
            nomeAposFalha = ds.texto("NOME");
            dataAposFalha = ds.data("DATA").toString(Qt::ISODate);
            transacaoAposFalha = db::conexao().emTransacao();
            // A database refusal (duplicate key) also keeps the row.
            digita(det.edtNome, QStringLiteral("Outro"));
            // Code 2 already exists, so this time the refusal comes from the table.
            digita(det.edtCodigo, QStringLiteral("2"));
            QTest::mouseClick(det.B_Grava, Qt::LeftButton);
            QTest::qWait(20);
            QVERIFY(det.isVisible());
            QCOMPARE(ds.estado(), db::EstadoDataset::Insercao);
            QCOMPARE(det.edtCodigo->text(), QStringLiteral("2"));
            QTest::keyClick(det.edtNome, Qt::Key_Escape);
        });
        det.NovoRegistro(ds);
        QVERIFY(abertaAposFalha);
        QCOMPARE(estadoAposFalha, db::EstadoDataset::Insercao);
        QCOMPARE(nomeAposFalha, QStringLiteral("X"));
        QCOMPARE(dataAposFalha, QStringLiteral("2024-01-31"));
        QVERIFY(!transacaoAposFalha);
        const QStringList erros = pessoa.textos(InteracaoRoteirizada::Tipo::Erro);
        // One message per failed save. Only the first text is compared, because the second comes
        // from the database.
        QCOMPARE(erros.size(), 2);
        QCOMPARE(erros[0], QStringLiteral("Nome inválido."));
        // The abandoned row must vanish from the dataset as well as never reach the table.
        QCOMPARE(ds.quantidade(), 3);
        QCOMPARE(teste::umValor("SELECT COUNT(*) FROM KELMA_FIS.CONTA_FORM"), QStringLiteral("3"));
    }

    void campoSendoDigitadoAoGravar()
    {
        Cena cena;
        db::Dataset& ds = cena.ds;
        Detalhe& det = cena.det;
        InteracaoRoteirizada pessoa;
        teste::quandoModal([&](QWidget*) {
            digita(det.edtNome, QStringLiteral("Passivo Total"));
            QCOMPARE(QApplication::focusWidget(), det.edtNome); // still typing
            // Sent to the form and not to the field, so no focus change commits the text first.
            // The save has to fetch the unfinished value itself.
            QTest::keyClick(&det, Qt::Key_S, Qt::ControlModifier); // Grava1
        });
        // Positions count from zero: 1 is the second row, code 2.
        ds.posiciona(1);
        det.AlteraRegistro(ds);
        QVERIFY(!det.isVisible());
        QCOMPARE(teste::umValor("SELECT NOME FROM KELMA_FIS.CONTA_FORM WHERE CODIGO = '2'"), QStringLiteral("Passivo Total"));
        // Exactly one: zero would mean the leave hook was skipped by the shortcut, two that it ran
        // again on closing.
        QCOMPARE(det.saidasNome, 1);
        QVERIFY(pessoa.chamadas().empty());
    }

    void novoGravaEInsereOutro()
    {
        Cena cena;
        db::Dataset& ds = cena.ds;
        Detalhe& det = cena.det;
        InteracaoRoteirizada pessoa;
        int mostradoAntes = 0;
        teste::quandoModal([&](QWidget*) {
            // Taken inside the window, after the opening FormShow, so the difference measured
            // below belongs to the Novo button.
            mostradoAntes = det.mostrado;
            digita(det.edtCodigo, QStringLiteral("4"));
            digita(det.edtNome, QStringLiteral("Custos"));
            // Saves the typed row and starts a blank one in the same window, running FormShow once
            // more.
            QTest::mouseClick(det.B_Novo, Qt::LeftButton);
            QCOMPARE(ds.estado(), db::EstadoDataset::Insercao);
            QCOMPARE(det.edtNome->text(), QString());
            QCOMPARE(det.mostrado, mostradoAntes + 1);
            QTest::keyClick(det.edtNome, Qt::Key_Escape); // nothing typed in the new row: no question
        });
        det.NovoRegistro(ds);
        QCOMPARE(teste::umValor("SELECT NOME FROM KELMA_FIS.CONTA_FORM WHERE CODIGO = '4'"), QStringLiteral("Custos"));
        // Three original rows plus the saved one; the blank row left with Esc doesn't count.
        QCOMPARE(ds.quantidade(), 4);
        QVERIFY(pessoa.chamadas().empty());
    }

    void somenteLeituraSemPermissaoDeAlterar()
    {
        Cena cena;
        db::Dataset& ds = cena.ds;
        Detalhe& det = cena.det;
        InteracaoRoteirizada pessoa;
        Restricoes r;
        // Changing is forbidden, so AlteraRegistro must open the row for reading.
        r.NO_Update = true;
        semRestricoes(r);
        teste::quandoModal([&](QWidget*) {
            QVERIFY(!det.B_Grava->isEnabled());
            QVERIFY(!det.B_Novo->isEnabled());
            QVERIFY(!det.Grava1->isEnabled());
            QVERIFY(det.B_Sair->isEnabled());
            // The keys are sent all the same, to show that they neither alter the row nor provoke
            // a question on closing.
            digita(det.edtNome, QStringLiteral("Mudado"));
            QTest::keyClick(det.edtNome, Qt::Key_S, Qt::ControlModifier); // refused: disabled
            QVERIFY(det.isVisible());
            QTest::keyClick(det.edtNome, Qt::Key_Escape);
        });
        det.AlteraRegistro(ds);
        QVERIFY(pessoa.chamadas().empty()); // no question on closing
        QCOMPARE(ds.estado(), db::EstadoDataset::Navegacao);
        QCOMPARE(teste::umValor("SELECT NOME FROM KELMA_FIS.CONTA_FORM WHERE CODIGO = '1'"), QStringLiteral("Ativo"));
        // The next new row gives the buttons back.
        semRestricoes();
        // The same form object is used again: the disabled state of the earlier opening must not
        // stick.
        teste::quandoModal([&](QWidget*) {
            QVERIFY(det.B_Grava->isEnabled());
            QVERIFY(det.Grava1->isEnabled());
            QTest::keyClick(det.edtNome, Qt::Key_Escape);
        });
        det.NovoRegistro(ds);
    }

    void consultaNaoGrava()
    {
        Cena cena;
        db::Dataset& ds = cena.ds;
        Detalhe& det = cena.det;
        teste::quandoModal([&](QWidget*) {
            // Consulting disables saving with no restriction set. Unlike the read-only case above,
            // the buttons are checked right after the window closes, where they must already be
            // enabled again.
            QVERIFY(!det.B_Grava->isEnabled());
            QVERIFY(!det.Novo1->isEnabled());
            QTest::mouseClick(det.B_Sair, Qt::LeftButton);
        });
        det.ConsultaRegistro(ds);
        QVERIFY(det.B_Grava->isEnabled());
        QVERIFY(det.Novo1->isEnabled());
    }

    void enterMoveOFoco()
    {
        Cena cena;
        db::Dataset& ds = cena.ds;
        Detalhe& det = cena.det;
        // Added before the window opens and bound to the same dataset as the fields, so Enter can
        // be tried in an edit and in a grid.
        auto* grade = new ui::GradeDados(det.corpo());
        grade->setObjectName(QStringLiteral("grade"));
        grade->defineDataset(&ds);
        det.layoutCorpo()->addWidget(grade);
        QWidget* focoAposEnter = nullptr;
        int colunaAntes = -1, colunaDepois = -1, colunaNoFim = -1;
        teste::quandoModal([&](QWidget*) {
            QTest::keyClick(det.edtCodigo, Qt::Key_Return);
            focoAposEnter = QApplication::focusWidget();
            grade->tabela()->setFocus();
            grade->tabela()->setCurrentIndex(grade->modelo()->index(0, 0));
            colunaAntes = grade->tabela()->currentIndex().column();
            QTest::keyClick(grade->tabela(), Qt::Key_Return);
            colunaDepois = grade->tabela()->currentIndex().column();
            // Continues from column 1: the three keys go to 2, 3 and back to 0. Adding a column to
            // the account query would change where this ends.
            for (int i = 0; i < 3; ++i) QTest::keyClick(grade->tabela(), Qt::Key_Return);
            colunaNoFim = grade->tabela()->currentIndex().column();
            QTest::keyClick(det.edtCodigo, Qt::Key_Escape);
        });
        det.AlteraRegistro(ds);
        QCOMPARE(focoAposEnter, det.edtNome);
        QCOMPARE(colunaAntes, 0);
        QCOMPARE(colunaDepois, 1);
        QCOMPARE(colunaNoFim, 0); // from the last column back to the first
    }

    void ordenaPeloTitulo()
    {
        teste::BancoDeTeste banco;
        teste::criaContas();
        semRestricoes();
        Registro reg;
        reg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reg));
        auto* titulo = reg.Grid->tabela()->horizontalHeader();
        // Header clicks are handled by its viewport, and the position is taken from the section
        // itself. Five pixels in stays clear of the resize edge at its border only if the style's
        // grip is narrow.
        QTest::mouseClick(titulo->viewport(), Qt::LeftButton, {}, QPoint(titulo->sectionViewportPosition(1) + 5, 5));
        // A second sort on another column, made right after the first, to show that it replaces
        // the old clause instead of adding to it.
        reg.CliqueTitulo(3); // VALOR: the null sorts last
        const QString sql = reg.MainTable->sql();
        // The marker comment contains the words too, so one marker and one clause make two; a
        // clause left over from the first sort would make three.
        QCOMPARE(sql.count(QStringLiteral("ORDER BY")), 2); // the marker and one clause
        QVERIFY(sql.endsWith(QStringLiteral("/* Clausula ORDER BY */\nORDER BY \"") + reg.MainTable->nomeCampoReal(3)
                             + QStringLiteral("\" NULLS LAST")));
        QCOMPARE(sql.count(QStringLiteral("/* Clausula WHERE */")), 1);
        // The query is rewritten and must still return the same three rows.
        QCOMPARE(reg.MainTable->quantidade(), 3);
        reg.MainTable->primeiro();
        QCOMPARE(reg.MainTable->texto("CODIGO"), QStringLiteral("2"));
        reg.MainTable->ultimo();
        QVERIFY(reg.MainTable->nulo("VALOR"));
    }

    void trocaDeIdiomaRefazTextos()
    {
        Detalhe det;
        // A wrong caption is planted first; otherwise the check would pass even if the event did
        // nothing.
        det.B_Grava->setText(QStringLiteral("?"));
        QEvent mudanca(QEvent::LanguageChange);
        // sendEvent delivers at once, so the event can live on the stack and the captions can be
        // checked on the next line.
        QApplication::sendEvent(&det, &mudanca);
        QCOMPARE(det.B_Grava->text(), QStringLiteral("&Grava"));
        QCOMPARE(det.B_Grava->toolTip(), QStringLiteral("Gravar e fechar a tela"));
    }
};

// Creates the application object that widgets, focus and key events need.
QTEST_MAIN(TstFormasBase)
#include "tst_formas_base.moc"
