#pragma once

#include <QString>
#include <functional>

namespace verifica {

// One thing wrong in a file, where it is.
struct Problema {
    qint64 linha = 0;    // the physical line; 0: the file as a whole
    QString registro;
    QString campo;
    QString texto;       // what is wrong, in the user's language
    QString regra;       // the manual's rule name, when the fault breaks one

    // "linha N, registro R, campo F: texto (REGRA)", leaving out what is not known.
    QString mensagem() const;
};

using AoEncontrar = std::function<void(const Problema&)>;

} // namespace verifica
