/*
 * Supplies the SQL, the new-row defaults and the checks for four lists: consolidated companies,
 * the chart of accounts, account mappings and eliminated values. A list is first prepared with its
 * query and placeholder parameters, then opened through abreLista, which binds the real keys and
 * declares the field types. Typed codes pass through aplicaMatriz or contaAnalitica, which look
 * them up in the database and write what they find into the row. A refused value is thrown as
 * RecusaConsolidacao. The methods are static and keep no state of their own, so the prepare call
 * must come before the open call on the same dataset.
 */
#include "closing/RegrasConsolidacao.h"

#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/suite/RotinasBanco.h"

#include <QCoreApplication>
#include <utility>

namespace closing {

namespace {

using db::TipoParametro;
// Short names that keep the field tables below readable. F is also the type under which the lists
// bind their ids.
constexpr TipoParametro I = TipoParametro::Inteiro;
constexpr TipoParametro T = TipoParametro::Texto;
constexpr TipoParametro D = TipoParametro::Data;
constexpr TipoParametro F = TipoParametro::Float;

// A company that is some other company's own branch (not an affiliate) is no head office.
const char* const CONDICAO_MATRIZ =
    "NOT EXISTS (SELECT 1 FROM KELMA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = E.CODIGO_EMPRESA "
    "AND F.CODIGO_EMPRESA <> F.CODIGO_EMPRESA_FILIAL AND F.COLIGADA = 0)";

// The context lupdate gives a free function of this namespace.
QString tr(const char* texto) { return QCoreApplication::translate("closing", texto); }

// Shared by the company list, the mapping and the eliminated values, so that an unknown code and a
// branch get the same answer in all three.
QString empresaInvalida() { return tr("Empresa não encontrada ou não é uma Empresa Matriz!"); }

QString foraDoPeriodo()
{
    return tr("O Período de Consolidação deverá pertencer ao Período da Apuração! Por favor, verifique! ");
}

QString semConta() { return tr("É necessário informar a Conta Contábil para o Mapeamento de Contas! "); }

QString mesmaEmpresa() { return tr("A Empresa informada deverá ser diferente da Empresa da Apuração! Por favor, verifique! "); }

// Gives each named field its type and skips names the dataset does not have. A table may therefore
// name a field that a query leaves out, but a new query column gets no declared type until it is
// added to the table.
void declaraTipos(db::Dataset& ds, std::initializer_list<std::pair<const char*, TipoParametro>> tipos)
{
    for (const auto& [nome, tipo] : tipos)
        if (ds.temCampo(QLatin1String(nome))) ds.defineTipoCampo(QLatin1String(nome), tipo);
}

void tiposEmpresas(db::Dataset& ds)
{
    declaraTipos(ds, {{"ID_ECD_EMPRESA_CONSOLIDADA", I}, {"ID_APURACAO_CONTABIL", I}, {"CODIGO_EMPRESA", I},
                      {"DATA_INICIAL", D}, {"DATA_FINAL", D}, {"PARTICIPACAO", F}, {"PERCENTUAL_CONSOLIDACAO", F},
                      {"RAZAO_SOCIAL", T}, {"CGC", T}});
}

void tiposMapeamento(db::Dataset& ds)
{
    declaraTipos(ds, {{"ID_ECD_CONTA_CONSOLIDADA", I}, {"ID_APURACAO_CONTABIL", I}, {"CODIGO_CONTA_CONTABIL", I},
                      {"CODIGO_EMPRESA", I}, {"CONTA_CONSOLIDADA", I}, {"RAZAO_SOCIAL", T}, {"CONTA", I},
                      {"ORIGEM", T}});
}

void tiposEliminados(db::Dataset& ds)
{
    declaraTipos(ds, {{"ID_ECD_VALOR_ELIMINADO", I}, {"ID_APURACAO_CONTABIL", I}, {"CODIGO_CONTA_CONTABIL", I},
                      {"EMPRESA_PARTICIPANTE", I}, {"CONTRA_PARTIDA", I}, {"VALOR", I}, {"TIPO", T},
                      {"RAZAO_SOCIAL", T}, {"CONTA", I}, {"DESCRICAO_CONTRA_PARTIDA", T}});
}

// Closes the list, binds the closing and an optional second key, and opens it again with fresh
// rows. The ids are bound as floating point, which holds whole numbers exactly up to 2^53. The
// types are declared after opening, because declaraTipos passes over any field the dataset does
// not have at that moment.
void abreLista(db::Dataset& ds, qint64 idApuracao, std::pair<const char*, qint64> segundo,
               void (*tipos)(db::Dataset&))
{
    ds.fecha();
    ds.bind(QStringLiteral("ID_APURACAO_CONTABIL"), F, double(idApuracao));
    // A null name means the query has no second parameter, as with the company list.
    if (segundo.first) ds.bind(QLatin1String(segundo.first), F, double(segundo.second));
    ds.abre();
    tipos(ds);
}

// Turns a typed value into a whole code: 12.9 becomes 12, and a null or non-numeric value becomes
// 0. Callers therefore test for <= 0 to recognise a missing code.
qint64 codigo(const QVariant& v) { return qint64(v.toDouble()); }

// The company of a typed code into `RAZAO_SOCIAL` (and `CGC` when the list has it).
void aplicaMatriz(db::Dataset& ds, const QVariant& valor, const QString& mensagem)
{
    // No code means nothing to look up: the method returns without a query and leaves the row
    // untouched.
    if (codigo(valor) <= 0) return;
    const auto e = RegrasConsolidacao::empresaMatriz(codigo(valor));
    // Thrown before the first write, so a refused code does not change the name already in the
    // row.
    if (!e) throw RecusaConsolidacao(mensagem);
    ds.defineValor(QStringLiteral("RAZAO_SOCIAL"), e->razaoSocial);
    // The mapping and eliminated lists select no CGC, hence the test. The cut to 20 characters
    // matches the SUBSTR in the query of preparaEmpresas, so a typed row and a loaded one look
    // alike.
    if (ds.temCampo(QStringLiteral("CGC"))) ds.defineValor(QStringLiteral("CGC"), e->cnpj.left(20));
}

// The analytic account of a typed number in the company's chart.
std::optional<ContaConsolidacao> contaAnalitica(qint64 empresa, const QVariant& numero)
{
    // An empty result means only that no number was given. An unknown account or one with children
    // throws instead, so callers can treat a result as usable without further tests.
    if (codigo(numero) <= 0) return std::nullopt;
    const auto c = RegrasConsolidacao::conta(empresa, codigo(numero));
    if (!c) throw RecusaConsolidacao(tr("Conta Contábil não encontrada!"));
    if (c->sintetica) throw RecusaConsolidacao(tr("Não é permitido informar Contas Sintéticas! Por favor, verifique!"));
    return c;
}

} // namespace

// Looks the code up under the head-office condition, so a branch and an unknown code both come
// back as nullopt and the caller cannot tell them apart.
std::optional<EmpresaMatriz> RegrasConsolidacao::empresaMatriz(qint64 codigo)
{
    // CONDICAO_MATRIZ refers to the alias E, so a query that uses it must give EMPRESA that alias.
    // Only this constant is put into the text; the code itself is bound.
    db::Query q(QStringLiteral("SELECT E.CODIGO_EMPRESA, E.RAZAO_SOCIAL, KELMA.FORMATA_CNPJ(E.CGC) AS CNPJ "
                               "FROM KELMA_FIS.EMPRESA E WHERE %1 AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA")
                    .arg(QLatin1String(CONDICAO_MATRIZ)));
    q.bindFloat(QStringLiteral("CODIGO_EMPRESA"), double(codigo));
    q.abre();
    if (q.eof()) return std::nullopt;
    // Columns are read by position, so the SELECT list and this line must change together.
    return EmpresaMatriz{q.inteiro(0), q.texto(1), q.texto(2)};
}

// Searches by the number a user types (CONTA) and returns the internal key
// (CODIGO_CONTA_CONTABIL), which is what the mapping and elimination tables store. An inactive
// account gives nullopt, just like a missing one.
std::optional<ContaConsolidacao> RegrasConsolidacao::conta(qint64 empresa, qint64 numero)
{
    db::Query q(QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL, C.DESCRICAO, "
                               "KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) AS POSSUI_FILHOS "
                               "FROM KELMA_FIS.CONTA_CONTABIL C WHERE C.ATIVA = 1 AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA "
                               "AND C.CONTA = :CONTA"));
    q.bindFloat(QStringLiteral("CODIGO_EMPRESA"), double(empresa));
    q.bindFloat(QStringLiteral("CONTA"), double(numero));
    q.abre();
    if (q.eof()) return std::nullopt;
    // A non-zero POSSUI_FILHOS marks the account as synthetic, which contaAnalitica then refuses.
    return ContaConsolidacao{q.inteiro(0), q.texto(1), q.inteiro(2) != 0};
}

