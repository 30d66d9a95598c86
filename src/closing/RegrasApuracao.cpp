/*
 * Builds the statements a Dataset runs on APURACAO_CONTABIL, fills a new row, checks it before a
 * save or delete, and closes or reopens it. One column list feeds the SELECT, the INSERT, the
 * UPDATE and the parameter types, so they stay in step. The dataset is prepared, opened, put in
 * edit and given antesDeGravar as its save hook. alternaFechamento then sets or clears the closing
 * fields and saves through the callback it receives, and the hook applies the rules to that state.
 * A broken rule is thrown as RecusaApuracao, and the row gets its earlier values back.
 */
#include "closing/RegrasApuracao.h"

#include "platform/db/Conexao.h"
#include "platform/db/Dataset.h"
#include "platform/db/Dialect.h"
#include "platform/db/Gravacao.h"
#include "platform/db/LeituraConsistente.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "platform/suite/Rotinas.h"
#include "platform/suite/RotinasBanco.h"
#include "sped/ApuracaoFechada.h"

#include <QCoreApplication>
#include <map>

namespace closing {

namespace {

using db::TipoParametro;

// A column's name with the type its parameter is bound as. The const char* constructor serves the
// literals of the table below, the QString one the names that come from flagsProgramas().
struct Coluna {
    QString nome;
    TipoParametro tipo;
    Coluna(const char* n, TipoParametro t) : nome(QString::fromLatin1(n)), tipo(t) {}
    Coluna(QString n, TipoParametro t) : nome(std::move(n)), tipo(t) {}
};

// Short names that keep the column table readable. T is also compared against in aplicaPadroes, to
// tell text columns from numeric ones.
constexpr TipoParametro I = TipoParametro::Inteiro;
constexpr TipoParametro T = TipoParametro::Texto;
constexpr TipoParametro D = TipoParametro::Data;
constexpr TipoParametro F = TipoParametro::Float;

// Every column of the record but the large objects, which have their own statements.
const std::vector<Coluna>& colunas()
{
    // Built once, on first use, and shared by reference. A column missing here is neither read nor
    // saved by the dataset, and one that the table lacks breaks every statement built from the
    // list.
    static const std::vector<Coluna> c = [] {
        std::vector<Coluna> v{
            {"ID_APURACAO_CONTABIL", I}, {"CODIGO_EMPRESA", I}, {"DATA_INICIAL", D}, {"DATA_FINAL", D},
            {"USUARIO_CRIACAO", T}, {"DATA_CRIACAO", D}, {"DATA_FECHAMENTO", D}, {"USUARIO_FECHAMENTO", T},
            {"USUARIO_ECD", T}, {"ULTIMA_DATA_GERACAO_ECD", D}, {"USUARIO_ECF", T}, {"ULTIMA_DATA_GERACAO_ECF", D},
            {"ECF_SIT_ESPECIAL", I}, {"ECD_DATA_SIT_ESP", D}, {"ECF_IND_SIT_INI_PER", I}, {"ECF_PAT_REMAN_CIS", F},
            {"ECF_RETIFICADORA", T}, {"ECF_NUM_REC", T}, {"ECD_NUM_REC", T}, {"FCONT_NUM_REC", T},
            {"ECF_ECD_TIPO", I}, {"ECF_ECD_COD_SCP", T}, {"ECF_NOME_SOCIO", T}, {"ECF_CNPJ_SOCIO", T},
            {"ECF_OPT_REFIS", T}, {"ECF_OPT_PAES", T}, {"ECF_FORMA_TRIBUTACAO", I}, {"ECF_FORMA_APURACAO", T},
            {"ECF_COD_QUALIF_PJ", T}, {"ECF_FORMA_TRIB_PER", T}, {"ECF_MES_BAL_RED", T}, {"ECF_TIP_ESC_PRE", T},
            {"ECF_OPT_EXT_RTT", T}, {"ECF_DIF_FCONT", T}, {"ECF_IND_QTE_SCP", I}, {"ECF_IND_AVAL_ESTOQ", I},
            {"ECF_IND_REC_RECEITA", I}, {"ECF_JUSTITICATIVA_DIFERENCA", T},
            {"ECF_CONTADOR_NOME", T}, {"ECF_CONTADOR_CNPJ_CPF", T}, {"ECF_CONTADOR_COD_QUALIF", I},
            {"ID_ECF_COD_QUALIFICACAO", I}, {"ECF_CONTADOR_CRC", T}, {"ECF_CONTADOR_CRC_UF", T},
            {"ECF_CONTADOR_CRC_DATA", D}, {"ECF_CONTADOR_EMAIL", T}, {"ECF_CONTADOR_FONE", T},
            {"ECF_CONTADOR_RESP_LEGAL", T}, {"ECF_PROCURADOR_NOME", T}, {"ECF_PROCURADOR_CNPJ_CPF", T},
            {"ECF_PROCURADOR_COD_QUALIF", I}, {"ID_ECF_PROC_COD_QUALIFICACAO", I}, {"ECF_PROCURADOR_CRC", T},
            {"ECF_PROCURADOR_CRC_UF", T}, {"ECF_PROCURADOR_CRC_DATA", D}, {"ECF_PROCURADOR_EMAIL", T},
            {"ECF_PROCURADOR_FONE", T}, {"ECF_PROCURADOR_RESP_LEGAL", T}, {"ECF_ASSINANTE_COD_QUALIF", I},
            {"ECD_FINALIDADE_ESCRITURACAO", I}, {"ECD_HASH_ESCRITU_SUBSTITUIDA", T},
            {"CODIGO_MOTIVO_SUBSTITUICAO", T}, {"ECD_NOME_ARQUIVO_RTF", T}, {"ECD_RESP_TERMO_NOME", T},
            {"ECD_RESP_TERMO_CNPJ_CPF", T}, {"ECD_RESP_TERMO_COD_QUALIF", I}, {"ECD_RESP_TERMO_CRC", T},
            {"ECD_RESP_TERMO_EMAIL", T}, {"ECD_RESP_TERMO_FONE", T}, {"ECD_RESP_TERMO_CRC_UF", T},
            {"ECD_RESP_TERMO_CRC_DATA", D}, {"ID_ECD_RESP_TERMO_COD_QUALIF", I}, {"INDICADOR_MODALIDADE_ECD", I},
            {"INDICADOR_MUDANCA_PLANO_CONTAS", I}, {"CODIGO_PLANO_REFERENCIAL", T}, {"ESCRITURACAO_CONSOLIDADA", I}};
        // These are text and begin with ECF_IND_, the two things aplicaPadroes looks for when it
        // gives a new row its 'N'. The ECF_IND_ columns declared as integers above, such as
        // ECF_IND_QTE_SCP, are passed over there because of their type.
        for (const char* f : {"ECF_IND_ALIQ_CSLL", "ECF_IND_ADM_FUN_CLU", "ECF_IND_PART_CONS", "ECF_IND_OP_EXT",
                              "ECF_IND_OP_VINC", "ECF_IND_PJ_ENQUAD", "ECF_IND_PART_EXT", "ECF_IND_ATIV_RURAL",
                              "ECF_IND_LUC_EXP", "ECF_IND_RED_ISEN", "ECF_IND_FIN", "ECF_IND_DOA_ELEIT",
                              "ECF_IND_PART_COLIG", "ECF_IND_VEND_EXP", "ECF_IND_REC_EXT", "ECF_IND_ATIV_EXT",
                              "ECF_IND_COM_EXP", "ECF_IND_PGTO_EXT", "ECF_IND_ECOM_TI", "ECF_IND_ROY_REC",
                              "ECF_IND_ROY_PAG", "ECF_IND_REND_SERV", "ECF_IND_PGTO_REM", "ECF_IND_INOV_TEC",
                              "ECF_IND_CAP_INF", "ECF_IND_PJ_HAB", "ECF_IND_POLO_AM", "ECF_IND_ZON_EXP",
                              "ECF_IND_AREA_COM", "ECF_IND_DEREX", "ECF_IND_PAIS_A_PAIS", "ECF_IND_PR_TRANSF"})
            v.push_back({f, T});
        for (const QString& f : RegrasApuracao::flagsProgramas()) v.push_back({f, T});
        return v;
    }();
    return c;
}

// Flags whose null is shown as 'N'. selectApuracoes wraps them in COALESCE, and defineAtualizacao
// has to compare them the same way, or an untouched null would look like a change.
const QStringList& flagsLidosComoN()
{
    static const QStringList f = RegrasApuracao::flagsProgramas()
                                 + QStringList{"ECF_IND_DEREX", "ECF_IND_PAIS_A_PAIS", "ECF_IND_PR_TRANSF"};
    return f;
}

// Flags whose null is also written as 'N'. mid(7) drops the first seven names, IND_REPES to
// IND_OUTROS, so a null in those is stored as null although it is read back as 'N'. The cut goes
// by position: a name inserted before IND_OLEO_BUNKER in flagsProgramas() would shift it.
const QStringList& flagsGravadosComoN()
{
    static const QStringList f = RegrasApuracao::flagsProgramas().mid(7)
                                 + QStringList{"ECF_IND_DEREX", "ECF_IND_PAIS_A_PAIS", "ECF_IND_PR_TRANSF"};
    return f;
}

// The condition is pasted into the SQL as it stands, so callers pass fixed text that uses the
// alias C and named parameters, and bind the values afterwards.
QString selectApuracoes(const QString& condicao)
{
    QStringList lista;
    // For a flag such as IND_RECAP this gives COALESCE(C.IND_RECAP, 'N') AS IND_RECAP. The alias
    // keeps the field under the column's own name, by which the rest of the code looks it up.
    for (const Coluna& c : colunas()) {
        const QString& n = c.nome;
        lista << (flagsLidosComoN().contains(n) ? QStringLiteral("COALESCE(C.%1, 'N') AS %1").arg(n)
                                                 : QStringLiteral("C.") + n);
    }
    // "dd/mm" of the period's ends.
    const db::Dialect& d = db::conexao().dialeto();
    // The first five characters of 31/12/2023 are 31/12. Both fields exist only in the SELECT:
    // they are not in colunas(), so no save writes them.
    lista << QStringLiteral("SUBSTR(%1, 1, 5) AS DT_I").arg(d.formataData(QStringLiteral("C.DATA_INICIAL"), db::FormatoData::DD_MM_YYYY))
          << QStringLiteral("SUBSTR(%1, 1, 5) AS DT_F").arg(d.formataData(QStringLiteral("C.DATA_FINAL"), db::FormatoData::DD_MM_YYYY));
    // Both texts go in through one arg call, which replaces the markers in a single pass. A
    // percent sign brought in by the column list, for example from a dialect's date format, is
    // therefore not taken for a marker.
    return QStringLiteral("SELECT %1 FROM KELMA_FIS.APURACAO_CONTABIL C WHERE %2 ORDER BY C.ID_APURACAO_CONTABIL")
        .arg(lista.join(QStringLiteral(", ")), condicao);
}

// Columns that change under an open row by other ways than its save (a generated
// file kept, the verification term attached): no sign that another user edited it.
const QStringList& gravadosForaDoRegistro()
{
    static const QStringList c{"USUARIO_ECD", "ULTIMA_DATA_GERACAO_ECD", "USUARIO_ECF", "ULTIMA_DATA_GERACAO_ECF",
                               "ECD_NOME_ARQUIVO_RTF"};
    return c;
}

// Gives the dataset its three statements. Parameters named after a column carry the new values,
// those with OLD_ the values the row was read with. The dataset must already have its SELECT,
// whose fields supply both.
void defineAtualizacao(db::Dataset& ds)
{
    const db::Dialect& d = db::conexao().dialeto();
    QStringList nomes, valores, atribuicoes, comoLida;
    for (const Coluna& c : colunas()) {
        const QString& n = c.nome;
        // The same expression serves the INSERT and the SET of the UPDATE, so a null flag is
        // stored alike by both.
        const QString valor = flagsGravadosComoN().contains(n) ? QStringLiteral("COALESCE(:%1, 'N')").arg(n)
                                                                : QStringLiteral(":") + n;
        nomes << n;
        valores << valor;
        atribuicoes << n + QStringLiteral(" = ") + valor;
        // The key has its own place in the WHERE. For the flags, a null in the table was read as
        // 'N', so both sides go through COALESCE: null against 'N' counts as equal and the save
        // goes on. The other columns use the dialect's comparison, since a plain = is not true
        // between two nulls.
        if (n == QLatin1String("ID_APURACAO_CONTABIL") || gravadosForaDoRegistro().contains(n)) continue;
        // The row is saved only over the values it was read with: a second user's
        // save of the same closing is refused instead of overwriting the first's.
        comoLida << (flagsLidosComoN().contains(n)
                         ? QStringLiteral("COALESCE(%1, 'N') = COALESCE(:OLD_%1, 'N')").arg(n)
                         : d.mesmoValor(n, QStringLiteral(":OLD_") + n));
    }
    // Only the UPDATE compares the old values; the DELETE goes by the key alone. Whether a closing
    // may be deleted is decided beforehand, in antesDeExcluir.
    ds.defineAtualizacao(
        QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_CONTABIL (%1) VALUES (%2)")
            .arg(nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))),
        QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET %1 WHERE ID_APURACAO_CONTABIL = :OLD_ID_APURACAO_CONTABIL AND %2")
            .arg(atribuicoes.join(QStringLiteral(", ")), comoLida.join(QStringLiteral(" AND "))),
        QStringLiteral("DELETE FROM KELMA_FIS.APURACAO_CONTABIL WHERE ID_APURACAO_CONTABIL = :OLD_ID_APURACAO_CONTABIL"));
}

