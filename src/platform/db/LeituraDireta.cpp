/*
 * Runs a select through sqlite3 or libpq directly and hands out each value as a view into the
 * library's own buffer. The constructor turns named parameters into the engine's markers and picks
 * one of two engines behind a common interface. Binds only store values; `abre` checks them and
 * passes them to the engine, `proxima` moves the row, and the readers work only while a row is
 * current. The engines borrow the connection that `conexao()` gives and fill the column name list
 * owned by the reading object.
 */
#include "platform/db/LeituraDireta.h"

#include "platform/db/Conexao.h"
#include "platform/db/Dialect.h"
#include "platform/db/Erro.h"
#include "platform/db/HandleNativo.h"
#include "platform/db/TextoSql.h"

#include <QCoreApplication>
#include <QLocale>
#include <charconv>
#include <libpq-fe.h>
#include <optional>
#include <sqlite3.h>
#include <vector>

namespace db {

// A bound value: null, a whole number, or text (dates as ISO text).
struct LeituraDireta::Valor {
    // Set by every bind, also one that stores a null, so `abre` can tell a parameter bound to null
    // from one that was forgotten.
    bool ligado = false;
    // Looked at before `texto` by both engines: `bindInteiro` leaves an empty but present text
    // beside the number, which would otherwise be sent in its place.
    bool inteiro = false;
    // Matters to PostgreSQL only, which is told the parameter is a date; SQLite receives the same
    // ISO text as any other text.
    bool data = false;
    std::optional<QByteArray> texto;  // empty optional: null
    qint64 numero = 0;
};

namespace {

// The driver's native handle; QPSQL names its type after libpq's struct ("pg_conn*").
template <typename T>
T* handleDoMotor(const char* tipo, const char* outroNome = nullptr)
{
    T* p = handleNativo<T>(conexao().banco(), {tipo, outroNome ? outroNome : tipo});
    if (!p) throw Erro(QCoreApplication::translate("db", "A conexão com o banco de dados não está disponível."));
    return p;
}

// The quick path counts only when the whole text is consumed: "12" ends there, while "12.000"
// stops at the point and goes through the double to give 12. The fraction is cut toward zero, so
// "-3.7" gives -3. Empty text fails both ways and throws.
qint64 inteiroDeTexto(QByteArrayView t, const QString& coluna)
{
    qint64 n = 0;
    const char* fim = t.data() + t.size();
    const auto r = std::from_chars(t.data(), fim, n);
    if (r.ec == std::errc() && r.ptr == fim) return n;
    // NUMERIC or REAL text ("12.000", "1e3"): the fraction is dropped, as `Query::inteiro` does.
    bool ok = false;
    const double d = QString::fromUtf8(t).toDouble(&ok);
    if (!ok) throw Erro(QCoreApplication::translate("db", "A coluna %1 não traz um número: \"%2\".").arg(coluna, QString::fromUtf8(t)));
    return qint64(d);
}

} // namespace

// What an engine must offer. The value readers assume a current row and a column in range;
// `LeituraDireta::confere` checks both before they are called.
struct LeituraDireta::Motor {
    virtual ~Motor() = default;
    // The values per marker (SQLite) or per distinct name (PostgreSQL, `porNome`).
    virtual void abre(const std::vector<const LeituraDireta::Valor*>& valores) = 0;
    virtual bool porNome() const { return false; }
    virtual bool proxima() = 0;
    virtual Tipo tipo(int coluna) const = 0;
    virtual QByteArrayView bytes(int coluna) const = 0;
    virtual qint64 inteiro(int coluna, const QString& nome) const = 0;
    // Good enough where the engine delivers text anyway; SQLite overrides it to read the stored
    // double, with no digits lost on a trip through text.
    virtual double real(int coluna) const { return QString::fromUtf8(bytes(coluna)).toDouble(); }
};

namespace {

// The SQLite engine: one prepared statement, reused by each `abre`, with values bound by marker
// position. A name used twice is therefore bound twice.
class MotorSqlite final : public LeituraDireta::Motor {
public:
    MotorSqlite(const QString& texto, const QString& original, QStringList& nomes)
        : banco_(handleDoMotor<sqlite3>("sqlite3*")), sql_(original)
    {
        const QByteArray utf8 = texto.toUtf8();
        // A failure here throws out of the constructor, so the destructor does not run; sqlite3
        // leaves the statement null on error and nothing is left to finalize.
        if (sqlite3_prepare_v3(banco_, utf8.constData(), int(utf8.size()), 0, &stmt_, nullptr) != SQLITE_OK) falha();
        for (int i = 0; i < sqlite3_column_count(stmt_); ++i)
            nomes << QString::fromUtf8(sqlite3_column_name(stmt_, i)).toUpper();
    }
    ~MotorSqlite() override { sqlite3_finalize(stmt_); }