// ---- consolidated companies

void RegrasConsolidacao::preparaEmpresas(db::Dataset& ds)
{
    // RAZAO_SOCIAL and CGC come from the join for display. They are absent from the INSERT and
    // UPDATE below, so changing them in the row stores nothing.
    ds.sql(QStringLiteral(
        "SELECT C.ID_ECD_EMPRESA_CONSOLIDADA, C.ID_APURACAO_CONTABIL, C.CODIGO_EMPRESA, C.DATA_INICIAL, C.DATA_FINAL, "
        "C.PARTICIPACAO, C.PERCENTUAL_CONSOLIDACAO, E.RAZAO_SOCIAL, SUBSTR(KELMA.FORMATA_CNPJ(E.CGC), 1, 20) AS CGC "
        "FROM KELMA_FIS.ECD_EMPRESA_CONSOLIDADA C JOIN KELMA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA "
        "WHERE C.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL ORDER BY C.ID_ECD_EMPRESA_CONSOLIDADA"));
    // A placeholder that fixes the parameter's name and type; abreEmpresas binds the real id over
    // it.
    ds.bind(QStringLiteral("ID_APURACAO_CONTABIL"), F, 0.0);
    // UPDATE and DELETE find the row by its :OLD_ key. UPDATE leaves ID_APURACAO_CONTABIL out, so
    // an edit cannot move a company to another closing.
    ds.defineAtualizacao(
        QStringLiteral("INSERT INTO KELMA_FIS.ECD_EMPRESA_CONSOLIDADA (ID_ECD_EMPRESA_CONSOLIDADA, ID_APURACAO_CONTABIL, "
                       "CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, PARTICIPACAO, PERCENTUAL_CONSOLIDACAO) VALUES "
                       "(:ID_ECD_EMPRESA_CONSOLIDADA, :ID_APURACAO_CONTABIL, :CODIGO_EMPRESA, :DATA_INICIAL, :DATA_FINAL, "
                       ":PARTICIPACAO, :PERCENTUAL_CONSOLIDACAO)"),
        QStringLiteral("UPDATE KELMA_FIS.ECD_EMPRESA_CONSOLIDADA SET CODIGO_EMPRESA = :CODIGO_EMPRESA, "
                       "DATA_INICIAL = :DATA_INICIAL, DATA_FINAL = :DATA_FINAL, PARTICIPACAO = :PARTICIPACAO, "
                       "PERCENTUAL_CONSOLIDACAO = :PERCENTUAL_CONSOLIDACAO "
                       "WHERE ID_ECD_EMPRESA_CONSOLIDADA = :OLD_ID_ECD_EMPRESA_CONSOLIDADA"),
        QStringLiteral("DELETE FROM KELMA_FIS.ECD_EMPRESA_CONSOLIDADA "
                       "WHERE ID_ECD_EMPRESA_CONSOLIDADA = :OLD_ID_ECD_EMPRESA_CONSOLIDADA"));
}

