/*
 * Fills the accounting tables with one small company and its year 2023, and adds rows for single
 * cases on top of it. The statements go through executa, which binds values by position. cria lays
 * the base: companies, chart of accounts, entries with their daily balances, and the APURACAO row.
 * The book helpers hang their rows on that APURACAO and chain by returned ids, so a line comes
 * before its accounts and an account before its entry numbers. Generated ids come from one counter
 * shared by the helpers.
 */
#include "FixtureEcf.h"

#include "platform/db/Query.h"

namespace fixture {

namespace {

// Raised before use, so the first id given is 500001. It is shared between tables and not reset
// here, so an id depends on the calls made before: use the returned value instead of writing the
// number in a test.
qint64 proximo = 500000;

// Pairs the n-th value with the n-th name in q.parametros(), so the list must follow that order.
// The loop stops at the shorter of the two: a value too few leaves the last parameters unbound.
void bindTodos(db::Query& q, const QVariantList& valores)
{
    const QStringList nomes = q.parametros();
    for (int i = 0; i < nomes.size() && i < valores.size(); ++i) {
        const QVariant& v = valores[i];
        // The type held by the QVariant picks the bind call, so a date must arrive as QDate and
        // not as text. Types without a case of their own, such as int and qint64, go as integers.
        switch (v.typeId()) {
        case QMetaType::QDate: q.bindData(nomes[i], v.toDate()); break;
        case QMetaType::QString: q.bindTexto(nomes[i], v.toString()); break;
        case QMetaType::Double: q.bindFloat(nomes[i], v.toDouble()); break;
        default:
            // An empty QVariant has no type and lands here; this is how an account without a
            // parent or an open ANO_FIM gets its null.
            if (v.isNull()) q.bindNulo(nomes[i], db::TipoParametro::Texto);
            else q.bindInteiro(nomes[i], v.toLongLong());
        }
    }
}

} // namespace

// codigo is stored both as the key and as the account number. A pai of 0 means a top account and
// is saved as null. Groups up to 3 are marked as balance sheet accounts, so cria's group 4, the
// result accounts, gets 0.
void conta(qint64 codigo, const char* classificacao, const char* descricao, int grupo, qint64 pai)
{
    executa(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CLASSIFICACAO,"
                           " DESCRICAO, GRUPO_CONTAS, ATIVA, SEQUENCIAL_PAI, DATA_CRIACAO, BALANCO_PATRIMONIAL)"
                           " VALUES (:c, :e, :n, :cl, :d, :g, 1, :p, :dc, :bp)"),
            {codigo, EMPRESA, codigo, QString::fromLatin1(classificacao), QString::fromUtf8(descricao), grupo,
             pai ? QVariant(pai) : QVariant(), QDate(2020, 5, 1), grupo <= 3 ? 1 : 0});
}

// Inserts the reference row and its link to one account, in that order, as the link carries the
// id. Each call inserts both, so a second account on the same id would repeat the reference row.
void referencial(qint64 id, const char* codigo, qint64 contaLigada, const QVariant& anoFim)
{
    executa(QStringLiteral("INSERT INTO KELMA_FIS.PLANO_CONTAS_REFERENCIAL (ID_PLANO_CONTAS_REFERENCIAL, CODIGO, DESCRICAO,"
                           " TIPO, DATA_INICIO_VALIDADE) VALUES (:id, :c, :d, 'A', :ini)"),
            {id, QString::fromLatin1(codigo), QStringLiteral("Referencial %1").arg(QString::fromLatin1(codigo)),
             QDate(2014, 1, 1)});
    executa(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL_REFERENCIAL (CODIGO_CONTA_CONTABIL,"
                           " ID_PLANO_CONTAS_REFERENCIAL, ANO_FIM) VALUES (:c, :id, :ano)"),
            {contaLigada, id, anoFim});
}

void executa(const QString& sql, const QVariantList& valores)
{
    db::Query q(sql);
    bindTodos(q, valores);
    q.executa();
}

