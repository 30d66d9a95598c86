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

APURACAO_FORMULARIO_ECD(TF_exportacaoECD, versao100)
APURACAO_FORMULARIO_ECD(TF_ExportacaoECD_30, versao300)
APURACAO_FORMULARIO_ECD(TF_ExportacaoECD_40, versao400)
APURACAO_FORMULARIO_ECD(TF_ExportacaoECD_50, versao500)
APURACAO_FORMULARIO_ECD(TF_ExportacaoECD_60, versao600)
APURACAO_FORMULARIO_ECD(TF_ExportacaoECD_70, versao700)
APURACAO_FORMULARIO_ECD(TF_ExportacaoECD_80, versao800)

#undef APURACAO_FORMULARIO_ECD

} // namespace ecd
