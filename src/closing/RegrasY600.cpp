/*
 * Keeps the database rules for the partner rows of a closing in static methods that hold no state;
 * everything travels in the dataset the caller passes. One column list builds the SELECT, INSERT
 * and UPDATE texts and also declares the field types, so statements and fields stay in step.
 * preparaLista has to run before abreLista, which binds the closing and opens the list. New rows
 * take their values from aplicaPadroes and pass antesDeGravar before they are stored. Each
 * qualification list has a prepara method for its text and first parameters and a parametriza
 * method that rebinds them from the current rows without opening the list.
 */
#include "closing/RegrasY600.h"

#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/suite/RotinasBanco.h"

#include <QCoreApplication>
#include <QStringList>
#include <vector>

namespace closing {

namespace {

using db::TipoParametro;

// A column name with the type its field is given. The name points at a string literal, so the
// struct owns nothing.
struct Coluna {
    const char* nome;
    TipoParametro tipo;
};

constexpr TipoParametro I = TipoParametro::Inteiro;
constexpr TipoParametro T = TipoParametro::Texto;
constexpr TipoParametro D = TipoParametro::Data;
constexpr TipoParametro F = TipoParametro::Float;

// The table's columns, key first. Amounts are cents; percentages keep four decimals.
const std::vector<Coluna>& colunas()
{
    // Built on the first call and shared afterwards. The column names and the value markers of the
    // INSERT are both filled in this order, so a column added here reaches all the statements at
    // once.
    static const std::vector<Coluna> c{
        {"ID_APURACAO_CONTABIL_SOCIOS", I}, {"ID_APURACAO_CONTABIL", I}, {"DT_ALT_SOC", D}, {"DT_FIM_SOC", D},
        {"ID_PAIS", I}, {"IND_QUALIF", T}, {"CPF_CNPJ", T}, {"NOM_EMP", T}, {"QUALIF", T}, {"PERC_CAP_TOT", F},
        {"PERC_CAP_VOT", F}, {"CPF_REP_LEG", T}, {"QUALIF_REP_LEG", T}, {"VL_REM_TRAB", I}, {"VL_LUC_DIV", I},
        {"VL_JUR_CAP", I}, {"VL_DEM_REND", I}, {"VL_IR_RET", I}};
    return c;
}

// The numeric columns that aplicaPadroes sets to 0. They are matched by name, so a new amount
// column has to be added both here and in colunas().
const char* const VALORES[] = {"PERC_CAP_TOT", "PERC_CAP_VOT", "VL_REM_TRAB", "VL_LUC_DIV",
                               "VL_JUR_CAP",   "VL_DEM_REND",  "VL_IR_RET"};

void declaraTipos(db::Dataset& ds)
{
    // Columns the dataset does not have are skipped, so this can run on a dataset that carries
    // just part of them.
    for (const Coluna& c : colunas())
        if (ds.temCampo(QLatin1String(c.nome))) ds.defineTipoCampo(QLatin1String(c.nome), c.tipo);
    if (ds.temCampo(QStringLiteral("PAIS_CODIGO_SISCOMEX"))) ds.defineTipoCampo(QStringLiteral("PAIS_CODIGO_SISCOMEX"), I);
    if (ds.temCampo(QStringLiteral("PAIS_DESCRICAO"))) ds.defineTipoCampo(QStringLiteral("PAIS_DESCRICAO"), T);
}

// Null, empty and spaces-only values all count as blank: "  " is blank, "0" is not.
bool emBranco(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

} // namespace

void RegrasY600::preparaLista(db::Dataset& ds)
{
    QStringList lista, nomes, valores, atribuicoes;
    // One pass fills four lists. CPF_CNPJ, for instance, gives "ACS.CPF_CNPJ", "CPF_CNPJ",
    // ":CPF_CNPJ" and "CPF_CNPJ = :CPF_CNPJ".
    for (const Coluna& c : colunas()) {
        const QString n = QLatin1String(c.nome);
        lista << QStringLiteral("ACS.") + n;
        nomes << n;
        valores << QLatin1Char(':') + n;
        // The key stays out of the SET list: an update finds its row by the old key and does not
        // rewrite it.
        if (n != QLatin1String("ID_APURACAO_CONTABIL_SOCIOS")) atribuicoes << n + QStringLiteral(" = :") + n;
    }
    ds.sql(QStringLiteral("SELECT %1, PS.CODIGO_SISCOMEX AS PAIS_CODIGO_SISCOMEX, PS.DESCRICAO AS PAIS_DESCRICAO "
                          "FROM KELMA_FIS.APURACAO_CONTABIL_SOCIOS ACS JOIN KELMA_FIS.PAIS PS ON PS.ID_PAIS = ACS.ID_PAIS "
                          "WHERE ACS.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL ORDER BY ACS.ID_APURACAO_CONTABIL_SOCIOS")
               .arg(lista.join(QStringLiteral(", "))));
    // The parameter starts at 0 and gets the real closing number in abreLista.
    ds.bind(QStringLiteral("ID_APURACAO_CONTABIL"), TipoParametro::Float, 0.0);
    // The country's number and name come from the join and occur in none of these statements. They
    // live in the row for display and lookup; what is stored of the country is ID_PAIS.
    ds.defineAtualizacao(
        QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_CONTABIL_SOCIOS (%1) VALUES (%2)")
            .arg(nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))),
        QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL_SOCIOS SET %1 "
                       "WHERE ID_APURACAO_CONTABIL_SOCIOS = :OLD_ID_APURACAO_CONTABIL_SOCIOS")
            .arg(atribuicoes.join(QStringLiteral(", "))),
        QStringLiteral("DELETE FROM KELMA_FIS.APURACAO_CONTABIL_SOCIOS "
                       "WHERE ID_APURACAO_CONTABIL_SOCIOS = :OLD_ID_APURACAO_CONTABIL_SOCIOS"));
}

