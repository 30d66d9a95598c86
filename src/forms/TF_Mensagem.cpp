/*
 * Shows a small non-modal wait window during work on the same thread. `mostra` sets the second
 * line and paints the window at once, and `esconde` removes it; the title and first line are fixed
 * texts, set again when the language changes.
 */
#include "forms/TF_Mensagem.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace forms {

TF_Mensagem::TF_Mensagem(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowSystemMenuHint)
{
    setObjectName(QStringLiteral("F_Mensagem"));
    setModal(false);
    lblMensagem = new QLabel(this);
    lblMensagem2 = new QLabel(this);
    lblMensagem2->setObjectName(QStringLiteral("lblMensagem2"));
    lblMensagem2->setMinimumWidth(320);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lblMensagem);
    l->addWidget(lblMensagem2);
    // The window follows its content's size, so a longer text widens it, while the minimum of 320
    // keeps short ones from shrinking it.
    l->setSizeConstraint(QLayout::SetFixedSize);
    retranslateUi();
}

void TF_Mensagem::retranslateUi()
{
    setWindowTitle(tr("Apuração Contábil"));
    lblMensagem->setText(tr("Aguarde..."));
}

void TF_Mensagem::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(evento);
}

void TF_Mensagem::mostra(const QString& texto)
{
    lblMensagem2->setText(texto);
    show();
    raise();
    // The work that follows runs on this thread: paint now or never.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_Mensagem::esconde()
{
    if (isVisible()) hide();
}

} // namespace forms
