/*
 * Runs a modal dialog with two editable lists for one account of a closing: the account mappings
 * and the eliminated values. Mostra sets the closing, company and account before opening the
 * lists, because the dataset hooks installed in the constructor read those members whenever a row
 * is inserted, validated or stored. Buttons, grid menus, double clicks and F3 lead to the same few
 * commands, which check the state of the list before acting. Dataset signals call ajustaBotoes,
 * which switches each list between browsing its grid and typing in its editing row. Closing the
 * dialog stores rows still being edited, and both datasets are closed after the modal loop ends.
 */
#include "closing/TF_ApuracaoContabilPlanoContasConsolidado.h"

#include "closing/RegrasConsolidacao.h"
#include "closing/TF_ApuracaoContabilEmpresaConsolidada.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "platform/db/Dataset.h"
#include "platform/db/Gravacao.h"
#include "platform/ui/CamposDados.h"
#include "platform/ui/GradeDados.h"
#include "platform/ui/Interacao.h"
#include "platform/ui/TrataErro.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace closing {

namespace {

bool editando(const db::Dataset& ds)
{
    return ds.editando();
}

// An amount column differs from the others in its flag and in being aligned to the right; the
// others keep the default alignment of Coluna.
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

TF_ApuracaoContabilPlanoContasConsolidado::TF_ApuracaoContabilPlanoContasConsolidado()
{
    setObjectName(QStringLiteral("TF_ApuracaoContabilPlanoContasConsolidado"));
    // Each row is written when it is stored: the dialog has nothing of its own to save.
    for (QToolButton* b : {B_Novo, B_Grava}) b->hide();
    // Novo1 and Grava1 are separate objects from the two hidden buttons, so they have to be
    // switched off on their own.
    Novo1->setEnabled(false);
    Grava1->setEnabled(false);
    QWidget* pai = corpo();

    auto* cabecalho = new QFormLayout;
    layoutCorpo()->addLayout(cabecalho);
    // These header fields are plain line edits with no dataset behind them. Mostra fills them once
    // per showing, and they take neither typing nor focus.
    const auto somenteLeitura = [&](const char* nome, const char* rotulo) {
        auto* e = new QLineEdit(pai);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        auto* l = new QLabel(pai);
        l->setObjectName(QLatin1String(rotulo));
        cabecalho->addRow(l, e);
        return e;
    };
    edtCodigo = somenteLeitura("edtCodigo", "lblCodigo");
    edtClassificacao = somenteLeitura("edtClassificacao", "lblClassificacao");
    edtDescricao = somenteLeitura("edtDescricao", "lblDescricao");

    Q_Mapeamento = new db::Dataset(this);
    Q_Mapeamento->setObjectName(QStringLiteral("Q_Mapeamento"));
    RegrasConsolidacao::preparaMapeamento(*Q_Mapeamento);
    // The hook captures this rather than the values, so a new row gets the closing and account set
    // by the latest Mostra, not the zeros the members hold while the constructor runs.
    Q_Mapeamento->aposInserir = [this](db::Dataset& ds) {
        RegrasConsolidacao::aplicaPadroesMapeamento(ds, idApuracao_, conta_);
    };
    // A refusal leaves this hook as ui::Abortado after its message has been shown. The code that
    // stores a row must therefore let that exception through to an executaProtegido, as the
    // buttons and podeFechar do.
    Q_Mapeamento->antesDeGravar = [this](db::Dataset& ds) {
        executaRegraConsolidacao([&] { RegrasConsolidacao::antesDeGravarMapeamento(ds, empresaApuracao_); });
    };
    // This check needs the row, the field and the new value alone, so nothing is captured. The
    // check of the eliminated values below also needs the closing's company.
    Q_Mapeamento->validaCampo = [](db::Dataset& ds, const QString& campo, const QVariant& novo) {
        executaRegraConsolidacao([&] { RegrasConsolidacao::validaMapeamento(ds, campo, novo); });
    };
    Q_ValoresElimindados = new db::Dataset(this);
    Q_ValoresElimindados->setObjectName(QStringLiteral("Q_ValoresElimindados"));
    RegrasConsolidacao::preparaEliminados(*Q_ValoresElimindados);
    Q_ValoresElimindados->aposInserir = [this](db::Dataset& ds) {
        RegrasConsolidacao::aplicaPadroesEliminado(ds, idApuracao_, conta_);
    };
    Q_ValoresElimindados->validaCampo = [this](db::Dataset& ds, const QString& campo, const QVariant& novo) {
        executaRegraConsolidacao([&] { RegrasConsolidacao::validaEliminado(ds, campo, novo, empresaApuracao_); });
    };
    // No member keeps this dataset. Mostra finds it again by the object name Q_Tipo, so the name
    // must stay the same in both places.
    auto* tipos = new db::Dataset(this);
    tipos->setObjectName(QStringLiteral("Q_Tipo"));
    RegrasConsolidacao::preparaTipos(*tipos);

    // One group per list: its buttons, its grid, and the row that edits it.
    const auto grupo = [&](const char* nome, db::Dataset* lista, const char* grade, const char* botoes[3]) {
        auto* g = new QGroupBox(pai);
        g->setObjectName(QLatin1String(nome));
        auto* v = new QVBoxLayout(g);
        auto* barra = new QHBoxLayout;
        std::vector<QToolButton*> bs;
        // The order of the three names matters: callers take the returned buttons as insert,
        // change and delete.
        for (int i = 0; i < 3; ++i) {
            auto* b = new QToolButton(g);
            b->setObjectName(QLatin1String(botoes[i]));
            barra->addWidget(b);
            bs.push_back(b);
        }
        barra->addStretch(1);
        v->addLayout(barra);
        auto* gr = new ui::GradeDados(g);
        gr->setObjectName(QLatin1String(grade));
        gr->defineDataset(lista);
        gr->defineOrdenavel(false);
        gr->setMinimumHeight(120);
        v->addWidget(gr, 1);
        auto* edicao = new QHBoxLayout;
        v->addLayout(edicao);
        layoutCorpo()->addWidget(g, 1);
        // All three signals are needed: the state decides whether the fields or the grid are
        // enabled, the current row decides whether a mapping may be changed, and the number of
        // rows decides whether there is an elimination to change or delete.
        connect(lista, &db::Dataset::estadoMudou, this, [this] { ajustaBotoes(); });
        connect(lista, &db::Dataset::linhaAtualMudou, this, [this] { ajustaBotoes(); });
        connect(lista, &db::Dataset::linhasMudaram, this, [this] { ajustaBotoes(); });
        // The editing layout is returned empty, because its widgets need the group box as parent
        // and so can be created only after this call.
        return std::tuple{gr, bs[0], bs[1], bs[2], edicao, g};
    };
    // Every editor made here reports its events to this dialog, which is how F3 is noticed while
    // the focus is inside a field.
    const auto campo = [&](auto* c, const char* nome, const char* coluna, db::Dataset* lista) {
        c->setObjectName(QLatin1String(nome));
        c->vincula(lista, QLatin1String(coluna));
        c->installEventFilter(this);
        return c;
    };
    // The action is copied into the click handler, since the parameter is gone by the time the
    // button is pressed. executaProtegido surrounds the action, so a ui::Abortado from a refused
    // rule ends there instead of travelling into Qt's event loop.
    const auto botao = [&](QWidget* g, const char* nome, std::function<void()> acao) {
        auto* b = new QToolButton(g);
        b->setObjectName(QLatin1String(nome));
        connect(b, &QToolButton::clicked, this, [acao] { ui::executaProtegido(acao); });
        return b;
    };
    const auto rotulo = [&](QWidget* g, const char* nome) {
        auto* l = new QLabel(g);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    // Limits companies and accounts to nine digits while allowing an empty field; the validator
    // belongs to the edit and is destroyed with it.
    const auto numeros = [](QLineEdit* e) {
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), e));
        e->setMaximumWidth(100);
    };

    const char* botoesMapeamento[3] = {"SpeedButton1", "SpeedButton2", "SpeedButton3"};
    // The names are unpacked in the order of the tuple built by grupo: grid, three buttons,
    // editing layout, group box.
    auto [gm, b1, b2, b3, em, grupoM] = grupo("GpB_Mapeamento", Q_Mapeamento, "grdMapeamento", botoesMapeamento);
    grdMapeamento = gm;
    SpeedButton1 = b1;
    SpeedButton2 = b2;
    SpeedButton3 = b3;
    edtMapeamentoEmpresa = campo(new ui::EditDados(grupoM), "edtMapeamentoEmpresa", "CODIGO_EMPRESA", Q_Mapeamento);
    btnMapeamentoEmpresa = botao(grupoM, "btnMapeamentoEmpresa", [this] { PesquisaEmpresaMapeamento(); });
    edtMapeamentoConta = campo(new ui::EditDados(grupoM), "edtMapeamentoConta", "CONTA", Q_Mapeamento);
    btnMapeamentoConta = botao(grupoM, "btnMapeamentoConta", [this] { PesquisaContaMapeamento(); });
    btnGravaMapeamento = botao(grupoM, "btnGravaMapeamento", [this] { GravaItem(*Q_Mapeamento); });
    btnCancelaMapeamento = botao(grupoM, "btnCancelaMapeamento", [this] { CancelaItem(*Q_Mapeamento); });
    for (QWidget* w : std::initializer_list<QWidget*>{rotulo(grupoM, "lblMapeamentoEmpresa"), edtMapeamentoEmpresa,
                                                      btnMapeamentoEmpresa, rotulo(grupoM, "lblMapeamentoConta"),
                                                      edtMapeamentoConta, btnMapeamentoConta})
        em->addWidget(w);
    // The stretch pushes the store and cancel buttons to the right end of the row, away from the
    // fields.
    em->addStretch(1);
    em->addWidget(btnGravaMapeamento);
    em->addWidget(btnCancelaMapeamento);

    const char* botoesEliminados[3] = {"SpeedButton4", "SpeedButton5", "SpeedButton6"};
    auto [ge, b4, b5, b6, ee, grupoE] =
        grupo("GpB_ValoresEliminados", Q_ValoresElimindados, "grdValoresEliminados", botoesEliminados);
    grdValoresEliminados = ge;
    SpeedButton4 = b4;
    SpeedButton5 = b5;
    SpeedButton6 = b6;
    edtEmpresaParticipante = campo(new ui::EditDados(grupoE), "edtEmpresaParticipante", "EMPRESA_PARTICIPANTE",
                                   Q_ValoresElimindados);
    btnEmpresaParticipante = botao(grupoE, "btnEmpresaParticipante", [this] { PesquisaEmpresaParticipante(); });
    edtContraPartida = campo(new ui::EditDados(grupoE), "edtContraPartida", "CONTA", Q_ValoresElimindados);
    btnContraPartida = botao(grupoE, "btnContraPartida", [this] { PesquisaContraPartida(); });
    edtValor = campo(new ui::NumeroDados(2, true, grupoE), "edtValor", "VALOR", Q_ValoresElimindados);
    edtValor->setMaximumWidth(140);
    cmbTipo = campo(new ui::LookupDados(grupoE), "cmbTipo", "TIPO", Q_ValoresElimindados);
    // The same column serves as the stored key and as the text shown, so the user sees exactly the
    // value that goes into the row.
    cmbTipo->defineLista(tipos, QStringLiteral("TIPO"), QStringLiteral("TIPO"));
    btnGravaEliminado = botao(grupoE, "btnGravaEliminado", [this] { GravaItem(*Q_ValoresElimindados); });
    btnCancelaEliminado = botao(grupoE, "btnCancelaEliminado", [this] { CancelaItem(*Q_ValoresElimindados); });
    for (QWidget* w : std::initializer_list<QWidget*>{
             rotulo(grupoE, "lblEmpresaParticipante"), edtEmpresaParticipante, btnEmpresaParticipante,
             rotulo(grupoE, "lblContraPartida"), edtContraPartida, btnContraPartida, rotulo(grupoE, "lblValor"), edtValor,
             rotulo(grupoE, "lblTipo"), cmbTipo})
        ee->addWidget(w);
    ee->addStretch(1);
    ee->addWidget(btnGravaEliminado);
    ee->addWidget(btnCancelaEliminado);
    // The casts are needed because the braced list must have a single element type, while numeros
    // accepts any QLineEdit.
    for (QLineEdit* e : {static_cast<QLineEdit*>(edtMapeamentoEmpresa), static_cast<QLineEdit*>(edtMapeamentoConta),
                         static_cast<QLineEdit*>(edtEmpresaParticipante), static_cast<QLineEdit*>(edtContraPartida)})
        numeros(e);
    // Ties each searchable field to the same search its button starts. The amount and the type
    // have no entry, so F3 does nothing special in them.
    pesquisas_ = {{edtMapeamentoEmpresa, [this] { PesquisaEmpresaMapeamento(); }},
                  {edtMapeamentoConta, [this] { PesquisaContaMapeamento(); }},
                  {edtEmpresaParticipante, [this] { PesquisaEmpresaParticipante(); }},
                  {edtContraPartida, [this] { PesquisaContraPartida(); }}};

    // Pairs each button with its handler as a member pointer, so one loop can wrap all six in
    // executaProtegido.
    const std::pair<QToolButton*, void (TF_ApuracaoContabilPlanoContasConsolidado::*)()> cliques[] = {
        {SpeedButton1, &TF_ApuracaoContabilPlanoContasConsolidado::SpeedButton1Click},
        {SpeedButton2, &TF_ApuracaoContabilPlanoContasConsolidado::SpeedButton2Click},
        {SpeedButton3, &TF_ApuracaoContabilPlanoContasConsolidado::SpeedButton3Click},
        {SpeedButton4, &TF_ApuracaoContabilPlanoContasConsolidado::SpeedButton4Click},
        {SpeedButton5, &TF_ApuracaoContabilPlanoContasConsolidado::SpeedButton5Click},
        {SpeedButton6, &TF_ApuracaoContabilPlanoContasConsolidado::SpeedButton6Click}};
    for (const auto& [b, clique] : cliques)
        connect(b, &QToolButton::clicked, this, [this, clique] { ui::executaProtegido([this, clique] { (this->*clique)(); }); });
    // The menu of each grid receives the same handlers as the buttons, in the order insert,
    // change, delete. The checks inside those handlers therefore apply to the menu too.
    menuGrade(*grdMapeamento, [this] { SpeedButton1Click(); }, [this] { SpeedButton2Click(); },
              [this] { SpeedButton3Click(); });
    menuGrade(*grdValoresEliminados, [this] { SpeedButton4Click(); }, [this] { SpeedButton5Click(); },
              [this] { SpeedButton6Click(); });
    // A double click goes through the change command, so a mapping row that may not be changed
    // stays closed here as well.
    connect(grdMapeamento, &ui::GradeDados::duploClique, this, [this] { ui::executaProtegido([this] { SpeedButton2Click(); }); });
    connect(grdValoresEliminados, &ui::GradeDados::duploClique, this,
            [this] { ui::executaProtegido([this] { SpeedButton5Click(); }); });
    resize(820, 620);
    // Must come after both groups exist, since traduz uses the grids and buttons and looks up the
    // group boxes without testing the result.
    traduz();
    ajustaBotoes();
}

