#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace sped {

// The three names of one generation: the work file written record by record, the
// temporary file of the second pass and the final file. The first two are models:
// each run writes new files of unique names made from them (CriaArquivoNovo), and
// `trabalho` then holds the name the run really wrote.
struct NomesArquivo {
    QString trabalho;
    QString temporario;
    QString final;
};

// A placeholder written in the first pass and the total that takes its place.
// `linha` (from 1) is where the first pass wrote it; only the line-number pass reads it.
struct Marcador {
    QByteArray texto;
    QByteArray valor;
    qint64 linha = 0;
};

// How the totals known only at the end reach the lines written before them.
enum class TipoSegundaPassagem {
    PorNumeroDeLinha, // each placeholder on its own line only; a line takes the first that names it
    LinhaALinha,      // every line, every placeholder found on it
    ArquivoInteiro,   // the whole file read at once, every occurrence replaced
};

// Lines known only after the lines that follow them were written (EscritorSped::abreTrecho):
// kept apart in an open file, they belong at byte `posicao` of the work file.
struct Insercao {
    qint64 posicao = -1;  // none when negative
    int descritor = -1;   // read from its start, `tamanho` bytes
    qint64 tamanho = 0;
};

// Copies the work file to a new temporary one with the placeholders replaced (and
// the inserted lines in their place, read as part of the work file: the line numbers
// and the replacements count them), then gives it the final name in one step and
// removes the work file. Raises on any failure; the final file of an earlier run then
// stays as it was, and the work file is kept for a person to finish by hand (see
// InsereNoArquivo for the inserted lines).
void SubstituiMarcadores(TipoSegundaPassagem tipo, const NomesArquivo& nomes, const std::vector<Marcador>& marcadores,
                         const Insercao& insercao = {});

// Puts the inserted lines into the work file itself, at their place: what a failed
// second pass leaves for a person to finish must hold every line. Raises on failure.
void InsereNoArquivo(const QString& trabalho, const Insercao& insercao);

} // namespace sped
