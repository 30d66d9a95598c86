#pragma once

#include <QString>

class QSqlDatabase;
class QDate;
class QDateTime;

namespace db {

enum class Motor { SQLite, PostgreSQL };

// Text forms a date can take inside SQL (the files write DDMMYYYY, screens dd/mm/yyyy).
enum class FormatoData { DDMMYYYY, DD_MM_YYYY, YYYY, MM };

// Everything the two engines do differently lives here. Statements are written
// once, with the suite's schema names and its Oracle habits; `traduz` turns them
// into the engine's own text, and the helpers give the fragments that differ.
class Dialect {
public:
    explicit Dialect(Motor motor) : motor_(motor) {}

    Motor motor() const { return motor_; }
    bool sqlite() const { return motor_ == Motor::SQLite; }
    bool postgres() const { return motor_ == Motor::PostgreSQL; }
    QString nome() const;

    // Rewrites, outside literals and comments:
    //  - SCHEMA.PKG_X.ROTINA  -> the routine's native name (with "()" when called bare);
    //  - KELMA.CLAUSULA_IN, KELMA.KELMA_SESSION -> the per-connection tables;
    //  - SYSDATE              -> the server's local date and time;
    //  - on SQLite, the schema qualifiers KELMA, KELMA_FIS, ... are dropped.
    QString traduz(const QString& sql) const;

    // Native name of a packaged routine ("KELMA.PKG_KELMA", "GET_EMPRESA").
    QString nomeRotina(const QString& esquema, const QString& pacote, const QString& rotina) const;
    // Name of a table or sequence as the engine knows it.
    QString nomeObjeto(const QString& nomeQualificado) const;

    QString formataData(const QString& expressao, FormatoData formato) const;
    QString somaDias(const QString& expressaoData, const QString& dias) const;
    QString diferencaDias(const QString& dataFinal, const QString& dataInicial) const;
    // A bound date used where its type cannot be inferred (alone in a select
    // list, in a CASE): PostgreSQL needs the cast, SQLite keeps ISO text as is.
    QString comoData(const QString& parametro) const;
    QString agora() const;          // local date and time of the server
    QString hoje() const;           // local date of the server
    QString agoraEpoch() const;     // seconds since 1970 (UTC), fractional
    QString usuario() const;        // the session's user name
    QString citaIdentificador(const QString& nome) const;  // "NAME" as the engine folds it

    // Column types for DDL.
    QString tipoInteiro() const;
    QString tipoMontante() const;   // integer cents
    QString tipoDecimal(int precisao, int escala) const;
    QString tipoTexto(int tamanho) const;
    QString tipoTextoLongo() const;
    QString tipoData() const;
    QString tipoDataHora() const;
    QString tipoBlob() const;
    QString colacaoBinaria() const; // byte-order collation for codes
    // `a` equals `b`, two NULLs counting as equal (the type of `b`, a parameter, is `a`'s).
    QString mesmoValor(const QString& a, const QString& b) const;

    // Per-connection set-up: pragmas or session settings, DUAL, scratch table.
    void preparaSessao(QSqlDatabase& banco) const;

    // Text forms in which dates are bound and read back on this engine.
    static QString textoData(const QDate& data);
    static QString textoDataHora(const QDateTime& dataHora);

private:
    Motor motor_;
};

} // namespace db
