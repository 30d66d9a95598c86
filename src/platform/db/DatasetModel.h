#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <functional>
#include <vector>

namespace db {

class Dataset;

// Read-only grid model over a dataset: one column per chosen field, with its
// title; clicking a title re-sorts the query itself (the ORDER BY rewrite).
class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Coluna {
        QString campo;
        QString titulo;
        std::function<QString(const QVariant&)> formata; // optional
        Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
        // Integer cents shown as "1.234,56" (and exported as an amount).
        bool montante = false;
    };

    explicit DatasetModel(Dataset* dataset, QObject* parent = nullptr);

    void defineColunas(std::vector<Coluna> colunas);
    const std::vector<Coluna>& colunas() const { return colunas_; }
    Dataset* dataset() const { return dataset_; }

    // The stored rows, plus the new one while the dataset is inserting.
    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

    // Sorts by the column's field: rewrites the query's ORDER BY and reopens it;
    // the same column again sorts the other way. On a failure the query keeps
    // its previous statement and rows, and the error goes on to the caller.
    void cliqueTitulo(int coluna, bool garanteMarcadorWhere = true);
    // The column of the last sort, -1 before any.
    int colunaOrdenada() const { return colunaOrdenada_; }
    Qt::SortOrder ordem() const { return ordem_; }

    // Default text of a value: dates dd/mm/yyyy, others as they are.
    static QString textoPadrao(const QVariant& valor);

private:
    QPointer<Dataset> dataset_;
    std::vector<Coluna> colunas_;
    int colunaOrdenada_ = -1;
    bool mostraInsercao_ = false;
    Qt::SortOrder ordem_ = Qt::AscendingOrder;
};

} // namespace db
