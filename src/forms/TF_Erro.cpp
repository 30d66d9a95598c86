/*
 * Shows errors to the user in a frameless dialog and keeps their technical text for copying. After
 * `instala`, the guarded commands hand their exceptions to `Translate`, which takes the texts from
 * the exception, lets `mensagemErro` word them and opens the dialog. Errors marked `CTB_ONLINE`
 * take another path: the inconsistencies are stored, listed and cleared. One dialog object serves
 * many errors, so `Translate` sets its contents anew each time.
 */
#include "forms/TF_Erro.h"

#include "forms/RegrasInconsistencia.h"
#include "forms/RotinasSuite.h"
#include "forms/TF_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/Erro.h"
#include "platform/ui/TrataErro.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace forms {

TF_Erro::TF_Erro(QWidget* pai) : QDialog(pai, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TF_Erro"));
    auto* fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    auto* fundo = new QFrame(this);
    fundo->setObjectName(QStringLiteral("Fundo"));
    // The window has no system frame, so this inner frame draws the border. The selector names
    // `Fundo`, which keeps the style from reaching the widgets inside it.
    fundo->setStyleSheet(QStringLiteral(
        "QFrame#Fundo { border: 1px solid #7a1f1f; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
        "stop:0 #fbeaea, stop:1 #ffffff); }"));
    fora->addWidget(fundo);
    auto* layout = new QHBoxLayout(fundo);
    layout->setContentsMargins(14, 14, 14, 14);
    auto* icone = new QLabel(fundo);
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    icone->setAlignment(Qt::AlignTop);
    layout->addWidget(icone);
    auto* coluna = new QVBoxLayout;
    Memo1 = new QPlainTextEdit(fundo);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    Memo1->setMinimumSize(380, 110);
    // The right-click menu consists of the actions added to the memo below, in place of the
    // standard edit menu.
    Memo1->setContextMenuPolicy(Qt::ActionsContextMenu);
    coluna->addWidget(Memo1, 1);
    MemoDetalhes = new QPlainTextEdit(fundo);
    MemoDetalhes->setObjectName(QStringLiteral("MemoDetalhes"));
    MemoDetalhes->setReadOnly(true);
    MemoDetalhes->setMinimumHeight(90);
    MemoDetalhes->hide();
    coluna->addWidget(MemoDetalhes, 1);
    auto* botoes = new QHBoxLayout;
    B_Detalhes = new QToolButton(fundo);
    B_Detalhes->setObjectName(QStringLiteral("B_Detalhes"));
    B_Detalhes->setCheckable(true);
    botoes->addWidget(B_Detalhes);
    botoes->addStretch(1);
    SpeedButton1 = new QToolButton(fundo);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setMinimumWidth(80);
    botoes->addWidget(SpeedButton1);
    coluna->addLayout(botoes);
    // The dialog is resized each time, so it grows for the details and shrinks when they are
    // hidden.
    connect(B_Detalhes, &QToolButton::toggled, this, [this](bool ver) {
        MemoDetalhes->setVisible(ver);
        adjustSize();
    });
    layout->addLayout(coluna, 1);

    Copiarinformaestcnicas1 = new QAction(this);
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = new QAction(this);
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    Memo1->addAction(Copiarinformaestcnicas1);
    Memo1->addAction(Fechar1);
    // Also added to the dialog itself, so that its keys do not depend on the memo alone.
    addAction(Fechar1);
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, [this] { copiaInformacoesTecnicas(); });
    connect(Fechar1, &QAction::triggered, this, &QDialog::accept);
    connect(SpeedButton1, &QToolButton::clicked, this, &QDialog::accept);
    retranslateUi();
}

TF_Erro::~TF_Erro()
{
    // The installed handler holds `this`, so it must be removed before the object goes. A dialog
    // that was never installed leaves the current handler alone.
    if (instalado_) ui::defineTratadorErro({});
}

void TF_Erro::instala()
{
    instalado_ = true;
    ui::defineTratadorErro([this](const std::exception& e) { Translate(e); });
}

