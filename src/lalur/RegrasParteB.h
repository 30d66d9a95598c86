#pragma once

// The postings of a part A line to Part B accounts (M305/M355) without their
// dialog: which accounts a line may post to, their balances in the line's
// period, the defaults of a new posting and the checks before one is stored.
#include "lalur/ParteA.h"
#include "platform/db/Erro.h"

#include <optional>

namespace db {
class Dataset;
}

namespace lalur {

struct ContaParteB {
    qint64 id = 0;
    QString descricao;
    QString tipo;              // 'C' or 'D' of the opening balance
    db::Montante saldoInicial; // as typed (absolute)
};

// The balances the posting dialog shows for an account.
struct SaldosParteB {
    db::Montante saldoInicial;   // signed: negative when 'C'
    db::Montante lancamentos;    // the other postings, absolute
    db::Montante disponivel;
    QString indicador;           // 'C', 'D' or empty
};

class RegrasParteB {
public:
    // The closing's account of the line's tax with that code, when no other
    // posting of the line (`idPostagem` aside) uses it yet.
    static std::optional<ContaParteB> conta(Livro livro, qint64 idApuracao, const QString& codigo, qint64 idLinha,
                                            qint64 idPostagem);
    // Opening balance, the other postings of the closing's lines of the period
    // to the account (`idPostagem` aside) and what is left.
    static SaldosParteB saldos(Livro livro, const ContaParteB& conta, qint64 idApuracao, const Periodo& periodo,
                               qint64 idPostagem);
    // A new posting of the line: its key and the line.
    static void padroes(db::Dataset& Q_M305, Livro livro, qint64 idLinha);
    // The value and the side are required (db::Erro with the message).
    static void antesDeGravar(const db::Dataset& Q_M305);
    // The search of the accounts a line may post to (`:ID_APURACAO_CONTABIL`,
    // `:ID_LINHA`, `:ID_POSTAGEM`).
    static QString sqlPesquisa(Livro livro);
};

} // namespace lalur
