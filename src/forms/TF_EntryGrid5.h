#pragma once

#include "forms/CriterioFiltro.h"
#include "forms/TF_Global_Form5.h"

#include <vector>

namespace db {
class Dataset;
}
namespace ui {
class GradeDados;
}

namespace forms {

// A register: the rows of `MainTable` in a list, with New, Alter, Delete,
// Locate, Filter, Print and Exit. New, Alter and Delete are the derived form's.
class TF_EntryGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* pai = nullptr);
    ~TF_EntryGrid5() override;

    db::Dataset* MainTable;                          // owned; cached updates
    std::vector<CriterioFiltro> Q_Criterio_Filtro2;  // kept between uses of the filter
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    ui::GradeDados* Grid = nullptr;                  // the grid a listing prints (set by the derived form)

    QToolButton* B_Novo;
    QToolButton* B_Altera;
    QToolButton* B_Exclui;
    QToolButton* B_Localiza;
    QToolButton* B_Pesquisa_Principal;
    QToolButton* B_Filtro;
    QToolButton* B_Print;
    QToolButton* B_Sair;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* Sair1;

    void Ativa_Desativa_Botoes();
    void CliqueTitulo(int coluna);

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* evento) override;

    virtual void FormShow();
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_LocalizaClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();

private:
    void traduz();
};

} // namespace forms
