/*
 * Runs SQL on the shared connection and reads the result row by row. Setting the text sorts its
 * ":name" parameters into slots, `bind` fills the slots, and `executa` refuses to run while one is
 * unfilled. It then takes one of three routes: a server-side cursor, the plain text, or a prepared
 * statement. `executa` and `proximo` keep `temLinha_`, and `valor`, through which the typed
 * readers pass, throws when it is false. Driver failures detected here leave through `falha` as
 * ErroBanco, with the SQL in the detail.
 */
#include "platform/db/Query.h"

#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/TextoSql.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

namespace db {

namespace {

// The driver's general text stands in when the database gave no message of its own.
[[noreturn]] void falha(const QSqlError& erro, const QString& sql)
{
    QString texto = erro.databaseText().trimmed();
    if (texto.isEmpty()) texto = erro.text().trimmed();
    throw ErroBanco(texto, erro.text().trimmed() + QStringLiteral("\nSQL: ") + sql, erro.nativeErrorCode());
}

} // namespace

Query::Query() : q_(conexao().banco())
{
    // SQLite steps its statements in place, so queries can nest while streaming.
    // The PostgreSQL driver's single-row mode cannot share the connection with an
    // inner query: there the result is read whole by the client.
    q_.setForwardOnly(conexao().dialeto().sqlite());
}

Query::Query(const QString& sql) : Query() { this->sql(sql); }

// A cursor lives on the server, not in `q_`, so destroying the QSqlQuery alone would leave it open
// there.
Query::~Query() { fechaCursor(); }

namespace {
constexpr int LOTE_CURSOR = 2000;
// The counter is shared by all queries, so two streams open at once get different cursor names.
int proximoCursor()
{
    static int n = 0;
    return ++n;
}
} // namespace

// Uses a QSqlQuery of its own because `proximo` still reads the last error of `q_` after calling
// this. With the name cleared, a second call does nothing.
void Query::fechaCursor()
{
    if (cursor_.isEmpty()) return;
    QSqlQuery fecha(conexao().banco());
    fecha.exec(QStringLiteral("CLOSE ") + cursor_); // fails harmlessly when the transaction already ended
    cursor_.clear();
}

void Query::abreCursor()
{
    // DECLARE cannot be prepared: the values are written by the driver's own
    // escaping (the same the driver uses for its prepared statements).
    const SqlPosicional p = paraPosicional(sql_);
    const QSqlDriver* driver = conexao().banco().driver();
    const QString traduzido = conexao().dialeto().traduz(p.texto);
    QString texto;
    qsizetype marcador = 0;
    for (qsizetype i = 0; i < traduzido.size();) {
        // Literals and comments are copied whole, so a question mark inside them is not taken for
        // a marker.
        const qsizetype apos = pulaLiteralOuComentario(traduzido, i);
        if (apos != i) {
            texto += QStringView(traduzido).mid(i, apos - i);
            i = apos;
            continue;
        }
        if (traduzido[i] == u'?' && marcador < p.nomes.size()) {
            // Markers are used up from left to right, which needs `traduz` to keep them in their
            // order.
            const QVariant& v = valores_[slotDoMarcador_[marcador++]];
            QSqlField campo(QString(), v.metaType());
            campo.setValue(v);
            texto += driver->formatValue(campo);
        } else {
            texto += traduzido[i];
        }
        ++i;
    }
    cursor_ = QStringLiteral("apuracao_cursor_%1").arg(proximoCursor());
    // Outside a transaction PostgreSQL accepts this DECLARE only WITH HOLD. Inside one, a plain
    // cursor is enough and ends with the transaction.
    const QString declara = QStringLiteral("DECLARE %1 NO SCROLL CURSOR %2 FOR %3")
                                .arg(cursor_, conexao().emTransacao() ? QString() : QStringLiteral("WITH HOLD"), texto);
    QSqlQuery q(conexao().banco());
    if (!q.exec(declara)) {
        // No cursor was opened, so the name is dropped before the throw; otherwise the destructor
        // would try to close it.
        cursor_.clear();
        falha(q.lastError(), sql_);
    }
}

// False means the batch came back empty, which is how the end of the cursor shows. A FETCH that
// fails throws instead.
bool Query::buscaLote()
{
    if (!q_.exec(QStringLiteral("FETCH FORWARD %1 FROM %2").arg(LOTE_CURSOR).arg(cursor_))) falha(q_.lastError(), sql_);
    return q_.next();
}

// Names arrive in upper case from `paraPosicional`, which makes parameters case-insensitive. New
// text discards the bindings, the prepared state and the current row.
void Query::sql(const QString& texto)
{
    sql_ = texto;
    const SqlPosicional p = paraPosicional(texto);
    nomesPosicionais_ = p.nomes;
    nomesUnicos_.clear();
    indiceDoNome_.clear();
    slotDoMarcador_.clear();
    // For "A = :X AND B = :Y AND C = :x" the positional names are X, Y, X, the unique names X, Y,
    // and the slots 0, 1, 0. One `bind` of X therefore serves the first and third markers.
    for (const QString& n : nomesPosicionais_) {
        auto it = indiceDoNome_.constFind(n);
        if (it == indiceDoNome_.constEnd()) {
            it = indiceDoNome_.insert(n, int(nomesUnicos_.size()));
            nomesUnicos_ << n;
        }
        slotDoMarcador_.push_back(it.value());
    }
    valores_.assign(nomesUnicos_.size(), QVariant());
    ligados_.assign(nomesUnicos_.size(), false);
    preparada_ = false;
    textoTraduzido_.clear();
    temLinha_ = false;
}

// Goes through `sql`, which empties the slots: bind only after the last line has been added.
void Query::adicionaLinha(const QString& linha)
{
    sql(sql_.isEmpty() ? linha : sql_ + u'\n' + linha);
}

QStringList Query::parametros() const { return nomesUnicos_; }

bool Query::temParametro(const QString& nome) const { return indiceDoNome_.contains(nome.toUpper()); }

// A null keeps the type of its parameter. A date that cannot be read becomes a null too, not an
// error: "31/02/2024" ends up as NULL.
QVariant Query::paraBind(TipoParametro tipo, const QVariant& valor)
{
    const bool nulo = !valor.isValid() || valor.isNull();
    switch (tipo) {
    case TipoParametro::Float:
        return nulo ? QVariant(QMetaType(QMetaType::Double)) : QVariant(valor.toDouble());
    case TipoParametro::Inteiro:
        return nulo ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(valor.toLongLong());
    case TipoParametro::Texto: {
        // Empty text is stored as NULL, as the suite's database always did.
        const QString t = valor.toString();
        return (nulo || t.isEmpty()) ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
    }
    case TipoParametro::Data: {
        const QDate d = paraData(valor);
        return (nulo || !d.isValid()) ? QVariant(QMetaType(QMetaType::QString)) : QVariant(Dialect::textoData(d));
    }
    case TipoParametro::DataHora: {
        const QDateTime d = paraDataHora(valor);
        return (nulo || !d.isValid()) ? QVariant(QMetaType(QMetaType::QString)) : QVariant(Dialect::textoDataHora(d));
    }
    case TipoParametro::Blob:
        return nulo ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(valor.toByteArray());
    }
    return valor;
}

// May be called again between runs: the prepared statement stays and only the slot changes.
void Query::bind(const QString& nome, TipoParametro tipo, const QVariant& valor)
{
    auto it = indiceDoNome_.constFind(nome.toUpper());
    if (it == indiceDoNome_.constEnd()) return; // a parameter the statement does not use
    const int i = it.value();
    valores_[i] = paraBind(tipo, valor);
    ligados_[i] = true;
}

// Prepares once per text, so a loop that rebinds and runs again does not pay for translation and
// preparation each time.
void Query::preparaSeNecessario()
{
    if (preparada_) return;
    const QString texto = conexao().dialeto().traduz(paraPosicional(sql_).texto);
    if (!q_.prepare(texto)) falha(q_.lastError(), sql_);
    preparada_ = true;
}

void Query::executa()
{
    // Bindings survive a run, so this catches names not bound since the text was set. A null given
    // through `bindNulo` counts as bound.
    for (qsizetype i = 0; i < nomesUnicos_.size(); ++i)
        if (!ligados_[i])
            throw Erro(QStringLiteral("Parâmetro \"%1\" sem valor na consulta.").arg(nomesUnicos_[i]));
    // The previous result is released first, then the cursor it came from, before the new run
    // starts.
    q_.finish();
    fechaCursor();
    bool ok = false;
    if (emFluxo_ && conexao().dialeto().postgres()) {
        abreCursor();
        ok = q_.exec(QStringLiteral("FETCH FORWARD %1 FROM %2").arg(LOTE_CURSOR).arg(cursor_));
    } else if (nomesPosicionais_.isEmpty()) {
        // Nothing to bind: run the text as it is (PostgreSQL cannot prepare DDL).
        if (textoTraduzido_.isEmpty()) textoTraduzido_ = conexao().dialeto().traduz(sql_);
        ok = q_.exec(textoTraduzido_);
    } else {
        preparaSeNecessario();
        // One value goes out per marker, not per name, so a repeated name is sent again from the
        // same slot.
        for (qsizetype p = 0; p < nomesPosicionais_.size(); ++p)
            q_.bindValue(int(p), valores_[slotDoMarcador_[p]]);
        ok = q_.exec();
    }
    if (!ok) {
        temLinha_ = false;
        falha(q_.lastError(), sql_);
    }
    colunas_.clear();
    numericas_.clear();
    if (q_.isSelect()) {
        const QSqlRecord r = q_.record();
        for (int i = 0; i < r.count(); ++i) {
            colunas_ << r.fieldName(i).toUpper();
            switch (r.field(i).metaType().id()) {
            case QMetaType::Double: case QMetaType::Float: case QMetaType::Int: case QMetaType::UInt:
            case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Short: case QMetaType::UShort:
                numericas_.push_back(true);
                break;
            default:
                numericas_.push_back(false);
            }
        }
        temLinha_ = q_.next();
        // A false `next` means either no rows or a failure while stepping; the driver's error
        // tells them apart.
        if (!temLinha_ && q_.lastError().isValid()) falha(q_.lastError(), sql_);
        if (!temLinha_) fechaCursor();
    } else {
        temLinha_ = false;
    }
}

// When a batch runs out and a cursor is open, the next one is fetched unseen by the caller. With
// 4500 rows the batches hold 2000, 2000 and 500; a fourth FETCH finds nothing and closes the
// cursor. After the end, further calls just return false.
bool Query::proximo()
{
    if (!temLinha_) return false;
    temLinha_ = q_.next();
    if (!temLinha_ && !cursor_.isEmpty()) {
        temLinha_ = buscaLote();
        if (!temLinha_) fechaCursor();
    }
    if (!temLinha_ && q_.lastError().isValid()) falha(q_.lastError(), sql_);
    return temLinha_;
}

int Query::linhasAfetadas() const { return q_.numRowsAffected(); }

int Query::colunas() const { return int(colunas_.size()); }

QString Query::nomeColuna(int i) const { return colunas_.value(i); }

// `executa` stored the names in upper case, so any spelling matches. When two columns share a
// name, the first one is found.
int Query::indice(const QString& nome) const { return int(colunas_.indexOf(nome.toUpper())); }

int Query::indiceObrigatorio(const QString& nome) const
{
    const int i = indice(nome);
    if (i < 0) throw Erro(QStringLiteral("Campo \"%1\" não encontrado na consulta.").arg(nome));
    return i;
}

QVariant Query::valor(int i) const
{
    if (!temLinha_) throw Erro(QStringLiteral("A consulta não está posicionada em um registro."));
    if (i < 0 || i >= colunas_.size())
        throw Erro(QStringLiteral("Índice de campo fora do intervalo: %1.").arg(i));
    return q_.value(i);
}

QVariant Query::valor(const QString& nome) const { return valor(indiceObrigatorio(nome)); }

qint64 Query::inteiro(int i) const
{
    const QVariant v = valor(i);
    if (v.typeId() == QMetaType::QString) {
        // PostgreSQL NUMERIC in high-precision mode.
        const QString t = v.toString();
        // Whole numbers are read exactly, without the precision limit of a double. Text with
        // decimals falls back to double and is cut toward zero: "12.90" gives 12.
        bool ok = false;
        const qint64 n = t.toLongLong(&ok);
        return ok ? n : qint64(t.toDouble());
    }
    return v.toLongLong();
}

double Query::numero(int i) const { return valor(i).toDouble(); }

QDate Query::data(int i) const { return paraData(valor(i)); }

QDateTime Query::dataHora(int i) const { return paraDataHora(valor(i)); }

QDate Query::paraData(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    const QString t = v.toString().trimmed();
    // Only the date part of an ISO text counts: "2024-03-05 14:30:00" gives 5 March 2024. The
    // slash form is day first, so "05/03/2024" gives the same day.
    if (t.size() >= 10 && t[4] == u'-') return QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (t.size() == 10 && t[2] == u'/') return QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    return {};
}

QDateTime Query::paraDataHora(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return {};
    if (v.typeId() == QMetaType::QDateTime) {
        QDateTime d = v.toDateTime();
        // A timestamp without zone is a wall-clock time: keep its fields as local time.
        return QDateTime(d.date(), d.time());
    }
    if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    const QString t = v.toString().trimmed();
    if (t.size() == 10) return QDateTime(paraData(t), QTime(0, 0));
    // Nineteen characters end at the seconds, so fractions and a zone suffix are dropped:
    // "2024-03-05T14:30:15.250" is read as "2024-03-05 14:30:15". Text without seconds gives an
    // invalid value.
    QString iso = t.left(19);
    iso.replace(u'T', u' ');
    return QDateTime::fromString(iso, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// There is no chance to bind here, so a text with a ":name" parameter makes `executa` throw.
void executaSql(const QString& sql)
{
    Query q(sql);
    q.executa();
}

} // namespace db
