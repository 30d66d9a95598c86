/*
 * Builds the form that edits one Part B account and binds its inputs to columns of the caller's
 * dataset, which is held by reference and so must outlive the form. The constructor creates and
 * binds the widgets, and FormShow then sets what depends on the current row: the description of
 * the standard code, the lock on the opening balance and the explanation of the type. A standard
 * code reaches the row by typing or through the search button, and both ways end in the same exit
 * handler, where RegrasIrpjCsll accepts or refuses it.
 */
#include "lalur/TF_Lalur_IdentificacaoConta_Detalhes.h"

#include "forms/TF_PesquisaGlobal5.h"
#include "lalur/RegrasIrpjCsll.h"
#include "platform/db/Dataset.h"
#include "platform/ui/CamposDados.h"
#include "platform/ui/Interacao.h"
#include "platform/ui/TrataErro.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QValidator>

namespace lalur {

namespace {

// Used to change text rather than to refuse it: Qt passes the text by reference and the field
// takes the altered version, so "caixa 1" becomes "CAIXA 1" as it is typed.
class Maiusculas : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int&) const override
    {
        texto = texto.toUpper();
        return Acceptable;
    }
};

// The parent owns the result. T must be constructible from the parent alone, so the number field
// and the radio groups, which take more arguments, are built by hand below.
template <typename T>
T* campo(QWidget* pai, const char* nome)
{
    auto* c = new T(pai);
    c->setObjectName(QLatin1String(nome));
    return c;
}

} // namespace

