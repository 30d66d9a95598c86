#pragma once

#include "verifica/TabelasVerifica.h"

#include <QString>
#include <QStringList>

namespace verifica {

// The table a file of kind `arquivo` ("ECD", "ECF") in layout `versao` is checked with:
// the layout's own table for ECD 9.00 and ECF 0010/0011; for an older layout the
// generators know, the newest table narrowed to the records and field names its
// description writes (hierarchy, counts and the fields that keep their names).
// Null when the version is unknown.
const TabelaLeiaute* tabelaDaVersao(const QString& arquivo, const QString& versao);

// Every layout the checker takes, as "ECD 9.00".
QStringList leiautesConhecidos();

} // namespace verifica