void RegrasConsolidacao::abreEmpresas(db::Dataset& ds, qint64 idApuracao)
{
    abreLista(ds, idApuracao, {nullptr, 0}, tiposEmpresas);
}

// Fills a row that is already being inserted. CODIGO_EMPRESA is left for the user, and
// antesDeGravarEmpresa refuses the row while it is blank.
void RegrasConsolidacao::aplicaPadroesEmpresa(db::Dataset& ds, qint64 idApuracao, const QDate& inicio, const QDate& fim)
{
    tiposEmpresas(ds);
    // The key is drawn when the row is created, not when it is stored, so an abandoned row can
    // leave a gap in the numbering.
    ds.defineValor(QStringLiteral("ID_ECD_EMPRESA_CONSOLIDADA"),
                   qint64(suite::ProximaSequencia(QStringLiteral("KELMA_FIS.SQ_ECD_EMPRESA_CONSOLIDADA"))));
    ds.defineValor(QStringLiteral("ID_APURACAO_CONTABIL"), idApuracao);
    ds.defineValor(QStringLiteral("DATA_INICIAL"), inicio);
    ds.defineValor(QStringLiteral("DATA_FINAL"), fim);
    ds.defineValor(QStringLiteral("PARTICIPACAO"), 0.0);
    ds.defineValor(QStringLiteral("PERCENTUAL_CONSOLIDACAO"), 0.0);
}

