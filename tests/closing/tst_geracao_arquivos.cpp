// The "Fechamento" page turning a closed closing into its ECD and ECF files,
// driven from the register as a person would.
#include "support/FixturaEcd.h"
#include "support/ApoioFormas.h"
#include "FixtureApuracao.h"
#include "cli/Comandos.h"
#include "closing/TF_ApuracaoContabil.h"
#include "closing/TF_ApuracaoContabilDetalhe.h"
#include "ecd/ApuracaoEcd.h"
#include "ecd/TF_ExportacaoECD_90.h"
#include "forms/RotinasSuite.h"
#include "forms/TF_Mensagem.h"
#include "lalur/Demonstracao.h"
#include "platform/suite/Demo.h"
#include "platform/suite/Esquema.h"
#include "platform/suite/RotinasBanco.h"
#include "platform/ui/Interacao.h"
#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "support/InteracaoRoteirizada.h"
#include "support/BancoDeTeste.h"
#include "support/VerificaSped.h"

#include <QComboBox>
#include <algorithm>
#include <QDir>
#include <qplatformdefs.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>

using closing::TF_ApuracaoContabil;
using closing::TF_ApuracaoContabilDetalhe;
using ui::InteracaoRoteirizada;
using ui::Resposta;
using Tipo = ui::InteracaoRoteirizada::Tipo;

// QTest::addColumn and QFETCH carry the enum through QVariant, which needs this declaration. It
// must stand at global scope, ahead of the first column of type Tipo.
Q_DECLARE_METATYPE(ui::InteracaoRoteirizada::Tipo)

namespace {

// The press and release go through the widget's event handling, so a disabled button does nothing.
// When the button opens a modal form, the call returns only after that form has closed; that is
// why VigiaGerador and quandoModal have to be in place before the click.
void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// The bytes come back untranslated, CR LF included. A file that cannot be opened and an empty one
// both give an empty array, so a test that compares two results also needs a check that there is
// something in them.
QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes a file's bytes straight into the closing's row, bypassing the forms. A column name cannot
// be a bound parameter, so it is pasted into the SQL and must be a literal of this source; the
// bytes and the id are bound.
void guarda(qint64 id, const char* coluna, const QByteArray& bytes)
{
    db::Query q(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET %1 = :b WHERE ID_APURACAO_CONTABIL = :id")
                    .arg(QLatin1String(coluna)));
    q.bindBlob(QStringLiteral("b"), bytes);
    q.bindInteiro(QStringLiteral("id"), id);
    q.executa();
}

// Every message box the person saw (progress notices aside).
std::vector<InteracaoRoteirizada::Chamada> mensagens(const InteracaoRoteirizada& pessoa)
{
    std::vector<InteracaoRoteirizada::Chamada> r;
    // Lists and file dialogs are left out as well, so a size of 1 means one error, warning or
    // information box and says nothing of the other kinds of call.
    for (const auto& c : pessoa.chamadas())
        if (c.tipo == Tipo::Erro || c.tipo == Tipo::Aviso || c.tipo == Tipo::Informacao) r.push_back(c);
    return r;
}

// Watches for the ECD generator form while a button runs: `acao` gets it once it
// is up (then it is closed); without `acao` it is only noted and closed, so a
// run that should open nothing cannot hang the test.
class VigiaGerador {
public:
    // The click that opens the form is blocked until the form closes, so nothing after it could
    // act on the form. The timer keeps firing inside the form's own event loop and does the work
    // from there. The lambda holds `this`, so the object must stay in place and outlive the run it
    // watches.
    explicit VigiaGerador(std::function<void(ecd::TF_ExportacaoECD_90&)> acao = {}) : acao_(std::move(acao))
    {
        QObject::connect(&relogio_, &QTimer::timeout, [this] {
            // While the detail or some other window is the active modal one, the cast gives null
            // and the tick passes without effect.
            auto* f = qobject_cast<ecd::TF_ExportacaoECD_90*>(QApplication::activeModalWidget());
            // qWait and the action both run the event loop, so the timer fires again with the same
            // form still up. Without emAcao_ that tick would count the form a second time and
            // start the action inside itself.
            if (!f || !f->isVisible() || emAcao_) return;
            emAcao_ = true;
            ++aberturas;
            // Gives the form a moment to handle its pending events before the action reads or
            // clicks anything.
            QTest::qWait(10);
            if (acao_) acao_(*f);
            // Ends the form's modal loop, which lets the blocked click in the test return.
            f->close();
            // Ready for the next opening: geracoesSeguidas has the same watcher handle five in a
            // row.
            emAcao_ = false;
        });
        relogio_.start(5);
    }
    // Number of forms seen so far, raised before the action runs. Tests read it after noDetalhe,
    // when the clicks are over.
    int aberturas = 0;

private:
    std::function<void(ecd::TF_ExportacaoECD_90&)> acao_;
    // Declared after acao_ and so destroyed before it: no tick can reach an action that is already
    // gone.
    QTimer relogio_;
    bool emAcao_ = false;
};

// What a test needs around it: a database, the scripted person who answers the boxes, and a
// temporary folder for the files. Members go away in reverse order, the folder first and the
// database last, after the destructor body has put the suite's routines back.
struct Cena {
    teste::BancoDeTeste banco;
    InteracaoRoteirizada pessoa;
    QTemporaryDir pasta;
    // The hook is global to the process, so the replacement, which returns a default Restricoes,
    // would reach later tests if the destructor did not restore it.
    Cena() { forms::rotinasSuite().restricoes = [] { return forms::Restricoes{}; }; }
    ~Cena() { forms::restauraRotinasSuite(); }

    // Only builds the path; nothing is created. The name is read as Latin-1, so plain ASCII names
    // are expected.
    QString caminho(const char* nome) const { return pasta.filePath(QString::fromLatin1(nome)); }

    // Opens the closing `id` in the detail, on its "Fechamento" page, and runs
    // `acao`; then the detail closes without saving what is left pending.
    void noDetalhe(qint64 id, const std::function<void(TF_ApuracaoContabilDetalhe&, db::Dataset&)>& acao)
    {
        // The detail is reached as in use: register, row, edit button. A QVERIFY that fails in
        // here leaves just this function or the lambda, not the calling test, so `acao` may never
        // run; callers therefore start their variables with values that their later checks reject.
        TF_ApuracaoContabil reg;
        reg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reg));
        // The edit button works on the register's current row, so the cursor has to be on the
        // closing before the click.
        QVERIFY(reg.MainTable->localiza(QStringLiteral("ID_APURACAO_CONTABIL"), id));
        // Armed before the click on B_Altera, because that click does not return until the detail
        // is closed again.
        teste::quandoModal([&](QWidget* w) {
            auto* det = qobject_cast<TF_ApuracaoContabilDetalhe*>(w);
            QVERIFY(det);
            det->PageControl1->setCurrentWidget(det->tbsFechamento);
            // The dataset handed over is the register's own, so `acao` can see values still
            // pending in the row and compare them with what teste::valorDe gives for the stored
            // closing.
            acao(*det, *reg.MainTable);
            // Scripted after `acao` and right before the close, as the answer to the question
            // about saving pending changes. A test that wants them kept clicks B_Grava itself.
            pessoa.responde(Resposta::Nao);
            det->close();
        });
        clica(reg.B_Altera);
    }
};

// The demo company at its smallest, its 2023 closing closed (ECD 9.00, ECF 0010).
qint64 demoFechada()
{
    // An id of 0 stands for a demo that could not be made, which is why callers check id > 0
    // before going on. A Cena must exist first, since the data goes to the open connection.
    if (!lalur::geraDemonstracao(1)) return 0;
    const qint64 id = ecd::ApuracaoDaEmpresa(suite::Demo::EMPRESA, QDate(suite::Demo::ANO, 1, 1));
    ecd::FechaApuracao(id);
    return id;
}

} // namespace

