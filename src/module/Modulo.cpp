/*
 * Holds the module's process-wide objects and controls when they are created and destroyed.
 * CarregaModulo builds them once and gives the forms layer its routines for logo, company and
 * date; LiberaModulo undoes this and closes the registers still open, after which a new load is
 * possible. The F_ accessors hand out plain pointers that are null outside that span, so callers
 * must not keep them across a release.
 */
#include "module/Modulo.h"

#include "closing/TF_ApuracaoContabil.h"
#include "forms/RotinasSuite.h"
#include "forms/TF_Erro.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "forms/U_Datamodule_Library.h"
#include "forms/U_Erro.h"
#include "module/Provisorios.h"
#include "platform/suite/RotinasBanco.h"

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <memory>

namespace modulo {

namespace {

// The unique_ptr members own their objects. The register is only observed: its QPointer turns null
// by itself when the window is destroyed elsewhere.
struct Globais {
    bool carregado = false;
    bool tratadorInstalado = false;
    std::unique_ptr<provisorio::TF_PesquisaGlobal> pesquisaGlobal;
    std::unique_ptr<provisorio::TF_PesquisaGlobal2> pesquisaGlobal2;
    std::unique_ptr<forms::TF_PesquisaGlobal5> pesquisaGlobal5;
    std::unique_ptr<provisorio::TF_PesquisaGlobal5Report> pesquisaGlobal5Report;
    std::unique_ptr<TF_Erro> erro;
    std::unique_ptr<TDataModule_Library> dataModule;
    QPointer<closing::TF_ApuracaoContabil> apuracaoContabil;
};

// The local static is constructed at the first call, not when the library is mapped.
Globais& globais()
{
    static Globais g;
    return g;
}

// Empties the reference first, then destroys the object.
template <typename T>
void libera(std::unique_ptr<T>& referencia)
{
    // Code that runs during the destruction and asks for the object through its accessor gets null
    // rather than something half destroyed.
    std::unique_ptr<T> objeto = std::move(referencia);
    objeto.reset();
}

} // namespace

void CarregaModulo()
{
    Globais& g = globais();
    if (g.carregado) return;
    g.pesquisaGlobal = std::make_unique<provisorio::TF_PesquisaGlobal>();
    g.pesquisaGlobal2 = std::make_unique<provisorio::TF_PesquisaGlobal2>();
    g.pesquisaGlobal5 = std::make_unique<forms::TF_PesquisaGlobal5>();
    g.pesquisaGlobal5->setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    g.pesquisaGlobal5Report = std::make_unique<provisorio::TF_PesquisaGlobal5Report>();
    g.erro = std::make_unique<TF_Erro>();
    g.erro->setObjectName(QStringLiteral("F_Erro"));
    g.dataModule = std::make_unique<TDataModule_Library>();
    // The report headers of the forms take the company and the date from the module's routines.
    forms::rotinasSuite().logotipo = [] { return suite::LogotipoEmpresa(); };
    // The company is looked up each time a form asks, so a later change of company needs no new
    // load.
    forms::rotinasSuite().nomeEmpresaAtual = [] { return suite::NomeEmpresa(suite::EmpresaAtual().toDouble()); };
    forms::rotinasSuite().dataServidor = [] { return suite::DataHoraServidor().date(); };
    // Brazilian conventions process-wide: short dates "dd/mm/yyyy", decimal comma.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Set last: if a step above throws, the module still counts as not loaded, and the next call
    // builds everything again, replacing what was left.
    g.carregado = true;
}

bool ModuloCarregado() { return globais().carregado; }

void LiberaModulo()
{
    Globais& g = globais();
    libera(g.pesquisaGlobal);
    libera(g.pesquisaGlobal2);
    libera(g.pesquisaGlobal5);
    libera(g.pesquisaGlobal5Report);
    libera(g.erro);
    libera(g.dataModule);
    // Registers opened without waiting belong to the module's lifetime too.
    // Listed first: a register takes its detail window with it.
    QList<QPointer<closing::TF_ApuracaoContabil>> registros;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* registro = qobject_cast<closing::TF_ApuracaoContabil*>(w)) registros << registro;
    // Destroying one register may destroy another in the list; its QPointer is then null and is
    // skipped, which avoids a second delete. The temporary unique_ptr deletes at once, without
    // waiting for the event loop.
    for (const auto& registro : registros)
        if (registro) std::unique_ptr<closing::TF_ApuracaoContabil>{registro.data()}.reset();
    g.apuracaoContabil.clear();
    forms::restauraRotinasSuite();
    forms::DefineDialogoErro(nullptr);
    // With both flags down, the next CarregaModulo builds afresh, and the error dialog has to be
    // installed again by InstalaTratadorErros.
    g.tratadorInstalado = false;
    g.carregado = false;
}

provisorio::TF_PesquisaGlobal* F_PesquisaGlobal() { return globais().pesquisaGlobal.get(); }
provisorio::TF_PesquisaGlobal2* F_PesquisaGlobal2() { return globais().pesquisaGlobal2.get(); }
forms::TF_PesquisaGlobal5* F_PesquisaGlobal5() { return globais().pesquisaGlobal5.get(); }
provisorio::TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report() { return globais().pesquisaGlobal5Report.get(); }
TF_Erro* F_Erro() { return globais().erro.get(); }
TDataModule_Library* DataModule_Library() { return globais().dataModule.get(); }
closing::TF_ApuracaoContabil* F_ApuracaoContabil() { return globais().apuracaoContabil.data(); }
void DefineF_ApuracaoContabil(closing::TF_ApuracaoContabil* registro) { globais().apuracaoContabil = registro; }

// The flag is raised even when no dialog exists, but only a loaded module has one to install, so
// CarregaModulo has to run first.
void InstalaTratadorErros()
{
    globais().tratadorInstalado = true;
    if (TF_Erro* dialogo = F_Erro()) {
        dialogo->instala();
        forms::DefineDialogoErro(dialogo);
    }
}
bool TratadorErrosInstalado() { return globais().tratadorInstalado; }

} // namespace modulo
