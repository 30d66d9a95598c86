// Account, layout and closing-package routines on a small fixture.
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/suite/Rotinas.h"
#include "support/BancoDeTeste.h"
#include "ConsultaDeTeste.h"

#include <QTest>
#include <memory>

using suite::Rotinas;

using teste::numero;

namespace {

// Tests the accounting packages and the closing routines on a tiny set of books with hand-picked
// keys, so that expected values can be worked out on paper. All slots share one database and leave
// their rows behind. Qt Test runs them in declaration order, and some counts depend on it: the
// view count in contas expects the single entry of initTestCase, and the last test adds another.
// New rows for company 1 or for the two closings should therefore be checked against the later
// slots.
void executa(const QString& sql) { db::executaSql(sql); }

} // namespace

class TstRotinasContabeis : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoDeTeste> banco_;

private slots:
    void initTestCase()
    {
        qInfo() << "motor:" << teste::BancoDeTeste::motor();
        banco_ = std::make_unique<teste::BancoDeTeste>();
        executa(QStringLiteral("INSERT INTO KELMA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Empresa')"));
        // SEQUENCIAL_PAI holds the code of the parent account, giving two trees: 10 over 11 over
        // 12 and 13, and 20 over 21. Accounts 12, 13 and 21 are the leaves that receive items.
        executa(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
                               "CLASSIFICACAO, DESCRICAO, GRUPO_CONTAS, SEQUENCIAL_PAI) VALUES "
                               "(10, 1, 1, '1', 'ATIVO', 1, NULL), (11, 1, 2, '1.1', 'CIRCULANTE', 1, 10), "
                               "(12, 1, 3, '1.1.01', 'Caixa', 1, 11), (13, 1, 4, '1.1.02', 'Banco', 1, 11), "
                               "(20, 1, 5, '3', 'RESULTADO', 4, NULL), (21, 1, 6, '3.01', 'Vendas', 4, 20)"));
        // Account 21 changed its referential code in 2022: the old link ended that year.
        executa(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL_REFERENCIAL (CODIGO_CONTA_CONTABIL, "
                               "ID_PLANO_CONTAS_REFERENCIAL, ANO_FIM) VALUES (21, 1, 2022), (21, 2, NULL)"));
        executa(QStringLiteral("INSERT INTO KELMA_FIS.LANCAMENTO_CONTABIL (ID_LANCAMENTO_CONTABIL, CODIGO_EMPRESA, DATA, "
                               "ORIGEM, VALOR) VALUES (1, 1, '2023-03-10', 1, 30000)"));
        // Two debits, 10000 and 20000, against one credit of 30000, which is also the VALOR of the
        // header. Having two accounts on one side is what gives the counterpart tests a list to
        // build.
        executa(QStringLiteral("INSERT INTO KELMA_FIS.ITEM_LANCAMENTO_CONTABIL (ID_ITEM_LANCAMENTO, ID_LANCAMENTO_CONTABIL, "
                               "CODIGO_CONTA_CONTABIL, VALOR, TIPO) VALUES (1, 1, 12, 10000, 'D'), (2, 1, 13, 20000, 'D'), "
                               "(3, 1, 21, 30000, 'C')"));
        // The closing of 2023 is the source of the copies below and that of 2024 their target.
        executa(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_CONTABIL (ID_APURACAO_CONTABIL, CODIGO_EMPRESA, "
                               "DATA_INICIAL, DATA_FINAL) VALUES (1, 1, '2023-01-01', '2023-12-31'), "
                               "(2, 1, '2024-01-01', '2024-12-31')"));
    }
    void cleanupTestCase() { banco_.reset(); }

    // In these rows the ECD version is the year minus 2011 from 2013 (2019 gives 8.00) and stops
    // at 9.00 in 2020. The ECF version is the year minus 2013 from 2014 (2019 gives 0006), with
    // 0001 for earlier years.
    void versaoDoLeiaute_data()
    {
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QString>("ecd");
        QTest::addColumn<QString>("ecf");
        QTest::newRow("2008") << QDate(2008, 1, 1) << "1.00" << "0001";
        // The last day of 2012 next to the first of 2013 fixes the point where the ECD version
        // changes.
        QTest::newRow("2012") << QDate(2012, 12, 31) << "1.00" << "0001";
        QTest::newRow("2013") << QDate(2013, 1, 1) << "2.00" << "0001";
        QTest::newRow("2014") << QDate(2014, 1, 1) << "3.00" << "0001";
        QTest::newRow("2015") << QDate(2015, 6, 1) << "4.00" << "0002";
        QTest::newRow("2019") << QDate(2019, 1, 1) << "8.00" << "0006";
        QTest::newRow("2020") << QDate(2020, 1, 1) << "9.00" << "0007";
        QTest::newRow("2022") << QDate(2022, 1, 1) << "9.00" << "0009";
        QTest::newRow("2023") << QDate(2023, 1, 1) << "9.00" << "0010";
        QTest::newRow("2024") << QDate(2024, 1, 1) << "9.00" << "0011";
        // A year past the last known layout keeps the latest version instead of failing.
        QTest::newRow("2030") << QDate(2030, 1, 1) << "9.00" << "0011";
    }
    void versaoDoLeiaute()
    {
        QFETCH(QDate, inicio);
        QFETCH(QString, ecd);
        QFETCH(QString, ecf);
        // One :d serves both functions. The results are compared as text because the leading zeros
        // of 0001 are part of the version.
        db::Query q(QStringLiteral("SELECT KELMA_FIS.PKG_APURACAO_CONTABIL.BUSCAVERSAOECD(:d) AS VERSAO, "
                                   "KELMA_FIS.PKG_APURACAO_CONTABIL.BUSCAVERSAOECF(:d, 0) AS VERSAO_ECF FROM DUAL"));
        q.bindData(QStringLiteral("d"), inicio);
        q.abre();
        QCOMPARE(q.texto(0), ecd);
        QCOMPARE(q.texto(1), ecf);
    }

    // Each row carries a whole statement and the value of its first column. The type of the
    // expected variant selects the comparison: integer, text or, when invalid, null.
    void contas_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariant>("esperado");
        QTest::newRow("sintética tem filhos") << "SELECT KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(11) FROM DUAL" << QVariant(1);
        QTest::newRow("analítica não tem") << "SELECT KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(12) FROM DUAL" << QVariant(0);
        QTest::newRow("nível 1") << "SELECT KELMA_FIS.PKG_CONTA_CONTABIL.NIVEL('1') FROM DUAL" << QVariant(1);
        // The level is the number of parts between dots, and this code has six. Blanks around the
        // text, as in the next row, must not change the count.
        QTest::newRow("nível referencial") << "SELECT KELMA_FIS.PKG_CONTA_CONTABIL.NIVEL('3.02.01.01.01.01') FROM DUAL"
                                           << QVariant(6);
        QTest::newRow("nível com brancos") << "SELECT KELMA_FIS.PKG_CONTA_CONTABIL.NIVEL(' 1.1.01 ') FROM DUAL" << QVariant(3);
        // The link that ended in 2022 still covers that whole year, so it wins over the open link
        // 2. From 2023 on, link 2 is the one left.
        QTest::newRow("referencial de 2022") << "SELECT KELMA_FIS.PKG_CONTA_CONTABIL.PLANO_CONTABIL_REFERENCIAL(21, '2022-06-30') FROM DUAL"
                                             << QVariant(1);
        QTest::newRow("referencial de 2023") << "SELECT KELMA_FIS.PKG_CONTA_CONTABIL.PLANO_CONTABIL_REFERENCIAL(21, '2023-01-01') FROM DUAL"
                                             << QVariant(2);
        // Account 12 has no link at all, and the answer is null rather than 0.
        QTest::newRow("sem referencial") << "SELECT KELMA_FIS.PKG_CONTA_CONTABIL.PLANO_CONTABIL_REFERENCIAL(12, '2023-01-01') FROM DUAL"
                                         << QVariant();
        // The arguments are the entry and one of its items. The result lists the classifications
        // on the opposite side: credit item 3 gets both debit accounts, while debit item 2 gets
        // the credit account and not its fellow debit.
        QTest::newRow("contrapartida do crédito") << "SELECT KELMA_FIS.PKG_LANCAMENTO_CONTABIL.CONTRA_PARTIDA(1, 3) FROM DUAL"
                                                  << QVariant("1.1.01, 1.1.02");
        QTest::newRow("contrapartida do débito") << "SELECT KELMA_FIS.PKG_LANCAMENTO_CONTABIL.CONTRA_PARTIDA(1, 2) FROM DUAL"
                                                 << QVariant("3.01");
        // Three items give four rows: accounts 12 and 13 appear once each without a link, and
        // account 21 appears twice because it has two links.
        QTest::newRow("visão: uma linha por item e vínculo")
            << "SELECT COUNT(*) FROM KELMA_FIS.V_LANCAMENTO_CONTABIL WHERE CODIGO_EMPRESA = 1" << QVariant(4);
        QTest::newRow("qualificação numérica") << "SELECT COUNT(*) FROM KELMA_FIS.V_ECF_COD_QUALIFICACAO WHERE CODIGO IN (900, 910, 309) "
                                                  "AND ID_ECF_COD_QUALIFICACAO = CODIGO" << QVariant(3);
        QTest::newRow("situação especial em texto") << "SELECT COUNT(*) FROM KELMA_FIS.V_ECF_IND_SITUACAO_ESPECIAL WHERE CODIGO = '7' "
                                                       "AND DESCRICAO_VERSAO_0007 <> DESCRICAO" << QVariant(1);
        // The list has 22 codes, so the count falls short if one is missing from the table and
        // exceeds 22 if one is there twice.
        QTest::newRow("linhas do LALUR que os totais usam")
            << "SELECT COUNT(*) FROM KELMA_FIS.TIPO_LANCAMENTO_LALUR WHERE CODIGO_LANCAMENTO IN ('2', '9', '93', '168', "
               "'169', '170', '171', '173', '174', '175', '178', '184', '267', '342', '343', '344', '345', '347', '348', "
               "'349', '166.03', '340.04')" << QVariant(22);
        QTest::newRow("linhas calculadas do L210")
            << "SELECT COUNT(*) FROM KELMA_FIS.TIPO_LANCAMENTO_L210 WHERE TIPO = 'CNA'" << QVariant(6);
        QTest::newRow("referencial das linhas 2, 9, 178, 184")
            << "SELECT COUNT(*) FROM KELMA_FIS.PLANO_CONTAS_REFERENCIAL WHERE CODIGO IN ('3.01', '3.02.01.01.01.01', "
               "'3.11', '3.12.01.01.01.01')" << QVariant(4);
    }
    void contas()
    {
        QFETCH(QString, sql);
        QFETCH(QVariant, esperado);
        db::Query q(sql);
        q.abre();
        // The invalid case is tested first because an invalid variant is not an Int either and
        // would otherwise be compared as text.
        if (!esperado.isValid()) QVERIFY(q.nulo(0));
        else if (esperado.typeId() == QMetaType::Int) QCOMPARE(q.inteiro(0), esperado.toLongLong());
        else QCOMPARE(q.texto(0), esperado.toString());
    }

    // The second argument chooses four quarters (true) or one period for the whole year (false).
    // Each period gets one row for each line type.
    void periodosTrimestraisEAnuais()
    {
        // Read from the table so that the expected totals follow the number of line types instead
        // of a fixed figure.
        const qint64 tipos = numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.TIPO_LANCAMENTO_LACS"));
        Rotinas::inserePeriodosLacs(1, true, QDate(2023, 1, 1));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_LACS WHERE ID_APURACAO_CONTABIL = 1")), 4 * tipos);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(DISTINCT DATA_INICIAL) FROM KELMA_FIS.APURACAO_LACS")), 4);
        // A second run adds nothing.
        Rotinas::inserePeriodosLacs(1, true, QDate(2023, 1, 1));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_LACS WHERE ID_APURACAO_CONTABIL = 1")), 4 * tipos);
        Rotinas::inserePeriodosL210(1, false, QDate(2023, 1, 1));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_L210 WHERE DATA_INICIAL = '2023-01-01' "
                                       "AND DATA_FINAL = '2023-12-31'")),
                 numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.TIPO_LANCAMENTO_L210")));
    }

    // Builds one LALUR line with all its dependants in the second quarter, copies it within the
    // closing and to another one, then deletes the first closing's periods and checks what is
    // left.
    void copiaEApagaPeriodos()
    {
        Rotinas::inserePeriodosLalur(1, true, QDate(2023, 1, 1));
        Rotinas::inserePeriodosLalur(2, false, QDate(2024, 1, 1));
        // Finds the ID of a line from its closing, the first day of its period and its line code,
        // since the period routines create the IDs themselves.
        const auto linha = [](qint64 ap, const char* di, const char* codigo) {
            db::Query q(QStringLiteral("SELECT A.ID_APURACAO_LALUR FROM KELMA_FIS.APURACAO_LALUR A JOIN KELMA_FIS.TIPO_LANCAMENTO_LALUR T "
                                       "ON T.ID_TIPO_LANCAMENTO_LALUR = A.ID_TIPO_LANCAMENTO_LALUR WHERE A.ID_APURACAO_CONTABIL = :ap "
                                       "AND A.DATA_INICIAL = :di AND T.CODIGO_LANCAMENTO = :c"));
            q.bindInteiro(QStringLiteral("ap"), ap);
            q.bindData(QStringLiteral("di"), QDate::fromString(QString::fromLatin1(di), Qt::ISODate));
            q.bindTexto(QStringLiteral("c"), QString::fromLatin1(codigo));
            q.abre();
            return q.inteiro(0);
        };
        const qint64 origem = linha(1, "2023-04-01", "7");
        executa(QStringLiteral("UPDATE KELMA_FIS.APURACAO_LALUR SET VALOR = 12345, HISTORICO = 'Multas' "
                               "WHERE ID_APURACAO_LALUR = %1").arg(origem));
        // The dependants form a chain: the line has an account row, and the account row has two
        // entry rows. Key 9001 is set by hand so that the next inserts can refer to it.
        executa(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_LALUR_CONTAS (ID_APURACAO_LALUR_CONTAS, ID_APURACAO_LALUR, "
                               "CODIGO_CONTA_CONTABIL, VALOR, TIPO) VALUES (9001, %1, 21, 12345, 'D')").arg(origem));
        executa(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_LALUR_LANCAMENTOS (ID_APURACAO_LALUR_LANCAMENTOS, "
                               "ID_APURACAO_LALUR_CONTAS, NUMERO_LANCAMENTO) VALUES (9001, 9001, 1), (9002, 9001, 1)"));
        // The Part B account belongs to the closing, not to a period. That decides below whether
        // its posting can be copied.
        executa(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_LALUR_CONTAS_PARTEB (ID_LALUR_CONTAS_PARTEB, "
                               "ID_APURACAO_CONTABIL, CODIGO_CONTA, TIPO_TRIBUTO) VALUES (9001, 1, 'PB1', 'I')"));
        executa(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_LALUR_LANC_PARTEB (ID_APURACAO_LALUR_LANC_PARTEB, "
                               "ID_APURACAO_LALUR, ID_APURACAO_LALUR_C_PARTEB, VALOR, TIPO) VALUES (9001, %1, 9001, 500, 'C')")
                    .arg(origem));

        // T2 begins on 1 April and T4 on 1 October, the dates used to find the source and target
        // lines.
        Rotinas::copiaPeriodoLalur(1, QStringLiteral("T2"), 1, QStringLiteral("T4"));
        const qint64 destino = linha(1, "2023-10-01", "7");
        QCOMPARE(numero(QStringLiteral("SELECT VALOR FROM KELMA_FIS.APURACAO_LALUR WHERE ID_APURACAO_LALUR = %1").arg(destino)), 12345);
        // Reached through the account row of the target line, so this also proves that the copied
        // entries hang from the copied account and not from the original.
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_LALUR_LANCAMENTOS N JOIN KELMA_FIS.APURACAO_LALUR_CONTAS C "
                                       "ON C.ID_APURACAO_LALUR_CONTAS = N.ID_APURACAO_LALUR_CONTAS WHERE C.ID_APURACAO_LALUR = %1").arg(destino)),
                 2);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_LALUR_LANC_PARTEB WHERE ID_APURACAO_LALUR = %1").arg(destino)), 1);
        // Copying again replaces, it does not add.
        Rotinas::copiaPeriodoLalur(1, QStringLiteral("T2"), 1, QStringLiteral("T4"));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_LALUR_CONTAS WHERE ID_APURACAO_LALUR = %1").arg(destino)), 1);
        // To another closing the Part B posting needs an account of the same code there.
        Rotinas::copiaPeriodoLalur(1, QStringLiteral("T2"), 2, QStringLiteral("A"));
        const qint64 outra = linha(2, "2024-01-01", "7");
        QCOMPARE(numero(QStringLiteral("SELECT VALOR FROM KELMA_FIS.APURACAO_LALUR WHERE ID_APURACAO_LALUR = %1").arg(outra)), 12345);
        // PB1 exists in closing 1 alone, so the posting is left out while the value of the line is
        // still copied.
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_LALUR_LANC_PARTEB WHERE ID_APURACAO_LALUR = %1").arg(outra)), 0);
        // A year has four quarters, so T5 must raise an error whose message names the period
        // given.
        try {
            Rotinas::copiaPeriodoLalur(1, QStringLiteral("T5"), 2, QStringLiteral("A"));
            QFAIL("período inválido aceito");
        } catch (const db::Erro& e) {
            QVERIFY(e.mensagem().contains(QStringLiteral("T5")));
        }

        Rotinas::apagaPeriodosLalur(1, QDate(2023, 1, 1));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_LALUR WHERE ID_APURACAO_CONTABIL = 1")), 0);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_LALUR_LANC_PARTEB L JOIN KELMA_FIS.APURACAO_LALUR A "
                                       "ON A.ID_APURACAO_LALUR = L.ID_APURACAO_LALUR WHERE A.ID_APURACAO_CONTABIL = 1")), 0);
        // The source, the T4 copy and the copy in closing 2 hold two entry rows each. Deleting
        // closing 1 takes the first two pairs, and one pair remains.
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_LALUR_LANCAMENTOS")), 2);  // the other closing's
    }

    void consolidacaoCopiadaParaNovaApuracao()
    {
        executa(QStringLiteral("INSERT INTO KELMA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (5, 'Controlada')"));
        // These accounts have the same classifications as accounts 12 and 21 of company 1. The two
        // account rows expected below are one for each of them.
        executa(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
                               "CLASSIFICACAO, GRUPO_CONTAS) VALUES (50, 5, 1, '1.1.01', 1), (51, 5, 2, '3.01', 4)"));
        Rotinas::geraEmpresaConsolidada(1, 5, QDate(2023, 1, 1), QDate(2023, 12, 31));
        // Repeated on purpose: the second run must not add the company or its accounts again.
        Rotinas::geraEmpresaConsolidada(1, 5, QDate(2023, 1, 1), QDate(2023, 12, 31));
        // The closing's own company is listed, without mapping its accounts onto themselves.
        Rotinas::geraEmpresaConsolidada(1, 1, QDate(2023, 1, 1), QDate(2023, 12, 31));
        // Companies 5 and 1. The account count that follows stays at 2 because company 1
        // contributes none.
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.ECD_EMPRESA_CONSOLIDADA WHERE ID_APURACAO_CONTABIL = 1")), 2);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.ECD_CONTA_CONSOLIDADA WHERE ID_APURACAO_CONTABIL = 1")), 2);
        // Carries the consolidation from closing 1 to closing 2. The copied companies must take
        // the new start date, not the one of 2023.
        Rotinas::geraNovoRegistro(1, 2, QDate(2024, 1, 1), QDate(2024, 12, 31));
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.ECD_CONTA_CONSOLIDADA WHERE ID_APURACAO_CONTABIL = 2")), 2);
        QCOMPARE(numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.ECD_EMPRESA_CONSOLIDADA WHERE ID_APURACAO_CONTABIL = 2 "
                                       "AND DATA_INICIAL = '2024-01-01'")), 2);
    }

    // The result balances of J150 follow the chart: 3.1.1 does not hold 3.1.10, and
    // in a chart without separators 51 does not hold its sibling 510.
    void saldoContaDrePelaEstrutura_data()
    {
        QTest::addColumn<QString>("classificacao");
        QTest::addColumn<qint64>("saldo");
        QTest::newRow("3.1.1") << "3.1.1" << qint64(100);
        QTest::newRow("3.1.10") << "3.1.10" << qint64(1000);
        QTest::newRow("3.1") << "3.1" << qint64(1100);
        // Account 21, classified 3.01, also sits under 3 and has a credit of 30000 in March, so
        // the total is 1100 - 30000 = -28900, with debits positive.
        QTest::newRow("3") << "3" << qint64(1100 - 30000);
        // An account without movement still gets a row, with 0; the body fails if the row is
        // missing.
        QTest::newRow("51") << "51" << qint64(0);
        QTest::newRow("510") << "510" << qint64(7);
        QTest::newRow("5") << "5" << qint64(7);
    }
    void saldoContaDrePelaEstrutura()
    {
        QFETCH(QString, classificacao);
        QFETCH(qint64, saldo);
        // The body runs once per data row, but the accounts and entries can be inserted just once.
        // The first row to run prepares everything, and the others read the same results from
        // CLAUSULA_IN.
        if (numero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.CONTA_CONTABIL WHERE CODIGO_CONTA_CONTABIL = 60")) == 0) {
            // Siblings whose texts begin alike: 3.1.1 and 3.1.10 under account 60, 51 and 510
            // under account 70. Adding up by text prefix would give 1100 for 3.1.1 and 7 for 51
            // instead of 100 and 0.
            executa(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
                                   "CLASSIFICACAO, GRUPO_CONTAS, SEQUENCIAL_PAI) VALUES (60, 1, 60, '3.1', 4, 20), "
                                   "(61, 1, 61, '3.1.1', 4, 60), (62, 1, 62, '3.1.10', 4, 60), (70, 1, 70, '5', 4, NULL), "
                                   "(71, 1, 71, '51', 4, 70), (72, 1, 72, '510', 4, 70)"));
            executa(QStringLiteral("INSERT INTO KELMA_FIS.LANCAMENTO_CONTABIL (ID_LANCAMENTO_CONTABIL, CODIGO_EMPRESA, DATA, "
                                   "ORIGEM, VALOR) VALUES (60, 1, '2023-04-10', 1, 1107)"));
            // The debits 100 + 1000 + 7 make the 1107 credited to account 12, which is not a
            // result account and so does not disturb the balances under test.
            executa(QStringLiteral("INSERT INTO KELMA_FIS.ITEM_LANCAMENTO_CONTABIL (ID_ITEM_LANCAMENTO, "
                                   "ID_LANCAMENTO_CONTABIL, CODIGO_CONTA_CONTABIL, VALOR, TIPO) VALUES (60, 60, 61, 100, 'D'), "
                                   "(61, 60, 62, 1000, 'D'), (62, 60, 72, 7, 'D'), (63, 60, 12, 1107, 'C')"));
            // demo results or other leftovers under key 20 would be read as this run's balances,
            // so the table is emptied before the routine fills it.
            executa(QStringLiteral("DELETE FROM KELMA.CLAUSULA_IN"));
            Rotinas::saldoContaDre(QDate(2023, 1, 1), QDate(2023, 12, 31), 1);
        }
        db::Query q(QStringLiteral("SELECT NUMERO FROM KELMA.CLAUSULA_IN WHERE CHAVE = 20 AND CARACTER = :c"));
        q.bindTexto(QStringLiteral("c"), classificacao);
        q.abre();
        QVERIFY(!q.eof());
        QCOMPARE(q.inteiro(0), saldo);
    }
};

// The tests use the database and plain values alone, so an application without GUI is enough.
QTEST_GUILESS_MAIN(TstRotinasContabeis)
#include "tst_rotinas_contabeis.moc"
