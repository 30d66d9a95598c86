#pragma once

#include "platform/db/Montante.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db {

enum class TipoParametro { Float, Inteiro, Texto, Data, DataHora, Blob };

// One statement on the connection "Data_Base": SQL text with ":name" parameters,
// each bound by name with an explicit type. Values are always bound, never spliced.
// Released with the object, whatever happened.
class Query {
public:
    Query();
    explicit Query(const QString& sql);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // SQL text as lines, in the habit of the generators.
    void sql(const QString& texto);
    void adicionaLinha(const QString& linha);
    const QString& textoSql() const { return sql_; }
    QStringList parametros() const;

    void bind(const QString& nome, TipoParametro tipo, const QVariant& valor);
    void bindFloat(const QString& nome, double valor) { bind(nome, TipoParametro::Float, valor); }
    void bindInteiro(const QString& nome, qint64 valor) { bind(nome, TipoParametro::Inteiro, valor); }
    void bindTexto(const QString& nome, const QString& valor) { bind(nome, TipoParametro::Texto, valor); }
    void bindData(const QString& nome, const QDate& valor) { bind(nome, TipoParametro::Data, valor); }
    void bindDataHora(const QString& nome, const QDateTime& valor) { bind(nome, TipoParametro::DataHora, valor); }
    void bindBlob(const QString& nome, const QByteArray& valor) { bind(nome, TipoParametro::Blob, valor); }
    void bindMontante(const QString& nome, Montante valor) { bind(nome, TipoParametro::Inteiro, qint64(valor.centavos())); }
    void bindNulo(const QString& nome, TipoParametro tipo) { bind(nome, tipo, QVariant()); }
    bool temParametro(const QString& nome) const;

    // Streams a large select: on PostgreSQL the rows come in batches from a
    // server-side cursor, so memory stays flat and other queries may run between
    // rows (SQLite always steps in place). Set before `executa`.
    void emFluxo(bool ativo = true) { emFluxo_ = ativo; }

    // Runs the statement; for a select, positions on the first row.
    void executa();
    void abre() { executa(); }
    bool eof() const { return !temLinha_; }
    bool proximo();
    int linhasAfetadas() const;

    int colunas() const;
    QString nomeColuna(int i) const;  // upper case
    // The name as the engine reports it (a quoted alias keeps its letters; PostgreSQL
    // folds unquoted names to small letters): what a quoted reference must use.
    QString nomeColunaReal(int i) const;
    int indice(const QString& nome) const; // -1 when missing
    // Whether the column is numeric by its declared type: PostgreSQL NUMERIC
    // values arrive as text in high-precision mode and are still numbers.
    bool colunaNumerica(int i) const { return i >= 0 && i < int(numericas_.size()) && numericas_[std::size_t(i)]; }

    QVariant valor(int i) const;
    QVariant valor(const QString& nome) const;
    bool nulo(int i) const { return valor(i).isNull(); }
    bool nulo(const QString& nome) const { return valor(nome).isNull(); }
    // A null value is empty text (a typed null would otherwise read as "0").
    QString texto(int i) const { return textoDe(valor(i)); }
    QString texto(const QString& nome) const { return textoDe(valor(nome)); }
    static QString textoDe(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
    qint64 inteiro(int i) const;
    qint64 inteiro(const QString& nome) const { return inteiro(indiceObrigatorio(nome)); }
    double numero(int i) const;
    double numero(const QString& nome) const { return numero(indiceObrigatorio(nome)); }
    QDate data(int i) const;
    QDate data(const QString& nome) const { return data(indiceObrigatorio(nome)); }
    QDateTime dataHora(int i) const;
    QDateTime dataHora(const QString& nome) const { return dataHora(indiceObrigatorio(nome)); }
    QByteArray blob(int i) const { return valor(i).toByteArray(); }
    QByteArray blob(const QString& nome) const { return valor(nome).toByteArray(); }
    Montante montante(int i) const { return Montante::deCentavos(valor(i)); }
    Montante montante(const QString& nome) const { return Montante::deCentavos(valor(nome)); }

    // Converts an engine's value to what the module expects of a typed column.
    static QDate paraData(const QVariant& v);
    static QDateTime paraDataHora(const QVariant& v);
    // The value as bound for the engine: empty text is null, dates as ISO text.
    static QVariant paraBind(TipoParametro tipo, const QVariant& valor);

private:
    int indiceObrigatorio(const QString& nome) const;
    void preparaSeNecessario();
    void abreCursor();
    void fechaCursor();
    bool buscaLote();

    QString sql_;
    QStringList nomesPosicionais_;
    QStringList nomesUnicos_;
    QHash<QString, int> indiceDoNome_;        // unique name -> slot
    std::vector<int> slotDoMarcador_;         // "?" marker -> slot
    std::vector<QVariant> valores_;   // per unique name
    std::vector<bool> ligados_;
    QSqlQuery q_;
    bool preparada_ = false;
    QString textoTraduzido_;
    bool emFluxo_ = false;
    QString cursor_;          // open server-side cursor, if any
    bool temLinha_ = false;
    QStringList colunas_;
    std::vector<bool> numericas_;
    QStringList colunasReais_;
};

// Runs a statement that returns no rows, with the given bindings already set.
void executaSql(const QString& sql);

} // namespace db
