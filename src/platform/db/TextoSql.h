#pragma once

#include <QString>
#include <QStringList>

namespace db {

// If `sql[i]` opens a string literal, a quoted identifier or a comment,
// returns the index just past it; otherwise returns `i`.
qsizetype pulaLiteralOuComentario(const QString& sql, qsizetype i);

// SQL with ":name" parameters turned into "?" markers, and the names in the
// order of the markers (a name used twice appears twice). "::" is left alone.
struct SqlPosicional {
    QString texto;
    QStringList nomes;
};
SqlPosicional paraPosicional(const QString& sql);

// Names of the ":name" parameters, each once, in order of first use.
QStringList nomesDeParametros(const QString& sql);

// Where the statement's own ORDER BY starts (outside literals, comments and
// parentheses), or -1 when it has none.
qsizetype ordenacaoFinal(const QString& sql);

// The ORDER BY rewrite of a listed query when a column title is clicked:
// drops a trailing "/* Clausula ORDER BY */" section (or, before the first
// click, the statement's own trailing ORDER BY), makes sure a
// "/* Clausula WHERE */" marker exists and appends the new ordering.
QString reescreveOrdenacao(const QString& sql, const QString& campoCitado,
                           const QString& sufixo = {}, bool garanteMarcadorWhere = true);

} // namespace db
