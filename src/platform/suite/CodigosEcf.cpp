#include "platform/suite/Tabelas.h"

namespace suite {

void carregaCodigosEcf() {}

} // namespace suite
