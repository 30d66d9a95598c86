#pragma once

#include <QDate>
#include <QVariant>
#include <functional>

namespace db {
class Query;
}

// Stand-ins of the shared routines the generator calls (value lists, head
// office) and of the suite procedure SALDO_CONTA_DRE, until the module frame and
// the suite provide them; same names and behaviour, folded at merge.
namespace ecd {

void LimpaClausulaIn(int chave);
void InsereClausulaIn(int chave, const QVariant& valor);
// Inserts every value the select returns (one column) under the key, in one statement.
void InsereClausulaInDe(int chave, const QString& colunaDestino, const QString& select,
                        const std::function<void(db::Query&)>& liga);
qint64 EmpresaMatriz(qint64 codigo);

// KELMA_FIS.PKG_CONTA_CONTABIL.SALDO_CONTA_DRE: key 20 receives the result
// accounts' balance at the end of the fiscal year before its closing entries,
// key 21 the balance at its start, per classification (the account with its
// descendants), dated with the year's closing date; debit positive, in cents.
void SaldoContaDre(const QDate& inicioExercicio, const QDate& fimExercicio, qint64 codigoEmpresa);

} // namespace ecd