    void abre(const std::vector<const LeituraDireta::Valor*>& valores) override
    {
        // sqlite3 refuses to bind on a statement that has been stepped and not reset. The result
        // is ignored because it only repeats the error of the previous run.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        for (std::size_t i = 0; i < valores.size(); ++i) {
            const LeituraDireta::Valor& v = *valores[i];
            // SQLite numbers its parameters from 1: `valores[0]` goes to parameter 1.
            const int p = int(i) + 1;
            int rc = SQLITE_OK;
            // SQLITE_TRANSIENT makes sqlite3 copy the text, so binding a new value to the
            // parameter later does not pull the bytes from under the statement.
            if (v.inteiro) rc = sqlite3_bind_int64(stmt_, p, v.numero);
            else if (v.texto) rc = sqlite3_bind_text(stmt_, p, v.texto->constData(), int(v.texto->size()), SQLITE_TRANSIENT);
            else rc = sqlite3_bind_null(stmt_, p);
            if (rc != SQLITE_OK) falha();
        }
    }
    bool proxima() override
    {
        // The statement starts running at the first step, so errors of execution, a locked
        // database among them, come out here and not in `abre`.
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        falha();
    }
    LeituraDireta::Tipo tipo(int c) const override
    {
        // SQLite types each value, not the column, so the answer may change from row to row. A
        // blob is reported as text.
        switch (sqlite3_column_type(stmt_, c)) {
        case SQLITE_NULL: return LeituraDireta::Tipo::Nulo;
        case SQLITE_INTEGER: return LeituraDireta::Tipo::Inteiro;
        case SQLITE_FLOAT: return LeituraDireta::Tipo::Real;
        default: return LeituraDireta::Tipo::Texto;
        }
    }
    QByteArrayView bytes(int c) const override
    {
        // The text is asked for before its length, because the conversion to UTF-8 may change the
        // number of bytes. A null value gives a null pointer, returned as an empty view.
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c));
        return t ? QByteArrayView(t, sqlite3_column_bytes(stmt_, c)) : QByteArrayView();
    }
    double real(int c) const override { return sqlite3_column_double(stmt_, c); }
    qint64 inteiro(int c, const QString& nome) const override
    {
        // The stored type decides the rounding: a REAL 2.6 gives 3, while the text "2.6" gives 2.
        switch (sqlite3_column_type(stmt_, c)) {
        case SQLITE_NULL: return 0;
        case SQLITE_INTEGER: return sqlite3_column_int64(stmt_, c);
        case SQLITE_FLOAT: return qRound64(sqlite3_column_double(stmt_, c));
        default: return inteiroDeTexto(bytes(c), nome);
        }
    }

private:
    [[noreturn]] void falha() const
    {
        // The connection holds only its latest error, so message and code are taken before any
        // other call on it. The code goes as decimal text, the form `bancoOcupado` compares, and
        // the SQL shown is the caller's, before translation.
        const QString erro = QString::fromUtf8(sqlite3_errmsg(banco_));
        throw ErroBanco(erro, erro + QStringLiteral("\nSQL: ") + sql_, QString::number(sqlite3_extended_errcode(banco_)));
    }

    // Borrowed from the Qt driver and never closed here; the statement must be finalized while it
    // is still open.
    sqlite3* banco_;
    sqlite3_stmt* stmt_ = nullptr;
    QString sql_;
};