// Each private slot is a test, and a slot with the suffix _data supplies the rows for the one it
// is named after. The tests share no data: each row builds its own scene or database. Those that
// call cli::executa open the shared connection again afterwards, before they query anything.
class TstGeracaoArquivos : public QObject {
    Q_OBJECT
    teste::Fotografo fotografo{QStringLiteral("geracao")};

private slots:
    // Each refusal shows its one message and changes nothing: no generator, no
    // file, no record of a generation.
    void recusas_data()
    {
        // `botao` is the object name used to find the button, and its last three letters also pick
        // the path field. `fechada` and `finalidadeEcd` go into the closing, `semFinalidadeEcf`
        // clears the options on the page, and the last three columns describe the expected
        // reaction.
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("fechada");
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<int>("finalidadeEcd");
        QTest::addColumn<bool>("semFinalidadeEcf");
        QTest::addColumn<Tipo>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("focaCaminho");
        const QString arquivo = QStringLiteral("ARQUIVO.txt");
        const QString caminhoVazio = QStringLiteral("É necessário informar o Caminho! Por favor, verifique!");
        QTest::newRow("ECD de apuração aberta")
            << "btnGerarECD" << false << arquivo << 0 << false << Tipo::Informacao
            << "Operação não permitida! Não existe apuração fechada no período informado." << false;
        // Three spaces rather than an empty text: a path with nothing but blanks counts as not
        // given. The person is sent back to the field.
        QTest::newRow("ECD com caminho em branco")
            << "btnGerarECD" << true << "   " << 0 << false << Tipo::Informacao
            << "Operação não permitida! Informar o caminho do arquivo ECD." << true;
        // The purpose 1 is the substitute book, and the fixture gives no verification term to go
        // with it.
        QTest::newRow("ECD substituta sem termo")
            << "btnGerarECD" << true << arquivo << 1 << false << Tipo::Informacao
            << "Operação não permitida!\rÉ necessário Informar o Termo de Verificação quando a Finalidade da "
               "Escrituração for Substituta."
            << false;
        QTest::newRow("ECF de apuração aberta")
            << "btnGerarECF" << false << arquivo << 0 << false << Tipo::Erro
            << "A Apuração Contábil precisa estar fechada para gerar o arquivo do SPED ECF!" << false;
        // Same text as in the export row below, but generating the ECF leaves the focus alone
        // while exporting moves it to the path field.
        QTest::newRow("ECF sem caminho") << "btnGerarECF" << true << "" << 0 << false << Tipo::Erro << caminhoVazio << false;
        QTest::newRow("ECF sem finalidade")
            << "btnGerarECF" << true << arquivo << 0 << true << Tipo::Erro
            << "É necessário escolher uma opção para o campo Retificadora! Por favor, verifique!" << false;
        QTest::newRow("exportar sem caminho") << "btnExportarECD" << true << "" << 0 << false << Tipo::Erro << caminhoVazio << true;
        // An empty text means that no box is expected. The type is then just a filler that is not
        // compared.
        QTest::newRow("exportar de apuração aberta: nada")
            << "btnExportarECF" << false << arquivo << 0 << false << Tipo::Progresso << "" << false;
    }
    void recusas()
    {
        QFETCH(QString, botao);
        QFETCH(bool, fechada);
        QFETCH(QString, caminho);
        QFETCH(int, finalidadeEcd);
        QFETCH(bool, semFinalidadeEcf);
        QFETCH(Tipo, tipo);
        QFETCH(QString, texto);
        QFETCH(bool, focaCaminho);
        Cena cena;
        teste::criaEmpresa(1);
        const qint64 id = teste::criaApuracao(1, QDate(2023, 1, 1), {{"ECD_FINALIDADE_ESCRITURACAO", finalidadeEcd}}, fechada);
        // With a kept ECF in place, the last row shows that the export does nothing because the
        // closing is open, not because there was nothing to export.
        guarda(id, "ECF_ARQUIVO_GERADO", "0000|ECF\r\n");
        // Blank paths stay exactly as the row gives them; real names are moved into the scene's
        // folder, so that a file written by mistake could be found.
        if (!caminho.trimmed().isEmpty()) caminho = cena.caminho(caminho.toLatin1().constData());
        // No action: a generator that opened would be counted and closed, and the check for 0
        // openings would fail instead of the test hanging.
        VigiaGerador vigia;
        QVariant usuarioEcd, usuarioEcf;
        bool focado = false;
        cena.noDetalhe(id, [&](TF_ApuracaoContabilDetalhe& det, db::Dataset& ds) {
            auto* b = det.findChild<QToolButton*>(botao);
            QVERIFY(b);
            // "btnGerarECD" and "btnExportarECD" both end in ECD and take the ECD field; the ECF
            // buttons take the other one.
            QLineEdit* edit = botao.endsWith(QLatin1String("ECD")) ? det.edtCaminhoECD : det.edtCaminhoECF;
            edit->setText(caminho);
            // Clears the three options one by one, which leaves the question without an answer.
            if (semFinalidadeEcf)
                for (int i = 0; i < 3; ++i) det.rdgRetificadoraECF->item(i)->setChecked(false);
            // The focus starts away from the path field, so finding it there after the click means
            // that the refusal moved it.
            det.B_Grava->setFocus();
            clica(b);
            focado = QApplication::focusWidget() == edit;
            // Read while the detail is open. Closing without saving would drop a value left
            // pending in the row, and the checks on the stored closing further down would not
            // notice it.
            usuarioEcd = ds.valor(QStringLiteral("USUARIO_ECD"));
            usuarioEcf = ds.valor(QStringLiteral("USUARIO_ECF"));
        });
        const auto vistas = mensagens(cena.pessoa);
        if (texto.isEmpty()) {
            QCOMPARE(int(vistas.size()), 0);
        } else {
            QCOMPARE(int(vistas.size()), 1);
            QCOMPARE(vistas[0].tipo, tipo);
            QCOMPARE(vistas[0].texto, texto);
            // Error boxes carry the page's title; information boxes come with an empty one.
            QCOMPARE(vistas[0].titulo, tipo == Tipo::Erro ? QStringLiteral("Apuração Contábil") : QString());
        }
        QCOMPARE(focado, focaCaminho);
        QCOMPARE(vigia.aberturas, 0);
        QVERIFY(usuarioEcd.isNull() && usuarioEcf.isNull());
        QVERIFY(teste::valorDe(id, QStringLiteral("USUARIO_ECD")).isNull());
        QVERIFY(teste::valorDe(id, QStringLiteral("USUARIO_ECF")).isNull());
        QVERIFY(teste::valorDe(id, QStringLiteral("ECD_ARQUIVO_GERADO")).isNull());
        // In rows with a blank path there is no file name to look for, so the first half settles
        // the check.
        QVERIFY(caminho.trimmed().isEmpty() || !QFile::exists(caminho));
    }

    // Layout 9.00 (on the ECD fixture) opens its generator with the closing's values, fixed; the file it
    // writes is kept in the closing together with the date and user of the run.
    void ecdPeloDetalhe()
    {
        Cena cena;
        const qint64 id = ecd::CriaDadosDemonstracao(1);
        QVERIFY(ecd::FechaApuracao(id));
        // The type and code have to be in the row before the detail opens, since the generator
        // form shows them from the closing.
        fixturaTipoScp(id);
        const QString caminho = cena.caminho("ECD_2023.txt");
        // The form is closed by the time of the checks, so its values are copied out while it is
        // up. The starting values, such as -1 for the type, differ from the expected ones and make
        // a form that never opened fail.
        struct Visto {
            qint64 empresa = 0, apuracao = 0;
            QString inicio, fim, caminho, scp;
            int tipo = -1;
            bool finalidadeOriginal = false, fixos = false;
        } visto;
        VigiaGerador vigia([&](ecd::TF_ExportacaoECD_90& f) {
            // Filled in the order in which the members are declared. Four strings stand side by
            // side, so two of them swapped would still compile. This is read before the form is
            // touched, to show what the closing alone put there. The SCP code is checked as
            // read-only and the other controls as disabled.
            visto = {f.empresaSelecionada(), f.vIdApuracaoContabil, f.cxDateEdit1->text(), f.cxDateEdit2->text(),
                     f.EditCaminho->text(), f.EdCodigoSCP->text(), f.CB_IndicadorTipoECD->currentIndex(),
                     f.rdgFinalidade->item(0)->isChecked(),
                     !f.EditCaminho->isEnabled() && !f.SpeedButton2->isEnabled() && !f.cxDateEdit1->isEnabled()
                         && !f.cxDateEdit2->isEnabled() && !f.rdgFinalidade->isEnabled()
                         && !f.CB_IndicadorTipoECD->isEnabled() && f.EdCodigoSCP->isReadOnly()};
            // The Ordem field is not filled from the closing, and the generator refuses to run
            // while it is empty, as mensagensNoIdioma shows.
            f.Edit2->setText(QStringLiteral("1"));
            clica(f.B_Visualiza);
        });
        QVariant usuario, data, usuarioGravado;
        QString versao;
        cena.noDetalhe(id, [&](TF_ApuracaoContabilDetalhe& det, db::Dataset& ds) {
            versao = det.txtVersaoECD->text();
            det.edtCaminhoECD->setText(caminho);
            clica(det.btnGerarECD);
            // Three looks at the same record: pending in the row here, stored in the database just
            // below while the detail is still open, and stored again after B_Grava. The second
            // shows that the run saves by itself, the third that saving the detail does not undo
            // it.
            usuario = ds.valor(QStringLiteral("USUARIO_ECD"));
            data = ds.valor(QStringLiteral("ULTIMA_DATA_GERACAO_ECD"));
            usuarioGravado = teste::valorDe(id, QStringLiteral("USUARIO_ECD"));
            teste::Fotografo::foto(&det, QStringLiteral("geracao-ecd"));
            clica(det.B_Grava);
        });
        QCOMPARE(versao, QStringLiteral("9.00"));
        QCOMPARE(vigia.aberturas, 1);
        QCOMPARE(visto.empresa, suite::Demo::EMPRESA);
        QCOMPARE(visto.apuracao, id);
        QCOMPARE(visto.inicio, QStringLiteral("01/01/2023"));
        QCOMPARE(visto.fim, QStringLiteral("31/12/2023"));
        QCOMPARE(visto.caminho, caminho);
        // Index 2 in the combo box matches the ECF_ECD_TIPO = 2 written by fixturaTipoScp.
        QCOMPARE(visto.tipo, 2);
        QCOMPARE(visto.scp, QStringLiteral("SCP01"));
        QVERIFY(visto.finalidadeOriginal);
        QVERIFY(visto.fixos);
        QCOMPARE(cena.pessoa.textos(Tipo::Erro).join(u'\n'), QString());
        // The closing's SCP code here is a label, not the SCP's CNPJ the layout asks for: its fault, shown to
        // the person in place of the notice of success; the file is kept all the same.
        const QStringList falha{QStringLiteral("linha 1, registro 0000, campo COD_SCP: \"SCP01\" deve ter só dígitos (REGRA_TIPO_CAMPO)")};
        QCOMPARE(teste::VerificaInvariantesSped(caminho), falha);
        QVERIFY(cena.pessoa.textos(Tipo::Informacao).filter(QStringLiteral("Processamento Concluído!")).isEmpty());
        const auto listas = cena.pessoa.chamadas(Tipo::Lista);
        // The problems reach the person as one list, whose items are the same lines that the file
        // checker gives here and whose text ends with their count.
        QCOMPARE(int(listas.size()), 1);
        QCOMPARE(listas[0].itens, falha);
        QVERIFY(listas[0].texto.endsWith(QStringLiteral("registros: 1 erro encontrado.")));
        // What is kept must equal the file on disk byte for byte, even when the file has a
        // problem.
        QCOMPARE(teste::valorDe(id, QStringLiteral("ECD_ARQUIVO_GERADO")).toByteArray(), conteudo(caminho));
        QCOMPARE(usuario.toString(), suite::UsuarioBanco());
        // Compared by date alone, because the clock has moved on between the run and this check.
        // Both sides use the server's date rather than the test machine's.
        QCOMPARE(db::Query::paraData(data), suite::DataHoraServidor().date());
        QCOMPARE(usuarioGravado.toString(), suite::UsuarioBanco());
        QCOMPARE(teste::valorDe(id, QStringLiteral("USUARIO_ECD")).toString(), suite::UsuarioBanco());
        QCOMPARE(db::Query::paraData(teste::valorDe(id, QStringLiteral("ULTIMA_DATA_GERACAO_ECD"))),
                 suite::DataHoraServidor().date());
    }