// Reads the code from the row itself, so CODIGO_EMPRESA must already hold the new value. The field
// rules of the other lists receive the value as an argument instead.
void RegrasConsolidacao::aplicaEmpresa(db::Dataset& ds, const QString& mensagem)
{
    aplicaMatriz(ds, ds.valor(QStringLiteral("CODIGO_EMPRESA")), mensagem);
}

// Checks in turn the code, the head office, duplicates and the period; the first failure throws.
// Returning normally means the row may be stored. The name and CNPJ are refreshed along the way,
// so the row may have changed even if a later check refuses it.
void RegrasConsolidacao::antesDeGravarEmpresa(db::Dataset& ds, const QDate& inicio, const QDate& fim)
{
    tiposEmpresas(ds);
    // A row without a company cannot be stored at all: the same answer as an unknown one.
    if (codigo(ds.valor(QStringLiteral("CODIGO_EMPRESA"))) <= 0) throw RecusaConsolidacao(empresaInvalida());
    // This call accepts a missing code silently, which is why the test above has to come first.
    aplicaEmpresa(ds, empresaInvalida());
    // A company takes part once: a second row would write its K100 line twice.
    const qint64 empresa = codigo(ds.valor(QStringLiteral("CODIGO_EMPRESA")));
    const int campo = ds.indiceCampo(QStringLiteral("CODIGO_EMPRESA"));
    // While editing, the row's own position is skipped, or it would count as its own duplicate.
    // Otherwise -1 equals no index and every row is compared.
    const int propria = ds.estado() == db::EstadoDataset::Edicao ? ds.posicao() : -1;
    // Compares against the rows held in the dataset, not with a new query of the table.
    for (int i = 0; i < ds.quantidade(); ++i)
        if (i != propria && codigo(ds.valorNaLinha(i, campo)) == empresa)
            throw RecusaConsolidacao(tr("A Empresa %1 já participa desta Consolidação! Por favor, verifique! ").arg(empresa));
    // Both ends of the closing's period are allowed. For a closing from 01/01 to 31/03, the period
    // 01/01 to 31/03 passes, while 15/03 to 15/04 is refused because its end lies after the
    // closing's.
    const QDate di = ds.data(QStringLiteral("DATA_INICIAL"));
    const QDate df = ds.data(QStringLiteral("DATA_FINAL"));
    // A missing date is no period inside the closing's either.
    if (!di.isValid() || !df.isValid() || di < inicio || di > fim || df > fim || df < inicio)
        throw RecusaConsolidacao(foraDoPeriodo());
}

// ---- chart of the closing's company

