// The command line as a person types it: help, version, wrong input; the real
// executable, run in a process of its own.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A codigo of -1 marks a child process that did not end normally; it matches none of the exit
// codes 0, 1 and 2 that the tests expect.
struct Execucao {
    int codigo = -1;
    QString saida, erro;
};

// Runs the built executable to its end and hands back its exit code and both output streams. The
// call blocks, for at most 60 seconds of waiting.
Execucao executa(const QStringList& argumentos, const QProcessEnvironment& ambiente, const QString& pasta)
{
    QProcess p;
    p.setProcessEnvironment(ambiente);
    // Relative names such as "ausente.txt" are looked up here, and anything the program writes to
    // its current folder lands where the caller can list it.
    p.setWorkingDirectory(pasta);
    p.start(QStringLiteral(APURACAO_EXECUTAVEL), argumentos);
    p.waitForFinished(60000);
    // The streams are decoded as UTF-8 because the expected messages carry accents, as in "Não há
    // tela disponível".
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

// Both tests work from outside, through executa: comandos runs one table row per process and looks
// for fragments of text, while verificaCodigoDeSaida compares the whole output of the pre-check.
class TstLinhaComando : public QObject {
    Q_OBJECT
private slots:
    void comandos_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("saida");   // part of standard output
        QTest::addColumn<QString>("erro");    // part of standard error
        QTest::newRow("help") << QStringList{"help"} << 0 << "apuracao ecd [--db DB]" << "";
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "apuracao demo [--db DB]" << "";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "apuracao gui [--db DB]" << "";
        QTest::newRow("comando --help") << QStringList{"ecf", "--help"} << 0 << "apuracao ecf [--db DB] --id ID" << "";
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "apuracao 0." << "";
        // Exit code 2 stands for a command line with no command or an unknown one. A known command
        // that cannot do its work ends with 1, as in the rows for list, gui and verifica.
        QTest::newRow("sem comando") << QStringList{} << 2 << "" << "Uso: apuracao";
        QTest::newRow("desconhecido") << QStringList{"exporta"} << 2 << "" << "Comando desconhecido: exporta";
        // The argument carries a password, so this row is the one that gives the segredo123 check
        // in comandos something to find.
        QTest::newRow("senha em palavras-chave") << QStringList{"list", "--db", "host=servidor password=segredo123"} << 1
                                                 << "" << "Banco de dados não reconhecido";
        QTest::newRow("gui sem tela") << QStringList{"gui"} << 1 << "" << "Não há tela disponível";
        QTest::newRow("verifica --regras") << QStringList{"verifica", "--regras"} << 0 << "REGRA_VALIDA_CNPJ: verificada" << "";
        QTest::newRow("verifica sem arquivo") << QStringList{"verifica"} << 1 << "" << "Informe o arquivo a verificar";
        QTest::newRow("verifica arquivo ausente") << QStringList{"verifica", "ausente.txt"} << 1 << ""
                                                  << "Não foi possível abrir o arquivo \"ausente.txt\"";
    }
    void comandos()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(int, codigo);
        QFETCH(QString, saida);
        QFETCH(QString, erro);
        QTemporaryDir pasta;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // Without these variables the gui row finds no screen even when the tests run on a desktop
        // or with a Qt platform chosen in the environment.
        for (const char* nome : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ambiente.remove(QString::fromLatin1(nome));
        // Home and data folders point into the temporary folder, so a file the program put there
        // would show in the listing at the end.
        ambiente.insert(QStringLiteral("HOME"), pasta.path());
        ambiente.insert(QStringLiteral("XDG_DATA_HOME"), pasta.path());
        const Execucao r = executa(argumentos, ambiente, pasta.path());
        QCOMPARE(r.codigo, codigo);
        QVERIFY2(r.saida.contains(saida), qPrintable(r.saida));
        QVERIFY2(r.erro.contains(erro), qPrintable(r.erro));
        // Both streams are searched together: an echo of the password fails the row whichever
        // stream it reached.
        QVERIFY2(!(r.saida + r.erro).contains(QStringLiteral("segredo123")), qPrintable(r.erro));
        // The message about an unknown command must go with exit code 2. A row expecting 1, such
        // as "verifica" without a file, fails if the command itself was not recognised.
        QVERIFY2(!r.erro.contains(QStringLiteral("Comando desconhecido")) || codigo == 2, qPrintable(r.erro));
        // Nothing was created where the command ran.
        QCOMPARE(QDir(pasta.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
    }

    // The pre-check's exit code: 0 for a sound file, 1 when it names a problem (one line each, then the summary).
    void verificaCodigoDeSaida()
    {
        QTemporaryDir pasta;
        QFile origem(QStringLiteral(PASTA_ESPERADOS_ECD "/ecd_B.txt"));
        QVERIFY(origem.open(QIODevice::ReadOnly));
        // That file's one fault (a blank indicator in 0000) mended: what is left is sound.
        QByteArray bytes = origem.readAll().replace("|998877| |0|", "|998877||0|");
        const QString limpo = pasta.filePath(QStringLiteral("limpo.txt")), errado = pasta.filePath(QStringLiteral("errado.txt"));
        QFile f(limpo);
        // Comparing the written length with the size makes a short write fail here and not later
        // as a puzzling pre-check result.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        // Closing flushes the bytes to disk before the other process reads them.
        f.close();
        QFile g(errado);
        // The replacement changes bytes in place, so limpo.txt has to be written first. Both texts
        // have the same length, which leaves the size valid for the comparison.
        QVERIFY(g.open(QIODevice::WriteOnly) && g.write(bytes.replace("|9999|2493|", "|9999|2494|")) == bytes.size());
        g.close();
        const QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        const Execucao a = executa({QStringLiteral("verifica"), limpo}, ambiente, pasta.path());
        QCOMPARE(a.codigo, 0);
        QCOMPARE(a.saida, QStringLiteral("ECD 9.00: 2493 linhas, 2493 registros: nenhum erro encontrado.\n"));
        // Here the layout is given as an option; the run above has none and still reports 9.00.
        const Execucao b = executa({QStringLiteral("verifica"), errado, QStringLiteral("--leiaute"), QStringLiteral("9.00")}, ambiente, pasta.path());
        QCOMPARE(b.codigo, 1);
        // The declared count of 2494 is one more than the 2493 lines present: one line names the
        // problem, then the summary uses the singular "1 erro encontrado".
        QCOMPARE(b.saida, QStringLiteral("linha 2493, registro 9999, campo QTD_LIN: 2494 linhas declaradas, o arquivo tem 2493 (REGRA_QTD_LIN_ARQUIVO)\n"
                                         "ECD 9.00: 2493 linhas, 2493 registros: 1 erro encontrado.\n"));
    }
};

// The test only starts child processes and needs no screen of its own, so a core application is
// enough.
QTEST_GUILESS_MAIN(TstLinhaComando)
#include "tst_linha_comando.moc"
