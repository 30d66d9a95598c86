#include "cli/Comandos.h"

#include "closing/RegrasApuracao.h"
#include "ecf/ExportacaoECF.h"
#include "lalur/ComandoLalur.h"
#include "lalur/Demonstracao.h"
#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/host/Host.h"
#include "platform/suite/Demo.h"
#include "platform/suite/Esquema.h"
#include "ecd/ArquivoEcd.h"
#include "ecd/ApuracaoEcd.h"
#include "ecd/GeradorEcd.h"
#include "ecd/ParametrosEcd.h"
#include "ecd/RotinasEcd.h"
#include "ecd/RegistroEcd.h"
#include "platform/ui/Interacao.h"
#include "sped/ApuracaoFechada.h"
#include "verifica/RegrasVerifica.h"
#include "verifica/Verificador.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace cli {

namespace {

struct UsoComando {
    const char* comando;
    const char* opcoes;
    const char* descricao;
};

const UsoComando USOS[] = {
    {"init", "[--db DB] [--demo] [--scale N]", "cria o esquema do banco de dados (e a empresa de demonstração)"},
    {"list", "[--db DB]", "lista empresas e apurações"},
    {"ecd", "[--db DB] --id ID --out ARQUIVO [--leiaute X.YY] [--ordem N] [--natureza 1,2,...] [--filiais 0,1,...]",
     "gera a ECD de uma apuração fechada (no leiaute do ano da apuração, salvo --leiaute)"},
    {"ecf", "[--db DB] --id ID --out ARQUIVO [--leiaute NNNN]",
     "gera o arquivo do SPED ECF de uma apuração fechada (no leiaute do ano da apuração, salvo --leiaute)"},
    {"fechar", "[--db DB] --id ID", "fecha a apuração contábil"},
    {"reabrir", "[--db DB] --id ID", "reabre a apuração contábil"},
    {"lalur", "[--db DB] --id ID [--periodo N|anual] [--recalcula]",
     "cria os períodos do LALUR, LACS e L210, recalcula as linhas calculadas e lista os livros"},
    {"gui", "[--db DB] [--lang 1|2|3] [--empresa N]", "abre o cadastro de apurações"},
    {"demo", "[--db DB] [--out PASTA] [--scale N]",
     "cria a empresa de demonstração, fecha a apuração e gera a ECD e a ECF"},
    {"verifica", "ARQUIVO [--leiaute X] [--db DB] | --regras",
     "confere um arquivo ECD ou ECF (leiaute do próprio arquivo, salvo --leiaute); --regras lista as regras do manual"},
};

const char* const RODAPE_USO = "DB é o caminho de um arquivo SQLite ou um endereço postgresql://...\n";

QString linhaUso(const UsoComando& u)
{
    return QStringLiteral("  apuracao %1 %2\n      %3\n")
        .arg(QString::fromUtf8(u.comando), QString::fromUtf8(u.opcoes), QString::fromUtf8(u.descricao));
}

// Every command, or only `comando` when it is one of them.
QString textoUso(const QString& comando = {})
{
    QString texto = QStringLiteral("Uso: apuracao <comando> [opções]   (apuracao help | --help | --version)\n");
    for (const UsoComando& u : USOS)
        if (comando.isEmpty() || comando == QLatin1String(u.comando)) texto += linhaUso(u);
    return texto + QString::fromUtf8(RODAPE_USO);
}

bool comandoConhecido(const QString& comando)
{
    return std::any_of(std::begin(USOS), std::end(USOS), [&](const UsoComando& u) { return comando == QLatin1String(u.comando); });
}

bool pedeAjuda(const QString& argumento)
{
    return argumento == QLatin1String("--help") || argumento == QLatin1String("-h") || argumento == QLatin1String("help");
}

struct ConexaoDoComando {
    // Only `init` and `demo` may create a database; the others need one that exists.
    explicit ConexaoDoComando(const QString& db, bool cria = false)
    {
        const db::EspecBanco espec = db::EspecBanco::deTexto(db);
        if (!cria) espec.exigeExistente();
        db::conexao().abre(espec);
    }
    ~ConexaoDoComando() { db::conexao().libera(); }
};

int comandoInit(QTextStream& saida, QTextStream& erro, bool demo, int escala)
{
    const int anterior = suite::Esquema::versaoInstalada();
    const bool criou = suite::Esquema::instala();
    saida << (!criou ? QStringLiteral("O esquema já está na versão %1 em %2; nada foi alterado.")
              : anterior > 0 ? QStringLiteral("Esquema atualizado para a versão %1 em %2.")
                             : QStringLiteral("Esquema criado (versão %1) em %2."))
                     .arg(suite::Esquema::VERSAO)
                     .arg(db::conexao().descricao())
          << Qt::endl;
    if (!demo) return 0;
    const bool gerou = lalur::geraDemonstracao(escala, [&](const QString& t) { erro << t << Qt::endl; });
    saida << (gerou ? QStringLiteral("Empresa de demonstração criada (escala %1).").arg(escala)
                    : QStringLiteral("A empresa de demonstração já existe; nada foi alterado."))
          << Qt::endl;
    return 0;
}

int comandoList(QTextStream& saida)
{
    suite::Esquema::exige();
    db::Query empresas(QStringLiteral(
        "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM KELMA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA"));
    empresas.abre();
    if (empresas.eof()) {
        saida << QStringLiteral("Nenhuma empresa cadastrada em %1.").arg(db::conexao().descricao()) << Qt::endl;
        return 0;
    }
    db::Query apuracoes(QStringLiteral(
        "SELECT ID_APURACAO_CONTABIL, DATA_INICIAL, DATA_FINAL, DESCRICAO, USUARIO_FECHAMENTO, DATA_FECHAMENTO "
        "FROM KELMA_FIS.APURACAO_CONTABIL WHERE CODIGO_EMPRESA = :empresa ORDER BY DATA_INICIAL, ID_APURACAO_CONTABIL"));
    for (; !empresas.eof(); empresas.proximo()) {
        const qint64 codigo = empresas.inteiro(0);
        saida << QStringLiteral("Empresa %1 - %2").arg(codigo).arg(empresas.texto(1)) << Qt::endl;
        apuracoes.bindInteiro(QStringLiteral("empresa"), codigo);
        apuracoes.abre();
        if (apuracoes.eof()) saida << QStringLiteral("  (nenhuma apuração)") << Qt::endl;
        for (; !apuracoes.eof(); apuracoes.proximo()) {
            const bool fechada = !apuracoes.nulo(4) && !apuracoes.nulo(5);
            saida << QStringLiteral("  Apuração %1: %2 a %3 %4 [%5]")
                         .arg(apuracoes.inteiro(0))
                         .arg(apuracoes.data(1).toString(QStringLiteral("dd/MM/yyyy")),
                              apuracoes.data(2).toString(QStringLiteral("dd/MM/yyyy")), apuracoes.texto(3),
                              fechada ? QStringLiteral("fechada") : QStringLiteral("aberta"))
                  << Qt::endl;
        }
    }
    return 0;
}

// What the check of a file just written found: the summary on standard output, the first
// problems on standard error and the whole list in a file beside the one generated (whose
// name is printed). The generated file stays written and stored either way; the person decides.
void mostraVerificacao(const ui::ArquivoVerificado& v, QTextStream& saida, QTextStream& erro)
{
    if (!v.verificado) {
        if (!v.resumo.isEmpty()) erro << QStringLiteral("Verificação não realizada: %1").arg(v.resumo) << Qt::endl;
        return;
    }
    saida << QStringLiteral("Verificação: %1").arg(v.resumo) << Qt::endl;
    const QString lista = ui::arquivoDeProblemas(v.arquivo);
    if (v.limpo()) {
        // A list from an earlier run of the same file would no longer be true.
        QFile::remove(lista);
        return;
    }
    constexpr int MOSTRADOS = 20;
    for (qsizetype i = 0; i < v.problemas.size() && i < MOSTRADOS; ++i) erro << QStringLiteral("  ") << v.problemas.at(i) << Qt::endl;
    if (v.problemas.size() > MOSTRADOS || v.naoListados > 0)
        erro << QStringLiteral("  ... e mais %1 problemas.").arg(v.problemas.size() - MOSTRADOS + v.naoListados) << Qt::endl;
    try {
        ui::gravaProblemas(v, lista);
        saida << QStringLiteral("  Lista dos problemas: %1").arg(lista) << Qt::endl;
    } catch (const db::Erro& e) {
        erro << e.mensagem() << Qt::endl;
    }
}

// apuracao ecf: the ECF of a closed closing in the layout of its year, progress
// on standard error, the lines per block at the end.
int comandoEcf(const QCommandLineParser& parser, QTextStream& saida, QTextStream& erro)
{
    bool ok = false;
    const qint64 id = parser.value(QStringLiteral("id")).toLongLong(&ok);
    if (!ok || id <= 0) throw db::Erro(QStringLiteral("Informe a apuração contábil com --id (um número)."));
    const QString arquivo = parser.value(QStringLiteral("out"));
    if (arquivo.isEmpty()) throw db::Erro(QStringLiteral("É necessário informar o Caminho! Por favor, verifique!"));
    suite::Esquema::exige();
    {
        // Released before the run, which needs the connection free of readers.
        db::Query q(QStringLiteral("SELECT USUARIO_FECHAMENTO, DATA_FECHAMENTO FROM KELMA_FIS.APURACAO_CONTABIL"
                                   " WHERE ID_APURACAO_CONTABIL = :ID"));
        q.bindInteiro(QStringLiteral("ID"), id);
        q.abre();
        if (q.eof()) throw db::Erro(QStringLiteral("A apuração contábil %1 não foi encontrada.").arg(id));
        if (q.nulo(0) || q.nulo(1))
            throw db::Erro(QStringLiteral("A Apuração Contábil precisa estar fechada para gerar o arquivo do SPED ECF!"));
    }
    const ecf::ResultadoEcf r = ecf::geraArquivoEcf(id, arquivo, parser.value(QStringLiteral("leiaute")));
    saida << QStringLiteral("ECF %1 gravado em %2: %3 linhas.").arg(r.versao, arquivo).arg(r.linhas) << Qt::endl;
    for (const auto& [bloco, linhas] : r.blocos) saida << QStringLiteral("  Bloco %1: %2").arg(bloco).arg(linhas) << Qt::endl;
    mostraVerificacao(r.verificacao, saida, erro);
    return 0;
}

qint64 idDaApuracao(const QCommandLineParser& parser)
{
    bool ok = false;
    const qint64 id = parser.value(QStringLiteral("id")).toLongLong(&ok);
    if (!ok || id <= 0) throw db::Erro(QStringLiteral("Informe a apuração contábil com --id (um número)."));
    return id;
}

// apuracao fechar: the "Fechar" of the detail form, with its rules and the save rules.
int comandoFechar(const QCommandLineParser& parser, QTextStream& saida, QTextStream& erro)
{
    const qint64 id = idDaApuracao(parser);
    suite::Esquema::exige();
    closing::RegrasApuracao::fechaPorId(id, true, [&](const QString& t) { erro << t << Qt::endl; });
    saida << QStringLiteral("Apuração %1 fechada.").arg(id) << Qt::endl;
    return 0;
}

// apuracao reabrir: the "Reabrir" of the detail form.
int comandoReabrir(const QCommandLineParser& parser, QTextStream& saida, QTextStream& erro)
{
    const qint64 id = idDaApuracao(parser);
    suite::Esquema::exige();
    closing::RegrasApuracao::fechaPorId(id, false, [&](const QString& t) { erro << t << Qt::endl; });
    saida << QStringLiteral("Apuração %1 reaberta.").arg(id) << Qt::endl;
    return 0;
}


// ---- ECD

// The command line answers the generator on standard error; a refusal becomes the command's error.
class InteracaoTerminal : public ui::InteracaoSemTela {
public:
    explicit InteracaoTerminal(QTextStream& erro) : erro_(erro) { relogio_.start(); }
    void aviso(const QString& texto, const QString& = {}) override { recusa_ = linhas(texto); }
    void erro(const QString& texto, const QString& = {}) override { recusa_ = linhas(texto); }
    void informacao(const QString& texto, const QString& = {}) override
    {
        if (texto != ecd::GeradorEcd::TextoConcluido()) erro_ << linhas(texto) << Qt::endl;
    }
    void mostraMensagem(bool ativa, const QString& tipo) override
    {
        if (ativa) erro_ << QStringLiteral("Gerando arquivo ") << tipo << QStringLiteral("...") << Qt::endl;
    }
    void etapa(const QString& registro, qint64 linhas) override
    {
        if (relogio_.elapsed() < ultimo_ + 1000) return;
        ultimo_ = relogio_.elapsed();
        erro_ << QStringLiteral("  %1: %2 linhas").arg(registro).arg(linhas) << Qt::endl;
    }
    // The check of the file arrives at the run's end; printed once the file is stored.
    void arquivoGerado(const QString&, const ui::ArquivoVerificado& v, const QString& = {}) override { verificacao_ = v; }
    const QString& recusa() const { return recusa_; }
    const ui::ArquivoVerificado& verificacao() const { return verificacao_; }

private:
    // A dialog's line breaks (CR, CR LF) as a terminal's.
    static QString linhas(QString texto)
    {
        return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    }

