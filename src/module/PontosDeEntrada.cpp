/*
 * Exports the C functions through which the host drives the module, each running its work inside
 * forms::Protege. DBSync loads the module and attaches the host's connection,
 * Ex_F_ApuracaoContabil opens a register, and LibExit releases everything.
 */
#include "module/PontosDeEntrada.h"

#include "closing/TF_ApuracaoContabil.h"
#include "forms/U_Datamodule_Library.h"
#include "forms/U_Erro.h"
#include "module/Modulo.h"
#include "platform/db/Erro.h"
#include "platform/suite/RotinasBanco.h"

#include <QApplication>
#include <QMessageBox>
#include <memory>

using namespace modulo;

namespace {

// The cast fails both when there is no application object and when it is a console one, so either
// case is refused before a widget is created.
void exigeAplicacao()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw db::Erro(QCoreApplication::translate("modulo", "O módulo precisa de uma aplicação gráfica (QApplication)."));
}

void sincroniza(const HandleBancoHost* handle)
{
    exigeAplicacao();
    // Loading and installing the handler come before the handle is checked, so that the error
    // dialog is already in place if the check throws.
    CarregaModulo();
    InstalaTratadorErros();
    if (!handle || !handle->nomeConexao) throw db::Erro(QCoreApplication::translate("modulo", "O aplicativo não informou a conexão com o banco de dados."));
    TDataModule_Library* dm = DataModule_Library();
    // The previous connection is released before the new one is attached, which lets DBSync be
    // called repeatedly. The parameters come next because the language is derived from them.
    dm->Database1().libera();
    dm->AnexaHost(QString::fromUtf8(handle->nomeConexao));
    dm->DefineParametros(suite::LeParametrosSessao());
    dm->DefineIdioma(suite::IdiomaDosParametros(dm->Parametros()));
}

void abreRegistro(bool modal)
{
    exigeAplicacao();
    CarregaModulo();
    auto registro = std::make_unique<closing::TF_ApuracaoContabil>();
    DefineF_ApuracaoContabil(registro.get());
    const QDateTime servidor = suite::DataHoraServidor();
    const QDateTime local = QDateTime::currentDateTime();
    if (!modal) {
        // From here the window owns itself and is deleted on closing. In the modal path the
        // unique_ptr keeps it and destroys it on return, also when the clock warning ends the call
        // early.
        registro->setAttribute(Qt::WA_DeleteOnClose);
        registro.release()->show();
        return;
    }
    if (!suite::RelogiosCompativeis(servidor, local)) {
        QMessageBox::warning(nullptr, QCoreApplication::translate("TF_ApuracaoContabil", "Aviso"),
                             QCoreApplication::translate("TF_ApuracaoContabil",
                                                         "Data/hora do servidor é muito diferente do computador local."),
                             QMessageBox::Ok);
        return;
    }
    registro->exec();
}

} // namespace

extern "C" {

Q_DECL_EXPORT void DBSync(void* /*ignorado*/, void* handle, void* /*ignorado*/)
{
    forms::Protege([handle] { sincroniza(static_cast<const HandleBancoHost*>(handle)); });
}

Q_DECL_EXPORT void Ex_F_ApuracaoContabil(void* /*ignorado*/, unsigned char modal)
{
    forms::Protege([modal] { abreRegistro(modal != 0); });
}

Q_DECL_EXPORT void LibExit()
{
    forms::Protege([] { LiberaModulo(); });
}

} // extern "C"
