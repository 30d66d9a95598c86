#include "module/U_Erro.h"

#include "module/Modulo.h"
#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

namespace modulo {

namespace {

QString mensagemDe(const std::exception& erro)
{
    if (const auto* e = dynamic_cast<const db::Erro*>(&erro)) return e->mensagem();
    return QString::fromLocal8Bit(erro.what());
}

// The suite's wording for a raw error; the raw text itself when the database cannot say.
QString mensagemDoUsuario(const QString& bruta)
{
    try {
        if (!db::conexao().aberta()) return bruta;
        db::Query q(QStringLiteral("SELECT KELMA.PKG_ERRO.MENSAGEM_ERRO(:1) AS MENSAGEM FROM DUAL"));
        q.bindTexto(QStringLiteral("1"), bruta);
        q.abre();
        const QString m = q.eof() ? QString() : q.texto(QStringLiteral("MENSAGEM"));
        return m.isEmpty() ? bruta : m;
    } catch (const std::exception&) {
        return bruta;
    }
}

} // namespace

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Erro"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    SpeedButton1 = new QPushButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setDefault(true);

    menu_ = new QMenu(this);
    Copiarinformaestcnicas1 = menu_->addAction(QString());
    Fechar1 = menu_->addAction(QString());
    Fechar1->setShortcut(QKeySequence(Qt::Key_Return));

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(SpeedButton1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addLayout(botoes);
    resize(440, 220);

    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Fechar1, &QAction::triggered, this, &QDialog::accept);
    connect(Copiarinformaestcnicas1, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(InformacoesTecnicas()); });
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { menu_->popup(Memo1->mapToGlobal(p)); });
    retraduz();
}

void TF_Erro::retraduz()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::LanguageChange) retraduz();
    QDialog::changeEvent(evento);
}

void TF_Erro::Prepara(const std::exception& erro)
{
    const QString mensagem = mensagemDe(erro);
    const auto* banco = dynamic_cast<const db::ErroBanco*>(&erro);
    sMensagemTecnica = banco && !banco->tecnica().isEmpty() ? banco->tecnica() : mensagem;
    Memo1->setPlainText(mensagemDoUsuario(mensagem));
}

void TF_Erro::Translate(const std::exception& erro)
{
    Prepara(erro);
    exec();
}

QString TF_Erro::InformacoesTecnicas() const
{
    const QString fim = QStringLiteral("\r\n");
    return QStringLiteral("****** Mensagem Exibida ******") + fim + Memo1->toPlainText() + fim + fim
           + QStringLiteral("****** Mensagem Técnica ******") + fim + sMensagemTecnica + fim;
}

void MostraErro(const std::exception& erro) noexcept
{
    try {
        TF_Erro* dialogo = F_Erro();
        if (dialogo && TratadorErrosInstalado() && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            dialogo->Translate(erro);
            return;
        }
        QTextStream(stderr) << mensagemDe(erro) << Qt::endl;
    } catch (...) {
        // The handler's own failure has nowhere left to go.
    }
}

} // namespace modulo
