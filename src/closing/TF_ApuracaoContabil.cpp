/*
 * Runs the register of closings: a company combo on top, a grid of that company's closings below
 * and a detail form created on demand. Choosing a company positions Q_Empresa, whose code is then
 * bound to MainTable before it is reopened, so the grid follows the combo. The hooks set on
 * MainTable apply the closing rules to inserts, posts and deletes, and mostraRecusa turns their
 * refusals into message boxes. Combo index and Q_Empresa row number are the same thing here, which
 * is why both are filled in one order.
 */
#include "closing/TF_ApuracaoContabil.h"

#include "closing/RegrasApuracao.h"
#include "closing/TF_ApuracaoContabilDetalhe.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/suite/RotinasBanco.h"
#include "platform/ui/DataCurta.h"
#include "platform/ui/ExportaPlanilha.h"
#include "platform/ui/GradeDados.h"
#include "platform/ui/Interacao.h"
#include "platform/ui/TrataErro.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace closing {

namespace {

QString dataCurta(const QVariant& v) { return ui::DataCurta(db::Query::paraData(v)); }

} // namespace

void mostraRecusa(const RecusaApuracao& r)
{
    // The first two kinds leave the switch and end in the Abortado below, after their box has been
    // shown. Caixa::Dialogo shows nothing here and leaves with the refusal itself.
    switch (r.caixa()) {
    case RecusaApuracao::Caixa::Apuracao: ui::interacao().erro(r.mensagem(), RegrasApuracao::titulo()); break;
    case RecusaApuracao::Caixa::Informacao: ui::interacao().informacao(r.mensagem()); break;
    case RecusaApuracao::Caixa::Dialogo: throw r;
    }
    throw ui::Abortado();
}

TF_ApuracaoContabil::TF_ApuracaoContabil(QWidget* pai) : TF_EntryGrid5(pai), Q_Empresa(new db::Dataset(this))
{
    setObjectName(QStringLiteral("F_ApuracaoContabil"));
    auto* linhaEmpresa = new QHBoxLayout;
    lblEmpresa = new QLabel(corpo());
    DBLookupComboBoxEmpresa = new QComboBox(corpo());
    DBLookupComboBoxEmpresa->setObjectName(QStringLiteral("DBLookupComboBoxEmpresa"));
    DBLookupComboBoxEmpresa->setMinimumWidth(420);
    linhaEmpresa->addWidget(lblEmpresa);
    linhaEmpresa->addWidget(DBLookupComboBoxEmpresa, 1);
    layoutCorpo()->addLayout(linhaEmpresa);

    cxGridApuracaoContabil = new ui::GradeDados(corpo());
    cxGridApuracaoContabil->setObjectName(QStringLiteral("cxGridApuracaoContabil"));
    cxGridApuracaoContabil->defineDataset(MainTable);
    layoutCorpo()->addWidget(cxGridApuracaoContabil, 1);
    Grid = cxGridApuracaoContabil;

    auto* rodape = new QHBoxLayout;
    btnExportaExcel = new QToolButton(corpo());
    btnExportaExcel->setObjectName(QStringLiteral("btnExportaExcel"));
    rodape->addStretch(1);
    rodape->addWidget(btnExportaExcel);
    layoutCorpo()->addLayout(rodape);
    connect(btnExportaExcel, &QToolButton::clicked, this, [this] { ui::executaProtegido([this] { btnExportaExcelClick(); }); });
    connect(cxGridApuracaoContabil, &ui::GradeDados::duploClique, this, [this] {
        // A double click does what the edit button does, so it also obeys that button's enabled
        // state.
        if (B_Altera->isEnabled()) ui::executaProtegido([this] { B_AlteraClick(); });
    });

    B_Filtro->hide();
    B_Print->hide();
    Filtro1->setVisible(false);
    Filtro1->setEnabled(false);
    Imprime1->setVisible(false);
    Imprime1->setEnabled(false);
    Localizar1 = criaAcao(QStringLiteral("Localizar1"), QKeySequence(Qt::CTRL | Qt::Key_L), B_Localiza);

    // Creation: the masks of the signatories' documents, then the companies.
    const MascarasDocumento mascaras = RegrasApuracao::mascarasDocumento();
    MASK_CNPJ = mascaras.cnpj;
    MASK_CPF = mascaras.cpf;
    RegrasApuracao::preparaEmpresas(*Q_Empresa);
    Q_Empresa->abre();
    carregaEmpresas();
    // Connected after the first load, so filling the combo during construction opens no list.
    connect(DBLookupComboBoxEmpresa, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (carregandoEmpresas_ || i < 0) return;
        ui::executaProtegido([this, i] {
            // The row is positioned first because Q_EmpresaAfterScroll reads the company code from
            // the current row.
            Q_Empresa->posiciona(i);
            Q_EmpresaAfterScroll();
        });
    });

    RegrasApuracao::preparaMainTable(*MainTable);
    // This binds a start value without opening the table; the rows are read when
    // Q_EmpresaAfterScroll or B_LocalizaClick opens it. With no company at all the code is 0.
    MainTable->bind(QStringLiteral("empresa"), db::TipoParametro::Float,
                    Q_Empresa->vazio() ? 0.0 : Q_Empresa->numero(QStringLiteral("CODIGO_EMPRESA")));
    // The hooks belong to the dataset, not to the buttons, so they also run when the detail form
    // works on the same MainTable.
    MainTable->aposInserir = [this](db::Dataset& ds) { MainTableAfterInsert(ds); };
    MainTable->antesDeGravar = [this](db::Dataset& ds) { MainTableBeforePost(ds); };
    MainTable->antesDeExcluir = [this](db::Dataset& ds) { MainTableBeforeDelete(ds); };
    resize(820, 480);
    traduz();
}

