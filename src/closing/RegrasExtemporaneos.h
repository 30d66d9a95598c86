#pragma once

#include "forms/TF_PesquisaGlobal5.h"

#include <QDate>
#include <QString>
#include <vector>

namespace db {
class Dataset;
}

namespace closing {

// The late journal entries of a closing (table KELMA_FIS.LANCAMENTO_EXTEMPORANEO):
// the list of attached entries and the items of one, the checks of the search
// period, the search of entries that may still be attached, and attaching and
// detaching. No screen.
class RegrasExtemporaneos {
public:
    // The attached entries of a closing, oldest first, the reason cut to 500
    // characters. Its only cached change is a deletion (detaching).
    static void preparaLista(db::Dataset& qryLancaExtemporaneo);
    static void abreLista(db::Dataset& qryLancaExtemporaneo, qint64 idApuracao);
    // The items of one accounting entry; 0 gives none.
    static void preparaItens(db::Dataset& qryItemLancaExtemporaneo);
    static void abreItens(db::Dataset& qryItemLancaExtemporaneo, qint64 idLancamentoContabil);

    // The messages of the search period; empty text when the date is accepted.
    // A search start must come before the closing's start; a search end too,
    // and not before the search start (checked first).
    static QString recusaInicio(const QDate& inicioPesquisa, const QDate& inicioApuracao);
    static QString recusaFim(const QDate& inicioPesquisa, const QDate& fimPesquisa, const QDate& inicioApuracao);
    static QString avisoPeriodoIncompleto();
    static QString perguntaExclusao();

    // The entries of the company in the period that no closing holds yet; column
    // 1 is the key. The period and company are bound, never written into the text.
    static QString sqlPesquisa();
    static std::vector<forms::ParametroPesquisa> parametrosPesquisa(const QDate& inicio, const QDate& fim,
                                                                    qint64 empresa);

    // Attaches the entry to the closing with its reason (which may be empty),
    // written and committed at once. An entry already attached anywhere is refused
    // by the table's unique key: the error propagates and nothing is stored.
    static void InsereLancamentoExtemporaneo(qint64 idApuracao, qint64 idLancamentoContabil, const QString& motivo);
    // Detaches the current row of the list; the accounting entry stays as it is.
    static void exclui(db::Dataset& qryLancaExtemporaneo);
};

} // namespace closing