TF_ApuracaoContabilPlanoContasConsolidado::~TF_ApuracaoContabilPlanoContasConsolidado() = default;

void TF_ApuracaoContabilPlanoContasConsolidado::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    traduz();
}

// Runs at construction and again on each language change, so it may only set texts and column
// definitions and must not create widgets or connections.
void TF_ApuracaoContabilPlanoContasConsolidado::traduz()
{
    setWindowTitle(tr("Detalhes - Plano de Contas Consolidado"));
    const std::pair<const char*, QString> textos[] = {
        {"lblCodigo", tr("Código")},
        {"lblClassificacao", tr("Classificação")},
        {"lblDescricao", tr("Descrição")},
        {"lblMapeamentoEmpresa", tr("Código")},
        {"lblMapeamentoConta", tr("Conta")},
        {"lblEmpresaParticipante", tr("Empresa Participante")},
        {"lblContraPartida", tr("Contra Partida")},
        {"lblValor", tr("Valor")},
        {"lblTipo", tr("D/C")}};
    // A label is found by the object name it was given in the constructor; a name without a label
    // is passed over.
    for (const auto& [nome, texto] : textos)
        if (auto* l = findChild<QLabel*>(QLatin1String(nome))) l->setText(texto);
    findChild<QGroupBox*>(QStringLiteral("GpB_Mapeamento"))->setTitle(tr("Mapeamento de Contas"));
    findChild<QGroupBox*>(QStringLiteral("GpB_ValoresEliminados"))->setTitle(tr("Valores Eliminados"));
    const auto rotula = [](QToolButton* b, const QString& texto, const QString& dica) {
        b->setText(texto);
        b->setToolTip(dica);
    };
    for (QToolButton* b : {SpeedButton1, SpeedButton4}) rotula(b, tr("Inserir"), tr("Inserir item"));
    for (QToolButton* b : {SpeedButton2, SpeedButton5}) rotula(b, tr("Alterar"), tr("Alterar item"));
    for (QToolButton* b : {SpeedButton3, SpeedButton6}) rotula(b, tr("Excluir"), tr("Excluir item"));
    for (QToolButton* b : {btnGravaMapeamento, btnGravaEliminado}) rotula(b, tr("Gravar"), tr("Gravar item"));
    for (QToolButton* b : {btnCancelaMapeamento, btnCancelaEliminado}) rotula(b, tr("Cancelar"), tr("Cancelar item"));
    for (QToolButton* b : {btnMapeamentoEmpresa, btnEmpresaParticipante}) rotula(b, QStringLiteral("..."), tr("Pesquisar Empresa"));
    for (QToolButton* b : {btnMapeamentoConta, btnContraPartida}) rotula(b, QStringLiteral("..."), tr("Pesquisar Conta"));
    // Column titles are part of the column definitions, so a change of language defines the whole
    // set again.
    grdMapeamento->defineColunas({coluna("CODIGO_EMPRESA", tr("Código")), coluna("RAZAO_SOCIAL", tr("Razão Social")),
                                  coluna("CONTA", tr("Conta")), coluna("ORIGEM", tr("Origem"))});
    grdValoresEliminados->defineColunas(
        {coluna("EMPRESA_PARTICIPANTE", tr("Empresa Participante")), coluna("RAZAO_SOCIAL", tr("Razão Social")),
         coluna("CONTA", tr("Contra Partida")), coluna("DESCRICAO_CONTRA_PARTIDA", tr("Descrição")),
         coluna("VALOR", tr("Valor"), true), coluna("TIPO", tr("D/C"))});
}

