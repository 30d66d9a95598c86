#pragma once

#include "verifica/TabelasVerifica.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <vector>

namespace verifica {

// A record of the table made ready for reading: its fields with and without the
// functional-currency fields (*_MF), which a file carries only when 0000.IDENT_MF is "S".
struct TipoRegistro {
    const RegistroTabela* tabela = nullptr;
    std::vector<const CampoTabela*> completo, semMoedaFuncional;
    QHash<QByteArray, int> indiceCompleto, indiceSemMoedaFuncional;
    int ordemDoBloco = -1;  // the block's place in the layout
    QByteArray pai;         // the record it must be inside; empty: none the layout knows
};

// One record as read: Windows-1252 bytes, split at "|", REG first.
struct RegistroLido {
    qint64 linha = 0;                 // the physical line where it starts
    QList<QByteArray> campos;
    const TipoRegistro* tipo = nullptr;  // null: a record the layout does not know
    bool semMoedaFuncional = false;

    const QByteArray& reg() const { return campos.front(); }
    // The value of a field by its name; empty when the record has no such field.
    QByteArray valor(const char* nome) const
    {
        if (!tipo) return {};
        const auto& indice = semMoedaFuncional ? tipo->indiceSemMoedaFuncional : tipo->indiceCompleto;
        const auto it = indice.constFind(QByteArray::fromRawData(nome, qsizetype(qstrlen(nome))));
        return it == indice.cend() || *it >= campos.size() ? QByteArray() : campos.at(*it);
    }
};

} // namespace verifica
