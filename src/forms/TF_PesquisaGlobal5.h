#pragma once

#include "forms/SqlPesquisa.h"
#include "forms/TF_Global_Form5.h"
#include "platform/db/Query.h"

#include <QVariant>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace db {
class Dataset;
}
namespace ui {
class GradeDados;
}

namespace forms {

enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// A value the caller's statement needs, bound by name.
struct ParametroPesquisa {
    QString nome;
    db::TipoParametro tipo;
    QVariant valor;
};

// The shared search dialog: the rows of a caller's statement in a grid, narrowed
// by a word typed against a column; returns one column of the chosen row.
class TF_PesquisaGlobal5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* pai = nullptr);
    ~TF_PesquisaGlobal5() override;

    // ResultField, DefaultField and DefaultOperator count from 1. Null when cancelled.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField = {}, const std::vector<ParametroPesquisa>& parametros = {});

    db::Dataset* Query;
    ui::GradeDados* DBGrid1;
    QWidget* Panel1;
    QLineEdit* Word_Search;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QToolButton* B_OK;
    QToolButton* B_Cancela;
    QToolButton* B_Localiza;
    QToolButton* B_Tabela;
    QAction* Pesquisar1;
    QAction* OK1;
    QAction* Cancela1;
    QAction* Localizar1;

    // The search of "&Localizar" (also F3 and Enter in the word field).
    void Localiza();

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* evento) override;
    // How the dialog is shown modally; a test may replace it.
    virtual int mostraModal() { return exec(); }

private:
    void traduz();
    QLabel* lblPalavra_;
    QLabel* lblColuna_;
    QLabel* lblOperador_;
    bool buscaPorPalavra_ = false;
    std::vector<TipoColunaPesquisa> tipos_;
    // The letter case chosen last, by whichever search of the session: the next one starts with it.
    static CaixaLetra caixaEscolhida_;
};

} // namespace forms
