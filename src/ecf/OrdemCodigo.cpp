#include "ecf/OrdemCodigo.h"

namespace ecf {

OrdemCodigo OrdemCodigo::de(const QString& codigo)
{
    OrdemCodigo o;
    o.codigo = codigo;
    qsizetype i = 0;
    while (i < codigo.size() && !codigo[i].isDigit()) ++i;
    o.prefixo = codigo.left(i);
    qsizetype f = i;
    while (f < codigo.size() && codigo[f].isDigit()) ++f;
    o.temNumero = f > i;
    while (i < f - 1 && codigo[i] == u'0') ++i;
    o.numero = codigo.mid(i, f - i);
    return o;
}

bool operator<(const OrdemCodigo& a, const OrdemCodigo& b)
{
    if (a.prefixo != b.prefixo) {
        if (a.prefixo.isEmpty() || b.prefixo.isEmpty()) return a.prefixo.isEmpty();
        return a.prefixo < b.prefixo;
    }
    if (a.temNumero != b.temNumero) return a.temNumero;
    if (a.numero.size() != b.numero.size()) return a.numero.size() < b.numero.size();
    if (a.numero != b.numero) return a.numero < b.numero;
    return a.codigo < b.codigo;
}

} // namespace ecf
