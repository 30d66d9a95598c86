#include "ecd/ArquivoEcd.h"

#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "sped/ErroSistema.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

namespace ecd {

namespace {

const QString TXT = QStringLiteral(".txt");
const QString BKP = QStringLiteral("_BKP.txt");

[[noreturn]] void falha(const QString& texto, const QString& caminho, int codigo)
{
    throw db::Erro(texto.arg(caminho, sped::RazaoSistema(codigo)));
}

void substitui(QByteArray& linha, const char* marcador, const QByteArray& valor)
{
    const qsizetype pos = linha.indexOf(marcador);
    if (pos >= 0) linha.replace(pos, qsizetype(qstrlen(marcador)), valor);
}

} // namespace

NomesArquivoEcd NomesArquivo(const QString& alvo, const QDateTime& agora)
{
    const QString carimbo = agora.toString(QStringLiteral("ddMMyyyyHHmm"));
    NomesArquivoEcd n;
    const qsizetype pos = alvo.indexOf(TXT);
    if (pos < 0) {
        n.trabalho = alvo + QStringLiteral("_BKP");
        n.temporario = alvo + u'_' + carimbo;
        n.final = alvo;
        return n;
    }
    n.trabalho = QString(alvo).replace(pos, TXT.size(), BKP);
    n.temporario = QString(n.trabalho).replace(BKP, carimbo + TXT, Qt::CaseInsensitive);
    n.final = QString(n.trabalho).replace(BKP, TXT, Qt::CaseInsensitive);
    // A name that already held "_BKP.txt" would fold the work name onto the others.
    if (n.temporario == n.trabalho || n.final == n.trabalho) {
        n.trabalho = alvo + QStringLiteral("_BKP");
        n.temporario = alvo + u'_' + carimbo;
        n.final = alvo;
    }
    return n;
}

void SubstituiTotalizadores(const NomesArquivoEcd& nomes, const Totalizadores& t)
{
    QFile entrada(nomes.trabalho);
    if (!entrada.open(QIODevice::ReadOnly))
        throw db::Erro(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.").arg(nomes.trabalho, entrada.errorString()));
    QFile saida(nomes.temporario);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw db::Erro(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2.").arg(nomes.temporario, saida.errorString()));
    struct Remove {
        QFile& f;
        bool ativo = true;
        ~Remove() { if (ativo) f.remove(); }
    } removeTemporario{saida};

    const QByteArray total = QByteArray::number(t.total);
    const QByteArray blocoI = QByteArray::number(t.blocoI);
    qint64 numero = 0;
    while (!entrada.atEnd()) {
        QByteArray linha = entrada.readLine();
        if (linha.isEmpty() && entrada.error() != QFile::NoError) break;
        ++numero;
        // Lines are tested in this order and at most one applies.
        if (numero == t.linhaI030) substitui(linha, "QTD_LIN_I030", total);
        else if (numero == t.linhaJ900) substitui(linha, "QTD_LIN_J900", total);
        else if (numero == t.linhaI990) substitui(linha, "QTD_LIN_I990", blocoI);
        if (saida.write(linha) != linha.size())
            throw db::Erro(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.").arg(nomes.temporario, saida.errorString()));
    }
    if (entrada.error() != QFile::NoError)
        throw db::Erro(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.").arg(nomes.trabalho, entrada.errorString()));
    if (!saida.flush() || saida.error() != QFile::NoError)
        throw db::Erro(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.").arg(nomes.temporario, saida.errorString()));
    saida.close();
    entrada.close();
    // One step replaces the final file: an earlier one stays whole until then.
    errno = 0;
    if (std::rename(QFile::encodeName(nomes.temporario).constData(), QFile::encodeName(nomes.final).constData()) != 0)
        falha(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2."), nomes.final, errno);
    removeTemporario.ativo = false;
    QFile::remove(nomes.trabalho);
}

void GravaArquivoECD(qint64 idApuracao, const QString& arquivo)
{
    QFile f(arquivo);
    if (!QFileInfo(arquivo).isFile()) return;
    if (!f.open(QIODevice::ReadOnly))
        throw db::Erro(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.").arg(arquivo, f.errorString()));
    const QByteArray bytes = f.readAll();
    db::Query q(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET ECD_ARQUIVO_GERADO = :ECD_ARQUIVO_GERADO"
                               " WHERE ID_APURACAO_CONTABIL = :ID_APURACAO_CONTABIL"));
    q.bindBlob(QStringLiteral("ECD_ARQUIVO_GERADO"), bytes);
    q.bindInteiro(QStringLiteral("ID_APURACAO_CONTABIL"), idApuracao);
    q.executa();
}

} // namespace ecd
