/*
 * Edits one Part B posting directly in the caller's dataset, while the part A line is only read,
 * for its key, closing and period. Both are held by reference and must outlive the dialog. A code
 * that is typed or picked in the search ends in edtCodigoExit, which has RegrasParteB look the
 * account up, writes its key and description to the posting and refreshes the balances. The same
 * code serves both ledgers; livro_ decides the column names and the rules applied.
 */
#include "lalur/TF_Detalhes_ParteB.h"

#include "forms/TF_PesquisaGlobal5.h"
#include "lalur/RegrasParteB.h"
#include "platform/db/Dataset.h"
#include "platform/ui/CamposDados.h"
#include "platform/ui/Interacao.h"
#include "platform/ui/TrataErro.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace lalur {

namespace {

// The part of the column names that differs between the ledgers: "ID_APURACAO_%1_LANC_PARTEB"
// becomes ID_APURACAO_LALUR_LANC_PARTEB or ID_APURACAO_LACS_LANC_PARTEB.
QString sufixo(Livro l) { return l == Livro::Lalur ? QStringLiteral("LALUR") : QStringLiteral("LACS"); }
// These two names do not follow one pattern (C_PARTEB against CONTAS_PARTEB), so they are spelled
// out instead of being built with sufixo.
QString colunaConta(Livro l)
{
    return l == Livro::Lalur ? QStringLiteral("ID_APURACAO_LALUR_C_PARTEB") : QStringLiteral("ID_APURACAO_LACS_CONTAS_PARTEB");
}

} // namespace

TF_Detalhes_ParteB::TF_Detalhes_ParteB(db::Dataset& Q_M305, const db::Dataset& linha, QWidget* pai)
    : TF_Detalhes_ParteB(Livro::Lalur, Q_M305, linha, pai)
{
}

TF_Detalhes_ParteB_Lacs::TF_Detalhes_ParteB_Lacs(db::Dataset& Q_M355, const db::Dataset& linha, QWidget* pai)
    : TF_Detalhes_ParteB(Livro::Lacs, Q_M355, linha, pai)
{
    // The base constructor has already run and set its own object name; this one replaces it.
    setObjectName(QStringLiteral("F_Detalhes_ParteB_Lacs"));
}

// Creates the fields, binds code, value and side to the posting and leaves the balances as plain
// text boxes filled by AtualizaSaldosParteB. Captions come last, from traduz, which needs the
// labels to exist.
TF_Detalhes_ParteB::TF_Detalhes_ParteB(Livro livro, db::Dataset& Q_M305, const db::Dataset& linha, QWidget* pai)
    : TF_DetailGrid5(pai), livro_(livro), ds_(Q_M305), linha_(linha)
{
    setObjectName(QStringLiteral("F_Detalhes_ParteB"));
    NO_Insert = true;
    B_Novo->setVisible(false);
    QWidget* p = corpo();
    auto* f = new QFormLayout;
    layoutCorpo()->addLayout(f);
    const auto rotulo = [&](const char* nome) {
        auto* l = new QLabel(p);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    // The balances are computed, never typed; without focus they are also skipped when tabbing
    // through the editable fields.
    const auto somenteLeitura = [&](const char* nome) {
        auto* e = new QLineEdit(p);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(180);
        return e;
    };
    edtCodigo = new ui::EditDados(p);
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    edtCodigo->setMaximumWidth(160);
    edtCodigo->vincula(&ds_, QStringLiteral("CODIGO_CONTA"));
    B_CodPadraoParteB = new QToolButton(p);
    B_CodPadraoParteB->setObjectName(QStringLiteral("B_CodPadraoParteB"));
    B_CodPadraoParteB->setText(QStringLiteral("..."));
    lblDescricao = rotulo("lblDescricao");
    lblDescricao->setWordWrap(true);
    auto* codigo = new QWidget(p);
    auto* h = new QHBoxLayout(codigo);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(edtCodigo);
    h->addWidget(B_CodPadraoParteB);
    h->addWidget(lblDescricao, 1);
    edtSaldoInicial = somenteLeitura("edtSaldoInicial");
    edtLancamento = somenteLeitura("edtLancamento");
    edtSaldoDisp = somenteLeitura("edtSaldoDisp");
    lblIndicador = rotulo("lblIndicador");
    lblIndicador->setMinimumWidth(24);
    auto* disponivel = new QWidget(p);
    auto* hd = new QHBoxLayout(disponivel);
    hd->setContentsMargins(0, 0, 0, 0);
    hd->addWidget(edtSaldoDisp);
    hd->addWidget(lblIndicador);
    hd->addStretch(1);
    edtValorLancamento = new ui::NumeroDados(2, true, p);
    edtValorLancamento->setObjectName(QStringLiteral("edtValorLancamento"));
    edtValorLancamento->setMaximumWidth(180);
    edtValorLancamento->vincula(&ds_, QStringLiteral("VALOR"));
    cxTipoLancamento = new ui::RadioGrupoDados(QString(), p);
    cxTipoLancamento->setObjectName(QStringLiteral("cxTipoLancamento"));
    cxTipoLancamento->adicionaItem(QStringLiteral("C"), QStringLiteral("C"));
    cxTipoLancamento->adicionaItem(QStringLiteral("D"), QStringLiteral("D"));
    cxTipoLancamento->defineColunas(2);
    cxTipoLancamento->vincula(&ds_, QStringLiteral("TIPO"));
    f->addRow(rotulo("lblCodigo"), codigo);
    f->addRow(rotulo("lblSaldoInicial"), edtSaldoInicial);
    f->addRow(rotulo("lblLancamento"), edtLancamento);
    f->addRow(rotulo("lblSaldoDisp"), disponivel);
    f->addRow(rotulo("lblValor"), edtValorLancamento);
    f->addRow(rotulo("lblTipo"), cxTipoLancamento);
    // Unlike the button's click, this hook is not wrapped in executaProtegido, so the ui::Abortado
    // thrown by edtCodigoExit reaches whoever calls aoSair.
    edtCodigo->aoSair = [this] { edtCodigoExit(); };
    connect(B_CodPadraoParteB, &QToolButton::clicked, this,
            [this] { ui::executaProtegido([this] { B_CodPadraoParteBClick(); }); });
    FirstTabField = edtCodigo;
    resize(620, 300);
    traduz();
}

TF_Detalhes_ParteB::~TF_Detalhes_ParteB() = default;

void TF_Detalhes_ParteB::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    traduz();
}

