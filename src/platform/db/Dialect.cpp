/*
 * Builds the SQL text each engine needs and prepares a new connection for it. traduz() walks a
 * statement once, copying literals, comments and parameters as they are and handing the names it
 * recognises to nomeRotina(), nomeObjeto() and agora(); the other helpers return fragments for the
 * caller to place. The only state is the chosen engine, so the text calls do not affect one
 * another. preparaSessao() creates the temporary tables that nomeObjeto() points to, so it must
 * run on a connection before statements use them.
 */
#include "platform/db/Dialect.h"

#include "platform/db/Erro.h"
#include "platform/db/TextoSql.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace db {

namespace {

// The names are kept in upper case because ehEsquema() upper-cases its argument before an exact
// comparison. A schema absent from this list is not recognised by traduz(), which copies its
// dotted names unchanged.
const QStringList& esquemasDaSuite()
{
    static const QStringList esquemas{QStringLiteral("KELMA"), QStringLiteral("KELMA_FIS"),
                                      QStringLiteral("KELMA_FIN"), QStringLiteral("KELMA_GER"),
                                      QStringLiteral("KELMA_MAT")};
    return esquemas;
}

bool ehEsquema(const QString& nome) { return esquemasDaSuite().contains(nome.toUpper()); }

// Decides both where a name ends and whether a letter lies inside one. The dot is left out, since
// traduz() splits dotted names itself.
bool caractereDeNome(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

// Throws on the first failure, so the remaining steps of preparaSessao() do not run on a
// half-prepared session.
void executaOuFalha(QSqlDatabase& banco, const QString& sql)
{
    QSqlQuery q(banco);
    if (!q.exec(sql))
        throw ErroBanco(QStringLiteral("Não foi possível preparar a sessão do banco de dados: %1")
                            .arg(q.lastError().databaseText()),
                        q.lastError().text());
}

} // namespace

QString Dialect::nome() const { return sqlite() ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL"); }

QString Dialect::nomeRotina(const QString& esquema, const QString& pacote, const QString& rotina) const
{
    // KELMA, PKG_KELMA and GET_EMPRESA give PKG_KELMA__GET_EMPRESA on SQLite and
    // KELMA.PKG_KELMA__GET_EMPRESA on PostgreSQL, which folds the unquoted name to lower case.
    const QString base = pacote.toUpper() + QStringLiteral("__") + rotina.toUpper();
    return sqlite() ? base : esquema.toUpper() + u'.' + base;
}

QString Dialect::nomeObjeto(const QString& nomeQualificado) const
{
    const QString nome = nomeQualificado.trimmed().toUpper();
    // The two per-connection tables are tested before the schema is removed; otherwise SQLite
    // would get a bare CLAUSULA_IN without its temp qualifier.
    if (nome == QStringLiteral("KELMA.CLAUSULA_IN"))
        return sqlite() ? QStringLiteral("temp.CLAUSULA_IN") : QStringLiteral("pg_temp.clausula_in");
    // The host's rows for the module belong to its connection: two hosts starting at
    // once on one server never read each other's language or company.
    if (nome == QStringLiteral("KELMA.KELMA_SESSION"))
        return sqlite() ? QStringLiteral("temp.KELMA_SESSION") : QStringLiteral("pg_temp.kelma_session");
    if (!sqlite()) return nome;
    // Only a known schema is cut off: KELMA_FIN.TITULO becomes TITULO, while a name with another
    // prefix keeps it.
    const qsizetype ponto = nome.indexOf(u'.');
    if (ponto > 0 && ehEsquema(nome.left(ponto))) return nome.mid(ponto + 1);
    return nome;
}

QString Dialect::traduz(const QString& sql) const
{
    QString saida;
    saida.reserve(sql.size() + 16);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        // A position that moved means a literal or comment began at i; it is copied whole, so
        // 'SYSDATE' in quotes stays text.
        const qsizetype apos = pulaLiteralOuComentario(sql, i);
        if (apos != i) {
            saida += QStringView(sql).mid(i, apos - i);
            i = apos;
            continue;
        }
        const QChar c = sql[i];
        // A parameter name is never rewritten.
        if (c == u':' && i + 1 < n && caractereDeNome(sql[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && caractereDeNome(sql[j])) ++j;
            saida += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        // A name may not start after a name character or a dot. The E of 1E5 is therefore not
        // taken for a name, nor is SYSDATE in "a".SYSDATE taken for the date.
        const bool inicio = (c.isLetter() || c == u'_') && (i == 0 || (!caractereDeNome(sql[i - 1]) && sql[i - 1] != u'.'));
        if (!inicio) {
            saida += c;
            ++i;
            continue;
        }
        // Read a dotted chain of names: a, a.b, a.b.c
        QStringList partes;
        qsizetype j = i;
        while (true) {
            qsizetype k = j;
            while (k < n && caractereDeNome(sql[k])) ++k;
            partes << sql.mid(j, k - j);
            j = k;
            // The dot joins the chain only when a name follows, so in T.* the chain is just T and
            // the rest is copied character by character.
            if (j + 1 < n && sql[j] == u'.' && (sql[j + 1].isLetter() || sql[j + 1] == u'_')) {
                ++j;
                continue;
            }
            break;
        }
        const QString primeiro = partes.first();
        if (partes.size() == 3 && ehEsquema(primeiro) && partes[1].toUpper().startsWith(QStringLiteral("PKG_"))) {
            saida += nomeRotina(primeiro, partes[1], partes[2]);
            // The blanks are only looked over to find a parenthesis; i resumes at j, so they are
            // still copied. On SQLite a bare KELMA.PKG_KELMA.GET_EMPRESA becomes
            // PKG_KELMA__GET_EMPRESA().
            qsizetype k = j;
            while (k < n && sql[k].isSpace()) ++k;
            if (k >= n || sql[k] != u'(') saida += QStringLiteral("()");
        } else if (partes.size() >= 2 && ehEsquema(primeiro)) {
            // The first two parts name the object and later ones, such as a column, are put back:
            // KELMA_FIS.NOTA.NUMERO becomes NOTA.NUMERO on SQLite.
            const QString objeto = primeiro + u'.' + partes[1];
            saida += nomeObjeto(objeto);
            for (qsizetype p = 2; p < partes.size(); ++p) saida += u'.' + partes[p];
        } else if (partes.size() == 1 && primeiro.compare(QStringLiteral("SYSDATE"), Qt::CaseInsensitive) == 0) {
            // Only a lone SYSDATE gets here; T.SYSDATE has two parts and is copied as written.
            saida += agora();
        } else {
            saida += QStringView(sql).mid(i, j - i);
        }
        i = j;
    }
    return saida;
}

QString Dialect::formataData(const QString& e, FormatoData formato) const
{
    if (sqlite()) {
        switch (formato) {
        // The codes %d, %m and %Y are not place markers to QString::arg, so only %1 is replaced.
        // 2024-03-05 gives the text 05032024, zeros kept.
        case FormatoData::DDMMYYYY: return QStringLiteral("strftime('%d%m%Y', %1)").arg(e);
        case FormatoData::DD_MM_YYYY: return QStringLiteral("strftime('%d/%m/%Y', %1)").arg(e);
        case FormatoData::YYYY: return QStringLiteral("strftime('%Y', %1)").arg(e);
        case FormatoData::MM: return QStringLiteral("strftime('%m', %1)").arg(e);
        }
    }
    switch (formato) {
    case FormatoData::DDMMYYYY: return QStringLiteral("to_char(%1, 'DDMMYYYY')").arg(e);
    case FormatoData::DD_MM_YYYY: return QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(e);
    case FormatoData::YYYY: return QStringLiteral("to_char(%1, 'YYYY')").arg(e);
    case FormatoData::MM: return QStringLiteral("to_char(%1, 'MM')").arg(e);
    }
    return e;
}

QString Dialect::somaDias(const QString& e, const QString& dias) const
{
    // The parentheses matter because || binds tighter than + in SQLite: without them, N + 1 would
    // join ' days' to the 1 alone. A value of 30 makes the modifier '30 days'.
    if (sqlite()) return QStringLiteral("date(%1, (%2) || ' days')").arg(e, dias);
    return QStringLiteral("(CAST(%1 AS DATE) + CAST(%2 AS INTEGER))").arg(e, dias);
}

QString Dialect::diferencaDias(const QString& fim, const QString& inicio) const
{
    // For plain dates both engines agree: 2024-03-10 less 2024-03-01 is 9, and an end before the
    // start gives a negative count.
    if (sqlite()) return QStringLiteral("CAST(julianday(%1) - julianday(%2) AS INTEGER)").arg(fim, inicio);
    return QStringLiteral("(CAST(%1 AS DATE) - CAST(%2 AS DATE))").arg(fim, inicio);
}

QString Dialect::comoData(const QString& parametro) const
{
    return sqlite() ? parametro : QStringLiteral("CAST(%1 AS DATE)").arg(parametro);
}

QString Dialect::agora() const
{
    // SQLite's 'now' is UTC, hence the 'localtime' modifier. On PostgreSQL the value stays the
    // same throughout a transaction.
    return sqlite() ? QStringLiteral("datetime('now', 'localtime')") : QStringLiteral("LOCALTIMESTAMP(0)");
}

QString Dialect::hoje() const
{
    return sqlite() ? QStringLiteral("date('now', 'localtime')") : QStringLiteral("CURRENT_DATE");
}

QString Dialect::agoraEpoch() const
{
    // 2440587.5 is the Julian day of 1970-01-01 00:00 UTC, so one day later gives 1.0 * 86400.0
    // seconds.
    return sqlite() ? QStringLiteral("((julianday('now') - 2440587.5) * 86400.0)")
                    : QStringLiteral("CAST(EXTRACT(EPOCH FROM CURRENT_TIMESTAMP) AS DOUBLE PRECISION)");
}

QString Dialect::usuario() const
{
    // SQLite has no users: the session's user is the operating-system login kept by the connection.
    return sqlite() ? QStringLiteral("KELMA_USUARIO__ATUAL()") : QStringLiteral("UPPER(CURRENT_USER)");
}

QString Dialect::citaIdentificador(const QString& nome) const
{
    QString n = nome;
    // Doubling keeps a quote inside the name from ending it. Lower case matches how PostgreSQL
    // stores names created without quotes: Valor gives "valor" there and "Valor" on SQLite.
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + (sqlite() ? n : n.toLower()) + u'"';
}

QString Dialect::tipoInteiro() const { return QStringLiteral("BIGINT"); }
QString Dialect::tipoMontante() const { return QStringLiteral("BIGINT"); }
QString Dialect::tipoDecimal(int p, int s) const
{
    return QStringLiteral("NUMERIC(%1,%2)").arg(p).arg(s);
}
QString Dialect::tipoTexto(int tamanho) const { return QStringLiteral("VARCHAR(%1)").arg(tamanho); }
QString Dialect::tipoTextoLongo() const { return QStringLiteral("TEXT"); }
QString Dialect::tipoData() const { return QStringLiteral("DATE"); }
QString Dialect::tipoDataHora() const { return sqlite() ? QStringLiteral("DATETIME") : QStringLiteral("TIMESTAMP(0)"); }
QString Dialect::tipoBlob() const { return sqlite() ? QStringLiteral("BLOB") : QStringLiteral("BYTEA"); }
// The leading space lets the text follow a column type directly. SQLite needs nothing, as its
// default collation already compares bytes.
QString Dialect::colacaoBinaria() const { return sqlite() ? QString() : QStringLiteral(" COLLATE \"C\""); }

QString Dialect::mesmoValor(const QString& a, const QString& b) const
{
    // A plain = gives NULL when either side is NULL, so two NULLs would not match.
    return sqlite() ? QStringLiteral("%1 IS %2").arg(a, b) : QStringLiteral("%1 IS NOT DISTINCT FROM %2").arg(a, b);
}

// In this form text order is also date order, which SQLite relies on when comparing dates kept as
// text. An invalid date gives an empty string.
QString Dialect::textoData(const QDate& data) { return data.toString(QStringLiteral("yyyy-MM-dd")); }
QString Dialect::textoDataHora(const QDateTime& dataHora)
{
    return dataHora.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void Dialect::preparaSessao(QSqlDatabase& banco) const
{
    if (sqlite()) {
        // SQLite keeps these settings per connection, with foreign keys normally off and LIKE
        // ignoring ASCII case. The timeout makes a locked database wait up to 10 seconds before
        // failing.
        executaOuFalha(banco, QStringLiteral("PRAGMA foreign_keys = ON"));
        executaOuFalha(banco, QStringLiteral("PRAGMA case_sensitive_like = ON"));
        executaOuFalha(banco, QStringLiteral("PRAGMA busy_timeout = 10000"));
        executaOuFalha(banco, QStringLiteral("CREATE TEMP VIEW IF NOT EXISTS DUAL AS SELECT 'X' AS DUMMY"));
        executaOuFalha(banco, QStringLiteral(
            "CREATE TEMP TABLE IF NOT EXISTS CLAUSULA_IN (CHAVE INTEGER NOT NULL, NUMERO NUMERIC, "
            "DATA DATE, CARACTER VARCHAR(4000))"));
        // In SQLite the schema goes on the index name, and the table must be in that same schema,
        // so it is created first.
        executaOuFalha(banco, QStringLiteral(
            "CREATE INDEX IF NOT EXISTS temp.CLAUSULA_IN_CHAVE ON CLAUSULA_IN (CHAVE)"));
        executaOuFalha(banco, QStringLiteral(
            "CREATE TEMP TABLE IF NOT EXISTS KELMA_SESSION (NAME VARCHAR(100) NOT NULL, C_VALUE VARCHAR(4000), N_VALUE NUMERIC)"));
        return;
    }
    // Hides the notices PostgreSQL sends when IF NOT EXISTS finds the object already there.
    executaOuFalha(banco, QStringLiteral("SET client_min_messages = warning"));
    // Dates come back as yyyy-MM-dd, the form textoData() writes, while an ambiguous input such as
    // 05/03/2024 is read as 5 March.
    executaOuFalha(banco, QStringLiteral("SET DateStyle = 'ISO, DMY'"));
    // PostgreSQL has no IF NOT EXISTS for views, so OR REPLACE is what lets this set-up run again
    // on the same connection.
    executaOuFalha(banco, QStringLiteral("CREATE OR REPLACE TEMP VIEW dual AS SELECT CAST('X' AS VARCHAR(1)) AS dummy"));
    executaOuFalha(banco, QStringLiteral(
        "CREATE TEMP TABLE IF NOT EXISTS clausula_in (chave INTEGER NOT NULL, numero NUMERIC, "
        "data DATE, caracter VARCHAR(4000))"));
    executaOuFalha(banco, QStringLiteral("CREATE INDEX IF NOT EXISTS clausula_in_chave ON pg_temp.clausula_in (chave)"));
    executaOuFalha(banco, QStringLiteral(
        "CREATE TEMP TABLE IF NOT EXISTS kelma_session (name VARCHAR(100) NOT NULL, c_value VARCHAR(4000), n_value NUMERIC)"));
}

} // namespace db
