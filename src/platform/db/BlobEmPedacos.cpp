#include "platform/db/BlobEmPedacos.h"

#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/HandleNativo.h"
#include "platform/db/Query.h"

#include <QIODevice>
#include <algorithm>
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

void gravaPostgres(const QString& tabela, const QString& coluna, const QString& colunaChave, qint64 chave, QIODevice& origem,
                   qint64 tamanho)
{
    Query cria(QStringLiteral("SELECT CAST(LO_CREATE(0) AS BIGINT)"));
    cria.abre();
    const qint64 objeto = cria.inteiro(0);
    Query poe(QStringLiteral("SELECT LO_PUT(CAST(:OBJETO AS OID), :POSICAO, :PEDACO)"));
    poe.bindInteiro(QStringLiteral("OBJETO"), objeto);
    for (qint64 feito = 0; feito < tamanho;) {
        const QByteArray pedaco = lePedaco(origem, std::min(PEDACO, tamanho - feito));
        poe.bindInteiro(QStringLiteral("POSICAO"), feito);
        poe.bindBlob(QStringLiteral("PEDACO"), pedaco);
        poe.executa();
        feito += pedaco.size();
    }
    Query copia(QStringLiteral("UPDATE %1 SET %2 = LO_GET(CAST(:OBJETO AS OID)) WHERE %3 = :CHAVE").arg(tabela, coluna, colunaChave));
    copia.bindInteiro(QStringLiteral("OBJETO"), objeto);
    copia.bindInteiro(QStringLiteral("CHAVE"), chave);
    copia.executa();
    Query apaga(QStringLiteral("SELECT LO_UNLINK(CAST(:OBJETO AS OID))"));
    apaga.bindInteiro(QStringLiteral("OBJETO"), objeto);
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