void TF_Detalhes_ParteB::traduz()
{
    setWindowTitle(livro_ == Livro::Lalur ? tr("Detalhes Parte B - LALUR") : tr("Detalhes Parte B - LACS"));
    // The names must match those given to rotulo in the constructor; a label that is not found is
    // skipped without notice.
    const std::pair<const char*, QString> rotulos[] = {{"lblCodigo", tr("Código Padrão da Parte B")},
                                                       {"lblSaldoInicial", tr("Saldo Inicial")},
                                                       {"lblLancamento", tr("Lançamentos Já Realizados")},
                                                       {"lblSaldoDisp", tr("Saldo Disponível")},
                                                       {"lblValor", tr("Valor do Lançamento na Parte B")},
                                                       {"lblTipo", tr("Tipo")}};
    for (const auto& [nome, texto] : rotulos)
        if (auto* l = findChild<QLabel*>(QLatin1String(nome))) l->setText(texto);
    B_CodPadraoParteB->setToolTip(tr("Pesquisar a conta da parte B"));
}

// The key of the posting being edited, or 0 when the field is null. The rules take it as the
// posting to leave aside, so that it neither blocks its own account nor counts in its own balance.
qint64 TF_Detalhes_ParteB::idPostagem() const
{
    const QVariant v = ds_.valor(QStringLiteral("ID_APURACAO_%1_LANC_PARTEB").arg(sufixo(livro_)));
    return v.isNull() ? 0 : v.toLongLong();
}

qint64 TF_Detalhes_ParteB::idLinha() const { return qint64(linha_.numero(QStringLiteral("ID_APURACAO_%1").arg(sufixo(livro_)))); }

qint64 TF_Detalhes_ParteB::apuracao() const { return qint64(linha_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))); }

void TF_Detalhes_ParteB::FormShow()
{
    TF_DetailGrid5::FormShow();
    // The account of a stored posting stays; a new one is chosen here.
    ui::HabilitaCampo(edtCodigo, ds_.estado() == db::EstadoDataset::Insercao);
    B_CodPadraoParteB->setEnabled(ds_.estado() == db::EstadoDataset::Insercao);
    // Needed for stored postings too, whose code is not typed again; for a new one without a code
    // it just leaves the boxes blank.
    AtualizaSaldosParteB();
}

