// Datasets with cached updates and the save and delete rules, on a real engine.
#include "platform/db/Conexao.h"
#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/Erro.h"
#include "platform/db/Gravacao.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "support/BancoDeTeste.h"

#include <QTest>

using namespace db;

namespace {

// CONTA(CODIGO key, NOME not null, DATA) and a child LANC referencing it.
void criaTabelas()
{
    const Dialect& d = conexao().dialeto();
    executaSql(QStringLiteral("CREATE TABLE KELMA_FIS.CONTA (CODIGO VARCHAR(20) PRIMARY KEY, NOME VARCHAR(60) NOT NULL, "
                              "DATA %1)").arg(d.tipoData()));
    executaSql(QStringLiteral("CREATE TABLE KELMA_FIS.LANC (ID %1 PRIMARY KEY, CODIGO VARCHAR(20) NOT NULL "
                              "REFERENCES KELMA_FIS.CONTA (CODIGO))").arg(d.tipoInteiro()));
    executaSql("INSERT INTO KELMA_FIS.CONTA (CODIGO, NOME, DATA) VALUES ('1', 'Ativo', '2024-01-01')");
    executaSql("INSERT INTO KELMA_FIS.CONTA (CODIGO, NOME) VALUES ('2', 'Passivo')");
    executaSql("INSERT INTO KELMA_FIS.LANC (ID, CODIGO) VALUES (1, '2')");
}

void preparaContas(Dataset& ds)
{
    ds.sql("SELECT CODIGO, NOME, DATA FROM KELMA_FIS.CONTA\nWHERE 1 = 1\n/* Clausula ORDER BY */\nORDER BY CODIGO");
    ds.defineAtualizacao(
        "INSERT INTO KELMA_FIS.CONTA (CODIGO, NOME, DATA) VALUES (:CODIGO, :NOME, :DATA)",
        "UPDATE KELMA_FIS.CONTA SET CODIGO = :CODIGO, NOME = :NOME, DATA = :DATA WHERE CODIGO = :OLD_CODIGO",
        "DELETE FROM KELMA_FIS.CONTA WHERE CODIGO = :OLD_CODIGO");
    ds.abre();
    ds.defineTipoCampo("DATA", TipoParametro::Data);
}

qint64 conta(const QString& sql)
{
    Query q(sql);
    q.abre();
    return q.inteiro(0);
}

} // namespace

class TstDataset : public QObject {
    Q_OBJECT
private slots:
    void atualizacaoEncontraLinhaPelaChaveAntiga()
    {
        teste::BancoDeTeste banco;
        criaTabelas();
        Dataset ds;
        preparaContas(ds);
        QCOMPARE(ds.quantidade(), 2);
        ds.primeiro();
        ds.edita();
        ds.defineValor("CODIGO", "1.01");
        ds.defineValor("DATA", QDate(2024, 3, 31));
        QCOMPARE(ds.valorAntigo("CODIGO").toString(), QString("1"));
        gravaRegistro(ds);
        QVERIFY(!ds.atualizacoesPendentes());
        QCOMPARE(conta("SELECT COUNT(*) FROM KELMA_FIS.CONTA WHERE CODIGO = '1'"), 0);
        QCOMPARE(conta("SELECT COUNT(*) FROM KELMA_FIS.CONTA WHERE CODIGO = '1.01' AND DATA = '2024-03-31'"), 1);
        // The new key is now the one the next update looks for.
        ds.edita();
        ds.defineValor("NOME", "Ativo Total");
        gravaRegistro(ds);
        QCOMPARE(conta("SELECT COUNT(*) FROM KELMA_FIS.CONTA WHERE CODIGO = '1.01' AND NOME = 'Ativo Total'"), 1);
    }

    void falhaNaGravacaoDesfazTudoEMantemValores()
    {
        teste::BancoDeTeste banco;
        criaTabelas();
        Dataset ds;
        preparaContas(ds);
        Transacao externa; // work already pending in an open transaction is part of the save
        executaSql("INSERT INTO KELMA_FIS.LANC (ID, CODIGO) VALUES (2, '1')");
        ds.insere();
        ds.defineValor("CODIGO", "3");
        ds.defineValor("DATA", QDate(2024, 5, 1)); // NOME left null: the insert fails
        QVERIFY_THROWS_EXCEPTION(ErroBanco, gravaRegistro(ds));
        QVERIFY(!conexao().emTransacao());
        QCOMPARE(conta("SELECT COUNT(*) FROM KELMA_FIS.LANC"), 1);
        QCOMPARE(conta("SELECT COUNT(*) FROM KELMA_FIS.CONTA"), 2);
        QCOMPARE(ds.estado(), EstadoDataset::Insercao);
        QCOMPARE(ds.texto("CODIGO"), QString("3"));
        QCOMPARE(ds.data("DATA"), QDate(2024, 5, 1));
        QCOMPARE(ds.quantidade(), 2);
        ds.defineValor("NOME", "Receitas");
        gravaRegistro(ds);
        QCOMPARE(ds.quantidade(), 3);
        QCOMPARE(conta("SELECT COUNT(*) FROM KELMA_FIS.CONTA WHERE CODIGO = '3' AND NOME = 'Receitas'"), 1);
    }