// Writes a whole entry in cents: the header, one debit and one credit item of the same amount, and
// the day's balance of both accounts. From a fresh counter the header is 500001 and the items
// 500002 and 500003. Returns the header's id.
qint64 lanca(const QDate& data, int origem, qint64 debito, qint64 credito, qint64 centavos, qint64 filial)
{
    const qint64 id = ++proximo;
    executa(QStringLiteral("INSERT INTO KELMA_FIS.LANCAMENTO_CONTABIL (ID_LANCAMENTO_CONTABIL, CODIGO_EMPRESA, DATA, ORIGEM,"
                           " VALOR) VALUES (:id, :e, :d, :o, :v)"),
            {id, EMPRESA, data, origem, centavos});
    // Both passes use the same amount and branch, so the entry balances within its branch.
    for (const auto& [conta, tipo] : {std::pair{debito, QStringLiteral("D")}, std::pair{credito, QStringLiteral("C")}}) {
        executa(QStringLiteral("INSERT INTO KELMA_FIS.ITEM_LANCAMENTO_CONTABIL (ID_ITEM_LANCAMENTO, ID_LANCAMENTO_CONTABIL,"
                               " CODIGO_CONTA_CONTABIL, VALOR, TIPO, ID_FILIAL) VALUES (:i, :l, :c, :v, :t, :f)"),
                {++proximo, id, conta, centavos, tipo, filial});
        const bool d = tipo == QStringLiteral("D");
        // SALDO_CONTA has one row per account, branch and day, holding that day's movement and not
        // a running balance. The query tells whether the row is there to be added to or has to be
        // created.
        db::Query existe(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.SALDO_CONTA WHERE CODIGO_CONTA_CONTABIL = :c"
                                        " AND ID_FILIAL = :f AND DATA = :d"));
        // Account, branch, date: the order of this statement's own placeholders. The INSERT below
        // takes the date before the branch, and the UPDATE starts with the two amounts, so the
        // lists cannot be swapped.
        bindTodos(existe, {conta, filial, data});
        existe.abre();
        // The closing entries of cria take both paths for LUCROS: the first inserts the day's row
        // with a credit of 350050, the second adds a debit of 80025 to it.
        if (existe.inteiro(0) == 0)
            executa(QStringLiteral("INSERT INTO KELMA_FIS.SALDO_CONTA (CODIGO_CONTA_CONTABIL, DATA, ID_FILIAL, TOTAL_DEBITO,"
                                   " TOTAL_CREDITO) VALUES (:c, :d, :f, :deb, :cred)"),
                    {conta, data, filial, d ? centavos : 0, d ? 0 : centavos});
        else
            executa(QStringLiteral("UPDATE KELMA_FIS.SALDO_CONTA SET TOTAL_DEBITO = TOTAL_DEBITO + :deb,"
                                   " TOTAL_CREDITO = TOTAL_CREDITO + :cred WHERE CODIGO_CONTA_CONTABIL = :c"
                                   " AND ID_FILIAL = :f AND DATA = :d"),
                    {d ? centavos : 0, d ? 0 : centavos, conta, filial, data});
    }
    return id;
}

// atribuicoes is the text of a SET clause with its own placeholders, and valores has their values
// in order. For instance, "ECF_RETIFICADORA = :r" with "S" changes that one column of the row cria
// made.
void ajustaApuracao(const QString& atribuicoes, const QVariantList& valores)
{
    QVariantList v = valores;
    // The id goes last because :id_apuracao stands after the placeholders of the SET clause.
    v << APURACAO;
    executa(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET %1 WHERE ID_APURACAO_CONTABIL = :id_apuracao")
                .arg(atribuicoes),
            v);
}

