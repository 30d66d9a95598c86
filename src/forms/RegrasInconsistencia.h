#pragma once

namespace db {
class Dataset;
}

namespace forms {

// The inconsistencies the online accounting posting leaves in
// KELMA_FIS.INCONSISTENCIA_CONTABILIZACAO.
class RegrasInconsistencia {
public:
    // `Q_Inconsistencia`: every row, with the first 250 characters of its error, by date and kind.
    static void prepara(db::Dataset& Q_Inconsistencia);
    // Empties the table once the list was shown.
    static void limpa();
};

} // namespace forms
