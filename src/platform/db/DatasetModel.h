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

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

    // Sorts by the column's field: rewrites the query's ORDER BY and reopens it.
    void cliqueTitulo(int coluna, bool garanteMarcadorWhere = true);

    // Default text of a value: dates dd/mm/yyyy, others as they are.
    static QString textoPadrao(const QVariant& valor);

private:
    QPointer<Dataset> dataset_;
    std::vector<Coluna> colunas_;
};

} // namespace db
