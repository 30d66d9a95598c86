#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

// A small company with one closing of 2023, built by code: a chart with
// balance-sheet and result accounts linked to referential codes, a branch, the
// journal with its daily totals and the year-end closing entries, a cost
// centre, partners, and e-LALUR/e-LACS lines with accounts, journal links and a
// Part B account.
namespace fixture {

constexpr qint64 EMPRESA = 1;
constexpr qint64 APURACAO = 1;

// Account keys.
enum Conta : qint64 { ATIVO = 10, CAIXA = 11, ESTOQUE = 12, PASSIVO = 20, CAPITAL = 21, RESULTADO = 30,
                      RECEITA = 31, DESPESA = 32, LUCROS = 22 };

void executa(const QString& sql, const QVariantList& valores = {});
// An account of company 1 (pai 0: none), created in 2020.
void conta(qint64 codigo, const char* classificacao, const char* descricao, int grupo, qint64 pai);
// A referential line valid since 2014 and its link to an account (anoFim null: the current link).
void referencial(qint64 id, const char* codigo, qint64 contaLigada, const QVariant& anoFim = {});
// Builds everything above; the closing is annual real profit (A, 1, 'R', 'C').
void cria();
// A journal entry of two items, with its daily totals.
qint64 lanca(const QDate& data, int origem, qint64 debito, qint64 credito, qint64 centavos, qint64 filial = 0);
// Changes closing columns: "COLUNA = valor" pairs bound in order.
void ajustaApuracao(const QString& atribuicoes, const QVariantList& valores);

// Ledger rows (LALUR or LACS) of the closing for a period, keyed by a type code.
qint64 tipoLancamento(const QString& livro, const QString& codigo);
qint64 linhaLivro(const QString& livro, const QString& codigo, const QDate& inicio, const QDate& fim, qint64 valor);
qint64 contaDaLinha(const QString& livro, qint64 linha, qint64 conta, qint64 valor, const QString& tipo);
void lancamentoDaConta(const QString& livro, qint64 contaLinha, qint64 numero);
qint64 contaParteB(const QString& codigo);
void postagemParteB(const QString& livro, qint64 linha, qint64 contaParteB, qint64 valor, const QString& tipo);

} // namespace fixture
