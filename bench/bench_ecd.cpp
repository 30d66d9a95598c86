// ECD and ECF of the demo company, or (base) our own client reading the same
// journal items and writing them as lines. One measurement per process, so the
// peak memory (ru_maxrss) is that of the measured work; bench/run sets these
// next to the engine's own client exporting the same items.
//   bench_ecd prepara --db DB --scale N
//   bench_ecd mede --db DB --modo ecd|ecf|base --out FILE
#include "ecd/ApuracaoEcd.h"
#include "ecd/ArquivoEcd.h"
#include "ecd/GeradorEcd.h"
#include "ecd/ParametrosEcd.h"
#include "ecd/RotinasEcd.h"
#include "ecd/TF_ExportacaoECD_90.h"
#include "ecf/ExportacaoECF.h"
#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/suite/Demo.h"
#include "platform/suite/Esquema.h"
#include "platform/ui/Interacao.h"
#include "sped/ApuracaoFechada.h"
#include "sped/EscritorSped.h"
#include "sped/VerificacaoGerado.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <sys/resource.h>

namespace {

// Resident memory now, in MiB (the peak is reported at the end).
qint64 residente()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return f.readAll().split(' ').value(1).toLongLong() * 4096 / (1024 * 1024);
}

class Silenciosa : public ui::InteracaoSemTela {
public:
    void aviso(const QString& t, const QString& = {}) override { throw db::Erro(t); }
    void erro(const QString& t, const QString& = {}) override { throw db::Erro(t); }
    void informacao(const QString&, const QString& = {}) override {}
    // With APURACAO_BENCH_DETALHE set, the time each record group took and the resident memory
    // after it go to standard error.
    void etapa(const QString& registro, qint64 linhas) override
    {
        if (!detalhe_) return;
        if (registro != ultimo_ || relogio_.elapsed() > 100) {
            QTextStream(stderr) << QStringLiteral("%1 %2 %3s %4MiB").arg(registro).arg(linhas).arg(relogio_.restart() / 1000.0)
                                       .arg(residente())
                                << Qt::endl;
            ultimo_ = registro;
        }
    }

private:
    bool detalhe_ = !qEnvironmentVariableIsEmpty("APURACAO_BENCH_DETALHE");
    QElapsedTimer relogio_ = [] { QElapsedTimer t; t.start(); return t; }();
    QString ultimo_;
};

qint64 base(const QString& saida)
{
    // The same items as the journal of the ECD: company entries of the period, streamed.
    db::Query q(QStringLiteral(
        "SELECT 'I250' AS REG, C.CLASSIFICACAO, I.CODIGO_OBJETO_CUSTO, I.VALOR, I.TIPO, I.ID_LANCAMENTO_CONTABIL"
        " FROM KELMA_FIS.LANCAMENTO_CONTABIL L"
        " JOIN KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I ON I.ID_LANCAMENTO_CONTABIL = L.ID_LANCAMENTO_CONTABIL"
        " JOIN KELMA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = I.CODIGO_CONTA_CONTABIL"
        " WHERE L.CODIGO_EMPRESA = 1 AND L.DATA BETWEEN :ini AND :fim"
        " ORDER BY L.DATA, L.DOCUMENTO, L.ID_LANCAMENTO_CONTABIL, I.ID_ITEM_LANCAMENTO"));
    q.bindData(QStringLiteral("ini"), QDate(2023, 1, 1));
    q.bindData(QStringLiteral("fim"), QDate(2023, 12, 31));
    q.emFluxo();
    sped::EscritorSped arq(saida);
    arq.defineColunasMontante({QStringLiteral("VALOR")});
    for (q.abre(); !q.eof(); q.proximo()) arq.escreveLinha(q, 6, QStringLiteral("|"), 1);
    arq.fecha();
    return arq.linhas();
}

qint64 geraEcd(const QString& saida)
{
    ecd::EntradaEcd e;
    e.idApuracao = ecd::ApuracaoDaEmpresa(suite::Demo::EMPRESA, QDate(suite::Demo::ANO, 1, 1));
    e.codigoEmpresa = 1;
    e.dataInicial = QDate(2023, 1, 1);
    e.dataFinal = QDate(2023, 12, 31);
    e.ordem = QStringLiteral("1");
    e.filiais = ecd::FiliaisDaEmpresa(e.codigoEmpresa);
    e.caminho = saida;
    // As the command line and the form run it: one snapshot, the file kept in the closing.
    sped::GeracaoDaApuracao geracao(e.idApuracao);
    Silenciosa ui;
    ecd::GeradorEcd g(ecd::TF_ExportacaoECD_90::layout(), ui);
    const auto r = g.gera(e);
    if (!r.totalizadoresSubstituidos) throw db::Erro(QStringLiteral("totalizadores não substituídos"));
    ui.etapa(QStringLiteral("segunda-passagem"), r.totalLinhas);
    geracao.encerraLeitura();
    ecd::GravaArquivoECD(e.idApuracao, r.nomes.final);
    ui.etapa(QStringLiteral("guarda"), r.totalLinhas);
    geracao.confirma();
    ui.etapa(QStringLiteral("confirma"), r.totalLinhas);
    return r.totalLinhas;
}

qint64 geraEcf(const QString& saida)
{
    return ecf::geraArquivoEcf(ecd::ApuracaoDaEmpresa(suite::Demo::EMPRESA, QDate(suite::Demo::ANO, 1, 1)), saida).linhas;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The generator alone: the check of its file is timed apart (bench/run, verifica against wc -l).
    sped::defineVerificacaoDeArquivo({});
    QTextStream saida(stdout);
    QCommandLineParser p;
    p.addPositionalArgument(QStringLiteral("acao"), QString());
    for (const char* o : {"db", "scale", "modo", "out"}) p.addOption({QString::fromLatin1(o), QString(), QStringLiteral("V")});
    p.process(app);
    try {
        db::conexao().abre(db::EspecBanco::deTexto(p.value(QStringLiteral("db"))));
        if (p.positionalArguments().value(0) == QLatin1String("prepara")) {
            suite::Esquema::garante();
            suite::Demo::gera(p.value(QStringLiteral("scale")).toInt());
            ecd::FechaApuracao(ecd::ApuracaoDaEmpresa(suite::Demo::EMPRESA, QDate(suite::Demo::ANO, 1, 1)));
            db::Query n(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL"));
            n.abre();
            saida << n.inteiro(0) << Qt::endl;
        } else {
            QElapsedTimer t;
            t.start();
            const QString modo = p.value(QStringLiteral("modo")), arquivo = p.value(QStringLiteral("out"));
            const qint64 linhas = modo == QLatin1String("ecd")   ? geraEcd(arquivo)
                                  : modo == QLatin1String("ecf") ? geraEcf(arquivo)
                                                                 : base(arquivo);
            const double segundos = double(t.nsecsElapsed()) / 1e9;
            rusage uso{};
            getrusage(RUSAGE_SELF, &uso);
            saida << QStringLiteral("%1 %2 %3 %4").arg(segundos, 0, 'f', 3).arg(linhas).arg(double(linhas) / segundos, 0, 'f', 0)
                         .arg(uso.ru_maxrss / 1024)
                  << Qt::endl;
        }
        db::conexao().libera();
    } catch (const db::Erro& e) {
        QTextStream(stderr) << e.mensagem() << Qt::endl;
        return 1;
    }
    return 0;
}
