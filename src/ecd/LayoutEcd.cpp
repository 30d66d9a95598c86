#include "ecd/LayoutEcd.h"

namespace ecd {

const LayoutEcd& LayoutEcd::versao900()
{
    static const LayoutEcd layout = [] {
        LayoutEcd l;
        l.versao = QStringLiteral("9.00");
        l.codVerLc = QStringLiteral("9.00");
        l.registros9900 = QStringList{
            "0000", "0001", "0007", "0990", "I001", "I010", "I012", "I015", "I030", "I050", "I051", "I052",
            "I075", "I100", "I150", "I155", "I200", "I250", "I300", "I310", "I350", "I355", "I500", "I510",
            "I550", "I555", "I990", "J001", "J005", "J100", "J150", "J801", "J900", "J930", "J932", "J990",
            "K001", "K030", "K100", "K200", "K210", "K300", "K310", "K315", "K990", "9001"};
        l.colunasI510 = {
            {"CONTA", "Conta", "C", "20", "0", "16"},         {"DATA", "Data", "C", "8", "0", "9"},
            {"OBJETO_CUSTO", "O. custo", "N", "6", "0", "8"}, {"CONTRA_PARTIDA", "C.Partida", "C", "50", "0", "14"},
            {"DOCUMENTO", "Documento", "C", "20", "0", "10"}, {"HISTORICO", "Histórico", "C", "100", "0", "50"},
            {"DEBITO", "Débito", "N", "14", "2", "13"},       {"CREDITO", "Crédito", "N", "14", "2", "13"},
            {"SALDO", "Saldo", "N", "14", "2", "13"},         {"TIPO", "Tipo", "C", "1", "0", "2"}};
        l.montantes = {
            {"I155", {"VL_SLD_INI", "VL_DEB", "VL_CRED", "VL_SLD_FIN"}},
            {"I250", {"VL_DC"}},
            {"I310", {"VAL_DEBD", "VAL_CRED"}},
            {"I355", {"VL_CTA"}},
            {"I550", {"DEBITO", "CREDITO", "SALDO_ABSOLUTO"}},
            {"J100", {"VL_CTA_INI", "VL_CTA"}},
        };
        l.camposMontados = {
            {"I250", {"REG_I250", "COD_CTA", "COD_CCUS", "VL_DC", "IND_DC", "NUM_ARQ", "COD_HIST_PAD", "HIST", "COD_PART"}},
            {"K100", {"REG", "COD_PAIS", "EMP_COD", "CNPJ", "NOME", "PER_PART", "EVENTO", "PER_CONS", "DATA_INI_EMP",
                      "DATA_FIN_EMP"}},
            {"K310", {"REG", "EMP_COD_PARTE", "VALOR", "IND_VALOR"}},
            {"K315", {"REG", "EMP_COD_CONTRA", "COD_CONTRA", "VALOR", "IND_VALOR"}},
        };
        l.montantesDuasCasas = {{"K310", {"VALOR"}}, {"K315", {"VALOR"}}};
        l.percentuais = {{"K100", {"PER_PART", "PER_CONS"}}};
        l.tamanhos = camposEcd900();
        return l;
    }();
    return layout;
}

} // namespace ecd
