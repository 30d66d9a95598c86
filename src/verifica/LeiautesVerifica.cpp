/*
 * Finds the table a file is checked against by its kind and version. Three versions have tables of
 * their own; the others are derived, on first request, from a base table and the description their
 * generator registered. Derived tables stay in a static map, so later calls get the same pointer.
 * An unknown version gives null and is not remembered.
 */
#include "verifica/LeiautesVerifica.h"

#include "ecd/LayoutEcd.h"
#include "ecd/RegistroEcd.h"
#include "ecf/ExportacaoECF.h"

#include <map>
#include <memory>

namespace verifica {

namespace {

// The newest table narrowed to what an older description writes, without the facts that
// changed between layouts (fixed values, required fields). A record the newest table does
// not know keeps the description's field names as plain text.
TabelaLeiaute derivada(const TabelaLeiaute& base, const sped::Leiaute& l, const std::function<QStringList(const QString&)>& nomes)
{
    TabelaLeiaute t{base.arquivo, l.versao, {}, false};
    QStringList escritos = l.registros9900;
    // A code that the description already lists does no harm when added again: the closing loop
    // adds only records that `t` lacks.
    for (const char* r : {"9900", "9990", "9999"}) escritos << QString::fromLatin1(r);
    for (const RegistroTabela& r : base.registros) {
        if (!escritos.contains(r.reg)) continue;
        RegistroTabela novo{r.reg, r.pai, r.nivel, r.camposLivres, {}};
        const QStringList campos = nomes(r.reg);
        // The fields follow the description's order, not that of the base table.
        for (const QString& n : campos) {
            const auto it = std::find_if(r.campos.begin(), r.campos.end(), [&](const CampoTabela& c) { return c.nome == n; });
            // A name the base record lacks becomes a 'C' field with zero sizes and no named rules.
            CampoTabela c = it != r.campos.end() ? *it : CampoTabela{n, 'C', 0, 0, {}, {}, false};
            // Lists of values and what is required changed between layouts (J100's group was 1/2
            // before A/P): only the kind, size and named rules of a field carry over.
            c.valores.clear();
            c.obrigatorio = false;
            novo.campos.push_back(std::move(c));
        }
        t.registros.push_back(std::move(novo));
    }
    for (const QString& reg : escritos) {
        const bool conhecido = std::any_of(t.registros.begin(), t.registros.end(), [&](const RegistroTabela& r) { return r.reg == reg; });
        // Such a record enters with its code alone: no parent, level -1 and an empty field list.
        if (!conhecido) t.registros.push_back({reg, {}, -1, false, {}});
    }
    return t;
}

QStringList nomesDosTamanhos(const sped::Leiaute& l, const QString& reg)
{
    QStringList r;
    // A record without an entry in the sizes gives an empty list, and so a derived record without
    // fields.
    const auto it = l.tamanhos.find(reg);
    if (it != l.tamanhos.end())
        for (const sped::CampoLeiaute& c : it->second) r << QString::fromLatin1(c.nome);
    return r;
}

} // namespace

const TabelaLeiaute* tabelaDaVersao(const QString& arquivo, const QString& versao)
{
    if (arquivo == QLatin1String("ECD") && versao == QLatin1String("9.00")) return &tabelaEcd900();
    if (arquivo == QLatin1String("ECF") && versao == QLatin1String("0011")) return &tabelaEcf0011();
    if (arquivo == QLatin1String("ECF") && versao == QLatin1String("0010")) return &tabelaEcf0010();
    static std::map<QString, std::unique_ptr<TabelaLeiaute>> derivadas;
    const QString chave = arquivo + u' ' + versao;
    const auto feita = derivadas.find(chave);
    if (feita != derivadas.end()) return feita->second.get();
    std::unique_ptr<TabelaLeiaute> t;
    if (arquivo == QLatin1String("ECD")) {
        if (const ecd::LayoutEcd* l = ecd::LayoutDaVersao(versao))
            t = std::make_unique<TabelaLeiaute>(derivada(tabelaEcd900(), *l, [l](const QString& r) { return l->nomesCampos(r); }));
    } else if (arquivo == QLatin1String("ECF")) {
        if (const ecf::GeradorEcfRegistrado* g = ecf::GeradorEcfDaVersao(versao))
            t = std::make_unique<TabelaLeiaute>(derivada(tabelaEcf0010(), *g->leiaute, [g](const QString& r) {
                return nomesDosTamanhos(*g->leiaute, r);
            }));
    }
    if (!t) return nullptr;
    // Nothing is ever removed from the map, so a caller may keep the pointer.
    return derivadas.emplace(chave, std::move(t)).first->second.get();
}

QStringList leiautesConhecidos()
{
    QStringList r;
    // Read from the generators' registrations, so a newly registered layout appears here without a
    // change.
    for (const ecd::GeradorEcdRegistrado& g : ecd::GeradoresEcd()) r << QStringLiteral("ECD ") + g.leiaute->versao;
    for (const ecf::GeradorEcfRegistrado& g : ecf::GeradoresEcf()) r << QStringLiteral("ECF ") + g.leiaute->versao;
    return r;
}

} // namespace verifica
