/*
 * Builds the dialog that edits one consolidated company directly on the dataset its caller passes
 * in. Every editor is bound to a column of that dataset, so there is no copy of the row here and
 * storing it is left to the base dialog and the caller. The company code is the one field with a
 * rule: leaving it, or choosing a company in the search, ends in DBEdit1Exit, which applies the
 * rule through executaRegraConsolidacao. FormShow decides on each showing whether the code may be
 * changed at all.
 */
#include "closing/TF_ApuracaoContabilEmpresaConsolidada.h"

#include "closing/RegrasConsolidacao.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "platform/db/Dataset.h"
#include "platform/ui/CamposDados.h"
#include "platform/ui/Interacao.h"
#include "platform/ui/TrataErro.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace closing {

// Only RecusaConsolidacao is turned into a message; any other exception passes through untouched.
// Throwing ui::Abortado afterwards unwinds the caller, so the statements that follow a refused
// rule do not run.
void executaRegraConsolidacao(const std::function<void()>& regra)
{
    try {
        regra();
    } catch (const RecusaConsolidacao& r) {
        ui::interacao().erro(r.mensagem());
        throw ui::Abortado();
    }
}

TF_ApuracaoContabilEmpresaConsolidada::TF_ApuracaoContabilEmpresaConsolidada(db::Dataset& Q_EmpresaConsolidada)
    : ds_(Q_EmpresaConsolidada)
{
    setObjectName(QStringLiteral("TF_ApuracaoContabilEmpresaConsolidada"));
    QWidget* pai = corpo();
    auto* f = new QFormLayout;
    layoutCorpo()->addLayout(f);
    // Returns the pointer with its own type, so a single call can create, name, bind and assign a
    // typed member.
    const auto campo = [&](auto* c, const char* nome, const char* coluna) {
        c->setObjectName(QLatin1String(nome));
        c->vincula(&ds_, QLatin1String(coluna));
        return c;
    };
    const auto linha = [&](const char* rotulo, QWidget* w) {
        auto* l = new QLabel(pai);
        l->setObjectName(QLatin1String(rotulo));
        f->addRow(l, w);
    };
    DBEdit1 = campo(new ui::EditDados(pai), "DBEdit1", "CODIGO_EMPRESA");
    // Zero to nine digits are accepted: an empty field is valid, and the largest code, 999999999,
    // still fits a 32-bit integer.
    DBEdit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), DBEdit1));
    DBEdit1->setMaximumWidth(100);
    SpeedButton8 = new QToolButton(pai);
    SpeedButton8->setObjectName(QStringLiteral("SpeedButton8"));
    auto* codigo = new QWidget(pai);
    auto* h = new QHBoxLayout(codigo);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(DBEdit1);
    h->addWidget(SpeedButton8);
    h->addStretch(1);
    edtRazaoSocial = campo(new ui::EditDados(pai), "edtRazaoSocial", "RAZAO_SOCIAL");
    edtCNPJ = campo(new ui::EditDados(pai), "edtCNPJ", "CGC");
    // Name and CNPJ are shown from the row but cannot be typed, and without focus the Tab key
    // passes over them.
    for (ui::EditDados* e : {edtRazaoSocial, edtCNPJ}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    edtDataInicial = campo(new ui::DataDados(pai), "edtDataInicial", "DATA_INICIAL");
    edtDataFinal = campo(new ui::DataDados(pai), "edtDataFinal", "DATA_FINAL");
    edtParticipacao = campo(new ui::NumeroDados(2, false, pai), "edtParticipacao", "PARTICIPACAO");
    edtConsolidacao = campo(new ui::NumeroDados(2, false, pai), "edtConsolidacao", "PERCENTUAL_CONSOLIDACAO");
    for (QWidget* w : std::initializer_list<QWidget*>{edtDataInicial, edtDataFinal, edtParticipacao, edtConsolidacao})
        w->setMaximumWidth(140);
    linha("lblCodigo", codigo);
    linha("lblRazaoSocial", edtRazaoSocial);
    linha("lblCNPJ", edtCNPJ);
    linha("lblDataInicial", edtDataInicial);
    linha("lblDataFinal", edtDataFinal);
    linha("lblParticipacao", edtParticipacao);
    linha("lblConsolidacao", edtConsolidacao);
    layoutCorpo()->addStretch(1);

    DBEdit1->aoSair = [this] { DBEdit1Exit(); };
    DBEdit1->installEventFilter(this);
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { ui::executaProtegido([this] { SpeedButton8Click(); }); });
    FirstTabField = DBEdit1;
    resize(560, 300);
    traduz();
}

