#include "cli/Comandos.h"

#include "closing/RegrasApuracao.h"
#include "ecf/ExportacaoECF.h"
#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/host/Host.h"
#include "platform/suite/Demo.h"
#include "platform/suite/Esquema.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace cli {

namespace {

const char* const USO =
    "Uso: apuracao <comando> [opções]\n"
    "  init    [--db DB] [--demo] [--scale N]\n"
    "                                cria o esquema do banco de dados (e a empresa de demonstração)\n"
    "  list    [--db DB]             lista empresas e apurações\n"
    "  ecf     [--db DB] --id ID --out ARQUIVO   gera o arquivo do SPED ECF da apuração\n"
    "  fechar  [--db DB] --id ID     fecha a apuração contábil\n"
    "  reabrir [--db DB] --id ID     reabre a apuração contábil\n"
    "  gui     [--db DB] [--lang 1|2|3] [--empresa N]   abre o cadastro de apurações\n"
    "DB é o caminho de um arquivo SQLite ou um endereço postgresql://...\n";

struct ConexaoDoComando {
    explicit ConexaoDoComando(const QString& db) { db::conexao().abre(db::EspecBanco::deTexto(db)); }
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
    const bool gerou = suite::Demo::gera(escala, [&](const QString& t) { erro << t << Qt::endl; });
    saida << (gerou ? QStringLiteral("Empresa de demonstração criada (escala %1).").arg(escala)
                    : QStringLiteral("A empresa de demonstração já existe; nada foi alterado."))
          << Qt::endl;
    return 0;
}

int comandoList(QTextStream& saida)
{
    suite::Esquema::garante();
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

// apuracao ecf: the ECF of a closed closing in the layout of its year, progress
// on standard error, the lines per block at the end.
int comandoEcf(const QCommandLineParser& parser, QTextStream& saida)
{
    bool ok = false;
    const qint64 id = parser.value(QStringLiteral("id")).toLongLong(&ok);
    if (!ok || id <= 0) throw db::Erro(QStringLiteral("Informe a apuração contábil com --id (um número)."));
    const QString arquivo = parser.value(QStringLiteral("out"));
    if (arquivo.isEmpty()) throw db::Erro(QStringLiteral("É necessário informar o Caminho! Por favor, verifique!"));
    suite::Esquema::garante();
    db::Query q(QStringLiteral("SELECT USUARIO_FECHAMENTO, DATA_FECHAMENTO FROM KELMA_FIS.APURACAO_CONTABIL"
                               " WHERE ID_APURACAO_CONTABIL = :ID"));
    q.bindInteiro(QStringLiteral("ID"), id);
    q.abre();
    if (q.eof()) throw db::Erro(QStringLiteral("A apuração contábil %1 não foi encontrada.").arg(id));
    if (q.nulo(0) || q.nulo(1))
        throw db::Erro(QStringLiteral("A Apuração Contábil precisa estar fechada para gerar o arquivo do SPED ECF!"));
    const ecf::ResultadoEcf r = ecf::geraArquivoEcf(id, arquivo);
    saida << QStringLiteral("ECF %1 gravado em %2: %3 linhas.").arg(r.versao, arquivo).arg(r.linhas) << Qt::endl;
    for (const auto& [bloco, linhas] : r.blocos) saida << QStringLiteral("  Bloco %1: %2").arg(bloco).arg(linhas) << Qt::endl;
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
    suite::Esquema::garante();
    closing::RegrasApuracao::fechaPorId(id, true, [&](const QString& t) { erro << t << Qt::endl; });
    saida << QStringLiteral("Apuração %1 fechada.").arg(id) << Qt::endl;
    return 0;
}

// apuracao reabrir: the "Reabrir" of the detail form.
int comandoReabrir(const QCommandLineParser& parser, QTextStream& saida, QTextStream& erro)
{
    const qint64 id = idDaApuracao(parser);
    suite::Esquema::garante();
    closing::RegrasApuracao::fechaPorId(id, false, [&](const QString& t) { erro << t << Qt::endl; });
    saida << QStringLiteral("Apuração %1 reaberta.").arg(id) << Qt::endl;
    return 0;
}

void opcoesEcf(QCommandLineParser& parser)
{
    parser.addOption({QStringLiteral("id"), QStringLiteral("Apuração contábil."), QStringLiteral("ID")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("Arquivo a gravar."), QStringLiteral("ARQUIVO")});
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
        erro << USO;
        return 2;
    }
    const QString comando = argumentos.at(1);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("db"), QStringLiteral("Banco de dados."), QStringLiteral("DB")});
    if (comando == QStringLiteral("ecf")) opcoesEcf(parser);
    if (comando == QStringLiteral("fechar") || comando == QStringLiteral("reabrir"))
        parser.addOption({QStringLiteral("id"), QStringLiteral("Apuração contábil."), QStringLiteral("ID")});
    parser.addOption({QStringLiteral("demo"), QStringLiteral("Cria a empresa de demonstração.")});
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
        ConexaoDoComando c(parser.value(QStringLiteral("db")));
        return comandoInit(saida, erro, parser.isSet(QStringLiteral("demo")), escala);
    }
    if (comando == QStringLiteral("list")) {
        ConexaoDoComando c(parser.value(QStringLiteral("db")));
        return comandoList(saida);
    }
    if (comando == QStringLiteral("ecf")) {
        ConexaoDoComando c(parser.value(QStringLiteral("db")));
        return comandoEcf(parser, saida);
    }
    if (comando == QStringLiteral("fechar")) {
        ConexaoDoComando c(parser.value(QStringLiteral("db")));
        return comandoFechar(parser, saida, erro);
    }
    if (comando == QStringLiteral("reabrir")) {
        ConexaoDoComando c(parser.value(QStringLiteral("db")));
        return comandoReabrir(parser, saida, erro);
    }
    if (comando == QStringLiteral("gui")) return comandoGui(parser);
    erro << QStringLiteral("Comando desconhecido: %1\n").arg(comando) << USO;
    return 2;
}

} // namespace cli
