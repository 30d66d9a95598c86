#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace teste {

// A SPED file read back as records: each record is "|REG|...|" ended by CR LF;
// a record whose layout embeds a document (J801) runs until its end marker.
struct ArquivoSped {
    QList<QStringList> registros;   // fields, REG first
    qint64 linhasFisicas = 0;
    QStringList problemas;          // what breaks the format itself

    // `camposAntesDoDocumento`: the J801 fields before the document (REG included), by layout.
    static ArquivoSped le(const QString& caminho, int camposAntesDoDocumento = 5);
    static ArquivoSped deBytes(const QByteArray& bytes, int camposAntesDoDocumento = 5);
    QList<QStringList> doTipo(const QString& reg) const;
    qint64 quantidade(const QString& reg) const { return doTipo(reg).size(); }
};

// Every invariant of a SPED file that the closing records state about the file:
// line format and encoding, no placeholder left, block counts (x990), the 9900
// list against the records written, 9990 and 9999. ECD: QTD_LIN of I030 and
// J900 and I990. Returns the violations found, empty when the file is sound.
QStringList VerificaInvariantesSped(const QString& caminho);
QStringList violacoesSped(const QByteArray& bytes);
QStringList invariantesDe(const ArquivoSped& arquivo);

// The records of a file: each line's fields without the leading and trailing "|".
QList<QStringList> camposSped(const QByteArray& bytes);

} // namespace teste
