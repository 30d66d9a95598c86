/*
 * Fills the type placeholders of schema text for the connected database and runs the result, so
 * one set of table definitions serves SQLite and PostgreSQL. Tables, indexes, views and PostgreSQL
 * sequences go through executa, which passes its text through texto first. tabela first asks
 * tabelaExiste and colunasDe what is already there, then creates the table or adds columns. Every
 * function works on the connection that db::conexao() returns, and its dialect decides each
 * branch.
 */
#include "platform/suite/Ddl.h"

#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace suite::ddl {

QString texto(QString sql)
{
    const db::Dialect& d = db::conexao().dialeto();
    sql.replace(QStringLiteral("{INT}"), d.tipoInteiro());
    sql.replace(QStringLiteral("{MONEY}"), d.tipoMontante());
    sql.replace(QStringLiteral("{DATETIME}"), d.tipoDataHora());
    sql.replace(QStringLiteral("{DATE}"), d.tipoData());
    sql.replace(QStringLiteral("{BLOB}"), d.tipoBlob());
    sql.replace(QStringLiteral("{TEXT}"), d.tipoTextoLongo());
    sql.replace(QStringLiteral("{CODE}"), d.colacaoBinaria());
    // Runs last, so the dialect translates text whose placeholders are already real types.
    return d.traduz(sql);
}

void executa(const QString& sql)
{
    QSqlQuery q(db::conexao().banco());
    const QString traduzido = texto(sql);
    // The error carries the translated SQL, not the caller's text, since that is what the database
    // rejected.
    if (!q.exec(traduzido))
        throw db::ErroBanco(QStringLiteral("Falha ao criar o esquema do banco de dados: %1").arg(q.lastError().databaseText()),
                            q.lastError().text() + QStringLiteral("\nSQL: ") + traduzido);
}

bool tabelaExiste(const QString& nomeQualificado)
{
    const db::Dialect& d = db::conexao().dialeto();
    db::Query q;
    if (d.sqlite()) {
        // Views count as existing too. The schema part is handled by nomeObjeto, and both sides
        // are upper-cased so that case does not matter.
        q.sql(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type IN ('table', 'view') AND UPPER(name) = :nome"));
        q.bindTexto(QStringLiteral("nome"), d.nomeObjeto(nomeQualificado).toUpper());
    } else {
        // Needs a qualified name: KELMA_FIS.EMPRESA is compared as kelma_fis.empresa, because
        // PostgreSQL folds unquoted names to lower case.
        q.sql(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema || '.' || table_name = :nome"));
        q.bindTexto(QStringLiteral("nome"), nomeQualificado.toLower());
    }
    q.abre();
    return q.inteiro(0) > 0;
}

QStringList colunasDe(const QString& nomeQualificado)
{
    const db::Dialect& d = db::conexao().dialeto();
    const QSqlRecord r = db::conexao().banco().record(d.sqlite() ? d.nomeObjeto(nomeQualificado)
                                                                  : nomeQualificado.toLower());
    QStringList nomes;
    // Upper case here matches the upper-cased name that tabela looks up; without it existing
    // columns would be added again.
    for (int i = 0; i < r.count(); ++i) nomes << r.fieldName(i).toUpper();
    return nomes;
}

namespace {

bool ehRestricao(const QString& item)
{
    // The word boundary keeps a column such as UNIQUE_ID from passing for a constraint, while
    // CHECK(...) still matches. The anchor relies on tabela having trimmed the item.
    static const QRegularExpression re(QStringLiteral("^(PRIMARY KEY|FOREIGN KEY|UNIQUE|CHECK)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(item).hasMatch();
}

// A column added to a table that already has rows can carry neither a key nor NOT NULL.
QString colunaParaAcrescentar(QString item)
{
    // For example, "ID {INT} NOT NULL PRIMARY KEY" becomes "ID {INT}"; other clauses, such as a
    // DEFAULT, stay.
    item.remove(QRegularExpression(QStringLiteral("\\s+NOT NULL"), QRegularExpression::CaseInsensitiveOption));
    item.remove(QRegularExpression(QStringLiteral("\\s+PRIMARY KEY"), QRegularExpression::CaseInsensitiveOption));
    item.remove(QRegularExpression(QStringLiteral("\\s+UNIQUE"), QRegularExpression::CaseInsensitiveOption));
    return item;
}

} // namespace

void tabela(const QString& nome, std::initializer_list<const char*> itens)
{
    if (!tabelaExiste(nome)) {
        QStringList partes;
        for (const char* item : itens) partes << QString::fromUtf8(item);
        executa(QStringLiteral("CREATE TABLE %1 (%2)").arg(nome, partes.join(QStringLiteral(", "))));
        return;
    }
    // An existing table only gains columns: changed types, dropped columns and new constraints in
    // the list have no effect on it.
    const QStringList existentes = colunasDe(nome);
    for (const char* bruto : itens) {
        const QString item = QString::fromUtf8(bruto).trimmed();
        if (ehRestricao(item)) continue;
        const QString coluna = item.section(u' ', 0, 0).toUpper();
        if (existentes.contains(coluna)) continue;
        executa(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(nome, colunaParaAcrescentar(item)));
    }
}

void indice(const QString& nome, const QString& tabela, const QString& colunas, bool unico)
{
    // Index names live in the table's schema on PostgreSQL: no qualifier there.
    executa(QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
                .arg(unico ? QStringLiteral("UNIQUE ") : QString(), nome, tabela, colunas));
}

void sequencia(const QString& nome)
{
    const db::Dialect& d = db::conexao().dialeto();
    if (d.postgres()) {
        executa(QStringLiteral("CREATE SEQUENCE IF NOT EXISTS %1").arg(nome));
        return;
    }
    // Elsewhere a sequence is a row of KELMA_SEQUENCIA, so that table must exist first. The NOT
    // EXISTS test keeps a counter already in use from being added again at 0.
    db::Query q(QStringLiteral("INSERT INTO KELMA_SEQUENCIA (NOME, VALOR, INCREMENTO) "
                               "SELECT :nome, 0, 1 WHERE NOT EXISTS (SELECT 1 FROM KELMA_SEQUENCIA WHERE NOME = :nome)"));
    q.bindTexto(QStringLiteral("nome"), nome.toUpper());
    q.executa();
}

void visao(const QString& nome, const QString& select)
{
    executa(QStringLiteral("DROP VIEW IF EXISTS %1").arg(nome));
    executa(QStringLiteral("CREATE VIEW %1 AS %2").arg(nome, select));
}

} // namespace suite::ddl
