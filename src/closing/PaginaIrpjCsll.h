#pragma once

#include "lalur/ParteA.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QTabBar;
class QTabWidget;
class QToolButton;

namespace db {
class Dataset;
}
namespace ui {
class GradeDados;
class NumeroDados;
} // namespace ui

namespace closing {

// The page "IRPJ e CSLL" of the closing detail: the Part B accounts (M010), the
// e-LALUR (M300) and e-LACS (M350) lines per period with their dialogs and
// totals, and the L210 lines. What it needs of the closing comes through
// `Contexto`; every rule lives in the lalur classes.
class PaginaIrpjCsll : public QWidget {
    Q_OBJECT
public:
    struct Contexto {
        std::function<qint64()> apuracao;
        std::function<qint64()> empresa;
        std::function<bool()> fechada;
        // ECF_FORMA_APURACAO of the closing as edited ("A": annual).
        std::function<QString()> formaApuracao;
        // The index of "Anual"/"Trimestral" chosen on the closing (the totals' mode).
        std::function<int()> modo;
        // Writes the closing when it is being edited or inserted, and edits it again.
        std::function<void()> gravaSeEditando;
    };

    // The widgets of one ledger's page.
    struct Livro {
        lalur::Livro livro;
        QWidget* pagina = nullptr;
        QTabWidget* PGC = nullptr;  // M010 / M300
        QWidget* TBS_M010 = nullptr;
        QWidget* TBS_Periodos = nullptr;
        QTabWidget* PGC_Periodos = nullptr;
        db::Dataset* Q_M010 = nullptr;
        ui::GradeDados* grdM010 = nullptr;
        QToolButton* B_AddM010 = nullptr;
        QToolButton* B_ModM010 = nullptr;
        QToolButton* B_ExcluiM010 = nullptr;
        std::array<QWidget*, 4> TBS_Trimestre{};
        std::array<db::Dataset*, 4> Q_Trimestre{};
        std::array<ui::GradeDados*, 4> grade{};
        std::array<QToolButton*, 4> B_Mod{};
        std::array<QToolButton*, 4> B_Copy{};
        QToolButton* btnTotais = nullptr;
        QLabel* LBLAguarde = nullptr;
        // One page "Anual" instead of four quarters.
        bool anual = false;
    };

    PaginaIrpjCsll(Contexto contexto, QWidget* pai = nullptr);
    ~PaginaIrpjCsll() override;

    QTabWidget* PgC_LALUR_LACS_L210;
    QWidget* TBS_Lalur;
    QWidget* TBS_Lacs;
    QWidget* TbS_L210;
    Livro lalur;
    Livro lacs;
    QTabBar* TbC_L210;
    db::Dataset* Q_Movimentos_L210;
    ui::GradeDados* Grid_L210;
    ui::NumeroDados* edtValorL210;
    QToolButton* SPB_CopyL210;

    Livro& deLivro(lalur::Livro l) { return l == lalur::Livro::Lalur ? lalur : lacs; }

    // The page was reached, or the closing changed under it: the shown sub-page is loaded.
    void mostra();
    void PgC_LALUR_LACS_L210Change(int pagina);
    void CarregaPeriodos(lalur::Livro livro);
    void AjustaBotoesM010(lalur::Livro livro);
    void AdicionaM010(lalur::Livro livro);
    void AlteraM010(lalur::Livro livro);
    void ExcluiM010(lalur::Livro livro);
    void AjustaBotaoLinha(lalur::Livro livro, int trimestre);
    void EditaLancamento(lalur::Livro livro, int trimestre);
    void AtualizaTotais(lalur::Livro livro);
    void Copia(lalur::Livro livro, int trimestre);
    void CarregaAbasL210();
    void CarregaMovimentosL210(int aba);
    void TbC_L210Change(int aba);
    void GravaValorL210();
    void SPB_CopyL210Click();
    // Every edit, copy and totals button follows whether the closing is open.
    void AjustaEstado();

protected:
    void changeEvent(QEvent* evento) override;

private:
    void criaLivro(Livro& l, QWidget* pagina);
    void criaL210();
    void traduz();
    int abaL210() const;
    void ajustaValorL210();

    Contexto ctx_;
    int abaL210Atual_ = -1;
};

} // namespace closing
