/*
 * Shows a dataset's rows to Qt item views and turns a title click into a new ORDER BY. The model
 * keeps no copy of the rows: data() asks the dataset on each call, and the dataset's signals are
 * passed on to the views as resets or dataChanged. mostraInsercao_ links the two sides: the signal
 * handlers set it, and rowCount() reads it to add one row for the record being inserted.
 */
#include "platform/db/DatasetModel.h"

#include "platform/db/Conexao.h"
#include "platform/db/Dataset.h"
#include "platform/db/Montante.h"
#include "platform/db/TextoSql.h"

#include <QDate>

namespace db {

DatasetModel::DatasetModel(Dataset* dataset, QObject* parent) : QAbstractTableModel(parent), dataset_(dataset)
{
    // Without chosen columns, every field of the query is a column titled by its name.
    const auto colunasPadrao = [this] {
        // Columns already in the list, chosen or default, are kept when the dataset is opened
        // again.
        if (colunas_.empty() && dataset_)
            for (int i = 0; i < dataset_->campos(); ++i)
                colunas_.push_back({dataset_->nomesCampos()[i], dataset_->nomeCampoReal(i), {},
                                    Qt::AlignLeft | Qt::AlignVCenter});
    };
    // The dataset may already be open, with its linhasMudaram emitted before this model existed.
    // One without fields yet adds nothing here, and the handler below fills the list later.
    colunasPadrao();
    connect(dataset, &Dataset::linhasMudaram, this, [this, colunasPadrao] {
        beginResetModel();
        colunasPadrao();
        mostraInsercao_ = dataset_ && dataset_->estado() == EstadoDataset::Insercao;
        endResetModel();
    });
    connect(dataset, &Dataset::valoresMudaram, this, [this](int linha) {
        // While inserting, the edit buffer is shown in the last row, whatever row the signal
        // names: with 5 stored rows, rowCount() is 6 and the cell range is sent for row 5.
        if (mostraInsercao_) linha = rowCount() - 1;
        if (linha >= 0 && linha < rowCount()) emit dataChanged(index(linha, 0), index(linha, columnCount() - 1));
    });
    // The row being inserted is shown below the stored ones while it is typed.
    connect(dataset, &Dataset::estadoMudou, this, [this] {
        const bool inserindo = dataset_ && dataset_->estado() == EstadoDataset::Insercao;
        // Going from browse to edit changes no row count, so the reset, which would clear the
        // views' selection, is skipped.
        if (inserindo == mostraInsercao_) return;
        beginResetModel();
        mostraInsercao_ = inserindo;
        endResetModel();
    });
}

void DatasetModel::defineColunas(std::vector<Coluna> colunas)
{
    // An empty list leaves the grid without columns until the next linhasMudaram fills in the
    // defaults.
    beginResetModel();
    colunas_ = std::move(colunas);
    endResetModel();
}

int DatasetModel::rowCount(const QModelIndex& pai) const
{
    // A valid parent has no children in a table. The QPointer turns null when the dataset is
    // destroyed, and the model then reports no rows.
    return (pai.isValid() || !dataset_) ? 0 : dataset_->quantidade() + (mostraInsercao_ ? 1 : 0);
}

int DatasetModel::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : int(colunas_.size()); }

QString DatasetModel::textoPadrao(const QVariant& valor)
{
    if (valor.isNull()) return {};
    if (valor.typeId() == QMetaType::QDate) return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (valor.typeId() == QMetaType::QDateTime)
        return valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    return valor.toString();
}

QVariant DatasetModel::data(const QModelIndex& indice, int papel) const
{
    if (!dataset_ || !indice.isValid()) return {};
    const Coluna& c = colunas_.at(indice.column());
    if (papel == Qt::TextAlignmentRole) return QVariant::fromValue(c.alinhamento);
    // A long text (a reason, a description) is read whole in the tooltip.
    if (papel == Qt::ToolTipRole) {
        // Asking for the display text again gives the tooltip the same formatting as the cell; an
        // empty text returns an invalid variant, so no tooltip appears.
        const QString texto = data(indice, Qt::DisplayRole).toString();
        return texto.isEmpty() ? QVariant() : QVariant(texto);
    }
    if (papel != Qt::DisplayRole && papel != Qt::EditRole) return {};
    // The field is found by name on each call, so a reopened query may order its fields
    // differently; a name it lacks gives blank cells.
    const int campo = dataset_->indiceCampo(c.campo);
    if (campo < 0) return {};
    const QVariant v = dataset_->valorNaLinha(indice.row(), campo);
    if (papel == Qt::EditRole) return v;
    // The column's own formatter comes first and receives nulls too; then the amount form, then
    // the field's type.
    if (c.formata) return c.formata(v);
    if (c.montante) return v.isNull() ? QString() : Montante::deCentavos(v).exibicao();
    switch (dataset_->tipoCampo(campo)) {
    case TipoParametro::Data: return textoPadrao(Query::paraData(v));
    case TipoParametro::DataHora: return textoPadrao(Query::paraDataHora(v));
    default: return textoPadrao(v);
    }
}

QVariant DatasetModel::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole || secao < 0 || secao >= columnCount()) return {};
    return colunas_[secao].titulo;
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& indice) const
{
    return indice.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void DatasetModel::cliqueTitulo(int coluna, bool garanteMarcadorWhere)
{
    if (!dataset_ || coluna < 0 || coluna >= columnCount()) return;
    const int indice = dataset_->indiceCampo(colunas_[coluna].campo);
    const QString campo = indice >= 0 ? dataset_->campoCitado(indice)
                                      : conexao().dialeto().citaIdentificador(colunas_[coluna].campo);
    // A second click on the same title reverses the order.
    const Qt::SortOrder ordem =
        coluna == colunaOrdenada_ && ordem_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    // Nulls last, as the listed queries sort everywhere else.
    const QString sufixo = ordem == Qt::DescendingOrder ? QStringLiteral(" DESC NULLS LAST") : QStringLiteral(" NULLS LAST");
    const QString anterior = dataset_->sql();
    dataset_->sql(reescreveOrdenacao(anterior, campo, sufixo, garanteMarcadorWhere));
    try {
        dataset_->abre();
    } catch (...) {
        // The list stays as it was: a statement that failed is never kept.
        dataset_->sql(anterior);
        // This second failure is swallowed so that the throw below passes on the error of the sort
        // itself.
        try {
            dataset_->abre();
        } catch (...) {
        }
        throw;
    }
    // Recorded only after a successful opening, so a failed click leaves the direction unchanged
    // for the next try. Three good clicks on column 2 give ascending, descending, ascending.
    colunaOrdenada_ = coluna;
    ordem_ = ordem;
}

} // namespace db
