#pragma once

#include "platform/db/LeituraConsistente.h"

#include <QString>
#include <optional>

namespace sped {

// The refusal to keep a generated file in a closing that is no longer closed
// (reopened while the file was being made).
QString ApuracaoNaoFechada(qint64 idApuracao);

// Keeps the file `caminho` in the closing as its generated `tipo` file ("ECD",
// "ECF": the columns <tipo>_ARQUIVO_GERADO, USUARIO_<tipo> and
// ULTIMA_DATA_GERACAO_<tipo>), with who generated it and when, never one
// without the others. Refused with ApuracaoNaoFechada when the closing is not
// closed any more.
void GuardaNaApuracao(qint64 idApuracao, const QString& tipo, const QString& caminho);

// A file made but not kept in its closing because the database was busy with
// another connection or changed under the generation.
QString ArquivoNaoGuardado(qint64 idApuracao);

// The refusal to reopen a closing while one of its files is being made.
QString ApuracaoEmGeracao(qint64 idApuracao);

// One generation of a closing's file, from its first read to keeping the file in
// the closing: every statement reads one snapshot of the database, and the closing
// cannot be reopened meanwhile (ReservaParaReabrir refuses). Refused when the
// closing is not closed in that snapshot. Without a
// closing (id 0, the ECD form on its own) only the snapshot is taken.
//
// Scratch tables are created before it starts. `encerraLeitura` goes right before
// the file is kept, `confirma` right after; leaving the scope without `confirma`
// undoes what is still open.
class GeracaoDaApuracao {
public:
    explicit GeracaoDaApuracao(qint64 idApuracao);
    void encerraLeitura() { leitura_->encerraLeitura(); }
    void confirma();

private:
    qint64 id_;
    std::optional<db::ReservaCompartilhada> reserva_;
    std::optional<db::LeituraConsistente> leitura_;
};

// The reopening's side, inside its transaction and before it writes: refused with
// ApuracaoEmGeracao while a file of the closing is being made. On SQLite, where a
// running generation shows only as a busy database when the reopening commits,
// the caller turns that refusal (db::bancoOcupado) into the same message.
void ReservaParaReabrir(qint64 idApuracao);

} // namespace sped
