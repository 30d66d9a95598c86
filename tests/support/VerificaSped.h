#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace teste {

// A SPED file read back as records (what is wrong in it is the checker's to say): each record is "|REG|...|" ended by CR LF;
// a record whose layout embeds a document (J801) runs until its end marker.
struct ArquivoSped {
    QList<QStringList> registros;   // fields, REG first
    qint64 linhasFisicas = 0;

    // `camposAntesDoDocumento`: the J801 fields before the document (REG included), by layout.
    static ArquivoSped le(const QString& caminho, int camposAntesDoDocumento = 5);
    static ArquivoSped deBytes(const QByteArray& bytes, int camposAntesDoDocumento = 5);
    QList<QStringList> doTipo(const QString& reg) const;
    qint64 quantidade(const QString& reg) const { return doTipo(reg).size(); }
};

// What the project's file checker (verifica) finds in a SPED file, one message each,
// leaving out the generators' known faults (VerificaSped.cpp); empty when the file is sound.
QStringList VerificaInvariantesSped(const QString& caminho);
QStringList violacoesSped(const QByteArray& bytes);

// The records of a file: each line's fields without the leading and trailing "|".
QList<QStringList> camposSped(const QByteArray& bytes);

} // namespace teste
