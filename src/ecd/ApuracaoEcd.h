#pragma once

#include <QDate>
#include <QtGlobal>

namespace ecd {

// The first closing of the company that starts on the date, 0 when there is none.
qint64 ApuracaoDaEmpresa(qint64 codigoEmpresa, const QDate& dataInicial);

// Closes a closing as the detail form does (user and date of closing); false when
// it was already closed. The save rules of a closing are the closing register's.
bool FechaApuracao(qint64 idApuracao);

} // namespace ecd
