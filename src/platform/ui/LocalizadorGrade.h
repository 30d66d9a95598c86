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

private:
    bool ativo_ = false;
    QString idioma_;
    QHash<QString, QString> textos_;
};

} // namespace ui
