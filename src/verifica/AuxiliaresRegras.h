#pragma once

#include "verifica/RegistroLido.h"
#include "verifica/RegrasVerifica.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// What the rules across records share: how they print amounts, texts and dates in their
// messages, and how they read a balance signed by its indicator.
namespace verifica::auxiliar {

// Hundredths as the file writes them: "-1234,50".
inline QString numero(qint64 centavos)
{
    const qint64 a = centavos < 0 ? -centavos : centavos;
    return QStringLiteral("%1%2,%3").arg(centavos < 0 ? QStringLiteral("-") : QString()).arg(a / 100).arg(a % 100, 2, 10, QLatin1Char('0'));
}

inline QString texto(const QByteArray& b) { return QString::fromLatin1(b); }

inline QString data(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// A balance signed by its indicator: debit positive, credit negative.
inline qint64 comSinal(const QByteArray& valor, const QByteArray& indicador)
{
    qint64 v = 0;
    centavos(valor, v);
    return indicador == "C" ? -v : v;
}

inline qint64 inteiro(const QByteArray& valor) { return valor.toLongLong(); }

inline bool eh(const RegistroLido& r, const char (&reg)[5]) { return mesmoRegistro(r.reg(), reg); }

// Brazil in the central bank's table of countries (COD_PAIS "01058").
inline bool brasil(const QByteArray& pais) { return pais.toInt() == 1058; }

// Whether the record's layout has the field (older layouts lack many).
inline bool temCampo(const RegistroLido& r, const char* campo) { return r.tipo && r.tipo->indiceDe(campo, r.semMoedaFuncional) >= 0; }

// An account against its parent, in a chart the rules keep (`sup`, null when not declared
// before): the parent declared, synthetic and of a lower level (when both give one). The
// rules are the chart's own names for each fault.
struct RegrasDoSuperior {
    const char* naoDeclarada;
    const char* analitica;
    const char* nivel;
};
void confereSuperior(EstadoRegras& s, const RegistroLido& r, const QByteArray& superior, const ContaDoPlano* sup, int nivel,
                     const RegrasDoSuperior& regras);

} // namespace verifica::auxiliar
