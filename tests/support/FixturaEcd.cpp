/*
 * Fills an empty schema with a small demonstration company: branches, chart of accounts, two years
 * of journal entries with their closings, daily balances and the 2023 apuração, whose key is
 * returned. The order matters, because later steps read what earlier ones wrote: items are derived
 * from the entries, closings from the items, and balances from both. Keys are mostly fixed or
 * computed, so the statements can refer to each other's rows by arithmetic. TornaConsolidada and
 * RefazSaldosDiarios work on data that is already there.
 */
#include "support/FixturaEcd.h"
#include "ecd/ApuracaoEcd.h"

#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

#include <QDate>
#include <QString>
#include <vector>

namespace ecd {

namespace {

// Prepares the statement, lets the callback bind its parameters and runs it. Statements without
// parameters leave the callback out; the empty std::function then tests as false and is not
// called.
void executa(const QString& sql, const std::function<void(db::Query&)>& liga = {})
{
    db::Query q(sql);
    if (liga) liga(q);
    q.executa();
}

// One account of the chart. A pai of 0 means a root, stored later as NULL. Accounts with grupo 4
// are the result accounts, which the closing brings back to zero.
struct Conta {
    qint64 id;
    const char* classificacao;
    const char* descricao;
    int grupo;
    qint64 pai;
};

// The chart: keys of analytic accounts are 100 and above, in a row, so the
// generated entries can pick them by arithmetic.
const std::vector<Conta>& plano()
{
    // Built once, on the first call, and shared by reference. Parents stand before their children,
    // so inserting in this order finds the parent row already there. New analytic accounts must
    // keep the keys in a row, and the constants below must follow.
    static const std::vector<Conta> contas{
        {1, "1", "ATIVO", 1, 0},
        {2, "1.1", "ATIVO CIRCULANTE", 1, 1},
        {3, "1.2", "ATIVO NÃO CIRCULANTE", 1, 1},
        {4, "2", "PASSIVO", 2, 0},
        {5, "2.1", "PASSIVO CIRCULANTE", 2, 4},
        {6, "2.3", "PATRIMÔNIO LÍQUIDO", 3, 4},
        {7, "3", "RESULTADO", 4, 0},
        {8, "3.1", "RECEITAS", 4, 7},
        {9, "3.2", "CUSTOS E DESPESAS", 4, 7},
        {100, "1.1.01", "CAIXA", 1, 2},
        {101, "1.1.02", "BANCOS CONTA MOVIMENTO", 1, 2},
        {102, "1.1.03", "CLIENTES", 1, 2},
        {103, "1.1.04", "ESTOQUES", 1, 2},
        {104, "1.2.01", "IMOBILIZADO", 1, 3},
        {105, "2.1.01", "FORNECEDORES", 2, 5},
        {106, "2.1.02", "IMPOSTOS A RECOLHER", 2, 5},
        {107, "2.1.03", "SALÁRIOS A PAGAR", 2, 5},
        {108, "3.1.01", "RECEITA DE VENDAS", 4, 8},
        {109, "3.1.02", "RECEITA DE SERVIÇOS", 4, 8},
        {110, "3.2.01", "CUSTO DAS MERCADORIAS", 4, 9},
        {111, "3.2.02", "DESPESAS ADMINISTRATIVAS", 4, 9},
        {112, "3.2.03", "DESPESAS FINANCEIRAS", 4, 9},
        {113, "2.3.01", "CAPITAL SOCIAL", 3, 6},
        {114, "2.3.02", "LUCROS ACUMULADOS", 3, 6},
    };
    return contas;
}

constexpr qint64 PRIMEIRA_ANALITICA = 100;
// Accounts 113 and 114 stay outside this range: they get no generated entries, and 114 moves just
// through the closings.
constexpr qint64 ANALITICAS_MOVIMENTO = 13; // 100 .. 112 take the generated entries
// Takes the other side of the closing entry, that is, the result of the period.
constexpr qint64 LUCROS_ACUMULADOS = 114;

// Writes the entry in three steps that must keep their order: the header, one item for each open
// result account, and the balancing item, which is summed from those just written. Item keys start
// at primeiroItem: the balancing item takes it as it is and the others add their account code, so
// they don't meet.
void criaEncerramento(qint64 idLancamento, qint64 primeiroItem, const QDate& data)
{
    // The closing entry of the year: every result account back to zero against retained earnings.
    executa(QStringLiteral(
                "INSERT INTO KELMA_FIS.LANCAMENTO_CONTABIL (ID_LANCAMENTO_CONTABIL, CODIGO_EMPRESA, DATA, ORIGEM,"
                " SEQUENCIAL_DIA, ID_HISTORICO, DOCUMENTO, COMPLEMENTO) VALUES (:id, 1, :data, 9, 999999, 3, 'ENC', NULL)"),
            [&](db::Query& q) {
                q.bindInteiro(QStringLiteral("id"), idLancamento);
                q.bindData(QStringLiteral("data"), data);
            });
    // Debits count as positive. An account with 500 in debits and 200 in credits stands at 300, so
    // it gets a credit of 300; a negative balance gets a debit. Accounts already at zero are left
    // out by HAVING. The sum runs over everything up to the date, earlier closings included, so
    // the years must be closed in order: the 2023 closing then finds just what 2023 added.
    executa(QStringLiteral(
                "INSERT INTO KELMA_FIS.ITEM_LANCAMENTO_CONTABIL (ID_ITEM_LANCAMENTO, ID_LANCAMENTO_CONTABIL,"
                " CODIGO_CONTA_CONTABIL, VALOR, TIPO, ID_FILIAL)"
                " SELECT :item + I.CODIGO_CONTA_CONTABIL, :id, I.CODIGO_CONTA_CONTABIL,"
                "  ABS(SUM(CASE WHEN I.TIPO = 'D' THEN I.VALOR ELSE -I.VALOR END)),"
                "  CASE WHEN SUM(CASE WHEN I.TIPO = 'D' THEN I.VALOR ELSE -I.VALOR END) > 0 THEN 'C' ELSE 'D' END, 0"
                " FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I"
                " JOIN KELMA_FIS.LANCAMENTO_CONTABIL L ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL"
                " JOIN KELMA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = I.CODIGO_CONTA_CONTABIL"
                " WHERE C.GRUPO_CONTAS = 4 AND L.DATA <= :data"
                " GROUP BY I.CODIGO_CONTA_CONTABIL HAVING SUM(CASE WHEN I.TIPO = 'D' THEN I.VALOR ELSE -I.VALOR END) <> 0"),
            [&](db::Query& q) {
                q.bindInteiro(QStringLiteral("item"), primeiroItem);
                q.bindInteiro(QStringLiteral("id"), idLancamento);
                q.bindData(QStringLiteral("data"), data);
            });
    // Sums the closing items themselves. With 1000 debited to revenue and 700 credited to costs, V
    // is 300 and retained earnings are credited with 300, which balances the entry. If no account
    // needed closing, the sum is null, the test S.V <> 0 is not true and no item is written.
    executa(QStringLiteral(
                "INSERT INTO KELMA_FIS.ITEM_LANCAMENTO_CONTABIL (ID_ITEM_LANCAMENTO, ID_LANCAMENTO_CONTABIL,"
                " CODIGO_CONTA_CONTABIL, VALOR, TIPO, ID_FILIAL)"
                " SELECT :item, :id, :conta, ABS(S.V), CASE WHEN S.V > 0 THEN 'C' ELSE 'D' END, 0 FROM"
                " (SELECT SUM(CASE WHEN I.TIPO = 'D' THEN I.VALOR ELSE -I.VALOR END) AS V"
                "  FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I WHERE I.ID_LANCAMENTO_CONTABIL = :id) S WHERE S.V <> 0"),
            [&](db::Query& q) {
                q.bindInteiro(QStringLiteral("item"), primeiroItem);
                // The statement uses :id twice, for the new item and for the filter; binding it by
                // name once serves both.
                q.bindInteiro(QStringLiteral("id"), idLancamento);
                q.bindInteiro(QStringLiteral("conta"), LUCROS_ACUMULADOS);
            });
}

} // namespace

// Returns the key of the 2023 apuração, creating the data first when company 1 is not there yet.
// The scale multiplies the number of journal entries and nothing else.
qint64 CriaDadosDemonstracao(int escala)
{
    {
        // Company 1 marks that the data exist. A further call adds nothing and looks up the
        // apuração instead, whatever scale it was given. The block ends this query before the
        // transaction begins.
        db::Query existe(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
        existe.abre();
        if (existe.inteiro(0) > 0) return ApuracaoDaEmpresa(1, QDate(2023, 1, 1));
    }
    if (escala < 1) throw db::Erro(QStringLiteral("A escala deve ser um número inteiro maior que zero."));
    // Everything from here to the confirmation at the end is one transaction, so the company that
    // marks the data as present is confirmed together with the rest.
    db::Transacao t;
    executa(QStringLiteral("INSERT INTO KELMA_FIN.CIDADE (ID_CIDADE, NOME, UF, CODIGO_MUNICIPIO_IBGE)"
                           " VALUES (1, 'SÃO PAULO', 'SP', 3550308)"));
    executa(QStringLiteral("INSERT INTO KELMA_FIN.CEP (CEP, CODIGO_CIDADE, LOGRADOURO) VALUES ('01001-000', 1, 'PRAÇA DA SÉ')"));
    // The country may already be in the table, so it is added just when its key is missing.
    executa(QStringLiteral("INSERT INTO KELMA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO, CODIGO_BACEN)"
                           " SELECT 1058, '105', 'BRASIL', 1058 FROM DUAL"
                           " WHERE NOT EXISTS (SELECT 1 FROM KELMA_FIS.PAIS WHERE ID_PAIS = 1058)"));
    // Code, name, tax number and state registration, in the order bound below. Companies 2 and 3
    // become the branches of company 1 in the next step.
    const char* const empresas[][4] = {
        {"1", "COMÉRCIO DEMONSTRAÇÃO LTDA", "12.345.678/0001-95", "111.222.333.444"},
        {"2", "COMÉRCIO DEMONSTRAÇÃO LTDA - FILIAL CAMPINAS", "12.345.678/0002-76", "222.333.444.555"},
        {"3", "COMÉRCIO DEMONSTRAÇÃO LTDA - FILIAL SANTOS", "12.345.678/0003-57", "ISENTO"}};
    for (const auto& e : empresas)
        executa(QStringLiteral(
                    "INSERT INTO KELMA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, TIPO_PESSOA, INSCRICAO_ESTADUAL,"
                    " INSCRICAO_MUNICIPAL, UF, CEP, CIDADE, NUMERO_REGISTRO, DATA_REGISTRO, EMPRESA_GRANDE_PORTE,"
                    " FORMA_ESCRITURACAO_SPED, ID_PAIS)"
                    " VALUES (:c, :r, :cgc, 'J', :ie, '998877', 'SP', '01001-000', 'SÃO PAULO', '35212345678', :dr, 0, 'G', 1058)"),
                [&](db::Query& q) {
                    q.bindInteiro(QStringLiteral("c"), QString::fromLatin1(e[0]).toLongLong());
                    // The names hold accented letters in UTF-8; the other columns are plain ASCII,
                    // for which Latin-1 is enough.
                    q.bindTexto(QStringLiteral("r"), QString::fromUtf8(e[1]));
                    q.bindTexto(QStringLiteral("cgc"), QString::fromLatin1(e[2]));
                    q.bindTexto(QStringLiteral("ie"), QString::fromLatin1(e[3]));
                    q.bindData(QStringLiteral("dr"), QDate(2010, 5, 3));
                });
    // Branch f belongs to company 1 and points to company f + 1: branch 1 is company 2 and branch
    // 2 is company 3. The head office has no row here; items show it by a null or 0 branch.
    for (int f = 1; f <= 2; ++f)
        executa(QStringLiteral("INSERT INTO KELMA_FIS.FILIAL (ID_FILIAL, CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL, CODIGO_FILIAL,"
                               " COLIGADA, PADRAO, ATIVO) VALUES (:f, 1, :ef, :f, 0, 1, 1)"),
                [&](db::Query& q) {
                    q.bindInteiro(QStringLiteral("f"), f);
                    q.bindInteiro(QStringLiteral("ef"), f + 1);
                });
    // Analytic accounts take the first analytic rows of the referential chart.
    std::vector<qint64> referenciais;
    {
        // Ordered by key so that the links made below come out the same on each run. The list
        // stays empty if the referential chart has no analytic rows.
        db::Query r(QStringLiteral("SELECT ID_PLANO_CONTAS_REFERENCIAL FROM KELMA_FIS.PLANO_CONTAS_REFERENCIAL"
                                   " WHERE TIPO = 'A' ORDER BY ID_PLANO_CONTAS_REFERENCIAL"));
        for (r.abre(); !r.eof(); r.proximo()) referenciais.push_back(r.inteiro(0));
    }
    for (const Conta& c : plano()) {
        executa(QStringLiteral(
                    "INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CLASSIFICACAO,"
                    " DESCRICAO, GRUPO_CONTAS, ATIVA, SEQUENCIAL_PAI, DATA_CRIACAO, ORIGEM_ANALITICA, TIPO_CLASSIFICACAO,"
                    " CODIGO_CONTA_RESULTADO)"
                    " VALUES (:id, 1, :id, :cl, :d, :g, 1, :pai, :dc, :o, :tc, 7)"),
                [&](db::Query& q) {
                    // The key serves as the account's number too, as :id appears twice in the
                    // values.
                    q.bindInteiro(QStringLiteral("id"), c.id);
                    q.bindTexto(QStringLiteral("cl"), QString::fromLatin1(c.classificacao));
                    q.bindTexto(QStringLiteral("d"), QString::fromUtf8(c.descricao));
                    q.bindInteiro(QStringLiteral("g"), c.grupo);
                    if (c.pai) q.bindInteiro(QStringLiteral("pai"), c.pai);
                    else q.bindNulo(QStringLiteral("pai"), db::TipoParametro::Inteiro);
                    q.bindData(QStringLiteral("dc"), QDate(2015, 1, 1));
                    // Marks the accounts with a kind of their own: 101 with B, 102 with C and 105
                    // with F. The rest get an empty text.
                    q.bindTexto(QStringLiteral("o"), c.id == 101 ? QStringLiteral("B") : c.id == 102 ? QStringLiteral("C")
                                                     : c.id == 105 ? QStringLiteral("F") : QString());
                    // The two revenue accounts are R. The others are D, balance sheet accounts
                    // among them.
                    q.bindTexto(QStringLiteral("tc"), c.id == 108 || c.id == 109 ? QStringLiteral("R") : QStringLiteral("D"));
                });
        // The test for an empty list also guards the remainder below, which would otherwise divide
        // by zero.
        if (c.id >= PRIMEIRA_ANALITICA && !referenciais.empty())
            executa(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL_REFERENCIAL (CODIGO_CONTA_CONTABIL,"
                                   " ID_PLANO_CONTAS_REFERENCIAL) VALUES (:c, :r)"),
                    [&](db::Query& q) {
                        q.bindInteiro(QStringLiteral("c"), c.id);
                        // The remainder starts again at the first row when the list is shorter
                        // than the accounts: with 10 rows, account 112 gives 12 % 10 and takes
                        // index 2.
                        q.bindInteiro(QStringLiteral("r"), referenciais[std::size_t(c.id - PRIMEIRA_ANALITICA) % referenciais.size()]);
                    });
    }
    // Keys 1 and 2 alternate in the generated entries; key 3 is used by the closing entries.
    executa(QStringLiteral("INSERT INTO KELMA_FIS.HISTORICO (ID_HISTORICO, CODIGO_HISTORICO, DESCRICAO, ENVIA_NUM_LANC_ECD)"
                           " SELECT 1, 101, 'VENDA DE MERCADORIAS', 0 FROM DUAL UNION ALL"
                           " SELECT 2, 102, 'PAGAMENTO A FORNECEDOR', 0 FROM DUAL UNION ALL"
                           " SELECT 3, 900, 'ENCERRAMENTO DO EXERCÍCIO', 0 FROM DUAL"));
    // Even entries use cost object 10 and odd ones 20, so both keys must exist under these
    // numbers.
    executa(QStringLiteral("INSERT INTO KELMA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO)"
                           " SELECT 10, 'ADMINISTRAÇÃO' FROM DUAL UNION ALL SELECT 20, 'VENDAS' FROM DUAL"));
    // The year itself is the key of the period and of its closing record. That record's date, 31
    // December, is the date of the closing entries created further down.
    for (int ano : {2022, 2023}) {
        executa(QStringLiteral("INSERT INTO KELMA_FIS.CONFIGURACAO_EXERCICIO (ID_CONFIGURACAO_EXERCICIO, CODIGO_EMPRESA,"
                               " DATA_INICIO, DATA_FINAL, CONTADOR_NOME, CONTADOR_CPF, CONTADOR_CRC, CONTADOR_UF)"
                               " VALUES (:id, 1, :ini, :fim, 'MARIA CONTADORA', '12345678909', '1SP123456', 'SP')"),
                [&](db::Query& q) {
                    q.bindInteiro(QStringLiteral("id"), ano);
                    q.bindData(QStringLiteral("ini"), QDate(ano, 1, 1));
                    q.bindData(QStringLiteral("fim"), QDate(ano, 12, 31));
                });
        executa(QStringLiteral("INSERT INTO KELMA_FIS.ENCERRAMENTO_EXERCICIO (ID_ENCERRAMENTO_EXERCICIO,"
                               " ID_CONFIGURACAO_EXERCICIO, DATA_BASE, DATA_PROCESSO) VALUES (:id, :id, :d, :d)"),
                [&](db::Query& q) {
                    q.bindInteiro(QStringLiteral("id"), ano);
                    q.bindData(QStringLiteral("d"), QDate(ano, 12, 31));
                });
    }

    // The journal, set-based: entry i on day (i mod 730) of 2022-2023, a debit and a
    // credit item on two different analytic accounts, spread over the head office and branches.
    const qint64 total = 2000LL * escala;
    // Needed for the date arithmetic, which is written differently on each engine. A scale of 1
    // gives 2000 entries and 4000 items.
    const db::Dialect& d = db::conexao().dialeto();
    // N counts from 1 to the total inside the engine, which saves a round trip for each entry. The
    // two years have 730 days: entry 729 falls on 31 December 2023, entry 730 is back on 1 January
    // 2022 and entry 731 on the 2nd. QString::arg has no escape for a percent sign, so the doubled
    // ones pass through it and are halved afterwards.
    executa(QStringLiteral(
                "INSERT INTO KELMA_FIS.LANCAMENTO_CONTABIL (ID_LANCAMENTO_CONTABIL, CODIGO_EMPRESA, DATA, ORIGEM,"
                " SEQUENCIAL_DIA, ID_HISTORICO, DOCUMENTO, COMPLEMENTO)"
                " WITH RECURSIVE N(I) AS (SELECT 1 FROM DUAL UNION ALL SELECT I + 1 FROM N WHERE I < :total)"
                " SELECT I, 1, %1, 1, I, 1 + (I %% 2), 'DOC' || CAST(I AS VARCHAR(20)), 'NF ' || CAST(I * 7 AS VARCHAR(20))"
                " FROM N")
                .arg(d.somaDias(QStringLiteral(":inicio"), QStringLiteral("I % 730")))
                .replace(QStringLiteral("%%"), QStringLiteral("%")),
            [&](db::Query& q) {
                q.bindInteiro(QStringLiteral("total"), total);
                q.bindData(QStringLiteral("inicio"), QDate(2022, 1, 1));
            });
    // First the debit, then the credit, with the same value, so each entry balances. Entry 1 gets
    // items 1 and 2, worth 1000 + 37 = 1037: the debit goes to account 100 + 7 % 13 = 107 and the
    // credit to 100 + 12 % 13 = 112. The shift of 5 is no multiple of 13, so the two accounts
    // always differ. This must run before the closings, because it adds items to all entries of
    // company 1.
    for (int lado = 0; lado < 2; ++lado)
        executa(QStringLiteral(
                    "INSERT INTO KELMA_FIS.ITEM_LANCAMENTO_CONTABIL (ID_ITEM_LANCAMENTO, ID_LANCAMENTO_CONTABIL,"
                    " CODIGO_CONTA_CONTABIL, VALOR, TIPO, ID_FILIAL, CODIGO_OBJETO_CUSTO, COMPLEMENTO)"
                    " SELECT 2 * L.ID_LANCAMENTO_CONTABIL - %1, L.ID_LANCAMENTO_CONTABIL,"
                    "  %2 + ((L.ID_LANCAMENTO_CONTABIL * 7 + %3) %% %4), 1000 + (L.ID_LANCAMENTO_CONTABIL * 37) %% 90000,"
                    "  '%5', CASE WHEN L.ID_LANCAMENTO_CONTABIL %% 3 = 0 THEN NULL ELSE L.ID_LANCAMENTO_CONTABIL %% 3 END,"
                    "  CASE WHEN L.ID_LANCAMENTO_CONTABIL %% 2 = 0 THEN 10 ELSE 20 END, 'ITEM'"
                    " FROM KELMA_FIS.LANCAMENTO_CONTABIL L WHERE L.CODIGO_EMPRESA = 1")
                    .arg(1 - lado)
                    .arg(PRIMEIRA_ANALITICA)
                    .arg(lado == 0 ? 0 : 5)
                    .arg(ANALITICAS_MOVIMENTO)
                    .arg(lado == 0 ? QStringLiteral("D") : QStringLiteral("C"))
                    .replace(QStringLiteral("%%"), QStringLiteral("%")));
    // Generated items end at 2 * total, so these start well above them. With 2000 entries, the
    // first closing uses item 5000 and some of 5108 to 5112, and the second 6000 and some of 6108
    // to 6112.
    criaEncerramento(total + 1, 2 * total + 1000, QDate(2022, 12, 31));
    criaEncerramento(total + 2, 2 * total + 2000, QDate(2023, 12, 31));
    // Comes after the closings so that the daily balances include them.
    RefazSaldosDiarios();

    // This key comes from the sequence, unlike the fixed ones above, so callers must use the
    // returned value.
    const qint64 id = db::proximoValorSequencia(QStringLiteral("KELMA_FIS.SQ_APURACAO_CONTABIL"));
    // Covers the whole of 2023 and starts as not consolidated.
    executa(QStringLiteral(
                "INSERT INTO KELMA_FIS.APURACAO_CONTABIL (ID_APURACAO_CONTABIL, CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL,"
                " DESCRICAO, ECF_SIT_ESPECIAL, ECF_IND_SIT_INI_PER, ECD_FINALIDADE_ESCRITURACAO, ECF_ECD_TIPO,"
                " ESCRITURACAO_CONSOLIDADA, INDICADOR_MUDANCA_PLANO_CONTAS, CODIGO_PLANO_REFERENCIAL,"
                " ECF_CONTADOR_NOME, ECF_CONTADOR_CNPJ_CPF, ECF_CONTADOR_COD_QUALIF, ID_ECF_COD_QUALIFICACAO,"
                " ECF_CONTADOR_CRC, ECF_CONTADOR_CRC_UF, ECF_CONTADOR_CRC_DATA, ECF_CONTADOR_EMAIL, ECF_CONTADOR_FONE,"
                " ECF_CONTADOR_RESP_LEGAL, ECF_PROCURADOR_NOME, ECF_PROCURADOR_CNPJ_CPF, ECF_PROCURADOR_COD_QUALIF,"
                " ID_ECF_PROC_COD_QUALIFICACAO, ECF_PROCURADOR_RESP_LEGAL)"
                " VALUES (:id, 1, :ini, :fim, 'APURAÇÃO 2023', 0, 0, 0, 0, 0, 0, '1',"
                " 'MARIA CONTADORA', '12345678909', 900, 900, '1SP123456', 'SP', :crc, 'maria@exemplo.com.br',"
                " '1133334444', 'N', 'JOÃO DIRETOR', '98765432100', 203, 203, 'S')"),
            [&](db::Query& q) {
                q.bindInteiro(QStringLiteral("id"), id);
                q.bindData(QStringLiteral("ini"), QDate(2023, 1, 1));
                q.bindData(QStringLiteral("fim"), QDate(2023, 12, 31));
                q.bindData(QStringLiteral("crc"), QDate(2012, 3, 15));
            });
    t.confirma();
    return id;
}

// Turns the demonstration data into a consolidated bookkeeping. It needs the apuração to exist,
// since the rows of the companies are selected from it.
void TornaConsolidada()
{
    executa(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET ESCRITURACAO_CONSOLIDADA = 1"));
    // Company 2 enters with a 60 percent share and company 1 with 100, both over the dates of the
    // apuração. The keys 1 and 2 are fixed, so this suits one apuração and a single call; more
    // would repeat them.
    executa(QStringLiteral("INSERT INTO KELMA_FIS.ECD_EMPRESA_CONSOLIDADA (ID_ECD_EMPRESA_CONSOLIDADA, ID_APURACAO_CONTABIL,"
                           " CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, PARTICIPACAO, PERCENTUAL_CONSOLIDACAO)"
                           " SELECT 1, ID_APURACAO_CONTABIL, 2, DATA_INICIAL, DATA_FINAL, 60, 100 FROM KELMA_FIS.APURACAO_CONTABIL"
                           " UNION ALL SELECT 2, ID_APURACAO_CONTABIL, 1, DATA_INICIAL, DATA_FINAL, 100, 100 FROM KELMA_FIS.APURACAO_CONTABIL"));
}

// Rebuilds the daily totals from the journal items, so it can be repeated and has to be called
// again after items change.
void RefazSaldosDiarios()
{
    // Emptied first, as the insert below writes complete totals and does not add to rows already
    // there.
    executa(QStringLiteral("DELETE FROM KELMA_FIS.SALDO_CONTA"));
    // One row for each account, day and branch that has items; days without movement get none. A
    // null branch counts as 0, both in the value and in the grouping, so head office items with a
    // null and closing items with a 0 fall into the same row. A side without items is 0 and not
    // null.
    executa(QStringLiteral(
        "INSERT INTO KELMA_FIS.SALDO_CONTA (CODIGO_CONTA_CONTABIL, DATA, ID_FILIAL, TOTAL_DEBITO, TOTAL_CREDITO)"
        " SELECT I.CODIGO_CONTA_CONTABIL, L.DATA, COALESCE(I.ID_FILIAL, 0),"
        "  SUM(CASE WHEN I.TIPO = 'D' THEN I.VALOR ELSE 0 END), SUM(CASE WHEN I.TIPO = 'C' THEN I.VALOR ELSE 0 END)"
        " FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I"
        " JOIN KELMA_FIS.LANCAMENTO_CONTABIL L ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL"
        " GROUP BY I.CODIGO_CONTA_CONTABIL, L.DATA, COALESCE(I.ID_FILIAL, 0)"));
}

} // namespace ecd
