#pragma once

#include "forms/TF_Global_Form5.h"

#include <functional>
#include <memory>

class QPrinter;

namespace forms {

// The base of the forms that produce an output from parameters (the ECD
// generators): one press of "&Visualiza" or "&Imprime" runs the derived form's
// handler exactly once; a press while it runs is ignored.
class TF_Print_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget* pai = nullptr);
    ~TF_Print_Form5() override;

    QToolButton* B_Visualiza;
    QToolButton* B_Imprime;
    QToolButton* B_Exportar;
    QToolButton* B_Envia;
    QToolButton* B_Sair;
    // The printer set-up (paper, orientation, margins) of this form's printer.
    QToolButton* B_Configura;

    // The derived form's handlers, kept aside and run through the guard.
    std::function<void()> EventoVisualizaFilho;
    std::function<void()> EventoImprimeFilho;
    bool BotaoClicado = false;

    // The printer set-up dialog (page range allowed).
    void PrintDialog1();
    // The page set-up of the form's printer; what is chosen stays for its next print.
    void ConfiguraImpressora();
    // The printer the form prints on, kept with its set-up while the form lives.
    QPrinter& impressora();

protected:
    void retranslateUi() override;
    void executaGuardado(const std::function<void()>& evento);

private:
    void traduz();
    std::unique_ptr<QPrinter> impressora_;
};

} // namespace forms