// Inserts rows with fixed ids, so it expects tables that do not hold them yet. It must run before
// the helpers that write to APURACAO, as it creates that row.
void cria()
{
    executa(QStringLiteral("INSERT INTO KELMA_FIN.CIDADE (ID_CIDADE, NOME, UF, CODIGO_MUNICIPIO_IBGE)"
                           " VALUES (1, 'São Paulo', 'SP', 3550308)"));
    executa(QStringLiteral("INSERT INTO KELMA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('01001-000', 1)"));
    // The second value needs the qint64 cast so that both elements of the list have one type.
    // Company 2 is there for the branch rows below, which name it as the branch's own company.
    for (qint64 e : {EMPRESA, qint64(2)})
        executa(QStringLiteral("INSERT INTO KELMA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF, CEP, ENDERECO, NUMERO,"
                               " BAIRRO, E_MAIL, NATUREZA_ESTABELECIMENTO, CNAE) VALUES (:c, :r, :cgc, 'SP', '01001-000',"
                               " 'Praça da Sé', '1000', 'Sé', 'contato@exemplo.com.br', '2062', '4639701')"),
                {e, QStringLiteral("Comércio Exemplo Ltda %1").arg(e), e == EMPRESA ? QStringLiteral("12.345.678/0001-95") : QStringLiteral("12.345.678/0002-76")});
    // Branch 1 of company 1 (active) and branch 2 (inactive, left out of the set).
    executa(QStringLiteral("INSERT INTO KELMA_FIS.FILIAL (ID_FILIAL, CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL, CODIGO_FILIAL,"
                           " COLIGADA, ATIVO) VALUES (1, 1, 2, 1, 0, 1), (2, 1, 2, 2, 0, 0)"));

    // Parents come before their children, whose rows carry the parent's code. The three top
    // accounts only group others: the entries and the reference links below use the accounts under
    // them.
    conta(ATIVO, "1", "ATIVO", 1, 0);
    conta(CAIXA, "1.01", "CAIXA", 1, ATIVO);
    conta(ESTOQUE, "1.02", "ESTOQUES", 1, ATIVO);
    conta(PASSIVO, "2", "PASSIVO", 2, 0);
    conta(CAPITAL, "2.01", "CAPITAL SOCIAL", 2, PASSIVO);
    conta(LUCROS, "2.02", "LUCROS ACUMULADOS", 2, PASSIVO);
    conta(RESULTADO, "3", "RESULTADO", 4, 0);
    conta(RECEITA, "3.01", "RECEITA DE VENDAS", 4, RESULTADO);
    conta(DESPESA, "3.02", "DESPESAS GERAIS", 4, RESULTADO);
    referencial(900011, "1.01.01.01.01", CAIXA);
    referencial(900012, "1.01.03.01.01", ESTOQUE);
    referencial(900021, "2.03.01.01.01", CAPITAL);
    referencial(900022, "2.03.04.01.01", LUCROS);
    referencial(900031, "3.01.01.01.01", RECEITA);
    referencial(900032, "3.11.01.01.01", DESPESA);

    // Opening: capital paid in 2022; the year's sales, expenses and closing entries.
    lanca(QDate(2022, 3, 1), 1, CAIXA, CAPITAL, 1000000);
    // The last argument is the branch; calls without it take the default. Here it is branch 1, and
    // the stock purchase goes to branch 2, the inactive one, so its 50000 stays apart from the
    // others.
    lanca(QDate(2023, 2, 10), 1, CAIXA, RECEITA, 250050, 1);
    lanca(QDate(2023, 5, 20), 1, CAIXA, RECEITA, 100000);
    lanca(QDate(2023, 8, 5), 1, DESPESA, CAIXA, 80025);
    lanca(QDate(2023, 11, 30), 1, ESTOQUE, CAIXA, 50000, 2);
    // Closes the result into LUCROS: revenue 250050 + 100000 = 350050, expenses 80025, a profit of
    // 270025. Change a sale or an expense above and these amounts must follow, or the result
    // accounts no longer end the year at zero. The two closing entries have origin 9, the others
    // 1.
    lanca(QDate(2023, 12, 31), 9, RECEITA, LUCROS, 350050);
    lanca(QDate(2023, 12, 31), 9, LUCROS, DESPESA, 80025);

    // The year set here, the closing date below and the period of the APURACAO row all end on
    // 31/12/2023; move them together.
    executa(QStringLiteral("INSERT INTO KELMA_FIS.CONFIGURACAO_EXERCICIO (ID_CONFIGURACAO_EXERCICIO, CODIGO_EMPRESA,"
                           " DATA_INICIO, DATA_FINAL) VALUES (1, 1, :i, :f)"),
            {QDate(2023, 1, 1), QDate(2023, 12, 31)});
    executa(QStringLiteral("INSERT INTO KELMA_FIS.ENCERRAMENTO_EXERCICIO (ID_ENCERRAMENTO_EXERCICIO,"
                           " ID_CONFIGURACAO_EXERCICIO, DATA_BASE) VALUES (1, 1, :b)"),
            {QDate(2023, 12, 31)});
    // Three cases around the year 2023: created long before it, created on the day after it ends,
    // and with no creation date.
    executa(QStringLiteral("INSERT INTO KELMA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, DATA_CRIACAO)"
                           " VALUES (7, 'Administrativo', :d), (8, 'Futuro', :f), (9, 'Sem data', NULL)"),
            {QDate(2015, 1, 1), QDate(2024, 1, 1)});

    // Must come before the UPDATE and the partner's row below, which both refer to this id. Only
    // the ids and dates are bound; the rest is literal text.
    executa(QStringLiteral(
        "INSERT INTO KELMA_FIS.APURACAO_CONTABIL (ID_APURACAO_CONTABIL, CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, DESCRICAO,"
        " ECF_SIT_ESPECIAL, ECF_IND_SIT_INI_PER, ECF_RETIFICADORA, ECF_ECD_TIPO, ECF_OPT_REFIS, ECF_FORMA_TRIBUTACAO,"
        " ECF_FORMA_APURACAO, ECF_COD_QUALIF_PJ, ECF_FORMA_TRIB_PER, ECF_MES_BAL_RED, ECF_TIP_ESC_PRE,"
        " ECF_IND_AVAL_ESTOQ, ECF_IND_REC_RECEITA, ECF_IND_ALIQ_CSLL, ECF_IND_PJ_HAB, ECF_CONTADOR_NOME,"
        " ECF_CONTADOR_CNPJ_CPF, ECF_CONTADOR_COD_QUALIF, ECF_CONTADOR_CRC, ECF_CONTADOR_EMAIL, ECF_CONTADOR_FONE,"
        " USUARIO_FECHAMENTO, DATA_FECHAMENTO)"
        " VALUES (:id, :e, :ini, :fim, 'Apuração 2023', 0, 0, 'N', 0, 'N', 1, 'A', '01', 'R', 'B', 'C', 1, 2, '1', 'N',"
        " 'Maria Contadora', '12345678909', 900, '1SP123456', 'contabil@exemplo.com.br', '1133334444', 'KELMA', :fech)"),
        {APURACAO, EMPRESA, QDate(2023, 1, 1), QDate(2023, 12, 31), QDate(2024, 2, 1)});
    // The questionnaire answered: the file requires every S/N indicator of 0020.
    QStringList respostas;
    // Column names cannot be bound as parameters, so the assignments are built as text: FIN
    // becomes ECF_IND_FIN = 'N'. A case that needs another answer can change it afterwards with
    // ajustaApuracao.
    for (const char* f : {"ADM_FUN_CLU", "PART_CONS", "OP_EXT", "OP_VINC", "PJ_ENQUAD", "PART_EXT", "ATIV_RURAL",
                          "LUC_EXP", "RED_ISEN", "FIN", "DOA_ELEIT", "PART_COLIG", "VEND_EXP", "REC_EXT", "ATIV_EXT",
                          "COM_EXP", "PGTO_EXT", "ECOM_TI", "ROY_REC", "ROY_PAG", "REND_SERV", "PGTO_REM", "INOV_TEC",
                          "CAP_INF", "POLO_AM", "ZON_EXP", "AREA_COM", "DEREX", "PAIS_A_PAIS", "PR_TRANSF"})
        respostas << QStringLiteral("ECF_IND_%1 = 'N'").arg(QLatin1String(f));
    executa(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET %1 WHERE ID_APURACAO_CONTABIL = :id")
                .arg(respostas.join(QStringLiteral(", "))),
            {APURACAO});

    executa(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_CONTABIL_SOCIOS (ID_APURACAO_CONTABIL_SOCIOS, ID_APURACAO_CONTABIL,"
                           " DT_ALT_SOC, ID_PAIS, IND_QUALIF, CPF_CNPJ, NOM_EMP, QUALIF, PERC_CAP_TOT, PERC_CAP_VOT,"
                           " VL_REM_TRAB, VL_LUC_DIV, VL_JUR_CAP, VL_DEM_REND, VL_IR_RET)"
                           " VALUES (1, :ap, :d, 1, 'PF', '12345678909', 'Ana Sócia', '05', 62.5, 62.5, 0, 1000050, 0, 0, 0)"),
            {APURACAO, QDate(2010, 1, 4)});
}

