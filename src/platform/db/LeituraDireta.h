#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

namespace db {

// A forward-only select for the loops that read a million rows: the same
// connection as `Query` (so the same transaction and snapshot), but the rows are
// read through the engine's own client library (sqlite3 on SQLite, libpq on
// PostgreSQL) and a value is the engine's text of it, seen in place: no QVariant
// and no allocation per value. The text is the one `Query::texto` gives, in UTF-8
// (integers in decimal, a SQLite REAL or a PostgreSQL NUMERIC as the engine writes
// it, dates as ISO text). A value lives until `proxima` moves on.
//
// ":name" parameters are bound by name, as in `Query`, never spliced into the text;
// empty text is bound as null, as the suite's database always did. On PostgreSQL
// the rows come in batches from a cursor of the open transaction (outside one, a
// cursor WITH HOLD, as `Query::emFluxo` does), so memory does not grow with the
// result. Everything is released with the object, whatever happened.
class LeituraDireta {
public:
    enum class Tipo { Nulo, Inteiro, Real, Texto };

    explicit LeituraDireta(const QString& sql);
    ~LeituraDireta();
    LeituraDireta(const LeituraDireta&) = delete;
    LeituraDireta& operator=(const LeituraDireta&) = delete;

    bool temParametro(const QString& nome) const;
    void bindInteiro(const QString& nome, qint64 valor);
    void bindTexto(const QString& nome, const QString& valor);
    void bindData(const QString& nome, const QDate& valor);

    // Runs the statement (again, after new bindings); the first row comes with `proxima`.
    // The columns are known from here on.
    void abre();
    // Moves to the next row; false after the last.
    bool proxima();

    int colunas() const { return int(nomes_.size()); }
    // The column's position by its name in upper case, -1 when missing.
    int indice(const QString& nome) const;

    Tipo tipo(int coluna) const;
    bool nulo(int coluna) const { return tipo(coluna) == Tipo::Nulo; }
    // The value's text in UTF-8 (empty for a null); it lives until the next call or row.
    QByteArrayView bytes(int coluna) const;
    // The value as a whole number, as `Query::inteiro` gives it: 0 for a null, a REAL
    // rounded, the fraction of a NUMERIC's text dropped. Text that is no number is an
    // error naming the column.
    qint64 inteiro(int coluna) const;

    struct Motor;
    struct Valor;

private:
    Valor* valor(const QString& nome);
    void confere(int coluna) const;

    QStringList marcadores_;  // the parameter of each marker, in order
    QStringList unicos_;      // each parameter once, in order of first use
    std::map<QString, std::unique_ptr<Valor>> valores_;
    QStringList nomes_;
    std::unique_ptr<Motor> motor_;
    bool temLinha_ = false;
    mutable QByteArray real_;  // the text of a floating value read last
};

} // namespace db
