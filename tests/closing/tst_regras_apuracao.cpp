// The rules of a closing record without a screen: defaults, save rules, deletion,
// closing and reopening, and the command line that runs them.
#include "FixtureApuracao.h"
#include "cli/Comandos.h"
#include "platform/db/Conexao.h"
#include "support/BancoDeTeste.h"

#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

using closing::ContextoGravacao;
using closing::RecusaApuracao;
using closing::RegrasApuracao;
using teste::Valores;

namespace {

// Start of the 2023 closings built by the helper below and by several tests. Tests about the order
// of periods write their earlier or later dates out beside it, so the sequence can be read in
// place.
const QDate INICIO_2023(2023, 1, 1);

// A closed closing of 2023 that passes every check, open for editing in `ds`.
void editaFechada(db::Dataset& ds, const Valores& valores)
{
    // The CRC data is filled because the closed-record rules ask for it when the accountant's
    // qualification is 900. A row such as "contador sem UF" then blanks a single field and is
    // refused for that reason alone. The last argument asks for the record to be closed.
    const qint64 id = teste::criaApuracao(1, INICIO_2023,
                                          {{"ECF_CONTADOR_CRC", "1SP1"}, {"ECF_CONTADOR_CRC_UF", "SP"},
                                           {"ECF_CONTADOR_CRC_DATA", QDate(2030, 1, 1)}},
                                          true);
    teste::abreApuracoes(ds, 1);
    // A failed QVERIFY leaves just this helper, not the test that called it, so a caller that goes
    // on to use the row has to ask QTest::currentTestFailed().
    QVERIFY(ds.localiza(QStringLiteral("ID_APURACAO_CONTABIL"), id));
    ds.edita();
    // The case's values go in last, over the fixture's: an empty QVariant for ECF_CONTADOR_CRC_UF
    // wipes the "SP" set above. Nothing is saved here; the row is left in edit state for the
    // test's own hook and save.
    for (const auto& [c, v] : valores) ds.defineValor(c, v);
}

} // namespace

// QtTest runs the private slots one by one and feeds each slot from the `_data` slot of the same
// name when there is one. Tests that touch tables build their own BancoDeTeste first, then the
// companies, then the closings, so no test depends on rows left by another. The rules are reached
// in three ways: by direct static calls, through the dataset's antesDeGravar and antesDeExcluir
// hooks, and through the command line. A refusal is an exception, so the QFAIL after a call marks
// the path where the rule let it pass.
class TstRegrasApuracao : public QObject {
    Q_OBJECT

private slots:
    void padroesSemApuracaoAnterior()
    {
        teste::BancoDeTeste banco;
        teste::criaEmpresa(1);
        db::Dataset ds;
        teste::abreApuracoes(ds, 1);
        // The row must be in insertion before the defaults are applied, because aplicaPadroes
        // writes into the current row.
        ds.insere();
        // The return value is the key of the closing whose answers were copied, and 0 when the
        // company has none. The next test gets the 2023 key from the same call.
        QCOMPARE(RegrasApuracao::aplicaPadroes(ds, 1), 0.0);
        // No save happens in this test, so the key has to be given while the row is still being
        // inserted.
        QVERIFY(ds.numero(QStringLiteral("ID_APURACAO_CONTABIL")) > 0);
        QCOMPARE(ds.numero(QStringLiteral("CODIGO_EMPRESA")), 1.0);
        QVERIFY(ds.data(QStringLiteral("DATA_CRIACAO")).isValid());
        QVERIFY(!ds.texto(QStringLiteral("USUARIO_CRIACAO")).isEmpty());
        QCOMPARE(ds.numero(QStringLiteral("ECF_PROCURADOR_COD_QUALIF")), 309.0);
        QCOMPARE(ds.numero(QStringLiteral("ECF_CONTADOR_COD_QUALIF")), 900.0);
        QCOMPARE(ds.texto(QStringLiteral("ECF_FORMA_APURACAO")), QStringLiteral("A"));
        QCOMPARE(ds.texto(QStringLiteral("ECF_TIP_ESC_PRE")), QStringLiteral("L"));
        QCOMPARE(ds.numero(QStringLiteral("ECF_IND_REC_RECEITA")), 2.0);
        for (const char* f : {"ECF_IND_ALIQ_CSLL", "ECF_IND_PJ_HAB", "IND_REPETRO_TEMPORARIO", "ECF_IND_PR_TRANSF"})
            QCOMPARE(ds.texto(QString::fromLatin1(f)), QStringLiteral("N"));
    }

