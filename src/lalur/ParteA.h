#pragma once

// Part A of the e-LALUR and e-LACS and the L210 of a closing: the periods of the
// ledgers, the computed lines, the value of an entry from its accounts and Part B
// postings, and the journal links of an account. Plain operations on the
// connection "Data_Base", shared by the closing's pages and the command line;
// they keep no state between calls.
#include "lalur/FormulasParteA.h"
#include "platform/db/Montante.h"

#include <QDate>
#include <QList>
#include <QString>

namespace lalur {

struct Periodo {
    QDate inicial;
    QDate final_;
    bool operator==(const Periodo&) const = default;
};

// Movement of one account in a period: the absolute value and 'D' or 'C'.
struct Movimento {
    db::Montante valor;
    QString sigla;
};

class ParteA {
public:
    // The quarters of the year of the closing's DATA_INICIAL.
    static QList<Periodo> trimestres(qint64 idApuracao);
    // The closing's own DATA_INICIAL..DATA_FINAL.
    static Periodo periodoDaApuracao(qint64 idApuracao);
    // The closing's assessment form: quarterly unless ECF_FORMA_APURACAO is "A".
    static bool trimestral(qint64 idApuracao);

    // Creates the periods of the LALUR, LACS and L210 of the closing by its
    // assessment form, for each ledger that has no rows yet; returns how many
    // ledgers were created.
    static int criaPeriodosQueFaltam(qint64 idApuracao);
    static void criaPeriodos(Livro livro, qint64 idApuracao);
    static void criaPeriodosL210(qint64 idApuracao);
    static void apagaPeriodos(Livro livro, qint64 idApuracao);
    static void apagaPeriodosL210(qint64 idApuracao);
    // The distinct periods holding rows of a ledger (or of the L210), in date order.
    static QList<Periodo> periodos(Livro livro, qint64 idApuracao);
    static QList<Periodo> periodosL210(qint64 idApuracao);

    // Key of the row of line `linha` in the period, or 0 when the period has none.
    static qint64 idLancamento(Livro livro, double linha, const Periodo& periodo, qint64 idApuracao);
    static qint64 idLancamentoLalur(double linha, const Periodo& p, qint64 id) { return idLancamento(Livro::Lalur, linha, p, id); }
    static qint64 idLancamentoLacs(double linha, const Periodo& p, qint64 id) { return idLancamento(Livro::Lacs, linha, p, id); }

    // Recomputes and stores the computed lines of the ledger for the period, each
    // line committed on its own, so that a failure keeps the lines stored before it.
    static void atualizaTotalizadores(Livro livro, qint64 codigoEmpresa, const Periodo& periodo, qint64 idApuracao);
    static void atualizaTotalizadoresLaLur(qint64 empresa, const QDate& di, const QDate& df, qint64 id)
    {
        atualizaTotalizadores(Livro::Lalur, empresa, {di, df}, id);
    }
    static void atualizaTotalizadoresLacs(qint64 empresa, const QDate& di, const QDate& df, qint64 id)
    {
        atualizaTotalizadores(Livro::Lacs, empresa, {di, df}, id);
    }
    // The L210 copy asks for the LACS totals of the period.
    static void atualizaTotalizadoresL210(qint64 empresa, const QDate& di, const QDate& df, qint64 id)
    {
        atualizaTotalizadores(Livro::Lacs, empresa, {di, df}, id);
    }

    // Mode 0: the closing's whole period; mode 1: the quarter `trimestre` (0..3),
    // taken from the dates of its first stored row (nothing when it has none).
    // Any other mode does nothing.
    static void recalculaTotais(Livro livro, int modo, qint64 idApuracao, int trimestre = 0);
    // The computed L210 lines of quarter `indice` (0..3; any other index: the
    // closing's period); returns how many rows changed.
    static int recalculaColunasL210(int indice, qint64 idApuracao);
    static int recalculaColunasL210(const Periodo& periodo, qint64 idApuracao);

    // The value of an entry from its accounts (M310/M360) and Part B postings
    // (M305/M355), stored; zero when the entry has neither (then nothing changes).
    static db::Montante atualizaValor(Livro livro, qint64 idLinha);
    static db::Montante atualizaValorM300(qint64 idLinha) { return atualizaValor(Livro::Lalur, idLinha); }
    static db::Montante atualizaValorM350(qint64 idLinha) { return atualizaValor(Livro::Lacs, idLinha); }

    static Movimento valorMovimentadoPorContaContabilPeriodo(qint64 codigoEmpresa, qint64 conta, const QDate& di,
                                                             const QDate& df);
    // Links the account's journal items of the period to the account row of an
    // entry (M312/M362), leaving out entries already linked; returns the links made.
    static int insereLancamentos(Livro livro, qint64 codigoEmpresa, qint64 conta, const QDate& di, const QDate& df,
                                 qint64 idLinhaConta);
    static int insereLancamentosM312(qint64 e, qint64 conta, const QDate& di, const QDate& df, qint64 idContas)
    {
        return insereLancamentos(Livro::Lalur, e, conta, di, df, idContas);
    }
    static int insereLancamentosM362(qint64 e, qint64 conta, const QDate& di, const QDate& df, qint64 idContas)
    {
        return insereLancamentos(Livro::Lacs, e, conta, di, df, idContas);
    }

    // The account search of the lines of equity relationships ("166.03", "340.04")
    // drops the sections between the markers; other lines keep the text.
    static QString regraRelacionamentoPatrimonial(const QString& sql, const QString& codigoLancamento,
                                                  const QString& inicioMarcador, const QString& fimMarcador);
};

} // namespace lalur
