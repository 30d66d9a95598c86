// KELMA's routines on the engine under test: session company, restrictions,
// error messages, registration formatting, permissions, text-to-number.
#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/suite/Esquema.h"
#include "platform/suite/Rotinas.h"
#include "support/BancoDeTeste.h"

#include <QTest>
#include <memory>

using suite::Rotinas;

namespace {

// The first value of a statement, with its text parameter :t when it has one.
QVariant valorDe(const QString& sql, const QString& texto = QString())
{
    // The text is bound on every call, including calls for statements without :t such as the
    // COUNT(*) ones, so db::Query has to accept a name the statement does not use. The answer is
    // read from column 0.
    db::Query q(sql);
    q.bindTexto(QStringLiteral("t"), texto);
    q.abre();
    return q.valor(0);
}

// The expression for the current user comes from the connection's dialect, so the name is the one
// the engine itself reports. Tests store restriction and permission rows under this name so that
// they apply to the running session.
QString usuario()
{
    db::Query q(QStringLiteral("SELECT %1 FROM DUAL").arg(db::conexao().dialeto().usuario()));
    q.abre();
    return q.texto(0);
}

// Both columns are needed: the error tests below rely on the engine refusing a company without
// RAZAO_SOCIAL and refusing a repeated code.
void insereEmpresa(qint64 codigo, const QString& nome)
{
    db::Query q(QStringLiteral("INSERT INTO KELMA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (:c, :n)"));
    q.bindInteiro(QStringLiteral("c"), codigo);
    q.bindTexto(QStringLiteral("n"), nome);
    q.executa();
}

// The raw text the engine gives for a failing statement.
QString erroBruto(const QString& sql)
{
    // An empty result means the statement succeeded, and its effect then stays in the shared
    // database. Exceptions other than db::ErroBanco pass through to the caller.
    try {
        db::executaSql(sql);
    } catch (const db::ErroBanco& e) {
        return e.tecnica();
    }
    return QString();
}

} // namespace

// One database serves the whole class and Qt Test runs the slots in the order written, so what a
// test leaves behind reaches the later ones. This is why tests that change the schema version, the
// restrictions or the permissions put them back, and why the test of an unset company comes before
// those that set one.
class TstRotinasKelma : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoDeTeste> banco_;

