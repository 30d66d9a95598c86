#include "platform/ui/TrataErro.h"

#include "platform/db/Erro.h"
#include "platform/ui/Interacao.h"

namespace ui {

namespace {
TratadorErro& tratadorAtual()
{
    static TratadorErro t;
    return t;
}
} // namespace

TratadorErro defineTratadorErro(TratadorErro tratador)
{
    TratadorErro anterior = std::move(tratadorAtual());
    tratadorAtual() = std::move(tratador);
    return anterior;
}

void trataErro(const std::exception& erro)
{
    if (dynamic_cast<const Abortado*>(&erro)) return;
    if (tratadorAtual()) {
        tratadorAtual()(erro);
        return;
    }
    if (const auto* e = dynamic_cast<const db::Erro*>(&erro))
        interacao().erro(e->mensagem());
    else
        interacao().erro(QString::fromLocal8Bit(erro.what()));
}

bool executaProtegido(const std::function<void()>& comando)
{
    try {
        comando();
        return true;
    } catch (const std::exception& e) {
        trataErro(e);
    }
    return false;
}

bool notificaProtegido(const std::function<bool()>& notificaBase)
{
    try {
        return notificaBase();
    } catch (const std::exception& e) {
        trataErro(e);
    }
    return false;
}

bool AplicacaoProtegida::notify(QObject* receptor, QEvent* evento)
{
    return notificaProtegido([&] { return QApplication::notify(receptor, evento); });
}

} // namespace ui