// The PostgreSQL engine: a server-side cursor read in batches, with one batch in memory at a time
// apart from the moment of exchange.
class MotorPostgres final : public LeituraDireta::Motor {
public:
    // Rows per FETCH: a batch is a few hundred kB of text, and the round trips stay few.
    static constexpr int LOTE = 4000;

    MotorPostgres(const QString& texto, const QString& original, QStringList& nomes)
        : con_(handleDoMotor<PGconn>("PGconn*", "pg_conn*")), nomes_(nomes), sql_(original)
    {
        // Gives each object its own cursor name, so several readings can be open on one
        // connection. Nothing is sent to the server yet: an error in the SQL appears in `abre`.
        static int contador = 0;
        cursor_ = "apuracao_leitura_" + QByteArray::number(++contador);
        texto_ = texto.toUtf8();
    }
    ~MotorPostgres() override { fecha(); }
    bool porNome() const override { return true; }

    void abre(const std::vector<const LeituraDireta::Valor*>& valores) override
    {
        // A second run declares the same cursor name, which the server refuses while the first is
        // still open.
        fecha();
        std::vector<Oid> tipos;
        std::vector<QByteArray> textos;
        std::vector<const char*> ponteiros;
        textos.reserve(valores.size());
        for (const LeituraDireta::Valor* v : valores) {
            // Whole numbers go as bigint (compared with a bigint key without a cast of the
            // column), dates as dates; texts take the type of what they are compared with.
            tipos.push_back(v->inteiro ? Oid(20) : v->data ? Oid(1082) : Oid(0));
            // `textos` owns the bytes that `ponteiros` points to and must live until PQexecParams
            // returns. A null parameter is a null pointer; empty text would be a different value.
            textos.push_back(v->inteiro ? QByteArray::number(v->numero) : v->texto.value_or(QByteArray()));
            ponteiros.push_back(v->inteiro || v->texto ? textos.back().constData() : nullptr);
        }
        // Inside the generation's transaction the cursor reads its snapshot as the rows are
        // fetched; outside one it must outlive the statement and is materialized by the server.
        const QByteArray declara = "DECLARE " + cursor_ + " NO SCROLL CURSOR " +
                                   (conexao().emTransacao() ? QByteArray() : QByteArray("WITH HOLD ")) + "FOR " + texto_;
        // With no lengths or formats given, libpq takes every parameter as zero-terminated text.
        Resultado r(PQexecParams(con_, declara.constData(), int(valores.size()), tipos.data(), ponteiros.data(), nullptr,
                                 nullptr, 0));
        if (PQresultStatus(r.r) != PGRES_COMMAND_OK) falha(r.r);
        // Set before the description is asked for, so that if that fails `fecha` still closes the
        // cursor.
        aberto_ = true;
        // DECLARE returns no columns; describing the cursor gives their names before any row is
        // fetched. The list is cleared first because `abre` may run again.
        Resultado d(PQdescribePortal(con_, cursor_.constData()));
        if (PQresultStatus(d.r) != PGRES_COMMAND_OK) falha(d.r);
        nomes_.clear();
        for (int i = 0; i < PQnfields(d.r); ++i) nomes_ << QString::fromUtf8(PQfname(d.r, i)).toUpper();
        linha_ = -1;
        fim_ = false;
    }
    bool proxima() override
    {
        if (!aberto_) return false;
        if (lote_.r && linha_ + 1 < PQntuples(lote_.r)) {
            ++linha_;
            return true;
        }
        // A batch shorter than LOTE is the last, which spares an empty FETCH: 9000 rows come as
        // 4000, 4000 and 1000. With exactly 8000, a third FETCH returns none and ends the reading.
        if (fim_) return false;
        // The assignment swaps the results and frees the previous batch, so views that `bytes`
        // gave into it end here.
        lote_ = Resultado(PQexec(con_, ("FETCH FORWARD " + QByteArray::number(LOTE) + " FROM " + cursor_).constData()));
        if (PQresultStatus(lote_.r) != PGRES_TUPLES_OK) falha(lote_.r);
        const int n = PQntuples(lote_.r);
        fim_ = n < LOTE;
        linha_ = 0;
        return n > 0;
    }
    LeituraDireta::Tipo tipo(int c) const override
    {
        if (PQgetisnull(lote_.r, linha_, c)) return LeituraDireta::Tipo::Nulo;
        switch (PQftype(lote_.r, c)) {
        case 20: case 21: case 23: case 26: return LeituraDireta::Tipo::Inteiro;  // int8, int2, int4, oid
        case 700: case 701: return LeituraDireta::Tipo::Real;                      // float4, float8
        default: return LeituraDireta::Tipo::Texto;                                // NUMERIC comes as text
        }
    }
    QByteArrayView bytes(int c) const override
    {
        // libpq gives a null as empty text of length zero, so nulls need no case of their own.
        return QByteArrayView(PQgetvalue(lote_.r, linha_, c), PQgetlength(lote_.r, linha_, c));
    }
    qint64 inteiro(int c, const QString& nome) const override
    {
        if (PQgetisnull(lote_.r, linha_, c)) return 0;
        if (tipo(c) == LeituraDireta::Tipo::Real) return qRound64(QString::fromUtf8(bytes(c)).toDouble());
        return inteiroDeTexto(bytes(c), nome);
    }

private:
    // Sole owner of a libpq result: copying is deleted so it is not cleared twice, and assignment
    // swaps, leaving the old result to the temporary's destructor. PQclear accepts null.
    struct Resultado {
        PGresult* r = nullptr;
        Resultado() = default;
        explicit Resultado(PGresult* p) : r(p) {}
        Resultado(const Resultado&) = delete;
        Resultado& operator=(Resultado&& o) noexcept
        {
            std::swap(r, o.r);
            return *this;
        }
        ~Resultado() { PQclear(r); }
    };

