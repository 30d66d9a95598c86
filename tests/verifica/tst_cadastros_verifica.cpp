// The rules that need the suite's registries (municipalities, the referential chart): checked
// against the tables of the database when one is given, and not at all without it.
#include "platform/db/Query.h"
#include "support/BancoDeTeste.h"
#include "verifica/Cadastros.h"
#include "verifica/Verificador.h"

#include <QFile>
#include <QSet>
#include <QtTest>
#include <memory>

namespace {

QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) qFatal("sem o arquivo %s", qPrintable(caminho));
    return f.readAll();
}

QByteArray arquivo(const QString& nome)
{
    return le(nome.startsWith(QLatin1String("ecd")) ? QStringLiteral(PASTA_ESPERADOS_ECD "/") + nome
                                                     : QStringLiteral(PASTA_ESPERADOS_ECF "/") + nome);
}

qint64 conta(const QString& sql, const QString& texto = {})
{
    db::Query q(sql);
    if (q.temParametro(QStringLiteral("t"))) q.bindTexto(QStringLiteral("t"), texto);
    q.abre();
    return q.inteiro(0);
}

// The problems of the file on the given records (all when empty), with and without registries.
QStringList problemas(const QByteArray& bytes, verifica::Cadastros* cadastros, const QSet<QString>& registros)
{
    QStringList r;
    verifica::verificaBytes(bytes, {}, [&](const verifica::Problema& p) {
        if (registros.isEmpty() || registros.contains(p.registro)) r << p.mensagem();
    }, 10, cadastros);
    return r;
}

} // namespace

class TstCadastrosVerifica : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoDeTeste> banco_;

private slots:
    // The registries hold the generated files' municipality and every referential account they
    // name, and one account whose validity ended before their year.
    void initTestCase()
    {
        qInfo() << "motor:" << teste::BancoDeTeste::motor();
        banco_ = std::make_unique<teste::BancoDeTeste>();
        if (conta(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIN.CIDADE WHERE CODIGO_MUNICIPIO_IBGE = 3550308")) == 0)
            db::executaSql(QStringLiteral("INSERT INTO KELMA_FIN.CIDADE (ID_CIDADE, NOME, UF, CODIGO_MUNICIPIO_IBGE)"
                                          " VALUES (900001, 'SÃO PAULO', 'SP', 3550308)"));
        db::Query insere(QStringLiteral("INSERT INTO KELMA_FIS.PLANO_CONTAS_REFERENCIAL (ID_PLANO_CONTAS_REFERENCIAL, CODIGO,"
                                        " DESCRICAO, TIPO, DATA_INICIO_VALIDADE, DATA_FIM_VALIDADE) VALUES (:id, :c, 'Conta', 'A', :ini, :fim)"));
        qint64 id = 900000;
        const auto referencial = [&](const QString& codigo, const QDate& fim) {
            if (conta(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.PLANO_CONTAS_REFERENCIAL WHERE TRIM(CODIGO) = :t"), codigo) > 0) return;
            insere.bindInteiro(QStringLiteral("id"), ++id);
            insere.bindTexto(QStringLiteral("c"), codigo);
            insere.bindData(QStringLiteral("ini"), QDate(2014, 1, 1));
            if (fim.isValid()) insere.bindData(QStringLiteral("fim"), fim);
            else insere.bindNulo(QStringLiteral("fim"), db::TipoParametro::Data);
            insere.executa();
        };
        for (const char* nome : {"ecd_G.txt", "ecf_0011.txt"})
            for (const QByteArray& linha : arquivo(QLatin1String(nome)).split('\n'))
                if (linha.startsWith("|I051|") || linha.startsWith("|J051|")) referencial(QString::fromLatin1(linha.split('|').value(3)), {});
        referencial(QStringLiteral("1.01.01.01.09"), QDate(2019, 12, 31));
    }
    void cleanupTestCase() { banco_.reset(); }

    // One change each to a generated file: the message it gives with the registries (none: the
    // file checks clean) and, without them, always none.
    void comEsemCadastro_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("de");
        QTest::addColumn<QByteArray>("para");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("ECD como gerada") << "ecd_G.txt" << QByteArray() << QByteArray() << QString();
        QTest::newRow("ECD: município desconhecido") << "ecd_G.txt" << QByteArray("|3550308|") << QByteArray("|3550309|")
            << "linha 1, registro 0000, campo COD_MUN: município 3550309 não consta da tabela de municípios (REGRA_TABELA_MUNICIPIO)";
        QTest::newRow("ECD: conta referencial desconhecida") << "ecd_G.txt" << QByteArray("|I051||1.01.01.01.01|")
            << QByteArray("|I051||1.01.01.01.99|") << "linha %1, registro I051, campo COD_CTA_REF: conta \"1.01.01.01.99\" não consta "
                                                      "do plano de contas referencial (REGRA_NAO_EXISTE_COD_CTA_PAD)";
        QTest::newRow("ECD: conta referencial vencida") << "ecd_G.txt" << QByteArray("|I051||1.01.01.01.01|")
            << QByteArray("|I051||1.01.01.01.09|") << "linha %1, registro I051, campo COD_CTA_REF: conta referencial \"1.01.01.01.09\" "
                                                      "sem validade no período do arquivo (01/01/2023 a 31/12/2023) (REGRA_VALIDADE_COD_CTA_PAD)";
        QTest::newRow("ECF como gerada") << "ecf_0011.txt" << QByteArray() << QByteArray() << QString();
        QTest::newRow("ECF: município desconhecido") << "ecf_0011.txt" << QByteArray("|SP|3550308|") << QByteArray("|SP|3550309|")
            << "linha %1, registro 0030, campo COD_MUN: município 3550309 não consta da tabela de municípios";
        QTest::newRow("ECF: conta referencial desconhecida") << "ecf_0011.txt" << QByteArray("|J051||2.03.01.01.01|")
            << QByteArray("|J051||2.03.01.01.99|") << "linha %1, registro J051, campo COD_CTA_REF: conta \"2.03.01.01.99\" não consta "
                                                      "do plano de contas referencial";
    }
    void comEsemCadastro()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, de);
        QFETCH(QByteArray, para);
        QFETCH(QString, mensagem);
        QByteArray bytes = arquivo(nome);
        int linha = 0;
        if (!de.isEmpty()) {
            const qsizetype onde = bytes.indexOf(de);
            QVERIFY2(onde >= 0, de.constData());
            bytes.replace(onde, de.size(), para);
            linha = int(bytes.left(onde).count('\n')) + 1;
        }
        // The ECF generated for the tests carries faults of its own elsewhere: only these records count there.
        const QSet<QString> registros = nome.startsWith(QLatin1String("ecf")) ? QSet<QString>{"0030", "J051"} : QSet<QString>{};
        verifica::CadastrosDoBanco cadastros;
        QCOMPARE(problemas(bytes, &cadastros, registros), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem.arg(linha)});
        QCOMPARE(problemas(bytes, nullptr, registros), QStringList{});
    }
};

QTEST_MAIN(TstCadastrosVerifica)
#include "tst_cadastros_verifica.moc"
