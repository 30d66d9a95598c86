/*
 * Edits one part A line together with what explains its value: Part B postings, ledger accounts
 * and the accounting entries of the current account. The line belongs to the caller, while the
 * three lists are datasets of the dialog, filled through RegrasLinhaParteA. Each insertion, change
 * or deletion follows the same path: the rules act on the database, the affected lists are
 * reopened, and AtualizaValorTotal recomputes the line's value and stores it. The value can be
 * typed only while there are neither accounts nor postings.
 */
#include "lalur/TF_Lalur_DemonstracaoLucro_Detalhes.h"

#include "forms/TF_PesquisaGlobal5.h"
#include "lalur/RegrasLinhaParteA.h"
#include "lalur/RegrasParteB.h"
#include "lalur/TF_Detalhes_ParteB.h"
#include "platform/db/Dataset.h"
#include "platform/db/Gravacao.h"
#include "platform/ui/CamposDados.h"
#include "platform/ui/GradeDados.h"
#include "platform/ui/Interacao.h"
#include "platform/ui/TrataErro.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace lalur {

namespace {

// The part of the key columns that differs between the ledgers: "ID_APURACAO_%1_CONTAS" becomes
// ID_APURACAO_LALUR_CONTAS or ID_APURACAO_LACS_CONTAS.
QString sufixo(Livro l) { return l == Livro::Lalur ? QStringLiteral("LALUR") : QStringLiteral("LACS"); }

// Describes one grid column; amounts are aligned to the right so that their decimals line up.
db::DatasetModel::Coluna coluna(const char* campo, const QString& titulo, bool montante = false)
{
    db::DatasetModel::Coluna c;
    c.campo = QLatin1String(campo);
    c.titulo = titulo;
    c.montante = montante;
    if (montante) c.alinhamento = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

} // namespace

TF_Lalur_DemonstracaoLucro_Detalhes::TF_Lalur_DemonstracaoLucro_Detalhes(db::Dataset& linha, qint64 codigoEmpresa,
                                                                         int trimestre, QWidget* pai)
    : TF_Lalur_DemonstracaoLucro_Detalhes(Livro::Lalur, linha, codigoEmpresa, trimestre, pai)
{
}

TF_Lacs_DemonstracaoLucro_Detalhes::TF_Lacs_DemonstracaoLucro_Detalhes(db::Dataset& linha, qint64 codigoEmpresa,
                                                                       int trimestre, QWidget* pai)
    : TF_Lalur_DemonstracaoLucro_Detalhes(Livro::Lacs, linha, codigoEmpresa, trimestre, pai)
{
    // Replaces the object name that the base constructor has just set.
    setObjectName(QStringLiteral("F_Lacs_DemonstracaoLucro_Detalhes"));
}

// Prepares the three datasets and their hooks before any grid is attached to them, then builds the
// fields and the two pages. No list is opened here; that waits for FormShow.
TF_Lalur_DemonstracaoLucro_Detalhes::TF_Lalur_DemonstracaoLucro_Detalhes(Livro livro, db::Dataset& linha,
                                                                         qint64 codigoEmpresa, int trimestre, QWidget* pai)
    : TF_DetailGrid5(pai), M_Trimestre(trimestre), livro_(livro), empresa_(codigoEmpresa), ds_(linha)
{
    setObjectName(QStringLiteral("F_Lalur_DemonstracaoLucro_Detalhes"));
    NO_Insert = true;
    B_Novo->setVisible(false);
    QWidget* pai_ = corpo();
    // The dialog is the parent, so Qt destroys the datasets with it.
    const auto dataset = [&](const char* nome) {
        auto* d = new db::Dataset(this);
        d->setObjectName(QLatin1String(nome));
        return d;
    };
    // The members keep the M305, M310 and M312 names for both ledgers; only the object names tell
    // them apart.
    Q_M305 = dataset(livro == Livro::Lalur ? "Q_M305" : "Q_M355");
    Q_M310 = dataset(livro == Livro::Lalur ? "Q_M310" : "Q_M360");
    Q_M312 = dataset(livro == Livro::Lalur ? "Q_M312" : "Q_M362");
    RegrasLinhaParteA::preparaParteB(*Q_M305, livro);
    RegrasLinhaParteA::preparaContas(*Q_M310, livro);
    RegrasLinhaParteA::preparaLancamentos(*Q_M312, livro);
    // Runs for each row inserted into the list, including those started by the posting dialog,
    // since it works on this same dataset. It ties the new posting to the current line.
    Q_M305->aposInserir = [this](db::Dataset& ds) { RegrasParteB::padroes(ds, livro_, idLinha()); };
    // Turns a refused posting into a warning followed by ui::Abortado, so the user reads the
    // reason and the row is not stored. Errors of other types pass through unchanged.
    Q_M305->antesDeGravar = [](db::Dataset& ds) {
        try {
            RegrasParteB::antesDeGravar(ds);
        } catch (const db::Erro& e) {
            ui::interacao().aviso(e.mensagem());
            throw ui::Abortado();
        }
    };

    auto* f = new QFormLayout;
    layoutCorpo()->addLayout(f);
    const auto rotulo = [&](const char* nome) {
        auto* l = new QLabel(pai_);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    DBTCodigo = rotulo("DBTCodigo");
    DBTDescricao = rotulo("DBTDescricao");
    DBTDescricao->setWordWrap(true);
    DBM_Historico = new ui::MemoDados(pai_);
    DBM_Historico->setObjectName(QStringLiteral("DBM_Historico"));
    DBM_Historico->setMaximumHeight(80);
    DBE_Valor = new ui::NumeroDados(2, true, pai_);
    DBE_Valor->setObjectName(QStringLiteral("DBE_Valor"));
    DBE_Valor->setMaximumWidth(180);
    DBM_Historico->vincula(&ds_, QStringLiteral("HISTORICO"));
    DBE_Valor->vincula(&ds_, QStringLiteral("VALOR"));
    f->addRow(rotulo("lblCodigo"), DBTCodigo);
    f->addRow(rotulo("lblDescricao"), DBTDescricao);
    f->addRow(rotulo("lblHistorico"), DBM_Historico);
    f->addRow(rotulo("lblValor"), DBE_Valor);

    PGC_Contas = new QTabWidget(pai_);
    PGC_Contas->setObjectName(QStringLiteral("PGC_Contas"));
    // Created without a parent because addTab hands the pages over to the tab widget.
    TBS_M305 = new QWidget;
    TBS_M310 = new QWidget;
    PGC_Contas->addTab(TBS_M305, QString());
    PGC_Contas->addTab(TBS_M310, QString());
    layoutCorpo()->addWidget(PGC_Contas, 1);

    // Creates a button, adds it to the bar and connects it to a method of the dialog. The buttons
    // stand in the order of these calls, and their texts come later, from traduz.
    const auto botao = [this](QWidget* onde, QHBoxLayout* barra, const char* nome, void (TF_Lalur_DemonstracaoLucro_Detalhes::*clique)()) {
        auto* b = new QToolButton(onde);
        b->setObjectName(QLatin1String(nome));
        connect(b, &QToolButton::clicked, this, [this, clique] { ui::executaProtegido([this, clique] { (this->*clique)(); }); });
        barra->addWidget(b);
        return b;
    };
    // The grids only show their rows. Changes are made through the buttons, so that the rules run
    // and the line's value is recomputed.
    const auto grade = [](QWidget* onde, const char* nome, db::Dataset* d) {
        auto* g = new ui::GradeDados(onde);
        g->setObjectName(QLatin1String(nome));
        g->defineDataset(d);
        g->defineOrdenavel(false);
        g->defineSomenteLeitura(true);
        return g;
    };
    {
        auto* v = new QVBoxLayout(TBS_M305);
        auto* barra = new QHBoxLayout;
        btnAdd = botao(TBS_M305, barra, "btnAdd", &TF_Lalur_DemonstracaoLucro_Detalhes::btnAddClick);
        B_ModM3002T = botao(TBS_M305, barra, "B_ModM3002T", &TF_Lalur_DemonstracaoLucro_Detalhes::B_ModM3002TClick);
        btnExcluir = botao(TBS_M305, barra, "btnExcluir", &TF_Lalur_DemonstracaoLucro_Detalhes::btnExcluirClick);
        barra->addStretch(1);
        v->addLayout(barra);
        CXG_M305 = grade(TBS_M305, "CXG_M305", Q_M305);
        v->addWidget(CXG_M305, 1);
    }
    {
        auto* v = new QVBoxLayout(TBS_M310);
        auto* barra = new QHBoxLayout;
        B_Add = botao(TBS_M310, barra, "B_Add", &TF_Lalur_DemonstracaoLucro_Detalhes::B_AddClick);
        B_Exclui = botao(TBS_M310, barra, "B_Exclui", &TF_Lalur_DemonstracaoLucro_Detalhes::B_ExcluiClick);
        barra->addStretch(1);
        v->addLayout(barra);
        CXG_ContasContabeis = grade(TBS_M310, "CXG_ContasContabeis", Q_M310);
        v->addWidget(CXG_ContasContabeis, 1);
        gbM312 = new QGroupBox(TBS_M310);
        gbM312->setObjectName(QStringLiteral("gbM312"));
        auto* g = new QVBoxLayout(gbM312);
        auto* barraLanc = new QHBoxLayout;
        btnExcluiLanc = botao(gbM312, barraLanc, "btnExcluiLanc", &TF_Lalur_DemonstracaoLucro_Detalhes::btnExcluiLancClick);
        barraLanc->addStretch(1);
        g->addLayout(barraLanc);
        CXG_M312 = grade(gbM312, "CXG_M312", Q_M312);
        g->addWidget(CXG_M312, 1);
        auto* totais = new QHBoxLayout;
        totais->addStretch(1);
        VALOR_TOTAL = new QLabel(gbM312);
        VALOR_TOTAL->setObjectName(QStringLiteral("VALOR_TOTAL"));
        VALOR_TOTAL->setMinimumWidth(120);
        VALOR_TOTAL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TIPO_TOTAL = new QLabel(gbM312);
        TIPO_TOTAL->setObjectName(QStringLiteral("TIPO_TOTAL"));
        TIPO_TOTAL->setMinimumWidth(20);
        totais->addWidget(VALOR_TOTAL);
        totais->addWidget(TIPO_TOTAL);
        g->addLayout(totais);
        v->addWidget(gbM312, 1);
    }
    connect(PGC_Contas, &QTabWidget::currentChanged, this, [this] { ajustaTamanho(); });
    // The entries belong to the current account, so moving to another row of the accounts grid
    // loads them again.
    connect(Q_M310, &db::Dataset::linhaAtualMudou, this, [this] { ui::executaProtegido([this] { reabreLancamentos(); }); });
    FirstTabField = DBM_Historico;
    // Must stay last: it sets the columns of all three grids and the text of all the buttons.
    traduz();
}

TF_Lalur_DemonstracaoLucro_Detalhes::~TF_Lalur_DemonstracaoLucro_Detalhes() = default;

void TF_Lalur_DemonstracaoLucro_Detalhes::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    traduz();
}

// Sets every text that depends on the language. The column titles are part of the column
// definitions, so the grids get their columns here as well, both at construction and on each
// change of language.
void TF_Lalur_DemonstracaoLucro_Detalhes::traduz()
{
    const bool lalur = livro_ == Livro::Lalur;
    setWindowTitle(lalur ? tr("Detalhes Demonstração do Lucro Real")
                         : tr("Detalhes Demonstração da Base de Cálculo da CSLL"));
    const std::pair<const char*, QString> rotulos[] = {
        {"lblCodigo", tr("Código")}, {"lblDescricao", tr("Descrição")}, {"lblHistorico", tr("Histórico")},
        {"lblValor", tr("Valor")}};
    for (const auto& [nome, texto] : rotulos)
        if (auto* l = findChild<QLabel*>(QLatin1String(nome))) l->setText(texto);
    PGC_Contas->setTabText(0, lalur ? tr("M305 - Parte B") : tr("M355 - Parte B"));
    PGC_Contas->setTabText(1, lalur ? tr("M310 - Contas Contábeis") : tr("M360 - Contas Contábeis"));
    gbM312->setTitle(lalur ? tr("M312 - Número de Lançamentos") : tr("M362 - Número de Lançamentos"));
    textoBotao(btnAdd, tr("Inserir"), tr("Inserir lançamento na Parte B"));
    textoBotao(B_ModM3002T, tr("Alterar"), tr("Alterar lançamento na Parte B"));
    textoBotao(btnExcluir, tr("Excluir"), tr("Excluir lançamento na Parte B"));
    textoBotao(B_Add, tr("Inserir"), tr("Inserir conta contábil"));
    textoBotao(B_Exclui, tr("Excluir"), tr("Excluir conta contábil"));
    textoBotao(btnExcluiLanc, tr("Excluir"), tr("Excluir lançamento contábil"));
    CXG_M305->defineColunas({coluna("CODIGO_CONTA", tr("Conta Parte B")), coluna("DESCRICAO", tr("Descrição")),
                             coluna("VALOR", tr("Valor do Lançamento na Parte B"), true), coluna("TIPO", tr("D/C"))});
    CXG_ContasContabeis->defineColunas({coluna("CONTA_CONTABIL", tr("Conta")), coluna("CLASSIFICACAO", tr("Classificação")),
                                        coluna("DESCRICAO", tr("Descrição")), coluna("VALOR", tr("Saldo Final"), true),
                                        coluna("TIPO", tr("D/C"))});
    CXG_M312->defineColunas({coluna("NUMERO_LANCAMENTO", tr("Número do Lançamento Contábil")),
                             coluna("DOCUMENTO", tr(" Documento")), coluna("COMPLEMENTO", tr(" Complemento")),
                             coluna("VALOR", tr(" Valor"), true), coluna("TIPO", tr("D/C"))});
    // The descriptions take the width the codes and amounts leave.
    for (auto [grade, coluna] : {std::pair{CXG_M305, 1}, std::pair{CXG_ContasContabeis, 2}, std::pair{CXG_M312, 2}}) {
        // The number is the position in the lists above: 1 is DESCRICAO among the postings, 2 is
        // DESCRICAO among the accounts and 2 is COMPLEMENTO among the entries. Moving a column
        // there means changing it here, after defineColunas, since the section must exist to be
        // stretched.
        grade->tabela()->horizontalHeader()->setStretchLastSection(false);
        grade->tabela()->horizontalHeader()->setSectionResizeMode(coluna, QHeaderView::Stretch);
    }
}

// The key of the line, or 0 when its dataset is closed or empty, so that callers need not check
// the dataset first.
qint64 TF_Lalur_DemonstracaoLucro_Detalhes::idLinha() const
{
    return ds_.ativo() && !ds_.vazio() ? qint64(ds_.numero(QStringLiteral("ID_APURACAO_%1").arg(sufixo(livro_)))) : 0;
}

// The dates come from the line itself and not from M_Trimestre, so an account is searched and
// added for exactly the period the line covers.
Periodo TF_Lalur_DemonstracaoLucro_Detalhes::periodo() const
{
    return {ds_.data(QStringLiteral("DATA_INICIAL")), ds_.data(QStringLiteral("DATA_FINAL"))};
}

// Code and description are plain labels, not bound fields, so they are copied from the line each
// time the dialog is shown. Accounts and postings are both loaded before the dialog is sized.
void TF_Lalur_DemonstracaoLucro_Detalhes::FormShow()
{
    TF_DetailGrid5::FormShow();
    DBTCodigo->setText(ds_.texto(QStringLiteral("CODIGO_LANCAMENTO")));
    DBTDescricao->setText(ds_.texto(QStringLiteral("DESCRICAO_LANCAMENTO")));
    reabreContas();
    reabreParteB();
    {
        // Going back to the first page would otherwise trigger ajustaTamanho through
        // currentChanged; it is called once below, whether or not the page changed.
        const QSignalBlocker b(PGC_Contas);
        PGC_Contas->setCurrentIndex(0);
    }
    ajustaTamanho();
}

// Widens a dialog narrower than 700 to 760 and keeps any other width: 640 becomes 760, while 720
// stays. The height depends on the page alone, as the accounts page also holds the entries; a
// height set by hand is therefore lost on a change of page.
void TF_Lalur_DemonstracaoLucro_Detalhes::ajustaTamanho()
{
    resize(width() < 700 ? 760 : width(), PGC_Contas->currentWidget() == TBS_M310 ? 665 : 491);
}

// Enables the value and the buttons according to what the lists hold, so it has to run after
// either list is reopened. A single account or posting is enough to lock the value.
void TF_Lalur_DemonstracaoLucro_Detalhes::ajustaValor()
{
    // A value explained by accounts or postings is computed, not typed.
    const bool livre = Q_M310->vazio() && Q_M305->vazio();
    ui::HabilitaCampo(DBE_Valor, livre && !NO_Update);
    btnExcluir->setEnabled(!Q_M305->vazio());
    B_ModM3002T->setEnabled(!Q_M305->vazio() && !NO_Update);
    btnAdd->setEnabled(!NO_Update);
    B_Exclui->setEnabled(!Q_M310->vazio());
}

// The entries follow the accounts because they depend on the row that is current after the
// reopening. In FormShow this runs before the postings are loaded, and the ajustaValor in
// reabreParteB then settles the state of the value field.
void TF_Lalur_DemonstracaoLucro_Detalhes::reabreContas()
{
    RegrasLinhaParteA::abreContas(*Q_M310, livro_, idLinha());
    reabreLancamentos();
    ajustaValor();
}

void TF_Lalur_DemonstracaoLucro_Detalhes::reabreParteB()
{
    RegrasLinhaParteA::abreParteB(*Q_M305, livro_, idLinha());
    ajustaValor();
}

// Loads the entries of the current account and adds them up. With no entries the total and its
// side are left blank instead of showing a zero.
void TF_Lalur_DemonstracaoLucro_Detalhes::reabreLancamentos()
{
    RegrasLinhaParteA::abreLancamentos(*Q_M312, livro_, *Q_M310);
    const Movimento total = RegrasLinhaParteA::totalLancamentos(*Q_M312);
    VALOR_TOTAL->setText(Q_M312->vazio() ? QString() : total.valor.exibicao());
    TIPO_TOTAL->setText(Q_M312->vazio() ? QString() : total.sigla);
    btnExcluiLanc->setEnabled(!Q_M312->vazio());
}

// Has ParteA recompute the value of the line, stores the line with it and opens it for editing
// again. Call it after the change has reached the database, as it passes on nothing but the key of
// the line.
void TF_Lalur_DemonstracaoLucro_Detalhes::AtualizaValorTotal()
{
    const db::Montante valor = ParteA::atualizaValor(livro_, idLinha());
    if (!ds_.editando()) ds_.edita();
    // The field receives whole cents: a value of 150.00 is written as 15000.
    ds_.defineValor(QStringLiteral("VALOR"), qint64(valor.centavos()));
    db::gravaRegistro(ds_);
    // Storing ends the edit, and the user may still be working on the history, so the line goes
    // straight back to edit state. The bound field is then refreshed, since the value did not come
    // from it.
    ds_.edita();
    DBE_Valor->atualizaDoDataset();
}

// Searches for an account and adds it to the line. The ledgers differ in query, parameters and
// position of the description column; what follows the choice is common to both.
void TF_Lalur_DemonstracaoLucro_Detalhes::B_AddClick()
{
    if (!B_Add->isEnabled()) return;
    const Periodo p = periodo();
    const QString codigo = ds_.texto(QStringLiteral("CODIGO_LANCAMENTO"));
    std::vector<forms::ParametroPesquisa> parametros{{QStringLiteral("DATA_INICIAL"), db::TipoParametro::Data, p.inicial},
                                                     {QStringLiteral("DATA_FINAL"), db::TipoParametro::Data, p.final_}};
    QString sql;
    // The position of the description in the result of the search, 4 for one ledger and 3 for the
    // other. It has to change together with the column order of the corresponding query.
    int colunaDescricao = 4;
    if (livro_ == Livro::Lalur) {
        sql = RegrasLinhaParteA::sqlPesquisaContas(codigo);
        parametros.push_back({QStringLiteral("CODIGO_EMPRESA"), db::TipoParametro::Inteiro, empresa_});
    } else {
        // The company whose chart is searched comes from this call and may differ from empresa_,
        // which is still the one given to adicionaConta below.
        const auto alcance = RegrasLinhaParteA::preparaPesquisaLacs(empresa_);
        sql = RegrasLinhaParteA::sqlPesquisaContasLacs(codigo);
        colunaDescricao = 3;
        parametros.push_back({QStringLiteral("CODIGO_EMPRESA"), db::TipoParametro::Inteiro, alcance.empresaDoPlano});
        parametros.push_back({QStringLiteral("VISUALIZA_MATRIZ"), db::TipoParametro::Inteiro, alcance.visualizaMatriz});
    }
    forms::TF_PesquisaGlobal5 pesquisa(this);
    // A synthetic account has no key in the list: choosing one adds nothing. The
    // descriptions are indented by level, so a word is looked for anywhere in them.
    const QVariant conta = pesquisa.Open(sql, 1, colunaDescricao, 3, forms::pgWordSearch, {}, parametros);
    // Covers both a search closed without a choice, which gives null, and a row without a usable
    // key.
    if (conta.isNull() || conta.toLongLong() <= 0) return;
    // An account already listed is left as it is, without a word.
    if (!RegrasLinhaParteA::adicionaConta(livro_, idLinha(), conta.toLongLong(), empresa_, p)) return;
    reabreContas();
    AtualizaValorTotal();
}

void TF_Lalur_DemonstracaoLucro_Detalhes::B_ExcluiClick()
{
    if (!B_Exclui->isEnabled() || Q_M310->vazio()) return;
    if (ui::interacao().confirma(tr("Deseja Excluir o Registro?")) != ui::Resposta::Sim) return;
    // The key is read from the current row before reabreContas replaces the rows.
    RegrasLinhaParteA::excluiConta(livro_, qint64(Q_M310->numero(QStringLiteral("ID_APURACAO_%1_CONTAS").arg(sufixo(livro_)))));
    reabreContas();
    AtualizaValorTotal();
}

// Deletes one entry and stays on the same account. It does not use reabreContas, which would load
// the entries before the row is restored and so show those of another account.
void TF_Lalur_DemonstracaoLucro_Detalhes::btnExcluiLancClick()
{
    if (Q_M312->vazio()) return;
    if (ui::interacao().confirma(tr("Deseja Excluir o Registro?")) != ui::Resposta::Sim) return;
    // Reopening the accounts loses the current row. With the third account selected, its position
    // is kept here and set again afterwards, and reabreLancamentos then loads that account's
    // entries.
    const int linhaConta = Q_M310->posicao();
    RegrasLinhaParteA::excluiLancamento(
        livro_, qint64(Q_M312->numero(QStringLiteral("ID_APURACAO_%1_LANCAMENTOS").arg(sufixo(livro_)))), empresa_);
    RegrasLinhaParteA::abreContas(*Q_M310, livro_, idLinha());
    Q_M310->posiciona(linhaConta);
    reabreLancamentos();
    ajustaValor();
    AtualizaValorTotal();
}

// The last posting removed may free the value for typing again, which reabreParteB settles through
// ajustaValor before the total is recomputed.
void TF_Lalur_DemonstracaoLucro_Detalhes::btnExcluirClick()
{
    if (!btnExcluir->isEnabled() || Q_M305->vazio()) return;
    if (ui::interacao().confirma(tr("Deseja Excluir o Registro?")) != ui::Resposta::Sim) return;
    RegrasLinhaParteA::excluiParteB(
        livro_, qint64(Q_M305->numero(QStringLiteral("ID_APURACAO_%1_LANC_PARTEB").arg(sufixo(livro_)))));
    reabreParteB();
    AtualizaValorTotal();
}

// Opens the posting dialog on the list's own dataset, for a new row or the current one. The list
// is reopened and the value recomputed whatever the outcome, so a cancelled edit also ends with
// the rows as stored.
void TF_Lalur_DemonstracaoLucro_Detalhes::editaParteB(bool novo)
{
    // The pointer destroys the dialog when the method ends, or when an exception leaves it. Having
    // this window as parent does no harm, because a destroyed child removes itself from its
    // parent.
    std::unique_ptr<TF_Detalhes_ParteB> dialogo;
    if (livro_ == Livro::Lalur) dialogo = std::make_unique<TF_Detalhes_ParteB>(*Q_M305, ds_, this);
    else dialogo = std::make_unique<TF_Detalhes_ParteB_Lacs>(*Q_M305, ds_, this);
    if (novo) dialogo->NovoRegistro(*Q_M305);
    else dialogo->AlteraRegistro(*Q_M305);
    reabreParteB();
    AtualizaValorTotal();
}

void TF_Lalur_DemonstracaoLucro_Detalhes::btnAddClick()
{
    if (!btnAdd->isEnabled()) return;
    editaParteB(true);
}

void TF_Lalur_DemonstracaoLucro_Detalhes::B_ModM3002TClick()
{
    // The list is checked too, because AlteraRegistro needs a current row to edit.
    if (!B_ModM3002T->isEnabled() || Q_M305->vazio()) return;
    editaParteB(false);
}

} // namespace lalur
