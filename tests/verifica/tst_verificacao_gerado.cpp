// The end of every generation: the check of the written file told to the person. A clean file
// gets the run's notice with the check's summary; a file with problems gets no notice of success
// but the list of its problems, which the person may save.
#include "platform/ui/Interacao.h"
#include "sped/VerificacaoGerado.h"
#include "support/ApoioFormas.h"
#include "support/InteracaoRoteirizada.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using ui::InteracaoRoteirizada;
using ui::Resposta;
using Tipo = InteracaoRoteirizada::Tipo;

namespace {

const QString CONCLUIDO = QStringLiteral("Processamento Concluído!");

QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) qFatal("sem o arquivo %s", qPrintable(caminho));
    return f.readAll();
}

void grava(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A generated ECD 9.00 whose one I155 no longer adds up (line 67) and whose 9999 counts one line too many.
QByteArray comDoisProblemas()
{
    QByteArray b = le(QStringLiteral(PASTA_ESPERADOS_ECD "/ecd_G.txt"));
    b.replace("|I155|1.1.01||176,12|D|2527,53|3095,13|391,48|C|", "|I155|1.1.01||176,12|D|2527,53|3095,13|391,49|C|");
    b.replace("|9999|3039|", "|9999|3040|");
    return b;
}

} // namespace

class TstVerificacaoGerado : public QObject {
    Q_OBJECT

private slots:
    void limpo()
    {
        InteracaoRoteirizada pessoa;
        sped::anunciaArquivoGerado(pessoa, QStringLiteral(PASTA_ESPERADOS_ECD "/ecd_G.txt"), CONCLUIDO, QStringLiteral("Título"));
        // A notice while the file is read again, telling how far it went, gone before the result.
        QCOMPARE(int(pessoa.chamadas().size()), 4);
        QCOMPARE(pessoa.textos(Tipo::Progresso), (QStringList{QStringLiteral("Verificando o arquivo..."),
                                                              QStringLiteral("Verificando o arquivo... 100%"), QString()}));
        QCOMPARE(pessoa.chamadas().back().tipo, Tipo::Informacao);
        QCOMPARE(pessoa.chamadas().back().texto,
                 CONCLUIDO + QStringLiteral("\r\rVerificação do arquivo: ECD 9.00: 3039 linhas, 3039 registros: nenhum erro encontrado."));
        QCOMPARE(pessoa.chamadas().back().titulo, QStringLiteral("Título"));
    }