TF_Lalur_IdentificacaoConta_Detalhes::TF_Lalur_IdentificacaoConta_Detalhes(db::Dataset& Q_M010, const Periodo& apuracao,
                                                                           QWidget* pai)
    : TF_DetailGrid5(pai), ds_(Q_M010), apuracao_(apuracao)
{
    setObjectName(QStringLiteral("F_Lalur_IdentificacaoConta_Detalhes"));
    QWidget* p = corpo();
    auto* f = new QFormLayout;
    layoutCorpo()->addLayout(f);
    // `rotulo` is the label's object name, not its text. The label stays blank until traduz finds
    // it by that name, so a name used here needs an entry in the table there.
    const auto linha = [&](const char* rotulo, QWidget* w) {
        auto* l = new QLabel(p);
        l->setObjectName(QLatin1String(rotulo));
        f->addRow(l, w);
    };
    DBE_CodigoConta = campo<ui::EditDados>(p, "DBE_CodigoConta");
    // setValidator does not take ownership, so the validator is made a child of the field and dies
    // with it.
    DBE_CodigoConta->setValidator(new Maiusculas(DBE_CodigoConta));
    DBE_CodigoConta->setMaxLength(60);
    DBE_Descricao = campo<ui::EditDados>(p, "DBE_Descricao");
    DBE_Descricao->setValidator(new Maiusculas(DBE_Descricao));
    DTEDT_Criacao = campo<ui::DataDados>(p, "DTEDT_Criacao");
    DBE_CodigoPadraoParteB = campo<ui::EditDados>(p, "DBE_CodigoPadraoParteB");
    DBE_CodigoPadraoParteB->setMaximumWidth(120);
    B_CodPadraoParteB = new QToolButton(p);
    B_CodPadraoParteB->setObjectName(QStringLiteral("B_CodPadraoParteB"));
    B_CodPadraoParteB->setText(QStringLiteral("..."));
    lblDescricaoRfb = new QLabel(p);
    lblDescricaoRfb->setObjectName(QStringLiteral("lblDescricaoRfb"));
    lblDescricaoRfb->setWordWrap(true);
    auto* codigo = new QWidget(p);
    auto* h = new QHBoxLayout(codigo);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(DBE_CodigoPadraoParteB);
    h->addWidget(B_CodPadraoParteB);
    h->addWidget(lblDescricaoRfb, 1);
    DTEDT_DataLimite = campo<ui::DataDados>(p, "DTEDT_DataLimite");
    DBE_SaldoInicial = new ui::NumeroDados(2, true, p);
    DBE_SaldoInicial->setObjectName(QStringLiteral("DBE_SaldoInicial"));
    DBE_SaldoInicial->setMaximumWidth(180);
    DBC_Tipo = new ui::RadioGrupoDados(QString(), p);
    DBC_Tipo->setObjectName(QStringLiteral("DBC_Tipo"));
    DBC_Tipo->adicionaItem(QStringLiteral("C"), QStringLiteral("C"));
    DBC_Tipo->adicionaItem(QStringLiteral("D"), QStringLiteral("D"));
    DBC_Tipo->defineColunas(2);
    lblExplicacaoTipo = new QLabel(p);
    lblExplicacaoTipo->setObjectName(QStringLiteral("lblExplicacaoTipo"));
    lblExplicacaoTipo->setWordWrap(true);
    DBE_CNPJ = campo<ui::EditDados>(p, "DBE_CNPJ");
    // Each 9 demands a digit and the separators are fixed, so a complete entry has fourteen
    // digits; "_" marks the places still blank.
    DBE_CNPJ->setInputMask(QStringLiteral("99.999.999/9999-99;_"));
    DBE_CNPJ->setMaximumWidth(180);
    rgTipoTributo = new ui::RadioGrupoDados(QString(), p);
    rgTipoTributo->setObjectName(QStringLiteral("rgTipoTributo"));
    rgTipoTributo->adicionaItem(QString(), QStringLiteral("I"));
    rgTipoTributo->adicionaItem(QString(), QStringLiteral("C"));
    rgTipoTributo->defineColunas(2);
    // The group shows the row's TIPO_TRIBUTO, but the user cannot change it on this form.
    rgTipoTributo->setEnabled(false);
    linha("lblCodigoConta", DBE_CodigoConta);
    linha("lblDescricao", DBE_Descricao);
    linha("lblCriacao", DTEDT_Criacao);
    linha("lblCodigoPadrao", codigo);
    linha("lblDataLimite", DTEDT_DataLimite);
    linha("lblSaldoInicial", DBE_SaldoInicial);
    linha("lblTipo", DBC_Tipo);
    f->addRow(QString(), lblExplicacaoTipo);
    linha("lblCNPJ", DBE_CNPJ);
    linha("lblTipoTributo", rgTipoTributo);
    DBE_CodigoConta->vincula(&ds_, QStringLiteral("CODIGO_CONTA"));
    DBE_Descricao->vincula(&ds_, QStringLiteral("DESCRICAO"));
    DTEDT_Criacao->vincula(&ds_, QStringLiteral("DATA_CRIACAO"));
    DBE_CodigoPadraoParteB->vincula(&ds_, QStringLiteral("CODIGO_TABELA_RFB"));
    DTEDT_DataLimite->vincula(&ds_, QStringLiteral("DATA_LIMITE"));
    DBE_SaldoInicial->vincula(&ds_, QStringLiteral("SALDO_INICIAL"));
    DBC_Tipo->vincula(&ds_, QStringLiteral("TIPO"));
    DBE_CNPJ->vincula(&ds_, QStringLiteral("CNPJ"));
    rgTipoTributo->vincula(&ds_, QStringLiteral("TIPO_TRIBUTO"));
    // With `this` as context the connection ends when the form is destroyed, so a dataset that
    // lives longer never calls into a dead form.
    connect(&ds_, &db::Dataset::valoresMudaram, this, [this] { AtualizaExplicacaoTipo(); });
    DBE_CodigoPadraoParteB->aoSair = [this] { DBE_CodigoPadraoParteBExit(); };
    DTEDT_Criacao->aoSair = [this] { DTEDT_CriacaoExit(); };
    // The click can end in the ui::Abortado thrown by the exit handler, so it runs inside
    // executaProtegido instead of straight from the signal.
    connect(B_CodPadraoParteB, &QToolButton::clicked, this,
            [this] { ui::executaProtegido([this] { B_CodPadraoParteBClick(); }); });
    FirstTabField = DBE_CodigoConta;
    resize(760, 440);
    // Must come after the labels, the radio items and lblExplicacaoTipo exist, because it writes
    // to all of them.
    traduz();
}

TF_Lalur_IdentificacaoConta_Detalhes::~TF_Lalur_IdentificacaoConta_Detalhes() = default;

void TF_Lalur_IdentificacaoConta_Detalhes::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    traduz();
}

