#include "platform/suite/Esquema.h"

#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace suite {

namespace {

// DDL text with the type placeholders of the dialect: {INT} {MONEY} {DATE}
// {DATETIME} {BLOB} {TEXT} {CODE} (byte-order collation for codes).
QString ddl(QString texto)
{
    const db::Dialect& d = db::conexao().dialeto();
    texto.replace(QStringLiteral("{INT}"), d.tipoInteiro());
    texto.replace(QStringLiteral("{MONEY}"), d.tipoMontante());
    texto.replace(QStringLiteral("{DATETIME}"), d.tipoDataHora());
    texto.replace(QStringLiteral("{DATE}"), d.tipoData());
    texto.replace(QStringLiteral("{BLOB}"), d.tipoBlob());
    texto.replace(QStringLiteral("{TEXT}"), d.tipoTextoLongo());
    texto.replace(QStringLiteral("{CODE}"), d.colacaoBinaria());
    return d.traduz(texto);
}

void executaDdl(const QString& texto)
{
    QSqlQuery q(db::conexao().banco());
    const QString sql = ddl(texto);
    if (!q.exec(sql))
        throw db::ErroBanco(QStringLiteral("Falha ao criar o esquema do banco de dados: %1").arg(q.lastError().databaseText()),
                            q.lastError().text() + QStringLiteral("\nSQL: ") + sql);
}

bool tabelaExiste(const QString& nomeQualificado)
{
    const db::Dialect& d = db::conexao().dialeto();
    db::Query q;
    if (d.sqlite()) {
        q.sql(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND UPPER(name) = :nome"));
        q.bindTexto(QStringLiteral("nome"), d.nomeObjeto(nomeQualificado).toUpper());
    } else {
        q.sql(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema || '.' || table_name = :nome"));
        q.bindTexto(QStringLiteral("nome"), nomeQualificado.toLower());
    }
    q.abre();
    return q.inteiro(0) > 0;
}

void criaSequencia(const QString& nome)
{
    const db::Dialect& d = db::conexao().dialeto();
    if (d.postgres()) {
        executaDdl(QStringLiteral("CREATE SEQUENCE IF NOT EXISTS %1").arg(nome));
        return;
    }
    db::Query q(QStringLiteral("INSERT INTO KELMA_SEQUENCIA (NOME, VALOR, INCREMENTO) "
                               "SELECT :nome, 0, 1 WHERE NOT EXISTS (SELECT 1 FROM KELMA_SEQUENCIA WHERE NOME = :nome)"));
    q.bindTexto(QStringLiteral("nome"), nome.toUpper());
    q.executa();
}

void criaVersao1()
{
    const db::Dialect& d = db::conexao().dialeto();
    if (d.postgres()) {
        for (const char* esquema : {"KELMA", "KELMA_FIS", "KELMA_FIN", "KELMA_GER", "KELMA_MAT"})
            executaDdl(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(QString::fromLatin1(esquema)));
    } else {
        executaDdl(QStringLiteral("CREATE TABLE IF NOT EXISTS KELMA_SEQUENCIA (NOME VARCHAR(100) PRIMARY KEY, "
                                  "VALOR {INT} NOT NULL, INCREMENTO {INT} NOT NULL)"));
    }
    executaDdl(QStringLiteral("CREATE TABLE IF NOT EXISTS KELMA.VERSAO_ESQUEMA (VERSAO {INT} NOT NULL)"));
    executaDdl(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS KELMA_FIS.EMPRESA ("
        " CODIGO_EMPRESA {INT} NOT NULL PRIMARY KEY,"
        " RAZAO_SOCIAL VARCHAR(150) NOT NULL,"
        " CGC VARCHAR(20){CODE},"
        " TIPO_PESSOA VARCHAR(1),"
        " LOGOTIPO {BLOB})"));
    executaDdl(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS KELMA_FIS.APURACAO_CONTABIL ("
        " ID_APURACAO_CONTABIL {INT} NOT NULL PRIMARY KEY,"
        " CODIGO_EMPRESA {INT} NOT NULL REFERENCES KELMA_FIS.EMPRESA (CODIGO_EMPRESA),"
        " DATA_INICIAL {DATE} NOT NULL,"
        " DATA_FINAL {DATE},"
        " DESCRICAO VARCHAR(100),"
        " USUARIO_FECHAMENTO VARCHAR(30),"
        " DATA_FECHAMENTO {DATE})"));
    criaSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_CONTABIL"));
}

} // namespace

int Esquema::versaoInstalada()
{
    if (!tabelaExiste(QStringLiteral("KELMA.VERSAO_ESQUEMA"))) return 0;
    db::Query q(QStringLiteral("SELECT MAX(VERSAO) FROM KELMA.VERSAO_ESQUEMA"));
    q.abre();
    return q.nulo(0) ? 0 : int(q.inteiro(0));
}

bool Esquema::instala()
{
    const int atual = versaoInstalada();
    if (atual > VERSAO)
        throw db::Erro(QStringLiteral("O banco de dados está na versão %1 do esquema, mais nova que a versão %2 "
                                      "deste programa. Atualize o programa; nada foi alterado.")
                           .arg(atual)
                           .arg(VERSAO));
    if (atual == VERSAO) return false;
    db::Transacao t;
    if (atual < 1) criaVersao1();
    db::Query limpa(QStringLiteral("DELETE FROM KELMA.VERSAO_ESQUEMA"));
    limpa.executa();
    db::Query grava(QStringLiteral("INSERT INTO KELMA.VERSAO_ESQUEMA (VERSAO) VALUES (:versao)"));
    grava.bindInteiro(QStringLiteral("versao"), VERSAO);
    grava.executa();
    t.confirma();
    return true;
}

void Esquema::garante()
{
    if (versaoInstalada() == 0) instala();
}

} // namespace suite
