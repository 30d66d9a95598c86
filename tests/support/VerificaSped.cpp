#include "support/VerificaSped.h"

#include <QFile>
#include <QStringDecoder>

namespace teste {

ArquivoSped ArquivoSped::le(const QString& caminho, int camposAntesDoDocumento)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        ArquivoSped a;
        a.problemas << QStringLiteral("arquivo não encontrado: %1").arg(caminho);
        return a;
    }
    return deBytes(f.readAll(), camposAntesDoDocumento);
}

ArquivoSped ArquivoSped::deBytes(const QByteArray& bytes, int camposAntesDoDocumento)
{
    ArquivoSped a;
    if (!bytes.endsWith("\r\n")) a.problemas << QStringLiteral("o arquivo não termina com CR LF");
    QStringDecoder d("windows-1252");
    const QString texto = d.decode(bytes);
    if (d.hasError()) a.problemas << QStringLiteral("bytes fora de Windows-1252");
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));
    a.linhasFisicas = linhas.size() - 1;
    for (qsizetype i = 0; i + 1 < linhas.size(); ++i) {
        QString linha = linhas[i];
        if (linha.contains(u'\n') || linha.contains(u'\r'))
            a.problemas << QStringLiteral("linha %1: quebra de linha sem CR LF").arg(i + 1);
        if (linha.startsWith(QStringLiteral("|J801|"))) {
            while (!linha.endsWith(QStringLiteral("|J801FIM|")) && i + 2 < linhas.size()) linha += QStringLiteral("\r\n") + linhas[++i];
            const qsizetype fimDoc = linha.lastIndexOf(QStringLiteral("|J801FIM|"));
            const qsizetype campo6 = [&] { qsizetype p = 0; for (int k = 0; k <= camposAntesDoDocumento; ++k) p = linha.indexOf(u'|', p) + 1; return p; }();
            QStringList campos = linha.mid(1, campo6 - 2).split(u'|');
            campos << linha.mid(campo6, fimDoc - campo6) << QStringLiteral("J801FIM");
            a.registros << campos;
            continue;
        }
        if (!linha.startsWith(u'|') || !linha.endsWith(u'|') || linha.size() < 3) {
            a.problemas << QStringLiteral("linha %1 sem \"|\" no início ou no fim: %2").arg(i + 1).arg(linha);
            continue;
        }
        a.registros << linha.mid(1, linha.size() - 2).split(u'|');
    }
    if (bytes.contains("QTD_LIN_")) a.problemas << QStringLiteral("marcador QTD_LIN_ deixado no arquivo");
    return a;
}

QList<QStringList> ArquivoSped::doTipo(const QString& reg) const
{
    QList<QStringList> r;
    for (const QStringList& c : registros)
        if (c.value(0) == reg) r << c;
    return r;
}

QStringList VerificaInvariantesSped(const QString& caminho) { return invariantesDe(ArquivoSped::le(caminho)); }

QStringList violacoesSped(const QByteArray& bytes) { return invariantesDe(ArquivoSped::deBytes(bytes)); }

QList<QStringList> camposSped(const QByteArray& bytes) { return ArquivoSped::deBytes(bytes).registros; }

QStringList invariantesDe(const ArquivoSped& a)
{
    QStringList p = a.problemas;
    if (a.registros.isEmpty()) return p << QStringLiteral("arquivo vazio");
    auto campo = [&](const QString& reg, int i) -> qint64 {
        const auto l = a.doTipo(reg);
        if (l.size() != 1) {
            p << QStringLiteral("%1 registros %2, esperado 1").arg(l.size()).arg(reg);
            return -1;
        }
        return l.first().value(i).toLongLong();
    };
    QMap<QChar, qint64> porBloco;
    QMap<QString, qint64> porTipo;
    for (const QStringList& c : a.registros) {
        ++porBloco[c.value(0).front()];
        ++porTipo[c.value(0)];
    }
    for (auto it = porBloco.cbegin(); it != porBloco.cend(); ++it) {
        const QString fecho = QString(it.key()) + QStringLiteral("990");
        if (it.key() == u'9') continue;
        if (porTipo.value(fecho) != 1) p << QStringLiteral("bloco %1 sem registro %2").arg(it.key()).arg(fecho);
        else if (campo(fecho, 1) != it.value())
            p << QStringLiteral("%1 = %2, mas o bloco tem %3 linhas").arg(fecho).arg(campo(fecho, 1)).arg(it.value());
    }
    // Every block's IND_DAD agrees with the block: "0" when it holds more than its opening and closing lines.
    for (auto it = porBloco.cbegin(); it != porBloco.cend(); ++it) {
        const QString abertura = QString(it.key()) + QStringLiteral("001");
        if (porTipo.value(abertura) != 1) continue;
        const qint64 indicador = campo(abertura, 1);
        if (indicador != (it.value() > 2 ? 0 : 1))
            p << QStringLiteral("%1 = %2, mas o bloco tem %3 linhas").arg(abertura).arg(indicador).arg(it.value());
    }
    const qint64 total = a.registros.size();
    if (campo(QStringLiteral("9999"), 1) != total)
        p << QStringLiteral("9999 = %1, mas o arquivo tem %2 registros").arg(campo(QStringLiteral("9999"), 1)).arg(total);
    if (campo(QStringLiteral("9990"), 1) != porBloco.value(u'9'))
        p << QStringLiteral("9990 = %1, mas o bloco 9 tem %2 linhas").arg(campo(QStringLiteral("9990"), 1)).arg(porBloco.value(u'9'));
    QMap<QString, qint64> declarados;
    for (const QStringList& c : a.doTipo(QStringLiteral("9900"))) {
        if (declarados.contains(c.value(1))) p << QStringLiteral("9900 repetido para %1").arg(c.value(1));
        declarados[c.value(1)] = c.value(2).toLongLong();
    }
    if (declarados != porTipo) p << QStringLiteral("9900 não confere com os registros do arquivo");
    if (porTipo.contains(QStringLiteral("I030"))) {
        if (campo(QStringLiteral("I030"), 4) != total) p << QStringLiteral("QTD_LIN de I030 difere do total");
        if (campo(QStringLiteral("J900"), 5) != total) p << QStringLiteral("QTD_LIN de J900 difere do total");
    }
    return p;
}

} // namespace teste
