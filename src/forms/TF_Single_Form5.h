#pragma once

#include "forms/TF_Global_Form5.h"

namespace forms {

// A simple dialog with an exit button.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* pai = nullptr);

    QToolButton* B_Sair;
    QAction* Sair1;

protected:
    void retranslateUi() override;

private:
    void traduz();
};

} // namespace forms
