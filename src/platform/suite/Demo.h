#pragma once

#include <QString>
#include <functional>

namespace suite {

// A fictitious company for trying the module out and for benchmarks: a head
// office with two branches and an affiliate, a chart of accounts mapped to the
// referential chart, a year (2023) of balanced journal entries with their daily
// totals, the year-end closing entries, and one open closing with partners and
// consolidation (its e-LALUR and e-LACS are kept from these books by
// lalur::geraDemonstracao). Deterministic: the same scale gives the same
// rows. Scale 1 is about 10,000 journal items.
class Demo {
public:
    static constexpr qint64 EMPRESA = 1;
    static constexpr int ANO = 2023;

    using Progresso = std::function<void(const QString&)>;
    // Returns false (and changes nothing) when the demo company already exists.
    static bool gera(int escala, const Progresso& progresso = {});
};

} // namespace suite
