#include "ecf/PeriodosEcf.h"

#include <algorithm>

namespace ecf {

namespace {

// The conditions follow SQL's logic: an empty form of taxation satisfies neither "= 2" nor "<> 2".
bool tributacaoIgual(const ParametrosEcf& p, int valor) { return p.formaTributacao && *p.formaTributacao == valor; }
bool tributacaoDiferente(const ParametrosEcf& p, int valor) { return p.formaTributacao && *p.formaTributacao != valor; }

bool trimestral(const ParametrosEcf& p)
{
    return p.formaApuracao == QStringLiteral("T") || (p.formaApuracao == QStringLiteral("A") && tributacaoIgual(p, 2));
}

bool anual(const ParametrosEcf& p) { return p.formaApuracao == QStringLiteral("A") && tributacaoDiferente(p, 2); }

QDate ultimoDia(int ano, int mes) { return QDate(ano, mes, 1).addMonths(1).addDays(-1); }

QString perApur(QChar tipo, int n) { return QString(tipo) + QString::number(n).rightJustified(2, u'0'); }

void ordena(std::vector<PeriodoEcf>& r)
{
    std::sort(r.begin(), r.end(), [](const PeriodoEcf& a, const PeriodoEcf& b) { return a.perApur < b.perApur; });
}

// Quarters and months of K030 and L030, clipped to the closing. `comA00` and
// `todosOsMeses` are the yearly form's A00 and its months without ECF_MES_BAL_RED 'B'.
std::vector<PeriodoEcf> periodosRecortados(const ParametrosEcf& p, bool comTrimestres, bool comA00 = true,
                                           bool todosOsMeses = false)
{
    std::vector<PeriodoEcf> r;
    if (!p.dataInicial.isValid() || !p.dataFinal.isValid()) return r;
    const int m1 = p.dataInicial.month(), m2 = p.dataFinal.month();
    const int y1 = p.dataInicial.year(), y2 = p.dataFinal.year();
    if (comTrimestres && trimestral(p)) {
        if (m1 <= 3 && m2 >= 1)
            r.push_back({perApur(u'T', 1), m1 == 1 ? QDate(y1, 1, 1) : p.dataInicial,
                         m2 >= 3 ? QDate(y2, 3, 31) : p.dataFinal});
        if (m1 <= 6 && m2 >= 4)
            r.push_back({perApur(u'T', 2), m1 <= 4 ? QDate(y1, 4, 1) : p.dataInicial,
                         m2 >= 6 ? QDate(y2, 6, 30) : p.dataFinal});
        if (m1 <= 9 && m2 >= 7)
            r.push_back({perApur(u'T', 3), m1 <= 7 ? QDate(y1, 7, 1) : p.dataInicial,
                         m2 >= 9 ? QDate(y2, 9, 30) : p.dataFinal});
        if (m2 >= 10) r.push_back({perApur(u'T', 4), m1 <= 10 ? QDate(y1, 10, 1) : p.dataInicial, p.dataFinal});
    }
    if (anual(p)) {
        if (comA00) r.push_back({perApur(u'A', 0), p.dataInicial, p.dataFinal});
        if (todosOsMeses || p.mesBalRed == QStringLiteral("B")) {
            for (int k = std::max(m1, 1); k <= m2; ++k) {
                if (k == 1) r.push_back({perApur(u'A', 1), QDate(y1, 1, 1), QDate(y2, 1, 31)});
                else if (k == 12) r.push_back({perApur(u'A', 12), p.dataInicial, p.dataFinal});
                else r.push_back({perApur(u'A', k), p.dataInicial, ultimoDia(y2, k)});
            }
        }
    }
    ordena(r);
    return r;
}

// The periods of the first layouts: whole quarters and months from 1 January; up to
// the closing's last month only (and T04 ending with the closing) when `ateOMesFinal`.
std::vector<PeriodoEcf> periodosInteiros(const ParametrosEcf& p, bool comTrimestres, bool mesesSempre, bool ateOMesFinal)
{
    std::vector<PeriodoEcf> r;
    if (!p.dataInicial.isValid() || !p.dataFinal.isValid()) return r;
    const int m2 = p.dataFinal.month();
    const int y1 = p.dataInicial.year(), y2 = p.dataFinal.year();
    const auto emite = [&](int primeiroMes) { return !ateOMesFinal || m2 >= primeiroMes; };
    if (comTrimestres && trimestral(p)) {
        for (int t = 1; t <= 4; ++t) {
            if (!emite(3 * t - 2)) continue;
            const QDate fim = t == 4 ? (ateOMesFinal ? p.dataFinal : QDate(y2, 12, 31)) : ultimoDia(y2, 3 * t);
            r.push_back({perApur(u'T', t), QDate(y1, 3 * t - 2, 1), fim});
        }
    }
    if (anual(p)) {
        const QDate inicio(y1, 1, 1);
        r.push_back({perApur(u'A', 0), inicio, p.dataFinal});
        if (mesesSempre || p.mesBalRed == QStringLiteral("B"))
            for (int k = 1; k <= 12; ++k)
                if (emite(k)) r.push_back({perApur(u'A', k), inicio, k == 12 ? p.dataFinal : ultimoDia(y2, k)});
    }
    ordena(r);
    return r;
}

std::vector<PeriodoEcf> periodosKL(const ParametrosEcf& p, bool comTrimestres, bool k030, RegraPeriodos regra)
{
    switch (regra) {
    case RegraPeriodos::Fixos: return periodosInteiros(p, comTrimestres, k030, false);
    case RegraPeriodos::AteOMesFinal: return periodosInteiros(p, comTrimestres, k030, true);
    case RegraPeriodos::SemA00NoK030: return periodosRecortados(p, comTrimestres, !k030, k030);
    case RegraPeriodos::PelaFormaDeApuracao: break;
    }
    return periodosRecortados(p, comTrimestres);
}

} // namespace

bool ParametrosEcf::escrituracao() const
{
    if (!formaTributacao) return false;
    switch (*formaTributacao) {
    case 1: case 2: case 3: case 4: return true;
    case 5: case 7: case 8: case 9: return tipEscPre == QStringLiteral("C");
    default: return false;
    }
}

std::vector<PeriodoEcf> periodosK030(const ParametrosEcf& p, RegraPeriodos regra)
{
    if (!p.escrituracao()) return {};
    return periodosKL(p, true, true, regra);
}

std::vector<PeriodoEcf> periodosL030(const ParametrosEcf& p, RegraPeriodos regra)
{
    return periodosKL(p, p.formaTribPer == QStringLiteral("R"), false, regra);
}

std::vector<PeriodoEcf> periodosM030(const ParametrosEcf& p)
{
    std::vector<PeriodoEcf> r;
    if (!p.escrituracao() || !p.dataInicial.isValid() || !p.dataFinal.isValid()) return r;
    const int y1 = p.dataInicial.year(), y2 = p.dataFinal.year();
    // A closing of part of a year (a company opened or closed during it) has only the quarters
    // and months it touches, cut to its own dates: a period outside the file is refused.
    const QDate fimDoAno(y2, 12, 31);
    const auto recorta = [&](const QString& per, const QDate& inicio, const QDate& fim) {
        const QDate i = std::max(inicio, p.dataInicial), f = std::min(fim, p.dataFinal);
        if (i <= f) r.push_back({per, i, f});
    };
    if (trimestral(p)) {
        for (int t = 1; t <= 4; ++t)
            recorta(perApur(u'T', t), QDate(y1, 3 * t - 2, 1), t == 4 ? fimDoAno : ultimoDia(y2, 3 * t));
    }
    if (anual(p)) {
        r.push_back({perApur(u'A', 0), p.dataInicial, p.dataFinal});
        for (int k = 1; k <= 12; ++k) {
            const QDate fim = k == 12 ? fimDoAno : ultimoDia(y2, k);
            // Each month runs from the start of the closing; one that ends before it is not there.
            if (fim >= p.dataInicial && QDate(y2, k, 1) <= p.dataFinal)
                r.push_back({perApur(u'A', k), std::max(QDate(y1, 1, 1), p.dataInicial), std::min(fim, p.dataFinal)});
        }
    }
    ordena(r);
    return r;
}

PeriodoEcf periodoDoLivro(const PeriodoEcf& periodo)
{
    // The ledgers keep each quarter under its whole calendar dates, whatever part of it the closing covers.
    if (!periodo.perApur.startsWith(u'T')) return periodo;
    const int t = periodo.perApur.mid(1).toInt();
    const int ano = periodo.inicio.year();
    return {periodo.perApur, QDate(ano, 3 * t - 2, 1), ultimoDia(ano, 3 * t)};
}

QString formaTribPerTrimestres(const ParametrosEcf& p, const QString& formaTribPer, RegraCaracteres regra)
{
    const int m1 = p.dataInicial.month(), m2 = p.dataFinal.month();
    QString r;
    for (int t = 0; t < 4; ++t) {
        const int primeiro = 3 * t + 1, ultimo = 3 * t + 3;
        bool conta = m1 <= ultimo && m2 >= primeiro;
        if (regra == RegraCaracteres::Repetidos) conta = true;
        else if (regra == RegraCaracteres::PeloMesFinal) conta = m2 >= primeiro;
        r += conta ? formaTribPer : QStringLiteral("0");
    }
    return r;
}

QString mesBalRedMeses(const ParametrosEcf& p, const QString& mesBalRed, RegraCaracteres regra)
{
    const int m1 = p.dataInicial.month(), m2 = p.dataFinal.month();
    QString r;
    for (int k = 1; k <= 12; ++k) {
        bool conta = m1 <= k && k <= m2;
        if (regra == RegraCaracteres::Repetidos) conta = true;
        else if (regra == RegraCaracteres::PeloMesFinal) conta = m2 >= k;
        if (conta) r += mesBalRed;
        else if (regra != RegraCaracteres::ZeroComMesBalRed || !mesBalRed.isEmpty()) r += u'0';
    }
    return r;
}

} // namespace ecf
