// The ECD 9.00 generator form on the ECD fixture: the controls follow the
// company's bookkeeping form and branches, and one press writes a sound file.
#include "support/FixturaEcd.h"
#include "ecd/ApuracaoEcd.h"
#include "ecd/TF_ExportacaoECD_90.h"
#include "support/ApoioFormas.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/ui/CamposDados.h"
#include "platform/ui/Interacao.h"
#include "support/InteracaoRoteirizada.h"
#include "support/BancoDeTeste.h"
#include "support/VerificaSped.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

using ecd::TF_ExportacaoECD_90;
using ui::InteracaoRoteirizada;

namespace {

// Each test that uses this calls it before building the form, so the form meets the new letter
// when the company is chosen.
void defineForma(const QString& forma)
{
    db::Query q(QStringLiteral("UPDATE KELMA_FIS.EMPRESA SET FORMA_ESCRITURACAO_SPED = :f WHERE CODIGO_EMPRESA = 1"));
    q.bindTexto(QStringLiteral("f"), forma);
    q.executa();
}

// One character per box: 1 when the property holds.
QString mascara(const TF_ExportacaoECD_90& f, bool (QCheckBox::*propriedade)() const)
{
    QString r;
    // The characters follow the order of the form's CheckBox array, so position 1 of the text is
    // CheckBox[0] and position 12 is CheckBox[11].
    for (QCheckBox* c : f.CheckBox) r += (c->*propriedade)() ? u'1' : u'0';
    return r;
}

} // namespace

class TstEcdFormulario : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoDeTeste> banco_;
    qint64 id_ = 0;

