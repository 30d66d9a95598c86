/*
 * Shows the LALUR and LACS ledgers and the L210 lines of one closing in three tabs, and lets them
 * be edited while the closing is open. The constructor builds widgets and datasets once; rows are
 * loaded by mostra or a tab change, which also creates missing periods. Both ledgers share their
 * code: actions take a lalur::Livro and find their widgets with deLivro. The grids are read only,
 * so changes go through dialogs or the L210 value field, after which totals are recalculated and
 * datasets reopened. Handlers rely on the enabled state of their buttons, which the adjusting
 * methods must keep current.
 */
#include "closing/PaginaIrpjCsll.h"

#include "lalur/LinhaEditavel.h"
#include "lalur/RegrasIrpjCsll.h"
#include "lalur/TF_Copiar_Parametrizacao.h"
#include "lalur/TF_Lalur_DemonstracaoLucro_Detalhes.h"
#include "lalur/TF_Lalur_IdentificacaoConta_Detalhes.h"
#include "platform/db/Dataset.h"
#include "platform/db/Gravacao.h"
#include "platform/ui/CamposDados.h"
#include "platform/ui/GradeDados.h"
#include "platform/ui/Interacao.h"
#include "platform/ui/TrataErro.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace closing {

using lalur::RegrasIrpjCsll;

