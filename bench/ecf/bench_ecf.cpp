// ECF at scale: a closing whose journal holds SCALE x 10,000 items, timed
// against the read-and-write baseline (every item of the year read and written
// as one line), with the peak memory of each. One scale per process, so that
// the peak is the run's own: bench_ecf <scale>. The engine is SQLite, or
// PostgreSQL when APURACAO_TEST_PG names a maintenance database.
#include "FixtureEcf.h"
#include "ecf/ExportacaoECF.h"
#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "sped/EscritorSped.h"
#include "sped/VerificacaoGerado.h"
#include "support/BancoDeTeste.h"
#include "support/VerificaSped.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

namespace {

constexpr int CONTAS = 40;

// Peak resident memory (VmHWM), after resetting it.
void zeraPico()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

double picoMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith("VmHWM:")) return linha.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

void sql(const QString& texto, qint64 n = 0)
{
    db::Query q(texto);
    if (q.temParametro(QStringLiteral("n"))) q.bindInteiro(QStringLiteral("n"), n);
    q.executa();
}

// Forty balance-sheet and forty result accounts with referential links, and
// `itens` journal items over the year in the three branches; daily totals.
void geraDiario(qint64 itens)
{
    const db::Dialect& d = db::conexao().dialeto();
    for (int i = 0; i < CONTAS; ++i) {
        fixture::executa(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CLASSIFICACAO,"
                                        " DESCRICAO, GRUPO_CONTAS, ATIVA, SEQUENCIAL_PAI) VALUES (:c, 1, :cl, :d, :g, 1, :p)"),
                         {5000 + i, QStringLiteral("1.03.%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("BENS %1").arg(i),
                          1, qint64(fixture::ATIVO)});
        fixture::executa(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CLASSIFICACAO,"
                                        " DESCRICAO, GRUPO_CONTAS, ATIVA, SEQUENCIAL_PAI) VALUES (:c, 1, :cl, :d, :g, 1, :p)"),
                         {6000 + i, QStringLiteral("3.03.%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("RESULTADO %1").arg(i),
                          4, qint64(fixture::RESULTADO)});
        for (int lado = 0; lado < 2; ++lado) {
            const qint64 id = 910000 + lado * 100 + i;
            fixture::executa(QStringLiteral("INSERT INTO KELMA_FIS.PLANO_CONTAS_REFERENCIAL (ID_PLANO_CONTAS_REFERENCIAL, CODIGO,"
                                            " DESCRICAO, TIPO, DATA_INICIO_VALIDADE) VALUES (:id, :c, 'Referencial', 'A', :d)"),
                             {id, QStringLiteral("%1.09.01.01.%2").arg(lado ? 3 : 1).arg(i), QDate(2014, 1, 1)});
            fixture::executa(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL_REFERENCIAL (CODIGO_CONTA_CONTABIL,"
                                            " ID_PLANO_CONTAS_REFERENCIAL) VALUES (:c, :id)"),
                             {(lado ? 6000 : 5000) + i, id});
        }
    }
    const qint64 lancamentos = itens / 2;
    const QString numeros = QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < :n) ");
    sql(QStringLiteral("INSERT INTO KELMA_FIS.LANCAMENTO_CONTABIL (ID_LANCAMENTO_CONTABIL, CODIGO_EMPRESA, DATA, ORIGEM, VALOR) ") +
            numeros + QStringLiteral("SELECT 10000000 + I, 1, %1, 1, 100 + I % 9973 FROM N")
                          .arg(d.somaDias(QStringLiteral("'2023-01-01'"), QStringLiteral("I % 365"))),
        lancamentos);
    for (int lado = 0; lado < 2; ++lado)
        sql(QStringLiteral("INSERT INTO KELMA_FIS.ITEM_LANCAMENTO_CONTABIL (ID_ITEM_LANCAMENTO, ID_LANCAMENTO_CONTABIL,"
                           " CODIGO_CONTA_CONTABIL, VALOR, TIPO, ID_FILIAL) ") +
                numeros +
                QStringLiteral("SELECT 20000000 + 2 * I + %1, 10000000 + I, %2, 100 + I % 9973,"
                               " CASE WHEN (I + %1) % 2 = 0 THEN 'D' ELSE 'C' END, I % 3 FROM N")
                    .arg(lado)
                    .arg(lado ? QStringLiteral("6000 + (I * 7) % 40") : QStringLiteral("5000 + I % 40")),
            lancamentos);
    // One closing entry per result account on the last day.
    for (int i = 0; i < CONTAS; ++i)
        fixture::lanca(QDate(2023, 12, 31), 9, fixture::LUCROS, 6000 + i, 1);
    sql(QStringLiteral("DELETE FROM KELMA_FIS.SALDO_CONTA"));
    sql(QStringLiteral("INSERT INTO KELMA_FIS.SALDO_CONTA (CODIGO_CONTA_CONTABIL, DATA, ID_FILIAL, TOTAL_DEBITO, TOTAL_CREDITO)"
                       " SELECT I.CODIGO_CONTA_CONTABIL, L.DATA, COALESCE(I.ID_FILIAL, 0),"
                       " SUM(CASE WHEN I.TIPO = 'D' THEN I.VALOR ELSE 0 END), SUM(CASE WHEN I.TIPO = 'C' THEN I.VALOR ELSE 0 END)"
                       " FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I JOIN KELMA_FIS.LANCAMENTO_CONTABIL L"
                       " ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL"
                       " GROUP BY I.CODIGO_CONTA_CONTABIL, L.DATA, COALESCE(I.ID_FILIAL, 0)"));
    if (d.postgres()) sql(QStringLiteral("ANALYZE"));
    else sql(QStringLiteral("ANALYZE"));
}

