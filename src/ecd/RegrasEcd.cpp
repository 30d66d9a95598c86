/*
 * Turns balances in whole cents into the field lists of ECD records, and holds small rules on
 * months, text lengths and the accountant, with no database or form access. Each record is a
 * QStringList that starts with its code. Balances are written as absolute values with a separate D
 * or C indicator taken from the sign. LinhasJ150 alone carries state between calls: it leaves its
 * final values in anteriores, so the caller keeps one map and goes through the periods in
 * ascending order.
 */
#include "ecd/RegrasEcd.h"

#include "platform/db/Montante.h"

#include <QVariant>
#include <cstdlib>

namespace ecd {

namespace {

QString geral(qint64 c) { return db::Montante::deCentavos(c).geral(); }
QString duasCasas(qint64 c) { return db::Montante::deCentavos(c).duasCasas(); }
// A negative value is a credit; zero counts as D.
QString dc(qint64 valor) { return valor < 0 ? QStringLiteral("C") : QStringLiteral("D"); }

} // namespace

std::vector<std::pair<QDate, QDate>> MesesI150(const QDate& inicio, const QDate& fim)
{
    // The first month keeps the start day and the others begin on day 1, up to December of the
    // start's year, so the period must lie within one calendar year. From 15 March to 10 May gives
    // 15-31 March, 1-30 April and 1-10 May.
    std::vector<QDate> inicios{inicio};
    for (int mes = inicio.month() + 1; mes <= 12; ++mes) inicios.emplace_back(inicio.year(), mes, 1);
    std::vector<std::pair<QDate, QDate>> meses;
    for (const QDate& d : inicios) {
        if (d < inicio || d > fim) continue;
        const QDate ultimo(d.year(), d.month(), d.daysInMonth());
        const bool cortado = fim.year() == d.year() && fim.month() == d.month() && fim.day() < ultimo.day();
        meses.emplace_back(d, cortado ? fim : ultimo);
    }
    return meses;
}

std::vector<QStringList> LinhasJ150(const std::vector<ContaJ150>& contas, qint64 grupos, const QString& resultado,
                                    int periodo, std::size_t qtdeJ005, LayoutEcd::FormaJ150 forma,
                                    AnterioresJ150& anteriores)
{
    const bool desloca = grupos > 1;
    auto nivelDe = [&](const ContaJ150& l) {
        // With more than one group each level goes down by one, 1 becoming 2, except for codes
        // that begin with resultado. The isEmpty test matters because startsWith is true for an
        // empty prefix, which would stop the shift for every line.
        return !desloca || (!resultado.isEmpty() && l.codAgl.startsWith(resultado)) ? l.nivel : l.nivel + 1;
    };
    // The highest level 1 code after the shift, compared as text; it becomes the parent of level 2
    // lines that have none.
    QString topo;
    if (desloca)
        for (const ContaJ150& l : contas)
            if (nivelDe(l) == 1 && l.codAgl > topo) topo = l.codAgl;
    // With shifted levels, level 1 reads the sign the other way round: -500 gives D there and C on
    // the levels below. Zero is D in both cases.
    auto indicador = [&](qint64 valor, qint64 nivel) {
        if (!desloca) return dc(valor);
        if (valor < 0) return nivel != 1 ? QStringLiteral("C") : QStringLiteral("D");
        if (valor > 0) return nivel != 1 ? QStringLiteral("D") : QStringLiteral("C");
        return QStringLiteral("D");
    };
    std::vector<QStringList> linhas;
    qint64 ordem = 0;
    for (const ContaJ150& l : contas) {
        ++ordem;
        const qint64 nivel = nivelDe(l);
        QString sup = l.codAglSup;
        if (desloca && nivel == 2 && sup.isEmpty()) sup = topo;
        const QString indFin = indicador(l.saldo, nivel);
        const qint64 fin = std::llabs(l.saldo);
        // Stored under this period for the next call to use as its opening; the lookup below asks
        // for periodo - 1, so it doesn't meet this entry.
        anteriores[{l.codAgl, periodo}] = {fin, indFin};
        // Under SoPeriodo the opening simply repeats the final value, unless there are more than
        // two J005; then it comes from saldoInicial.
        qint64 ini = fin;
        QString indIni = indFin;
        if (forma == LayoutEcd::FormaJ150::SoPeriodo) {
            if (qtdeJ005 > 2) {
                ini = std::llabs(l.saldoInicial);
                indIni = indicador(l.saldoInicial, nivel);
            }
        } else {
            // The opening is the final value of the statement before; without one (no
            // closing before, or a line the statement before did not have) it is zero.
            const auto it = periodo > 1 ? anteriores.find({l.codAgl, periodo - 1}) : anteriores.end();
            ini = it != anteriores.end() ? it->second.saldo : 0;
            // The indicator is carried over as stored, since the map holds only the absolute value
            // and the sign can't be recovered from it.
            indIni = it != anteriores.end() ? it->second.indicador : indicador(0, nivel);
        }
        linhas.push_back({QStringLiteral("J150"), QString::number(ordem), l.codAgl, l.indCodAgl, QString::number(nivel),
                          sup, l.descricao, geral(ini), indIni, geral(fin), indFin, l.indGrpDre, QStringLiteral(" ")});
    }
    return linhas;
}

std::optional<QStringList> LinhaK300(const QString& codCta, qint64 agregado, qint64 eliminado, bool contraPartida)
{
    const qint64 consolidado = agregado - eliminado;
    // Every aggregated balance is listed, so the K300 lines add up as the trial balances do.
    if (agregado == 0 && eliminado == 0 && !contraPartida) return std::nullopt;
    // Each of the three amounts gets its own indicator: an aggregate of -1000 with -200 eliminated
    // gives 1000 C, 200 C and 800 C. When both are equal the line still goes out, with a
    // consolidated zero marked D.
    return QStringList{QStringLiteral("K300"),         codCta,         duasCasas(std::llabs(agregado)),    dc(agregado),
                       duasCasas(std::llabs(eliminado)), dc(eliminado), duasCasas(std::llabs(consolidado)), dc(consolidado)};
}

std::vector<QStringList> LinhasI510(const std::vector<ColunaI510>& colunas)
{
    std::vector<QStringList> linhas;
    for (const ColunaI510& c : colunas)
        linhas.push_back({QStringLiteral("I510"), c.nome, c.descricao, c.tipo, c.tamanho, c.decimais, c.largura});
    return linhas;
}

QString ListaAteTamanho(const QString& lista, qsizetype tamanho)
{
    if (lista.size() <= tamanho) return lista;
    const QString separador = QStringLiteral(", ");
    // The last separator that starts within the size ends the last whole code.
    const qsizetype corte = lista.lastIndexOf(separador, tamanho);
    // A separator starting exactly at tamanho is accepted, as the text before it just fits: "0001,
    // 0002, 0003" with size 10 gives "0001, 0002". Without a separator to cut at, the text is cut
    // in mid-code.
    return corte > 0 ? lista.left(corte) : lista.left(tamanho);
}

QStringList LinhaI555(qint64 debito, qint64 credito, qint64 saldo)
{
    // Six fields stay empty between the code and the totals. Only the balance drops its sign for
    // an indicator; debit and credit are written as given.
    return {QStringLiteral("I555"), {}, {}, {}, {}, {}, {}, geral(debito), geral(credito), geral(std::llabs(saldo)), dc(saldo)};
}

QString Percentual(const QVariant& v)
{
    if (v.isNull()) return {};
    // QString::number always writes a point, hence the replacement: 12.5 becomes "12,5000". A null
    // gives an empty field, not a zero.
    return QString::number(v.toDouble(), 'f', 4).replace(u'.', u',');
}

std::vector<QStringList> LinhasBloco9(const QStringList& tipos, const std::vector<std::pair<QString, qint64>>& contagens,
                                      qint64 linhasAntes, bool marcador9900)
{
    std::vector<QStringList> linhas;
    // The order follows tipos, not contagens, and a type with no lines gets no 9900.
    for (const QString& t : tipos)
        for (const auto& [tipo, n] : contagens)
            if (tipo == t && n > 0) linhas.push_back({QStringLiteral("9900"), t, QString::number(n)});
    // The 3 stands for the 9900 lines of 9900, 9990 and 9999 added below. With two types found and
    // linhasAntes of 100, this is 5, 9990 says 1 + 5 + 2 = 8 and 9999 says 107. The extra 1 in
    // 9990 is a block line not built here, so linhasAntes must already include it.
    const qint64 linhas9900 = qint64(linhas.size()) + 3;
    linhas.push_back({QStringLiteral("9900"), QStringLiteral("9900"),
                      marcador9900 ? QStringLiteral("QTD_LIN_9900") : QString::number(linhas9900)});
    linhas.push_back({QStringLiteral("9900"), QStringLiteral("9990"), QStringLiteral("1")});
    linhas.push_back({QStringLiteral("9900"), QStringLiteral("9999"), QStringLiteral("1")});
    linhas.push_back({QStringLiteral("9990"), QString::number(1 + linhas9900 + 2)});
    linhas.push_back({QStringLiteral("9999"), QString::number(linhasAntes + linhas9900 + 2)});
    return linhas;
}

QString IndicadorValorJ150(const QString& indCodAgl, const QString& indDc)
{
    const bool sintetica = indCodAgl == QLatin1String("T");
    const bool credito = indDc == QLatin1String("C");
    // Any indicator other than "C" takes the debit side: N for a "T" line, D for the rest.
    if (sintetica) return credito ? QStringLiteral("P") : QStringLiteral("N");
    return credito ? QStringLiteral("R") : QStringLiteral("D");
}

bool ContadorExigido(LayoutEcd::ExigeContador exige, const QString& forma)
{
    switch (exige) {
    case LayoutEcd::ExigeContador::Nunca: return false;
    case LayoutEcd::ExigeContador::Sempre: return true;
    case LayoutEcd::ExigeContador::ResumidoOuBalancetes:
        // The form is compared exactly, so it must arrive trimmed and in upper case.
        return forma == QLatin1String("R") || forma == QLatin1String("B");
    }
    return false;
}

QString MensagemSemContador(LayoutEcd::ExigeContador exige, qint64 codigoEmpresa)
{
    const QString texto = exige == LayoutEcd::ExigeContador::ResumidoOuBalancetes
        ? QStringLiteral("É necessário informar o nome do Contador no Cadastro de Configuração do Exercício Contábil, "
                         "para a Empresa")
        : QStringLiteral("É necessário informar o nome do Contador no Cadastro de Configuração do Exercício Contábil ou "
                         "o período de configuração do exercício não é mesmo da geração do arquivo, para a Empresa");
    return texto + QString::number(codigoEmpresa) + u'!';
}

} // namespace ecd
