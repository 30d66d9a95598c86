#pragma once

namespace db {

class Dataset;

// The save rule of every detail form: post the row, apply the cached change and
// commit, in one transaction (an open one is reused and committed). On any error
// everything is rolled back, the row is back in its insert or edit state with the
// user's values, and the error propagates.
void gravaRegistro(Dataset& dataset);

// The deletion rule: delete the current row, apply and commit; on any error roll
// back, discard the cached changes, and propagate.
void excluiRegistro(Dataset& dataset);

} // namespace db
