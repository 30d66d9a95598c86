#pragma once

#include "platform/db/Query.h"

namespace teste {

// The first column of the first row of a statement without parameters, as an integer.
inline qint64 numero(const QString& sql)
{
    db::Query q(sql);
    q.abre();
    return q.inteiro(0);
}

} // namespace teste