// The columns' own types, for the statements (the field list exists once the query is open).
void declaraTipos(db::Dataset& ds)
{
    // Fields the open query does not have are skipped. aplicaPadroes and antesDeGravar both call
    // this first, so the types are declared before either of them writes a value.
    for (const Coluna& c : colunas())
        if (ds.temCampo(c.nome)) ds.defineTipoCampo(c.nome, c.tipo);
}

// Null and empty text count alike, because a database such as Oracle stores an empty text as null
// while others keep the two apart. A zero is not empty: type 0 in ECF_ECD_TIPO still goes through
// its check.
bool vazio(const db::Dataset& ds, const QString& campo)
{
    const QVariant v = ds.valor(campo);
    return v.isNull() || v.toString().isEmpty();
}

// Reads through double because a number can arrive as an integer, a float or text. Null and text
// that is no number give 0, so where 0 has a meaning of its own the caller tests vazio first.
int inteiro(const db::Dataset& ds, const QString& campo) { return int(ds.valor(campo).toDouble()); }

// The context lupdate gives a free function of this namespace.
QString tr(const char* texto) { return QCoreApplication::translate("closing", texto); }

// Throws in every case, and noreturn says so: code after a call can count on the rule being met.
// The box travels in the exception for whoever shows the message.
[[noreturn]] void recusa(const QString& mensagem, RecusaApuracao::Caixa caixa = RecusaApuracao::Caixa::Apuracao)
{
    throw RecusaApuracao(mensagem, caixa);
}