    // The latest by start date is copied, not the highest key; an empty attorney
    // qualification there keeps the default, and empty programme flags come as "N".
    void copiaDaUltimaPorData()
    {
        teste::BancoDeTeste banco;
        teste::criaEmpresa(1);
        // The 2023 closing is inserted before the 2022 one, which puts start date and key in
        // opposite orders. A copy by highest key would bring ECF_FORMA_TRIBUTACAO 2 and fail
        // against the expected 5.
        const qint64 de2023 = teste::criaApuracao(1, INICIO_2023, {{"ECF_FORMA_TRIBUTACAO", 5}, {"ECF_IND_ALIQ_CSLL", "4"},
                                                                   {"ECF_CONTADOR_FONE", "1199"}, {"ECF_PAT_REMAN_CIS", 12.5},
                                                                   {"ECF_PROCURADOR_COD_QUALIF", QVariant()}});
        teste::criaApuracao(1, QDate(2022, 1, 1), {{"ECF_FORMA_TRIBUTACAO", 2}});
        // There is no WHERE, so both closings lose the flag. Whichever one is copied, the "N"
        // expected below has to come from the rule and not from stored data.
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET IND_REPES = NULL"));
        db::Dataset ds;
        teste::abreApuracoes(ds, 1);
        ds.insere();
        QCOMPARE(RegrasApuracao::aplicaPadroes(ds, 1), double(de2023));
        QCOMPARE(ds.numero(QStringLiteral("ECF_FORMA_TRIBUTACAO")), 5.0);
        QCOMPARE(ds.texto(QStringLiteral("ECF_IND_ALIQ_CSLL")), QStringLiteral("4"));
        QCOMPARE(ds.texto(QStringLiteral("ECF_CONTADOR_FONE")), QStringLiteral("1199"));
        QCOMPARE(ds.numero(QStringLiteral("ECF_PAT_REMAN_CIS")), 12.5);
        QCOMPARE(ds.numero(QStringLiteral("ECF_PROCURADOR_COD_QUALIF")), 309.0);
        QCOMPARE(ds.texto(QStringLiteral("IND_REPES")), QStringLiteral("N"));
        QVERIFY(ds.nulo(QStringLiteral("ECF_CONTADOR_NOME"))); // not a recurring answer
    }

    // Each row gives a start, a situation with its date, and the end date the save must compute.
    // Without a usable situation the end is 31 December of the start's year; with one, the period
    // ends on its date, or on the day before for situation 9.
    void dataFinal_data()
    {
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<int>("situacao");
        QTest::addColumn<QDate>("dataSituacao");
        QTest::addColumn<QDate>("esperada");
        QTest::addColumn<bool>("aviso");
        // The situation date is filled on purpose: with situation 0 it is ignored, so 30 June does
        // not cut the year and the end stays at 31 December.
        QTest::newRow("sem situação") << QDate(2023, 3, 15) << 0 << QDate(2023, 6, 30) << QDate(2023, 12, 31) << false;
        QTest::newRow("situação 9: véspera") << QDate(2023, 1, 1) << 9 << QDate(2023, 6, 30) << QDate(2023, 6, 29) << false;
        QTest::newRow("situação 2: o dia") << QDate(2023, 1, 1) << 2 << QDate(2023, 6, 30) << QDate(2023, 6, 30) << false;
        // This is the boundary of the date check: a situation on the start day itself is accepted
        // and gives a period of one day, 15/08 to 15/08, with no warning. The next row, a month
        // before its start, falls back to the year's end and warns.
        QTest::newRow("igual ao início") << QDate(2023, 8, 15) << 2 << QDate(2023, 8, 15) << QDate(2023, 8, 15) << false;
        QTest::newRow("antes do início") << QDate(2023, 3, 1) << 2 << QDate(2023, 2, 1) << QDate(2023, 12, 31) << true;
        // A situation that has no date is handled like one dated before the start: a warning, and
        // the end of the year as the end date.
        QTest::newRow("sem data") << QDate(2023, 3, 1) << 3 << QDate() << QDate(2023, 12, 31) << true;
    }
    void dataFinal()
    {
        QFETCH(QDate, inicio);
        QFETCH(int, situacao);
        QFETCH(QDate, dataSituacao);
        QFETCH(QDate, esperada);
        QFETCH(bool, aviso);
        teste::BancoDeTeste banco;
        teste::criaEmpresa(1);
        // Through a real save: the warning does not stop it.
        db::Dataset ds;
        teste::abreApuracoes(ds, 1);
        // The lambdas below hold `avisos` and `ctx` by reference, so both must stay alive until
        // gravaRegistro has returned.
        QStringList avisos;
        ContextoGravacao ctx;
        ctx.avisa = [&](const QString& m) { avisos << m; };
        ds.antesDeGravar = [&](db::Dataset& d) { RegrasApuracao::antesDeGravar(d, ctx); };
        ds.insere();
        // The defaults go in before the row's own dates. The other way round, a default could
        // overwrite what the case is about.
        RegrasApuracao::aplicaPadroes(ds, 1);
        ds.defineValor(QStringLiteral("DATA_INICIAL"), inicio);
        ds.defineValor(QStringLiteral("ECF_SIT_ESPECIAL"), situacao);
        ds.defineValor(QStringLiteral("ECD_DATA_SIT_ESP"), dataSituacao);
        db::gravaRegistro(ds);
        // The test never sets DATA_FINAL, and it reads the value from the table by key, so this
        // checks what was stored and not just what the row in memory shows.
        QCOMPARE(teste::valorDe(qint64(ds.numero(QStringLiteral("ID_APURACAO_CONTABIL"))), QStringLiteral("DATA_FINAL")).toDate(),
                 esperada);
        // The whole list is compared: a warning given twice would fail, and so would a warning in
        // a case that expects none.
        QCOMPARE(avisos, aviso ? QStringList{"Data Situação Especial precisa ser maior que Data Inicial! Por favor, verifique!"}
                               : QStringList{});
    }

