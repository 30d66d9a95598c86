#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// An error that carries the message the user reads (Portuguese in the code,
// translated at the boundary that shows it).
class Erro : public std::runtime_error {
public:
    explicit Erro(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
    const QString& mensagem() const noexcept { return mensagem_; }

private:
    QString mensagem_;
};

// An error raised by the database: the user's message plus the raw technical
// text and the engine's native code, kept for "informações técnicas".
class ErroBanco : public Erro {
public:
    ErroBanco(const QString& mensagem, const QString& tecnica, const QString& codigoNativo = {})
        : Erro(mensagem), tecnica_(tecnica), codigoNativo_(codigoNativo) {}
    const QString& tecnica() const noexcept { return tecnica_; }
    const QString& codigoNativo() const noexcept { return codigoNativo_; }

private:
    QString tecnica_;
    QString codigoNativo_;
};

} // namespace db
