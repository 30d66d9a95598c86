#include "platform/suite/Tabelas.h"

namespace suite {

void carregaCodigosLalur() {}

} // namespace suite