void RegrasConsolidacao::preparaPlano(db::Dataset& ds)
{
    // Four blanks per level of the classification indent the description.
    ds.sql(QStringLiteral(
        "SELECT X.*, CASE WHEN X.MAPEAMENTO < X.QTDE_EMPRESAS_CONSOLIDADAS THEN 'I' ELSE 'C' END AS SITUACAO FROM ("
        "SELECT C.CODIGO_EMPRESA, C.CODIGO_CONTA_CONTABIL, C.CONTA, C.DESCRICAO, C.CLASSIFICACAO, "
        "SUBSTR(SUBSTR(CAST('%1' AS VARCHAR(80)), 1, CAST(4 * KELMA_FIS.PKG_CONTA_CONTABIL.NIVEL(C.CLASSIFICACAO) AS INTEGER)) "
        "|| C.DESCRICAO, 1, 120) "
        "AS DESCRICAO_CONTA, "
        "CASE WHEN KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0 THEN "
        "(SELECT COUNT(*) FROM KELMA_FIS.ECD_CONTA_CONSOLIDADA M WHERE M.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL "
        "AND M.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) + 1 END AS MAPEAMENTO, "
        "(SELECT SUM(V.VALOR) FROM KELMA_FIS.ECD_VALOR_ELIMINADO V WHERE V.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL "
        "AND V.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL AND V.TIPO = 'C') AS ELIMINADO_C, "
        "(SELECT SUM(V.VALOR) FROM KELMA_FIS.ECD_VALOR_ELIMINADO V WHERE V.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL "
        "AND V.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL AND V.TIPO = 'D') AS ELIMINADO_D, "
        "(SELECT COUNT(*) FROM KELMA_FIS.ECD_EMPRESA_CONSOLIDADA EC WHERE EC.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL) "
        "AS QTDE_EMPRESAS_CONSOLIDADAS, "
        "KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) AS POSSUI_FILHOS "
        "FROM KELMA_FIS.CONTA_CONTABIL C WHERE C.ATIVA = 1 AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA) X "
        "ORDER BY X.CLASSIFICACAO")
               .arg(QString(80, QLatin1Char(' '))));
    // In the query above, MAPEAMENTO is the number of stored mappings plus one for the account
    // itself. With 3 consolidated companies, one mapping gives 2 < 3 and 'I'; two mappings give 3
    // and 'C'. An account with children has a null MAPEAMENTO, so the comparison fails and it gets
    // 'C'. The indent takes 4 blanks per level from a string of 80: level 3 gets 12, and it stops
    // growing at level 20.
    ds.bind(QStringLiteral("ID_APURACAO_CONTABIL"), F, 0.0);
    ds.bind(QStringLiteral("CODIGO_EMPRESA"), F, 0.0);
}

void RegrasConsolidacao::abrePlano(db::Dataset& ds, qint64 idApuracao, qint64 empresa)
{
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // abreLista takes.
    abreLista(ds, idApuracao, {"CODIGO_EMPRESA", empresa}, [](db::Dataset& d) {
        declaraTipos(d, {{"CODIGO_EMPRESA", I}, {"CODIGO_CONTA_CONTABIL", I}, {"CONTA", I}, {"DESCRICAO", T},
                         {"CLASSIFICACAO", T}, {"DESCRICAO_CONTA", T}, {"MAPEAMENTO", I}, {"ELIMINADO_C", I},
                         {"ELIMINADO_D", I}, {"QTDE_EMPRESAS_CONSOLIDADAS", I}, {"POSSUI_FILHOS", I},
                         {"SITUACAO", T}});
    });
}

// The tests run from left to right, so the field is read only when there is a current row. A null
// POSSUI_FILHOS counts as not mappable.
bool RegrasConsolidacao::contaMapeavel(const db::Dataset& ds)
{
    return ds.ativo() && !ds.vazio() && !ds.nulo(QStringLiteral("POSSUI_FILHOS"))
           && ds.numero(QStringLiteral("POSSUI_FILHOS")) == 0;
}

// ---- mapping of one account

