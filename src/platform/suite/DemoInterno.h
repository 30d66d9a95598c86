#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>
#include <functional>

// Pieces of the demo generator shared by its files.
namespace suite::demo {

// Deterministic pseudo-random numbers (64-bit LCG), the same on every machine.
class Sorteio {
public:
    explicit Sorteio(quint64 semente) : estado_(semente) {}
    quint64 proximo()
    {
        estado_ = estado_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return estado_ >> 33;
    }
    qint64 entre(qint64 minimo, qint64 maximo) { return minimo + qint64(proximo() % quint64(maximo - minimo + 1)); }

private:
    quint64 estado_;
};

// Keys of the chart's analytic accounts by their role in the entries.
struct Plano {
    QHash<QString, qint64> conta;  // role -> CODIGO_CONTA_CONTABIL
    qint64 lucrosAcumulados = 0;
    qint64 primeiroHistorico = 0;  // ten histories from this key on
    qint64 primeiroObjetoCusto = 0; // five cost objects from this key on
    QVector<qint64> resultado;     // analytic result accounts (closed at year end)
};

Plano criaPlano(qint64 empresa, qint64 primeiraChave);
// Journal entries of the main year for the company's branches, after the
// opening entry dated `implantacao`; returns the number of items.
qint64 criaLancamentos(const Plano& plano, qint64 empresa, const QVector<qint64>& filiais, qint64 itensAlvo,
                       quint64 semente, const QDate& implantacao, const std::function<void(const QString&)>& progresso);
// A small year (some 600 items) whose entries, its closing and the payout of
// its profit leave every balance as it was at its start.
qint64 criaAnoPequeno(const Plano& plano, qint64 empresa, const QVector<qint64>& filiais, int ano, quint64 semente);

// The open closing of the year with its partners; returns its key.
qint64 criaApuracao(qint64 empresa, int ano);

} // namespace suite::demo