// Every item of the year read (streamed) and written as one line.
qint64 baseline(const QString& arquivo)
{
    sped::EscritorSped escritor(arquivo);
    escritor.defineColunasMontante({QStringLiteral("VALOR")});
    db::Query q(QStringLiteral("SELECT 'I250' AS REG, C.CLASSIFICACAO, L.DATA, I.VALOR, I.TIPO, I.ID_FILIAL"
                               " FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I"
                               " JOIN KELMA_FIS.LANCAMENTO_CONTABIL L ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL"
                               " JOIN KELMA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = I.CODIGO_CONTA_CONTABIL"
                               " WHERE L.CODIGO_EMPRESA = 1 AND L.DATA BETWEEN :i AND :f ORDER BY L.DATA, I.ID_ITEM_LANCAMENTO"));
    q.bindData(QStringLiteral("i"), QDate(2023, 1, 1));
    q.bindData(QStringLiteral("f"), QDate(2023, 12, 31));
    q.emFluxo();
    q.abre();
    for (; !q.eof(); q.proximo()) sped::EscreveLinhaSped(q, 6, QStringLiteral("|"), escritor, 1);
    escritor.fecha();
    return escritor.linhas();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The generator alone: the check of its file is timed apart (bench/run, verifica against wc -l).
    sped::defineVerificacaoDeArquivo({});
    QTextStream saida(stdout);
    const int escala = argc > 1 ? std::max(1, atoi(argv[1])) : 1;
    teste::BancoDeTeste banco;
    QTemporaryDir pasta;
    fixture::cria();
    geraDiario(qint64(escala) * 10000);

    zeraPico();
    QElapsedTimer t;
    t.start();
    const qint64 linhasBase = baseline(pasta.filePath(QStringLiteral("base.txt")));
    const double tempoBase = t.nsecsElapsed() / 1e9;
    const double picoBase = picoMb();

    const QString arquivo = pasta.filePath(QStringLiteral("ECF.txt"));
    zeraPico();
    t.restart();
    const ecf::ResultadoEcf r = ecf::geraArquivoEcf(fixture::APURACAO, arquivo, QStringLiteral("0011"));
    const double tempoEcf = t.nsecsElapsed() / 1e9;
    const double picoEcf = picoMb();

    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    const QStringList violacoes = teste::violacoesSped(f.readAll());
    saida << QStringLiteral("%1 escala %2: %3 itens | base %4 s (%5 linhas, pico %6 MB) | ECF %7 s (%8 linhas, pico %9 MB)"
                            " | ECF/base %10 | invariantes %11")
                 .arg(teste::BancoDeTeste::motor())
                 .arg(escala)
                 .arg(qint64(escala) * 10000)
                 .arg(tempoBase, 0, 'f', 2)
                 .arg(linhasBase)
                 .arg(picoBase, 0, 'f', 1)
                 .arg(tempoEcf, 0, 'f', 2)
                 .arg(r.linhas)
                 .arg(picoEcf, 0, 'f', 1)
                 .arg(tempoEcf / tempoBase, 0, 'f', 2)
                 .arg(violacoes.isEmpty() ? QStringLiteral("ok") : violacoes.join(QStringLiteral("; ")))
          << Qt::endl;
    return violacoes.isEmpty() ? 0 : 1;
}
