// The ECD and the ECF of the suite's demo company, as `apuracao demo` writes them: the
// file checker finds nothing but the generators' known faults.
#include "ecd/ApuracaoEcd.h"
#include "ecd/GeradorEcd.h"
#include "ecd/ParametrosEcd.h"
#include "ecd/TF_ExportacaoECD_90.h"
#include "ecf/ExportacaoECF.h"
#include "platform/db/Query.h"
#include "platform/suite/Demo.h"
#include "platform/ui/Interacao.h"
#include "support/BancoDeTeste.h"
#include "support/VerificaSped.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Stands in for the user during the run. Warnings, errors and notices all go into one list without
// their kind; the test judges the run by the result and the files.
class Silenciosa : public ui::InteracaoSemTela {
public:
    void aviso(const QString& t, const QString& = {}) override { mensagens << t; }
    void erro(const QString& t, const QString& = {}) override { mensagens << t; }
    void informacao(const QString& t, const QString& = {}) override { mensagens << t; }
    QStringList mensagens;
};

} // namespace

class TstEcdDemo : public QObject {
    Q_OBJECT

private slots:
    void arquivoDaDemonstracao()
    {
        teste::BancoDeTeste banco;
        // The demo data must exist before the closing is looked up by company and first day of the
        // year; an id of zero or less would mean none was found.
        QVERIFY(suite::Demo::gera(1));
        const qint64 id = ecd::ApuracaoDaEmpresa(suite::Demo::EMPRESA, QDate(suite::Demo::ANO, 1, 1));
        QVERIFY(id > 0);
        QVERIFY(ecd::FechaApuracao(id));
        // Closing is a single step from open to closed: a second call changes nothing and says so
        // by returning false. The closed state is needed further down, where the file is stored.
        QVERIFY(!ecd::FechaApuracao(id));
        QTemporaryDir pasta;
        ecd::EntradaEcd e;
        e.idApuracao = id;
        e.codigoEmpresa = suite::Demo::EMPRESA;
        e.dataInicial = QDate(suite::Demo::ANO, 1, 1);
        e.dataFinal = QDate(suite::Demo::ANO, 12, 31);
        e.ordem = QStringLiteral("1");
        e.caminho = pasta.filePath(QStringLiteral("ECD.txt"));
        e.filiais = ecd::FiliaisDaEmpresa(e.codigoEmpresa);
        Silenciosa ui;
        ecd::GeradorEcd g(ecd::TF_ExportacaoECD_90::layout(), ui);
        const auto r = g.gera(e);
        QVERIFY(r.gerado);
        QVERIFY(r.totalizadoresSubstituidos);
        QCOMPARE(teste::VerificaInvariantesSped(r.nomes.final), QStringList());
        const auto a = teste::ArquivoSped::le(r.nomes.final);
        // The consistency check can pass a file that lacks a whole kind of record, so the main
        // ones of the journal, balances, result and statements are asked for by name.
        for (const char* reg : {"0000", "I030", "I050", "I155", "I200", "I250", "I355", "J005", "J100", "J150", "J930"})
            QVERIFY2(a.quantidade(QString::fromLatin1(reg)) > 0, reg);
        ecd::GravaArquivoECD(id, r.nomes.final);
        db::Query q(QStringLiteral("SELECT ECD_ARQUIVO_GERADO FROM KELMA_FIS.APURACAO_CONTABIL WHERE ID_APURACAO_CONTABIL = :id"));
        q.bindInteiro(QStringLiteral("id"), id);
        q.abre();
        // The file is read back from disk and compared byte for byte with the stored column, so a
        // change of encoding or line ends on the way into the database would show.
        QFile f(r.nomes.final);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(q.blob(0), f.readAll());
        // The ECF of the same closing, in its year's layout, as `apuracao demo` writes it.
        const QString ecf = pasta.filePath(QStringLiteral("ECF.txt"));
        // The ECF is made from the same closing id, after the ECD was stored in it.
        const ecf::ResultadoEcf e2 = ecf::geraArquivoEcf(id, ecf);
        QVERIFY(e2.linhas > 0);
        QCOMPARE(teste::VerificaInvariantesSped(ecf), QStringList());
    }
};

QTEST_GUILESS_MAIN(TstEcdDemo)
#include "tst_ecd_demo.moc"