void RegrasConsolidacao::preparaMapeamento(db::Dataset& ds)
{
    // The first branch reads the stored mappings, the second builds the account's own row with key
    // 0. The field names come from the first branch, so both must list their columns in the same
    // order. The CAST gives the bare parameter a type that fits the id column. The LEFT JOIN keeps
    // a mapping visible even when its target account is not found.
    ds.sql(QStringLiteral(
        "SELECT * FROM ("
        "SELECT CC.ID_ECD_CONTA_CONSOLIDADA, CC.ID_APURACAO_CONTABIL, CC.CODIGO_CONTA_CONTABIL, CC.CODIGO_EMPRESA, "
        "CC.CONTA_CONSOLIDADA, E.RAZAO_SOCIAL, C.CONTA, 'Manual' AS ORIGEM "
        "FROM KELMA_FIS.ECD_CONTA_CONSOLIDADA CC JOIN KELMA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = CC.CODIGO_EMPRESA "
        "LEFT JOIN KELMA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = CC.CONTA_CONSOLIDADA "
        "WHERE CC.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND CC.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL "
        "UNION ALL "
        "SELECT 0, CAST(:ID_APURACAO_CONTABIL AS BIGINT), C.CODIGO_CONTA_CONTABIL, C.CODIGO_EMPRESA, "
        "C.CODIGO_CONTA_CONTABIL, E.RAZAO_SOCIAL, C.CONTA, 'Automático' "
        "FROM KELMA_FIS.CONTA_CONTABIL C JOIN KELMA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA "
        "WHERE C.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL) M "
        "ORDER BY M.CODIGO_EMPRESA, M.ID_ECD_CONTA_CONSOLIDADA"));
    ds.bind(QStringLiteral("ID_APURACAO_CONTABIL"), F, 0.0);
    ds.bind(QStringLiteral("CODIGO_CONTA_CONTABIL"), F, 0.0);
    // Only the internal key CONTA_CONSOLIDADA is stored; CONTA, RAZAO_SOCIAL and ORIGEM are there
    // for display. The automatic row is not a stored one, so callers should ask mapeamentoManual
    // before changing or deleting.
    ds.defineAtualizacao(
        QStringLiteral("INSERT INTO KELMA_FIS.ECD_CONTA_CONSOLIDADA (ID_ECD_CONTA_CONSOLIDADA, ID_APURACAO_CONTABIL, "
                       "CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA_CONSOLIDADA) VALUES (:ID_ECD_CONTA_CONSOLIDADA, "
                       ":ID_APURACAO_CONTABIL, :CODIGO_CONTA_CONTABIL, :CODIGO_EMPRESA, :CONTA_CONSOLIDADA)"),
        QStringLiteral("UPDATE KELMA_FIS.ECD_CONTA_CONSOLIDADA SET CODIGO_EMPRESA = :CODIGO_EMPRESA, "
                       "CONTA_CONSOLIDADA = :CONTA_CONSOLIDADA "
                       "WHERE ID_ECD_CONTA_CONSOLIDADA = :OLD_ID_ECD_CONTA_CONSOLIDADA"),
        QStringLiteral("DELETE FROM KELMA_FIS.ECD_CONTA_CONSOLIDADA "
                       "WHERE ID_ECD_CONTA_CONSOLIDADA = :OLD_ID_ECD_CONTA_CONSOLIDADA"));
}

// The account is given by its internal key CODIGO_CONTA_CONTABIL, not by the number shown to the
// user.
void RegrasConsolidacao::abreMapeamento(db::Dataset& ds, qint64 idApuracao, qint64 conta)
{
    abreLista(ds, idApuracao, {"CODIGO_CONTA_CONTABIL", conta}, tiposMapeamento);
}

void RegrasConsolidacao::aplicaPadroesMapeamento(db::Dataset& ds, qint64 idApuracao, qint64 conta)
{
    tiposMapeamento(ds);
    ds.defineValor(QStringLiteral("ID_ECD_CONTA_CONSOLIDADA"),
                   qint64(suite::ProximaSequencia(QStringLiteral("KELMA_FIS.SQ_ECD_CONTA_CONSOLIDADA"))));
    ds.defineValor(QStringLiteral("ID_APURACAO_CONTABIL"), idApuracao);
    ds.defineValor(QStringLiteral("CODIGO_CONTA_CONTABIL"), conta);
    // Set by hand because a new row has not come through the query; without it mapeamentoManual
    // would not recognise the row.
    ds.defineValor(QStringLiteral("ORIGEM"), QStringLiteral("Manual"));
}