// livro is part of the table and column names, so "LALUR" writes to TIPO_LANCAMENTO_LALUR. Each
// call adds a new type, even for a code already used.
qint64 tipoLancamento(const QString& livro, const QString& codigo)
{
    const qint64 id = ++proximo;
    executa(QStringLiteral("INSERT INTO KELMA_FIS.TIPO_LANCAMENTO_%1 (ID_TIPO_LANCAMENTO_%1, CODIGO_LANCAMENTO,"
                           " DESCRICAO_LANCAMENTO, TIPO, TIPO_LANCAMENTO) VALUES (:id, :c, :d, 'E', 'A')").arg(livro),
            {id, codigo, QStringLiteral("Linha %1").arg(codigo)});
    return id;
}

// Creates the line and also its entry type: tipoLancamento runs while the value list is built, so
// the type is inserted before the line that points to it. The line took its id first, so the
// type's id is one higher. Two lines with the same codigo get two types.
qint64 linhaLivro(const QString& livro, const QString& codigo, const QDate& inicio, const QDate& fim, qint64 valor)
{
    const qint64 id = ++proximo;
    executa(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_%1 (ID_APURACAO_%1, ID_APURACAO_CONTABIL, DATA_INICIAL,"
                           " DATA_FINAL, ID_TIPO_LANCAMENTO_%1, VALOR, HISTORICO) VALUES (:id, :ap, :i, :f, :t, :v, :h)")
                .arg(livro),
            {id, APURACAO, inicio, fim, tipoLancamento(livro, codigo), valor, QStringLiteral("Histórico %1").arg(codigo)});
    return id;
}

