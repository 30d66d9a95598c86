/*
 * Builds the dialog that edits one Y600 row in place on the caller's dataset, with help from the
 * closing dialog it receives. That dialog supplies the CPF and CNPJ masks and a main table used in
 * filtering. Two lookup lists of qualifications depend on values in the row, so they are reopened
 * when the dialog is shown and when the qualification indicator changes; a new country reopens the
 * partner's list. Exit handlers apply the rules and masks, and a refused rule ends in ui::Abortado
 * so that the command stops.
 */
#include "closing/TF_ApuracaoContabilY600.h"

#include "closing/RegrasY600.h"
#include "closing/TF_ApuracaoContabil.h"
#include "closing/TF_ApuracaoContabilDetalhe.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "platform/db/Dataset.h"
#include "platform/ui/CamposDados.h"
#include "platform/ui/EditDocumento.h"
#include "platform/ui/Interacao.h"
#include "platform/ui/TrataErro.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <map>

namespace closing {

namespace {

// The name is kept in capitals, as the tax authority's file carries it.
class Maiusculas : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the text in place through the reference and accepts it whatever it contains, so no
    // keystroke is refused: "Silva" simply becomes "SILVA". The length limit is set on the edit
    // itself.
    State validate(QString& texto, int&) const override
    {
        texto = texto.toUpper();
        return Acceptable;
    }
};

// Serves editors whose constructor takes just the parent; T has to be named at the call because it
// cannot be deduced from the arguments.
template <typename T>
T* campo(QWidget* pai, db::Dataset& ds, const char* nome, const char* coluna)
{
    auto* c = new T(pai);
    c->setObjectName(QLatin1String(nome));
    c->vincula(&ds, QLatin1String(coluna));
    return c;
}

// Separate from campo because the number editor also needs its decimal places and amount flag at
// construction. Percentages use four places, amounts two.
ui::NumeroDados* numero(QWidget* pai, db::Dataset& ds, const char* nome, const char* coluna, int casas, bool montante)
{
    auto* c = new ui::NumeroDados(casas, montante, pai);
    c->setObjectName(QLatin1String(nome));
    c->vincula(&ds, QLatin1String(coluna));
    return c;
}

} // namespace

// Catches the refusals of the Y600 rules alone; other exceptions go on to the caller. The second
// throw makes sure the code after a refused rule is not reached, since the message by itself would
// not stop it.
void executaRegraY600(const std::function<void()>& regra)
{
    try {
        regra();
    } catch (const RecusaY600& r) {
        ui::interacao().erro(r.mensagem());
        throw ui::Abortado();
    }
}