    // A file of several megabytes: the notice moves as the reading goes, up to the whole file.
    void progressoDeArquivoGrande()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("ECD.txt"));
        QByteArray b = le(QStringLiteral(PASTA_ESPERADOS_ECD "/ecd_G.txt"));
        b.append(QByteArray(40, 'x').append("\r\n").repeated(100000));
        grava(arquivo, b);
        InteracaoRoteirizada pessoa;
        pessoa.responde(Resposta::Nao);
        sped::anunciaArquivoGerado(pessoa, arquivo, CONCLUIDO);
        QStringList passos = pessoa.textos(Tipo::Progresso);
        QCOMPARE(passos.takeFirst(), QStringLiteral("Verificando o arquivo..."));
        QCOMPARE(passos.takeLast(), QString());
        QVERIFY2(passos.size() >= 3, qPrintable(passos.join(u',')));
        int antes = 0;
        for (const QString& p : passos) {
            QVERIFY(p.startsWith(QStringLiteral("Verificando o arquivo... ")) && p.endsWith(u'%'));
            const int agora = p.mid(25).chopped(1).toInt();
            QVERIFY2(agora > antes, qPrintable(passos.join(u',')));
            antes = agora;
        }
        QCOMPARE(antes, 100);
    }

    // No notice of success: the problems, each with its line, and the offer to save them. The
    // person saves (Sim), is offered the name beside the file, and the list is written there.
    void comProblemasSalvos()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("ECD.txt"));
        grava(arquivo, comDoisProblemas());
        InteracaoRoteirizada pessoa;
        pessoa.responde(Resposta::Sim);
        const QString destino = pasta.filePath(QStringLiteral("problemas.txt"));
        pessoa.escolheArquivo(destino);
        sped::anunciaArquivoGerado(pessoa, arquivo, CONCLUIDO);

        QVERIFY(pessoa.textos(Tipo::Informacao).isEmpty());
        const auto listas = pessoa.chamadas(Tipo::Lista);
        QCOMPARE(int(listas.size()), 1);
        QVERIFY2(listas[0].texto.startsWith(QStringLiteral("O arquivo \"%1\" foi gerado, mas a verificação encontrou problemas")
                                                .arg(QDir::toNativeSeparators(arquivo))),
                 qPrintable(listas[0].texto));
        QVERIFY(listas[0].texto.endsWith(QStringLiteral("ECD 9.00: 3039 linhas, 3039 registros: 2 erros encontrados.")));
        const QStringList esperados{
            QStringLiteral("linha 67, registro I155, campo VL_SLD_FIN: saldo inicial 176,12 + débitos 2527,53 − créditos 3095,13 = "
                           "-391,48, mas o saldo final é -391,49 (REGRA_VALIDACAO_SALDO_FINAL)"),
            QStringLiteral("linha 3039, registro 9999, campo QTD_LIN: 3040 linhas declaradas, o arquivo tem 3039 (REGRA_QTD_LIN_ARQUIVO)")};
        QCOMPARE(listas[0].itens, esperados);
        const auto escolhas = pessoa.chamadas(Tipo::Arquivo);
        QCOMPARE(int(escolhas.size()), 1);
        QCOMPARE(escolhas[0].proposto, pasta.filePath(QStringLiteral("ECD-verificacao.txt")));
        QVERIFY(pessoa.roteiroConsumido());
        const QString salvo = QString::fromUtf8(le(destino));
        QCOMPARE(salvo, QStringLiteral("ECD 9.00: 3039 linhas, 3039 registros: 2 erros encontrados.\r\n\r\n") + esperados.join(QStringLiteral("\r\n"))
                            + QStringLiteral("\r\n"));
    }

    // Closed without saving: nothing written. Saving over a file asks first; No keeps it.
    void comProblemasNaoSalvos()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("ECD.txt"));
        grava(arquivo, comDoisProblemas());
        {
            InteracaoRoteirizada pessoa;
            sped::anunciaArquivoGerado(pessoa, arquivo, CONCLUIDO);
            QCOMPARE(int(pessoa.chamadas(Tipo::Lista).size()), 1);
            QVERIFY(pessoa.chamadas(Tipo::Arquivo).empty());
        }
        const QString existente = pasta.filePath(QStringLiteral("antiga.txt"));
        grava(existente, "antiga");
        InteracaoRoteirizada pessoa;
        pessoa.responde(Resposta::Sim);  // save
        pessoa.escolheArquivo(existente);
        pessoa.responde(Resposta::Nao);  // do not replace
        sped::anunciaArquivoGerado(pessoa, arquivo, CONCLUIDO);
        QCOMPARE(pessoa.textos(Tipo::Confirma),
                 QStringList{QStringLiteral("O arquivo \"%1\" já existe. Deseja substituí-lo?").arg(QDir::toNativeSeparators(existente))});
        QCOMPARE(le(existente), QByteArray("antiga"));
        QVERIFY(pessoa.roteiroConsumido());
    }

    // A file the checker cannot read is said to be unchecked, never clean.
    void naoVerificado()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("X.txt"));
        grava(arquivo, "|0000|OUTRO|\r\n");
        InteracaoRoteirizada pessoa;
        sped::anunciaArquivoGerado(pessoa, arquivo, CONCLUIDO);
        QVERIFY(pessoa.textos(Tipo::Informacao).isEmpty());
        QCOMPARE(pessoa.textos(Tipo::Aviso),
                 QStringList{CONCLUIDO + QStringLiteral("\r\rO arquivo não pôde ser verificado: O arquivo não começa por um registro 0000 "
                                                        "de ECD (LECD) ou de ECF (LECF).")});
    }

    // Without a checker installed the run's notice is shown as it always was.
    void semVerificacao()
    {
        const sped::VerificacaoDeArquivo anterior = sped::defineVerificacaoDeArquivo({});
        InteracaoRoteirizada pessoa;
        sped::anunciaArquivoGerado(pessoa, QStringLiteral("/nao/existe.txt"), CONCLUIDO);
        sped::defineVerificacaoDeArquivo(anterior);
        QCOMPARE(pessoa.textos(Tipo::Informacao), QStringList{CONCLUIDO});
    }

    // The real window: the problems in a read-only list; "Salvar lista..." answers true, closing false.
    void janela()
    {
        const QStringList problemas{QStringLiteral("linha 1: um"), QStringLiteral("linha 2: dois")};
        for (const bool salvar : {true, false}) {
            QString lista;
            teste::quandoModal([&](QWidget* w) {
                auto* texto = w->findChild<QPlainTextEdit*>(QStringLiteral("Problemas"));
                QVERIFY(texto && texto->isReadOnly());
                lista = texto->toPlainText();
                for (QPushButton* b : w->findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
                    if (b->text().contains(QStringLiteral("Salvar")) == salvar) return b->click();
            });
            ui::InteracaoQt real;
            QCOMPARE(real.listaProblemas(QStringLiteral("Problemas:"), problemas), salvar);
            QCOMPARE(lista, problemas.join(u'\n'));
        }
    }
};

QTEST_MAIN(TstVerificacaoGerado)
#include "tst_verificacao_gerado.moc"