TF_ApuracaoContabil::~TF_ApuracaoContabil()
{
    // The detail form keeps a reference to MainTable, so the table is closed and the form
    // destroyed here, while the dataset still exists.
    MainTable->fecha();
    detalhe_.reset();
}

void TF_ApuracaoContabil::retranslateUi()
{
    TF_EntryGrid5::retranslateUi();
    traduz();
}

void TF_ApuracaoContabil::traduz()
{
    setWindowTitle(tr("Apuração Contábil"));
    lblEmpresa->setText(tr("Empresa"));
    btnExportaExcel->setText(tr("Exportar"));
    btnExportaExcel->setToolTip(tr("Exportar"));
    Localizar1->setText(tr("&Localizar"));
    const auto data = [](const QVariant& v) { return dataCurta(v); };
    cxGridApuracaoContabil->defineColunas(
        {{QStringLiteral("ID_APURACAO_CONTABIL"), tr("Chave Apuração"), {}, Qt::AlignRight | Qt::AlignVCenter},
         {QStringLiteral("DATA_INICIAL"), tr("Data Inicial"), data},
         {QStringLiteral("DATA_FINAL"), tr("Data Final"), data},
         {QStringLiteral("USUARIO_CRIACAO"), tr("Usuário Apuração"), {}},
         {QStringLiteral("DATA_FECHAMENTO"), tr("Data Fechamento"), data},
         {QStringLiteral("USUARIO_FECHAMENTO"), tr("Usuário Fechamento"), {}}});
}

void TF_ApuracaoContabil::carregaEmpresas()
{
    // Clearing and filling the combo changes its current index, and the flag keeps those changes
    // from reopening the grid for each step.
    carregandoEmpresas_ = true;
    DBLookupComboBoxEmpresa->clear();
    for (int i = 0; i < Q_Empresa->quantidade(); ++i)
        DBLookupComboBoxEmpresa->addItem(Q_Empresa->valorNaLinha(i, Q_Empresa->indiceCampo(QStringLiteral("RAZAO_SOCIAL"))).toString(),
                                         Q_Empresa->valorNaLinha(i, Q_Empresa->indiceCampo(QStringLiteral("CODIGO_EMPRESA"))));
    if (!Q_Empresa->vazio()) {
        Q_Empresa->primeiro();
        DBLookupComboBoxEmpresa->setCurrentIndex(0);
    }
    carregandoEmpresas_ = false;
}

void TF_ApuracaoContabil::selecionaEmpresa(double codigo)
{
    for (int i = 0; i < DBLookupComboBoxEmpresa->count(); ++i)
        if (DBLookupComboBoxEmpresa->itemData(i).toDouble() == codigo) {
            // Setting the index a combo already has sends no signal, so in that case the grid is
            // opened directly. A different index goes through the change handler, as a user's
            // choice would. A code that is not in the list changes nothing.
            if (DBLookupComboBoxEmpresa->currentIndex() == i) {
                Q_Empresa->posiciona(i);
                Q_EmpresaAfterScroll();
            } else {
                DBLookupComboBoxEmpresa->setCurrentIndex(i);
            }
            return;
        }
}

