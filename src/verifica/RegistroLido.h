#pragma once

#include "verifica/TabelasVerifica.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace verifica {

struct Regra;

// A field name written in the code ("COD_CTA"): each gets a small number of its own when the
// library loads, and a record type keeps the field's index under that number.
template <std::size_t N>
struct NomeDeCampo {
    char texto[N];
    constexpr NomeDeCampo(const char (&s)[N]) { std::copy_n(s, N, texto); }
};
int proximoNumeroDeCampo();
template <NomeDeCampo N>
inline const int numeroDoCampo = proximoNumeroDeCampo();

// A value read from a line outlives the line only as a copy: the fields of a record point
// into the reader's buffer, which the next line overwrites.
inline QByteArray copia(const QByteArray& v) { return v.isNull() ? QByteArray() : QByteArray(v.constData(), v.size()); }

// A record of the table made ready for reading: its fields with and without the
// functional-currency fields (*_MF), which a file carries only when 0000.IDENT_MF is "S".
struct TipoRegistro {
    const RegistroTabela* tabela = nullptr;
    QByteArray codigo;      // REG
    std::vector<const CampoTabela*> completo, semMoedaFuncional;
    QHash<QByteArray, int> indiceCompleto, indiceSemMoedaFuncional;
    int ordemDoBloco = -1;  // the block's place in the layout
    QByteArray pai;         // the record it must be inside; empty: none the layout knows
    const TipoRegistro* tipoPai = nullptr;
    int indice = 0;         // its place among the layout's records (counts per type)
    std::vector<int> preparadosCompleto, preparadosSemMoedaFuncional;  // each field's prepared check
    std::vector<const Regra*> regras;  // the rules across records that read it

    // A field's index by its name, which must be a string literal: a name seen once is found
    // again by its address in a small direct-mapped table, without hashing it on every line.
    int indiceDe(const char* nome, bool semMoedaFuncional) const
    {
        auto& atalhos = semMoedaFuncional ? atalhosSemMoedaFuncional : atalhosCompleto;
        auto& atalho = atalhos[(reinterpret_cast<quintptr>(nome) >> 3) % atalhos.size()];
        if (atalho.first == nome) return atalho.second;
        const auto& indice = semMoedaFuncional ? indiceSemMoedaFuncional : indiceCompleto;
        const auto it = indice.constFind(QByteArray::fromRawData(nome, qsizetype(qstrlen(nome))));
        atalho = {nome, it == indice.cend() ? -1 : *it};
        return atalho.second;
    }

    // The same by a name's number (numeroDoCampo), looked up once per type.
    int indicePorNumero(int numero, const char* nome, bool semMoedaFuncional) const
    {
        auto& porNumero = semMoedaFuncional ? porNumeroSemMoedaFuncional : porNumeroCompleto;
        if (std::size_t(numero) >= porNumero.size()) porNumero.resize(std::size_t(numero) + 1, NAO_PROCURADO);
        int& i = porNumero[std::size_t(numero)];
        if (i == NAO_PROCURADO) i = indiceDe(nome, semMoedaFuncional);
        return i;
    }

private:
    static constexpr int NAO_PROCURADO = -2;
    mutable std::array<std::pair<const char*, int>, 61> atalhosCompleto{}, atalhosSemMoedaFuncional{};
    mutable std::vector<int> porNumeroCompleto, porNumeroSemMoedaFuncional;
};

// A record code against a literal one ("I250"), without measuring the literal on every line.
inline bool mesmoRegistro(const QByteArray& reg, const char (&codigo)[5])
{
    return reg.size() == 4 && std::memcmp(reg.constData(), codigo, 4) == 0;
}

// A record code of four characters ending as `fim` ("001", "990").
inline bool registroTerminaEm(const QByteArray& reg, const char (&fim)[4])
{
    return reg.size() == 4 && std::memcmp(reg.constData() + 1, fim, 3) == 0;
}

// One record as read: Windows-1252 bytes, split at "|", REG first. The fields point into the
// line read (see copia). The list keeps its elements from line to line: only the first
// `quantidade` are the record's.
struct RegistroLido {
    qint64 linha = 0;                 // the physical line where it starts
    std::vector<QByteArray> campos;
    qsizetype quantidade = 0;
    const TipoRegistro* tipo = nullptr;  // null: a record the layout does not know
    bool semMoedaFuncional = false;

    const QByteArray& reg() const { return campos.front(); }
    qsizetype quantos() const { return quantidade; }
    // The field at `i`; null when the record has fewer.
    const QByteArray& campo(qsizetype i) const { return i >= 0 && i < quantos() ? campos[std::size_t(i)] : nenhum(); }
    // The value of a field by its name; null when the record has no such field.
    const QByteArray& valor(const char* nome) const
    {
        if (!tipo) return nenhum();
        return campo(tipo->indiceDe(nome, semMoedaFuncional));
    }
    // The same for a name written in the code, found by its number: valor<"COD_CTA">().
    template <NomeDeCampo N>
    const QByteArray& valor() const
    {
        if (!tipo) return nenhum();
        return campo(tipo->indicePorNumero(numeroDoCampo<N>, N.texto, semMoedaFuncional));
    }

private:
    static const QByteArray& nenhum()
    {
        static const QByteArray vazio;
        return vazio;
    }
};

} // namespace verifica
