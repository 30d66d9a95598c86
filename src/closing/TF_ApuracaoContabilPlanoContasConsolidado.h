#pragma once

#include "forms/TF_DetailGrid5.h"

#include <functional>
#include <vector>

class QLineEdit;

namespace db {
class Dataset;
}
namespace ui {
class EditDados;
class GradeDados;
class LookupDados;
class NumeroDados;
} // namespace ui

namespace closing {

// The mapping of one account of the closing's chart onto the other companies'
// accounts, and the values eliminated on it. Each list is edited in the row
// under its grid and every stored or deleted row is written at once.
class TF_ApuracaoContabilPlanoContasConsolidado : public forms::TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_ApuracaoContabilPlanoContasConsolidado();
    ~TF_ApuracaoContabilPlanoContasConsolidado() override;

    // Shows the account of the chart list's current row modally.
    void Mostra(qint64 idApuracao, qint64 empresaApuracao, const db::Dataset& Q_PlanoContasConsolidado);

    QLineEdit* edtCodigo;
    QLineEdit* edtClassificacao;
    QLineEdit* edtDescricao;

    db::Dataset* Q_Mapeamento;
    ui::GradeDados* grdMapeamento;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    ui::EditDados* edtMapeamentoEmpresa;
    QToolButton* btnMapeamentoEmpresa;
    ui::EditDados* edtMapeamentoConta;
    QToolButton* btnMapeamentoConta;
    QToolButton* btnGravaMapeamento;
    QToolButton* btnCancelaMapeamento;

    db::Dataset* Q_ValoresElimindados;
    ui::GradeDados* grdValoresEliminados;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton6;
    ui::EditDados* edtEmpresaParticipante;
    QToolButton* btnEmpresaParticipante;
    ui::EditDados* edtContraPartida;
    QToolButton* btnContraPartida;
    ui::NumeroDados* edtValor;
    ui::LookupDados* cmbTipo;
    QToolButton* btnGravaEliminado;
    QToolButton* btnCancelaEliminado;

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    // The searches of the editing rows (their buttons, or F3 in the field).
    void PesquisaEmpresaMapeamento();
    void PesquisaContaMapeamento();
    void PesquisaEmpresaParticipante();
    void PesquisaContraPartida();
    // Stores (and writes) or drops the row being edited in a list.
    void GravaItem(db::Dataset& lista);
    void CancelaItem(db::Dataset& lista);

protected:
    void retranslateUi() override;
    bool podeFechar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void traduz();
    void ajustaBotoes();
    void insere(db::Dataset& lista, QWidget* primeiro);
    void edita(db::Dataset& lista, QWidget* primeiro);
    void exclui(db::Dataset& lista);
    void pesquisa(db::Dataset& lista, const QString& campo, QWidget* edit, const QString& sql, int colunaBusca,
                  qint64 empresa);

    qint64 idApuracao_ = 0;
    qint64 empresaApuracao_ = 0;
    qint64 conta_ = 0;
    std::vector<std::pair<QWidget*, std::function<void()>>> pesquisas_;
};

} // namespace closing
