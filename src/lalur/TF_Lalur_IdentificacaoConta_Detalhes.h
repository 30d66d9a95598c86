#pragma once

#include "forms/TF_DetailGrid5.h"
#include "lalur/ParteA.h"

class QLabel;

namespace db {
class Dataset;
}
namespace ui {
class DataDados;
class EditDados;
class NumeroDados;
class RadioGrupoDados;
} // namespace ui

namespace lalur {

// One Part B account of a closing (record M010), edited on the page's list.
class TF_Lalur_IdentificacaoConta_Detalhes : public forms::TF_DetailGrid5 {
    Q_OBJECT
public:
    // `Q_M010` is the page's list; `apuracao` the closing's period (an account
    // created in it has no opening balance).
    TF_Lalur_IdentificacaoConta_Detalhes(db::Dataset& Q_M010, const Periodo& apuracao, QWidget* pai = nullptr);
    ~TF_Lalur_IdentificacaoConta_Detalhes() override;

    ui::EditDados* DBE_CodigoConta;
    ui::EditDados* DBE_Descricao;
    ui::DataDados* DTEDT_Criacao;
    ui::EditDados* DBE_CodigoPadraoParteB;
    QToolButton* B_CodPadraoParteB;
    QLabel* lblDescricaoRfb;
    ui::DataDados* DTEDT_DataLimite;
    ui::NumeroDados* DBE_SaldoInicial;
    ui::RadioGrupoDados* DBC_Tipo;
    QLabel* lblExplicacaoTipo;
    ui::EditDados* DBE_CNPJ;
    ui::RadioGrupoDados* rgTipoTributo;

    void B_CodPadraoParteBClick();
    void DBE_CodigoPadraoParteBExit();
    void DTEDT_CriacaoExit();
    void AtualizaExplicacaoTipo();

protected:
    void retranslateUi() override;
    void FormShow() override;

private:
    void traduz();
    db::Dataset& ds_;
    const Periodo apuracao_;
};

} // namespace lalur
