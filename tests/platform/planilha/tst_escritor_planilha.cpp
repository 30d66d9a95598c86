// The spreadsheet writers, read back by an independent reader.
#include "platform/planilha/EscritorPlanilha.h"
#include "support/LeituraPlanilha.h"

#include <QTemporaryDir>
#include <QTest>

// Writes an XLS file whose texts are too long for one record of the format and reads it back with
// separate code, so that a mistake in the writer is not hidden by a matching one in the reader.
class TstEscritorPlanilha : public QObject {
    Q_OBJECT
private slots:
    void textosLongosNoXls()
    {
        // Shared strings that span several records (CONTINUE) come back whole.
        planilha::TabelaPlanilha t;
        t.titulos << QStringLiteral("Texto");
        t.tipos.push_back(planilha::TabelaPlanilha::Tipo::Texto);
        QString longo;
        for (int i = 0; i < 3000; ++i) longo += QChar(u'a' + i % 26);
        // The row number makes each text different, so the shared table cannot merge them into one
        // entry; the accented ending follows the long run of plain letters.
        for (int i = 0; i < 5; ++i) t.linhas.push_back({longo + QString::number(i) + QStringLiteral("ção")});
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("longo.xls"));
        planilha::gravaXls(t, arquivo);
        const QStringList lido = teste::leComXlrd(arquivo);
        QCOMPARE(lido.size(), 6);
        // Entry 0 is the title, so entry 3 is the row written with i = 2. The leading "T" is added
        // by the reader and is not in the cell.
        QCOMPARE(lido[3], QStringLiteral("T") + longo + QStringLiteral("2ção"));
    }
};

QTEST_MAIN(TstEscritorPlanilha)
#include "tst_escritor_planilha.moc"
