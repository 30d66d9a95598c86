#pragma once

#include "platform/db/Dialect.h"
#include "platform/db/EspecBanco.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <memory>

struct sqlite3;

namespace db {

// The module's one connection, "Data_Base". It is either opened here from a
// database spec (and then owned and closed here) or attached to a connection the
// host opened (borrowed: detaching never closes it). Every query reaches the
// database through `banco()`, which looks the connection up by name.
class Conexao {
public:
    static constexpr const char* NOME = "Data_Base";

    static Conexao& instancia();

    void abre(const EspecBanco& espec);
    void anexa(const QString& nomeConexaoHost);
    void libera();

    bool aberta() const;
    bool emprestada() const { return emprestada_; }
    QString nomeQt() const { return nomeQt_; }
    QSqlDatabase banco() const;
    const Dialect& dialeto() const;
    QString descricao() const { return descricao_; }

    // Transactions; `emTransacao` is what the save rules ask before starting one.
    bool emTransacao() const { return emTransacao_; }
    void iniciaTransacao();
    void confirmaTransacao();
    void desfazTransacao();

    // Functions the suite defines natively on SQLite (registered on every connection).
    using RegistradorSqlite = std::function<void(sqlite3*)>;
    static void adicionaRegistradorSqlite(RegistradorSqlite registrador);

    // Opens a physical connection under `nome` with the session prepared as the
    // module expects; used by `abre` and by the host for its own connection.
    static QSqlDatabase abreFisica(const EspecBanco& espec, const QString& nome);
    static void preparaConexao(QSqlDatabase& banco);

private:
    Conexao() = default;
    QString nomeQt_;
    QString descricao_;
    std::unique_ptr<Dialect> dialeto_;
    bool emprestada_ = false;
    bool emTransacao_ = false;
};

// Shortcut for the accessor every query uses.
inline Conexao& conexao() { return Conexao::instancia(); }

// Next value of a named sequence ("KELMA_FIS.SQ_APURACAO_CONTABIL"); an unknown
// name raises "Sequence <name> não existe!".
qint64 proximoValorSequencia(const QString& nome);

} // namespace db
