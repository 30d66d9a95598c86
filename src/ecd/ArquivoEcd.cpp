#include "ecd/ArquivoEcd.h"

#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "sped/ApuracaoFechada.h"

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

void SubstituiTotalizadores(const NomesArquivoEcd& nomes, const Totalizadores& t, sped::TipoSegundaPassagem tipo,
                            const sped::Insercao& insercao)
{
    const QByteArray total = QByteArray::number(t.total);
    // In the order in which a line is tested: a line takes the first that is its own.
    std::vector<sped::Marcador> marcadores{{"QTD_LIN_I030", total, t.linhaI030},
                                           {"QTD_LIN_J900", total, t.linhaJ900},
                                           {"QTD_LIN_I990", QByteArray::number(t.blocoI), t.linhaI990}};
    if (t.linhas9900) marcadores.push_back({"QTD_LIN_9900", QByteArray::number(*t.linhas9900), 0});
    sped::SubstituiMarcadores(tipo, nomes, marcadores, insercao);
}

bool GravaArquivoECD(qint64 idApuracao, const QString& arquivo)
{
    if (!QFileInfo(arquivo).isFile()) return false;
    sped::GuardaNaApuracao(idApuracao, QStringLiteral("ECD"), arquivo);
    return true;
}

} // namespace ecd
