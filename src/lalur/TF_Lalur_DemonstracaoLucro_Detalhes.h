#pragma once

#include "forms/TF_DetailGrid5.h"
#include "lalur/ParteA.h"

class QLabel;
class QTabWidget;
class QGroupBox;

namespace db {
class Dataset;
}
namespace ui {
class GradeDados;
class MemoDados;
class NumeroDados;
} // namespace ui

namespace lalur {

// One line of the demonstration of the taxable profit (M300) of a period: its
// history and value, the Part B postings (M305) and the accounts (M310) with
// their journal entries (M312) that explain the value. The accounts and
// postings are written at once; the value follows them.
class TF_Lalur_DemonstracaoLucro_Detalhes : public forms::TF_DetailGrid5 {
    Q_OBJECT
public:
    // `linha` is the line opened for editing (lalur::abreLancamentoM300);
    // `M_Trimestre` the period page it was opened from (0 when annual).
    TF_Lalur_DemonstracaoLucro_Detalhes(db::Dataset& linha, qint64 codigoEmpresa, int M_Trimestre, QWidget* pai = nullptr);
    ~TF_Lalur_DemonstracaoLucro_Detalhes() override;

    const int M_Trimestre;

    QLabel* DBTCodigo;
    QLabel* DBTDescricao;
    ui::MemoDados* DBM_Historico;
    ui::NumeroDados* DBE_Valor;
    QTabWidget* PGC_Contas;
    QWidget* TBS_M305;
    QWidget* TBS_M310;
    db::Dataset* Q_M305;
    db::Dataset* Q_M310;
    db::Dataset* Q_M312;
    ui::GradeDados* CXG_M305;
    ui::GradeDados* CXG_ContasContabeis;
    ui::GradeDados* CXG_M312;
    QGroupBox* gbM312;
    QToolButton* btnAdd;
    QToolButton* B_ModM3002T;
    QToolButton* btnExcluir;
    QToolButton* B_Add;
    QToolButton* B_Exclui;
    QToolButton* btnExcluiLanc;
    QLabel* VALOR_TOTAL;
    QLabel* TIPO_TOTAL;

    void AtualizaValorTotal();
    void B_AddClick();
    void B_ExcluiClick();
    void btnExcluiLancClick();
    void btnExcluirClick();
    void btnAddClick();
    void B_ModM3002TClick();

protected:
    TF_Lalur_DemonstracaoLucro_Detalhes(Livro livro, db::Dataset& linha, qint64 codigoEmpresa, int M_Trimestre,
                                        QWidget* pai);
    void retranslateUi() override;
    void FormShow() override;

private:
    void traduz();
    qint64 idLinha() const;
    Periodo periodo() const;
    void reabreContas();
    void reabreParteB();
    void reabreLancamentos();
    void ajustaValor();
    void ajustaTamanho();
    void editaParteB(bool novo);

    const Livro livro_;
    const qint64 empresa_;
    db::Dataset& ds_;
};

// The same line of the demonstration of the social-contribution base (M350).
class TF_Lacs_DemonstracaoLucro_Detalhes : public TF_Lalur_DemonstracaoLucro_Detalhes {
    Q_OBJECT
public:
    TF_Lacs_DemonstracaoLucro_Detalhes(db::Dataset& linha, qint64 codigoEmpresa, int M_Trimestre, QWidget* pai = nullptr);
};

} // namespace lalur
