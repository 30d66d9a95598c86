/*
 * Builds the button bar of a query screen and routes each click, through `executaProtegido`, to a
 * virtual handler. Locate has a default that ends input in the focused field, while the other
 * three do nothing until a derived form overrides them.
 */
#include "forms/TF_Consult_Form5.h"

#include "platform/ui/GradeDados.h"
#include "platform/ui/TrataErro.h"

#include <QToolButton>

namespace forms {

TF_Consult_Form5::TF_Consult_Form5(QWidget* pai) : TF_Single_Form5(pai)
{
    setObjectName(QStringLiteral("TF_Consult_Form5"));
    B_Localiza = criaBotao(QStringLiteral("B_Localiza"));
    b_detalhe = criaBotao(QStringLiteral("b_detalhe"));
    b_imprime = criaBotao(QStringLiteral("b_imprime"));
    b_grafico = criaBotao(QStringLiteral("b_grafico"));
    // Hidden until a derived form shows it; its click is connected all the same.
    b_grafico->hide();
    connect(B_Localiza, &QToolButton::clicked, this, [this] { ui::executaProtegido([this] { B_LocalizaClick(); }); });
    connect(b_detalhe, &QToolButton::clicked, this, [this] { ui::executaProtegido([this] { b_detalheClick(); }); });
    connect(b_imprime, &QToolButton::clicked, this, [this] { ui::executaProtegido([this] { b_imprimeClick(); }); });
    connect(b_grafico, &QToolButton::clicked, this, [this] { ui::executaProtegido([this] { b_graficoClick(); }); });
    traduz();
}

void TF_Consult_Form5::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    traduz();
}

void TF_Consult_Form5::traduz()
{
    textoBotao(B_Localiza, tr("&Localizar"), tr("Localiza um registro"));
    textoBotao(b_detalhe, tr("&Detalhes"), tr("Exibir detalhes do item selecionado"));
    textoBotao(b_imprime, tr("&Imprime"), tr("Imprimir os dados da consulta"));
    textoBotao(b_grafico, tr("&Gráfico"), {});
}

void TF_Consult_Form5::B_LocalizaClick()
{
    // A click gives a tool button no focus, so the field being typed in has to be left here.
    if (QWidget* f = focusWidget()) f->clearFocus();
}

// The sort mode is set on every click, before the grid sorts, so no caller has to prepare the
// grid.
void TF_Consult_Form5::CliqueTitulo(ui::GradeDados& grade, int coluna)
{
    // The consult's statements keep their own condition part: no marker is added.
    grade.defineOrdenavel(true, false);
    grade.CliqueTitulo(coluna);
}

} // namespace forms
