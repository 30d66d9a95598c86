/*
 * Declares one form class per older layout, each tying the shared 9.00 form to its LayoutEcd and
 * caption. The layout can be had from the class alone through the static layout(), or from a form
 * through the virtual leiaute(), which returns the same one. The simple versions come from a
 * macro; 4.00 is written out because it has controls and input of its own.
 */
#pragma once

#include "ecd/TF_ExportacaoECD_90.h"

namespace ecd {

// The generator forms of the older layouts: the 9.00 form with its layout and caption.
#define APURACAO_FORMULARIO_ECD(Classe, metodo)                                                                       \
    class Classe : public TF_ExportacaoECD_90 {                                                                        \
                                                                                                                       \
    public:                                                                                                            \
        explicit Classe(QWidget* pai = nullptr);                                                                       \
        static const LayoutEcd& layout() { return LayoutEcd::metodo(); }                                               \
        const LayoutEcd& leiaute() const override { return layout(); }                                                 \
                                                                                                                       \
    protected:                                                                                                         \
        QString titulo() const override;                                                                              \
    };

// Each line only declares: the constructor and titulo() need their definitions in the source file,
// or the link fails.
APURACAO_FORMULARIO_ECD(TF_exportacaoECD, versao100)
APURACAO_FORMULARIO_ECD(TF_ExportacaoECD_30, versao300)
APURACAO_FORMULARIO_ECD(TF_ExportacaoECD_50, versao500)
APURACAO_FORMULARIO_ECD(TF_ExportacaoECD_60, versao600)
APURACAO_FORMULARIO_ECD(TF_ExportacaoECD_70, versao700)
APURACAO_FORMULARIO_ECD(TF_ExportacaoECD_80, versao800)

#undef APURACAO_FORMULARIO_ECD

// 4.00 reads purpose, type, SCP code and hash from the form, and the institution of 0007
// when the company has none; the decentralisation choice is shown but not read.
class TF_ExportacaoECD_40 : public TF_ExportacaoECD_90 {
public:
    explicit TF_ExportacaoECD_40(QWidget* pai = nullptr);
    static const LayoutEcd& layout() { return LayoutEcd::versao400(); }
    const LayoutEcd& leiaute() const override { return layout(); }
    // Starts from the inherited input and replaces only instituicao, with the position chosen in
    // ComboBox2.
    EntradaEcd entrada() const override;

    // Both controls belong to a panel inside the form through Qt parentage, so nobody else may
    // delete them.
    QComboBox* ComboBox2;
    ui::RadioGrupoDados* rdgDescentralizacao;

protected:
    QString titulo() const override;
    void retranslateUi() override;

private:
    // Kept apart from retranslateUi() so that the constructor can set these texts without
    // repeating the inherited translation.
    void traduz40();
    QLabel* lblInstituicao_;
};

} // namespace ecd