// The order matters: the three keys are set first, the lists are opened with them, and then the
// modal loop blocks until the dialog closes. The plan's row is read before the loop and is not
// touched afterwards, so the dialog keeps showing the account it was opened for.
void TF_ApuracaoContabilPlanoContasConsolidado::Mostra(qint64 idApuracao, qint64 empresaApuracao,
                                                        const db::Dataset& plano)
{
    idApuracao_ = idApuracao;
    empresaApuracao_ = empresaApuracao;
    conta_ = qint64(plano.numero(QStringLiteral("CODIGO_CONTA_CONTABIL")));
    edtCodigo->setText(plano.texto(QStringLiteral("CONTA")));
    edtClassificacao->setText(plano.texto(QStringLiteral("CLASSIFICACAO")));
    edtDescricao->setText(plano.texto(QStringLiteral("DESCRICAO")));
    RegrasConsolidacao::abreMapeamento(*Q_Mapeamento, idApuracao_, conta_);
    RegrasConsolidacao::abreEliminados(*Q_ValoresElimindados, idApuracao_, conta_);
    // The types are read again at each showing, and the combo is reloaded after that so it takes
    // its items from the fresh rows.
    if (auto* tipos = findChild<db::Dataset*>(QStringLiteral("Q_Tipo"))) tipos->reabre();
    cmbTipo->recarrega();
    // The inherited MainTable points to no dataset here: the two lists are stored by GravaItem and
    // podeFechar instead.
    MainTable = nullptr;
    ajustaBotoes();
    mostraModal();
    // Reached once the dialog has been dismissed. By then podeFechar has dealt with rows in edit,
    // and the next Mostra opens both lists again with its own keys.
    Q_Mapeamento->fecha();
    Q_ValoresElimindados->fecha();
}

