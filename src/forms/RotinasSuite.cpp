/*
 * Keeps one replaceable table of functions and the real routines that fill it by default. Callers
 * reach the database through rotinasSuite(), as leRestricoes does, so a replaced member takes
 * effect at the next call. The error text and logo routines turn a failure into a fallback value;
 * the other queries let exceptions through.
 */
#include "forms/RotinasSuite.h"

#include "platform/suite/Rotinas.h"

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"

namespace forms {

namespace {

RotinasSuite padrao()
{
    RotinasSuite r;
    r.restricoes = leRestricoesDoBanco;
    r.mensagemErro = mensagemErroDoBanco;
    r.gravaInconsistencia = [] { suite::Rotinas::gravaInconsistencia(); };
    r.zeraInconsistencia = [] { suite::Rotinas::zeraInconsistencia(); };
    r.logotipo = logotipoDoBanco;
    r.nomeEmpresaAtual = nomeEmpresaAtualDoBanco;
    r.dataServidor = dataServidorDoBanco;
    return r;
}

} // namespace

// Built at the first call and returned by reference, so assigning a member changes it for the
// whole program.
RotinasSuite& rotinasSuite()
{
    static RotinasSuite r = padrao();
    return r;
}

// Overwrites the contents in place, so references already taken stay valid.
void restauraRotinasSuite() { rotinasSuite() = padrao(); }

Restricoes leRestricoesDoBanco()
{
    // A null flag becomes 0, which leaves the operation allowed.
    db::Query q(QStringLiteral("SELECT COALESCE(KELMA.PKG_KELMA.GET_NO_INSERT,0) NO_INSERT, "
                               "COALESCE(KELMA.PKG_KELMA.GET_NO_UPDATE,0) NO_UPDATE, "
                               "COALESCE(KELMA.PKG_KELMA.GET_NO_DELETE,0) NO_DELETE FROM DUAL"));
    q.abre();
    Restricoes r;
    r.NO_Insert = q.numero(QStringLiteral("NO_INSERT")) == 1;
    r.NO_Update = q.numero(QStringLiteral("NO_UPDATE")) == 1;
    r.NO_Delete = q.numero(QStringLiteral("NO_DELETE")) == 1;
    return r;
}

QString mensagemErroDoBanco(const QString& texto)
{
    // Inside an open transaction a failed statement must not spoil it (PostgreSQL
    // aborts the whole transaction): the lookup runs under a savepoint.
    const bool emTransacao = db::conexao().emTransacao();
    try {
        if (emTransacao) db::executaSql(QStringLiteral("SAVEPOINT TRADUCAO_ERRO"));
        QString mensagem;
        try {
            db::Query q(QStringLiteral("SELECT KELMA.PKG_ERRO.MENSAGEM_ERRO(:texto) AS MENSAGEM FROM DUAL"));
            q.bindTexto(QStringLiteral("texto"), texto);
            q.abre();
            mensagem = q.eof() ? QString() : q.texto(0);
        } catch (...) {
            // Undoes only the failed lookup, then rethrows so that the outer catch returns the raw
            // text.
            if (emTransacao) db::executaSql(QStringLiteral("ROLLBACK TO SAVEPOINT TRADUCAO_ERRO"));
            throw;
        }
        if (emTransacao) db::executaSql(QStringLiteral("RELEASE SAVEPOINT TRADUCAO_ERRO"));
        // An empty answer also falls back to the raw text.
        return mensagem.isEmpty() ? texto : mensagem;
    } catch (...) {
        return texto;
    }
}

} // namespace forms

namespace forms {

QImage logotipoDoBanco()
{
    try {
        db::Query q(QStringLiteral("SELECT LOGOTIPO FROM KELMA_FIS.EMPRESA\n"
                                   " WHERE CODIGO_EMPRESA = KELMA.PKG_KELMA.GET_EMPRESA"));
        q.abre();
        // No company row and a null logo both give a null image.
        if (q.eof() || q.nulo(0)) return {};
        return QImage::fromData(q.blob(0));
    } catch (...) {
        return {};
    }
}

} // namespace forms

namespace forms {

QString nomeEmpresaAtualDoBanco()
{
    db::Query q(QStringLiteral("SELECT RAZAO_SOCIAL NOME FROM KELMA_FIS.EMPRESA "
                               "WHERE CODIGO_EMPRESA = KELMA.PKG_KELMA.GET_EMPRESA"));
    q.abre();
    if (q.eof()) return {};
    QString nome = q.texto(0);
    // Only a to z change, by 32 positions ('a' 97 to 'A' 65); accented letters stay as they are.
    for (QChar& c : nome)
        if (c.unicode() >= u'a' && c.unicode() <= u'z') c = QChar(char16_t(c.unicode() - 32));
    return nome;
}

QDate dataServidorDoBanco()
{
    db::Query q(QStringLiteral("SELECT SYSDATE AS DATA FROM DUAL"));
    q.abre();
    // SYSDATE carries a time, dropped here.
    return q.dataHora(0).date();
}

} // namespace forms