    void falhaNaAlteracaoVoltaAEdicao()
    {
        teste::BancoDeTeste banco;
        criaTabelas();
        Dataset ds;
        preparaContas(ds);
        ds.primeiro();
        ds.edita();
        ds.defineValor("CODIGO", "2"); // duplicate key
        QVERIFY_THROWS_EXCEPTION(ErroBanco, gravaRegistro(ds));
        QCOMPARE(ds.estado(), EstadoDataset::Edicao);
        QCOMPARE(ds.texto("CODIGO"), QString("2"));
        QCOMPARE(ds.valorAntigo("CODIGO").toString(), QString("1"));
        ds.defineValor("CODIGO", "9");
        gravaRegistro(ds);
        QCOMPARE(conta("SELECT COUNT(*) FROM KELMA_FIS.CONTA WHERE CODIGO IN ('2', '9')"), 2);
    }

    void eventosRecusam()
    {
        teste::BancoDeTeste banco;
        criaTabelas();
        Dataset ds;
        preparaContas(ds);
        ds.validaCampo = [](Dataset&, const QString& campo, const QVariant& novo) {
            if (campo == "NOME" && novo.toString().startsWith(' ')) throw Erro("Nome inválido.");
        };
        ds.antesDeGravar = [](Dataset& d) {
            if (d.nulo("DATA")) throw Erro("Informe a data.");
        };
        int inseridos = 0;
        ds.aposInserir = [&](Dataset& d) {
            ++inseridos;
            d.defineValor("NOME", "Novo");
        };
        ds.ultimo();
        ds.edita();
        QVERIFY_THROWS_EXCEPTION(Erro, ds.defineValor("NOME", " x"));
        QCOMPARE(ds.texto("NOME"), QString("Passivo"));
        QVERIFY_THROWS_EXCEPTION(Erro, gravaRegistro(ds));
        QCOMPARE(ds.estado(), EstadoDataset::Edicao);
        ds.cancela();
        ds.insere();
        QCOMPARE(inseridos, 1);
        QCOMPARE(ds.texto("NOME"), QString("Novo"));
        QVERIFY(ds.campoModificado(ds.indiceCampo("NOME")));
        QVERIFY(!ds.campoModificado(ds.indiceCampo("CODIGO")));
        ds.cancela();
        QCOMPARE(ds.quantidade(), 2);
        QVERIFY(!ds.atualizacoesPendentes());
    }

    void exclusaoRecusadaPeloBancoDescartaAlteracoes()
    {
        teste::BancoDeTeste banco;
        criaTabelas();
        Dataset ds;
        preparaContas(ds);
        ds.ultimo(); // '2' has a journal line: the foreign key refuses
        QVERIFY_THROWS_EXCEPTION(ErroBanco, excluiRegistro(ds));
        QCOMPARE(ds.quantidade(), 2);
        QVERIFY(!ds.atualizacoesPendentes());
        QCOMPARE(conta("SELECT COUNT(*) FROM KELMA_FIS.CONTA"), 2);
        ds.primeiro();
        excluiRegistro(ds);
        QCOMPARE(ds.quantidade(), 1);
        QCOMPARE(conta("SELECT COUNT(*) FROM KELMA_FIS.CONTA"), 1);
    }

    void cancelaAtualizacoesRestauraLinhas()
    {
        teste::BancoDeTeste banco;
        criaTabelas();
        Dataset ds;
        preparaContas(ds);
        ds.primeiro();
        ds.edita();
        ds.defineValor("NOME", "Mudado");
        ds.grava();
        ds.insere();
        ds.defineValor("CODIGO", "5");
        ds.defineValor("NOME", "Cinco");
        ds.grava();
        ds.primeiro();
        ds.exclui();
        QVERIFY(ds.atualizacoesPendentes());
        ds.cancelaAtualizacoes();
        QCOMPARE(ds.quantidade(), 2);
        ds.primeiro();
        QCOMPARE(ds.texto("NOME"), QString("Ativo"));
        QVERIFY(!ds.atualizacoesPendentes());
    }

    void atualizacaoDeRegistroSumido()
    {
        teste::BancoDeTeste banco;
        criaTabelas();
        Dataset ds;
        preparaContas(ds);
        ds.primeiro();
        executaSql("UPDATE KELMA_FIS.CONTA SET CODIGO = '1X' WHERE CODIGO = '1'"); // another user's change
        ds.edita();
        ds.defineValor("NOME", "Meu");
        QVERIFY_THROWS_EXCEPTION(Erro, gravaRegistro(ds));
        QCOMPARE(ds.estado(), EstadoDataset::Edicao);
    }

