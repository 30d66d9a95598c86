// Reference rows of the suite: error messages, states, registration masks,
// countries. Inserted where their key is missing, so a rerun changes nothing.
#include "platform/db/Query.h"
#include "platform/suite/Tabelas.h"

namespace suite {

namespace {

// One row of KELMA.MENSAGEM_ERRO_BANCO. The priority is both the primary key of the table and the
// column tested before inserting, so it must be unique in the list: a second entry with the same
// number would be skipped without any error.
struct MensagemErro {
    // Rows are tried in this order, so a narrow pattern needs a lower number than a broad one that
    // also fits. A text with "update or delete on table" and "violates foreign key constraint"
    // fits both 20 and 22; 20 has to win, or the user would be told that the record points to a
    // missing one when in fact others depend on it.
    int prioridade;
    // A LIKE pattern: % stands for any run of characters, so the phrase is found wherever it sits
    // in the raw text. The column holds 200 characters.
    const char* padrao;
    const char* mensagem;
};

// Raw texts of both engines (and of the original Oracle codes), most specific first.
const MensagemErro MENSAGENS[] = {
    {10, "%UNIQUE constraint failed%", "Registro duplicado: já existe um registro com esta chave."},
    {11, "%duplicate key value violates unique constraint%", "Registro duplicado: já existe um registro com esta chave."},
    {12, "%ORA-00001%", "Registro duplicado: já existe um registro com esta chave."},
    {20, "%update or delete on table%violates foreign key constraint%",
     "O registro não pode ser excluído ou alterado: existem registros que dependem dele."},
    {21, "%ORA-02292%", "O registro não pode ser excluído ou alterado: existem registros que dependem dele."},
    {22, "%violates foreign key constraint%", "O registro faz referência a um registro que não existe."},
    {23, "%ORA-02291%", "O registro faz referência a um registro que não existe."},
    {24, "%FOREIGN KEY constraint failed%",
     "Violação de integridade: o registro faz referência a um registro que não existe ou é referenciado por outros."},
    {30, "%NOT NULL constraint failed%", "Campo obrigatório não preenchido."},
    {31, "%violates not-null constraint%", "Campo obrigatório não preenchido."},
    {32, "%ORA-01400%", "Campo obrigatório não preenchido."},
    {40, "%value too long for type%", "Valor maior que o tamanho permitido para o campo."},
    {41, "%ORA-12899%", "Valor maior que o tamanho permitido para o campo."},
    {42, "%numeric field overflow%", "Valor numérico maior que o permitido para o campo."},
    {43, "%out of range%", "Valor numérico maior que o permitido para o campo."},
    {44, "%integer overflow%", "Valor numérico maior que o permitido para o campo."},
    {45, "%string or blob too big%", "Valor maior que o tamanho permitido para o campo."},
    {46, "%ORA-01438%", "Valor numérico maior que o permitido para o campo."},
    {50, "%CHECK constraint failed%", "Valor não permitido para o campo."},
    {51, "%violates check constraint%", "Valor não permitido para o campo."},
    {60, "%server closed the connection unexpectedly%",
     "A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente."},
    {61, "%no connection to the server%",
     "A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente."},
    {62, "%terminating connection%", "A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente."},
    {63, "%could not connect to server%", "Não foi possível conectar ao banco de dados."},
    {64, "%connection to server%failed%", "Não foi possível conectar ao banco de dados."},
    {65, "%unable to open database file%", "Não foi possível abrir o arquivo do banco de dados."},
    {66, "%disk I/O error%", "Falha de leitura ou gravação no arquivo do banco de dados."},
    {67, "%ORA-03113%", "A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente."},
    {68, "%ORA-03114%", "A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente."},
    {70, "%database is locked%", "O banco de dados está ocupado por outro usuário. Tente novamente."},
    {71, "%deadlock detected%", "O registro está bloqueado por outro usuário. Tente novamente."},
    {72, "%database table is locked%", "O banco de dados está ocupado por outra operação. Tente novamente."},
    {73, "%could not obtain lock%", "O registro está bloqueado por outro usuário. Tente novamente."},
};

// One row of KELMA_MAT.ESTADO, recognised on a rerun by its two-letter UF alone.
struct Estado {
    const char* uf;
    const char* nome;
    // 0 for EX, which is no state and has no code of its own.
    int ibge;
};

// The 26 states and the Federal District, plus EX for abroad.
const Estado ESTADOS[] = {
    {"AC", "Acre", 12}, {"AL", "Alagoas", 27}, {"AP", "Amapá", 16}, {"AM", "Amazonas", 13},
    {"BA", "Bahia", 29}, {"CE", "Ceará", 23}, {"DF", "Distrito Federal", 53}, {"ES", "Espírito Santo", 32},
    {"GO", "Goiás", 52}, {"MA", "Maranhão", 21}, {"MT", "Mato Grosso", 51}, {"MS", "Mato Grosso do Sul", 50},
    {"MG", "Minas Gerais", 31}, {"PA", "Pará", 15}, {"PB", "Paraíba", 25}, {"PR", "Paraná", 41},
    {"PE", "Pernambuco", 26}, {"PI", "Piauí", 22}, {"RJ", "Rio de Janeiro", 33}, {"RN", "Rio Grande do Norte", 24},
    {"RS", "Rio Grande do Sul", 43}, {"RO", "Rondônia", 11}, {"RR", "Roraima", 14}, {"SC", "Santa Catarina", 42},
    {"SP", "São Paulo", 35}, {"SE", "Sergipe", 28}, {"TO", "Tocantins", 17}, {"EX", "Exterior", 0},
};

// A print form is found by state and number of digits together, because BA, PE and RN have two
// forms each, told apart only by length.
struct Mascara {
    const char* uf;
    // Must equal the count of 9s in the mask. For AC, 99.999.999/999-99 has 2 + 3 + 3 + 3 + 2 = 13
    // of them; a wrong number would file the mask under a length it cannot print.
    int digitos;
    const char* mascara;
};

// The states' usual print forms of the state registration.
const Mascara MASCARAS[] = {
    {"AC", 13, "99.999.999/999-99"}, {"AL", 9, "999999999"},        {"AP", 9, "999999999"},
    {"AM", 9, "99.999.999-9"},       {"BA", 8, "999999-99"},        {"BA", 9, "9999999-99"},
    {"CE", 9, "99999999-9"},         {"DF", 13, "99999999999-99"},  {"ES", 9, "999.999.99-9"},
    {"GO", 9, "99.999.999-9"},       {"MA", 9, "999999999"},        {"MT", 11, "9999999999-9"},
    {"MS", 9, "999999999"},          {"MG", 13, "999.999.999/9999"}, {"PA", 9, "99-999999-9"},
    {"PB", 9, "99999999-9"},         {"PR", 10, "99999999-99"},     {"PE", 9, "9999999-99"},
    {"PE", 14, "99.9.999.9999999-9"}, {"PI", 9, "999999999"},       {"RJ", 8, "99.999.99-9"},
    {"RN", 9, "99.999.999-9"},       {"RN", 10, "99.9.999.999-9"},  {"RS", 10, "999/9999999"},
    {"RO", 14, "9999999999999-9"},   {"RR", 9, "99999999-9"},       {"SC", 9, "999.999.999"},
    {"SP", 12, "999.999.999.999"},   {"SE", 9, "99999999-9"},       {"TO", 11, "9999999999-9"},
};

// One row of KELMA_FIS.PAIS. The id is what KELMA_FIS.EMPRESA refers to in ID_PAIS, so an id
// already in use must keep its country; new countries take new ids.
struct Pais {
    int id;
    // Kept as text because the leading zero counts: Argentina is "063" here and plain 63 in the
    // numeric column beside it.
    const char* codigo;
    int siscomex;
    const char* descricao;
    int bacen;
};

const Pais PAISES[] = {
    {1, "105", 105, "Brasil", 1058},       {2, "063", 63, "Argentina", 639},
    {3, "249", 249, "Estados Unidos", 2496}, {4, "845", 845, "Uruguai", 8451},
    {5, "586", 586, "Paraguai", 5860},     {6, "607", 607, "Portugal", 6076},
};

} // namespace

// Each loop issues one insert per entry and skips keys already present. Present rows are not
// updated either: changing a text or a mask in the lists above reaches new databases only, and
// existing ones need an UPDATE of their own. The tables made by criaTabelasKelma must exist before
// this runs.
void carregaTabelasCodigo()
{
    for (const MensagemErro& m : MENSAGENS) {
        // SELECT ... FROM DUAL yields a single row, and the NOT EXISTS turns it into none when the
        // priority is already there, so test and insert are one statement. The name :p stands in
        // two places and is bound once.
        db::Query q(QStringLiteral(
            "INSERT INTO KELMA.MENSAGEM_ERRO_BANCO (PRIORIDADE, PADRAO, MENSAGEM) SELECT :p, :padrao, :mensagem FROM DUAL "
            "WHERE NOT EXISTS (SELECT 1 FROM KELMA.MENSAGEM_ERRO_BANCO WHERE PRIORIDADE = :p)"));
        q.bindInteiro(QStringLiteral("p"), m.prioridade);
        // The sources hold accented text in UTF-8, so patterns, messages and names are decoded as
        // such. Codes and masks are plain ASCII, for which fromLatin1 gives the same result.
        q.bindTexto(QStringLiteral("padrao"), QString::fromUtf8(m.padrao));
        q.bindTexto(QStringLiteral("mensagem"), QString::fromUtf8(m.mensagem));
        q.executa();
    }
    for (const Estado& e : ESTADOS) {
        // Only UF decides whether the row is missing; a state whose name was edited in the
        // database keeps the edited name.
        db::Query q(QStringLiteral(
            "INSERT INTO KELMA_MAT.ESTADO (UF, NOME, CODIGO_IBGE) SELECT :uf, :nome, :ibge FROM DUAL "
            "WHERE NOT EXISTS (SELECT 1 FROM KELMA_MAT.ESTADO WHERE UF = :uf)"));
        q.bindTexto(QStringLiteral("uf"), QString::fromLatin1(e.uf));
        q.bindTexto(QStringLiteral("nome"), QString::fromUtf8(e.nome));
        q.bindInteiro(QStringLiteral("ibge"), e.ibge);
        q.executa();
    }
    for (const Mascara& m : MASCARAS) {
        // Both key columns are tested. With UF alone, the 8-digit form of BA would block the
        // 9-digit one that follows it.
        db::Query q(QStringLiteral(
            "INSERT INTO KELMA.MASCARA_INSCRICAO (UF, DIGITOS, MASCARA) SELECT :uf, :digitos, :mascara FROM DUAL "
            "WHERE NOT EXISTS (SELECT 1 FROM KELMA.MASCARA_INSCRICAO WHERE UF = :uf AND DIGITOS = :digitos)"));
        q.bindTexto(QStringLiteral("uf"), QString::fromLatin1(m.uf));
        q.bindInteiro(QStringLiteral("digitos"), m.digitos);
        q.bindTexto(QStringLiteral("mascara"), QString::fromLatin1(m.mascara));
        q.executa();
    }
    for (const Pais& p : PAISES) {
        // The id alone is tested, so a database that already uses id 2 for another country keeps
        // that one and does not receive Argentina.
        db::Query q(QStringLiteral(
            "INSERT INTO KELMA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, CODIGO_SISCOMEX, DESCRICAO, CODIGO_BACEN) "
            "SELECT :id, :codigo, :siscomex, :descricao, :bacen FROM DUAL "
            "WHERE NOT EXISTS (SELECT 1 FROM KELMA_FIS.PAIS WHERE ID_PAIS = :id)"));
        q.bindInteiro(QStringLiteral("id"), p.id);
        q.bindTexto(QStringLiteral("codigo"), QString::fromLatin1(p.codigo));
        q.bindInteiro(QStringLiteral("siscomex"), p.siscomex);
        q.bindTexto(QStringLiteral("descricao"), QString::fromUtf8(p.descricao));
        q.bindInteiro(QStringLiteral("bacen"), p.bacen);
        q.executa();
    }
    // Unlike the loops above, the test has no key: any row at all, whatever its id, stops the
    // insert. The table is meant to hold a single settings row, and masks changed by the user
    // survive a rerun.
    db::Query config(QStringLiteral(
        "INSERT INTO KELMA.CONFIG_KELMA (ID_CONFIG_KELMA, MASCARA_CNPJ, MASCARA_CPF) "
        "SELECT 1, '99.999.999/9999-99', '999.999.999-99' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM KELMA.CONFIG_KELMA)"));
    config.executa();
    // These two loaders are declared as steps of their own but run from here, so a caller of this
    // function gets them too. The tables they fill must therefore also exist by now.
    carregaCodigosLalur();
    carregaCodigosEcf();
}

} // namespace suite
