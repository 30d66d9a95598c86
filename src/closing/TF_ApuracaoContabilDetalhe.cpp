/*
 * Builds and runs the tabbed form that edits one closing. Its fields are bound to the register's
 * MainTable, so the current row is the state they share. The constructor creates the lists, then
 * the pages, and connects the watchers afterwards. FormShow reloads the lists for the row and
 * applies the Ajusta rules; after that observaCampos repeats a rule when its column changes.
 * apFechada decides whether fields are locked, and versaoECF, derived from the start date, selects
 * the content of two lists. Files are generated by a GeracaoArquivos object that calls back into
 * the form.
 */
#include "closing/TF_ApuracaoContabilDetalhe.h"
#include "closing/PaginaIrpjCsll.h"

#include "closing/GeracaoArquivos.h"
#include "closing/ListasApuracao.h"
#include "closing/TF_ApuracaoContabil.h"
#include "closing/TF_ApuracaoContabilEmpresaConsolidada.h"
#include "closing/TF_ApuracaoContabilPlanoContasConsolidado.h"
#include "closing/TF_ApuracaoContabilY600.h"
#include "ecd/ArquivoEcd.h"
#include "ecf/ExportacaoECF.h"
#include "forms/TF_Mensagem.h"
#include "platform/db/Dataset.h"
#include "platform/suite/Rotinas.h"
#include "platform/suite/RotinasBanco.h"
#include "platform/ui/Interacao.h"
#include "platform/ui/TrataErro.h"
#include "sped/ErroSistema.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace closing {

namespace {

// Name of a dynamic property. Widgets that carry it are skipped by AtivaDesativaCampos, so they
// keep the state given at creation even when the closing is open.
const char* const SOMENTE_LEITURA = "somenteLeitura";

// Puts a scroll area on the page and returns the layout of the widget inside it. Callers get that
// inner widget with parentWidget(). The layout is still empty when the widget is handed to the
// area, and setWidgetResizable is what lets it grow as rows are added.
QVBoxLayout* colunaRolavel(QWidget* pagina)
{
    auto* fora = new QVBoxLayout(pagina);
    auto* area = new QScrollArea(pagina);
    area->setWidgetResizable(true);
    auto* dentro = new QWidget(area);
    area->setWidget(dentro);
    fora->addWidget(area);
    return new QVBoxLayout(dentro);
}

} // namespace

// ---- the form

TF_ApuracaoContabilDetalhe::TF_ApuracaoContabilDetalhe(TF_ApuracaoContabil& registro)
    : registro_(registro), ds_(*registro.MainTable)
{
    setObjectName(QStringLiteral("F_ApuracaoContabilDetalhe"));
    F_Mensagem = new forms::TF_Mensagem(this);
    // The lists are children of the form and are only prepared here. FormShow finds them again as
    // children, then closes and opens each one, so a list added here needs no other opening code.
    qryIndicadorSituacaoEspecial = lista(QStringLiteral("qryIndicadorSituacaoEspecial"), ListasApuracao::indicadorSituacaoEspecial());
    qryIndicadorInicioPeriodo = lista(QStringLiteral("qryIndicadorInicioPeriodo"), ListasApuracao::indicadorInicioPeriodo());
    // These two lists depend on the ECF layout version, which is known only once there is a start
    // date. reabreListasVersao binds the real version later.
    for (db::Dataset* d : {qryIndicadorSituacaoEspecial, qryIndicadorInicioPeriodo})
        d->bind(QStringLiteral("VERSAO"), db::TipoParametro::Texto, QString());
    qryInidicadorTipoECF = lista(QStringLiteral("qryInidicadorTipoECF"), ListasApuracao::tipoEcf());
    qryFormaTributacao = lista(QStringLiteral("qryFormaTributacao"), ListasApuracao::formaTributacao());
    qryFormaTributacaoDetalhe = lista(QStringLiteral("qryFormaTributacaoDetalhe"), ListasApuracao::formaTributacaoPeriodo());
    qryQualificacaoPessoaJuridica =
        lista(QStringLiteral("qryQualificacaoPessoaJuridica"), ListasApuracao::qualificacaoPessoaJuridica());
    qryFormaApuracaoEstimativaMensal =
        lista(QStringLiteral("qryFormaApuracaoEstimativaMensal"), ListasApuracao::formaApuracaoEstimativaMensal());
    qryPatrimonioRemanescente = lista(QStringLiteral("qryPatrimonioRemanescente"), ListasApuracao::patrimonioRemanescente());
    qryCodQualificacao = lista(QStringLiteral("qryCodQualificacao"), ListasApuracao::codigoQualificacao());
    qryAvalicaoEstoque = lista(QStringLiteral("qryAvalicaoEstoque"), ListasApuracao::avaliacaoEstoque());
    qryIndRecReceita = lista(QStringLiteral("qryIndRecReceita"), ListasApuracao::reconhecimentoReceita());
    qryCodQualifContador = lista(QStringLiteral("qryCodQualifContador"), ListasApuracao::qualificacaoSignatario());
    qryCodQualifProcurador = lista(QStringLiteral("qryCodQualifProcurador"), ListasApuracao::qualificacaoSignatario());
    qryCodQualifRespTermo = lista(QStringLiteral("qryCodQualifRespTermo"), ListasApuracao::qualificacaoResponsavelTermo());
    Q_CONTADOR_UF = lista(QStringLiteral("Q_CONTADOR_UF"), ListasApuracao::ufs());
    qryMotivoSubstituicao = lista(QStringLiteral("qryMotivoSubstituicao"), ListasApuracao::motivosSubstituicao());
    qryPlanoContasRefetenciado = lista(QStringLiteral("qryPlanoContasRefetenciado"), ListasApuracao::planosReferenciais());

    // The header creates edtDataInicial, which is used further down for the exit handler, the
    // event filter and the first tab field, so it has to come before them.
    criaCabecalho();
    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layoutCorpo()->addWidget(PageControl1, 1);
    tbsParametros = new QWidget;
    tbsFechamento = new QWidget;
    PageControl1->addTab(tbsParametros, QString());
    PageControl1->addTab(tbsFechamento, QString());
    PageControl2 = new QTabWidget(tbsParametros);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    (new QVBoxLayout(tbsParametros))->addWidget(PageControl2);
    tbsGerais = new QWidget;
    tbsConsolidacao = new QWidget;
    tbsExtemporaneos = new QWidget;
    tbsQuestionario = new QWidget;
    tbsInformacoesPrograma = new QWidget;
    TbS_IRPJ_CSLL = new QWidget;
    tbsInformacoesPrograma->setObjectName(QStringLiteral("tbsInformacoesPrograma"));
    TbS_IRPJ_CSLL->setObjectName(QStringLiteral("TbS_IRPJ_CSLL"));
    for (QWidget* p : {tbsGerais, tbsConsolidacao, tbsExtemporaneos, tbsQuestionario, tbsInformacoesPrograma, TbS_IRPJ_CSLL})
        PageControl2->addTab(p, QString());
    // The order of these calls matters in places: criaGerais creates the inner signatories page
    // that criaAssinantes then fills, and the lists above must exist before a lookup refers to
    // them.
    criaGerais();
    criaAssinantes();
    criaQuestionario();
    criaFechamento();
    criaY600();
    criaConsolidacao();
    criaExtemporaneos();
    criaIrpjCsll();
    connect(PageControl2, &QTabWidget::currentChanged, this,
            [this](int p) { ui::executaProtegido([this, p] { PageControl2Change(p); }); });
    // Leaving the start date and leaving the special situation date run the same handler, because
    // the end date is derived from both.
    edtDataInicial->aoSair = [this] { DataInicialExit(); };
    edtDataSituacaoEspecial2->aoSair = [this] { DataInicialExit(); };
    // The filter notes the text of the start date when the field gets the focus, so that
    // DataInicialExit can tell a real change from a mere visit.
    edtDataInicial->installEventFilter(this);
    FirstTabField = edtDataInicial;
    // Connected once the pages exist, since the rules that observaCampos runs touch widgets from
    // several of them.
    connect(&ds_, &db::Dataset::valoresMudaram, this, [this] { observaCampos(); });
    resize(1000, 720);
    // The texts come last because traduz reaches many labels by object name, for example
    // lblCaminhoECD, and these must have been created by then.
    traduz();
}

TF_ApuracaoContabilDetalhe::~TF_ApuracaoContabilDetalhe() = default;

// Returns a named dataset owned by the form, with its query set but not opened.
db::Dataset* TF_ApuracaoContabilDetalhe::lista(const QString& nome, const QString& sql)
{
    auto* d = new db::Dataset(this);
    d->setObjectName(nome);
    d->sql(sql);
    return d;
}

// Creates a combo bound to a column of the closing and fed from a list. It starts as a child of
// the form; the layout it is added to later moves it under its own widget.
ui::LookupDados* TF_ApuracaoContabilDetalhe::lookup(const QString& nome, const QString& campo, db::Dataset* l,
                                                     const QString& chave, const QString& exibicao)
{
    auto* c = new ui::LookupDados(this);
    c->setObjectName(nome);
    c->vincula(&ds_, campo);
    c->defineLista(l, chave, exibicao);
    return c;
}

namespace {
// Creates a field of any of the bound kinds, names it and ties it to a column. The radio group has
// a title as its first constructor argument, so it takes a branch of its own, chosen at compile
// time. The parent owns the result.
template <typename T>
T* campo(QWidget* pai, db::Dataset& ds, const QString& nome, const QString& coluna)
{
    T* c;
    if constexpr (std::is_same_v<T, ui::RadioGrupoDados>) c = new T(QString(), pai);
    else c = new T(pai);
    c->setObjectName(nome);
    c->vincula(&ds, coluna);
    return c;
}
} // namespace

