#pragma once

#include <exception>
#include <stdexcept>

namespace modulo {

// Shows an error that reached a boundary of the module (entry point, event
// handler) in the module's error dialog once `DBSync` installed it, else on
// standard error; never throws.
void MostraErro(const std::exception& erro) noexcept;

// Runs `acao` at such a boundary: an error ends the action and is shown.
template <typename Acao>
void Protege(Acao&& acao) noexcept
{
    try {
        acao();
    } catch (const std::exception& e) {
        MostraErro(e);
    } catch (...) {
        MostraErro(std::runtime_error("Erro desconhecido."));
    }
}

} // namespace modulo
