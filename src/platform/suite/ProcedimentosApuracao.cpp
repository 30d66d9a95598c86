// Procedures of KELMA_FIS.PKG_APURACAO_CONTABIL and PKG_CONTA_CONTABIL.SALDO_CONTA_DRE,
// written once in portable SQL and run the same way on both engines.
#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "platform/suite/Descendentes.h"
#include "platform/suite/Rotinas.h"

#include <QList>
#include <optional>
#include <tuple>
#include <utility>

namespace suite {

namespace {

// Runs the work in the caller's transaction when there is one, else in its own.
template <typename F>
void numaTransacao(F&& trabalho)
{
    if (db::conexao().emTransacao()) {
        trabalho();
        return;
    }
    db::Transacao t;
    trabalho();
    t.confirma();
}

using Periodo = std::pair<QDate, QDate>;

std::pair<QDate, QDate> periodoDaApuracao(qint64 idApuracao)
{
    db::Query q(QStringLiteral("SELECT DATA_INICIAL, DATA_FINAL FROM KELMA_FIS.APURACAO_CONTABIL "
                               "WHERE ID_APURACAO_CONTABIL = :id"));
    q.bindInteiro(QStringLiteral("id"), idApuracao);
    q.abre();
    if (q.eof()) throw db::Erro(QStringLiteral("Apuração contábil %1 não encontrada.").arg(idApuracao));
    const QDate inicio = q.data(0);
    const QDate fim = q.nulo(1) ? QDate(inicio.year(), 12, 31) : q.data(1);
    return {inicio, fim};
}

QList<Periodo> trimestres(int ano)
{
    return {{QDate(ano, 1, 1), QDate(ano, 3, 31)},
            {QDate(ano, 4, 1), QDate(ano, 6, 30)},
            {QDate(ano, 7, 1), QDate(ano, 9, 30)},
            {QDate(ano, 10, 1), QDate(ano, 12, 31)}};
}

// "A" is the closing's whole period; "T1".."T4" its year's quarters.
Periodo periodoPorCodigo(qint64 idApuracao, const QString& codigo)
{
    const Periodo ap = periodoDaApuracao(idApuracao);
    const QString c = codigo.trimmed().toUpper();
    if (c == QStringLiteral("A")) return ap;
    if (c.size() == 2 && c[0] == u'T' && c[1] >= u'1' && c[1] <= u'4')
        return trimestres(ap.first.year()).at(c[1].digitValue() - 1);
    throw db::Erro(QStringLiteral("Período \"%1\" inválido: use A, T1, T2, T3 ou T4.").arg(codigo));
}

struct Livro {
    QString sufixo;  // LALUR, LACS, L210
    bool partes;     // has accounts, journal links and Part B postings
    QString colunaParteB;
};

const Livro LALUR{QStringLiteral("LALUR"), true, QStringLiteral("ID_APURACAO_LALUR_C_PARTEB")};
const Livro LACS{QStringLiteral("LACS"), true, QStringLiteral("ID_APURACAO_LACS_CONTAS_PARTEB")};
const Livro L210{QStringLiteral("L210"), false, QString()};

void inserePeriodos(const Livro& l, qint64 idApuracao, bool trimestral, const QDate& dataApuracao)
{
    numaTransacao([&] {
        const Periodo ap = periodoDaApuracao(idApuracao);
        const QList<Periodo> periodos =
            trimestral ? trimestres((dataApuracao.isValid() ? dataApuracao : ap.first).year()) : QList<Periodo>{ap};
        db::Query faltam(QStringLiteral(
            "SELECT T.ID_TIPO_LANCAMENTO_%1 FROM KELMA_FIS.TIPO_LANCAMENTO_%1 T WHERE NOT EXISTS "
            "(SELECT 1 FROM KELMA_FIS.APURACAO_%1 A WHERE A.ID_APURACAO_CONTABIL = :ap AND A.DATA_INICIAL = :di "
            "AND A.DATA_FINAL = :df AND A.ID_TIPO_LANCAMENTO_%1 = T.ID_TIPO_LANCAMENTO_%1) "
            "ORDER BY T.ID_TIPO_LANCAMENTO_%1").arg(l.sufixo));
        db::Query insere(QStringLiteral(
            "INSERT INTO KELMA_FIS.APURACAO_%1 (ID_APURACAO_%1, ID_APURACAO_CONTABIL, DATA_INICIAL, DATA_FINAL, "
            "ID_TIPO_LANCAMENTO_%1, VALOR) VALUES (:id, :ap, :di, :df, :tipo, 0)").arg(l.sufixo));
        const QString sequencia = QStringLiteral("KELMA_FIS.SQ_APURACAO_") + l.sufixo;
        for (const Periodo& p : periodos) {
            faltam.bindInteiro(QStringLiteral("ap"), idApuracao);
            faltam.bindData(QStringLiteral("di"), p.first);
            faltam.bindData(QStringLiteral("df"), p.second);
            faltam.abre();
            QList<qint64> tipos;
            for (; !faltam.eof(); faltam.proximo()) tipos << faltam.inteiro(0);
            for (qint64 tipo : tipos) {
                insere.bindInteiro(QStringLiteral("id"), db::proximoValorSequencia(sequencia));
                insere.bindInteiro(QStringLiteral("ap"), idApuracao);
                insere.bindData(QStringLiteral("di"), p.first);
                insere.bindData(QStringLiteral("df"), p.second);
                insere.bindInteiro(QStringLiteral("tipo"), tipo);
                insere.executa();
            }
        }
    });
}

void apagaPeriodos(const Livro& l, qint64 idApuracao)
{
    // Accounts, journal links and Part B postings go with their rows (ON DELETE CASCADE).
    numaTransacao([&] {
        db::Query q(QStringLiteral("DELETE FROM KELMA_FIS.APURACAO_%1 WHERE ID_APURACAO_CONTABIL = :ap").arg(l.sufixo));
        q.bindInteiro(QStringLiteral("ap"), idApuracao);
        q.executa();
    });
}

// Part B account of the destination closing matching the origin's (same code and tax).
std::optional<qint64> contaParteBNoDestino(qint64 idContaOrigem, qint64 destino)
{
    db::Query q(QStringLiteral(
        "SELECT D.ID_LALUR_CONTAS_PARTEB FROM KELMA_FIS.APURACAO_LALUR_CONTAS_PARTEB O "
        "JOIN KELMA_FIS.APURACAO_LALUR_CONTAS_PARTEB D ON D.CODIGO_CONTA = O.CODIGO_CONTA "
        "AND D.TIPO_TRIBUTO = O.TIPO_TRIBUTO AND D.ID_APURACAO_CONTABIL = :destino "
        "WHERE O.ID_LALUR_CONTAS_PARTEB = :origem ORDER BY D.ID_LALUR_CONTAS_PARTEB"));
    q.bindInteiro(QStringLiteral("destino"), destino);
    q.bindInteiro(QStringLiteral("origem"), idContaOrigem);
    q.abre();
    if (q.eof()) return std::nullopt;
    return q.inteiro(0);
}

void copiaPartes(const Livro& l, qint64 linhaOrigem, qint64 linhaDestino, bool mesmaApuracao, qint64 destino)
{
    const QString s = l.sufixo;
    db::Query apaga(QStringLiteral("DELETE FROM KELMA_FIS.APURACAO_%1_CONTAS WHERE ID_APURACAO_%1 = :linha").arg(s));
    apaga.bindInteiro(QStringLiteral("linha"), linhaDestino);
    apaga.executa();
    db::Query apagaB(QStringLiteral("DELETE FROM KELMA_FIS.APURACAO_%1_LANC_PARTEB WHERE ID_APURACAO_%1 = :linha").arg(s));
    apagaB.bindInteiro(QStringLiteral("linha"), linhaDestino);
    apagaB.executa();

    db::Query contas(QStringLiteral("SELECT ID_APURACAO_%1_CONTAS, CODIGO_CONTA_CONTABIL, VALOR, TIPO "
                                    "FROM KELMA_FIS.APURACAO_%1_CONTAS WHERE ID_APURACAO_%1 = :linha "
                                    "ORDER BY ID_APURACAO_%1_CONTAS").arg(s));
    contas.bindInteiro(QStringLiteral("linha"), linhaOrigem);
    contas.abre();
    struct Conta { qint64 id, conta, valor; QString tipo; };
    QList<Conta> lista;
    for (; !contas.eof(); contas.proximo())
        lista.append({contas.inteiro(0), contas.inteiro(1), contas.inteiro(2), contas.texto(3)});
    db::Query insConta(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_%1_CONTAS (ID_APURACAO_%1_CONTAS, ID_APURACAO_%1, "
                                      "CODIGO_CONTA_CONTABIL, VALOR, TIPO) VALUES (:id, :linha, :conta, :valor, :tipo)").arg(s));
    db::Query links(QStringLiteral("SELECT NUMERO_LANCAMENTO FROM KELMA_FIS.APURACAO_%1_LANCAMENTOS "
                                   "WHERE ID_APURACAO_%1_CONTAS = :conta ORDER BY ID_APURACAO_%1_LANCAMENTOS").arg(s));
    db::Query insLink(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_%1_LANCAMENTOS (ID_APURACAO_%1_LANCAMENTOS, "
                                     "ID_APURACAO_%1_CONTAS, NUMERO_LANCAMENTO) VALUES (:id, :conta, :numero)").arg(s));
    for (const Conta& c : lista) {
        const qint64 novo = db::proximoValorSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_%1_CONTAS").arg(s));
        insConta.bindInteiro(QStringLiteral("id"), novo);
        insConta.bindInteiro(QStringLiteral("linha"), linhaDestino);
        insConta.bindInteiro(QStringLiteral("conta"), c.conta);
        insConta.bindInteiro(QStringLiteral("valor"), c.valor);
        insConta.bindTexto(QStringLiteral("tipo"), c.tipo);
        insConta.executa();
        links.bindInteiro(QStringLiteral("conta"), c.id);
        links.abre();
        QList<qint64> numeros;
        for (; !links.eof(); links.proximo()) numeros << links.inteiro(0);
        for (qint64 numero : numeros) {
            insLink.bindInteiro(QStringLiteral("id"),
                                db::proximoValorSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_%1_LANCAMENTOS").arg(s)));
            insLink.bindInteiro(QStringLiteral("conta"), novo);
            insLink.bindInteiro(QStringLiteral("numero"), numero);
            insLink.executa();
        }
    }

    db::Query postagens(QStringLiteral("SELECT %2, VALOR, TIPO FROM KELMA_FIS.APURACAO_%1_LANC_PARTEB "
                                       "WHERE ID_APURACAO_%1 = :linha ORDER BY ID_APURACAO_%1_LANC_PARTEB")
                            .arg(s, l.colunaParteB));
    postagens.bindInteiro(QStringLiteral("linha"), linhaOrigem);
    postagens.abre();
    QList<std::tuple<qint64, qint64, QString>> pb;
    for (; !postagens.eof(); postagens.proximo())
        pb.append({postagens.inteiro(0), postagens.inteiro(1), postagens.texto(2)});
    db::Query insPb(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_%1_LANC_PARTEB (ID_APURACAO_%1_LANC_PARTEB, "
                                   "ID_APURACAO_%1, %2, VALOR, TIPO) VALUES (:id, :linha, :conta, :valor, :tipo)")
                        .arg(s, l.colunaParteB));
    for (const auto& [conta, valor, tipo] : pb) {
        // Across closings a posting follows the Part B account of the same code, or is left out.
        const std::optional<qint64> alvo = mesmaApuracao ? std::optional<qint64>(conta) : contaParteBNoDestino(conta, destino);
        if (!alvo) continue;
        insPb.bindInteiro(QStringLiteral("id"),
                          db::proximoValorSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_%1_LANC_PARTEB").arg(s)));
        insPb.bindInteiro(QStringLiteral("linha"), linhaDestino);
        insPb.bindInteiro(QStringLiteral("conta"), *alvo);
        insPb.bindInteiro(QStringLiteral("valor"), valor);
        insPb.bindTexto(QStringLiteral("tipo"), tipo);
        insPb.executa();
    }
}

void copiaPeriodo(const Livro& l, qint64 origem, const QString& periodoOrigem, qint64 destino,
                  const QString& periodoDestino)
{
    const Periodo po = periodoPorCodigo(origem, periodoOrigem);
    const Periodo pd = periodoPorCodigo(destino, periodoDestino);
    if (origem == destino && po == pd) return;
    numaTransacao([&] {
        const QString s = l.sufixo;
        const QString historico = l.partes ? QStringLiteral(", O.HISTORICO") : QString();
        db::Query pares(QStringLiteral(
            "SELECT O.ID_APURACAO_%1, D.ID_APURACAO_%1, O.VALOR%2 FROM KELMA_FIS.APURACAO_%1 O "
            "JOIN KELMA_FIS.APURACAO_%1 D ON D.ID_TIPO_LANCAMENTO_%1 = O.ID_TIPO_LANCAMENTO_%1 "
            "AND D.ID_APURACAO_CONTABIL = :destino AND D.DATA_INICIAL = :ddi AND D.DATA_FINAL = :ddf "
            "WHERE O.ID_APURACAO_CONTABIL = :origem AND O.DATA_INICIAL = :odi AND O.DATA_FINAL = :odf "
            "ORDER BY O.ID_APURACAO_%1").arg(s, historico));
        pares.bindInteiro(QStringLiteral("destino"), destino);
        pares.bindData(QStringLiteral("ddi"), pd.first);
        pares.bindData(QStringLiteral("ddf"), pd.second);
        pares.bindInteiro(QStringLiteral("origem"), origem);
        pares.bindData(QStringLiteral("odi"), po.first);
        pares.bindData(QStringLiteral("odf"), po.second);
        pares.abre();
        struct Par { qint64 o, d; QVariant valor, historico; };
        QList<Par> lista;
        for (; !pares.eof(); pares.proximo())
            lista.append({pares.inteiro(0), pares.inteiro(1), pares.valor(2), l.partes ? pares.valor(3) : QVariant()});
        db::Query grava(QStringLiteral("UPDATE KELMA_FIS.APURACAO_%1 SET VALOR = :valor%2 WHERE ID_APURACAO_%1 = :id")
                            .arg(s, l.partes ? QStringLiteral(", HISTORICO = :historico") : QString()));
        for (const Par& p : lista) {
            if (p.valor.isNull()) grava.bindNulo(QStringLiteral("valor"), db::TipoParametro::Inteiro);
            else grava.bindInteiro(QStringLiteral("valor"), p.valor.toLongLong());
            if (l.partes) grava.bindTexto(QStringLiteral("historico"), p.historico.toString());
            grava.bindInteiro(QStringLiteral("id"), p.d);
            grava.executa();
            if (l.partes) copiaPartes(l, p.o, p.d, origem == destino, destino);
        }
    });
}

} // namespace

void Rotinas::inserePeriodosLalur(qint64 id, bool trimestral, const QDate& data) { inserePeriodos(LALUR, id, trimestral, data); }
void Rotinas::inserePeriodosLacs(qint64 id, bool trimestral, const QDate& data) { inserePeriodos(LACS, id, trimestral, data); }
void Rotinas::inserePeriodosL210(qint64 id, bool trimestral, const QDate& data) { inserePeriodos(L210, id, trimestral, data); }
void Rotinas::apagaPeriodosLalur(qint64 id, const QDate&) { apagaPeriodos(LALUR, id); }
void Rotinas::apagaPeriodosLacs(qint64 id, const QDate&) { apagaPeriodos(LACS, id); }
void Rotinas::apagaPeriodosL210(qint64 id, const QDate&) { apagaPeriodos(L210, id); }

void Rotinas::copiaPeriodoLalur(qint64 o, const QString& po, qint64 d, const QString& pd) { copiaPeriodo(LALUR, o, po, d, pd); }
void Rotinas::copiaPeriodoLacs(qint64 o, const QString& po, qint64 d, const QString& pd) { copiaPeriodo(LACS, o, po, d, pd); }
void Rotinas::copiaPeriodosL210(qint64 o, const QString& po, qint64 d, const QString& pd) { copiaPeriodo(L210, o, po, d, pd); }

void Rotinas::geraEmpresaConsolidada(qint64 idApuracao, qint64 codigoEmpresa, const QDate& dataInicial,
                                     const QDate& dataFinal)
{
    numaTransacao([&] {
        db::Query existe(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.ECD_EMPRESA_CONSOLIDADA "
                                        "WHERE ID_APURACAO_CONTABIL = :ap AND CODIGO_EMPRESA = :e"));
        existe.bindInteiro(QStringLiteral("ap"), idApuracao);
        existe.bindInteiro(QStringLiteral("e"), codigoEmpresa);
        existe.abre();
        if (existe.inteiro(0) == 0) {
            db::Query ins(QStringLiteral(
                "INSERT INTO KELMA_FIS.ECD_EMPRESA_CONSOLIDADA (ID_ECD_EMPRESA_CONSOLIDADA, ID_APURACAO_CONTABIL, "
                "CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, PARTICIPACAO, PERCENTUAL_CONSOLIDACAO) "
                "VALUES (:id, :ap, :e, :di, :df, 100, 100)"));
            ins.bindInteiro(QStringLiteral("id"), db::proximoValorSequencia(QStringLiteral("KELMA_FIS.SQ_ECD_EMPRESA_CONSOLIDADA")));
            ins.bindInteiro(QStringLiteral("ap"), idApuracao);
            ins.bindInteiro(QStringLiteral("e"), codigoEmpresa);
            ins.bindData(QStringLiteral("di"), dataInicial);
            ins.bindData(QStringLiteral("df"), dataFinal);
            ins.executa();
        }
        // Each account of the closing's company maps to the other chart's account of the same code;
        // the closing's own company is listed but is no participant of itself: no mapping.
        db::Query pares(QStringLiteral(
            "SELECT C.CODIGO_CONTA_CONTABIL, O.CODIGO_CONTA_CONTABIL FROM KELMA_FIS.APURACAO_CONTABIL A "
            "JOIN KELMA_FIS.CONTA_CONTABIL C ON C.CODIGO_EMPRESA = A.CODIGO_EMPRESA "
            "JOIN KELMA_FIS.CONTA_CONTABIL O ON O.CODIGO_EMPRESA = :e AND O.CLASSIFICACAO = C.CLASSIFICACAO "
            "WHERE A.ID_APURACAO_CONTABIL = :ap AND A.CODIGO_EMPRESA <> :e AND NOT EXISTS (SELECT 1 FROM KELMA_FIS.ECD_CONTA_CONSOLIDADA M "
            "WHERE M.ID_APURACAO_CONTABIL = :ap AND M.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL "
            "AND M.CODIGO_EMPRESA = :e) ORDER BY C.CODIGO_CONTA_CONTABIL"));
        pares.bindInteiro(QStringLiteral("e"), codigoEmpresa);
        pares.bindInteiro(QStringLiteral("ap"), idApuracao);
        pares.abre();
        QList<std::pair<qint64, qint64>> lista;
        for (; !pares.eof(); pares.proximo()) lista.append({pares.inteiro(0), pares.inteiro(1)});
        db::Query ins(QStringLiteral(
            "INSERT INTO KELMA_FIS.ECD_CONTA_CONSOLIDADA (ID_ECD_CONTA_CONSOLIDADA, ID_APURACAO_CONTABIL, "
            "CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA_CONSOLIDADA) VALUES (:id, :ap, :c, :e, :o)"));
        for (const auto& [c, o] : lista) {
            ins.bindInteiro(QStringLiteral("id"), db::proximoValorSequencia(QStringLiteral("KELMA_FIS.SQ_ECD_CONTA_CONSOLIDADA")));
            ins.bindInteiro(QStringLiteral("ap"), idApuracao);
            ins.bindInteiro(QStringLiteral("c"), c);
            ins.bindInteiro(QStringLiteral("e"), codigoEmpresa);
            ins.bindInteiro(QStringLiteral("o"), o);
            ins.executa();
        }
    });
}

void Rotinas::geraNovoRegistro(qint64 anterior, qint64 nova, const QDate& dataInicial, const QDate& dataFinal)
{
    numaTransacao([&] {
        struct Copia { const char* tabela; const char* chave; const char* sequencia; const char* colunas; bool periodo; };
        const Copia copias[] = {
            {"ECD_EMPRESA_CONSOLIDADA", "ID_ECD_EMPRESA_CONSOLIDADA", "SQ_ECD_EMPRESA_CONSOLIDADA",
             "CODIGO_EMPRESA, PARTICIPACAO, PERCENTUAL_CONSOLIDACAO", true},
            {"ECD_CONTA_CONSOLIDADA", "ID_ECD_CONTA_CONSOLIDADA", "SQ_ECD_CONTA_CONSOLIDADA",
             "CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA_CONSOLIDADA", false},
            {"ECD_VALOR_ELIMINADO", "ID_ECD_VALOR_ELIMINADO", "SQ_ECD_VALOR_ELIMINADO",
             "CODIGO_CONTA_CONTABIL, EMPRESA_PARTICIPANTE, CONTRA_PARTIDA, VALOR, TIPO", false},
        };
        for (const Copia& c : copias) {
            db::Query chaves(QStringLiteral("SELECT %1 FROM KELMA_FIS.%2 WHERE ID_APURACAO_CONTABIL = :ap ORDER BY %1")
                                 .arg(QLatin1String(c.chave), QLatin1String(c.tabela)));
            chaves.bindInteiro(QStringLiteral("ap"), anterior);
            chaves.abre();
            QList<qint64> lista;
            for (; !chaves.eof(); chaves.proximo()) lista << chaves.inteiro(0);
            const QString periodo = c.periodo ? QStringLiteral(", DATA_INICIAL, DATA_FINAL") : QString();
            const QString valoresPeriodo = c.periodo ? QStringLiteral(", :di, :df") : QString();
            db::Query copia(QStringLiteral("INSERT INTO KELMA_FIS.%1 (%2, ID_APURACAO_CONTABIL, %3%4) "
                                           "SELECT :novo, :nova, %3%5 FROM KELMA_FIS.%1 WHERE %2 = :velho")
                                .arg(QLatin1String(c.tabela), QLatin1String(c.chave), QLatin1String(c.colunas), periodo,
                                     valoresPeriodo));
            for (qint64 velho : lista) {
                copia.bindInteiro(QStringLiteral("novo"),
                                  db::proximoValorSequencia(QStringLiteral("KELMA_FIS.") + QLatin1String(c.sequencia)));
                copia.bindInteiro(QStringLiteral("nova"), nova);
                if (c.periodo) {
                    copia.bindData(QStringLiteral("di"), dataInicial);
                    copia.bindData(QStringLiteral("df"), dataFinal);
                }
                copia.bindInteiro(QStringLiteral("velho"), velho);
                copia.executa();
            }
        }
    });
}

void Rotinas::saldoContaDre(const QDate& inicio, const QDate& fim, qint64 codigoEmpresa)
{
    // The journal items themselves, closing entries left out of the year.
    const QString itens = QStringLiteral(
        "SELECT I.CODIGO_CONTA_CONTABIL, CASE WHEN I.TIPO = 'C' THEN -I.VALOR ELSE I.VALOR END AS VALOR"
        " FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I JOIN KELMA_FIS.LANCAMENTO_CONTABIL L"
        " ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL WHERE %1");
    numaTransacao([&] {
        saldoContaDreDe(inicio, fim, codigoEmpresa, PlanoComElosSemSeparador(),
                        itens.arg(QStringLiteral("(L.DATA < :ini OR (L.DATA <= :enc AND COALESCE(L.ORIGEM, 0) <> 9))")),
                        itens.arg(QStringLiteral("L.DATA < :ini")));
    });
}

void Rotinas::saldoContaDreDe(const QDate& inicio, const QDate& fim, qint64 codigoEmpresa, bool elos,
                              const QString& movimentosFecha, const QString& movimentosAbre)
{
    // The year's closing date is its valid year-end closing, else the year's end.
    db::Query enc(QStringLiteral(
        "SELECT MAX(E.DATA_BASE) FROM KELMA_FIS.CONFIGURACAO_EXERCICIO CE JOIN KELMA_FIS.ENCERRAMENTO_EXERCICIO E "
        "ON E.ID_CONFIGURACAO_EXERCICIO = CE.ID_CONFIGURACAO_EXERCICIO WHERE CE.CODIGO_EMPRESA = :e "
        "AND CE.DATA_INICIO = :ini AND E.DATA_CANCELAMENTO IS NULL"));
    enc.bindInteiro(QStringLiteral("e"), codigoEmpresa);
    enc.bindData(QStringLiteral("ini"), inicio);
    enc.abre();
    const QDate encerramento = enc.nulo(0) ? fim : enc.data(0);
    // Per result account (its descendants included): 21 the opening balance, 20
    // the opening plus the year's movement up to the closing date, closing entries
    // left out. The movements are summed once per analytic account, then rolled up the
    // chart's structure (3.1.1 does not hold 3.1.10), so the cost does not grow with
    // the number of result accounts.
    // MATERIALIZED: the sums are computed once, whatever the planner guesses.
    const QString saldo = QStringLiteral(
        "WITH M AS MATERIALIZED ("
        " SELECT F.CODIGO_CONTA_CONTABIL, F.CLASSIFICACAO, SUM(X.VALOR) VALOR"
        " FROM KELMA_FIS.CONTA_CONTABIL F JOIN (%2) X ON X.CODIGO_CONTA_CONTABIL = F.CODIGO_CONTA_CONTABIL"
        " WHERE F.CODIGO_EMPRESA = :e GROUP BY F.CODIGO_CONTA_CONTABIL, F.CLASSIFICACAO) "
        "INSERT INTO KELMA.CLAUSULA_IN (CHAVE, CARACTER, DATA, NUMERO) "
        "SELECT %1, C.CLASSIFICACAO, %3, COALESCE(SUM(M.VALOR), 0) "
        "FROM KELMA_FIS.CONTA_CONTABIL C LEFT JOIN M ON %4 "
        "WHERE C.CODIGO_EMPRESA = :e AND C.GRUPO_CONTAS = 4 GROUP BY C.CLASSIFICACAO");
    const QString descendente = Descendente(QStringLiteral("C"), QStringLiteral("M"), elos);
    const QString data = db::conexao().dialeto().comoData(QStringLiteral(":enc"));
    db::Query fecha(saldo.arg(QStringLiteral("20"), movimentosFecha, data, descendente));
    db::Query abre(saldo.arg(QStringLiteral("21"), movimentosAbre, data, descendente));
    for (db::Query* q : {&fecha, &abre}) {
        q->bindData(QStringLiteral("enc"), encerramento);
        q->bindData(QStringLiteral("ini"), inicio);
        q->bindInteiro(QStringLiteral("e"), codigoEmpresa);
        q->executa();
    }
}

} // namespace suite
