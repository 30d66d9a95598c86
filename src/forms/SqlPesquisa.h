#pragma once

#include "platform/db/Query.h"

#include <QString>

namespace db {
class Dataset;
}

namespace forms {

enum class CaixaLetra { Maiusculas, Minusculas, Identico };

// What a column of the search holds, as far as showing and searching it goes.
enum class TipoColunaPesquisa { Texto, Inteiro, Decimal, Data };

// The statement of the search dialog and its rewrites. Its lines are always:
// "SELECT * FROM (", the caller's statement, ") PESQUISA", "/* Clausula WHERE */",
// the search condition (when there is one), "/* Clausula ORDER BY */" and the
// ORDER BY line (when there is one).
struct SqlPesquisa {
    static constexpr const char* PARAMETRO = "PALAVRA_PESQUISA";

    static QString monta(const QString& sqlChamador, const QString& campoOrdem);
    // A column caption for the caller's statement ("AS <titulo>"): the grid shows
    // column names, so a caption in the user's language goes in quoted.
    static QString titulo(const QString& texto);
    // Replaces the lines between the two markers by `condicao` (may be empty).
    static QString comCondicao(const QString& sql, const QString& condicao);

    struct Condicao {
        QString linha;   // "WHERE <column> <predicate>", the word as :PALAVRA_PESQUISA
        QString valor;   // the bound value, as text
        db::TipoParametro tipo = db::TipoParametro::Texto;  // how it is bound
    };
    // `colunaCitada` is the quoted column; a column that does not hold text is
    // compared as it is (or, for LIKE, as its text), since letter case means nothing there.
    static Condicao condicao(const QString& colunaCitada, bool colunaTexto, const QString& operador,
                             CaixaLetra caixa, const QString& palavra);
    // The same for a column of a known kind. Dates and decimals are typed as the
    // screens show them ("04/12/2023", "1.234,56"): a comparison binds the date or
    // number; LIKE matches the date's dd/mm/yyyy text, or the number's own text.
    // A word that is no date for a date comparison is refused ("Data Inválida!").
    static Condicao condicao(const QString& colunaCitada, TipoColunaPesquisa tipo, const QString& operador,
                             CaixaLetra caixa, const QString& palavra);

    // The kind of a column of the rows read: dates and decimals as the engine
    // gives them, and, in a text column, values that are all ISO dates
    // ("2023-12-04", SQLite) or all decimals written with a point ("1500.00").
    static TipoColunaPesquisa tipoDaColuna(const db::Dataset& ds, int campo);
    // A decimal as the screens show it: "1.234,56".
    static QString textoDecimal(const QVariant& valor);
};

} // namespace forms
