#pragma once

#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"

#include <QPointer>
#include <QTableView>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;

namespace db {
class Dataset;
}

namespace ui {

// Read-only grid over a dataset: the selected row is the dataset's current row,
// a click on a title sorts the query by that column, and an optional footer
// counts the rows under one column.
class GradeDados : public QWidget {
    Q_OBJECT
public:
    explicit GradeDados(QWidget* pai = nullptr);
    ~GradeDados() override;

    void defineDataset(db::Dataset* dataset);
    db::Dataset* dataset() const;
    db::DatasetModel* modelo() const { return modelo_.get(); }
    QTableView* tabela() const { return tabela_; }

    // Columns shown (by default every field, titled by its name).
    void defineColunas(std::vector<db::DatasetModel::Coluna> colunas);
    // A width set here is kept; the other columns fit their title and content
    // (within the visible width) whenever the rows are read again.
    void defineLarguraColuna(int coluna, int largura);
    void ajustaColunas();
    // Hides the columns whose field has this name (in any letter case).
    void ocultaCampo(const QString& campo);
    bool colunaVisivel(int coluna) const { return !tabela_->isColumnHidden(coluna); }

    // A count of the rows under `coluna`, "Total: 1.234" ("Total:,0").
    void defineRodapeContagem(int coluna, const QString& prefixo);
    QString textoRodape() const;

    // Whether a title click sorts (on by default) and how the rewrite goes.
    void defineOrdenavel(bool sim, bool garanteMarcadorWhere = true);
    // The sort itself, with the busy cursor: the `CliqueTitulo` of the forms.
    void CliqueTitulo(int coluna);

    // The grid's read-only flag, as the read-only mode of a detail form saves it.
    bool somenteLeitura() const { return somenteLeitura_; }
    void defineSomenteLeitura(bool s) { somenteLeitura_ = s; }

    // Enter in the grid: next column, and from the last back to the first.
    void avancaColuna();

    // The text an empty list shows (the grid localizer's, when one is installed).
    QString textoListaVazia() const;

signals:
    void duploClique();
    void tituloClicado(int coluna);

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void changeEvent(QEvent* e) override;

private:
    void sincronizaSelecao();
    void atualizaRodape();
    void atualizaVazia();
    void traduz();

    QTableView* tabela_;
    QLabel* rodape_;
    QLabel* vazia_;
    std::unique_ptr<db::DatasetModel> modelo_;
    int colunaRodape_ = -1;
    QString prefixoRodape_;
    bool ordenavel_ = true;
    bool garanteWhere_ = true;
    bool somenteLeitura_ = true;
    bool sincronizando_ = false;
    std::vector<int> largurasFixas_;
    bool ajustadaNaLargura_ = false;
    // The widest a column could be at the last fit, and whether one was cut to it.
    int limiteAjuste_ = 0;
    bool cortada_ = false;
};

} // namespace ui
