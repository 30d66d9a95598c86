/*
 * Splits a statement at its marker lines and turns a list of filter criteria into a condition part
 * with bound values. PartesSql::divide cuts the text into base, condition and order parts.
 * montaFiltro builds a new condition part that opens with the same WHERE marker, so it can stand
 * where the old one was and be found by a later split. The typed values do not enter the SQL text:
 * they go into the parameter map under numbered names, and the text holds only those names.
 */
#include "forms/CriterioFiltro.h"

#include "platform/db/Erro.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

namespace forms {

namespace {

// divide searches for both texts and montaFiltro writes the first, so they must stay identical to
// the markers in the statements. SqlPesquisa.cpp keeps its own copy of the pair.
const QString marcaWhere = QStringLiteral("/* Clausula WHERE */");
const QString marcaOrdem = QStringLiteral("/* Clausula ORDER BY */");

// The context lupdate gives a free function of this namespace.
QString tr(const char* texto) { return QCoreApplication::translate("forms", texto); }

// The items of a "DENTRO" list as typed inside the parentheses: separated by
// commas, each optionally between apostrophes ('' stands for one apostrophe).
QStringList itensDaLista(const QString& texto)
{
    // Typed as 'A,B', C the list gives two items, A,B and C: the comma between apostrophes is
    // kept, the one outside ends an item.
    QStringList itens;
    QString atual;
    bool entreAspas = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'\'') {
            // A doubled apostrophe counts as a character only inside a quoted item, so 'D''AVILA'
            // gives D'AVILA; the extra step skips the second one.
            if (entreAspas && i + 1 < texto.size() && texto[i + 1] == u'\'') {
                atual += c;
                ++i;
            } else {
                entreAspas = !entreAspas;
            }
        } else if (c == u',' && !entreAspas) {
            itens << atual.trimmed();
            atual.clear();
        } else {
            atual += c;
        }
    }
    // The last item has no comma after it. Empty text still gives one empty item, so the IN list
    // has at least one parameter.
    itens << atual.trimmed();
    return itens;
}

} // namespace

// montaFiltro compares against these same words; one added here without a branch there ends in its
// unknown operator error.
const QStringList& operadoresFiltro()
{
    static const QStringList l{QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"), QStringLiteral("DIFERENTE"),
                               QStringLiteral("ENTRE"), QStringLiteral("FINALIZADO"), QStringLiteral("IGUAL"),
                               QStringLiteral("INICIADO"), QStringLiteral("MAIOR"), QStringLiteral("MAIOR IGUAL"),
                               QStringLiteral("MENOR"), QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};
    return l;
}

PartesSql PartesSql::divide(const QString& sql)
{
    PartesSql p;
    const QStringList linhas = sql.split(u'\n');
    qsizetype iWhere = -1, iOrdem = -1;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (iWhere < 0 && linhas[i].contains(marcaWhere)) iWhere = i;
        if (linhas[i].contains(marcaOrdem)) iOrdem = i;
    }
    // A WHERE marker below the ORDER BY marker belongs to the order part; using it would make the
    // length of the condition negative.
    if (iOrdem >= 0 && iWhere > iOrdem) iWhere = -1;
    const qsizetype fimBase = iWhere >= 0 ? iWhere : (iOrdem >= 0 ? iOrdem : linhas.size());
    const qsizetype fimCondicao = iOrdem >= 0 ? iOrdem : linhas.size();
    p.base = linhas.mid(0, fimBase).join(u'\n');
    if (iWhere >= 0) p.condicao = linhas.mid(iWhere, fimCondicao - iWhere).join(u'\n');
    if (iOrdem >= 0) p.ordem = linhas.mid(iOrdem).join(u'\n');
    return p;
}

