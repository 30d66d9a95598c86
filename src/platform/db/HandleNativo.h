#pragma once

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <initializer_list>

namespace db {

// The engine's own connection under a Qt one, when the driver's handle is of one of the types
// named (QPSQL names libpq's struct "pg_conn*"); null otherwise.
template <typename T>
T* handleNativo(const QSqlDatabase& banco, std::initializer_list<const char*> tipos)
{
    const QVariant h = banco.driver() ? banco.driver()->handle() : QVariant();
    if (!h.isValid()) return nullptr;
    for (const char* tipo : tipos)
        if (qstrcmp(h.typeName(), tipo) == 0) return *static_cast<T* const*>(h.constData());
    return nullptr;
}

} // namespace db
