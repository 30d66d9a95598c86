// The module's entry points as a host drives them: session rows and language,
// the register window (modal and not), the error dialog and the release order.
#include "forms/TF_Erro.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "platform/ui/LocalizadorGrade.h"
#include "module/Modulo.h"
#include "module/PontosDeEntrada.h"
#include "closing/TF_ApuracaoContabil.h"
#include "platform/db/Dataset.h"
#include "platform/ui/GradeDados.h"
#include <QComboBox>
#include "module/Provisorios.h"
#include "platform/suite/RotinasBanco.h"
#include "forms/U_Datamodule_Library.h"
#include "forms/U_Erro.h"
#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "support/BancoDeTeste.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QAction>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

extern "C" {
void DBSync(void*, void*, void*);
void Ex_F_ApuracaoContabil(void*, unsigned char);
void LibExit();
}

namespace {

const QString HOST = QStringLiteral("Host_Teste");

// Runs `inspeciona` on the next modal window and closes it.
void aoAbrirModal(std::function<void(QWidget*)> inspeciona)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    int tentativas = 0;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tentativas, inspeciona]() mutable {
        if (QWidget* w = QApplication::activeModalWidget()) {
            timer->stop();
            inspeciona(w);
            w->close();
            timer->deleteLater();
        } else if (++tentativas > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

void linhaSessao(const QString& nome, const QString& valor, int ordem)
{
    QSqlQuery q(QSqlDatabase::database(HOST));
    const db::Dialect d(db::conexao().dialeto().motor());
    QVERIFY(q.prepare(d.traduz(QStringLiteral("INSERT INTO KELMA.KELMA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (?, ?, ?)"))));
    q.addBindValue(nome);
    q.addBindValue(valor);
    q.addBindValue(ordem);
    QVERIFY(q.exec());
}

int linhasSessaoNoHost()
{
    QSqlQuery q(QSqlDatabase::database(HOST));
    const db::Dialect d(db::conexao().dialeto().motor());
    q.exec(d.traduz(QStringLiteral("SELECT COUNT(*) FROM KELMA.KELMA_SESSION")));
    q.next();
    return q.value(0).toInt();
}

void sincroniza()
{
    const QByteArray nome = HOST.toUtf8();
    HandleBancoHost handle{nome.constData()};
    DBSync(nullptr, &handle, nullptr);
}

} // namespace

class TstPontosEntrada : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoDeTeste> banco_;

private slots:
    void init()
    {
        banco_ = std::make_unique<teste::BancoDeTeste>();
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Kelma Ltda')"));
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_CONTABIL (ID_APURACAO_CONTABIL, CODIGO_EMPRESA, DATA_INICIAL, "
                                      "DATA_FINAL) VALUES (1, 1, '2023-01-01', '2023-12-31')"));
        db::Conexao::abreFisica(banco_->espec(), HOST);
        QSqlQuery(QSqlDatabase::database(HOST)).exec(
            db::Dialect(db::conexao().dialeto().motor()).traduz(QStringLiteral("SELECT KELMA.PKG_KELMA.SET_EMPRESA(1) FROM DUAL")));
    }
    void cleanup()
    {
        LibExit();
        {
            QSqlDatabase h = QSqlDatabase::database(HOST, false);
            h.close();
        }
        QSqlDatabase::removeDatabase(HOST);
        banco_.reset();
    }

    void idiomaDaSessao_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("inglês") << "*BDE*LANGUAGE" << "3" << 3 << "Message";
        QTest::newRow("espanhol, prefixo repetido") << "*BDE*LANG*BDE*UAGE" << "2" << 2 << "Mensaje";
        QTest::newRow("letras") << "*BDE*LANGUAGE" << "xx" << 1 << "Mensagem";
        QTest::newRow("sem a linha") << "*BDE*OUTRO" << "3" << 1 << "Mensagem";
    }
    void idiomaDaSessao()
    {
        QFETCH(QString, nome);
        QFETCH(QString, valor);
        QFETCH(int, idioma);
        QFETCH(QString, titulo);
        linhaSessao(QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("1"), 1);
        linhaSessao(nome, valor, 2);
        linhaSessao(QStringLiteral("ALHEIA"), QStringLiteral("fica"), 3);
        sincroniza();
        QVERIFY(modulo::ModuloCarregado());
        QCOMPARE(modulo::DataModule_Library()->IdiomaAtivo(), idioma);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(modulo::F_Erro()->windowTitle(), titulo);
        QCOMPARE(linhasSessaoNoHost(), 1);
        QVERIFY(db::conexao().emprestada());

        // A second DBSync finds no rows: empty parameters, Portuguese.
        sincroniza();
        QCOMPARE(modulo::DataModule_Library()->Parametros(), QString());
        QCOMPARE(modulo::DataModule_Library()->IdiomaAtivo(), 1);
    }

    void registroModal()
    {
        linhaSessao(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("1"), 1);
        sincroniza();
        QString titulo, empresa;
        int linhas = -1;
        aoAbrirModal([&](QWidget* w) {
            titulo = w->windowTitle();
            if (auto* r = qobject_cast<closing::TF_ApuracaoContabil*>(w)) {
                empresa = r->DBLookupComboBoxEmpresa->currentText();
                linhas = r->MainTable->quantidade();
            }
            QVERIFY(modulo::F_ApuracaoContabil() == w);
        });
        Ex_F_ApuracaoContabil(nullptr, 1);
        QCOMPARE(titulo, QStringLiteral("Apuração Contábil"));
        QVERIFY2(empresa.endsWith(QStringLiteral("Kelma Ltda")), qPrintable(empresa));
        QCOMPARE(linhas, 1);
        QVERIFY2(!modulo::F_ApuracaoContabil(), "o registro modal é destruído ao fechar");
    }

    void registrosSemEsperaSeguemOIdioma()
    {
        sincroniza();
        Ex_F_ApuracaoContabil(nullptr, 0);
        Ex_F_ApuracaoContabil(nullptr, 0);
        QList<closing::TF_ApuracaoContabil*> abertos;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<closing::TF_ApuracaoContabil*>(w); r && r->isVisible()) abertos << r;
        QCOMPARE(abertos.size(), 2);
        QVERIFY(abertos.contains(modulo::F_ApuracaoContabil()));

        modulo::DataModule_Library()->DefineIdioma(3);
        QCoreApplication::sendPostedEvents();
        // Each register takes the texts of the language now installed.
        const auto traduzido = [](const char* t) { return QCoreApplication::translate("closing::TF_ApuracaoContabil", t); };
        for (auto* r : abertos) {
            QCOMPARE(r->windowTitle(), traduzido("Apuração Contábil"));
            QCOMPARE(r->cxGridApuracaoContabil->modelo()->headerData(0, Qt::Horizontal).toString(), traduzido("Chave Apuração"));
        }
        modulo::DataModule_Library()->DefineIdioma(2);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(abertos.first()->windowTitle(), traduzido("Apuração Contábil"));
        modulo::DataModule_Library()->DefineIdioma(1);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(abertos.first()->windowTitle(), QStringLiteral("Apuração Contábil"));
        // Qt's own texts follow the language too, Portuguese included.
        const auto textoQt = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        QCOMPARE(textoQt(), QStringLiteral("Cancelar"));
        modulo::DataModule_Library()->DefineIdioma(3);
        QCOMPARE(textoQt(), QStringLiteral("Cancel"));
        modulo::DataModule_Library()->DefineIdioma(2);
        QCOMPARE(textoQt(), QStringLiteral("Cancelar"));
        modulo::DataModule_Library()->DefineIdioma(1);

        // LibExit takes the registers still open with it.
        LibExit();
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<closing::TF_ApuracaoContabil*>(w));
    }

    void libExitLiberaNaOrdemEMantemAConexao()
    {
        sincroniza();
        aoAbrirModal([](QWidget*) {});
        Ex_F_ApuracaoContabil(nullptr, 1);
        QStringList ordem;
        const QList<QObject*> globais{modulo::F_PesquisaGlobal(), modulo::F_PesquisaGlobal2(), modulo::F_PesquisaGlobal5(),
                                      modulo::F_PesquisaGlobal5Report(), modulo::F_Erro(), modulo::DataModule_Library()};
        for (QObject* o : globais) {
            QVERIFY(o);
            const QString nome = o->objectName();
            connect(o, &QObject::destroyed, this, [&ordem, nome] { ordem << nome; });
        }
        LibExit();
        QCOMPARE(ordem, (QStringList{QStringLiteral("F_PesquisaGlobal"), QStringLiteral("F_PesquisaGlobal2"),
                                     QStringLiteral("F_PesquisaGlobal5"), QStringLiteral("F_PesquisaGlobal5Report"),
                                     QStringLiteral("F_Erro"), QStringLiteral("DataModule_Library")}));
        QVERIFY(!modulo::ModuloCarregado());
        QVERIFY(!modulo::F_Erro() && !modulo::DataModule_Library());
        QVERIFY(!db::conexao().aberta());
        QSqlQuery q(QSqlDatabase::database(HOST, false));
        QVERIFY2(q.exec(QStringLiteral("SELECT 1")), "a conexão do aplicativo continua aberta");
    }

    void erroNaFronteiraVaiParaODialogo()
    {
        sincroniza();
        QString mensagem, titulo;
        aoAbrirModal([&](QWidget* w) {
            titulo = w->windowTitle();
            mensagem = w->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
        });
        const QByteArray nome("Conexao_Inexistente");
        HandleBancoHost handle{nome.constData()};
        DBSync(nullptr, &handle, nullptr);
        QCOMPARE(titulo, QStringLiteral("Mensagem"));
        QCOMPARE(mensagem, QStringLiteral("A conexão do aplicativo (Conexao_Inexistente) não está aberta."));
    }

    void conexaoPropriaPreparaASessao()
    {
        // Without a host the data module opens "Data_Base" itself and sets the
        // session's company from the parameters ("DEFAULT COMPANY", else 1).
        forms::TDataModule_Library dm;
        dm.DefineParametros(QStringLiteral("LANGUAGE=2\r\nDEFAULT COMPANY=7"));
        dm.Conecta(banco_->espec());
        QVERIFY(!db::conexao().emprestada());
        QCOMPARE(suite::EmpresaAtual().toLongLong(), 7);
        dm.SetEmpresa(1);
        QCOMPARE(suite::EmpresaAtual().toLongLong(), 1);
        dm.DefineParametros(QStringLiteral("DEFAULT COMPANY=abc"));
        dm.Conecta(banco_->espec());
        QCOMPARE(suite::EmpresaAtual().toLongLong(), 1);
    }

    void localizadorDaGrade()
    {
        QTemporaryDir pasta;
        ui::LocalizadorGrade localizador;
        QVERIFY(!localizador.carrega(pasta.filePath(QString::fromLatin1(ui::LocalizadorGrade::NOME_ARQUIVO))));
        QVERIFY(!localizador.ativo());
        QFile arquivo(pasta.filePath(QStringLiteral("traducaodevexpress.ini")));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("; grade\n[English]\nFiltro=Filter\n[Portuguese]\nFiltro=Filtro\nVazio=<Sem dados>\n[Spanish]\nFiltro=Filtro ES\n");
        arquivo.close();
        QVERIFY(localizador.carrega(arquivo.fileName()));
        QCOMPARE(localizador.idioma(), QStringLiteral("Portuguese"));
        QCOMPARE(localizador.texto(QStringLiteral("Vazio"), QStringLiteral("x")), QStringLiteral("<Sem dados>"));
        QCOMPARE(localizador.texto(QStringLiteral("Ausente"), QStringLiteral("padrão")), QStringLiteral("padrão"));
    }
};

QTEST_MAIN(TstPontosEntrada)
#include "tst_pontos_entrada.moc"
