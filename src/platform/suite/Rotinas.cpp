#include "platform/suite/Rotinas.h"

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace suite {

void Rotinas::setEmpresa(qint64 codigoEmpresa)
{
    db::Query q(QStringLiteral("SELECT KELMA.PKG_KELMA.SET_EMPRESA(:empresa) AS EMPRESA FROM DUAL"));
    q.bindInteiro(QStringLiteral("empresa"), codigoEmpresa);
    q.abre();
}

std::optional<qint64> Rotinas::empresa()
{
    db::Query q(QStringLiteral("SELECT KELMA.PKG_KELMA.GET_EMPRESA AS EMPRESA FROM DUAL"));
    q.abre();
    if (q.nulo(0)) return std::nullopt;
    return q.inteiro(0);
}

void Rotinas::setNlsParameters()
{
    db::Query q(QStringLiteral("SELECT KELMA.SET_NLS_PARAMETERS() AS OK FROM DUAL"));
    q.abre();
}

QString Rotinas::mensagemErro(const QString& textoBruto)
{
    db::Query q(QStringLiteral("SELECT KELMA.PKG_ERRO.MENSAGEM_ERRO(:texto) AS MENSAGEM FROM DUAL"));
    q.bindTexto(QStringLiteral("texto"), textoBruto);
    q.abre();
    return q.texto(0);
}

void Rotinas::gravaInconsistencia()
{
    const QString usuario = db::conexao().dialeto().usuario();
    db::Transacao t;
    db::Query grava(QStringLiteral(
        "INSERT INTO KELMA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
        "SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO "
        "FROM KELMA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE WHERE USUARIO = %1").arg(usuario));
    grava.executa();
    db::Query limpa(QStringLiteral("DELETE FROM KELMA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE WHERE USUARIO = %1").arg(usuario));
    limpa.executa();
    t.confirma();
}

void Rotinas::zeraInconsistencia()
{
    db::Query limpa(QStringLiteral("DELETE FROM KELMA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE WHERE USUARIO = %1")
                        .arg(db::conexao().dialeto().usuario()));
    limpa.executa();
}

} // namespace suite
