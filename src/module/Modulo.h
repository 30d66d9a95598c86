#pragma once

namespace provisorio {
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5Report;
} // namespace provisorio
namespace closing {
class TF_ApuracaoContabil;
}

namespace forms {
class TDataModule_Library;
class TF_Erro;
class TF_PesquisaGlobal5;
} // namespace forms

namespace modulo {

using forms::TDataModule_Library;
using forms::TF_Erro;

// The module's lifetime. The library is mapped into the host's process before
// any application object exists, so the load-time work runs when the host first
// calls in, on its user-interface thread: the global dialogs, the error dialog
// and the data module are created in that order, and the short date format is set.
void CarregaModulo();
bool ModuloCarregado();
// Releases, in the load order, the global objects (each reference emptied
// first), then any register still open; the host's connection stays open.
void LiberaModulo();

provisorio::TF_PesquisaGlobal* F_PesquisaGlobal();
provisorio::TF_PesquisaGlobal2* F_PesquisaGlobal2();
forms::TF_PesquisaGlobal5* F_PesquisaGlobal5();
provisorio::TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report();
TF_Erro* F_Erro();
TDataModule_Library* DataModule_Library();
// The register of the last `Ex_F_ApuracaoContabil` call, while it exists.
closing::TF_ApuracaoContabil* F_ApuracaoContabil();
void DefineF_ApuracaoContabil(closing::TF_ApuracaoContabil* registro);

// Errors that reach a boundary go to the error dialog once `DBSync` installed it.
void InstalaTratadorErros();
bool TratadorErrosInstalado();

} // namespace modulo