// Both arguments are kept as references, so the dataset and the closing dialog must outlive this
// one.
TF_ApuracaoContabilY600::TF_ApuracaoContabilY600(db::Dataset& Q_Y600, TF_ApuracaoContabil& registro)
    : ds_(Q_Y600), registro_(registro)
{
    setObjectName(QStringLiteral("F_ApuracaoContabilY600"));
    // The two lists are created and prepared here but not opened. Their parameters come from the
    // row, so they are opened in FormShow.
    Q_ECF_QUALIFICACAO_SOCIO = new db::Dataset(this);
    Q_ECF_QUALIFICACAO_SOCIO->setObjectName(QStringLiteral("Q_ECF_QUALIFICACAO_SOCIO"));
    RegrasY600::preparaQualificacoesSocio(*Q_ECF_QUALIFICACAO_SOCIO);
    Q_ECF_QUALIFICACAO_RESP_LEGAL = new db::Dataset(this);
    Q_ECF_QUALIFICACAO_RESP_LEGAL->setObjectName(QStringLiteral("Q_ECF_QUALIFICACAO_RESP_LEGAL"));
    RegrasY600::preparaQualificacoesRepresentante(*Q_ECF_QUALIFICACAO_RESP_LEGAL);

    QWidget* pai = corpo();
    auto* f = new QFormLayout;
    layoutCorpo()->addLayout(f);
    const auto linha = [&](const char* rotulo, QWidget* w) {
        auto* l = new QLabel(pai);
        l->setObjectName(QLatin1String(rotulo));
        f->addRow(l, w);
    };
    // Places a widget and its suffix side by side; the suffix takes the spare width and so stays
    // right next to the field.
    const auto comSufixo = [&](QWidget* w, QWidget* sufixo) {
        auto* c = new QWidget(pai);
        auto* h = new QHBoxLayout(c);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(w);
        h->addWidget(sufixo, 1);
        return c;
    };

    edtDt_alt_soc = campo<ui::DataDados>(pai, ds_, "edtDt_alt_soc", "DT_ALT_SOC");
    edtDt_fim_soc = campo<ui::DataDados>(pai, ds_, "edtDt_fim_soc", "DT_FIM_SOC");
    edtPais = campo<ui::EditDados>(pai, ds_, "edtPais", "PAIS_CODIGO_SISCOMEX");
    // Up to nine digits or nothing at all, which lets the user clear the country while typing.
    edtPais->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), edtPais));
    edtPais->setMaximumWidth(80);
    btnPais = new QToolButton(pai);
    btnPais->setObjectName(QStringLiteral("btnPais"));
    edtPaisDescricao = campo<ui::EditDados>(pai, ds_, "edtPaisDescricao", "PAIS_DESCRICAO");
    edtPaisDescricao->setReadOnly(true);
    edtPaisDescricao->setFocusPolicy(Qt::NoFocus);
    auto* pais = new QWidget(pai);
    auto* hp = new QHBoxLayout(pais);
    hp->setContentsMargins(0, 0, 0, 0);
    hp->addWidget(edtPais);
    hp->addWidget(btnPais);
    hp->addWidget(edtPaisDescricao, 1);
    rbtind_qualif = new ui::RadioGrupoDados(QString(), pai);
    rbtind_qualif->setObjectName(QStringLiteral("rbtind_qualif"));
    // The items start without text, and traduz labels them by position. The order FI, PF, PJ must
    // therefore match the indexes 0, 1 and 2 used there.
    rbtind_qualif->adicionaItem(QString(), QStringLiteral("FI"));
    rbtind_qualif->adicionaItem(QString(), QStringLiteral("PF"));
    rbtind_qualif->adicionaItem(QString(), QStringLiteral("PJ"));
    rbtind_qualif->defineColunas(3);
    rbtind_qualif->vincula(&ds_, QStringLiteral("IND_QUALIF"));
    edtCNPJ_CPF = campo<ui::EditDocumento>(pai, ds_, "edtCNPJ_CPF", "CPF_CNPJ");
    edtNome = campo<ui::EditDados>(pai, ds_, "edtNome", "NOM_EMP");
    edtNome->setValidator(new Maiusculas(edtNome));
    edtNome->setMaxLength(150);
    cmbqualif = campo<ui::LookupDados>(pai, ds_, "cmbqualif", "QUALIF");
    cmbqualif->defineLista(Q_ECF_QUALIFICACAO_SOCIO, QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO_COMPLETA"));
    edtPercentualTotal = numero(pai, ds_, "edtPercentualTotal", "PERC_CAP_TOT", 4, false);
    edtPercentualVontante = numero(pai, ds_, "edtPercentualVontante", "PERC_CAP_VOT", 4, false);
    edtcpf_rep_leg = campo<ui::EditDocumento>(pai, ds_, "edtcpf_rep_leg", "CPF_REP_LEG");
    cmbqualif_rep_leg = campo<ui::LookupDados>(pai, ds_, "cmbqualif_rep_leg", "QUALIF_REP_LEG");
    cmbqualif_rep_leg->defineLista(Q_ECF_QUALIFICACAO_RESP_LEGAL, QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));
    edtVL_REM_TRAB = numero(pai, ds_, "edtVL_REM_TRAB", "VL_REM_TRAB", 2, true);
    edtvl_luc_div = numero(pai, ds_, "edtvl_luc_div", "VL_LUC_DIV", 2, true);
    edtvl_jur_cap = numero(pai, ds_, "edtvl_jur_cap", "VL_JUR_CAP", 2, true);
    edtvl_dem_rend = numero(pai, ds_, "edtvl_dem_rend", "VL_DEM_REND", 2, true);
    edtvl_ir_ret = numero(pai, ds_, "edtvl_ir_ret", "VL_IR_RET", 2, true);

    // Dates and amounts as wide as their values, not the whole row.
    for (QWidget* w : std::initializer_list<QWidget*>{edtDt_alt_soc, edtDt_fim_soc, edtVL_REM_TRAB, edtvl_luc_div,
                                                      edtvl_jur_cap, edtvl_dem_rend, edtvl_ir_ret})
        w->setMaximumWidth(160);
    linha("lblDt_alt_soc", edtDt_alt_soc);
    linha("lblDt_fim_soc", edtDt_fim_soc);
    linha("lblPais", pais);
    linha("lblind_qualif", rbtind_qualif);
    linha("lblCNPJ_CPF", edtCNPJ_CPF);
    linha("lblNome", edtNome);
    linha("lblqualif", cmbqualif);
    linha("lblPercentualTotal", comSufixo(edtPercentualTotal, new QLabel(QStringLiteral("%"), pai)));
    linha("lblPercentualVontante", comSufixo(edtPercentualVontante, new QLabel(QStringLiteral("%"), pai)));
    linha("lblcpf_rep_leg", edtcpf_rep_leg);
    linha("lblqualif_rep_leg", cmbqualif_rep_leg);
    linha("lblVL_REM_TRAB", edtVL_REM_TRAB);
    linha("lblvl_luc_div", edtvl_luc_div);
    linha("lblvl_jur_cap", edtvl_jur_cap);
    linha("lblvl_dem_rend", edtvl_dem_rend);
    linha("lblvl_ir_ret", edtvl_ir_ret);
    layoutCorpo()->addStretch(1);

    // The exit handler covers a typed country; the search button and F3 call the same handler
    // themselves after writing their value.
    edtPais->aoSair = [this] { edtPaisExit(); };
    edtPais->installEventFilter(this);
    // Lets eventFilter see the mouse press before the combo does, in time to refill an empty list.
    cmbqualif_rep_leg->installEventFilter(this);
    connect(btnPais, &QToolButton::clicked, this, [this] { ui::executaProtegido([this] { btnPaisClick(); }); });
    rbtind_qualif->aoSair = [this] { rbtind_qualifClick(); };
    // A click on the indicator stores it first; the lists follow the stored value.
    connect(&ds_, &db::Dataset::valoresMudaram, this, [this] {
        // This signal also comes for other fields, so the last indicator handled is compared with
        // the current one. Going from PF to PJ runs the handler once, which records PJ; a later
        // change of the name finds PJ on both sides and returns. Hidden or not in edit, nothing is
        // reloaded here, and FormShow does the loading when the dialog appears.
        if (!isVisible() || !editando() || ds_.texto(QStringLiteral("IND_QUALIF")) == indicadorVisto_) return;
        ui::executaProtegido([this] { rbtind_qualifClick(); });
    });
    // The masks are read from the closing dialog when the field is left, not copied at
    // construction, so a later change to them is respected.
    edtCNPJ_CPF->aoSair = [this] { edtCNPJ_CPF->saida(registro_.MASK_CPF, registro_.MASK_CNPJ); };
    edtcpf_rep_leg->aoSair = [this] { saidaRepresentante(); };
    FirstTabField = edtDt_alt_soc;
    resize(640, 560);
    traduz();
}