    // A layout text without a generator ("2.00") opens nothing and says so; the row is
    // saved; no file is kept, so no generation is recorded.
    void ecdSemGerador()
    {
        Cena cena;
        teste::criaEmpresa(1);
        // A closing that starts in 2013 gets the layout text "2.00", as the check of `versao`
        // confirms.
        const qint64 id = teste::criaApuracao(1, QDate(2013, 1, 1), {}, true);
        VigiaGerador vigia;
        QString versao;
        QVariant usuario, data;
        cena.noDetalhe(id, [&](TF_ApuracaoContabilDetalhe& det, db::Dataset& ds) {
            versao = det.txtVersaoECD->text();
            // Left pending on purpose and never saved by the test, which closes the detail with a
            // "No". Finding it in the database afterwards shows that the click on the button saved
            // the row before it looked for a generator.
            ds.defineValor(QStringLiteral("ECF_JUSTITICATIVA_DIFERENCA"), QStringLiteral("diferença explicada"));
            det.edtCaminhoECD->setText(cena.caminho("ECD.txt"));
            clica(det.btnGerarECD);
            usuario = ds.valor(QStringLiteral("USUARIO_ECD"));
            data = ds.valor(QStringLiteral("ULTIMA_DATA_GERACAO_ECD"));
        });
        QCOMPARE(versao, QStringLiteral("2.00"));
        QCOMPARE(vigia.aberturas, 0);
        // Compares the whole list, so a second notice would fail here too.
        QCOMPARE(cena.pessoa.textos(Tipo::Informacao), QStringList{QStringLiteral("Não há gerador de ECD para o leiaute 2.00.")});
        QCOMPARE(teste::valorDe(id, QStringLiteral("ECF_JUSTITICATIVA_DIFERENCA")).toString(),
                 QStringLiteral("diferença explicada"));
        QVERIFY(usuario.isNull() && data.isNull());
        QVERIFY(teste::valorDe(id, QStringLiteral("USUARIO_ECD")).isNull());
        QVERIFY(teste::valorDe(id, QStringLiteral("ULTIMA_DATA_GERACAO_ECD")).isNull());
        QVERIFY(teste::valorDe(id, QStringLiteral("ECD_ARQUIVO_GERADO")).isNull());
    }

    // A closing of an older year opens the generator form of its own layout.
    void ecdDoLeiauteDoAno()
    {
        Cena cena;
        teste::criaEmpresa(1);
        const qint64 id = teste::criaApuracao(1, QDate(2019, 1, 1), {}, true);
        QString titulo, leiaute;
        // The layouts share one form class, so the cast in the watcher does not tell them apart;
        // the title and the layout's version do. The action only reads, and the watcher then
        // closes the form, which is why no user is recorded at the end.
        VigiaGerador vigia([&](ecd::TF_ExportacaoECD_90& f) {
            titulo = f.windowTitle();
            leiaute = f.leiaute().versao;
        });
        cena.noDetalhe(id, [&](TF_ApuracaoContabilDetalhe& det, db::Dataset&) {
            det.edtCaminhoECD->setText(cena.caminho("ECD.txt"));
            clica(det.btnGerarECD);
        });
        QCOMPARE(vigia.aberturas, 1);
        QCOMPARE(leiaute, QStringLiteral("8.00"));
        QCOMPARE(titulo, QStringLiteral("Escrituração Contábil Digital Versão 8.0"));
        QVERIFY(teste::valorDe(id, QStringLiteral("USUARIO_ECD")).isNull());
    }

    // The ECF of an older year is written in that year's layout, from the detail as
    // from the command line.
    void ecfDoLeiauteDoAno()
    {
        Cena cena;
        // The demo brings the closings of its other years already closed, so the one of 2019 can
        // be generated without a call to FechaApuracao.
        QVERIFY(lalur::geraDemonstracao(1));
        const qint64 id = ecd::ApuracaoDaEmpresa(suite::Demo::EMPRESA, QDate(2019, 1, 1));
        const QString caminho = cena.caminho("ECF.txt");
        QString versao;
        cena.noDetalhe(id, [&](TF_ApuracaoContabilDetalhe& det, db::Dataset&) {
            versao = det.txtVersaoECF->text();
            det.edtCaminhoECF->setText(caminho);
            clica(det.btnGerarECF);
        });
        QCOMPARE(versao, QStringLiteral("0006"));
        QCOMPARE(cena.pessoa.textos(Tipo::Erro).join(u'\n'), QString());
        const QByteArray arquivo = conteudo(caminho);
        // The layout is the third field of the opening record, so 2019 gives "|0000|LECF|0006|".
        QVERIFY(arquivo.startsWith("|0000|LECF|0006|"));
        QCOMPARE(teste::VerificaInvariantesSped(caminho), QStringList());
        QCOMPARE(teste::valorDe(id, QStringLiteral("ECF_ARQUIVO_GERADO")).toByteArray(), arquivo);
        QVERIFY(!teste::valorDe(id, QStringLiteral("USUARIO_ECF")).isNull());
    }

    // Every small year of the demo is closed and gives, from the command line, its
    // ECD and its ECF in the layouts its year requires, sound by the file checker.
    void demoDeCadaAno()
    {
        Cena cena;
        QVERIFY(lalur::geraDemonstracao(1));
        struct Caso { int ano; const char* ecd; const char* ecf; };
        // A null ECF marks a year with the ECD alone, here 2012. From 2014 on the ECF layout goes
        // up by one a year, so 2014 gives "0001" and 2024 gives "0011", while the ECD stays at
        // "9.00" from 2020.
        const Caso casos[] = {{2012, "1.00", nullptr}, {2014, "3.00", "0001"}, {2015, "4.00", "0002"},
                              {2016, "5.00", "0003"},  {2017, "6.00", "0004"}, {2018, "7.00", "0005"},
                              {2019, "8.00", "0006"},  {2020, "9.00", "0007"}, {2021, "9.00", "0008"},
                              {2022, "9.00", "0009"},  {2024, "9.00", "0011"}};
        QList<int> anos;
        for (const Caso& c : casos) anos << c.ano;
        // Ties the table to the demo, order included: a year added to the demo without a row here
        // fails at once instead of going untested.
        QCOMPARE(anos, QList<int>(suite::Demo::outrosAnos()));
        for (const Caso& c : casos) {
            const QString ano = QString::number(c.ano);
            const qint64 id = ecd::ApuracaoDaEmpresa(suite::Demo::EMPRESA, QDate(c.ano, 1, 1));
            // The years run in one loop and not as data rows, so the year is passed along to name
            // the failing case.
            QVERIFY2(id > 0, qPrintable(ano));
            QVERIFY2(!teste::valorDe(id, QStringLiteral("DATA_FECHAMENTO")).isNull(), qPrintable(ano));
            for (const char* tipo : {"ecd", "ecf"}) {
                const bool ecf = qstrcmp(tipo, "ecf") == 0;
                // A year without an ECF layout has nothing to ask of the second command.
                if (ecf && !c.ecf) continue;
                const QString caso = ano + u' ' + QLatin1String(tipo);
                const QString caminho = cena.pasta.filePath(caso + QStringLiteral(".txt"));
                QString erro;
                int codigo = -1;
                // A refusal arrives as db::Erro. Catching it lets the connection be opened again,
                // and the message then appears in the failure below, with `codigo` still at -1.
                try {
                    codigo = cli::executa({QStringLiteral("apuracao"), QLatin1String(tipo), QStringLiteral("--db"),
                                           cena.banco.textoEspec(), QStringLiteral("--id"), QString::number(id),
                                           QStringLiteral("--out"), caminho});
                } catch (const db::Erro& e) {
                    erro = e.mensagem();
                }
                // The command worked on the database named by --db. The shared connection is
                // opened on the scene's database again before the next query or the next year
                // needs it.
                db::conexao().abre(cena.banco.espec());
                QVERIFY2(codigo == 0, qPrintable(caso + QStringLiteral(": ") + erro));
                QCOMPARE(teste::VerificaInvariantesSped(caminho), QStringList());
                // One list per record, with the record type at position 0. An entry's date is at
                // position 2 of I200 as day, month and year, so "31122019" ends in "2019" and the
                // last four characters give its year.
                const QList<QStringList> campos = teste::camposSped(conteudo(caminho));
                QVERIFY2(!campos.isEmpty(), qPrintable(caso));
                if (ecf) {
                    // "|0000|LECF|0006|" splits into "0000", "LECF" and "0006", which puts the
                    // ECF's layout at position 2.
                    QCOMPARE(campos.first().value(2), QLatin1String(c.ecf));
                    continue;
                }
                // In the ECD the opening record has the period's start date at that position; the
                // layout version stands in record I010.
                const auto i010 = std::find_if(campos.cbegin(), campos.cend(),
                                               [](const QStringList& r) { return r.value(0) == QLatin1String("I010"); });
                QVERIFY2(i010 != campos.cend(), qPrintable(caso));
                QCOMPARE(i010->value(2), QLatin1String(c.ecd));
                // The year's own entries, not another year's.
                for (const QStringList& r : campos)
                    if (r.value(0) == QLatin1String("I200")) QCOMPARE(r.value(2).right(4), ano);
            }
        }
    }

