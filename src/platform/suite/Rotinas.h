#pragma once

#include "platform/db/Montante.h"

#include <QDate>
#include <QString>
#include <optional>

namespace suite {

// C++ entries of the suite's routines that the original ran as anonymous
// blocks ("BEGIN KELMA.PKG_KELMA.SET_EMPRESA(:empresa); END;"). Each runs on the
// connection "Data_Base" on either engine. Callers never commit for them: the
// caller's transaction (db::Transacao) decides; a routine that changes several
// tables runs in one (its own when none is open).
//
// Routines used inside statements are plain SQL functions on both engines and
// are written in the module's SQL with their suite names, e.g.:
//   SELECT KELMA.PKG_KELMA.GET_EMPRESA AS EMPRESA FROM DUAL
//   SELECT COALESCE(KELMA.PKG_KELMA.GET_NO_INSERT, 0) AS NO_INSERT FROM DUAL   (also _UPDATE, _DELETE)
//   SELECT KELMA.PKG_ERRO.MENSAGEM_ERRO(:1) AS MENSAGEM FROM DUAL
//   SELECT KELMA.FORMATA_CNPJ(CGC), KELMA.FORMATA_CPF(CGC),
//          KELMA.FORMATA_RG_INSCRICAO(TRIM(INSCRICAO_ESTADUAL), TIPO_PESSOA, UF) FROM KELMA_FIS.EMPRESA
//   ... WHERE KELMA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1
//   ... WHERE CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM KELMA.EMPRESAS_PERMITIDAS)
//   KELMA.SO_NUMERO(CGC), KELMA_FIS.SAFE_TO_NUMBER(REPLACE(CODIGO_LANCAMENTO, '.', ','))
//   SELECT KELMA_FIS.PKG_APURACAO_CONTABIL.BUSCAVERSAOECD(:DATA_INICIAL) AS VERSAO FROM DUAL
//   SELECT KELMA_FIS.PKG_APURACAO_CONTABIL.BUSCAVERSAOECF(:DATA_INICIAL, :SIT) AS VERSAO FROM DUAL
//   KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL), ...NIVEL(C.CLASSIFICACAO),
//   ...SALDO_ANTERIOR(conta, :data, id_filial + 1, NULL, NULL, NULL), ...SALDO_ATUAL(same),
//   ...PLANO_CONTABIL_REFERENCIAL(conta, :data)
//   KELMA_FIS.PKG_RAZAO_CONTABIL.SALDO_ANTERIOR(19 arguments), KELMA_FIS.PKG_LANCAMENTO_CONTABIL.CONTRA_PARTIDA(e, i)
// The `Dialect` turns these names into each engine's native routine.
class Rotinas {
public:
    // KELMA.PKG_KELMA.SET_EMPRESA: the session's current company (per connection).
    static void setEmpresa(qint64 codigoEmpresa);
    // KELMA.PKG_KELMA.GET_EMPRESA; empty when no company was set in this session.
    static std::optional<qint64> empresa();
    // KELMA.SET_NLS_PARAMETERS: session date style; harmless to repeat.
    static void setNlsParameters();
    // KELMA.PKG_ERRO.MENSAGEM_ERRO: the user's message for a raw database error.
    static QString mensagemErro(const QString& textoBruto);

    // KELMA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA: records the
    // inconsistencies of the user's failed posting in INCONSISTENCIA_CONTABILIZACAO.
    static void gravaInconsistencia();
    // ...ZERA_INCONSISTENCIA: forgets them (the caller then empties the table).
    static void zeraInconsistencia();

    // KELMA_FIS.PKG_APURACAO_CONTABIL period procedures. `trimestral` is the
    // original's p_tipo = 1; `dataApuracao` the closing's DATA_INICIAL.
    static void inserePeriodosLalur(qint64 idApuracao, bool trimestral, const QDate& dataApuracao);
    static void inserePeriodosLacs(qint64 idApuracao, bool trimestral, const QDate& dataApuracao);
    static void inserePeriodosL210(qint64 idApuracao, bool trimestral, const QDate& dataApuracao);
    // Remove every ledger row of the closing, with its accounts, journal links and Part B postings.
    static void apagaPeriodosLalur(qint64 idApuracao, const QDate& dataApuracao);
    static void apagaPeriodosLacs(qint64 idApuracao, const QDate& dataApuracao);
    static void apagaPeriodosL210(qint64 idApuracao, const QDate& dataApuracao);

    // Copy one period's parametrization ("A", "T1".."T4") onto another period of
    // a closing, matching the lines by type: values, histories, accounts, journal
    // links and Part B postings (L210: values). The destination's former
    // accounts, links and postings of the copied lines are replaced.
    static void copiaPeriodoLalur(qint64 origem, const QString& periodoOrigem, qint64 destino, const QString& periodoDestino);
    static void copiaPeriodoLacs(qint64 origem, const QString& periodoOrigem, qint64 destino, const QString& periodoDestino);
    static void copiaPeriodosL210(qint64 origem, const QString& periodoOrigem, qint64 destino, const QString& periodoDestino);

    // GERAEMPRESACONSOLIDADA: the consolidated company's row for the period and the
    // mapping of the closing's accounts onto that company's chart by classification.
    static void geraEmpresaConsolidada(qint64 idApuracao, qint64 codigoEmpresa, const QDate& dataInicial,
                                       const QDate& dataFinal);
    // GERANOVOREGISTRO: copies the consolidation set-up (ECD_* rows) of a previous
    // closing to a new one, with the new period.
    static void geraNovoRegistro(qint64 idApuracaoAnterior, qint64 idNovaApuracao, const QDate& dataInicial,
                                 const QDate& dataFinal);

    // KELMA_FIS.PKG_CONTA_CONTABIL.SALDO_CONTA_DRE: fills KELMA.CLAUSULA_IN keys 20
    // (closing) and 21 (opening) with the result accounts' balances of the year.
    static void saldoContaDre(const QDate& inicioExercicio, const QDate& fimExercicio, qint64 codigoEmpresa);
    // The same balances from another source of the accounts' signed movements: each of
    // `movimentosFecha` (up to the closing date, closing entries left out) and
    // `movimentosAbre` (before the year) selects CODIGO_CONTA_CONTABIL and VALOR and may
    // use :e (the company), :ini (the year's start) and :enc (its closing date).
    static void saldoContaDreDe(const QDate& inicioExercicio, const QDate& fimExercicio, qint64 codigoEmpresa,
                                bool elos, const QString& movimentosFecha, const QString& movimentosAbre);
};

} // namespace suite