void TF_ApuracaoContabilDetalhe::criaCabecalho()
{
    auto* linha = new QHBoxLayout;
    edtApuracao = campo<ui::EditDados>(corpo(), ds_, QStringLiteral("edtApuracao"), QStringLiteral("ID_APURACAO_CONTABIL"));
    lblEmpresaNome = new QLabel(corpo());
    lblEmpresaNome->setObjectName(QStringLiteral("lblEmpresaNome"));
    // A long company name must not widen the form past the screen.
    lblEmpresaNome->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblEmpresaNome->setMinimumWidth(160);
    edtDataInicial = campo<ui::DataDados>(corpo(), ds_, QStringLiteral("edtDataInicial"), QStringLiteral("DATA_INICIAL"));
    edtDataFinal = campo<ui::DataDados>(corpo(), ds_, QStringLiteral("edtDataFinal"), QStringLiteral("DATA_FINAL"));
    edtDataCriacao = campo<ui::DataDados>(corpo(), ds_, QStringLiteral("edtDataCriacao"), QStringLiteral("DATA_CRIACAO"));
    edtUsuario = campo<ui::EditDados>(corpo(), ds_, QStringLiteral("edtUsuario"), QStringLiteral("USUARIO_CRIACAO"));
    const QStringList rotulos{QStringLiteral("lblApuracao"), QStringLiteral("lblEmpresa"), QStringLiteral("lblDataInicial"),
                              QStringLiteral("lblDataFinal"), QStringLiteral("lblDataCriacao"), QStringLiteral("lblUsuario")};
    const QList<QWidget*> campos{edtApuracao, lblEmpresaNome, edtDataInicial, edtDataFinal, edtDataCriacao, edtUsuario};
    // The fields keep the width of what they hold, so the company's name gets the rest of the line.
    const QFontMetrics medida(font());
    // Extra room for the frame and the inner margins of a field. With an average character of 7
    // pixels this gives 2 * 7 + 12 = 26 pixels on top of the sample text's width.
    const int margem = 2 * medida.averageCharWidth() + 12;
    edtApuracao->setFixedWidth(medida.horizontalAdvance(QStringLiteral("00000000")) + margem);
    for (QWidget* w : {static_cast<QWidget*>(edtDataInicial), static_cast<QWidget*>(edtDataFinal),
                       static_cast<QWidget*>(edtDataCriacao)})
        w->setFixedWidth(medida.horizontalAdvance(QStringLiteral("00/00/0000")) + margem);
    edtUsuario->setFixedWidth(medida.horizontalAdvance(QStringLiteral("MMMMMMMMMM")) + margem);
    // Two lines: the closing and its company's whole name, then the dates and the user.
    auto* datas = new QHBoxLayout;
    // Labels and fields are paired by index, so both lists must keep the same order. Indexes 0 and
    // 1 go to the first line and 2 to 5 to the second; index 1, the company's name, is the only
    // one that stretches.
    for (int i = 0; i < campos.size(); ++i) {
        auto* l = new QLabel(corpo());
        l->setObjectName(rotulos[i]);
        QHBoxLayout* destino = i < 2 ? linha : datas;
        destino->addWidget(l);
        destino->addWidget(campos[i], i == 1 ? 1 : 0);
    }
    datas->addStretch(1);
    // The start date is missing from this list on purpose of its use: it is the one bound field of
    // the header that can be edited. The others are disabled and marked so that
    // AtivaDesativaCampos does not enable them again.
    for (QWidget* w : {static_cast<QWidget*>(edtApuracao), static_cast<QWidget*>(edtDataFinal),
                       static_cast<QWidget*>(edtDataCriacao), static_cast<QWidget*>(edtUsuario)}) {
        w->setProperty(SOMENTE_LEITURA, true);
        ui::HabilitaCampo(w, false);
    }
    layoutCorpo()->addLayout(linha);
    layoutCorpo()->addLayout(datas);
    GpB_ApuracaoConsolidada = new QGroupBox(corpo());
    GpB_ApuracaoConsolidada->setObjectName(QStringLiteral("GpB_ApuracaoConsolidada"));
    auto* f = new QFormLayout(GpB_ApuracaoConsolidada);
    Memo_CNPJConsolidada = new QPlainTextEdit(GpB_ApuracaoConsolidada);
    Memo_CNPJConsolidada->setObjectName(QStringLiteral("Memo_CNPJConsolidada"));
    Memo_CNPJConsolidada->setReadOnly(true);
    Memo_CNPJConsolidada->setMaximumHeight(48);
    Lbl_CNPJConsolidada = new QLabel(GpB_ApuracaoConsolidada);
    Lbl_CNPJConsolidada->setObjectName(QStringLiteral("Lbl_CNPJConsolidada"));
    f->addRow(new QLabel(tr("Filiais:"), GpB_ApuracaoConsolidada), Memo_CNPJConsolidada);
    f->addRow(new QLabel(tr("CNPJ/I.E. Matriz:"), GpB_ApuracaoConsolidada), Lbl_CNPJConsolidada);
    // Hidden until CarregaFiliais finds more than one document to show.
    GpB_ApuracaoConsolidada->hide();
    layoutCorpo()->addWidget(GpB_ApuracaoConsolidada);
}

void TF_ApuracaoContabilDetalhe::criaGerais()
{
    auto* v = colunaRolavel(tbsGerais);
    auto* f = new QFormLayout;
    v->addLayout(f);
    rgFormaApuracao = campo<ui::RadioGrupoDados>(tbsGerais, ds_, QStringLiteral("rgFormaApuracao"), QStringLiteral("ECF_FORMA_APURACAO"));
    // Each item carries the value stored in the column, and ValidaOuApagaApuracao tests for "A".
    // traduz renames the items by index, so their order has to stay as it is.
    rgFormaApuracao->adicionaItem(tr("Anual"), QStringLiteral("A"));
    rgFormaApuracao->adicionaItem(tr("Trimestral"), QStringLiteral("T"));
    const QString C = QStringLiteral("CODIGO"), D = QStringLiteral("DESCRICAO"), CD = QStringLiteral("CODIGO_DESC");
    cmbIndicadorSituacaoEspecial = lookup(QStringLiteral("cmbIndicadorSituacaoEspecial"), QStringLiteral("ECF_SIT_ESPECIAL"),
                                          qryIndicadorSituacaoEspecial, C, D);
    edtDataSituacaoEspecial2 =
        campo<ui::DataDados>(tbsGerais, ds_, QStringLiteral("edtDataSituacaoEspecial2"), QStringLiteral("ECD_DATA_SIT_ESP"));
    cmbIndicadorInicioPeriodo =
        lookup(QStringLiteral("cmbIndicadorInicioPeriodo"), QStringLiteral("ECF_IND_SIT_INI_PER"), qryIndicadorInicioPeriodo, C, D);
    cmbIndicadorTipoECF = lookup(QStringLiteral("cmbIndicadorTipoECF"), QStringLiteral("ECF_ECD_TIPO"), qryInidicadorTipoECF, C, D);
    edtCodigoSCP = campo<ui::EditDados>(tbsGerais, ds_, QStringLiteral("edtCodigoSCP"), QStringLiteral("ECF_ECD_COD_SCP"));
    edtQtdeSCP = new ui::NumeroDados(0, false, tbsGerais);
    edtQtdeSCP->setObjectName(QStringLiteral("edtQtdeSCP"));
    edtQtdeSCP->vincula(&ds_, QStringLiteral("ECF_IND_QTE_SCP"));
    cmbFormaTributacao = lookup(QStringLiteral("cmbFormaTributacao"), QStringLiteral("ECF_FORMA_TRIBUTACAO"), qryFormaTributacao, C, D);
    cmbFormaTributacaoPeriodoDetalhe = lookup(QStringLiteral("cmbFormaTributacaoPeriodoDetalhe"), QStringLiteral("ECF_FORMA_TRIB_PER"),
                                              qryFormaTributacaoDetalhe, C, D);
    cmbQualificacaoPessoaJuridica = lookup(QStringLiteral("cmbQualificacaoPessoaJuridica"), QStringLiteral("ECF_COD_QUALIF_PJ"),
                                           qryQualificacaoPessoaJuridica, C, D);
    cmbFormaApuracaoEstimativaMensal = lookup(QStringLiteral("cmbFormaApuracaoEstimativaMensal"), QStringLiteral("ECF_MES_BAL_RED"),
                                              qryFormaApuracaoEstimativaMensal, C, D);
    cmbEscrituracao = lookup(QStringLiteral("cmbEscrituracao"), QStringLiteral("ECF_TIP_ESC_PRE"), qryPatrimonioRemanescente, C, D);
    lkpCodQualificacaoEmp =
        lookup(QStringLiteral("lkpCodQualificacaoEmp"), QStringLiteral("ECF_ASSINANTE_COD_QUALIF"), qryCodQualificacao, C, CD);
    lkpEstoqueFinal = lookup(QStringLiteral("lkpEstoqueFinal"), QStringLiteral("ECF_IND_AVAL_ESTOQ"), qryAvalicaoEstoque, C, D);
    cmbIndRecReceita = lookup(QStringLiteral("cmbIndRecReceita"), QStringLiteral("ECF_IND_REC_RECEITA"), qryIndRecReceita, C, D);
    edtPatrimonioRemanescenteCasoCisao = new ui::NumeroDados(4, false, tbsGerais);
    edtPatrimonioRemanescenteCasoCisao->setObjectName(QStringLiteral("edtPatrimonioRemanescenteCasoCisao"));
    edtPatrimonioRemanescenteCasoCisao->vincula(&ds_, QStringLiteral("ECF_PAT_REMAN_CIS"));
    cmbRastreamentoPlanoContas = lookup(QStringLiteral("cmbRastreamentoPlanoContas"), QStringLiteral("CODIGO_PLANO_REFERENCIAL"),
                                        qryPlanoContasRefetenciado, C, D);
    chkMudancaPlanoContas = new ui::CheckDados(QString(), tbsGerais, 1, 0);
    chkMudancaPlanoContas->setObjectName(QStringLiteral("chkMudancaPlanoContas"));
    chkMudancaPlanoContas->vincula(&ds_, QStringLiteral("INDICADOR_MUDANCA_PLANO_CONTAS"));
    const QList<QWidget*> campos{rgFormaApuracao, cmbIndicadorSituacaoEspecial, edtDataSituacaoEspecial2,
                                 cmbIndicadorInicioPeriodo, cmbIndicadorTipoECF, edtCodigoSCP, edtQtdeSCP, cmbFormaTributacao,
                                 cmbFormaTributacaoPeriodoDetalhe, cmbQualificacaoPessoaJuridica,
                                 cmbFormaApuracaoEstimativaMensal, cmbEscrituracao, lkpCodQualificacaoEmp, lkpEstoqueFinal,
                                 cmbIndRecReceita, edtPatrimonioRemanescenteCasoCisao, cmbRastreamentoPlanoContas,
                                 chkMudancaPlanoContas};
    // The labels are created without text and named after their field, as in lbl_edtCodigoSCP.
    // traduz finds the text by that name, so a new field also needs an entry there or its label
    // stays empty.
    for (QWidget* w : campos) {
        auto* l = new QLabel(tbsGerais);
        l->setObjectName(QStringLiteral("lbl_") + w->objectName());
        f->addRow(l, w);
    }
    // The tab widget for the signatories and the partners sits below the form rows, in the same
    // scrolling column.
    pagGeraisIdentificacaoAssinantes = new QTabWidget(tbsGerais);
    pagGeraisIdentificacaoAssinantes->setObjectName(QStringLiteral("pagGeraisIdentificacaoAssinantes"));
    tbsIdentificacaoAssinantes = new QWidget;
    tbsY600 = new QWidget;
    pagGeraisIdentificacaoAssinantes->addTab(tbsIdentificacaoAssinantes, QString());
    pagGeraisIdentificacaoAssinantes->addTab(tbsY600, QString());
    v->addWidget(pagGeraisIdentificacaoAssinantes);
}

