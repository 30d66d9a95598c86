/*
 * Builds the search dialog's statement, swaps its condition and works out how a typed word is
 * compared with a column. monta wraps the caller's statement and leaves two marker lines;
 * comCondicao later replaces what lies between them with the line that condicao produced.
 * tipoDaColuna classifies a column from the rows read, and that kind selects how condicao treats
 * the word. The word itself travels apart from the SQL, in Condicao::valor, with the type it is to
 * be bound as.
 */
#include "forms/SqlPesquisa.h"

#include "platform/db/Conexao.h"
#include "platform/db/Dataset.h"
#include "platform/db/Dialect.h"
#include "platform/db/Erro.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace forms {

namespace {

// comCondicao compares whole lines with these, so monta must put each on a line of its own.
const QString marcaWhere = QStringLiteral("/* Clausula WHERE */");
const QString marcaOrdem = QStringLiteral("/* Clausula ORDER BY */");

// Only the letters a to z change; accented letters stay as typed.
QString trocaCaixa(const QString& s, bool paraMaiusculas)
{
    QString r = s;
    for (QChar& c : r) {
        const char16_t u = c.unicode();
        if (paraMaiusculas && u >= u'a' && u <= u'z') c = QChar(char16_t(u - 32));
        if (!paraMaiusculas && u >= u'A' && u <= u'Z') c = QChar(char16_t(u + 32));
    }
    return r;
}

// The context lupdate gives a free function of this namespace.
QString tr(const char* texto) { return QCoreApplication::translate("forms", texto); }

const QLocale& brasil()
{
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

bool operadorLike(const QString& operador)
{
    return operador == QStringLiteral("Iniciado") || operador == QStringLiteral("Finalizado")
           || operador == QStringLiteral("Contendo");
}

} // namespace

// Inner quotes are doubled as SQL requires: Valor "X" becomes "Valor ""X""".
QString SqlPesquisa::titulo(const QString& texto)
{
    QString t = texto;
    return u'"' + t.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString SqlPesquisa::monta(const QString& sqlChamador, const QString& campoOrdem)
{
    QStringList l{QStringLiteral("SELECT * FROM ("), sqlChamador,
                  // PostgreSQL wants a name for a sub-select in FROM.
                  QStringLiteral(") PESQUISA"), marcaWhere, marcaOrdem};
    // Without an order column the ORDER BY marker is still the last line, so comCondicao keeps
    // working.
    const QString ordem = campoOrdem.trimmed();
    if (!ordem.isEmpty()) {
        QString n = ordem;
        // The same doubling as in titulo, so a caption made there can be ordered by its plain
        // text.
        n.replace(u'"', QStringLiteral("\"\""));
        l << QStringLiteral("ORDER BY \"") + n + u'"';
    }
    return l.join(u'\n');
}

QString SqlPesquisa::comCondicao(const QString& sql, const QString& condicao)
{
    QStringList l = sql.split(u'\n');
    qsizetype iWhere = -1, iOrdem = -1;
    for (qsizetype i = 0; i < l.size(); ++i) {
        if (iWhere < 0 && l[i] == marcaWhere) iWhere = i;
        if (l[i] == marcaOrdem) iOrdem = i;
    }
    // Also covers a missing ORDER BY marker, whose index stays at -1. The statement then comes
    // back unchanged.
    if (iWhere < 0 || iOrdem < iWhere) return sql;
    l.erase(l.begin() + iWhere + 1, l.begin() + iOrdem);
    if (!condicao.isEmpty()) l.insert(iWhere + 1, condicao);
    return l.join(u'\n');
}

// "Iniciado" with Maiusculas and the word "ana " on a text column NOME gives WHERE Upper(NOME)
// LIKE :PALAVRA_PESQUISA and the value ANA%.
SqlPesquisa::Condicao SqlPesquisa::condicao(const QString& coluna, bool colunaTexto, const QString& operador,
                                            CaixaLetra caixa, const QString& palavra)
{
    static const QStringList operadores{QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                        QStringLiteral("Contendo"), QStringLiteral("="), QStringLiteral("<"),
                                        QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="),
                                        QStringLiteral("<>")};
    // The operator is written into the SQL text as it is, so only the listed ones may pass.
    if (!operadores.contains(operador)) throw db::Erro(QStringLiteral("Operador de pesquisa inválido: %1").arg(operador));
    const QString parametro = u':' + QString::fromLatin1(PARAMETRO);
    QString p = palavra.trimmed();
    const bool like = operador == QStringLiteral("Iniciado") || operador == QStringLiteral("Finalizado")
                      || operador == QStringLiteral("Contendo");
    QString expressao = coluna;
    if (!colunaTexto) {
        // LIKE needs text; the other operators compare the column in its own type.
        if (like) expressao = QStringLiteral("CAST(%1 AS VARCHAR(4000))").arg(coluna);
    } else if (caixa == CaixaLetra::Maiusculas) {
        expressao = QStringLiteral("Upper(%1)").arg(coluna);
        // The word must change case together with the column, or the two sides could not match.
        p = trocaCaixa(p, true);
    } else if (caixa == CaixaLetra::Minusculas) {
        expressao = QStringLiteral("Lower(%1)").arg(coluna);
        p = trocaCaixa(p, false);
    }
    Condicao c;
    if (operador == QStringLiteral("Iniciado")) c.valor = p + u'%';
    else if (operador == QStringLiteral("Finalizado")) c.valor = u'%' + p;
    else if (operador == QStringLiteral("Contendo")) c.valor = u'%' + p + u'%';
    else c.valor = p;
    c.linha = QStringLiteral("WHERE ") + expressao + u' ' + (like ? QStringLiteral("LIKE") : operador) + u' ' + parametro;
    return c;
}

} // namespace forms

namespace forms {

SqlPesquisa::Condicao SqlPesquisa::condicao(const QString& coluna, TipoColunaPesquisa tipo, const QString& operador,
                                            CaixaLetra caixa, const QString& palavra)
{
    // The comparison yields a bool, which selects the other overload; no recursion happens here.
    if (tipo == TipoColunaPesquisa::Texto || tipo == TipoColunaPesquisa::Inteiro)
        return condicao(coluna, tipo == TipoColunaPesquisa::Texto, operador, caixa, palavra);
    const QString p = palavra.trimmed();
    if (tipo == TipoColunaPesquisa::Data) {
        if (operadorLike(operador)) {
            // The pattern is matched against the date as the screens write it.
            Condicao c = condicao(db::conexao().dialeto().formataData(coluna, db::FormatoData::DD_MM_YYYY), true,
                                  operador, CaixaLetra::Identico, p);
            return c;
        }
        const QDate d = QDate::fromString(p, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) throw db::Erro(tr("Data Inválida!") + QStringLiteral("\n\r") + tr("Formato válido : DD/MM/AAAA"));
        // The value stays text, in ISO form: "04/12/2023" becomes "2023-12-04". The type set next
        // tells the binder that it is a date.
        Condicao c = condicao(coluna, false, operador, caixa, d.toString(Qt::ISODate));
        c.tipo = db::TipoParametro::Data;
        return c;
    }
    // A decimal: "1.234,56" is 1234.56; the number's own text has no grouping.
    QString numero = p;
    // For LIKE only: grouping points go first, then the comma becomes a point, so "1.234,56" gives
    // 1234.56. In the other order the decimal point would be removed too.
    numero.remove(u'.');
    numero.replace(u',', u'.');
    if (operadorLike(operador)) return condicao(coluna, false, operador, caixa, numero);
    bool ok = false;
    const double x = brasil().toDouble(p, &ok);
    // Seventeen significant digits let the text read back as the same double. A word that is no
    // number goes as typed and stays bound as text.
    Condicao c = condicao(coluna, false, operador, caixa, ok ? QString::number(x, 'g', 17) : p);
    if (ok) c.tipo = db::TipoParametro::Float;
    return c;
}

// The engine's kind decides where it is specific; only a text column has its values examined.
TipoColunaPesquisa SqlPesquisa::tipoDaColuna(const db::Dataset& ds, int campo)
{
    switch (ds.tipoCampo(campo)) {
    case db::TipoParametro::Data:
    case db::TipoParametro::DataHora: return TipoColunaPesquisa::Data;
    case db::TipoParametro::Float: return TipoColunaPesquisa::Decimal;
    case db::TipoParametro::Inteiro: return TipoColunaPesquisa::Inteiro;
    case db::TipoParametro::Blob: return TipoColunaPesquisa::Texto;
    case db::TipoParametro::Texto: break;
    }
    static const QRegularExpression data(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    // A whole number does not match, so a single "1500" among "1500.00" values keeps the column as
    // text.
    static const QRegularExpression decimal(QStringLiteral("^-?\\d+\\.\\d+$"));
    // Both guesses start true and each value can only disprove them; the loop stops once both are
    // false. algum records that a value was seen, otherwise an empty or all-null column would pass
    // for dates.
    bool todasDatas = true, todosDecimais = true, algum = false;
    for (int i = 0; i < ds.quantidade() && (todasDatas || todosDecimais); ++i) {
        const QVariant v = ds.valorNaLinha(i, campo);
        if (v.isNull()) continue;
        algum = true;
        const QString t = v.toString();
        // The pattern alone would accept 2023-13-45, so the value must also convert to a valid
        // date.
        todasDatas = todasDatas && data.match(t).hasMatch() && db::Query::paraData(t).isValid();
        todosDecimais = todosDecimais && decimal.match(t).hasMatch();
    }
    if (!algum) return TipoColunaPesquisa::Texto;
    if (todasDatas) return TipoColunaPesquisa::Data;
    if (todosDecimais) return TipoColunaPesquisa::Decimal;
    return TipoColunaPesquisa::Texto;
}

// Reads the value with a decimal point and writes two places: 1234.5 becomes "1.234,50". Null
// gives empty text, and text that is no number is returned unchanged.
QString SqlPesquisa::textoDecimal(const QVariant& valor)
{
    if (valor.isNull()) return {};
    bool ok = false;
    const double x = valor.toString().toDouble(&ok);
    return ok ? brasil().toString(x, 'f', 2) : valor.toString();
}

} // namespace forms