    // The generator closed without generating: no file, no record of a generation.
    void ecdFechadoSemGerar()
    {
        Cena cena;
        const qint64 id = demoFechada();
        QVERIFY(id > 0);
        // Without an action the watcher closes the form as soon as it is up, like a person who
        // changes their mind.
        VigiaGerador vigia;
        QVariant usuario;
        cena.noDetalhe(id, [&](TF_ApuracaoContabilDetalhe& det, db::Dataset& ds) {
            det.edtCaminhoECD->setText(cena.caminho("ECD.txt"));
            clica(det.btnGerarECD);
            usuario = ds.valor(QStringLiteral("USUARIO_ECD"));
            // Saves the detail on purpose: an ordinary save after the abandoned form must not
            // record a generation either.
            clica(det.B_Grava);
        });
        QCOMPARE(vigia.aberturas, 1);
        QVERIFY(usuario.isNull());
        QVERIFY(teste::valorDe(id, QStringLiteral("USUARIO_ECD")).isNull());
        QVERIFY(teste::valorDe(id, QStringLiteral("ULTIMA_DATA_GERACAO_ECD")).isNull());
        QVERIFY(!QFile::exists(cena.caminho("ECD.txt")));
    }

    // One session generating again and again: no run leaves anything open on the
    // connection that would stop the next (SQLite refused to drop the ECF's
    // scratch table from the second run on).
    void geracoesSeguidas()
    {
        Cena cena;
        const qint64 id = demoFechada();
        QVERIFY(id > 0);
        VigiaGerador vigia([](ecd::TF_ExportacaoECD_90& f) {
            f.Edit2->setText(QStringLiteral("1"));
            // The field holds one branch code per line, and this replaces the list that the form
            // filled in.
            f.MemoFilial->setPlainText(QStringLiteral("0")); // the head office alone
            clica(f.B_Visualiza);
        });
        const QString ecdTxt = cena.caminho("ECD.txt"), ecfTxt = cena.caminho("ECF.txt");
        QByteArray primeiroEcf;
        cena.noDetalhe(id, [&](TF_ApuracaoContabilDetalhe& det, db::Dataset&) {
            det.edtCaminhoECD->setText(ecdTxt);
            det.edtCaminhoECF->setText(ecfTxt);
            // The two kinds alternate on one connection with the detail open throughout, so a
            // statement left unfinished by one run would still be there for the next.
            for (int i = 0; i < 5; ++i) {
                clica(det.btnGerarECD);
                clica(det.btnGerarECF);
                if (i == 0) primeiroEcf = conteudo(ecfTxt);
            }
            // A table can be dropped only while no statement of the connection is reading.
            db::executaSql(QStringLiteral("CREATE TEMP TABLE SONDA_LEITURAS (X INTEGER)"));
            // Creating the table would succeed even with a read pending; it is the DROP that
            // SQLite refuses. It runs inside the detail because closing the forms first could hide
            // a statement left open.
            db::executaSql(QStringLiteral("DROP TABLE SONDA_LEITURAS"));
        });
        QCOMPARE(cena.pessoa.textos(Tipo::Erro).join(u'\n'), QString());
        QCOMPARE(vigia.aberturas, 5);
        // Counts the notices that begin with the given sentence. The "\r\r" separates it from the
        // result of the file check, so including it makes sure that the sentence is complete.
        const auto vezes = [&](const QString& aviso) {
            const QStringList t = cena.pessoa.textos(Tipo::Informacao);
            return std::count_if(t.begin(), t.end(), [&](const QString& x) { return x.startsWith(aviso + QStringLiteral("\r\r")); });
        };
        QCOMPARE(vezes(QStringLiteral("O arquivo do SPED ECF foi gerado com sucesso!")), 5);
        QCOMPARE(vezes(QStringLiteral("Processamento Concluído!")), 5);
        QVERIFY(primeiroEcf.startsWith("|0000|LECF|"));
        // The same closing must give the same bytes: the file left by the fifth run equals the one
        // read after the first.
        QCOMPARE(conteudo(ecfTxt), primeiroEcf);
        QCOMPARE(teste::valorDe(id, QStringLiteral("ECF_ARQUIVO_GERADO")).toByteArray(), primeiroEcf);
        QCOMPARE(teste::valorDe(id, QStringLiteral("ECD_ARQUIVO_GERADO")).toByteArray(), conteudo(ecdTxt));
    }

