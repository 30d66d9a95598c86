#pragma once

#include "forms/TF_DetailGrid5.h"

#include <functional>

namespace db {
class Dataset;
}
namespace ui {
class DataDados;
class EditDados;
class NumeroDados;
} // namespace ui

namespace closing {

// Runs a rule of the consolidation lists; a refusal is shown in an error box and the command stops.
void executaRegraConsolidacao(const std::function<void()>& regra);

// One consolidated company of a closing, edited on the closing detail's list `Q_EmpresaConsolidada`.
class TF_ApuracaoContabilEmpresaConsolidada : public forms::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ApuracaoContabilEmpresaConsolidada(db::Dataset& Q_EmpresaConsolidada);
    ~TF_ApuracaoContabilEmpresaConsolidada() override;

    ui::EditDados* DBEdit1;
    QToolButton* SpeedButton8;
    ui::EditDados* edtRazaoSocial;
    ui::EditDados* edtCNPJ;
    ui::DataDados* edtDataInicial;
    ui::DataDados* edtDataFinal;
    ui::NumeroDados* edtParticipacao;
    ui::NumeroDados* edtConsolidacao;

    void DBEdit1Exit();
    void SpeedButton8Click();

protected:
    void retranslateUi() override;
    void FormShow() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void traduz();
    bool editando() const;

    db::Dataset& ds_;
};

} // namespace closing