    void modeloOrdenaPeloTitulo()
    {
        teste::BancoDeTeste banco;
        criaTabelas();
        Dataset ds;
        preparaContas(ds);
        DatasetModel modelo(&ds);
        QCOMPARE(modelo.rowCount(), 2);
        QCOMPARE(modelo.columnCount(), 3);
        QCOMPARE(modelo.data(modelo.index(0, 2)).toString(), QString("01/01/2024"));
        modelo.cliqueTitulo(1); // NOME: "Ativo" < "Passivo"
        modelo.cliqueTitulo(0);
        QCOMPARE(ds.sql().count("\nORDER BY "), 1);
        QVERIFY(ds.sql().contains("/* Clausula WHERE */"));
        QCOMPARE(modelo.data(modelo.index(0, 0)).toString(), QString("1"));
        QVERIFY(!(modelo.flags(modelo.index(0, 0)) & Qt::ItemIsEditable));
    }

    // A statement with its own ORDER BY sorts by the title; the same title again
    // sorts the other way; a failed sort leaves the list and its statement as they were.
    void modeloOrdenaComOrdemPropria()
    {
        teste::BancoDeTeste banco;
        criaTabelas();
        Dataset ds;
        ds.sql("SELECT CODIGO, NOME FROM KELMA_FIS.CONTA ORDER BY CODIGO DESC");
        ds.abre();
        DatasetModel modelo(&ds);
        QCOMPARE(modelo.data(modelo.index(0, 1)).toString(), QString("Passivo"));
        modelo.cliqueTitulo(1);
        QCOMPARE(ds.sql().count("\nORDER BY "), 1);
        QVERIFY(!ds.sql().contains("CODIGO DESC"));
        QCOMPARE(modelo.data(modelo.index(0, 1)).toString(), QString("Ativo"));
        QCOMPARE(modelo.ordem(), Qt::AscendingOrder);
        modelo.cliqueTitulo(1);
        QCOMPARE(modelo.data(modelo.index(0, 1)).toString(), QString("Passivo"));
        QCOMPARE(modelo.ordem(), Qt::DescendingOrder);
        modelo.cliqueTitulo(0);
        QCOMPARE(modelo.ordem(), Qt::AscendingOrder);
        QCOMPARE(modelo.data(modelo.index(0, 0)).toString(), QString("1"));

        // The table vanishes under the list: the sort fails, and once it is back
        // the list reopens with its statement, not with a broken one.
        const QString antes = ds.sql();
        executaSql("DROP TABLE KELMA_FIS.LANC");
        executaSql("ALTER TABLE KELMA_FIS.CONTA RENAME TO CONTA_FORA");
        QVERIFY_THROWS_EXCEPTION(ErroBanco, modelo.cliqueTitulo(1));
        QCOMPARE(ds.sql(), antes);
        QCOMPARE(modelo.colunaOrdenada(), 0);
        executaSql("ALTER TABLE KELMA_FIS.CONTA_FORA RENAME TO CONTA");
        ds.abre();
        QCOMPARE(ds.quantidade(), 2);
    }

    void registroAlterado()
    {
        teste::BancoDeTeste banco;
        criaTabelas();
        Dataset ds;
        preparaContas(ds);
        QVERIFY(!ds.registroAlterado());
        ds.insere();
        QVERIFY(!ds.registroAlterado()); // all fields null
        ds.defineValor("NOME", "Novo");
        QVERIFY(ds.registroAlterado());
        ds.cancela();
        ds.primeiro();
        ds.edita();
        ds.defineValor("NOME", "Outro");
        QVERIFY(ds.registroAlterado());
        ds.defineValor("NOME", "Ativo"); // changed back: the texts are equal
        QVERIFY(!ds.registroAlterado());
    }

    void nomesComoOBancoInforma()
    {
        // A quoted alias keeps its letters on both engines; the sort must quote it so.
        teste::BancoDeTeste banco;
        criaTabelas();
        Dataset ds;
        ds.sql("SELECT CODIGO AS \"Código\", NOME AS \"Razão Social\" FROM KELMA_FIS.CONTA");
        ds.bind("NAO_USADO", TipoParametro::Texto, "x");
        ds.abre();
        QCOMPARE(ds.nomeCampoReal(1), QString("Razão Social"));
        QCOMPARE(ds.campoCitado(1), QString("\"Razão Social\""));
        QCOMPARE(ds.indiceCampo("razão social"), 1);
        QVERIFY(ds.parametros().count("NAO_USADO"));
        DatasetModel modelo(&ds);
        QCOMPARE(modelo.headerData(1, Qt::Horizontal).toString(), QString("Razão Social"));
        modelo.cliqueTitulo(1);
        QVERIFY(ds.sql().endsWith("ORDER BY \"Razão Social\" NULLS LAST"));
        QCOMPARE(modelo.data(modelo.index(0, 1)).toString(), QString("Ativo"));
    }
};

QTEST_GUILESS_MAIN(TstDataset)
#include "tst_dataset.moc"