    // Each row changes a few fields of the valid closed closing from editaFechada. An empty
    // message means the save must go through; otherwise the text must match the refusal exactly,
    // including the \r that separates its lines.
    void regrasDaApuracaoFechada_data()
    {
        QTest::addColumn<Valores>("valores");
        QTest::addColumn<QString>("mensagem");
        const QString semCrc =
            "O assinante da escrituração que estiver qualificado como Contador deverá ter os dados do CRC preenchidos.";
        QTest::newRow("anual, real, balanço") << Valores{{"ECF_MES_BAL_RED", "B"}} << QString();
        QTest::newRow("anual sem estimativa") << Valores{{"ECF_MES_BAL_RED", QVariant()}}
                                              << "Se Forma de Apuração igual \"Anual\" a forma de apuração da estivativa mensal deve ser informada!";
        // Just the form of apuration changes here. The monthly estimate already in the record is
        // right for "A" but must be absent for "T", so the save is refused.
        QTest::newRow("trimestral com estimativa")
            << Valores{{"ECF_FORMA_APURACAO", "T"}}
            << "Se Forma de Apuração igual \"Trimestral\" a Forma de Apuração da Estivativa Mensal não deve ser informada!";
        QTest::newRow("presumido fora do período")
            << Valores{{"ECF_FORMA_TRIB_PER", "P"}}
            << "Se Forma de Apuração igual \"Anual\"\rForma de Tributação no Período diferente \"Real\" ou \"Real Estimativa\"\r"
               "Forma de Apuração da Estimativa Mensal deve ser \"Fora do Período\"!";
        // "X" is accepted or refused by the tax form of the period: with the record's own form it
        // is refused, while the row above is refused because "P" calls for it. "B" with the
        // record's own form passes in the first row.
        QTest::newRow("real, estimativa X")
            << Valores{{"ECF_MES_BAL_RED", "X"}}
            << "Se Forma de Apuração igual \"Anual\"\rForma de Tributação no Período igual \"Real\" ou \"Real Estimativa\"\r"
               "Forma de Apuração da Estimativa Mensal deve ser \"Fora do Período\" ou \"Receita Bruta\" ou \"Balanço ou Balancete\"!";
        QTest::newRow("sem responsável legal")
            << Valores{{"ECF_PROCURADOR_RESP_LEGAL", "N"}, {"ECF_CONTADOR_RESP_LEGAL", "N"}} << "Um dos assinantes deve ser o Responsável Legal pela Apuração";
        // The attorney is held to the same CRC rule as the accountant. The helper fills the
        // accountant's CRC fields alone, so qualification 900 on the attorney finds none of them.
        QTest::newRow("procurador contador sem CRC") << Valores{{"ECF_PROCURADOR_COD_QUALIF", 900}} << semCrc;
        // One missing part is enough for the refusal: the CRC number and its date are still filled
        // in this case.
        QTest::newRow("contador sem UF") << Valores{{"ECF_CONTADOR_CRC_UF", QVariant()}} << semCrc;
        // Qualification 910 may carry CRC data but does not have to, so the save passes with the
        // number empty. With 900 an incomplete CRC is refused.
        QTest::newRow("contador 910 sem CRC") << Valores{{"ECF_CONTADOR_COD_QUALIF", 910}, {"ECF_CONTADOR_CRC", QVariant()}}
                                              << QString();
        QTest::newRow("substituta sem qualificação")
            << Valores{{"ECD_FINALIDADE_ESCRITURACAO", 1}}
            << "A qualificação do responsável pelo termo de verificação para fins de substituição da ECD não foi informado.";
        // For the person responsible for the verification term, 910 does require the CRC data,
        // unlike the accountant's 910 above. The two checks therefore cannot share one list of
        // qualifications.
        QTest::newRow("substituta 910 sem CRC")
            << Valores{{"ECD_FINALIDADE_ESCRITURACAO", 1}, {"ECD_RESP_TERMO_COD_QUALIF", 910}, {"CODIGO_MOTIVO_SUBSTITUICAO", "001"}}
            << "O responsável pelo termo de verificação para fins de substituição da ECD deverá ter os dados do CRC preenchidos.";
        // The SCP's code goes with the type of the books.
        QTest::newRow("SCP sem código") << Valores{{"ECF_ECD_TIPO", 2}, {"ECF_ECD_COD_SCP", " "}}
                                        << "Para a escrituração da própria SCP (Indicador do Tipo da ECD/ECF 2) é necessário "
                                           "informar o Código SCP.";
        // The reverse of the row above. There the code is a single space, which counts as missing
        // for type 2; here a real code is refused because type 0 takes none. The last two rows
        // show types 1 and 2 accepting one.
        QTest::newRow("código sem SCP") << Valores{{"ECF_ECD_TIPO", 0}, {"ECF_ECD_COD_SCP", "12345678000195"}}
                                        << "O Código SCP só pode ser informado quando a empresa participa de SCP (Indicador do "
                                           "Tipo da ECD/ECF 1 ou 2).";
        QTest::newRow("sócio ostensivo com código") << Valores{{"ECF_ECD_TIPO", 1}, {"ECF_ECD_COD_SCP", "12345678000195"}} << QString();
        QTest::newRow("SCP com código") << Valores{{"ECF_ECD_TIPO", 2}, {"ECF_ECD_COD_SCP", "12345678000195"}} << QString();
    }
    void regrasDaApuracaoFechada()
    {
        QFETCH(Valores, valores);
        QFETCH(QString, mensagem);
        teste::BancoDeTeste banco;
        teste::criaEmpresa(1);
        db::Dataset ds;
        editaFechada(ds, valores);
        // A failed check inside editaFechada returned to this point, and without this stop the
        // test would go on with a row that may not be the intended one.
        if (QTest::currentTestFailed()) return;
        // Taken before the end date is changed, so that the refusal branch can show the table
        // still holds the old one.
        const QDate finalAntes = ds.data(QStringLiteral("DATA_FINAL"));
        ds.defineValor(QStringLiteral("DATA_FINAL"), QDate(2023, 5, 5)); // a closed closing keeps its end
        int focos = 0;
        ContextoGravacao ctx;
        // Counts how often the rules ask for the cursor to go to the monthly estimate field.
        // Without a screen, this callback is the one sign of that request.
        ctx.focaEstimativaMensal = [&] { ++focos; };
        ds.antesDeGravar = [&](db::Dataset& d) { RegrasApuracao::antesDeGravar(d, ctx); };
        const qint64 id = qint64(ds.numero(QStringLiteral("ID_APURACAO_CONTABIL")));
        try {
            db::gravaRegistro(ds);
            // Reached when the save was not refused. If the case expected a message, this is where
            // it fails; otherwise the 5 May end date must have been stored as typed and not
            // recomputed to the end of the year.
            QVERIFY2(mensagem.isEmpty(), "a gravação deveria ter sido recusada");
            QCOMPARE(teste::valorDe(id, QStringLiteral("DATA_FINAL")).toDate(), QDate(2023, 5, 5));
        } catch (const RecusaApuracao& r) {
            QCOMPARE(r.mensagem(), mensagem);
            QCOMPARE(r.caixa(), RecusaApuracao::Caixa::Apuracao);
            // A refused save must leave the row in edit state, so the user can correct it and save
            // again without losing work.
            QVERIFY(ds.estado() == db::EstadoDataset::Edicao);
            for (const auto& [c, v] : valores) QCOMPARE(ds.valor(c), v); // what the user typed stays
            QCOMPARE(teste::valorDe(id, QStringLiteral("DATA_FINAL")).toDate(), finalAntes);
            // Both sides are booleans, so this checks two things at once: refusals about the
            // monthly estimate, whose texts begin with "Se Forma", ask for the focus, and the
            // other refusals do not.
            QCOMPARE(focos > 0, mensagem.startsWith(QStringLiteral("Se Forma")));
        }
    }

