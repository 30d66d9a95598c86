#pragma once

#include <exception>
#include <stdexcept>

namespace forms {

class TF_Erro;

// The error dialog that errors reaching a boundary of the module go to. The
// module's entry points install theirs when `DBSync` runs and take it away when
// the module is released; the dialog's destruction takes it away as well.
void DefineDialogoErro(TF_Erro* dialogo);
TF_Erro* DialogoErro();

// Shows an error that reached a boundary of the module (entry point, event
// handler) in the installed error dialog, else on standard error; never throws.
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

} // namespace forms