// Looks the account up again from the code in the dataset and shows its balances. Everything is
// cleared first, so that each early return leaves blanks and not the figures of the account shown
// before.
void TF_Detalhes_ParteB::AtualizaSaldosParteB()
{
    edtSaldoInicial->clear();
    edtLancamento->clear();
    edtSaldoDisp->clear();
    lblIndicador->clear();
    const QString codigo = ds_.texto(QStringLiteral("CODIGO_CONTA")).trimmed();
    lblDescricao->setText(codigo.isEmpty() ? QString() : ds_.texto(QStringLiteral("DESCRICAO")));
    if (codigo.isEmpty()) return;
    const auto conta = RegrasParteB::conta(livro_, apuracao(), codigo, idLinha(), idPostagem());
    // The lookup also finds nothing when another posting of the line already uses the account, and
    // the balances then stay blank.
    if (!conta) return;
    // Writes the key only while the posting is being edited and only when it differs, so merely
    // showing a posting does not change it.
    if (ds_.editando() && ds_.valor(colunaConta(livro_)).toLongLong() != conta->id)
        ds_.defineValor(colunaConta(livro_), conta->id);
    // The posting on screen is left out of the sum: if it is worth 40.00 and the only other one
    // 100.00, the postings box shows 100.00.
    const SaldosParteB s = RegrasParteB::saldos(
        livro_, *conta, apuracao(), {linha_.data(QStringLiteral("DATA_INICIAL")), linha_.data(QStringLiteral("DATA_FINAL"))},
        idPostagem());
    // A credit opening balance is shown, and counted, below zero.
    edtSaldoInicial->setText(s.saldoInicial.exibicao());
    edtLancamento->setText(s.lancamentos.exibicao());
    edtSaldoDisp->setText(s.disponivel.exibicao());
    lblIndicador->setText(s.indicador);
}

// Checks the code now in the dataset. An empty one is let through, so the field can be left blank
// for the moment. An unknown one is erased and the focus returned before the exception is thrown.
void TF_Detalhes_ParteB::edtCodigoExit()
{
    const QString codigo = ds_.texto(QStringLiteral("CODIGO_CONTA")).trimmed();
    if (codigo.isEmpty()) return;
    const auto conta = RegrasParteB::conta(livro_, apuracao(), codigo, idLinha(), idPostagem());
    if (!conta) {
        ui::interacao().aviso(tr("Código de Conta Inválido"));
        if (!ds_.editando()) ds_.edita();
        ds_.limpaValor(QStringLiteral("CODIGO_CONTA"));
        edtCodigo->atualizaDoDataset();
        edtCodigo->setFocus();
        // Stops the caller as well, so that nothing goes on with an account that was refused.
        throw ui::Abortado();
    }
    if (!ds_.editando()) ds_.edita();
    // Description and key are written together with the accepted code, so the three always refer
    // to the same account. The refresh that follows then finds the key already equal and does not
    // write it again.
    ds_.defineValor(QStringLiteral("DESCRICAO"), conta->descricao);
    ds_.defineValor(colunaConta(livro_), conta->id);
    AtualizaSaldosParteB();
}

void TF_Detalhes_ParteB::B_CodPadraoParteBClick()
{
    if (!B_CodPadraoParteB->isEnabled()) return;
    forms::TF_PesquisaGlobal5 pesquisa(this);
    // The parameter names must match the placeholders of sqlPesquisa, which uses them to offer
    // only accounts this line may post to.
    const QVariant codigo = pesquisa.Open(RegrasParteB::sqlPesquisa(livro_), 1, 2, 1, forms::pgWordSearch, {},
                                          {{QStringLiteral("ID_APURACAO_CONTABIL"), db::TipoParametro::Inteiro, apuracao()},
                                           {QStringLiteral("ID_LINHA"), db::TipoParametro::Inteiro, idLinha()},
                                           {QStringLiteral("ID_POSTAGEM"), db::TipoParametro::Inteiro, idPostagem()}});
    if (codigo.isNull()) return;
    if (!ds_.editando()) ds_.edita();
    ds_.defineValor(QStringLiteral("CODIGO_CONTA"), codigo.toString());
    // The value was set behind the field's back, so the field is refreshed first; the picked code
    // then goes through the same check as a typed one.
    edtCodigo->atualizaDoDataset();
    edtCodigoExit();
}

} // namespace lalur
