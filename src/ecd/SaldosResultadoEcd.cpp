#include "ecd/SaldosResultadoEcd.h"

#include "platform/suite/Rotinas.h"

namespace ecd {

void SaldosResultadoEcd(const QDate& inicio, const QDate& fim, qint64 codigoEmpresa, bool elos)
{
    // The daily totals agree with the items of every origin: up to a day they are the
    // items' movement, and the closing entries of the year (few, found through the
    // company's entries of the year) are taken back out.
    const QString totais = QStringLiteral(
        "SELECT S.CODIGO_CONTA_CONTABIL, S.TOTAL_DEBITO - S.TOTAL_CREDITO AS VALOR FROM KELMA_FIS.SALDO_CONTA S WHERE %1");
    const QString encerramentos = QStringLiteral(
        " UNION ALL SELECT I.CODIGO_CONTA_CONTABIL, CASE WHEN I.TIPO = 'C' THEN I.VALOR ELSE -I.VALOR END"
        " FROM KELMA_FIS.LANCAMENTO_CONTABIL L"
        " JOIN KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I ON I.ID_LANCAMENTO_CONTABIL = L.ID_LANCAMENTO_CONTABIL"
        " WHERE L.CODIGO_EMPRESA = :e AND L.DATA BETWEEN :ini AND :enc AND L.ORIGEM = 9");
    suite::Rotinas::saldoContaDreDe(inicio, fim, codigoEmpresa, elos,
                                    totais.arg(QStringLiteral("S.DATA <= :enc")) + encerramentos,
                                    totais.arg(QStringLiteral("S.DATA < :ini")));
}

} // namespace ecd
