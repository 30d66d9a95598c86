// The demo's open closing: parameters, partners, and LALUR/LACS/L210 lines with
// accounts, journal links and Part B postings, so that the ECF has a block M.
#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "platform/suite/Demo.h"
#include "platform/suite/DemoInterno.h"
#include "platform/suite/Rotinas.h"

namespace suite::demo {

namespace {

const QDate INICIO(Demo::ANO, 1, 1);
const QDate FIM(Demo::ANO, 12, 31);

// Signed (debit-positive) movement of the accounts in the year, closing entries left out.
qint64 movimento(const QVector<qint64>& contas)
{
    qint64 total = 0;
    db::Query q(QStringLiteral(
        "SELECT COALESCE(SUM(CASE WHEN I.TIPO = 'C' THEN -I.VALOR ELSE I.VALOR END), 0) "
        "FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I JOIN KELMA_FIS.LANCAMENTO_CONTABIL L "
        "ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL "
        "WHERE I.CODIGO_CONTA_CONTABIL = :c AND L.DATA BETWEEN :ini AND :fim AND COALESCE(L.ORIGEM, 0) <> 9"));
    for (qint64 c : contas) {
        q.bindInteiro(QStringLiteral("c"), c);
        q.bindData(QStringLiteral("ini"), INICIO);
        q.bindData(QStringLiteral("fim"), FIM);
        q.abre();
        total += q.inteiro(0);
    }
    return total;
}

qint64 linha(const QString& livro, qint64 ap, const QString& codigo)
{
    db::Query q(QStringLiteral("SELECT A.ID_APURACAO_%1 FROM KELMA_FIS.APURACAO_%1 A JOIN KELMA_FIS.TIPO_LANCAMENTO_%1 T "
                               "ON T.ID_TIPO_LANCAMENTO_%1 = A.ID_TIPO_LANCAMENTO_%1 "
                               "WHERE A.ID_APURACAO_CONTABIL = :ap AND T.CODIGO_LANCAMENTO = :c").arg(livro));
    q.bindInteiro(QStringLiteral("ap"), ap);
    q.bindTexto(QStringLiteral("c"), codigo);
    q.abre();
    return q.inteiro(0);
}

void valor(const QString& livro, qint64 ap, const QString& codigo, qint64 centavos, const QString& historico = {})
{
    db::Query q(QStringLiteral("UPDATE KELMA_FIS.APURACAO_%1 SET VALOR = :v, HISTORICO = :h WHERE ID_APURACAO_%1 = :id")
                    .arg(livro));
    if (livro == QStringLiteral("L210"))
        q.sql(QStringLiteral("UPDATE KELMA_FIS.APURACAO_L210 SET VALOR = :v WHERE ID_APURACAO_L210 = :id"));
    q.bindInteiro(QStringLiteral("v"), centavos);
    q.bindTexto(QStringLiteral("h"), historico);
    q.bindInteiro(QStringLiteral("id"), linha(livro, ap, codigo));
    q.executa();
}

// Account row of a line (M310/M360) with the journal entries behind it (M312/M362).
void contaDaLinha(const QString& livro, qint64 ap, const QString& codigo, qint64 conta, qint64 movimentoConta)
{
    const qint64 id = db::proximoValorSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_%1_CONTAS").arg(livro));
    db::Query ins(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_%1_CONTAS (ID_APURACAO_%1_CONTAS, ID_APURACAO_%1, "
                                 "CODIGO_CONTA_CONTABIL, VALOR, TIPO) VALUES (:id, :l, :c, :v, :t)").arg(livro));
    ins.bindInteiro(QStringLiteral("id"), id);
    ins.bindInteiro(QStringLiteral("l"), linha(livro, ap, codigo));
    ins.bindInteiro(QStringLiteral("c"), conta);
    ins.bindInteiro(QStringLiteral("v"), movimentoConta < 0 ? -movimentoConta : movimentoConta);
    ins.bindTexto(QStringLiteral("t"), movimentoConta < 0 ? QStringLiteral("C") : QStringLiteral("D"));
    ins.executa();
    db::Query entradas(QStringLiteral(
        "SELECT L.ID_LANCAMENTO_CONTABIL FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I JOIN KELMA_FIS.LANCAMENTO_CONTABIL L "
        "ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL WHERE I.CODIGO_CONTA_CONTABIL = :c "
        "AND L.DATA BETWEEN :ini AND :fim AND COALESCE(L.ORIGEM, 0) <> 9 ORDER BY I.ID_ITEM_LANCAMENTO"));
    entradas.bindInteiro(QStringLiteral("c"), conta);
    entradas.bindData(QStringLiteral("ini"), INICIO);
    entradas.bindData(QStringLiteral("fim"), FIM);
    QVector<qint64> numeros;
    for (entradas.abre(); !entradas.eof(); entradas.proximo()) numeros.append(entradas.inteiro(0));
    db::Query link(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_%1_LANCAMENTOS (ID_APURACAO_%1_LANCAMENTOS, "
                                  "ID_APURACAO_%1_CONTAS, NUMERO_LANCAMENTO) VALUES (:id, :c, :n)").arg(livro));
    for (qint64 n : numeros) {
        link.bindInteiro(QStringLiteral("id"),
                         db::proximoValorSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_%1_LANCAMENTOS").arg(livro)));
        link.bindInteiro(QStringLiteral("c"), id);
        link.bindInteiro(QStringLiteral("n"), n);
        link.executa();
    }
}

// A Part B account of the closing with one posting from a line (M010 and M305/M355).
void parteB(const QString& livro, qint64 ap, const QString& codigo, qint64 centavos)
{
    const bool lalur = livro == QStringLiteral("LALUR");
    const qint64 conta = db::proximoValorSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_LALUR_CONTAS"));
    db::Query ins(QStringLiteral(
        "INSERT INTO KELMA_FIS.APURACAO_LALUR_CONTAS_PARTEB (ID_LALUR_CONTAS_PARTEB, ID_APURACAO_CONTABIL, CODIGO_CONTA, "
        "DESCRICAO, DATA_CRIACAO, ID_APURACAO_LALUR_TABELA_RFB, SALDO_INICIAL, TIPO, TIPO_TRIBUTO) "
        "VALUES (:id, :ap, :cod, :d, :criacao, 5, :saldo, 'D', :trib)"));
    ins.bindInteiro(QStringLiteral("id"), conta);
    ins.bindInteiro(QStringLiteral("ap"), ap);
    ins.bindTexto(QStringLiteral("cod"), lalur ? QStringLiteral("PB-IRPJ-01") : QStringLiteral("PB-CSLL-01"));
    ins.bindTexto(QStringLiteral("d"), QStringLiteral("PROVISÕES TEMPORARIAMENTE INDEDUTÍVEIS"));
    ins.bindData(QStringLiteral("criacao"), QDate(Demo::ANO - 1, 12, 31));
    ins.bindInteiro(QStringLiteral("saldo"), centavos * 3);
    ins.bindTexto(QStringLiteral("trib"), lalur ? QStringLiteral("I") : QStringLiteral("C"));
    ins.executa();
    db::Query lanc(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_%1_LANC_PARTEB (ID_APURACAO_%1_LANC_PARTEB, "
                                  "ID_APURACAO_%1, %2, VALOR, TIPO) VALUES (:id, :l, :c, :v, 'C')")
                       .arg(livro, lalur ? QStringLiteral("ID_APURACAO_LALUR_C_PARTEB")
                                         : QStringLiteral("ID_APURACAO_LACS_CONTAS_PARTEB")));
    lanc.bindInteiro(QStringLiteral("id"),
                     db::proximoValorSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_%1_LANC_PARTEB").arg(livro)));
    lanc.bindInteiro(QStringLiteral("l"), linha(livro, ap, codigo));
    lanc.bindInteiro(QStringLiteral("c"), conta);
    lanc.bindInteiro(QStringLiteral("v"), centavos);
    lanc.executa();
}

} // namespace

qint64 criaApuracao(const Plano& plano, qint64 empresa)
{
    const qint64 ap = db::proximoValorSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_CONTABIL"));
    db::Query ins(QStringLiteral(
        "INSERT INTO KELMA_FIS.APURACAO_CONTABIL (ID_APURACAO_CONTABIL, CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, "
        "DESCRICAO, USUARIO_CRIACAO, DATA_CRIACAO, ECF_SIT_ESPECIAL, ECF_IND_SIT_INI_PER, ECF_RETIFICADORA, ECF_ECD_TIPO, "
        "ECF_OPT_REFIS, ECF_OPT_PAES, ECF_FORMA_TRIBUTACAO, ECF_FORMA_APURACAO, ECF_COD_QUALIF_PJ, ECF_FORMA_TRIB_PER, "
        "ECF_MES_BAL_RED, ECF_TIP_ESC_PRE, ECF_OPT_EXT_RTT, ECF_IND_AVAL_ESTOQ, ECF_IND_REC_RECEITA, ECF_IND_ALIQ_CSLL, "
        "ECF_IND_ADM_FUN_CLU, ECF_IND_PART_CONS, ECF_IND_OP_EXT, ECF_IND_OP_VINC, ECF_IND_PJ_ENQUAD, ECF_IND_PART_EXT, "
        "ECF_IND_ATIV_RURAL, ECF_IND_LUC_EXP, ECF_IND_RED_ISEN, ECF_IND_FIN, ECF_IND_DOA_ELEIT, ECF_IND_PART_COLIG, "
        "ECF_IND_VEND_EXP, ECF_IND_REC_EXT, ECF_IND_ATIV_EXT, ECF_IND_COM_EXP, ECF_IND_PGTO_EXT, ECF_IND_ECOM_TI, "
        "ECF_IND_ROY_REC, ECF_IND_ROY_PAG, ECF_IND_REND_SERV, ECF_IND_PGTO_REM, ECF_IND_INOV_TEC, ECF_IND_CAP_INF, "
        "ECF_IND_PJ_HAB, ECF_IND_POLO_AM, ECF_IND_ZON_EXP, ECF_IND_AREA_COM, ECF_IND_DEREX, ECF_IND_PAIS_A_PAIS, "
        "ECF_IND_PR_TRANSF, IND_REPES, IND_RECAP, IND_PADIS, IND_REIDI, IND_RECINE, IND_RETID, IND_OUTROS, "
        "IND_OLEO_BUNKER, IND_REPORTO, IND_RET_II, IND_RET_PMCMV, IND_RET_EEI, IND_EBAS, IND_REPETRO_INDUSTRIALIZACAO, "
        "IND_REPETRO_NACIONAL, IND_REPETRO_PERMANENTE, IND_REPETRO_TEMPORARIO, ECF_CONTADOR_NOME, ECF_CONTADOR_CNPJ_CPF, "
        "ECF_CONTADOR_COD_QUALIF, ID_ECF_COD_QUALIFICACAO, ECF_CONTADOR_CRC, ECF_CONTADOR_CRC_UF, ECF_CONTADOR_CRC_DATA, "
        "ECF_CONTADOR_EMAIL, ECF_CONTADOR_FONE, ECF_CONTADOR_RESP_LEGAL, ECF_PROCURADOR_NOME, ECF_PROCURADOR_CNPJ_CPF, "
        "ECF_PROCURADOR_COD_QUALIF, ID_ECF_PROC_COD_QUALIFICACAO, ECF_PROCURADOR_EMAIL, ECF_PROCURADOR_FONE, "
        "ECF_PROCURADOR_RESP_LEGAL, ECD_FINALIDADE_ESCRITURACAO, INDICADOR_MODALIDADE_ECD, "
        "INDICADOR_MUDANCA_PLANO_CONTAS, ESCRITURACAO_CONSOLIDADA) VALUES (:ap, :e, :ini, :fim, :desc, 'KELMA', :criacao, "
        "0, 0, 'N', 0, 'N', 'N', 1, 'A', '01', 'R', 'E', 'C', 'N', 1, 2, '1', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', "
        "'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', "
        "'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', "
        "'Maria Contadora da Silva', '12345678909', 900, 900, '1SP123456', 'SP', :crc, 'contabilidade@exemplo.com.br', "
        "'1133334444', 'N', 'João Diretor Pereira', '98765432100', 309, 309, 'diretoria@exemplo.com.br', '1133335555', "
        "'S', 0, 0, 0, 0)"));
    ins.bindInteiro(QStringLiteral("ap"), ap);
    ins.bindInteiro(QStringLiteral("e"), empresa);
    ins.bindData(QStringLiteral("ini"), INICIO);
    ins.bindData(QStringLiteral("fim"), FIM);
    ins.bindTexto(QStringLiteral("desc"), QStringLiteral("Apuração %1").arg(Demo::ANO));
    ins.bindData(QStringLiteral("criacao"), QDate(Demo::ANO + 1, 2, 1));
    ins.bindData(QStringLiteral("crc"), QDate(Demo::ANO + 1, 12, 31));
    ins.executa();

    struct Socio { const char* qualif; const char* ind; const char* doc; const char* nome; int perc; };
    for (const Socio& s : {Socio{"05", "PF", "12345678909", "Ana Sócia Exemplo", 60},
                           Socio{"06", "PJ", "98765432000198", "Exemplo Participações S.A.", 40}}) {
        db::Query q(QStringLiteral(
            "INSERT INTO KELMA_FIS.APURACAO_CONTABIL_SOCIOS (ID_APURACAO_CONTABIL_SOCIOS, ID_APURACAO_CONTABIL, DT_ALT_SOC, "
            "ID_PAIS, IND_QUALIF, CPF_CNPJ, NOM_EMP, QUALIF, PERC_CAP_TOT, PERC_CAP_VOT, VL_REM_TRAB, VL_LUC_DIV, "
            "VL_JUR_CAP, VL_DEM_REND, VL_IR_RET) VALUES (:id, :ap, :alt, 1, :ind, :doc, :nome, :q, :p, :p, 0, :div, 0, 0, 0)"));
        q.bindInteiro(QStringLiteral("id"), db::proximoValorSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_CONTABIL_SOCIOS")));
        q.bindInteiro(QStringLiteral("ap"), ap);
        q.bindData(QStringLiteral("alt"), QDate(2010, 1, 4));
        q.bindTexto(QStringLiteral("ind"), QString::fromLatin1(s.ind));
        q.bindTexto(QStringLiteral("doc"), QString::fromLatin1(s.doc));
        q.bindTexto(QStringLiteral("nome"), QString::fromUtf8(s.nome));
        q.bindTexto(QStringLiteral("q"), QString::fromLatin1(s.qualif));
        q.bindInteiro(QStringLiteral("p"), s.perc);
        q.bindInteiro(QStringLiteral("div"), qint64(s.perc) * 100000 * 100);
        q.executa();
    }

    Rotinas::inserePeriodosLalur(ap, false, INICIO);
    Rotinas::inserePeriodosLacs(ap, false, INICIO);
    Rotinas::inserePeriodosL210(ap, false, INICIO);

    const auto conta = [&](const char* papel) { return plano.conta.value(QString::fromLatin1(papel)); };
    QVector<qint64> antesDosTributos;
    for (qint64 c : plano.resultado)
        if (c != conta("csll") && c != conta("irpj")) antesDosTributos.append(c);
    const qint64 lucroAntesCsll = -movimento(antesDosTributos);
    const qint64 csll = movimento({conta("csll")});
    const qint64 multas = movimento({conta("multas")});
    const qint64 reversao = qMax<qint64>(100, lucroAntesCsll / 50);
    for (const QString& livro : {QStringLiteral("LALUR"), QStringLiteral("LACS")}) {
        const bool lalur = livro == QStringLiteral("LALUR");
        const qint64 l2 = lalur ? lucroAntesCsll - csll : lucroAntesCsll;
        const qint64 adicoes = multas + (lalur ? csll : 0);
        const qint64 l169 = l2 + adicoes - reversao;
        valor(livro, ap, QStringLiteral("2"), l2);
        if (lalur) valor(livro, ap, QStringLiteral("9"), csll);
        valor(livro, ap, QStringLiteral("7"), multas, QStringLiteral("Multas por infrações fiscais do ano"));
        contaDaLinha(livro, ap, QStringLiteral("7"), conta("multas"), multas);
        valor(livro, ap, QStringLiteral("95"), reversao, QStringLiteral("Reversão de provisões indedutíveis"));
        parteB(livro, ap, QStringLiteral("95"), reversao);
        valor(livro, ap, QStringLiteral("93"), adicoes);
        valor(livro, ap, QStringLiteral("168"), reversao);
        valor(livro, ap, QStringLiteral("169"), l169);
        valor(livro, ap, QStringLiteral("171"), l169);
        valor(livro, ap, QStringLiteral("175"), l169);
    }
    // Cost of goods sold: opening stock plus purchases less closing stock.
    db::Query estoque(QStringLiteral(
        "SELECT KELMA_FIS.PKG_CONTA_CONTABIL.SALDO_ANTERIOR(:c, :ini, NULL, NULL, NULL, NULL), "
        "KELMA_FIS.PKG_CONTA_CONTABIL.SALDO_ATUAL(:c, :fim, NULL, NULL, NULL, NULL) FROM DUAL"));
    estoque.bindInteiro(QStringLiteral("c"), conta("estoque"));
    estoque.bindData(QStringLiteral("ini"), INICIO);
    estoque.bindData(QStringLiteral("fim"), FIM);
    estoque.abre();
    const qint64 inicial = estoque.inteiro(0), final = estoque.inteiro(1);
    const qint64 cmv = movimento({conta("cmv")});
    valor(QStringLiteral("L210"), ap, QStringLiteral("71"), inicial);
    valor(QStringLiteral("L210"), ap, QStringLiteral("72"), cmv + final - inicial);
    valor(QStringLiteral("L210"), ap, QStringLiteral("94"), final);
    valor(QStringLiteral("L210"), ap, QStringLiteral("98"), cmv);
    valor(QStringLiteral("L210"), ap, QStringLiteral("99"), cmv);
    return ap;
}

} // namespace suite::demo