void TF_ApuracaoContabil::FormShow()
{
    TF_EntryGrid5::FormShow();
    v_ultima_apuracao = 0;
    // The detail form is created once and kept; the button handlers repeat this test so that they
    // also work when it does not exist yet.
    if (!detalhe_) detalhe_ = std::make_unique<TF_ApuracaoContabilDetalhe>(*this);
    if (const auto empresa = RegrasApuracao::empresaDoRegistro(suite::EmpresaAtual().toDouble())) selecionaEmpresa(*empresa);
}

void TF_ApuracaoContabil::Q_EmpresaAfterScroll()
{
    MainTable->fecha();
    MainTable->bind(QStringLiteral("empresa"), db::TipoParametro::Float, Q_Empresa->numero(QStringLiteral("CODIGO_EMPRESA")));
    MainTable->abre();
    Ativa_Desativa_Botoes();
}

void TF_ApuracaoContabil::B_LocalizaClick()
{
    if (QWidget* w = focusWidget()) w->clearFocus();
    // Closing and opening again rereads the rows with the company code that is still bound.
    MainTable->fecha();
    MainTable->abre();
    Ativa_Desativa_Botoes();
}

void TF_ApuracaoContabil::btnExportaExcelClick()
{
    if (MainTable->ativo() && !MainTable->vazio()) ui::ExportaGridExcel(*cxGridApuracaoContabil);
}

void TF_ApuracaoContabil::B_NovoClick()
{
    if (!detalhe_) detalhe_ = std::make_unique<TF_ApuracaoContabilDetalhe>(*this);
    detalhe_->NovoRegistro(*MainTable);
    Ativa_Desativa_Botoes();
}

void TF_ApuracaoContabil::B_AlteraClick()
{
    if (MainTable->vazio()) return;
    if (!detalhe_) detalhe_ = std::make_unique<TF_ApuracaoContabilDetalhe>(*this);
    const QDate inicio = MainTable->data(QStringLiteral("DATA_INICIAL"));
    // The answers of the CSLL question depend on the start year, so the group is rebuilt before
    // the form takes the row. A closing without a valid start date keeps the group as it was.
    if (inicio.isValid()) detalhe_->configuraCsll(RegrasApuracao::perguntaCsll(inicio.year(), true));
    detalhe_->AlteraRegistro(*MainTable);
    Ativa_Desativa_Botoes();
}

void TF_ApuracaoContabil::B_ExcluiClick()
{
    if (MainTable->vazio()) return;
    if (!detalhe_) detalhe_ = std::make_unique<TF_ApuracaoContabilDetalhe>(*this);
    detalhe_->ExcluiRegistro(*MainTable, true);
    Ativa_Desativa_Botoes();
}

void TF_ApuracaoContabil::MainTableAfterInsert(db::Dataset& ds)
{
    // Reset before the defaults are applied, so that a failure there leaves 0 and not the number
    // of an earlier closing.
    v_ultima_apuracao = 0;
    v_ultima_apuracao = RegrasApuracao::aplicaPadroes(ds, Q_Empresa->numero(QStringLiteral("CODIGO_EMPRESA")));
}

void TF_ApuracaoContabil::MainTableBeforePost(db::Dataset& ds)
{
    ContextoGravacao ctx;
    // Without a detail form the rules get the default context, with no signatory choices in it.
    if (detalhe_) ctx = detalhe_->contextoGravacao();
    // A warning sent through avisa is shown and the post goes on; only an exception stops it.
    ctx.avisa = [](const QString& m) { ui::interacao().erro(m, RegrasApuracao::titulo()); };
    try {
        RegrasApuracao::antesDeGravar(ds, ctx);
    } catch (const RecusaApuracao& r) {
        mostraRecusa(r);
    }
}

void TF_ApuracaoContabil::MainTableBeforeDelete(db::Dataset& ds)
{
    // Only refusals are turned into a box here; other errors pass through to the caller.
    try {
        RegrasApuracao::antesDeExcluir(ds);
    } catch (const RecusaApuracao& r) {
        mostraRecusa(r);
    }
}

} // namespace closing