// The text must match the literal in preparaMapeamento and the default in aplicaPadroesMapeamento;
// changing one alone breaks this test.
bool RegrasConsolidacao::mapeamentoManual(const db::Dataset& ds)
{
    return ds.ativo() && !ds.vazio() && ds.texto(QStringLiteral("ORIGEM")) == QLatin1String("Manual");
}

// Acts on two fields and lets the others through. The company has to be in the row before the
// account is typed, since the number is searched in that company's chart.
void RegrasConsolidacao::validaMapeamento(db::Dataset& ds, const QString& campo, const QVariant& novo)
{
    if (campo == QLatin1String("CODIGO_EMPRESA")) {
        aplicaMatriz(ds, novo, empresaInvalida());
    } else if (campo == QLatin1String("CONTA")) {
        // The typed number stays in CONTA, while the key found for it goes to CONTA_CONSOLIDADA,
        // the column that is saved.
        if (const auto c = contaAnalitica(codigo(ds.valor(QStringLiteral("CODIGO_EMPRESA"))), novo))
            ds.defineValor(QStringLiteral("CONTA_CONSOLIDADA"), c->codigo);
    }
}

void RegrasConsolidacao::antesDeGravarMapeamento(db::Dataset& ds, qint64 empresaApuracao)
{
    // Catches null, zero and non-numeric input alike, since codigo turns each of them into a value
    // <= 0.
    if (codigo(ds.valor(QStringLiteral("CONTA"))) <= 0)
        throw RecusaConsolidacao(semConta());
    // The closing's own company is already represented by the automatic row, so a new mapping must
    // name another one.
    if (ds.estado() == db::EstadoDataset::Insercao && codigo(ds.valor(QStringLiteral("CODIGO_EMPRESA"))) == empresaApuracao)
        throw RecusaConsolidacao(mesmaEmpresa());
}

// ---- eliminated values of one account

void RegrasConsolidacao::preparaTipos(db::Dataset& ds)
{
    // These letters are the ones preparaPlano sums into ELIMINADO_D and ELIMINADO_C; a value of
    // another kind would show up in neither sum.
    ds.sql(QStringLiteral("SELECT 'D' AS TIPO FROM DUAL UNION ALL SELECT 'C' FROM DUAL"));
}

void RegrasConsolidacao::preparaEliminados(db::Dataset& ds)
{
    // CONTA and its description belong to the counterpart, not to the account whose list is open.
    // The LEFT JOINs keep a value in the list when its participant or counterpart is blank.
    ds.sql(QStringLiteral(
        "SELECT CC.ID_ECD_VALOR_ELIMINADO, CC.ID_APURACAO_CONTABIL, CC.CODIGO_CONTA_CONTABIL, CC.EMPRESA_PARTICIPANTE, "
        "CC.CONTRA_PARTIDA, CC.VALOR, CC.TIPO, E.RAZAO_SOCIAL, C.CONTA, C.DESCRICAO AS DESCRICAO_CONTRA_PARTIDA "
        "FROM KELMA_FIS.ECD_VALOR_ELIMINADO CC "
        "LEFT JOIN KELMA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = CC.EMPRESA_PARTICIPANTE "
        "LEFT JOIN KELMA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = CC.CONTRA_PARTIDA "
        "WHERE CC.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND CC.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL "
        "ORDER BY CC.ID_ECD_VALOR_ELIMINADO"));
    ds.bind(QStringLiteral("ID_APURACAO_CONTABIL"), F, 0.0);
    ds.bind(QStringLiteral("CODIGO_CONTA_CONTABIL"), F, 0.0);
    // UPDATE leaves the closing and the account out, so an edited value stays under the account it
    // was entered for.
    ds.defineAtualizacao(
        QStringLiteral("INSERT INTO KELMA_FIS.ECD_VALOR_ELIMINADO (ID_ECD_VALOR_ELIMINADO, ID_APURACAO_CONTABIL, "
                       "CODIGO_CONTA_CONTABIL, EMPRESA_PARTICIPANTE, CONTRA_PARTIDA, VALOR, TIPO) VALUES "
                       "(:ID_ECD_VALOR_ELIMINADO, :ID_APURACAO_CONTABIL, :CODIGO_CONTA_CONTABIL, :EMPRESA_PARTICIPANTE, "
                       ":CONTRA_PARTIDA, :VALOR, :TIPO)"),
        QStringLiteral("UPDATE KELMA_FIS.ECD_VALOR_ELIMINADO SET EMPRESA_PARTICIPANTE = :EMPRESA_PARTICIPANTE, "
                       "CONTRA_PARTIDA = :CONTRA_PARTIDA, VALOR = :VALOR, TIPO = :TIPO "
                       "WHERE ID_ECD_VALOR_ELIMINADO = :OLD_ID_ECD_VALOR_ELIMINADO"),
        QStringLiteral("DELETE FROM KELMA_FIS.ECD_VALOR_ELIMINADO WHERE ID_ECD_VALOR_ELIMINADO = :OLD_ID_ECD_VALOR_ELIMINADO"));
}

