// File names of a generation, the second pass and the storing of the file in the closing.
#include "ecd/ArquivoEcd.h"
#include "support/FixturaEcd.h"
#include "ecd/ApuracaoEcd.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "support/BancoDeTeste.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Opening with WriteOnly empties an existing file, so a second call on the same path replaces the
// content. QVERIFY returns from this helper alone: on a failed open the test is marked as failed
// but its caller goes on.
void grava(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened gives a marker text instead of an empty array, so a comparison
// tells a missing file from an empty one.
QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

} // namespace

class TstEcdArquivo : public QObject {
    Q_OBJECT
    QTemporaryDir pasta_;

private slots:
    void nomes_data()
    {
        QTest::addColumn<QString>("alvo");
        QTest::addColumn<QString>("trabalho");
        QTest::addColumn<QString>("temporario");
        QTest::addColumn<QString>("final");
        // The suffix goes before the first ".txt" of the name. The stamp is day, month, year, hour
        // and minute: 15/03/2024 10:05 gives 150320241005.
        QTest::newRow("com .txt") << "/x/ECD_2019.txt" << "/x/ECD_2019_BKP.txt" << "/x/ECD_2019150320241005.txt"
                                  << "/x/ECD_2019.txt";
        QTest::newRow("primeira ocorrência") << "/x/a.txt.txt" << "/x/a_BKP.txt.txt" << "/x/a150320241005.txt.txt"
                                             << "/x/a.txt.txt";
        // With no ".txt" to split at, both suffixes go at the end, and the stamp then gets an
        // underscore before it.
        QTest::newRow("sem .txt") << "/x/ECD" << "/x/ECD_BKP" << "/x/ECD_150320241005" << "/x/ECD";
        QTest::newRow(".TXT maiúsculo") << "/x/E.TXT" << "/x/E.TXT_BKP" << "/x/E.TXT_150320241005" << "/x/E.TXT";
        QTest::newRow("alvo já com _BKP.txt") << "/x/E_BKP.txt" << "/x/E_BKP_BKP.txt" << "/x/E_BKP150320241005.txt"
                                              << "/x/E_BKP.txt";
        // The search for ".txt" covers the file name alone; the one inside the folder's name stays
        // as it is.
        QTest::newRow("pasta notas.txt.d") << "/x/notas.txt.d/ECD.txt" << "/x/notas.txt.d/ECD_BKP.txt"
                                           << "/x/notas.txt.d/ECD150320241005.txt" << "/x/notas.txt.d/ECD.txt";
        QTest::newRow("pasta .txt, nome sem") << "/x/notas.txt.d/ECD" << "/x/notas.txt.d/ECD_BKP"
                                              << "/x/notas.txt.d/ECD_150320241005" << "/x/notas.txt.d/ECD";
        QTest::newRow("pasta a_BKP.txt") << "/x/a_BKP.txt/E.txt" << "/x/a_BKP.txt/E_BKP.txt"
                                         << "/x/a_BKP.txt/E150320241005.txt" << "/x/a_BKP.txt/E.txt";
    }
    void nomes()
    {
        QFETCH(QString, alvo);
        QFETCH(QString, trabalho);
        QFETCH(QString, temporario);
        QFETCH(QString, final);
        const auto n = ecd::NomesArquivo(alvo, QDateTime(QDate(2024, 3, 15), QTime(10, 5)));
        QCOMPARE(n.trabalho, trabalho);
        QCOMPARE(n.temporario, temporario);
        QCOMPARE(n.final, final);
    }

    // Each placeholder is replaced on its own line only; an older final file is replaced whole.
    void segundaPassagem()
    {
        const auto n = ecd::NomesArquivo(pasta_.filePath(QStringLiteral("ECD.txt")));
        grava(n.final, "antigo\r\n");
        grava(n.trabalho, "|I030|QTD_LIN_I030|\r\n|X|QTD_LIN_I030|\r\n|I990|QTD_LIN_I990|\r\n|J900|QTD_LIN_J900|\r\n");
        ecd::SubstituiTotalizadores(n, {.total = 4, .linhaI030 = 1, .linhaJ900 = 4, .linhaI990 = 3, .blocoI = 3, .linhas9900 = {}});
        QCOMPARE(le(n.final), QByteArray("|I030|4|\r\n|X|QTD_LIN_I030|\r\n|I990|3|\r\n|J900|4|\r\n"));
        QVERIFY(!QFile::exists(n.trabalho));
        QVERIFY(!QFile::exists(n.temporario));
    }

    void segundaPassagemSemTrabalhoPreservaFinal()
    {
        const auto n = ecd::NomesArquivo(pasta_.filePath(QStringLiteral("Outro.txt")));
        grava(n.final, "antigo\r\n");
        QVERIFY_THROWS_EXCEPTION(std::exception, ecd::SubstituiTotalizadores(n, {}));
        QCOMPARE(le(n.final), QByteArray("antigo\r\n"));
        QVERIFY(!QFile::exists(n.temporario));
    }

    void gravaNaApuracao()
    {
        teste::BancoDeTeste banco;
        const qint64 id = ecd::CriaDadosDemonstracao(1);
        const QString arquivo = pasta_.filePath(QStringLiteral("gravado.txt"));
        // A path with no file behind it leaves the column null and raises nothing, even though the
        // closing is still open here.
        ecd::GravaArquivoECD(id, pasta_.filePath(QStringLiteral("inexistente.txt")));
        db::Query q(QStringLiteral("SELECT ECD_ARQUIVO_GERADO FROM KELMA_FIS.APURACAO_CONTABIL WHERE ID_APURACAO_CONTABIL = :id"));
        q.bindInteiro(QStringLiteral("id"), id);
        q.abre();
        QVERIFY(q.nulo(0));
        // The length 11 is given because the bytes hold a zero, which would end a plain C string:
        // 6 for "|0000|", 1 for the accented letter, 2 for the line end and 2 control bytes.
        const QByteArray bytes("|0000|\xC7\r\n\x00\x01", 11);
        grava(arquivo, bytes);
        // A file is kept only in a closed closing: one reopened while the file was
        // being made may hold other values by now.
        QVERIFY_THROWS_EXCEPTION(db::Erro, ecd::GravaArquivoECD(id, arquivo));
        // The query is opened again after each attempt, with the same bound id, to read the row as
        // it stands now.
        q.abre();
        QVERIFY(q.nulo(0));
        QVERIFY(ecd::FechaApuracao(id));
        ecd::GravaArquivoECD(id, arquivo);
        q.abre();
        QCOMPARE(q.blob(0), bytes);
        // A file of several pieces, each byte in its place, over the file kept before.
        QByteArray grande(5 << 19, Qt::Uninitialized);
        // The array has 5 × 524288 = 2621440 bytes. i * 7 alone repeats every 256 bytes; the i /
        // 4093 term shifts the pattern along the file, so pieces stored in the wrong order would
        // not compare equal.
        for (qsizetype i = 0; i < grande.size(); ++i) grande[i] = char((i * 7 + i / 4093) & 0xFF);
        grava(arquivo, grande);
        ecd::GravaArquivoECD(id, arquivo);
        q.abre();
        QVERIFY(q.blob(0) == grande);
    }
};

QTEST_GUILESS_MAIN(TstEcdArquivo)
#include "tst_ecd_arquivo.moc"
