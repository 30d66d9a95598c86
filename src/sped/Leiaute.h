#pragma once

#include "sped/SegundaPassagem.h"

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace sped {

// A field of a record as the layout's tables describe it.
struct CampoLeiaute {
    const char* nome;
    bool numerico;  // numbers and dates: never cut; a longer one is an error
    int tamanho;    // the most characters (digits for a number); 0: the layout sets none
};

// What every layout description of both files holds. A layout is the newest one
// of its file with its differences set: a copy of the base with fields changed,
// never another generator.
struct Leiaute {
    QString versao;                 // the text the closing dispatches on ("9.00", "0011")
    // Record types in the order of their 9900 lines; a layout lists exactly those it can write.
    QStringList registros9900;
    // The fields of each record in field order, from the tax authority's tables
    // (tools/tamanhos_leiaute.py): the line writer cuts each text to its size.
    std::map<QString, std::vector<CampoLeiaute>> tamanhos;
    // Columns holding integer cents, per record: written as amounts ("1234,5").
    std::map<QString, QStringList> montantes;
    // Statements that differ from the base layout's, by record ("I051", "J150").
    std::map<QString, QString> consultas;

    bool escreve(const QString& registro) const { return registros9900.contains(registro); }
    // The layout's statement of a record, or `base` when it keeps the newest one.
    const QString& consulta(const QString& registro, const QString& base) const
    {
        const auto it = consultas.find(registro);
        return it != consultas.end() ? it->second : base;
    }
};

// One registry per file kind: version text → description → what generates it.
template <typename Entrada>
const Entrada* DaVersao(const std::vector<Entrada>& registro, const QString& versao)
{
    for (const Entrada& e : registro)
        if (e.leiaute->versao == versao) return &e;
    return nullptr;
}

} // namespace sped
