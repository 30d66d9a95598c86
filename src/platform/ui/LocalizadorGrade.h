#pragma once

#include <QHash>
#include <QString>

namespace ui {

// Translated texts of the grid and editor toolkit (menus, filter boxes, dialogs),
// read from the optional "traducaodevexpress.ini" beside the host's executable.
// The file holds one section per language, in the file's order:
//   [Portuguese]            [Spanish]              [English]
//   FiltroVazio=...        FiltroVazio=...         FiltroVazio=...
// The language at index 1 of the file (its second section) is the one used.
class LocalizadorGrade {
public:
    static constexpr const char* NOME_ARQUIVO = "traducaodevexpress.ini";

    // Loads the file; a missing or unreadable file leaves the toolkit's own texts.
    bool carrega(const QString& caminho);
    bool ativo() const { return ativo_; }
    QString idioma() const { return idioma_; }
    QString texto(const QString& chave, const QString& padrao) const { return textos_.value(chave, padrao); }

    // The localizer the grids take their texts from (none: their own texts). The
    // caller keeps it alive while it is installed.
    static void instala(const LocalizadorGrade* localizador);
    static const LocalizadorGrade* instalado();
    // The installed localizer's text for `chave`, or `padrao`.
    static QString traduz(const QString& chave, const QString& padrao);

    // The keys of the texts the grids show.
    static constexpr const char* GRADE_VAZIA = "GradeVazia";          // an empty list
    static constexpr const char* RODAPE_CONTAGEM = "RodapeContagem";  // the count footer's prefix
    static constexpr const char* DICA_ORDENA = "DicaOrdena";          // a title's hint: click to sort

private:
    bool ativo_ = false;
    QString idioma_;
    QHash<QString, QString> textos_;
};

} // namespace ui
