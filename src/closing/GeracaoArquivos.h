#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class QWidget;

namespace db {
class Dataset;
}

namespace closing {

enum class ArquivoSped { ECD, ECF };

// Turning a closed closing into its ECD and ECF files, and writing a kept file
// out again: the checks and their messages, the generator of each layout text,
// the record of who generated when. The closing detail draws the controls and
// hands in what it shows; what is stored is read from the edited row.
class GeracaoArquivos {
    Q_DECLARE_TR_FUNCTIONS(closing::GeracaoArquivos)
public:
    // What a run needs from the screen.
    struct Tela {
        QWidget* janela = nullptr;                                  // parent of the generator forms
        std::function<void()> grava;                                // the framework's save of the row
        std::function<void(ArquivoSped)> focaCaminho;               // the path edit, when it can take the focus
        std::function<void(bool ativa, const QString& tipo)> mostraMensagem; // the progress window
        std::function<void(ArquivoSped)> gravaArquivo;              // the written file into the closing
        std::function<void(bool)> ocupado;                          // the ECF export is running
    };

    GeracaoArquivos(db::Dataset& ds, Tela tela);

    // `finalidade`: the index chosen in the ECD purpose group (-1 when none).
    void geraEcd(const QString& caminho, const QString& versao, int finalidade);
    void geraEcf(const QString& caminho, bool finalidadeEscolhida);
    void exporta(ArquivoSped tipo, const QString& caminho);

    // The save dialog of a path edit; empty text when the person gives up. The
    // first choice starts in the home folder, later ones where the last ended.
    QString escolheCaminho(ArquivoSped tipo);

private:
    qint64 idApuracao() const;
    bool fechada() const;
    void gravaEEdita();
    void registraGeracao(ArquivoSped tipo);
    static void escreve(const QString& caminho, const QByteArray& conteudo);

    db::Dataset& ds_;
    Tela tela_;
    QString pastaEscolha_;
};

} // namespace closing
