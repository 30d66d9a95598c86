#include "ecf/ExportacaoECF.h"

#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "sped/ApuracaoFechada.h"
#include "sped/Leiaute.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace ecf {

namespace {

QTextStream& saidaErro()
{
    static QTextStream saida(stderr);
    return saida;
}

} // namespace

bool GravaArquivoECF(qint64 idApuracao, const QString& caminho)
{
    if (!QFile::exists(caminho)) return false;
    db::Transacao t;
    sped::GuardaNaApuracao(idApuracao, QStringLiteral("ECF"), caminho);
    try {
        t.confirma();
    } catch (const db::Erro& e) {
        if (db::bancoOcupado(e)) throw db::Erro(sped::ArquivoNaoGuardado(idApuracao));
        throw;
    }
    return true;
}

QString versaoEcf(qint64 idApuracao)
{
    db::Query q(QStringLiteral("SELECT KELMA_FIS.PKG_APURACAO_CONTABIL.BUSCAVERSAOECF(AP.DATA_INICIAL, AP.ECF_SIT_ESPECIAL)"
                               " AS VERSAO FROM KELMA_FIS.APURACAO_CONTABIL AP WHERE AP.ID_APURACAO_CONTABIL = :ID"));
    q.bindInteiro(QStringLiteral("ID"), idApuracao);
    q.abre();
    if (q.eof()) throw db::Erro(GeradorEcf::tr("A apuração contábil %1 não foi encontrada.").arg(idApuracao));
    return q.texto(0);
}

void InteracaoTerminalEcf::erro(const QString& texto, const QString&) { saidaErro() << texto << Qt::endl; }

void InteracaoTerminalEcf::aviso(const QString& texto, const QString&)
{
    saidaErro() << QStringLiteral("Aviso: ") << texto << Qt::endl;
}

void InteracaoTerminalEcf::informacao(const QString& texto, const QString&) { saidaErro() << texto << Qt::endl; }

void InteracaoTerminalEcf::mostraMensagem(bool ativa, const QString& tipoArquivo)
{
    if (ativa) saidaErro() << QStringLiteral("Gerando arquivo %1...").arg(tipoArquivo) << Qt::endl;
}

void InteracaoTerminalEcf::arquivoGerado(const QString&, const ui::ArquivoVerificado& v, const QString&) { verificacao = v; }

void InteracaoTerminalEcf::etapa(const QString& etapa, qint64) { saidaErro() << QStringLiteral("  %1").arg(etapa) << Qt::endl; }

namespace {

template <typename Formulario>
GeradorEcfRegistrado registrado()
{
    return {&Formulario::Leiaute(),
            [](ui::Interacao& i, std::function<void()> grava, double id, double empresa, const QString&,
               const QString& arquivo) {
                Formulario f(i, std::move(grava));
                f.GerarArquivoECF(id, empresa, arquivo);
                return LinhasEcf{f.gerador().linhasPorBloco(), f.gerador().linhas()};
            }};
}

} // namespace

const std::vector<GeradorEcfRegistrado>& GeradoresEcf()
{
    static const std::vector<GeradorEcfRegistrado> registro{
        registrado<TF_ExportacaoECF>(), registrado<TF_ExportacaoECF_2>(), registrado<TF_ExportacaoECF_3>(),
        registrado<TF_ExportacaoECF_4>(), registrado<TF_ExportacaoECF_5>(), registrado<TF_ExportacaoECF_6>(),
        registrado<TF_ExportacaoECF_7>(), registrado<TF_ExportacaoECF_8>(), registrado<TF_ExportacaoECF_9>(),
        registrado<TF_ExportacaoECF_10>(),
        {&LayoutEcf::versao0011(),
         [](ui::Interacao& i, std::function<void()> grava, double id, double empresa, const QString& versao,
            const QString& arquivo) {
             TF_ExportacaoECF_11 f(i, std::move(grava));
             f.GerarArquivoECF(id, empresa, versao, arquivo);
             return LinhasEcf{f.gerador().linhasPorBloco(), f.gerador().linhas()};
         }},
    };
    return registro;
}

const GeradorEcfRegistrado* GeradorEcfDaVersao(const QString& versao) { return sped::DaVersao(GeradoresEcf(), versao); }

ResultadoEcf geraArquivoEcf(qint64 idApuracao, const QString& arquivo, const QString& versao)
{
    qint64 empresa = 0;
    {
        // Released before the run: an SQLite statement left on its row would keep the run's scratch table locked.
        db::Query q(QStringLiteral("SELECT CODIGO_EMPRESA FROM KELMA_FIS.APURACAO_CONTABIL WHERE ID_APURACAO_CONTABIL = :ID"));
        q.bindInteiro(QStringLiteral("ID"), idApuracao);
        q.abre();
        if (q.eof()) throw db::Erro(GeradorEcf::tr("A apuração contábil %1 não foi encontrada.").arg(idApuracao));
        empresa = q.inteiro(0);
    }

    ResultadoEcf r;
    r.versao = versao.isEmpty() ? versaoEcf(idApuracao) : versao;
    const GeradorEcfRegistrado* gerador = GeradorEcfDaVersao(r.versao);
    if (!gerador)
        throw db::Erro(GeradorEcf::tr("Não há gerador de ECF para o leiaute %1.").arg(r.versao));
    InteracaoTerminalEcf terminal;
    terminal.mostraMensagem(true, QStringLiteral("ECF"));
    const LinhasEcf l = gerador->gera(terminal, [&] { GravaArquivoECF(idApuracao, arquivo); }, double(idApuracao),
                                      double(empresa), r.versao, arquivo);
    r.blocos = l.blocos;
    r.linhas = l.linhas;
    r.verificacao = terminal.verificacao;
    return r;
}

} // namespace ecf
