#pragma once

#include "forms/TF_Global_Form5.h"
#include "platform/ui/Interacao.h"

#include <QPointer>
#include <functional>
#include <vector>

class QMenu;

namespace db {
class Dataset;
}
namespace ui {
class GradeDados;
}

namespace forms {

// The modal editor of the current row of a query handed to it: the row ends
// saved (in one transaction) or cancelled.
class TF_DetailGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* pai = nullptr);

    QPointer<db::Dataset> MainTable;  // the caller's query (not owned)
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    QPointer<QWidget> FirstTabField;

    QToolButton* B_Novo;
    QToolButton* B_Grava;
    QToolButton* B_Sair;
    QAction* Novo1;
    QAction* Grava1;
    QAction* Sair1;
    // The context menu a derived form gives its grids (`menuGrade`).
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;

    // Hand-overs (each shows the form modally and returns when it closed).
    void NovoRegistro(db::Dataset& MTable);
    void AlteraRegistro(db::Dataset& MTable);
    void ExcluiRegistro(db::Dataset& MTable, bool Pergunta, ui::Resposta Retorno = ui::Resposta::Sim);
    void ConsultaRegistro(db::Dataset& MTable);
    void Grava();
    void Cancela();
    void ExecutaOnExit();
    void CliqueTitulo(ui::GradeDados& grade, int coluna);

    // Gives a grid of the derived form the Adiciona/Modifica/Exclui menu.
    void menuGrade(ui::GradeDados& grade);
    // The same menu with entries of the grid's own, for a form with several
    // grids: each entry runs its handler; they are named after the grid.
    void menuGrade(ui::GradeDados& grade, std::function<void()> adiciona, std::function<void()> modifica,
                   std::function<void()> exclui);

    // The translated questions.
    QString IDS_0() const { return tr("Deseja excluir registro?"); }
    QString IDS_1() const { return tr("Dados alterados. Deseja gravar o registro?"); }

protected:
    void retranslateUi() override;
    bool podeFechar() override;
    void showEvent(QShowEvent* evento) override;

    // The form's show handler (derived forms add theirs); suspended by the read-only mode.
    virtual void FormShow();
    virtual void Adiciona1Click() {}
    virtual void Modifica1Click() {}
    virtual void Exclui1Click() {}

    // How the form is shown modally; a test may replace it.
    virtual int mostraModal() { return exec(); }

private:
    struct EstadoSalvo {
        QString nome;
        QString classe;
        bool valor;
    };

    void traduz();
    void recebe(db::Dataset& MTable);
    void cancelaSeEditando();
    void FormActivate();
    void desfazSomenteLeitura();
    void B_GravaClick();
    void B_NovoClick();

    std::vector<std::pair<QAction*, QAction*>> acoesGrade_; // a grid's entry and the entry it copies
    bool somenteLeituraAoAtivar_ = false;
    bool showSuspenso_ = false;
    std::vector<EstadoSalvo> estadosSalvos_;
};

} // namespace forms
