#include "platform/ui/Interacao.h"

#include "platform/db/Erro.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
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

QStringList ArquivoVerificado::linhas() const
{
    QStringList r{resumo, QString()};
    r += problemas;
    if (naoListados > 0)
        r << QApplication::translate("ui::Interacao", "... e mais %1 problemas não listados (apuracao verifica \"%2\" lista todos).")
                 .arg(naoListados)
                 .arg(QDir::toNativeSeparators(arquivo));
    return r;
}

// The list replaces the file whole or leaves it as it was.
void gravaProblemas(const ArquivoVerificado& verificacao, const QString& destino)
{
    QSaveFile arquivo(destino);
    const QByteArray conteudo = (verificacao.linhas().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
        throw db::Erro(QApplication::translate("ui::Interacao", "Não foi possível gravar o arquivo \"%1\": %2.")
                           .arg(QDir::toNativeSeparators(destino), arquivo.errorString()));
}

QString arquivoDeProblemas(const QString& arquivo)
{
    const QFileInfo f(arquivo);
    return QDir(f.absolutePath()).filePath(f.completeBaseName() + QStringLiteral("-verificacao.txt"));
}

bool Interacao::listaProblemas(const QString& texto, const QStringList& problemas, const QString& titulo)
{
    aviso(texto + u'\r' + problemas.join(u'\r'), titulo);
    return false;
}

void Interacao::arquivoGerado(const QString& concluido, const ArquivoVerificado& v, const QString& titulo)
{
    if (v.limpo()) {
        informacao(concluido + QStringLiteral("\r\r")
                       + QApplication::translate("ui::Interacao", "Verificação do arquivo: %1").arg(v.resumo),
                   titulo);
        return;
    }
    if (!v.verificado) {
        // Written, but nobody looked at it: said so, never shown as a clean file.
        aviso(concluido + QStringLiteral("\r\r")
                  + QApplication::translate("ui::Interacao", "O arquivo não pôde ser verificado: %1").arg(v.resumo),
              titulo);
        return;
    }
    const QString texto = QApplication::translate("ui::Interacao", "O arquivo \"%1\" foi gerado, mas a verificação encontrou "
                                                                   "problemas que o validador do SPED pode rejeitar.\r%2")
                              .arg(QDir::toNativeSeparators(v.arquivo), v.resumo);
    QStringList itens = v.problemas;
    if (v.naoListados > 0) itens << v.linhas().constLast();
    if (!listaProblemas(texto, itens, titulo)) return;
    const QString destino = arquivoParaSalvar(QApplication::translate("ui::Interacao", "Salvar a lista de problemas"),
                                              QApplication::translate("ui::Interacao", "Arquivo Texto (*.txt *.TXT);;Todos (*)"),
                                              arquivoDeProblemas(v.arquivo), QStringLiteral("txt"));
    if (destino.isEmpty()) return;
    if (QFileInfo::exists(destino)
        && confirma(QApplication::translate("ui::Interacao", "O arquivo \"%1\" já existe. Deseja substituí-lo?")
                        .arg(QDir::toNativeSeparators(destino)),
                    titulo)
               != Resposta::Sim)
        return;
    try {
        gravaProblemas(v, destino);
    } catch (const db::Erro& e) {
        // The generation is done and its file kept: a list that cannot be saved is only told.
        erro(e.mensagem(), titulo);
    }
}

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

// The problems in a list the person can read and copy, with a button to save it as a text file.
bool InteracaoQt::listaProblemas(const QString& texto, const QStringList& problemas, const QString& titulo)
{
    QDialog dialogo(janelaAtiva());
    dialogo.setObjectName(QStringLiteral("ListaProblemas"));
    dialogo.setWindowTitle(tituloOu(titulo, QApplication::translate("ui::Interacao", "Aviso")));
    auto* layout = new QVBoxLayout(&dialogo);
    auto* rotulo = new QLabel(QString(texto).replace(u'\r', u'\n'), &dialogo);
    rotulo->setWordWrap(true);
    layout->addWidget(rotulo);
    auto* lista = new QPlainTextEdit(&dialogo);
    lista->setObjectName(QStringLiteral("Problemas"));
    lista->setReadOnly(true);
    lista->setLineWrapMode(QPlainTextEdit::NoWrap);
    lista->setPlainText(problemas.join(u'\n'));
    lista->setMinimumSize(640, 280);
    layout->addWidget(lista);
    auto* botoes = new QDialogButtonBox(&dialogo);
    QPushButton* salvar = botoes->addButton(QApplication::translate("ui::Interacao", "&Salvar lista..."), QDialogButtonBox::ActionRole);
    QPushButton* fechar = botoes->addButton(QApplication::translate("ui::Interacao", "&Fechar"), QDialogButtonBox::RejectRole);
    fechar->setDefault(true);
    layout->addWidget(botoes);
    bool salva = false;
    QObject::connect(salvar, &QPushButton::clicked, &dialogo, [&] {
        salva = true;
        dialogo.accept();
    });
    QObject::connect(fechar, &QPushButton::clicked, &dialogo, &QDialog::reject);
    dialogo.exec();
    return salva;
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
