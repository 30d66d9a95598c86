/*
 * Computes the totals of Part A from a list of numbered lines, with no database. Line codes become
 * numbers, the lines are gathered in a LinhasParteA, and `total` gives one total at a time. It
 * reads other totals from that list instead of computing them, so they must already be up to date
 * there.
 */
#include "lalur/FormulasParteA.h"

#include <QString>

namespace lalur {

qint64 LinhasParteA::soma(double de, double ate) const
{
    qint64 s = 0;
    for (const auto& [n, valor] : linhas_)
        if (n >= de && n <= ate) s += valor;
    return s;
}

const QList<int>& FormulasParteA::linhasCalculadas()
{
    static const QList<int> linhas{93, 168, 169, 170, 171, 175, 267, 342, 343, 344, 345, 349};
    return linhas;
}

bool FormulasParteA::calculada(double linha)
{
    // The cast cuts the fraction, so comparing back rejects 93.5, which would otherwise pass as
    // 93.
    const int n = int(linha);
    return double(n) == linha && linhasCalculadas().contains(n);
}

qint64 FormulasParteA::total(Livro livro, int coluna, const LinhasParteA& x)
{
    const bool lalur = livro == Livro::Lalur;
    switch (coluna) {
    case 93: return x.soma(6, 92.99);
    case 168: return x.soma(95, 167.99);
    case 169: return x.v(2) + x.v(93) - x.v(168);
    case 170: {
        // A loss of the rural activity offsets the general profit, up to that profit.
        const qint64 geral = x.v(169), rural = x.v(343);
        // 100 general and -30 rural give 30; with -150 rural the result stops at 100.
        if (geral > 0 && rural < 0) return geral + rural > 0 ? -rural : geral;
        return 0;
    }
    case 171: return x.v(169) - x.v(170) + x.v(344);
    case 175: return lalur ? x.v(171) - x.v(173) + x.v(174) : x.v(171) - x.v(173) - x.v(174);
    case 267: return lalur ? x.soma(182, 266.01) : x.soma(181.01, 266.99);
    case 342: return x.soma(269, 341.99);
    case 343: return x.v(178) + x.v(267) - x.v(342);
    case 344: {
        // And a general loss offsets the rural profit, up to that profit.
        const qint64 geral = x.v(169), rural = x.v(343);
        if (geral < 0 && rural > 0) return geral + rural > 0 ? -geral : rural;
        return 0;
    }
    case 345: return x.v(343) - x.v(344) + x.v(170);
    case 349: return x.v(345) - x.v(347) - x.v(348);
    default: return 0;
    }
}

std::optional<double> FormulasParteA::numeroDaLinha(QStringView codigo)
{
    QString t = codigo.trimmed().toString();
    t.replace(u',', u'.');
    if (t.isEmpty() || t.count(u'.') > 1) return std::nullopt;
    for (QChar c : t)
        if (!c.isDigit() && c != u'.') return std::nullopt;
    // A lone "." passes the checks above but is no number; `ok` turns it away.
    bool ok = false;
    const double n = t.toDouble(&ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

} // namespace lalur
