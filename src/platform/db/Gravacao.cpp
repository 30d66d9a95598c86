/*
 * Carries a row's post or deletion, its cached changes and the commit through one transaction, and
 * puts the dataset back when any step throws.
 */
#include "platform/db/Gravacao.h"

#include "platform/db/Dataset.h"
#include "platform/db/Transacao.h"

namespace db {

void gravaRegistro(Dataset& dataset)
{
    Transacao transacao;
    bool postado = false;
    try {
        dataset.grava();
        // Stays false when `grava` itself throws, so `retomaEdicao` runs only for a row that had
        // already left editing.
        postado = dataset.estado() == EstadoDataset::Navegacao;
        dataset.aplicaAtualizacoes();
        transacao.confirma();
    } catch (...) {
        transacao.desfaz();
        if (postado) dataset.retomaEdicao();
        throw;
    }
    dataset.confirmaAtualizacoes();
}

void excluiRegistro(Dataset& dataset)
{
    Transacao transacao;
    try {
        dataset.exclui();
        dataset.aplicaAtualizacoes();
        transacao.confirma();
    } catch (...) {
        transacao.desfaz();
        dataset.cancelaAtualizacoes();
        throw;
    }
    dataset.confirmaAtualizacoes();
}

} // namespace db
