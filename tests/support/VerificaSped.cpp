#include "support/VerificaSped.h"

#include "verifica/Verificador.h"

#include <QDebug>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <functional>

namespace teste {

ArquivoSped ArquivoSped::le(const QString& caminho, int camposAntesDoDocumento)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return deBytes(f.readAll(), camposAntesDoDocumento);
}

ArquivoSped ArquivoSped::deBytes(const QByteArray& bytes, int camposAntesDoDocumento)
{
    ArquivoSped a;
    QStringDecoder d("windows-1252");
    const QString texto = d.decode(bytes);
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));
    a.linhasFisicas = linhas.size() - 1;
    for (qsizetype i = 0; i + 1 < linhas.size(); ++i) {
        QString linha = linhas[i];
        if (linha.startsWith(QStringLiteral("|J801|"))) {
            while (!linha.endsWith(QStringLiteral("|J801FIM|")) && i + 2 < linhas.size()) linha += QStringLiteral("\r\n") + linhas[++i];
            const qsizetype fimDoc = linha.lastIndexOf(QStringLiteral("|J801FIM|"));
            const qsizetype campo6 = [&] { qsizetype p = 0; for (int k = 0; k <= camposAntesDoDocumento; ++k) p = linha.indexOf(u'|', p) + 1; return p; }();
            QStringList campos = linha.mid(1, campo6 - 2).split(u'|');
            campos << linha.mid(campo6, fimDoc - campo6) << QStringLiteral("J801FIM");
            a.registros << campos;
            continue;
        }
        if (!linha.startsWith(u'|') || !linha.endsWith(u'|') || linha.size() < 3) continue;  // the checker names it
        a.registros << linha.mid(1, linha.size() - 2).split(u'|');
    }
    return a;
}

QList<QStringList> ArquivoSped::doTipo(const QString& reg) const
{
    QList<QStringList> r;
    for (const QStringList& c : registros)
        if (c.value(0) == reg) r << c;
    return r;
}

namespace {

// Rules the test companies' data break, by the manual's rule name: each a fact of the fixtures (or a
// generator fault still open), ignored here so that any other fault fails the test.
const QStringList FALHAS_CONHECIDAS{
    "REGRA_OBRIGATORIO_CONTADOR",        // test accountants without CRC or e-mail
    "REGRA_OBRIGATORIO_ASSIN_CONTADOR",  // test books signed without an accountant
    "REGRA_OBRIGATORIO_UM_RESP_LEGAL",   // test books without a legal representative among the signatories
    "REGRA_HISTORICO_OBRIGATORIO",       // an entry written without any history, on purpose
    "REGRA_EXISTEM_MAIS_DE_2_NIVEIS_1",  // layout 7.00's balance sheet holds the result group as a third level-1 line
};

QStringList problemas(const std::function<verifica::Resumo(const verifica::AoEncontrar&)>& verifica)
{
    QStringList r;
    try {
        verifica([&](const verifica::Problema& p) {
            if (!FALHAS_CONHECIDAS.contains(p.regra)) r << p.mensagem();
        });
    } catch (const std::exception& e) {
        r << QString::fromUtf8(e.what());
    }
    // A list compared with an empty one shows only its size: the messages go to the log.
    if (!r.isEmpty()) qWarning().noquote() << r.join(u'\n');
    return r;
}

} // namespace

QStringList VerificaInvariantesSped(const QString& caminho)
{
    return problemas([&](const verifica::AoEncontrar& a) { return verifica::verificaArquivo(caminho, {}, a, 0); });
}

QStringList violacoesSped(const QByteArray& bytes)
{
    return problemas([&](const verifica::AoEncontrar& a) { return verifica::verificaBytes(bytes, {}, a, 0); });
}

QList<QStringList> camposSped(const QByteArray& bytes) { return ArquivoSped::deBytes(bytes).registros; }

} // namespace teste
