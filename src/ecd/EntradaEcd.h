#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

namespace ecd {

// What the generator form holds when "Gerar Arquivo" is pressed.
struct EntradaEcd {
    qint64 idApuracao = 0;          // vIdApuracaoContabil
    qint64 codigoEmpresa = 0;       // DBLookupComboBox1
    QDate dataInicial;              // cxDateEdit1
    QDate dataFinal;                // cxDateEdit2
    QString ordem;                  // Edit2: book order number, as typed
    std::array<bool, 12> natureza{}; // CheckBox1 .. CheckBox12
    QStringList filiais;            // MemoFilial, one branch code per line (0 = head office)
    QString caminho;                // EditCaminho
    // With the closing detail the path is the full file name; without it, a
    // folder that receives "ECD.txt".
    bool caminhoEhArquivo = true;
    // What layouts without the closing key read from the form instead of the closing.
    int finalidade = 0;             // rdgFinalidade
    int tipoEcd = -1;               // CB_IndicadorTipoECD
    QString codigoScp;              // EdCodigoSCP
    QString hash;                   // edtHash
    int instituicao = 0;            // ComboBox2: the institution of 0007 when the company has none
};

} // namespace ecd
