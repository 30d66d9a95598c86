#pragma once

#include "forms/TF_Single_Form5.h"
#include "platform/db/Dataset.h"

class QPrinter;

namespace ui {
class GradeDados;
}

namespace forms {

// The accounting inconsistencies recorded by the suite's posting package, with
// their printed report.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* pai = nullptr);

    db::Dataset* Q_Inconsistencia;
    ui::GradeDados* cxGrid1;
    QToolButton* B_Imprime;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // The report "Relação Inconsistências Contabilização" on `printer`; returns the pages.
    int imprimeRelatorio(QPrinter& printer);

protected:
    void retranslateUi() override;
    virtual void B_ImprimeClick();

private:
    void traduz();
};

} // namespace forms
