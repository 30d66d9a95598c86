#pragma once

#include <QString>

namespace forms {

enum class CaixaLetra { Maiusculas, Minusculas, Identico };

// The statement of the search dialog and its rewrites. Its lines are always:
// "SELECT * FROM (", the caller's statement, ") PESQUISA", "/* Clausula WHERE */",
// the search condition (when there is one), "/* Clausula ORDER BY */" and the
// ORDER BY line (when there is one).
struct SqlPesquisa {
    static constexpr const char* PARAMETRO = "PALAVRA_PESQUISA";

    static QString monta(const QString& sqlChamador, const QString& campoOrdem);
    // Replaces the lines between the two markers by `condicao` (may be empty).
    static QString comCondicao(const QString& sql, const QString& condicao);

    struct Condicao {
        QString linha;   // "WHERE <column> <predicate>", the word as :PALAVRA_PESQUISA
        QString valor;   // the bound text
    };
    // `colunaCitada` is the quoted column; a column that does not hold text is
    // compared as it is (or, for LIKE, as its text), since letter case means nothing there.
    static Condicao condicao(const QString& colunaCitada, bool colunaTexto, const QString& operador,
                             CaixaLetra caixa, const QString& palavra);
};

} // namespace forms
