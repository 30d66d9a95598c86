/*
 * Asks for a destination closing and period and has RegrasCopia copy the origin's set-up there.
 * CarregaOrigem fills the origin side once, at construction. The destination goes through
 * validaDestino whether it is typed, picked in the search or about to be copied to, and the last
 * accepted one is kept in destino_. B_CopiarClick turns both combo positions into period codes,
 * refuses a copy onto itself, asks before going over existing values and only then copies.
 */
#include "lalur/TF_Copiar_Parametrizacao.h"

#include "forms/TF_PesquisaGlobal5.h"
#include "lalur/RegrasIrpjCsll.h"
#include "platform/db/Query.h"
#include "platform/ui/Interacao.h"
#include "platform/ui/TrataErro.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace lalur {

namespace {

QString textoPeriodo(const QDate& di, const QDate& df)
{
    return TF_Copiar_Parametrizacao::tr("%1 a %2")
        .arg(di.toString(QStringLiteral("dd/MM/yyyy")), df.toString(QStringLiteral("dd/MM/yyyy")));
}

} // namespace

// Builds the widgets without any text, then calls traduz for the captions and CarregaOrigem for
// the data. Both must stay at the end: traduz finds the labels and group boxes by object name and
// CarregaOrigem writes to the origin widgets, so each needs them to exist already.
TF_Copiar_Parametrizacao::TF_Copiar_Parametrizacao(Copiado copiado, qint64 idApuracao, int periodoAtivo, QWidget* pai)
    : TF_Global_Form5(pai), copiado_(copiado), origem_(idApuracao), periodoAtivo_(periodoAtivo)
{
    setObjectName(copiado == Copiado::Lalur  ? QStringLiteral("F_Copiar_Parametrizacao_M300")
                  : copiado == Copiado::Lacs ? QStringLiteral("F_Copiar_Parametrizacao_M350")
                                             : QStringLiteral("F_Copiar_Parametrizacao_L210"));
    B_Copiar = criaBotao(QStringLiteral("B_Copiar"));
    QWidget* p = corpo();
    const auto grupo = [&](const char* nome) {
        auto* g = new QGroupBox(p);
        g->setObjectName(QLatin1String(nome));
        layoutCorpo()->addWidget(g);
        return new QFormLayout(g);
    };
    // The captions have no member of their own; the object name given here is the key by which
    // traduz finds them, so the two spellings must agree.
    const auto rotulo = [&](const char* nome) {
        auto* l = new QLabel(p);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    QFormLayout* origem = grupo("gbOrigem");
    EDT_Apuracao = new QLineEdit(p);
    EDT_Apuracao->setObjectName(QStringLiteral("EDT_Apuracao"));
    // The origin is the closing handed to the constructor and cannot be changed here; the field
    // only shows its number.
    EDT_Apuracao->setEnabled(false);
    EDT_Apuracao->setMaximumWidth(100);
    LBLDataApuracao = rotulo("LBLDataApuracao");
    auto* linhaOrigem = new QWidget(p);
    auto* ho = new QHBoxLayout(linhaOrigem);
    ho->setContentsMargins(0, 0, 0, 0);
    ho->addWidget(EDT_Apuracao);
    ho->addWidget(LBLDataApuracao, 1);
    CMB_Periodo = new QComboBox(p);
    CMB_Periodo->setObjectName(QStringLiteral("CMB_Periodo"));
    origem->addRow(rotulo("lblApuracao"), linhaOrigem);
    origem->addRow(rotulo("lblPeriodo"), CMB_Periodo);
    QFormLayout* destino = grupo("gbDestino");
    EDT_ApuracaoDestino = new QLineEdit(p);
    EDT_ApuracaoDestino->setObjectName(QStringLiteral("EDT_ApuracaoDestino"));
    EDT_ApuracaoDestino->setMaximumWidth(100);
    // Twelve digits at most always fit a qint64, so the conversion in validaDestino cannot
    // overflow on typed text. The pattern also accepts an empty field, which lets the user clear
    // it and leave.
    EDT_ApuracaoDestino->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,12}")),
                                                                      EDT_ApuracaoDestino));
    B_ApuracaoDestino = new QToolButton(p);
    B_ApuracaoDestino->setObjectName(QStringLiteral("B_ApuracaoDestino"));
    B_ApuracaoDestino->setText(QStringLiteral("..."));
    LBLDescApuracaoDestino = rotulo("LBLDescApuracaoDestino");
    auto* linhaDestino = new QWidget(p);
    auto* hd = new QHBoxLayout(linhaDestino);
    hd->setContentsMargins(0, 0, 0, 0);
    hd->addWidget(EDT_ApuracaoDestino);
    hd->addWidget(B_ApuracaoDestino);
    hd->addWidget(LBLDescApuracaoDestino, 1);
    CMB_PeriodoDestino = new QComboBox(p);
    CMB_PeriodoDestino->setObjectName(QStringLiteral("CMB_PeriodoDestino"));
    destino->addRow(rotulo("lblApuracaoDestino"), linhaDestino);
    destino->addRow(rotulo("lblPeriodoDestino"), CMB_PeriodoDestino);
    layoutCorpo()->addStretch(1);
    connect(EDT_ApuracaoDestino, &QLineEdit::editingFinished, this, [this] {
        ui::executaProtegido([this] { EDT_ApuracaoDestinoExit(); });
    });
    connect(B_ApuracaoDestino, &QToolButton::clicked, this, [this] { ui::executaProtegido([this] { B_ApuracaoDestinoClick(); }); });
    connect(B_Copiar, &QToolButton::clicked, this, [this] { ui::executaProtegido([this] { B_CopiarClick(); }); });
    resize(520, 260);
    traduz();
    CarregaOrigem();
}

