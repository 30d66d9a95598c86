// The data-access layer against a real engine (SQLite file or PostgreSQL server).
#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "support/BancoDeTeste.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace db;

namespace {

void criaTabelaTipos()
{
    const Dialect& d = conexao().dialeto();
    executaSql(QStringLiteral("CREATE TABLE KELMA_FIS.TIPOS (ID %1 PRIMARY KEY, F %2, I %1, T VARCHAR(200), "
                              "D %3, DH %4, B %5)")
                   .arg(d.tipoInteiro(), d.tipoDecimal(18, 6), d.tipoData(), d.tipoDataHora(), d.tipoBlob()));
}

} // namespace

class TstBanco : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qInfo() << "motor:" << teste::BancoDeTeste::motor(); }

    void idaEVoltaDeParametros_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QVariant>("valor");
        QTest::newRow("float") << int(TipoParametro::Float) << "F" << QVariant(1234.5625);
        QTest::newRow("inteiro grande") << int(TipoParametro::Inteiro) << "I" << QVariant(qint64(9007199254740993LL));
        QTest::newRow("texto com apostrofo e acentos")
            << int(TipoParametro::Texto) << "T" << QVariant(QString("D'Ávila & Cia. — ação; '' -- /* x */ çÇãõ"));
        QTest::newRow("texto com quebra") << int(TipoParametro::Texto) << "T" << QVariant(QString("linha 1\r\nlinha|2"));
        QTest::newRow("data") << int(TipoParametro::Data) << "D" << QVariant(QDate(2024, 2, 29));
        QTest::newRow("data antiga") << int(TipoParametro::Data) << "D" << QVariant(QDate(1899, 12, 31));
        QTest::newRow("data e hora") << int(TipoParametro::DataHora) << "DH" << QVariant(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)));
        QByteArray grande(3 * 1024 * 1024, Qt::Uninitialized);
        for (int i = 0; i < grande.size(); ++i) grande[i] = char((i * 7919) & 0xFF);
        QTest::newRow("blob de 3 MB") << int(TipoParametro::Blob) << "B" << QVariant(grande);
        QTest::newRow("blob com zeros") << int(TipoParametro::Blob) << "B" << QVariant(QByteArray("\0\1\2'\\x", 6));
    }
    void idaEVoltaDeParametros()
    {
        QFETCH(int, tipo);
        QFETCH(QString, coluna);
        QFETCH(QVariant, valor);
        teste::BancoDeTeste banco;
        criaTabelaTipos();
        Query ins(QStringLiteral("INSERT INTO KELMA_FIS.TIPOS (ID, %1) VALUES (1, :v)").arg(coluna));
        ins.bind("v", TipoParametro(tipo), valor);
        ins.executa();
        Query sel(QStringLiteral("SELECT %1 FROM KELMA_FIS.TIPOS WHERE %1 = :v").arg(coluna));
        sel.bind("v", TipoParametro(tipo), valor);
        sel.abre();
        QVERIFY2(!sel.eof(), "o valor gravado não é encontrado pelo mesmo parâmetro");
        switch (TipoParametro(tipo)) {
        case TipoParametro::Float: QCOMPARE(sel.numero(0), valor.toDouble()); break;
        case TipoParametro::Inteiro: QCOMPARE(sel.inteiro(0), valor.toLongLong()); break;
        case TipoParametro::Texto: QCOMPARE(sel.texto(0), valor.toString()); break;
        case TipoParametro::Data: QCOMPARE(sel.data(0), valor.toDate()); break;
        case TipoParametro::DataHora: QCOMPARE(sel.dataHora(0), valor.toDateTime()); break;
        case TipoParametro::Blob: QCOMPARE(sel.blob(0), valor.toByteArray()); break;
        }
    }

    void textoVazioEhNulo()
    {
        teste::BancoDeTeste banco;
        criaTabelaTipos();
        executaSql(QStringLiteral("INSERT INTO KELMA_FIS.TIPOS (ID) VALUES (9)"));
        Query nulos(QStringLiteral("SELECT I, F, D FROM KELMA_FIS.TIPOS WHERE ID = 9"));
        nulos.abre();
        for (int i = 0; i < 3; ++i) QCOMPARE(nulos.texto(i), QString()); // never "0"
        executaSql(QStringLiteral("DELETE FROM KELMA_FIS.TIPOS"));
        Query ins(QStringLiteral("INSERT INTO KELMA_FIS.TIPOS (ID, T) VALUES (1, :t)"));
        ins.bindTexto("t", QString(""));
        ins.executa();
        Query sel(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.TIPOS WHERE T IS NULL"));
        sel.abre();
        QCOMPARE(sel.inteiro(0), 1);
    }

    void datasComparadasComoDatas()
    {
        teste::BancoDeTeste banco;
        criaTabelaTipos();
        Query ins(QStringLiteral("INSERT INTO KELMA_FIS.TIPOS (ID, D) VALUES (:id, :d)"));
        const QList<QDate> datas{QDate(2023, 12, 31), QDate(2024, 1, 2), QDate(2024, 10, 1)};
        for (int i = 0; i < datas.size(); ++i) {
            ins.bindInteiro("id", i);
            ins.bindData("d", datas[i]);
            ins.executa();
        }
        // As dd/mm/yyyy text, "02/01/2024" < "31/12/2023": dates must compare as dates.
        Query sel(QStringLiteral("SELECT ID FROM KELMA_FIS.TIPOS WHERE D > :d ORDER BY D"));
        sel.bindData("d", QDate(2023, 12, 31));
        sel.abre();
        QCOMPARE(sel.inteiro(0), 1);
        QVERIFY(sel.proximo());
        QCOMPARE(sel.inteiro(0), 2);
        QVERIFY(!sel.proximo());
        const Dialect& d = conexao().dialeto();
        Query fmt(QStringLiteral("SELECT %1, %2, %3 FROM KELMA_FIS.TIPOS WHERE ID = 1")
                      .arg(d.formataData("D", FormatoData::DDMMYYYY), d.formataData("D", FormatoData::DD_MM_YYYY),
                           d.somaDias("D", "30")));
        fmt.abre();
        QCOMPARE(fmt.texto(0), QString("02012024"));
        QCOMPARE(fmt.texto(1), QString("02/01/2024"));
        QCOMPARE(fmt.data(2), QDate(2024, 2, 1));
        Query solta(QStringLiteral("SELECT %1 FROM DUAL").arg(d.comoData(":d")));
        solta.bindData("d", QDate(2024, 2, 29));
        solta.abre();
        QCOMPARE(solta.data(0), QDate(2024, 2, 29));
    }

    void habitosDoOracle()
    {
        teste::BancoDeTeste banco;
        criaTabelaTipos();
        Query ins(QStringLiteral("INSERT INTO KELMA_FIS.TIPOS (ID, T) VALUES (:id, :t)"));
        const QStringList codigos{"a", "B", "1.10", "1.2", QString()};
        for (int i = 0; i < codigos.size(); ++i) {
            ins.bindInteiro("id", i);
            ins.bindTexto("t", codigos[i]);
            ins.executa();
        }
        Query like(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.TIPOS WHERE T LIKE :p"));
        like.bindTexto("p", "A%");
        like.abre();
        QCOMPARE(like.inteiro(0), 0); // LIKE is case-sensitive
        // Codes in byte order, NULLs last.
        Query ordem(QStringLiteral("SELECT T FROM KELMA_FIS.TIPOS ORDER BY T%1 NULLS LAST")
                        .arg(conexao().dialeto().colacaoBinaria()));
        QStringList lidos;
        for (ordem.abre(); !ordem.eof(); ordem.proximo()) lidos << (ordem.nulo(0) ? QString("<nulo>") : ordem.texto(0));
        QCOMPARE(lidos, (QStringList{"1.10", "1.2", "B", "a", "<nulo>"}));
    }

    void somaExataDeMontantes()
    {
        teste::BancoDeTeste banco;
        executaSql(QStringLiteral("CREATE TABLE KELMA_FIS.VALORES (ID %1, VALOR %2)")
                       .arg(conexao().dialeto().tipoInteiro(), conexao().dialeto().tipoMontante()));
        Transacao t;
        Query ins(QStringLiteral("INSERT INTO KELMA_FIS.VALORES (ID, VALOR) VALUES (:id, :v)"));
        Montante esperado;
        for (int i = 0; i < 20000; ++i) {
            const Montante m = Montante::deCentavos(i % 2 ? 10 : 1999999999); // 0,10 and 19.999.999,99
            esperado += m;
            ins.bindInteiro("id", i);
            ins.bindMontante("v", m);
            ins.executa();
        }
        t.confirma();
        Query soma(QStringLiteral("SELECT SUM(VALOR) FROM KELMA_FIS.VALORES"));
        soma.abre();
        QCOMPARE(soma.montante(0), esperado);
        QCOMPARE(soma.montante(0).geral(), QString("200000000900"));
    }

    void sequencias()
    {
        teste::BancoDeTeste banco;
        const qint64 a = proximoValorSequencia("KELMA_FIS.SQ_APURACAO_CONTABIL");
        const qint64 b = proximoValorSequencia("  KELMA_FIS.SQ_APURACAO_CONTABIL  ");
        QCOMPARE(b, a + 1);
        try {
            proximoValorSequencia("  KELMA_FIS.SQ_NAO_EXISTE ");
            QFAIL("sequência desconhecida aceita");
        } catch (const Erro& e) {
            QCOMPARE(e.mensagem(), QString("Sequence KELMA_FIS.SQ_NAO_EXISTE não existe!"));
        }
    }

    void consultasAninhadas()
    {
        teste::BancoDeTeste banco;
        criaTabelaTipos();
        Query ins(QStringLiteral("INSERT INTO KELMA_FIS.TIPOS (ID, I) VALUES (:id, :id)"));
        for (int i = 1; i <= 50; ++i) {
            ins.bindInteiro("id", i);
            ins.executa();
        }
        // An outer query streams while inner ones run on the same connection.
        Query externa(QStringLiteral("SELECT ID FROM KELMA_FIS.TIPOS ORDER BY ID"));
        Query interna(QStringLiteral("SELECT I * 2 FROM KELMA_FIS.TIPOS WHERE ID = :id"));
        qint64 soma = 0;
        int linhas = 0;
        for (externa.abre(); !externa.eof(); externa.proximo()) {
            interna.bindInteiro("id", externa.inteiro(0));
            interna.abre();
            soma += interna.inteiro(0);
            ++linhas;
        }
        QCOMPARE(linhas, 50);
        QCOMPARE(soma, qint64(50 * 51));
    }

    void consultaEmFluxo()
    {
        teste::BancoDeTeste banco;
        criaTabelaTipos();
        Transacao t;
        Query ins(QStringLiteral("INSERT INTO KELMA_FIS.TIPOS (ID, I, T) VALUES (:id, :id, :t)"));
        for (int i = 1; i <= 4500; ++i) { // more than two batches of the cursor
            ins.bindInteiro("id", i);
            ins.bindTexto("t", i % 2 ? "impar" : "par?'");
            ins.executa();
        }
        t.confirma();
        for (const bool dentroDeTransacao : {false, true}) {
            std::optional<Transacao> leitura;
            if (dentroDeTransacao) leitura.emplace();
            Query externa(QStringLiteral("SELECT ID, T FROM KELMA_FIS.TIPOS WHERE T = :t OR ID <= :n ORDER BY ID"));
            externa.emFluxo();
            externa.bindTexto("t", "par?'");
            externa.bindInteiro("n", 1);
            Query interna(QStringLiteral("SELECT I FROM KELMA_FIS.TIPOS WHERE ID = :id"));
            int linhas = 0;
            qint64 soma = 0;
            for (externa.abre(); !externa.eof(); externa.proximo()) {
                interna.bindInteiro("id", externa.inteiro(0));
                interna.abre();
                soma += interna.inteiro(0);
                ++linhas;
            }
            QCOMPARE(linhas, 2251);
            QCOMPARE(soma, qint64(1 + 2 * (2250 * 2251 / 2)));
            // Reopening the same query starts from the first row again.
            externa.abre();
            QCOMPARE(externa.inteiro(0), 1);
        }
    }

    void listaDeValoresPorConexao()
    {
        teste::BancoDeTeste banco;
        Query ins(QStringLiteral("INSERT INTO KELMA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (3, 7)"));
        ins.executa();
        // A second session of the same database sees none of the first one's lists.
        {
            QSqlDatabase outra = Conexao::abreFisica(banco.espec(), "outra_sessao");
            QSqlQuery q(outra);
            QVERIFY(q.exec(Dialect(banco.espec().motor).traduz("SELECT COUNT(*) FROM KELMA.CLAUSULA_IN")));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 0);
            outra.close();
        }
        QSqlDatabase::removeDatabase("outra_sessao");
        Query sel(QStringLiteral("SELECT NUMERO FROM KELMA.CLAUSULA_IN WHERE CHAVE = 3"));
        sel.abre();
        QCOMPARE(sel.inteiro(0), 7);
    }

    void conexaoEmprestadaSobrevive()
    {
        teste::BancoDeTeste banco;
        const db::EspecBanco espec = banco.espec();
        {
            QSqlDatabase host = Conexao::abreFisica(espec, "conexao_do_host");
            conexao().anexa("conexao_do_host");
            QVERIFY(conexao().emprestada());
            Query q(QStringLiteral("SELECT 1 FROM DUAL"));
            q.abre();
            QCOMPARE(q.inteiro(0), 1);
            conexao().libera();
            QVERIFY(host.isOpen());
            QSqlQuery ainda(host);
            QVERIFY(ainda.exec("SELECT 1"));
            host.close();
        }
        QSqlDatabase::removeDatabase("conexao_do_host");
        conexao().abre(espec); // the fixture releases its own
    }

    void especInvalida()
    {
        try {
            conexao().abre(EspecBanco::deTexto("postgresql://fulano:segredo123@127.0.0.1:1/nada?connect_timeout=2"));
            QFAIL("abriu um banco inexistente");
        } catch (const Erro& e) {
            QVERIFY2(e.mensagem().contains("postgresql://fulano@127.0.0.1:1/nada"), qPrintable(e.mensagem()));
            QVERIFY(!e.mensagem().contains("segredo123"));
            QVERIFY(e.mensagem().startsWith("Não foi possível abrir o banco de dados"));
        }
        try {
            conexao().abre(EspecBanco::deTexto("/pasta/que/nao/existe/x.db"));
            QFAIL("abriu um arquivo em pasta inexistente");
        } catch (const Erro& e) {
            QVERIFY(e.mensagem().contains("/pasta/que/nao/existe/x.db"));
        }
    }

    // A text that names a server in another form is refused without repeating it
    // (it may hold a password) and creates no file.
    void enderecosNaoSuportados_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("palavras-chave do libpq") << "host=servidor dbname=kelma password=segredo123";
        QTest::newRow("palavra-chave sozinha") << "password=segredo123";
        QTest::newRow("jdbc") << "jdbc:postgresql://servidor/kelma?password=segredo123";
        QTest::newRow("pgsql") << "pgsql:host=servidor;password=segredo123";
        QTest::newRow("uma barra") << "postgresql:/servidor/kelma?password=segredo123";
        QTest::newRow("esquema desconhecido") << "mysql://fulano:segredo123@servidor/kelma";
    }
    void enderecosNaoSuportados()
    {
        QFETCH(QString, texto);
        QTemporaryDir pasta;
        const QString antes = QDir::currentPath();
        QDir::setCurrent(pasta.path());
        try {
            EspecBanco::deTexto(texto);
            QDir::setCurrent(antes);
            QFAIL("aceitou o texto");
        } catch (const Erro& e) {
            QDir::setCurrent(antes);
            QVERIFY2(!e.mensagem().contains("segredo123"), qPrintable(e.mensagem()));
            QVERIFY(e.mensagem().startsWith("Banco de dados não reconhecido"));
        }
        QCOMPARE(QDir(pasta.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    void enderecosAceitos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("postgres");
        QTest::addColumn<QString>("opcoes");
        QTest::newRow("arquivo") << "/dados/apuracao.db" << false << "";
        QTest::newRow("relativo") << "dados/apuracao.db" << false << "";
        QTest::newRow("letra de unidade") << "C:\\dados\\apuracao.db" << false << "";
        QTest::newRow("nome com igual") << "/dados/a=b.db" << false << "";
        QTest::newRow("uri") << "postgresql://fulano:segredo@servidor:5433/kelma" << true << "connect_timeout=10";
        QTest::newRow("uri com tempo") << "postgres://servidor/kelma?connect_timeout=3&sslmode=disable" << true
                                       << "connect_timeout=3;sslmode=disable";
    }
    void enderecosAceitos()
    {
        QFETCH(QString, texto);
        QFETCH(bool, postgres);
        QFETCH(QString, opcoes);
        const EspecBanco e = EspecBanco::deTexto(texto);
        QCOMPARE(e.motor == Motor::PostgreSQL, postgres);
        if (postgres) QCOMPARE(e.opcoes, opcoes);
        else QCOMPARE(e.arquivo, texto);
    }

    void erroDoBancoPropaga()
    {
        teste::BancoDeTeste banco;
        Query q(QStringLiteral("SELECT * FROM KELMA_FIS.NAO_EXISTE"));
        QVERIFY_THROWS_EXCEPTION(ErroBanco, q.abre());
        Query semValor(QStringLiteral("SELECT :x FROM DUAL"));
        QVERIFY_THROWS_EXCEPTION(Erro, semValor.abre());
    }
};

QTEST_GUILESS_MAIN(TstBanco)
#include "tst_banco.moc"
