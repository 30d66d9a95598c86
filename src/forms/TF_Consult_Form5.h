#pragma once

#include "forms/TF_Single_Form5.h"

namespace ui {
class GradeDados;
}

namespace forms {

// A query screen: Locate, Details and Print, whose handlers the derived form gives.
class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* pai = nullptr);

    QToolButton* B_Localiza;
    QToolButton* b_detalhe;
    QToolButton* b_imprime;
    QToolButton* b_grafico;

    // Sorting of the consult's grid by a title.
    void CliqueTitulo(ui::GradeDados& grade, int coluna);

protected:
    void retranslateUi() override;
    virtual void B_LocalizaClick();
    virtual void b_detalheClick() {}
    virtual void b_imprimeClick() {}
    virtual void b_graficoClick() {}

private:
    void traduz();
};

} // namespace forms
