// Part A line tables of the e-LALUR and e-LACS, the L210 table and the Part B
// code table. Every line the totals read or sum is present, with the lines
// in between; computed lines are 'CNA' (or 'CA' where the user may change them).
#include "platform/db/Query.h"
#include "platform/suite/Tabelas.h"

#include <QMap>

namespace suite {

namespace {

// Generates line tables and stores whatever rows the database lacks. linhasParteA lays generic
// lines over whole ranges, puts the named lines on top and, for the LACS, rewords the result; the
// L210 table is layered the same way inside carregaCodigosLalur, while PARTE_B is stored as
// listed. All of them end in insereSeFalta, which looks only at the id. A later run therefore adds
// missing ids but leaves existing rows as they are, even if the text here has changed.
struct Linha {
    QString codigo;
    QString descricao;
    QString tipo;            // R, E, CA, CNA
    QString tipoLancamento;  // A, E, P, L, R
};

// Constant form of Linha, with plain pointers so the table can be written as literals;
// linhasParteA converts each entry to QString.
struct Nomeada {
    const char* codigo;
    const char* descricao;
    const char* tipo;
    const char* tipoLancamento;
};

// Lines with a role in the computations; the rest of each range is typed by the range.
const Nomeada LALUR_NOMEADAS[] = {
    {"1", "ATIVIDADE GERAL", "R", "R"},
    {"2", "Lucro Líquido antes do IRPJ", "CA", "L"},
    {"3", "ADIÇÕES", "R", "R"},
    {"4", "Custos, despesas e encargos não dedutíveis", "R", "R"},
    {"5", "Adições por ajustes do período", "R", "R"},
    {"6", "Provisões não dedutíveis", "E", "A"},
    {"7", "Multas por infrações fiscais", "E", "A"},
    {"8", "Brindes", "E", "A"},
    {"9", "Contribuição Social sobre o Lucro Líquido - CSLL", "CA", "A"},
    {"10", "Despesas com alimentação de sócios e administradores", "E", "A"},
    {"11", "Doações não dedutíveis", "E", "A"},
    {"12", "Perdas em operações de crédito não dedutíveis", "E", "A"},
    {"92", "Outras adições", "E", "A"},
    {"93", "Total das Adições", "CNA", "R"},
    {"94", "EXCLUSÕES", "R", "R"},
    {"95", "Reversão de provisões não dedutíveis", "E", "E"},
    {"96", "Resultado positivo da avaliação de investimentos pelo patrimônio líquido", "E", "E"},
    {"97", "Dividendos recebidos", "E", "E"},
    {"166.03", "Exclusões relativas a relacionamento patrimonial", "E", "E"},
    {"167", "Outras exclusões", "E", "E"},
    {"168", "Total das Exclusões", "CNA", "R"},
    {"169", "Lucro Real antes da Compensação de Prejuízos do Próprio Período", "CNA", "L"},
    {"170", "(-) Compensação de Prejuízos do Próprio Período - Atividade Rural", "CNA", "P"},
    {"171", "Lucro Real após Compensação de Prejuízos do Próprio Período", "CNA", "L"},
    {"172", "COMPENSAÇÕES", "R", "R"},
    {"173", "(-) Compensação de Prejuízos Fiscais de Períodos Anteriores", "E", "P"},
    {"174", "Lucro da exploração - ajustes", "E", "A"},
    {"175", "Lucro Real", "CNA", "L"},
    {"176", "Lucro Real no Período de Apuração", "R", "R"},
    {"177", "ATIVIDADE RURAL", "R", "R"},
    {"178", "Lucro Líquido antes do IRPJ - Atividade Rural", "CA", "L"},
    {"179", "ADIÇÕES - ATIVIDADE RURAL", "R", "R"},
    {"184", "Contribuição Social sobre o Lucro Líquido - CSLL - Atividade Rural", "CA", "A"},
    {"266.01", "Outras adições - Atividade Rural", "E", "A"},
    {"267", "Total das Adições - Atividade Rural", "CNA", "R"},
    {"268", "EXCLUSÕES - ATIVIDADE RURAL", "R", "R"},
    {"340.04", "Exclusões relativas a relacionamento patrimonial - Atividade Rural", "E", "E"},
    {"341", "Outras exclusões - Atividade Rural", "E", "E"},
    {"342", "Total das Exclusões - Atividade Rural", "CNA", "R"},
    {"343", "Lucro Real antes da Compensação de Prejuízos do Próprio Período - Atividade Rural", "CNA", "L"},
    {"344", "(-) Compensação de Prejuízos do Próprio Período - Atividade Geral", "CNA", "P"},
    {"345", "Lucro Real após Compensação de Prejuízos do Próprio Período - Atividade Rural", "CNA", "L"},
    {"346", "COMPENSAÇÕES - ATIVIDADE RURAL", "R", "R"},
    {"347", "(-) Compensação de Prejuízos Fiscais de Períodos Anteriores - Atividade Rural", "E", "P"},
    {"348", "(-) Compensação de Prejuízos Fiscais de Períodos Anteriores da Atividade Geral", "E", "P"},
    {"349", "Lucro Real - Atividade Rural", "CNA", "L"},
};

// Returns the lines in ascending numeric order. The caller numbers them by position, so adding or
// removing a line here shifts the ids of those after it.
QList<Linha> linhasParteA(bool lacs)
{
    // Keyed by the numeric value of the code, which sorts "9" before "10" and puts "166.03"
    // between 166 and 167. Text keys would place "10" ahead of "9".
    QMap<double, Linha> linhas;
    const auto poe = [&](const QString& codigo, const QString& d, const QString& t, const QString& tl) {
        linhas.insert(codigo.toDouble(), Linha{codigo, d, t, tl});
    };
    // Addition and exclusion ranges of both activities.
    for (int n = 6; n <= 92; ++n) poe(QString::number(n), QStringLiteral("Outras adições (linha %1)").arg(n), "E", "A");
    // Stops at 167 and starts at 95, because 93, 94 and 168 are totals or headings that come from
    // the named table.
    for (int n = 95; n <= 167; ++n) poe(QString::number(n), QStringLiteral("Outras exclusões (linha %1)").arg(n), "E", "E");
    for (int n = 180; n <= 266; ++n)
        poe(QString::number(n), QStringLiteral("Outras adições - Atividade Rural (linha %1)").arg(n), "E", "A");
    for (int n = 269; n <= 341; ++n)
        poe(QString::number(n), QStringLiteral("Outras exclusões - Atividade Rural (linha %1)").arg(n), "E", "E");
    for (const Nomeada& l : LALUR_NOMEADAS)
        poe(QString::fromLatin1(l.codigo), QString::fromUtf8(l.descricao), QString::fromLatin1(l.tipo),
            QString::fromLatin1(l.tipoLancamento));
    if (lacs) {
        // The LACS speaks of the social contribution's base, and its rural additions start at 181.01.
        linhas.remove(180);
        linhas.remove(181);
        poe(QStringLiteral("181.01"), QStringLiteral("Adições - Atividade Rural"), "E", "A");
        // Rewrites the descriptions in place, and several replacements may hit one line: 169 turns
        // from "Lucro Real antes da Compensação de Prejuízos do Próprio Período" into "Base de
        // Cálculo da CSLL antes da Compensação de Bases Negativas do Próprio Período".
        for (auto& l : linhas) {
            l.descricao.replace(QStringLiteral("Lucro Líquido antes do IRPJ"), QStringLiteral("Lucro Líquido antes da CSLL"));
            l.descricao.replace(QStringLiteral("Lucro Real"), QStringLiteral("Base de Cálculo da CSLL"));
            l.descricao.replace(QStringLiteral("Prejuízos Fiscais"), QStringLiteral("Bases de Cálculo Negativas"));
            l.descricao.replace(QStringLiteral("Prejuízos"), QStringLiteral("Bases Negativas"));
        }
        linhas[9].descricao = QStringLiteral("Adições - despesas indedutíveis na base da CSLL");
        linhas[9].tipo = QStringLiteral("E");
        linhas[184].descricao = QStringLiteral("Adições - Atividade Rural - despesas indedutíveis");
        linhas[184].tipo = QStringLiteral("E");
        linhas[174].descricao = QStringLiteral("(-) Exclusões após a compensação");
        linhas[174].tipoLancamento = QStringLiteral("E");
    }
    return linhas.values();
}

// A line of the L210 table. Its number serves both as code and as id, so unlike the Part A lines
// its id does not depend on the neighbours.
struct LinhaL210 {
    int numero;
    // Null on the generic lines; the text is then made from the number when the row is stored.
    const char* descricao;
    const char* tipo;
};

const LinhaL210 L210_NOMEADAS[] = {
    {1, "CUSTO DOS PRODUTOS DE FABRICAÇÃO PRÓPRIA VENDIDOS", "R"},
    {2, "Estoque no início do período de matérias-primas", "E"},
    {3, "Compras de matérias-primas", "E"},
    {4, "Estoque no início do período de outros materiais", "E"},
    {5, "Compras de outros materiais", "E"},
    {6, "Consumo de materiais de embalagem", "E"},
    {7, "Remuneração a dirigentes de produção", "E"},
    {8, "Custo do pessoal aplicado na produção", "E"},
    {9, "Encargos sociais - Previdência Social", "E"},
    {10, "Encargos sociais - FGTS", "E"},
    {30, "(-) Estoque no final do período de matérias-primas e outros materiais", "E"},
    {31, "Consumo de matérias-primas e outros materiais", "CNA"},
    {32, "ESTOQUES DE PRODUTOS EM ELABORAÇÃO", "R"},
    {33, "Estoque no início do período de produtos em elaboração", "E"},
    {36, "(-) Estoque no final do período de produtos em elaboração", "E"},
    {37, "Variação dos estoques de produtos em elaboração", "CNA"},
    {38, "OUTROS CUSTOS DE PRODUÇÃO", "R"},
    {39, "Serviços prestados por pessoa jurídica", "E"},
    {40, "Depreciação", "E"},
    {41, "Energia elétrica consumida na produção", "E"},
    {65, "(-) Recuperação de custos", "E"},
    {66, "Outros custos de produção", "CNA"},
    {67, "Estoque no início do período de produtos acabados", "E"},
    {68, "(-) Estoque no final do período de produtos acabados", "E"},
    {69, "Custo dos produtos de fabricação própria vendidos", "CNA"},
    {70, "CUSTO DAS MERCADORIAS REVENDIDAS E DOS SERVIÇOS PRESTADOS", "R"},
    {71, "Estoque no início do período de mercadorias", "E"},
    {72, "Compras de mercadorias", "E"},
    {94, "(-) Estoque no final do período de mercadorias", "E"},
    {97, "Custo dos serviços prestados", "E"},
    {98, "Custo das mercadorias revendidas e dos serviços prestados", "CNA"},
    {99, "CUSTO TOTAL DOS BENS E SERVIÇOS VENDIDOS", "CNA"},
};

// A row of the Part B code table. The id is written out, so the order of the entries is free, but
// changing an id adds a second row in a database that has the old one.
struct ParteB {
    int id;
    const char* codigo;
    const char* descricao;
    // "I", "C" or "A"; the two tax-loss rows carry "I" and the two negative CSLL bases "C".
    const char* tributo;
};

const ParteB PARTE_B[] = {
    {1, "1.01", "Prejuízos fiscais da atividade geral", "I"},
    {2, "1.02", "Prejuízos fiscais da atividade rural", "I"},
    {3, "2.01", "Base de cálculo negativa da CSLL da atividade geral", "C"},
    {4, "2.02", "Base de cálculo negativa da CSLL da atividade rural", "C"},
    {5, "3.01", "Provisões temporariamente indedutíveis", "A"},
    {6, "3.02", "Depreciação acelerada incentivada", "I"},
    {7, "3.03", "Diferença de depreciação contábil e fiscal", "A"},
    {8, "3.04", "Ajuste a valor presente", "A"},
    {9, "3.05", "Avaliação a valor justo", "A"},
    {10, "3.06", "Lucros de contratos de longo prazo com entidades governamentais", "A"},
    {11, "3.07", "Subvenções para investimento", "A"},
    {12, "9.99", "Outros valores controlados na parte B", "A"},
};

// Inserts one row unless the key is already there, with test and insert in a single statement.
// Table, key and column names are pasted into the SQL, so they must be constants from this code;
// only the values are bound. colunas and valores must have the same length and order.
void insereSeFalta(const QString& tabela, const QString& chave, qint64 id, const QStringList& colunas,
                   const QVariantList& valores)
{
    QStringList marcadores;
    // Gives one marker per column: four columns produce :v0 to :v3.
    for (int i = 0; i < colunas.size(); ++i) marcadores << QStringLiteral(":v%1").arg(i);
    // DUAL supplies a single row, so the SELECT yields the new values once, or nothing when the
    // key exists. The four texts go into one arg() call, which does not scan inserted text for
    // further % marks.
    db::Query q(QStringLiteral("INSERT INTO %1 (%2, %3) SELECT :id, %4 FROM DUAL WHERE NOT EXISTS "
                               "(SELECT 1 FROM %1 WHERE %2 = :id)")
                    .arg(tabela, chave, colunas.join(QStringLiteral(", ")), marcadores.join(QStringLiteral(", "))));
    q.bindInteiro(QStringLiteral("id"), id);
    for (int i = 0; i < valores.size(); ++i) {
        const QVariant& v = valores[i];
        // mid(1) drops the colon, as parameters are bound by bare name: ":v3" becomes "v3". Dates
        // need their own bind; every other type goes in as text.
        if (v.typeId() == QMetaType::QDate) q.bindData(marcadores[i].mid(1), v.toDate());
        else q.bindTexto(marcadores[i].mid(1), v.toString());
    }
    q.executa();
}

} // namespace

// Can be called again at any time: ids already present are passed over, so only gaps are filled.
void carregaCodigosLalur()
{
    for (const bool lacs : {false, true}) {
        const QString l = lacs ? QStringLiteral("LACS") : QStringLiteral("LALUR");
        qint64 id = 0;
        for (const Linha& linha : linhasParteA(lacs))
            insereSeFalta(QStringLiteral("KELMA_FIS.TIPO_LANCAMENTO_") + l, QStringLiteral("ID_TIPO_LANCAMENTO_") + l,
                          ++id,
                          {QStringLiteral("CODIGO_LANCAMENTO"), QStringLiteral("DESCRICAO_LANCAMENTO"),
                           QStringLiteral("TIPO"), QStringLiteral("TIPO_LANCAMENTO")},
                          {linha.codigo, linha.descricao, linha.tipo, linha.tipoLancamento});
    }
    QMap<int, LinhaL210> l210;
    // Generic lines first, without a description; the named ones then replace them by number, so
    // 31 ends as "CNA" while 11 stays "E" and is stored as "Outros custos (linha 11)".
    for (int n = 2; n <= 97; ++n) l210.insert(n, LinhaL210{n, nullptr, "E"});
    for (const LinhaL210& l : L210_NOMEADAS) l210.insert(l.numero, l);
    for (const LinhaL210& l : l210)
        insereSeFalta(QStringLiteral("KELMA_FIS.TIPO_LANCAMENTO_L210"), QStringLiteral("ID_TIPO_LANCAMENTO_L210"), l.numero,
                      {QStringLiteral("CODIGO_LANCAMENTO"), QStringLiteral("DESCRICAO_LANCAMENTO"), QStringLiteral("TIPO")},
                      {QString::number(l.numero),
                       l.descricao ? QString::fromUtf8(l.descricao) : QStringLiteral("Outros custos (linha %1)").arg(l.numero),
                       QString::fromLatin1(l.tipo)});
    // The date is passed as a QDate, not as text, so that insereSeFalta takes its date branch; all
    // rows share the same start.
    for (const ParteB& p : PARTE_B)
        insereSeFalta(QStringLiteral("KELMA_FIS.APURACAO_LALUR_TABELA_RFB"), QStringLiteral("ID_APURACAO_LALUR_TABELA_RFB"),
                      p.id,
                      {QStringLiteral("CODIGO_TABELA_RFB"), QStringLiteral("DESCRICAO"), QStringLiteral("TRIBUTO"),
                       QStringLiteral("DATA_INICIO_VIGENCIA")},
                      {QString::fromLatin1(p.codigo), QString::fromUtf8(p.descricao), QString::fromLatin1(p.tributo),
                       QDate(2014, 1, 1)});
}

} // namespace suite
