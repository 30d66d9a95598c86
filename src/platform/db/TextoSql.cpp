/*
 * Scans SQL text without a full parser, to turn named parameters into markers and to replace a
 * query's ordering. The scanners walk the text one character at a time and first ask
 * `pulaLiteralOuComentario` whether to jump, so colons, parentheses and keywords inside quotes or
 * comments have no effect. The functions keep no state between calls and work only on the text
 * given.
 */
#include "platform/db/TextoSql.h"

namespace db {

namespace {
// Digits count as well, so ":1" is a parameter. The same test finds where a name ends and whether
// a word stands alone.
bool inicioDeNome(QChar c) { return c.isLetterOrNumber() || c == u'_'; }
} // namespace

// When something opens at `i` the result is greater than `i`, which keeps the callers' loops
// moving. A literal or block comment left open runs to the end of the text. `i` must be inside the
// text.
qsizetype pulaLiteralOuComentario(const QString& sql, qsizetype i)
{
    const qsizetype n = sql.size();
    const QChar c = sql[i];
    if (c == u'\'' || c == u'"') {
        qsizetype j = i + 1;
        while (j < n) {
            if (sql[j] == c) {
                // In 'it''s' the pair in the middle is stepped over, and the literal ends at the
                // last quote.
                if (j + 1 < n && sql[j + 1] == c) { j += 2; continue; } // doubled quote
                return j + 1;
            }
            ++j;
        }
        return n;
    }
    if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
        const qsizetype fim = sql.indexOf(u'\n', i);
        return fim < 0 ? n : fim + 1;
    }
    if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
        const qsizetype fim = sql.indexOf(QStringLiteral("*/"), i + 2);
        return fim < 0 ? n : fim + 2;
    }
    return i;
}

SqlPosicional paraPosicional(const QString& sql)
{
    SqlPosicional r;
    r.texto.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype apos = pulaLiteralOuComentario(sql, i);
        if (apos != i) {
            r.texto += QStringView(sql).mid(i, apos - i);
            i = apos;
            continue;
        }
        const QChar c = sql[i];
        // Both colons are taken together; otherwise the second one in "X::date" would start a
        // parameter named DATE.
        if (c == u':' && i + 1 < n && sql[i + 1] == u':') { // PostgreSQL cast
            r.texto += QStringLiteral("::");
            i += 2;
            continue;
        }
        // A colon right after a name character is plain text, so the slice "v[1:2]" stays as it
        // is.
        if (c == u':' && i + 1 < n && inicioDeNome(sql[i + 1])
            && (i == 0 || !inicioDeNome(sql[i - 1]))) {
            qsizetype j = i + 1;
            while (j < n && inicioDeNome(sql[j])) ++j;
            r.nomes << sql.mid(i + 1, j - i - 1).toUpper();
            r.texto += u'?';
            i = j;
            continue;
        }
        r.texto += c;
        ++i;
    }
    return r;
}

QStringList nomesDeParametros(const QString& sql)
{
    QStringList unicos;
    for (const QString& nome : paraPosicional(sql).nomes)
        if (!unicos.contains(nome)) unicos << nome;
    return unicos;
}

// Keeps the last match at depth zero. In "SELECT ROW_NUMBER() OVER (ORDER BY A) FROM T ORDER BY B"
// the first ORDER BY is at depth one and is ignored, and the position of the second is returned.
qsizetype ordenacaoFinal(const QString& sql)
{
    qsizetype ultima = -1;
    int profundidade = 0;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const qsizetype depois = pulaLiteralOuComentario(sql, i);
        if (depois != i) {
            i = depois;
            continue;
        }
        const QChar c = sql[i];
        if (c == u'(') ++profundidade;
        else if (c == u')') --profundidade;
        else if (profundidade == 0 && (c == u'O' || c == u'o') && (i == 0 || !inicioDeNome(sql[i - 1]))
                 && sql.mid(i, 5).compare(QLatin1String("ORDER"), Qt::CaseInsensitive) == 0
                 && (i + 5 >= n || !inicioDeNome(sql[i + 5]))) {
            qsizetype j = i + 5;
            while (j < n && sql[j].isSpace()) ++j;
            if (sql.mid(j, 2).compare(QLatin1String("BY"), Qt::CaseInsensitive) == 0
                && (j + 2 >= n || !inicioDeNome(sql[j + 2])))
                ultima = i;
        }
        ++i;
    }
    return ultima;
}

QString reescreveOrdenacao(const QString& sql, const QString& campoCitado,
                           const QString& sufixo, bool garanteMarcadorWhere)
{
    static const QString marcaOrdem = QStringLiteral("/* Clausula ORDER BY */");
    static const QString marcaWhere = QStringLiteral("/* Clausula WHERE */");
    QStringList linhas = sql.split(u'\n');
    bool marcada = false;
    // Searching from the bottom finds the last marker. It and the lines after it go, so repeated
    // clicks replace the ordering instead of piling up.
    for (qsizetype i = linhas.size() - 1; i >= 0; --i) {
        if (linhas[i].contains(marcaOrdem)) {
            if (i > 0) {
                linhas.erase(linhas.begin() + i, linhas.end());
                marcada = true;
            }
            break;
        }
    }
    // A statement that ends in its own ORDER BY (no marked section yet) loses it:
    // a second ORDER BY after it is a syntax error.
    if (!marcada) {
        const QString texto = linhas.join(u'\n');
        const qsizetype propria = ordenacaoFinal(texto);
        if (propria >= 0) linhas = texto.left(propria).split(u'\n');
    }
    // Tested after the old ordering was cut, and added before the new one, so the WHERE marker
    // stays ahead of the ORDER BY section.
    if (garanteMarcadorWhere && !linhas.join(u'\n').contains(marcaWhere))
        linhas << marcaWhere;
    linhas << marcaOrdem << QStringLiteral("ORDER BY ") + campoCitado + sufixo;
    return linhas.join(u'\n');
}

} // namespace db
