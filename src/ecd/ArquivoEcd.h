#pragma once

#include <QDateTime>
#include <QString>

namespace ecd {

// The three names of one generation: the work file written record by record,
// the temporary file of the second pass and the final file.
struct NomesArquivoEcd {
    QString trabalho;
    QString temporario;
    QString final;
};

// From the target: "x/ECD_2019.txt" is written as "x/ECD_2019_BKP.txt", copied
// to "x/ECD_2019<ddmmyyyyhhnn>.txt" and renamed "x/ECD_2019.txt". A target
// without ".txt" gets the suffixes appended, so the three names always differ.
NomesArquivoEcd NomesArquivo(const QString& alvo, const QDateTime& agora = QDateTime::currentDateTime());

struct Totalizadores {
    qint64 total = 0;        // lines of the file (QTD_LIN_I030, QTD_LIN_J900)
    qint64 linhaI030 = 0;
    qint64 linhaJ900 = 0;
    qint64 linhaI990 = 0;
    qint64 blocoI = 0;       // QTD_LIN_I990
};

// Second pass: copies the work file to the temporary one, putting the totals in
// place of the placeholders on their lines, then gives it the final name in one
// step and removes the work file. Raises on any failure; the final file of an
// earlier run then stays as it was.
void SubstituiTotalizadores(const NomesArquivoEcd& nomes, const Totalizadores& t);

// Stores the bytes of the file in the closing (ECD_ARQUIVO_GERADO); nothing when
// the file does not exist.
void GravaArquivoECD(qint64 idApuracao, const QString& arquivo);

} // namespace ecd