void TF_ApuracaoContabilDetalhe::criaAssinantes()
{
    auto* h = new QHBoxLayout(tbsIdentificacaoAssinantes);
    // Builds the group of one signatory and hands its widgets back through the pointer references.
    // Columns are formed from the prefix, so "ECF_CONTADOR" plus "_CRC" gives ECF_CONTADOR_CRC.
    // The suffix does the same for most object names; names that do not follow the pattern are
    // passed in full.
    const auto grupo = [&](const QString& nome, const QString& prefixo, const QString& sufixo, ui::EditDocumento*& doc,
                           ui::EditDados*& nomeEdt, ui::EditDados*& crc, ui::LookupDados*& uf, ui::DataDados*& validade,
                           ui::EditDados*& fone, ui::EditDados*& email, ui::LookupDados*& qualif, const QString& nomeUf,
                           const QString& nomeValidade, const QString& nomeQualif, const QString& campoQualif,
                           db::Dataset* listaQualif, QRadioButton*& resp, const QString& nomeResp) {
        auto* g = new QGroupBox(tbsIdentificacaoAssinantes);
        g->setObjectName(nome);
        auto* f = new QFormLayout(g);
        doc = campo<ui::EditDocumento>(g, ds_, QStringLiteral("edtCNPJ_CPF") + sufixo, prefixo + QStringLiteral("_CNPJ_CPF"));
        nomeEdt = campo<ui::EditDados>(g, ds_, QStringLiteral("edtNome") + sufixo, prefixo + QStringLiteral("_NOME"));
        crc = campo<ui::EditDados>(g, ds_, QStringLiteral("edtCRC") + sufixo, prefixo + QStringLiteral("_CRC"));
        // Both signatories, and the person responsible for the term, read the states from the same
        // list. The state's abbreviation serves as both key and displayed text.
        uf = lookup(nomeUf, prefixo + QStringLiteral("_CRC_UF"), Q_CONTADOR_UF, QStringLiteral("UF"), QStringLiteral("UF"));
        validade = campo<ui::DataDados>(g, ds_, nomeValidade, prefixo + QStringLiteral("_CRC_DATA"));
        fone = campo<ui::EditDados>(g, ds_, QStringLiteral("edtFone") + sufixo, prefixo + QStringLiteral("_FONE"));
        email = campo<ui::EditDados>(g, ds_, QStringLiteral("edtEmail") + sufixo, prefixo + QStringLiteral("_EMAIL"));
        qualif = lookup(nomeQualif, campoQualif, listaQualif, QStringLiteral("ID_ECF_COD_QUALIFICACAO"), QStringLiteral("CODIGO_DESC"));
        resp = new QRadioButton(g);
        resp->setObjectName(nomeResp);
        // Each button is the only one in its group box. With auto-exclusion on, a click could not
        // uncheck it, and the answer "none" would be out of reach once one had been chosen.
        resp->setAutoExclusive(false);
        const QStringList rotulos{"CNPJ/CPF", "Nome", "CRC", "UF", "Validade", "Fone", "e-mail", "Qualificação"};
        const QList<QWidget*> ws{doc, nomeEdt, crc, uf, validade, fone, email, qualif};
        // These labels also get their text in traduz, which derives it from the field name behind
        // "lbl_".
        for (int i = 0; i < ws.size(); ++i) {
            auto* l = new QLabel(g);
            l->setObjectName(QStringLiteral("lbl_") + ws[i]->objectName());
            f->addRow(l, ws[i]);
        }
        f->addRow(QString(), resp);
        h->addWidget(g);
    };
    grupo(QStringLiteral("gpbContador"), QStringLiteral("ECF_CONTADOR"), QString(), edtCNPJ_CPF, edtNome, edtCRC, lkpContadorUF,
          edtContadorValidadeCRC, edtFone, edtEmail, lkpCodQualificacaoCont, QStringLiteral("lkpContadorUF"),
          QStringLiteral("edtContadorValidadeCRC"), QStringLiteral("lkpCodQualificacaoCont"),
          QStringLiteral("ID_ECF_COD_QUALIFICACAO"), qryCodQualifContador, rdbRespAssinante1, QStringLiteral("rdbRespAssinante1"));
    grupo(QStringLiteral("gpbProcurador"), QStringLiteral("ECF_PROCURADOR"), QStringLiteral("_Procurador"), edtCNPJ_CPF_Procurador,
          edtNome_Procurador, edtCRC_Procurador, lpkProcuradorUFCRC, edtProcuradorValidadeCRC, edtFone_Procurador,
          edtEmail_Procurador, lkpCodQualificacaoProcurador, QStringLiteral("lpkProcuradorUFCRC"),
          QStringLiteral("edtProcuradorValidadeCRC"), QStringLiteral("lkpCodQualificacaoProcurador"),
          QStringLiteral("ID_ECF_PROC_COD_QUALIFICACAO"), qryCodQualifProcurador, rdbRespAssinante2,
          QStringLiteral("rdbRespAssinante2"));
    // "Responsável Legal": one of the two, or none.
    connect(rdbRespAssinante1, &QRadioButton::toggled, this, [this](bool m) { if (m) rdbRespAssinante2->setChecked(false); });
    // Each handler acts only on being checked. The unchecking it causes in the other button
    // arrives there with m false and ends, so the two cannot trigger each other endlessly.
    connect(rdbRespAssinante2, &QRadioButton::toggled, this, [this](bool m) { if (m) rdbRespAssinante1->setChecked(false); });
    // The pointer is captured by value, because the handler is called long after the loop variable
    // is gone.
    for (ui::EditDocumento* e : {edtCNPJ_CPF, edtCNPJ_CPF_Procurador}) e->aoSair = [this, e] { saidaDocumento(e); };
    // activated is sent for a choice made by the user, not for a value set by code. FormShow
    // therefore calls AjustaQualificacao itself after loading a closing.
    connect(lkpCodQualificacaoCont, &QComboBox::activated, this, [this] { AjustaQualificacao(true); });
    connect(lkpCodQualificacaoProcurador, &QComboBox::activated, this, [this] { AjustaQualificacao(false); });
}

ui::RadioGrupoDados* TF_ApuracaoContabilDetalhe::pergunta(QVBoxLayout* onde, const QString& coluna, const QString& titulo)
{
    // The parent is taken from the layout, so the layout must already be installed on a widget
    // when this is called.
    auto* g = campo<ui::RadioGrupoDados>(onde->parentWidget(), ds_, QStringLiteral("rdg") + coluna, coluna);
    g->setTitle(titulo);
    g->adicionaItem(tr("Sim"), QStringLiteral("S"));
    g->adicionaItem(tr("Não"), QStringLiteral("N"));
    g->defineColunas(2);
    // As wide as its title or its items, not the whole page.
    g->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    g->setMinimumWidth(228);
    onde->addWidget(g, 0, Qt::AlignLeft);
    // The groups are registered by column name, one per column. configuraCsll has to maintain its
    // entry by hand because it deletes and recreates its group.
    perguntas[coluna] = g;
    return g;
}

void TF_ApuracaoContabilDetalhe::criaQuestionario()
{
    auto* v = colunaRolavel(tbsQuestionario);
    QWidget* pai = v->parentWidget();
    // Adds a question to this page and returns its group. The results kept in members are those
    // other code needs to reach, for instance to disable them by year; some of these get a new
    // object name in place of "rdg" plus the column.
    const auto p = [&](const char* coluna, const QString& titulo) { return pergunta(v, QString::fromLatin1(coluna), titulo); };
    p("ECF_OPT_REFIS", tr("Optante pelo REFIS"));
    p("ECF_OPT_PAES", tr("Optante pelo PAES"));
    cxDBRadioOptRTT = p("ECF_OPT_EXT_RTT", tr("Optante pela extinção do RTT"));
    cxDBRadioOptRTT->setObjectName(QStringLiteral("cxDBRadioOptRTT"));
    lblCSLL = new QLabel(pai);
    lblCSLL->setObjectName(QStringLiteral("lblCSLL"));
    v->addWidget(lblCSLL);
    // This layout holds the place of the CSLL group among the questions. configuraCsll can delete
    // the group and add a new one without moving it to the end of the page.
    layoutCsll_ = new QVBoxLayout;
    v->addLayout(layoutCsll_);
    // A first version for the current year, so that the group exists before a closing is known. It
    // is replaced when a closing is edited or its start date changes.
    configuraCsll(RegrasApuracao::perguntaCsll(QDate::currentDate().year(), false));
    p("ECF_IND_ADM_FUN_CLU", tr("Administradora de Fundos e Clubes de Investimento"));
    p("ECF_IND_PART_CONS", tr("Participações em Consórcios de Empresas"));
    p("ECF_IND_OP_EXT", tr("Operações com o Exterior"));
    p("ECF_IND_PART_EXT", tr("Participações no Exterior"));
    p("ECF_IND_ATIV_EXT", tr("Atividades no Exterior"));
    p("ECF_IND_ATIV_RURAL", tr("Atividade Rural"));
    p("ECF_IND_DOA_ELEIT", tr("Doações a Campanhas Eleitorais"));
    p("ECF_IND_COM_EXP", tr("Comercial Exportadora"));
    p("ECF_IND_CAP_INF", tr("Componentes e Bens de Informática"));
    p("ECF_IND_POLO_AM", tr("Polo Industrial de Manaus e Amazônia Ocidental"));
    p("ECF_IND_ZON_EXP", tr("Zonas de Processamento de Exportação"));
    p("ECF_IND_OP_VINC", tr("Operações com Pessoa Vinculada / Interposta Pessoa / País com Tributação Favorecida"));
    p("ECF_IND_PJ_ENQUAD", tr("PJ Enquadrada nos artigos 48 ou 49 da IN RFB nº 1.312/2012"));
    p("ECF_IND_FIN", tr("Financeiras"));
    p("ECF_IND_RED_ISEN", tr("Isenção e Redução do Imposto"));
    p("ECF_IND_PART_COLIG", tr("Participações Coligadas ou Controladas"));
    p("ECF_IND_REC_EXT", tr("Recebimentos do Exterior ou de Não Residentes"));
    p("ECF_IND_VEND_EXP", tr("Vendas a Comercial Exportadora com Fim Específico de Exportação"));
    p("ECF_IND_PGTO_EXT", tr("Pagamentos ao Exterior ou a Não Residentes"));
    p("ECF_IND_ECOM_TI", tr("Comércio Eletrônico e Tecnologia da Informação"));
    p("ECF_IND_ROY_REC", tr("Royalties Recebidos do Brasil e do Exterior"));
    p("ECF_IND_ROY_PAG", tr("Royalties Pagos a Beneficiários do Brasil e do Exterior"));
    p("ECF_IND_REND_SERV", tr("Rendimentos Relativos a Serviços, Juros e Dividendos Recebidos do Brasil e do Exterior"));
    p("ECF_IND_AREA_COM", tr("Áreas de Livre Comércio"));
    p("ECF_IND_INOV_TEC", tr("Inovação Tecnológica e Desenvolvimento Tecnológico"));
    cxDBRadioDifFCont = p("ECF_DIF_FCONT", tr("Existe diferenças entre a contabilidade societária e FCONT"));
    cxDBRadioDifFCont->setObjectName(QStringLiteral("cxDBRadioDifFCont"));
    lblPJHab = new QLabel(pai);
    lblPJHab->setObjectName(QStringLiteral("lblPJHab"));
    lblPJHab2 = new QLabel(pai);
    lblPJHab2->setObjectName(QStringLiteral("lblPJHab2"));
    v->addWidget(lblPJHab);
    v->addWidget(lblPJHab2);
    cxDBRadioPJHab = p("ECF_IND_PJ_HAB", QString());
    cxDBRadioPJHab->setObjectName(QStringLiteral("cxDBRadioPJHab"));
    p("ECF_IND_LUC_EXP", tr("Lucro da Exploração"));
    rdgECF_IND_DEREX = p("ECF_IND_DEREX", tr("DEREX"));
    rdgECF_IND_DEREX->setObjectName(QStringLiteral("rdgECF_IND_DEREX"));
    p("ECF_IND_PAIS_A_PAIS", tr("Entidade Integrante de Grupo Multinacional"));
    rdgECF_IND_PR_TRANSF = p("ECF_IND_PR_TRANSF", tr("Opção pelas novas regras de preços de transferência no ano-calendário 2023"));
    rdgECF_IND_PR_TRANSF->setObjectName(QStringLiteral("rdgECF_IND_PR_TRANSF"));
    v->addStretch(1);

    auto* w = colunaRolavel(tbsInformacoesPrograma);
    const QStringList titulos{"REPES", "RECAP", "PADIS", "REIDI", "RECINE", "RETID",
                              tr("Habilita para outros tipos de benefícios fiscais"), tr("Óleo Bunker"), "REPORTO",
                              "RET - II", "RET - PMCMV", "RET - EEI", "EBAS", tr("REPETRO - Industrialização"),
                              tr("REPETRO - Nacional"), tr("REPETRO - Permanente"), tr("REPETRO - Temporário")};
    // Titles and flags are paired by position, so the title list has to follow the order of
    // flagsProgramas() and must be at least as long.
    const QStringList& flags = RegrasApuracao::flagsProgramas();
    for (int i = 0; i < flags.size(); ++i) {
        // This question gets a separate label and both are kept in members, because FormShow shows
        // or hides the pair according to the ECF version.
        if (flags[i] == QLatin1String("IND_OUTROS")) {
            Lbl_Outros = new QLabel(titulos[i], w->parentWidget());
            Lbl_Outros->setObjectName(QStringLiteral("Lbl_Outros"));
            w->addWidget(Lbl_Outros);
            RdG_IND_OUTROS = pergunta(w, flags[i], QString());
            RdG_IND_OUTROS->setObjectName(QStringLiteral("RdG_IND_OUTROS"));
        } else {
            pergunta(w, flags[i], titulos[i]);
        }
    }
    w->addStretch(1);
}

