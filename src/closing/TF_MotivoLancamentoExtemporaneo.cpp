/*
 * Asks for a free text in a dialog that only reports acceptance; the text stays in Memo1 for the
 * caller to read.
 */
#include "closing/TF_MotivoLancamentoExtemporaneo.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace closing {

TF_MotivoLancamentoExtemporaneo::TF_MotivoLancamentoExtemporaneo(QWidget* pai) : forms::TF_Single_Form5(pai)
{
    setObjectName(QStringLiteral("TF_MotivoLancamentoExtemporaneo"));
    btnConfirmar = criaBotao(QStringLiteral("btnConfirmar"));
    connect(btnConfirmar, &QToolButton::clicked, this, [this] { accept(); });
    Memo1 = new QPlainTextEdit(corpo());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    layoutCorpo()->addWidget(Memo1, 1);
    resize(520, 300);
    // Comes last because traduz writes to btnConfirmar, which must exist by then.
    traduz();
}

void TF_MotivoLancamentoExtemporaneo::retranslateUi()
{
    forms::TF_Single_Form5::retranslateUi();
    traduz();
}

void TF_MotivoLancamentoExtemporaneo::traduz()
{
    setWindowTitle(tr("Motivo Lançamento Extemporaneo"));
    textoBotao(B_Sair, tr("&Cancelar"), B_Sair->toolTip());
    // Copies the button's caption, so B_Sair must get its text first.
    Sair1->setText(B_Sair->text());
    textoBotao(btnConfirmar, tr("&Confirmar"), tr("Fechar a tela"));
}

} // namespace closing
