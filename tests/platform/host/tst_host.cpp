// The host: session rows, loading the module library at run time, the three
// entry points in order, and its own connection closed last.
#include "closing/TF_ApuracaoContabil.h"
#include "platform/db/Dataset.h"
#include "platform/ui/GradeDados.h"
#include <QComboBox>
#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/host/Host.h"
#include "support/BancoDeTeste.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>
#include <QSqlDatabase>
#include <QTest>
#include <QTimer>

// Drives the host from outside: it loads the module library, opens the closing register through
// `host::executa` and checks what was shown and what was left behind. That call runs a modal
// window, so a timer started beforehand reads the window and closes it. Only then can the test
// check the host's connection and the session rows.
class TstHost : public QObject {
    Q_OBJECT
private slots:
    void bibliotecaExportaOsPontosDeEntrada()
    {
        host::BibliotecaModulo modulo(QStringLiteral(APURACAO_BIBLIOTECA));
        // All three entry points must have been resolved; a null one makes the condition false.
        QVERIFY(modulo.DBSync && modulo.Ex_F_ApuracaoContabil && modulo.LibExit);
        // By default the library is looked for beside the executable, under its full file name.
        QCOMPARE(QFileInfo(host::caminhoPadraoModulo()).fileName(), QFileInfo(QStringLiteral(APURACAO_BIBLIOTECA)).fileName());
        QCOMPARE(QFileInfo(host::caminhoPadraoModulo()).absolutePath(), QCoreApplication::applicationDirPath());
        try {
            // A missing library has to fail in the constructor with a `db::Erro`; `QFAIL` is
            // reached only if nothing was thrown.
            host::BibliotecaModulo ausente(QStringLiteral("/nao/existe/libapuracao.so"));
            QFAIL("carregou uma biblioteca inexistente");
        } catch (const db::Erro& e) {
            QVERIFY2(e.mensagem().startsWith(QStringLiteral("Não foi possível carregar o módulo")), qPrintable(e.mensagem()));
        }
    }

    void abreORegistroEmCadaIdioma_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("coluna");
        QTest::newRow("português") << 1 << "Apuração Contábil" << "Chave Apuração";
        QTest::newRow("espanhol") << 2 << "Cierre Contable" << "Clave Cierre";
        QTest::newRow("inglês") << 3 << "Accounting Closing" << "Closing Key";
        // Spanish and English rows return once the register's texts are in the translation files.
    }
    void abreORegistroEmCadaIdioma()
    {
        QFETCH(int, idioma);
        QFETCH(QString, titulo);
        QFETCH(QString, coluna);
        teste::BancoDeTeste banco;
        // Gives company 4 a name, so that the lookup has text to show for the company chosen in
        // the options.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (4, 'Filial Sul')"));

        // The texts are copied out while the window is open, since they are compared only after
        // `executa` has returned.
        QString vistoTitulo, vistoColuna, vistaEmpresa;
        QTimer timer;
        timer.setInterval(10);
        // Fires every 10 ms inside the window's own event loop. The cast yields null while no
        // modal window, or a different one, is active, and the tick then does nothing.
        connect(&timer, &QTimer::timeout, this, [&] {
            if (auto* r = qobject_cast<closing::TF_ApuracaoContabil*>(QApplication::activeModalWidget())) {
                vistoTitulo = r->windowTitle();
                vistoColuna = r->cxGridApuracaoContabil->modelo()->headerData(0, Qt::Horizontal).toString();
                vistaEmpresa = r->DBLookupComboBoxEmpresa->currentText();
                // Without this the modal window would stay open and `executa` below would not
                // return.
                r->close();
            }
        });
        timer.start();
        host::OpcoesHost opcoes;
        // The host receives the test database as text and opens a connection of its own, the one
        // checked by name afterwards.
        opcoes.banco = banco.textoEspec();
        opcoes.idioma = idioma;
        opcoes.empresa = 4;
        opcoes.biblioteca = QStringLiteral(APURACAO_BIBLIOTECA);
        QCOMPARE(host::executa(opcoes), 0);
        timer.stop();
        QCOMPARE(vistoTitulo, titulo);
        QCOMPARE(vistoColuna, coluna);
        // The code is padded to two digits inside the parentheses, so 4 shows as "( 04)".
        QCOMPARE(vistaEmpresa, QStringLiteral("( 04) Filial Sul"));
        QVERIFY2(!QSqlDatabase::contains(QString::fromLatin1(host::NOME_CONEXAO_HOST)), "o host fecha a sua conexão por último");

        // The module consumed the session rows.
        db::conexao().abre(banco.espec());
        // The pattern matches names that begin with `*BDE*`; none may remain after the module has
        // run.
        db::Query q(QStringLiteral("SELECT COUNT(*) FROM KELMA.KELMA_SESSION WHERE NAME LIKE '*BDE*%'"));
        q.abre();
        QCOMPARE(q.inteiro(0), 0);
    }

    void parametrosDaSessaoDoHost()
    {
        host::OpcoesHost opcoes;
        opcoes.idioma = 2;
        opcoes.empresa = 12;
        // Needs neither a database nor the module. Numbers become text, and `contains` leaves the
        // order of the pairs and any further ones open.
        const auto parametros = host::parametrosSessao(opcoes);
        QVERIFY(parametros.contains(qMakePair(QStringLiteral("LANGUAGE"), QStringLiteral("2"))));
        QVERIFY(parametros.contains(qMakePair(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("12"))));
    }
};

QTEST_MAIN(TstHost)
#include "tst_host.moc"
