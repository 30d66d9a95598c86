/*
 * Builds the common dialog window and the behaviour its forms share. `criaBotao` and `criaAcao`
 * pair a toolbar button with a shortcut that clicks it, while an application-wide watch keeps an
 * Esc that closes a drop-down list from clicking the form's Esc button too. `done` and
 * `closeEvent` both consult `podeFechar`, sharing a flag so that one close asks once. The first
 * show settles size and position, and when Enter is to move the focus, each show makes the form an
 * event filter on its child widgets.
 */
#include "forms/TF_Global_Form5.h"

#include "platform/ui/GradeDados.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace forms {

namespace {

// Esc in an open drop-down list: Qt closes the list while it offers the key to the
// list, then offers it again to the list's frame, which no longer takes it, and
// the form's Esc shortcut fires as well. This watch notes an Esc offered inside an
// open list, so that the form's shortcut lets that one key pass.
class EscNaLista : public QObject {
public:
    // Created on the first call, when the application object must already exist; that object owns
    // the watch and passes it the events of every object on its thread.
    static EscNaLista& instancia()
    {
        static EscNaLista* vigia = [] {
            auto* v = new EscNaLista(qApp);
            qApp->installEventFilter(v);
            return v;
        }();
        return *vigia;
    }
    bool agora() const { return agora_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Qt sends ShortcutOverride before a key can trigger a shortcut, so the flag is up in
        // time. The popup test has to happen here, while the list is still open.
        if (evento->type() == QEvent::ShortcutOverride && !agora_
            && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape && QApplication::activePopupWidget()) {
            agora_ = true;
            // A zero timer fires once control is back in the event loop, after this key has been
            // dealt with, so the next Esc works normally.
            QTimer::singleShot(0, this, [this] { agora_ = false; });
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    using QObject::QObject;
    bool agora_ = false;
};

} // namespace


TF_Global_Form5::TF_Global_Form5(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("TF_Global_Form5"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    barra_ = new QWidget(this);
    barra_->setObjectName(QStringLiteral("Barra"));
    barra_->setAutoFillBackground(true);
    QPalette p = barra_->palette();
    p.setColor(QPalette::Window, Qt::white);
    barra_->setPalette(p);
    layoutBarra_ = new QHBoxLayout(barra_);
    layoutBarra_->setContentsMargins(4, 4, 4, 4);
    layoutBarra_->setSpacing(2);
    layoutBarra_->addStretch();
    layout->addWidget(barra_);
    corpo_ = new QWidget(this);
    layoutCorpo_ = new QVBoxLayout(corpo_);
    layoutCorpo_->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(corpo_, 1);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // Virtual calls do not reach a derived class from here, so a form with its own texts has to
    // set them in its own constructor.
    TF_Global_Form5::retranslateUi();
}

void TF_Global_Form5::retranslateUi() { setWindowTitle(tr("<Inserir um Título>")); }

QToolButton* TF_Global_Form5::criaBotao(const QString& nome)
{
    auto* b = new QToolButton(barra_);
    b->setObjectName(nome);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    b->setMinimumWidth(64);
    b->setFocusPolicy(Qt::NoFocus); // speed buttons take no focus: the typed field keeps it
    // The last layout item is the stretch, so new buttons go just before it: with two buttons the
    // count is 3 and the third enters at index 2.
    layoutBarra_->insertWidget(layoutBarra_->count() - 1, b);
    return b;
}

QAction* TF_Global_Form5::criaAcao(const QString& nome, const QKeySequence& tecla, QToolButton* alvo)
{
    auto* a = new QAction(this);
    a->setObjectName(nome);
    a->setShortcut(tecla);
    a->setShortcutContext(Qt::WindowShortcut);
    const bool esc = tecla == QKeySequence(Qt::Key_Escape);
    // Starts the watch along with the shortcut, so it already runs when the first Esc is pressed.
    if (esc) EscNaLista::instancia();
    // With `alvo` as the connection's context, the link ends when the button is destroyed. `click`
    // does nothing on a disabled button, so disabling it also disables the key.
    if (alvo)
        connect(a, &QAction::triggered, alvo, [alvo, esc] {
            if (esc && EscNaLista::instancia().agora()) return; // it closed a list
            alvo->click();
        });
    // Adding the action to the form makes its shortcut active and lists it in the context menu.
    addAction(a);
    return a;
}

void TF_Global_Form5::textoBotao(QToolButton* b, const QString& texto, const QString& dica)
{
    b->setText(texto);
    b->setToolTip(dica);
    b->setStatusTip(dica);
}

// Searches all descendants and returns null when none has that name.
QToolButton* TF_Global_Form5::botao(const QString& nome) const { return findChild<QToolButton*>(nome); }

QAction* TF_Global_Form5::acao(const QString& nome) const { return findChild<QAction*>(nome); }

void TF_Global_Form5::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(evento);
}

void TF_Global_Form5::showEvent(QShowEvent* evento)
{
    // Done once, so a form that is hidden and shown again stays where the user left it.
    if (!centralizado_) {
        centralizado_ = true;
        // The size the form asked for, grown to what its content needs, but never past the screen.
        const QRect tela = screen() ? screen()->availableGeometry() : QRect();
        // For example, a form needing 1500 by 500 on a screen area of 1366 by 728 becomes 1350 by
        // 500; the margin leaves room for the window frame.
        QSize tamanho = size().expandedTo(sizeHint());
        if (tela.isValid()) tamanho = tamanho.boundedTo(tela.size() - QSize(16, 48));
        resize(tamanho);
        const QRect area = parentWidget() ? parentWidget()->window()->geometry() : tela;
        if (area.isValid()) {
            QRect alvo(QPoint(), frameGeometry().size());
            alvo.moveCenter(area.center());
            if (tela.isValid()) {
                // Right and bottom are corrected first, left and top last, so a window too big for
                // the screen still shows its top left corner.
                alvo.moveRight(std::min(alvo.right(), tela.right()));
                alvo.moveBottom(std::min(alvo.bottom(), tela.bottom()));
                alvo.moveLeft(std::max(alvo.left(), tela.left()));
                alvo.moveTop(std::max(alvo.top(), tela.top()));
            }
            move(alvo.topLeft());
        }
    }
    // Repeated on each show to include widgets added since; installing the same filter again does
    // not double it.
    if (enterComoTab_)
        for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    QDialog::showEvent(evento);
}

// Accept and reject both arrive here, and returning early keeps the dialog open.
void TF_Global_Form5::done(int resultado)
{
    if (!fechamentoAprovado_ && !podeFechar()) return;
    fechamentoAprovado_ = false;
    QDialog::done(resultado);
}

void TF_Global_Form5::closeEvent(QCloseEvent* evento)
{
    if (!podeFechar()) {
        evento->ignore();
        return;
    }
    // QDialog's close handler rejects a visible dialog, which leads to `done`; the flag stops a
    // second question there. It is cleared again below in case `done` was not reached.
    fechamentoAprovado_ = true;
    QDialog::closeEvent(evento);
    fechamentoAprovado_ = false;
}

bool TF_Global_Form5::eventFilter(QObject* objeto, QEvent* evento)
{
    if (enterComoTab_ && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        auto* w = qobject_cast<QWidget*>(objeto);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Enter on the numeric keypad carries the keypad modifier, which must not count;
        // Shift+Enter and the like keep their usual effect.
        const auto mods = k->modifiers() & ~Qt::KeypadModifier;
        if (enter && mods == Qt::NoModifier && w && w->window() == this) {
            // The key may arrive at an inner widget of a grid or memo, so its ancestors are
            // checked up to the form. Returning false leaves the key to the widget; returning true
            // consumes it, so it cannot press a default button.
            for (QWidget* p = w; p && p != this; p = p->parentWidget()) {
                if (qobject_cast<QPlainTextEdit*>(p) || qobject_cast<QTextEdit*>(p)) return false;
                if (auto* g = qobject_cast<ui::GradeDados*>(p)) {
                    if (!enterNaGrade_) return false;
                    g->avancaColuna();
                    return true;
                }
            }
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace forms