// Works out every enabled state from the datasets and keeps none itself, so it can be called at
// any time and in any order. The insert buttons are not touched; insere makes its own checks.
void TF_ApuracaoContabilPlanoContasConsolidado::ajustaBotoes()
{
    // Only rows typed by a person are theirs to change: the account's own row is not.
    const bool manual = RegrasConsolidacao::mapeamentoManual(*Q_Mapeamento);
    SpeedButton2->setEnabled(manual);
    SpeedButton3->setEnabled(manual);
    // A closed list is not asked whether it is empty. With a closed or empty list both buttons go
    // off; with one row or more both go on.
    const bool comValores = Q_ValoresElimindados->ativo() && !Q_ValoresElimindados->vazio();
    SpeedButton5->setEnabled(comValores);
    SpeedButton6->setEnabled(comValores);
    // A new editor must be added to the list it belongs to, otherwise it stays enabled while no
    // row is being edited.
    const std::pair<db::Dataset*, std::vector<QWidget*>> listas[] = {
        {Q_Mapeamento,
         {edtMapeamentoEmpresa, btnMapeamentoEmpresa, edtMapeamentoConta, btnMapeamentoConta, btnGravaMapeamento,
          btnCancelaMapeamento}},
        {Q_ValoresElimindados,
         {edtEmpresaParticipante, btnEmpresaParticipante, edtContraPartida, btnContraPartida, edtValor, cmbTipo,
          btnGravaEliminado, btnCancelaEliminado}}};
    for (const auto& [lista, campos] : listas) {
        // Fields and grid are opposites within one list. While a mapping is typed, its six
        // controls are on and its grid is off, yet the eliminated values can still be browsed or
        // edited.
        const bool e = editando(*lista);
        for (QWidget* w : campos) w->setEnabled(e);
        // While a row is typed the grid stays where it is: leaving the row is storing it.
        (lista == Q_Mapeamento ? grdMapeamento : grdValoresEliminados)->setEnabled(!e);
    }
}

