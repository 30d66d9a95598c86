#pragma once

// A small register of accounts for the form tests: CONTA_FORM(CODIGO key, NOME
// not null, DATA, VALOR in cents), three rows.
#include "platform/db/Conexao.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

namespace teste {

inline void criaContas()
{
    const db::Dialect& d = db::conexao().dialeto();
    db::executaSql(QStringLiteral("CREATE TABLE KELMA_FIS.CONTA_FORM (CODIGO VARCHAR(20) PRIMARY KEY, "
                                  "NOME VARCHAR(60) NOT NULL, DATA %1, VALOR %2)")
                       .arg(d.tipoData(), d.tipoMontante()));
    db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_FORM VALUES ('1', 'Ativo', '2023-01-15', 150000)"));
    db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_FORM VALUES ('2', 'Passivo d''Oeste', '2023-06-30', 2550)"));
    db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_FORM VALUES ('3', 'Receitas', '2024-02-01', NULL)"));
}

inline void preparaContas(db::Dataset& ds)
{
    ds.sql(QStringLiteral("SELECT CODIGO, NOME, DATA, VALOR FROM KELMA_FIS.CONTA_FORM\n/* Clausula WHERE */\n"
                          "/* Clausula ORDER BY */\nORDER BY CODIGO"));
    ds.defineAtualizacao(
        QStringLiteral("INSERT INTO KELMA_FIS.CONTA_FORM (CODIGO, NOME, DATA, VALOR) VALUES (:CODIGO, :NOME, :DATA, :VALOR)"),
        QStringLiteral("UPDATE KELMA_FIS.CONTA_FORM SET CODIGO = :CODIGO, NOME = :NOME, DATA = :DATA, VALOR = :VALOR "
                       "WHERE CODIGO = :OLD_CODIGO"),
        QStringLiteral("DELETE FROM KELMA_FIS.CONTA_FORM WHERE CODIGO = :OLD_CODIGO"));
    ds.abre();
    ds.defineTipoCampo(QStringLiteral("DATA"), db::TipoParametro::Data);
    ds.defineTipoCampo(QStringLiteral("VALOR"), db::TipoParametro::Inteiro);
}

inline QString umValor(const QString& sql)
{
    db::Query q(sql);
    q.abre();
    return q.eof() ? QStringLiteral("<nenhum>") : q.texto(0);
}

} // namespace teste
