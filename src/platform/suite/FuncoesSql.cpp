#include "platform/suite/FuncoesSql.h"

#include "platform/db/Conexao.h"
#include "platform/suite/Ddl.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>
#include <sqlite3.h>

namespace suite {

namespace {

std::vector<const std::vector<FuncaoSql>*> pacotes()
{
    return {&funcoesKelma(), &funcoesContaContabil(), &funcoesApuracaoContabil()};
}

QString nomeNativo(const db::Dialect& d, const char* nome)
{
    const QStringList partes = QString::fromLatin1(nome).split(u'.');
    if (partes.size() == 3) return d.nomeRotina(partes[0], partes[1], partes[2]);
    return d.nomeObjeto(QString::fromLatin1(nome));
}

QString corpoTraduzido(const db::Dialect& d, const char* corpo)
{
    QString sql = QString::fromUtf8(corpo);
    sql.replace(QStringLiteral("{USUARIO}"), d.usuario());
    static const QRegularExpression ano(QStringLiteral("\\{ANO:(\\$\\d+)\\}"));
    for (auto m = ano.match(sql); m.hasMatch(); m = ano.match(sql))
        sql.replace(m.capturedStart(), m.capturedLength(),
                    QStringLiteral("CAST(%1 AS INTEGER)").arg(d.formataData(m.captured(1), db::FormatoData::YYYY)));
    return d.traduz(sql);
}

// SQLite side of a routine defined by a portable query: runs the query on the
// calling connection with the arguments bound to $1..$n; the first column of
// the first row is the result (null without rows).
void executaCorpo(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const auto* sql = static_cast<const QByteArray*>(sqlite3_user_data(ctx));
    sqlite3* h = sqlite3_context_db_handle(ctx);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(h, sql->constData(), int(sql->size()), &stmt, nullptr) != SQLITE_OK) {
        sqlite3_result_error(ctx, sqlite3_errmsg(h), -1);
        return;
    }
    for (int i = 0; i < argc; ++i) {
        const QByteArray nome = "$" + QByteArray::number(i + 1);
        const int indice = sqlite3_bind_parameter_index(stmt, nome.constData());
        if (indice > 0) sqlite3_bind_value(stmt, indice, argv[i]);
    }
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) sqlite3_result_value(ctx, sqlite3_column_value(stmt, 0));
    else if (rc == SQLITE_DONE) sqlite3_result_null(ctx);
    else sqlite3_result_error(ctx, sqlite3_errmsg(h), -1);
    sqlite3_finalize(stmt);
}

struct RegistroSqlite {
    QByteArray nome;
    int argumentos;
    int flags;
    FuncaoNativaSqlite funcao;
    QByteArray sql;  // for routines defined by a query
};

const std::vector<RegistroSqlite>& registrosSqlite()
{
    static const std::vector<RegistroSqlite> registros = [] {
        const db::Dialect d(db::Motor::SQLite);
        std::vector<RegistroSqlite> lista;
        for (const auto* pacote : pacotes()) {
            for (const FuncaoSql& f : *pacote) {
                RegistroSqlite r;
                r.nome = nomeNativo(d, f.nome).toUtf8();
                r.argumentos = int(f.argumentos.size());
                const char* corpo = f.corpo ? f.corpo : f.corpoSqlite;
                r.flags = SQLITE_UTF8 | (f.volatil || corpo ? 0 : SQLITE_DETERMINISTIC);
                r.funcao = corpo ? executaCorpo : f.sqlite;
                if (corpo) r.sql = corpoTraduzido(d, corpo).toUtf8();
                lista.push_back(std::move(r));
            }
        }
        return lista;
    }();
    return registros;
}

void registraSqlite(sqlite3* h)
{
    for (const RegistroSqlite& r : registrosSqlite()) {
        void* dados = r.sql.isEmpty() ? nullptr : const_cast<QByteArray*>(&r.sql);
        sqlite3_create_function_v2(h, r.nome.constData(), r.argumentos, r.flags, dados, r.funcao, nullptr, nullptr,
                                   nullptr);
    }
}

// Every SQLite connection the module or the host opens gets the routines.
const bool registrado = (db::Conexao::adicionaRegistradorSqlite(registraSqlite), true);

QString tipoPg(TipoSql t)
{
    switch (t) {
    case TipoSql::Inteiro: return QStringLiteral("BIGINT");
    case TipoSql::Numero: return QStringLiteral("NUMERIC");
    case TipoSql::Texto: return QStringLiteral("TEXT");
    case TipoSql::Data: return QStringLiteral("DATE");
    }
    return QStringLiteral("TEXT");
}

} // namespace

void instalaFuncoes()
{
    (void)registrado;
    const db::Dialect& d = db::conexao().dialeto();
    if (!d.postgres()) return;
    for (const auto* pacote : pacotes()) {
        for (const FuncaoSql& f : *pacote) {
            QStringList argumentos;
            for (std::size_t i = 0; i < f.argumentos.size(); ++i)
                argumentos << QStringLiteral("p%1 %2").arg(i + 1).arg(tipoPg(f.argumentos[i]));
            const bool sql = f.corpo != nullptr;
            const QString corpo = sql ? corpoTraduzido(d, f.corpo) : QString::fromUtf8(f.plpgsql);
            ddl::executa(QStringLiteral("CREATE OR REPLACE FUNCTION %1(%2) RETURNS %3 LANGUAGE %4 %5 AS $corpo$ %6 $corpo$")
                             .arg(nomeNativo(d, f.nome), argumentos.join(QStringLiteral(", ")), tipoPg(f.retorno),
                                  sql ? QStringLiteral("sql") : QString::fromLatin1(f.linguagemPg),
                                  f.volatil ? QStringLiteral("VOLATILE") : QStringLiteral("STABLE"), corpo));
        }
    }
}

} // namespace suite