void RegrasConsolidacao::abreEliminados(db::Dataset& ds, qint64 idApuracao, qint64 conta)
{
    abreLista(ds, idApuracao, {"CODIGO_CONTA_CONTABIL", conta}, tiposEliminados);
}

// Sets just the key and the two parents. Participant, counterpart, value and kind are left for the
// user to fill in.
void RegrasConsolidacao::aplicaPadroesEliminado(db::Dataset& ds, qint64 idApuracao, qint64 conta)
{
    tiposEliminados(ds);
    ds.defineValor(QStringLiteral("ID_ECD_VALOR_ELIMINADO"),
                   qint64(suite::ProximaSequencia(QStringLiteral("KELMA_FIS.SQ_ECD_VALOR_ELIMINADO"))));
    ds.defineValor(QStringLiteral("ID_APURACAO_CONTABIL"), idApuracao);
    ds.defineValor(QStringLiteral("CODIGO_CONTA_CONTABIL"), conta);
}

// Unlike the mapping, the account is searched in the chart of the closing's company, whichever
// participant the row names.
void RegrasConsolidacao::validaEliminado(db::Dataset& ds, const QString& campo, const QVariant& novo,
                                         qint64 empresaApuracao)
{
    if (campo == QLatin1String("EMPRESA_PARTICIPANTE")) {
        aplicaMatriz(ds, novo, empresaInvalida());
    } else if (campo == QLatin1String("CONTA")) {
        // A blank number gives no account, and the counterpart already in the row stays.
        if (const auto c = contaAnalitica(empresaApuracao, novo)) {
            ds.defineValor(QStringLiteral("CONTRA_PARTIDA"), c->codigo);
            ds.defineValor(QStringLiteral("DESCRICAO_CONTRA_PARTIDA"), c->descricao);
        }
    }
}

// ---- searches

QString RegrasConsolidacao::sqlPesquisaMatriz(bool excluiEmpresa)
{
    // The caller must bind :CODIGO_EMPRESA only when excluiEmpresa is true; otherwise the text has
    // no such parameter.
    return QStringLiteral("SELECT E.CODIGO_EMPRESA \"Codigo Empresa\", E.CODIGO_EMPRESA || '-' || E.RAZAO_SOCIAL "
                          "\"Empresa\", E.RAZAO_SOCIAL \"Razão Social\" FROM KELMA_FIS.EMPRESA E WHERE %1%2")
        .arg(QLatin1String(CONDICAO_MATRIZ),
             excluiEmpresa ? QStringLiteral(" AND E.CODIGO_EMPRESA <> :CODIGO_EMPRESA") : QString());
}

// Returns the account number, the value the CONTA field rules expect. Accounts with children are
// listed too, and are refused only once chosen, by contaAnalitica.
QString RegrasConsolidacao::sqlPesquisaConta()
{
    return QStringLiteral("SELECT CC.CONTA \"Conta\", CC.DESCRICAO \"Descrição\", CC.CLASSIFICACAO \"Classificação\" "
                          "FROM KELMA_FIS.CONTA_CONTABIL CC WHERE CC.ATIVA = 1 AND CC.CODIGO_EMPRESA = :CODIGO_EMPRESA "
                          "ORDER BY CC.CLASSIFICACAO");
}

} // namespace closing
