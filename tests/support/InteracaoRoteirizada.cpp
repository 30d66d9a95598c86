#include "support/InteracaoRoteirizada.h"

namespace ui {

InteracaoRoteirizada::InteracaoRoteirizada() { anterior_ = defineInteracao(this); }

InteracaoRoteirizada::~InteracaoRoteirizada() { defineInteracao(anterior_); }

std::vector<InteracaoRoteirizada::Chamada> InteracaoRoteirizada::chamadas(Tipo tipo) const
{
    std::vector<Chamada> r;
    for (const Chamada& c : chamadas_)
        if (c.tipo == tipo) r.push_back(c);
    return r;
}

QStringList InteracaoRoteirizada::textos(Tipo tipo) const
{
    QStringList r;
    for (const Chamada& c : chamadas_)
        if (c.tipo == tipo) r << c.texto;
    return r;
}

void InteracaoRoteirizada::registra(Tipo tipo, const QString& texto, const QString& titulo, const QString& proposto)
{
    chamadas_.push_back({tipo, texto, titulo, proposto, {}});
    if (aoPerguntar) aoPerguntar(chamadas_.back());
}

Resposta InteracaoRoteirizada::proxima(Resposta semRoteiro)
{
    if (respostas_.empty()) return semRoteiro;
    const Resposta r = respostas_.front();
    respostas_.pop_front();
    return r;
}

void InteracaoRoteirizada::erro(const QString& texto, const QString& titulo) { registra(Tipo::Erro, texto, titulo); }
void InteracaoRoteirizada::aviso(const QString& texto, const QString& titulo) { registra(Tipo::Aviso, texto, titulo); }
void InteracaoRoteirizada::informacao(const QString& texto, const QString& titulo)
{
    registra(Tipo::Informacao, texto, titulo);
}

Resposta InteracaoRoteirizada::confirma(const QString& texto, const QString& titulo)
{
    registra(Tipo::Confirma, texto, titulo);
    return proxima(Resposta::Nao);
}

Resposta InteracaoRoteirizada::perguntaSimNaoCancela(const QString& texto, const QString& titulo)
{
    registra(Tipo::Pergunta, texto, titulo);
    return proxima(Resposta::Cancela);
}

QString InteracaoRoteirizada::arquivoParaSalvar(const QString& titulo, const QString& filtros, const QString& proposto,
                                                const QString&)
{
    registra(Tipo::Arquivo, titulo, filtros, proposto);
    if (arquivos_.empty()) return {};
    const QString c = arquivos_.front();
    arquivos_.pop_front();
    return c;
}

QString InteracaoRoteirizada::arquivoParaAbrir(const QString& titulo, const QString& filtros)
{
    return arquivoParaSalvar(titulo, filtros);
}

void InteracaoRoteirizada::progresso(const QString& texto) { registra(Tipo::Progresso, texto, {}); }
void InteracaoRoteirizada::foca(const QString& campo) { registra(Tipo::Foco, campo, {}); }

bool InteracaoRoteirizada::listaProblemas(const QString& texto, const QStringList& problemas, const QString& titulo)
{
    chamadas_.push_back({Tipo::Lista, texto, titulo, {}, problemas});
    if (aoPerguntar) aoPerguntar(chamadas_.back());
    return proxima(Resposta::Nao) == Resposta::Sim;
}

} // namespace ui