// Does nothing if a row of the same list is already in edit, so a second click cannot start
// another row over unfinished typing. The focus is set last because the fields are enabled by the
// change of state that insere causes.
void TF_ApuracaoContabilPlanoContasConsolidado::insere(db::Dataset& lista, QWidget* primeiro)
{
    if (!lista.ativo() || editando(lista)) return;
    lista.insere();
    primeiro->setFocus();
}

// Needs an open list with a current row that is not in edit yet; the empty case matters because
// the menu and double click can arrive without a row.
void TF_ApuracaoContabilPlanoContasConsolidado::edita(db::Dataset& lista, QWidget* primeiro)
{
    if (!lista.ativo() || lista.vazio() || editando(lista)) return;
    lista.edita();
    primeiro->setFocus();
}

void TF_ApuracaoContabilPlanoContasConsolidado::exclui(db::Dataset& lista)
{
    if (!lista.ativo() || lista.vazio() || editando(lista)) return;
    // Any answer other than Sim leaves the row alone. The state is checked first, so no question
    // appears when there is nothing to delete.
    if (ui::interacao().confirma(IDS_0()) != ui::Resposta::Sim) return;
    db::excluiRegistro(lista);
}

void TF_ApuracaoContabilPlanoContasConsolidado::SpeedButton1Click() { insere(*Q_Mapeamento, edtMapeamentoEmpresa); }