private slots:
    void init()
    {
        // Each test function, and each data row of one, gets a fresh database and an open closing.
        // Tests that write a file close it first; those that look at the controls alone leave it
        // open.
        banco_ = std::make_unique<teste::BancoDeTeste>();
        id_ = ecd::CriaDadosDemonstracao(1);
    }
    void cleanup() { banco_.reset(); }

    void naturezasPorForma_data()
    {
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("habilitadas");
        QTest::addColumn<QString>("marcadas");
        // Every box starts enabled and checked.
        QTest::newRow("G: nenhum livro") << "G" << "000000000000" << "000000000000";
        // The ten books are boxes 1 to 10; boxes 11 and 12 are the summarized ones, which A and Z
        // enable instead. Enabled and checked go together in each row.
        QTest::newRow("R: dez livros") << "R" << "111111111100" << "111111111100";
        QTest::newRow("B: dez livros") << "B" << "111111111100" << "111111111100";
        QTest::newRow("A: resumidos") << "A" << "000000000011" << "000000000011";
        QTest::newRow("Z: resumidos") << "Z" << "000000000011" << "000000000011";
        // A letter without a rule leaves the boxes as they were, and the test has set them all to
        // enabled and checked beforehand.
        QTest::newRow("outra letra: sem mudança") << "X" << "111111111111" << "111111111111";
    }
    void naturezasPorForma()
    {
        QFETCH(QString, forma);
        QFETCH(QString, habilitadas);
        QFETCH(QString, marcadas);
        defineForma(forma);
        TF_ExportacaoECD_90 f;
        // The starting state is forced here so that each 0 in the expected masks must come from
        // the handler and not from the way the form was built.
        for (QCheckBox* c : f.CheckBox) {
            c->setEnabled(true);
            c->setChecked(true);
        }
        f.defineEmpresa(1);
        // The handler is called directly, in place of a user closing the company list.
        f.DBLookupComboBox1CloseUp();
        QCOMPARE(mascara(f, &QCheckBox::isEnabled), habilitadas);
        QCOMPARE(mascara(f, &QCheckBox::isChecked), marcadas);
    }

    // The branch list of a company: its head office and its own branches, also when
    // it is an affiliate of another company (the link upwards brings nothing into its book).
    void filiais_data()
    {
        QTest::addColumn<bool>("coligada");
        QTest::newRow("empresa própria") << false;
        QTest::newRow("também coligada de outra") << true;
    }
    void filiais()
    {
        QFETCH(bool, coligada);
        // The added row makes company 1 a branch, with code 5, of company 3. Neither row of data
        // may change what the list of company 1 shows: 0 for the head office, then its own
        // branches 1 and 2.
        if (coligada)
            db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.FILIAL (ID_FILIAL, CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL, CODIGO_FILIAL,"
                               " COLIGADA, PADRAO, ATIVO) VALUES (10, 3, 1, 5, 1, 1, 1)"));
        TF_ExportacaoECD_90 f;
        QStringList empresas;
        for (int i = 0; i < f.DBLookupComboBox1->count(); ++i) empresas << f.DBLookupComboBox1->itemText(i);
        QCOMPARE(empresas, QStringList{QStringLiteral("(01) COMÉRCIO DEMONSTRAÇÃO LTDA")}); // branches are no companies here
        f.defineEmpresa(1);
        f.DBLookupComboBox1CloseUp();
        QCOMPARE(f.MemoFilial->toPlainText(), QStringLiteral("0\n1\n2"));
        QVERIFY(f.MemoFilial->isEnabled() && !f.MemoFilial->isReadOnly());
        QVERIFY(f.b_filial->isEnabled());
        QCOMPARE(f.empresa, 1);
    }

    void regrasDosControles()
    {
        defineForma(QStringLiteral("A"));
        TF_ExportacaoECD_90 f;
        f.defineEmpresa(1);
        f.show();
        // Indexes 10 and 11 are boxes 11 and 12, the pair that form A enables. They exclude each
        // other like radio buttons, except that both may be off.
        QCheckBox* c11 = f.CheckBox[10];
        QCheckBox* c12 = f.CheckBox[11];
        QTest::mouseClick(c11, Qt::LeftButton);
        QVERIFY(c11->isChecked() && !c12->isChecked());
        QTest::mouseClick(c12, Qt::LeftButton);
        QVERIFY(!c11->isChecked() && c12->isChecked());
        QTest::mouseClick(c11, Qt::LeftButton);
        QVERIFY(c11->isChecked() && !c12->isChecked());
        QTest::mouseClick(c11, Qt::LeftButton); // unchecking one leaves the other alone
        QVERIFY(!c11->isChecked() && !c12->isChecked());

        QVERIFY(!f.edtHash->isEnabled());
        // The text is put in while the field is disabled, so that the empty field after the click
        // shows that enabling it also clears it.
        f.edtHash->setText(QStringLiteral("ABC"));
        f.rdgFinalidade->item(1)->click();
        QVERIFY(f.edtHash->isEnabled());
        QVERIFY(f.edtHash->text().isEmpty());
        f.rdgFinalidade->item(0)->click();
        QVERIFY(!f.edtHash->isEnabled());

        QCOMPARE(f.CB_IndicadorTipoECD->currentIndex(), 0);
        QVERIFY(!f.EdCodigoSCP->isEnabled());
        // Index 2 opens the SCP code field. Going back to index 0 both disables and empties it, so
        // a code typed earlier cannot stay behind in a disabled field.
        f.CB_IndicadorTipoECD->setCurrentIndex(2);
        QVERIFY(f.EdCodigoSCP->isEnabled());
        f.EdCodigoSCP->setText(QStringLiteral("123"));
        f.CB_IndicadorTipoECD->setCurrentIndex(0);
        QVERIFY(!f.EdCodigoSCP->isEnabled());
        QVERIFY(f.EdCodigoSCP->text().isEmpty());
    }

    // One press without the closing detail: the file goes into the folder as ECD.txt.
    void geracao()
    {
        QVERIFY(ecd::FechaApuracao(id_));
        QTemporaryDir pasta;
        teste::Fotografo fotografo{QStringLiteral("ecd_formulario")};
        InteracaoRoteirizada pessoa;
        TF_ExportacaoECD_90 f;
        f.vIdApuracaoContabil = id_;
        f.defineEmpresa(1);
        TF_ExportacaoECD_90::defineData(f.cxDateEdit1, QDate(2023, 1, 1));
        TF_ExportacaoECD_90::defineData(f.cxDateEdit2, QDate(2023, 12, 31));
        f.EditCaminho->setText(pasta.path());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.MemoFilial->toPlainText(), QStringLiteral("0\n1\n2"));
        teste::Fotografo::foto(&f, QStringLiteral("ecd_formulario-TF_ExportacaoECD_90"));

        // A refused check names the field; nothing is written.
        QTest::mouseClick(f.B_Visualiza, Qt::LeftButton);
        // The order number is the one required field left empty, so this is the one error
        // expected. BotaoClicado must be false afterwards, as the same form is pressed again
        // below.
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Erro), QStringList{QStringLiteral("É necessário preencher o campo Ordem!")});
        QVERIFY(QDir(pasta.path()).isEmpty());
        QVERIFY(!f.BotaoClicado);

        // The messages of the refused press are dropped, so the lists compared below hold the
        // second run's alone.
        pessoa.limpa();
        f.Edit2->setText(QStringLiteral("7"));
        QTest::mouseClick(f.B_Visualiza, Qt::LeftButton);
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Erro), QStringList());
        // The run's notice carries what the check of the file found.
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Informacao),
                 QStringList{QStringLiteral("Processamento Concluído!\r\rVerificação do arquivo: ECD 9.00: 3039 linhas, 3039 registros: "
                                            "nenhum erro encontrado.")});
        QVERIFY(pessoa.textos(InteracaoRoteirizada::Tipo::Progresso).contains(QStringLiteral("Gerando arquivo ECD")));
        const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("ECD.txt"));
        QCOMPARE(teste::VerificaInvariantesSped(arquivo), QStringList());
        // The listing must hold the final file alone: the working file and the temporary one of
        // the second pass are gone by the end of the run.
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files), QStringList{QStringLiteral("ECD.txt")});
        const auto a = teste::ArquivoSped::le(arquivo);
        QCOMPARE(a.doTipo(QStringLiteral("I030")).value(0).value(2), QStringLiteral("7")); // NUM_ORD from "Ordem"
    }

    // The branch list is what the run reads: an empty one is refused with the focus on it and nothing
    // written, and each run's book holds the entries of its own list, never those of the run before.
    void listaDeFiliais()
    {
        QVERIFY(ecd::FechaApuracao(id_));
        QTemporaryDir pasta;
        InteracaoRoteirizada pessoa;
        TF_ExportacaoECD_90 f;
        f.vIdApuracaoContabil = id_;
        f.defineEmpresa(1);
        TF_ExportacaoECD_90::defineData(f.cxDateEdit1, QDate(2023, 1, 1));
        TF_ExportacaoECD_90::defineData(f.cxDateEdit2, QDate(2023, 12, 31));
        f.EditCaminho->setText(pasta.path());
        f.Edit2->setText(QStringLiteral("1"));
        f.show();
        const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("ECD.txt"));
        // One press with a given branch list. The messages are cleared first, and the focus is
        // moved to another field, so focus found on the branch list afterwards can come from the
        // refusal alone. All runs write to the same path, hence the file is parsed and returned
        // before the next run replaces it.
        const auto gera = [&](const QString& filiais) {
            pessoa.limpa();
            f.MemoFilial->setPlainText(filiais);
            f.Edit2->setFocus();
            QTest::mouseClick(f.B_Visualiza, Qt::LeftButton);
            return teste::ArquivoSped::le(arquivo);
        };
        // Lines of nothing but spaces count as no branch at all, just like an empty list.
        for (const QString& vazia : {QString(), QStringLiteral("\n  \n")}) {
            gera(vazia);
            QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Erro),
                     QStringList{QStringLiteral("É necessário informar ao menos uma Filial (0 é a Matriz)!")});
            QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.MemoFilial));
            QVERIFY(QDir(pasta.path()).isEmpty());
        }
        // The entries (I200) of each run.
        const auto lancamentos = [](const teste::ArquivoSped& a) { return a.doTipo(QStringLiteral("I200")).size(); };
        const auto todas = gera(QStringLiteral("0\n1\n2"));
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Erro), QStringList());
        const auto matriz = gera(QStringLiteral("0"));
        const auto filial = gera(QStringLiteral("1"));
        const auto deNovoMatriz = gera(QStringLiteral("0"));
        QVERIFY(lancamentos(matriz) > 0 && lancamentos(filial) > 0);
        // An upper bound and not an equality: the full list also has branch 2, whose entries
        // appear in neither of the two single runs.
        QVERIFY(lancamentos(matriz) + lancamentos(filial) <= lancamentos(todas));
        QVERIFY(matriz.registros != filial.registros);
        // The head office is run again after branch 1, and all records must equal those of its
        // first run. A branch set left in the database by the run between them would show here.
        QCOMPARE(deNovoMatriz.registros, matriz.registros);
    }

    // With the closing detail the path is the file itself and the written file is handed back;
    // characters written as "?" are shown, naming that file.
    void geracaoComDetalhe()
    {
        // Windows-1252 has no code for Ω but has one for É, so each written copy of the name has
        // exactly one replaced character.
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.EMPRESA SET RAZAO_SOCIAL = 'COMÉRCIO Ω LTDA' WHERE CODIGO_EMPRESA = 1"));
        QVERIFY(ecd::FechaApuracao(id_));
        QTemporaryDir pasta;
        InteracaoRoteirizada pessoa;
        TF_ExportacaoECD_90 f;
        QString entregue;
        // The callback keeps the path it receives. If the form did not call it, the text would
        // stay empty and the comparison after the press would fail.
        f.GravaArquivoECD = [&](const QString& a) { entregue = a; };
        f.vIdApuracaoContabil = id_;
        f.defineEmpresa(1);
        TF_ExportacaoECD_90::defineData(f.cxDateEdit1, QDate(2023, 1, 1));
        TF_ExportacaoECD_90::defineData(f.cxDateEdit2, QDate(2023, 12, 31));
        f.EditCaminho->setText(pasta.filePath(QStringLiteral("ECD_2023.txt")));
        f.Edit2->setText(QStringLiteral("3"));
        f.show();
        QTest::mouseClick(f.B_Visualiza, Qt::LeftButton);
        QCOMPARE(entregue, pasta.filePath(QStringLiteral("ECD_2023.txt")));
        QCOMPARE(teste::VerificaInvariantesSped(entregue), QStringList());
        // 0000, I030 and J900 name the company.
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Aviso),
                 QStringList{QStringLiteral("3 caracteres sem representação em Windows-1252 foram gravados como \"?\" no arquivo \"%1\".")
                                 .arg(entregue)});
        // The run's notice carries what the check of the file found.
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Informacao),
                 QStringList{QStringLiteral("Processamento Concluído!\r\rVerificação do arquivo: ECD 9.00: 3039 linhas, 3039 registros: "
                                            "nenhum erro encontrado.")});
    }
};

// The form is made of widgets, so this test needs the main function that builds a QApplication,
// unlike the tests of the engine alone.
QTEST_MAIN(TstEcdFormulario)
#include "tst_ecd_formulario.moc"
