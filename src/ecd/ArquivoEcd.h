#pragma once

#include "sped/SegundaPassagem.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace ecd {

using NomesArquivoEcd = sped::NomesArquivo;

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
    // QTD_LIN_9900, for a layout that writes it as a placeholder (a whole-file pass).
    std::optional<qint64> linhas9900;
};

// Second pass: the totals in place of their placeholders (QTD_LIN_I030, QTD_LIN_J900,
// QTD_LIN_I990 and, when given, QTD_LIN_9900) in the layout's way; see
// sped::SubstituiMarcadores. Raises on any failure; the final file of an earlier
// run then stays as it was.
// The lines the writer kept apart (`insercao`) are put in their place by the same pass.
void SubstituiTotalizadores(const NomesArquivoEcd& nomes, const Totalizadores& t,
                            sped::TipoSegundaPassagem tipo = sped::TipoSegundaPassagem::PorNumeroDeLinha,
                            const sped::Insercao& insercao = {});

// Stores the bytes of the file in the closing (ECD_ARQUIVO_GERADO) with the user
// and date of the generation; nothing when the file does not exist (false).
bool GravaArquivoECD(qint64 idApuracao, const QString& arquivo);

} // namespace ecd
