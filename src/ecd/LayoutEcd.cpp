/*
 * Describes each ECD layout: the statement that reads a record, the fields it writes and their
 * order, their sizes, and switches for the run. 9.00 sets the base values, and each older layout
 * copies the next newer one and changes it, so asking for 1.00 builds all the others first. A
 * change made in one layout therefore reaches the older ones unless they override it. Each layout
 * is built once, on first use, and shared as a constant. Most statements are changed by replacing
 * text, so the wording one layout leaves is what the next has to find.
 */
#include "ecd/LayoutEcd.h"

#include "ecd/ConsultasEcd.h"
#include "platform/db/Erro.h"

#include <QByteArray>
#include <deque>

namespace ecd {

namespace {

using Campos = std::map<QString, std::vector<sped::CampoLeiaute>>;

// The names of fields the newest layout does not have; layouts live for the whole run.
const char* nomeDuravel(const QString& nome)
{
    // The field entries hold a bare pointer to the name, so its bytes must outlive the QString
    // they came from. A deque leaves its elements in place when it grows at the end, and a name
    // already stored gives the same pointer again.
    static std::deque<QByteArray> nomes;
    for (const QByteArray& n : nomes)
        if (n == nome.toLatin1()) return n.constData();
    nomes.push_back(nome.toLatin1());
    return nomes.back().constData();
}

// A layout's statement of a record with one piece of it changed; a piece that is not
// there means the newest statement changed under the description, which must not pass.
void troca(LayoutEcd& l, const QString& registro, const QString& de, const QString& para)
{
    // The starting point is the text this layout already has, inherited or changed earlier, with
    // the base statement as the fallback. Changes therefore add up: 4.00 searches I051 for the
    // SUBSTR expression that 7.00 put there.
    QString sql = l.consulta(registro, ConsultaBase(registro));
    if (!sql.contains(de))
        throw db::Erro(QStringLiteral("Leiaute %1: o registro %2 não tem o trecho \"%3\".").arg(l.versao, registro, de));
    // QString::replace changes every occurrence, so the searched text has to be long enough to hit
    // only the intended places. The result is stored as the layout's own statement, which the
    // older copies then inherit.
    l.consultas[registro] = sql.replace(de, para);
}

// Takes the records out of registros9900 only; their statements and field lists stay in the
// layout. A name that is not in the list is ignored.
void semRegistros(LayoutEcd& l, const QStringList& registros)
{
    for (const QString& r : registros) l.registros9900.removeAll(r);
}

// The field list of a record in this layout, and the sizes of the newest layout for the
// fields it keeps by name (a field new to the list has none).
void defineCampos(LayoutEcd& l, const QString& registro, const QStringList& especificacao)
{
    // campos keeps the full specifications with their sources, and tamanhos gets one entry per
    // field in the same order. The two have to change together, which is why the layouts pass an
    // edited list through here instead of changing campos in place.
    l.campos[registro] = especificacao;
    // Sizes come from 9.00 and not from the layout being copied, so a field that a layout in
    // between dropped finds its size again if an older one names it. The builder of 9.00 itself
    // must not call this function: it would re-enter its own static initialisation.
    const Campos& novo = LayoutEcd::versao900().tamanhos;
    std::vector<sped::CampoLeiaute> tamanhos;
    const auto it = novo.find(registro);
    for (const QString& e : especificacao) {
        // The lookup goes by the written name, left of the equals sign: DT_FIN=DT_FIM takes the
        // size of DT_FIN, whichever column feeds it.
        const QString nome = OrigemCampo::de(e).nome;
        // This entry stands when 9.00 has no field of that name. A match below replaces it whole,
        // name pointer included.
        sped::CampoLeiaute c{nomeDuravel(nome), false, 0};
        if (it != novo.end())
            for (const sped::CampoLeiaute& n : it->second)
                if (nome == QLatin1String(n.nome)) c = n;
        tamanhos.push_back(c);
    }
    l.tamanhos[registro] = std::move(tamanhos);
}

// Gives the layout its number, the same text in both members. The builders call it right after the
// copy, because until then the layout carries the newer number, and troca would report that one in
// its error.
void numera(LayoutEcd& l, const char* texto)
{
    l.versao = QString::fromLatin1(texto);
    l.codVerLc = l.versao;
}

} // namespace

// Splits a field specification into written name, source column and fixed text. COD_AGL is both
// name and column; DT_FIN=DT_FIM writes the column DT_FIM as DT_FIN; IND_ESC_CONS='N' has no
// column and the fixed text N.
OrigemCampo OrigemCampo::de(const QString& e)
{
    const qsizetype igual = e.indexOf(u'=');
    if (igual < 0) return {e, e, {}};
    const QString nome = e.left(igual), origem = e.mid(igual + 1);
    // The size check keeps a lone quote from counting as both the opening and the closing one. Two
    // quotes with nothing between them, as in NUM_ARQ='', are a valid fixed text of length zero.
    if (origem.startsWith(u'\'') && origem.endsWith(u'\'') && origem.size() >= 2)
        return {nome, {}, origem.mid(1, origem.size() - 2)};
    return {nome, origem, {}};
}

// Gives the written names of a record in their order. The layout's own field list wins; without
// one the names come from the size table, and a record found in neither gives an empty list.
QStringList LayoutEcd::nomesCampos(const QString& registro) const
{
    QStringList nomes;
    const auto c = campos.find(registro);
    if (c != campos.end()) {
        for (const QString& e : c->second) nomes << OrigemCampo::de(e).nome;
        return nomes;
    }
    const auto t = tamanhos.find(registro);
    if (t != tamanhos.end())
        for (const sped::CampoLeiaute& f : t->second) nomes << QString::fromLatin1(f.nome);
    return nomes;
}

const LayoutEcd& LayoutEcd::versao900()
{
    // The lambda runs once, at the first call, and the language makes concurrent first callers
    // wait for it. The older layouts below are built the same way.
    static const LayoutEcd layout = [] {
        LayoutEcd l;
        l.versao = QStringLiteral("9.00");
        l.codVerLc = QStringLiteral("9.00");
        // The older layouts only take records out of this list, so the order given here is theirs
        // too.
        l.registros9900 = QStringList{
            "0000", "0001", "0007", "0990", "I001", "I010", "I012", "I015", "I030", "I050", "I051", "I052",
            "I075", "I100", "I150", "I155", "I200", "I250", "I300", "I310", "I350", "I355", "I500", "I510",
            "I550", "I555", "I990", "J001", "J005", "J100", "J150", "J801", "J900", "J930", "J932", "J990",
            "K001", "K030", "K100", "K200", "K210", "K300", "K310", "K315", "K990", "9001"};
        l.colunasI510 = {
            {"CONTA", "Conta", "C", "20", "0", "16"},         {"DATA", "Data", "C", "8", "0", "9"},
            {"OBJETO_CUSTO", "O. custo", "N", "6", "0", "8"}, {"CONTRA_PARTIDA", "C.Partida", "C", "50", "0", "14"},
            {"DOCUMENTO", "Documento", "C", "20", "0", "10"}, {"HISTORICO", "Histórico", "C", "100", "0", "50"},
            {"DEBITO", "Débito", "N", "14", "2", "13"},       {"CREDITO", "Crédito", "N", "14", "2", "13"},
            {"SALDO", "Saldo", "N", "14", "2", "13"},         {"TIPO", "Tipo", "C", "1", "0", "2"}};
        l.montantes = {
            {"I155", {"VL_SLD_INI", "VL_DEB", "VL_CRED", "VL_SLD_FIN"}},
            {"I250", {"VL_DC"}},
            {"I310", {"VAL_DEBD", "VAL_CRED"}},
            {"I355", {"VL_CTA"}},
            {"I550", {"DEBITO", "CREDITO", "SALDO_ABSOLUTO"}},
            {"J100", {"VL_CTA_INI", "VL_CTA"}},
        };
        l.camposMontados = {
            {"I250", {"REG_I250", "COD_CTA", "COD_CCUS", "VL_DC", "IND_DC", "NUM_ARQ", "COD_HIST_PAD", "HIST", "COD_PART"}},
            {"K100", {"REG", "COD_PAIS", "EMP_COD", "CNPJ", "NOME", "PER_PART", "EVENTO", "PER_CONS", "DATA_INI_EMP",
                      "DATA_FIN_EMP"}},
            {"K310", {"REG", "EMP_COD_PARTE", "VALOR", "IND_VALOR"}},
            {"K315", {"REG", "EMP_COD_CONTRA", "COD_CONTRA", "VALOR", "IND_VALOR"}},
        };
        l.montantesDuasCasas = {{"K310", {"VALOR"}}, {"K315", {"VALOR"}}};
        l.percentuais = {{"K100", {"PER_PART", "PER_CONS"}}};
        // This builder fills no campos, so nomesCampos answers for 9.00 from this table, and
        // defineCampos takes the sizes for the older layouts from it.
        l.tamanhos = camposEcd900();
        return l;
    }();
    return layout;
}

// Each older layout is the next newer one with what it writes differently.

const LayoutEcd& LayoutEcd::versao800()
{
    static const LayoutEcd layout = [] {
        // The copy brings every setting along and only the differences follow. A setting added to
        // 9.00 that the older layouts must not have needs a reset here.
        LayoutEcd l = versao900();
        numera(l, "8.00");
        l.segundaPassagem = sped::TipoSegundaPassagem::LinhaALinha;
        l.marcador9900 = true;
        l.j150UmGrupo = true;
        l.soContasAtivas = QStringList{"I050", "I052", "I075", "I155", "I200", "I300", "I310", "I355",
                                       "CONTAS_RAZAO", "I550", "I555", "J100", "K200", "K300"};
        // The company and the companies of the selected branches, as they are: no merging.
        l.consultas["0007"] = QStringLiteral(
            "SELECT '0007' AS REG, E.UF AS COD_ENT_REF, KELMA.SO_NUMERO(E.INSCRICAO_ESTADUAL) AS COD_INSCR, '#FIM#' AS FIM"
            " FROM KELMA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA"
            " UNION ALL"
            " SELECT '0007', EF.UF, KELMA.SO_NUMERO(EF.INSCRICAO_ESTADUAL), '#FIM#' FROM KELMA_FIS.FILIAL F"
            " JOIN KELMA_FIS.EMPRESA EF ON EF.CODIGO_EMPRESA = F.CODIGO_EMPRESA_FILIAL"
            " WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA AND F.ATIVO = 1 AND F.COLIGADA = 0 AND F.ID_FILIAL IN {CHAVE:3}"
            " AND F.CODIGO_EMPRESA_FILIAL <> :CODIGO_EMPRESA");
        // The closing parenthesis belongs to the searched text: only the last operand of the
        // expression becomes NULL, and the parentheses still balance.
        troca(l, QStringLiteral("I030"), QStringLiteral(":DT_FIN_TEXTO) AS DT_EX_SOCIAL"), QStringLiteral("NULL) AS DT_EX_SOCIAL"));
        // One line per history used in the period, with its own code and text.
        l.consultas["I075"] = QStringLiteral(
            "SELECT 'I075' AS REG, CAST(H.CODIGO_HISTORICO AS TEXT) AS COD_HIST, H.DESCRICAO AS DESCR_HIST, '#FIM#' AS FIM"
            " FROM KELMA_FIS.HISTORICO H WHERE H.CODIGO_HISTORICO IS NOT NULL AND H.ID_HISTORICO IN ("
            "  SELECT L.ID_HISTORICO FROM KELMA_FIS.LANCAMENTO_CONTABIL L"
            "  JOIN KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I ON I.ID_LANCAMENTO_CONTABIL = L.ID_LANCAMENTO_CONTABIL"
            "  JOIN KELMA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = I.CODIGO_CONTA_CONTABIL"
            "  WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA AND ") + QLatin1String(ITEM_NAS_FILIAIS) + QStringLiteral(
            "  AND (L.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL OR L.ID_LANCAMENTO_CONTABIL IN (SELECT LE.ID_LANCAMENTO_CONTABIL"
            "   FROM KELMA_FIS.LANCAMENTO_EXTEMPORANEO LE WHERE LE.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL)))"
            " ORDER BY H.CODIGO_HISTORICO");
        // The same with the item stream: the histories it gathered (key 7, items of the accounts
        // the journal reads) and those of the closing's late entries outside the period.
        l.i075ContasDoDiario = true;
        // This is a second statement beside I075, under its own key. A change to the late entries
        // has to be made in both, as 6.00 does.
        l.consultas["I075_FLUXO"] = QStringLiteral(
            "SELECT 'I075' AS REG, CAST(H.CODIGO_HISTORICO AS TEXT) AS COD_HIST, H.DESCRICAO AS DESCR_HIST, '#FIM#' AS FIM"
            " FROM KELMA_FIS.HISTORICO H WHERE H.CODIGO_HISTORICO IS NOT NULL AND (H.ID_HISTORICO IN ("
            "  SELECT CAST(K.NUMERO AS BIGINT) FROM KELMA.CLAUSULA_IN K WHERE K.CHAVE = 7 AND K.NUMERO IS NOT NULL)"
            " OR H.ID_HISTORICO IN ("
            "  SELECT L.ID_HISTORICO FROM KELMA_FIS.LANCAMENTO_CONTABIL L"
            "  JOIN KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I ON I.ID_LANCAMENTO_CONTABIL = L.ID_LANCAMENTO_CONTABIL"
            "  JOIN KELMA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = I.CODIGO_CONTA_CONTABIL"
            "  WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA AND ") + QLatin1String(ITEM_NAS_FILIAIS) + QStringLiteral(
            "  AND L.ID_LANCAMENTO_CONTABIL IN (SELECT LE.ID_LANCAMENTO_CONTABIL"
            "   FROM KELMA_FIS.LANCAMENTO_EXTEMPORANEO LE WHERE LE.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL)))"
            // Two histories under one code, as they come in the book (by key).
            " ORDER BY H.CODIGO_HISTORICO, H.ID_HISTORICO");
        // No history carries the entry's number here: the stream gathers no item's text.
        l.consultas[QStringLiteral("I200")] = SemHistoricoPorItem(l.consulta(QStringLiteral("I200"), ConsultaBase(QStringLiteral("I200"))), true);
        // POR_ITEM stays in the result as a constant 0, so the columns keep their names and number
        // while each history simply gives its code.
        troca(l, QStringLiteral("I200_HISTORICOS"),
              QStringLiteral("CASE WHEN COALESCE(H.ENVIA_NUM_LANC_ECD, 0) = 0 THEN CAST(H.CODIGO_HISTORICO AS TEXT) END AS COD_HIST_PAD,"
                             " CASE WHEN COALESCE(H.ENVIA_NUM_LANC_ECD, 0) = 0 THEN 0 ELSE 1 END AS POR_ITEM"),
              QStringLiteral("CAST(H.CODIGO_HISTORICO AS TEXT) AS COD_HIST_PAD, 0 AS POR_ITEM"));
        return l;
    }();
    return layout;
}

const LayoutEcd& LayoutEcd::versao700()
{
    static const LayoutEcd layout = [] {
        LayoutEcd l = versao800();
        numera(l, "7.00");
        l.segundaPassagem = sped::TipoSegundaPassagem::ArquivoInteiro;
        l.formaJ150 = FormaJ150::SoPeriodo;
        // The statement still calls two of its columns DT_FIM and IND_EMP_GRD_PRT; the equals
        // signs feed them into DT_FIN and IND_GRANDE_PORTE without touching the SQL.
        defineCampos(l, QStringLiteral("0000"),
                     {"REG", "LECD", "DT_INI", "DT_FIN=DT_FIM", "NOME", "CNPJ", "UF", "IE", "COD_MUN", "IM", "IND_SIT_ESP",
                      "IND_SIT_INI_PER", "IND_NIRE", "IND_FIN_ESC", "COD_HASH_SUB", "IND_GRANDE_PORTE=IND_EMP_GRD_PRT",
                      "TIP_ECD", "COD_SCP", "IDENT_MF", "IND_ESC_CONS"});
        // One column becomes two, because the field list that follows also names COD_CCUS and
        // needs a column for it. COD_ENT_REF is now the first character of the institution's code,
        // so 10 gives 1.
        troca(l, QStringLiteral("I051"), QStringLiteral("NULL AS COD_ENT_REF"),
              QStringLiteral("SUBSTR(R.COD_INSTITUICAO_RESPONSAVEL, 1, 1) AS COD_ENT_REF, NULL AS COD_CCUS"));
        defineCampos(l, QStringLiteral("I051"), {"REG", "COD_ENT_REF", "COD_CCUS", "COD_CTA_REF"});
        defineCampos(l, QStringLiteral("J150"),
                     {"REG", "COD_AGL", "IND_COD_AGL", "NIVEL_AGL", "COD_AGL_SUP", "DESCR_COD_AGL", "VL_CTA=VL_CTA_FIN",
                      "IND_DC_CTA=IND_DC_CTA_FIN", "IND_GRP_DRE", "NOTA_EXP_REF"});
        // The empty replacement cuts the condition out, so this statement no longer limits the
        // accounts to groups 1 to 3 at that place.
        troca(l, QStringLiteral("J100"), QStringLiteral(" AND C.GRUPO_CONTAS IN (1, 2, 3)"), QString());
        return l;
    }();
    return layout;
}

const LayoutEcd& LayoutEcd::versao600()
{
    static const LayoutEcd layout = [] {
        LayoutEcd l = versao700();
        numera(l, "6.00");
        semRegistros(l, {"J932"});
        // No late entries: neither the accounts they move nor their entries.
        troca(l, QStringLiteral("I050"), QStringLiteral("AND LE.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL)"),
              QStringLiteral("AND 1 = 0)"));
        // A condition that is never true empties the inner SELECT but keeps the IN around it
        // valid. The other side of the OR, the entries dated within the period, still counts.
        troca(l, QStringLiteral("I075"), QStringLiteral("WHERE LE.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL)))"),
              QStringLiteral("WHERE 1 = 0)))"));
        troca(l, QStringLiteral("I075_FLUXO"), QStringLiteral("WHERE LE.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL)))"),
              QStringLiteral("WHERE 1 = 0)))"));
        troca(l, QStringLiteral("I200"), QStringLiteral("WHERE LE.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL AND L.DATA > :DATA_1980"),
              QStringLiteral("WHERE 1 = 0"));
        // The record name in the searched text ties the change to this one SELECT; a DISTINCT
        // elsewhere in the statement would stay. Without it, equal rows are no longer merged here.
        troca(l, QStringLiteral("I100"), QStringLiteral("SELECT DISTINCT 'I100'"), QStringLiteral("SELECT 'I100'"));
        defineCampos(l, QStringLiteral("I200"), {"REG", "NUM_LCTO", "DT_LCTO", "VL_LCTO", "IND_LCTO"});
        // Three fields take a fixed text instead of a column: NUM_ARQ and COD_PART an empty one,
        // HIST a single space.
        defineCampos(l, QStringLiteral("I250"),
                     {"REG", "COD_CTA", "COD_CCUS", "VL_DC", "IND_DC", "NUM_ARQ=''", "COD_HIST_PAD", "HIST=' '", "COD_PART=''"});
        // Only the two results of the CASE change, A to 1 and P to 2; the condition that chooses
        // between them stays as inherited.
        troca(l, QStringLiteral("J100"), QStringLiteral("THEN 'A' ELSE 'P' END AS IND_GRP_BAL"),
              QStringLiteral("THEN '1' ELSE '2' END AS IND_GRP_BAL"));
        defineCampos(l, QStringLiteral("J100"),
                     {"REG", "COD_AGL", "NIVEL_AGL", "IND_GRP_BAL", "DESCR_COD_AGL", "VL_CTA", "IND_DC_BAL", "VL_CTA_INI",
                      "IND_DC_BAL_INI", "NOTA_EXP_REF"});
        // I052: the result accounts closed on the closing being walked, and the balance-sheet
        // accounts that end the period with a balance (those J100 shows; an account whose
        // balance only carried over still moved into the period).
        l.consultas["I052"] = QStringLiteral(
            "SELECT 'I052' AS REG, NULL AS COD_CCUS, TRIM(C.CLASSIFICACAO) AS COD_AGL, '#FIM#' AS FIM FROM KELMA_FIS.CONTA_CONTABIL C"
            " WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA AND TRIM(C.CLASSIFICACAO) = :CLASSIFICACAO AND C.ATIVA = 1"
            " AND KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"
            " AND ((C.GRUPO_CONTAS = 4 AND EXISTS (SELECT 1 FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I"
            "   JOIN KELMA_FIS.LANCAMENTO_CONTABIL L ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL"
            "   WHERE I.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA"
            "   AND L.ORIGEM = 9 AND L.DATA = :DATA_ENCERRAMENTO))"
            "  OR (C.BALANCO_PATRIMONIAL = 1 AND {ABERTURA:3|C.CODIGO_CONTA_CONTABIL|:DATA_INICIAL} + (SELECT COALESCE(SUM(S.TOTAL_DEBITO - S.TOTAL_CREDITO), 0)"
            "   FROM KELMA_FIS.SALDO_CONTA S WHERE S.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL"
            "   AND S.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL AND COALESCE(S.ID_FILIAL, 0) IN {CHAVE:3}) <> 0))");
        // J100: the balance-sheet accounts that end the period with a balance.
        troca(l, QStringLiteral("J100"), QStringLiteral("{MOV:3|C.CODIGO_EMPRESA = :CODIGO_EMPRESA|"),
              QStringLiteral("{MOV:3|C.CODIGO_EMPRESA = :CODIGO_EMPRESA AND C.BALANCO_PATRIMONIAL = 1|"));
        // Now the final balance alone decides. An account that opened with 100 and ended with 0
        // passed the replaced condition and no longer does, and rows marked T lose their exemption
        // from the test.
        troca(l, QStringLiteral("J100"), QStringLiteral("WHERE X.IND_COD_AGL = 'T' OR X.VL_CTA + X.VL_CTA_INI <> 0"),
              QStringLiteral("WHERE X.VL_CTA <> 0"));
        // J150: the result accounts closed on the closing date, each with its balance before
        // the closing entries; the indicator tells debit from credit and analytic from synthetic.
        l.j150DoEncerramento = true;
        // SALDO is debit minus credit, so items of 300 D and 200 C add 100. Its sign and the
        // account's children choose IND_VL: -1500 gives VL_CTA 1500 with P for an account with
        // children and R for one without, while 1500 gives N or D, and zero falls on that side
        // too. The COALESCE on ORIGEM keeps entries without an origin, which a plain comparison
        // with 9 would drop. The EXISTS asks for an item of origin 9 on that day, although the sum
        // leaves such items out.
        l.consultas["J150"] = QStringLiteral(
            "SELECT 'J150' AS REG, X.COD_AGL, X.NIVEL_AGL, X.DESCR_COD_AGL, ABS(X.SALDO) AS VL_CTA,"
            " CASE WHEN X.SALDO < 0 THEN CASE WHEN X.SINTETICA = 1 THEN 'P' ELSE 'R' END"
            "  ELSE CASE WHEN X.SINTETICA = 1 THEN 'N' ELSE 'D' END END AS IND_VL,"
            " ' ' AS NOTA_EXP_REF, '#FIM#' AS FIM FROM ("
            " SELECT TRIM(C.CLASSIFICACAO) AS COD_AGL, KELMA_FIS.PKG_CONTA_CONTABIL.NIVEL(C.CLASSIFICACAO) AS NIVEL_AGL,"
            "  TRIM(C.DESCRICAO) AS DESCR_COD_AGL, KELMA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) AS SINTETICA,"
            "  {ABERTURA:3|C.CODIGO_CONTA_CONTABIL|:DATA_FINAL}"
            "  + (SELECT COALESCE(SUM(CASE WHEN I.TIPO = 'D' THEN I.VALOR ELSE -I.VALOR END), 0)"
            "   FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I"
            "   JOIN KELMA_FIS.LANCAMENTO_CONTABIL L ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL"
            "   WHERE I.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA"
            "   AND L.DATA = :DATA_ENCERRAMENTO AND COALESCE(L.ORIGEM, 0) <> 9) AS SALDO"
            " FROM KELMA_FIS.CONTA_CONTABIL C"
            " LEFT JOIN KELMA_FIS.CONTA_CONTABIL P ON P.CODIGO_CONTA_CONTABIL = C.SEQUENCIAL_PAI"
            " WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA AND C.GRUPO_CONTAS = 4 AND C.ATIVA = 1 AND {PAI_OK}"
            " AND EXISTS (SELECT 1 FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I"
            "  JOIN KELMA_FIS.LANCAMENTO_CONTABIL L ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL"
            "  WHERE I.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA"
            "  AND L.ORIGEM = 9 AND L.DATA = :DATA_ENCERRAMENTO)"
            ") X ORDER BY X.COD_AGL");
        // The amounts listed for 9.00 have no J150 entry, yet this statement returns its amount in
        // VL_CTA, so the column is entered here. The older layouts keep both.
        l.montantes["J150"] = {QStringLiteral("VL_CTA")};
        // The statement above has no columns for VL_CTA_ULT_DRE and IND_VL_ULT_DRE, so both take a
        // fixed space.
        defineCampos(l, QStringLiteral("J150"),
                     {"REG", "COD_AGL", "NIVEL_AGL", "DESCR_COD_AGL", "VL_CTA", "IND_VL", "VL_CTA_ULT_DRE=' '",
                      "IND_VL_ULT_DRE=' '", "NOTA_EXP_REF"});
        defineCampos(l, QStringLiteral("J801"), {"REG", "TIPO_DOC", "DESC_RTF", "HASH_RTF", "ARQ_RTF", "IND_FIM_RTF"});
        // The attorney's and the term's qualification by its code, not by its key.
        troca(l, QStringLiteral("J930"), QStringLiteral("Q.ID_ECF_COD_QUALIFICACAO = AC.ID_ECF_PROC_COD_QUALIFICACAO"),
              QStringLiteral("Q.CODIGO = AC.ECF_PROCURADOR_COD_QUALIF"));
        troca(l, QStringLiteral("J930"), QStringLiteral("Q.ID_ECF_COD_QUALIFICACAO = AC.ID_ECD_RESP_TERMO_COD_QUALIF"),
              QStringLiteral("Q.CODIGO = AC.ECD_RESP_TERMO_COD_QUALIF"));
        return l;
    }();
    return layout;
}

const LayoutEcd& LayoutEcd::versao500()
{
    static const LayoutEcd layout = [] {
        LayoutEcd l = versao600();
        numera(l, "5.00");
        semRegistros(l, {"K001", "K030", "K100", "K200", "K210", "K300", "K310", "K315", "K990"});
        // The end date no longer depends on the special situation. A closing with situation 1 and
        // a date for it gave that date up to here; now DATA_FINAL is used in each case. The alias
        // DT_FIM has to stay, because the field list below reads it.
        troca(l, QStringLiteral("0000"),
              QStringLiteral("CASE WHEN COALESCE(AC.ECF_SIT_ESPECIAL, 0) NOT IN (1, 2, 3, 4, 5, 6) OR AC.ECD_DATA_SIT_ESP IS NULL"
                             "  THEN {DDMMYYYY:AC.DATA_FINAL} ELSE {DDMMYYYY:AC.ECD_DATA_SIT_ESP} END AS DT_FIM"),
              QStringLiteral("{DDMMYYYY:AC.DATA_FINAL} AS DT_FIM"));
        // IND_SIT_ESP, IND_SIT_INI_PER and IND_ESC_CONS become fixed texts, so whatever the
        // statement returns for them is not used.
        defineCampos(l, QStringLiteral("0000"),
                     {"REG", "LECD", "DT_INI", "DT_FIN=DT_FIM", "NOME", "CNPJ", "UF", "IE", "COD_MUN", "IM", "IND_SIT_ESP=' '",
                      "IND_SIT_INI_PER='0'", "IND_NIRE", "IND_FIN_ESC", "COD_HASH_SUB", "IND_GRANDE_PORTE=IND_EMP_GRD_PRT",
                      "TIP_ECD", "COD_SCP", "IDENT_MF", "IND_ESC_CONS='N'"});
        // I050: the company's accounts with movement, nothing else.
        troca(l, QStringLiteral("I050"),
              QStringLiteral(" OR CM.CODIGO_CONTA_CONTABIL IN (SELECT V.CONTRA_PARTIDA FROM KELMA_FIS.ECD_VALOR_ELIMINADO V"
                             "  WHERE V.ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL)"),
              QString());
        // AND binds tighter than OR, so the added 1 = 0 switches off just this alternative and
        // leaves the others in force. The inner SELECT can stay as it is, which avoids having to
        // match its closing parentheses.
        troca(l, QStringLiteral("I050"), QStringLiteral("  OR C.CODIGO_CONTA_CONTABIL IN (SELECT CC.CODIGO_CONTA_CONTABIL"),
              QStringLiteral("  OR 1 = 0 AND C.CODIGO_CONTA_CONTABIL IN (SELECT CC.CODIGO_CONTA_CONTABIL"));
        troca(l, QStringLiteral("I050"), QStringLiteral("  OR (TRIM(C.CLASSIFICACAO) IN (SELECT K.CARACTER"),
              QStringLiteral("  OR 1 = 0 AND (TRIM(C.CLASSIFICACAO) IN (SELECT K.CARACTER"));
        // These are copies of the lists set in 6.00; at throws if a record has none. removeAll
        // compares whole specifications, so it finds NOTA_EXP_REF only because that entry has no
        // equals sign.
        QStringList j100 = l.campos.at(QStringLiteral("J100")), j150 = l.campos.at(QStringLiteral("J150"));
        j100.removeAll(QStringLiteral("NOTA_EXP_REF"));
        j150.removeAll(QStringLiteral("NOTA_EXP_REF"));
        defineCampos(l, QStringLiteral("J100"), j100);
        defineCampos(l, QStringLiteral("J150"), j150);
        return l;
    }();
    return layout;
}

const LayoutEcd& LayoutEcd::versao400()
{
    static const LayoutEcd layout = [] {
        LayoutEcd l = versao500();
        numera(l, "4.00");
        l.chaveApuracao = false;
        // On since 8.00 and off in this layout alone: 3.00 has to turn it on again.
        l.marcador9900 = false;
        l.exigeContador = ExigeContador::Sempre;
        l.instituicaoSem0007 = true;
        l.empresaAtualDireta = true;
        semRegistros(l, {"J801"});
        // The company of the form and the form's parameters: no closing is read.
        l.consultas["0000"] = QStringLiteral(
            "SELECT '0000' AS REG, 'LECD' AS LECD, :DT_INI_TEXTO AS DT_INI, :DT_FIN_TEXTO AS DT_FIN, E.RAZAO_SOCIAL AS NOME,"
            " TRIM(REPLACE(REPLACE(REPLACE(E.CGC, '.', ''), '-', ''), '/', '')) AS CNPJ, E.UF AS UF,"
            " TRIM(REPLACE(REPLACE(REPLACE(E.INSCRICAO_ESTADUAL, '.', ''), '-', ''), '/', '')) AS IE,"
            " TRIM({ZEROS:7|CAST(CID.CODIGO_MUNICIPIO_IBGE AS TEXT)}) AS COD_MUN, E.INSCRICAO_MUNICIPAL AS IM,"
            " ' ' AS IND_SIT_ESP, '0' AS IND_SIT_INI_PER, CASE WHEN E.NUMERO_REGISTRO IS NULL THEN 0 ELSE 1 END AS IND_NIRE,"
            " :IND_FIN_ESC AS IND_FIN_ESC, :COD_HASH_SUB AS COD_HASH_SUB,"
            " CASE WHEN :IND_FIN_ESC = '3' THEN E.NUMERO_REGISTRO END AS NIRE_SUBST,"
            " E.EMPRESA_GRANDE_PORTE AS IND_GRANDE_PORTE, :TIP_ECD AS TIP_ECD, :COD_SCP AS COD_SCP, 'N' AS IDENT_MF, '#FIM#' AS FIM"
            " FROM KELMA_FIS.EMPRESA E"
            " JOIN KELMA_FIN.CEP CEP ON CEP.CEP = E.CEP"
            " JOIN KELMA_FIN.CIDADE CID ON CID.ID_CIDADE = CEP.CODIGO_CIDADE"
            " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
        // The new statement names its columns like the fields, so no entry needs a source or a
        // fixed text. Its joins to the postal code and the city are inner ones: a company lacking
        // either gives no row. NIRE_SUBST has a value only when IND_FIN_ESC is 3.
        defineCampos(l, QStringLiteral("0000"),
                     {"REG", "LECD", "DT_INI", "DT_FIN", "NOME", "CNPJ", "UF", "IE", "COD_MUN", "IM", "IND_SIT_ESP",
                      "IND_SIT_INI_PER", "IND_NIRE", "IND_FIN_ESC", "COD_HASH_SUB", "NIRE_SUBST", "IND_GRANDE_PORTE", "TIP_ECD",
                      "COD_SCP", "IDENT_MF"});
        // The searched text is the one 7.00 wrote, so the two have to change together. The whole
        // institution code is written again: 10 stays 10 instead of becoming 1.
        troca(l, QStringLiteral("I051"), QStringLiteral("SUBSTR(R.COD_INSTITUICAO_RESPONSAVEL, 1, 1) AS COD_ENT_REF"),
              QStringLiteral("R.COD_INSTITUICAO_RESPONSAVEL AS COD_ENT_REF"));
        // The signers are the accountant and the director of the fiscal years of the period.
        const QString exercicios = QStringLiteral(
            " FROM KELMA_FIS.CONFIGURACAO_EXERCICIO CE WHERE CE.CODIGO_EMPRESA = :CODIGO_EMPRESA"
            " AND CE.DATA_INICIO BETWEEN :DATA_INICIAL AND :DATA_FINAL AND CE.DATA_FINAL BETWEEN :DATA_INICIAL AND :DATA_FINAL");
        // Both %1 marks take the same FROM and WHERE, so accountant and director come from the
        // same fiscal years, those that start and end within the period. UNION without ALL merges
        // equal rows: one accountant with the same data in two years gives one line. NUM_SEQ_CRC
        // joins three parts, as in SP/2020/12345, and is a space when one of them is missing.
        l.consultas["J930"] = QStringLiteral(
            "SELECT 'J930' AS REG, X.IDENT_NOM, X.IDENT_CPF, X.IDENT_QUALIF, X.COD_ASSIN, X.IND_CRC, X.EMAIL, X.FONE, X.UF_CRC,"
            " X.NUM_SEQ_CRC, X.DT_CRC, '#FIM#' AS FIM FROM ("
            " SELECT TRIM(CE.CONTADOR_NOME) AS IDENT_NOM, KELMA.SO_NUMERO(CE.CONTADOR_CPF) AS IDENT_CPF,"
            "  'Contabilista' AS IDENT_QUALIF, '900' AS COD_ASSIN, CE.CONTADOR_CRC AS IND_CRC, ' ' AS EMAIL, ' ' AS FONE,"
            "  CE.CONTADOR_UF AS UF_CRC,"
            "  CASE WHEN CE.CONTADOR_UF IS NULL OR CE.CONTADOR_ANO_CRC IS NULL OR CE.CONTADOR_CRC IS NULL THEN ' '"
            "  ELSE CE.CONTADOR_UF || '/' || CE.CONTADOR_ANO_CRC || '/' || CE.CONTADOR_CRC END AS NUM_SEQ_CRC,"
            "  {DDMMYYYY:CE.CONTADOR_DATA_VALID_CRC} AS DT_CRC"
            "%1 AND CE.CONTADOR_NOME IS NOT NULL"
            " UNION"
            " SELECT TRIM(CE.DIRETOR_NOME), KELMA.SO_NUMERO(CE.DIRETOR_CPF), 'Diretor', '203', NULL, ' ', ' ', NULL, ' ', NULL"
            "%1 AND CE.DIRETOR_NOME IS NOT NULL"
            ") X ORDER BY X.IDENT_NOM, X.IDENT_CPF, X.IDENT_QUALIF, X.COD_ASSIN, X.IND_CRC").arg(exercicios);
        // The names are the aliases of the outer SELECT. Inside the UNION the director's values
        // are matched by position, so a column added to one half needs its counterpart in the
        // other.
        defineCampos(l, QStringLiteral("J930"),
                     {"REG", "IDENT_NOM", "IDENT_CPF", "IDENT_QUALIF", "COD_ASSIN", "IND_CRC", "EMAIL", "FONE", "UF_CRC",
                      "NUM_SEQ_CRC", "DT_CRC"});
        return l;
    }();
    return layout;
}

const LayoutEcd& LayoutEcd::versao300()
{
    static const LayoutEcd layout = [] {
        LayoutEcd l = versao400();
        numera(l, "3.00");
        // The copy of 4.00 arrives with this off, so it must be set again; 1.00 then inherits it.
        l.marcador9900 = true;
        QStringList c0000 = l.campos.at(QStringLiteral("0000"));
        c0000.removeAll(QStringLiteral("IDENT_MF"));
        defineCampos(l, QStringLiteral("0000"), c0000);
        // Drops the two fixed fields after IND_VL. The statement inherited from 6.00 is unchanged
        // and its remaining column is simply not named.
        defineCampos(l, QStringLiteral("J150"), {"REG", "COD_AGL", "NIVEL_AGL", "DESCR_COD_AGL", "VL_CTA", "IND_VL"});
        return l;
    }();
    return layout;
}

const LayoutEcd& LayoutEcd::versao100()
{
    static const LayoutEcd layout = [] {
        LayoutEcd l = versao300();
        numera(l, "1.00");
        l.guardaPeriodo = GuardaPeriodo::Nenhuma;
        l.exigeContador = ExigeContador::ResumidoOuBalancetes;
        l.erroSemCabecalho = true;
        l.progressoComReticencias = true;
        // The list ends at IND_SIT_ESP, whose fixed 0 takes the place of the space the inherited
        // statement selects. The columns for the later fields are still returned but not named
        // here.
        defineCampos(l, QStringLiteral("0000"),
                     {"REG", "LECD", "DT_INI", "DT_FIN", "NOME", "CNPJ", "UF", "IE", "COD_MUN", "IM", "IND_SIT_ESP='0'"});
        // No newer layout gives I030 a field list of its own, so campos.at would throw here;
        // nomesCampos falls back to the names in the size table.
        QStringList i030 = l.nomesCampos(QStringLiteral("I030"));
        i030.removeAll(QStringLiteral("DT_EX_SOCIAL"));
        defineCampos(l, QStringLiteral("I030"), i030);
        // The reference plan now comes from the account row itself instead of the function that
        // also takes the start date. The inner SELECT has its own alias, CR, so that it can be
        // tied to the outer account X.
        troca(l, QStringLiteral("I050"),
              QStringLiteral("KELMA_FIS.PKG_CONTA_CONTABIL.PLANO_CONTABIL_REFERENCIAL(X.CODIGO_CONTA_CONTABIL, :DATA_INICIAL)"),
              QStringLiteral("(SELECT CR.ID_PLANO_CONTAS_REFERENCIAL FROM KELMA_FIS.CONTA_CONTABIL CR"
                             " WHERE CR.CODIGO_CONTA_CONTABIL = X.CODIGO_CONTA_CONTABIL)"));
        // A cost object created after the file's end dates from the file's start, as an account
        // of I050 does: the validator refuses an alteration after the end.
        troca(l, QStringLiteral("I100"), QStringLiteral(":DT_INI_TEXTO AS DT_ALT"),
              QStringLiteral("CASE WHEN O.DATA_CRIACAO IS NULL OR O.DATA_CRIACAO > :DATA_FINAL THEN :DT_INI_TEXTO"
                             " ELSE {DDMMYYYY:O.DATA_CRIACAO} END AS DT_ALT"));
        // Without the opening balance and its indicator the list ends at IND_DC_BAL. Removing them
        // from the inherited list keeps the order of the other fields.
        QStringList j100 = l.campos.at(QStringLiteral("J100"));
        j100.removeAll(QStringLiteral("VL_CTA_INI"));
        j100.removeAll(QStringLiteral("IND_DC_BAL_INI"));
        defineCampos(l, QStringLiteral("J100"), j100);
        // Stops at IND_CRC; the five contact and registration fields that 4.00 lists after it are
        // left out, while its statement goes on selecting them.
        defineCampos(l, QStringLiteral("J930"), {"REG", "IDENT_NOM", "IDENT_CPF", "IDENT_QUALIF", "COD_ASSIN", "IND_CRC"});
        return l;
    }();
    return layout;
}

} // namespace ecd
