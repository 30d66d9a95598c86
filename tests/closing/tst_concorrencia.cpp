// Two users at once on one closing: a reopening or an edit while its ECD is being
// written, two generations aimed at one file. The other user is a real second
// process (the built `apuracao`) or a second connection.
#include "FixtureApuracao.h"
#include "cli/Comandos.h"
#include "closing/RegrasApuracao.h"
#include "ecd/ApuracaoEcd.h"
#include "ecd/GeradorEcd.h"
#include "platform/db/Conexao.h"
#include "platform/db/Dataset.h"
#include "platform/db/Erro.h"
#include "platform/db/Gravacao.h"
#include "platform/db/Query.h"
#include "platform/host/Host.h"
#include "platform/suite/Demo.h"
#include "platform/suite/RotinasBanco.h"
#include "support/BancoDeTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Execucao {
    int codigo = -1;
    QString erro;
};

// `apuracao <argumentos>` in a process of its own: another user at another workstation.
QProcess* iniciaProcesso(const QStringList& argumentos)
{
    auto* p = new QProcess;
    p->start(QStringLiteral(APURACAO_EXECUTAVEL), argumentos);
    return p;
}

Execucao terminaProcesso(QProcess* p)
{
    p->waitForFinished(120000);
    Execucao r{p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1, QString::fromUtf8(p->readAllStandardError())};
    delete p;
    return r;
}

Execucao processo(const QStringList& argumentos) { return terminaProcesso(iniciaProcesso(argumentos)); }

// The demo company at its smallest, its 2023 closing closed.
qint64 demoFechada()
{
    if (!suite::Demo::gera(1)) return 0;
    const qint64 id = ecd::ApuracaoDaEmpresa(suite::Demo::EMPRESA, QDate(suite::Demo::ANO, 1, 1));
    ecd::FechaApuracao(id);
    return id;
}

void esqueceArquivos(qint64 id)
{
    db::executaSql(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET ECD_ARQUIVO_GERADO = NULL, ECF_ARQUIVO_GERADO = NULL"
                                  " WHERE ID_APURACAO_CONTABIL = %1").arg(id));
}

QByteArray guardado(qint64 id, const QString& tipo)
{
    db::Query q(QStringLiteral("SELECT %1_ARQUIVO_GERADO FROM KELMA_FIS.APURACAO_CONTABIL WHERE ID_APURACAO_CONTABIL = :id")
                    .arg(tipo));
    q.bindInteiro(QStringLiteral("id"), id);
    q.abre();
    return q.nulo(0) ? QByteArray() : q.blob(0);
}

// A failure a person can read: the engine's own words on a lock never reach them.
bool falhaLimpa(const Execucao& e)
{
    return e.codigo != 0 && !e.erro.trimmed().isEmpty() && !e.erro.contains(QLatin1String("locked"))
           && !e.erro.contains(QLatin1String("could not"));
}

struct Cena {
    teste::BancoDeTeste banco;
    QTemporaryDir pasta;
    qint64 id = demoFechada();

    QString caminho(const QString& nome) const { return pasta.filePath(nome); }
    QStringList comando(const char* nome, const QStringList& resto = {}) const
    {
        return QStringList{QString::fromLatin1(nome), QStringLiteral("--db"), banco.textoEspec(), QStringLiteral("--id"),
                           QString::number(id)}
               + resto;
    }
    // The command line inside this process (where the generator's steps can be
    // watched); the test's own connection is opened again afterwards.
    Execucao aqui(const QStringList& argumentos)
    {
        Execucao r;
        try {
            r.codigo = cli::executa(QStringList{QStringLiteral("apuracao")} + argumentos);
        } catch (const db::Erro& e) {
            r.erro = e.mensagem();
        }
        db::conexao().abre(banco.espec());
        return r;
    }
};

