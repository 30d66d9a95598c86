#pragma once

#include <QDate>
#include <QLatin1String>
#include <QString>

namespace ui {

// The short date format of every date the module turns into text without an explicit one.
inline constexpr const char* FORMATO_DATA_CURTA = "dd/MM/yyyy";
inline QString DataCurta(const QDate& data)
{
    return data.isValid() ? data.toString(QLatin1String(FORMATO_DATA_CURTA)) : QString();
}

} // namespace ui
