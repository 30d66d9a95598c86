#pragma once

// The closing detail as a person reaches it: from the register, on its first closing.
#include "../forms/ApoioFormas.h"
#include "closing/TF_ApuracaoContabil.h"
#include "closing/TF_ApuracaoContabilDetalhe.h"

#include <QToolButton>
#include <functional>

namespace teste {

// Opens the register and the detail of its first closing, shows `pagina` of it
// through `mostra`, runs `acao` there, and closes the detail.
inline void noDetalhe(const std::function<void(closing::TF_ApuracaoContabilDetalhe*)>& mostra,
                      const std::function<void(closing::TF_ApuracaoContabilDetalhe*)>& acao)
{
    closing::TF_ApuracaoContabil reg;
    reg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reg));
    quandoModal([&](QWidget* w) {
        auto* det = qobject_cast<closing::TF_ApuracaoContabilDetalhe*>(w);
        QVERIFY(det);
        mostra(det);
        acao(det);
        det->close();
    });
    QTest::mouseClick(reg.B_Altera, Qt::LeftButton);
}

} // namespace teste