TF_ApuracaoContabilEmpresaConsolidada::~TF_ApuracaoContabilEmpresaConsolidada() = default;

void TF_ApuracaoContabilEmpresaConsolidada::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    traduz();
}

void TF_ApuracaoContabilEmpresaConsolidada::traduz()
{
    setWindowTitle(tr("Detalhes da Empresa Consolidada"));
    // The keys must match the object names given by linha in the constructor; a label that is not
    // found is skipped and keeps its text.
    const std::pair<const char*, QString> rotulos[] = {
        {"lblCodigo", tr("Código")},           {"lblRazaoSocial", tr("Razão Social")}, {"lblCNPJ", tr("CNPJ")},
        {"lblDataInicial", tr("Data Inicial")}, {"lblDataFinal", tr("Data Final")},     {"lblParticipacao", tr("Participação")},
        {"lblConsolidacao", tr("Consolidação")}};
    for (const auto& [nome, texto] : rotulos)
        if (auto* l = findChild<QLabel*>(QLatin1String(nome))) l->setText(texto);
    SpeedButton8->setText(QStringLiteral("..."));
    SpeedButton8->setToolTip(tr("Pesquisar Cliente"));
}

bool TF_ApuracaoContabilEmpresaConsolidada::editando() const
{
    return ds_.editando();
}

void TF_ApuracaoContabilEmpresaConsolidada::FormShow()
{
    // The company of a stored row is its identity: only a new row chooses one.
    const bool novo = ds_.estado() == db::EstadoDataset::Insercao;
    ui::HabilitaCampo(DBEdit1, novo);
    DBEdit1->setEnabled(novo);
    SpeedButton8->setEnabled(novo);
    // The cast gives both branches the type QWidget*. A stored row starts at the initial date
    // because its code field has just been disabled.
    FirstTabField = novo ? static_cast<QWidget*>(DBEdit1) : edtDataInicial;
    TF_DetailGrid5::FormShow();
}

void TF_ApuracaoContabilEmpresaConsolidada::DBEdit1Exit()
{
    // Leaving the field while the row is merely being viewed must not run the rule, which works on
    // the row itself.
    if (!editando()) return;
    executaRegraConsolidacao(
        [this] { RegrasConsolidacao::aplicaEmpresa(ds_, tr("Empresa não encontrada ou não é uma Empresa Matiz!")); });
}

void TF_ApuracaoContabilEmpresaConsolidada::SpeedButton8Click()
{
    // F3 reaches this method without passing through the button, so the button's enabled state has
    // to be tested here as well.
    if (!editando() || !SpeedButton8->isEnabled()) return;
    DBEdit1->setFocus();
    forms::TF_PesquisaGlobal5 pesquisa(this);
    const QVariant valor = pesquisa.Open(RegrasConsolidacao::sqlPesquisaMatriz(false), 1, 2, 1, forms::pgWordSearch);
    // A null result means nothing was chosen, and the row keeps the company it had.
    if (valor.isNull()) return;
    // The value goes into the row first, then the editor is refreshed from it, and last the exit
    // rule runs explicitly, so a searched code is checked in the same way as a typed one.
    ds_.defineValor(QStringLiteral("CODIGO_EMPRESA"), valor);
    DBEdit1->atualizaDoDataset();
    DBEdit1Exit();
}

bool TF_ApuracaoContabilEmpresaConsolidada::eventFilter(QObject* objeto, QEvent* evento)
{
    // Returning true consumes the F3 key, so the editor does not receive it; every other event
    // goes on to the base class.
    if (objeto == DBEdit1 && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3) {
        ui::executaProtegido([this] { SpeedButton8Click(); });
        return true;
    }
    return TF_DetailGrid5::eventFilter(objeto, evento);
}

} // namespace closing
