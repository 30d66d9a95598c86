/*
 * Pairs each layout with the function that opens its form, and finds the pair by version text. One
 * template serves all the form classes, so each must offer the same control and method names.
 * LayoutDaVersao searches the same table, so a layout becomes reachable by version only once it
 * has a line there.
 */
#include "ecd/RegistroEcd.h"

#include "ecd/FormulariosEcd.h"
#include "platform/db/Dataset.h"
#include "platform/ui/CamposDados.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace ecd {

namespace {

template <typename Formulario>
void abreGerador(const AberturaGeradorEcd& d, QWidget* pai)
{
    Formulario f(pai);
    // The lambda holds d by reference, which works because exec() below blocks and the form is
    // destroyed before this function returns.
    f.GravaArquivoECD = [&d](const QString&) { d.gravaArquivo(); };
    f.defineEmpresa(d.codigoEmpresa);
    Formulario::defineData(f.cxDateEdit1, d.inicio);
    Formulario::defineData(f.cxDateEdit2, d.fim);
    f.EditCaminho->setText(d.caminho);
    for (QWidget* w : {static_cast<QWidget*>(f.EditCaminho), static_cast<QWidget*>(f.SpeedButton2),
                       static_cast<QWidget*>(f.cxDateEdit1), static_cast<QWidget*>(f.cxDateEdit2)})
        w->setEnabled(false);
    f.vIdApuracaoContabil = d.idApuracao;
    // A layout that reads them from the form leaves them to the person.
    const bool fixos = Formulario::layout().chaveApuracao;
    // A finalidade of -1 matches neither item, so this loop checks none; a tipoEcd of -1 likewise
    // leaves the combo without a selection.
    for (int i = 0; i < 2; ++i) f.rdgFinalidade->item(i)->setChecked(i == d.finalidade);
    f.rdgFinalidade->setEnabled(!fixos);
    f.CB_IndicadorTipoECD->setCurrentIndex(d.tipoEcd);
    f.CB_IndicadorTipoECD->setEnabled(!fixos);
    f.EdCodigoSCP->setText(d.codigoScp);
    ui::HabilitaCampo(f.EdCodigoSCP, !fixos);
    f.edtHash->setText(d.hash);
    ui::HabilitaCampo(f.edtHash, !fixos);
    f.exec();
}

} // namespace

const std::vector<GeradorEcdRegistrado>& GeradoresEcd()
{
    // Built on the first call and constant afterwards, so pointers to its entries stay valid while
    // the program runs.
    static const std::vector<GeradorEcdRegistrado> registro{
        {&LayoutEcd::versao100(), &abreGerador<TF_exportacaoECD>},
        {&LayoutEcd::versao300(), &abreGerador<TF_ExportacaoECD_30>},
        {&LayoutEcd::versao400(), &abreGerador<TF_ExportacaoECD_40>},
        {&LayoutEcd::versao500(), &abreGerador<TF_ExportacaoECD_50>},
        {&LayoutEcd::versao600(), &abreGerador<TF_ExportacaoECD_60>},
        {&LayoutEcd::versao700(), &abreGerador<TF_ExportacaoECD_70>},
        {&LayoutEcd::versao800(), &abreGerador<TF_ExportacaoECD_80>},
        {&LayoutEcd::versao900(), &abreGerador<TF_ExportacaoECD_90>},
    };
    return registro;
}

const GeradorEcdRegistrado* GeradorEcdDaVersao(const QString& versao) { return sped::DaVersao(GeradoresEcd(), versao); }

const LayoutEcd* LayoutDaVersao(const QString& versao)
{
    const GeradorEcdRegistrado* g = GeradorEcdDaVersao(versao);
    return g ? g->leiaute : nullptr;
}

} // namespace ecd
