#pragma once

#include <QString>

namespace ecd {

// The record queries of the newest layout, by record ("0000", "I155", ...),
// with the fragments of SqlEcd. The select list is the record: REG first, then
// the written fields, then auxiliary columns the engine reads.
const QString& ConsultaBase(const QString& registro);

// The I200 statement `sql` with DESCR_HIST_ITEM (the I075 text of an item whose history carries
// the entry's number) a plain null: for a book without such a history, or a layout where none
// carries it. A statement whose column is a null already comes back as it was, unless `exigido`
// (then it throws: the text the layout replaces is gone).
QString SemHistoricoPorItem(const QString& sql, bool exigido = false);

// An item of the selected branches (an item without a branch is the head office's, 0). Not
// COALESCE(I.ID_FILIAL, 0) IN ...: PostgreSQL has no statistics for that expression and takes
// it to keep one item in fifty, then joins a year of items to their entries by a million
// probes of the key; on the column itself it knows that nearly all items pass.
inline constexpr char ITEM_NAS_FILIAIS[] = "(I.ID_FILIAL IN {CHAVE:3} OR (I.ID_FILIAL IS NULL AND 0 IN {CHAVE:3}))";

} // namespace ecd
