#pragma once

// One ledger row opened for the entry dialogs and the pages: its value (and for
// part A its history) written at once with db::gravaRegistro, apart from the
// closing record's own save.
#include "lalur/ParteA.h"
#include "platform/db/Dataset.h"

namespace lalur {

// A part A row (M300/M350) by closing and key, with its type's code and the
// description cut to 200 characters.
void abreLancamento(db::Dataset& ds, Livro livro, qint64 idApuracao, qint64 idLinha);
void abreLancamentoM300(db::Dataset& ds, qint64 idApuracao, qint64 idLinha);
void abreLancamentoM350(db::Dataset& ds, qint64 idApuracao, qint64 idLinha);
// An L210 row by closing and key; only its value is written.
void abreLinhaL210(db::Dataset& ds, qint64 idApuracao, qint64 idLinha);

} // namespace lalur
