// KELMA's routines: session company, user restrictions, error messages,
// registration formatting, company permissions, text-to-number helpers.
#include "platform/suite/FuncoesSql.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <map>
#include <mutex>
#include <optional>
#include <sqlite3.h>

namespace suite {

namespace {

// ---- session company: a custom setting on PostgreSQL, per-connection state on SQLite

struct EstadoSessao {
    std::optional<qint64> empresa;
};

std::mutex mutexSessoes;
std::map<sqlite3*, EstadoSessao>& sessoes()
{
    static std::map<sqlite3*, EstadoSessao> mapa;
    return mapa;
}

// SQLite calls this when the connection closes (the function goes with it).
void esqueceSessao(void* h)
{
    std::lock_guard trava(mutexSessoes);
    sessoes().erase(static_cast<sqlite3*>(h));
}

void getEmpresaSqlite(sqlite3_context* ctx, int, sqlite3_value**)
{
    std::lock_guard trava(mutexSessoes);
    const auto it = sessoes().find(sqlite3_context_db_handle(ctx));
    if (it == sessoes().end() || !it->second.empresa) sqlite3_result_null(ctx);
    else sqlite3_result_int64(ctx, *it->second.empresa);
}

void setEmpresaSqlite(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    std::lock_guard trava(mutexSessoes);
    sqlite3* h = sqlite3_context_db_handle(ctx);
    if (sessoes().find(h) == sessoes().end()) {
        // The first use ties the state's lifetime to the connection.
        sqlite3_create_function_v2(h, "KELMA__SESSAO", 0, SQLITE_UTF8, h, getEmpresaSqlite, nullptr, nullptr,
                                   esqueceSessao);
    }
    EstadoSessao& e = sessoes()[h];
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        e.empresa.reset();
        sqlite3_result_null(ctx);
        return;
    }
    e.empresa = qint64(sqlite3_value_double(argv[0]));
    sqlite3_result_int64(ctx, *e.empresa);
}

void setNlsSqlite(sqlite3_context* ctx, int, sqlite3_value**)
{
    // Dates are ISO text and decimals are bound, so there is nothing to set.
    sqlite3_result_int(ctx, 1);
}

QString textoDe(sqlite3_value* v)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

void resultadoTexto(sqlite3_context* ctx, const QString& s)
{
    const QByteArray b = s.toUtf8();
    sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

void soNumeroSqlite(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    QString digitos;
    for (QChar c : textoDe(argv[0]))
        if (c >= u'0' && c <= u'9') digitos += c;
    if (digitos.isEmpty()) sqlite3_result_null(ctx);
    else resultadoTexto(ctx, digitos);
}

void aplicaMascaraSqlite(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const QString digitos = textoDe(argv[0]);
    const QString mascara = textoDe(argv[1]);
    if (mascara.count(u'9') != digitos.size()) return resultadoTexto(ctx, digitos);
    QString saida;
    qsizetype k = 0;
    for (QChar c : mascara) saida += (c == u'9') ? digitos[k++] : c;
    resultadoTexto(ctx, saida);
}

void safeToNumberSqlite(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    static const QRegularExpression numero(QStringLiteral("^[+-]?[0-9]+([.,][0-9]+)?$"));
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    QString t = textoDe(argv[0]).trimmed();
    if (!numero.match(t).hasMatch()) return sqlite3_result_null(ctx);
    t.replace(u',', u'.');
    if (!t.contains(u'.')) sqlite3_result_int64(ctx, t.toLongLong());
    else sqlite3_result_double(ctx, t.toDouble());
}

using enum TipoSql;

} // namespace

const std::vector<FuncaoSql>& funcoesKelma()
{
    static const std::vector<FuncaoSql> funcoes{
        {.nome = "KELMA.PKG_KELMA.GET_EMPRESA", .argumentos = {}, .retorno = Inteiro,
         .plpgsql = "SELECT CAST(NULLIF(current_setting('kelma.empresa', true), '') AS BIGINT)",
         .linguagemPg = "sql", .sqlite = getEmpresaSqlite, .volatil = true},
        {.nome = "KELMA.PKG_KELMA.SET_EMPRESA", .argumentos = {Numero}, .retorno = Inteiro,
         .plpgsql = "BEGIN PERFORM set_config('kelma.empresa', COALESCE(CAST(CAST(p1 AS BIGINT) AS TEXT), ''), false);"
                    " RETURN CAST(p1 AS BIGINT); END",
         .sqlite = setEmpresaSqlite, .volatil = true},
        {.nome = "KELMA.SET_NLS_PARAMETERS", .argumentos = {}, .retorno = Inteiro,
         .plpgsql = "BEGIN PERFORM set_config('DateStyle', 'ISO, DMY', false); RETURN 1; END",
         .sqlite = setNlsSqlite, .volatil = true},
        {.nome = "KELMA.SO_NUMERO", .argumentos = {Texto}, .retorno = Texto,
         .plpgsql = "SELECT NULLIF(regexp_replace($1, '[^0-9]', '', 'g'), '')", .linguagemPg = "sql",
         .sqlite = soNumeroSqlite},
        // Digits laid into a mask whose '9's stand for them; unchanged when they do not fit.
        {.nome = "KELMA.APLICA_MASCARA", .argumentos = {Texto, Texto}, .retorno = Texto,
         .plpgsql = "DECLARE saida TEXT := ''; k INTEGER := 1; c TEXT; BEGIN"
                    " IF p1 IS NULL THEN RETURN NULL; END IF;"
                    " IF length(p2) - length(replace(p2, '9', '')) <> length(p1) THEN RETURN p1; END IF;"
                    " FOR i IN 1 .. length(p2) LOOP c := substr(p2, i, 1);"
                    "  IF c = '9' THEN saida := saida || substr(p1, k, 1); k := k + 1; ELSE saida := saida || c; END IF;"
                    " END LOOP; RETURN saida; END",
         .sqlite = aplicaMascaraSqlite},
        // Accepts the point and the comma as the decimal separator.
        {.nome = "KELMA_FIS.SAFE_TO_NUMBER", .argumentos = {Texto}, .retorno = Numero,
         .plpgsql = "SELECT CASE WHEN trim($1) ~ '^[+-]?[0-9]+([.,][0-9]+)?$'"
                    " THEN CAST(replace(trim($1), ',', '.') AS NUMERIC) END",
         .linguagemPg = "sql", .sqlite = safeToNumberSqlite},

        {.nome = "KELMA.PKG_KELMA.GET_NO_INSERT", .argumentos = {}, .retorno = Inteiro,
         .corpo = "SELECT NO_INSERT FROM KELMA.RESTRICAO_USUARIO WHERE USUARIO = {USUARIO}", .volatil = true},
        {.nome = "KELMA.PKG_KELMA.GET_NO_UPDATE", .argumentos = {}, .retorno = Inteiro,
         .corpo = "SELECT NO_UPDATE FROM KELMA.RESTRICAO_USUARIO WHERE USUARIO = {USUARIO}", .volatil = true},
        {.nome = "KELMA.PKG_KELMA.GET_NO_DELETE", .argumentos = {}, .retorno = Inteiro,
         .corpo = "SELECT NO_DELETE FROM KELMA.RESTRICAO_USUARIO WHERE USUARIO = {USUARIO}", .volatil = true},
        {.nome = "KELMA.PKG_ERRO.MENSAGEM_ERRO", .argumentos = {Texto}, .retorno = Texto,
         .corpo = "SELECT COALESCE((SELECT M.MENSAGEM FROM KELMA.MENSAGEM_ERRO_BANCO M WHERE $1 LIKE M.PADRAO"
                  " ORDER BY M.PRIORIDADE LIMIT 1), $1)"},
        {.nome = "KELMA.FORMATA_CNPJ", .argumentos = {Texto}, .retorno = Texto,
         .corpo = "SELECT CASE WHEN length(KELMA.SO_NUMERO($1)) = 14 THEN KELMA.APLICA_MASCARA(KELMA.SO_NUMERO($1),"
                  " COALESCE((SELECT MAX(MASCARA_CNPJ) FROM KELMA.CONFIG_KELMA), '99.999.999/9999-99')) ELSE $1 END"},
        {.nome = "KELMA.FORMATA_CPF", .argumentos = {Texto}, .retorno = Texto,
         .corpo = "SELECT CASE WHEN length(KELMA.SO_NUMERO($1)) = 11 THEN KELMA.APLICA_MASCARA(KELMA.SO_NUMERO($1),"
                  " COALESCE((SELECT MAX(MASCARA_CPF) FROM KELMA.CONFIG_KELMA), '999.999.999-99')) ELSE $1 END"},
        // State registration of a legal entity by its state's mask; "ISENTO" and
        // a natural person's document come back as they are.
        {.nome = "KELMA.FORMATA_RG_INSCRICAO", .argumentos = {Texto, Texto, Texto}, .retorno = Texto,
         .corpo = "SELECT CASE WHEN $1 IS NULL THEN NULL WHEN UPPER(TRIM($1)) LIKE 'ISENT%' THEN 'ISENTO'"
                  " WHEN COALESCE($2, 'J') <> 'J' THEN $1"
                  " ELSE COALESCE((SELECT KELMA.APLICA_MASCARA(KELMA.SO_NUMERO($1), M.MASCARA)"
                  " FROM KELMA.MASCARA_INSCRICAO M WHERE M.UF = UPPER($3)"
                  " AND M.DIGITOS = length(KELMA.SO_NUMERO($1))), $1) END"},
        {.nome = "KELMA.PERMISSAO_EMPRESA", .argumentos = {Inteiro}, .retorno = Inteiro,
         .corpo = "SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM KELMA.USUARIO_EMPRESA U WHERE U.USUARIO = {USUARIO})"
                  " OR EXISTS (SELECT 1 FROM KELMA.USUARIO_EMPRESA U WHERE U.USUARIO = {USUARIO}"
                  " AND U.CODIGO_EMPRESA = $1) THEN 1 ELSE 0 END",
         .volatil = true},
    };
    return funcoes;
}

} // namespace suite
