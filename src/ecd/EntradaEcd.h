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
};

// Controls a refused check puts the focus on.
enum class CampoEcd { Filiais, DataInicial, DataFinal, Ordem, Caminho };

// What the generation needs from a person: the form answers with dialogs, the
// command line with standard error, tests with a script.
class InteracaoEcd {
public:
    virtual ~InteracaoEcd() = default;
    virtual void aviso(const QString& texto) = 0;
    virtual void erro(const QString& texto) = 0;
    virtual void informacao(const QString& texto) = 0;
    virtual void foca(CampoEcd) {}
    // The progress window: shown with "Gerando arquivo " + tipo, or hidden.
    virtual void mostraMensagem(bool ativa, const QString& tipoArquivo) = 0;
    // A chance to repaint between record groups; `registro` is the record just written.
    virtual void progresso(const QString& registro, qint64 linhas) { Q_UNUSED(registro) Q_UNUSED(linhas) }
};

} // namespace ecd
