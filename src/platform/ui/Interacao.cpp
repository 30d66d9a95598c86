#include "platform/ui/Interacao.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {

Interacao* instalada = nullptr;

QWidget* janelaAtiva()
{
    QWidget* w = QApplication::activeModalWidget();
    return w ? w : QApplication::activeWindow();
}

QString tituloOu(const QString& titulo, const QString& padrao)
{
    return titulo.isEmpty() ? padrao : titulo;
}

Resposta caixa(QMessageBox::Icon icone, const QString& titulo, const QString& texto, bool comNao, bool comCancela)
{
    QMessageBox caixa(icone, titulo, texto, QMessageBox::NoButton, janelaAtiva());
    QPushButton* ok = nullptr;
    QPushButton* sim = nullptr;
    QPushButton* nao = nullptr;
    QPushButton* cancela = nullptr;
    if (comNao) {
        sim = caixa.addButton(QApplication::translate("ui::Interacao", "&Sim"), QMessageBox::YesRole);
        nao = caixa.addButton(QApplication::translate("ui::Interacao", "&Não"), QMessageBox::NoRole);
        if (comCancela)
            cancela = caixa.addButton(QApplication::translate("ui::Interacao", "&Cancelar"), QMessageBox::RejectRole);
        caixa.setDefaultButton(sim);
        caixa.setEscapeButton(cancela ? cancela : nao);
    } else {
        ok = caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        caixa.setDefaultButton(ok);
        caixa.setEscapeButton(ok);
    }
    caixa.exec();
    const auto* clicado = caixa.clickedButton();
    if (clicado == sim) return Resposta::Sim;
    if (clicado == nao) return Resposta::Nao;
    if (clicado == cancela) return Resposta::Cancela;
    return comNao ? (comCancela ? Resposta::Cancela : Resposta::Nao) : Resposta::Ok;
}

} // namespace

Interacao& interacao()
{
    static InteracaoQt real;
    return instalada ? *instalada : real;
}

Interacao* defineInteracao(Interacao* nova)
{
    Interacao* anterior = instalada;
    instalada = nova;
    return anterior;
}

// ---- real dialogs

struct InteracaoQt::Progresso {
    std::unique_ptr<QWidget> janela;
    QLabel* rotulo = nullptr;
};

InteracaoQt::InteracaoQt() = default;
InteracaoQt::~InteracaoQt() = default;

void InteracaoQt::erro(const QString& texto, const QString& titulo)
{
    caixa(QMessageBox::Critical, tituloOu(titulo, QApplication::translate("ui::Interacao", "Erro")), texto, false, false);
}

void InteracaoQt::aviso(const QString& texto, const QString& titulo)
{
    caixa(QMessageBox::Warning, tituloOu(titulo, QApplication::translate("ui::Interacao", "Aviso")), texto, false, false);
}

void InteracaoQt::informacao(const QString& texto, const QString& titulo)
{
    caixa(QMessageBox::Information, tituloOu(titulo, QApplication::translate("ui::Interacao", "Informação")), texto,
          false, false);
}

Resposta InteracaoQt::confirma(const QString& texto, const QString& titulo)
{
    return caixa(QMessageBox::Question, tituloOu(titulo, QApplication::translate("ui::Interacao", "Confirmação")),
                 texto, true, false);
}

Resposta InteracaoQt::perguntaSimNaoCancela(const QString& texto, const QString& titulo)
{
    return caixa(QMessageBox::Question, tituloOu(titulo, QApplication::translate("ui::Interacao", "Confirmação")),
                 texto, true, true);
}

QString InteracaoQt::arquivoParaSalvar(const QString& titulo, const QString& filtros, const QString& proposto,
                                       const QString& extensao)
{
    QFileDialog dialogo(janelaAtiva(), titulo, proposto, filtros);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // The overwrite question is the caller's (it has its own wording).
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    dialogo.setDefaultSuffix(extensao);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return dialogo.selectedFiles().constFirst();
}

QString InteracaoQt::arquivoParaAbrir(const QString& titulo, const QString& filtros)
{
    return QFileDialog::getOpenFileName(janelaAtiva(), titulo, QString(), filtros);
}

void InteracaoQt::progresso(const QString& texto)
{
    if (texto.isEmpty()) {
        progresso_.reset();
        return;
    }
    if (!progresso_) {
        progresso_ = std::make_unique<Progresso>();
        progresso_->janela = std::make_unique<QWidget>(janelaAtiva(), Qt::Tool | Qt::FramelessWindowHint);
        progresso_->janela->setObjectName(QStringLiteral("Progresso"));
        auto* layout = new QVBoxLayout(progresso_->janela.get());
        progresso_->rotulo = new QLabel(progresso_->janela.get());
        progresso_->rotulo->setMinimumWidth(320);
        progresso_->rotulo->setAlignment(Qt::AlignCenter);
        layout->addWidget(progresso_->rotulo);
        progresso_->janela->setStyleSheet(QStringLiteral("QWidget#Progresso { border: 1px solid gray; background: white; }"));
    }
    progresso_->rotulo->setText(texto);
    progresso_->janela->show();
    progresso_->janela->raise();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace ui
