// The shared database routines on a real engine, and the plain rules beside them
// (session parameters, the clock guard, Iif).
#include "platform/db/Conexao.h"
#include "platform/db/Dataset.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/suite/RotinasBanco.h"
#include "support/BancoDeTeste.h"

#include <QBuffer>
#include <QTest>

using namespace suite;

namespace {

// Runs the shared routines against a real database and compares their answers with rows the tests
// insert themselves. Slots that need data open a BancoDeTeste as a local variable, which has to
// stay alive until the slot ends, and fill it through the small insert helpers. Errors are checked
// by their text, which mensagemDe extracts from the exception. The slots for session parameters in
// text form, clock tolerance and Iif call plain functions and open no database.
void empresa(qint64 codigo, const QString& nome)
{
    db::Query q(QStringLiteral("INSERT INTO KELMA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (:c, :n)"));
    q.bindInteiro(QStringLiteral("c"), codigo);
    q.bindTexto(QStringLiteral("n"), nome);
    q.executa();
}

// matriz is the company that owns the link and empresaFilial the company placed under it. The :id
// parameter appears twice in the statement and is bound once, so CODIGO_FILIAL repeats the link's
// own number. COLIGADA is left unset, and a test that needs an affiliate updates it afterwards.
void filial(qint64 id, qint64 matriz, qint64 empresaFilial)
{
    db::Query q(QStringLiteral("INSERT INTO KELMA_FIS.FILIAL (ID_FILIAL, CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL, CODIGO_FILIAL) "
                               "VALUES (:id, :m, :f, :id)"));
    q.bindInteiro(QStringLiteral("id"), id);
    q.bindInteiro(QStringLiteral("m"), matriz);
    q.bindInteiro(QStringLiteral("f"), empresaFilial);
    q.executa();
}

qint64 contaClausula(int chave)
{
    db::Query q(QStringLiteral("SELECT COUNT(*) FROM KELMA.CLAUSULA_IN WHERE CHAVE = :c"));
    q.bindInteiro(QStringLiteral("c"), chave);
    q.abre();
    return q.inteiro(0);
}

// Catches db::Erro alone, so an exception of another type still fails the test. When nothing is
// thrown it returns a marker that matches no expected message, and the failed comparison then
// shows that the error never came.
QString mensagemDe(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const db::Erro& e) {
        return e.mensagem();
    }
    return QStringLiteral("<nenhum erro>");
}

} // namespace