// A second connection of this process, as another user's program: it never waits
// long for a lock, so that a refusal shows at once.
class OutraConexao {
public:
    explicit OutraConexao(const db::EspecBanco& espec)
    {
        banco_ = db::Conexao::abreFisica(espec, NOME);
        if (banco_.driverName() == QLatin1String("QSQLITE")) QSqlQuery(banco_).exec(QStringLiteral("PRAGMA busy_timeout = 200"));
    }
    ~OutraConexao()
    {
        banco_.close();
        banco_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(NOME);
    }
    // One of the first journal entry's items a cent-wise different amount (both
    // sides, so the books stay balanced).
    bool editaLancamento()
    {
        const QString sql = db::conexao().dialeto().traduz(QStringLiteral(
            "UPDATE KELMA_FIS.ITEM_LANCAMENTO_CONTABIL SET VALOR = VALOR + 100 WHERE ID_LANCAMENTO_CONTABIL = "
            "(SELECT MIN(L.ID_LANCAMENTO_CONTABIL) FROM KELMA_FIS.LANCAMENTO_CONTABIL L WHERE L.DATA >= '2023-02-01')"));
        QSqlQuery q(banco_);
        return q.exec(sql) && q.numRowsAffected() > 0;
    }

private:
    static constexpr const char* NOME = "outro_usuario";
    QSqlDatabase banco_;
};

// Physical connections of this process under their own names, each a user's
// workstation; the module's connection is lent to one of them at a time.
class Usuarios {
public:
    Usuarios(const db::EspecBanco& espec, const QStringList& nomes) : espec_(espec), nomes_(nomes)
    {
        for (const QString& n : nomes_) db::Conexao::abreFisica(espec_, n);
    }
    ~Usuarios()
    {
        db::conexao().libera();
        for (const QString& n : nomes_) {
            QSqlDatabase::database(n, false).close();
            QSqlDatabase::removeDatabase(n);
        }
        db::conexao().abre(espec_);
    }
    void como(const QString& nome) { db::conexao().anexa(nome); }

private:
    db::EspecBanco espec_;
    QStringList nomes_;
};

} // namespace