    void fecha()
    {
        lote_ = Resultado();
        if (!aberto_) return;
        aberto_ = false;
        // Fails harmlessly when the transaction has already ended or failed.
        Resultado(PQexec(con_, ("CLOSE " + cursor_).constData()));
    }
    // `r` is null when libpq could not produce a result at all; the message then comes from the
    // connection and the code stays empty. The strings are copied before the exception unwinds and
    // frees the result.
    [[noreturn]] void falha(const PGresult* r) const
    {
        const char* primaria = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
        const QString tecnica = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(con_)).trimmed();
        const char* estado = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
        throw ErroBanco(primaria ? QString::fromUtf8(primaria) : tecnica, tecnica + QStringLiteral("\nSQL: ") + sql_,
                        estado ? QString::fromLatin1(estado) : QString());
    }

    PGconn* con_;
    // Refers to the list in `LeituraDireta`, which is declared before the engine there and so
    // outlives it.
    QStringList& nomes_;
    QString sql_;
    QByteArray texto_;
    QByteArray cursor_;
    bool aberto_ = false;
    bool fim_ = false;
    Resultado lote_;
    int linha_ = -1;
};

} // namespace

LeituraDireta::LeituraDireta(const QString& sql)
{
    const SqlPosicional p = paraPosicional(sql);
    marcadores_ = p.nomes;
    // One value per name however many markers use it, so a single bind serves them all.
    for (const QString& n : marcadores_)
        if (!valores_.count(n)) valores_.emplace(n, std::make_unique<Valor>());
    const Dialect& dialeto = conexao().dialeto();
    const QString traduzido = dialeto.traduz(p.texto);
    if (dialeto.sqlite()) {
        motor_ = std::make_unique<MotorSqlite>(traduzido, sql, nomes_);
        return;
    }
    // libpq numbers its parameters: "?" outside literals and comments becomes $n, the
    // same number for each use of one name (so its type is inferred once for all uses).
    QString texto;
    // Markers are matched by position, so the translation has to keep their order. Markers for a,
    // b, a become $1, $2, $1.
    int marcador = 0;
    for (const QString& n : marcadores_)
        if (!unicos_.contains(n)) unicos_ << n;
    for (qsizetype i = 0; i < traduzido.size();) {
        // A position other than `i` means a literal or comment was skipped; it is copied whole so
        // that a "?" inside it is not numbered.
        const qsizetype apos = pulaLiteralOuComentario(traduzido, i);
        if (apos != i) {
            texto += QStringView(traduzido).mid(i, apos - i);
            i = apos;
            continue;
        }
        if (traduzido[i] == u'?' && marcador < marcadores_.size())
            texto += u'$' + QString::number(unicos_.indexOf(marcadores_[marcador++]) + 1);
        else texto += traduzido[i];
        ++i;
    }
    motor_ = std::make_unique<MotorPostgres>(texto, sql, nomes_);
}