// Qt sends LanguageChange when a translator is installed or removed, so the texts follow the
// language while the dialog exists.
void TF_Erro::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(evento);
}

void TF_Erro::retranslateUi()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    B_Detalhes->setText(tr("Detalhes técnicos"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::Translate(const std::exception& erro)
{
    QString mensagem, tecnica;
    // `ErroBanco` is tested first because it carries a technical text of its own; if that is
    // empty, the message serves as both. The other kinds of error use one text for both.
    if (const auto* b = dynamic_cast<const db::ErroBanco*>(&erro)) {
        mensagem = b->mensagem();
        tecnica = b->tecnica().isEmpty() ? b->mensagem() : b->tecnica();
    } else if (const auto* e = dynamic_cast<const db::Erro*>(&erro)) {
        mensagem = tecnica = e->mensagem();
    } else {
        mensagem = tecnica = QString::fromLocal8Bit(erro.what());
    }
    // The marker may stand in either text, so both must be free of it for the ordinary dialog.
    if (!mensagem.contains(QStringLiteral("CTB_ONLINE")) && !tecnica.contains(QStringLiteral("CTB_ONLINE"))) {
        sMensagemTecnica = tecnica;
        QString texto = rotinasSuite().mensagemErro(mensagem);
        // The engine's own words that the suite's table does not know (a statement
        // the database refused) mean nothing to the user: a sentence in their place,
        // the engine's words under "Detalhes técnicos".
        const auto* banco = dynamic_cast<const db::ErroBanco*>(&erro);
        if (banco && texto == mensagem && banco->tecnica().startsWith(mensagem))
            texto = tr("O banco de dados recusou a operação e ela não foi concluída. Se o erro persistir, copie as "
                       "informações técnicas (botão direito do mouse sobre esta mensagem) e envie-as ao suporte.");
        Memo1->setPlainText(texto);
        MemoDetalhes->setPlainText(tecnica);
        // The details may still be open from the previous error; unchecking the button hides them
        // through its `toggled` signal.
        B_Detalhes->setChecked(false);
        // The button appears only when the details add something. Outer blanks do not count, so
        // "abc" and "abc" with a trailing line break are equal.
        B_Detalhes->setVisible(tecnica.trimmed() != texto.trimmed());
        mostraModal();
        return;
    }
    // An error of the online accounting posting: its inconsistencies, then a clean table.
    rotinasSuite().gravaInconsistencia();
    // The stored inconsistencies are cleared on both paths, so they cannot turn up in the list of
    // a later error. A failure while listing them is passed on after the clearing.
    try {
        mostraInconsistencias();
    } catch (...) {
        rotinasSuite().zeraInconsistencia();
        RegrasInconsistencia::limpa();
        throw;
    }
    rotinasSuite().zeraInconsistencia();
    RegrasInconsistencia::limpa();
}

// The query is reopened so that it reads the rows `gravaInconsistencia` has just stored; with no
// rows, no window appears. The list takes this dialog's parent, as the dialog itself is not opened
// on this path.
void TF_Erro::mostraInconsistencias()
{
    TF_ProcessarContabilizacaoInconsistencia lista(parentWidget());
    lista.Q_Inconsistencia->reabre();
    if (!lista.Q_Inconsistencia->vazio()) lista.exec();
}

// The first part is the text on display, the second the raw one kept by `Translate`. The memo
// gives lines separated by a single line feed, which is widened to the CR LF pair used in the rest
// of the text; `sMensagemTecnica` is added unchanged.
QString TF_Erro::informacoesTecnicas() const
{
    const QString fim = QStringLiteral("\r\n");
    return QStringLiteral("****** Mensagem Exibida ******") + fim + QString(Memo1->toPlainText()).replace(u'\n', fim) + fim + fim
           + QStringLiteral("****** Mensagem Técnica ******") + fim + sMensagemTecnica + fim;
}

void TF_Erro::copiaInformacoesTecnicas() { QApplication::clipboard()->setText(informacoesTecnicas()); }

} // namespace forms
