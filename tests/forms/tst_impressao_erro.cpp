// The print base's guard, the grid listing, and the error dialog.
#include "support/ApoioFormas.h"
#include "support/FixtureContas.h"
#include "forms/RotinasSuite.h"
#include "forms/TF_Erro.h"
#include "forms/TF_Listagem5.h"
#include "forms/TF_Print_Form5.h"
#include "forms/TF_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/ui/GradeDados.h"
#include "platform/ui/Interacao.h"
#include "support/InteracaoRoteirizada.h"
#include "platform/ui/TrataErro.h"
#include "support/BancoDeTeste.h"

#include <QClipboard>
#include <QFile>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>

using namespace forms;
using ui::InteracaoRoteirizada;

namespace {

class Gerador : public TF_Print_Form5 {
public:
    int execucoes = 0;
    bool falha = false;
    Gerador()
    {
        setObjectName(QStringLiteral("Gerador"));
        EventoVisualizaFilho = [this] {
            ++execucoes;
            // A second press while the generation runs (the window repaints and takes clicks).
            QTest::mouseClick(B_Visualiza, Qt::LeftButton);
            QApplication::processEvents();
            if (falha) throw db::Erro(QStringLiteral("Falha na geração."));
        };
    }
};

// The error dialog, shown through a timer in the tests.
class ErroSemJanela : public TF_Erro {
public:
    int mostrado = 0;
    QString textoMostrado;
    int listas = 0;

protected:
    int mostraModal() override
    {
        ++mostrado;
        textoMostrado = Memo1->toPlainText();
        return QDialog::Accepted;
    }
};

void criaInconsistencias(int linhas)
{
    for (int i = 0; i < linhas; ++i)
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, "
                                      "ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES "
                                      "(1, '2024-01-0%1', 'K%1', 'NF', 'D%1', 'Conta sem contrapartida %1')")
                           .arg(i + 1));
}

} // namespace

class TstImpressaoErro : public QObject {
    Q_OBJECT
    teste::Fotografo fotografo{QStringLiteral("impressao_erro")};

private slots:
    void init()
    {
        rotinasSuite().nomeEmpresaAtual = [] { return QStringLiteral("EMPRESA DE TESTE"); };
        rotinasSuite().dataServidor = [] { return QDate(2024, 3, 5); };
        rotinasSuite().logotipo = [] { return QImage(); };
    }
    void cleanup() { restauraRotinasSuite(); }