void TF_ApuracaoContabilDetalhe::criaFechamento()
{
    auto* v = colunaRolavel(tbsFechamento);
    QWidget* pai = v->parentWidget();
    auto* linha = new QHBoxLayout;
    edtDataFechamento = campo<ui::DataDados>(pai, ds_, QStringLiteral("edtDataFechamento"), QStringLiteral("DATA_FECHAMENTO"));
    edtUsuarioFechamento = campo<ui::EditDados>(pai, ds_, QStringLiteral("edtUsuarioFechamento"), QStringLiteral("USUARIO_FECHAMENTO"));
    for (QWidget* w : {static_cast<QWidget*>(edtDataFechamento), static_cast<QWidget*>(edtUsuarioFechamento)}) {
        w->setProperty(SOMENTE_LEITURA, true);
        ui::HabilitaCampo(w, false);
    }
    B_ImprimirApuracao = new QToolButton(pai);
    B_ImprimirApuracao->setObjectName(QStringLiteral("B_ImprimirApuracao"));
    connect(B_ImprimirApuracao, &QToolButton::clicked, this, [this] { ui::executaProtegido([this] { B_ImprimirApuracaoClick(); }); });
    auto* lf = new QLabel(pai);
    lf->setObjectName(QStringLiteral("lblDataFechamento"));
    auto* lu = new QLabel(pai);
    lu->setObjectName(QStringLiteral("lblUsuarioFechamento"));
    linha->addWidget(lf);
    linha->addWidget(edtDataFechamento);
    linha->addWidget(lu);
    linha->addWidget(edtUsuarioFechamento);
    linha->addWidget(B_ImprimirApuracao);
    linha->addStretch(1);
    v->addLayout(linha);

    GpB_ECD = new QGroupBox(pai);
    GpB_ECD->setObjectName(QStringLiteral("GpB_ECD"));
    auto* ecd = new QVBoxLayout(GpB_ECD);
    auto* fe = new QFormLayout;
    ecd->addLayout(fe);
    txtVersaoECD = new QLabel(GpB_ECD);
    txtVersaoECD->setObjectName(QStringLiteral("txtVersaoECD"));
    // A plain edit that is not bound to a column: the path is not part of the closing, and
    // FormShow empties it each time. It must exist before criaGeracao, which places it in the
    // layout.
    edtCaminhoECD = new QLineEdit(GpB_ECD);
    edtCaminhoECD->setObjectName(QStringLiteral("edtCaminhoECD"));
    rdgRetificadoraECD = campo<ui::RadioGrupoDados>(GpB_ECD, ds_, QStringLiteral("rdgRetificadoraECD"),
                                                    QStringLiteral("ECD_FINALIDADE_ESCRITURACAO"));
    // The stored values are 0 and 1. AjustaFinalidadeECD shows the panel with the term and its
    // responsible person for 1 only.
    rdgRetificadoraECD->adicionaItem(tr("Original"), 0);
    rdgRetificadoraECD->adicionaItem(tr("Substituta"), 1);
    fe->addRow(tr("Versão"), txtVersaoECD);
    ecd->addWidget(rdgRetificadoraECD);
    pnlECDRespTermo = new QWidget(GpB_ECD);
    pnlECDRespTermo->setObjectName(QStringLiteral("pnlECDRespTermo"));
    auto* ft = new QFormLayout(pnlECDRespTermo);
    edtHashSubstituida = campo<ui::EditDados>(pnlECDRespTermo, ds_, QStringLiteral("edtHashSubstituida"),
                                              QStringLiteral("ECD_HASH_ESCRITU_SUBSTITUIDA"));
    edtNomeArquivo = campo<ui::EditDados>(pnlECDRespTermo, ds_, QStringLiteral("edtNomeArquivo"), QStringLiteral("ECD_NOME_ARQUIVO_RTF"));
    edtNomeArquivo->setProperty(SOMENTE_LEITURA, true);
    ui::HabilitaCampo(edtNomeArquivo, false); // filled by the term's button only: always read-only
    edtNomeArquivo->setReadOnly(true);
    btnBuscarTermo = new QToolButton(pnlECDRespTermo);
    btnBuscarTermo->setObjectName(QStringLiteral("btnBuscarTermo"));
    btnExcluirTermo = new QToolButton(pnlECDRespTermo);
    btnExcluirTermo->setObjectName(QStringLiteral("btnExcluirTermo"));
    connect(btnBuscarTermo, &QToolButton::clicked, this, [this] { ui::executaProtegido([this] { btnBuscarTermoClick(); }); });
    connect(btnExcluirTermo, &QToolButton::clicked, this, [this] { ui::executaProtegido([this] { btnExcluirTermoClick(); }); });
    auto* termo = new QHBoxLayout;
    termo->addWidget(edtNomeArquivo, 1);
    termo->addWidget(btnBuscarTermo);
    termo->addWidget(btnExcluirTermo);
    cmbMotivoSubstituicao = lookup(QStringLiteral("cmbMotivoSubstituicao"), QStringLiteral("CODIGO_MOTIVO_SUBSTITUICAO"),
                                   qryMotivoSubstituicao, QStringLiteral("CODIGO_MOTIVO"), QStringLiteral("DESCRICAO"));
    // Common start of the column names for this person: R plus "_CRC_UF" gives
    // ECD_RESP_TERMO_CRC_UF.
    const QString R = QStringLiteral("ECD_RESP_TERMO");
    edtCPFRespTermo = campo<ui::EditDocumento>(pnlECDRespTermo, ds_, QStringLiteral("edtCPFRespTermo"), R + QStringLiteral("_CNPJ_CPF"));
    edtNomeRespTermo = campo<ui::EditDados>(pnlECDRespTermo, ds_, QStringLiteral("edtNomeRespTermo"), R + QStringLiteral("_NOME"));
    edtCRCRespTermo = campo<ui::EditDados>(pnlECDRespTermo, ds_, QStringLiteral("edtCRCRespTermo"), R + QStringLiteral("_CRC"));
    edtFoneRespTermo = campo<ui::EditDados>(pnlECDRespTermo, ds_, QStringLiteral("edtFoneRespTermo"), R + QStringLiteral("_FONE"));
    edtEmailRespTermo = campo<ui::EditDados>(pnlECDRespTermo, ds_, QStringLiteral("edtEmailRespTermo"), R + QStringLiteral("_EMAIL"));
    lkpUFRespTermo = lookup(QStringLiteral("lkpUFRespTermo"), R + QStringLiteral("_CRC_UF"), Q_CONTADOR_UF, QStringLiteral("UF"),
                            QStringLiteral("UF"));
    edtValidadeRespTermo = campo<ui::DataDados>(pnlECDRespTermo, ds_, QStringLiteral("edtValidadeRespTermo"), R + QStringLiteral("_CRC_DATA"));
    dblkpQualificacaoResponsavelTermo = lookup(QStringLiteral("dblkpQualificacaoResponsavelTermo"),
                                               QStringLiteral("ID_ECD_RESP_TERMO_COD_QUALIF"), qryCodQualifRespTermo,
                                               QStringLiteral("ID_ECF_COD_QUALIFICACAO"), QStringLiteral("CODIGO_DESC"));
    edtCPFRespTermo->aoSair = [this] { saidaDocumento(edtCPFRespTermo); };
    connect(dblkpQualificacaoResponsavelTermo, &QComboBox::activated, this, [this] { AjustaQualificacao(true); });
    ft->addRow(tr("Hash da Escrituração Substituída"), edtHashSubstituida);
    ft->addRow(tr("Termo de Verificação para Fins de Substituição"), termo);
    ft->addRow(tr("Motivo da Substituição"), cmbMotivoSubstituicao);
    auto* resp = new QGroupBox(tr("Responsável pelo Termo"), pnlECDRespTermo);
    auto* fr = new QFormLayout(resp);
    fr->addRow(tr("CNPJ/CPF"), edtCPFRespTermo);
    fr->addRow(tr("Nome"), edtNomeRespTermo);
    fr->addRow(tr("CRC"), edtCRCRespTermo);
    fr->addRow(tr("Fone"), edtFoneRespTermo);
    fr->addRow(tr("e-mail"), edtEmailRespTermo);
    fr->addRow(tr("UF"), lkpUFRespTermo);
    fr->addRow(tr("Validade"), edtValidadeRespTermo);
    fr->addRow(tr("Qualificação"), dblkpQualificacaoResponsavelTermo);
    ft->addRow(resp);
    ecd->addWidget(pnlECDRespTermo);
    auto* ge = new QFormLayout;
    ecd->addLayout(ge);
    // criaGeracao reads GpB_ECD and edtCaminhoECD from the members, so both have been created by
    // now. The same holds for the ECF call further down.
    criaGeracao(ArquivoSped::ECD, ge);
    v->addWidget(GpB_ECD);

    GpB_ECF = new QGroupBox(pai);
    GpB_ECF->setObjectName(QStringLiteral("GpB_ECF"));
    auto* ff = new QFormLayout(GpB_ECF);
    txtVersaoECF = new QLabel(GpB_ECF);
    txtVersaoECF->setObjectName(QStringLiteral("txtVersaoECF"));
    edtCaminhoECF = new QLineEdit(GpB_ECF);
    edtCaminhoECF->setObjectName(QStringLiteral("edtCaminhoECF"));
    edtJustificativaECFDiferenca = campo<ui::EditDados>(GpB_ECF, ds_, QStringLiteral("edtJustificativaECFDiferenca"),
                                                        QStringLiteral("ECF_JUSTITICATIVA_DIFERENCA"));
    edtJustificativaECFDiferenca->setProperty(SOMENTE_LEITURA, true); // keeps its state whatever the closing's
    // This group is not bound to the row: the choice lives in the form alone. Its items start
    // without text, and traduz names them by index. The first is checked so that a choice exists
    // from the start.
    rdgRetificadoraECF = new ui::RadioGrupoDados(QString(), GpB_ECF);
    rdgRetificadoraECF->setObjectName(QStringLiteral("rdgRetificadoraECF"));
    rdgRetificadoraECF->adicionaItem(QString(), QStringLiteral("A"));
    rdgRetificadoraECF->adicionaItem(QString(), QStringLiteral("T"));
    rdgRetificadoraECF->adicionaItem(QString(), QVariant());
    rdgRetificadoraECF->item(0)->setChecked(true);
    ff->addRow(tr("Versão"), txtVersaoECF);
    ff->addRow(rdgRetificadoraECF);
    ff->addRow(tr("Justificativa Diferênça ECF x ECD"), edtJustificativaECFDiferenca);
    criaGeracao(ArquivoSped::ECF, ff);
    v->addWidget(GpB_ECF);
    v->addStretch(1);
    // The generator knows the form only through these callbacks. They capture the form, which is
    // possible because the form owns geracao_ and so the generator does not outlive it.
    GeracaoArquivos::Tela tela;
    tela.janela = this;
    tela.grava = [this] { Grava(); };
    tela.focaCaminho = [this](ArquivoSped t) {
        // The focus is moved only to a field that can take it; on a page that is not showing
        // nothing happens.
        QLineEdit* e = t == ArquivoSped::ECD ? edtCaminhoECD : edtCaminhoECF;
        if (e->isEnabled() && e->isVisible()) e->setFocus();
    };
    tela.mostraMensagem = [this](bool ativa, const QString& t) { mostraMensagem(ativa, t); };
    tela.gravaArquivo = [this](ArquivoSped t) { t == ArquivoSped::ECD ? GravaArquivoECD() : GravaArquivoECF(); };
    tela.ocupado = [this](bool sim) {
        // Override cursors are stacked by Qt, so each call with true needs exactly one call with
        // false, on failure as well, or the wait cursor stays.
        btnExportarECF->setEnabled(!sim);
        if (sim) QApplication::setOverrideCursor(Qt::WaitCursor);
        else QApplication::restoreOverrideCursor();
    };
    geracao_ = std::make_unique<GeracaoArquivos>(ds_, std::move(tela));
}