    // The refusals speak the user's language, like the forms that show them.
    void recusaNoIdiomaDoUsuario()
    {
        teste::BancoDeTeste banco;
        teste::criaEmpresa(1);
        db::Dataset ds;
        editaFechada(ds, {{"ECF_PROCURADOR_RESP_LEGAL", "N"}, {"ECF_CONTADOR_RESP_LEGAL", "N"}});
        QTranslator ingles;
        // Checked first because with no translation loaded the messages would stay in Portuguese,
        // and the comparisons below would fail for a misleading reason.
        QVERIFY(ingles.load(QStringLiteral(":/traducoes/apuracao_en.qm")));
        QCoreApplication::installTranslator(&ingles);
        // QFAIL and QCOMPARE return early, so the removal hangs on the scope. The guard is
        // declared after the translator and is destroyed before it, which means the application
        // drops the pointer while the object still exists.
        const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&ingles); });
        ContextoGravacao ctx;
        ds.antesDeGravar = [&](db::Dataset& d) { RegrasApuracao::antesDeGravar(d, ctx); };
        try {
            db::gravaRegistro(ds);
            QFAIL("gravou sem responsável legal");
        } catch (const RecusaApuracao& r) {
            QCOMPARE(r.mensagem(), QStringLiteral("One of the signatories must be the Legal Representative responsible for the Closing"));
        }
        // The rules' own texts too: the questionnaire's CSLL question and the closing's moves.
        QCOMPARE(RegrasApuracao::perguntaCsll(2023, false).rotulo, QStringLiteral("Company subject to the CSLL rate of 9%, 15% or 20%"));
        QCOMPARE(RegrasApuracao::perguntaCsll(2014, false).itens, (QStringList{"Yes", "No"}));
    }

    // Only the accountant's qualifications 900 and 910 keep the CRC data.
    void crcPelaQualificacao_data()
    {
        QTest::addColumn<int>("qualificacao");
        QTest::addColumn<bool>("mantem");
        QTest::newRow("900") << 900 << true;
        QTest::newRow("910") << 910 << true;
        QTest::newRow("905") << 905 << false;
    }
    void crcPelaQualificacao()
    {
        QFETCH(int, qualificacao);
        QFETCH(bool, mantem);
        teste::BancoDeTeste banco;
        teste::criaEmpresa(1);
        // The CRC data is supplied for every qualification, so a null read back means it was
        // dropped on the way to the table. The attorney has 309 and a CRC of "X", which must be
        // lost in all three cases.
        const qint64 id = teste::criaApuracao(1, INICIO_2023,
                                              {{"ECF_CONTADOR_COD_QUALIF", qualificacao}, {"ECF_CONTADOR_CRC", "1SP1"},
                                               {"ECF_CONTADOR_CRC_UF", "SP"}, {"ECF_CONTADOR_CRC_DATA", QDate(2030, 1, 1)},
                                               {"ECF_PROCURADOR_COD_QUALIF", 309}, {"ECF_PROCURADOR_CRC", "X"}});
        // The expected null is the opposite of `mantem`: 900 and 910 give false on both sides, 905
        // gives true on both.
        QCOMPARE(teste::valorDe(id, QStringLiteral("ECF_CONTADOR_CRC")).isNull(), !mantem);
        QCOMPARE(teste::valorDe(id, QStringLiteral("ECF_CONTADOR_CRC_UF")).isNull(), !mantem);
        QVERIFY(teste::valorDe(id, QStringLiteral("ECF_PROCURADOR_CRC")).isNull());
    }

    void exclusaoDeApuracaoFechada()
    {
        teste::BancoDeTeste banco;
        teste::criaEmpresa(1);
        teste::criaApuracao(1, INICIO_2023, {}, true);
        teste::criaApuracao(1, QDate(2024, 1, 1));
        db::Dataset ds;
        teste::abreApuracoes(ds, 1);
        ds.antesDeExcluir = [](db::Dataset& d) { RegrasApuracao::antesDeExcluir(d); };
        // The first row is the closed closing of 2023 and the last is the open one of 2024, so the
        // same hook is tried on a record it must refuse and on one it must let go.
        ds.primeiro();
        try {
            db::excluiRegistro(ds);
            QFAIL("excluiu uma apuração fechada");
        } catch (const RecusaApuracao& r) {
            QCOMPARE(r.mensagem(), QStringLiteral("Não é possível excluir o período de apuração contábil pois o mesmo se encontra fechado!"));
            QCOMPARE(r.caixa(), RecusaApuracao::Caixa::Informacao);
        }
        // The refusal comes before the deletion, so the list still has both rows. After the open
        // one is deleted, the count in the table drops from 2 to 1.
        QCOMPARE(ds.quantidade(), 2);
        ds.ultimo();
        db::excluiRegistro(ds);
        db::Query q(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_CONTABIL"));
        q.abre();
        QCOMPARE(q.inteiro(0), 1);
    }

    // Periods close from the oldest to the newest and reopen from the newest to the oldest. The
    // test tries the wrong order first in each direction, checks that the refusal changed nothing,
    // then takes the right one: close 2022, close 2023, reopen 2023, reopen 2022.
    void fechaEReabre()
    {
        teste::BancoDeTeste banco;
        teste::criaEmpresa(1);
        teste::criaEmpresa(2);
        const qint64 de2022 = teste::criaApuracao(1, QDate(2022, 1, 1));
        const qint64 de2023 = teste::criaApuracao(1, INICIO_2023);
        teste::criaApuracao(2, QDate(2021, 1, 1)); // another company's open closing does not count
        // The call answers with the state the closing ends in, true for closed and false for open.
        // That is why the successful reopenings below are checked with a negation.
        const auto fecha = [](qint64 id, bool fechar) { return RegrasApuracao::fechaPorId(id, fechar, {}); };
        try {
            fecha(de2023, true);
            QFAIL("fechou com um período anterior em aberto");
        } catch (const RecusaApuracao& r) {
            QCOMPARE(r.mensagem(), QStringLiteral("Operação não permitida! Existem períodos de apuração anterior ao atual em aberto."));
        }
        QVERIFY(!RegrasApuracao::ApuracaoFechada(de2023));
        QVERIFY(fecha(de2022, true));
        db::Dataset lista;
        teste::abreApuracoes(lista, 1);
        // The list shows the limits as day and month without the year. Both closings of this
        // company cover a whole year, so the check holds whichever row is current.
        QCOMPARE(lista.texto(QStringLiteral("DT_I")), QStringLiteral("01/01"));
        QCOMPARE(lista.texto(QStringLiteral("DT_F")), QStringLiteral("31/12"));
        QVERIFY(RegrasApuracao::ApuracaoFechada(de2022));
        QVERIFY(!teste::valorDe(de2022, QStringLiteral("USUARIO_FECHAMENTO")).toString().isEmpty());
        QVERIFY(fecha(de2023, true));
        try {
            fecha(de2022, false);
            QFAIL("reabriu com um período posterior fechado");
        } catch (const RecusaApuracao& r) {
            QCOMPARE(r.mensagem(), QStringLiteral("Operação não permitida! Existem períodos de apuração posterior ao atual já fechados."));
        }
        QVERIFY(RegrasApuracao::ApuracaoFechada(de2022));
        QVERIFY(!fecha(de2023, false));
        QVERIFY(!fecha(de2022, false));
        // Reopening clears the closing date.
        QVERIFY(teste::valorDe(de2022, QStringLiteral("DATA_FECHAMENTO")).isNull());
    }

    // With the programme question answered Yes, one programme must be Yes too
    // (an empty flag is read as No).
    void regraDosProgramas()
    {
        teste::BancoDeTeste banco;
        teste::criaEmpresa(1);
        const qint64 id = teste::criaApuracao(1, INICIO_2023, {{"ECF_IND_PJ_HAB", "S"}});
        try {
            RegrasApuracao::fechaPorId(id, true, {});
            QFAIL("fechou sem programa");
        } catch (const RecusaApuracao& r) {
            // The start and the end of the message are checked and the middle is left free, so the
            // name of the question can change without breaking this test.
            QVERIFY(r.mensagem().startsWith(QStringLiteral("O campo \"PJ Habilitada")));
            QVERIFY(r.mensagem().endsWith(
                QStringLiteral("\rda aba \"Questionário\" estiver valendo 'Sim', é necessário que ao menos um do campos da aba "
                               "\"Identificação dos Tipos de Programa\" também esteja valendo 'Sim'!")));
        }
        QVERIFY(!RegrasApuracao::ApuracaoFechada(id));
        // The question is still "S", so a null flag must not count as a programme. The refusal has
        // to come again before the next statement sets one flag to "S", which alone is enough to
        // let the closing through.
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET IND_REPES = NULL"));
        QVERIFY_THROWS_EXCEPTION(RecusaApuracao, RegrasApuracao::fechaPorId(id, true, {}));
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET IND_REPETRO_TEMPORARIO = 'S'"));
        QVERIFY(RegrasApuracao::fechaPorId(id, true, {}));
    }

    // A save rule that refuses while closing leaves the closing open, in the database and in the row.
    void fechamentoRecusadoPelaGravacao()
    {
        teste::BancoDeTeste banco;
        teste::criaEmpresa(1);
        // The record is created open with neither signatory as legal representative, and that is
        // accepted. The rule takes effect when the closing is being closed, so here the refusal
        // comes from the save inside fechaPorId.
        const qint64 id = teste::criaApuracao(1, INICIO_2023, {{"ECF_PROCURADOR_RESP_LEGAL", "N"}, {"ECF_CONTADOR_RESP_LEGAL", "N"}});
        try {
            RegrasApuracao::fechaPorId(id, true, {});
            QFAIL("fechou sem responsável legal");
        } catch (const RecusaApuracao& r) {
            QCOMPARE(r.mensagem(), QStringLiteral("Um dos assinantes deve ser o Responsável Legal pela Apuração"));
        }
        // Date and user are both checked, since a closing left with one of the two would be half
        // closed.
        QVERIFY(teste::valorDe(id, QStringLiteral("DATA_FECHAMENTO")).isNull());
        QVERIFY(teste::valorDe(id, QStringLiteral("USUARIO_FECHAMENTO")).isNull());
    }

    void comandosFecharEReabrir()
    {
        teste::BancoDeTeste banco;
        teste::criaEmpresa(1);
        const qint64 id = teste::criaApuracao(1, INICIO_2023);
        const QString db = banco.textoEspec();
        // Builds the argument list a person would type: apuracao, fechar or reabrir, --db with the
        // database's text form, and --id. Success is the return value 0, while refusals leave as
        // db::Erro exceptions and not as another code.
        const auto roda = [&](const char* comando, qint64 apuracao) {
            return cli::executa({QStringLiteral("apuracao"), QString::fromLatin1(comando), QStringLiteral("--db"), db,
                                 QStringLiteral("--id"), QString::number(apuracao)});
        };
        QCOMPARE(roda("fechar", id), 0);
        // The connection is opened again after each command, whether it succeeded or threw, before
        // anything here reads the tables or runs the next one.
        db::conexao().abre(banco.espec());
        QVERIFY(RegrasApuracao::ApuracaoFechada(id));
        try {
            roda("fechar", id);
            QFAIL("fechou duas vezes");
        } catch (const db::Erro& e) {
            QCOMPARE(e.mensagem(), QStringLiteral("A apuração contábil %1 já está fechada.").arg(id));
        }
        db::conexao().abre(banco.espec());
        QCOMPARE(roda("reabrir", id), 0);
        db::conexao().abre(banco.espec());
        QVERIFY(!RegrasApuracao::ApuracaoFechada(id));
        try {
            roda("reabrir", 999);
            QFAIL("reabriu uma apuração inexistente");
        } catch (const db::Erro& e) {
            QCOMPARE(e.mensagem(), QStringLiteral("A apuração contábil 999 não foi encontrada."));
        }
        db::conexao().abre(banco.espec());
    }

    // A branch opens the register on its head office (an associate on itself);
    // the detail lists a company's branches by document, an associate too.
    void empresaDoRegistroEFiliais()
    {
        teste::BancoDeTeste banco;
        for (qint64 c : {1, 2, 3, 5}) teste::criaEmpresa(c);
        // Company 5 becomes a natural person with an 11-digit document, the others legal entities.
        // The CASE has no ELSE, so company 1 gets a null CGC; it is the head office and is not
        // listed among its own branches.
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.EMPRESA SET INSCRICAO_ESTADUAL = 'ISENTO', "
                                      "TIPO_PESSOA = CASE CODIGO_EMPRESA WHEN 5 THEN 'F' ELSE 'J' END, CGC = CASE CODIGO_EMPRESA "
                                      "WHEN 2 THEN '22222222000122' WHEN 3 THEN '11111111000111' WHEN 5 THEN '33333333333' END"));
        // Companies 2, 3 and 5 all hang from company 1, but 5 has COLIGADA 1. That flag is what
        // makes it open the register on itself, while 2 leads to 1. Company 9 does not exist and
        // gives no value.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.FILIAL (ID_FILIAL, CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL, "
                                      "CODIGO_FILIAL, COLIGADA) VALUES (1, 1, 2, 1, 0), (2, 1, 3, 2, 0), (3, 1, 5, 3, 1)"));
        QCOMPARE(RegrasApuracao::empresaDoRegistro(2), std::optional<double>(1));
        QCOMPARE(RegrasApuracao::empresaDoRegistro(1), std::optional<double>(1));
        QCOMPARE(RegrasApuracao::empresaDoRegistro(5), std::optional<double>(5));
        QCOMPARE(RegrasApuracao::empresaDoRegistro(9), std::nullopt);

        const closing::FiliaisEmpresa filiais = RegrasApuracao::filiais(1);
        QCOMPARE(filiais.quantidade, 3.0);
        // The order follows the documents and not the branch codes: company 3 (11...) comes before
        // company 2 (22...) although its branch code is higher. The mask follows the person type,
        // so company 5 shows a CPF.
        QCOMPARE(filiais.documentos, (QStringList{"11.111.111/0001-11 / ISENTO", "22.222.222/0001-22 / ISENTO",
                                                  "333.333.333-33 / ISENTO"}));
        QVERIFY(RegrasApuracao::filiais(2).documentos.isEmpty());
    }

    // The change of label and answers falls in a different year for each screen: the register has
    // the 15% set already in 2019, the detail from 2020. The 2019 pair pins that difference, and
    // the rows on each side of it show where each one switches.
    void perguntaCsll_data()
    {
        QTest::addColumn<int>("ano");
        QTest::addColumn<bool>("doRegistro");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("padrao");
        const QString r15 = "PJ Sujeita à Alíquota da CSLL de 9% ou 15% ou 20%";
        const QString r17 = "PJ Sujeita à Alíquota da CSLL de 9% ou 17% ou 20%";
        QTest::newRow("registro 2019") << 2019 << true << r15 << QStringList{"1", "4", "3"} << "1";
        QTest::newRow("detalhe 2019") << 2019 << false << r17 << QStringList{"1", "2", "3"} << "2";
        QTest::newRow("detalhe 2020") << 2020 << false << r15 << QStringList{"1", "4", "3"} << "1";
        QTest::newRow("registro 2018") << 2018 << true << r17 << QStringList{"1", "2", "3"} << "2";
        QTest::newRow("2014") << 2014 << false << "PJ Sujeita à Alíquota da CSLL de 15%" << QStringList{"S", "N"} << "N";
    }
    void perguntaCsll()
    {
        QFETCH(int, ano);
        QFETCH(bool, doRegistro);
        QFETCH(QString, rotulo);
        QFETCH(QStringList, valores);
        QFETCH(QString, padrao);
        const closing::PerguntaCsll p = RegrasApuracao::perguntaCsll(ano, doRegistro);
        QCOMPARE(p.rotulo, rotulo);
        QCOMPARE(p.valores, valores);
        QCOMPARE(p.padrao, padrao);
        // The number of columns follows the number of answers: 3 for the rate lists and 2 for the
        // Yes/No question.
        QCOMPARE(p.colunas, int(valores.size()));
    }
};

QTEST_MAIN(TstRegrasApuracao)
#include "tst_regras_apuracao.moc"
