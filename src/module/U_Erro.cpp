#include "module/U_Erro.h"

#include "forms/TF_Erro.h"
#include "module/Modulo.h"
#include "platform/db/Erro.h"
#include "platform/ui/TrataErro.h"

#include <QApplication>
#include <QTextStream>

namespace modulo {

void MostraErro(const std::exception& erro) noexcept
{
    if (dynamic_cast<const ui::Abortado*>(&erro)) return; // already shown
    try {
        TF_Erro* dialogo = F_Erro();
        if (dialogo && TratadorErrosInstalado() && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            dialogo->Translate(erro);
            return;
        }
        const auto* e = dynamic_cast<const db::Erro*>(&erro);
        QTextStream(stderr) << (e ? e->mensagem() : QString::fromLocal8Bit(erro.what())) << Qt::endl;
    } catch (...) {
        // The handler's own failure has nowhere left to go.
    }
}

} // namespace modulo