void TF_ApuracaoContabilPlanoContasConsolidado::SpeedButton2Click()
{
    // The menu and the double click call this method without using the button, so the enabled
    // state worked out by ajustaBotoes is tested again here. Without it, a mapping that was not
    // entered by hand could be opened for editing.
    if (SpeedButton2->isEnabled()) edita(*Q_Mapeamento, edtMapeamentoEmpresa);
}

void TF_ApuracaoContabilPlanoContasConsolidado::SpeedButton3Click()
{
    if (SpeedButton3->isEnabled()) exclui(*Q_Mapeamento);
}

void TF_ApuracaoContabilPlanoContasConsolidado::SpeedButton4Click()
{
    // Needs no test of the button, because insere itself refuses a closed list or one already in
    // edit.
    insere(*Q_ValoresElimindados, edtEmpresaParticipante);
}

void TF_ApuracaoContabilPlanoContasConsolidado::SpeedButton5Click()
{
    if (SpeedButton5->isEnabled()) edita(*Q_ValoresElimindados, edtEmpresaParticipante);
}

void TF_ApuracaoContabilPlanoContasConsolidado::SpeedButton6Click()
{
    if (SpeedButton6->isEnabled()) exclui(*Q_ValoresElimindados);
}

void TF_ApuracaoContabilPlanoContasConsolidado::GravaItem(db::Dataset& lista)
{
    if (!editando(lista)) return;
    // Runs before the row is stored, so that whatever the exit handling changes in the row is part
    // of what gets written. If it throws, nothing is stored and the row stays in edit.
    ExecutaOnExit();
    db::gravaRegistro(lista);
}

void TF_ApuracaoContabilPlanoContasConsolidado::CancelaItem(db::Dataset& lista)
{
    if (editando(lista)) lista.cancela();
}

