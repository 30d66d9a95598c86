#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

namespace ecd {

// One ECD layout as the engine sees it: what it writes and where its fields or
// rules differ from the newest layout. The newest layout is the base; an older
// one is described by a copy of it with the differences set, never by another
// generator.
struct LayoutEcd {
    QString versao;                 // "9.00": the text the closing detail dispatches on
    QString codVerLc;               // COD_VER_LC of I010
    QString titulo;                 // caption of the generator form
    bool guardaPeriodo = true;      // periods before 2014 refused
    bool usaApuracao = true;        // reads the closing record (vIdApuracaoContabil)
    bool blocoK = true;
    bool registroJ801 = true;
    bool registroJ932 = true;
    bool lancamentosExtemporaneos = true;
    bool exercicioAnteriorJ150 = true; // J005 of the year before feeds the J150 opening values
    // Record types in the order of block 9; a layout lists exactly those it can write.
    QStringList tipos;
    // Select lists that differ from the base layout, by record ("I051", "J150").
    std::map<QString, QString> consultas;

    static const LayoutEcd& versao900();
};

} // namespace ecd