LeituraDireta::~LeituraDireta() = default;

bool LeituraDireta::temParametro(const QString& nome) const { return valores_.count(nome.toUpper()) > 0; }

// Null for a name the statement does not have; the binds then do nothing, so a caller may bind a
// parameter that only some variants of its SQL use.
LeituraDireta::Valor* LeituraDireta::valor(const QString& nome)
{
    const auto it = valores_.find(nome.toUpper());
    return it == valores_.end() ? nullptr : it->second.get();
}

void LeituraDireta::bindInteiro(const QString& nome, qint64 v)
{
    if (Valor* p = valor(nome)) *p = Valor{true, true, false, QByteArray(), v};
}

void LeituraDireta::bindTexto(const QString& nome, const QString& v)
{
    // Empty text is stored as null by the suite, so it is looked for as null.
    if (Valor* p = valor(nome)) *p = Valor{true, false, false, v.isEmpty() ? std::nullopt : std::optional(v.toUtf8()), 0};
}

void LeituraDireta::bindData(const QString& nome, const QDate& v)
{
    // An invalid date is bound as null.
    if (Valor* p = valor(nome))
        *p = Valor{true, false, true, v.isValid() ? std::optional(Dialect::textoData(v).toUtf8()) : std::nullopt, 0};
}

void LeituraDireta::abre()
{
    std::vector<const Valor*> valores;
    // The list must match the numbering in the SQL: one value per distinct name for $n, one per
    // marker for "?".
    for (const QString& n : motor_->porNome() ? unicos_ : marcadores_) {
        const Valor* v = valores_.at(n).get();
        if (!v->ligado) throw Erro(QStringLiteral("Parâmetro \"%1\" sem valor na consulta.").arg(n));
        valores.push_back(v);
    }
    // Cleared before the engine runs, so a failed run does not leave the object looking as if it
    // were on a row.
    temLinha_ = false;
    motor_->abre(valores);
}

// The answer is kept for `confere`: after the last row, reading a value throws.
bool LeituraDireta::proxima() { return temLinha_ = motor_->proxima(); }

int LeituraDireta::indice(const QString& nome) const { return int(nomes_.indexOf(nome.toUpper())); }

// Guards the native calls, which do not report a bad position themselves. The -1 that `indice`
// gives for a missing column is refused here too.
void LeituraDireta::confere(int coluna) const
{
    if (!temLinha_) throw Erro(QStringLiteral("A consulta não está posicionada em um registro."));
    if (coluna < 0 || coluna >= colunas())
        throw Erro(QStringLiteral("Índice de campo fora do intervalo: %1.").arg(coluna));
}

LeituraDireta::Tipo LeituraDireta::tipo(int coluna) const
{
    confere(coluna);
    return motor_->tipo(coluna);
}

QByteArrayView LeituraDireta::bytes(int coluna) const
{
    confere(coluna);
    // Other types are viewed in the engine's buffer; a floating value is written to `real_`, so
    // reading another one replaces the text of the first.
    if (motor_->tipo(coluna) != Tipo::Real) return motor_->bytes(coluna);
    // The engines write a floating value with 15 digits or in exponent form; the text is
    // the one QtSql gives, the shortest that reads back as the same value.
    real_ = QString::number(motor_->real(coluna), 'g', QLocale::FloatingPointShortest).toUtf8();
    return real_;
}

qint64 LeituraDireta::inteiro(int coluna) const
{
    confere(coluna);
    return motor_->inteiro(coluna, nomes_.value(coluna));
}

} // namespace db
