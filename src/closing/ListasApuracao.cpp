/*
 * Builds the SQL text of the lookup lists and runs none of it; the caller opens each statement and
 * binds :VERSAO where it appears. Most lists read a view of KELMA_FIS through one of three
 * helpers, while the reasons and the referential charts are fixed texts turned into SELECTs from
 * DUAL. The helpers paste their arguments into the SQL, so they are to be given constants only.
 */
#include "closing/ListasApuracao.h"

#include <QStringList>

namespace closing {

namespace {

QString situacaoAnterior(const char* codigo, const char* visao)
{
    // The layout is compared as text, which works because it is padded with zeros to four digits:
    // '0010' >= '0007' holds as it does for the numbers. Only the row with the given code changes
    // its wording; an earlier or null :VERSAO gives the usual description.
    return QStringLiteral("SELECT CODIGO, CASE WHEN :VERSAO >= '0007' AND CODIGO = '%1' THEN CODIGO || ' - ' || DESCRICAO_VERSAO_0007 "
                          "ELSE CODIGO || ' - ' || DESCRICAO END AS DESCRICAO FROM KELMA_FIS.%2 ORDER BY CODIGO")
        .arg(QLatin1String(codigo), QLatin1String(visao));
}

QString codigoDescricao(const char* visao)
{
    return QStringLiteral("SELECT CODIGO, DESCRICAO, CODIGO || ' - ' || DESCRICAO AS CODIGO_DESC FROM KELMA_FIS.%1 ORDER BY CODIGO")
        .arg(QLatin1String(visao));
}

QString qualificacao(const char* condicao)
{
    // The condition is the operator itself, IN or NOT IN, so the two lists that use it share no
    // code and together cover the view's non-null codes.
    return QStringLiteral("SELECT CODIGO, DESCRICAO, CODIGO || ' - ' || DESCRICAO AS CODIGO_DESC, ID_ECF_COD_QUALIFICACAO "
                          "FROM KELMA_FIS.V_ECF_COD_QUALIFICACAO WHERE CODIGO %1 (910, 920) ORDER BY CODIGO")
        .arg(QLatin1String(condicao));
}

} // namespace

QString ListasApuracao::indicadorSituacaoEspecial() { return situacaoAnterior("7", "V_ECF_IND_SITUACAO_ESPECIAL"); }
QString ListasApuracao::indicadorInicioPeriodo() { return situacaoAnterior("3", "V_ECF_IND_INICIO_PERIODO"); }

QString ListasApuracao::tipoEcf() { return codigoDescricao("V_ECF_IND_TIPO_ECF"); }
QString ListasApuracao::formaTributacao() { return codigoDescricao("V_ECF_FORMA_TRIBUTACAO"); }
QString ListasApuracao::formaTributacaoPeriodo() { return codigoDescricao("V_ECF_FORMA_TRIBUTACAO_PERIODO"); }
QString ListasApuracao::qualificacaoPessoaJuridica() { return codigoDescricao("V_ECF_QUALIFICACAO_PJ"); }
QString ListasApuracao::formaApuracaoEstimativaMensal() { return codigoDescricao("V_ECF_FORMA_APUR_ESTIMA_MENSAL"); }
QString ListasApuracao::patrimonioRemanescente() { return codigoDescricao("V_ECF_ESCRITURACAO"); }
QString ListasApuracao::codigoQualificacao() { return codigoDescricao("V_ECF_COD_QUALIFICACAO"); }
QString ListasApuracao::avaliacaoEstoque() { return codigoDescricao("V_ECF_AVALIACAO_ESTOQUE"); }
QString ListasApuracao::reconhecimentoReceita() { return codigoDescricao("V_ECF_IND_REC_RECEITA"); }

QString ListasApuracao::qualificacaoSignatario() { return qualificacao("NOT IN"); }
QString ListasApuracao::qualificacaoResponsavelTermo() { return qualificacao("IN"); }

QString ListasApuracao::ufs() { return QStringLiteral("SELECT UF FROM KELMA_MAT.ESTADO E WHERE E.UF <> 'EX' ORDER BY UF"); }

QString ListasApuracao::motivosSubstituicao()
{
    // Each text must start with its three-character code, since the code is cut from it below:
    // "099 Outros" gives the code 099 and the whole text as description. An apostrophe in a text
    // would end the SQL literal.
    const QStringList motivos{"001 Mudanças de saldos das contas", "002 Alteração de assinatura",
                              "003 Alteração de demonstrações contábeis", "004 Alteração da forma de escrituração contábil",
                              "005 Alteração do número do livro", "099 Outros"};
    QStringList partes;
    for (const QString& m : motivos)
        partes << QStringLiteral("SELECT '%1' AS CODIGO_MOTIVO, '%2' AS DESCRICAO FROM DUAL").arg(m.left(3), m);
    return partes.join(QStringLiteral(" UNION ALL "));
}

QString ListasApuracao::planosReferenciais()
{
    // The position in this list is the code, from 1 to 10, so a new chart belongs at the end;
    // inserting one earlier would renumber those after it.
    const QStringList planos{"PJ em Geral - Lucro Real", "PJ em Geral - Lucro Presumido", "Financeiras - Lucro Real",
                             "Seguradoras - Lucro Real", "Imunes e Isentas em Geral", "Imunes e Isentas - Financeiras",
                             "Imunes e Isentas - Seguradoras", "Entidades Fechadas de Previdência Complementar",
                             "Partidos Políticos", "Financeiras - Lucro Presumido"};
    // The first SELECT of the union names the columns for all the others, and its ORDEM of 0 keeps
    // the blank line on top.
    QStringList partes{
        QStringLiteral("SELECT CAST(NULL AS VARCHAR(2)) AS CODIGO, CAST(NULL AS VARCHAR(60)) AS DESCRICAO, 0 AS ORDEM FROM DUAL")};
    // The first arg fills both places of %1, as text for the code and as a number for ORDEM: i = 0
    // gives '1', 'PJ em Geral - Lucro Real', 1.
    for (int i = 0; i < planos.size(); ++i) partes << QStringLiteral("SELECT '%1', '%2', %1 FROM DUAL").arg(i + 1).arg(planos[i]);
    // Sorting by the number puts '10' after '9'; sorted as text it would follow '1'.
    return QStringLiteral("SELECT CODIGO, DESCRICAO FROM (%1) P ORDER BY ORDEM").arg(partes.join(QStringLiteral(" UNION ALL ")));
}

} // namespace closing
