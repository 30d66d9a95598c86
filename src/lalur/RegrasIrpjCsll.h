#pragma once

// The page "IRPJ e CSLL" of a closing without its widgets: the Part B account
// list (M010) with its defaults and checks, the period grids of the LALUR and
// LACS, the L210 grid and its tabs, and which rows may be edited or drawn bold.
#include "lalur/ParteA.h"
#include "platform/db/Erro.h"

#include <QStringList>
#include <QVariant>

namespace db {
class Dataset;
}

namespace lalur {

// A check of a ledger row refused it; a screen shows the text as a warning and
// keeps the row in editing.
class RecusaLalur : public db::Erro {
public:
    using db::Erro::Erro;
};

class RegrasIrpjCsll {
public:
    // "I" for the LALUR, "C" for the LACS.
    static QString tipoTributo(Livro livro) { return livro == Livro::Lalur ? QStringLiteral("I") : QStringLiteral("C"); }

    // The closing's Part B accounts of one tax with their code-table row; cached updates.
    static void preparaM010(db::Dataset& Q_M010);
    static void abreM010(db::Dataset& Q_M010, qint64 idApuracao, const QString& tipoTributo);
    // A new account: its key, the closing, opening balance 0 'C', created and
    // limited today, and the tax of the page it was made on (empty: none).
    static void padroesM010(db::Dataset& Q_M010, qint64 idApuracao, const QString& tipoTributo, const QDate& hoje);
    // The first missing value refuses the row, in the order a person reads the form.
    static void antesDeGravarM010(const db::Dataset& Q_M010);
    // The code typed for the tax authority's Part B table: its key and
    // description into the row; an unknown code is refused. Blank: nothing.
    static void aplicaCodigoRfb(db::Dataset& Q_M010);
    // An account created within the closing's period has no opening balance:
    // it becomes 0 and the balance is not typed (false).
    static bool saldoInicialLivre(db::Dataset& Q_M010, const Periodo& apuracao);
    static QString explicacaoTipo(const QString& tipo);
    // The table's codes valid on `:DATA_FINAL`.
    static QString sqlPesquisaRfb();

    // The rows of one period of a ledger with their types' texts, by line number.
    static void preparaPeriodo(db::Dataset& grade, Livro livro);
    static void abrePeriodo(db::Dataset& grade, qint64 idApuracao, const Periodo& periodo);
    // The periods of the pages: the closing's own when annual, else the four quarters.
    static QList<Periodo> periodosDasPaginas(qint64 idApuracao);
    // Only typed lines of an open closing are edited, through their dialog.
    static bool editavel(const QString& tipo, bool fechada) { return tipo == QStringLiteral("E") && !fechada; }
    // Computed lines and profit lines stand out.
    static bool negrito(const QString& tipo, const QVariant& tipoLancamento);

    // The L210 lines of a period; VALOR written by key, at once.
    static void preparaMovimentosL210(db::Dataset& grade);
    static void abreMovimentosL210(db::Dataset& grade, qint64 idApuracao, const Periodo& periodo);
    // The tabs of a quarterly closing ("1º Trimestre"...), one per period holding L210 rows.
    static QStringList abasL210(qint64 idApuracao);
    // Quarter `indice` (0..3), or the closing's period for any other index.
    static Periodo periodoDoIndice(int indice, qint64 idApuracao);
};

} // namespace lalur