private slots:
    void initTestCase()
    {
        // The engine's name goes to the log so that a failure can be tied to the engine that gave
        // it.
        qInfo() << "motor:" << teste::BancoDeTeste::motor();
        banco_ = std::make_unique<teste::BancoDeTeste>();
        // Later tests count on these two rows: code 1 provokes the duplicate key and code 2 is
        // found again by its name "Outra". The permission test also expects exactly two companies.
        insereEmpresa(1, QStringLiteral("Matriz"));
        insereEmpresa(2, QStringLiteral("Outra"));
    }
    // The database is released here, when the last test ends, without waiting for the test object
    // to be destroyed.
    void cleanupTestCase() { banco_.reset(); }

    // False means there was nothing to install. As the first test, it needs the schema to be in
    // place once BancoDeTeste has been built.
    void segundaInstalacaoNaoMudaNada() { QVERIFY(!suite::Esquema::instala()); }

    // A database left by an older version of the program is completed, not used as it is.
    void versaoAntigaAtualizada()
    {
        // Just the recorded number goes back to 1. The tables stay as installed, so the update
        // runs over objects that already exist and still has to end at VERSAO.
        db::executaSql(QStringLiteral("UPDATE KELMA.VERSAO_ESQUEMA SET VERSAO = 1"));
        suite::Esquema::garante();
        QCOMPARE(suite::Esquema::versaoInstalada(), suite::Esquema::VERSAO);
    }

    void versaoMaisNovaRecusada()
    {
        // 99 serves as a newer version as long as VERSAO stays below it.
        db::executaSql(QStringLiteral("UPDATE KELMA.VERSAO_ESQUEMA SET VERSAO = 99"));
        try {
            suite::Esquema::instala();
            QFAIL("instalou sobre uma versão mais nova");
        } catch (const db::Erro& e) {
            // The message has to name the version found in the database, not just say that it was
            // refused.
            QVERIFY(e.mensagem().contains(QStringLiteral("versão 99")));
        }
        // A refusal must leave the recorded number untouched. It is put back by hand afterwards
        // because the later tests use the same schema.
        QCOMPARE(suite::Esquema::versaoInstalada(), 99);
        db::executaSql(QStringLiteral("UPDATE KELMA.VERSAO_ESQUEMA SET VERSAO = %1").arg(suite::Esquema::VERSAO));
    }

    void empresaDaSessao()
    {
        // This holds only while nothing has set a company on this connection, so no earlier test
        // may call setEmpresa.
        QVERIFY(!Rotinas::empresa().has_value());
        Rotinas::setEmpresa(2);
        QCOMPARE(Rotinas::empresa().value(), 2);
        // The value set through C++ must be the one SQL sees, both selected directly and used as a
        // filter in a WHERE clause, where company 2 gives "Outra".
        QCOMPARE(valorDe(QStringLiteral("SELECT KELMA.PKG_KELMA.GET_EMPRESA AS EMPRESA FROM DUAL")).toLongLong(), 2);
        QCOMPARE(valorDe(QStringLiteral("SELECT RAZAO_SOCIAL FROM KELMA_FIS.EMPRESA "
                                        "WHERE CODIGO_EMPRESA = KELMA.PKG_KELMA.GET_EMPRESA")).toString(),
                 QStringLiteral("Outra"));
        // Bound as a float, as the module's data module does.
        db::Query q(QStringLiteral("SELECT KELMA.PKG_KELMA.SET_EMPRESA(:empresa) FROM DUAL"));
        q.bindFloat(QStringLiteral("empresa"), 1.0);
        // Opening the query is what calls the routine: the company changes from 2 to 1 as a side
        // effect of the SELECT.
        q.abre();
        QCOMPARE(Rotinas::empresa().value(), 1);
    }

    void empresaPorConexao()
    {
        // With a company set here first, a null in the other session shows that the sessions are
        // separate, not that nothing was ever set.
        Rotinas::setEmpresa(1);
        // Another session of the same database does not see this one's company.
        const QString nome = QStringLiteral("outra_sessao");
        {
            QSqlDatabase outra = db::Conexao::abreFisica(banco_->espec(), nome);
            QSqlQuery q(outra);
            // A plain QSqlQuery sends its text as it stands, so the translation to the engine's
            // dialect is done by hand here.
            const QString sql = db::conexao().dialeto().traduz(
                QStringLiteral("SELECT KELMA.PKG_KELMA.GET_EMPRESA FROM DUAL"));
            QVERIFY(q.exec(sql));
            QVERIFY(q.next());
            // A session without a company gives SQL NULL, not 0, which matches the empty optional
            // on the C++ side.
            QVERIFY(q.value(0).isNull());
            outra.close();
        }
        // The inner block has to end first: Qt wants every QSqlDatabase and QSqlQuery of a
        // connection gone before its name is removed.
        QSqlDatabase::removeDatabase(nome);
        QCOMPARE(Rotinas::empresa().value(), 1);
    }

    void restricoesDoUsuario()
    {
        // COALESCE turns the null of a user without a restriction row into 0, so a missing row
        // reads as no restriction.
        const QString sql = QStringLiteral("SELECT COALESCE(KELMA.PKG_KELMA.GET_NO_INSERT, 0), "
                                           "COALESCE(KELMA.PKG_KELMA.GET_NO_UPDATE, 0), "
                                           "COALESCE(KELMA.PKG_KELMA.GET_NO_DELETE, 0) FROM DUAL");
        db::Query q(sql);
        q.abre();
        QCOMPARE(q.inteiro(0) + q.inteiro(1) + q.inteiro(2), 0);
        // The pattern 1, 0, 1 differs from the 0, 0, 0 read before, and its middle value shows
        // that the update flag does not follow the other two.
        db::Query ins(QStringLiteral("INSERT INTO KELMA.RESTRICAO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
                                     "VALUES (:u, 1, 0, 1)"));
        ins.bindTexto(QStringLiteral("u"), usuario());
        ins.executa();
        db::Query q2(sql);
        q2.abre();
        QCOMPARE(q2.inteiro(0), 1);
        QCOMPARE(q2.inteiro(1), 0);
        QCOMPARE(q2.inteiro(2), 1);
        // Emptying the table lifts the restrictions from this user, under whom the later tests go
        // on writing.
        db::executaSql(QStringLiteral("DELETE FROM KELMA.RESTRICAO_USUARIO"));
    }

    void mensagemDeErroDoMotor_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("chave duplicada") << "INSERT INTO KELMA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'x')"
                                         << "Registro duplicado";
        // Code 77 is free, so the missing name is what the engine complains about.
        QTest::newRow("campo obrigatório") << "INSERT INTO KELMA_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (77)"
                                           << "Campo obrigatório";
        // Company 1 exists and 999 does not, so the reference to 999 is the one that breaks.
        QTest::newRow("chave estrangeira")
            << "INSERT INTO KELMA_FIS.FILIAL (ID_FILIAL, CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL, CODIGO_FILIAL) "
               "VALUES (1, 1, 999, 1)"
            << "referência";
    }
    void mensagemDeErroDoMotor()
    {
        QFETCH(QString, sql);
        QFETCH(QString, mensagem);
        const QString bruto = erroBruto(sql);
        QVERIFY2(!bruto.isEmpty(), "o comando deveria falhar");
        const QString traduzida = Rotinas::mensagemErro(bruto);
        // The engine's wording varies, so just a fragment of the translation is required. On
        // failure the output shows the raw text and its translation side by side.
        QVERIFY2(traduzida.contains(mensagem), qPrintable(bruto + QStringLiteral(" -> ") + traduzida));
    }

    // Fixed texts let the messages of several engines be checked whichever one is running.
    void mensagemDeErroDeTextos_data()
    {
        QTest::addColumn<QString>("bruto");
        QTest::addColumn<QString>("mensagem");
        // PostgreSQL also reports a missing parent as a foreign key violation. The words "update
        // or delete on table" mark this as the case of a row that others depend on.
        QTest::newRow("pg exclusão com dependentes")
            << "ERROR: update or delete on table \"empresa\" violates foreign key constraint \"x\" on table \"filial\""
            << "não pode ser excluído";
        QTest::newRow("pg valor longo") << "ERROR:  value too long for type character varying(2)" << "tamanho";
        QTest::newRow("pg conexão perdida") << "server closed the connection unexpectedly\n\tThis probably means"
                                            << "conexão com o banco de dados foi perdida";
        QTest::newRow("sqlite fk") << "FOREIGN KEY constraint failed Unable to fetch row" << "integridade";
        QTest::newRow("sqlite ocupado") << "database is locked" << "ocupado";
        QTest::newRow("oracle duplicado") << "ORA-00001: unique constraint (KELMA.PK) violated" << "Registro duplicado";
        // The % and _ are wildcards in SQL LIKE, so this row also shows that an unknown text comes
        // back with them intact.
        QTest::newRow("desconhecido volta igual") << "Algo estranho: 100% _sem_ padrão" << "Algo estranho: 100% _sem_ padrão";
    }
    void mensagemDeErroDeTextos()
    {
        QFETCH(QString, bruto);
        QFETCH(QString, mensagem);
        const QString traduzida = Rotinas::mensagemErro(bruto);
        QVERIFY2(traduzida.contains(mensagem), qPrintable(traduzida));
        // Containing the text would still allow additions around it, so a row that expects its own
        // input back is held to exact equality.
        if (mensagem == bruto) QCOMPARE(traduzida, bruto);
    }

    void formatacao_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("entrada");
        // A default QVariant stands for an expected NULL, a double for a number and anything else
        // for text. The test method picks its comparison from this.
        QTest::addColumn<QVariant>("esperado");
        const QString cnpj = QStringLiteral("SELECT KELMA.FORMATA_CNPJ(:t) FROM DUAL");
        const QString cpf = QStringLiteral("SELECT KELMA.FORMATA_CPF(:t) FROM DUAL");
        QTest::newRow("cnpj") << cnpj << "11222333000181" << QVariant("11.222.333/0001-81");
        QTest::newRow("cnpj já pontuado") << cnpj << "11.222.333/0001-81" << QVariant("11.222.333/0001-81");
        // Three digits cannot fill the pattern, so the text returns as it came instead of being
        // padded or refused.
        QTest::newRow("cnpj curto volta igual") << cnpj << "123" << QVariant("123");
        QTest::newRow("cnpj nulo") << cnpj << "" << QVariant();
        QTest::newRow("cpf") << cpf << "12345678909" << QVariant("123.456.789-09");
        QTest::newRow("cpf pontuado") << cpf << "123.456.789-09" << QVariant("123.456.789-09");
        const QString ie = QStringLiteral("SELECT KELMA.FORMATA_RG_INSCRICAO(:t, 'J', 'SP') FROM DUAL");
        QTest::newRow("ie sp") << ie << "110042490114" << QVariant("110.042.490.114");
        QTest::newRow("ie isento") << ie << "isento" << QVariant("ISENTO");
        QTest::newRow("ie de tamanho estranho") << ie << "12345" << QVariant("12345");
        QTest::newRow("rg de pessoa física")
            << "SELECT KELMA.FORMATA_RG_INSCRICAO(:t, 'F', 'SP') FROM DUAL" << "12.345.678-9" << QVariant("12.345.678-9");
        // The state is given in lower case and must still be recognised. The 13 digits are grouped
        // 3, 3, 3 and 4: 062.307.904/0081.
        QTest::newRow("ie mg") << "SELECT KELMA.FORMATA_RG_INSCRICAO(:t, 'J', 'mg') FROM DUAL" << "0623079040081"
                               << QVariant("062.307.904/0081");
        const QString so = QStringLiteral("SELECT KELMA.SO_NUMERO(:t) FROM DUAL");
        QTest::newRow("só número") << so << "11.222.333/0001-81" << QVariant("11222333000181");
        QTest::newRow("só número sem dígitos") << so << "abc" << QVariant();
        const QString num = QStringLiteral("SELECT KELMA_FIS.SAFE_TO_NUMBER(:t) FROM DUAL");
        QTest::newRow("número inteiro") << num << "93" << QVariant(93.0);
        // Comma and point both serve as the decimal separator, and the next row adds spaces around
        // the number. Text that is no number, such as 1.2.3, gives NULL and not an error.
        QTest::newRow("número com vírgula") << num << "166,03" << QVariant(166.03);
        QTest::newRow("número com ponto") << num << " 166.03 " << QVariant(166.03);
        QTest::newRow("negativo") << num << "-5" << QVariant(-5.0);
        QTest::newRow("não é número") << num << "A.01" << QVariant();
        QTest::newRow("dois pontos") << num << "1.2.3" << QVariant();
        QTest::newRow("vazio") << num << "" << QVariant();
    }
    void formatacao()
    {
        QFETCH(QString, sql);
        QFETCH(QString, entrada);
        QFETCH(QVariant, esperado);
        const QVariant v = valorDe(sql, entrada);
        if (!esperado.isValid()) {
            QVERIFY2(v.isNull(), qPrintable(v.toString()));
        } else if (esperado.typeId() == QMetaType::Double) {
            // A null converts to 0.0, so it is ruled out before the numbers are compared.
            QVERIFY(!v.isNull());
            QCOMPARE(v.toDouble(), esperado.toDouble());
        } else {
            QCOMPARE(v.toString(), esperado.toString());
        }
    }

    void permissaoDeEmpresa()
    {
        const QString visiveis = QStringLiteral(
            "SELECT COUNT(*) FROM KELMA_FIS.EMPRESA WHERE CODIGO_EMPRESA IN "
            "(SELECT CODIGO_EMPRESA FROM KELMA.EMPRESAS_PERMITIDAS)");
        // With no row for this user in USUARIO_EMPRESA, both companies are visible.
        QCOMPARE(valorDe(visiveis).toLongLong(), 2);
        db::Query ins(QStringLiteral("INSERT INTO KELMA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES (:u, 2)"));
        ins.bindTexto(QStringLiteral("u"), usuario());
        ins.executa();
        // The first permission row turns the view into a list of what is allowed: with a row for
        // company 2 alone, the count drops from 2 to 1 and company 1 is refused.
        QCOMPARE(valorDe(visiveis).toLongLong(), 1);
        QCOMPARE(valorDe(QStringLiteral("SELECT KELMA.PERMISSAO_EMPRESA(1) FROM DUAL")).toLongLong(), 0);
        QCOMPARE(valorDe(QStringLiteral("SELECT KELMA.PERMISSAO_EMPRESA(2) FROM DUAL")).toLongLong(), 1);
        db::executaSql(QStringLiteral("DELETE FROM KELMA.USUARIO_EMPRESA"));
    }

    void inconsistencias()
    {
        db::Query pend(QStringLiteral(
            "INSERT INTO KELMA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE (USUARIO, CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, "
            "DOCUMENTO, DESCRICAO_ERRO) VALUES (:u, 1, :d, '10', 'NF', '123', 'Conta sem contrapartida')"));
        pend.bindTexto(QStringLiteral("u"), usuario());
        pend.bindData(QStringLiteral("d"), QDate(2023, 5, 2));
        pend.executa();
        // Saving copies this user's pending row to the final table, description included.
        Rotinas::gravaInconsistencia();
        QCOMPARE(valorDe(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.INCONSISTENCIA_CONTABILIZACAO")).toLongLong(), 1);
        QCOMPARE(valorDe(QStringLiteral("SELECT DESCRICAO_ERRO FROM KELMA_FIS.INCONSISTENCIA_CONTABILIZACAO")).toString(),
                 QStringLiteral("Conta sem contrapartida"));
        Rotinas::zeraInconsistencia();
        // The final table is cleared by hand so that a second save shows whether the pending rows
        // are gone. If any were left, the count would be 1 again.
        db::executaSql(QStringLiteral("DELETE FROM KELMA_FIS.INCONSISTENCIA_CONTABILIZACAO"));
        Rotinas::gravaInconsistencia();
        QCOMPARE(valorDe(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.INCONSISTENCIA_CONTABILIZACAO")).toLongLong(), 0);
    }

    void parametrosNls()
    {
        Rotinas::setNlsParameters();
        // The second call checks that the settings can be applied again in the same session. The
        // test passes if neither call throws.
        Rotinas::setNlsParameters();
    }
};

// No window is created, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TstRotinasKelma)
#include "tst_rotinas_kelma.moc"
