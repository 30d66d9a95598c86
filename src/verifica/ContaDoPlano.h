#pragma once

namespace verifica {

// An account of a chart as the rules keep it: the chart of the bookkeeping (I050, J050) and
// the consolidated chart (K200) alike.
struct ContaDoPlano {
    bool analitica = false;
    int nivel = 0;
    int natureza = 0;  // COD_NAT: 1 assets ... 4 result; 0 unknown
};

} // namespace verifica