// Applies the numbered rules in order, changing the row as it goes, so a refusal halfway leaves
// earlier changes in it. Call it through antesDeGravar, which undoes them. An empty
// DATA_FECHAMENTO leads to step 7, a filled one to step 4, so the same save is checked differently
// for an open and a closed closing.
void regrasDeGravacao(db::Dataset& ds, const ContextoGravacao& ctx)
{
    const auto S = [](const char* t) { return QString::fromLatin1(t); };
    // 1-2: without an accountant's qualification the CRC data do not apply.
    const int qualifContador = inteiro(ds, S("ECF_CONTADOR_COD_QUALIF"));
    // Only 900 and 910 keep the CRC fields. An empty code reads as 0 and clears them too.
    if (qualifContador != 900 && qualifContador != 910)
        for (const char* c : {"ECF_CONTADOR_CRC_UF", "ECF_CONTADOR_CRC_DATA", "ECF_CONTADOR_CRC"}) ds.limpaValor(S(c));
    // Unlike the accountant, an empty qualification here leaves the CRC fields as they are. A code
    // such as 309, the default of a new row, clears them.
    if (!vazio(ds, S("ECF_PROCURADOR_COD_QUALIF"))) {
        const int q = inteiro(ds, S("ECF_PROCURADOR_COD_QUALIF"));
        if (q != 900 && q != 910)
            for (const char* c : {"ECF_PROCURADOR_CRC_UF", "ECF_PROCURADOR_CRC_DATA", "ECF_PROCURADOR_CRC"})
                ds.limpaValor(S(c));
    }
    // 3
    if (ctx.respLegalContador)
        ds.defineValor(S("ECF_CONTADOR_RESP_LEGAL"), *ctx.respLegalContador ? S("S") : S("N"));
    // A missing answer leaves the stored value alone; a present one is written whether it is true
    // or false. The dereference is valid only behind this test.
    if (ctx.respLegalProcurador)
        ds.defineValor(S("ECF_PROCURADOR_RESP_LEGAL"), *ctx.respLegalProcurador ? S("S") : S("N"));
    // The SCP's code goes with the type: the SCP's own books are known by it, and a company that takes
    // no part in an SCP has none. An ostensive partner (type 1) may keep one for the ECF's list of SCPs.
    if (!vazio(ds, S("ECF_ECD_TIPO"))) {
        const int tipo = inteiro(ds, S("ECF_ECD_TIPO"));
        // A code made only of blanks counts as none: type 2 is refused with it, and type 0 accepts
        // it.
        const bool comCodigo = !ds.texto(S("ECF_ECD_COD_SCP")).trimmed().isEmpty();
        if (tipo == 2 && !comCodigo)
            recusa(tr("Para a escrituração da própria SCP (Indicador do Tipo da ECD/ECF 2) é necessário informar o Código SCP."));
        if (tipo == 0 && comCodigo)
            recusa(tr("O Código SCP só pode ser informado quando a empresa participa de SCP (Indicador do Tipo da ECD/ECF 1 ou 2)."));
    }
    // 4: what a closed closing must satisfy.
    if (!vazio(ds, S("DATA_FECHAMENTO"))) {
        // alternaFechamento fills DATA_FECHAMENTO before it saves, so these checks already run on
        // the save that closes, and again on any later save of a closed row.
        const QString forma = ds.texto(S("ECF_FORMA_APURACAO"));
        const QString mes = ds.texto(S("ECF_MES_BAL_RED"));
        const QString tribPer = ds.texto(S("ECF_FORMA_TRIB_PER"));
        const bool real = tribPer == S("R") || tribPer == S("E");
        // The focus moves before the throw, since nothing after recusa runs. The callback may be
        // empty, as when fechaPorId closes without a screen.
        const auto recusaEstimativa = [&](const QString& m) {
            if (ctx.focaEstimativaMensal) ctx.focaEstimativaMensal();
            recusa(m);
        };
        // The four checks go from the general to the particular. Traced: A with R and month code E
        // passes them all; A with a taxation other than R or E and month code E stops at the
        // third; T with any month code stops at the second. A forma other than A or T meets none
        // of them.
        if (forma == S("A") && mes.isEmpty())
            recusaEstimativa(tr("Se Forma de Apuração igual \"Anual\" a forma de apuração da estivativa mensal deve ser informada!"));
        if (forma == S("T") && !mes.isEmpty())
            recusaEstimativa(tr("Se Forma de Apuração igual \"Trimestral\" a Forma de Apuração da Estivativa Mensal não deve ser informada!"));
        if (forma == S("A") && !real && mes != S("0"))
            recusaEstimativa(tr("Se Forma de Apuração igual \"Anual\"\rForma de Tributação no Período diferente \"Real\" ou "
                                "\"Real Estimativa\"\rForma de Apuração da Estimativa Mensal deve ser \"Fora do Período\"!"));
        // An empty month code was refused by the first check, so what fails here is a filled code
        // outside 0, E and B.
        if (forma == S("A") && real && mes != S("0") && mes != S("E") && mes != S("B"))
            recusaEstimativa(tr("Se Forma de Apuração igual \"Anual\"\rForma de Tributação no Período igual \"Real\" ou "
                                "\"Real Estimativa\"\rForma de Apuração da Estimativa Mensal deve ser \"Fora do Período\" ou "
                                "\"Receita Bruta\" ou \"Balanço ou Balancete\"!"));
        // Step 3 has already written the answers given on the screen, so this test sees the new
        // values and not the ones last saved.
        if (ds.texto(S("ECF_CONTADOR_RESP_LEGAL")) == S("N") && ds.texto(S("ECF_PROCURADOR_RESP_LEGAL")) == S("N"))
            recusa(tr("Um dos assinantes deve ser o Responsável Legal pela Apuração"));
        const QString semCrc =
            tr("O assinante da escrituração que estiver qualificado como Contador deverá ter os dados do CRC preenchidos.");
        // The attorney is optional: without a qualification nothing is asked. With 900, one
        // missing CRC field out of the three is enough to refuse.
        if (!vazio(ds, S("ECF_PROCURADOR_COD_QUALIF")) && inteiro(ds, S("ECF_PROCURADOR_COD_QUALIF")) == 900
            && (vazio(ds, S("ECF_PROCURADOR_CRC")) || vazio(ds, S("ECF_PROCURADOR_CRC_UF"))
                || vazio(ds, S("ECF_PROCURADOR_CRC_DATA"))))
            recusa(semCrc);
        // An empty code reads as 0 and so asks for nothing. Code 910 keeps its CRC data in the
        // first step, but only 900 makes them compulsory here.
        if (inteiro(ds, S("ECF_CONTADOR_COD_QUALIF")) == 900
            && (vazio(ds, S("ECF_CONTADOR_CRC")) || vazio(ds, S("ECF_CONTADOR_CRC_UF"))
                || vazio(ds, S("ECF_CONTADOR_CRC_DATA"))))
            recusa(semCrc);
        // The person responsible for the verification term matters only when the purpose is 1, a
        // substitute ECD. The qualification must then be present, and the CRC data are required
        // when it is 910.
        if (inteiro(ds, S("ECD_FINALIDADE_ESCRITURACAO")) == 1) {
            if (vazio(ds, S("ECD_RESP_TERMO_COD_QUALIF")))
                recusa(tr("A qualificação do responsável pelo termo de verificação para fins de substituição da ECD não foi informado."));
            if ((vazio(ds, S("ECD_RESP_TERMO_CRC")) || vazio(ds, S("ECD_RESP_TERMO_CRC_UF"))
                 || vazio(ds, S("ECD_RESP_TERMO_CRC_DATA")))
                && inteiro(ds, S("ECD_RESP_TERMO_COD_QUALIF")) == 910)
                recusa(tr("O responsável pelo termo de verificação para fins de substituição da ECD deverá ter os dados do CRC preenchidos."));
        }
    }
    // 5: the codes of the rows chosen on the screen.
    if (!ctx.qualifContador.isNull()) ds.defineValor(S("ECF_CONTADOR_COD_QUALIF"), ctx.qualifContador);
    // A null means that no row was chosen on the screen, and the code already in the record stays.
    if (!ctx.qualifProcurador.isNull()) ds.defineValor(S("ECF_PROCURADOR_COD_QUALIF"), ctx.qualifProcurador);
    if (!ctx.qualifRespTermo.isNull()) ds.defineValor(S("ECD_RESP_TERMO_COD_QUALIF"), ctx.qualifRespTermo);
    // 6
    if (vazio(ds, S("CODIGO_MOTIVO_SUBSTITUICAO")) && inteiro(ds, S("ECD_FINALIDADE_ESCRITURACAO")) == 1
        && ctx.versaoEcd == S("7.00"))
        recusa(tr("O Motivo Substituição da ECD deve ser prenchido para os casos de Finalidade Escrituração Substituta e "
                  "versão 7.00 do Layout."));
    // 7: the period end of an open closing. The database needs a start date anyway.
    if (vazio(ds, S("DATA_FECHAMENTO"))) {
        // Must come before dataFinal, which takes the year from the start date and would have none
        // to work with.
        if (!ds.data(S("DATA_INICIAL")).isValid()) recusa(tr("ATENÇÃO! Informe a data inicial."));
        // The end date is worked out again on each save of an open closing, so a changed start
        // date or special situation carries through to it. A closed one keeps the end it was
        // closed with. A bad situation date only warns through avisa and does not stop the save.
        ds.defineValor(S("DATA_FINAL"), RegrasApuracao::dataFinal(ds.data(S("DATA_INICIAL")),
                                                                   inteiro(ds, S("ECF_SIT_ESPECIAL")),
                                                                   ds.data(S("ECD_DATA_SIT_ESP")), ctx.avisa));
    }
}

} // namespace

