#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace ecf {

// The closing's ECF parameters that shape the periods and the conditions of the
// blocks (the auxiliary columns of record 0000).
struct ParametrosEcf {
    QDate dataInicial;
    QDate dataFinal;
    QString formaApuracao;              // ECF_FORMA_APURACAO: 'A' or 'T'
    std::optional<int> formaTributacao; // ECF_FORMA_TRIBUTACAO
    QString mesBalRed;                  // ECF_MES_BAL_RED when the form is 'A', else blank
    QString formaTribPer;               // ECF_FORMA_TRIB_PER
    QString tipEscPre;                  // ECF_TIP_ESC_PRE
    QString justificativa;              // ECF_JUSTITICATIVA_DIFERENCA (K915/K935)

    // Records of bookkeeping (J050, J100, K030, M030) exist only for these forms of taxation.
    bool escrituracao() const;
    bool lucroRealOuEstimado() const
    {
        return formaTribPer == QStringLiteral("R") || formaTribPer == QStringLiteral("E");
    }
};

struct PeriodoEcf {
    QString perApur;   // "T01".."T04", "A00".."A12"
    QDate inicio;
    QDate fim;
    friend bool operator==(const PeriodoEcf&, const PeriodoEcf&) = default;
};

// How a layout cuts the periods of K030 and L030.
enum class RegraPeriodos {
    Fixos,              // 0001-0003: four whole quarters; a yearly closing has every month, all from 1 January
    AteOMesFinal,       // 0004: as Fixos up to the closing's last month; T04 ends with the closing
    SemA00NoK030,       // 0005-0009: clipped to the closing; K030 has every month and no A00
    PelaFormaDeApuracao // 0010 on: A00, and the months only for ECF_MES_BAL_RED 'B'
};

// How a layout fills 0010.ECF_FORMA_TRIB_PER and ECF_MES_BAL_RED.
enum class RegraCaracteres {
    Repetidos,          // 0001-0003: the closing's value for every quarter and month
    PeloMesFinal,       // 0004: up to the closing's last month, '0' after it
    ZeroForaDoPeriodo,  // 0005-0007: '0' for every quarter and month outside the closing
    ZeroComMesBalRed    // 0008 on: months outside the closing '0' only when the months are filled
};

// Sub-periods of the closing, ordered by PER_APUR.
std::vector<PeriodoEcf> periodosK030(const ParametrosEcf& p, RegraPeriodos regra = RegraPeriodos::PelaFormaDeApuracao);
std::vector<PeriodoEcf> periodosL030(const ParametrosEcf& p, RegraPeriodos regra = RegraPeriodos::PelaFormaDeApuracao);
std::vector<PeriodoEcf> periodosM030(const ParametrosEcf& p);
// The dates under which the ledgers (LALUR, LACS, L210) keep the entries of a period of the file.
PeriodoEcf periodoDoLivro(const PeriodoEcf& periodo);

// 0010.ECF_FORMA_TRIB_PER (one character per quarter) and 0010.ECF_MES_BAL_RED
// (one per month) from the closing's months and its own columns.
QString formaTribPerTrimestres(const ParametrosEcf& p, const QString& formaTribPer,
                               RegraCaracteres regra = RegraCaracteres::ZeroComMesBalRed);
QString mesBalRedMeses(const ParametrosEcf& p, const QString& mesBalRed,
                       RegraCaracteres regra = RegraCaracteres::ZeroComMesBalRed);

} // namespace ecf
