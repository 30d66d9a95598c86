#pragma once

#include <QString>
#include <QVector>
#include <functional>

namespace suite {

// A fictitious company for trying the module out and for benchmarks: a head
// office with two branches and an affiliate, a chart of accounts mapped to the
// referential chart, a year (2023) of balanced journal entries with their daily
// totals, the year-end closing entries, and one open closing with partners and
// consolidation (its e-LALUR and e-LACS are kept from these books by
// lalur::geraDemonstracao). Beside it, small years from 2012 to 2024 (2013 and
// the main year aside), one for each ECD and ECF layout, each with its closing:
// their entries leave every balance as they found it. Deterministic: the same
// scale gives the same rows. Scale 1 is about 10,000 journal items in the main
// year.
class Demo {
public:
    static constexpr qint64 EMPRESA = 1;
    static constexpr int ANO = 2023;
    // The small years; their closings are closed once their ledgers are kept.
    static QVector<int> outrosAnos();

    using Progresso = std::function<void(const QString&)>;
    // Returns false (and changes nothing) when the demo company already exists.
    static bool gera(int escala, const Progresso& progresso = {});
    // Closes the closings of the small years (a fixed user and date: the same
    // rows on every run).
    static void fechaOutrosAnos();
};

} // namespace suite
