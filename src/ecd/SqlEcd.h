#pragma once

#include <QString>

namespace db {
class Dialect;
}

namespace ecd {

// Expands the fragments the record queries share, written once for both engines:
//   {DT:expr}            expr (a date) as DDMMYYYY
//   {DMY:expr}           expr as dd/mm/yyyy
//   {ANO:expr}           year of expr as text
//   {CHAVE:n}            the values of key n of KELMA.CLAUSULA_IN, as "(SELECT ...)"
//   {PAI_OK}             the parent rule for the account C with its parent P (LEFT JOIN)
//   {CONTAS_PAI_OK}      the keys of every account that passes the parent rule
//   {DESC:A|B}           B is A or one of its descendants (classification)
//   {ZEROS:n|expr}       expr (text) left-padded with zeros to n characters
//   {SUP:expr}           the classification up to, not including, its last "."
//   {ABERTURA:n|conta|data}  opening balance of one account before the date, branches of key n
//   {MOV:n|condicao|inicio|fim}  per account C (condition on C): ABERTURA_FILIAIS,
//       ABERTURA_MATRIZ, DEBITO, CREDITO summed over C and its descendants, branches of key n
QString ExpandeSql(const QString& texto, const db::Dialect& dialeto);

} // namespace ecd
