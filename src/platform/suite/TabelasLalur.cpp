#include "platform/suite/Ddl.h"
#include "platform/suite/Tabelas.h"

namespace suite {

void criaTabelasLalur()
{
}

void criaSequencias()
{
}

} // namespace suite
