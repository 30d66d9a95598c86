/*
 * Holds one process-wide pointer to the error dialog and sends an error that reached a module
 * boundary there, or to standard error when no dialog can be shown.
 */
#include "forms/U_Erro.h"

#include "forms/TF_Erro.h"
#include "platform/db/Erro.h"
#include "platform/ui/TrataErro.h"

#include <QApplication>
#include <QPointer>
#include <QTextStream>

namespace forms {

namespace {

QPointer<TF_Erro>& dialogoInstalado()
{
    static QPointer<TF_Erro> dialogo;
    return dialogo;
}

} // namespace

void DefineDialogoErro(TF_Erro* dialogo) { dialogoInstalado() = dialogo; }
TF_Erro* DialogoErro() { return dialogoInstalado().data(); }

void MostraErro(const std::exception& erro) noexcept
{
    if (dynamic_cast<const ui::Abortado*>(&erro)) return; // already shown
    try {
        TF_Erro* dialogo = DialogoErro();
        // A dialog needs a QApplication; under a plain QCoreApplication, or none at all, the error
        // goes to standard error instead.
        if (dialogo && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            dialogo->Translate(erro);
            return;
        }
        const auto* e = dynamic_cast<const db::Erro*>(&erro);
        QTextStream(stderr) << (e ? e->mensagem() : QString::fromLocal8Bit(erro.what())) << Qt::endl;
    } catch (...) {
        // The handler's own failure has nowhere left to go.
    }
}

} // namespace forms