// Each criterion becomes one line. INICIADO with "AB" on a text column gives LIKE :FILTRO_1 and
// binds AB%. An unknown field, operator or date throws, so no partial filter is returned.
FiltroMontado montaFiltro(const std::vector<CriterioFiltro>& criterios, const db::Dataset& ds)
{
    FiltroMontado f;
    // No criteria means an empty condition, without even the marker.
    if (criterios.empty()) return f;
    QStringList linhas{marcaWhere, QStringLiteral("WHERE ")};
    // Counts bound values, not criteria: ENTRE takes two numbers and DENTRO one per item, which
    // keeps the names unique across the whole condition.
    int n = 0;
    bool primeiro = true;
    for (const CriterioFiltro& c : criterios) {
        const int campo = ds.indiceCampo(c.CAMPO);
        if (campo < 0) throw db::Erro(tr("Campo \"%1\" não encontrado.").arg(c.CAMPO));
        const db::TipoParametro tipo = ds.tipoCampo(campo);
        const bool ehData = tipo == db::TipoParametro::Data || tipo == db::TipoParametro::DataHora;
        const bool ehTexto = tipo == db::TipoParametro::Texto || tipo == db::TipoParametro::Blob;

        // Each value bound by the kind of its column; LIKE patterns always as text.
        const auto liga = [&](const QString& bruto, bool comoTexto) {
            const QString nome = QStringLiteral("FILTRO_%1").arg(++n);
            const QString v = bruto.trimmed();
            if (comoTexto || ehTexto) {
                f.parametros[nome] = {db::TipoParametro::Texto, v};
            } else if (ehData) {
                // The date must exist as well as fit the form: 31/02/2023 is refused.
                const QDate d = QDate::fromString(v, QStringLiteral("dd/MM/yyyy"));
                if (!d.isValid()) throw db::Erro(tr("Data Inválida!") + QStringLiteral("\n\r") + tr("Formato válido : DD/MM/AAAA"));
                f.parametros[nome] = {db::TipoParametro::Data, d};
            } else {
                bool ok = false;
                // The Brazilian reading comes first, so "1.234,56" is 1234.56 and "1.234" is 1234.
                // "1.5" is not valid grouping there and falls to the C locale, which reads 1.5.
                double x = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(v, &ok);
                if (!ok) x = QLocale::c().toDouble(v, &ok);
                // Not a number: the text goes as it is and the database judges it.
                f.parametros[nome] = ok ? std::pair{db::TipoParametro::Float, QVariant(x)}
                                        : std::pair{db::TipoParametro::Texto, QVariant(v)};
            }
            return u':' + nome;
        };

        QString comparacao, valor;
        const QString& op = c.OPERADOR;
        if (op == QStringLiteral("IGUAL")) comparacao = QStringLiteral("=");
        else if (op == QStringLiteral("DIFERENTE")) comparacao = QStringLiteral("<>");
        else if (op == QStringLiteral("MAIOR")) comparacao = QStringLiteral(">");
        else if (op == QStringLiteral("MAIOR IGUAL")) comparacao = QStringLiteral(">=");
        else if (op == QStringLiteral("MENOR")) comparacao = QStringLiteral("<");
        else if (op == QStringLiteral("MENOR IGUAL")) comparacao = QStringLiteral("<=");
        if (!comparacao.isEmpty()) {
            valor = liga(c.VALOR1, false);
        } else if (op == QStringLiteral("INICIADO")) {
            comparacao = QStringLiteral("LIKE");
            // Trimmed before the wildcard is added, because liga trims only the ends and a blank
            // in front of the % would stay in the pattern.
            valor = liga(c.VALOR1.trimmed() + u'%', true);
        } else if (op == QStringLiteral("FINALIZADO")) {
            comparacao = QStringLiteral("LIKE");
            valor = liga(u'%' + c.VALOR1.trimmed(), true);
        } else if (op == QStringLiteral("CONTENDO")) {
            comparacao = QStringLiteral("LIKE");
            valor = liga(u'%' + c.VALOR1.trimmed() + u'%', true);
        } else if (op == QStringLiteral("ENTRE")) {
            comparacao = QStringLiteral("BETWEEN");
            valor = liga(c.VALOR1, false);
            // A separate statement fixes the order: VALOR1 takes the lower number. C++ does not
            // set which side of a + is evaluated first.
            valor += QStringLiteral(" AND ") + liga(c.VALOR2, false);
        } else if (op == QStringLiteral("DENTRO")) {
            comparacao = QStringLiteral("IN");
            QStringList itens;
            for (const QString& item : itensDaLista(c.VALOR1)) itens << liga(item, false);
            valor = u'(' + itens.join(QStringLiteral(", ")) + u')';
        } else if (op == QStringLiteral("NULO")) {
            // valor stays empty and nothing is bound.
            comparacao = QStringLiteral("IS NULL");
        } else {
            throw db::Erro(tr("Operador \"%1\" desconhecido.").arg(op));
        }
        QString conector;
        // Anything but "OU" joins with AND. The first row gets no connector because the WHERE line
        // is already above it.
        if (!primeiro) conector = c.CONECTOR == QStringLiteral("OU") ? QStringLiteral("OR") : QStringLiteral("AND");
        primeiro = false;
        // No parentheses are added, so SQL precedence applies: A, OU B, E C reads as A OR (B AND
        // C).
        linhas << conector + QStringLiteral("  ") + ds.campoCitado(campo) + u' ' + comparacao + u' ' + valor;
    }
    f.condicao = linhas.join(u'\n');
    return f;
}

} // namespace forms
