#pragma once

// The computed lines of Part A of the e-LALUR and the e-LACS: each a formula over
// the other lines of the same period. Pure rules, shared by the ledgers kept in the
// database (ParteA) and the file checker, so that both compute the same totals.
#include <QList>
#include <QStringView>
#include <optional>
#include <utility>

namespace lalur {

enum class Livro { Lalur, Lacs };

// The numbered lines of one period of a ledger: line number → value in hundredths.
// A number given twice adds up, as a sum over the lines would.
class LinhasParteA {
public:
    void soma(double linha, qint64 centavos) { linhas_.append({linha, centavos}); }
    qint64 v(double linha) const { return soma(linha, linha); }
    qint64 soma(double de, double ate) const;
    bool vazia() const { return linhas_.isEmpty(); }

private:
    QList<std::pair<double, qint64>> linhas_;
};

class FormulasParteA {
public:
    // The computed lines, in the order they are worked out.
    static const QList<int>& linhasCalculadas();
    static bool calculada(double linha);
    // The value of computed line `linha` over the lines `x`; 0 for a line that is not computed.
    static qint64 total(Livro livro, int linha, const LinhasParteA& x);
    // A line code as a number ("93", "166.03" or "166,03"); nothing for a code that is
    // no number (a letter, two separators), which no formula reads.
    static std::optional<double> numeroDaLinha(QStringView codigo);
};

} // namespace lalur