// Common path of the four searches. It acts on a row in edit, puts the focus back on the field
// being filled, and writes the chosen value through the dataset so that the field's rule is
// applied as it is for typed values.
void TF_ApuracaoContabilPlanoContasConsolidado::pesquisa(db::Dataset& lista, const QString& campo, QWidget* edit,
                                                         const QString& sql, int colunaBusca, qint64 empresa)
{
    if (!editando(lista)) return;
    edit->setFocus();
    forms::TF_PesquisaGlobal5 busca(this);
    std::vector<forms::ParametroPesquisa> parametros;
    // The company is passed only when the query text contains the placeholder, so the same method
    // serves queries with and without it. It is sent as a double to match the Float parameter
    // type.
    if (sql.contains(QLatin1String(":CODIGO_EMPRESA")))
        parametros.push_back({QStringLiteral("CODIGO_EMPRESA"), db::TipoParametro::Float, double(empresa)});
    const QVariant valor = busca.Open(sql, 1, colunaBusca, 1, forms::pgWordSearch, {}, parametros);
    // Nothing was chosen: the field and the row keep their earlier value.
    if (valor.isNull()) return;
    lista.defineValor(campo, valor); // the field's rule looks it up and may refuse it
    // Reached only if defineValor returned normally. The editor is then redrawn from the row,
    // replacing text typed before the search.
    ui::CampoDados::de(edit)->atualizaDoDataset();
}

void TF_ApuracaoContabilPlanoContasConsolidado::PesquisaEmpresaMapeamento()
{
    pesquisa(*Q_Mapeamento, QStringLiteral("CODIGO_EMPRESA"), edtMapeamentoEmpresa,
             RegrasConsolidacao::sqlPesquisaMatriz(true), 2, empresaApuracao_);
}

void TF_ApuracaoContabilPlanoContasConsolidado::PesquisaContaMapeamento()
{
    // The accounts offered depend on the company entered in this row, not on the closing's
    // company. With company 12 in the row, 12 is handed to the search, so the company should be
    // filled in first.
    pesquisa(*Q_Mapeamento, QStringLiteral("CONTA"), edtMapeamentoConta, RegrasConsolidacao::sqlPesquisaConta(), 2,
             qint64(Q_Mapeamento->numero(QStringLiteral("CODIGO_EMPRESA"))));
}

void TF_ApuracaoContabilPlanoContasConsolidado::PesquisaEmpresaParticipante()
{
    pesquisa(*Q_ValoresElimindados, QStringLiteral("EMPRESA_PARTICIPANTE"), edtEmpresaParticipante,
             RegrasConsolidacao::sqlPesquisaMatriz(false), 2, empresaApuracao_);
}

void TF_ApuracaoContabilPlanoContasConsolidado::PesquisaContraPartida()
{
    // Unlike the mapping search, this one passes the closing's own company and not the
    // participating company of the row.
    pesquisa(*Q_ValoresElimindados, QStringLiteral("CONTA"), edtContraPartida, RegrasConsolidacao::sqlPesquisaConta(), 2,
             empresaApuracao_);
}

// The base class is asked first, and its refusal ends the attempt before anything is stored. After
// that, the result of executaProtegido decides whether the dialog closes.
bool TF_ApuracaoContabilPlanoContasConsolidado::podeFechar()
{
    if (!TF_DetailGrid5::podeFechar()) return false;
    // A row still being typed is stored on the way out; a refused one keeps the dialog open.
    return ui::executaProtegido([this] {
        ExecutaOnExit();
        // Both lists can be in edit at once, since each blocks its own grid only. The mapping is
        // stored first; if that throws, the eliminated value is not tried and remains in edit.
        for (db::Dataset* lista : {Q_Mapeamento, Q_ValoresElimindados})
            if (editando(*lista)) db::gravaRegistro(*lista);
    });
}

bool TF_ApuracaoContabilPlanoContasConsolidado::eventFilter(QObject* objeto, QEvent* evento)
{
    // The fields are compared by identity, and the first match runs its search and consumes the
    // key. F3 in any other widget, like every other event, goes to the base class.
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3)
        for (const auto& [campo, acao] : pesquisas_)
            if (objeto == campo) {
                ui::executaProtegido(acao);
                return true;
            }
    return TF_DetailGrid5::eventFilter(objeto, evento);
}

} // namespace closing
