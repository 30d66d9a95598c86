/*
 * Finds the Part B account for a posting of a ledger line, works out the balance it has available,
 * and fills and checks the posting row before it is saved. The typed-code lookup and the search
 * list share one SQL fragment, so both offer the same accounts. What the lookup returns feeds the
 * balance calculation, which adds the other postings of the same closing and period. The row's
 * defaults set its key and line, and the check before saving only reads the row.
 */
#include "lalur/RegrasParteB.h"

#include "forms/SqlPesquisa.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/suite/RotinasBanco.h"

#include <QCoreApplication>

namespace lalur {

namespace {

QString tr(const char* t) { return QCoreApplication::translate("lalur::RegrasParteB", t); }
QString sufixo(Livro l) { return l == Livro::Lalur ? QStringLiteral("LALUR") : QStringLiteral("LACS"); }
// These names do not follow the suffix pattern, so they are spelled out for each ledger.
QString colunaConta(Livro l)
{
    return l == Livro::Lalur ? QStringLiteral("ID_APURACAO_LALUR_C_PARTEB") : QStringLiteral("ID_APURACAO_LACS_CONTAS_PARTEB");
}
QString tributo(Livro l) { return l == Livro::Lalur ? QStringLiteral("I") : QStringLiteral("C"); }

// The accounts of the closing's tax not yet used by another posting of the line.
QString contasLivres(Livro l)
{
    // The fragment begins at FROM and ends inside the WHERE, so a caller can append more AND
    // conditions and an ORDER BY. Excluding `:ID_POSTAGEM` lets a posting being edited still find
    // its own account; a new posting needs a value there that is no existing key, and not null,
    // which would make the comparison unknown.
    return QStringLiteral("FROM KELMA_FIS.APURACAO_LALUR_CONTAS_PARTEB PB WHERE PB.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL "
                          "AND PB.TIPO_TRIBUTO = '%1' AND NOT EXISTS (SELECT 1 FROM KELMA_FIS.APURACAO_%2_LANC_PARTEB LP "
                          "WHERE LP.%3 = PB.ID_LALUR_CONTAS_PARTEB AND LP.ID_APURACAO_%2 = :ID_LINHA "
                          "AND LP.ID_APURACAO_%2_LANC_PARTEB <> :ID_POSTAGEM)")
        .arg(tributo(l), sufixo(l), colunaConta(l));
}

} // namespace

// Blanks around the typed code are ignored. If a code occurs twice in the closing, the account
// with the lowest key is taken.
std::optional<ContaParteB> RegrasParteB::conta(Livro l, qint64 ap, const QString& codigo, qint64 idLinha, qint64 idPostagem)
{
    db::Query q(QStringLiteral("SELECT PB.ID_LALUR_CONTAS_PARTEB, PB.DESCRICAO, PB.TIPO, PB.SALDO_INICIAL ") + contasLivres(l) +
                QStringLiteral(" AND PB.CODIGO_CONTA = :CODIGO ORDER BY PB.ID_LALUR_CONTAS_PARTEB"));
    q.bindInteiro(QStringLiteral("ID_APURACAO_CONTABIL"), ap);
    q.bindInteiro(QStringLiteral("ID_LINHA"), idLinha);
    q.bindInteiro(QStringLiteral("ID_POSTAGEM"), idPostagem);
    q.bindTexto(QStringLiteral("CODIGO"), codigo.trimmed());
    q.abre();
    if (q.eof()) return std::nullopt;
    return ContaParteB{q.inteiro(0), q.texto(1), q.texto(2), q.montante(3)};
}

// Sums the account's postings in all lines of the closing with exactly these period dates, leaving
// out the posting being edited so that it is not counted against itself.
SaldosParteB RegrasParteB::saldos(Livro l, const ContaParteB& c, qint64 ap, const Periodo& p, qint64 idPostagem)
{
    db::Query q(QStringLiteral("SELECT COALESCE(SUM(CASE WHEN LP.TIPO = 'C' THEN -LP.VALOR ELSE LP.VALOR END), 0) "
                               "FROM KELMA_FIS.APURACAO_%1_LANC_PARTEB LP JOIN KELMA_FIS.APURACAO_%1 A "
                               "ON A.ID_APURACAO_%1 = LP.ID_APURACAO_%1 WHERE LP.%2 = :conta "
                               "AND A.ID_APURACAO_CONTABIL = :ap AND A.DATA_INICIAL = :di AND A.DATA_FINAL = :df "
                               "AND LP.ID_APURACAO_%1_LANC_PARTEB <> :postagem")
                    .arg(sufixo(l), colunaConta(l)));
    q.bindInteiro(QStringLiteral("conta"), c.id);
    q.bindInteiro(QStringLiteral("ap"), ap);
    q.bindData(QStringLiteral("di"), p.inicial);
    q.bindData(QStringLiteral("df"), p.final_);
    q.bindInteiro(QStringLiteral("postagem"), idPostagem);
    q.abre();
    const qint64 lanc = q.inteiro(0);
    const qint64 ini = c.tipo == QStringLiteral("C") ? -c.saldoInicial.centavos() : c.saldoInicial.centavos();
    qint64 disp = ini + lanc;
    // The result is expressed on the side of the postings. An opening 10000 'C' with postings of
    // -2500 gives -12500, turned into 12500 with 'C'. A zero result leaves the indicator at its
    // default.
    if (lanc < 0) disp = -disp;
    SaldosParteB s;
    s.saldoInicial = db::Montante::deCentavos(ini);
    s.lancamentos = db::Montante::deCentavos(qAbs(lanc));
    s.disponivel = db::Montante::deCentavos(disp);
    if (disp != 0) s.indicador = lanc == 0 ? c.tipo : (lanc < 0 ? QStringLiteral("C") : QStringLiteral("D"));
    return s;
}

void RegrasParteB::padroes(db::Dataset& ds, Livro l, qint64 idLinha)
{
    const QString s = sufixo(l);
    for (const QString& c : {QStringLiteral("ID_APURACAO_%1_LANC_PARTEB").arg(s), QStringLiteral("ID_APURACAO_%1").arg(s),
                             colunaConta(l), QStringLiteral("VALOR")})
        ds.defineTipoCampo(c, db::TipoParametro::Inteiro);
    // A key already present is kept, so a second call takes no further sequence number.
    if (ds.nulo(QStringLiteral("ID_APURACAO_%1_LANC_PARTEB").arg(s)))
        ds.defineValor(QStringLiteral("ID_APURACAO_%1_LANC_PARTEB").arg(s),
                       qint64(suite::ProximaSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_%1_LANC_PARTEB").arg(s))));
    ds.defineValor(QStringLiteral("ID_APURACAO_%1").arg(s), idLinha);
}

void RegrasParteB::antesDeGravar(const db::Dataset& ds)
{
    // The ledger is not passed in; the account column present in the row tells which one it is.
    const QString conta = ds.temCampo(colunaConta(Livro::Lalur)) ? colunaConta(Livro::Lalur) : colunaConta(Livro::Lacs);
    if (ds.nulo(conta))
        throw db::Erro(tr("Código de Conta Inválido"));
    // Only a missing amount is refused; a value of 0 passes.
    if (ds.nulo(QStringLiteral("VALOR"))) throw db::Erro(tr("Obrigatório informar o valor!"));
    if (ds.texto(QStringLiteral("TIPO")).trimmed().isEmpty())
        throw db::Erro(tr("Obrigatório informar se é crédito ou débito!"));
}

QString RegrasParteB::sqlPesquisa(Livro l)
{
    using forms::SqlPesquisa;
    // The fragment's three parameters stay open for the caller to bind. `arg` fills the headings
    // only, before the fragment is joined on.
    return QStringLiteral("SELECT PB.CODIGO_CONTA AS %1, PB.DESCRICAO AS %2, PB.SALDO_INICIAL / 100.0 AS %3 ")
               .arg(SqlPesquisa::titulo(tr("Código")), SqlPesquisa::titulo(tr("Descrição")),
                    SqlPesquisa::titulo(tr("Saldo Inicial"))) +
           contasLivres(l) + QStringLiteral(" ORDER BY PB.CODIGO_CONTA");
}

} // namespace lalur
