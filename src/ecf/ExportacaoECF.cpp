#include "ecf/ExportacaoECF.h"

#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace ecf {

namespace {

QTextStream& erro()
{
    static QTextStream saida(stderr);
    return saida;
}

} // namespace

void GravaArquivoECF(qint64 idApuracao, const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.exists()) return;
    if (!arquivo.open(QIODevice::ReadOnly))
        throw db::Erro(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.").arg(caminho, arquivo.errorString()));
    const QByteArray bytes = arquivo.readAll();
    db::Transacao t;
    db::Query q(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET ECF_ARQUIVO_GERADO = :ECF_ARQUIVO_GERADO"
                               " WHERE ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL"));
    q.bindBlob(QStringLiteral("ECF_ARQUIVO_GERADO"), bytes);
    q.bindInteiro(QStringLiteral("ID_APURACAO_CONTABIL"), idApuracao);
    q.executa();
    t.confirma();
}

QString versaoEcf(qint64 idApuracao)
{
    db::Query q(QStringLiteral("SELECT KELMA_FIS.PKG_APURACAO_CONTABIL.BUSCAVERSAOECF(AP.DATA_INICIAL, AP.ECF_SIT_ESPECIAL)"
                               " AS VERSAO FROM KELMA_FIS.APURACAO_CONTABIL AP WHERE AP.ID_APURACAO_CONTABIL = :ID"));
    q.bindInteiro(QStringLiteral("ID"), idApuracao);
    q.abre();
    if (q.eof()) throw db::Erro(QStringLiteral("A apuração contábil %1 não foi encontrada.").arg(idApuracao));
    return q.texto(0);
}

void AvisosTerminal::mostraMensagem(bool ativa, const QString& tipoArquivo)
{
    if (ativa) erro() << QStringLiteral("Gerando arquivo %1...").arg(tipoArquivo) << Qt::endl;
}

void AvisosTerminal::progresso(const QString& etapa) { erro() << QStringLiteral("  %1").arg(etapa) << Qt::endl; }

void AvisosTerminal::informa(const QString&, const QString& texto) { erro() << texto << Qt::endl; }

void AvisosTerminal::avisa(const QString&, const QString& texto)
{
    erro() << QStringLiteral("Aviso: ") << texto << Qt::endl;
}

ResultadoEcf geraArquivoEcf(qint64 idApuracao, const QString& arquivo, const QString& versao)
{
    db::Query q(QStringLiteral("SELECT CODIGO_EMPRESA, USUARIO_FECHAMENTO, DATA_FECHAMENTO FROM KELMA_FIS.APURACAO_CONTABIL"
                               " WHERE ID_APURACAO_CONTABIL = :ID"));
    q.bindInteiro(QStringLiteral("ID"), idApuracao);
    q.abre();
    if (q.eof()) throw db::Erro(QStringLiteral("A apuração contábil %1 não foi encontrada.").arg(idApuracao));
    const qint64 empresa = q.inteiro(0);

    ResultadoEcf r;
    r.versao = versao.isEmpty() ? versaoEcf(idApuracao) : versao;
    const LayoutEcf* layout = LayoutEcf::daVersao(r.versao);
    if (!layout)
        throw db::Erro(QStringLiteral("O leiaute %1 do ECF ainda não está disponível nesta versão do módulo.").arg(r.versao));
    AvisosTerminal avisos(idApuracao, arquivo);
    avisos.mostraMensagem(true, QStringLiteral("ECF"));
    GeradorEcf gerador(*layout, avisos);
    gerador.GerarArquivoECF(double(idApuracao), double(empresa), r.versao, arquivo);
    r.blocos = gerador.linhasPorBloco();
    r.linhas = gerador.linhas();
    return r;
}

} // namespace ecf