// The rows both file groups share: the path and its chooser (also F3 in the
// edit), who generated the file when, and the buttons.
void TF_ApuracaoContabilDetalhe::criaGeracao(ArquivoSped tipo, QFormLayout* f)
{
    // The same code serves both files. The suffix completes object names and column names, and the
    // conditional assignments at the end put the new widgets into the members of the right file.
    const bool ecd = tipo == ArquivoSped::ECD;
    QGroupBox* grupo = ecd ? GpB_ECD : GpB_ECF;
    const QString sufixo = ecd ? QStringLiteral("ECD") : QStringLiteral("ECF");
    QLineEdit* caminho = ecd ? edtCaminhoECD : edtCaminhoECF;
    // The suffix may be held by reference because this helper is called only while the method
    // runs. The click handler lives longer and therefore keeps its own copy of acao.
    const auto botao = [this, grupo, &sufixo](const QString& nome, const std::function<void()>& acao) {
        auto* b = new QToolButton(grupo);
        b->setObjectName(nome + sufixo);
        connect(b, &QToolButton::clicked, this, [acao] { ui::executaProtegido(acao); });
        return b;
    };
    const auto rotulo = [grupo, &sufixo](const QString& nome) {
        auto* l = new QLabel(grupo);
        l->setObjectName(nome + sufixo);
        return l;
    };
    QToolButton* escolhe = botao(QStringLiteral("btnCaminho"), [this, tipo] { btnCaminhoClick(tipo); });
    QToolButton* gera = botao(QStringLiteral("btnGerar"), [this, ecd] { ecd ? btnGerarECDClick() : btnGerarECFClick(); });
    QToolButton* exporta = botao(QStringLiteral("btnExportar"), [this, tipo] { btnExportarClick(tipo); });
    // The columns follow the file type: USUARIO_ECD and ULTIMA_DATA_GERACAO_ECD for one, the same
    // names ending in ECF for the other.
    auto* usuario = campo<ui::EditDados>(grupo, ds_, QStringLiteral("edtUsuario") + sufixo, QStringLiteral("USUARIO_") + sufixo);
    auto* data = campo<ui::DataDados>(grupo, ds_, QStringLiteral("edtUltimaDataGeracao") + sufixo,
                                      QStringLiteral("ULTIMA_DATA_GERACAO_") + sufixo);
    // Both values are display only, so they are marked to stay disabled when AtivaDesativaCampos
    // opens the other fields.
    for (QWidget* w : {static_cast<QWidget*>(usuario), static_cast<QWidget*>(data)}) {
        w->setProperty(SOMENTE_LEITURA, true);
        ui::HabilitaCampo(w, false);
    }
    data->setMaximumWidth(120);
    usuario->setMaximumWidth(240);
    // The form's eventFilter then sees the key presses of this field and opens the file chooser on
    // F3.
    caminho->installEventFilter(this);
    auto* linha = new QHBoxLayout;
    linha->addWidget(caminho, 1);
    linha->addWidget(escolhe);
    f->addRow(rotulo(QStringLiteral("lblCaminho")), linha);
    f->addRow(rotulo(QStringLiteral("lblUltimaDataGeracao")), data);
    f->addRow(rotulo(QStringLiteral("lblUsuario")), usuario);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(gera);
    botoes->addWidget(exporta);
    f->addRow(botoes);
    (ecd ? btnCaminhoECD : btnCaminhoECF) = escolhe;
    (ecd ? btnGerarECD : btnGerarECF) = gera;
    (ecd ? btnExportarECD : btnExportarECF) = exporta;
    (ecd ? edtUsuarioECD : edtUsuarioECF) = usuario;
    (ecd ? edtUltimaDataGeracaoECD : edtUltimaDataGeracaoECF) = data;
}

void TF_ApuracaoContabilDetalhe::GravaArquivoECD()
{
    // Reached through the generator's gravaArquivo callback and not straight from a button. It
    // takes the key from the row and the path from the edit as they are at that moment.
    ecd::GravaArquivoECD(qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))), edtCaminhoECD->text());
}

void TF_ApuracaoContabilDetalhe::GravaArquivoECF()
{
    ecf::GravaArquivoECF(qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))), edtCaminhoECF->text());
}

void TF_ApuracaoContabilDetalhe::btnCaminhoClick(ArquivoSped tipo)
{
    const QString escolhido = geracao_->escolheCaminho(tipo);
    // An empty result keeps the path that was there before.
    if (!escolhido.isEmpty()) (tipo == ArquivoSped::ECD ? edtCaminhoECD : edtCaminhoECF)->setText(escolhido);
}

void TF_ApuracaoContabilDetalhe::btnGerarECDClick()
{
    ExecutaOnExit();
    // The ECD generator gets the version as shown on the screen, which carregaVersoes wrote there,
    // and the index of the marked purpose.
    geracao_->geraEcd(edtCaminhoECD->text(), txtVersaoECD->text(), rdgRetificadoraECD->indiceMarcado());
}

void TF_ApuracaoContabilDetalhe::btnGerarECFClick()
{
    ExecutaOnExit();
    // The ECF generator is told only whether a purpose is marked at all, not which one.
    geracao_->geraEcf(edtCaminhoECF->text(), rdgRetificadoraECF->indiceMarcado() >= 0);
}

void TF_ApuracaoContabilDetalhe::btnExportarClick(ArquivoSped tipo)
{
    geracao_->exporta(tipo, (tipo == ArquivoSped::ECD ? edtCaminhoECD : edtCaminhoECF)->text());
}

void TF_ApuracaoContabilDetalhe::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    traduz();
}

void TF_ApuracaoContabilDetalhe::traduz()
{
    setWindowTitle(tr("Apuração Contábil Detalhe"));
    // Rebuilt on each call so that tr() uses the language now in force. The keys are object names,
    // so renaming a label in one of the cria methods means renaming it here too.
    const std::map<QString, QString> rotulos{
        {"lblApuracao", tr("Apuração")}, {"lblEmpresa", tr("Empresa")}, {"lblDataInicial", tr("Data Inicial")},
        {"lblDataFinal", tr("Data Final")}, {"lblDataCriacao", tr("Data Criação")}, {"lblUsuario", tr("Usuário")},
        {"lblDataFechamento", tr("Data Fechamento")}, {"lblUsuarioFechamento", tr("Usuário")},
        {"lbl_rgFormaApuracao", tr("Forma Apuração Exercício")},
        {"lbl_cmbIndicadorSituacaoEspecial", tr("Indicador de Situação Especial")},
        {"lbl_edtDataSituacaoEspecial2", tr("Data Sit. Especial")},
        {"lbl_cmbIndicadorInicioPeriodo", tr("Indicador do Início do Período")},
        {"lbl_cmbIndicadorTipoECF", tr("Indicador do Tipo da ECD/ECF")}, {"lbl_edtCodigoSCP", tr("Código SCP")},
        {"lbl_edtQtdeSCP", tr("Qtd de SCP")}, {"lbl_cmbFormaTributacao", tr("Forma Tributação")},
        {"lbl_cmbFormaTributacaoPeriodoDetalhe", tr("Forma Tributação no Período (Detalhe)")},
        {"lbl_cmbQualificacaoPessoaJuridica", tr("Qualificação da Pessoa Jurídica")},
        {"lbl_cmbFormaApuracaoEstimativaMensal", tr("Forma de Apuração da Estimativa Mensal")},
        {"lbl_cmbEscrituracao", tr("Escrituração")}, {"lbl_lkpCodQualificacaoEmp", tr("Cód. Qualificação do Assinante")},
        {"lbl_lkpEstoqueFinal", tr("Método de Avaliação do Estoque Final")},
        {"lbl_cmbIndRecReceita", tr("Critério Reconhecimento das Receitas (Lucro Presumido)")},
        {"lbl_edtPatrimonioRemanescenteCasoCisao", tr("Patrimônio Remanescente em Caso de Cisão (%)")},
        {"lbl_cmbRastreamentoPlanoContas", tr("Código Rastreamento Plano Contas Referencial ")},
        {"lbl_chkMudancaPlanoContas", tr("Houve Mudança Plano de Contas")}};
    // Labels that match neither map keep the text they already have, such as those created with a
    // title directly.
    for (QLabel* l : findChildren<QLabel*>()) {
        const QString n = l->objectName();
        if (auto it = rotulos.find(n); it != rotulos.end()) {
            l->setText(it->second);
            continue;
        }
        // This map can be static because it holds untranslated source texts; tr() is applied to
        // the entry each time it is used.
        static const std::map<QString, const char*> assinante{
            {"edtCNPJ_CPF", "CNPJ/CPF"}, {"edtNome", "Nome"}, {"edtCRC", "CRC"}, {"lkpContadorUF", "UF"},
            {"lpkProcuradorUFCRC", "UF"}, {"edtContadorValidadeCRC", "Validade"}, {"edtProcuradorValidadeCRC", "Validade"},
            {"edtFone", "Fone"}, {"edtEmail", "e-mail"}, {"lkpCodQualificacaoCont", "Qualificação"},
            {"lkpCodQualificacaoProcurador", "Qualificação"}};
        // Drops "lbl_" and the attorney's suffix so both signatories share the entries.
        // "lbl_edtCRC_Procurador" becomes "edtCRC_Procurador" and then "edtCRC", which gives
        // "CRC". "lkpCodQualificacaoProcurador" has no underscore before the word, stays whole and
        // therefore has an entry of its own. The prefix is tested below, since mid(4) cuts any
        // name.
        QString base = n.mid(4);
        base.remove(QStringLiteral("_Procurador"));
        if (auto it = assinante.find(base); n.startsWith(QLatin1String("lbl_")) && it != assinante.end())
            l->setText(tr(it->second));
    }
    for (QWidget* w : {static_cast<QWidget*>(lkpContadorUF), static_cast<QWidget*>(lpkProcuradorUFCRC)})
        w->setToolTip(tr("UF que expediu o CRC"));
    edtContadorValidadeCRC->setToolTip(tr("Data de Validade do CRC do contador"));
    edtProcuradorValidadeCRC->setToolTip(tr("Data de Validade do CRC do contador"));
    rdbRespAssinante1->setText(tr("Responsável Legal"));
    rdbRespAssinante2->setText(tr("Responsável Legal"));
    // The group boxes are local to criaAssinantes and not kept in members, so they are found by
    // name.
    if (auto* g = findChild<QGroupBox*>(QStringLiteral("gpbContador"))) g->setTitle(tr("Contador"));
    if (auto* g = findChild<QGroupBox*>(QStringLiteral("gpbProcurador"))) g->setTitle(tr("Procurador / Diretor"));
    GpB_ApuracaoConsolidada->setTitle(tr("  Apuração Consolidada por CNPJ e Inscrição Estadual"));
    PageControl1->setTabText(0, tr("Parâmetros"));
    PageControl1->setTabText(1, tr("Fechamento"));
    const QStringList paginas{tr("Gerais"), tr("Consolidação"), tr("Lançamentos Extemporâneos"), tr("Questionário"),
                              tr("Identificação dos Tipos de Programa"), tr("IRPJ e CSLL")};
    // The titles are assigned by index and must follow the order in which the constructor added
    // the pages. Hiding a page does not shift the indexes, because a hidden tab keeps its place.
    for (int i = 0; i < paginas.size(); ++i) PageControl2->setTabText(i, paginas[i]);
    pagGeraisIdentificacaoAssinantes->setTabText(0, tr("Identificação dos Assinantes da Escrituração"));
    pagGeraisIdentificacaoAssinantes->setTabText(
        1, tr("Y600 - Identificação e Remuneração de Sócios, Titulares, Dirigentes e Conselheiros"));
    lblPJHab->setText(RegrasApuracao::rotuloPJHab());
    lblPJHab2->setText(RegrasApuracao::rotuloPJHab2());
    rgFormaApuracao->defineTextoItem(0, tr("Anual"));
    rgFormaApuracao->defineTextoItem(1, tr("Trimestral"));
    rdgRetificadoraECD->setTitle(tr("Finalidade Escrituração"));
    GpB_ECD->setTitle(tr("ECD"));
    GpB_ECF->setTitle(tr("ECF"));
    btnBuscarTermo->setText(tr("..."));
    btnBuscarTermo->setToolTip(tr("Anexar o termo"));
    btnExcluirTermo->setText(tr("X"));
    btnExcluirTermo->setToolTip(tr("Excluir o termo anexado"));
    // The button's text depends on the state of the closing, so a change of language has to choose
    // it again from apFechada.
    B_ImprimirApuracao->setText(apFechada ? tr("Reabrir") : tr("Fechar"));
    traduzY600();
    traduzConsolidacao();
    traduzExtemporaneos();
    rdgRetificadoraECF->setTitle(tr("Finalidade Escrituração"));
    rdgRetificadoraECF->defineTextoItem(0, tr("ECF Original"));
    rdgRetificadoraECF->defineTextoItem(1, tr("ECF Retificadora"));
    rdgRetificadoraECF->defineTextoItem(2, tr("ECF original com mudança de forma de tributação"));
    for (const QString& s : {QStringLiteral("ECD"), QStringLiteral("ECF")}) {
        findChild<QLabel*>(QStringLiteral("lblCaminho") + s)->setText(tr("Caminho"));
        findChild<QLabel*>(QStringLiteral("lblUltimaDataGeracao") + s)->setText(tr("Última Data Geração"));
        findChild<QLabel*>(QStringLiteral("lblUsuario") + s)->setText(tr("Usuário"));
    }
    for (QToolButton* b : {btnCaminhoECD, btnCaminhoECF}) {
        b->setText(tr("..."));
        b->setToolTip(tr("Escolher o arquivo (F3)"));
    }
    for (QToolButton* b : {btnGerarECD, btnGerarECF}) b->setText(tr("Gerar"));
    for (QToolButton* b : {btnExportarECD, btnExportarECF}) b->setText(tr("Exportar"));
}

