#pragma once

// Closings of one company built through the register's own rules.
#include "closing/RegrasApuracao.h"
#include "forms/RotinasSuite.h"
#include "platform/db/Dataset.h"
#include "platform/db/Gravacao.h"
#include "platform/db/Query.h"
#include "support/BancoDeTeste.h"

#include <QDate>
#include <map>

namespace teste {

inline void criaEmpresa(qint64 codigo, const QString& nome = QStringLiteral("Empresa Teste"))
{
    db::Query q(QStringLiteral("INSERT INTO KELMA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (:c, :n)"));
    q.bindInteiro(QStringLiteral("c"), codigo);
    q.bindTexto(QStringLiteral("n"), nome);
    q.executa();
}

// The screens' stage: a fresh database with company 1 and a user free of restrictions.
struct CenaApuracao {
    BancoDeTeste banco;
    CenaApuracao()
    {
        forms::rotinasSuite().restricoes = [] { return forms::Restricoes{}; };
        criaEmpresa(1, QStringLiteral("Alfa Comércio"));
    }
    ~CenaApuracao() { forms::restauraRotinasSuite(); }
};

// The list of the company's closings, as the register keeps it.
inline void abreApuracoes(db::Dataset& ds, qint64 empresa)
{
    closing::RegrasApuracao::preparaMainTable(ds);
    ds.bind(QStringLiteral("empresa"), db::TipoParametro::Float, double(empresa));
    ds.abre();
}

using Valores = std::map<QString, QVariant>;

// A new closing with the register's defaults plus `valores`, saved; closed when asked.
inline qint64 criaApuracao(qint64 empresa, const QDate& inicio, const Valores& valores = {}, bool fechada = false)
{
    db::Dataset ds;
    abreApuracoes(ds, empresa);
    closing::ContextoGravacao ctx;
    ds.antesDeGravar = [&ctx](db::Dataset& d) { closing::RegrasApuracao::antesDeGravar(d, ctx); };
    ds.insere();
    closing::RegrasApuracao::aplicaPadroes(ds, double(empresa));
    ds.defineValor(QStringLiteral("DATA_INICIAL"), inicio);
    // Signatories that satisfy the closed-closing checks.
    ds.defineValor(QStringLiteral("ECF_PROCURADOR_RESP_LEGAL"), QStringLiteral("S"));
    ds.defineValor(QStringLiteral("ECF_CONTADOR_CRC"), QStringLiteral("1SP123456"));
    ds.defineValor(QStringLiteral("ECF_CONTADOR_CRC_UF"), QStringLiteral("SP"));
    ds.defineValor(QStringLiteral("ECF_CONTADOR_CRC_DATA"), QDate(2030, 12, 31));
    for (const auto& [c, v] : valores) ds.defineValor(c, v);
    db::gravaRegistro(ds);
    const qint64 id = qint64(ds.numero(QStringLiteral("ID_APURACAO_CONTABIL")));
    if (fechada) {
        db::Query q(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET DATA_FECHAMENTO = :d, USUARIO_FECHAMENTO = 'TESTE' "
                                   "WHERE ID_APURACAO_CONTABIL = :id"));
        q.bindData(QStringLiteral("d"), inicio.addYears(1));
        q.bindInteiro(QStringLiteral("id"), id);
        q.executa();
    }
    return id;
}

inline QVariant valorDe(qint64 id, const QString& coluna)
{
    db::Query q(QStringLiteral("SELECT %1 FROM KELMA_FIS.APURACAO_CONTABIL WHERE ID_APURACAO_CONTABIL = :id").arg(coluna));
    q.bindInteiro(QStringLiteral("id"), id);
    q.abre();
    return q.eof() ? QVariant() : q.valor(0);
}

} // namespace teste
