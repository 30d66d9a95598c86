// The search dialog and the filter dialog on a real engine.
#include "support/ApoioFormas.h"
#include "support/FixtureContas.h"
#include "forms/CriterioFiltro.h"
#include "forms/RotinasSuite.h"
#include "forms/SqlPesquisa.h"
#include "forms/TF_EntryGrid5.h"
#include "forms/TF_FiltroGlobal2.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "platform/db/Erro.h"
#include "platform/ui/GradeDados.h"
#include "platform/ui/Interacao.h"
#include "support/InteracaoRoteirizada.h"
#include "support/BancoDeTeste.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QTranslator>

using namespace forms;
using ui::InteracaoRoteirizada;

namespace {

const QString SQL_CONTAS = QStringLiteral(
    "SELECT CODIGO AS \"Código\", NOME AS \"Razão Social\", VALOR, CODIGO AS ROWID FROM KELMA_FIS.CONTA_FORM ORDER BY NOME DESC");

} // namespace

class TstPesquisaFiltro : public QObject {
    Q_OBJECT
    teste::Fotografo fotografo{QStringLiteral("pesquisa_filtro")};

private slots:
    void cleanup() { restauraRotinasSuite(); }

    void condicaoDaPalavra_data()
    {
        QTest::addColumn<QString>("operador");
        QTest::addColumn<int>("caixa");
        QTest::addColumn<bool>("texto");
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("valor");
        const int M = int(CaixaLetra::Maiusculas), m = int(CaixaLetra::Minusculas), I = int(CaixaLetra::Identico);
        QTest::newRow("contendo maiúsculas") << "Contendo" << M << true << "WHERE Upper(\"N\") LIKE :PALAVRA_PESQUISA" << "%AÉB%";
        QTest::newRow("iniciado minúsculas") << "Iniciado" << m << true << "WHERE Lower(\"N\") LIKE :PALAVRA_PESQUISA" << "aÉb%";
        QTest::newRow("finalizado idêntico") << "Finalizado" << I << true << "WHERE \"N\" LIKE :PALAVRA_PESQUISA" << "%aÉB";
        QTest::newRow("maior ou igual") << ">=" << M << true << "WHERE Upper(\"N\") >= :PALAVRA_PESQUISA" << "AÉB";
        QTest::newRow("número iniciado") << "Iniciado" << M << false << "WHERE CAST(\"N\" AS VARCHAR(4000)) LIKE :PALAVRA_PESQUISA" << "aÉB%";
        QTest::newRow("número igual") << "=" << M << false << "WHERE \"N\" = :PALAVRA_PESQUISA" << "aÉB";
    }
    void condicaoDaPalavra()
    {
        QFETCH(QString, operador);
        QFETCH(int, caixa);
        QFETCH(bool, texto);
        QFETCH(QString, linha);
        QFETCH(QString, valor);
        // Only a to z change case; the word is trimmed and always bound.
        const auto c = SqlPesquisa::condicao("\"N\"", texto, operador, CaixaLetra(caixa), QStringLiteral("  aÉB "));
        QCOMPARE(c.linha, linha);
        QCOMPARE(c.valor, valor);
        QVERIFY_THROWS_EXCEPTION(db::Erro, SqlPesquisa::condicao("\"N\"", true, "; DROP", CaixaLetra::Identico, "x"));
    }

