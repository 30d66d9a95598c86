#pragma once

#include "platform/db/Erro.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <optional>

namespace db {
class Dataset;
}

namespace closing {

// A rule of the consolidation lists refused a value; a screen shows it in an error box.
class RecusaConsolidacao : public db::Erro {
public:
    using db::Erro::Erro;
};

struct EmpresaMatriz {
    qint64 codigo = 0;
    QString razaoSocial;
    QString cnpj;
};

struct ContaConsolidacao {
    qint64 codigo = 0;
    QString descricao;
    bool sintetica = false; // has children: never mapped nor used as a counterpart
};

// The consolidated bookkeeping of a closing: the consolidated companies
// (KELMA_FIS.ECD_EMPRESA_CONSOLIDADA), the closing's chart with its mapping
// counts, and per account the mapping onto the other companies' charts
// (ECD_CONTA_CONSOLIDADA) and the eliminated values (ECD_VALOR_ELIMINADO).
// The queries, the defaults of a new row and the checks before one is stored.
// No screen.
class RegrasConsolidacao {
    // The texts of these rules are translated under the class's own name.
    Q_DECLARE_TR_FUNCTIONS(closing::RegrasConsolidacao)

public:
    // The head office of this code (a company that is no other company's branch).
    static std::optional<EmpresaMatriz> empresaMatriz(qint64 codigo);
    // The active account of the company with this number.
    static std::optional<ContaConsolidacao> conta(qint64 empresa, qint64 numero);

    // `Q_EmpresaConsolidada`: the closing's companies with name and CNPJ; cached updates.
    static void preparaEmpresas(db::Dataset& Q_EmpresaConsolidada);
    static void abreEmpresas(db::Dataset& Q_EmpresaConsolidada, qint64 idApuracao);
    // A new company of the closing: the closing's period, no participation.
    static void aplicaPadroesEmpresa(db::Dataset& Q_EmpresaConsolidada, qint64 idApuracao, const QDate& inicio,
                                     const QDate& fim);
    // The company of `CODIGO_EMPRESA` must be a head office: its name and CNPJ come
    // into the row. Nothing happens without a code. `mensagem` is the refusal's text.
    static void aplicaEmpresa(db::Dataset& Q_EmpresaConsolidada, const QString& mensagem);
    // Before a company is stored: a head office, and a period inside the closing's.
    static void antesDeGravarEmpresa(db::Dataset& Q_EmpresaConsolidada, const QDate& inicio, const QDate& fim);

    // `Q_PlanoContasConsolidado`: the active accounts of the closing's company, with
    // the number of companies each one is mapped for ("I" when short of the
    // consolidated companies) and the eliminated sums. Read-only.
    static void preparaPlano(db::Dataset& Q_PlanoContasConsolidado);
    static void abrePlano(db::Dataset& Q_PlanoContasConsolidado, qint64 idApuracao, qint64 empresa);
    // Only an account without children is mapped.
    static bool contaMapeavel(const db::Dataset& Q_PlanoContasConsolidado);

    // `Q_Mapeamento`: the account's own row ("Automático") and its mappings onto
    // other companies' accounts ("Manual"); cached updates.
    static void preparaMapeamento(db::Dataset& Q_Mapeamento);
    static void abreMapeamento(db::Dataset& Q_Mapeamento, qint64 idApuracao, qint64 conta);
    static void aplicaPadroesMapeamento(db::Dataset& Q_Mapeamento, qint64 idApuracao, qint64 conta);
    static bool mapeamentoManual(const db::Dataset& Q_Mapeamento);
    // Field rules of the mapping and of the eliminated values: a refused value
    // throws and the field keeps its former value.
    static void validaMapeamento(db::Dataset& Q_Mapeamento, const QString& campo, const QVariant& novo);
    static void antesDeGravarMapeamento(db::Dataset& Q_Mapeamento, qint64 empresaApuracao);

    // `Q_ValoresElimindados`: the eliminated values of the account; cached updates.
    static void preparaEliminados(db::Dataset& Q_ValoresElimindados);
    static void abreEliminados(db::Dataset& Q_ValoresElimindados, qint64 idApuracao, qint64 conta);
    static void aplicaPadroesEliminado(db::Dataset& Q_ValoresElimindados, qint64 idApuracao, qint64 conta);
    // `Q_Tipo`: the kinds of an eliminated value, "D" then "C".
    static void preparaTipos(db::Dataset& Q_Tipo);
    static void validaEliminado(db::Dataset& Q_ValoresElimindados, const QString& campo, const QVariant& novo,
                                qint64 empresaApuracao);

    // The searches: head offices (optionally without one company) and the active
    // accounts of a company, both with bound parameters.
    static QString sqlPesquisaMatriz(bool excluiEmpresa);
    static QString sqlPesquisaConta();
};

} // namespace closing
