#pragma once

#include <QDialog>
#include <QString>
#include <exception>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace modulo {

// The error dialog: the user's message, with the raw text kept for
// "Copiar informações técnicas". One instance per module, reused.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    // The handler of errors that reach a boundary of the module: shows the error modally.
    void Translate(const std::exception& erro);
    // Fills the dialog for an error without showing it.
    void Prepara(const std::exception& erro);

    QString sMensagemTecnica;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QAction* Copiarinformaestcnicas1 = nullptr;
    QAction* Fechar1 = nullptr;

    // The text that "Copiar informações técnicas" puts on the clipboard.
    QString InformacoesTecnicas() const;

protected:
    void changeEvent(QEvent* evento) override;

private:
    void retraduz();
    QMenu* menu_ = nullptr;
};

// Shows an error that reached a boundary of the module (entry point, event
// handler) in the module's error dialog; never throws.
void MostraErro(const std::exception& erro) noexcept;

// Runs `acao` at such a boundary: an error ends the action and is shown.
template <typename Acao>
void Protege(Acao&& acao) noexcept
{
    try {
        acao();
    } catch (const std::exception& e) {
        MostraErro(e);
    } catch (...) {
        MostraErro(std::runtime_error("Erro desconhecido."));
    }
}

} // namespace modulo
