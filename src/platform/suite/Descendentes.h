#pragma once

#include <QString>

namespace suite {

// The one rule of the chart's structure: the account of alias `descendente` is the
// account of alias `ancestral` or lies below it. Below means its code continues the
// ancestor's after the level separator ("1.2.1" holds "1.2.1.05" but not "1.2.10");
// in a chart whose codes have no separator, the parent links (SEQUENCIAL_PAI) say it.
// Both aliases need CLASSIFICACAO and CODIGO_CONTA_CONTABIL. Without `elos` the parent
// links are left out: right only where no account without a separator has a parent
// (see PlanoComElosSemSeparador), and cheaper to plan.
QString Descendente(const QString& ancestral, const QString& descendente, bool elos = true);

// The same rule for two dotted code expressions of a chart without parent links
// (the referential chart): `descendente` is `ancestral` or continues it after a dot.
QString DescendentePorCodigo(const QString& ancestral, const QString& descendente);

// Whether some account whose code has no separator hangs below another: only then does
// the parent-link part of the rule find anything. One look at the charts per run.
bool PlanoComElosSemSeparador();

} // namespace suite