    QTextStream& erro_;
    QString recusa_;
    ui::ArquivoVerificado verificacao_;
    QElapsedTimer relogio_;
    qint64 ultimo_ = 0;
};

bool apuracaoFechada(qint64 id, qint64& empresa, QDate& inicio, QDate& fim)
{
    db::Query q(QStringLiteral("SELECT CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, USUARIO_FECHAMENTO, DATA_FECHAMENTO"
                               " FROM KELMA_FIS.APURACAO_CONTABIL WHERE ID_APURACAO_CONTABIL = :id"));
    q.bindInteiro(QStringLiteral("id"), id);
    q.abre();
    if (q.eof()) throw db::Erro(QStringLiteral("Apuração %1 não encontrada.").arg(id));
    empresa = q.inteiro(0);
    inicio = q.data(1);
    fim = q.data(2);
    return !q.nulo(3) && !q.nulo(4);
}

qint64 inteiroDaOpcao(const QString& texto, const QString& opcao)
{
    bool ok = false;
    const qint64 n = texto.toLongLong(&ok);
    if (!ok) throw db::Erro(QStringLiteral("Valor inválido para --%1: %2").arg(opcao, texto));
    return n;
}

// The book's order number: a plain positive whole number, nothing a locale or a
// floating-point reading would bend.
void verificaOrdem(const QString& ordem)
{
    bool ok = !ordem.isEmpty()
              && std::all_of(ordem.begin(), ordem.end(), [](QChar c) { return c.unicode() < 128 && c.isDigit(); });
    const qint64 n = ok ? ordem.toLongLong(&ok) : 0;
    if (!ok || n < 1)
        throw db::Erro(QStringLiteral("Valor inválido para --ordem: \"%1\" (use um número inteiro positivo).").arg(ordem));
}

// Naming no branch is a typing slip, not "no branches": the book would come out empty.
QStringList listaDeFiliais(const QString& filiais)
{
    QStringList r;
    for (const QString& f : filiais.split(u','))
        if (!f.trimmed().isEmpty()) r << f.trimmed();
    if (r.isEmpty())
        throw db::Erro(QStringLiteral("Valor inválido para --filiais: \"%1\" (informe os códigos das filiais separados "
                                      "por vírgula).").arg(filiais));
    return r;
}

// Runs the generator headless on a closed closing and stores the file in it.
// The layout of the closing's year unless one is forced; a version without a generator is refused.
const ecd::LayoutEcd& leiauteEcd(qint64 id, const QString& forcado)
{
    QString versao = forcado;
    if (versao.isEmpty()) {
        db::Query q(QStringLiteral("SELECT KELMA_FIS.PKG_APURACAO_CONTABIL.BUSCAVERSAOECD(AC.DATA_INICIAL) AS VERSAO"
                                   " FROM KELMA_FIS.APURACAO_CONTABIL AC WHERE AC.ID_APURACAO_CONTABIL = :id"));
        q.bindInteiro(QStringLiteral("id"), id);
        q.abre();
        if (!q.eof() && !q.nulo(0)) versao = q.texto(0);
    }
    const ecd::LayoutEcd* layout = ecd::LayoutDaVersao(versao);
    if (!layout) throw db::Erro(QStringLiteral("Não há gerador de ECD para o leiaute %1.").arg(versao));
    return *layout;
}

int geraEcd(qint64 id, const QString& arquivo, const QString& ordem, const QString& naturezas, const QString& filiais,
            QTextStream& saida, QTextStream& erro, const QString& leiaute = QString())
{
    ecd::EntradaEcd e;
    e.idApuracao = id;
    if (!apuracaoFechada(id, e.codigoEmpresa, e.dataInicial, e.dataFinal))
        throw db::Erro(QStringLiteral("Operação não permitida! Não existe apuração fechada no período informado."));
    // Everything from here on reads one snapshot, with the closing held closed until its file is kept.
    sped::GeracaoDaApuracao geracao(id);
    verificaOrdem(ordem);
    e.ordem = ordem;
    e.caminho = QFileInfo(arquivo).absoluteFilePath();
    e.caminhoEhArquivo = true;
    for (const QString& n : naturezas.split(u',', Qt::SkipEmptyParts)) {
        const qint64 i = inteiroDaOpcao(n.trimmed(), QStringLiteral("natureza"));
        if (i < 1 || i > 12) throw db::Erro(QStringLiteral("Valor inválido para --natureza: %1").arg(n));
        e.natureza[std::size_t(i - 1)] = true;
    }
    // By default the same branches the generator form lists for the company.
    e.filiais = filiais.isEmpty() ? ecd::FiliaisDaEmpresa(e.codigoEmpresa) : listaDeFiliais(filiais);
    const ecd::LayoutEcd& layout = leiauteEcd(id, leiaute);
    {
        // What the older layouts take from the form, as the closing holds it.
        db::Query c(QStringLiteral("SELECT ECD_FINALIDADE_ESCRITURACAO, ECF_ECD_TIPO, ECF_ECD_COD_SCP, ECD_HASH_ESCRITU_SUBSTITUIDA"
                                   " FROM KELMA_FIS.APURACAO_CONTABIL WHERE ID_APURACAO_CONTABIL = :id"));
        c.bindInteiro(QStringLiteral("id"), id);
        c.abre();
        e.finalidade = c.nulo(0) ? 0 : int(c.inteiro(0));
        e.tipoEcd = c.nulo(1) ? -1 : int(c.inteiro(1));
        e.codigoScp = c.nulo(2) ? QString() : c.texto(2);
        e.hash = c.nulo(3) ? QString() : c.texto(3);
    }
    saida << QStringLiteral("Leiaute ECD %1").arg(layout.versao) << Qt::endl;
    InteracaoTerminal ui(erro);
    ecd::GeradorEcd gerador(layout, ui);
    ecd::ResultadoEcd r;
    try {
        r = gerador.gera(e);
    } catch (const std::exception&) {
        // A refusal shown to the person is followed by a bare abort: the person's words are what to print.
        if (!ui.recusa().isEmpty()) throw db::Erro(ui.recusa());
        throw;
    }
    if (!r.gerado)
        throw db::Erro(ui.recusa().isEmpty() ? QStringLiteral("O arquivo ECD não foi gerado.") : ui.recusa());
    if (!r.totalizadoresSubstituidos)
        throw db::Erro(QStringLiteral("Os totalizadores do arquivo \"%1\" não foram substituídos.").arg(r.nomes.trabalho));
    geracao.encerraLeitura();
    ecd::GravaArquivoECD(id, r.nomes.final);
    geracao.confirma();
    if (!r.avisoSubstituicoes.isEmpty()) erro << r.avisoSubstituicoes << Qt::endl;
    saida << QStringLiteral("Arquivo ECD gerado: %1").arg(r.nomes.final) << Qt::endl;
    for (const auto& [bloco, linhas] : r.linhasPorBloco)
        saida << QStringLiteral("  bloco %1: %2 linhas").arg(bloco).arg(linhas) << Qt::endl;
    saida << QStringLiteral("  total: %1 linhas").arg(r.totalLinhas) << Qt::endl;
    mostraVerificacao(ui.verificacao(), saida, erro);
    return 0;
}

int comandoEcd(const QCommandLineParser& p, QTextStream& saida, QTextStream& erro)
{
    // What cannot be right is refused before anything is written.
    if (p.isSet(QStringLiteral("ordem"))) verificaOrdem(p.value(QStringLiteral("ordem")));
    if (p.isSet(QStringLiteral("filiais"))) listaDeFiliais(p.value(QStringLiteral("filiais")));
    suite::Esquema::exige();
    if (!p.isSet(QStringLiteral("id"))) throw db::Erro(QStringLiteral("Informe a apuração: --id ID."));
    if (!p.isSet(QStringLiteral("out"))) throw db::Erro(QStringLiteral("Informe o arquivo: --out ARQUIVO."));
    return geraEcd(inteiroDaOpcao(p.value(QStringLiteral("id")), QStringLiteral("id")), p.value(QStringLiteral("out")),
                   p.isSet(QStringLiteral("ordem")) ? p.value(QStringLiteral("ordem")) : QStringLiteral("1"),
                   p.value(QStringLiteral("natureza")), p.value(QStringLiteral("filiais")), saida, erro,
                   p.value(QStringLiteral("leiaute")));
}

int comandoDemo(const QCommandLineParser& p, QTextStream& saida, QTextStream& erro)
{
    // Checked before the schema is written: a refused command changes nothing.
    bool ok = false;
    const int escala = p.value(QStringLiteral("scale")).toInt(&ok);
    if (!ok || escala < 1 || escala > 10000)
        throw db::Erro(QStringLiteral("Escala inválida: \"%1\" (use um número inteiro de 1 a 10000).")
                           .arg(p.value(QStringLiteral("scale"))));
    suite::Esquema::garante();
    if (lalur::geraDemonstracao(escala, [&](const QString& t) { erro << t << Qt::endl; }))
        erro << QStringLiteral("Empresa de demonstração criada em %1.").arg(db::conexao().descricao()) << Qt::endl;
    const qint64 id = ecd::ApuracaoDaEmpresa(suite::Demo::EMPRESA, QDate(suite::Demo::ANO, 1, 1));
    if (id == 0) throw db::Erro(QStringLiteral("A apuração de demonstração não foi encontrada."));
    if (ecd::FechaApuracao(id)) erro << QStringLiteral("Apuração %1 fechada.").arg(id) << Qt::endl;
    const QString pasta = p.isSet(QStringLiteral("out")) ? p.value(QStringLiteral("out")) : QDir::currentPath();
    if (!QDir().mkpath(pasta)) throw db::Erro(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(pasta));
    const int codigo = geraEcd(id, QDir(pasta).filePath(QStringLiteral("ECD.txt")), QStringLiteral("1"), QString(),
                               QString(), saida, erro);
    if (codigo != 0) return codigo;
    // The closing's own layout, as `apuracao ecf` and the closing detail write it.
    const QString arquivoEcf = QDir(pasta).filePath(QStringLiteral("ECF.txt"));
    const ecf::ResultadoEcf r = ecf::geraArquivoEcf(id, arquivoEcf);
    saida << QStringLiteral("ECF %1 gravado em %2: %3 linhas.").arg(r.versao, arquivoEcf).arg(r.linhas) << Qt::endl;
    for (const auto& [bloco, linhas] : r.blocos) saida << QStringLiteral("  Bloco %1: %2").arg(bloco).arg(linhas) << Qt::endl;
    mostraVerificacao(r.verificacao, saida, erro);
    return 0;
}

// apuracao verifica: every problem of the file, one a line, then the summary; exit 1 when there is one.
int comandoVerifica(const QCommandLineParser& p, QTextStream& saida)
{
    if (p.isSet(QStringLiteral("regras"))) {
        for (const QString& linha : verifica::situacaoDasRegras()) saida << linha << Qt::endl;
        return 0;
    }
    const QStringList arquivos = p.positionalArguments();
    if (arquivos.size() != 1) throw db::Erro(QStringLiteral("Informe o arquivo a verificar: apuracao verifica ARQUIVO."));
    // With --db the rules that need a registry ask the suite's tables; the database is only read.
    std::unique_ptr<ConexaoDoComando> conexao;
    std::unique_ptr<verifica::CadastrosDoBanco> cadastros;
    if (p.isSet(QStringLiteral("db"))) {
        conexao = std::make_unique<ConexaoDoComando>(p.value(QStringLiteral("db")));
        // Not brought up to date as the other commands do: the check writes nothing.
        if (suite::Esquema::versaoInstalada() == 0)
            throw db::Erro(QStringLiteral("O banco de dados %1 não tem o esquema deste sistema; a verificação com --db precisa dos "
                                          "seus cadastros (municípios, plano referencial).")
                               .arg(db::conexao().descricao()));
        cadastros = std::make_unique<verifica::CadastrosDoBanco>();
    }
    const verifica::Resumo r = verifica::verificaArquivo(
        arquivos.front(), p.value(QStringLiteral("leiaute")),
        [&](const verifica::Problema& problema) { saida << problema.mensagem() << Qt::endl; }, 10, cadastros.get());
    saida << r.texto() << Qt::endl;
    return r.limpo() ? 0 : 1;
}

int comandoGui(const QCommandLineParser& parser)
{
    host::OpcoesHost opcoes;
    opcoes.banco = parser.value(QStringLiteral("db"));
    bool ok = true;
    if (parser.isSet(QStringLiteral("lang"))) opcoes.idioma = parser.value(QStringLiteral("lang")).toInt(&ok);
    if (!ok || opcoes.idioma < 1 || opcoes.idioma > 3) throw db::Erro(QStringLiteral("Idioma inválido: use 1, 2 ou 3."));
    if (parser.isSet(QStringLiteral("empresa"))) opcoes.empresa = parser.value(QStringLiteral("empresa")).toDouble(&ok);
    if (!ok) throw db::Erro(QStringLiteral("Empresa inválida: informe o código numérico."));
    return host::executa(opcoes);
}

} // namespace