// A slot ending in _data supplies rows to the slot of the same name, which Qt Test calls once per
// row. A body that opens its own BancoDeTeste therefore does so again for each row.
class TstRotinas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qInfo() << "motor:" << teste::BancoDeTeste::motor(); }

    void nomeEmpresa()
    {
        teste::BancoDeTeste banco;
        empresa(5, QStringLiteral("Comércio Ação & filhos ltda"));
        // Zero and negative codes mean no particular company and give a fixed label, although no
        // such row exists.
        QCOMPARE(NomeEmpresa(0), QStringLiteral("<Todas>"));
        QCOMPARE(NomeEmpresa(-3), QStringLiteral("<Todas>"));
        // An unknown code is not an error. QString compares null and empty as equal, so this
        // accepts either.
        QCOMPARE(NomeEmpresa(99), QString());
        // Only a-z become capitals; accented letters stay as they are.
        QCOMPARE(NomeEmpresa(5), QStringLiteral("COMéRCIO AçãO & FILHOS LTDA"));
    }

    void empresaAtualELogotipo()
    {
        teste::BancoDeTeste banco;
        empresa(1, QStringLiteral("Matriz"));
        empresa(2, QStringLiteral("Sem logo"));
        // Width and height differ, so a swapped size would be noticed. BMP keeps the pixels
        // exactly, which allows the plain comparison with red below.
        QImage imagem(4, 3, QImage::Format_RGB32);
        imagem.fill(Qt::red);
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(imagem.save(&buffer, "BMP"));
        db::Query grava(QStringLiteral("UPDATE KELMA_FIS.EMPRESA SET LOGOTIPO = :l WHERE CODIGO_EMPRESA = 1"));
        grava.bindBlob(QStringLiteral("l"), bmp);
        grava.executa();

        // The current company is chosen inside the database session. EmpresaAtual and
        // LogotipoEmpresa take no argument and must follow this call.
        db::executaSql(QStringLiteral("SELECT KELMA.PKG_KELMA.SET_EMPRESA(1) FROM DUAL"));
        QCOMPARE(EmpresaAtual().toLongLong(), 1);
        const QImage logo = LogotipoEmpresa();
        QCOMPARE(logo.size(), QSize(4, 3));
        QCOMPARE(QColor(logo.pixel(0, 0)), QColor(Qt::red));

        db::executaSql(QStringLiteral("SELECT KELMA.PKG_KELMA.SET_EMPRESA(2) FROM DUAL"));
        QCOMPARE(EmpresaAtual().toLongLong(), 2);
        QVERIFY(LogotipoEmpresa().isNull());
        // Stores bytes that are not a picture. The cast uses the blob type of the dialect in use,
        // so the same statement serves the engines the suite runs on.
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.EMPRESA SET LOGOTIPO = CAST('nao e imagem' AS %1) WHERE CODIGO_EMPRESA = 2")
                           .arg(db::conexao().dialeto().tipoBlob()));
        QVERIFY2(LogotipoEmpresa().isNull(), "uma figura ilegível não é erro");
    }

    // Company 2 is a plain branch of 1, company 1 is also registered as a branch of itself, and
    // company 4 appears only as an owner. All but 2 must resolve to themselves.
    void empresaMatriz()
    {
        teste::BancoDeTeste banco;
        empresa(1, QStringLiteral("Matriz"));
        empresa(2, QStringLiteral("Filial"));
        empresa(3, QStringLiteral("Independente"));
        empresa(4, QStringLiteral("Holding"));
        filial(10, 1, 1);
        filial(11, 1, 2);
        // 1 is an affiliate of 4 and 3 of 1: an affiliate stays a head office of its own.
        filial(12, 4, 1);
        filial(13, 1, 3);
        // Without this mark, links 12 and 13 look just like link 11, which is the one that sends
        // company 2 to company 1.
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.FILIAL SET COLIGADA = 1 WHERE ID_FILIAL IN (12, 13)"));
        QCOMPARE(EmpresaMatriz(1), 1);
        QCOMPARE(EmpresaMatriz(2), 1);
        QCOMPARE(EmpresaMatriz(3), 3);
        QCOMPARE(EmpresaMatriz(4), 4);
        // A company that is not registered gives 0, not its own code.
        QCOMPARE(EmpresaMatriz(77), 0);
    }

    // The arguments are the table, the wanted column, the key column, an extra condition and the
    // key value. Companies 8 and 9 share a name on purpose, to get a key with two matches.
    void buscaValor()
    {
        teste::BancoDeTeste banco;
        empresa(7, QStringLiteral("Primeira"));
        empresa(8, QStringLiteral("Segunda"));
        empresa(9, QStringLiteral("Segunda"));
        QCOMPARE(BuscaValor(QStringLiteral("KELMA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"),
                            QString(), 8).toString(),
                 QStringLiteral("Segunda"));
        QVERIFY(BuscaValor(QStringLiteral("KELMA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"),
                           QString(), 10).isNull());
        // The name alone matches 8 and 9, and the extra condition leaves 8.
        QCOMPARE(BuscaValor(QStringLiteral("KELMA_FIS.EMPRESA"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                            QStringLiteral("CODIGO_EMPRESA < 9"), QStringLiteral("Segunda")).toLongLong(),
                 8);
        // Two rows match: the first one read counts.
        const qint64 v = BuscaValor(QStringLiteral("KELMA_FIS.EMPRESA"), QStringLiteral("CODIGO_EMPRESA"),
                                    QStringLiteral("RAZAO_SOCIAL"), QString(), QStringLiteral("Segunda")).toLongLong();
        // No order is requested, so the engine may return either row first.
        QVERIFY(v == 8 || v == 9);
        // Table and column names cannot be bound as parameters and become part of the statement,
        // so a name with anything else in it is refused, and the message quotes it whole.
        QCOMPARE(mensagemDe([] {
                     BuscaValor(QStringLiteral("KELMA_FIS.EMPRESA; DROP TABLE X"), QStringLiteral("RAZAO_SOCIAL"),
                                QStringLiteral("CODIGO_EMPRESA"), QString(), 1);
                 }),
                 QStringLiteral("Nome inválido na consulta: \"KELMA_FIS.EMPRESA; DROP TABLE X\"."));
    }

    void sequenciaUsuarioERelogio()
    {
        teste::BancoDeTeste banco;
        // The blanks around the name have to be trimmed. The next call uses the bare name and must
        // continue the same sequence, exactly one higher.
        const double a = ProximaSequencia(QStringLiteral("  KELMA_FIS.SQ_APURACAO_CONTABIL "));
        QCOMPARE(ProximaSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_CONTABIL")), a + 1);
        QCOMPARE(mensagemDe([] { ProximaSequencia(QStringLiteral("  KELMA_FIS.SQ_NAO_EXISTE  ")); }),
                 QStringLiteral("Sequence KELMA_FIS.SQ_NAO_EXISTE não existe!"));
        QVERIFY(!UsuarioBanco().isEmpty());
        // The server's clock comes in the workstation's time zone on both engines.
        const qint64 diferenca = QDateTime::currentDateTime().secsTo(DataHoraServidor());
        // The difference is positive when the server is ahead. A time zone mix-up of one hour
        // would show as 3600 seconds, far outside the minute allowed for slow calls.
        QVERIFY2(qAbs(diferenca) < 60, qPrintable(QString::number(diferenca)));
    }

    // coluna names the one column of CLAUSULA_IN that should receive the value. esperado is text
    // for all types and is converted according to that column.
    void clausulaIn_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("int") << QVariant(int(42)) << "NUMERO" << "42";
        // 2 to the 40th is 1099511627776, which does not fit in 32 bits, so a narrowing conversion
        // on the way would show.
        QTest::newRow("inteiro de 64 bits") << QVariant(qint64(1) << 40) << "NUMERO" << "1099511627776";
        QTest::newRow("short") << QVariant::fromValue<short>(7) << "NUMERO" << "7";
        // 200 is above the signed 8-bit range and would come back as -56 if the byte were taken as
        // signed. It must also be stored as a number, not as a character.
        QTest::newRow("byte") << QVariant::fromValue<uchar>(200) << "NUMERO" << "200";
        QTest::newRow("double") << QVariant(1234.5) << "NUMERO" << "1234.5";
        QTest::newRow("float") << QVariant(0.25f) << "NUMERO" << "0.25";
        QTest::newRow("data") << QVariant(QDate(2023, 12, 31)) << "DATA" << "2023-12-31";
        // The time of day is dropped: the body later looks this row up by equality with the bare
        // date.
        QTest::newRow("data e hora") << QVariant(QDateTime(QDate(2024, 2, 29), QTime(13, 5))) << "DATA" << "2024-02-29";
        QTest::newRow("texto") << QVariant(QStringLiteral("1.1.01")) << "CARACTER" << "1.1.01";
        QTest::newRow("texto de 8 bits") << QVariant(QByteArray("2.03")) << "CARACTER" << "2.03";
    }
    void clausulaIn()
    {
        QFETCH(QVariant, valor);
        QFETCH(QString, coluna);
        QFETCH(QString, esperado);
        teste::BancoDeTeste banco;
        InsereClausulaIn(3, valor);
        // A row under another key, there to show that LimpaClausulaIn(3) removes key 3 and nothing
        // else.
        InsereClausulaIn(4, 1);
        db::Query q(QStringLiteral("SELECT NUMERO, DATA, CARACTER FROM KELMA.CLAUSULA_IN WHERE CHAVE = 3"));
        q.abre();
        QVERIFY(!q.eof());
        // A value fills exactly one column, and the other two must stay null.
        for (const QString& c : {QStringLiteral("NUMERO"), QStringLiteral("DATA"), QStringLiteral("CARACTER")}) {
            if (c != coluna) QVERIFY2(q.nulo(c), qPrintable(c));
        }
        if (coluna == QStringLiteral("NUMERO")) QCOMPARE(q.numero(coluna), esperado.toDouble());
        else if (coluna == QStringLiteral("DATA")) QCOMPARE(q.data(coluna), QDate::fromString(esperado, Qt::ISODate));
        else QCOMPARE(q.texto(coluna), esperado);

        if (coluna == QStringLiteral("DATA")) {
            // A date lands as a date: it matches a typed date and compares in date order.
            db::Query d(QStringLiteral("SELECT COUNT(*) FROM KELMA.CLAUSULA_IN WHERE CHAVE = 3 AND DATA = :d AND DATA > :antes"));
            d.bindData(QStringLiteral("d"), QDate::fromString(esperado, Qt::ISODate));
            d.bindData(QStringLiteral("antes"), QDate(2023, 2, 1));
            d.abre();
            QCOMPARE(d.inteiro(0), 1);
        }
        LimpaClausulaIn(3);
        QCOMPARE(contaClausula(3), 0);
        QCOMPARE(contaClausula(4), 1);
    }

    void clausulaInRecusaOutrosTipos_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::newRow("vazio") << QVariant();
        // This variant has the text type but holds no value. It is refused although text itself is
        // accepted.
        QTest::newRow("nulo") << QVariant(QMetaType(QMetaType::QString));
        // A QVariant would convert a boolean to a number without complaint, so the routine must
        // look at the type and not at whether it converts.
        QTest::newRow("lógico") << QVariant(true);
        QTest::newRow("lista") << QVariant(QStringList{QStringLiteral("a")});
        QTest::newRow("hora") << QVariant(QTime(10, 0));
    }
    void clausulaInRecusaOutrosTipos()
    {
        QFETCH(QVariant, valor);
        teste::BancoDeTeste banco;
        QCOMPARE(mensagemDe([&] { InsereClausulaIn(3, valor); }), QStringLiteral("Tipo de dado inválido!"));
        // The refusal must come before anything is written.
        QCOMPARE(contaClausula(3), 0);
    }

    // Follows one dataset through its states: closed, browsing, editing, cancelled, inserting, and
    // inserting into an empty result. An unchanged record must answer false in each.
    void registroAlterado()
    {
        teste::BancoDeTeste banco;
        const db::Dialect& d = db::conexao().dialeto();
        db::executaSql(QStringLiteral("CREATE TABLE KELMA_FIS.TESTE_REGISTRO (ID %1, NOME VARCHAR(30), DATA %2, FOTO %3)")
                           .arg(d.tipoInteiro(), d.tipoData(), d.tipoBlob()));
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.TESTE_REGISTRO (ID, NOME, DATA) VALUES (1, 'A', '2024-01-31')"));
        QVERIFY(!RegistroAlterado(nullptr));
        db::Dataset ds;
        ds.sql(QStringLiteral("SELECT ID, NOME, DATA, FOTO FROM KELMA_FIS.TESTE_REGISTRO WHERE ID = :id ORDER BY ID"));
        ds.bind(QStringLiteral("id"), db::TipoParametro::Inteiro, 1);
        QVERIFY2(!RegistroAlterado(&ds), "consulta fechada");
        ds.abre();
        // DATA and FOTO are given their types after opening. FOTO matters most, because a blob is
        // judged differently from the fields compared as text.
        ds.defineTipoCampo(QStringLiteral("DATA"), db::TipoParametro::Data);
        ds.defineTipoCampo(QStringLiteral("FOTO"), db::TipoParametro::Blob);
        QVERIFY(!RegistroAlterado(&ds));

        ds.edita();
        QVERIFY(!RegistroAlterado(&ds));
        ds.defineValor(QStringLiteral("NOME"), QStringLiteral("B"));
        QVERIFY(RegistroAlterado(&ds));
        // The comparison is with the original value, not with a flag set on assignment, so putting
        // A back makes the record unchanged again.
        ds.defineValor(QStringLiteral("NOME"), QStringLiteral("A"));
        QVERIFY2(!RegistroAlterado(&ds), "alterado e desfeito: os textos são iguais");
        // For the blob it is enough that it was assigned during this edit.
        ds.defineValor(QStringLiteral("FOTO"), QByteArray("\x01\x02", 2));
        QVERIFY2(RegistroAlterado(&ds), "objeto grande modificado nesta edição");
        ds.cancela();
        QVERIFY(!RegistroAlterado(&ds));

        ds.insere();
        QVERIFY2(!RegistroAlterado(&ds), "registro novo com todos os campos nulos");
        ds.defineValor(QStringLiteral("DATA"), QDate(2024, 3, 1));
        QVERIFY(RegistroAlterado(&ds));
        ds.cancela();

        // A new record in an empty list is still a record.
        ds.bind(QStringLiteral("id"), db::TipoParametro::Inteiro, 99);
        // No row has ID 99, so the list comes back empty, and the insert that follows starts with
        // no current record.
        ds.reabre();
        QVERIFY(ds.vazio());
        ds.insere();
        ds.defineValor(QStringLiteral("ID"), 2);
        QVERIFY(RegistroAlterado(&ds));
    }

    // Parameters are NAME=value lines separated by CR LF. Both readers fall back to 1 when the
    // name is absent, the value is empty or it is not a number.
    void parametrosDaSessao_data()
    {
        QTest::addColumn<QString>("parametros");
        QTest::addColumn<int>("idioma");
        QTest::addColumn<double>("empresa");
        QTest::newRow("inglês") << "SERVER NAME=kelma\r\nLANGUAGE=3\r\nDEFAULT COMPANY=12" << 3 << 12.0;
        QTest::newRow("letras") << "LANGUAGE=abc\r\nDEFAULT COMPANY=x" << 1 << 1.0;
        QTest::newRow("sem linhas") << "" << 1 << 1.0;
        // The name is matched without regard to case, and 7 is returned as it stands: this
        // function does no range check.
        QTest::newRow("fora da faixa") << "language=7" << 7 << 1.0;
        QTest::newRow("vazio") << "LANGUAGE=\r\nDEFAULT COMPANY=" << 1 << 1.0;
    }
    void parametrosDaSessao()
    {
        QFETCH(QString, parametros);
        QFETCH(int, idioma);
        QFETCH(double, empresa);
        QCOMPARE(IdiomaDosParametros(parametros), idioma);
        QCOMPARE(EmpresaPadraoDosParametros(parametros), empresa);
    }

    void leParametrosSessao()
    {
        teste::BancoDeTeste banco;
        db::Query ins(QStringLiteral("INSERT INTO KELMA.KELMA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:n, :v, :o)"));
        // The third value is the position in the result, not the insertion order: DEFAULT COMPANY
        // has 1 and comes out first. The *BDE* marker is removed wherever it occurs, so
        // *BDE*USER*BDE*NAME becomes USERNAME.
        const QList<std::tuple<QString, QString, int>> linhas{
            {QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3"), 2},
            {QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("5"), 1},
            {QStringLiteral("*BDE*USER*BDE*NAME"), QStringLiteral("ana"), 3},
            {QStringLiteral("OUTRO"), QStringLiteral("fica"), 4}};
        for (const auto& [n, v, o] : linhas) {
            ins.bindTexto(QStringLiteral("n"), n);
            ins.bindTexto(QStringLiteral("v"), v);
            ins.bindInteiro(QStringLiteral("o"), o);
            ins.executa();
        }
        QCOMPARE(LeParametrosSessao(), QStringLiteral("DEFAULT COMPANY=5\r\nLANGUAGE=3\r\nUSERNAME=ana"));
        // Reading consumes the marked rows and leaves the others. That is why the second read
        // below returns an empty text.
        db::Query resto(QStringLiteral("SELECT NAME FROM KELMA.KELMA_SESSION"));
        resto.abre();
        QCOMPARE(resto.texto(0), QStringLiteral("OUTRO"));
        QVERIFY(!resto.proximo());
        QCOMPARE(LeParametrosSessao(), QString());
    }

    // The limit of 0.125 day is 86400 x 0.125 = 10800 seconds, or three hours. It is inclusive and
    // the same in both directions.
    void relogios_data()
    {
        QTest::addColumn<qint64>("servidorMenosLocalSeg");
        QTest::addColumn<bool>("compativeis");
        QTest::newRow("iguais") << qint64(0) << true;
        QTest::newRow("servidor 0,125 dia adiante") << qint64(10800) << true;
        QTest::newRow("servidor 0,125 dia atrás") << qint64(-10800) << true;
        QTest::newRow("um segundo além, adiante") << qint64(10801) << false;
        QTest::newRow("um segundo além, atrás") << qint64(-10801) << false;
    }
    void relogios()
    {
        QFETCH(qint64, servidorMenosLocalSeg);
        QFETCH(bool, compativeis);
        // Starting at 23:00 on the last day of June, three hours ahead is 02:00 on 1 July, so the
        // comparison must use the full date and time and not the hour alone.
        const QDateTime local(QDate(2024, 6, 30), QTime(23, 0));
        QCOMPARE(RelogiosCompativeis(local.addSecs(servidorMenosLocalSeg), local), compativeis);
    }

    // The condition is a variant: booleans, numbers (0 is false) and the text True are understood,
    // while other text and a null condition raise db::Erro.
    void iif()
    {
        QCOMPARE(Iif(true, 1, QStringLiteral("b")), QVariant(1));
        QCOMPARE(Iif(0, 1, QStringLiteral("b")), QVariant(QStringLiteral("b")));
        QCOMPARE(Iif(QStringLiteral("True"), 1, 2), QVariant(1));
        QCOMPARE(mensagemDe([] { Iif(QStringLiteral("talvez"), 1, 2); }),
                 QStringLiteral("Não foi possível converter \"talvez\" em um valor lógico."));
        QVERIFY_THROWS_EXCEPTION(db::Erro, Iif(QVariant(), 1, 2));
    }
};

// Unlike the guiless suites, this one gets a GUI application when Qt Gui is linked in; it works
// with QImage.
QTEST_MAIN(TstRotinas)
#include "tst_rotinas.moc"
