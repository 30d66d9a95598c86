#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QTemporaryFile>
#include <cstdint>
#include <vector>

namespace ecd {

// The I075 texts of the items whose history carries the entry's number, gathered in the
// order of the item stream and given back by item key. A year may hold millions of them:
// the texts wait in a scratch file beside the book (removed with this object), and memory
// keeps only each item's key and place.
class HistoricosPorItem {
public:
    // `pasta`: where the scratch file goes (the book's folder).
    explicit HistoricosPorItem(const QString& pasta);
    HistoricosPorItem(const HistoricosPorItem&) = delete;
    HistoricosPorItem& operator=(const HistoricosPorItem&) = delete;

    void guarda(qint64 item, QByteArrayView texto);
    // By item key, once every item was gathered.
    void ordena();

    std::size_t quantidade() const { return itens_.size(); }
    qint64 item(std::size_t i) const { return itens_[i].item; }
    // The text of the i-th item (after `ordena`), valid until the next call.
    QByteArrayView texto(std::size_t i);

private:
    struct Item {
        qint64 item;
        qint64 posicao;
        qint64 tamanho;
    };
    QTemporaryFile arquivo_;
    std::vector<Item> itens_;
    QByteArray pendente_;   // written in large pieces
    qint64 gravado_ = 0;
    QByteArray lido_;
    void descarrega();
};

} // namespace ecd
