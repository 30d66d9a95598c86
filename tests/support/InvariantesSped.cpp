#include "support/InvariantesSped.h"

#include <QMap>
#include <QStringDecoder>

namespace teste {

QList<QStringList> camposSped(const QByteArray& bytes)
{
    QStringDecoder decodificador("windows-1252");
    const QString texto = decodificador(bytes);
    QList<QStringList> linhas;
    for (const QString& linha : texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        QStringList campos = linha.split(u'|');
        if (campos.size() >= 2) {
            campos.removeFirst();
            campos.removeLast();
        }
        linhas.append(campos);
    }
    return linhas;
}

QStringList violacoesSped(const QByteArray& bytes)
{
    QStringList v;
    if (bytes.isEmpty()) return {QStringLiteral("arquivo vazio")};
    if (!bytes.endsWith("\r\n")) v << QStringLiteral("o arquivo não termina com CR LF");
    for (const char c : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'})
        if (bytes.contains(c)) v << QStringLiteral("byte 0x%1 fora do Windows-1252").arg(uchar(c), 2, 16, QLatin1Char('0'));

    const QList<QByteArray> brutas = bytes.split('\n');
    QList<QStringList> linhas;
    QStringDecoder decodificador("windows-1252");
    for (qsizetype i = 0; i < brutas.size(); ++i) {
        const QByteArray& b = brutas[i];
        if (i == brutas.size() - 1) {
            if (!b.isEmpty()) v << QStringLiteral("última linha sem CR LF");
            break;
        }
        if (!b.endsWith('\r') || b.count('\r') != 1) v << QStringLiteral("linha %1 sem CR LF exato").arg(i + 1);
        const QString linha = decodificador(b.chopped(b.endsWith('\r') ? 1 : 0));
        if (!linha.startsWith(u'|') || !linha.endsWith(u'|') || linha.size() < 2)
            v << QStringLiteral("linha %1 não começa e termina com |: %2").arg(i + 1).arg(linha);
        QStringList campos = linha.split(u'|');
        if (campos.size() >= 3) {
            campos.removeFirst();
            campos.removeLast();
        }
        linhas.append(campos);
    }
    if (linhas.isEmpty()) return v << QStringLiteral("sem linhas");

    QMap<QString, qint64> porRegistro;
    QMap<QChar, qint64> porBloco;
    QMap<QString, qint64> listados;
    qint64 linhas9900 = 0;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QStringList& c = linhas[i];
        const QString reg = c.value(0);
        if (reg.size() != 4) {
            v << QStringLiteral("linha %1 com registro inválido \"%2\"").arg(i + 1).arg(reg);
            continue;
        }
        ++porRegistro[reg];
        ++porBloco[reg[0]];
        if (reg.endsWith(QStringLiteral("990")) && reg != QStringLiteral("9990")) {
            if (c.value(1).toLongLong() != porBloco[reg[0]])
                v << QStringLiteral("%1 diz %2 linhas, o bloco tem %3").arg(reg, c.value(1)).arg(porBloco[reg[0]]);
        }
        if (reg == QStringLiteral("9900")) {
            ++linhas9900;
            if (listados.contains(c.value(1))) v << QStringLiteral("9900 repetido para %1").arg(c.value(1));
            listados[c.value(1)] = c.value(2).toLongLong();
        }
        if (reg == QStringLiteral("9990") && c.value(1).toLongLong() != porBloco[u'9'] + 1)
            v << QStringLiteral("9990 diz %1, o bloco 9 tem %2").arg(c.value(1)).arg(porBloco[u'9'] + 1);
        if (reg == QStringLiteral("9999") && c.value(1).toLongLong() != linhas.size())
            v << QStringLiteral("9999 diz %1, o arquivo tem %2").arg(c.value(1)).arg(linhas.size());
    }
    if (linhas.first().value(0) != QStringLiteral("0000")) v << QStringLiteral("a primeira linha não é 0000");
    if (linhas.last().value(0) != QStringLiteral("9999")) v << QStringLiteral("a última linha não é 9999");
    for (auto it = porRegistro.cbegin(); it != porRegistro.cend(); ++it)
        if (listados.value(it.key(), -1) != it.value())
            v << QStringLiteral("9900 de %1 diz %2, o arquivo tem %3").arg(it.key()).arg(listados.value(it.key(), -1)).arg(it.value());
    for (auto it = listados.cbegin(); it != listados.cend(); ++it)
        if (!porRegistro.contains(it.key())) v << QStringLiteral("9900 lista %1, que não está no arquivo").arg(it.key());
    if (listados.value(QStringLiteral("9900")) != linhas9900) v << QStringLiteral("9900 de 9900 não confere");
    return v;
}

} // namespace teste
