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

// Sub-periods of the closing, ordered by PER_APUR.
std::vector<PeriodoEcf> periodosK030(const ParametrosEcf& p);
std::vector<PeriodoEcf> periodosL030(const ParametrosEcf& p);
std::vector<PeriodoEcf> periodosM030(const ParametrosEcf& p);

// 0010.ECF_FORMA_TRIB_PER (one character per quarter) and 0010.ECF_MES_BAL_RED
// (one per month) from the closing's months and its own columns.
QString formaTribPerTrimestres(const ParametrosEcf& p, const QString& formaTribPer);
QString mesBalRedMeses(const ParametrosEcf& p, const QString& mesBalRed);

} // namespace ecf
