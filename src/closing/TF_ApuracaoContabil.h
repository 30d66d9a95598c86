#pragma once

#include "forms/TF_EntryGrid5.h"

#include <memory>

class QComboBox;
class QLabel;

namespace closing {

class TF_ApuracaoContabilDetalhe;
class RecusaApuracao;

// A refusal of the closing rules in the box its kind asks for; then the command
// stops quietly (a refusal meant for the error dialog goes on to it).
[[noreturn]] void mostraRecusa(const RecusaApuracao& r);

// The register of a company's accounting closings; the detail form edits its current row.
class TF_ApuracaoContabil : public forms::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_ApuracaoContabil(QWidget* pai = nullptr);
    ~TF_ApuracaoContabil() override;

    db::Dataset* Q_Empresa;
    QLabel* lblEmpresa;
    QComboBox* DBLookupComboBoxEmpresa;
    ui::GradeDados* cxGridApuracaoContabil;
    QToolButton* btnExportaExcel;
    QAction* Localizar1;

    QString MASK_CPF;
    QString MASK_CNPJ;
    double v_ultima_apuracao = 0;

    TF_ApuracaoContabilDetalhe* detalhe() const { return detalhe_.get(); }
    // Selects the company in the list (as a person picking it in the combo).
    void selecionaEmpresa(double codigo);

    void btnExportaExcelClick();

protected:
    void retranslateUi() override;
    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;

private:
    void traduz();
    void Q_EmpresaAfterScroll();
    void MainTableAfterInsert(db::Dataset& ds);
    void MainTableBeforePost(db::Dataset& ds);
    void MainTableBeforeDelete(db::Dataset& ds);
    void carregaEmpresas();

    std::unique_ptr<TF_ApuracaoContabilDetalhe> detalhe_;
    bool carregandoEmpresas_ = false;
};

} // namespace closing
