#pragma once

#include "forms/TF_Global_Form5.h"

#include <functional>

namespace forms {

// The base of the forms that produce an output from parameters (the ECD
// generators): one press of "&Visualiza" or "&Imprime" runs the derived form's
// handler exactly once; a press while it runs is ignored.
class TF_Print_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget* pai = nullptr);

    QToolButton* B_Visualiza;
    QToolButton* B_Imprime;
    QToolButton* B_Exportar;
    QToolButton* B_Envia;
    QToolButton* B_Sair;

    // The derived form's handlers, kept aside and run through the guard.
    std::function<void()> EventoVisualizaFilho;
    std::function<void()> EventoImprimeFilho;
    bool BotaoClicado = false;

    // The printer set-up dialog (page range allowed).
    void PrintDialog1();

protected:
    void retranslateUi() override;
    void executaGuardado(const std::function<void()>& evento);

private:
    void traduz();
};

} // namespace forms