bool TF_ApuracaoContabilDetalhe::editando() const
{
    return ds_.editando();
}

// A closed dataset reads as an empty text, so the rules can compare values without testing the
// state first.
QString TF_ApuracaoContabilDetalhe::texto(const QString& c) const { return ds_.ativo() ? ds_.texto(c) : QString(); }

void TF_ApuracaoContabilDetalhe::limpa(const QString& c)
{
    // Outside edit mode the row is left alone, so the rules can run on a closing that is merely
    // being viewed. A column that is already null is not written again.
    if (editando() && !ds_.nulo(c)) ds_.limpaValor(c);
}

void TF_ApuracaoContabilDetalhe::configuraCsll(const PerguntaCsll& p)
{
    lblCSLL->setText(p.rotulo);
    // The previous group is removed from the layout, from perguntas and from memory, in that
    // order, so that the map does not keep a pointer to a deleted widget. On the first call there
    // is nothing to remove.
    if (cxDBRadioCSLL) {
        layoutCsll_->removeWidget(cxDBRadioCSLL);
        perguntas.erase(QStringLiteral("ECF_IND_ALIQ_CSLL"));
        delete cxDBRadioCSLL;
    }
    // The new group belongs to the widget that carries the layout; the label's parent stands in
    // when the layout reports none.
    cxDBRadioCSLL = new ui::RadioGrupoDados(QString(), layoutCsll_->parentWidget() ? layoutCsll_->parentWidget() : lblCSLL->parentWidget());
    cxDBRadioCSLL->setObjectName(QStringLiteral("cxDBRadioCSLL"));
    // Texts and values are paired by index, so valores needs an entry for each text in itens.
    for (int i = 0; i < p.itens.size(); ++i) cxDBRadioCSLL->adicionaItem(p.itens[i], p.valores[i]);
    cxDBRadioCSLL->setFixedWidth(p.largura * 2);
    cxDBRadioCSLL->defineColunas(p.colunas);
    cxDBRadioCSLL->vincula(&ds_, QStringLiteral("ECF_IND_ALIQ_CSLL"));
    layoutCsll_->addWidget(cxDBRadioCSLL);
    perguntas[QStringLiteral("ECF_IND_ALIQ_CSLL")] = cxDBRadioCSLL;
    // A group made while the form is showing has missed the last AtivaDesativaCampos, so it takes
    // the lock from apFechada here. When the form is hidden, FormShow sets the state later.
    if (isVisible()) cxDBRadioCSLL->setEnabled(!apFechada);
}

ContextoGravacao TF_ApuracaoContabilDetalhe::contextoGravacao() const
{
    // Collects what the storing rules need from the form and cannot read from the row: the two
    // radio buttons, the codes behind the chosen qualifications, the ECD version and a way to move
    // the focus.
    ContextoGravacao c;
    c.respLegalContador = rdbRespAssinante1->isChecked();
    c.respLegalProcurador = rdbRespAssinante2->isChecked();
    // Turns the id stored in a column into the CODIGO of the matching list row. If the list has a
    // row with id 7 and code 900, an id of 7 gives 900. A closed dataset, a null id, an id of 0 or
    // less and an id missing from the list all give an empty value.
    const auto escolhido = [this](db::Dataset* l, const QString& campoId) -> QVariant {
        if (!ds_.ativo() || !l->ativo()) return {};
        const QVariant id = ds_.valor(campoId);
        if (id.isNull() || id.toDouble() <= 0) return {};
        for (int i = 0; i < l->quantidade(); ++i)
            if (l->valorNaLinha(i, l->indiceCampo(QStringLiteral("ID_ECF_COD_QUALIFICACAO"))).toDouble() == id.toDouble())
                return l->valorNaLinha(i, l->indiceCampo(QStringLiteral("CODIGO")));
        return {};
    };
    c.qualifContador = escolhido(qryCodQualifContador, QStringLiteral("ID_ECF_COD_QUALIFICACAO"));
    c.qualifProcurador = escolhido(qryCodQualifProcurador, QStringLiteral("ID_ECF_PROC_COD_QUALIFICACAO"));
    c.qualifRespTermo = escolhido(qryCodQualifRespTermo, QStringLiteral("ID_ECD_RESP_TERMO_COD_QUALIF"));
    c.versaoEcd = versaoECD;
    // The rules can ask for the focus without knowing the form. The check avoids focusing a combo
    // that is hidden on another page or locked.
    c.focaEstimativaMensal = [this] {
        if (cmbFormaApuracaoEstimativaMensal->isVisible() && cmbFormaApuracaoEstimativaMensal->isEnabled())
            cmbFormaApuracaoEstimativaMensal->setFocus();
    };
    return c;
}

bool TF_ApuracaoContabilDetalhe::ExisteApuracaoAnterior() const
{
    // Looks back from the first day of the closing; ExisteApuracaoPosterior looks ahead from the
    // last one. Both pass the closing's own key along.
    return RegrasApuracao::ExisteApuracaoAnterior(ds_.numero(QStringLiteral("CODIGO_EMPRESA")),
                                                  ds_.data(QStringLiteral("DATA_INICIAL")),
                                                  qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))));
}

bool TF_ApuracaoContabilDetalhe::ExisteApuracaoPosterior() const
{
    return RegrasApuracao::ExisteApuracaoPosterior(ds_.numero(QStringLiteral("CODIGO_EMPRESA")),
                                                   ds_.data(QStringLiteral("DATA_FINAL")),
                                                   qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))));
}

void TF_ApuracaoContabilDetalhe::carregaVersoes()
{
    // Cleared first, so that a closing without a valid start date shows no version instead of the
    // one of the closing before it.
    versaoECD.clear();
    versaoECF.clear();
    const QDate inicio = ds_.data(QStringLiteral("DATA_INICIAL"));
    if (inicio.isValid()) {
        versaoECD = RegrasApuracao::versaoEcd(inicio);
        // The ECF version depends on the special situation as well as on the date, while the ECD
        // version takes the date alone.
        versaoECF = RegrasApuracao::versaoEcf(inicio, qint64(ds_.numero(QStringLiteral("ECF_SIT_ESPECIAL"))));
    }
    txtVersaoECD->setText(versaoECD);
    txtVersaoECF->setText(versaoECF);
}

void TF_ApuracaoContabilDetalhe::reabreListasVersao()
{
    // versaoECF has to be current here, which is why the callers run carregaVersoes first. Each
    // list is closed, given the version and opened again; the combos reload last, once the new
    // rows are there.
    for (db::Dataset* d : {qryIndicadorSituacaoEspecial, qryIndicadorInicioPeriodo}) {
        d->fecha();
        d->bind(QStringLiteral("VERSAO"), db::TipoParametro::Texto, versaoECF);
        d->abre();
    }
    cmbIndicadorSituacaoEspecial->recarrega();
    cmbIndicadorInicioPeriodo->recarrega();
}

void TF_ApuracaoContabilDetalhe::aplicaMascaraDocumento(ui::EditDocumento* e)
{
    // The masks are read once by the register and shared, so that the documents here do not load
    // them again.
    e->mostraMascara(registro_.MASK_CPF, registro_.MASK_CNPJ);
}

void TF_ApuracaoContabilDetalhe::saidaDocumento(ui::EditDocumento* e)
{
    e->saida(registro_.MASK_CPF, registro_.MASK_CNPJ);
}

