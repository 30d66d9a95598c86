#pragma once

#include "forms/TF_Single_Form5.h"

class QPlainTextEdit;

namespace closing {

// The reason typed for a late entry before it is attached to a closing.
// Accepted by "&Confirmar"; "&Cancelar" and Esc give it up.
class TF_MotivoLancamentoExtemporaneo : public forms::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_MotivoLancamentoExtemporaneo(QWidget* pai = nullptr);

    QPlainTextEdit* Memo1;
    QToolButton* btnConfirmar;

protected:
    void retranslateUi() override;

private:
    void traduz();
};

} // namespace closing
