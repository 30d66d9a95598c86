/*
 * Writes the demo companies and their books in one pass, driven by Demo::gera. Companies come
 * first, then charts of accounts, histories and cost objects, fiscal years, journal entries, daily
 * balances and closings. The order matters, because each stage uses rows or keys made by earlier
 * ones, and the Plano objects carry the first keys from stage to stage. The writes share one
 * transaction, confirmed after the last closing. fechaOutrosAnos is a separate, later step that
 * gera does not call.
 */
#include "platform/suite/Demo.h"

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "platform/suite/DemoInterno.h"
#include "platform/suite/Esquema.h"
#include "platform/suite/Rotinas.h"

namespace suite {

namespace {

using demo::Plano;

// Returns the highest key plus one, or 1 for an empty table. Nothing is reserved: the row must be
// inserted before the same table is asked again, or both calls give the same key.
qint64 proximaChave(const QString& tabela, const QString& coluna)
{
    db::Query q(QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2").arg(coluna, tabela));
    q.abre();
    return q.inteiro(0);
}

// A CNPJ with its two check digits, from its first twelve digits.
QString cnpj(const QString& doze)
{
    QString n = doze;
    for (int passo = 0; passo < 2; ++passo) {
        int soma = 0;
        // The weights fall to 2 and then restart at 9. With twelve digits they start at 5 (5 4 3 2
        // 9 8 7 6 5 4 3 2); the second pass includes the first check digit, so it has thirteen and
        // starts at 6.
        int peso = n.size() - 7;
        for (QChar c : n) {
            soma += c.digitValue() * peso;
            peso = peso == 2 ? 9 : peso - 1;
        }
        const int resto = soma % 11;
        // Remainders 0 and 1 would give 11 and 10, which are not single digits, so they become 0.
        // For 123456780001 the first sum is 222, remainder 2, digit 9; the second is 237,
        // remainder 6, digit 5, giving 12345678000195.
        n += QString::number(resto < 2 ? 0 : 11 - resto);
    }
    return n;
}

// Pairs values with parameter names by position, in the order q.parametros() lists them. A name
// used twice in the SQL, such as :id in the city inserts, gets one value in the list.
void executa(const QString& sql, const QVariantList& valores)
{
    db::Query q(sql);
    const QStringList nomes = q.parametros();
    for (int i = 0; i < nomes.size(); ++i) {
        // value(i) yields an invalid QVariant past the end of the list, so a missing value is
        // bound as a null text instead of failing. The type tests come before the null test, so
        // dates and integers keep their own binding.
        const QVariant& v = valores.value(i);
        if (v.typeId() == QMetaType::QDate) q.bindData(nomes[i], v.toDate());
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) q.bindInteiro(nomes[i], v.toLongLong());
        else if (v.isNull()) q.bindNulo(nomes[i], db::TipoParametro::Texto);
        else q.bindTexto(nomes[i], v.toString());
    }
    q.executa();
}

// Cities and postal codes are inserted only where missing, since the database may already hold
// them. The companies and branch links have no such test: gera has already made sure that
// companies 1 to 4 are absent.
void criaEmpresas()
{
    executa(QStringLiteral("INSERT INTO KELMA_FIN.CIDADE (ID_CIDADE, NOME, UF, CODIGO_MUNICIPIO_IBGE) "
                           "SELECT :id, :nome, :uf, :ibge FROM DUAL WHERE NOT EXISTS "
                           "(SELECT 1 FROM KELMA_FIN.CIDADE WHERE ID_CIDADE = :id)"),
            {3550308, QStringLiteral("São Paulo"), QStringLiteral("SP"), 3550308});
    executa(QStringLiteral("INSERT INTO KELMA_FIN.CIDADE (ID_CIDADE, NOME, UF, CODIGO_MUNICIPIO_IBGE) "
                           "SELECT :id, :nome, :uf, :ibge FROM DUAL WHERE NOT EXISTS "
                           "(SELECT 1 FROM KELMA_FIN.CIDADE WHERE ID_CIDADE = :id)"),
            {3509502, QStringLiteral("Campinas"), QStringLiteral("SP"), 3509502});
    executa(QStringLiteral("INSERT INTO KELMA_FIN.CIDADE (ID_CIDADE, NOME, UF, CODIGO_MUNICIPIO_IBGE) "
                           "SELECT :id, :nome, :uf, :ibge FROM DUAL WHERE NOT EXISTS "
                           "(SELECT 1 FROM KELMA_FIN.CIDADE WHERE ID_CIDADE = :id)"),
            {4106902, QStringLiteral("Curitiba"), QStringLiteral("PR"), 4106902});
    struct Cep { const char* cep; int cidade; };
    for (const Cep& c : {Cep{"01310-100", 3550308}, Cep{"13015-000", 3509502}, Cep{"80020-000", 4106902}})
        executa(QStringLiteral("INSERT INTO KELMA_FIN.CEP (CEP, CODIGO_CIDADE) SELECT :cep, :cidade FROM DUAL "
                               "WHERE NOT EXISTS (SELECT 1 FROM KELMA_FIN.CEP WHERE CEP = :cep)"),
                {QString::fromLatin1(c.cep), c.cidade});

    struct Empresa {
        qint64 codigo;
        const char* razao;
        const char* raiz;
        const char* ie;
        const char* uf;
        const char* cep;
        const char* cidade;
        const char* endereco;
    };
    // The third field holds the first twelve CNPJ digits, and cnpj() adds the last two. Companies
    // 1 to 3 share the root 12345678 and differ in the branch part, 0001 to 0003; company 4 has a
    // root of its own.
    const Empresa empresas[] = {
        {1, "Comercial Exemplo de Alimentos Ltda", "123456780001", "110042490114", "SP", "01310-100", "São Paulo",
         "Avenida Paulista"},
        {2, "Comercial Exemplo de Alimentos Ltda - Filial Campinas", "123456780002", "244123456119", "SP", "13015-000",
         "Campinas", "Rua Barão de Jaguara"},
        {3, "Comercial Exemplo de Alimentos Ltda - Filial Curitiba", "123456780003", "1012345678", "PR", "80020-000",
         "Curitiba", "Rua XV de Novembro"},
        {4, "Exemplo Participações S.A.", "987654320001", "ISENTO", "SP", "01310-100", "São Paulo", "Avenida Paulista"},
    };
    for (const Empresa& e : empresas)
        executa(QStringLiteral(
                    "INSERT INTO KELMA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CGC, TIPO_PESSOA, "
                    "INSCRICAO_ESTADUAL, INSCRICAO_MUNICIPAL, UF, CEP, CIDADE, ENDERECO, NUMERO, BAIRRO, E_MAIL, "
                    "NUMERO_REGISTRO, DATA_REGISTRO, EMPRESA_GRANDE_PORTE, FORMA_ESCRITURACAO_SPED, "
                    "NATUREZA_ESTABELECIMENTO, CNAE, ID_PAIS) VALUES (:c, :r, :f, :cgc, 'J', :ie, :im, :uf, :cep, "
                    ":cidade, :end, :num, 'Centro', :mail, :nire, :dreg, 0, 'G', '2062', '4639701', 1)"),
                {e.codigo, QString::fromUtf8(e.razao), QStringLiteral("Exemplo Alimentos"), cnpj(QString::fromLatin1(e.raiz)),
                 QString::fromLatin1(e.ie), QStringLiteral("1234567"), QString::fromLatin1(e.uf), QString::fromLatin1(e.cep),
                 QString::fromUtf8(e.cidade), QString::fromUtf8(e.endereco), QString::number(1000 + e.codigo),
                 QStringLiteral("contabilidade@exemplo.com.br"), QStringLiteral("3520012345%1").arg(e.codigo),
                 QDate(2010, 1, 4)});
    // Two branches of the head office and an affiliate linked upwards.
    struct Filial { qint64 id, empresa, filial, codigo, coligada; };
    // The first two rows place companies 2 and 3 under company 1 with COLIGADA 0. The third places
    // company 1 under company 4 with COLIGADA 1.
    for (const Filial& f : {Filial{1, 1, 2, 1, 0}, Filial{2, 1, 3, 2, 0}, Filial{3, 4, 1, 1, 1}})
        executa(QStringLiteral("INSERT INTO KELMA_FIS.FILIAL (ID_FILIAL, CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL, "
                               "CODIGO_FILIAL, COLIGADA, PADRAO, ATIVO) VALUES (:id, :e, :f, :c, :col, 1, 1)"),
                {f.id, f.empresa, f.filial, f.codigo, f.coligada});
}

// Records the first key of each block in plano. The keys that follow are consecutive, so later
// code can reach a history or cost object as first key plus its position in the list; reordering
// either list changes what those offsets mean.
void criaCadastros(Plano& plano)
{
    plano.primeiroHistorico = proximaChave(QStringLiteral("KELMA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"));
    const char* historicos[] = {"Venda de mercadorias conforme nota fiscal", "Baixa do custo da mercadoria vendida",
                                "Compra de mercadorias conforme nota fiscal", "Recebimento de duplicata",
                                "Pagamento a fornecedor", "Pagamento de despesa", "Prestação de serviços",
                                "Movimento financeiro", "Folha de pagamento do mês", "Lançamento contábil de ajuste"};
    // The count must match the array above. Codes run from 100 to 109, and the flag is 1 only at
    // positions 4 and 9, the supplier payment and the adjustment entry.
    for (int i = 0; i < 10; ++i)
        executa(QStringLiteral("INSERT INTO KELMA_FIS.HISTORICO (ID_HISTORICO, CODIGO_HISTORICO, DESCRICAO, "
                               "ENVIA_NUM_LANC_ECD) VALUES (:id, :c, :d, :envia)"),
                {plano.primeiroHistorico + i, 100 + i, QString::fromUtf8(historicos[i]), i % 5 == 4 ? 1 : 0});
    plano.primeiroObjetoCusto = proximaChave(QStringLiteral("KELMA_GER.OBJETO_CUSTO"), QStringLiteral("CODIGO_OBJETO_CUSTO"));
    const char* objetos[] = {"Administrativo", "Comercial", "Logística", "Financeiro", "Diretoria"};
    for (int i = 0; i < 5; ++i)
        executa(QStringLiteral("INSERT INTO KELMA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, DATA_CRIACAO) "
                               "VALUES (:id, :d, :dt)"),
                {plano.primeiroObjetoCusto + i, QString::fromUtf8(objetos[i]), QDate(2015, 1, 1)});
}

// Creates a calendar fiscal year and the closing record that refers to it. For 2023 the base date
// is 31 December 2023, the processing date 15 January 2024, and the accountant's registration is
// valid until 31 December 2024.
void criaExercicio(qint64 empresa, int ano)
{
    const qint64 id = proximaChave(QStringLiteral("KELMA_FIS.CONFIGURACAO_EXERCICIO"),
                                   QStringLiteral("ID_CONFIGURACAO_EXERCICIO"));
    executa(QStringLiteral("INSERT INTO KELMA_FIS.CONFIGURACAO_EXERCICIO (ID_CONFIGURACAO_EXERCICIO, CODIGO_EMPRESA, "
                           "DATA_INICIO, DATA_FINAL, CONTADOR_NOME, CONTADOR_CPF, CONTADOR_CRC, CONTADOR_UF, "
                           "CONTADOR_ANO_CRC, CONTADOR_DATA_VALID_CRC, DIRETOR_NOME, DIRETOR_CPF) VALUES "
                           "(:id, :e, :ini, :fim, 'Maria Contadora da Silva', '12345678909', '1SP123456', 'SP', '2005', "
                           ":valid, 'João Diretor Pereira', '98765432100')"),
            {id, empresa, QDate(ano, 1, 1), QDate(ano, 12, 31), QDate(ano + 1, 12, 31)});
    executa(QStringLiteral("INSERT INTO KELMA_FIS.ENCERRAMENTO_EXERCICIO (ID_ENCERRAMENTO_EXERCICIO, "
                           "ID_CONFIGURACAO_EXERCICIO, DATA_BASE, DATA_PROCESSO) VALUES (:id, :cfg, :base, :proc)"),
            {proximaChave(QStringLiteral("KELMA_FIS.ENCERRAMENTO_EXERCICIO"), QStringLiteral("ID_ENCERRAMENTO_EXERCICIO")),
             id, QDate(ano, 12, 31), QDate(ano + 1, 1, 15)});
}

// Must run once, after all entries exist: it has no date filter, so a single insert covers the
// main year and the small ones, and a second run would insert the same totals again. Items without
// a branch are gathered under branch 0. Debits of 100 and 50 and a credit of 30 on one account,
// day and branch give a row with 150 and 30.
void criaSaldos()
{
    // The daily totals are the items summed by account, day and branch.
    db::Query q(QStringLiteral(
        "INSERT INTO KELMA_FIS.SALDO_CONTA (CODIGO_CONTA_CONTABIL, DATA, ID_FILIAL, TOTAL_DEBITO, TOTAL_CREDITO) "
        "SELECT I.CODIGO_CONTA_CONTABIL, L.DATA, COALESCE(I.ID_FILIAL, 0), "
        "SUM(CASE WHEN I.TIPO = 'D' THEN I.VALOR ELSE 0 END), SUM(CASE WHEN I.TIPO = 'C' THEN I.VALOR ELSE 0 END) "
        "FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL I JOIN KELMA_FIS.LANCAMENTO_CONTABIL L "
        "ON L.ID_LANCAMENTO_CONTABIL = I.ID_LANCAMENTO_CONTABIL "
        "WHERE L.CODIGO_EMPRESA IN (1, 4) GROUP BY I.CODIGO_CONTA_CONTABIL, L.DATA, COALESCE(I.ID_FILIAL, 0)"));
    q.executa();
}

} // namespace

QVector<int> Demo::outrosAnos()
{
    // 2012 for the ECD's layout 1.00, 2014 to 2019 for 3.00 to 8.00, 2014 to
    // 2022 for the ECF's 0001 to 0009 and 2024 for its 0011 (2013's ECD layout
    // 2.00 has no generator).
    QVector<int> anos{2012};
    // The result is ascending, 2012, 2014 to 2022 and 2024, eleven years in all. gera relies on
    // the first element being the earliest.
    for (int ano = 2014; ano <= 2024; ++ano)
        if (ano != ANO) anos.append(ano);
    return anos;
}

void Demo::fechaOutrosAnos()
{
    // The null test leaves closings that already have a closing date untouched, so a repeated run
    // changes nothing. The main year is not in outrosAnos() and stays open.
    db::Query q(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET USUARIO_FECHAMENTO = 'KELMA', "
                               "DATA_FECHAMENTO = :fechamento WHERE CODIGO_EMPRESA = :e AND DATA_INICIAL = :ini "
                               "AND DATA_FECHAMENTO IS NULL"));
    // The prepared query is reused, with all three values bound again for each year; the closing
    // for 2012 is dated 30 April 2013.
    for (int ano : outrosAnos()) {
        q.bindData(QStringLiteral("fechamento"), QDate(ano + 1, 4, 30));
        q.bindInteiro(QStringLiteral("e"), EMPRESA);
        q.bindData(QStringLiteral("ini"), QDate(ano, 1, 1));
        q.executa();
    }
}

