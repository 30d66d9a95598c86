#pragma once

#include <QByteArray>
#include <QDate>

namespace verifica {

// The outside registries some rules need: the municipalities and the referential chart. Without
// them (a file checked on its own) those rules are listed as not checked.
class Cadastros {
public:
    virtual ~Cadastros() = default;

    // Whether the municipality of this IBGE code (7 digits) is known.
    virtual bool municipioExiste(qint64 codigoIbge) = 0;

    enum class Referencial { Valida, ForaDaValidade, Inexistente };
    // A referential account code ("1.01.01.01.01") against the file's period: in the chart and
    // valid at some time inside the period, in the chart but never valid then, or not there.
    virtual Referencial contaReferencial(const QByteArray& codigo, const QDate& inicio, const QDate& fim) = 0;
};

// The suite's own tables on the open connection, read only, every value bound.
class CadastrosDoBanco : public Cadastros {
public:
    bool municipioExiste(qint64 codigoIbge) override;
    Referencial contaReferencial(const QByteArray& codigo, const QDate& inicio, const QDate& fim) override;
};

} // namespace verifica
