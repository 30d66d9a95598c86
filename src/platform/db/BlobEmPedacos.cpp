#include "platform/db/BlobEmPedacos.h"

#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/HandleNativo.h"
#include "platform/db/Query.h"

#include <QIODevice>
#include <algorithm>
#include <libpq-fe.h>
#include <sqlite3.h>

namespace db {

namespace {

constexpr qint64 PEDACO = 1 << 20;

QByteArray lePedaco(QIODevice& origem, qint64 quanto)
{
    QByteArray pedaco = origem.read(quanto);
    if (pedaco.size() != quanto)
        throw Erro(QStringLiteral("Não foi possível ler o conteúdo a gravar: %1.").arg(origem.errorString()));
    return pedaco;
}

void gravaSqlite(const QString& tabela, const QString& coluna, const QString& colunaChave, qint64 chave, QIODevice& origem,
                 qint64 tamanho)
{
    qint64 rowid = 0;
    {
        // Released before the blob is opened: no statement of this connection stays on the row.
        Query linha(QStringLiteral("SELECT ROWID FROM %1 WHERE %2 = :CHAVE").arg(tabela, colunaChave));
        linha.bindInteiro(QStringLiteral("CHAVE"), chave);
        linha.abre();
        if (linha.eof()) throw Erro(QStringLiteral("O registro %1 de %2 não existe.").arg(chave).arg(tabela));
        rowid = linha.inteiro(0);
    }
    sqlite3* banco = handleNativo<sqlite3>(conexao().banco(), {"sqlite3*"});
    if (!banco) throw Erro(QStringLiteral("Conexão SQLite indisponível."));
    sqlite3_blob* blob = nullptr;
    const QByteArray nomeTabela = conexao().dialeto().nomeObjeto(tabela).toUtf8(), nomeColuna = coluna.toUtf8();
    if (sqlite3_blob_open(banco, "main", nomeTabela.constData(), nomeColuna.constData(), rowid, 1, &blob) !=
        SQLITE_OK) {
        const QString erro = QString::fromUtf8(sqlite3_errmsg(banco));
        sqlite3_blob_close(blob);
        throw ErroBanco(erro, erro);
    }
    struct Fecha {
        sqlite3_blob* b;
        ~Fecha() { sqlite3_blob_close(b); }
    } fecha{blob};
    for (qint64 feito = 0; feito < tamanho;) {
        const QByteArray pedaco = lePedaco(origem, std::min(PEDACO, tamanho - feito));
        if (sqlite3_blob_write(blob, pedaco.constData(), int(pedaco.size()), int(feito)) != SQLITE_OK) {
            const QString erro = QString::fromUtf8(sqlite3_errmsg(banco));
            throw ErroBanco(erro, erro);
        }
        feito += pedaco.size();
    }
}

// One libpq result, cleared on every path.
struct ResultadoPg {
    PGresult* r;
    ~ResultadoPg() { PQclear(r); }
};

void gravaPostgres(const QString& tabela, const QString& coluna, const QString& colunaChave, qint64 chave, QIODevice& origem,
                   qint64 tamanho)
{
    PGconn* con = handleNativo<PGconn>(conexao().banco(), {"PGconn*", "pg_conn*"});
    if (!con) throw Erro(QStringLiteral("Conexão PostgreSQL indisponível."));
    const auto confere = [con](const ResultadoPg& r) {
        const ExecStatusType s = PQresultStatus(r.r);
        if (s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK) return;
        const char* primaria = r.r ? PQresultErrorField(r.r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
        const QString tecnica = QString::fromUtf8(r.r ? PQresultErrorMessage(r.r) : PQerrorMessage(con)).trimmed();
        const char* estado = r.r ? PQresultErrorField(r.r, PG_DIAG_SQLSTATE) : nullptr;
        throw ErroBanco(primaria ? QString::fromUtf8(primaria) : tecnica, tecnica,
                        estado ? QString::fromLatin1(estado) : QString());
    };
    ResultadoPg cria{PQexec(con, "SELECT CAST(LO_CREATE(0) AS BIGINT)")};
    confere(cria);
    const QByteArray objeto(PQgetvalue(cria.r, 0, 0));
    // The pieces go as binary parameters: no escaping of a megabyte into text and back.
    const Oid tipos[] = {26, 20, 17};  // oid, bigint, bytea
    const int formatos[] = {0, 0, 1};
    for (qint64 feito = 0; feito < tamanho;) {
        const QByteArray pedaco = lePedaco(origem, std::min(PEDACO, tamanho - feito));
        const QByteArray posicao = QByteArray::number(feito);
        const char* valores[] = {objeto.constData(), posicao.constData(), pedaco.constData()};
        const int tamanhos[] = {0, 0, int(pedaco.size())};
        confere(ResultadoPg{PQexecParams(con, "SELECT LO_PUT($1, $2, $3)", 3, tipos, valores, tamanhos, formatos, 0)});
        feito += pedaco.size();
    }
    // The value is compressed once, as it is stored: lz4, where the server has it, does that
    // several times faster than the default, and reads back the same bytes. For this statement only.
    Query compressao(QStringLiteral("SELECT current_setting('default_toast_compression', true),"
                                    " CASE WHEN EXISTS (SELECT 1 FROM pg_settings WHERE name = 'default_toast_compression'"
                                    " AND 'lz4' = ANY(enumvals)) THEN 1 ELSE 0 END"));
    compressao.abre();
    const bool lz4 = compressao.inteiro(1) == 1;
    const QString anterior = compressao.texto(0);
    auto defineCompressao = [](const QString& valor) {
        Query q(QStringLiteral("SELECT set_config('default_toast_compression', :VALOR, true)"));
        q.bindTexto(QStringLiteral("VALOR"), valor);
        q.abre();
    };
    if (lz4) defineCompressao(QStringLiteral("lz4"));
    Query copia(QStringLiteral("UPDATE %1 SET %2 = LO_GET(CAST(:OBJETO AS OID)) WHERE %3 = :CHAVE").arg(tabela, coluna, colunaChave));
    copia.bindInteiro(QStringLiteral("OBJETO"), objeto.toLongLong());
    copia.bindInteiro(QStringLiteral("CHAVE"), chave);
    copia.executa();
    if (lz4) defineCompressao(anterior);
    Query apaga(QStringLiteral("SELECT LO_UNLINK(CAST(:OBJETO AS OID))"));
    apaga.bindInteiro(QStringLiteral("OBJETO"), objeto.toLongLong());
    apaga.abre();
}

} // namespace

QString ReservaBlob(const QString& parametroTamanho)
{
    // PostgreSQL keeps a large value apart from its row: the column is only emptied.
    return conexao().dialeto().sqlite() ? QStringLiteral("ZEROBLOB(%1)").arg(parametroTamanho) : QStringLiteral("NULL");
}

void GravaBlobEmPedacos(const QString& tabela, const QString& coluna, const QString& colunaChave, qint64 chave,
                        QIODevice& origem, qint64 tamanho)
{
    if (conexao().dialeto().sqlite()) gravaSqlite(tabela, coluna, colunaChave, chave, origem, tamanho);
    else gravaPostgres(tabela, coluna, colunaChave, chave, origem, tamanho);
}

} // namespace db
