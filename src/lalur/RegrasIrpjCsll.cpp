/*
 * Builds the queries and applies the row rules behind the Part B accounts, the ledger periods and
 * the L210 movements. For each dataset a prepare step sets the SQL and placeholder parameters
 * once, and an open step then closes it, binds the real closing and period, and reopens it. The
 * Part B rows also get defaults on insertion, a code lookup, and checks that refuse a row by
 * throwing RecusaLalur. The dataset belongs to the caller and carries all the state between these
 * calls. Periods and the assessment form come from ParteA.
 */
#include "lalur/RegrasIrpjCsll.h"

#include "forms/SqlPesquisa.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/suite/RotinasBanco.h"

#include <QCoreApplication>

namespace lalur {

namespace {

using db::TipoParametro;

QString tr(const char* texto) { return QCoreApplication::translate("lalur::RegrasIrpjCsll", texto); }

QString sufixo(Livro l) { return l == Livro::Lalur ? QStringLiteral("LALUR") : QStringLiteral("LACS"); }

// Text made only of spaces counts as blank, but a numeric 0 does not, because it converts to "0".
// An opening balance of zero therefore passes the required-field check.
bool emBranco(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

// These are the stored columns of the Part B table, and the SELECT, INSERT and UPDATE are all
// generated from this list. A column added here reaches all three statements; the joined RFB code
// and description stay out because they belong to another table.
const char* const COLUNAS_M010[] = {"ID_LALUR_CONTAS_PARTEB", "ID_APURACAO_CONTABIL", "CODIGO_CONTA", "DESCRICAO",
                                    "DATA_CRIACAO", "ID_APURACAO_LALUR_TABELA_RFB", "DATA_LIMITE", "SALDO_INICIAL",
                                    "TIPO", "CNPJ", "TIPO_TRIBUTO"};

void tiposM010(db::Dataset& ds)
{
    for (const char* c : {"ID_LALUR_CONTAS_PARTEB", "ID_APURACAO_CONTABIL", "ID_APURACAO_LALUR_TABELA_RFB", "SALDO_INICIAL"})
        ds.defineTipoCampo(QLatin1String(c), TipoParametro::Inteiro);
    for (const char* c : {"DATA_CRIACAO", "DATA_LIMITE"}) ds.defineTipoCampo(QLatin1String(c), TipoParametro::Data);
}

// The texts of a line's kinds, as the grids show them.
const QString DESCRICOES_TIPO = QStringLiteral(
    "CASE T.TIPO WHEN 'R' THEN 'Rótulo' WHEN 'E' THEN 'Editável' WHEN 'CA' THEN 'Cálculo Alterável' "
    "WHEN 'CNA' THEN 'Cálculo não Alterável' END AS DESC_TIPO");

} // namespace

// Each column name yields its select item, insert name, parameter and assignment. CODIGO_CONTA,
// for example, becomes "PB.CODIGO_CONTA", "CODIGO_CONTA", ":CODIGO_CONTA" and "CODIGO_CONTA =
// :CODIGO_CONTA". The left join to the RFB table keeps accounts that have no standard code yet.
void RegrasIrpjCsll::preparaM010(db::Dataset& ds)
{
    QStringList lista, nomes, valores, atribuicoes;
    for (const char* c : COLUNAS_M010) {
        const QString n = QLatin1String(c);
        lista << QStringLiteral("PB.") + n;
        nomes << n;
        valores << QLatin1Char(':') + n;
        // The key is left out of the SET list, so an edit cannot move a row to another key; the
        // UPDATE finds its row by the OLD_ value instead.
        if (n != QLatin1String("ID_LALUR_CONTAS_PARTEB")) atribuicoes << n + QStringLiteral(" = :") + n;
    }
    ds.sql(QStringLiteral(
               "SELECT %1, RFB.CODIGO_TABELA_RFB, RFB.DESCRICAO AS DESCRICAO_RFB "
               "FROM KELMA_FIS.APURACAO_LALUR_CONTAS_PARTEB PB "
               "JOIN KELMA_FIS.APURACAO_CONTABIL AC ON AC.ID_APURACAO_CONTABIL = PB.ID_APURACAO_CONTABIL "
               "LEFT JOIN KELMA_FIS.APURACAO_LALUR_TABELA_RFB RFB "
               "ON RFB.ID_APURACAO_LALUR_TABELA_RFB = PB.ID_APURACAO_LALUR_TABELA_RFB "
               "WHERE PB.TIPO_TRIBUTO = :TIPO_TRIBUTO AND PB.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL "
               "ORDER BY PB.CODIGO_CONTA, PB.ID_LALUR_CONTAS_PARTEB")
               .arg(lista.join(QStringLiteral(", "))));
    // Placeholder values that give both parameters a type until abreM010 binds the real tax and
    // closing.
    ds.bind(QStringLiteral("TIPO_TRIBUTO"), TipoParametro::Texto, QStringLiteral("I"));
    ds.bind(QStringLiteral("ID_APURACAO_CONTABIL"), TipoParametro::Float, 0.0);
    ds.defineAtualizacao(
        QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_LALUR_CONTAS_PARTEB (%1) VALUES (%2)")
            .arg(nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))),
        QStringLiteral("UPDATE KELMA_FIS.APURACAO_LALUR_CONTAS_PARTEB SET %1 WHERE ID_LALUR_CONTAS_PARTEB = :OLD_ID_LALUR_CONTAS_PARTEB")
            .arg(atribuicoes.join(QStringLiteral(", "))),
        QStringLiteral("DELETE FROM KELMA_FIS.APURACAO_LALUR_CONTAS_PARTEB WHERE ID_LALUR_CONTAS_PARTEB = :OLD_ID_LALUR_CONTAS_PARTEB"));
}

