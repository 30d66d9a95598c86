/*
 * Turns amounts held as a whole number of cents into text and back, reads them from database
 * values and multiplies them by scaled rates. Input that is no amount throws `Erro` instead of
 * becoming zero. The arithmetic stays in integers, so no cent is lost to binary fractions.
 */
#include "platform/db/Montante.h"

#include "platform/db/Erro.h"

namespace db {

namespace {

// Wide enough for the product of two 64-bit numbers, which `multiplica` needs before it divides.
__extension__ typedef __int128 Int128;

// Never returns; the return type lets `deTexto` write `return invalido(...)`.
Montante invalido(const QString& texto)
{
    throw Erro(QStringLiteral("Valor monetário inválido: \"%1\".").arg(texto));
}

QString parteInteira(std::uint64_t reais, bool agrupa)
{
    QString s = QString::number(reais);
    if (!agrupa) return s;
    // Works from the right so earlier insertions do not shift later ones: 1234567 becomes
    // 1234.567, then 1.234.567.
    for (qsizetype i = s.size() - 3; i > 0; i -= 3) s.insert(i, u'.');
    return s;
}

QString formata(std::int64_t centavos, bool aparaZeros, bool agrupa)
{
    const bool neg = centavos < 0;
    // Negated as unsigned because the magnitude of the lowest 64-bit value does not fit the signed
    // type.
    const std::uint64_t abs = neg ? std::uint64_t(0) - std::uint64_t(centavos) : std::uint64_t(centavos);
    QString s = parteInteira(abs / 100, agrupa);
    const int frac = int(abs % 100);
    if (!aparaZeros) {
        s += u',';
        s += QChar(u'0' + frac / 10);
        s += QChar(u'0' + frac % 10);
    } else if (frac != 0) {
        s += u',';
        s += QChar(u'0' + frac / 10);
        if (frac % 10) s += QChar(u'0' + frac % 10);
    }
    return neg ? u'-' + s : s;
}

} // namespace

Montante Montante::deTexto(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty()) return invalido(texto);
    bool neg = false;
    if (t.startsWith(u'-')) { neg = true; t.remove(0, 1); }
    else if (t.startsWith(u'+')) t.remove(0, 1);
    // The decimal separator is the last comma or point followed by one or two digits only.
    qsizetype sep = -1;
    for (qsizetype i = t.size() - 1; i >= 0; --i) {
        if (t[i] == u',' || t[i] == u'.') { sep = i; break; }
    }
    QString inteira = t, fracao;
    // "1.234,56" splits at the comma; "1.234" has three digits after the point, so it is 1234
    // whole. A point that occurs more than once is grouping.
    if (sep >= 0 && t.size() - sep - 1 <= 2 && t.size() - sep - 1 >= 1
        && !(t[sep] == u'.' && t.count(u'.') > 1)) {
        inteira = t.left(sep);
        fracao = t.mid(sep + 1);
    }
    // The grouping sign is the one not used as decimal separator. With no fraction only points are
    // removed, so "1,234" is refused by the digit check.
    const QChar grupo = (sep >= 0 && !fracao.isEmpty()) ? (t[sep] == u',' ? u'.' : u',') : u'.';
    inteira.remove(grupo);
    if (inteira.isEmpty()) inteira = QStringLiteral("0");
    for (QChar c : inteira) if (!c.isDigit()) return invalido(texto);
    for (QChar c : fracao) if (!c.isDigit()) return invalido(texto);
    // Sixteen digits times 100 still fit in 64 bits; seventeen might not.
    if (inteira.size() > 16) return invalido(texto);
    std::int64_t c = inteira.toLongLong() * 100;
    // A single digit is tenths: "12,5" is 1250 cents.
    if (fracao.size() == 1) c += fracao.toInt() * 10;
    else if (fracao.size() == 2) c += fracao.toInt();
    return Montante(neg ? -c : c);
}

Montante Montante::deCentavos(const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid()) return Montante();
    switch (valor.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return Montante(valor.toLongLong());
    default: {
        // PostgreSQL NUMERIC comes as text in high-precision mode; a cents column holds no fraction.
        bool ok = false;
        // The whole text must be an integer: "150.00" is refused, not cut.
        const qlonglong c = valor.toString().toLongLong(&ok);
        if (!ok) throw Erro(QStringLiteral("Valor em centavos inválido: \"%1\".").arg(valor.toString()));
        return Montante(c);
    }
    }
}

// Writes no terminator and returns the end; `destino` needs room for `tamanhoGeral` characters.
// 1250 gives "12,5", 1205 "12,05" and 1200 "12".
char* Montante::geral(char* destino) const
{
    const bool neg = centavos_ < 0;
    std::uint64_t abs = neg ? std::uint64_t(0) - std::uint64_t(centavos_) : std::uint64_t(centavos_);
    const int frac = int(abs % 100);
    abs /= 100;
    char digitos[20];
    int n = 0;
    // Digits come out last first and are reversed below; the loop runs once even for zero, so 5
    // cents give "0,05".
    do {
        digitos[n++] = char('0' + abs % 10);
        abs /= 10;
    } while (abs != 0);
    char* p = destino;
    if (neg) *p++ = '-';
    while (n > 0) *p++ = digitos[--n];
    if (frac != 0) {
        *p++ = ',';
        *p++ = char('0' + frac / 10);
        if (frac % 10) *p++ = char('0' + frac % 10);
    }
    return p;
}

QString Montante::geral() const
{
    char texto[tamanhoGeral];
    return QString::fromLatin1(texto, geral(texto) - texto);
}
QString Montante::duasCasas() const { return formata(centavos_, false, false); }
QString Montante::exibicao() const { return formata(centavos_, false, true); }

// `taxa` is an integer with `escala` decimal places: 250 cents at taxa 1, escala 2, is 2.5.
Montante Montante::multiplica(std::int64_t taxa, int escala) const
{
    Int128 produto = static_cast<Int128>(centavos_) * taxa;
    Int128 divisor = 1;
    for (int i = 0; i < escala; ++i) divisor *= 10;
    const Int128 metade = divisor / 2;
    // Halves go away from zero, 2.5 to 3 and -2.5 to -3; the negative case is turned positive
    // first because integer division cuts toward zero.
    Int128 q = produto >= 0 ? (produto + metade) / divisor : -((-produto + metade) / divisor);
    return Montante(static_cast<std::int64_t>(q));
}

} // namespace db
