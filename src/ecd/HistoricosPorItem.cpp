/*
 * Parks history texts in a temporary file while items are read, then gives them back in item-key
 * order. guarda buffers each text and notes its offset, ordena writes out the rest and sorts only
 * the index, and texto seeks and reads. Call guarda for all items before ordena, and ordena before
 * texto.
 */
#include "ecd/HistoricosPorItem.h"

#include "platform/db/Erro.h"

#include <QDir>
#include <algorithm>

namespace ecd {

namespace {

constexpr qsizetype PEDACO = 1 << 20;

} // namespace

HistoricosPorItem::HistoricosPorItem(const QString& pasta)
    : arquivo_(QDir(pasta).filePath(QStringLiteral("ECD_I075_XXXXXX.tmp")))
{
    if (!arquivo_.open())
        throw db::Erro(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2.")
                           .arg(arquivo_.fileTemplate(), arquivo_.errorString()));
}

void HistoricosPorItem::guarda(qint64 item, QByteArrayView texto)
{
    // The offset is where the text lands once the buffer is written: with 1000 bytes written and
    // 24 pending, it is 1024.
    itens_.push_back({item, gravado_ + pendente_.size(), texto.size()});
    pendente_.append(texto);
    if (pendente_.size() >= PEDACO) descarrega();
}

void HistoricosPorItem::descarrega()
{
    if (pendente_.isEmpty()) return;
    // This writes at the file's current position, which texto moves.
    if (arquivo_.write(pendente_) != pendente_.size())
        throw db::Erro(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
                           .arg(arquivo_.fileName(), arquivo_.errorString()));
    gravado_ += pendente_.size();
    pendente_.clear();
}

void HistoricosPorItem::ordena()
{
    descarrega();
    if (!arquivo_.flush())
        throw db::Erro(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
                           .arg(arquivo_.fileName(), arquivo_.errorString()));
    // The stream's order is the entries' (date, document): keys mostly ascending already.
    std::stable_sort(itens_.begin(), itens_.end(), [](const Item& a, const Item& b) { return a.item < b.item; });
}

QByteArrayView HistoricosPorItem::texto(std::size_t i)
{
    const Item& it = itens_[i];
    lido_.resize(it.tamanho);
    // An empty text has nothing to read.
    if (it.tamanho == 0) return {};
    if (!arquivo_.seek(it.posicao) || arquivo_.read(lido_.data(), it.tamanho) != it.tamanho)
        throw db::Erro(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.")
                           .arg(arquivo_.fileName(), arquivo_.errorString()));
    return lido_;
}

} // namespace ecd
