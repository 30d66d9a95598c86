#include "ecd/RegistroEcd.h"

#include "ecd/TF_ExportacaoECD_90.h"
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
    f.GravaArquivoECD = [&d](const QString&) { d.gravaArquivo(); };
    f.defineEmpresa(d.codigoEmpresa);
    Formulario::defineData(f.cxDateEdit1, d.inicio);
    Formulario::defineData(f.cxDateEdit2, d.fim);
    f.EditCaminho->setText(d.caminho);
    for (QWidget* w : {static_cast<QWidget*>(f.EditCaminho), static_cast<QWidget*>(f.SpeedButton2),
                       static_cast<QWidget*>(f.cxDateEdit1), static_cast<QWidget*>(f.cxDateEdit2)})
        w->setEnabled(false);
    f.vIdApuracaoContabil = d.idApuracao;
    for (int i = 0; i < 2; ++i) f.rdgFinalidade->item(i)->setChecked(i == d.finalidade);
    f.rdgFinalidade->setEnabled(false);
    f.CB_IndicadorTipoECD->setCurrentIndex(d.tipoEcd);
    f.CB_IndicadorTipoECD->setEnabled(false);
    f.EdCodigoSCP->setText(d.codigoScp);
    ui::HabilitaCampo(f.EdCodigoSCP, false);
    f.edtHash->setText(d.hash);
    ui::HabilitaCampo(f.edtHash, false);
    f.exec();
}

} // namespace

const std::vector<GeradorEcdRegistrado>& GeradoresEcd()
{
    static const std::vector<GeradorEcdRegistrado> registro{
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