bool Demo::gera(int escala, const Progresso& progresso)
{
    // The schema has to exist before the count below can read EMPRESA.
    Esquema::garante();
    db::Query existe(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.EMPRESA WHERE CODIGO_EMPRESA IN (1, 2, 3, 4)"));
    existe.abre();
    // A single one of the four codes is enough to stop, because criaEmpresas inserts them all
    // unconditionally.
    if (existe.inteiro(0) > 0) return false;
    // The callback is optional, and calling an empty std::function would throw.
    const auto avisa = [&](const QString& t) { if (progresso) progresso(t); };
    // A scale below 1 counts as 1. Widening before the multiplication keeps large scales from
    // overflowing int, as 300000 times 10000 would.
    const qint64 itens = qint64(qMax(1, escala)) * 10000;

    db::Transacao t;
    avisa(QStringLiteral("Empresas, plano de contas e cadastros..."));
    criaEmpresas();
    Plano plano = demo::criaPlano(EMPRESA, proximaChave(QStringLiteral("KELMA_FIS.CONTA_CONTABIL"),
                                                         QStringLiteral("CODIGO_CONTA_CONTABIL")));
    criaCadastros(plano);
    Plano coligada = demo::criaPlano(4, proximaChave(QStringLiteral("KELMA_FIS.CONTA_CONTABIL"),
                                                     QStringLiteral("CODIGO_CONTA_CONTABIL")));
    // criaCadastros ran once, for the main plan, so the affiliate's plan must be given the same
    // first keys to use those histories and cost objects.
    coligada.primeiroHistorico = plano.primeiroHistorico;
    coligada.primeiroObjetoCusto = plano.primeiroObjetoCusto;
    criaExercicio(EMPRESA, ANO);
    criaExercicio(4, ANO);
    // The head office opens its books before the first small year; the
    // affiliate has only the main year.
    const QVector<int> outros = outrosAnos();
    // The main company's opening date is 31 December 2011, the affiliate's 31 December 2022. The
    // affiliate gets a twentieth of the items but at least 500: 500 at scale 1, 1500 at scale 3.
    qint64 feitos = demo::criaLancamentos(plano, EMPRESA, {0, 1, 2}, itens, 20230101ULL,
                                          QDate(outros.first() - 1, 12, 31), progresso) +
                    demo::criaLancamentos(coligada, 4, {0}, qMax<qint64>(500, itens / 20), 20230404ULL,
                                          QDate(ANO - 1, 12, 31), progresso);
    for (int ano : outros) {
        avisa(QStringLiteral("Exercício de %1...").arg(ano));
        criaExercicio(EMPRESA, ano);
        // The last argument depends on the year alone, 2012001 for 2012, so it differs between
        // years and repeats on every run.
        feitos += demo::criaAnoPequeno(plano, EMPRESA, {0, 1, 2}, ano, quint64(ano) * 1000 + 1);
    }
    avisa(QStringLiteral("Saldos diários (%1 itens de lançamento)...").arg(feitos));
    // Placed after the loop so that the small years' entries are in the totals too.
    criaSaldos();
    avisa(QStringLiteral("Apuração contábil e sócios..."));
    demo::criaApuracao(EMPRESA, ANO);
    for (int ano : outros) demo::criaApuracao(EMPRESA, ano);
    t.confirma();
    // Fresh statistics, as a live database has: the planner sizes the generators' joins by them.
    db::executaSql(QStringLiteral("ANALYZE"));
    return true;
}

} // namespace suite