void TF_ApuracaoContabilDetalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    // The dataset belongs to the register and lives longer than one showing of this form, so the
    // check is installed at each show and taken out again in podeFechar. It reacts to the
    // calculation form alone, and a refusal leaves through the exception it throws.
    ds_.validaCampo = [this](db::Dataset&, const QString& c, const QVariant& novo) {
        if (c == QLatin1String("ECF_FORMA_APURACAO")) ValidaOuApagaApuracao(novo);
    };
    edtCaminhoECD->clear();
    edtCaminhoECF->clear();
    txtVersaoECD->clear();
    txtVersaoECF->clear();
    // Old and new text start equal, so leaving the start date untouched does not count as a
    // change.
    NewDataInicial = OldDataInicial = edtDataInicial->text();
    apFechada = ApuracaoFechada(qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))));
    // The lists are read again at each show, so changes made elsewhere appear. The two that depend
    // on the version are opened without one at this point and once more by reabreListasVersao
    // below, when the version is known.
    for (db::Dataset* d : findChildren<db::Dataset*>()) {
        d->fecha();
        if (d == qryIndicadorSituacaoEspecial || d == qryIndicadorInicioPeriodo)
            d->bind(QStringLiteral("VERSAO"), db::TipoParametro::Texto, QString());
        d->abre();
    }
    // The combos reload after their datasets have been opened, since they take their entries from
    // them.
    for (ui::LookupDados* l : findChildren<ui::LookupDados*>()) l->recarrega();
    lblEmpresaNome->setText(registro_.Q_Empresa->texto(QStringLiteral("RAZAO_SOCIAL")));
    lblEmpresaNome->setToolTip(lblEmpresaNome->text());
    PageControl1->setCurrentWidget(tbsParametros);
    {
        // Without the blocker this switch could run PageControl2Change, which may warn about the
        // date or even store the row while the form is still loading.
        const QSignalBlocker b(PageControl2);
        PageControl2->setCurrentWidget(tbsGerais);
    }
    // This comes before the single Ajusta calls: it opens or locks all the fields at once, and the
    // rules then narrow that down.
    AtivaDesativaCampos();
    carregaVersoes();
    bool ok = false;
    const double numeroEcf = versaoECF.toDouble(&ok);
    // A version that is not a number counts as 0. With a start date, version 9 or an unreadable
    // one shows the question and version 10 hides it; without a start date it is hidden.
    const bool outros = ds_.data(QStringLiteral("DATA_INICIAL")).isValid() && (ok ? numeroEcf : 0) <= 9;
    Lbl_Outros->setVisible(outros);
    RdG_IND_OUTROS->setVisible(outros);
    reabreListasVersao();
    CarregaConsolidacao();
    for (ui::EditDocumento* e : {edtCNPJ_CPF, edtCNPJ_CPF_Procurador, edtCPFRespTermo}) aplicaMascaraDocumento(e);
    AjustaCamposSCP();
    AjustaDataSituacaoEspecial();
    AjustaTipoEscrituracao();
    // The two buttons are not bound to their columns. They are filled by hand here, and
    // contextoGravacao hands their state to the rules when the row is stored.
    rdbRespAssinante1->setChecked(texto(QStringLiteral("ECF_CONTADOR_RESP_LEGAL")) == QLatin1String("S"));
    rdbRespAssinante2->setChecked(texto(QStringLiteral("ECF_PROCURADOR_RESP_LEGAL")) == QLatin1String("S"));
    AjustaQualificacao(true);
    AjustaQualificacao(false);
    AjustaFinalidadeECD();
    gerenciaCriterioReceita();
    AjustaAbaIRPJCSLL();
    Lbl_CNPJConsolidada->setText(registro_.Q_Empresa->texto(QStringLiteral("CGC")));
    CarregaFiliais();
    ExibeAbaTiposPrograma(texto(QStringLiteral("ECF_IND_PJ_HAB")) == QLatin1String("S"));
    AbreY600();
    MostraExtemporaneos();
    pagGeraisIdentificacaoAssinantes->setCurrentWidget(tbsIdentificacaoAssinantes);
    // The form is kept between closings: every page starts again at its top.
    for (QScrollArea* area : findChildren<QScrollArea*>()) {
        area->verticalScrollBar()->setValue(0);
        area->horizontalScrollBar()->setValue(0);
    }
    // With nothing remembered, the next run of observaCampos only records the values and reports
    // no change. Otherwise the values of the previous closing would be compared with this one and
    // would set off the rules.
    vistos_.clear();
    observaCampos();
}

void TF_ApuracaoContabilDetalhe::mostraMensagem(bool ativa, const QString& tipoArquivo)
{
    if (ativa) F_Mensagem->mostra(tr("Gerando arquivo %1...").arg(tipoArquivo));
    else F_Mensagem->esconde();
}

bool TF_ApuracaoContabilDetalhe::eventFilter(QObject* objeto, QEvent* evento)
{
    // F3 in either path field opens the chooser of that file. Returning true ends the event, so
    // the field does not see the key.
    if ((objeto == edtCaminhoECD || objeto == edtCaminhoECF) && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3) {
        const ArquivoSped tipo = objeto == edtCaminhoECD ? ArquivoSped::ECD : ArquivoSped::ECF;
        ui::executaProtegido([this, tipo] { btnCaminhoClick(tipo); });
        return true;
    }
    // Notes the text before any editing starts. The event is not consumed and goes on to the base
    // class.
    if (objeto == edtDataInicial && evento->type() == QEvent::FocusIn) OldDataInicial = edtDataInicial->text();
    return TF_DetailGrid5::eventFilter(objeto, evento);
}

bool TF_ApuracaoContabilDetalhe::podeFechar()
{
    const bool pode = TF_DetailGrid5::podeFechar();
    // The check captures this form, so it is removed when the form closes; if closing is turned
    // down it stays in force.
    if (pode) ds_.validaCampo = nullptr;
    return pode;
}

void TF_ApuracaoContabilDetalhe::AtivaDesativaCampos()
{
    // The state is asked for again at each call, since closing or reopening the period changes it
    // while the form is showing.
    apFechada = ApuracaoFechada(qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))));
    const bool aberta = !apFechada;
    B_ImprimirApuracao->setText(apFechada ? tr("Reabrir") : tr("Fechar"));
    // Walks through all the bound fields, whatever page they are on, so new ones are covered
    // without a change here. Edits and combos go through HabilitaCampo, while checks and radio
    // groups are only enabled or disabled.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->property(SOMENTE_LEITURA).toBool()) continue;
        if (qobject_cast<ui::LookupDados*>(w) || qobject_cast<ui::EditDados*>(w) || qobject_cast<ui::DataDados*>(w)
            || qobject_cast<ui::NumeroDados*>(w))
            ui::HabilitaCampo(w, aberta);
        else if (qobject_cast<ui::CheckDados*>(w) || qobject_cast<ui::RadioGrupoDados*>(w))
            w->setEnabled(aberta);
    }
    // These are plain radio buttons and not bound fields, so the loop above does not reach them;
    // the same goes for the label and the buttons that follow.
    rdbRespAssinante1->setEnabled(aberta);
    rdbRespAssinante2->setEnabled(aberta);
    lblCSLL->setEnabled(aberta); // greyed with its answers, as the other questions' titles
    btnBuscarTermo->setEnabled(aberta);
    btnExcluirTermo->setEnabled(aberta);
    // The paths are no part of the closing's data and stay editable when it is closed.
    edtCaminhoECD->setEnabled(true);
    edtCaminhoECF->setEnabled(true);
    // The loop has just enabled everything, so the rules that depend on other values must lock
    // their fields again. For a closed closing all of it stays locked and they are not needed.
    if (aberta) {
        AjustaCamposSCP();
        AjustaDataSituacaoEspecial();
        AjustaTipoEscrituracao();
    }
    const QDate inicio = ds_.data(QStringLiteral("DATA_INICIAL"));
    if (inicio.isValid()) {
        // The start year decides which questions apply. From 2016 on the revenue criterion follows
        // its own rule and the RTT and FCONT questions are locked; a closing of 2015 has it the
        // other way round. Without a valid date the state from the loop stands.
        if (inicio.year() >= 2016) {
            if (apFechada) {
                cmbIndRecReceita->setEnabled(false);
                ui::HabilitaCampo(cmbIndRecReceita, false);
            } else {
                gerenciaCriterioReceita();
            }
            cxDBRadioOptRTT->setEnabled(false);
            cxDBRadioDifFCont->setEnabled(false);
        } else {
            cmbIndRecReceita->setEnabled(false);
            ui::HabilitaCampo(cmbIndRecReceita, false);
            cxDBRadioOptRTT->setEnabled(aberta);
            cxDBRadioDifFCont->setEnabled(aberta);
        }
    }
    for (QToolButton* b : {btnAdicionarY600, btnModificaY600, btnExcluirY600}) b->setEnabled(aberta);
    paginaIrpjCsll->AjustaEstado();
    AjustaBotoesConsolidacao();
    for (QToolButton* b : {B_InserirLancaExtemporaneo, B_ExcluirLancaExtemporaneo}) b->setEnabled(aberta);
}

void TF_ApuracaoContabilDetalhe::AjustaCamposSCP()
{
    // A closed closing is left as it is, so its values are neither unlocked nor cleared.
    if (apFechada) return;
    // Type 0 locks both SCP fields and empties their columns; any other type opens them. Clearing
    // keeps values from an earlier choice out of the stored row.
    const bool tipo = ds_.ativo() && ds_.numero(QStringLiteral("ECF_ECD_TIPO")) != 0;
    ui::HabilitaCampo(edtCodigoSCP, tipo);
    ui::HabilitaCampo(edtQtdeSCP, tipo);
    if (!tipo) {
        limpa(QStringLiteral("ECF_ECD_COD_SCP"));
        limpa(QStringLiteral("ECF_IND_QTE_SCP"));
    }
}

void TF_ApuracaoContabilDetalhe::AjustaDataSituacaoEspecial()
{
    if (apFechada) return;
    // The date has a meaning only with a special situation, so with situation 0 it is locked and
    // its column emptied.
    const bool especial = ds_.ativo() && ds_.numero(QStringLiteral("ECF_SIT_ESPECIAL")) != 0;
    ui::HabilitaCampo(edtDataSituacaoEspecial2, especial);
    if (!especial) limpa(QStringLiteral("ECD_DATA_SIT_ESP"));
}

void TF_ApuracaoContabilDetalhe::AjustaTipoEscrituracao()
{
    if (apFechada) return;
    const QString forma = texto(QStringLiteral("ECF_FORMA_TRIBUTACAO"));
    // Codes 3, 4, 5 and 7 open the bookkeeping type. With 1, or with no code at all, the combo is
    // locked and its column cleared.
    const bool presumido = QStringList{"3", "4", "5", "7"}.contains(forma);
    cmbEscrituracao->setEnabled(presumido);
    ui::HabilitaCampo(cmbEscrituracao, presumido);
    if (!presumido) limpa(QStringLiteral("ECF_TIP_ESC_PRE"));
}

void TF_ApuracaoContabilDetalhe::gerenciaCriterioReceita()
{
    const auto desabilita = [this] {
        cmbIndRecReceita->setEnabled(false);
        ui::HabilitaCampo(cmbIndRecReceita, false);
    };
    // Outside edit mode, or once the closing has a closing date, the combo is only locked and the
    // stored criterion is kept.
    if (!editando() || !ds_.nulo(QStringLiteral("DATA_FECHAMENTO"))) return desabilita();
    const QString forma = texto(QStringLiteral("ECF_FORMA_TRIBUTACAO"));
    if (forma.isEmpty()) return desabilita();
    // With these codes the criterion does not apply, so it is cleared as well as locked. Any other
    // code that is not empty goes on to the part that opens the combo.
    if (QStringList{"1", "2", "6", "8", "9"}.contains(forma)) {
        limpa(QStringLiteral("ECF_IND_REC_RECEITA"));
        return desabilita();
    }
    // The default 1 is written only when the combo was locked until now, that is, when the
    // criterion becomes applicable. A combo already open keeps the user's choice, so this test has
    // to come before it is enabled.
    if (!cmbIndRecReceita->isEnabled()) ds_.defineValor(QStringLiteral("ECF_IND_REC_RECEITA"), 1);
    cmbIndRecReceita->setEnabled(true);
    ui::HabilitaCampo(cmbIndRecReceita, true);
}

void TF_ApuracaoContabilDetalhe::AjustaAbaIRPJCSLL()
{
    const QString f = texto(QStringLiteral("ECF_FORMA_TRIB_PER"));
    // The page shows for R and E only. The position is looked up from the page itself, so
    // reordering the pages does not break this.
    PageControl2->setTabVisible(PageControl2->indexOf(TbS_IRPJ_CSLL), f == QLatin1String("R") || f == QLatin1String("E"));
}

void TF_ApuracaoContabilDetalhe::ExibeAbaTiposPrograma(bool visivel)
{
    PageControl2->setTabVisible(PageControl2->indexOf(tbsInformacoesPrograma), visivel);
}

void TF_ApuracaoContabilDetalhe::AjustaQualificacao(bool contador)
{
    // Nothing changes outside edit mode or with a closing date present, so the lock set by
    // AtivaDesativaCampos stays.
    if (!editando() || !ds_.nulo(QStringLiteral("DATA_FECHAMENTO"))) return;
    const QString codigo = texto(contador ? QStringLiteral("ECF_CONTADOR_COD_QUALIF") : QStringLiteral("ECF_PROCURADOR_COD_QUALIF"));
    // A code containing 900 opens the CRC number, its state and its validity date for the
    // signatory in question. With any other code they are locked, but their values are not
    // cleared.
    const bool crc = codigo.contains(QLatin1String("900"));
    const QList<QWidget*> ws = contador ? QList<QWidget*>{lkpContadorUF, edtContadorValidadeCRC, edtCRC}
                                        : QList<QWidget*>{lpkProcuradorUFCRC, edtProcuradorValidadeCRC, edtCRC_Procurador};
    for (QWidget* w : ws) {
        w->setEnabled(crc);
        ui::HabilitaCampo(w, crc);
    }
}

