#pragma once

#include <QByteArray>
#include <QString>

namespace teste {

// The bytes of a file, empty when it cannot be read.
QByteArray leArquivo(const QString& caminho);

// Compares a generated file with the expected file kept beside the test
// (`pasta/nome`). Returns empty text when they are equal, otherwise the first
// line that differs, both ways, with its number; the bytes obtained are left
// beside the build as `nome` so they can be looked at. With
// APURACAO_ATUALIZA_ESPERADOS=1 the expected file is written instead (review
// the change with git diff before committing it).
QString comparaComEsperado(const QByteArray& obtido, const QString& pasta, const QString& nome);

} // namespace teste
