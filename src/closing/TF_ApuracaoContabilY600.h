#pragma once

#include "forms/TF_DetailGrid5.h"

#include <functional>

class QLabel;

namespace db {
class Dataset;
}
namespace ui {
class DataDados;
class EditDados;
class EditDocumento;
class LookupDados;
class NumeroDados;
class RadioGrupoDados;
} // namespace ui

namespace closing {

class TF_ApuracaoContabil;

// Runs a rule of the partner list; a refusal is shown in an error box and the command stops.
void executaRegraY600(const std::function<void()>& regra);

// One partner, holder, director or councillor of a closing (record Y600 of the
// ECF), edited on the closing detail's partner list `Q_Y600`.
class TF_ApuracaoContabilY600 : public forms::TF_DetailGrid5 {
    Q_OBJECT
public:
    // `Q_Y600` is the detail's list; the register gives the closing row and the document masks.
    TF_ApuracaoContabilY600(db::Dataset& Q_Y600, TF_ApuracaoContabil& registro);
    ~TF_ApuracaoContabilY600() override;

    ui::DataDados* edtDt_alt_soc;
    ui::DataDados* edtDt_fim_soc;
    ui::EditDados* edtPais;
    QToolButton* btnPais;
    ui::EditDados* edtPaisDescricao;
    ui::RadioGrupoDados* rbtind_qualif;
    ui::EditDocumento* edtCNPJ_CPF;
    ui::EditDados* edtNome;
    ui::LookupDados* cmbqualif;
    ui::NumeroDados* edtPercentualTotal;
    ui::NumeroDados* edtPercentualVontante;
    ui::EditDocumento* edtcpf_rep_leg;
    ui::LookupDados* cmbqualif_rep_leg;
    ui::NumeroDados* edtVL_REM_TRAB;
    ui::NumeroDados* edtvl_luc_div;
    ui::NumeroDados* edtvl_jur_cap;
    ui::NumeroDados* edtvl_dem_rend;
    ui::NumeroDados* edtvl_ir_ret;

    db::Dataset* Q_ECF_QUALIFICACAO_SOCIO;
    db::Dataset* Q_ECF_QUALIFICACAO_RESP_LEGAL;

    void btnPaisClick();
    void edtPaisExit();
    void rbtind_qualifClick();

protected:
    void retranslateUi() override;
    void FormShow() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void traduz();
    void reabreQualificacaoSocio();
    void reabreQualificacaoRepresentante();
    void saidaRepresentante();
    void mostraMascaras();
    bool editando() const;

    db::Dataset& ds_;
    TF_ApuracaoContabil& registro_;
    QString indicadorVisto_;
};

} // namespace closing