    void palavraComUmaLinhaEscolheSozinha()
    {
        teste::BancoDeTeste banco;
        teste::criaContas();
        TF_PesquisaGlobal5 pesquisa;
        QStringList colunas;
        bool rowidOculto = false;
        QString ordemInicial;
        teste::quandoModal([&](QWidget*) {
            for (int i = 0; i < pesquisa.ComboBox1->count(); ++i) colunas << pesquisa.ComboBox1->itemText(i);
            rowidOculto = !pesquisa.DBGrid1->colunaVisivel(3);
            ordemInicial = pesquisa.Query->texto("Código"); // the caller's own ORDER BY
            QCOMPARE(QApplication::focusWidget(), pesquisa.Word_Search);
            QVERIFY(!pesquisa.B_Localiza->isEnabled());
            QCOMPARE(pesquisa.ComboBox1->currentText(), QStringLiteral("Razão Social"));
            QCOMPARE(pesquisa.ComboBox2->currentText(), QStringLiteral("Contendo"));
            QTest::keyClicks(pesquisa.Word_Search, QStringLiteral("d'oes"));
            QVERIFY(pesquisa.B_Localiza->isEnabled());
            QTest::keyClick(pesquisa.Word_Search, Qt::Key_Return); // one match: chosen at once
        });
        const QVariant r = pesquisa.Open(SQL_CONTAS, 1, 2, 3, pgWordSearch);
        QCOMPARE(r.toString(), QStringLiteral("2"));
        // Quoted aliases keep their letters; PostgreSQL folds the unquoted one.
        QCOMPARE(colunas.size(), 3);
        QCOMPARE(colunas.mid(0, 2), (QStringList{"Código", "Razão Social"}));
        QCOMPARE(colunas[2].toUpper(), QStringLiteral("VALOR"));
        QVERIFY(rowidOculto);
        QCOMPARE(ordemInicial, QStringLiteral("3")); // "Receitas" first, by the caller's order
        QVERIFY(!pesquisa.Query->ativo());
    }

    void variasLinhasOrdenacaoECancela()
    {
        teste::BancoDeTeste banco;
        teste::criaContas();
        TF_PesquisaGlobal5 pesquisa;
        int achadas = -1;
        QString primeiraAposOrdem;
        QString sqlAposOrdem;
        teste::quandoModal([&](QWidget*) {
            pesquisa.RadioIdentico->setChecked(true);
            QTest::keyClicks(pesquisa.Word_Search, QStringLiteral("vo"));
            QTest::keyClick(&pesquisa, Qt::Key_F3);
            achadas = pesquisa.Query->quantidade(); // "Ativo", "Passivo d'Oeste"
            QHeaderView* titulo = pesquisa.DBGrid1->tabela()->horizontalHeader();
            QTest::mouseClick(titulo->viewport(), Qt::LeftButton, {}, QPoint(titulo->sectionViewportPosition(1) + 4, 4));
            primeiraAposOrdem = pesquisa.Query->texto("Código");
            sqlAposOrdem = pesquisa.Query->sql();
            QTest::keyClick(&pesquisa, Qt::Key_Escape);
        });
        QVERIFY(pesquisa.Open(SQL_CONTAS, 1, 2, 3, pgWordSearch).isNull());
        QCOMPARE(achadas, 2);
        QCOMPARE(primeiraAposOrdem, QStringLiteral("1"));
        QVERIFY(sqlAposOrdem.contains(QStringLiteral("WHERE \"Razão Social\" LIKE :PALAVRA_PESQUISA")));
        QVERIFY(sqlAposOrdem.endsWith(QStringLiteral("/* Clausula ORDER BY */\nORDER BY \"Razão Social\" NULLS LAST")));
        // The next call starts again from the caller's statement, and OK returns the current row.
        teste::quandoModal([&](QWidget*) {
            QVERIFY(!pesquisa.Query->sql().contains(QStringLiteral("PALAVRA_PESQUISA")));
            QVERIFY(pesquisa.Panel1->isHidden());
            pesquisa.Query->posiciona(1);
            QTest::mouseClick(pesquisa.B_OK, Qt::LeftButton);
        });
        QCOMPARE(pesquisa.Open(SQL_CONTAS, 2, 1, 1, pgSingle, QStringLiteral("Código")).toString(), QStringLiteral("Passivo d'Oeste"));
    }