// linha is the id linhaLivro returned, and livro must be the same as in that call, since it picks
// the table. The returned id is what lancamentoDaConta takes.
qint64 contaDaLinha(const QString& livro, qint64 linha, qint64 conta, qint64 valor, const QString& tipo)
{
    const qint64 id = ++proximo;
    executa(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_%1_CONTAS (ID_APURACAO_%1_CONTAS, ID_APURACAO_%1,"
                           " CODIGO_CONTA_CONTABIL, VALOR, TIPO) VALUES (:id, :l, :c, :v, :t)").arg(livro),
            {id, linha, conta, valor, tipo});
    return id;
}

// contaLinha is the id returned by contaDaLinha, not the code of an account.
void lancamentoDaConta(const QString& livro, qint64 contaLinha, qint64 numero)
{
    executa(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_%1_LANCAMENTOS (ID_APURACAO_%1_LANCAMENTOS,"
                           " ID_APURACAO_%1_CONTAS, NUMERO_LANCAMENTO) VALUES (:id, :c, :n)").arg(livro),
            {++proximo, contaLinha, numero});
}

// Takes no livro: the account goes to one table, and postagemParteB can point to it from either
// book. MIN without GROUP BY gives exactly one row, so one account is inserted with the lowest id
// of the RFB table, or with null if that table is empty.
qint64 contaParteB(const QString& codigo)
{
    const qint64 id = ++proximo;
    executa(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_LALUR_CONTAS_PARTEB (ID_LALUR_CONTAS_PARTEB, ID_APURACAO_CONTABIL,"
                           " CODIGO_CONTA, DESCRICAO, ID_APURACAO_LALUR_TABELA_RFB, SALDO_INICIAL, TIPO)"
                           " SELECT :id, :ap, :c, 'PROVISOES', MIN(ID_APURACAO_LALUR_TABELA_RFB), 150000, 'C'"
                           " FROM KELMA_FIS.APURACAO_LALUR_TABELA_RFB"),
            {id, APURACAO, codigo});
    return id;
}

void postagemParteB(const QString& livro, qint64 linha, qint64 contaParteB, qint64 valor, const QString& tipo)
{
    // The column that points to the part B account is not named alike in the two books, so it
    // cannot be formed from livro. Any value other than LALUR takes the LACS name.
    const QString coluna = livro == QStringLiteral("LALUR") ? QStringLiteral("ID_APURACAO_LALUR_C_PARTEB")
                                                            : QStringLiteral("ID_APURACAO_LACS_CONTAS_PARTEB");
    // The two-argument arg fills %1 and %2 in one pass: the book in the table and key names, the
    // chosen column in the list.
    executa(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_%1_LANC_PARTEB (ID_APURACAO_%1_LANC_PARTEB, ID_APURACAO_%1, %2,"
                           " VALOR, TIPO) VALUES (:id, :l, :b, :v, :t)").arg(livro, coluna),
            {++proximo, linha, contaParteB, valor, tipo});
}

} // namespace fixture
