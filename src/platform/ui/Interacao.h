#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <memory>

class QWidget;

namespace ui {

enum class Resposta { Ok, Sim, Nao, Cancela };

// What the check of a file just written found, as the person who generated it is shown it.
struct ArquivoVerificado {
    QString arquivo;            // the file checked
    bool verificado = false;    // false: the check could not run (`resumo` says why)
    qint64 erros = 0;
    QString resumo;             // one line: the layout, the lines read and the errors found
    QStringList problemas;      // one message each; a fault repeated on many lines is counted in one
    qint64 naoListados = 0;     // messages past the list's bound
    bool limpo() const { return verificado && erros == 0; }
    // The list as a text file: the summary, then every problem, one a line.
    QStringList linhas() const;
};

// What the logic asks a person: message boxes, questions, a file choice and a
// progress notice. Forms use the real dialogs; tests install a scripted fake.
class Interacao {
public:
    virtual ~Interacao() = default;
    virtual void erro(const QString& texto, const QString& titulo = {}) = 0;
    virtual void aviso(const QString& texto, const QString& titulo = {}) = 0;
    virtual void informacao(const QString& texto, const QString& titulo = {}) = 0;
    // Yes and No (confirmation box).
    virtual Resposta confirma(const QString& texto, const QString& titulo = {}) = 0;
    // Yes, No and Cancel.
    virtual Resposta perguntaSimNaoCancela(const QString& texto, const QString& titulo = {}) = 0;
    // A file name to write, or empty text when the person gives up. `filtros` in
    // Qt's form ("Excel XLSX (*.xlsx);;..."); `proposto` is the name offered, with
    // its folder; `extensao` is added to a name typed without one.
    virtual QString arquivoParaSalvar(const QString& titulo, const QString& filtros, const QString& proposto = {},
                                      const QString& extensao = {}) = 0;
    // An existing file to read, or empty text when the person gives up.
    virtual QString arquivoParaAbrir(const QString& titulo, const QString& filtros) = 0;
    // Shows (or updates) the notice of a long run; empty text removes it.
    virtual void progresso(const QString& texto) = 0;

    // A file generation: its notice ("Gerando arquivo " + tipo) shown or hidden, the
    // step just done with the lines written so far (a chance to repaint), and the
    // control (by its object name) a refused value points at. Nothing by default.
    virtual void mostraMensagem(bool ativa, const QString& tipoArquivo) { (void)ativa, (void)tipoArquivo; }
    virtual void etapa(const QString& etapa, qint64 linhas) { (void)etapa, (void)linhas; }
    virtual void foca(const QString& campo) { (void)campo; }

    // A list of problems under `texto`, with the offer to save it: true when the person asks to save.
    // By default the list goes into a warning and nothing is saved.
    virtual bool listaProblemas(const QString& texto, const QStringList& problemas, const QString& titulo = {});

    // The end of a generation: the run's notice `concluido` with the check's summary when the file
    // is clean; when it is not, no notice of success, but the problems, which the person may save
    // to a text file (the file stays written either way). A run without a screen overrides it.
    virtual void arquivoGerado(const QString& concluido, const ArquivoVerificado& verificacao, const QString& titulo = {});
};

// A run without a screen: a question answers No (or Cancel when offered), a file
// choice gives up and the progress notice goes nowhere; the messages are the
// subclass's to put somewhere.
class InteracaoSemTela : public Interacao {
public:
    Resposta confirma(const QString&, const QString& = {}) override { return Resposta::Nao; }
    Resposta perguntaSimNaoCancela(const QString&, const QString& = {}) override { return Resposta::Cancela; }
    QString arquivoParaSalvar(const QString&, const QString&, const QString& = {}, const QString& = {}) override
    {
        return {};
    }
    QString arquivoParaAbrir(const QString&, const QString&) override { return {}; }
    void progresso(const QString&) override {}
};

// Where the list of problems of `arquivo` is offered or written: beside it, "<name>-verificacao.txt".
QString arquivoDeProblemas(const QString& arquivo);
// Writes the list (ArquivoVerificado::linhas, UTF-8) to `destino`; throws db::Erro when it cannot.
void gravaProblemas(const ArquivoVerificado& verificacao, const QString& destino);

// The interaction in use; the real dialogs unless a test installed another.
Interacao& interacao();
// Installs `nova` (not owned) and returns the previous one; nullptr restores the dialogs.
Interacao* defineInteracao(Interacao* nova);

// Hands every question to the interaction in use (the real dialogs, or a test's
// script); a run that needs its own progress window or focus overrides only those.
class InteracaoRepassada : public Interacao {
public:
    void erro(const QString& texto, const QString& titulo = {}) override { interacao().erro(texto, titulo); }
    void aviso(const QString& texto, const QString& titulo = {}) override { interacao().aviso(texto, titulo); }
    void informacao(const QString& texto, const QString& titulo = {}) override { interacao().informacao(texto, titulo); }
    Resposta confirma(const QString& texto, const QString& titulo = {}) override { return interacao().confirma(texto, titulo); }
    Resposta perguntaSimNaoCancela(const QString& texto, const QString& titulo = {}) override
    {
        return interacao().perguntaSimNaoCancela(texto, titulo);
    }
    QString arquivoParaSalvar(const QString& titulo, const QString& filtros, const QString& proposto = {},
                              const QString& extensao = {}) override
    {
        return interacao().arquivoParaSalvar(titulo, filtros, proposto, extensao);
    }
    QString arquivoParaAbrir(const QString& titulo, const QString& filtros) override
    {
        return interacao().arquivoParaAbrir(titulo, filtros);
    }
    void progresso(const QString& texto) override { interacao().progresso(texto); }
    bool listaProblemas(const QString& texto, const QStringList& problemas, const QString& titulo = {}) override
    {
        return interacao().listaProblemas(texto, problemas, titulo);
    }
};

// The real dialogs, parented to the active window.
class InteracaoQt : public Interacao {
public:
    InteracaoQt();
    ~InteracaoQt() override;
    void erro(const QString& texto, const QString& titulo = {}) override;
    void aviso(const QString& texto, const QString& titulo = {}) override;
    void informacao(const QString& texto, const QString& titulo = {}) override;
    Resposta confirma(const QString& texto, const QString& titulo = {}) override;
    Resposta perguntaSimNaoCancela(const QString& texto, const QString& titulo = {}) override;
    QString arquivoParaSalvar(const QString& titulo, const QString& filtros, const QString& proposto = {},
                              const QString& extensao = {}) override;
    QString arquivoParaAbrir(const QString& titulo, const QString& filtros) override;
    void progresso(const QString& texto) override;
    bool listaProblemas(const QString& texto, const QStringList& problemas, const QString& titulo = {}) override;

private:
    struct Progresso;
    std::unique_ptr<Progresso> progresso_;
};

} // namespace ui
