// The older ECD layouts as descriptions for the one engine: the records and fields each
// writes on the demo fixture, the differences where they start, the second pass of each
// kind, the checks of the older layouts and which layout a closing's year takes.
#include "support/FixturaEcd.h"
#include "ecd/ApuracaoEcd.h"
#include "ecd/FormulariosEcd.h"
#include "ecd/GeradorEcd.h"
#include "ecd/RegistroEcd.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/ui/CamposDados.h"
#include "platform/ui/Interacao.h"
#include "support/BancoDeTeste.h"
#include "support/VerificaSped.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>

namespace {

class Roteiro : public ui::InteracaoSemTela {
public:
    void aviso(const QString& t, const QString& = {}) override { mensagens << QStringLiteral("aviso: ") + t; }
    void erro(const QString& t, const QString& = {}) override { mensagens << QStringLiteral("erro: ") + t; }
    void informacao(const QString& t, const QString& = {}) override { mensagens << QStringLiteral("informação: ") + t; }
    QStringList mensagens;
};

const QStringList VERSOES{"1.00", "3.00", "4.00", "5.00", "6.00", "7.00", "8.00", "9.00"};

} // namespace

class TstEcdLeiautes : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoDeTeste> banco_;
    std::unique_ptr<QTemporaryDir> pasta_;
    qint64 id_ = 0;

    ecd::EntradaEcd entrada(const QString& nome = QStringLiteral("ECD.txt")) const
    {
        ecd::EntradaEcd e;
        e.idApuracao = id_;
        e.codigoEmpresa = 1;
        e.dataInicial = QDate(2023, 1, 1);
        e.dataFinal = QDate(2023, 12, 31);
        e.ordem = QStringLiteral("7");
        e.filiais = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
        e.caminho = pasta_->filePath(nome);
        e.finalidade = 1;
        e.hash = QStringLiteral("ABC");
        return e;
    }

    // A file of the layout whose invariants hold (totals replaced, block 9, CR LF, Windows-1252).
    // `verifica`: the file is also checked whole (a run over part of the closing's year is
    // not: its 0000 keeps the closing's dates while I150 and J900 take the run's).
    teste::ArquivoSped gera(const QString& versao, const ecd::EntradaEcd& e, bool verifica = true)
    {
        const ecd::LayoutEcd* l = ecd::LayoutDaVersao(versao);
        if (!l) qFatal("layout %s", qPrintable(versao));
        Roteiro ui;
        const auto r = ecd::GeradorEcd(*l, ui).gera(e);
        if (!r.gerado || !r.totalizadoresSubstituidos) qWarning() << ui.mensagens;
        [&] {
            QVERIFY(r.gerado);
            QVERIFY(r.totalizadoresSubstituidos);
            if (verifica) QCOMPARE(teste::VerificaInvariantesSped(r.nomes.final), QStringList());
        }();
        return teste::ArquivoSped::le(r.nomes.final, int(l->nomesCampos(QStringLiteral("J801")).size()) - 2);
    }

    // Consolidated and substitute, so that block K, J801 and J932 have rows where a layout has them.
    void preparaConsolidadaSubstituta()
    {
        ecd::TornaConsolidada();
        // The term signed by its accountant (910), with the CRC and contacts the validator requires of one.
        db::Query s(QStringLiteral(
            "UPDATE KELMA_FIS.APURACAO_CONTABIL SET ECD_FINALIDADE_ESCRITURACAO = 1, ECD_HASH_ESCRITU_SUBSTITUIDA = 'ABC',"
            " CODIGO_MOTIVO_SUBSTITUICAO = '001', ECD_NOME_ARQUIVO_RTF = 'termo.rtf', ECD_ARQUIVO_RTF = :doc,"
            " ECD_RESP_TERMO_NOME = 'ANA', ECD_RESP_TERMO_CNPJ_CPF = '52998224725', ECD_RESP_TERMO_COD_QUALIF = 910,"
            " ID_ECD_RESP_TERMO_COD_QUALIF = 910, ECD_RESP_TERMO_CRC = '1SP123', ECD_RESP_TERMO_CRC_UF = 'SP',"
            " ECD_RESP_TERMO_EMAIL = 'ana@exemplo.com.br', ECD_RESP_TERMO_FONE = '1133334444'"));
        s.bindBlob(QStringLiteral("doc"), QByteArray("{\\rtf1 termo}"));
        s.executa();
    }

