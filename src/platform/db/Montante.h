#pragma once

#include <QString>
#include <QVariant>
#include <compare>
#include <cstdint>

namespace db {

// A monetary amount as an exact integer number of cents. Amounts are stored as
// BIGINT cents on every engine and never pass through a double.
class Montante {
public:
    constexpr Montante() = default;
    static constexpr Montante deCentavos(std::int64_t centavos) { return Montante(centavos); }
    static constexpr Montante deReais(std::int64_t reais) { return Montante(reais * 100); }

    // "1234,56", "-1.234,5", "1234.56", "12": a comma or a point before the last
    // one or two digits is the decimal separator; others group thousands.
    // More than two decimals, or anything else, is refused with an Erro.
    static Montante deTexto(const QString& texto);
    // A value read from a BIGINT cents column (null gives zero).
    static Montante deCentavos(const QVariant& valor);

    constexpr std::int64_t centavos() const { return centavos_; }
    constexpr bool zero() const { return centavos_ == 0; }
    constexpr bool negativo() const { return centavos_ < 0; }
    constexpr Montante absoluto() const { return Montante(centavos_ < 0 ? -centavos_ : centavos_); }

    // "1234,5": decimal comma, no trailing zeros, no grouping (the files' general format).
    QString geral() const;
    // The same text as ASCII bytes written at `destino`, which has room for `tamanhoGeral`;
    // returns the end. For a loop of a million amounts, without a string each.
    static constexpr int tamanhoGeral = 24;
    char* geral(char* destino) const;
    // "1234,50": always two decimals (the files' fixed fields).
    QString duasCasas() const;
    // "1.234,50": two decimals with thousands grouped (screens and listings).
    QString exibicao() const;

    // The amount times a rate given as an integer over 10^escala, rounded half away from zero.
    Montante multiplica(std::int64_t taxa, int escala) const;

    constexpr Montante operator-() const { return Montante(-centavos_); }
    constexpr Montante& operator+=(Montante o) { centavos_ += o.centavos_; return *this; }
    constexpr Montante& operator-=(Montante o) { centavos_ -= o.centavos_; return *this; }
    friend constexpr Montante operator+(Montante a, Montante b) { return a += b; }
    friend constexpr Montante operator-(Montante a, Montante b) { return a -= b; }
    friend constexpr Montante operator*(Montante a, std::int64_t n) { return Montante(a.centavos_ * n); }
    friend constexpr auto operator<=>(Montante, Montante) = default;

private:
    constexpr explicit Montante(std::int64_t c) : centavos_(c) {}
    std::int64_t centavos_ = 0;
};

} // namespace db
