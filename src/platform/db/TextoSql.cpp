#include "platform/db/TextoSql.h"

namespace db {

namespace {
bool inicioDeNome(QChar c) { return c.isLetterOrNumber() || c == u'_'; }
} // namespace

qsizetype pulaLiteralOuComentario(const QString& sql, qsizetype i)
{
    const qsizetype n = sql.size();
    const QChar c = sql[i];
    if (c == u'\'' || c == u'"') {
        qsizetype j = i + 1;
        while (j < n) {
            if (sql[j] == c) {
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
        if (c == u':' && i + 1 < n && sql[i + 1] == u':') { // PostgreSQL cast
            r.texto += QStringLiteral("::");
            i += 2;
            continue;
        }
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

QString reescreveOrdenacao(const QString& sql, const QString& campoCitado,
                           const QString& sufixo, bool garanteMarcadorWhere)
{
    static const QString marcaOrdem = QStringLiteral("/* Clausula ORDER BY */");
    static const QString marcaWhere = QStringLiteral("/* Clausula WHERE */");
    QStringList linhas = sql.split(u'\n');
    for (qsizetype i = linhas.size() - 1; i >= 0; --i) {
        if (linhas[i].contains(marcaOrdem)) {
            if (i > 0) linhas.erase(linhas.begin() + i, linhas.end());
            break;
        }
    }
    if (garanteMarcadorWhere && !linhas.join(u'\n').contains(marcaWhere))
        linhas << marcaWhere;
    linhas << marcaOrdem << QStringLiteral("ORDER BY ") + campoCitado + sufixo;
    return linhas.join(u'\n');
}

} // namespace db
