#pragma once

#include "platform/ui/Interacao.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace ui {

// A scripted person for tests: records every call and answers from queues.
// An unscripted question answers Cancela (or No when Cancel is not offered)
// and an unscripted file choice gives up; both are recorded as such.
class InteracaoRoteirizada : public Interacao {
public:
    enum class Tipo { Erro, Aviso, Informacao, Confirma, Pergunta, Arquivo, Progresso, Foco, Lista };
    struct Chamada {
        Tipo tipo;
        QString texto;
        QString titulo;
        QString proposto; // the name a file choice offered
        QStringList itens; // the problems a list showed
    };

    InteracaoRoteirizada();            // installs itself
    ~InteracaoRoteirizada() override;  // restores what was installed before

    void responde(Resposta r) { respostas_.push_back(r); }
    void escolheArquivo(const QString& caminho) { arquivos_.push_back(caminho); }
    // Runs while a question or message is "on screen" (e.g. to look at the form).
    std::function<void(const Chamada&)> aoPerguntar;

    const std::vector<Chamada>& chamadas() const { return chamadas_; }
    std::vector<Chamada> chamadas(Tipo tipo) const;
    QStringList textos(Tipo tipo) const;
    void limpa() { chamadas_.clear(); }
    bool roteiroConsumido() const { return respostas_.empty() && arquivos_.empty(); }

    void erro(const QString& texto, const QString& titulo = {}) override;
    void aviso(const QString& texto, const QString& titulo = {}) override;
    void informacao(const QString& texto, const QString& titulo = {}) override;
    Resposta confirma(const QString& texto, const QString& titulo = {}) override;
    Resposta perguntaSimNaoCancela(const QString& texto, const QString& titulo = {}) override;
    QString arquivoParaSalvar(const QString& titulo, const QString& filtros, const QString& proposto = {},
                              const QString& extensao = {}) override;
    QString arquivoParaAbrir(const QString& titulo, const QString& filtros) override;
    void progresso(const QString& texto) override;
    void foca(const QString& campo) override;
    // Saves the list when the script answers Sim; closes it otherwise.
    bool listaProblemas(const QString& texto, const QStringList& problemas, const QString& titulo = {}) override;

private:
    void registra(Tipo tipo, const QString& texto, const QString& titulo, const QString& proposto = {});
    Resposta proxima(Resposta semRoteiro);

    Interacao* anterior_ = nullptr;
    std::deque<Resposta> respostas_;
    std::deque<QString> arquivos_;
    std::vector<Chamada> chamadas_;
};

} // namespace ui
