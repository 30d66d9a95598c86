#pragma once

// Opening the closing detail from the register, as a person does, for the page tests.
#include "support/ApoioFormas.h"
#include "closing/TF_ApuracaoContabil.h"
#include "closing/TF_ApuracaoContabilDetalhe.h"

#include <QToolButton>
#include <functional>

namespace teste {

// Opens the register, the detail of its current closing, runs `acao` there and
// closes the detail afterwards.
inline void noDetalhe(const std::function<void(closing::TF_ApuracaoContabilDetalhe*)>& acao)
{
    closing::TF_ApuracaoContabil reg;
    reg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reg));
    quandoModal([&](QWidget* w) {
        auto* det = qobject_cast<closing::TF_ApuracaoContabilDetalhe*>(w);
        QVERIFY(det);
        acao(det);
        det->close();
    });
    QTest::mouseClick(reg.B_Altera, Qt::LeftButton);
}

// The same, first showing the page the test is about through `mostra`.
inline void noDetalhe(const std::function<void(closing::TF_ApuracaoContabilDetalhe*)>& mostra,
                      const std::function<void(closing::TF_ApuracaoContabilDetalhe*)>& acao)
{
    noDetalhe([&](closing::TF_ApuracaoContabilDetalhe* det) {
        mostra(det);
        acao(det);
    });
}

} // namespace teste
