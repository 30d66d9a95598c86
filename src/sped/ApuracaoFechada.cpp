#include "sped/ApuracaoFechada.h"

#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/suite/RotinasBanco.h"
#include "sped/ErroSistema.h"

#include <QCoreApplication>
#include <QFile>

namespace sped {

QString ApuracaoNaoFechada(qint64 idApuracao)
{
    return QCoreApplication::translate("sped", "A apuração contábil %1 não está fechada (foi reaberta durante a geração ou "
                                               "não existe): o arquivo não foi guardado nela. Feche-a e gere o arquivo "
                                               "novamente.")
        .arg(idApuracao);
}

void GuardaNaApuracao(qint64 idApuracao, const QString& tipo, const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw db::Erro(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.").arg(caminho, RazaoArquivo(f)));
    const QByteArray bytes = f.readAll();
    db::Query q(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET %1_ARQUIVO_GERADO = :ARQUIVO,"
                               " USUARIO_%1 = :USUARIO, ULTIMA_DATA_GERACAO_%1 = :DATA"
                               " WHERE ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL"
                               " AND USUARIO_FECHAMENTO IS NOT NULL AND DATA_FECHAMENTO IS NOT NULL")
                    .arg(tipo));
    q.bindBlob(QStringLiteral("ARQUIVO"), bytes);
    q.bindTexto(QStringLiteral("USUARIO"), suite::UsuarioBanco());
    q.bindData(QStringLiteral("DATA"), suite::DataHoraServidor().date());
    q.bindInteiro(QStringLiteral("ID_APURACAO_CONTABIL"), idApuracao);
    q.executa();
    // A closing reopened while its file was being made may hold other values now:
    // the file is not the closing's and is not kept as if it were.
    if (q.linhasAfetadas() == 0) throw db::Erro(ApuracaoNaoFechada(idApuracao));
}

} // namespace sped