void RegrasIrpjCsll::abreM010(db::Dataset& ds, qint64 idApuracao, const QString& tipoTributo)
{
    // The dataset is closed before binding so that the reopened query runs with the new
    // parameters. The field types are set again after each opening.
    ds.fecha();
    ds.bind(QStringLiteral("TIPO_TRIBUTO"), TipoParametro::Texto, tipoTributo);
    ds.bind(QStringLiteral("ID_APURACAO_CONTABIL"), TipoParametro::Float, double(idApuracao));
    ds.abre();
    tiposM010(ds);
}

// Fills a new row that the caller has already started. Code, description and RFB link stay unset,
// so antesDeGravarM010 refuses the row until the user supplies them.
void RegrasIrpjCsll::padroesM010(db::Dataset& ds, qint64 idApuracao, const QString& tipoTributo, const QDate& hoje)
{
    tiposM010(ds);
    // The key comes from the sequence before the row is stored, since the INSERT sends it like any
    // other column.
    ds.defineValor(QStringLiteral("ID_LALUR_CONTAS_PARTEB"),
                   qint64(suite::ProximaSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_LALUR_CONTAS"))));
    ds.defineValor(QStringLiteral("ID_APURACAO_CONTABIL"), idApuracao);
    ds.defineValor(QStringLiteral("SALDO_INICIAL"), 0);
    ds.defineValor(QStringLiteral("TIPO"), QStringLiteral("C"));
    ds.defineValor(QStringLiteral("DATA_CRIACAO"), hoje);
    ds.defineValor(QStringLiteral("DATA_LIMITE"), hoje);
    ds.defineValor(QStringLiteral("TIPO_TRIBUTO"), tipoTributo.isEmpty() ? QVariant() : QVariant(tipoTributo));
}

// The checks run in a fixed order and stop at the first failure, so the user sees one message at a
// time. DATA_LIMITE and the tax are not required here.
void RegrasIrpjCsll::antesDeGravarM010(const db::Dataset& ds)
{
    if (emBranco(ds.valor(QStringLiteral("CODIGO_CONTA")))) throw RecusaLalur(tr("Por favor, informe o Código Conta!"));
    if (emBranco(ds.valor(QStringLiteral("DESCRICAO")))) throw RecusaLalur(tr("Por favor, informe a Descrição!"));
    if (!ds.data(QStringLiteral("DATA_CRIACAO")).isValid())
        throw RecusaLalur(tr("Por favor, informe a Data de Criação!"));
    if (ds.nulo(QStringLiteral("ID_APURACAO_LALUR_TABELA_RFB")))
        throw RecusaLalur(tr("Por favor, informe o Código Padrão da Parte B!"));
    if (emBranco(ds.valor(QStringLiteral("SALDO_INICIAL")))) throw RecusaLalur(tr("Por favor, informe o Saldo Inicial!"));
    if (emBranco(ds.valor(QStringLiteral("TIPO")))) throw RecusaLalur(tr("Por favor, informe o Tipo!"));
}

// Turns a typed RFB code into the link that is stored. A blank code returns early and leaves the
// row as it was; an unknown one is refused before the row is touched.
void RegrasIrpjCsll::aplicaCodigoRfb(db::Dataset& ds)
{
    const QString codigo = ds.texto(QStringLiteral("CODIGO_TABELA_RFB")).trimmed();
    if (codigo.isEmpty()) return;
    // Both sides are trimmed, so padded codes still match. If several rows share a code, the
    // ordering makes the lowest ID win.
    db::Query q(QStringLiteral("SELECT ID_APURACAO_LALUR_TABELA_RFB, DESCRICAO FROM KELMA_FIS.APURACAO_LALUR_TABELA_RFB "
                               "WHERE TRIM(CODIGO_TABELA_RFB) = :c ORDER BY ID_APURACAO_LALUR_TABELA_RFB"));
    q.bindTexto(QStringLiteral("c"), codigo);
    q.abre();
    if (q.eof()) throw RecusaLalur(tr("Código não encontrado, por favor, verifique!"));
    // Values are defined only on a row in edit state, so a row being browsed is switched to
    // editing first, and an edit under way is not restarted.
    if (!ds.editando()) ds.edita();
    ds.defineValor(QStringLiteral("ID_APURACAO_LALUR_TABELA_RFB"), q.inteiro(0));
    // The description is set only so that the grid shows it at once; it is not among the stored
    // columns.
    ds.defineValor(QStringLiteral("DESCRICAO_RFB"), q.texto(1));
}

// Says whether the opening balance may be typed. An account created within the closing, both end
// dates included, has its balance forced to zero. For a closing from 01/01 to 31/12, creation on
// 10/05 gives false, while creation on 31/12 of the year before gives true.
bool RegrasIrpjCsll::saldoInicialLivre(db::Dataset& ds, const Periodo& apuracao)
{
    const QDate criacao = ds.data(QStringLiteral("DATA_CRIACAO"));
    // A missing creation date leaves the balance free, as there is nothing to compare with the
    // closing.
    if (!criacao.isValid() || criacao < apuracao.inicial || criacao > apuracao.final_) return true;
    // Only a row being edited is zeroed; browsing an existing row gets the same answer without
    // changing it.
    if (ds.editando()) ds.defineValor(QStringLiteral("SALDO_INICIAL"), 0);
    return false;
}

// Other types get an empty explanation.
QString RegrasIrpjCsll::explicacaoTipo(const QString& tipo)
{
    if (tipo == QStringLiteral("C")) return tr("Para valores que aumentam o lucro real em períodos subsequentes");
    if (tipo == QStringLiteral("D"))
        return tr("Para prejuízos ou valores que reduzam o lucro real em períodos subsequentes.");
    return {};
}

// The caller must supply DATA_FINAL. A code is offered when that date lies within its validity,
// and a null end date falls back to DATA_FINAL itself, so an open-ended code always passes the
// second comparison.
QString RegrasIrpjCsll::sqlPesquisaRfb()
{
    using forms::SqlPesquisa;
    // The translated word goes into the SQL as a literal, so its apostrophes are doubled; a
    // translation such as "d'água" would otherwise end the literal early.
    const auto literal = [](const QString& t) { return u'\'' + QString(t).replace(u'\'', QStringLiteral("''")) + u'\''; };
    return QStringLiteral(
        "SELECT CODIGO_TABELA_RFB AS %1, SUBSTR(DESCRICAO, 1, 100) AS %2, "
        "CASE TRIBUTO WHEN 'I' THEN 'IRPJ' WHEN 'C' THEN 'CSLL' ELSE %4 END AS %3 "
        "FROM KELMA_FIS.APURACAO_LALUR_TABELA_RFB WHERE DATA_INICIO_VIGENCIA <= :DATA_FINAL "
        "AND :DATA_FINAL <= COALESCE(DATA_FIM_VIGENCIA, :DATA_FINAL) ORDER BY CODIGO_TABELA_RFB")
        .arg(SqlPesquisa::titulo(tr("Código")), SqlPesquisa::titulo(tr("Descrição")), SqlPesquisa::titulo(tr("Tributo")),
             literal(tr("Ambos")));
}

// One query text serves both ledgers because table and key names differ only in the suffix. No
// update statements are set, unlike in the L210 query.
void RegrasIrpjCsll::preparaPeriodo(db::Dataset& ds, Livro livro)
{
    const QString s = sufixo(livro);
    // LACS types may leave the kind empty: it reads as an exclusion.
    const QString tipoLancamento = livro == Livro::Lacs ? QStringLiteral("COALESCE(T.TIPO_LANCAMENTO, 'E')")
                                                        : QStringLiteral("T.TIPO_LANCAMENTO");
    // The kind expression is used both as the column and in the CASE, so code and label agree: an
    // empty LACS kind gives 'E' and "Exclusão". Lines sort by numeric code, codes without a number
    // come last, and the final keys make the order stable.
    ds.sql(QStringLiteral(
               "SELECT T.ID_TIPO_LANCAMENTO_%1, T.CODIGO_LANCAMENTO, SUBSTR(T.DESCRICAO_LANCAMENTO, 1, 200) AS "
               "DESCRICAO_LANCAMENTO, T.TIPO, %2 AS TIPO_LANCAMENTO, %3, "
               "CASE %2 WHEN 'A' THEN 'Adição' WHEN 'E' THEN 'Exclusão' WHEN 'P' THEN 'Compensação de Prejuizo' "
               "WHEN 'L' THEN 'Lucro' WHEN 'R' THEN 'Rótulo/Linhas de Título' END AS DESC_TIPO_LANCAMENTO, "
               "A.VALOR, A.DATA_INICIAL, A.DATA_FINAL, A.ID_APURACAO_%1 "
               "FROM KELMA_FIS.TIPO_LANCAMENTO_%1 T JOIN KELMA_FIS.APURACAO_%1 A "
               "ON A.ID_TIPO_LANCAMENTO_%1 = T.ID_TIPO_LANCAMENTO_%1 "
               "WHERE A.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND A.DATA_INICIAL = :DATA_INICIAL "
               "AND A.DATA_FINAL = :DATA_FINAL "
               "ORDER BY KELMA_FIS.SAFE_TO_NUMBER(REPLACE(T.CODIGO_LANCAMENTO, '.', ',')) NULLS LAST, "
               "T.CODIGO_LANCAMENTO, A.ID_APURACAO_%1")
               .arg(s, tipoLancamento, DESCRICOES_TIPO));
    ds.bind(QStringLiteral("ID_APURACAO_CONTABIL"), TipoParametro::Float, 0.0);
    ds.bind(QStringLiteral("DATA_INICIAL"), TipoParametro::Data, QDate());
    ds.bind(QStringLiteral("DATA_FINAL"), TipoParametro::Data, QDate());
}

// Both dates must equal the stored ones. Opening 01/01 to 31/03 does not bring in a row stored for
// 01/01 to 31/12, although the two start on the same day.
void RegrasIrpjCsll::abrePeriodo(db::Dataset& ds, qint64 idApuracao, const Periodo& p)
{
    ds.fecha();
    ds.bind(QStringLiteral("ID_APURACAO_CONTABIL"), TipoParametro::Float, double(idApuracao));
    ds.bind(QStringLiteral("DATA_INICIAL"), TipoParametro::Data, p.inicial);
    ds.bind(QStringLiteral("DATA_FINAL"), TipoParametro::Data, p.final_);
    ds.abre();
    ds.defineTipoCampo(QStringLiteral("VALOR"), TipoParametro::Inteiro);
}

// An annual closing gives a single page with its own dates; a quarterly one gives the quarters of
// its year.
QList<Periodo> RegrasIrpjCsll::periodosDasPaginas(qint64 idApuracao)
{
    if (!ParteA::trimestral(idApuracao)) return {ParteA::periodoDaApuracao(idApuracao)};
    return ParteA::trimestres(idApuracao);
}

// Either condition is enough: a non-editable computed line is bold whatever its kind, and so is a
// profit line of another type. A null kind reads as empty text and does not match.
bool RegrasIrpjCsll::negrito(const QString& tipo, const QVariant& tipoLancamento)
{
    return tipo == QStringLiteral("CNA") || tipoLancamento.toString() == QStringLiteral("L");
}

// The shared label expression names the alias T, which this query calls TL, so the alias is
// replaced before insertion. Changing that expression's alias means changing the replacement too.
void RegrasIrpjCsll::preparaMovimentosL210(db::Dataset& ds)
{
    ds.sql(QStringLiteral(
        "SELECT TL.ID_TIPO_LANCAMENTO_L210, TL.CODIGO_LANCAMENTO, SUBSTR(TL.DESCRICAO_LANCAMENTO, 1, 200) AS "
        "DESCRICAO_LANCAMENTO, TL.TIPO, %1, AP.VALOR, AP.DATA_INICIAL, AP.DATA_FINAL, AP.ID_APURACAO_L210 "
        "FROM KELMA_FIS.TIPO_LANCAMENTO_L210 TL JOIN KELMA_FIS.APURACAO_L210 AP "
        "ON AP.ID_TIPO_LANCAMENTO_L210 = TL.ID_TIPO_LANCAMENTO_L210 "
        "WHERE AP.DATA_INICIAL = :DATA_INICIAL AND AP.DATA_FINAL = :DATA_FINAL "
        "AND AP.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL "
        "ORDER BY KELMA_FIS.SAFE_TO_NUMBER(TL.CODIGO_LANCAMENTO) NULLS LAST, TL.CODIGO_LANCAMENTO")
               .arg(QString(DESCRICOES_TIPO).replace(QStringLiteral("T.TIPO"), QStringLiteral("TL.TIPO"))));
    ds.bind(QStringLiteral("DATA_INICIAL"), TipoParametro::Data, QDate());
    ds.bind(QStringLiteral("DATA_FINAL"), TipoParametro::Data, QDate());
    ds.bind(QStringLiteral("ID_APURACAO_CONTABIL"), TipoParametro::Float, 0.0);
    // Only VALOR is written back, to the row found by its old key; descriptions and dates shown
    // beside it are not saved from here.
    ds.defineAtualizacao(QString(),
                         QStringLiteral("UPDATE KELMA_FIS.APURACAO_L210 SET VALOR = :VALOR "
                                        "WHERE ID_APURACAO_L210 = :OLD_ID_APURACAO_L210"),
                         QString());
}

// The key is given its type along with the value because the UPDATE sends it back as
// OLD_ID_APURACAO_L210.
void RegrasIrpjCsll::abreMovimentosL210(db::Dataset& ds, qint64 idApuracao, const Periodo& p)
{
    ds.fecha();
    ds.bind(QStringLiteral("ID_APURACAO_CONTABIL"), TipoParametro::Float, double(idApuracao));
    ds.bind(QStringLiteral("DATA_INICIAL"), TipoParametro::Data, p.inicial);
    ds.bind(QStringLiteral("DATA_FINAL"), TipoParametro::Data, p.final_);
    ds.abre();
    ds.defineTipoCampo(QStringLiteral("VALOR"), TipoParametro::Inteiro);
    ds.defineTipoCampo(QStringLiteral("ID_APURACAO_L210"), TipoParametro::Inteiro);
}

// Tabs are numbered by position in the date-ordered list of stored periods, so three stored
// periods give tabs 1 to 3, and a closing with no L210 rows gives none.
QStringList RegrasIrpjCsll::abasL210(qint64 idApuracao)
{
    QStringList abas;
    const QList<Periodo> periodos = ParteA::periodosL210(idApuracao);
    for (int i = 0; i < periodos.size(); ++i) abas << tr("%1º Trimestre").arg(i + 1);
    return abas;
}

// Indexes count from zero: 0 is the first quarter and 3 the last. Any other value, such as -1 or
// 4, selects the closing's whole period, so the range test also keeps the list access within the
// four quarters.
Periodo RegrasIrpjCsll::periodoDoIndice(int indice, qint64 idApuracao)
{
    if (indice >= 0 && indice <= 3) return ParteA::trimestres(idApuracao).at(indice);
    return ParteA::periodoDaApuracao(idApuracao);
}

} // namespace lalur