    void duasPressoesUmaGeracao()
    {
        Gerador g;
        InteracaoRoteirizada pessoa;
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QCOMPARE(g.windowTitle(), QStringLiteral("Relatorio"));
        QVERIFY(g.B_Exportar->isHidden() && g.B_Envia->isHidden());
        QTest::mouseClick(g.B_Visualiza, Qt::LeftButton);
        QCOMPARE(g.execucoes, 1);
        QVERIFY(!g.BotaoClicado);
        // A failing generation: the error is shown and the button works again.
        g.falha = true;
        QTest::mouseClick(g.B_Visualiza, Qt::LeftButton);
        QCOMPARE(g.execucoes, 2);
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Erro), QStringList{QStringLiteral("Falha na geração.")});
        g.falha = false;
        QTest::mouseClick(g.B_Visualiza, Qt::LeftButton);
        QCOMPARE(g.execucoes, 3);
    }

    // The printer set-up opens on the form's own printer, and what is chosen stays for its print.
    void configuracaoDaImpressora()
    {
        Gerador g;
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QVERIFY(g.B_Configura->isVisible());
        QCOMPARE(g.B_Configura->text(), QStringLiteral("&Configura"));
        bool daImpressora = false;
        teste::quandoModal([&](QWidget* w) {
            auto* d = qobject_cast<QPageSetupDialog*>(w);
            daImpressora = d && d->printer() == &g.impressora();
            teste::Fotografo::foto(w, QStringLiteral("impressao_erro-configura"));
            if (d) d->printer()->setPageOrientation(QPageLayout::Landscape);
            w->close();
        });
        QTest::mouseClick(g.B_Configura, Qt::LeftButton);
        QVERIFY(daImpressora);
        QCOMPARE(g.impressora().pageLayout().orientation(), QPageLayout::Landscape);
    }

    void listagem_data()
    {
        QTest::addColumn<QList<int>>("larguras");
        QTest::addColumn<bool>("paisagem");
        QTest::addColumn<int>("omitidas");
        QTest::newRow("cabe em retrato") << QList<int>{300, 300, 100} << false << 0;
        QTest::newRow("uma coluna larga a mais") << QList<int>{300, 300, 100, 200} << true << 0;
        QTest::newRow("não cabe nem em paisagem") << QList<int>{300, 300, 400, 200} << true << 1;
    }
    void listagem()
    {
        QFETCH(QList<int>, larguras);
        QFETCH(bool, paisagem);
        QFETCH(int, omitidas);
        std::vector<LayoutListagem::Coluna> cols;
        for (int i = 0; i < larguras.size(); ++i) cols.push_back({QStringLiteral("C%1").arg(i), larguras[i], false, i, 0});
        const LayoutListagem l = LayoutListagem::calcula(cols);
        QCOMPARE(l.paisagem, paisagem);
        QCOMPARE(l.deslocamentoRodape, paisagem ? 328 : 0);
        QCOMPARE(int(l.omitidas.size()), omitidas);
        for (const auto& c : l.colunas) QVERIFY(c.esquerda + c.largura <= l.larguraFaixa());
    }

    void listagemDeUmaGradeEmPdf()
    {
        teste::BancoDeTeste banco;
        teste::criaContas();
        db::Dataset ds;
        teste::preparaContas(ds);
        ui::GradeDados grade;
        grade.defineDataset(&ds);
        grade.defineLarguraColuna(1, 500); // NOME: the page turns
        grade.defineLarguraColuna(3, 120);
        int logos = 0;
        rotinasSuite().logotipo = [&] {
            ++logos;
            QImage img(40, 20, QImage::Format_RGB32);
            img.fill(Qt::darkBlue);
            return img;
        };
        TF_Listagem5 listagem;
        listagem.CriaRelatorio(grade, QStringLiteral("Contas"));
        QCOMPARE(listagem.titulo(), QStringLiteral("Listagem Contas"));
        QVERIFY(listagem.layout().paisagem);
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("listagem.pdf"));
        listagem.salvaPdf(pdf);
        listagem.salvaPdf(pdf);
        QCOMPARE(logos, 1); // loaded once per report
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5) == "%PDF-");
        QCOMPARE(listagem.paginasImpressas(), 1);
        if (!qEnvironmentVariableIsEmpty("UI_SHOTS_DIR")) {
            // The page as an image, for the review of the look.
            QPrinter img(QPrinter::ScreenResolution);
            img.setOutputFormat(QPrinter::PdfFormat);
            img.setOutputFileName(QDir(qEnvironmentVariable("UI_SHOTS_DIR")).filePath("impressao_erro-listagem.pdf"));
            listagem.imprime(img);
        }
    }

    void erroMostraMensagemDoBancoECopiaAsDuas()
    {
        rotinasSuite().mensagemErro = [](const QString& bruto) {
            return bruto.contains(QStringLiteral("unique")) ? QStringLiteral("Registro já existe.\nVerifique o código.") : bruto;
        };
        ErroSemJanela erro;
        erro.Translate(db::ErroBanco(QStringLiteral("ORA-00001: unique constraint violated"),
                                     QStringLiteral("ORA-00001: unique constraint violated\nSQL: INSERT ...")));
        QCOMPARE(erro.mostrado, 1);
        QCOMPARE(erro.textoMostrado, QStringLiteral("Registro já existe.\nVerifique o código."));
        erro.copiaInformacoesTecnicas();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("****** Mensagem Exibida ******\r\nRegistro já existe.\r\nVerifique o código.\r\n\r\n"
                                "****** Mensagem Técnica ******\r\nORA-00001: unique constraint violated\nSQL: INSERT ...\r\n"));
        // A second error replaces the first.
        erro.Translate(db::Erro(QStringLiteral("Outro erro")));
        QCOMPARE(erro.textoMostrado, QStringLiteral("Outro erro"));
        QCOMPARE(erro.sMensagemTecnica, QStringLiteral("Outro erro"));
    }

    void erroNaJanelaReal()
    {
        // Without the routine in the database, the raw text is shown.
        teste::BancoDeTeste banco;
        TF_Erro erro;
        erro.instala();
        QString memo, area;
        teste::quandoModal([&](QWidget* janela) {
            QCOMPARE(janela, &erro);
            memo = erro.Memo1->toPlainText();
            QVERIFY(erro.Memo1->isReadOnly());
            erro.Copiarinformaestcnicas1->trigger();
            area = QApplication::clipboard()->text();
            QTest::keyClick(&erro, Qt::Key_Return); // Fechar1
        });
        ui::executaProtegido([] { throw db::Erro(QStringLiteral("Falha de teste")); });
        QVERIFY(!erro.isVisible());
        QCOMPARE(memo, QStringLiteral("Falha de teste"));
        QVERIFY(area.startsWith(QStringLiteral("****** Mensagem Exibida ******\r\nFalha de teste\r\n")));
        QCOMPARE(erro.windowTitle(), QStringLiteral("Mensagem"));
    }

    // The engine's raw words never stand alone: a known one is worded by the suite's
    // table, an unknown one becomes a plain sentence; the raw text is in the details.
    void erroCruDoBanco_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("comando recusado") << "SELECT FROM WHERE ORDER"
                                          << "O banco de dados recusou a operação e ela não foi concluída.";
        QTest::newRow("tabela ocupada") << "" << "O banco de dados está ocupado por outra operação. Tente novamente.";
    }
    void erroCruDoBanco()
    {
        QFETCH(QString, sql);
        QFETCH(QString, esperado);
        teste::BancoDeTeste banco;
        TF_Erro erro;
        erro.instala();
        QString memo, detalhes;
        bool detalhesEscondidos = false;
        teste::quandoModal([&](QWidget*) {
            memo = erro.Memo1->toPlainText();
            detalhesEscondidos = !erro.MemoDetalhes->isVisible() && erro.B_Detalhes->isVisible();
            QTest::mouseClick(erro.B_Detalhes, Qt::LeftButton);
            if (erro.MemoDetalhes->isVisible()) detalhes = erro.MemoDetalhes->toPlainText();
            QTest::keyClick(&erro, Qt::Key_Return);
        });
        ui::executaProtegido([&] {
            if (!sql.isEmpty()) db::executaSql(sql);
            throw db::ErroBanco(QStringLiteral("database table is locked"),
                                QStringLiteral("database table is locked\nSQL: DROP TABLE X"));
        });
        QVERIFY2(memo.startsWith(esperado), qPrintable(memo));
        QVERIFY(detalhesEscondidos);
        QVERIFY(detalhes.contains(sql.isEmpty() ? QStringLiteral("DROP TABLE X") : sql));
        QCOMPARE(detalhes, erro.sMensagemTecnica);
    }

    void inconsistenciasContabeis_data()
    {
        QTest::addColumn<int>("linhas");
        QTest::newRow("com linhas") << 3;
        QTest::newRow("sem linhas") << 0;
    }
    void inconsistenciasContabeis()
    {
        QFETCH(int, linhas);
        teste::BancoDeTeste banco;
        criaInconsistencias(linhas);
        int gravadas = 0, zeradas = 0;
        rotinasSuite().gravaInconsistencia = [&] { ++gravadas; };
        rotinasSuite().zeraInconsistencia = [&] { ++zeradas; };
        ErroSemJanela erro;
        int listadas = -1;
        QString rodape, titulo, periodo;
        int paginas = 0;
        if (linhas > 0) teste::quandoModal([&](QWidget* janela) {
            auto* lista = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(janela);
            QVERIFY(lista);
            listadas = lista->Q_Inconsistencia->quantidade();
            rodape = lista->cxGrid1->textoRodape();
            titulo = lista->windowTitle();
            periodo = lista->sPeriodoContabil;
            QTemporaryDir pasta;
            QPrinter pdf(QPrinter::HighResolution);
            pdf.setOutputFormat(QPrinter::PdfFormat);
            pdf.setOutputFileName(pasta.filePath(QStringLiteral("inconsistencias.pdf")));
            paginas = lista->imprimeRelatorio(pdf);
            QTest::mouseClick(lista->B_Sair, Qt::LeftButton);
        });
        erro.Translate(db::ErroBanco(QStringLiteral("ORA-20001: CTB_ONLINE falhou"), QStringLiteral("...")));
        QCOMPARE(erro.mostrado, 0); // not the error dialog
        QCOMPARE(gravadas, 1);
        QCOMPARE(zeradas, 1);
        QCOMPARE(teste::umValor("SELECT COUNT(*) FROM KELMA_FIS.INCONSISTENCIA_CONTABILIZACAO"), QStringLiteral("0"));
        if (linhas > 0) {
            QCOMPARE(listadas, 3);
            QCOMPARE(rodape, QStringLiteral("Total: 3"));
            QCOMPARE(titulo, QStringLiteral("Inconsistências Contábeis"));
            QCOMPARE(periodo, QStringLiteral("05/03/2024 a 05/03/2024"));
            QCOMPARE(paginas, 1);
        } else {
            QCOMPARE(listadas, -1); // nothing shown
        }
    }
};

QTEST_MAIN(TstImpressaoErro)
#include "tst_impressao_erro.moc"