int executa(const QStringList& argumentos)
{
    QTextStream saida(stdout);
    QTextStream erro(stderr);
    if (argumentos.size() < 2) {
        erro << textoUso();
        return 2;
    }
    const QString comando = argumentos.at(1);
    if (pedeAjuda(comando)) {
        saida << textoUso();
        return 0;
    }
    if (comando == QLatin1String("--version")) {
        saida << QStringLiteral("apuracao %1").arg(QCoreApplication::applicationVersion()) << Qt::endl;
        return 0;
    }
    if (comandoConhecido(comando) && std::any_of(argumentos.begin() + 2, argumentos.end(), pedeAjuda)) {
        saida << textoUso(comando);
        return 0;
    }
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("db"), QStringLiteral("Banco de dados."), QStringLiteral("DB")});
    for (const char* opcao : {"id", "out", "ordem", "natureza", "filiais", "periodo", "leiaute"})
        parser.addOption({QString::fromLatin1(opcao), QString(), QStringLiteral("VALOR")});
    parser.addOption({QStringLiteral("demo"), QStringLiteral("Cria a empresa de demonstração.")});
    parser.addOption({QStringLiteral("regras"), QStringLiteral("Lista as regras do manual e se são verificadas.")});
    parser.addOption({QStringLiteral("recalcula"), QStringLiteral("Recalcula as linhas calculadas.")});
    parser.addOption({QStringLiteral("scale"), QStringLiteral("Escala da demonstração."), QStringLiteral("N"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("lang"), QStringLiteral("Idioma da interface."), QStringLiteral("N")});
    parser.addOption({QStringLiteral("empresa"), QStringLiteral("Empresa da sessão."), QStringLiteral("N")});
    QStringList resto = argumentos;
    resto.removeAt(1);
    if (!parser.parse(resto)) throw db::Erro(parser.errorText());

    if (comando == QStringLiteral("init")) {
        bool ok = false;
        const int escala = parser.value(QStringLiteral("scale")).toInt(&ok);
        if (!ok || escala < 1 || escala > 10000)
            throw db::Erro(QStringLiteral("Escala inválida: \"%1\" (use um número inteiro de 1 a 10000).")
                               .arg(parser.value(QStringLiteral("scale"))));
        ConexaoDoComando c(parser.value(QStringLiteral("db")), true);
        return comandoInit(saida, erro, parser.isSet(QStringLiteral("demo")), escala);
    }
    if (comando == QStringLiteral("list")) {
        ConexaoDoComando c(parser.value(QStringLiteral("db")));
        return comandoList(saida);
    }
    if (comando == QStringLiteral("ecf")) {
        ConexaoDoComando c(parser.value(QStringLiteral("db")));
        return comandoEcf(parser, saida, erro);
    }
    if (comando == QStringLiteral("ecd")) {
        ConexaoDoComando c(parser.value(QStringLiteral("db")));
        return comandoEcd(parser, saida, erro);
    }
    if (comando == QStringLiteral("demo")) {
        ConexaoDoComando c(parser.value(QStringLiteral("db")), true);
        return comandoDemo(parser, saida, erro);
    }
    if (comando == QStringLiteral("fechar")) {
        ConexaoDoComando c(parser.value(QStringLiteral("db")));
        return comandoFechar(parser, saida, erro);
    }
    if (comando == QStringLiteral("reabrir")) {
        ConexaoDoComando c(parser.value(QStringLiteral("db")));
        return comandoReabrir(parser, saida, erro);
    }
    if (comando == QStringLiteral("lalur")) {
        ConexaoDoComando c(parser.value(QStringLiteral("db")));
        suite::Esquema::exige();
        return lalur::comandoLalur({idDaApuracao(parser), parser.value(QStringLiteral("periodo")),
                                    parser.isSet(QStringLiteral("recalcula"))}, saida);
    }
    if (comando == QStringLiteral("gui")) return comandoGui(parser);
    if (comando == QStringLiteral("verifica")) return comandoVerifica(parser, saida);
    erro << QStringLiteral("Comando desconhecido: %1\n").arg(comando) << textoUso();
    return 2;
}

} // namespace cli
