#pragma once

#include <QString>

namespace db {
class Dialect;
}

namespace ecd {

// Expands a statement of the ECD: the shared fragments of sped/ExpansorSql.h and
// these of the ECD's own:
//   {PAI_OK}             the parent rule for the account C with its parent P (LEFT JOIN)
//   {CONTAS_PAI_OK}      the keys of every account that passes the parent rule
//   {ABERTURA:n|conta|data}  opening balance of one account before the date, branches of key n
//   {MOV:n|condicao|inicio|fim}  per account C (condition on C): ABERTURA_FILIAIS,
//       ABERTURA_MATRIZ, DEBITO, CREDITO summed over C and its descendants, branches of key n;
//       the closing's late entries count on :DATA_FINAL_ESCRITURACAO, the day the journal gives them
// `elos`: whether {DESC} and {MOV} follow parent links (suite::Descendente).
QString ExpandeSql(const QString& texto, const db::Dialect& dialeto, bool elos = true);

} // namespace ecd