namespace {

// Draws the rows a rule picks in bold, and tints the cells that may be typed in.
class EstiloLinhas : public QStyledItemDelegate {
public:
    // Either rule may be an empty function, which switches off its effect. The rules get the row
    // number and run each time a cell is painted, so they should stay cheap and must not change
    // the dataset.
    EstiloLinhas(std::function<bool(int)> negrito, std::function<bool(int)> destaque, QObject* pai)
        : QStyledItemDelegate(pai), negrito_(std::move(negrito)), destaque_(std::move(destaque))
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override
    {
        // The base call fills the option from the model, so it has to come first or it could
        // overwrite the bold font and the tint.
        QStyledItemDelegate::initStyleOption(opcao, indice);
        if (negrito_ && negrito_(indice.row())) opcao->font.setBold(true);
        if (destaque_ && destaque_(indice.row())) opcao->backgroundBrush = opcao->palette.toolTipBase();
    }

private:
    std::function<bool(int)> negrito_, destaque_;
};

void textoBotao(QToolButton* b, const QString& texto, const QString& dica)
{
    b->setText(texto);
    b->setToolTip(dica);
}

QString texto(const db::Dataset& ds, int linha, const char* campo)
{
    // An unknown field or a row outside the dataset gives an empty text, so the painting rules can
    // ask without checking first.
    const int c = ds.indiceCampo(QLatin1String(campo));
    return c < 0 || linha < 0 || linha >= ds.quantidade() ? QString() : ds.valorNaLinha(linha, c).toString();
}

db::DatasetModel::Coluna coluna(const char* campo, const QString& titulo, bool montante = false)
{
    db::DatasetModel::Coluna c;
    c.campo = QLatin1String(campo);
    c.titulo = titulo;
    c.montante = montante;
    // Amounts are aligned to the right; other columns keep the alignment the struct starts with.
    if (montante) c.alinhamento = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

// Code, description and value: the description takes what the value leaves.
void larguras(ui::GradeDados* g)
{
    // The columns must already be defined when this runs, because the header can only set the
    // resize mode of a section that exists. That is why traduz calls it after defineColunas.
    g->defineLarguraColuna(0, 70);
    g->defineLarguraColuna(1, 440);
    g->defineLarguraColuna(2, 140);
    // Without this the last column could stretch as well and the value would not keep its 140
    // pixels.
    g->tabela()->horizontalHeader()->setStretchLastSection(false);
    g->tabela()->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
}

} // namespace

PaginaIrpjCsll::PaginaIrpjCsll(Contexto contexto, QWidget* pai) : QWidget(pai), ctx_(std::move(contexto))
{
    setObjectName(QStringLiteral("PaginaIrpjCsll"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    PgC_LALUR_LACS_L210 = new QTabWidget(this);
    PgC_LALUR_LACS_L210->setObjectName(QStringLiteral("PgC_LALUR_LACS_L210"));
    v->addWidget(PgC_LALUR_LACS_L210);
    TBS_Lalur = new QWidget;
    TBS_Lalur->setObjectName(QStringLiteral("TBS_Lalur"));
    TBS_Lacs = new QWidget;
    TBS_Lacs->setObjectName(QStringLiteral("TBS_Lacs"));
    TbS_L210 = new QWidget;
    TbS_L210->setObjectName(QStringLiteral("TbS_L210"));
    // The pages are made without a parent because addTab hands them to the tab widget. Their
    // titles stay empty until traduz sets them.
    for (QWidget* p : {TBS_Lalur, TBS_Lacs, TbS_L210}) PgC_LALUR_LACS_L210->addTab(p, QString());
    // The ledger must be set before criaLivro, which reads it to choose object names and to tell
    // the buttons which ledger they act on.
    lalur.livro = lalur::Livro::Lalur;
    lacs.livro = lalur::Livro::Lacs;
    criaLivro(lalur, TBS_Lalur);
    criaLivro(lacs, TBS_Lacs);
    criaL210();
    // Connected only now because adding the first tab already changes the current index, and the
    // handler needs both ledgers and the L210 page to be complete.
    connect(PgC_LALUR_LACS_L210, &QTabWidget::currentChanged, this,
            [this](int p) { ui::executaProtegido([this, p] { PgC_LALUR_LACS_L210Change(p); }); });
    // Sets every title and also defines the grid columns, so it has to follow the creation of all
    // widgets.
    traduz();
}

PaginaIrpjCsll::~PaginaIrpjCsll() = default;

// Builds one ledger's page: the part B accounts on the first tab and the four period grids on the
// second. It runs once for each ledger, with the differences reduced to object names and to the
// ledger value captured by the handlers.
void PaginaIrpjCsll::criaLivro(Livro& l, QWidget* pagina)
{
    const bool ir = l.livro == lalur::Livro::Lalur;
    const QString sfx = ir ? QString() : QStringLiteral("_Lacs");
    const auto nome = [&](const QString& base) { return base + sfx; };
    l.pagina = pagina;
    auto* v = new QVBoxLayout(pagina);
    l.PGC = new QTabWidget(pagina);
    l.PGC->setObjectName(ir ? QStringLiteral("PGC_Lalur") : QStringLiteral("PGC_Lacs"));
    v->addWidget(l.PGC);
    l.TBS_M010 = new QWidget;
    l.TBS_M010->setObjectName(nome(QStringLiteral("TBS_M010")));
    l.TBS_Periodos = new QWidget;
    l.TBS_Periodos->setObjectName(ir ? QStringLiteral("TBS_M300") : QStringLiteral("TBS_M350_Lacs"));
    l.PGC->addTab(l.TBS_M010, QString());
    l.PGC->addTab(l.TBS_Periodos, QString());
    // The handlers outlive this call, so they capture this copy by value and look the ledger up
    // again when they run.
    const lalur::Livro livro = l.livro;

    // Each click goes through ui::executaProtegido, so an exception from an action does not leave
    // the Qt slot. The action is captured by value, and a null bar leaves the button outside any
    // layout.
    const auto botao = [this](QWidget* onde, QHBoxLayout* barra, const QString& n, std::function<void()> clique) {
        auto* b = new QToolButton(onde);
        b->setObjectName(n);
        connect(b, &QToolButton::clicked, this, [clique] { ui::executaProtegido(clique); });
        if (barra) barra->addWidget(b);
        return b;
    };
    // Part B accounts.
    {
        auto* m = new QVBoxLayout(l.TBS_M010);
        auto* barra = new QHBoxLayout;
        l.B_AddM010 = botao(l.TBS_M010, barra, nome(QStringLiteral("B_AddM010")), [this, livro] { AdicionaM010(livro); });
        l.B_ModM010 = botao(l.TBS_M010, barra, nome(QStringLiteral("B_ModM010")), [this, livro] { AlteraM010(livro); });
        l.B_ExcluiM010 = botao(l.TBS_M010, barra, nome(QStringLiteral("B_ExcluiM010")), [this, livro] { ExcluiM010(livro); });
        barra->addStretch(1);
        m->addLayout(barra);
        l.Q_M010 = new db::Dataset(this);
        l.Q_M010->setObjectName(nome(QStringLiteral("Q_M010")));
        RegrasIrpjCsll::preparaM010(*l.Q_M010);
        // A refusal by the rules is shown as a warning and then turned into ui::Abortado, so the
        // save stops without the refusal being raised a second time.
        l.Q_M010->antesDeGravar = [](db::Dataset& ds) {
            try {
                RegrasIrpjCsll::antesDeGravarM010(ds);
            } catch (const lalur::RecusaLalur& r) {
                ui::interacao().aviso(r.mensagem());
                throw ui::Abortado();
            }
        };
        // The defaults are asked for at each insert, so a new account gets the closing shown at
        // that moment and the tax of this ledger.
        l.Q_M010->aposInserir = [this, livro](db::Dataset& ds) {
            RegrasIrpjCsll::padroesM010(ds, ctx_.apuracao(), RegrasIrpjCsll::tipoTributo(livro), QDate::currentDate());
        };
        l.grdM010 = new ui::GradeDados(l.TBS_M010);
        l.grdM010->setObjectName(nome(QStringLiteral("grdM010")));
        l.grdM010->defineDataset(l.Q_M010);
        l.grdM010->defineOrdenavel(false);
        l.grdM010->defineSomenteLeitura(true);
        m->addWidget(l.grdM010, 1);
        // A double click must meet the same conditions as the button, and the closed state is
        // asked again in case the button was not refreshed.
        connect(l.grdM010, &ui::GradeDados::duploClique, this, [this, livro] {
            ui::executaProtegido([this, livro] {
                if (!ctx_.fechada() && deLivro(livro).B_ModM010->isEnabled()) AlteraM010(livro);
            });
        });
    }
    // The period pages.
    {
        auto* m = new QVBoxLayout(l.TBS_Periodos);
        l.PGC_Periodos = new QTabWidget(l.TBS_Periodos);
        l.PGC_Periodos->setObjectName(ir ? QStringLiteral("PGC_M300") : QStringLiteral("PGC_M350"));
        m->addWidget(l.PGC_Periodos, 1);
        // The first row holds the LALUR names and the second the LACS ones, with one entry for
        // each quarter. They follow no single pattern, so they are listed instead of being built.
        const char* const edita[2][4] = {{"B_ModM300T1", "B_ModM3002T", "B_ModM3003T", "B_ModM3004T"},
                                         {"B_ModM350T1", "B_ModM350T2", "B_ModM350T3", "B_ModM350T4"}};
        const char* const copia[2][4] = {{"B_Copy1T", "B_Copy2T", "SpeedButton3", "B_Copy4T"},
                                         {"B_Copy1T_Lacs", "B_Copy2T_Lacs", "B_Copy3T_Lacs", "B_Copy4T_Lacs"}};
        // All four pages and datasets are made even for an annual closing; CarregaPeriodos hides
        // the ones that are not used.
        for (int t = 0; t < 4; ++t) {
            auto* p = new QWidget;
            p->setObjectName(nome(QStringLiteral("TBS_%1Trimestre").arg(t + 1)));
            l.TBS_Trimestre[t] = p;
            l.PGC_Periodos->addTab(p, QString());
            auto* pv = new QVBoxLayout(p);
            auto* barra = new QHBoxLayout;
            l.B_Mod[t] = botao(p, barra, QLatin1String(edita[ir ? 0 : 1][t]), [this, livro, t] { EditaLancamento(livro, t); });
            l.B_Copy[t] = botao(p, barra, QLatin1String(copia[ir ? 0 : 1][t]), [this, livro, t] { Copia(livro, t); });
            barra->addStretch(1);
            pv->addLayout(barra);
            auto* ds = new db::Dataset(this);
            ds->setObjectName(nome(QStringLiteral("Q_%1Trimestre").arg(t + 1)));
            RegrasIrpjCsll::preparaPeriodo(*ds, livro);
            l.Q_Trimestre[t] = ds;
            auto* g = new ui::GradeDados(p);
            g->setObjectName(nome(QStringLiteral("grdTrimestre%1").arg(t + 1)));
            g->defineDataset(ds);
            g->defineOrdenavel(false);
            g->defineSomenteLeitura(true);
            // The bold rule reads the dataset by row number, so it works for all painted lines and
            // not just the current one. No tint rule is given here.
            g->tabela()->setItemDelegate(new EstiloLinhas(
                [ds](int r) { return RegrasIrpjCsll::negrito(texto(*ds, r, "TIPO"), texto(*ds, r, "TIPO_LANCAMENTO")); }, {},
                g->tabela()));
            pv->addWidget(g, 1);
            l.grade[t] = g;
            // Whether a line can be edited depends on its type, so the button is checked again at
            // each move of the current line.
            connect(ds, &db::Dataset::linhaAtualMudou, this, [this, livro, t] { AjustaBotaoLinha(livro, t); });
            connect(ds, &db::Dataset::linhasMudaram, this, [this, livro, t] {
                AjustaBotaoLinha(livro, t);
                // Only the first page's dataset refreshes the totals button, since that page is in
                // use for annual and quarterly closings alike.
                if (t == 0) deLivro(livro).btnTotais->setEnabled(!ctx_.fechada());
            });
            connect(g, &ui::GradeDados::duploClique, this, [this, livro, t] {
                ui::executaProtegido([this, livro, t] {
                    if (!ctx_.fechada() && deLivro(livro).B_Mod[t]->isEnabled()) EditaLancamento(livro, t);
                });
            });
        }
        auto* rodape = new QHBoxLayout;
        l.btnTotais = botao(l.TBS_Periodos, rodape, ir ? QStringLiteral("btnTotaisM300") : QStringLiteral("btnTotaisM350"),
                            [this, livro] { AtualizaTotais(livro); });
        l.LBLAguarde = new QLabel(l.TBS_Periodos);
        l.LBLAguarde->setObjectName(nome(QStringLiteral("LBLAguarde")));
        l.LBLAguarde->setVisible(false);
        rodape->addWidget(l.LBLAguarde);
        rodape->addStretch(1);
        m->addLayout(rodape);
    }
}

// Builds the L210 page: a tab bar for the quarters, one dataset and grid shared by all of them,
// and a field for the value of the current line. Changing the tab reloads the same dataset with
// another period.
void PaginaIrpjCsll::criaL210()
{
    auto* v = new QVBoxLayout(TbS_L210);
    auto* barra = new QHBoxLayout;
    TbC_L210 = new QTabBar(TbS_L210);
    TbC_L210->setObjectName(QStringLiteral("TbC_L210"));
    TbC_L210->setExpanding(false);
    barra->addWidget(TbC_L210, 1);
    SPB_CopyL210 = new QToolButton(TbS_L210);
    SPB_CopyL210->setObjectName(QStringLiteral("SPB_CopyL210"));
    barra->addWidget(SPB_CopyL210);
    v->addLayout(barra);
    Q_Movimentos_L210 = new db::Dataset(this);
    Q_Movimentos_L210->setObjectName(QStringLiteral("Q_Movimentos_L210"));
    RegrasIrpjCsll::preparaMovimentosL210(*Q_Movimentos_L210);
    Grid_L210 = new ui::GradeDados(TbS_L210);
    Grid_L210->setObjectName(QStringLiteral("Grid_L210"));
    Grid_L210->defineDataset(Q_Movimentos_L210);
    Grid_L210->defineOrdenavel(false);
    Grid_L210->defineSomenteLeitura(true);
    db::Dataset* ds = Q_Movimentos_L210;
    // Lines of type CNA are drawn in bold, and the lines that may be typed in are tinted. The
    // closed state is asked while painting, so the tint goes when the closing is closed.
    Grid_L210->tabela()->setItemDelegate(new EstiloLinhas(
        [ds](int r) { return texto(*ds, r, "TIPO") == QStringLiteral("CNA"); },
        [this, ds](int r) { return RegrasIrpjCsll::editavel(texto(*ds, r, "TIPO"), ctx_.fechada()); }, Grid_L210->tabela()));
    v->addWidget(Grid_L210, 1);
    // The value of the current line, typed here when the line is a typed one.
    auto* valor = new QHBoxLayout;
    auto* rotulo = new QLabel(TbS_L210);
    rotulo->setObjectName(QStringLiteral("lblValorL210"));
    edtValorL210 = new ui::NumeroDados(2, true, TbS_L210);
    edtValorL210->setObjectName(QStringLiteral("edtValorL210"));
    edtValorL210->setMaximumWidth(180);
    // The field edits VALOR of the current line directly in the dataset; leaving the field is what
    // saves it, through GravaValorL210.
    edtValorL210->vincula(Q_Movimentos_L210, QStringLiteral("VALOR"));
    edtValorL210->aoSair = [this] { GravaValorL210(); };
    valor->addWidget(rotulo);
    valor->addWidget(edtValorL210);
    valor->addStretch(1);
    v->addLayout(valor);
    // The field follows the current line, because a computed line must not take a typed value
    // while the next one may.
    connect(Q_Movimentos_L210, &db::Dataset::linhaAtualMudou, this, [this] { ajustaValorL210(); });
    connect(Q_Movimentos_L210, &db::Dataset::linhasMudaram, this, [this] { ajustaValorL210(); });
    connect(TbC_L210, &QTabBar::currentChanged, this, [this](int a) { ui::executaProtegido([this, a] { TbC_L210Change(a); }); });
    connect(SPB_CopyL210, &QToolButton::clicked, this, [this] { ui::executaProtegido([this] { SPB_CopyL210Click(); }); });
}

void PaginaIrpjCsll::changeEvent(QEvent* evento)
{
    // Qt sends this event when a translator is installed or removed, and the texts set in code
    // have to be set again by hand.
    if (evento->type() == QEvent::LanguageChange) traduz();
    QWidget::changeEvent(evento);
}

// Sets all visible texts for the current language, and defines the grid columns again because
// their titles are part of the definition. It reads the annual flag kept by CarregaPeriodos, so a
// change of language does not turn "Anual" back into the first quarter.
void PaginaIrpjCsll::traduz()
{
    PgC_LALUR_LACS_L210->setTabText(0, tr("LALUR"));
    PgC_LALUR_LACS_L210->setTabText(1, tr("LACS"));
    PgC_LALUR_LACS_L210->setTabText(2, tr("L210 - Informativo da Composição de Custos"));
    for (Livro* l : {&lalur, &lacs}) {
        const bool ir = l->livro == lalur::Livro::Lalur;
        l->PGC->setTabText(0, ir ? tr("M010 - Identificação da Conta na parte B do e-Lalur")
                                 : tr("M010 - Identificação da Conta na Parte B do e-Lacs"));
        l->PGC->setTabText(1, ir ? tr("M300 - Demonstração do Lucro Real") : tr("M350 - Demonstração da Base de Cálculo da CSLL"));
        textoBotao(l->B_AddM010, tr("Inserir"), tr("Inserir conta da parte B"));
        textoBotao(l->B_ModM010, tr("Alterar"), tr("Alterar conta da parte B"));
        textoBotao(l->B_ExcluiM010, tr("Excluir"), tr("Excluir conta da parte B"));
        l->grdM010->defineColunas({coluna("CODIGO_CONTA", ir ? tr("Código Conta no e-Lalur") : tr("Código Conta no e-Lacs")),
                                   coluna("DESCRICAO", tr("Descrição")), coluna("DATA_CRIACAO", tr("Data Criação")),
                                   coluna("CODIGO_TABELA_RFB", tr("Código Parte B")), coluna("DESCRICAO_RFB", tr("Descrição")),
                                   coluna("SALDO_INICIAL", tr("Saldo Inicial"), true), coluna("TIPO", tr("D/C"))});
        for (int t = 0; t < 4; ++t) {
            // Only the first page can be the annual one; otherwise t = 0 gives 1º Trimestre and t
            // = 3 gives 4º Trimestre.
            l->PGC_Periodos->setTabText(t, t == 0 && l->anual ? tr("Anual") : tr("%1º Trimestre").arg(t + 1));
            textoBotao(l->B_Mod[t], tr("Alterar"), tr("Alterar a linha"));
            textoBotao(
                l->B_Copy[t], tr("Copiar"),
                t == 0 ? (ir ? tr("Copiar parametrização do M300, M310 e M312") : tr("Copiar parametrização do M350, M360 e M362"))
                       : (ir ? tr("Copiar parametrização do M300 e Registros Filhos")
                             : tr("Copiar parametrização do M350 e Registros Filhos")));
            l->grade[t]->defineColunas({coluna("CODIGO_LANCAMENTO", tr("Código")),
                                        coluna("DESCRICAO_LANCAMENTO", tr("Descrição")), coluna("VALOR", tr("Valor"), true)});
            larguras(l->grade[t]);
        }
        textoBotao(l->btnTotais, tr("Atualiza Totais"),
                                           tr("Força a Atualização dos Totais da no Trimestre Habilitado"));
        l->LBLAguarde->setText(tr("Esse processo leva algum tempo, por favor, aguarde..."));
    }
    textoBotao(SPB_CopyL210, tr("Copiar"), tr("Copiar parametrização do L210 e Registros Filhos"));
    if (auto* r = findChild<QLabel*>(QStringLiteral("lblValorL210"))) r->setText(tr("Valor"));
    Grid_L210->defineColunas({coluna("CODIGO_LANCAMENTO", tr("Código")), coluna("DESCRICAO_LANCAMENTO", tr("Descrição")),
                              coluna("VALOR", tr("Valor"), true)});
    larguras(Grid_L210);
    // The first call comes from the constructor, before any L210 tab exists; the tabs get their
    // titles here only once they have been loaded.
    if (ctx_.apuracao && ctx_.apuracao() > 0 && TbC_L210->count() > 0) {
        const QSignalBlocker b(TbC_L210);
        for (int i = 0; i < TbC_L210->count(); ++i) TbC_L210->setTabText(i, tr("%1º Trimestre").arg(i + 1));
    }
}

void PaginaIrpjCsll::mostra()
{
    // Loads the current tab as if it had just been chosen, since showing the page does not make
    // the tab widget emit a change.
    PgC_LALUR_LACS_L210Change(PgC_LALUR_LACS_L210->currentIndex());
    // Needed even after the load, which returns early when there is no closing and then leaves the
    // buttons untouched.
    AjustaEstado();
}

// Loads the chosen tab for the current closing, creating its periods if there are none. The rows
// are read again at each change, so edits made elsewhere show up on return.
void PaginaIrpjCsll::PgC_LALUR_LACS_L210Change(int pagina)
{
    // Runs before anything is read, so that the queries and the period creation find the closing's
    // pending edits already saved. The function may be left unset.
    if (ctx_.gravaSeEditando) ctx_.gravaSeEditando();
    const qint64 ap = ctx_.apuracao();
    if (ap <= 0) return;
    QWidget* w = PgC_LALUR_LACS_L210->widget(pagina);
    if (w == TBS_Lalur || w == TBS_Lacs) {
        Livro& l = w == TBS_Lalur ? lalur : lacs;
        RegrasIrpjCsll::abreM010(*l.Q_M010, ap, RegrasIrpjCsll::tipoTributo(l.livro));
        AjustaBotoesM010(l.livro);
        // The ledger's periods are made the first time its page is reached.
        if (lalur::ParteA::periodos(l.livro, ap).isEmpty()) {
            lalur::ParteA::criaPeriodos(l.livro, ap);
            // The accounts were opened before the periods were created, so they are read again to
            // show whatever that step stored.
            RegrasIrpjCsll::abreM010(*l.Q_M010, ap, RegrasIrpjCsll::tipoTributo(l.livro));
        }
        CarregaPeriodos(l.livro);
    } else if (w == TbS_L210) {
        if (lalur::ParteA::periodosL210(ap).isEmpty()) lalur::ParteA::criaPeriodosL210(ap);
        CarregaAbasL210();
    }
    AjustaEstado();
}

// Opens the period grids of one ledger according to the form of assessment: "A" gives one period
// for the whole closing, anything else the quarters.
void PaginaIrpjCsll::CarregaPeriodos(lalur::Livro livro)
{
    Livro& l = deLivro(livro);
    const qint64 ap = ctx_.apuracao();
    const bool anual = ctx_.formaApuracao() == QStringLiteral("A");
    const QList<lalur::Periodo> periodos =
        anual ? QList<lalur::Periodo>{lalur::ParteA::periodoDaApuracao(ap)} : lalur::ParteA::trimestres(ap);
    l.anual = anual;
    l.PGC_Periodos->setTabText(0, anual ? tr("Anual") : tr("%1º Trimestre").arg(1));
    for (int t = 0; t < 4; ++t) {
        // In an annual closing only page 0 stays visible; in a quarterly one all four do, even
        // when fewer periods were found.
        l.PGC_Periodos->setTabVisible(t, !anual || t == 0);
        // A page with no period has its dataset closed, so it cannot go on showing lines of a
        // closing loaded before.
        if (t < periodos.size()) RegrasIrpjCsll::abrePeriodo(*l.Q_Trimestre[t], ap, periodos.at(t));
        else l.Q_Trimestre[t]->fecha();
        AjustaBotaoLinha(livro, t);
    }
    // The current page may be one that was just hidden, and AtualizaTotais uses the current index
    // as the period.
    if (anual) l.PGC_Periodos->setCurrentIndex(0);
}

void PaginaIrpjCsll::AjustaBotoesM010(lalur::Livro livro)
{
    Livro& l = deLivro(livro);
    // A closed dataset is tested before asking if it is empty, so this can run before the accounts
    // were ever loaded.
    const bool temLinhas = l.Q_M010->ativo() && !l.Q_M010->vazio();
    const bool aberta = !ctx_.fechada();
    l.B_AddM010->setEnabled(aberta);
    l.B_ModM010->setEnabled(aberta && temLinhas);
    l.B_ExcluiM010->setEnabled(aberta && temLinhas);
}

void PaginaIrpjCsll::AdicionaM010(lalur::Livro livro)
{
    Livro& l = deLivro(livro);
    // The disabled button is the refusal: it is off while the closing is closed.
    if (!l.B_AddM010->isEnabled()) return;
    lalur::TF_Lalur_IdentificacaoConta_Detalhes dialogo(*l.Q_M010, lalur::ParteA::periodoDaApuracao(ctx_.apuracao()), this);
    dialogo.NovoRegistro(*l.Q_M010);
    // The accounts are opened again after the dialog, whether or not something was added, so the
    // grid shows the stored rows.
    RegrasIrpjCsll::abreM010(*l.Q_M010, ctx_.apuracao(), RegrasIrpjCsll::tipoTributo(livro));
    AjustaBotoesM010(livro);
}

void PaginaIrpjCsll::AlteraM010(lalur::Livro livro)
{
    Livro& l = deLivro(livro);
    // Checked here as well as in the button state, because the list may have become empty since
    // the buttons were last adjusted.
    if (!l.B_ModM010->isEnabled() || l.Q_M010->vazio()) return;
    lalur::TF_Lalur_IdentificacaoConta_Detalhes dialogo(*l.Q_M010, lalur::ParteA::periodoDaApuracao(ctx_.apuracao()), this);
    dialogo.AlteraRegistro(*l.Q_M010);
    AjustaBotoesM010(livro);
}

void PaginaIrpjCsll::ExcluiM010(lalur::Livro livro)
{
    Livro& l = deLivro(livro);
    if (!l.B_ExcluiM010->isEnabled() || l.Q_M010->vazio()) return;
    lalur::TF_Lalur_IdentificacaoConta_Detalhes dialogo(*l.Q_M010, lalur::ParteA::periodoDaApuracao(ctx_.apuracao()), this);
    dialogo.ExcluiRegistro(*l.Q_M010, true);
    // Removing the last account must also switch off the change and delete buttons.
    AjustaBotoesM010(livro);
}

void PaginaIrpjCsll::AjustaBotaoLinha(lalur::Livro livro, int t)
{
    Livro& l = deLivro(livro);
    db::Dataset* ds = l.Q_Trimestre[t];
    // The dataset must be open and have a current line before its type is read; the rule then
    // combines the type with the closed state.
    l.B_Mod[t]->setEnabled(ds->ativo() && !ds->vazio() &&
                           RegrasIrpjCsll::editavel(ds->texto(QStringLiteral("TIPO")), ctx_.fechada()));
}

// Edits one ledger line in a dialog and then shows the result in the grid. The dialog works on a
// separate dataset holding just that line, so the grid's own dataset stays out of edit mode.
void PaginaIrpjCsll::EditaLancamento(lalur::Livro livro, int t)
{
    Livro& l = deLivro(livro);
    db::Dataset* grade = l.Q_Trimestre[t];
    if (!l.B_Mod[t]->isEnabled() || grade->vazio()) return;
    const QString chave = livro == lalur::Livro::Lalur ? QStringLiteral("ID_APURACAO_LALUR") : QStringLiteral("ID_APURACAO_LACS");
    // Kept because reopening the grid loses the current line; it is put back by row number at the
    // end.
    const int linha = grade->posicao();
    db::Dataset linhaEditada(this);
    lalur::abreLancamento(linhaEditada, livro, ctx_.apuracao(), qint64(grade->numero(chave)));
    const QVariant antes = linhaEditada.valor(QStringLiteral("VALOR"));
    {
        // The block destroys the dialog before the totals are recalculated and the grid is
        // reopened. Both dialogs are held through the LALUR type, so the later steps do not depend
        // on the ledger.
        std::unique_ptr<lalur::TF_Lalur_DemonstracaoLucro_Detalhes> dialogo;
        if (livro == lalur::Livro::Lalur)
            dialogo = std::make_unique<lalur::TF_Lalur_DemonstracaoLucro_Detalhes>(linhaEditada, ctx_.empresa(), t, this);
        else dialogo = std::make_unique<lalur::TF_Lacs_DemonstracaoLucro_Detalhes>(linhaEditada, ctx_.empresa(), t, this);
        dialogo->AlteraRegistro(linhaEditada);
    }
    if (linhaEditada.valor(QStringLiteral("VALOR")).toLongLong() != antes.toLongLong()) {
        lalur::ParteA::recalculaTotais(livro, ctx_.modo(), ctx_.apuracao(), t);
        QApplication::processEvents();
    }
    // Reopened even when the person gave up in the dialog, so the grid always shows what is
    // stored.
    grade->reabre();
    grade->posiciona(linha);
    l.LBLAguarde->setVisible(false);
}

void PaginaIrpjCsll::AtualizaTotais(lalur::Livro livro)
{
    Livro& l = deLivro(livro);
    if (!l.btnTotais->isEnabled()) return;
    l.LBLAguarde->setVisible(true);
    // The recalculation below blocks the interface thread, so the label would not be painted
    // without handling the events first.
    QApplication::processEvents();
    // Hides the label when the method ends, also when the recalculation throws.
    struct Esconde {
        QLabel* rotulo;
        ~Esconde() { rotulo->setVisible(false); }
    } esconde{l.LBLAguarde};
    // The visible page is the period to recalculate: 0 is the first quarter or the whole year, 3
    // the fourth quarter.
    lalur::ParteA::recalculaTotais(livro, ctx_.modo(), ctx_.apuracao(), l.PGC_Periodos->currentIndex());
    // All open periods are read again, not just the recalculated one, and each returns to the line
    // it was on. Closed datasets are skipped so that the unused pages of an annual closing stay
    // closed.
    for (db::Dataset* d : l.Q_Trimestre)
        if (d->ativo()) {
            const int p = d->posicao();
            d->reabre();
            d->posiciona(p);
        }
    QApplication::processEvents();
}

void PaginaIrpjCsll::Copia(lalur::Livro livro, int t)
{
    if (!deLivro(livro).B_Copy[t]->isEnabled()) return;
    {
        // The two ledgers use different dialogs behind one type, and the block destroys the dialog
        // before the grids are loaded again.
        std::unique_ptr<lalur::TF_Copiar_Parametrizacao> dialogo;
        if (livro == lalur::Livro::Lalur) dialogo = std::make_unique<lalur::TF_Copiar_Parametrizacao_M300>(ctx_.apuracao(), t, this);
        else dialogo = std::make_unique<lalur::TF_Copiar_Parametrizacao_M350>(ctx_.apuracao(), t, this);
        dialogo->exec();
    }
    // The periods are opened first because AtualizaTotais only refreshes datasets that are open.
    // Both steps run even if the dialog was cancelled.
    CarregaPeriodos(livro);
    AtualizaTotais(livro);
}

// Makes the quarter tabs again for the current closing and loads the first one. An annual closing
// gets no tabs, and its lines are read for the whole period.
void PaginaIrpjCsll::CarregaAbasL210()
{
    const qint64 ap = ctx_.apuracao();
    {
        // Removing and adding tabs changes the current index, and each change would otherwise run
        // TbC_L210Change and load or save halfway through.
        const QSignalBlocker b(TbC_L210);
        while (TbC_L210->count() > 0) TbC_L210->removeTab(0);
        if (ctx_.formaApuracao() != QStringLiteral("A"))
            for (const QString& aba : RegrasIrpjCsll::abasL210(ap)) TbC_L210->addTab(aba);
    }
    TbC_L210->setVisible(TbC_L210->count() > 0);
    if (TbC_L210->count() > 0) {
        const QSignalBlocker b(TbC_L210);
        TbC_L210->setCurrentIndex(0);
        abaL210Atual_ = 0;
        // Called directly because the signals are blocked, so choosing tab 0 loads nothing by
        // itself.
        CarregaMovimentosL210(0);
    } else {
        abaL210Atual_ = -1;
        RegrasIrpjCsll::abreMovimentosL210(*Q_Movimentos_L210, ap, lalur::ParteA::periodoDaApuracao(ap));
    }
}

// Gives -1 when there are no tabs, which is how the annual case is passed on to the period and
// recalculation calls.
int PaginaIrpjCsll::abaL210() const { return TbC_L210->count() > 0 ? TbC_L210->currentIndex() : -1; }

void PaginaIrpjCsll::CarregaMovimentosL210(int aba)
{
    const qint64 ap = ctx_.apuracao();
    RegrasIrpjCsll::abreMovimentosL210(*Q_Movimentos_L210, ap, RegrasIrpjCsll::periodoDoIndice(aba, ap));
}

// Saves the typed value, recalculates the columns of the current tab and loads the lines again.
// The order matters: the recalculation has to find the value stored, and the reload has to come
// after it to show the new results.
void PaginaIrpjCsll::GravaValorL210()
{
    // The field calls this each time it is left, so without an edit there is nothing to save or
    // recalculate.
    if (!Q_Movimentos_L210->editando()) return;
    // Taken before the reload, which moves the dataset away from the line that was being typed.
    const int linha = Q_Movimentos_L210->posicao();
    db::gravaRegistro(*Q_Movimentos_L210);
    lalur::ParteA::recalculaColunasL210(abaL210(), ctx_.apuracao());
    CarregaMovimentosL210(abaL210());
    Q_Movimentos_L210->posiciona(linha);
}

void PaginaIrpjCsll::TbC_L210Change(int aba)
{
    // A tab can change while the field still holds a typed value. The dataset still has the lines
    // of the tab being left, so the value has to reach it and be saved before the new quarter is
    // loaded.
    if (edtValorL210->digitado()) edtValorL210->gravaNoDataset();
    if (Q_Movimentos_L210->editando()) {
        db::gravaRegistro(*Q_Movimentos_L210);
        // A value typed in one quarter may be read by the others' computed lines.
        for (int i = 0; i < 4; ++i) lalur::ParteA::recalculaColunasL210(i, ctx_.apuracao());
    }
    abaL210Atual_ = aba;
    CarregaMovimentosL210(aba);
}

void PaginaIrpjCsll::SPB_CopyL210Click()
{
    if (!SPB_CopyL210->isEnabled()) return;
    const int aba = abaL210();
    // Reloads the lines when the method ends, however the dialog finished. It is declared before
    // the dialog, so it runs after the dialog is destroyed. Exceptions are held back because one
    // leaving a destructor would end the program.
    struct Recarrega {
        PaginaIrpjCsll* p;
        int aba;
        ~Recarrega()
        {
            try {
                p->CarregaMovimentosL210(aba);
            } catch (...) {
            }
        }
    } recarrega{this, aba};
    lalur::TF_Copiar_Parametrizacao_L210 dialogo(ctx_.apuracao(), aba, this);
    dialogo.exec();
}

// Brings all buttons and the L210 field in line with the closing's state. It has to run after the
// closing is opened, closed or replaced, since the handlers trust the enabled state.
void PaginaIrpjCsll::AjustaEstado()
{
    const bool aberta = ctx_.apuracao && ctx_.apuracao() > 0 && !ctx_.fechada();
    for (Livro* l : {&lalur, &lacs}) {
        AjustaBotoesM010(l->livro);
        for (int t = 0; t < 4; ++t) {
            // Line buttons also depend on the current line, so they are adjusted on their own,
            // while the copy and totals buttons depend only on the closing.
            AjustaBotaoLinha(l->livro, t);
            l->B_Copy[t]->setEnabled(aberta);
        }
        l->btnTotais->setEnabled(aberta);
    }
    SPB_CopyL210->setEnabled(aberta);
    ajustaValorL210();
}

void PaginaIrpjCsll::ajustaValorL210()
{
    const bool aberta = ctx_.apuracao && ctx_.apuracao() > 0 && !ctx_.fechada();
    // The closed state is already covered by `aberta`, so the rule gets false and decides by the
    // type of line alone. The type is read only after the dataset proves open and not empty.
    ui::HabilitaCampo(edtValorL210, aberta && Q_Movimentos_L210->ativo() && !Q_Movimentos_L210->vazio() &&
                                        RegrasIrpjCsll::editavel(Q_Movimentos_L210->texto(QStringLiteral("TIPO")), false));
}

} // namespace closing
