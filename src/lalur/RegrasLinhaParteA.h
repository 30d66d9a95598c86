#pragma once

// The dialog of one part A line (M300/M350) without its widgets: the line's Part
// B postings (M305/M355), its accounts (M310/M360) with the journal entries
// behind each (M312/M362), and what adding or removing one of them does to the
// line's value. Every change is written at once, row by row.
#include "lalur/ParteA.h"

namespace db {
class Dataset;
}

namespace lalur {

class RegrasLinhaParteA {
public:
    static void preparaParteB(db::Dataset& Q_M305, Livro livro);
    static void abreParteB(db::Dataset& Q_M305, Livro livro, qint64 idLinha);
    static void preparaContas(db::Dataset& Q_M310, Livro livro);
    static void abreContas(db::Dataset& Q_M310, Livro livro, qint64 idLinha);
    static void preparaLancamentos(db::Dataset& Q_M312, Livro livro);
    // The journal entries of the current account row of `Q_M310` (none when it is empty).
    static void abreLancamentos(db::Dataset& Q_M312, Livro livro, const db::Dataset& Q_M310);
    // The signed sum of the listed items: absolute value and 'D' (above zero) or 'C'.
    static Movimento totalLancamentos(const db::Dataset& Q_M312);

    // Adds the account to the line with its movement in the line's period and the
    // journal entries behind it, then recomputes the line; an account already
    // listed adds nothing (false).
    static bool adicionaConta(Livro livro, qint64 idLinha, qint64 conta, qint64 codigoEmpresa, const Periodo& periodo);
    // Removes an account row of the line (its journal links go with it).
    static void excluiConta(Livro livro, qint64 idLinhaConta);
    // Removes one journal link; the account row's value becomes the movement of
    // the entries still linked.
    static void excluiLancamento(Livro livro, qint64 idLancamento, qint64 codigoEmpresa);
    static void excluiParteB(Livro livro, qint64 idLancamentoParteB);

    // The LALUR line's account search: the accounts moved in the period and the
    // accounts above them, with their movement; only an analytic account carries
    // a key to be chosen (journal entries post to those alone). The section
    // between the markers (result accounts only) goes for the lines of equity
    // relationships. Parameters `:DATA_INICIAL`, `:DATA_FINAL`, `:CODIGO_EMPRESA`.
    static QString sqlPesquisaContas(const QString& codigoLancamento);

    // What the LACS search counts besides the period: the chart's company (the
    // head office of a branch) and whether items without a branch count.
    struct AlcancePesquisaLacs {
        qint64 empresaDoPlano = 0;
        int visualizaMatriz = 1;
    };
    // Fills value lists 1 and 2 (KELMA.CLAUSULA_IN) with the branches of the
    // company whose items the LACS search counts.
    static AlcancePesquisaLacs preparaPesquisaLacs(qint64 codigoEmpresa);
    // The LACS line's account search: every account of the chart with a movement
    // of its own or below it, the key only on analytic ones. Parameters
    // `:DATA_INICIAL`, `:DATA_FINAL`, `:CODIGO_EMPRESA` (the chart's company) and
    // `:VISUALIZA_MATRIZ`.
    static QString sqlPesquisaContasLacs(const QString& codigoLancamento);
};

} // namespace lalur
