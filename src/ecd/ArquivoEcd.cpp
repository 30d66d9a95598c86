#include "ecd/ArquivoEcd.h"

#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/suite/RotinasBanco.h"
#include "sped/ApuracaoFechada.h"
#include "sped/ErroSistema.h"

#include <QFile>
#include <algorithm>
#include <QFileInfo>

namespace ecd {

namespace {

const QString TXT = QStringLiteral(".txt");
const QString BKP = QStringLiteral("_BKP.txt");

} // namespace

NomesArquivoEcd NomesArquivo(const QString& alvo, const QDateTime& agora)
{
    const QString carimbo = agora.toString(QStringLiteral("ddMMyyyyHHmm"));
    NomesArquivoEcd n;
    // The rule reads the file's own name: a folder such as "notas.txt.d" changes nothing.
    const qsizetype barra = std::max(alvo.lastIndexOf(u'/'), alvo.lastIndexOf(u'\\'));
    const QString pasta = alvo.left(barra + 1);
    const QString nome = alvo.mid(barra + 1);
    const qsizetype pos = nome.indexOf(TXT);
    if (pos < 0) {
        n.trabalho = alvo + QStringLiteral("_BKP");
        n.temporario = alvo + u'_' + carimbo;
        n.final = alvo;
        return n;
    }
    const QString trabalho = QString(nome).replace(pos, TXT.size(), BKP);
    n.trabalho = pasta + trabalho;
    n.temporario = pasta + QString(trabalho).replace(BKP, carimbo + TXT, Qt::CaseInsensitive);
    n.final = pasta + QString(trabalho).replace(BKP, TXT, Qt::CaseInsensitive);
    // A name that already held "_BKP.txt" would fold the work name onto the others.
    if (n.temporario == n.trabalho || n.final == n.trabalho) {
        n.trabalho = alvo + QStringLiteral("_BKP");
        n.temporario = alvo + u'_' + carimbo;
        n.final = alvo;
    }
    return n;
}

void SubstituiTotalizadores(const NomesArquivoEcd& nomes, const Totalizadores& t, sped::TipoSegundaPassagem tipo)
{
    const QByteArray total = QByteArray::number(t.total);
    // In the order in which a line is tested: a line takes the first that is its own.
    std::vector<sped::Marcador> marcadores{{"QTD_LIN_I030", total, t.linhaI030},
                                           {"QTD_LIN_J900", total, t.linhaJ900},
                                           {"QTD_LIN_I990", QByteArray::number(t.blocoI), t.linhaI990}};
    if (t.linhas9900) marcadores.push_back({"QTD_LIN_9900", QByteArray::number(*t.linhas9900), 0});
    sped::SubstituiMarcadores(tipo, nomes, marcadores);
}

bool GravaArquivoECD(qint64 idApuracao, const QString& arquivo)
{
    QFile f(arquivo);
    if (!QFileInfo(arquivo).isFile()) return false;
    if (!f.open(QIODevice::ReadOnly))
        throw db::Erro(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.").arg(arquivo, sped::RazaoArquivo(f)));
    const QByteArray bytes = f.readAll();
    // Who generated and when go with the stored file, never without it.
    db::Query q(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET ECD_ARQUIVO_GERADO = :ECD_ARQUIVO_GERADO,"
                               " USUARIO_ECD = :USUARIO, ULTIMA_DATA_GERACAO_ECD = :DATA"
                               " WHERE ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL"
                               " AND USUARIO_FECHAMENTO IS NOT NULL AND DATA_FECHAMENTO IS NOT NULL"));
    q.bindBlob(QStringLiteral("ECD_ARQUIVO_GERADO"), bytes);
    q.bindTexto(QStringLiteral("USUARIO"), suite::UsuarioBanco());
    q.bindData(QStringLiteral("DATA"), suite::DataHoraServidor().date());
    q.bindInteiro(QStringLiteral("ID_APURACAO_CONTABIL"), idApuracao);
    q.executa();
    // A closing reopened while its file was being made may hold other values now:
    // the file is not the closing's and is not kept as if it were.
    if (q.linhasAfetadas() == 0) throw db::Erro(sped::ApuracaoNaoFechada(idApuracao));
    return true;
}

} // namespace ecd
