#include "ecd/FormulariosEcd.h"

namespace ecd {

#define APURACAO_TITULO_ECD(Classe, texto)                                                                             \
    Classe::Classe(QWidget* pai) : TF_ExportacaoECD_90(pai) { setWindowTitle(titulo()); }                              \
    QString Classe::titulo() const { return tr(texto); }

APURACAO_TITULO_ECD(TF_exportacaoECD, "Escrituração Contábil Digital")
APURACAO_TITULO_ECD(TF_ExportacaoECD_30, "Escrituração Contábil Digital Versão 3.0")
APURACAO_TITULO_ECD(TF_ExportacaoECD_40, "Escrituração Contábil Digital Versão 4.0")
APURACAO_TITULO_ECD(TF_ExportacaoECD_50, "Escrituração Contábil Digital Versão 5.0")
APURACAO_TITULO_ECD(TF_ExportacaoECD_60, "Escrituração Contábil Digital Versão 6.0")
APURACAO_TITULO_ECD(TF_ExportacaoECD_70, "Escrituração Contábil Digital Versão 7.0")
APURACAO_TITULO_ECD(TF_ExportacaoECD_80, "Escrituração Contábil Digital Versão 8.0")

#undef APURACAO_TITULO_ECD

} // namespace ecd
