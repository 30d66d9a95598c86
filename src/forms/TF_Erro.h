#pragma once

#include <QDialog>
#include <exception>

class QAction;
class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace forms {

// The module's error dialog. `Translate` is where every error that escapes a
// command ends: the database words the raw text for the user, the dialog shows
// it and keeps the raw text for "Copiar informações técnicas". Errors of the
// online accounting posting ("CTB_ONLINE") become the list of inconsistencies.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* pai = nullptr);
    ~TF_Erro() override;

    // Makes this dialog the handler of the form and command boundaries.
    void instala();

    void Translate(const std::exception& erro);
    // The text "Copiar informações técnicas" puts on the clipboard.
    QString informacoesTecnicas() const;
    void copiaInformacoesTecnicas();

    QPlainTextEdit* Memo1;
    QString sMensagemTecnica;
    QToolButton* SpeedButton1;
    // The technical text under the message, shown on request.
    QToolButton* B_Detalhes;
    QPlainTextEdit* MemoDetalhes;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;

protected:
    void changeEvent(QEvent* evento) override;
    // How the dialog (and the inconsistency list) is shown modally; a test may replace it.
    virtual int mostraModal() { return exec(); }
    virtual void mostraInconsistencias();

private:
    void retranslateUi();
    bool instalado_ = false;
};

} // namespace forms
