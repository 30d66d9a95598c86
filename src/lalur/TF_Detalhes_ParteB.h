#pragma once

#include "forms/TF_DetailGrid5.h"
#include "lalur/ParteA.h"

class QLabel;
class QLineEdit;

namespace db {
class Dataset;
}
namespace ui {
class EditDados;
class NumeroDados;
class RadioGrupoDados;
} // namespace ui

namespace lalur {

// One posting of an e-LALUR line to a Part B account (M305), edited on the
// line dialog's posting list, with the account's balances in the line's period.
class TF_Detalhes_ParteB : public forms::TF_DetailGrid5 {
    Q_OBJECT
public:
    // `Q_M305` is the line dialog's list; `linha` the line being edited.
    TF_Detalhes_ParteB(db::Dataset& Q_M305, const db::Dataset& linha, QWidget* pai = nullptr);
    ~TF_Detalhes_ParteB() override;

    ui::EditDados* edtCodigo;
    QToolButton* B_CodPadraoParteB;
    QLabel* lblDescricao;
    QLineEdit* edtSaldoInicial;
    QLineEdit* edtLancamento;
    QLineEdit* edtSaldoDisp;
    QLabel* lblIndicador;
    ui::NumeroDados* edtValorLancamento;
    ui::RadioGrupoDados* cxTipoLancamento;

    void AtualizaSaldosParteB();
    void edtCodigoExit();
    void B_CodPadraoParteBClick();

protected:
    TF_Detalhes_ParteB(Livro livro, db::Dataset& Q_M305, const db::Dataset& linha, QWidget* pai);
    void retranslateUi() override;
    void FormShow() override;

private:
    void traduz();
    qint64 idPostagem() const;
    qint64 idLinha() const;
    qint64 apuracao() const;

    const Livro livro_;
    db::Dataset& ds_;
    const db::Dataset& linha_;
};

// The same for an e-LACS line (M355).
class TF_Detalhes_ParteB_Lacs : public TF_Detalhes_ParteB {
    Q_OBJECT
public:
    TF_Detalhes_ParteB_Lacs(db::Dataset& Q_M355, const db::Dataset& linha, QWidget* pai = nullptr);
};

} // namespace lalur