TF_Copiar_Parametrizacao::~TF_Copiar_Parametrizacao() = default;

void TF_Copiar_Parametrizacao::retranslateUi()
{
    TF_Global_Form5::retranslateUi();
    traduz();
}

// Sets every text that depends on the language. It is separate from retranslateUi so that the
// constructor can call it without running the base class's retranslation again.
void TF_Copiar_Parametrizacao::traduz()
{
    setWindowTitle(copiado_ == Copiado::Lalur  ? tr("Copiar parametrização do M300 e Registros Filhos")
                   : copiado_ == Copiado::Lacs ? tr("Copiar parametrização do M350 e Registros Filhos")
                                               : tr("Copiar parametrização do L210"));
    textoBotao(B_Copiar, tr("Copiar"), tr("Copiar Parametrização"));
    if (auto* g = findChild<QGroupBox*>(QStringLiteral("gbOrigem"))) g->setTitle(tr("Origem"));
    if (auto* g = findChild<QGroupBox*>(QStringLiteral("gbDestino"))) g->setTitle(tr("Destino"));
    for (const char* n : {"lblApuracao", "lblApuracaoDestino"})
        if (auto* l = findChild<QLabel*>(QLatin1String(n))) l->setText(tr("Apuração"));
    for (const char* n : {"lblPeriodo", "lblPeriodoDestino"})
        if (auto* l = findChild<QLabel*>(QLatin1String(n))) l->setText(tr("Período"));
    B_ApuracaoDestino->setToolTip(tr("Pesquisar a apuração de destino"));
}

// Shows the origin closing and offers its periods. The form of assessment read here stays in
// formaOrigem_, from which B_CopiarClick later builds the origin's period code.
void TF_Copiar_Parametrizacao::CarregaOrigem()
{
    const Periodo p = ParteA::periodoDaApuracao(origem_);
    EDT_Apuracao->setText(QString::number(origem_));
    LBLDataApuracao->setText(textoPeriodo(p.inicial, p.final_));
    db::Query q(QStringLiteral("SELECT ECF_FORMA_APURACAO FROM KELMA_FIS.APURACAO_CONTABIL WHERE ID_APURACAO_CONTABIL = :id"));
    q.bindInteiro(QStringLiteral("id"), origem_);
    q.abre();
    // A closing that is not found leaves the form empty, and anything other than "A" is treated
    // below as quarterly.
    formaOrigem_ = q.eof() ? QString() : q.texto(0);
    CMB_Periodo->clear();
    const bool anual = formaOrigem_ == QStringLiteral("A");
    CMB_Periodo->addItems(RegrasCopia::periodos(anual ? QStringLiteral("A") : QStringLiteral("T")));
    // An annual closing starts at the first entry. Otherwise the page the caller was showing is
    // preselected, held within the four quarters: 2 selects the third quarter, -1 becomes 0 and 7
    // becomes 3.
    CMB_Periodo->setCurrentIndex(anual ? 0 : qBound(0, periodoAtivo_, 3));
}

