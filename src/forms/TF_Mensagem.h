#pragma once

#include <QDialog>

class QLabel;

namespace forms {

// A small window that says what long work is running; it does not block the
// caller, which keeps working and hides it when done.
class TF_Mensagem : public QDialog {
    Q_OBJECT
public:
    explicit TF_Mensagem(QWidget* pai = nullptr);

    // Shows `texto` and lets the window paint before the caller goes on.
    void mostra(const QString& texto);
    void esconde();

    QLabel* lblMensagem;
    QLabel* lblMensagem2;

protected:
    void changeEvent(QEvent* evento) override;

private:
    void retranslateUi();
};

} // namespace forms
