#pragma once

#include <QDate>
#include <QVariant>
#include <functional>

namespace db {
class Query;
}

namespace ecd {

// Inserts every value the select returns (column VALOR) under the key of
// KELMA.CLAUSULA_IN in one statement: the set-based form of InsereClausulaIn
// for the value lists the generator fills from its own queries.
void InsereClausulaInDe(int chave, const QString& colunaDestino, const QString& select,
                        const std::function<void(db::Query&)>& liga);

} // namespace ecd