TF_ApuracaoContabilY600::~TF_ApuracaoContabilY600() = default;

void TF_ApuracaoContabilY600::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    traduz();
}

void TF_ApuracaoContabilY600::traduz()
{
    setWindowTitle(tr("Detalhe Y600 - Identificação e Remuneração de Sócios; Titulares; Dirigentes e Conselheiros"));
    const std::map<QString, QString> rotulos{
        {"lblDt_alt_soc", tr("Data Alteração no Quadro Societário")},
        {"lblDt_fim_soc", tr("Data Fim Societário")},
        {"lblPais", tr("País")},
        {"lblind_qualif", tr("Indicador de Qualificação do Sócio")},
        {"lblCNPJ_CPF", tr("CNPJ/CPF")},
        {"lblNome", tr("Nome")},
        {"lblqualif", tr("Qualificação")},
        {"lblPercentualTotal", tr("Percentual s/ Capital Total")},
        {"lblPercentualVontante", tr("Percentual s/ Capital Vontante")},
        {"lblcpf_rep_leg", tr("CPF Representante Legal")},
        {"lblqualif_rep_leg", tr("Qualificação do Representante Legal")},
        {"lblVL_REM_TRAB", tr("Remuneração do Trabalho")},
        {"lblvl_luc_div", tr("Lucros/Dividendos")},
        {"lblvl_jur_cap", tr("Juros sobre o Capital Próprio")},
        {"lblvl_dem_rend", tr("Demais Rendimentos")},
        {"lblvl_ir_ret", tr("IR retido na Fonte")}};
    // Labels are matched by object name. The two percent signs were given no name, so they are not
    // in the map and keep their text.
    for (QLabel* l : findChildren<QLabel*>())
        if (auto it = rotulos.find(l->objectName()); it != rotulos.end()) l->setText(it->second);
    // The indexes follow the order in which the constructor added the items.
    rbtind_qualif->defineTextoItem(0, tr("Fundo de Investimento"));
    rbtind_qualif->defineTextoItem(1, tr("Pessoa Física"));
    rbtind_qualif->defineTextoItem(2, tr("Pessoa Jurídica"));
    btnPais->setText(QStringLiteral("..."));
    btnPais->setToolTip(tr("Pesquisar País"));
}

bool TF_ApuracaoContabilY600::editando() const
{
    return ds_.editando();
}

