// The demo company's chart of accounts, mapped to the referential chart.
#include "platform/db/Query.h"
#include "platform/suite/Demo.h"
#include "platform/suite/DemoInterno.h"

namespace suite::demo {

namespace {

// One row of the chart below. `papel` is set only on the accounts that can take entries; rows
// without it are headings.
struct Conta {
    // Dotted code; what stands before its last dot is the parent's code.
    const char* classificacao;
    const char* descricao;
    const char* papel = nullptr;        // role of an analytic account in the entries
    const char* referencial = nullptr;  // referential code of the account
    const char* origem = nullptr;       // ORIGEM_ANALITICA
};

// Parents stand before their children, because criaPlano looks up the parent's key among the rows
// already inserted. Keys follow the order of the rows, so a row put in the middle moves the keys
// of those after it. A role may appear only once, as a second row with it would replace the first
// in Plano::conta; a referential code may be shared, as banco and banco2 do.
const Conta PLANO[] = {
    {"1", "ATIVO"},
    {"1.1", "ATIVO CIRCULANTE"},
    {"1.1.1", "DISPONIBILIDADES"},
    {"1.1.1.01", "CAIXA"},
    {"1.1.1.01.001", "Caixa Geral", "caixa", "1.01.01.01.01"},
    {"1.1.1.02", "BANCOS CONTA MOVIMENTO"},
    {"1.1.1.02.001", "Banco do Brasil S.A. - C/C", "banco", "1.01.01.02.01", "B"},
    {"1.1.1.02.002", "Banco Itaú S.A. - C/C", "banco2", "1.01.01.02.01", "B"},
    {"1.1.2", "CRÉDITOS"},
    {"1.1.2.01", "DUPLICATAS A RECEBER"},
    {"1.1.2.01.001", "Clientes Nacionais", "clientes", "1.01.02.01.01", "C"},
    {"1.1.3", "ESTOQUES"},
    {"1.1.3.01", "MERCADORIAS"},
    {"1.1.3.01.001", "Mercadorias para Revenda", "estoque", "1.01.03.01.01"},
    {"1.1.4", "TRIBUTOS A RECUPERAR"},
    {"1.1.4.01", "IMPOSTOS A RECUPERAR"},
    {"1.1.4.01.001", "ICMS a Recuperar", "icmsRecuperar", "1.01.04.01.01"},
    {"1.2", "ATIVO NÃO CIRCULANTE"},
    {"1.2.3", "IMOBILIZADO"},
    {"1.2.3.01", "BENS EM OPERAÇÃO"},
    {"1.2.3.01.001", "Máquinas e Equipamentos", "maquinas", "1.02.03.01.01"},
    {"1.2.3.01.002", "Veículos", "veiculos", "1.02.03.01.02"},
    {"1.2.3.02", "DEPRECIAÇÃO ACUMULADA"},
    {"1.2.3.02.001", "(-) Depreciação Acumulada", "depreciacaoAcumulada", "1.02.03.02.01"},
    {"2", "PASSIVO"},
    {"2.1", "PASSIVO CIRCULANTE"},
    {"2.1.1", "FORNECEDORES"},
    {"2.1.1.01", "FORNECEDORES NACIONAIS"},
    {"2.1.1.01.001", "Fornecedores Nacionais", "fornecedores", "2.01.01.01.01", "F"},
    {"2.1.2", "OBRIGAÇÕES TRABALHISTAS"},
    {"2.1.2.01", "SALÁRIOS E ENCARGOS"},
    {"2.1.2.01.001", "Salários a Pagar", "salariosPagar", "2.01.02.01.01"},
    {"2.1.2.01.002", "INSS a Recolher", "inssRecolher", "2.01.02.01.01"},
    {"2.1.3", "OBRIGAÇÕES FISCAIS"},
    {"2.1.3.01", "TRIBUTOS A RECOLHER"},
    {"2.1.3.01.001", "ICMS a Recolher", "icmsRecolher", "2.01.03.01.01"},
    {"2.1.3.01.002", "PIS e COFINS a Recolher", "pisCofinsRecolher", "2.01.03.01.01"},
    {"2.1.3.01.003", "IRPJ a Pagar", "irpjPagar", "2.01.03.01.02"},
    {"2.1.3.01.004", "CSLL a Pagar", "csllPagar", "2.01.03.01.02"},
    {"2.1.4", "EMPRÉSTIMOS E FINANCIAMENTOS"},
    {"2.1.4.01", "INSTITUIÇÕES FINANCEIRAS"},
    {"2.1.4.01.001", "Empréstimos Bancários", "emprestimos", "2.01.04.01.01"},
    {"2.3", "PATRIMÔNIO LÍQUIDO"},
    {"2.3.1", "CAPITAL SOCIAL"},
    {"2.3.1.01", "CAPITAL REALIZADO"},
    {"2.3.1.01.001", "Capital Subscrito", "capital", "2.03.01.01.01"},
    {"2.3.4", "RESERVAS DE LUCROS"},
    {"2.3.4.01", "RESERVAS"},
    {"2.3.4.01.001", "Reserva Legal", "reservaLegal", "2.03.04.01.01"},
    {"2.3.5", "LUCROS OU PREJUÍZOS ACUMULADOS"},
    {"2.3.5.01", "RESULTADOS ACUMULADOS"},
    {"2.3.5.01.001", "Lucros ou Prejuízos Acumulados", "lucrosAcumulados", "2.03.05.01.01"},
    // The result's top account stands for the referential result before the
    // taxes, the group the e-LALUR and e-LACS take their profit from.
    {"3", "CONTAS DE RESULTADO", nullptr, "3.01"},
    {"3.1", "RECEITAS"},
    {"3.1.1", "RECEITA BRUTA"},
    {"3.1.1.01", "VENDAS E SERVIÇOS"},
    {"3.1.1.01.001", "Venda de Mercadorias", "vendas", "3.01.01.01.01.01"},
    {"3.1.1.01.002", "Prestação de Serviços", "servicos", "3.01.01.01.01.02"},
    {"3.1.2", "DEDUÇÕES DA RECEITA"},
    {"3.1.2.01", "TRIBUTOS SOBRE VENDAS"},
    {"3.1.2.01.001", "ICMS sobre Vendas", "icmsVendas", "3.01.01.03.01.01"},
    {"3.1.2.01.002", "PIS e COFINS sobre Vendas", "pisCofinsVendas", "3.01.01.03.01.01"},
    {"3.2", "CUSTOS"},
    {"3.2.1", "CUSTO DAS VENDAS"},
    {"3.2.1.01", "CUSTO DAS MERCADORIAS"},
    {"3.2.1.01.001", "Custo das Mercadorias Vendidas", "cmv", "3.01.02.01.01.01"},
    {"3.3", "DESPESAS OPERACIONAIS"},
    {"3.3.1", "DESPESAS ADMINISTRATIVAS"},
    {"3.3.1.01", "DESPESAS COM PESSOAL"},
    {"3.3.1.01.001", "Salários e Ordenados", "salarios", "3.01.03.01.01.01"},
    {"3.3.1.01.002", "Encargos Sociais", "encargos", "3.01.03.01.01.01"},
    {"3.3.1.02", "DESPESAS GERAIS"},
    {"3.3.1.02.001", "Aluguéis", "aluguel", "3.01.03.01.01.02"},
    {"3.3.1.02.002", "Energia Elétrica", "energia", "3.01.03.01.01.04"},
    {"3.3.1.02.003", "Depreciação", "depreciacao", "3.01.03.01.01.03"},
    {"3.3.1.02.004", "Multas Fiscais", "multas", "3.01.03.01.01.04"},
    {"3.3.1.02.005", "Despesas Gerais", "gerais", "3.01.03.01.01.04"},
    {"3.4", "RESULTADO FINANCEIRO"},
    {"3.4.1", "RECEITAS E DESPESAS FINANCEIRAS"},
    {"3.4.1.01", "FINANCEIRAS"},
    {"3.4.1.01.001", "Receitas Financeiras", "receitasFinanceiras", "3.01.04.01.01.01"},
    {"3.4.1.01.002", "Despesas Financeiras", "despesasFinanceiras", "3.01.04.01.01.02"},
    {"3.5", "PROVISÕES PARA TRIBUTOS SOBRE O LUCRO"},
    {"3.5.1", "TRIBUTOS SOBRE O LUCRO"},
    {"3.5.1.01", "PROVISÕES"},
    {"3.5.1.01.001", "Contribuição Social sobre o Lucro Líquido", "csll", "3.02.01.01.01.01"},
    {"3.5.1.01.002", "Imposto de Renda da Pessoa Jurídica", "irpj", "3.02.01.01.01.02"},
};

int grupoDe(const QString& classificacao)
{
    if (classificacao.startsWith(u'1')) return 1;
    if (classificacao.startsWith(QStringLiteral("2.3"))) return 3;
    if (classificacao.startsWith(u'2')) return 2;
    return 4;
}

} // namespace

// Inserts the chart for one company and returns the keys the journal needs. Accounts get
// consecutive keys from `primeiraChave`, so the whole range from there must be free.
// primeiroHistorico and primeiroObjetoCusto stay 0 here and have to be set before the plan is used
// for entries.
Plano criaPlano(qint64 empresa, qint64 primeiraChave)
{
    Plano plano;
    QHash<QString, qint64> porClassificacao;
    QHash<QString, qint64> referencial;
    db::Query ref(QStringLiteral("SELECT CODIGO, ID_PLANO_CONTAS_REFERENCIAL FROM KELMA_FIS.PLANO_CONTAS_REFERENCIAL"));
    // Reads the referential chart once. It must be loaded beforehand: a code not found here gives
    // 0 as the key in the link below.
    for (ref.abre(); !ref.eof(); ref.proximo()) referencial.insert(ref.texto(0), ref.inteiro(1));

    // One statement serves all rows; the loop binds every parameter again, so no value of the row
    // before stays behind.
    db::Query ins(QStringLiteral(
        "INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CLASSIFICACAO, DESCRICAO, "
        "GRUPO_CONTAS, ATIVA, SEQUENCIAL_PAI, DATA_CRIACAO, ORIGEM_ANALITICA, TIPO_CLASSIFICACAO, BALANCO_PATRIMONIAL) "
        "VALUES (:id, :e, :conta, :c, :d, :g, 1, :pai, :criacao, :origem, :tipo, :bp)"));
    db::Query liga(QStringLiteral(
        "INSERT INTO KELMA_FIS.CONTA_CONTABIL_REFERENCIAL (CODIGO_CONTA_CONTABIL, ID_PLANO_CONTAS_REFERENCIAL, ANO_FIM) "
        "VALUES (:id, :ref, NULL)"));
    qint64 chave = primeiraChave;
    qint64 numero = 0;
    for (const Conta& c : PLANO) {
        const QString cl = QString::fromLatin1(c.classificacao);
        const qint64 id = chave++;
        porClassificacao.insert(cl, id);
        const qsizetype ponto = cl.lastIndexOf(u'.');
        const int grupo = grupoDe(cl);
        ins.bindInteiro(QStringLiteral("id"), id);
        ins.bindInteiro(QStringLiteral("e"), empresa);
        // CONTA counts from 1 in each call, whatever `primeiraChave` is.
        ins.bindInteiro(QStringLiteral("conta"), ++numero);
        ins.bindTexto(QStringLiteral("c"), cl);
        // Descriptions have accents and need UTF-8; codes and roles are plain ASCII, which Latin-1
        // reads the same way.
        ins.bindTexto(QStringLiteral("d"), QString::fromUtf8(c.descricao));
        ins.bindInteiro(QStringLiteral("g"), grupo);
        if (ponto > 0) ins.bindInteiro(QStringLiteral("pai"), porClassificacao.value(cl.left(ponto)));
        else ins.bindNulo(QStringLiteral("pai"), db::TipoParametro::Inteiro);
        ins.bindData(QStringLiteral("criacao"), QDate(2010, 1, 4));
        ins.bindTexto(QStringLiteral("origem"), c.origem ? QString::fromLatin1(c.origem) : QString());
        // 'R' goes to everything under 3.1, headings and the deductions of 3.1.2 included.
        ins.bindTexto(QStringLiteral("tipo"), grupo == 4 && cl.startsWith(QStringLiteral("3.1")) ? QStringLiteral("R")
                                                                                                 : QString());
        // Groups 1 to 3 belong to the balance sheet, group 4 does not.
        ins.bindInteiro(QStringLiteral("bp"), grupo <= 3 ? 1 : 0);
        ins.executa();
        // Comes after the account's own insert, since the link refers to its key. Heading "3" has
        // a referential code too, so this does not depend on a role.
        if (c.referencial) {
            liga.bindInteiro(QStringLiteral("id"), id);
            liga.bindInteiro(QStringLiteral("ref"), referencial.value(QString::fromLatin1(c.referencial)));
            liga.executa();
        }
        // Headings are left out here, so entries can reach only analytic accounts. Those of group
        // 4 also go to `resultado`, the list that the provisions add up and the closing brings to
        // zero; csll and irpj are in it, while caixa (group 1) is not and keeps its balance over
        // the year end.
        if (c.papel) {
            plano.conta.insert(QString::fromLatin1(c.papel), id);
            if (grupo == 4) plano.resultado.append(id);
        }
    }
    plano.lucrosAcumulados = plano.conta.value(QStringLiteral("lucrosAcumulados"));
    return plano;
}

} // namespace suite::demo