// Checks the typed closing through RegrasCopia and keeps the accepted one in destino_. Text that
// is not a number returns false without a message; a refusal by the rules shows its message and
// returns the focus to the field. Only RecusaLalur is handled here, so other errors go on to the
// caller.
bool TF_Copiar_Parametrizacao::validaDestino(bool recarregaPeriodos)
{
    bool ok = false;
    const qint64 id = EDT_ApuracaoDestino->text().trimmed().toLongLong(&ok);
    if (!ok) return false;
    try {
        destino_ = RegrasCopia::validaDestino(id);
    } catch (const RecusaLalur& r) {
        // Dropping the earlier destination keeps a closing accepted before from standing in for
        // the one just refused.
        destino_ = {};
        ui::interacao().erro(r.mensagem());
        EDT_ApuracaoDestino->setFocus();
        return false;
    }
    LBLDescApuracaoDestino->setText(textoPeriodo(destino_.inicial, destino_.final_));
    // Reloading puts the combo back on its first entry. The check made when copying passes false
    // for that reason: with the third quarter chosen, a reload would turn the destination into T1.
    if (recarregaPeriodos) {
        CMB_PeriodoDestino->clear();
        CMB_PeriodoDestino->addItems(RegrasCopia::periodos(destino_.formaApuracao));
        // Only a quarterly closing leaves a period to choose.
        CMB_PeriodoDestino->setEnabled(destino_.formaApuracao == QStringLiteral("T"));
        CMB_PeriodoDestino->setCurrentIndex(CMB_PeriodoDestino->count() > 0 ? 0 : -1);
    }
    return true;
}

// An empty field is simply left, without a message; B_CopiarClick is where a destination becomes
// mandatory.
bool TF_Copiar_Parametrizacao::EDT_ApuracaoDestinoExit()
{
    if (EDT_ApuracaoDestino->text().trimmed().isEmpty()) return false;
    return validaDestino(true);
}

void TF_Copiar_Parametrizacao::B_ApuracaoDestinoClick()
{
    forms::TF_PesquisaGlobal5 pesquisa(this);
    const QVariant id = pesquisa.Open(RegrasCopia::sqlPesquisaDestino(), 1, 1, 1, forms::pgWordSearch);
    if (id.isNull()) return;
    EDT_ApuracaoDestino->setText(QString::number(id.toLongLong()));
    // setText does not emit editingFinished, so the check and the loading of the periods have to
    // be started by hand.
    EDT_ApuracaoDestinoExit();
}

void TF_Copiar_Parametrizacao::B_CopiarClick()
{
    // The destination is checked again at the moment of copying, because its state may have
    // changed since it was typed. A refusal has already been reported by validaDestino.
    if (!EDT_ApuracaoDestino->text().trimmed().isEmpty() && !validaDestino(false)) return;
    // The text is tested as well as the id because clearing the field does not reset destino_,
    // which would still hold the last accepted closing.
    if (EDT_ApuracaoDestino->text().trimmed().isEmpty() || destino_.id == 0) {
        ui::interacao().aviso(tr("Por favor, informe a apuração de destino!"));
        EDT_ApuracaoDestino->setFocus();
        return;
    }
    // Period codes of the routine: "A" for the year, "T1".."T4" for a quarter.
    const QString origem = formaOrigem_ == QStringLiteral("A") ? QStringLiteral("A")
                                                                : QStringLiteral("T%1").arg(CMB_Periodo->currentIndex() + 1);
    const QString destino = destino_.formaApuracao == QStringLiteral("A")
                                ? QStringLiteral("A")
                                : QStringLiteral("T%1").arg(CMB_PeriodoDestino->currentIndex() + 1);
    // Copying within one closing is allowed between different quarters, such as T1 to T2. An
    // annual closing has the single code "A" and so can never be copied to itself.
    if (destino_.id == origem_ && origem == destino) {
        ui::interacao().aviso(tr("Os períodos de apuração não podem ser iguais! Por favor, verifique."));
        return;
    }
    // The question is asked only when the destination already holds values, and any answer but Sim
    // leaves it untouched.
    if (RegrasCopia::destinoPossuiValores(copiado_, destino_) &&
        ui::interacao().confirma(tr("Já possui valores informados no periodo destino, deseja prosseguir?")) != ui::Resposta::Sim)
        return;
    RegrasCopia::copia(copiado_, origem_, origem, destino_, destino);
    ui::interacao().informacao(tr("Cópia efetuada com sucesso!"));
}

} // namespace lalur
