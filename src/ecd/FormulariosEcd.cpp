/*
 * Builds the generator windows of the older layouts on top of the 9.00 form, which supplies the
 * shared controls and the common input. Most versions change only the caption, while 1.00 hides
 * controls and 4.00 adds a panel. The panel's texts come from one routine, used at construction
 * and on retranslation, and its choice of institution leaves through entrada().
 */
#include "ecd/FormulariosEcd.h"

#include "platform/db/Dataset.h"
#include "platform/ui/CamposDados.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace ecd {

// The form of 1.00 has no purpose, type, SCP code or hash.
TF_exportacaoECD::TF_exportacaoECD(QWidget* pai) : TF_ExportacaoECD_90(pai)
{
    // Set here because a virtual call made while the base constructor runs cannot reach this
    // class's titulo().
    setWindowTitle(titulo());
    // Hidden, not deleted, so the inherited pointers stay valid. The casts give the braced list
    // the single element type it needs.
    for (QWidget* w : {static_cast<QWidget*>(rdgFinalidade), static_cast<QWidget*>(CB_IndicadorTipoECD),
                       static_cast<QWidget*>(EdCodigoSCP), static_cast<QWidget*>(edtHash)})
        w->hide();
    // Found by object name: a label renamed in the 9.00 form would be skipped silently and stay
    // visible.
    for (const char* nome : {"lblIndicador", "lblScp", "lblHash"})
        if (auto* l = findChild<QLabel*>(QString::fromLatin1(nome))) l->hide();
}
QString TF_exportacaoECD::titulo() const { return tr("Escrituração Contábil Digital"); }

TF_ExportacaoECD_40::TF_ExportacaoECD_40(QWidget* pai) : TF_ExportacaoECD_90(pai)
{
    auto* area = new QWidget(corpo());
    auto* g = new QGridLayout(area);
    lblInstituicao_ = new QLabel(area);
    ComboBox2 = new QComboBox(area);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // Empty slots for traduz40() to fill. The first one added becomes current, so the index starts
    // at 0, not -1.
    for (int i = 0; i < 4; ++i) ComboBox2->addItem(QString());
    g->addWidget(lblInstituicao_, 0, 0);
    g->addWidget(ComboBox2, 0, 1);
    rdgDescentralizacao = new ui::RadioGrupoDados(QString(), area);
    rdgDescentralizacao->setObjectName(QStringLiteral("rdgDescentralizacao"));
    rdgDescentralizacao->adicionaItem(QString(), 0);
    rdgDescentralizacao->adicionaItem(QString(), 1);
    rdgDescentralizacao->item(0)->setChecked(true);
    g->addWidget(rdgDescentralizacao, 1, 0, 1, 2);
    layoutCorpo()->addWidget(area);
    // Must come last, as it dereferences the label, combo and radio group created above.
    traduz40();
}

void TF_ExportacaoECD_40::retranslateUi()
{
    TF_ExportacaoECD_90::retranslateUi();
    traduz40();
}

void TF_ExportacaoECD_40::traduz40()
{
    setWindowTitle(titulo());
    lblInstituicao_->setText(tr("Instituição Responsável Cadastro"));
    const QStringList itens{tr("01 - Banco Central "), tr("02 - Superintendência de Seguros Privados - Susep"),
                            tr("03 - Comissão de Valores Mobiliários - CVM"),
                            tr("04 -Agência Nacional de Transportes Terrestres - ANTT")};
    // Replacing texts in place keeps the current selection. The list must match the number of
    // slots added in the constructor, because setItemText ignores an index that does not exist.
    for (int i = 0; i < itens.size(); ++i) ComboBox2->setItemText(i, itens[i]);
    rdgDescentralizacao->setTitle(tr("Indicador Descentralização"));
    rdgDescentralizacao->item(0)->setText(tr("Escrituração da Matriz"));
    rdgDescentralizacao->item(1)->setText(tr("Escrituração da Filial"));
}

EntradaEcd TF_ExportacaoECD_40::entrada() const
{
    EntradaEcd e = TF_ExportacaoECD_90::entrada();
    // The position is stored, not the text: the third entry gives 2, so reordering the list
    // changes the value.
    e.instituicao = ComboBox2->currentIndex();
    return e;
}

QString TF_ExportacaoECD_40::titulo() const { return tr("Escrituração Contábil Digital Versão 4.0"); }

TF_ExportacaoECD_30::TF_ExportacaoECD_30(QWidget* pai) : TF_ExportacaoECD_90(pai) { setWindowTitle(titulo()); }
QString TF_ExportacaoECD_30::titulo() const { return tr("Escrituração Contábil Digital Versão 3.0"); }

TF_ExportacaoECD_50::TF_ExportacaoECD_50(QWidget* pai) : TF_ExportacaoECD_90(pai) { setWindowTitle(titulo()); }
QString TF_ExportacaoECD_50::titulo() const { return tr("Escrituração Contábil Digital Versão 5.0"); }

TF_ExportacaoECD_60::TF_ExportacaoECD_60(QWidget* pai) : TF_ExportacaoECD_90(pai) { setWindowTitle(titulo()); }
QString TF_ExportacaoECD_60::titulo() const { return tr("Escrituração Contábil Digital Versão 6.0"); }

TF_ExportacaoECD_70::TF_ExportacaoECD_70(QWidget* pai) : TF_ExportacaoECD_90(pai) { setWindowTitle(titulo()); }
QString TF_ExportacaoECD_70::titulo() const { return tr("Escrituração Contábil Digital Versão 7.0"); }

TF_ExportacaoECD_80::TF_ExportacaoECD_80(QWidget* pai) : TF_ExportacaoECD_90(pai) { setWindowTitle(titulo()); }
QString TF_ExportacaoECD_80::titulo() const { return tr("Escrituração Contábil Digital Versão 8.0"); }

} // namespace ecd
