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

// Branch set (key 3) of a run without a branch list: the company's head office (0)
// and its own active branches. For an affiliate the form's list cannot serve:
// its codes are looked up under the other company of which it is the affiliate.
void SelecionaFiliaisProprias(qint64 codigoEmpresa);

} // namespace ecd
