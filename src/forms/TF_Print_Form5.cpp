#include "forms/TF_Print_Form5.h"

#include "platform/ui/TrataErro.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>

namespace forms {

TF_Print_Form5::TF_Print_Form5(QWidget* pai) : TF_Global_Form5(pai)
{
    setObjectName(QStringLiteral("TF_Print_Form5"));
    QApplication::processEvents();
    B_Visualiza = criaBotao(QStringLiteral("B_Visualiza"));
    B_Imprime = criaBotao(QStringLiteral("B_Imprime"));
    B_Exportar = criaBotao(QStringLiteral("B_Exportar"));
    B_Envia = criaBotao(QStringLiteral("B_Envia"));
    B_Configura = criaBotao(QStringLiteral("B_Configura"));
    B_Sair = criaBotao(QStringLiteral("B_Sair"));
    B_Exportar->hide();
    B_Envia->hide();
    connect(B_Visualiza, &QToolButton::clicked, this,
            [this] { ui::executaProtegido([this] { executaGuardado(EventoVisualizaFilho); }); });
    connect(B_Imprime, &QToolButton::clicked, this,
            [this] { ui::executaProtegido([this] { executaGuardado(EventoImprimeFilho); }); });
    connect(B_Configura, &QToolButton::clicked, this, [this] { ui::executaProtegido([this] { ConfiguraImpressora(); }); });
    connect(B_Sair, &QToolButton::clicked, this, [this] { close(); });
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    defineEnterComoTab(true, true);
    traduz();
}

TF_Print_Form5::~TF_Print_Form5() = default;

void TF_Print_Form5::retranslateUi()
{
    TF_Global_Form5::retranslateUi();
    traduz();
}

void TF_Print_Form5::traduz()
{
    setWindowTitle(tr("Relatorio"));
    textoBotao(B_Visualiza, tr("&Visualiza"), tr("Exibir o relatório em vídeo"));
    textoBotao(B_Imprime, tr("&Imprime"), tr("Imprimir o relatório"));
    textoBotao(B_Exportar, tr("E&xportar"), tr("Exportar"));
    textoBotao(B_Envia, tr("&Envia"), tr("Enviar E-mail"));
    textoBotao(B_Configura, tr("&Configura"), tr("Configurar a impressora"));
    textoBotao(B_Sair, tr("&Sair"), tr("Fechar a janela"));
}

void TF_Print_Form5::executaGuardado(const std::function<void()>& evento)
{
    if (QWidget* f = focusWidget()) f->clearFocus(); // the value being typed is taken
    if (BotaoClicado) return;
    BotaoClicado = true;
    try {
        if (evento) evento();
    } catch (...) {
        BotaoClicado = false;
        throw;
    }
    BotaoClicado = false;
}

QPrinter& TF_Print_Form5::impressora()
{
    if (!impressora_) impressora_ = std::make_unique<QPrinter>();
    return *impressora_;
}

void TF_Print_Form5::PrintDialog1()
{
    QPrintDialog dialogo(&impressora(), this);
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialogo.exec();
}

void TF_Print_Form5::ConfiguraImpressora()
{
    QPageSetupDialog dialogo(&impressora(), this);
    dialogo.setObjectName(QStringLiteral("ConfiguraImpressora"));
    dialogo.exec();
}

} // namespace forms