QString RegrasApuracao::titulo() { return tr("Apuração Contábil"); }

// The order is part of the contract: flagsGravadosComoN cuts the list after the seventh name. The
// list also feeds colunas(), the defaults of a new row and the check made on closing, so a new
// flag added at the end reaches all of them.
const QStringList& RegrasApuracao::flagsProgramas()
{
    static const QStringList f{"IND_REPES", "IND_RECAP", "IND_PADIS", "IND_REIDI", "IND_RECINE", "IND_RETID",
                               "IND_OUTROS", "IND_OLEO_BUNKER", "IND_REPORTO", "IND_RET_II", "IND_RET_PMCMV",
                               "IND_RET_EEI", "IND_EBAS", "IND_REPETRO_INDUSTRIALIZACAO", "IND_REPETRO_NACIONAL",
                               "IND_REPETRO_PERMANENTE", "IND_REPETRO_TEMPORARIO"};
    return f;
}

// What a new closing takes over from the company's latest one. Dates, users, receipt numbers and
// the signers' names and documents are not in it and have to be entered anew. Of the program flags
// only the first seven are carried over; the others start as 'N'.
const QStringList& RegrasApuracao::camposCopiados()
{
    static const QStringList c{
        "ECF_SIT_ESPECIAL", "ECF_IND_SIT_INI_PER", "ECF_PAT_REMAN_CIS", "ECF_OPT_REFIS", "ECF_OPT_PAES",
        "ECF_CONTADOR_COD_QUALIF", "ECF_CONTADOR_CRC", "ECF_CONTADOR_EMAIL", "ECF_CONTADOR_FONE",
        "ECF_PROCURADOR_COD_QUALIF", "ECF_PROCURADOR_CRC", "ECF_PROCURADOR_EMAIL", "ECF_PROCURADOR_FONE",
        "ECF_FORMA_TRIBUTACAO", "ECF_FORMA_APURACAO", "ECF_COD_QUALIF_PJ", "ECF_FORMA_TRIB_PER", "ECF_MES_BAL_RED",
        "ECF_OPT_EXT_RTT", "ECF_DIF_FCONT", "ECF_IND_ALIQ_CSLL", "ECF_IND_QTE_SCP", "ECF_IND_ADM_FUN_CLU",
        "ECF_IND_PART_CONS", "ECF_IND_OP_EXT", "ECF_IND_OP_VINC", "ECF_IND_PJ_ENQUAD", "ECF_IND_PART_EXT",
        "ECF_IND_ATIV_RURAL", "ECF_IND_RED_ISEN", "ECF_IND_FIN", "ECF_IND_DOA_ELEIT", "ECF_IND_PART_COLIG",
        "ECF_IND_VEND_EXP", "ECF_IND_REC_EXT", "ECF_IND_ATIV_EXT", "ECF_IND_COM_EXP", "ECF_IND_PGTO_EXT",
        "ECF_IND_ECOM_TI", "ECF_IND_ROY_REC", "ECF_IND_ROY_PAG", "ECF_IND_REND_SERV", "ECF_IND_PGTO_REM",
        "ECF_IND_INOV_TEC", "ECF_IND_PJ_HAB", "ECF_IND_ZON_EXP", "ECF_IND_AREA_COM", "ECF_IND_AVAL_ESTOQ",
        "ESCRITURACAO_CONSOLIDADA", "IND_REPES", "IND_RECAP", "IND_PADIS", "IND_REIDI", "IND_RECINE", "IND_RETID",
        "IND_OUTROS"};
    return c;
}