void RegrasY600::abreLista(db::Dataset& ds, qint64 idApuracao)
{
    // The list is closed before the parameter changes, so that opening it again reads the rows of
    // the new closing. The types follow the open because declaraTipos looks for fields that are
    // present.
    ds.fecha();
    ds.bind(QStringLiteral("ID_APURACAO_CONTABIL"), TipoParametro::Float, double(idApuracao));
    ds.abre();
    declaraTipos(ds);
}

void RegrasY600::aplicaPadroes(db::Dataset& ds, qint64 idApuracao)
{
    declaraTipos(ds);
    // The key is drawn when the row is created, not when it is stored, so a row that is dropped
    // later leaves a gap in the sequence.
    ds.defineValor(QStringLiteral("ID_APURACAO_CONTABIL_SOCIOS"),
                   qint64(suite::ProximaSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_CONTABIL_SOCIOS"))));
    ds.defineValor(QStringLiteral("ID_APURACAO_CONTABIL"), idApuracao);
    for (const char* v : VALORES) ds.defineValor(QLatin1String(v), 0);
    // When country 105 is not in the table the row simply starts without a country, and
    // antesDeGravar refuses it until a number is filled in.
    if (const auto brasil = pais(105)) {
        ds.defineValor(QStringLiteral("ID_PAIS"), brasil->id);
        ds.defineValor(QStringLiteral("PAIS_DESCRICAO"), brasil->descricao);
        ds.defineValor(QStringLiteral("PAIS_CODIGO_SISCOMEX"), 105);
    }
    ds.defineValor(QStringLiteral("IND_QUALIF"), QStringLiteral("PF"));
}

std::optional<PaisY600> RegrasY600::pais(qint64 codigoSiscomex)
{
    // The fields are read by position below, id first and description second, so the order of this
    // select matters.
    db::Query q(QStringLiteral("select id_pais, descricao from kelma_fis.pais where codigo_siscomex = :codigo_siscomex"));
    q.bindInteiro(QStringLiteral("codigo_siscomex"), codigoSiscomex);
    q.abre();
    if (q.eof()) return std::nullopt;
    return PaisY600{q.inteiro(0), q.texto(1)};
}

void RegrasY600::aplicaPais(db::Dataset& ds)
{
    const double codigo = ds.numero(QStringLiteral("PAIS_CODIGO_SISCOMEX"));
    if (codigo <= 0) return;
    const auto p = pais(qint64(codigo));
    if (!p)
        throw RecusaY600(QCoreApplication::translate("closing::RegrasY600",
                                                     "Pais não encontrado ou não esta preenchido o Código SISCOMEX!"));
    // Both values are written after the lookup has succeeded, so an unknown number leaves the
    // previous country in the row.
    ds.defineValor(QStringLiteral("ID_PAIS"), p->id);
    ds.defineValor(QStringLiteral("PAIS_DESCRICAO"), p->descricao);
}

void RegrasY600::antesDeGravar(db::Dataset& ds)
{
    declaraTipos(ds);
    // A partner without a country would be stored and then vanish from the list
    // (and from the file), so a missing number is refused like an unknown one.
    if (ds.numero(QStringLiteral("PAIS_CODIGO_SISCOMEX")) <= 0)
        throw RecusaY600(QCoreApplication::translate("closing::RegrasY600",
                                                     "Pais não encontrado ou não esta preenchido o Código SISCOMEX!"));
    aplicaPais(ds);
    const QVariant qualifRep = ds.valor(QStringLiteral("QUALIF_REP_LEG"));
    // The rule runs one way: a representative's document needs a qualification, but a
    // qualification without a document passes.
    if (!emBranco(ds.valor(QStringLiteral("CPF_REP_LEG"))) && emBranco(qualifRep))
        throw RecusaY600(QCoreApplication::translate(
            "closing::RegrasY600", "Qualificação do Representante Legal não esta preenchido. Por favor Verifique!"));
    // A qualification made of spaces alone is turned into null before it is stored; one that is
    // already null is not touched.
    if (!qualifRep.isNull() && emBranco(qualifRep)) ds.limpaValor(QStringLiteral("QUALIF_REP_LEG"));
}

void RegrasY600::preparaQualificacoesSocio(db::Dataset& lista)
{
    // The first branch picks by country and indicator. The second adds the rows of the SOCIO group
    // and yields nothing while :SOCIO is 0. A code found by both branches comes out once, because
    // the outer GROUP BY merges equal rows.
    lista.sql(QStringLiteral(
        "SELECT CODIGO, DESCRICAO_COMPLETA FROM ("
        "SELECT QS.CODIGO, QS.CODIGO || ' - ' || QS.DESCRICAO AS DESCRICAO_COMPLETA "
        "FROM KELMA_FIS.V_ECF_QUALIFICACAO_SOCIO QS "
        "WHERE QS.PAIS = :PAIS AND (QS.IND_QUALIF_SOCIO = :IND_QUALIF_SOCIO OR :IND_QUALIF_SOCIO = 'FI') "
        "UNION ALL "
        "SELECT QS.CODIGO, QS.CODIGO || ' - ' || QS.DESCRICAO FROM KELMA_FIS.V_ECF_QUALIFICACAO_SOCIO QS "
        "WHERE QS.SOCIO = :SOCIO AND :SOCIO = 1) Q "
        "GROUP BY CODIGO, DESCRICAO_COMPLETA ORDER BY CODIGO, DESCRICAO_COMPLETA"));
    lista.bind(QStringLiteral("PAIS"), TipoParametro::Texto, QStringLiteral("0"));
    lista.bind(QStringLiteral("IND_QUALIF_SOCIO"), TipoParametro::Texto, QStringLiteral("PF"));
    lista.bind(QStringLiteral("SOCIO"), TipoParametro::Inteiro, 0);
}

void RegrasY600::parametrizaQualificacoesSocio(db::Dataset& lista, const db::Dataset& socio, const db::Dataset& apuracao)
{
    // Countries fall into two groups: number 105 binds "105", while any other number, or no open
    // partner list, binds "0".
    const bool brasil = socio.ativo() && socio.numero(QStringLiteral("PAIS_CODIGO_SISCOMEX")) == 105;
    lista.bind(QStringLiteral("PAIS"), TipoParametro::Texto, brasil ? QStringLiteral("105") : QStringLiteral("0"));
    lista.bind(QStringLiteral("IND_QUALIF_SOCIO"), TipoParametro::Texto,
               socio.ativo() ? socio.texto(QStringLiteral("IND_QUALIF")) : QString());
    bool diretor = false;
    if (apuracao.ativo())
        for (const char* c : {"ID_ECF_COD_QUALIFICACAO", "ID_ECF_PROC_COD_QUALIFICACAO"}) {
            const QString q = apuracao.texto(QLatin1String(c));
            // One match in either column is enough, and a later column that does not match cannot
            // undo it: 203 followed by 900 still gives 1.
            diretor = diretor || q == QLatin1String("203") || q == QLatin1String("205");
        }
    lista.bind(QStringLiteral("SOCIO"), TipoParametro::Inteiro, diretor ? 1 : 0);
}

void RegrasY600::preparaQualificacoesRepresentante(db::Dataset& lista)
{
    lista.sql(QStringLiteral("SELECT QS.*, QS.CODIGO || ' - ' || QS.DESCRICAO AS DESCRICAO_COMPLETA "
                             "FROM KELMA_FIS.V_ECF_QUALIFICACAO_RESP_LEGAL QS WHERE QS.IND_QUALIF_SOCIO = :IND_QUALIF_SOCIO "
                             "ORDER BY QS.CODIGO, QS.IND_QUALIF_SOCIO"));
    lista.bind(QStringLiteral("IND_QUALIF_SOCIO"), TipoParametro::Texto, QStringLiteral("PF"));
}

void RegrasY600::parametrizaQualificacoesRepresentante(db::Dataset& lista, const db::Dataset& socio)
{
    lista.bind(QStringLiteral("IND_QUALIF_SOCIO"), TipoParametro::Texto,
               socio.ativo() ? socio.texto(QStringLiteral("IND_QUALIF")) : QString());
}

QString RegrasY600::sqlPesquisaPais()
{
    // Countries without a SISCOMEX number are left out, since aplicaPais could not find them again
    // by that number.
    return QStringLiteral("select p.codigo_pais \"Código Pais\", p.codigo_siscomex \"Código SISCOMEX\", "
                          "p.descricao \"Descrição\" from kelma_fis.pais p where p.codigo_siscomex is not null "
                          "order by p.descricao");
}

} // namespace closing
