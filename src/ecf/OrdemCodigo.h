#pragma once

#include <QString>
#include <compare>

namespace ecf {

// Order of the ledger line codes in block M: by the leading part that is not
// a digit (codes without one first), then by the number of the first run of
// digits (codes without digits last), then by the code itself. "1", "2", "10"
// and "A1" come out in that order.
struct OrdemCodigo {
    QString prefixo;
    QString numero;   // digits without leading zeros; empty when the code has none
    bool temNumero = false;
    QString codigo;

    static OrdemCodigo de(const QString& codigo);
    friend bool operator<(const OrdemCodigo& a, const OrdemCodigo& b);
};

} // namespace ecf