// For the list of one company's closings. The company is bound as 0 at first, so the caller has to
// bind the real one to see its rows.
void RegrasApuracao::preparaMainTable(db::Dataset& ds)
{
    ds.sql(selectApuracoes(QStringLiteral("C.CODIGO_EMPRESA = :empresa")));
    ds.bind(QStringLiteral("empresa"), TipoParametro::Float, 0.0);
    defineAtualizacao(ds);
}

// For a single closing, with the id already bound: the caller only has to open the dataset.
void RegrasApuracao::preparaUmaApuracao(db::Dataset& ds, qint64 id)
{
    ds.sql(selectApuracoes(QStringLiteral("C.ID_APURACAO_CONTABIL = :id")));
    ds.bind(QStringLiteral("id"), TipoParametro::Inteiro, id);
    defineAtualizacao(ds);
}

// Fills the row in layers, each over the one before: fixed defaults, 'N' for the flags, then the
// values of the company's latest closing. Returns the id of that closing, or 0 when there is none
// or the dataset is not inserting.
double RegrasApuracao::aplicaPadroes(db::Dataset& ds, double codigoEmpresa)
{
    double ultima = 0;
    declaraTipos(ds);
    ds.defineValor(QStringLiteral("ID_APURACAO_CONTABIL"),
                   qint64(suite::ProximaSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_CONTABIL"))));
    ds.defineValor(QStringLiteral("CODIGO_EMPRESA"), qint64(codigoEmpresa));
    ds.defineValor(QStringLiteral("DATA_CRIACAO"), suite::DataHoraServidor().date());
    ds.defineValor(QStringLiteral("USUARIO_CRIACAO"), suite::UsuarioBanco());
    const std::vector<std::pair<const char*, QVariant>> padroes{
        {"ECF_RETIFICADORA", "N"}, {"ECF_ECD_TIPO", 0}, {"ECF_SIT_ESPECIAL", 0}, {"ECF_IND_SIT_INI_PER", 0},
        {"ECF_OPT_REFIS", "N"}, {"ECF_OPT_PAES", "N"}, {"ECF_CONTADOR_COD_QUALIF", 900},
        {"ECF_PROCURADOR_COD_QUALIF", 309}, {"ECF_FORMA_TRIBUTACAO", 1}, {"ECF_FORMA_APURACAO", "A"},
        {"ECF_COD_QUALIF_PJ", "01"}, {"ECF_FORMA_TRIB_PER", "R"}, {"ECF_MES_BAL_RED", "E"}, {"ECF_TIP_ESC_PRE", "L"},
        {"ECF_OPT_EXT_RTT", "N"}, {"ECF_IND_AVAL_ESTOQ", 1}, {"ECF_IND_LUC_EXP", "N"},
        {"ECD_FINALIDADE_ESCRITURACAO", 0}, {"ECF_IND_REC_RECEITA", 2}, {"ESCRITURACAO_CONSOLIDADA", 0},
        {"INDICADOR_MUDANCA_PLANO_CONTAS", 0}, {"INDICADOR_MODALIDADE_ECD", 0}};
    for (const auto& [campo, valor] : padroes) ds.defineValor(QString::fromLatin1(campo), valor);
    for (const Coluna& c : colunas()) {
        const QString& n = c.nome;
        // The type test protects the numeric columns that share the prefix: ECF_IND_AVAL_ESTOQ has
        // just received 1 and ECF_IND_REC_RECEITA 2, and 'N' would overwrite them.
        if (n.startsWith(QLatin1String("ECF_IND_")) && c.tipo == T) ds.defineValor(n, QStringLiteral("N"));
    }
    for (const QString& f : flagsLidosComoN()) ds.defineValor(f, QStringLiteral("N"));
    // Copying from an earlier closing makes sense for a new row only. In another state the
    // defaults above are set and the result is 0.
    if (ds.estado() != db::EstadoDataset::Insercao) return ultima;

    // The latest start date comes first, and the higher id wins between equal dates. The row being
    // inserted is not in the table yet, so it cannot be found as its own predecessor.
    db::Query q(QStringLiteral("SELECT * FROM KELMA_FIS.APURACAO_CONTABIL WHERE CODIGO_EMPRESA = :codigo_empresa "
                               "ORDER BY DATA_INICIAL DESC, ID_APURACAO_CONTABIL DESC"));
    q.bindFloat(QStringLiteral("codigo_empresa"), codigoEmpresa);
    q.abre();
    if (q.eof()) return ultima;
    ultima = q.numero(QStringLiteral("ID_APURACAO_CONTABIL"));
    const QStringList& programas = flagsProgramas();
    for (const QString& campo : camposCopiados()) {
        QVariant v = q.valor(campo);
        // A closing without an attorney's code must not wipe the default 309. The other fields are
        // copied even when null, so an empty value there does replace its default.
        if (campo == QLatin1String("ECF_PROCURADOR_COD_QUALIF") && (v.isNull() || v.toString().isEmpty())) continue;
        // The query reads the table directly, without the COALESCE of selectApuracoes, so a null
        // flag has to be turned into 'N' here.
        if (programas.contains(campo) && (v.isNull() || v.toString().isEmpty())) v = QStringLiteral("N");
        // The value is brought to the type of the field that receives it: text stays text, so 01
        // in ECF_COD_QUALIF_PJ keeps its zero, and numbers go in as double. A null passes
        // unchanged.
        if (!v.isNull() && ds.tipoCampo(ds.indiceCampo(campo)) == T) v = v.toString();
        else if (!v.isNull() && q.colunaNumerica(q.indice(campo))) v = v.toDouble();
        ds.defineValor(campo, v);
    }
    return ultima;
}

// Without a special situation the period ends on 31 December of the start year. With one it ends
// on the situation's date, or the day before for code 9. For a start of 01/01/2023 and a situation
// on 30/06/2023, code 1 gives 30/06/2023 and code 9 gives 29/06/2023. A missing date, or one
// before the start, warns when a callback was given and leaves 31/12/2023.
QDate RegrasApuracao::dataFinal(const QDate& inicio, int situacaoEspecial, const QDate& dataSituacao,
                                const std::function<void(const QString&)>& avisa)
{
    QDate fim(inicio.year(), 12, 31);
    if (situacaoEspecial > 0) {
        if (dataSituacao.isValid() && dataSituacao >= inicio)
            fim = situacaoEspecial == 9 ? dataSituacao.addDays(-1) : dataSituacao;
        else if (avisa)
            avisa(tr("Data Situação Especial precisa ser maior que Data Inicial! Por favor, verifique!"));
    }
    return fim;
}

// The save hook of the dataset: it runs the rules and, if anything is thrown, puts the row back
// and passes the same exception on, which keeps the save from going ahead.
void RegrasApuracao::antesDeGravar(db::Dataset& ds, const ContextoGravacao& contexto)
{
    declaraTipos(ds);
    // A refusal gives the row back as the user had it.
    std::vector<QVariant> antes;
    // The copy is made by field position and covers every field, since the rules may touch several
    // before one of them refuses.
    for (int i = 0; i < ds.campos(); ++i) antes.push_back(ds.valor(i));
    try {
        regrasDeGravacao(ds, contexto);
    } catch (...) {
        // The field hook is taken off while the old values go back, so that undoing does not count
        // as the user's editing, and is put in place again afterwards. Only fields that differ are
        // written.
        const auto validacao = std::move(ds.validaCampo);
        for (int i = 0; i < ds.campos(); ++i)
            if (ds.valor(i) != antes[size_t(i)]) ds.defineValor(ds.nomesCampos().at(i), antes[size_t(i)]);
        ds.validaCampo = validacao;
        throw;
    }
}

// Refuses to delete a closed closing. A date up to 30/12/1899, day zero of the OLE date count, is
// taken as no date, so such a row can still be deleted.
void RegrasApuracao::antesDeExcluir(const db::Dataset& ds)
{
    const QDate fechamento = ds.data(QStringLiteral("DATA_FECHAMENTO"));
    if (fechamento.isValid() && fechamento > QDate(1899, 12, 30))
        recusa(tr("Não é possível excluir o período de apuração contábil pois o mesmo se encontra fechado!"),
               RecusaApuracao::Caixa::Informacao);
}

// Asks the database and not the row on the screen, so unsaved changes do not count and another
// user's closing does. Both the user and the date must be filled; an id that is not found counts
// as open.
bool RegrasApuracao::ApuracaoFechada(qint64 idApuracao)
{
    db::Query q(QStringLiteral("SELECT USUARIO_FECHAMENTO, DATA_FECHAMENTO FROM KELMA_FIS.APURACAO_CONTABIL "
                               "WHERE ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL"));
    q.bindInteiro(QStringLiteral("ID_APURACAO_CONTABIL"), idApuracao);
    q.abre();
    return !q.eof() && !q.nulo(0) && !q.nulo(1);
}

namespace {
// Whether another closing of the company matches the condition on its dates and state.
bool existeOutraApuracao(const QString& sql, const QString& parametroData, double codigoEmpresa, const QDate& data,
                         qint64 idApuracao)
{
    // Each SQL passed in must use the names codigo_empresa and id_apuracao_contabil; only the
    // date's parameter has a name of its own.
    db::Query q(sql);
    q.bindFloat(QStringLiteral("codigo_empresa"), codigoEmpresa);
    q.bindData(parametroData, data);
    q.bindInteiro(QStringLiteral("id_apuracao_contabil"), idApuracao);
    q.abre();
    return !q.eof();
}
} // namespace

// Looks for an earlier period that is still open, which stops the closing of a later one: periods
// are closed from the oldest on. The comparison is strict, so one that ends on 31/12/2022 is
// earlier than a start on 01/01/2023.
bool RegrasApuracao::ExisteApuracaoAnterior(double codigoEmpresa, const QDate& dataInicial, qint64 idApuracao)
{
    return existeOutraApuracao(
        QStringLiteral("select 1 from kelma_fis.apuracao_contabil where codigo_empresa = :codigo_empresa and Data_Final < "
                       ":Data_Inicial and Data_Fechamento is null and id_apuracao_contabil <> :id_apuracao_contabil"),
        QStringLiteral("Data_Inicial"), codigoEmpresa, dataInicial, idApuracao);
}

// The mirror of the check above, for reopening: a later period that is closed blocks it, so
// periods are reopened from the newest back.
bool RegrasApuracao::ExisteApuracaoPosterior(double codigoEmpresa, const QDate& dataFinal, qint64 idApuracao)
{
    return existeOutraApuracao(
        QStringLiteral("select * from kelma_fis.apuracao_contabil where codigo_empresa = :codigo_empresa and Data_Inicial > "
                       ":Data_Final and Data_Fechamento is not null and id_apuracao_contabil <> :id_apuracao_contabil"),
        QStringLiteral("Data_Final"), codigoEmpresa, dataFinal, idApuracao);
}

// Looked up under the context TF_ApuracaoContabilDetalhe, not the closing context used by tr here.
// It is the first half of one label; fechaPorId joins it to rotuloPJHab2 with a space.
QString RegrasApuracao::rotuloPJHab()
{
    return QCoreApplication::translate("TF_ApuracaoContabilDetalhe",
                                       "PJ Habilitada: Repes, Recap, Padis, PATVD, Reidi, Repenec, Reicomp, Retaero,");
}

QString RegrasApuracao::rotuloPJHab2()
{
    return QCoreApplication::translate("TF_ApuracaoContabilDetalhe",
                                       "Recine, Resíduos Sólidos, Recopa, Copa do Mundo, Retid, REPNBL-Redes, Reif e Olimpíadas");
}

QString RegrasApuracao::mensagemProgramas(const QString& rotulo)
{
    return QStringLiteral("O campo \"%1\"\r").arg(rotulo)
           + tr("da aba \"Questionário\" estiver valendo 'Sim', é necessário que ao menos um do campos da aba "
                "\"Identificação dos Tipos de Programa\" também esteja valendo 'Sim'!");
}

// Closes an open closing or reopens a closed one, and returns whether it is closed afterwards.
// Outside edit mode nothing changes and the current state is returned. grava must save this same
// dataset and leave it browsing; on success the row is put back in edit. On a failed save the
// exception reaches the caller.
bool RegrasApuracao::alternaFechamento(db::Dataset& ds, const std::function<void()>& grava, const QString& rotulo)
{
    const bool editando = ds.editando();
    const qint64 id = qint64(ds.numero(QStringLiteral("ID_APURACAO_CONTABIL")));
    const double empresa = ds.numero(QStringLiteral("CODIGO_EMPRESA"));
    // The direction comes from the saved state, so a closing that another user has closed
    // meanwhile is treated as closed.
    if (ApuracaoFechada(id)) {
        if (ExisteApuracaoPosterior(empresa, ds.data(QStringLiteral("DATA_FINAL")), id))
            recusa(tr("Operação não permitida! Existem períodos de apuração posterior ao atual já fechados."),
                   RecusaApuracao::Caixa::Dialogo);
        if (!editando) return true;
        // The hold and the save in one transaction, which the save reuses and commits.
        db::Transacao transacao;
        // Comes before the fields are cleared: if the hold cannot be had, the exception leaves
        // with the row still untouched.
        sped::ReservaParaReabrir(id);
        // Kept so that a failed save can put back the original date and user, not today's.
        const QVariant data = ds.valor(QStringLiteral("DATA_FECHAMENTO"));
        const QVariant usuario = ds.valor(QStringLiteral("USUARIO_FECHAMENTO"));
        ds.limpaValor(QStringLiteral("DATA_FECHAMENTO"));
        ds.limpaValor(QStringLiteral("USUARIO_FECHAMENTO"));
        try {
            // With DATA_FECHAMENTO cleared, antesDeGravar sees an open closing: the checks for
            // closed ones do not apply and DATA_FINAL is worked out again.
            grava();
        } catch (const db::Erro& e) {
            // The framework rolled back: the closing stays closed, in the database and in the row.
            if (ds.estado() != db::EstadoDataset::Navegacao) {
                // Reached only while the row is still being edited or inserted; once it is back to
                // browsing there are no pending values to restore. The field hook is set aside as
                // in antesDeGravar.
                const auto validacao = std::move(ds.validaCampo);
                ds.defineValor(QStringLiteral("DATA_FECHAMENTO"), data);
                ds.defineValor(QStringLiteral("USUARIO_FECHAMENTO"), usuario);
                ds.validaCampo = validacao;
            }
            // On SQLite a generation running elsewhere shows only as a busy database.
            if (db::bancoOcupado(e)) throw db::Erro(sped::ApuracaoEmGeracao(id));
            throw;
        }
        // The caller had the row in edit and gets it back that way, now open for changes.
        ds.edita();
        return false;
    }
    if (!editando) return false;
    if (ExisteApuracaoAnterior(empresa, ds.data(QStringLiteral("DATA_INICIAL")), id))
        recusa(tr("Operação não permitida! Existem períodos de apuração anterior ao atual em aberto."),
               RecusaApuracao::Caixa::Dialogo);
    // With the question answered 'S', at least one program flag must differ from 'N'. Seventeen
    // flags at 'N' are refused; one at 'S' is enough. Null flags arrive as 'N' thanks to the
    // SELECT, otherwise an unanswered flag would pass for a chosen program.
    if (ds.texto(QStringLiteral("ECF_IND_PJ_HAB")) == QLatin1String("S")) {
        bool todosN = true;
        for (const QString& f : flagsProgramas()) todosN = todosN && ds.texto(f) == QLatin1String("N");
        if (todosN) recusa(mensagemProgramas(rotulo));
    }
    // The date is the server's, so the clock of the user's machine has no say. Both fields are
    // needed, because ApuracaoFechada requires the two, and they are set before the save so that
    // the rules for closed closings apply to it.
    ds.defineValor(QStringLiteral("DATA_FECHAMENTO"), suite::DataHoraServidor().date());
    ds.defineValor(QStringLiteral("USUARIO_FECHAMENTO"), suite::UsuarioBanco());
    try {
        grava();
    } catch (...) {
        // The framework rolled back; the closing stays open in the database and in the row.
        if (ds.estado() != db::EstadoDataset::Navegacao) {
            // The row was open before, so undoing means clearing both fields; there are no earlier
            // values to keep.
            const auto validacao = std::move(ds.validaCampo);
            ds.limpaValor(QStringLiteral("DATA_FECHAMENTO"));
            ds.limpaValor(QStringLiteral("USUARIO_FECHAMENTO"));
            ds.validaCampo = validacao;
        }
        throw;
    }
    ds.edita();
    return true;
}

// Chooses the CSLL question by year; doRegistro moves the newest form one year earlier. For 2019
// the record's form offers 9, 15 and 20%, the other one 9, 17 and 20%; from 2020 on they agree.
// Answers and codes pair by position, but a code belongs to its rate: 20% is 3 in both forms,
// while 17% is 2 and 15% is 4. Before 2015 the answer is S or N, so stored values cannot be read
// without the year.
PerguntaCsll RegrasApuracao::perguntaCsll(int ano, bool doRegistro)
{
    const int limite = doRegistro ? 2019 : 2020;
    if (ano >= limite)
        return {tr("PJ Sujeita à Alíquota da CSLL de 9% ou 15% ou 20%"), {"9%", "15%", "20%"}, {"1", "4", "3"}, 3,
                159, QStringLiteral("1")};
    if (ano >= 2015)
        return {tr("PJ Sujeita à Alíquota da CSLL de 9% ou 17% ou 20%"), {"9%", "17%", "20%"}, {"1", "2", "3"}, 3,
                159, QStringLiteral("2")};
    return {tr("PJ Sujeita à Alíquota da CSLL de 15%"), {tr("Sim"), tr("Não")}, {"S", "N"}, 2, 114,
            QStringLiteral("N")};
}

// Closes or reopens a closing without a screen, through the same rules. Asking for the state it is
// already in is an error and not a silent success, as is an unknown id. Refusals from the rules
// pass through to the caller.
bool RegrasApuracao::fechaPorId(qint64 id, bool fechar, const std::function<void(const QString&)>& avisa)
{
    db::Dataset ds;
    preparaUmaApuracao(ds, id);
    ds.abre();
    if (ds.vazio()) throw db::Erro(tr("A apuração contábil %1 não foi encontrada.").arg(id));
    const bool fechada = ApuracaoFechada(id);
    // Also needed because alternaFechamento only toggles: without this test, a request to close a
    // closed closing would reopen it.
    if (fechada == fechar)
        throw db::Erro(fechar ? tr("A apuração contábil %1 já está fechada.").arg(id)
                              : tr("A apuração contábil %1 já está aberta.").arg(id));
    ContextoGravacao ctx;
    ctx.avisa = avisa;
    // The rule on the reason for substitution compares this version, so it has to be known before
    // the save.
    ctx.versaoEcd = versaoEcd(ds.data(QStringLiteral("DATA_INICIAL")));
    // The hook holds ctx by reference, so ctx has to outlive each save made through this dataset;
    // here both live until the function returns.
    ds.antesDeGravar = [&ctx](db::Dataset& d) { antesDeGravar(d, ctx); };
    ds.edita();
    const bool resultado = alternaFechamento(ds, [&ds] { db::gravaRegistro(ds); }, rotuloPJHab() + QLatin1Char(' ') + rotuloPJHab2());
    // alternaFechamento leaves the row in edit after its save. Nothing is pending by then, so the
    // cancel only ends that edit.
    ds.cancela();
    return resultado;
}

// Without a configuration row the result is a default one, and the caller has to cope with that.
MascarasDocumento RegrasApuracao::mascarasDocumento()
{
    db::Query q(QStringLiteral("SELECT MASCARA_CNPJ, MASCARA_CPF FROM KELMA.CONFIG_KELMA"));
    q.abre();
    if (q.eof()) return {};
    return {q.texto(0), q.texto(1)};
}

// Only sets the query; the caller opens it. The code is padded by adding 100 and dropping the
// first digit: 7 becomes 107 and then 07. Companies the user has no permission for are left out,
// and so are branches of another company with COLIGADA = 0; a company entered as its own branch
// stays. ORDER BY 2 sorts by the label, which starts with the padded code.
void RegrasApuracao::preparaEmpresas(db::Dataset& Q_Empresa)
{
    Q_Empresa.sql(QStringLiteral(
        "SELECT E.CODIGO_EMPRESA, '( ' || SUBSTR(CAST(100 + E.CODIGO_EMPRESA AS VARCHAR(20)), 2) || ') ' || E.RAZAO_SOCIAL "
        "AS RAZAO_SOCIAL, CASE WHEN E.TIPO_PESSOA = 'J' THEN KELMA.FORMATA_CNPJ(E.CGC) ELSE KELMA.FORMATA_CPF(E.CGC) END "
        "|| ' / ' || KELMA.FORMATA_RG_INSCRICAO(TRIM(E.INSCRICAO_ESTADUAL), E.TIPO_PESSOA, E.UF) AS CGC "
        "FROM KELMA_FIS.EMPRESA E WHERE KELMA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 AND E.CODIGO_EMPRESA NOT IN "
        "(SELECT F.CODIGO_EMPRESA_FILIAL FROM KELMA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA <> F.CODIGO_EMPRESA_FILIAL "
        "AND F.COLIGADA = 0) ORDER BY 2"));
}

// Finds the company whose records apply: for a branch with COLIGADA = 0 the company it belongs to,
// otherwise the company itself. Only the first row fetched is used. No row at all, for an unknown
// company, gives nullopt.
std::optional<double> RegrasApuracao::empresaDoRegistro(double empresaAtual)
{
    db::Query q(QStringLiteral(
        "SELECT CODIGO_EMPRESA FROM KELMA_FIS.FILIAL WHERE CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA AND COLIGADA = 0 "
        "UNION ALL SELECT CODIGO_EMPRESA FROM KELMA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.bindFloat(QStringLiteral("CODIGO_EMPRESA"), empresaAtual);
    q.abre();
    if (q.eof()) return std::nullopt;
    return q.numero(0);
}

// The database's package decides the layout version from the start date. The result is compared as
// text with 7.00, so its format matters; no row gives an empty text, which matches no version.
QString RegrasApuracao::versaoEcd(const QDate& inicio)
{
    db::Query q(QStringLiteral("SELECT KELMA_FIS.PKG_APURACAO_CONTABIL.BUSCAVERSAOECD(:data_inicial) AS VERSAO FROM DUAL"));
    q.bindData(QStringLiteral("data_inicial"), inicio);
    q.abre();
    return q.eof() ? QString() : q.texto(0);
}

// Works like versaoEcd, but the ECF's version also depends on the special situation.
QString RegrasApuracao::versaoEcf(const QDate& inicio, qint64 situacaoEspecial)
{
    db::Query q(QStringLiteral(
        "SELECT KELMA_FIS.PKG_APURACAO_CONTABIL.BUSCAVERSAOECF(:data_inicial, :situacaoEspecial) AS VERSAO FROM DUAL"));
    q.bindData(QStringLiteral("data_inicial"), inicio);
    q.bindInteiro(QStringLiteral("situacaoEspecial"), situacaoEspecial);
    q.abre();
    return q.eof() ? QString() : q.texto(0);
}

// The window count runs after the GROUP BY, so each row carries the number of grouped rows and
// reading it from the first is enough. Branches with the same person type, document, state
// registration and UF fall into one group and count once. A company without branches gives the
// default result.
FiliaisEmpresa RegrasApuracao::filiais(double codigoEmpresa)
{
    db::Query q(QStringLiteral(
        "select f.codigo_empresa, case when empresa_filial.tipo_pessoa = 'J' then kelma.formata_cnpj(empresa_filial.cgc) "
        "else kelma.formata_cpf(empresa_filial.cgc) end ||' / '||(kelma.formata_rg_inscricao(trim(empresa_filial.inscricao_estadual),"
        "empresa_filial.tipo_pessoa,empresa_filial.uf )) cgc, count(f.codigo_empresa)over() qtde "
        "from kelma_fis.filial f, kelma_fis.empresa empresa_filial "
        "where empresa_filial.codigo_empresa = f.codigo_empresa_filial and f.codigo_empresa = :codigo_empresa "
        "group by f.codigo_empresa, empresa_filial.tipo_pessoa, empresa_filial.cgc, empresa_filial.inscricao_estadual, "
        "empresa_filial.uf order by empresa_filial.cgc"));
    q.bindFloat(QStringLiteral("codigo_empresa"), codigoEmpresa);
    q.abre();
    FiliaisEmpresa filiais;
    if (q.eof()) return filiais;
    filiais.quantidade = q.numero(2);
    for (; !q.eof(); q.proximo()) filiais.documentos << q.texto(1);
    return filiais;
}

// Ties each ledger's table to the routine that deletes its periods, so callers can go through the
// three in one loop.
const std::vector<LivroPeriodico>& RegrasApuracao::livrosPeriodicos()
{
    static const std::vector<LivroPeriodico> livros{
        {QStringLiteral("LALUR"), QStringLiteral("APURACAO_LALUR"), &suite::Rotinas::apagaPeriodosLalur},
        {QStringLiteral("LACS"), QStringLiteral("APURACAO_LACS"), &suite::Rotinas::apagaPeriodosLacs},
        {QStringLiteral("L210"), QStringLiteral("APURACAO_L210"), &suite::Rotinas::apagaPeriodosL210}};
    return livros;
}

// A table name cannot be a bound parameter, so it is put into the text; it should come from
// livrosPeriodicos(), never from user input. COUNT always returns one row, which is why eof is not
// tested.
bool RegrasApuracao::possuiPeriodos(const LivroPeriodico& livro, qint64 idApuracao)
{
    db::Query q(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.%1 WHERE ID_APURACAO_CONTABIL = :id").arg(livro.tabela));
    q.bindInteiro(QStringLiteral("id"), idApuracao);
    q.abre();
    return q.inteiro(0) != 0;
}

// Writes straight to the table because the file's content is not in colunas(). The file name is
// among the columns left out of the save's comparison, so a row open on the screen can still be
// saved afterwards.
void RegrasApuracao::anexaTermo(qint64 idApuracao, const QByteArray& conteudo, const QString& nomeArquivo)
{
    db::Query q(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET ECD_ARQUIVO_RTF = :ECD_ARQUIVO_RTF, "
                               "ECD_NOME_ARQUIVO_RTF = :ECD_NOME_ARQUIVO_RTF WHERE ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL"));
    q.bindBlob(QStringLiteral("ECD_ARQUIVO_RTF"), conteudo);
    q.bindTexto(QStringLiteral("ECD_NOME_ARQUIVO_RTF"), nomeArquivo);
    q.bindInteiro(QStringLiteral("ID_APURACAO_CONTABIL"), idApuracao);
    q.executa();
}

// Clears content and name in one statement, so neither remains without the other.
void RegrasApuracao::removeTermo(qint64 idApuracao)
{
    db::Query q(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET ECD_ARQUIVO_RTF = NULL, ECD_NOME_ARQUIVO_RTF = NULL "
                               "WHERE ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL"));
    q.bindInteiro(QStringLiteral("ID_APURACAO_CONTABIL"), idApuracao);
    q.executa();
}

} // namespace closing