// Can be repeated at any time, since it only overwrites texts. The explanation of the type is
// fetched again at the end so that it is renewed together with the captions.
void TF_Lalur_IdentificacaoConta_Detalhes::traduz()
{
    setWindowTitle(tr("Detalhes Identificação da Conta na parte B do e-Lalur e do e-Lacs"));
    const std::pair<const char*, QString> rotulos[] = {
        {"lblCodigoConta", tr("Código Conta no e-Lalur")}, {"lblDescricao", tr("Descrição")},
        {"lblCriacao", tr("Data Criação")}, {"lblCodigoPadrao", tr("Código Padrão da parte B")},
        {"lblDataLimite", tr("Data Limite para uso do Saldo da Conta")}, {"lblSaldoInicial", tr("Saldo Inicial")},
        {"lblTipo", tr("Tipo")}, {"lblCNPJ", tr("CNPJ")}, {"lblTipoTributo", tr("Tipo Tributo")}};
    for (const auto& [nome, texto] : rotulos)
        if (auto* l = findChild<QLabel*>(QLatin1String(nome))) l->setText(texto);
    rgTipoTributo->defineTextoItem(0, tr("IRPJ"));
    rgTipoTributo->defineTextoItem(1, tr("CSLL"));
    B_CodPadraoParteB->setToolTip(tr("Pesquisar o código padrão da parte B"));
    AtualizaExplicacaoTipo();
}

void TF_Lalur_IdentificacaoConta_Detalhes::FormShow()
{
    TF_DetailGrid5::FormShow();
    db::Dataset& ds = ds_;
    // A code made only of spaces counts as no code, and the description is then left blank
    // whatever DESCRICAO_RFB holds.
    lblDescricaoRfb->setText(ds.texto(QStringLiteral("CODIGO_TABELA_RFB")).trimmed().isEmpty()
                                 ? QString()
                                 : ds.texto(QStringLiteral("DESCRICAO_RFB")));
    // Two conditions must both hold before the balance can be typed: the rule for this account and
    // period allows it, and NO_Update is off.
    ui::HabilitaCampo(DBE_SaldoInicial, RegrasIrpjCsll::saldoInicialLivre(ds, apuracao_) && !NO_Update);
    AtualizaExplicacaoTipo();
}

// Runs on every valoresMudaram of the dataset and also from the constructor, hence the test for an
// inactive dataset, which gives an empty text instead of reading TIPO.
void TF_Lalur_IdentificacaoConta_Detalhes::AtualizaExplicacaoTipo()
{
    lblExplicacaoTipo->setText(ds_.ativo() ? RegrasIrpjCsll::explicacaoTipo(ds_.texto(QStringLiteral("TIPO")))
                                                               : QString());
}

// The creation date decides whether the opening balance is open to editing, so the rule is asked
// again when the date field is left, and the balance field then rereads its column.
void TF_Lalur_IdentificacaoConta_Detalhes::DTEDT_CriacaoExit()
{
    ui::HabilitaCampo(DBE_SaldoInicial, RegrasIrpjCsll::saldoInicialLivre(ds_, apuracao_));
    DBE_SaldoInicial->atualizaDoDataset();
}

// The old description is cleared first, so a refused code never keeps the text of the one before
// it. On refusal the user sees the reason, focus returns to the code, and ui::Abortado stops the
// action that was under way.
void TF_Lalur_IdentificacaoConta_Detalhes::DBE_CodigoPadraoParteBExit()
{
    lblDescricaoRfb->clear();
    try {
        RegrasIrpjCsll::aplicaCodigoRfb(ds_);
    } catch (const RecusaLalur& r) {
        ui::interacao().erro(r.mensagem());
        DBE_CodigoPadraoParteB->setFocus();
        throw ui::Abortado();
    }
    if (!ds_.texto(QStringLiteral("CODIGO_TABELA_RFB")).trimmed().isEmpty())
        lblDescricaoRfb->setText(ds_.texto(QStringLiteral("DESCRICAO_RFB")));
}

void TF_Lalur_IdentificacaoConta_Detalhes::B_CodPadraoParteBClick()
{
    forms::TF_PesquisaGlobal5 pesquisa(this);
    // The end of the closing's period goes to the query as DATA_FINAL.
    const QVariant codigo = pesquisa.Open(RegrasIrpjCsll::sqlPesquisaRfb(), 1, 2, 1, forms::pgWordSearch, {},
                                          {{QStringLiteral("DATA_FINAL"), db::TipoParametro::Data, apuracao_.final_}});
    // A null result means that nothing was picked; the row is left untouched and is not put into
    // edit mode.
    if (codigo.isNull()) return;
    if (!ds_.editando()) ds_.edita();
    // Setting the value from code does not make the user leave the field, so the field is
    // refreshed and its exit handler called by hand. A picked code thus passes the same rule as a
    // typed one.
    ds_.defineValor(QStringLiteral("CODIGO_TABELA_RFB"), codigo.toString());
    DBE_CodigoPadraoParteB->atualizaDoDataset();
    DBE_CodigoPadraoParteBExit();
}

} // namespace lalur
