#pragma once

// `apuracao lalur`: the ledgers of a closing from the command line.
#include <QDate>
#include <QString>
#include <QTextStream>

namespace lalur {

struct OpcoesLalur {
    qint64 idApuracao = 0;
    QString periodo;         // empty: every period; "1".."4" a quarter; "anual" the closing's period
    bool recalcula = false;  // recompute the computed lines before listing
};

// Creates the periods the ledgers lack, recomputes when asked and lists the
// ledgers of the chosen periods. A closing that does not exist, a closed one
// that would be changed, or a period it does not hold is refused with a db::Erro
// before anything changes. Returns the exit code.
int comandoLalur(const OpcoesLalur& opcoes, QTextStream& saida);

// Lists the part A lines of one ledger ("LALUR", "LACS") or the L210 lines of a
// period: the lines with a value and every computed line.
void listaLinhas(const QString& tabela, qint64 idApuracao, const QDate& inicial, const QDate& final_, QTextStream& saida);

} // namespace lalur