void TF_ApuracaoContabilDetalhe::AjustaFinalidadeECD()
{
    // The panel is shown for purpose 1 alone, and the group is then resized to what it now holds.
    pnlECDRespTermo->setVisible(ds_.ativo() && ds_.numero(QStringLiteral("ECD_FINALIDADE_ESCRITURACAO")) == 1);
    GpB_ECD->adjustSize();
}

// The rules tied to a column run when its value changes in the row, however it changed.
void TF_ApuracaoContabilDetalhe::observaCampos()
{
    // The rules below write to the row, which can bring this method back in through
    // valoresMudaram; the flag ends such a nested call at once.
    if (observando_ || !isVisible() || !ds_.ativo()) return;
    observando_ = true;
    // Compares a column with the value remembered for it and remembers the new one. The first
    // sight of a column counts as no change. Because each call updates the memory, a column should
    // be asked once per run: a second question would get false.
    const auto mudou = [this](const char* c) {
        const QString campo = QString::fromLatin1(c);
        const QVariant v = ds_.valor(campo);
        auto it = vistos_.find(campo);
        const bool diferente = it != vistos_.end() && it->second != v;
        vistos_[campo] = v;
        return diferente;
    };
    try {
        if (mudou("ECF_ECD_TIPO")) AjustaCamposSCP();
        if (mudou("ECF_SIT_ESPECIAL")) AjustaDataSituacaoEspecial();
        const bool forma = mudou("ECF_FORMA_TRIBUTACAO");
        // A single | is used so that the second column is asked even when the first has changed.
        // With || its new value would not be remembered, and the rule would run again for it
        // later.
        if (forma | mudou("ECF_IND_REC_RECEITA")) AjustaTipoEscrituracao();
        if (forma) gerenciaCriterioReceita();
        if (mudou("ECF_FORMA_TRIB_PER")) AjustaAbaIRPJCSLL();
        if (mudou("ECF_IND_PJ_HAB")) ExibeAbaTiposPrograma(texto(QStringLiteral("ECF_IND_PJ_HAB")) == QLatin1String("S"));
        // Here too the order of the operands makes sure that each of the four columns is asked,
        // even after one has already reported a change.
        bool rtt = mudou("ECF_OPT_EXT_RTT");
        rtt = mudou("ECF_DIF_FCONT") || rtt;
        rtt = mudou("ECF_IND_DEREX") || rtt;
        rtt = mudou("ECF_IND_PR_TRANSF") || rtt;
        // Opting for the end of the RTT makes the FCONT question void, so its answer is emptied,
        // even if the user has just given one.
        if (rtt && editando() && texto(QStringLiteral("ECF_OPT_EXT_RTT")) == QLatin1String("S")) limpa(QStringLiteral("ECF_DIF_FCONT"));
        // Remembers the value after the clearing, so that the next run does not take the form's
        // own write for a change by the user.
        vistos_[QStringLiteral("ECF_DIF_FCONT")] = ds_.valor(QStringLiteral("ECF_DIF_FCONT"));
        if (mudou("ECD_FINALIDADE_ESCRITURACAO")) AjustaFinalidadeECD();
    } catch (...) {
        // The flag must be released on an error too, or no rule would run again for as long as the
        // form exists.
        observando_ = false;
        throw;
    }
    observando_ = false;
}

void TF_ApuracaoContabilDetalhe::CarregaFiliais()
{
    Memo_CNPJConsolidada->clear();
    // Hidden first, so that a company without branch documents does not show those of the one
    // before.
    GpB_ApuracaoConsolidada->hide();
    const FiliaisEmpresa filiais = RegrasApuracao::filiais(ds_.numero(QStringLiteral("CODIGO_EMPRESA")));
    if (filiais.documentos.isEmpty()) return;
    // One document leaves the group hidden although its text is filled in; from two on it appears.
    GpB_ApuracaoConsolidada->setVisible(filiais.quantidade > 1);
    Memo_CNPJConsolidada->setPlainText(filiais.documentos.join(QStringLiteral(", ")));
}

void TF_ApuracaoContabilDetalhe::ValidaOuApagaApuracao(const QVariant& novo)
{
    // The answer "A" means the closing is about to become yearly, so the periods that exist are
    // quarterly ones, and the question says so. Any other value is treated as a change to
    // quarterly.
    const bool anual = novo.toString() == QLatin1String("A");
    const qint64 id = qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL")));
    const QDate inicio = ds_.data(QStringLiteral("DATA_INICIAL"));
    for (const LivroPeriodico& l : RegrasApuracao::livrosPeriodicos()) {
        // Books without periods for this closing need no question.
        if (!RegrasApuracao::possuiPeriodos(l, id)) continue;
        const QString& nome = l.nome;
        QString pergunta =
            anual ? tr("Já existem apurações Trimestrais, deseja apagá-las para gerar de forma anual para %1?").arg(nome)
                  : tr("Já existe apuração Anual, deseja apagá-la para gerar de forma trimestral para %1?").arg(nome);
        if (!anual && nome == QLatin1String("LACS")) pergunta += QLatin1Char('?');
        // Anything but a yes brings the user back to the choice and stops the change with
        // Abortado. No further book is asked about.
        if (ui::interacao().confirma(pergunta) != ui::Resposta::Sim) {
            PageControl1->setCurrentWidget(tbsParametros);
            PageControl2->setCurrentWidget(tbsGerais);
            rgFormaApuracao->setFocus();
            throw ui::Abortado();
        }
        // Each book is deleted right after its own yes, before the next one is asked about. With
        // two books that have periods the user therefore answers twice.
        l.apaga(id, inicio);
    }
}

void TF_ApuracaoContabilDetalhe::B_ImprimirApuracaoClick()
{
    ExecutaOnExit();
    try {
        // The rules decide between closing and reopening; the form passes them a way to store the
        // row and the text of the two labels of the PJ question.
        RegrasApuracao::alternaFechamento(ds_, [this] { Grava(); }, lblPJHab->text() + QLatin1Char(' ') + lblPJHab2->text());
    } catch (const RecusaApuracao& r) {
        // mostraRecusa does not return, so the fields below are refreshed only when the state
        // really could be changed.
        mostraRecusa(r);
    }
    AtivaDesativaCampos();
}

void TF_ApuracaoContabilDetalhe::btnBuscarTermoClick()
{
    if (!editando()) return;
    const QString arquivo = ui::interacao().arquivoParaAbrir(tr("Termo de Verificação para Fins de Substituição"),
                                                             tr("RTF Files (*.rtf)"));
    if (arquivo.isEmpty()) return;
    const QString nome = QFileInfo(arquivo).fileName();
    try {
        // The file is opened before anything is stored, so an unreadable file does not cause a new
        // closing to be saved.
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw db::Erro(tr("Não foi possível ler o arquivo \"%1\": %2.").arg(arquivo, sped::RazaoArquivo(f)));
        // A new closing is not in the database yet: it is saved first, so the term has a row to go to.
        if (ds_.estado() == db::EstadoDataset::Insercao) {
            // Storing ends the editing state, so the row is put back into edit mode; the file name
            // set at the end needs it.
            Grava();
            ds_.edita();
        }
        RegrasApuracao::anexaTermo(qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))), f.readAll(), nome);
    } catch (const ui::Abortado&) {
        // This handler stands first so that a quiet stop, such as a refusal while storing, passes
        // on without the error box of the next one.
        throw;
    } catch (const db::Erro& e) {
        ui::interacao().erro(tr("Ocorreu um erro ao anexar o arquivo. Por favor verifique.") + e.mensagem());
        return;
    }
    // The name is written only after the term has been attached, so that the row does not name a
    // file the database did not take.
    ds_.defineValor(QStringLiteral("ECD_NOME_ARQUIVO_RTF"), nome);
}

void TF_ApuracaoContabilDetalhe::btnExcluirTermoClick()
{
    if (!editando()) return;
    try {
        // The term is removed from the database first. If that fails, the name stays in the row
        // and still matches what is stored.
        RegrasApuracao::removeTermo(qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))));
    } catch (const db::Erro& e) {
        ui::interacao().erro(tr("Ocorreu um erro ao excluir o arquivo anexado. Por favor verifique.") + e.mensagem());
        return;
    }
    limpa(QStringLiteral("ECD_NOME_ARQUIVO_RTF"));
}

void TF_ApuracaoContabilDetalhe::DataInicialExit()
{
    const QDate inicio = ds_.data(QStringLiteral("DATA_INICIAL"));
    // An incomplete or empty date changes nothing; the end date and the versions stay as they
    // were.
    if (!inicio.isValid()) return;
    // The end date follows from the start date, the special situation and its date, and replaces
    // whatever the row had. While the closing is only being viewed it is not recalculated.
    if (editando())
        ds_.defineValor(QStringLiteral("DATA_FINAL"),
                        RegrasApuracao::dataFinal(inicio, int(ds_.numero(QStringLiteral("ECF_SIT_ESPECIAL"))),
                                                  ds_.data(QStringLiteral("ECD_DATA_SIT_ESP"))));
    // The order counts: the versions come from the date, and the two lists are then reopened with
    // the new ECF version.
    carregaVersoes();
    NewDataInicial = edtDataInicial->text();
    AtivaDesativaCampos();
    reabreListasVersao();
    // The CSLL answers are rebuilt only when the text of the date differs from the one noted on
    // entering the field. This matters because the stored answer is replaced by the default of the
    // new year; a mere visit to the field keeps it.
    if (NewDataInicial != OldDataInicial) {
        const PerguntaCsll p = RegrasApuracao::perguntaCsll(inicio.year(), false);
        configuraCsll(p);
        if (editando()) ds_.defineValor(QStringLiteral("ECF_IND_ALIQ_CSLL"), p.padrao);
    }
}

void TF_ApuracaoContabilDetalhe::PageControl2Change(int pagina)
{
    // Page changes made while the form is still hidden come from its own setup and are ignored.
    if (!isVisible()) return;
    if (!ds_.data(QStringLiteral("DATA_INICIAL")).isValid()) {
        ui::interacao().aviso(tr("ATENÇÃO! Informe a data inicial."));
        // The signal is blocked because going back to the first page is itself a page change and
        // would call this method again, with the same warning.
        const QSignalBlocker b(PageControl2);
        PageControl2->setCurrentWidget(tbsGerais);
        edtDataInicial->setFocus();
        return;
    }
    // A new consolidated closing is stored before this page opens, since the records created below
    // refer to its key. Storing takes the row out of the insert state, so coming back to the page
    // does not repeat this.
    if (PageControl2->widget(pagina) == tbsConsolidacao && ds_.estado() == db::EstadoDataset::Insercao
        && ds_.numero(QStringLiteral("ESCRITURACAO_CONSOLIDADA")) == 1) {
        Grava();
        // Storing ends the editing, and the user goes on working in the form, so the row is
        // reopened for changes right away.
        ds_.edita();
        // v_ultima_apuracao is the number that the register received from aplicaPadroes when this
        // row was inserted. It is passed together with the new closing's key and period, and the
        // page is then loaded from the result.
        suite::Rotinas::geraNovoRegistro(qint64(registro_.v_ultima_apuracao),
                                         qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))),
                                         ds_.data(QStringLiteral("DATA_INICIAL")), ds_.data(QStringLiteral("DATA_FINAL")));
        CarregaConsolidacao();
    }
    // The page is refreshed each time it is chosen, so it follows changes made on the other pages
    // in the meantime.
    if (PageControl2->widget(pagina) == TbS_IRPJ_CSLL) paginaIrpjCsll->mostra();
}

} // namespace closing
