#pragma once

#include <QDialog>
#include <QKeySequence>

class QAction;
class QHBoxLayout;
class QToolButton;
class QVBoxLayout;

namespace forms {

// The empty window every form of the framework starts from: a white toolbar
// strip on top, the form's own area below, centred when shown. Texts are set in
// `retranslateUi`, run again when the language changes. Closing goes through
// `podeFechar` however it is asked for (button, Esc, the window's close box).
class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* pai = nullptr);

    QWidget* barra() const { return barra_; }
    QWidget* corpo() const { return corpo_; }
    QVBoxLayout* layoutCorpo() const { return layoutCorpo_; }

    // The window's buttons and context-menu entries by name.
    QToolButton* botao(const QString& nome) const;
    QAction* acao(const QString& nome) const;

    void done(int resultado) override;

protected:
    // A toolbar button (a speed button) named `nome`, placed on the strip.
    QToolButton* criaBotao(const QString& nome);
    // A context-menu entry named `nome` with its key, clicking `alvo`.
    QAction* criaAcao(const QString& nome, const QKeySequence& tecla, QToolButton* alvo = nullptr);
    // Sets a button's caption and hint.
    static void textoBotao(QToolButton* b, const QString& texto, const QString& dica);

    virtual void retranslateUi();
    virtual bool podeFechar() { return true; }

    // Enter moves the focus on (the form sees every key first); a grid takes it
    // as "next column" when `naGrade` is set, and a memo keeps it.
    void defineEnterComoTab(bool ativo, bool naGrade) { enterComoTab_ = ativo; enterNaGrade_ = naGrade; }

    void changeEvent(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* barra_;
    QHBoxLayout* layoutBarra_;
    QWidget* corpo_;
    QVBoxLayout* layoutCorpo_;
    bool enterComoTab_ = false;
    bool enterNaGrade_ = false;
    bool fechamentoAprovado_ = false;
    bool centralizado_ = false;
};

} // namespace forms
