/*
 * Composes the message of a problem from the parts that are filled in: its place, its text and its
 * rule.
 */
#include "verifica/Problema.h"

#include <QCoreApplication>

namespace verifica {

QString Problema::mensagem() const
{
    QStringList onde;
    if (linha > 0) onde << QCoreApplication::translate("Verificador", "linha %1").arg(linha);
    if (!registro.isEmpty()) onde << QCoreApplication::translate("Verificador", "registro %1").arg(registro);
    if (!campo.isEmpty()) onde << QCoreApplication::translate("Verificador", "campo %1").arg(campo);
    // With no place known the text stands alone, without the colon.
    QString m = onde.isEmpty() ? texto : onde.join(QStringLiteral(", ")) + QStringLiteral(": ") + texto;
    if (!regra.isEmpty()) m += QStringLiteral(" (%1)").arg(regra);
    return m;
}

} // namespace verifica