class TstConcorrencia : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ecd::GeradorEcd::aposEtapa = nullptr; }

    // Between the first month's balances and the rest of the books of a running ECD
    // (January written, February on to come), another user reopens, edits and
    // closes the closing again, or edits a February entry without reopening. The file is the closing as it was when the run
    // began, whole, and it is kept only in a closing that stayed closed.
    void alteracaoDuranteGeracao_data()
    {
        QTest::addColumn<bool>("reabre");
        QTest::newRow("reabre, edita e fecha") << true;
        QTest::newRow("edita um lançamento") << false;
    }
    void alteracaoDuranteGeracao()
    {
        QFETCH(bool, reabre);
        Cena cena;
        QVERIFY(cena.id > 0);
        const QString alvo = cena.caminho(QStringLiteral("ECD.txt"));
        QCOMPARE(cena.aqui(cena.comando("ecd", {QStringLiteral("--out"), alvo})).erro, QString());
        const QByteArray antes = conteudo(alvo);
        QVERIFY(!antes.isEmpty());
        QFile::remove(alvo);
        esqueceArquivos(cena.id);

        bool noMeio = false;
        Execucao reabertura, fechamento;
        bool editou = false;
        ecd::GeradorEcd::aposEtapa = [&](const QString& registro) {
            if (registro != QLatin1String("I155") || noMeio) return;
            noMeio = true;
            if (reabre) {
                reabertura = processo(cena.comando("reabrir"));
                if (reabertura.codigo != 0) return;
            }
            {
                OutraConexao outra(cena.banco.espec());
                editou = outra.editaLancamento();
            }
            if (reabre) fechamento = processo(cena.comando("fechar"));
        };
        const Execucao geracao = cena.aqui(cena.comando("ecd", {QStringLiteral("--out"), alvo}));
        ecd::GeradorEcd::aposEtapa = nullptr;
        QVERIFY(noMeio);

        if (reabre) {
            // The reopening waits for nothing and changes nothing: it is refused in words.
            QVERIFY2(reabertura.codigo != 0, qPrintable(reabertura.erro));
            QVERIFY2(reabertura.erro.contains(QStringLiteral("não pode ser reaberta agora")), qPrintable(reabertura.erro));
            QVERIFY(!teste::valorDe(cena.id, QStringLiteral("DATA_FECHAMENTO")).isNull());
        }
        QCOMPARE(geracao.erro, QString());
        QCOMPARE(conteudo(alvo), antes);
        QCOMPARE(guardado(cena.id, QStringLiteral("ECD")), antes);
        if (editou) {
            // The edit was real: a run now sees it.
            QCOMPARE(cena.aqui(cena.comando("ecd", {QStringLiteral("--out"), alvo})).erro, QString());
            QVERIFY(conteudo(alvo) != antes);
        }
    }

    // Two users generate into one file at the same moment. Each ends with its whole
    // file or a failure in words; the file and the one kept are one run's whole
    // file, never a mix, and no work file is left.
    void doisGeradoresUmDestino_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::newRow("ecd") << "ecd";
        QTest::newRow("ecf") << "ecf";
    }
    void doisGeradoresUmDestino()
    {
        QFETCH(QString, comando);
        Cena cena;
        QVERIFY(cena.id > 0);
        const QByteArray c = comando.toLatin1();
        const bool ecd = comando == QLatin1String("ecd");
        // Two different files of one closing: the ECD's book order is in its lines.
        const QStringList variantes = ecd ? QStringList{QStringLiteral("1"), QStringLiteral("2")} : QStringList{QString(), QString()};
        auto argumentos = [&](int i, const QString& saida) {
            QStringList a{QStringLiteral("--out"), saida};
            if (ecd) a << QStringLiteral("--ordem") << variantes[i];
            return cena.comando(c.constData(), a);
        };
        QVERIFY(QDir(cena.pasta.path()).mkdir(QStringLiteral("ref")));
        QVERIFY(QDir(cena.pasta.path()).mkdir(QStringLiteral("alvo")));
        QList<QByteArray> certos;
        for (int i = 0; i < 2; ++i) {
            const QString ref = cena.caminho(QStringLiteral("ref/%1.txt").arg(i));
            QCOMPARE(cena.aqui(argumentos(i, ref)).erro, QString());
            certos << conteudo(ref);
            QVERIFY(!certos.last().isEmpty());
        }
        if (ecd) QVERIFY(certos[0] != certos[1]);
        esqueceArquivos(cena.id);

        const QString alvo = cena.caminho(QStringLiteral("alvo/%1.txt").arg(comando.toUpper()));
        QProcess* a = iniciaProcesso(argumentos(0, alvo));
        QProcess* b = iniciaProcesso(argumentos(1, alvo));
        const Execucao ra = terminaProcesso(a);
        const Execucao rb = terminaProcesso(b);
        for (const Execucao& r : {ra, rb})
            QVERIFY2(r.codigo == 0 || falhaLimpa(r), qPrintable(r.erro));
        QVERIFY2(ra.codigo == 0 || rb.codigo == 0, qPrintable(ra.erro + rb.erro));
        QVERIFY(certos.contains(conteudo(alvo)));
        QVERIFY(certos.contains(guardado(cena.id, comando.toUpper())));
        QCOMPARE(QDir(cena.caminho(QStringLiteral("alvo"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{comando.toUpper() + QStringLiteral(".txt")});
    }

    // Two hosts start on one server at the same moment: each writes its session rows
    // (language, company) on its connection before the other's module reads them.
    // Each module reads its own host's rows, whichever wrote last.
    void duasSessoesAoMesmoTempo()
    {
        teste::BancoDeTeste banco;
        const QString a = QStringLiteral("host_a"), b = QStringLiteral("host_b");
        Usuarios hosts(banco.espec(), {a, b});
        host::OpcoesHost opcoesA, opcoesB;
        opcoesA.idioma = 2;
        opcoesA.empresa = 4;
        opcoesB.idioma = 3;
        opcoesB.empresa = 5;
        host::gravaParametrosSessao(a, host::parametrosSessao(opcoesA));
        host::gravaParametrosSessao(b, host::parametrosSessao(opcoesB));
        hosts.como(a);
        QCOMPARE(suite::LeParametrosSessao(), QStringLiteral("LANGUAGE=2\r\nDEFAULT COMPANY=4"));
        hosts.como(b);
        QCOMPARE(suite::LeParametrosSessao(), QStringLiteral("LANGUAGE=3\r\nDEFAULT COMPANY=5"));
        // Read once: a second look finds nothing, on either.
        QCOMPARE(suite::LeParametrosSessao(), QString());
        hosts.como(a);
        QCOMPARE(suite::LeParametrosSessao(), QString());
    }

    // Two users have one closing open in its detail; the first saves. The second's
    // save is refused in words, whatever field it changed, unless nothing but a kept
    // file (who generated it, when) changed the row meanwhile, or it read the row again.
    void doisUsuariosGravamUmaApuracao_data()
    {
        QTest::addColumn<QString>("primeiro");
        QTest::addColumn<bool>("releSegundo");
        QTest::addColumn<bool>("recusado");
        QTest::newRow("o mesmo campo") << "ECF_CONTADOR_NOME" << false << true;
        QTest::newRow("outro campo") << "ECF_CONTADOR_EMAIL" << false << true;
        QTest::newRow("campo que volta vazio") << "ECF_CONTADOR_FONE" << false << true;
        QTest::newRow("só um arquivo guardado") << "USUARIO_ECD" << false << false;
        QTest::newRow("segundo relê antes de gravar") << "ECF_CONTADOR_NOME" << true << false;
    }
    void doisUsuariosGravamUmaApuracao()
    {
        QFETCH(QString, primeiro);
        QFETCH(bool, releSegundo);
        QFETCH(bool, recusado);
        teste::BancoDeTeste banco;
        teste::criaEmpresa(1);
        const qint64 id = teste::criaApuracao(1, QDate(2023, 1, 1), {{"ECF_CONTADOR_FONE", QStringLiteral("1133334444")}});
        const QString a = QStringLiteral("usuario_a"), b = QStringLiteral("usuario_b");
        Usuarios usuarios(banco.espec(), {a, b});
        db::Dataset dsA, dsB;
        usuarios.como(a);
        closing::RegrasApuracao::preparaUmaApuracao(dsA, id);
        dsA.abre();
        usuarios.como(b);
        closing::RegrasApuracao::preparaUmaApuracao(dsB, id);
        dsB.abre();

        usuarios.como(a);
        if (primeiro == QLatin1String("USUARIO_ECD")) {
            // What keeping a generated file writes, outside the row's save.
            db::executaSql(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET USUARIO_ECD = 'ANA' WHERE ID_APURACAO_CONTABIL = %1")
                               .arg(id));
        } else {
            dsA.edita();
            dsA.defineValor(primeiro, primeiro == QLatin1String("ECF_CONTADOR_FONE") ? QVariant() : QVariant(QStringLiteral("Ana")));
            db::gravaRegistro(dsA);
        }

        usuarios.como(b);
        if (releSegundo) dsB.abre();
        dsB.edita();
        dsB.defineValor(QStringLiteral("ECF_CONTADOR_NOME"), QStringLiteral("Bruno"));
        QString erro;
        try {
            db::gravaRegistro(dsB);
        } catch (const db::Erro& e) {
            erro = e.mensagem();
        }
        QCOMPARE(erro, recusado ? QStringLiteral("O registro foi alterado ou excluído por outro usuário. Atualize a consulta e "
                                                 "tente novamente.")
                                : QString());
        // The refused user keeps what they typed, to save again after reading the row.
        if (recusado) QCOMPARE(dsB.texto(QStringLiteral("ECF_CONTADOR_NOME")), QStringLiteral("Bruno"));
        const QString nome = teste::valorDe(id, QStringLiteral("ECF_CONTADOR_NOME")).toString();
        QCOMPARE(nome, recusado ? (primeiro == QLatin1String("ECF_CONTADOR_NOME") ? QStringLiteral("Ana") : QString())
                                : QStringLiteral("Bruno"));
    }
};

QTEST_MAIN(TstConcorrencia)
#include "tst_concorrencia.moc"
