#include "forms/TF_Single_Form5.h"

#include <QAction>
#include <QToolButton>

namespace forms {

TF_Single_Form5::TF_Single_Form5(QWidget* pai) : TF_Global_Form5(pai)
{
    setObjectName(QStringLiteral("TF_Single_Form5"));
    B_Sair = criaBotao(QStringLiteral("B_Sair"));
    Sair1 = criaAcao(QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape), B_Sair);
    connect(B_Sair, &QToolButton::clicked, this, [this] { close(); });
    defineEnterComoTab(true, false);
    traduz();
}

void TF_Single_Form5::retranslateUi()
{
    TF_Global_Form5::retranslateUi();
    traduz();
}

void TF_Single_Form5::traduz()
{
    textoBotao(B_Sair, tr("&Sair"), tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

} // namespace forms
