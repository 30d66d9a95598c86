// The ECF code lists the closing's forms offer, the signatories' qualification
// codes and a referential chart with the result and balance-sheet codes.
#include "platform/db/Query.h"
#include "platform/suite/Tabelas.h"

namespace suite {

namespace {

// Seeds two reference tables from constant arrays: CODIGOS goes to ECF_TABELA_CODIGO and
// REFERENCIAL to PLANO_CONTAS_REFERENCIAL. carregaCodigosEcf counts the rows of each table and
// fills it only when the count is zero, so a change to an array does not reach a database that
// already holds rows. Ids are not stored in the arrays; they follow from each entry's position.
// For the chart, the split into synthetic and analytic accounts is also worked out during the
// load, from the dotted codes alone.
struct Codigo {
    // Groups the rows into lists. A code means something only together with its list, since "01"
    // occurs in QUALIFICACAO_PJ, QUALIFICACAO_SOCIO and QUALIFICACAO_RESP_LEGAL.
    const char* lista;
    // Kept as text because leading zeros count, as in "01", and some lists use letters, such as
    // "R" or "E".
    const char* codigo;
    const char* descricao;
    // Second wording, stored in DESCRICAO_VERSAO_0007. Only SITUACAO_ESPECIAL 7 and INICIO_PERIODO
    // 3 have one; rows that set a later field pass nullptr here to hold the position.
    const char* descricao0007 = nullptr;
    // Set only on the QUALIFICACAO_SOCIO rows: "0" on the four whose description places the
    // partner abroad and "105" on the others.
    const char* pais = nullptr;
    // "PF" or "PJ" on the partner and legal-representative rows, null elsewhere. In
    // QUALIFICACAO_RESP_LEGAL it belongs to the key: codes 01 and 06 appear once for each value,
    // so list and code alone do not single out a row there.
    const char* qualif = nullptr;
    // 1 on the QUALIFICACAO_SOCIO codes 10 and 11, the two described as having no corporate tie.
    // Every other row relies on the default and is stored with 0, not null.
    int socio = 0;
};

// Qualification keys equal their codes (ID_ECF_COD_QUALIFICACAO = CODIGO).
const Codigo CODIGOS[] = {
    {"SITUACAO_ESPECIAL", "0", "Normal (sem ocorrência de situação especial ou evento)"},
    {"SITUACAO_ESPECIAL", "1", "Extinção"},
    {"SITUACAO_ESPECIAL", "2", "Fusão"},
    {"SITUACAO_ESPECIAL", "3", "Incorporação / Incorporada"},
    {"SITUACAO_ESPECIAL", "4", "Incorporação / Incorporadora"},
    {"SITUACAO_ESPECIAL", "5", "Cisão Total"},
    {"SITUACAO_ESPECIAL", "6", "Cisão Parcial"},
    {"SITUACAO_ESPECIAL", "7", "Transformação", "Mudança de Qualificação da Pessoa Jurídica"},
    {"SITUACAO_ESPECIAL", "8", "Desenquadramento de Imune/Isenta"},
    {"SITUACAO_ESPECIAL", "9", "Inclusão no Simples Nacional"},
    {"INICIO_PERIODO", "0", "Regular (Início no primeiro dia do ano)"},
    {"INICIO_PERIODO", "1", "Abertura (Início de atividades no ano-calendário)"},
    {"INICIO_PERIODO", "2", "Resultante de cisão/fusão ou remanescente de cisão, ou realizou incorporação"},
    {"INICIO_PERIODO", "3", "Resultante de Transformação", "Resultante de Mudança de Qualificação da Pessoa Jurídica"},
    {"INICIO_PERIODO", "4", "Início de obrigatoriedade da entrega no curso do ano-calendário"},
    {"TIPO_ECF", "0", "ECF de empresa não participante de SCP como sócio ostensivo"},
    {"TIPO_ECF", "1", "ECF de empresa participante de SCP como sócio ostensivo"},
    {"TIPO_ECF", "2", "ECF da SCP"},
    {"FORMA_TRIBUTACAO", "1", "Lucro Real"},
    {"FORMA_TRIBUTACAO", "2", "Lucro Real/Arbitrado"},
    {"FORMA_TRIBUTACAO", "3", "Lucro Presumido/Real"},
    {"FORMA_TRIBUTACAO", "4", "Lucro Presumido/Real/Arbitrado"},
    {"FORMA_TRIBUTACAO", "5", "Lucro Presumido"},
    {"FORMA_TRIBUTACAO", "6", "Lucro Arbitrado"},
    {"FORMA_TRIBUTACAO", "7", "Lucro Presumido/Arbitrado"},
    {"FORMA_TRIBUTACAO", "8", "Imune do IRPJ"},
    {"FORMA_TRIBUTACAO", "9", "Isento do IRPJ"},
    {"FORMA_TRIBUTACAO_PERIODO", "0", "Não informado"},
    {"FORMA_TRIBUTACAO_PERIODO", "R", "Real"},
    {"FORMA_TRIBUTACAO_PERIODO", "P", "Presumido"},
    {"FORMA_TRIBUTACAO_PERIODO", "A", "Arbitrado"},
    {"FORMA_TRIBUTACAO_PERIODO", "E", "Real Estimativa"},
    {"QUALIFICACAO_PJ", "01", "PJ em Geral"},
    {"QUALIFICACAO_PJ", "02", "PJ Componente do Sistema Financeiro"},
    {"QUALIFICACAO_PJ", "03", "Sociedades Seguradoras, de Capitalização ou Entidade Aberta de Previdência Complementar"},
    {"FORMA_APUR_ESTIMA_MENSAL", "0", "Fora do Período"},
    {"FORMA_APUR_ESTIMA_MENSAL", "E", "Receita Bruta"},
    {"FORMA_APUR_ESTIMA_MENSAL", "B", "Balanço ou Balancete de Suspensão/Redução"},
    {"ESCRITURACAO", "L", "Livro Caixa"},
    {"ESCRITURACAO", "C", "Contábil"},
    {"AVALIACAO_ESTOQUE", "1", "Custo Médio Ponderado"},
    {"AVALIACAO_ESTOQUE", "2", "PEPS (Primeiro que Entra, Primeiro que Sai)"},
    {"AVALIACAO_ESTOQUE", "3", "Arbitramento - 70% do Maior Preço de Venda"},
    {"AVALIACAO_ESTOQUE", "4", "Custo Específico"},
    {"AVALIACAO_ESTOQUE", "5", "Valor Realizável Líquido"},
    {"AVALIACAO_ESTOQUE", "6", "Inventário Periódico"},
    {"AVALIACAO_ESTOQUE", "7", "Outros"},
    {"AVALIACAO_ESTOQUE", "8", "Não há"},
    {"REC_RECEITA", "1", "Regime de Caixa"},
    {"REC_RECEITA", "2", "Regime de Competência"},
    {"COD_QUALIFICACAO", "203", "Diretor"},
    {"COD_QUALIFICACAO", "204", "Conselheiro de Administração"},
    {"COD_QUALIFICACAO", "205", "Administrador"},
    {"COD_QUALIFICACAO", "206", "Administrador do Grupo"},
    {"COD_QUALIFICACAO", "207", "Administrador de Sociedade Filiada"},
    {"COD_QUALIFICACAO", "220", "Administrador Judicial - Pessoa Física"},
    {"COD_QUALIFICACAO", "222", "Administrador Judicial - Pessoa Jurídica - Profissional Responsável"},
    {"COD_QUALIFICACAO", "223", "Administrador Judicial/Gestor"},
    {"COD_QUALIFICACAO", "226", "Gestor Judicial"},
    {"COD_QUALIFICACAO", "309", "Procurador"},
    {"COD_QUALIFICACAO", "312", "Inventariante"},
    {"COD_QUALIFICACAO", "313", "Liquidante"},
    {"COD_QUALIFICACAO", "315", "Interventor"},
    {"COD_QUALIFICACAO", "401", "Titular - Pessoa Física - EIRELI"},
    {"COD_QUALIFICACAO", "801", "Empresário"},
    {"COD_QUALIFICACAO", "900", "Contador"},
    {"COD_QUALIFICACAO", "910", "Contador/Contabilista Responsável pelo Termo de Verificação para Fins de Substituição da ECD"},
    {"COD_QUALIFICACAO", "920", "Auditor Independente Responsável pelo Termo de Verificação para Fins de Substituição da ECD"},
    {"COD_QUALIFICACAO", "999", "Outros"},
    {"QUALIFICACAO_SOCIO", "01", "Acionista Pessoa Física Domiciliado no Brasil", nullptr, "105", "PF"},
    {"QUALIFICACAO_SOCIO", "02", "Acionista Pessoa Jurídica Domiciliado no Brasil", nullptr, "105", "PJ"},
    {"QUALIFICACAO_SOCIO", "03", "Acionista Pessoa Física Residente ou Domiciliado no Exterior", nullptr, "0", "PF"},
    {"QUALIFICACAO_SOCIO", "04", "Acionista Pessoa Jurídica Domiciliado no Exterior", nullptr, "0", "PJ"},
    {"QUALIFICACAO_SOCIO", "05", "Quotista Pessoa Física Domiciliado no Brasil", nullptr, "105", "PF"},
    {"QUALIFICACAO_SOCIO", "06", "Quotista Pessoa Jurídica Domiciliado no Brasil", nullptr, "105", "PJ"},
    {"QUALIFICACAO_SOCIO", "07", "Quotista Pessoa Física Residente ou Domiciliado no Exterior", nullptr, "0", "PF"},
    {"QUALIFICACAO_SOCIO", "08", "Quotista Pessoa Jurídica Domiciliado no Exterior", nullptr, "0", "PJ"},
    {"QUALIFICACAO_SOCIO", "09", "Titular de Empresa Individual", nullptr, "105", "PF"},
    {"QUALIFICACAO_SOCIO", "10", "Administrador sem vínculo societário", nullptr, "105", "PF", 1},
    {"QUALIFICACAO_SOCIO", "11", "Diretor sem vínculo societário", nullptr, "105", "PF", 1},
    {"QUALIFICACAO_RESP_LEGAL", "01", "Procurador", nullptr, nullptr, "PF"},
    {"QUALIFICACAO_RESP_LEGAL", "02", "Curador", nullptr, nullptr, "PF"},
    {"QUALIFICACAO_RESP_LEGAL", "03", "Mãe", nullptr, nullptr, "PF"},
    {"QUALIFICACAO_RESP_LEGAL", "04", "Pai", nullptr, nullptr, "PF"},
    {"QUALIFICACAO_RESP_LEGAL", "05", "Tutor", nullptr, nullptr, "PF"},
    {"QUALIFICACAO_RESP_LEGAL", "06", "Outro", nullptr, nullptr, "PF"},
    {"QUALIFICACAO_RESP_LEGAL", "01", "Procurador", nullptr, nullptr, "PJ"},
    {"QUALIFICACAO_RESP_LEGAL", "07", "Administrador", nullptr, nullptr, "PJ"},
    {"QUALIFICACAO_RESP_LEGAL", "06", "Outro", nullptr, nullptr, "PJ"},
};

// One account of the chart. Neither its parent nor its type is recorded; the load derives the type
// by comparing codes, so adding a child is enough to turn an account synthetic in a fresh load.
struct Referencial {
    const char* codigo;
    const char* descricao;
};

// A synthetic code is one that has children in this list.
const Referencial REFERENCIAL[] = {
    {"1", "ATIVO"},
    {"1.01", "ATIVO CIRCULANTE"},
    {"1.01.01", "DISPONÍVEL"},
    {"1.01.01.01.01", "Caixa"},
    {"1.01.01.02.01", "Bancos Conta Movimento"},
    {"1.01.02", "CLIENTES"},
    {"1.01.02.01.01", "Clientes"},
    {"1.01.03", "ESTOQUES"},
    {"1.01.03.01.01", "Mercadorias para Revenda"},
    {"1.01.04", "TRIBUTOS A RECUPERAR"},
    {"1.01.04.01.01", "Tributos a Recuperar"},
    {"1.02", "ATIVO NÃO CIRCULANTE"},
    {"1.02.03", "IMOBILIZADO"},
    {"1.02.03.01.01", "Máquinas, Equipamentos e Instalações"},
    {"1.02.03.01.02", "Veículos"},
    {"1.02.03.02.01", "(-) Depreciação Acumulada"},
    {"2", "PASSIVO"},
    {"2.01", "PASSIVO CIRCULANTE"},
    {"2.01.01", "FORNECEDORES"},
    {"2.01.01.01.01", "Fornecedores"},
    {"2.01.02", "OBRIGAÇÕES TRABALHISTAS"},
    {"2.01.02.01.01", "Salários a Pagar"},
    {"2.01.03", "OBRIGAÇÕES FISCAIS"},
    {"2.01.03.01.01", "Impostos e Contribuições a Recolher"},
    {"2.01.03.01.02", "IRPJ e CSLL a Pagar"},
    {"2.01.04", "EMPRÉSTIMOS E FINANCIAMENTOS"},
    {"2.01.04.01.01", "Empréstimos Bancários"},
    {"2.03", "PATRIMÔNIO LÍQUIDO"},
    {"2.03.01", "CAPITAL SOCIAL"},
    {"2.03.01.01.01", "Capital Subscrito"},
    {"2.03.04", "RESERVAS DE LUCROS"},
    {"2.03.04.01.01", "Reserva Legal"},
    {"2.03.05", "LUCROS OU PREJUÍZOS ACUMULADOS"},
    {"2.03.05.01.01", "Lucros ou Prejuízos Acumulados"},
    {"3", "CONTAS DE RESULTADO"},
    {"3.01", "RESULTADO LÍQUIDO DO PERÍODO ANTES DA CSLL E DO IRPJ"},
    {"3.01.01", "RECEITA LÍQUIDA"},
    {"3.01.01.01.01.01", "Receita da Venda de Mercadorias"},
    {"3.01.01.01.01.02", "Receita da Prestação de Serviços"},
    {"3.01.01.03.01.01", "(-) Tributos sobre Vendas e Serviços"},
    {"3.01.02", "CUSTOS"},
    {"3.01.02.01.01.01", "Custo das Mercadorias Vendidas"},
    {"3.01.03", "DESPESAS OPERACIONAIS"},
    {"3.01.03.01.01.01", "Despesas com Pessoal"},
    {"3.01.03.01.01.02", "Aluguéis"},
    {"3.01.03.01.01.03", "Depreciação"},
    {"3.01.03.01.01.04", "Despesas Gerais"},
    {"3.01.04", "RESULTADO FINANCEIRO"},
    {"3.01.04.01.01.01", "Receitas Financeiras"},
    {"3.01.04.01.01.02", "Despesas Financeiras"},
    {"3.02", "PROVISÃO PARA A CSLL E O IRPJ"},
    {"3.02.01.01.01.01", "(-) Contribuição Social sobre o Lucro Líquido"},
    {"3.02.01.01.01.02", "(-) Imposto de Renda da Pessoa Jurídica"},
    {"3.11", "RESULTADO LÍQUIDO DO PERÍODO ANTES DA CSLL E DO IRPJ - ATIVIDADE RURAL"},
    {"3.11.01.01.01.01", "Receita da Atividade Rural"},
    {"3.11.01.01.01.02", "Custos e Despesas da Atividade Rural"},
    {"3.12", "PROVISÃO PARA A CSLL - ATIVIDADE RURAL"},
    {"3.12.01.01.01.01", "(-) Contribuição Social sobre o Lucro Líquido - Atividade Rural"},
};

} // namespace

// Each table is tested on its own, so one can be filled while the other is left alone. A single
// existing row is enough to skip a block; nothing is merged or updated, which also makes repeated
// calls harmless to rows edited later.
void carregaCodigosEcf()
{
    // COUNT(*) yields one row even for an empty table, so column 0 can be read without first
    // testing for a row.
    db::Query vazia(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.ECF_TABELA_CODIGO"));
    vazia.abre();
    if (vazia.inteiro(0) == 0) {
        // One statement serves the whole loop, and its parameters are bound afresh for every row.
        db::Query q(QStringLiteral(
            "INSERT INTO KELMA_FIS.ECF_TABELA_CODIGO (ID_ECF_TABELA_CODIGO, LISTA, CODIGO, DESCRICAO, "
            "DESCRICAO_VERSAO_0007, PAIS, IND_QUALIF_SOCIO, SOCIO) VALUES (:id, :l, :c, :d, :d7, :p, :q, :s)"));
        // Raised before use, so the first row gets 1. The ten SITUACAO_ESPECIAL rows take 1 to 10
        // and INICIO_PERIODO starts at 11. An entry inserted in the middle moves the ids after it
        // in a new database but not in one already filled, so the end of the array is the place
        // for additions.
        qint64 id = 0;
        for (const Codigo& c : CODIGOS) {
            q.bindInteiro(QStringLiteral("id"), ++id);
            q.bindTexto(QStringLiteral("l"), QString::fromLatin1(c.lista));
            q.bindTexto(QStringLiteral("c"), QString::fromLatin1(c.codigo));
            // The descriptions have accented letters and are read as UTF-8; list names and codes
            // are plain ASCII, for which Latin-1 gives the same result.
            q.bindTexto(QStringLiteral("d"), QString::fromUtf8(c.descricao));
            // Bound even when the pointer is null, here and for the two fields below, so a row's
            // values do not depend on what the previous row bound.
            q.bindTexto(QStringLiteral("d7"), c.descricao0007 ? QString::fromUtf8(c.descricao0007) : QString());
            q.bindTexto(QStringLiteral("p"), c.pais ? QString::fromLatin1(c.pais) : QString());
            q.bindTexto(QStringLiteral("q"), c.qualif ? QString::fromLatin1(c.qualif) : QString());
            q.bindInteiro(QStringLiteral("s"), c.socio);
            q.executa();
        }
    }
    // The chart has its own count because it may be missing in a database whose code lists are
    // already there.
    db::Query refVazio(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.PLANO_CONTAS_REFERENCIAL"));
    refVazio.abre();
    if (refVazio.inteiro(0) == 0) {
        // The responsible institution is the literal '1' for the whole chart; the rest varies
        // through parameters, except that the start date is bound to the same value each time.
        db::Query q(QStringLiteral(
            "INSERT INTO KELMA_FIS.PLANO_CONTAS_REFERENCIAL (ID_PLANO_CONTAS_REFERENCIAL, CODIGO, DESCRICAO, TIPO, "
            "DATA_INICIO_VALIDADE, COD_INSTITUICAO_RESPONSAVEL) VALUES (:id, :c, :d, :t, :ini, '1')"));
        // A separate sequence for this table, again starting at 1 and following the array's order.
        qint64 id = 0;
        for (const Referencial& r : REFERENCIAL) {
            const QString codigo = QString::fromLatin1(r.codigo);
            bool sintetica = false;
            // Looks through the whole list for a code below this one, at any depth, so the order
            // of the entries does not matter. "3.02" finds "3.02.01.01.01.01" and is synthetic;
            // that longer code finds nothing and is analytic. The added dot is essential: without
            // it every code would match itself and no account would come out analytic. The nested
            // pass costs little, as it runs only while the table is empty.
            for (const Referencial& outra : REFERENCIAL)
                sintetica = sintetica || QString::fromLatin1(outra.codigo).startsWith(codigo + u'.');
            q.bindInteiro(QStringLiteral("id"), ++id);
            q.bindTexto(QStringLiteral("c"), codigo);
            q.bindTexto(QStringLiteral("d"), QString::fromUtf8(r.descricao));
            // "S" for an account with others below it, "A" for one without.
            q.bindTexto(QStringLiteral("t"), sintetica ? QStringLiteral("S") : QStringLiteral("A"));
            // All accounts share this start of validity; the array has no date of its own.
            q.bindData(QStringLiteral("ini"), QDate(2014, 1, 1));
            q.executa();
        }
    }
}

} // namespace suite
