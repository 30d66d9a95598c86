/*
 * Turns statement text holding brace fragments into SQL for one engine by repeated substitution.
 * Each round picks one fragment, splits its name from its argument and asks the caller's table
 * first, then the shared set, for the replacement. Dates go through the dialect, while the other
 * shared fragments are built as plain SQL text. An unknown or malformed name raises an error.
 */
#include "sped/ExpansorSql.h"

#include "platform/db/Dialect.h"
#include "platform/db/Erro.h"
#include "platform/suite/Descendentes.h"

namespace sped {

namespace {

QString chave(const QString& n)
{
    return QStringLiteral("(SELECT CK.NUMERO FROM KELMA.CLAUSULA_IN CK WHERE CK.CHAVE = %1)").arg(n);
}

// `achou` tells an unknown name from a fragment whose text is empty.
QString comum(const QString& nome, const QString& argumento, const QStringList& a, const db::Dialect& d, bool& achou)
{
    achou = true;
    if (nome == QLatin1String("DDMMYYYY")) return d.formataData(argumento, db::FormatoData::DDMMYYYY);
    if (nome == QLatin1String("DMY")) return d.formataData(argumento, db::FormatoData::DD_MM_YYYY);
    if (nome == QLatin1String("ANO")) return d.formataData(argumento, db::FormatoData::YYYY);
    if (nome == QLatin1String("DATA")) return d.comoData(argumento);
    if (nome == QLatin1String("HOJE")) return d.hoje();
    if (nome == QLatin1String("CHAVE")) return chave(argumento);
    if (nome == QLatin1String("DESC")) return suite::Descendente(a.value(0), a.value(1));
    if (nome == QLatin1String("ZEROS")) {
        const int n = a.value(0).toInt();
        // The split also cut any "||" inside the expression; joining the rest restores it, so
        // "5|A||B" gives A||B.
        const QString e = a.mid(1).join(u'|');
        // With n = 5 and '123', '00000123' is read from position 4 for 5 characters: '00123'.
        return QStringLiteral("SUBSTR('%1' || (%2), LENGTH(%2) + 1, %3)").arg(QString(n, u'0'), e).arg(n);
    }
    // RTRIM strips back to the last dot: '1.02.003' becomes '1.02.', then '1.02'. Without a dot
    // the CASE yields NULL.
    if (nome == QLatin1String("SUP"))
        return QStringLiteral(
                   "(CASE WHEN %1 LIKE '%.%' THEN SUBSTR(RTRIM(%1, '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_ '),"
                   " 1, LENGTH(RTRIM(%1, '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_ ')) - 1) END)")
            .arg(argumento);
    achou = false;
    return {};
}

bool letraDeNome(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'; }

} // namespace

QString ExpandeSql(const QString& texto, const db::Dialect& d, const Fragmentos& proprios)
{
    QString s = texto;
    qsizetype desde = 0;
    for (;;) {
        // The first closing brace of a fragment and the opening one nearest before it.
        qsizetype inicio = -1, fim = -1;
        for (qsizetype i = desde; i < s.size(); ++i) {
            // A brace not followed by A to Z is ordinary text.
            if (s[i] == u'{' && i + 1 < s.size() && s[i + 1] >= u'A' && s[i + 1] <= u'Z') inicio = i;
            else if (s[i] == u'}' && inicio >= 0) {
                fim = i;
                break;
            }
        }
        // An opening brace that is never closed stays in the result unchanged.
        if (fim < 0) break;
        const QString dentro = s.mid(inicio + 1, fim - inicio - 1);
        qsizetype n = 0;
        while (n < dentro.size() && letraDeNome(dentro[n])) ++n;
        if (n < dentro.size() && dentro[n] != u':')
            throw db::Erro(QStringLiteral("Fragmento de SQL inválido: %1").arg(dentro));
        const QString nome = dentro.left(n);
        // Only the first colon separates: {DATA::PARAM} passes ":PARAM", keeping the parameter's
        // own colon.
        const QString argumento = n < dentro.size() ? dentro.mid(n + 1) : QString();
        const QStringList argumentos = argumento.split(u'|');
        QString troca;
        if (const auto it = proprios.find(nome); it != proprios.end()) {
            troca = it->second(argumentos, d);
        } else {
            bool achou = false;
            troca = comum(nome, argumento, argumentos, d, achou);
            if (!achou) throw db::Erro(QStringLiteral("Fragmento de SQL desconhecido: %1").arg(nome));
        }
        s.replace(inicio, fim - inicio + 1, troca);
        // Rescans from the start, since the replacement may sit inside an outer fragment or bring
        // new ones; it must never reproduce its own fragment, or the loop would not end.
        desde = 0;
    }
    return s;
}

} // namespace sped