    // The generators speak the session's language: the ECD's refusal and closing
    // notice, the ECF's success box and its title.
    void mensagensNoIdioma_data()
    {
        // An empty `idioma` means Portuguese, the language of the texts themselves, with no
        // translator loaded. `verificacao` and `limpo` are the beginning and the end of the
        // check's summary; the layout and the counts between them are left unchecked.
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("ordemVazia");
        QTest::addColumn<QString>("concluido");
        QTest::addColumn<QString>("sucessoEcf");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("verificacao");
        QTest::addColumn<QString>("limpo");
        QTest::newRow("português") << QString() << QStringLiteral("É necessário preencher o campo Ordem!")
                                   << QStringLiteral("Processamento Concluído!")
                                   << QStringLiteral("O arquivo do SPED ECF foi gerado com sucesso!")
                                   << QStringLiteral("Apuração Contábil") << QStringLiteral("Verificação do arquivo: ")
                                   << QStringLiteral(": nenhum erro encontrado.");
        QTest::newRow("espanhol") << QStringLiteral("es") << QStringLiteral("¡Es necesario rellenar el campo Orden!")
                                  << QStringLiteral("¡Procesamiento concluido!")
                                  << QStringLiteral("¡El archivo del SPED ECF se generó con éxito!")
                                  << QStringLiteral("Cierre Contable") << QStringLiteral("Verificación del archivo: ")
                                  << QStringLiteral(": ningún error encontrado.");
        QTest::newRow("inglês") << QStringLiteral("en") << QStringLiteral("The Order field must be filled in!")
                                << QStringLiteral("Processing finished!")
                                << QStringLiteral("The SPED ECF file was generated successfully!")
                                << QStringLiteral("Accounting Closing") << QStringLiteral("File check: ")
                                << QStringLiteral(": no error found.");
    }
    void mensagensNoIdioma()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, ordemVazia);
        QFETCH(QString, concluido);
        QFETCH(QString, sucessoEcf);
        QFETCH(QString, titulo);
        Cena cena;
        const qint64 id = demoFechada();
        QVERIFY(id > 0);
        // Declared after the scene and so destroyed before it. A QTranslator takes itself off the
        // application when destroyed, which puts the next row back in Portuguese.
        QTranslator tradutor;
        if (!idioma.isEmpty()) {
            QVERIFY(tradutor.load(QStringLiteral(":/traducoes/apuracao_%1.qm").arg(idioma)));
            // Installed after the demo data is made and before the detail opens, so the forms and
            // the runs are what meets the other language.
            QCoreApplication::installTranslator(&tradutor);
        }
        // The first opening leaves Ordem empty and gets the refusal, the second fills in 1 and
        // generates. The two clicks on the ECD button below give one error and one notice.
        int vez = 0;
        VigiaGerador vigia([&](ecd::TF_ExportacaoECD_90& f) {
            f.Edit2->setText(vez++ == 0 ? QString() : QStringLiteral("1"));
            f.MemoFilial->setPlainText(QStringLiteral("0"));
            clica(f.B_Visualiza);
        });
        cena.noDetalhe(id, [&](TF_ApuracaoContabilDetalhe& det, db::Dataset&) {
            det.edtCaminhoECD->setText(cena.caminho("ECD.txt"));
            det.edtCaminhoECF->setText(cena.caminho("ECF.txt"));
            clica(det.btnGerarECD);
            clica(det.btnGerarECD);
            clica(det.btnGerarECF);
        });
        QCOMPARE(cena.pessoa.textos(Tipo::Erro), QStringList{ordemVazia});
        const auto informacoes = cena.pessoa.chamadas(Tipo::Informacao);
        QCOMPARE(int(informacoes.size()), 2);
        // Each notice with the check of its file, in the same language.
        QFETCH(QString, verificacao);
        QFETCH(QString, limpo);
        // The notices come in the order of the clicks, the ECD's first. Part 0 before the "\r\r"
        // is the notice itself, and what follows is the summary of the check.
        for (const auto& [informacao, texto] : {std::pair{informacoes[0], concluido}, std::pair{informacoes[1], sucessoEcf}}) {
            QCOMPARE(informacao.texto.section(QStringLiteral("\r\r"), 0, 0), texto);
            const QString resumo = informacao.texto.section(QStringLiteral("\r\r"), 1);
            QVERIFY2(resumo.startsWith(verificacao) && resumo.endsWith(limpo), qPrintable(resumo));
        }
        QCOMPARE(informacoes[1].titulo, titulo);
    }

    // The demo company is an affiliate of the holding and the head office of two
    // branches: the form lists its own head office and branches, and its file is
    // the one the command line makes by default, byte for byte.
    void formularioELinhaDeComandoMesmoArquivo()
    {
        Cena cena;
        const qint64 id = demoFechada();
        QVERIFY(id > 0);
        QString listadas;
        VigiaGerador vigia([&](ecd::TF_ExportacaoECD_90& f) {
            // Read before anything is typed and then left as it is, so the file is made from the
            // list that the form put together itself.
            listadas = f.MemoFilial->toPlainText();
            f.Edit2->setText(QStringLiteral("1"));
            clica(f.B_Visualiza);
        });
        const QString doFormulario = cena.caminho("ECD.txt");
        cena.noDetalhe(id, [&](TF_ApuracaoContabilDetalhe& det, db::Dataset&) {
            det.edtCaminhoECD->setText(doFormulario);
            clica(det.btnGerarECD);
        });
        QCOMPARE(cena.pessoa.textos(Tipo::Erro).join(u'\n'), QString());
        // The head office is 0 and its two branches are 1 and 2, one per line. The holding does
        // not appear.
        QCOMPARE(listadas, QStringLiteral("0\n1\n2"));
        const QString daLinha = cena.caminho("linha.txt");
        // The order number is passed as 1 to match the form, or the books would differ there. No
        // --filiais is given, since the default choice is what is being compared.
        QCOMPARE(cli::executa({QStringLiteral("apuracao"), QStringLiteral("ecd"), QStringLiteral("--db"), cena.banco.textoEspec(),
                               QStringLiteral("--id"), QString::number(id), QStringLiteral("--ordem"), QStringLiteral("1"),
                               QStringLiteral("--out"), daLinha}),
                 0);
        db::conexao().abre(cena.banco.espec());
        const QByteArray arquivo = conteudo(doFormulario);
        // Also guards the comparison below: two files that could not be read would both be empty
        // and equal.
        QVERIFY(arquivo.contains("|I200|")); // the head office's entries are in the book
        QCOMPARE(conteudo(daLinha), arquivo);
    }

    // The command line records who generated and when exactly when it stored a
    // file; a refusal of the generator comes out in its own words, nothing stored.
    void linhaDeComando_data()
    {
        // The first argument is the subcommand; what follows comes in pairs of option and value.
        // `ecd` and `ecf` tell which files must exist and be recorded. A text in `recusa` means
        // that the command must end in that error.
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("formaEscrituracao");
        QTest::addColumn<QString>("recusa");
        QTest::addColumn<bool>("ecd");
        QTest::addColumn<bool>("ecf");
        QTest::newRow("ecd") << QStringList{"ecd", "--out", "ECD.txt"} << "" << "" << true << false;
        QTest::newRow("ecf") << QStringList{"ecf", "--out", "ECF.txt"} << "" << "" << false << true;
        // Takes a folder instead of a file and writes both books there under their default names.
        QTest::newRow("demo") << QStringList{"demo", "--out", "."} << "" << "" << true << true;
        QTest::newRow("ecd R sem natureza") << QStringList{"ecd", "--out", "ECD.txt"} << "R"
                                            << "É necessário selecionar a Natureza do Livro!" << false << false;
    }
    void linhaDeComando()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, formaEscrituracao);
        QFETCH(QString, recusa);
        QFETCH(bool, ecd);
        QFETCH(bool, ecf);
        Cena cena;
        const qint64 id = demoFechada();
        QVERIFY(id > 0);
        if (!formaEscrituracao.isEmpty()) {
            // Changes the company directly, after the closing is made. With the form "R" the
            // generator asks for the nature of the book, which the command line does not give.
            db::Query q(QStringLiteral("UPDATE KELMA_FIS.EMPRESA SET FORMA_ESCRITURACAO_SPED = :f WHERE CODIGO_EMPRESA = :e"));
            q.bindTexto(QStringLiteral("f"), formaEscrituracao);
            q.bindInteiro(QStringLiteral("e"), suite::Demo::EMPRESA);
            q.executa();
        }
        QStringList linha{QStringLiteral("apuracao"), argumentos.takeFirst(), QStringLiteral("--db"), cena.banco.textoEspec()};
        // The demo command creates its own data and is given no --id.
        if (linha[1] != QLatin1String("demo")) linha << QStringLiteral("--id") << QString::number(id);
        // After the subcommand is taken off, odd positions hold the values, so "--out", "ECD.txt"
        // becomes "--out" and the path inside the scene's folder.
        for (int i = 0; i < argumentos.size(); ++i)
            linha << (i % 2 ? cena.pasta.filePath(argumentos[i]) : argumentos[i]);
        QString erro;
        int codigo = -1;
        try {
            codigo = cli::executa(linha);
        } catch (const db::Erro& e) {
            erro = e.mensagem();
        }
        db::conexao().abre(cena.banco.espec());
        QCOMPARE(erro, recusa);
        // -1 is the value from before the call: an error thrown by the command leaves it
        // untouched.
        QCOMPARE(codigo, recusa.isEmpty() ? 0 : -1);
        // Both kinds are checked in each row. The row "ecd" thus also shows that the ECF's columns
        // stay null and that no ECF.txt appears. The column names are built from the kind, as in
        // "USUARIO_" + "ECD".
        for (const auto& [tipo, gerado] : {std::pair{QStringLiteral("ECD"), ecd}, std::pair{QStringLiteral("ECF"), ecf}}) {
            QCOMPARE(!teste::valorDe(id, tipo + QStringLiteral("_ARQUIVO_GERADO")).isNull(), gerado);
            QCOMPARE(teste::valorDe(id, QStringLiteral("USUARIO_") + tipo).toString(), gerado ? suite::UsuarioBanco() : QString());
            // Without a generation the column is null, and its date must equal the invalid
            // QDate().
            QCOMPARE(db::Query::paraData(teste::valorDe(id, QStringLiteral("ULTIMA_DATA_GERACAO_") + tipo)),
                     gerado ? suite::DataHoraServidor().date() : QDate());
            QCOMPARE(QFile::exists(cena.pasta.filePath(tipo + QStringLiteral(".txt"))), gerado);
        }
    }

    // A file with problems from the command line is still written and stored; their list goes
    // beside it ("<name>-verificacao.txt"), and a clean run removes a list left by an earlier one.
    void linhaDeComandoComProblemas()
    {
        Cena cena;
        const qint64 id = demoFechada();
        QVERIFY(id > 0);
        fixturaTipoScp(id);  // the SCP code is a label where the layout wants digits
        // The list's name puts "-verificacao" between the base name and the extension, so ECD.txt
        // goes with ECD-verificacao.txt.
        const QString arquivo = cena.caminho("ECD.txt"), lista = cena.caminho("ECD-verificacao.txt");
        const auto gera = [&] {
            const int codigo = cli::executa({QStringLiteral("apuracao"), QStringLiteral("ecd"), QStringLiteral("--db"), cena.banco.textoEspec(),
                                             QStringLiteral("--id"), QString::number(id), QStringLiteral("--out"), arquivo});
            db::conexao().abre(cena.banco.espec());
            return codigo;
        };
        // Problems found in the content do not make the command fail: the exit code is 0 and the
        // file is stored as in a clean run.
        QCOMPARE(gera(), 0);
        QCOMPARE(teste::valorDe(id, QStringLiteral("ECD_ARQUIVO_GERADO")).toByteArray(), conteudo(arquivo));
        // The list is UTF-8 text with CR LF. Its first line is the summary with the count, and the
        // problems start at the third.
        const QStringList linhas = QString::fromUtf8(conteudo(lista)).split(QStringLiteral("\r\n"));
        QVERIFY2(linhas.value(0).endsWith(QStringLiteral("registros: 1 erro encontrado.")), qPrintable(linhas.value(0)));
        QCOMPARE(linhas.value(2), QStringLiteral("linha 1, registro 0000, campo COD_SCP: \"SCP01\" deve ter só dígitos (REGRA_TIPO_CAMPO)"));
        // An ostensive partner keeps the code for the ECF's list of SCPs; its own book names no SCP.
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET ECF_ECD_TIPO = 1"));
        // Same target as before, so the list of the first run is still beside it until this one
        // comes out clean.
        QCOMPARE(gera(), 0);
        QVERIFY(!QFile::exists(lista));
        const QStringList r0000 = teste::ArquivoSped::le(arquivo).doTipo(QStringLiteral("0000")).value(0);
        // Position 16 of the opening record is the type, now 1, and position 17 the SCP code. The
        // code stays empty although ECF_ECD_COD_SCP still holds SCP01, so there is nothing left
        // for the checker to report.
        QCOMPARE(r0000.value(16), QStringLiteral("1"));
        QCOMPARE(r0000.value(17), QString());
    }

    // The ECF of layout 0010 is written, kept in the closing, and its date and user
    // saved; the progress window shows while it runs and is gone at the end.
    void ecfPeloDetalhe()
    {
        Cena cena;
        const qint64 id = demoFechada();
        QVERIFY(id > 0);
        const QString caminho = cena.caminho("ECF.txt");
        QString versao, mensagem;
        bool escondida = false;
        QVariant usuarioNaLinha;
        cena.noDetalhe(id, [&](TF_ApuracaoContabilDetalhe& det, db::Dataset& ds) {
            versao = det.txtVersaoECF->text();
            det.edtCaminhoECF->setText(caminho);
            // With item 0 cleared on the next line, item 2 is the answer that remains. It must be
            // accepted, where no answer at all is refused as in the row "ECF sem finalidade".
            det.rdgRetificadoraECF->item(2)->setChecked(true); // "...com mudança de forma de tributação" is a choice too
            det.rdgRetificadoraECF->item(0)->setChecked(false);
            clica(det.btnGerarECF);
            // The label keeps its text after the window is hidden, so it can still be read once
            // the run is over and tells that the window was used for this.
            mensagem = det.F_Mensagem->lblMensagem2->text();
            escondida = det.F_Mensagem->isHidden();
            usuarioNaLinha = ds.valor(QStringLiteral("USUARIO_ECF"));
        });
        QCOMPARE(versao, QStringLiteral("0010"));
        QCOMPARE(cena.pessoa.textos(Tipo::Erro).join(u'\n'), QString());
        QCOMPARE(int(cena.pessoa.chamadas(Tipo::Informacao).size()), 1);
        // The 1775 belongs to the demo data at scale 1. A change to that data or to the records of
        // the ECF changes this number, and it has to be updated here.
        QCOMPARE(cena.pessoa.chamadas(Tipo::Informacao)[0].texto,
                 QStringLiteral("O arquivo do SPED ECF foi gerado com sucesso!\r\rVerificação do arquivo: ECF 0010: 1775 linhas, 1775 "
                                "registros: nenhum erro encontrado."));
        QCOMPARE(mensagem, QStringLiteral("Gerando arquivo ECF..."));
        QVERIFY(escondida);
        const QByteArray arquivo = conteudo(caminho);
        QVERIFY(arquivo.startsWith("|0000|LECF|0010|"));
        QCOMPARE(teste::valorDe(id, QStringLiteral("ECF_ARQUIVO_GERADO")).toByteArray(), arquivo);
        QCOMPARE(usuarioNaLinha.toString(), suite::UsuarioBanco());
        QCOMPARE(teste::valorDe(id, QStringLiteral("USUARIO_ECF")).toString(), suite::UsuarioBanco());
        QCOMPARE(db::Query::paraData(teste::valorDe(id, QStringLiteral("ULTIMA_DATA_GERACAO_ECF"))),
                 suite::DataHoraServidor().date());
    }

    // A failing ECF run: the error reaches the person after the progress window is
    // gone; nothing is recorded and the file kept before stays.
    void ecfComErro()
    {
        Cena cena;
        teste::criaEmpresa(1);
        const qint64 id = teste::criaApuracao(1, QDate(2023, 1, 1), {}, true);
        // An earlier file in the closing, so that the test can tell "kept as it was" from "never
        // written".
        guarda(id, "ECF_ARQUIVO_GERADO", "anterior");
        // Both start at the wrong answer: if the error never came, or the action never ran, the
        // checks below would fail.
        bool visivelNoErro = true, escondida = false;
        QVariant usuario;
        // Looks at the progress window at the very moment the error is shown. After the click it
        // would be too late to tell which of the two came first.
        cena.pessoa.aoPerguntar = [&](const InteracaoRoteirizada::Chamada& c) {
            if (c.tipo != Tipo::Erro) return;
            auto* det = qobject_cast<TF_ApuracaoContabilDetalhe*>(QApplication::activeModalWidget());
            visivelNoErro = det && det->F_Mensagem->isVisible();
        };
        cena.noDetalhe(id, [&](TF_ApuracaoContabilDetalhe& det, db::Dataset& ds) {
            // The folders in this path do not exist, so the output file cannot be created.
            det.edtCaminhoECF->setText(cena.caminho("nao/existe/ECF.txt"));
            clica(det.btnGerarECF);
            escondida = det.F_Mensagem->isHidden();
            usuario = ds.valor(QStringLiteral("USUARIO_ECF"));
        });
        QCOMPARE(int(cena.pessoa.chamadas(Tipo::Erro).size()), 1);
        QVERIFY(!visivelNoErro);
        QVERIFY(escondida);
        QCOMPARE(cena.pessoa.textos(Tipo::Informacao), QStringList());
        QVERIFY(usuario.isNull());
        QVERIFY(teste::valorDe(id, QStringLiteral("USUARIO_ECF")).isNull());
        QVERIFY(teste::valorDe(id, QStringLiteral("ULTIMA_DATA_GERACAO_ECF")).isNull());
        QCOMPARE(teste::valorDe(id, QStringLiteral("ECF_ARQUIVO_GERADO")).toByteArray(), QByteArray("anterior"));
    }

    // The kept file goes out byte for byte with one more CR LF, replacing what was
    // there; a file never generated gives the warning of its kind.
    void exportacao_data()
    {
        // A null `guardado` stands for a closing whose column was never filled.
        QTest::addColumn<bool>("ecd");
        QTest::addColumn<QByteArray>("guardado");
        QTest::addColumn<Tipo>("tipo");
        QTest::addColumn<QString>("texto");
        // The bytes \xC7\xC3 are Latin-1 letters and not valid UTF-8, so an export that passed the
        // content through text with the wrong encoding would change them and fail the comparison.
        const QByteArray sped("|0000|LECD|01012023|31122023|CONSTRU\xC7\xC3O|\r\n|9999|2|\r\n");
        QTest::newRow("ECD guardado") << true << sped << Tipo::Informacao << "Arquivo Exportado com sucesso!";
        QTest::newRow("ECF guardado") << false << sped << Tipo::Informacao << "Arquivo Exportado com sucesso!";
        QTest::newRow("ECD nunca gerado") << true << QByteArray() << Tipo::Aviso
                                          << "Não foi encontrado o arquivo gerado para a transmissão do SPED ECD!";
        QTest::newRow("ECF nunca gerado") << false << QByteArray() << Tipo::Aviso
                                          << "Não foi encontrado o arquivo gerado para a transmissão do SPED ECF!";
    }
    void exportacao()
    {
        QFETCH(bool, ecd);
        QFETCH(QByteArray, guardado);
        QFETCH(Tipo, tipo);
        QFETCH(QString, texto);
        Cena cena;
        teste::criaEmpresa(1);
        const qint64 id = teste::criaApuracao(1, QDate(2023, 1, 1), {}, true);
        if (!guardado.isNull()) guarda(id, ecd ? "ECD_ARQUIVO_GERADO" : "ECF_ARQUIVO_GERADO", guardado);
        const QString caminho = cena.caminho("exportado.txt");
        {
            // The file already there has 77 bytes, while the export writes 54, the 52 kept plus
            // the CR LF. If the target were not emptied first, the last 23 bytes of the earlier
            // text would stay at the end. The block closes the file before the export opens it.
            QFile anterior(caminho);
            QVERIFY(anterior.open(QIODevice::WriteOnly));
            anterior.write("um arquivo anterior, mais longo que o exportado, que deve sumir por inteiro\r\n");
        }
        bool botaoDeVolta = false, cursorDeVolta = false;
        cena.noDetalhe(id, [&](TF_ApuracaoContabilDetalhe& det, db::Dataset&) {
            (ecd ? det.edtCaminhoECD : det.edtCaminhoECF)->setText(caminho);
            clica(ecd ? det.btnExportarECD : det.btnExportarECF);
            // The button must be usable again and the wait cursor taken back, after a warning as
            // well as after a successful export. A null override cursor means that none was left
            // set.
            botaoDeVolta = det.btnExportarECF->isEnabled();
            cursorDeVolta = !QApplication::overrideCursor();
        });
        const auto vistas = mensagens(cena.pessoa);
        QCOMPARE(int(vistas.size()), 1);
        QCOMPARE(vistas[0].tipo, tipo);
        QCOMPARE(vistas[0].texto, texto);
        if (tipo == Tipo::Aviso) QCOMPARE(vistas[0].titulo, QStringLiteral("Apuração Contábil"));
        QVERIFY(botaoDeVolta);
        QVERIFY(cursorDeVolta);
        // The warning comes without the target being touched: the earlier file is still there.
        // When something was kept, the whole file must be that content and the extra CR LF.
        if (guardado.isNull()) QVERIFY(conteudo(caminho).startsWith("um arquivo anterior"));
        else QCOMPARE(conteudo(caminho), guardado + "\r\n");
    }

    // The path comes from a save dialog (button or F3) that offers ECD.txt or
    // ECF.txt, first in the home folder and then where the last choice ended;
    // giving up leaves the path as it was.
    void escolhaDoCaminho()
    {
        Cena cena;
        teste::criaEmpresa(1);
        const qint64 id = teste::criaApuracao(1, QDate(2023, 1, 1));
        const QString escolhido = cena.caminho("livros/ECD_2023.txt");
        // One choice is scripted for two dialogs. The second finds none and counts as the person
        // giving up.
        cena.pessoa.escolheArquivo(escolhido);
        QString ecd, ecf;
        cena.noDetalhe(id, [&](TF_ApuracaoContabilDetalhe& det, db::Dataset&) {
            clica(det.btnCaminhoECD);
            ecd = det.edtCaminhoECD->text();
            // Gives the field something to lose, so that an abandoned dialog which cleared it
            // would be noticed.
            det.edtCaminhoECF->setText(QStringLiteral("anterior.txt"));
            det.edtCaminhoECF->setFocus();
            QTest::keyClick(det.edtCaminhoECF, Qt::Key_F3);
            ecf = det.edtCaminhoECF->text();
        });
        // The field shows the path with the platform's own separators, whatever form the dialog
        // returned.
        QCOMPARE(ecd, QDir::toNativeSeparators(escolhido));
        QCOMPARE(ecf, QStringLiteral("anterior.txt"));
        const auto escolhas = cena.pessoa.chamadas(Tipo::Arquivo);
        QCOMPARE(int(escolhas.size()), 2);
        QCOMPARE(escolhas[0].proposto, QDir(QDir::homePath()).filePath(QStringLiteral("ECD.txt")));
        QCOMPARE(escolhas[0].titulo, QStringLiteral("Arquivo Texto (*.txt *.TXT);;Todos (*)"));
        // The second dialog starts in "livros", the folder chosen for the ECD, but offers the
        // ECF's name. The folder itself is never created; the path alone is remembered.
        QCOMPARE(escolhas[1].proposto, cena.caminho("livros/ECF.txt"));
    }

    // A target that must never be written is refused before anything is, on the
    // command line as in the forms (the same checks of the generators).
    void destinosRecusados_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("motivo");
        // Six targets for each of the two commands make twelve rows. "banco" stands for the
        // database file in use, a name with a leading slash is taken as it is, and the others live
        // in the scene's folder.
        const struct {
            const char* destino;
            const char* motivo;
        } casos[] = {{"banco", "é um arquivo do banco de dados em uso"},
                     {"fifo", "não é um arquivo comum"},
                     {"/dev/null", "não é um arquivo comum"},
                     {"pasta.txt", "é uma pasta"},
                     {"link-pasta.txt", "é uma pasta"},
                     {"link-null.txt", "não é um arquivo comum"}};
        for (const char* comando : {"ecd", "ecf"})
            for (const auto& c : casos)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(comando), QLatin1String(c.destino))))
                    << QString::fromLatin1(comando) << QString::fromLatin1(c.destino) << QString::fromUtf8(c.motivo);
    }
    void destinosRecusados()
    {
        QFETCH(QString, comando);
        QFETCH(QString, destino);
        QFETCH(QString, motivo);
        Cena cena;
        QString caminho;
        if (destino == QLatin1String("banco")) {
            // The row needs the path of the database file, which exists with SQLite alone.
            if (teste::BancoDeTeste::postgres()) QSKIP("PostgreSQL keeps no database file here");
            caminho = db::conexao().banco().databaseName();
        } else if (destino.startsWith(u'/')) {
            caminho = destino;
        } else {
            caminho = cena.caminho(destino.toLatin1().constData());
            // With the three lines below this creates the four entries that the listing at the end
            // expects to find: the folder, the FIFO and the two links.
            QVERIFY(QDir().mkpath(cena.caminho("pasta.txt")));
            // Opening a FIFO for writing waits until someone reads it, so the command has to
            // refuse it before opening it or the test would hang.
            QVERIFY(::mkfifo(QFile::encodeName(cena.caminho("fifo")).constData(), 0600) == 0);
            // A link is judged by what it points to, while the message still names the path that
            // the person gave.
            QVERIFY(QFile::link(cena.caminho("pasta.txt"), cena.caminho("link-pasta.txt")));
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), cena.caminho("link-null.txt")));
        }
        const qint64 id = demoFechada();
        QVERIFY(id > 0);
        QString erro;
        try {
            cli::executa({QStringLiteral("apuracao"), comando, QStringLiteral("--db"), cena.banco.textoEspec(),
                          QStringLiteral("--id"), QString::number(id), QStringLiteral("--out"), caminho});
        } catch (const db::Erro& e) {
            erro = e.mensagem();
        }
        db::conexao().abre(cena.banco.espec());
        QVERIFY2(erro.startsWith(QStringLiteral("O destino \"%1\" %2").arg(caminho, motivo)), qPrintable(erro));
        QVERIFY(teste::valorDe(id, comando.toUpper() + QStringLiteral("_ARQUIVO_GERADO")).isNull());
        QVERIFY(teste::valorDe(id, QStringLiteral("USUARIO_") + comando.toUpper()).isNull());
        // Nothing was written beside the targets, and /dev/null is still a device.
        QCOMPARE(QDir(cena.pasta.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size(),
                 destino.startsWith(u'/') || destino == QLatin1String("banco") ? 0 : 4);
        QT_STATBUF info;
        QVERIFY(QT_STAT("/dev/null", &info) == 0 && S_ISCHR(info.st_mode));
    }

    // A target beside other files: the run writes its own work files under names no
    // one else holds, replaces only the target (keeping its permissions) and leaves
    // every other file as it was, also one named as the old fixed work files were.
    void destinosAceitos_data()
    {
        QTest::addColumn<QString>("comando");
        // A plain name or one inside a subfolder, which the test creates first.
        QTest::addColumn<QString>("alvo");    // inside the scene's folder
        QTest::addColumn<QString>("vizinho"); // a person's own file that must stay
        QTest::addColumn<int>("permissoes");  // of an earlier target, 0 when there is none
        QTest::newRow("ecd ao lado de ECD_BKP.txt") << "ecd" << "ECD.txt" << "ECD_BKP.txt" << 0;
        QTest::newRow("ecf ao lado de ECF.txt.gerando") << "ecf" << "ECF.txt" << "ECF.txt.gerando" << 0;
        // Here ".txt" is in the folder's name and the file has no extension. A work name made by
        // editing the whole path instead of the file name would lead to "notas_BKP.txt.d", where
        // the neighbour is.
        QTest::newRow("ecd em pasta notas.txt.d") << "ecd" << "notas.txt.d/ECD" << "notas_BKP.txt.d" << 0;
        // Octal, and different from the 0644 that a new file gets under the common umask 022, so
        // permissions that were not carried over would show.
        QTest::newRow("ecd substitui mantendo 0640") << "ecd" << "ECD.txt" << "ECD201.txt" << 0640;
        QTest::newRow("ecf substitui mantendo 0604") << "ecf" << "ECF.txt" << "ECF.txt_" << 0604;
    }
    void destinosAceitos()
    {
        QFETCH(QString, comando);
        QFETCH(QString, alvo);
        QFETCH(QString, vizinho);
        QFETCH(int, permissoes);
        Cena cena;
        const qint64 id = demoFechada();
        QVERIFY(id > 0);
        const QString caminho = cena.pasta.filePath(alvo);
        QVERIFY(QDir().mkpath(QFileInfo(caminho).path()));
        QFile meu(cena.pasta.filePath(vizinho));
        QVERIFY(meu.open(QIODevice::WriteOnly));
        meu.write("meu arquivo\r\n");
        meu.close();
        if (permissoes) {
            QFile antigo(caminho);
            QVERIFY(antigo.open(QIODevice::WriteOnly));
            antigo.write("antigo\r\n");
            antigo.close();
            // Set with chmod because the mode at creation depends on the process umask.
            QVERIFY(::chmod(QFile::encodeName(caminho).constData(), mode_t(permissoes)) == 0);
        }
        // Taken with the neighbour and any earlier target already in place. Only files are listed,
        // hidden ones included, so a forgotten work file would turn up in the second listing.
        const QStringList antes = QDir(cena.pasta.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QCOMPARE(cli::executa({QStringLiteral("apuracao"), comando, QStringLiteral("--db"), cena.banco.textoEspec(),
                               QStringLiteral("--id"), QString::number(id), QStringLiteral("--out"), caminho}),
                 0);
        db::conexao().abre(cena.banco.espec());
        QCOMPARE(conteudo(cena.pasta.filePath(vizinho)), QByteArray("meu arquivo\r\n"));
        QVERIFY(conteudo(caminho).startsWith(comando == QLatin1String("ecd") ? "|0000|LECD|" : "|0000|LECF|"));
        QCOMPARE(teste::valorDe(id, comando.toUpper() + QStringLiteral("_ARQUIVO_GERADO")).toByteArray(), conteudo(caminho));
        // Nothing else beside the target: the work files are gone.
        QStringList depois = QDir(cena.pasta.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QStringList esperados = antes;
        // The target adds a name only when it lies directly in this folder and was not there
        // before: "ECD.txt" is added in the first row but not in the one with 0640. One in a
        // subfolder has its own check below.
        if (!alvo.contains(u'/') && !esperados.contains(alvo)) esperados << alvo;
        // entryList returns the names in order, so the list has to be sorted again after a name
        // was appended.
        esperados.sort();
        QCOMPARE(depois, esperados);
        if (alvo.contains(u'/'))
            QCOMPARE(QDir(QFileInfo(caminho).path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(caminho).fileName()});
        QT_STATBUF info;
        QVERIFY(QT_STAT(QFile::encodeName(caminho).constData(), &info) == 0);
        // umask can be read only by setting it, so it is set to 0 here and put back by the next
        // line.
        const mode_t mascara = ::umask(0);
        ::umask(mascara);
        // The mask 07777 drops the file type and keeps the permission bits. A new file gets 0666
        // less the umask, for example 0644 with 022; a replaced one keeps what the earlier target
        // had.
        QCOMPARE(int(info.st_mode & 07777), permissoes ? permissoes : int(0666 & ~mascara));
    }

    // A disk that fills up during the second pass: no cut-off copy is left, the
    // target is not made, nothing is stored, and the work file stays for a person
    // to finish. Needs a small tmpfs, which only root may mount.
    void discoCheioNaSegundaPassagem()
    {
        Cena cena;
        const QString montagem = cena.caminho("pequeno");
        QVERIFY(QDir().mkpath(montagem));
        // The user is checked first, so mount is tried by root alone. The 800k must be enough for
        // the work file of the first pass but not for the second copy beside it; a demo of another
        // size would need a different figure.
        if (::geteuid() != 0 || ::mount("tmpfs", QFile::encodeName(montagem).constData(), "tmpfs", 0, "size=800k") != 0)
            QSKIP("a small tmpfs cannot be mounted here");
        // Unmounts on the early returns of QVERIFY too. Declared after the scene and so destroyed
        // before it: the mount is gone when QTemporaryDir removes the folder.
        struct Desmonta {
            QByteArray ponto;
            ~Desmonta() { ::umount(ponto.constData()); }
        } desmonta{QFile::encodeName(montagem)};
        const qint64 id = demoFechada();
        QVERIFY(id > 0);
        const QString alvo = QDir(montagem).filePath(QStringLiteral("ECD.txt"));
        QString erro;
        try {
            cli::executa({QStringLiteral("apuracao"), QStringLiteral("ecd"), QStringLiteral("--db"), cena.banco.textoEspec(),
                          QStringLiteral("--id"), QString::number(id), QStringLiteral("--out"), alvo});
        } catch (const db::Erro& e) {
            erro = e.mensagem();
        }
        db::conexao().abre(cena.banco.espec());
        QVERIFY2(erro.contains(QStringLiteral("não foram substituídos")), qPrintable(erro));
        const QStringList sobras = QDir(montagem).entryList(QDir::Files | QDir::Hidden);
        // One file in all: the work file stays, and neither the target nor a partial copy is
        // beside it.
        QCOMPARE(sobras.size(), 1);
        QVERIFY2(sobras.first().startsWith(QStringLiteral("ECD_BKP_")), qPrintable(sobras.first()));
        // The message must name the work file, since the person needs it to find what is left to
        // finish.
        QVERIFY(erro.contains(sobras.first()));
        QVERIFY(teste::valorDe(id, QStringLiteral("ECD_ARQUIVO_GERADO")).isNull());
    }

    // Input that cannot be right is refused before the schema or anything else is written.
    void entradasRecusadas_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("erro");
        const QString ordem = QStringLiteral("Valor inválido para --ordem: \"%1\" (use um número inteiro positivo).");
        // "nan" and "inf" are accepted by number parsers without being whole numbers, and " 1" has
        // a blank in front. The 309 nines exceed the largest double, about 1.8e308, so converting
        // them as one would overflow.
        for (const QString& o : {QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("-1"), QStringLiteral("0"),
                                 QStringLiteral("1,5"), QStringLiteral("1.5"), QStringLiteral(" 1"), QString(309, u'9')})
            QTest::newRow(qPrintable(QStringLiteral("ordem %1").arg(o.left(12))))
                << QStringList{"ecd", "--id", "1", "--out", "ECD.txt", "--ordem", o} << ordem.arg(o);
        // Texts that are not empty but leave no code once split at the commas and trimmed.
        for (const QString& f : {QStringLiteral(","), QStringLiteral(" "), QStringLiteral(" , ,")})
            QTest::newRow(qPrintable(QStringLiteral("filiais '%1'").arg(f)))
                << QStringList{"ecd", "--id", "1", "--out", "ECD.txt", "--filiais", f}
                << QStringLiteral("Valor inválido para --filiais: \"%1\" (informe os códigos das filiais separados por "
                                  "vírgula).").arg(f);
        // 0 and 10001 lie just outside the accepted range of 1 to 10000, and "abc" is no number at
        // all.
        for (const char* e : {"0", "abc", "10001"})
            QTest::newRow(qPrintable(QStringLiteral("scale %1").arg(QLatin1String(e))))
                << QStringList{"demo", "--scale", e}
                << QStringLiteral("Escala inválida: \"%1\" (use um número inteiro de 1 a 10000).").arg(QLatin1String(e));
    }
    void entradasRecusadas()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, erro);
        // Created without the schema, so that the check on versaoInstalada below can show that the
        // refused command did not install it.
        teste::BancoDeTeste banco(false);
        QTemporaryDir pasta;
        QStringList linha{QStringLiteral("apuracao"), argumentos.takeFirst(), QStringLiteral("--db"), banco.textoEspec()};
        // Only the output name is moved into the temporary folder; the values under test are
        // passed on unchanged.
        for (const QString& a : argumentos) linha << (a == QLatin1String("ECD.txt") ? pasta.filePath(a) : a);
        QString visto;
        try {
            cli::executa(linha);
        } catch (const db::Erro& e) {
            visto = e.mensagem();
        }
        db::conexao().abre(banco.espec());
        QCOMPARE(visto, erro);
        // 0 means that no schema is installed: the refusal came before the command prepared the
        // database, let alone looked for the closing 1.
        QCOMPARE(suite::Esquema::versaoInstalada(), 0);
        QCOMPARE(QDir(pasta.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
    }

    // Commands that work on an existing database never make one: a mistyped file
    // name is refused (no empty file appears), and another application's database
    // is refused without a table added to it. Only init and demo create.
    void bancosRecusados_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        for (const char* c : {"list", "ecd", "ecf", "fechar", "reabrir"}) {
            QStringList a{QString::fromLatin1(c)};
            // Each command gets the arguments it needs to be complete, so the refusal can come
            // from the database and not from a missing option.
            if (qstrcmp(c, "list") != 0) a << "--id" << "1";
            if (qstrcmp(c, "ecd") == 0 || qstrcmp(c, "ecf") == 0) a << "--out" << "ECD.txt";
            QTest::newRow(c) << a;
        }
    }
    void bancosRecusados()
    {
        QFETCH(QStringList, argumentos);
        teste::BancoDeTeste banco(false);
        // Makes the database look like another application's: it exists and has a table, but not
        // this system's schema.
        db::executaSql(QStringLiteral("CREATE TABLE OUTRA_APLICACAO (X INTEGER)"));
        // Counts what the database contains, so that a table added by a refused command would
        // change the number. PostgreSQL's own catalogues are left out.
        const auto objetos = [] {
            db::Query q(teste::BancoDeTeste::postgres()
                            ? QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema NOT IN "
                                             "('pg_catalog', 'information_schema')")
                            : QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
            q.abre();
            return q.inteiro(0);
        };
        const qint64 antes = objetos();
        QTemporaryDir pasta;
        // Runs the row's command against the given database and returns the refusal's message. An
        // empty text means that the command went through, which the checks on the message below
        // reject.
        const auto roda = [&](const QString& espec) {
            QStringList linha{QStringLiteral("apuracao"), argumentos.first(), QStringLiteral("--db"), espec};
            for (const QString& a : argumentos.mid(1)) linha << (a == QLatin1String("ECD.txt") ? pasta.filePath(a) : a);
            try {
                cli::executa(linha);
            } catch (const db::Erro& e) {
                return e.mensagem();
            }
            return QString();
        };
        const QString estranho = roda(banco.textoEspec());
        db::conexao().abre(banco.espec());
        QVERIFY2(estranho.contains(QStringLiteral("não tem o esquema deste sistema; nada foi alterado nele")), qPrintable(estranho));
        QCOMPARE(objetos(), antes);
        // A mistyped name could turn into a new empty database only where the database is a file.
        if (!teste::BancoDeTeste::postgres()) {
            const QString inexistente = pasta.filePath(QStringLiteral("digitado-errado.sqlite"));
            QCOMPARE(roda(inexistente), QStringLiteral("O banco de dados \"%1\" não existe. Um banco novo é criado por "
                                                       "\"apuracao init\" ou \"apuracao demo\".").arg(inexistente));
            db::conexao().abre(banco.espec());
            // SQLite creates a missing file when it opens one, so the command has to look for the
            // file before it connects.
            QVERIFY(!QFile::exists(inexistente));
        }
        QCOMPARE(QDir(pasta.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
    }

private:
    // The closing of an SCP's own books: the generator shows its type and code.
    static void fixturaTipoScp(qint64 id)
    {
        // Sits in a plain private section and not among the slots, so Qt does not run it as a
        // test. The code 'SCP01' contains letters on purpose: the file checker reports it as one
        // problem in record 0000, which the ECD tests count on.
        db::Query q(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET ECF_ECD_TIPO = 2, ECF_ECD_COD_SCP = 'SCP01' "
                                   "WHERE ID_APURACAO_CONTABIL = :id"));
        q.bindInteiro(QStringLiteral("id"), id);
        q.executa();
    }
};

// Supplies main() with the application object that the widgets need. The include after it brings
// in the moc output, required because a class with Q_OBJECT is defined in this source and not in a
// header.
QTEST_MAIN(TstGeracaoArquivos)
#include "tst_geracao_arquivos.moc"
