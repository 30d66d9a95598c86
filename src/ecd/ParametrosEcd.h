#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace ecd {

// The book-nature boxes (CheckBox1 .. CheckBox12) a bookkeeping form allows:
// which are enabled and which must be unchecked.
struct RegraNaturezas {
    std::array<bool, 12> habilitada{};
    std::array<bool, 12> desmarca{};
};

// By FORMA_ESCRITURACAO_SPED: G none; R and B the ten books; A and Z the two
// summary books. Any other letter leaves the boxes as they are (no value).
std::optional<RegraNaturezas> NaturezasDaForma(const QString& forma);

// Companies the generator offers (Q_Empresa): CODIGO_EMPRESA, RAZAO_SOCIAL,
// EMPRESA ("(09) name"), CGC, INSCRICAO_ESTADUAL, FORMA_ESCRITURACAO_SPED.
QString SqlEmpresasEcd();

// The branch list of a company (Q_filial, parameter CODIGO_EMPRESA): its head
// office (code 0) and its own active branches, whether or not it is also an
// affiliate of another company.
QString SqlFiliaisEcd();

// Branches offered by the search of the branch button (parameter CODIGO_EMPRESA;
// 0 lists every company's branches): "Código" and "Razão Social".
QString SqlPesquisaFiliaisEcd();

// The lines of the branch list of a company, in the list's order: the codes the
// command line selects by default too, so both make the same book.
QStringList FiliaisDaEmpresa(qint64 codigoEmpresa);

} // namespace ecd

namespace ecd {

// The company the generator starts on without a closing: the company of which
// the session's company is a non-affiliate branch, else that company itself.
qint64 EmpresaInicialEcd(qint64 empresaAtual);

} // namespace ecd