private slots:
    void init()
    {
        banco_ = std::make_unique<teste::BancoDeTeste>();
        pasta_ = std::make_unique<QTemporaryDir>();
        id_ = ecd::CriaDadosDemonstracao(1);
        ecd::FechaApuracao(id_);
        // The balance-sheet flag the older layouts select J100 and I052 by.
        db::executaSql(QStringLiteral(
            "UPDATE KELMA_FIS.CONTA_CONTABIL SET BALANCO_PATRIMONIAL = CASE WHEN GRUPO_CONTAS IN (1, 2, 3) THEN 1 ELSE 0 END"));
    }
    void cleanup()
    {
        banco_.reset();
        pasta_.reset();
    }

    // Every layout describes itself without a missing piece of the newest statements.
    void descricoes()
    {
        QStringList versoes;
        for (const auto& g : ecd::GeradoresEcd()) versoes << g.leiaute->versao;
        QCOMPARE(versoes, VERSOES);
        for (const QString& v : VERSOES) {
            const ecd::LayoutEcd* l = ecd::LayoutDaVersao(v);
            QCOMPARE(l->codVerLc, v);
            // The 9900 list keeps the newest order.
            qsizetype antes = -1;
            for (const QString& r : l->registros9900) {
                const qsizetype i = ecd::LayoutEcd::versao900().registros9900.indexOf(r);
                QVERIFY2(i > antes, qPrintable(v + u' ' + r));
                antes = i;
            }
        }
        QCOMPARE(ecd::LayoutDaVersao(QStringLiteral("2.00")), nullptr);
        QCOMPARE(ecd::LayoutDaVersao(QStringLiteral("10.00")), nullptr);
    }

    // Per layout: the records it writes and does not, COD_VER_LC, and the field count of
    // each record (its own list where it differs, else as the newest layout writes it).
    void registrosECampos_data()
    {
        QTest::addColumn<QString>("versao");
        QTest::addColumn<QStringList>("presentes");
        QTest::addColumn<QStringList>("ausentes");
        const QStringList k{"K001", "K030", "K100", "K200", "K990"};
        QTest::newRow("1.00") << "1.00" << QStringList{"I050", "J100", "J150", "J930"} << (k + QStringList{"J801", "J932"});
        QTest::newRow("3.00") << "3.00" << QStringList{"I050", "J930"} << (k + QStringList{"J801", "J932"});
        QTest::newRow("4.00") << "4.00" << QStringList{"J930"} << (k + QStringList{"J801", "J932"});
        QTest::newRow("5.00") << "5.00" << QStringList{"J801"} << (k + QStringList{"J932"});
        QTest::newRow("6.00") << "6.00" << (k + QStringList{"J801"}) << QStringList{"J932"};
        QTest::newRow("7.00") << "7.00" << (k + QStringList{"J801", "J932"}) << QStringList{};
        QTest::newRow("8.00") << "8.00" << (k + QStringList{"J801", "J932"}) << QStringList{};
        QTest::newRow("9.00") << "9.00" << (k + QStringList{"J801", "J932"}) << QStringList{};
    }
    void registrosECampos()
    {
        QFETCH(QString, versao);
        QFETCH(QStringList, presentes);
        QFETCH(QStringList, ausentes);
        preparaConsolidadaSubstituta();
        const auto novo = gera(QStringLiteral("9.00"), entrada(QStringLiteral("novo.txt")));
        std::map<QString, qsizetype> camposNovos;
        for (const QStringList& r : novo.registros) camposNovos[r.value(0)] = r.size();
        const auto a = gera(versao, entrada());
        const ecd::LayoutEcd& l = *ecd::LayoutDaVersao(versao);
        for (const QString& r : presentes) QVERIFY2(a.quantidade(r) > 0, qPrintable(r));
        for (const QString& r : ausentes) QVERIFY2(a.quantidade(r) == 0, qPrintable(r));
        QCOMPARE(a.doTipo(QStringLiteral("I010")).value(0).value(2), versao);
        for (const QStringList& r : a.registros) {
            const QString& tipo = r.value(0);
            QVERIFY2(l.escreve(tipo) || tipo.startsWith(u'9') || tipo.endsWith(QLatin1String("990")), qPrintable(tipo));
            const qsizetype esperado = l.campos.count(tipo) ? l.nomesCampos(tipo).size() : camposNovos[tipo];
            QVERIFY2(r.size() == esperado, qPrintable(QStringLiteral("%1: %2 campos, esperados %3").arg(tipo).arg(r.size()).arg(esperado)));
        }
    }

    // Each difference at the layout where it starts and not at the next newer one:
    // the values a field takes in every line of the record.
    void diferencas_data()
    {
        QTest::addColumn<QString>("versao");
        QTest::addColumn<QString>("registro");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QStringList>("valores");
        QTest::newRow("J100 grupo 7.00") << "7.00" << "J100" << "IND_GRP_BAL" << QStringList{"A", "P"};
        QTest::newRow("J100 grupo 6.00") << "6.00" << "J100" << "IND_GRP_BAL" << QStringList{"1", "2"};
        QTest::newRow("J150 IND_VL 6.00") << "6.00" << "J150" << "IND_VL" << QStringList{"D", "R", "N", "P"};
        QTest::newRow("J150 IND_DC 7.00") << "7.00" << "J150" << "IND_DC_CTA" << QStringList{"D", "C"};
        QTest::newRow("I250 HIST 6.00") << "6.00" << "I250" << "HIST" << QStringList{" "};
        QTest::newRow("0000 consolidada 6.00") << "6.00" << "0000" << "IND_ESC_CONS" << QStringList{"S"};
        QTest::newRow("0000 consolidada 5.00") << "5.00" << "0000" << "IND_ESC_CONS" << QStringList{"N"};
        QTest::newRow("0000 situação 5.00") << "5.00" << "0000" << "IND_SIT_INI_PER" << QStringList{"0"};
        QTest::newRow("0000 finalidade do formulário 4.00") << "4.00" << "0000" << "IND_FIN_ESC" << QStringList{"1"};
        QTest::newRow("0000 NIRE substituído 4.00") << "4.00" << "0000" << "NIRE_SUBST" << QStringList{""};
        QTest::newRow("0000 1.00") << "1.00" << "0000" << "IND_SIT_ESP" << QStringList{"0"};
        QTest::newRow("J930 qualificação 4.00") << "4.00" << "J930" << "COD_ASSIN" << QStringList{"900", "203"};
    }
    void diferencas()
    {
        QFETCH(QString, versao);
        QFETCH(QString, registro);
        QFETCH(QString, campo);
        QFETCH(QStringList, valores);
        preparaConsolidadaSubstituta();
        const auto a = gera(versao, entrada());
        const ecd::LayoutEcd& l = *ecd::LayoutDaVersao(versao);
        const qsizetype i = l.nomesCampos(registro).indexOf(campo);
        QVERIFY2(i > 0, qPrintable(campo));
        const auto linhas = a.doTipo(registro);
        QVERIFY(!linhas.isEmpty());
        for (const QStringList& r : linhas) QVERIFY2(valores.contains(r.value(i)), qPrintable(r.join(u'|')));
    }

    // 1.00 dates a cost object from its creation, within the file: one created after the
    // file's end, or with no date, from the file's start.
    void custosDe100()
    {
        db::executaSql(QStringLiteral("UPDATE KELMA_GER.OBJETO_CUSTO SET DATA_CRIACAO = '2023-06-01' WHERE CODIGO_OBJETO_CUSTO = 10"));
        db::executaSql(QStringLiteral("UPDATE KELMA_GER.OBJETO_CUSTO SET DATA_CRIACAO = '2024-02-01' WHERE CODIGO_OBJETO_CUSTO = 20"));
        db::executaSql(QStringLiteral("INSERT INTO KELMA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (30, 'SEM DATA')"));
        const auto a = gera(QStringLiteral("1.00"), entrada());
        QStringList datas;
        for (const QStringList& r : a.doTipo(QStringLiteral("I100"))) datas << r.value(2) + u' ' + r.value(1);
        datas.sort();
        QCOMPARE(datas, (QStringList{"10 01062023", "20 01012023", "30 01012023"}));
    }

    // 6.00 reads its result statement and aggregation codes from the closing: J150 holds the
    // accounts closed on the closing date with their balance before the closing entries (as
    // I355), I052 points at exactly the lines J100 and J150 show, J100 has no zero line.
    // 7.00 still writes the whole result tree.
    void demonstracoesDoEncerramento()
    {
        const auto a = gera(QStringLiteral("6.00"), entrada());
        const auto i355 = a.doTipo(QStringLiteral("I355"));
        const auto j150 = a.doTipo(QStringLiteral("J150"));
        QVERIFY(!i355.isEmpty());
        QCOMPARE(j150.size(), i355.size());
        bool credito = false;
        for (qsizetype i = 0; i < j150.size(); ++i) {
            QCOMPARE(j150[i].value(1), i355[i].value(1));
            QCOMPARE(j150[i].value(4), i355[i].value(3));
            QCOMPARE(j150[i].value(5), i355[i].value(4) == QLatin1String("C") ? QStringLiteral("R") : QStringLiteral("D"));
            credito = credito || j150[i].value(5) == QLatin1String("R");
        }
        QVERIFY(credito);
        QSet<QString> analiticas, mostradas, i052;
        for (const QStringList& r : a.doTipo(QStringLiteral("I050")))
            if (r.value(3) == QLatin1String("A")) analiticas << r.value(5);
        for (const QStringList& r : a.doTipo(QStringLiteral("J100"))) {
            QVERIFY2(r.value(5) != QLatin1String("0"), qPrintable(r.join(u'|')));
            if (analiticas.contains(r.value(1))) mostradas << r.value(1);
        }
        for (const QStringList& r : j150) mostradas << r.value(1);
        for (const QStringList& r : a.doTipo(QStringLiteral("I052"))) i052 << r.value(2);
        QCOMPARE(i052, mostradas);

        const auto b = gera(QStringLiteral("7.00"), entrada(QStringLiteral("ECD7.txt")));
        QVERIFY(b.doTipo(QStringLiteral("J150")).size() > b.doTipo(QStringLiteral("I355")).size());
    }

    // The months of I150 are each month once, cut to the period, whatever the layout.
    void mesesI150_data()
    {
        QTest::addColumn<QString>("versao");
        for (const char* v : {"6.00", "7.00", "8.00", "9.00"}) QTest::newRow(v) << QString::fromLatin1(v);
    }
    void mesesI150()
    {
        QFETCH(QString, versao);
        auto e = entrada();
        e.dataInicial = QDate(2023, 2, 1);
        e.dataFinal = QDate(2023, 11, 20);
        const auto a = gera(versao, e, false);
        QStringList meses;
        for (const QStringList& r : a.doTipo(QStringLiteral("I150"))) meses << r.value(1) + u'-' + r.value(2);
        QStringList esperado;
        for (int m = 2; m <= 11; ++m) {
            const QDate d(2023, m, 1);
            const QDate fim = m == 11 ? e.dataFinal : QDate(2023, m, d.daysInMonth());
            esperado << d.toString(QStringLiteral("ddMMyyyy")) + u'-' + fim.toString(QStringLiteral("ddMMyyyy"));
        }
        QCOMPARE(meses, esperado);
    }

    // An entry without a history is still journaled in 6.00 (its items are part of the
    // balances of I155), with an empty history code.
    void lancamentoSemHistorico()
    {
        db::executaSql(QStringLiteral(
            "UPDATE KELMA_FIS.LANCAMENTO_CONTABIL SET ID_HISTORICO = NULL WHERE ID_LANCAMENTO_CONTABIL ="
            " (SELECT MIN(L.ID_LANCAMENTO_CONTABIL) FROM KELMA_FIS.LANCAMENTO_CONTABIL L WHERE L.CODIGO_EMPRESA = 1"
            " AND L.DATA BETWEEN '2023-01-01' AND '2023-12-31' AND COALESCE(L.ORIGEM, 0) <> 9)"));
        db::Query q(QStringLiteral("SELECT ID_LANCAMENTO_CONTABIL FROM KELMA_FIS.LANCAMENTO_CONTABIL WHERE ID_HISTORICO IS NULL"));
        q.abre();
        QVERIFY(!q.eof());
        const QString numero = q.texto(0);
        const auto a = gera(QStringLiteral("6.00"), entrada());
        bool achou = false;
        for (qsizetype i = 0; i < a.registros.size(); ++i) {
            if (a.registros[i].value(0) != QLatin1String("I200") || a.registros[i].value(1) != numero) continue;
            achou = true;
            QCOMPARE(a.registros.value(i + 1).value(0), QStringLiteral("I250"));
            QCOMPARE(a.registros.value(i + 1).value(6), QString());
        }
        QVERIFY(achou);
    }

    // 5.00 declares only the accounts with movement: every analytic account of I050 has
    // balances in I155 (6.00 also declares the consolidated chart's parents).
    void planoDe500()
    {
        preparaConsolidadaSubstituta();
        const auto a = gera(QStringLiteral("5.00"), entrada());
        QSet<QString> comSaldo;
        for (const QStringList& r : a.doTipo(QStringLiteral("I155"))) comSaldo << r.value(1);
        for (const QStringList& r : a.doTipo(QStringLiteral("I050")))
            if (r.value(3) == QLatin1String("A")) QVERIFY2(comSaldo.contains(r.value(5)), qPrintable(r.join(u'|')));
    }

    // A failure while writing: 1.00 passes the failure's own text on; 3.00 gives it under
    // the generation's heading.
    void erroDaGeracao_data()
    {
        QTest::addColumn<QString>("versao");
        QTest::addColumn<bool>("cabecalho");
        QTest::newRow("1.00") << "1.00" << false;
        QTest::newRow("3.00") << "3.00" << true;
    }
    void erroDaGeracao()
    {
        QFETCH(QString, versao);
        QFETCH(bool, cabecalho);
        auto e = entrada();
        e.ordem = QStringLiteral("abc");
        Roteiro ui;
        try {
            ecd::GeradorEcd(*ecd::LayoutDaVersao(versao), ui).gera(e);
            QFAIL("a geração deveria falhar");
        } catch (const db::Erro& erro) {
            const QString causa = QStringLiteral("'abc' não é um valor numérico válido.");
            QCOMPARE(dynamic_cast<const ecd::ErroGeracaoEcd*>(&erro) != nullptr, cabecalho);
            QCOMPARE(erro.mensagem() == causa, !cabecalho);
            QVERIFY(erro.mensagem().endsWith(causa));
        }
    }

    // 4.00 and older open on the current company as it is (a branch company is no company of
    // the list: nothing is selected); the newer ones on its head office.
    void empresaAoAbrir()
    {
        db::executaSql(QStringLiteral("SELECT KELMA.PKG_KELMA.SET_EMPRESA(2) FROM DUAL"));
        ecd::TF_ExportacaoECD_40 f4;
        f4.show();
        QCOMPARE(f4.empresaSelecionada(), 0);
        ecd::TF_exportacaoECD f1;
        f1.show();
        QCOMPARE(f1.empresaSelecionada(), 0);
        ecd::TF_ExportacaoECD_50 f5;
        f5.show();
        QCOMPARE(f5.empresaSelecionada(), 1);
        db::executaSql(QStringLiteral("SELECT KELMA.PKG_KELMA.SET_EMPRESA(1) FROM DUAL"));
        ecd::TF_ExportacaoECD_40 f4Matriz;
        f4Matriz.show();
        QCOMPARE(f4Matriz.empresaSelecionada(), 1);
    }

    // 3.00 to 9.00 refuse a period before 2014; 1.00 writes it.
    void guardaDoPeriodo_data()
    {
        QTest::addColumn<QString>("versao");
        QTest::addColumn<bool>("recusa");
        QTest::newRow("1.00") << "1.00" << false;
        QTest::newRow("3.00") << "3.00" << true;
        QTest::newRow("8.00") << "8.00" << true;
    }
    void guardaDoPeriodo()
    {
        QFETCH(QString, versao);
        QFETCH(bool, recusa);
        auto e = entrada();
        e.dataInicial = QDate(2013, 1, 1);
        e.dataFinal = QDate(2013, 12, 31);
        Roteiro ui;
        const auto r = ecd::GeradorEcd(*ecd::LayoutDaVersao(versao), ui).gera(e);
        QCOMPARE(r.gerado, !recusa);
        QCOMPARE(ui.mensagens.value(0).startsWith(QStringLiteral("aviso: Período não permitido nesta versão.")), recusa);
        if (!recusa) QCOMPARE(teste::VerificaInvariantesSped(r.nomes.final), QStringList());
    }

    // Without the accountant's name: 4.00 and 3.00 stop; 1.00 only for forms R and B.
    void contador_data()
    {
        QTest::addColumn<QString>("versao");
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("mensagem");
        const QString sempre = QStringLiteral("erro: É necessário informar o nome do Contador no Cadastro de Configuração do "
                                              "Exercício Contábil ou o período de configuração do exercício não é mesmo da "
                                              "geração do arquivo, para a Empresa1!");
        QTest::newRow("4.00") << "4.00" << "G" << sempre;
        QTest::newRow("3.00") << "3.00" << "G" << sempre;
        QTest::newRow("1.00 G") << "1.00" << "G" << QString();
        QTest::newRow("1.00 B") << "1.00" << "B"
                                << "erro: É necessário informar o nome do Contador no Cadastro de Configuração do Exercício "
                                   "Contábil, para a Empresa1!";
        QTest::newRow("5.00") << "5.00" << "G" << QString();
    }
    void contador()
    {
        QFETCH(QString, versao);
        QFETCH(QString, forma);
        QFETCH(QString, mensagem);
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.CONFIGURACAO_EXERCICIO SET CONTADOR_NOME = NULL"));
        db::Query f(QStringLiteral("UPDATE KELMA_FIS.EMPRESA SET FORMA_ESCRITURACAO_SPED = :f WHERE CODIGO_EMPRESA = 1"));
        f.bindTexto(QStringLiteral("f"), forma);
        f.executa();
        auto e = entrada();
        e.natureza[0] = true;
        Roteiro ui;
        const auto r = ecd::GeradorEcd(*ecd::LayoutDaVersao(versao), ui).gera(e);
        QCOMPARE(r.gerado, mensagem.isEmpty());
        if (!mensagem.isEmpty()) QCOMPARE(ui.mensagens, QStringList{mensagem});
        QCOMPARE(QFile::exists(e.caminho), mensagem.isEmpty());
    }

    // The forms of the older layouts: caption, layout and their own controls.
    void formularios()
    {
        ecd::TF_exportacaoECD f1;
        QCOMPARE(f1.windowTitle(), QStringLiteral("Escrituração Contábil Digital"));
        QCOMPARE(&f1.leiaute(), &ecd::LayoutEcd::versao100());
        QVERIFY(f1.rdgFinalidade->isHidden() && f1.CB_IndicadorTipoECD->isHidden() && f1.EdCodigoSCP->isHidden());
        ecd::TF_ExportacaoECD_40 f4;
        QCOMPARE(f4.windowTitle(), QStringLiteral("Escrituração Contábil Digital Versão 4.0"));
        QCOMPARE(&f4.leiaute(), &ecd::LayoutEcd::versao400());
        QCOMPARE(f4.ComboBox2->count(), 4);
        QCOMPARE(f4.ComboBox2->itemText(2), QStringLiteral("03 - Comissão de Valores Mobiliários - CVM"));
        f4.ComboBox2->setCurrentIndex(2);
        for (int i = 0; i < 2; ++i) f4.rdgFinalidade->item(i)->setChecked(i == 1);
        f4.EdCodigoSCP->setText(QStringLiteral("SCP9"));
        const ecd::EntradaEcd e = f4.entrada();
        QCOMPARE(e.instituicao, 2);
        QCOMPARE(e.finalidade, 1);
        QCOMPARE(e.codigoScp, QStringLiteral("SCP9"));
        ecd::TF_ExportacaoECD_80 f8;
        QCOMPARE(f8.windowTitle(), QStringLiteral("Escrituração Contábil Digital Versão 8.0"));
        QCOMPARE(&f8.leiaute(), &ecd::LayoutEcd::versao800());
    }

    // The layout a closing's year takes, and whether the module generates it.
    void despacho_data()
    {
        QTest::addColumn<int>("ano");
        QTest::addColumn<QString>("versao");
        QTest::addColumn<bool>("gerador");
        QTest::newRow("2012") << 2012 << "1.00" << true;
        QTest::newRow("2013") << 2013 << "2.00" << false;
        QTest::newRow("2014") << 2014 << "3.00" << true;
        QTest::newRow("2015") << 2015 << "4.00" << true;
        QTest::newRow("2016") << 2016 << "5.00" << true;
        QTest::newRow("2017") << 2017 << "6.00" << true;
        QTest::newRow("2018") << 2018 << "7.00" << true;
        QTest::newRow("2019") << 2019 << "8.00" << true;
        QTest::newRow("2020") << 2020 << "9.00" << true;
        QTest::newRow("2024") << 2024 << "9.00" << true;
    }
    void despacho()
    {
        QFETCH(int, ano);
        QFETCH(QString, versao);
        QFETCH(bool, gerador);
        db::Query q(QStringLiteral("SELECT KELMA_FIS.PKG_APURACAO_CONTABIL.BUSCAVERSAOECD(:d) AS VERSAO FROM DUAL"));
        q.bindData(QStringLiteral("d"), QDate(ano, 3, 1));
        q.abre();
        QCOMPARE(q.texto(0), versao);
        const ecd::GeradorEcdRegistrado* g = ecd::GeradorEcdDaVersao(versao);
        QCOMPARE(g != nullptr, gerador);
        if (g) QCOMPARE(g->leiaute->versao, versao);
    }
};

QTEST_MAIN(TstEcdLeiautes)
#include "tst_ecd_leiautes.moc"
