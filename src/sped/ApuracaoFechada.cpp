#include "sped/ApuracaoFechada.h"

#include "platform/db/BlobEmPedacos.h"
#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "platform/suite/RotinasBanco.h"
#include "sped/ErroSistema.h"

#include <QCoreApplication>
#include <QFile>
#include <optional>

namespace sped {

QString ApuracaoNaoFechada(qint64 idApuracao)
{
    return QCoreApplication::translate("sped", "A apuração contábil %1 não está fechada (foi reaberta durante a geração ou "
                                               "não existe): o arquivo não foi guardado nela. Feche-a e gere o arquivo "
                                               "novamente.")
        .arg(idApuracao);
}

namespace {

// The kind of object of the closings' hold (the other key is the closing's id).
constexpr int RESERVA_APURACAO = 0x41504354;

} // namespace

QString ArquivoNaoGuardado(qint64 idApuracao)
{
    return QCoreApplication::translate("sped", "O arquivo foi gerado mas não foi guardado na apuração contábil %1: outro "
                                               "usuário estava gravando no banco de dados durante a geração. Gere o "
                                               "arquivo novamente.")
        .arg(idApuracao);
}

QString ApuracaoEmGeracao(qint64 idApuracao)
{
    return QCoreApplication::translate("sped", "A apuração contábil %1 não pode ser reaberta agora: um arquivo dela está "
                                               "sendo gerado (ou outro usuário está gravando no banco de dados). Tente "
                                               "novamente quando a geração terminar.")
        .arg(idApuracao);
}

GeracaoDaApuracao::GeracaoDaApuracao(qint64 idApuracao) : id_(idApuracao)
{
    if (idApuracao != 0) reserva_.emplace(RESERVA_APURACAO, idApuracao);
    leitura_.emplace();
    if (db::conexao().dialeto().postgres()) {
        // The file's statements read a year of journal items in one go: their sorts and
        // hashes stay in memory, and compiling them just in time costs more than it saves.
        // For this transaction only.
        db::executaSql(QStringLiteral("SET LOCAL work_mem = '64MB'"));
        db::executaSql(QStringLiteral("SET LOCAL jit = off"));
    }
    if (idApuracao == 0) return;
    // The snapshot's first read. A closing that does not exist is the generator's to report.
    db::Query q(QStringLiteral("SELECT USUARIO_FECHAMENTO, DATA_FECHAMENTO FROM KELMA_FIS.APURACAO_CONTABIL"
                               " WHERE ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL"));
    q.bindInteiro(QStringLiteral("ID_APURACAO_CONTABIL"), idApuracao);
    q.abre();
    if (!q.eof() && (q.nulo(0) || q.nulo(1)))
        throw db::Erro(QCoreApplication::translate("sped", "A apuração contábil %1 não está fechada (foi reaberta antes "
                                                           "de a geração começar): nenhum arquivo foi gerado.")
                           .arg(idApuracao));
}

void GeracaoDaApuracao::confirma()
{
    try {
        leitura_->confirma();
    } catch (const db::Erro& e) {
        if (db::bancoOcupado(e)) throw db::Erro(ArquivoNaoGuardado(id_));
        throw;
    }
}

void ReservaParaReabrir(qint64 idApuracao)
{
    if (!db::reservaExclusiva(RESERVA_APURACAO, idApuracao)) throw db::Erro(ApuracaoEmGeracao(idApuracao));
}

void GuardaNaApuracao(qint64 idApuracao, const QString& tipo, const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw db::Erro(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.").arg(caminho, RazaoArquivo(f)));
    // Who and when, and the file itself, in one transaction (the generation's, when open):
    // a closing never keeps half a file or a file without its author.
    std::optional<db::Transacao> propria;
    if (!db::conexao().emTransacao()) propria.emplace();
    try {
        db::Query q(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET %1_ARQUIVO_GERADO = %2,"
                                   " USUARIO_%1 = :USUARIO, ULTIMA_DATA_GERACAO_%1 = :DATA"
                                   " WHERE ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL"
                                   " AND USUARIO_FECHAMENTO IS NOT NULL AND DATA_FECHAMENTO IS NOT NULL")
                        .arg(tipo, db::ReservaBlob(QStringLiteral(":TAMANHO"))));
        q.bindInteiro(QStringLiteral("TAMANHO"), f.size());
        q.bindTexto(QStringLiteral("USUARIO"), suite::UsuarioBanco());
        q.bindData(QStringLiteral("DATA"), suite::DataHoraServidor().date());
        q.bindInteiro(QStringLiteral("ID_APURACAO_CONTABIL"), idApuracao);
        q.executa();
        // A closing reopened while its file was being made may hold other values now:
        // the file is not the closing's and is not kept as if it were.
        if (q.linhasAfetadas() == 0) throw db::Erro(ApuracaoNaoFechada(idApuracao));
        // The file goes in pieces: the memory does not grow with the file.
        db::GravaBlobEmPedacos(QStringLiteral("KELMA_FIS.APURACAO_CONTABIL"), tipo + QStringLiteral("_ARQUIVO_GERADO"),
                               QStringLiteral("ID_APURACAO_CONTABIL"), idApuracao, f, f.size());
    } catch (const db::Erro& e) {
        if (db::bancoOcupado(e)) throw db::Erro(ArquivoNaoGuardado(idApuracao));
        throw;
    }
    if (propria) propria->confirma();
}

} // namespace sped
