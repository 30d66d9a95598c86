#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

namespace db {
class Dialect;
}

namespace sped {

// A fragment of our own making that a statement names as {NOME:arg1|arg2}.
using Fragmento = std::function<QString(const QStringList& argumentos, const db::Dialect& dialeto)>;
using Fragmentos = std::map<QString, Fragmento>;

// Expands the fragments the record statements of both files share, written once
// for both engines. The innermost fragment goes first, so an argument may hold
// another fragment; a name that is neither below nor in `proprios` is an error, and
// `proprios` may also stand in for one below (a run narrowing {DESC} to its charts).
//   {DDMMYYYY:expr}        expr (a date) as the files write it
//   {DMY:expr}             expr as dd/mm/yyyy
//   {ANO:expr}             the year of expr as text
//   {DATA::PARAM}          a parameter read as a date where its type cannot be inferred
//   {HOJE}                 the server's date
//   {ZEROS:n|expr}         expr (text) left-padded with zeros to n characters (a longer one keeps its last n)
//   {SUP:expr}             a classification up to, not including, its last level separator
//   {CHAVE:n}              the numbers of key n of KELMA.CLAUSULA_IN, as "(SELECT ...)"
//   {DESC:A|D}             account D is account A or one of its descendants (see Descendentes.h)
QString ExpandeSql(const QString& texto, const db::Dialect& dialeto, const Fragmentos& proprios = {});

} // namespace sped
