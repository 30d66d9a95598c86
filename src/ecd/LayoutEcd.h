#pragma once

#include "sped/Leiaute.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace ecd {

// One column of the ledger (Z) described by I510.
struct ColunaI510 {
    QString nome, descricao, tipo, tamanho, decimais, largura;
};

// One ECD layout as the engine sees it: what it writes and where its fields or
// rules differ from the newest layout. The newest layout is the base; an older
// one is described by a copy of it with the differences set, never by another
// generator.
struct LayoutEcd : sped::Leiaute {
    enum class GuardaPeriodo { Nenhuma, Antes2014Recusado };
    // Where the opening values of J150 come from after the first year of the file.
    enum class FormaJ150 { SoPeriodo, ExercicioAnterior };

    QString codVerLc;               // COD_VER_LC of I010
    GuardaPeriodo guardaPeriodo = GuardaPeriodo::Antes2014Recusado;
    sped::TipoSegundaPassagem segundaPassagem = sped::TipoSegundaPassagem::PorNumeroDeLinha;
    FormaJ150 formaJ150 = FormaJ150::ExercicioAnterior;
    // The columns of the ledger, one I510 line each.
    std::vector<ColunaI510> colunasI510;
    // Records whose statements give more than their fields (I250 comes with the
    // items of I200): the fields, by column name, in file order.
    std::map<QString, QStringList> camposMontados;
    // Amounts always written with two decimals, and percentages with four, per record.
    std::map<QString, QStringList> montantesDuasCasas;
    std::map<QString, QStringList> percentuais;

    static const LayoutEcd& versao900();
};

} // namespace ecd
