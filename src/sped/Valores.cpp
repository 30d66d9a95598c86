/*
 * Formats dates and turns database values into whole cents for the files. The overload for a query
 * passes its value on to the QVariant one, which decides by the value's type and throws instead of
 * rounding. The one for a direct reading settles nulls, integers and plain numeric text itself and
 * hands over the rest.
 */
#include "sped/Valores.h"

#include "platform/db/Erro.h"
#include "platform/db/LeituraDireta.h"
#include "platform/db/Query.h"

#include <charconv>
#include <cmath>

namespace sped {

QString ddmmyyyy(const QDate& data) { return data.toString(QStringLiteral("ddMMyyyy")); }

db::Montante Centavos(const QVariant& v, const QString& coluna)
{
    if (v.isNull() || !v.isValid()) return {};
    // It always throws; the return type only lets a branch write `return recusa()`.
    const auto recusa = [&]() -> db::Montante {
        throw db::Erro(QStringLiteral("A coluna %1 não traz um valor inteiro em centavos: \"%2\".").arg(coluna, v.toString()));
    };
    switch (v.typeId()) {
    case QMetaType::LongLong: case QMetaType::Int: case QMetaType::ULongLong: case QMetaType::UInt:
    case QMetaType::Short: case QMetaType::UShort:
        return db::Montante::deCentavos(v.toLongLong());
    case QMetaType::Double: case QMetaType::Float: {
        const double d = v.toDouble();
        // Beyond 2^53 a double no longer tells whole numbers apart.
        if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 9007199254740992.0) return recusa();
        return db::Montante::deCentavos(qint64(d));
    }
    default: {
        QString t = v.toString().trimmed();
        // Numeric text: "-1234" or "-1234.000"; the fraction may only hold zeros.
        const qsizetype ponto = t.indexOf(u'.');
        // "1234.000" is cut to "1234", while "1234.50" stops at the 5 and is refused.
        if (ponto >= 0) {
            for (qsizetype i = ponto + 1; i < t.size(); ++i)
                if (t[i] != u'0') return recusa();
            t.truncate(ponto);
        }
        bool ok = false;
        const qint64 c = t.toLongLong(&ok);
        // Text left empty, such as ".00" after the cut, or beyond 64 bits is refused here too.
        if (!ok) return recusa();
        return db::Montante::deCentavos(c);
    }
    }
}

db::Montante Centavos(const db::Query& q, const QString& coluna) { return Centavos(q.valor(coluna), coluna); }

db::Montante Centavos(const db::LeituraDireta& l, int coluna, const QString& nome)
{
    switch (l.tipo(coluna)) {
    case db::LeituraDireta::Tipo::Nulo: return {};
    case db::LeituraDireta::Tipo::Inteiro: return db::Montante::deCentavos(l.inteiro(coluna));
    case db::LeituraDireta::Tipo::Real: return Centavos(QVariant(QString::fromUtf8(l.bytes(coluna)).toDouble()), nome);
    case db::LeituraDireta::Tipo::Texto: break;
    }
    // Numeric text as PostgreSQL writes NUMERIC: "-1234" or "-1234.00".
    const QByteArrayView t = l.bytes(coluna);
    const char* fim = t.data() + t.size();
    qint64 c = 0;
    // from_chars skips no leading spaces, so " 12" fails here and succeeds in the general path,
    // which trims. It stops at the first character outside the number, hence the test that `p`
    // reached the end.
    const auto r = std::from_chars(t.data(), fim, c);
    const char* p = r.ptr;
    if (r.ec == std::errc() && p < fim && *p == '.')
        for (++p; p < fim && *p == '0';) ++p;
    if (r.ec == std::errc() && p == fim) return db::Montante::deCentavos(c);
    // Anything else takes the general path, which accepts what it can and names the column otherwise.
    return Centavos(QVariant(QString::fromUtf8(t)), nome);
}

} // namespace sped
