/*
 * Runs a list screen over a dataset that the form owns. Showing the form reads the user's
 * restrictions, opens the dataset if needed and sets which commands are available; the dataset's
 * `linhasMudaram` signal repeats that last step. Each command button calls a virtual handler
 * through `executaProtegido`. New, Alter and Delete are empty here, while filtering and printing
 * work on `MainTable` and on the `Grid` a derived form supplies.
 */
#include "forms/TF_EntryGrid5.h"

#include "forms/RotinasSuite.h"
#include "forms/TF_FiltroGlobal2.h"
#include "forms/TF_Listagem5.h"
#include "platform/db/Dataset.h"
#include "platform/ui/GradeDados.h"
#include "platform/ui/TrataErro.h"

#include <QAction>
#include <QApplication>
#include <QToolButton>

namespace forms {

TF_EntryGrid5::TF_EntryGrid5(QWidget* pai) : TF_Global_Form5(pai), MainTable(new db::Dataset(this))
{
    setObjectName(QStringLiteral("TF_EntryGrid5"));
    B_Novo = criaBotao(QStringLiteral("B_Novo"));
    B_Altera = criaBotao(QStringLiteral("B_Altera"));
    B_Exclui = criaBotao(QStringLiteral("B_Exclui"));
    B_Localiza = criaBotao(QStringLiteral("B_Localiza"));
    B_Pesquisa_Principal = criaBotao(QStringLiteral("B_Pesquisa_Principal"));
    B_Pesquisa_Principal->hide();
    B_Filtro = criaBotao(QStringLiteral("B_Filtro"));
    B_Print = criaBotao(QStringLiteral("B_Print"));
    B_Sair = criaBotao(QStringLiteral("B_Sair"));
    Novo1 = criaAcao(QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert), B_Novo);
    Altera1 = criaAcao(QStringLiteral("Altera1"), QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera);
    Exclui1 = criaAcao(QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    Filtro1 = criaAcao(QStringLiteral("Filtro1"), QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro);
    Imprime1 = criaAcao(QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
    Sair1 = criaAcao(QStringLiteral("Sair1"), QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair);

    // The handlers are virtual, so a call through the member pointer reaches the derived form's
    // override.
    const auto comando = [this](QToolButton* b, void (TF_EntryGrid5::*m)()) {
        connect(b, &QToolButton::clicked, this, [this, m] { ui::executaProtegido([this, m] { (this->*m)(); }); });
    };
    comando(B_Novo, &TF_EntryGrid5::B_NovoClick);
    comando(B_Altera, &TF_EntryGrid5::B_AlteraClick);
    comando(B_Exclui, &TF_EntryGrid5::B_ExcluiClick);
    comando(B_Localiza, &TF_EntryGrid5::B_LocalizaClick);
    comando(B_Filtro, &TF_EntryGrid5::B_FiltroClick);
    comando(B_Print, &TF_EntryGrid5::B_PrintClick);
    connect(B_Sair, &QToolButton::clicked, this, [this] { close(); });

    // After the list is opened, a row posted or a row deleted.
    connect(MainTable, &db::Dataset::linhasMudaram, this, [this] { Ativa_Desativa_Botoes(); });
    traduz();
}

// Closed here while the buttons still exist, since Qt deletes the child objects only after this
// body; a signal sent on closing would still find them.
TF_EntryGrid5::~TF_EntryGrid5() { MainTable->fecha(); }

void TF_EntryGrid5::retranslateUi()
{
    TF_Global_Form5::retranslateUi();
    traduz();
}

void TF_EntryGrid5::traduz()
{
    textoBotao(B_Novo, tr("&Novo"), tr("Cria um novo registro"));
    textoBotao(B_Altera, tr("&Altera"), tr("Altera o registro corrente"));
    textoBotao(B_Exclui, tr("&Exclui"), tr("Exclui o registro corrente"));
    textoBotao(B_Localiza, tr("&Localiza"), tr("Localiza um registro"));
    textoBotao(B_Pesquisa_Principal, tr("&Pesquisa"), {});
    textoBotao(B_Filtro, tr("&Filtro"), tr("Filtra os dados"));
    textoBotao(B_Print, tr("&Imprime"), tr("Imprime relatório de conferência"));
    textoBotao(B_Sair, tr("&Sair"), tr("Fechar a janela"));
    Novo1->setText(tr("&Novo"));
    Altera1->setText(tr("&Altera"));
    Exclui1->setText(tr("&Exclui"));
    Filtro1->setText(tr("&Filtro"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
}

void TF_EntryGrid5::showEvent(QShowEvent* evento)
{
    TF_Global_Form5::showEvent(evento);
    ui::executaProtegido([this] { FormShow(); });
}

void TF_EntryGrid5::FormShow()
{
    // Lets the window paint itself before the query, which may take time, is opened.
    QApplication::processEvents();
    const Restricoes r = leRestricoes();
    NO_Insert = r.NO_Insert;
    NO_Update = r.NO_Update;
    NO_Delete = r.NO_Delete;
    // A dataset that is already open is kept as it is when the form is shown again, and one
    // without SQL stays closed.
    if (!MainTable->ativo() && !MainTable->sql().isEmpty()) MainTable->abre();
    // Needed even when nothing was opened, because the restrictions just read must reach the
    // buttons.
    Ativa_Desativa_Botoes();
}

// The actions copy their button's state, so key and button agree. An open but empty list with no
// restrictions leaves New enabled and Alter, Print and Delete disabled. Alter does not look at
// `NO_Update`: `TF_DetailGrid5::AlteraRegistro` reads that restriction itself and shows the row
// locked.
void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->setEnabled(!NO_Insert);
    const bool temLinhas = MainTable->ativo() && !MainTable->vazio();
    B_Altera->setEnabled(temLinhas);
    B_Print->setEnabled(temLinhas);
    B_Exclui->setEnabled(temLinhas && !NO_Delete);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::B_LocalizaClick()
{
    if (QWidget* f = focusWidget()) f->clearFocus();
}

// The dialog starts from the last criteria, and they are replaced only when it ends with `OK`, so
// a cancelled filter leaves them unchanged.
void TF_EntryGrid5::B_FiltroClick()
{
    TF_FiltroGlobal2 filtro(this);
    filtro.Q_Criterio = Q_Criterio_Filtro2;
    filtro.Filtro(*MainTable);
    if (filtro.OK) Q_Criterio_Filtro2 = filtro.Q_Criterio;
}

void TF_EntryGrid5::B_PrintClick()
{
    // `Grid` stays null until a derived form sets it; without it there is nothing to list.
    if (!Grid) return;
    TF_Listagem5 listagem(this);
    listagem.CriaRelatorio(*Grid, windowTitle());
    listagem.mostraPrevia();
}

void TF_EntryGrid5::CliqueTitulo(int coluna)
{
    if (Grid) Grid->CliqueTitulo(coluna);
}

} // namespace forms