// The indicator is recorded before the lists are loaded, so the change handler has the shown row's
// value to compare with and not that of a row shown earlier.
void TF_ApuracaoContabilY600::FormShow()
{
    TF_DetailGrid5::FormShow();
    indicadorVisto_ = ds_.texto(QStringLiteral("IND_QUALIF"));
    reabreQualificacaoSocio();
    reabreQualificacaoRepresentante();
    mostraMascaras();
}

// The list is closed before its parameters are set and opened afterwards, so its rows match the
// current values. The parameters come from this row and from the closing's main table.
void TF_ApuracaoContabilY600::reabreQualificacaoSocio()
{
    Q_ECF_QUALIFICACAO_SOCIO->fecha();
    RegrasY600::parametrizaQualificacoesSocio(*Q_ECF_QUALIFICACAO_SOCIO, ds_, *registro_.MainTable);
    Q_ECF_QUALIFICACAO_SOCIO->abre();
}

// Follows the same close, set and open order, but depends on this row alone. That is why a change
// of country does not reload it.
void TF_ApuracaoContabilY600::reabreQualificacaoRepresentante()
{
    Q_ECF_QUALIFICACAO_RESP_LEGAL->fecha();
    RegrasY600::parametrizaQualificacoesRepresentante(*Q_ECF_QUALIFICACAO_RESP_LEGAL, ds_);
    Q_ECF_QUALIFICACAO_RESP_LEGAL->abre();
}

// The new indicator is stored before the reloads, so value changes signalled from here on compare
// as already handled and do not start the handler again.
void TF_ApuracaoContabilY600::rbtind_qualifClick()
{
    indicadorVisto_ = ds_.texto(QStringLiteral("IND_QUALIF"));
    reabreQualificacaoSocio();
    reabreQualificacaoRepresentante();
}

void TF_ApuracaoContabilY600::edtPaisExit()
{
    if (!editando()) return;
    // If the rule refuses the country, the exception skips the next line and the partner's list
    // stays as it was.
    executaRegraY600([this] { RegrasY600::aplicaPais(ds_); });
    reabreQualificacaoSocio();
}

void TF_ApuracaoContabilY600::btnPaisClick()
{
    if (!editando()) return;
    edtPais->setFocus();
    forms::TF_PesquisaGlobal5 pesquisa(this);
    const QVariant valor = pesquisa.Open(RegrasY600::sqlPesquisaPais(), 2, 3, 1, forms::pgWordSearch);
    // Closing the search without a choice leaves the country unchanged and does not run the exit
    // rule.
    if (valor.isNull()) return;
    ds_.defineValor(QStringLiteral("PAIS_CODIGO_SISCOMEX"), valor);
    edtPais->atualizaDoDataset(); // the chosen number replaces anything typed before
    edtPaisExit();
}

void TF_ApuracaoContabilY600::mostraMascaras()
{
    edtCNPJ_CPF->mostraMascara(registro_.MASK_CPF, registro_.MASK_CNPJ);
    // The representative's mask is used for exactly 11 characters. A stored value of another
    // length, or an empty one, is shown without a mask.
    edtcpf_rep_leg->defineMascara(ds_.texto(QStringLiteral("CPF_REP_LEG")).size() == 11 ? registro_.MASK_CPF : QString());
}

// Checks the length and then sets the mask. Outside editing, or with an empty value, the mask is
// simply removed and no warning appears, so the field may be left blank.
void TF_ApuracaoContabilY600::saidaRepresentante()
{
    const QString v = ds_.texto(QStringLiteral("CPF_REP_LEG"));
    if (!editando() || v.isEmpty()) {
        edtcpf_rep_leg->defineMascara(QString());
        return;
    }
    // A value of 10 or 14 characters gives the warning and stops the command; one of exactly 11
    // goes on and gets the CPF mask.
    if (v.size() != 11) {
        ui::interacao().aviso(tr("Atenção! Para CPF preencha com 11 digitos."));
        throw ui::Abortado();
    }
    edtcpf_rep_leg->defineMascara(registro_.MASK_CPF);
}

bool TF_ApuracaoContabilY600::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == edtPais && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3) {
        ui::executaProtegido([this] { btnPaisClick(); });
        return true;
    }
    // The representative's list is tried again if it is empty at the moment of the click. The
    // event is not consumed: it goes on to the base class after the reload, so the combo can still
    // react to the same click.
    if (objeto == cmbqualif_rep_leg && evento->type() == QEvent::MouseButtonPress && Q_ECF_QUALIFICACAO_RESP_LEGAL->vazio())
        ui::executaProtegido([this] { reabreQualificacaoRepresentante(); });
    return TF_DetailGrid5::eventFilter(objeto, evento);
}

} // namespace closing