    void erros()
    {
        teste::BancoDeTeste banco;
        teste::criaContas();
        TF_PesquisaGlobal5 pesquisa;
        InteracaoRoteirizada pessoa;
        // A statement the database rejects: raised by Open, nothing shown.
        QVERIFY_THROWS_EXCEPTION(db::Erro, pesquisa.Open(QStringLiteral("SELECT NADA FROM KELMA_FIS.CONTA_FORM"), 1, 1, 1, pgWordSearch));
        QVERIFY(!pesquisa.isVisible());
        // A condition the database rejects: shown, the dialog stays with the query closed.
        bool abertaAposErro = false, consultaAtiva = true;
        teste::quandoModal([&](QWidget*) {
            pesquisa.ComboBox1->setCurrentIndex(2); // VALOR, a number
            pesquisa.ComboBox2->setCurrentText(QStringLiteral("<"));
            QTest::keyClicks(pesquisa.Word_Search, QStringLiteral("abc"));
            QTest::mouseClick(pesquisa.B_Localiza, Qt::LeftButton);
            abertaAposErro = pesquisa.isVisible();
            consultaAtiva = pesquisa.Query->ativo();
            QTest::keyClick(&pesquisa, Qt::Key_Escape);
        });
        pesquisa.Open(SQL_CONTAS, 1, 2, 1, pgWordSearch);
        if (teste::BancoDeTeste::postgres()) {
            QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Erro).size(), 1);
            QVERIFY(abertaAposErro);
            QVERIFY(!consultaAtiva);
        } else {
            // SQLite compares a number with a text without complaint: nothing found.
            QVERIFY(pessoa.textos(InteracaoRoteirizada::Tipo::Erro).isEmpty());
        }
    }

    // Dates and amounts read and are searched as on the other screens.
    void datasEValoresComoNoBrasil_data()
    {
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<QString>("escolhida");
        QTest::newRow("data igual") << 2 << "=" << "30/06/2023" << "2";
        QTest::newRow("data contendo") << 2 << "Contendo" << "/01/2023" << "1";
        QTest::newRow("data maior") << 2 << ">" << "01/01/2024" << "3";
        QTest::newRow("valor igual") << 3 << "=" << "1.500,00" << "1";
        QTest::newRow("valor menor") << 3 << "<" << "100" << "2";
        QTest::newRow("valor iniciado") << 3 << "Iniciado" << "25,5" << "2";
    }
    void datasEValoresComoNoBrasil()
    {
        QFETCH(int, coluna);
        QFETCH(QString, operador);
        QFETCH(QString, palavra);
        QFETCH(QString, escolhida);
        teste::BancoDeTeste banco;
        teste::criaContas();
        TF_PesquisaGlobal5 pesquisa;
        QStringList primeira;
        teste::quandoModal([&](QWidget*) {
            const auto* m = pesquisa.DBGrid1->modelo();
            for (int c = 0; c < m->columnCount(); ++c) primeira << m->index(0, c).data().toString();
            teste::Fotografo::foto(&pesquisa, QStringLiteral("pesquisa_filtro-datas-valores"));
            pesquisa.ComboBox1->setCurrentIndex(coluna);
            pesquisa.ComboBox2->setCurrentText(operador);
            QTest::keyClicks(pesquisa.Word_Search, palavra);
            QTest::keyClick(pesquisa.Word_Search, Qt::Key_Return);
        });
        const QVariant r = pesquisa.Open(QStringLiteral("SELECT CODIGO AS \"Código\", NOME AS \"Nome\", DATA AS \"Data\", "
                                                        "VALOR / 100.0 AS \"Valor\" FROM KELMA_FIS.CONTA_FORM"),
                                         1, 2, 3, pgWordSearch, QStringLiteral("Código"));
        QCOMPARE(primeira, (QStringList{"1", "Ativo", "15/01/2023", "1.500,00"}));
        QCOMPARE(r.toString(), escolhida);
    }

    // In another language the operators read in it, and the chosen one still filters.
    void operadorNoIdioma()
    {
        teste::BancoDeTeste banco;
        teste::criaContas();
        QTranslator ingles;
        QVERIFY(ingles.load(QStringLiteral(":/traducoes/apuracao_en.qm")));
        QCoreApplication::installTranslator(&ingles);
        TF_PesquisaGlobal5 pesquisa;
        QStringList operadores;
        teste::quandoModal([&](QWidget*) {
            for (int i = 0; i < 3; ++i) operadores << pesquisa.ComboBox2->itemText(i);
            pesquisa.ComboBox2->setCurrentIndex(2);
            pesquisa.RadioMaiuscula->setChecked(true);
            QTest::keyClicks(pesquisa.Word_Search, QStringLiteral("d'oes"));
            QTest::keyClick(pesquisa.Word_Search, Qt::Key_Return);
        });
        const QVariant r = pesquisa.Open(SQL_CONTAS, 1, 2, 3, pgWordSearch);
        QCoreApplication::removeTranslator(&ingles);
        QCOMPARE(operadores, (QStringList{"Starts with", "Ends with", "Contains"}));
        QCOMPARE(r.toString(), QStringLiteral("2"));
    }

    void dataInvalidaNaPesquisa()
    {
        teste::BancoDeTeste banco;
        teste::criaContas();
        TF_PesquisaGlobal5 pesquisa;
        InteracaoRoteirizada pessoa;
        bool aberta = false;
        teste::quandoModal([&](QWidget*) {
            pesquisa.ComboBox1->setCurrentIndex(1);
            pesquisa.ComboBox2->setCurrentText(QStringLiteral("="));
            QTest::keyClicks(pesquisa.Word_Search, QStringLiteral("2023-06-30"));
            QTest::keyClick(pesquisa.Word_Search, Qt::Key_Return);
            aberta = pesquisa.isVisible();
            QTest::keyClick(&pesquisa, Qt::Key_Escape);
        });
        QVERIFY(pesquisa.Open(QStringLiteral("SELECT CODIGO, DATA AS \"Data\" FROM KELMA_FIS.CONTA_FORM"), 1, 2, 4, pgWordSearch)
                    .isNull());
        QVERIFY(aberta);
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Erro),
                 QStringList{QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA")});
    }

    // The letter case chosen in one search is where the next search starts.
    void caixaEscolhidaFicaParaAProxima()
    {
        teste::BancoDeTeste banco;
        teste::criaContas();
        {
            TF_PesquisaGlobal5 primeira;
            teste::quandoModal([&](QWidget*) {
                QTest::mouseClick(primeira.RadioIdentico, Qt::LeftButton);
                QTest::keyClick(&primeira, Qt::Key_Escape);
            });
            primeira.Open(SQL_CONTAS, 1, 2, 3, pgWordSearch);
        }
        TF_PesquisaGlobal5 outra;
        bool identico = false, minusculas = false;
        teste::quandoModal([&](QWidget*) {
            identico = outra.RadioIdentico->isChecked();
            QTest::mouseClick(outra.RadioMinuscula, Qt::LeftButton);
            QTest::keyClick(&outra, Qt::Key_Escape);
        });
        outra.Open(SQL_CONTAS, 1, 2, 3, pgWordSearch);
        teste::quandoModal([&](QWidget*) {
            minusculas = outra.RadioMinuscula->isChecked();
            QTest::mouseClick(outra.RadioMaiuscula, Qt::LeftButton); // back to the usual start
            QTest::keyClick(&outra, Qt::Key_Escape);
        });
        outra.Open(SQL_CONTAS, 1, 2, 3, pgWordSearch);
        QVERIFY(identico);
        QVERIFY(minusculas);
    }

    // ---- filter

    void partesDoComando()
    {
        const auto p = PartesSql::divide("SELECT A\nFROM T\n/* Clausula WHERE */\nWHERE X = 1\n/* Clausula ORDER BY */\nORDER BY A");
        QCOMPARE(p.base, QStringLiteral("SELECT A\nFROM T"));
        QCOMPARE(p.condicao, QStringLiteral("/* Clausula WHERE */\nWHERE X = 1"));
        QCOMPARE(p.ordem, QStringLiteral("/* Clausula ORDER BY */\nORDER BY A"));
        const auto sem = PartesSql::divide("SELECT A FROM T WHERE B = 1 ORDER BY A");
        QCOMPARE(sem.base, QStringLiteral("SELECT A FROM T WHERE B = 1 ORDER BY A"));
        QVERIFY(sem.condicao.isEmpty() && sem.ordem.isEmpty());
    }

    void filtroPorOperador_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("valor1");
        QTest::addColumn<QString>("valor2");
        QTest::addColumn<QStringList>("codigos");
        QTest::newRow("ENTRE datas") << "DATA" << "ENTRE" << "01/01/2023" << "31/12/2023" << QStringList{"1", "2"};
        QTest::newRow("IGUAL texto com apóstrofo") << "NOME" << "IGUAL" << " Passivo d'Oeste " << "" << QStringList{"2"};
        QTest::newRow("DIFERENTE") << "CODIGO" << "DIFERENTE" << "2" << "" << QStringList{"1", "3"};
        QTest::newRow("MAIOR número") << "VALOR" << "MAIOR" << "2550" << "" << QStringList{"1"};
        QTest::newRow("MAIOR IGUAL data") << "DATA" << "MAIOR IGUAL" << "30/06/2023" << "" << QStringList{"2", "3"};
        QTest::newRow("MENOR") << "NOME" << "MENOR" << "P" << "" << QStringList{"1"};
        QTest::newRow("MENOR IGUAL") << "VALOR" << "MENOR IGUAL" << "150000" << "" << QStringList{"1", "2"};
        QTest::newRow("INICIADO") << "NOME" << "INICIADO" << "Re" << "" << QStringList{"3"};
        QTest::newRow("FINALIZADO") << "NOME" << "FINALIZADO" << "vo" << "" << QStringList{"1"};
        QTest::newRow("CONTENDO") << "NOME" << "CONTENDO" << "'" << "" << QStringList{"2"};
        QTest::newRow("DENTRO") << "CODIGO" << "DENTRO" << "'1', '3'" << "" << QStringList{"1", "3"};
        QTest::newRow("NULO") << "VALOR" << "NULO" << "ignorado" << "" << QStringList{"3"};
    }
    void filtroPorOperador()
    {
        QFETCH(QString, campo);
        QFETCH(QString, operador);
        QFETCH(QString, valor1);
        QFETCH(QString, valor2);
        QFETCH(QStringList, codigos);
        teste::BancoDeTeste banco;
        teste::criaContas();
        db::Dataset ds;
        teste::preparaContas(ds);
        TF_FiltroGlobal2 filtro;
        InteracaoRoteirizada pessoa;
        teste::quandoModal([&](QWidget*) {
            QTest::mouseClick(filtro.B_Adiciona, Qt::LeftButton);
            filtro.defineCampo(0, campo);
            filtro.defineOperador(0, operador);
            filtro.defineValores(0, valor1, valor2);
            QCOMPARE(filtro.valor1Editavel(0), operador != QStringLiteral("NULO"));
            QCOMPARE(filtro.valor2Editavel(0), operador == QStringLiteral("ENTRE"));
            QTest::mouseClick(filtro.B_OK, Qt::LeftButton);
        });
        filtro.Filtro(ds);
        QVERIFY2(pessoa.chamadas().empty(), qPrintable(pessoa.textos(InteracaoRoteirizada::Tipo::Erro).join('|')));
        QVERIFY(filtro.OK);
        QStringList achados;
        for (int i = 0; i < ds.quantidade(); ++i) achados << ds.valorNaLinha(i, 0).toString();
        QCOMPARE(achados, codigos);
        QVERIFY(ds.sql().endsWith(QStringLiteral("/* Clausula ORDER BY */\nORDER BY CODIGO")));
        QVERIFY(!ds.sql().contains(valor1.trimmed()) || valor1.trimmed().size() < 3); // values are bound
    }

    void criteriosGuardadosPeloRegistroERecusas()
    {
        teste::BancoDeTeste banco;
        teste::criaContas();
        rotinasSuite().restricoes = [] { return Restricoes{}; };
        TF_EntryGrid5 reg;
        teste::preparaContas(*reg.MainTable);
        reg.show();
        QVERIFY(QTest::qWaitForWindowActive(&reg));
        InteracaoRoteirizada pessoa;
        // Two criteria with "OU", kept by the register after OK.
        teste::quandoModal([&](QWidget*) {
            auto* f = static_cast<TF_FiltroGlobal2*>(QApplication::activeModalWidget());
            f->adicionaLinha();
            f->defineCampo(0, QStringLiteral("CODIGO"));
            f->defineValores(0, QStringLiteral("1"));
            f->adicionaLinha();
            f->defineCampo(1, QStringLiteral("CODIGO"));
            f->defineConector(1, QStringLiteral("OU"));
            f->defineValores(1, QStringLiteral("3"));
            QTest::mouseClick(f->B_OK, Qt::LeftButton);
        });
        QTest::keyClick(&reg, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(reg.MainTable->quantidade(), 2);
        QCOMPARE(reg.Q_Criterio_Filtro2.size(), size_t(2));
        QCOMPARE(reg.Q_Criterio_Filtro2[1].CONECTOR, QStringLiteral("OU"));

        // An invalid date: the message and no change (the dialog stays; then cancelled).
        const QString sqlAntes = reg.MainTable->sql();
        teste::quandoModal([&](QWidget*) {
            auto* f = static_cast<TF_FiltroGlobal2*>(QApplication::activeModalWidget());
            QCOMPARE(f->linhas(), 2); // the kept criteria come back
            f->defineCampo(0, QStringLiteral("DATA"));
            f->defineValores(0, QStringLiteral("31/02/2023"));
            QTest::mouseClick(f->B_OK, Qt::LeftButton);
            QVERIFY(f->isVisible());
            QTest::mouseClick(f->B_Cancela, Qt::LeftButton);
        });
        QTest::mouseClick(reg.B_Filtro, Qt::LeftButton);
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Erro),
                 QStringList{QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA")});
        QCOMPARE(reg.MainTable->sql(), sqlAntes);
        QCOMPARE(reg.Q_Criterio_Filtro2[0].CAMPO, QStringLiteral("CODIGO")); // cancel keeps the criteria

        // No rows and OK: every row again.
        teste::quandoModal([&](QWidget*) {
            auto* f = static_cast<TF_FiltroGlobal2*>(QApplication::activeModalWidget());
            f->removeLinha(0);
            f->removeLinha(0);
            QTest::mouseClick(f->B_OK, Qt::LeftButton);
        });
        QTest::mouseClick(reg.B_Filtro, Qt::LeftButton);
        QCOMPARE(reg.MainTable->quantidade(), 3);
        QVERIFY(!reg.MainTable->sql().contains(QStringLiteral("WHERE")));
    }

    void criterioQueOBancoRecusa()
    {
        // A listed statement without the markers: the condition lands after its
        // ORDER BY, the trial fails, and the list stays as it was.
        teste::BancoDeTeste banco;
        teste::criaContas();
        db::Dataset ds;
        ds.sql(QStringLiteral("SELECT CODIGO, NOME FROM KELMA_FIS.CONTA_FORM WHERE CODIGO <> '9' ORDER BY CODIGO"));
        ds.abre();
        const QString antes = ds.sql();
        TF_FiltroGlobal2 filtro;
        InteracaoRoteirizada pessoa;
        filtro.Q_Criterio.push_back({QStringLiteral("E"), QStringLiteral("NOME"), QStringLiteral("IGUAL"), QStringLiteral("Ativo"), {}});
        teste::quandoModal([&](QWidget*) {
            QTest::mouseClick(filtro.B_OK, Qt::LeftButton);
            QVERIFY(filtro.isVisible());
            QTest::mouseClick(filtro.B_Cancela, Qt::LeftButton);
        });
        filtro.Filtro(ds);
        QVERIFY(!filtro.OK);
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Erro), QStringList{QStringLiteral("Erro no Critério de Seleção!")});
        QCOMPARE(ds.sql(), antes);
        QCOMPARE(ds.quantidade(), 3);
    }
};

QTEST_MAIN(TstPesquisaFiltro)
#include "tst_pesquisa_filtro.moc"
