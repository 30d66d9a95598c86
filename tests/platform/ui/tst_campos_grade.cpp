// Data-aware widgets, the grid, and the grid's spreadsheet export, used as a person would.
#include "support/ApoioFormas.h"
#include "support/FixtureContas.h"
#include "platform/db/Erro.h"
#include "platform/ui/CamposDados.h"
#include "platform/ui/ExportaPlanilha.h"
#include "platform/ui/GradeDados.h"
#include "platform/ui/LocalizadorGrade.h"
#include "platform/ui/Interacao.h"
#include "support/InteracaoRoteirizada.h"
#include "support/BancoDeTeste.h"
#include "support/LeituraPlanilha.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWheelEvent>

using ui::InteracaoRoteirizada;

namespace {

// One widget of each data-aware kind on a single form. The form is the parent of them all and so
// destroys them. The plain field outro is bound to no data: tests move the focus to it to make the
// field just left hand its value to the row.
struct Formulario : QWidget {
    ui::EditDados* nome = new ui::EditDados(this);
    ui::DataDados* data = new ui::DataDados(this);
    // With these arguments the column holds an integer in hundredths: a stored 123456 shows as
    // 1.234,56.
    ui::NumeroDados* valor = new ui::NumeroDados(2, true, this);
    ui::MemoDados* memo = new ui::MemoDados(this);
    ui::CheckDados* ativo = new ui::CheckDados(QStringLiteral("Ativo"), this);
    ui::RadioGrupoDados* tipo = new ui::RadioGrupoDados(QStringLiteral("Tipo"), this);
    ui::LookupDados* conta = new ui::LookupDados(this);
    ui::EditMascaraDados* cnpj = new ui::EditMascaraDados(QStringLiteral("99.999.999/9999-99"), this);
    QLineEdit* outro = new QLineEdit(this);
    Formulario()
    {
        setObjectName(QStringLiteral("Campos"));
        auto* l = new QVBoxLayout(this);
        // The list's type is spelled out because the pointers are of different classes and C++
        // could not deduce a common one.
        for (QWidget* w : std::initializer_list<QWidget*>{nome, data, valor, memo, ativo, tipo, conta, cnpj, outro})
            l->addWidget(w);
        // The order gives the indexes the tests use: item(0) is Débito, stored as D, and item(1)
        // is Crédito, stored as C.
        tipo->adicionaItem(QStringLiteral("Débito"), QStringLiteral("D"));
        tipo->adicionaItem(QStringLiteral("Crédito"), QStringLiteral("C"));
    }
};

// Tests address cells by these positions: 0 is the code, 1 the name, 2 the date and 3 the value. A
// change of order has to be followed there and in the expected export.
void defineColunasDasContas(ui::GradeDados& grade)
{
    grade.defineColunas({{QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, Qt::AlignLeft},
                             {QStringLiteral("NOME"), QStringLiteral("Nome"), {}, Qt::AlignLeft},
                             {QStringLiteral("DATA"), QStringLiteral("Data"), {}, Qt::AlignLeft},
                             {QStringLiteral("VALOR"), QStringLiteral("Valor"), {}, Qt::AlignRight, true}});
}

// Ctrl+A selects the old content, so the typed keys replace it. The focus stays in the field, so
// the row does not have the text yet: callers move the focus away when they need it stored.
void digita(QWidget* campo, const QString& texto)
{
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(campo, texto);
}

} // namespace

// Tests that need data build their own database and datasets, so none depends on what another left
// behind.
class TstCamposGrade : public QObject {
    Q_OBJECT
    teste::Fotografo fotografo{QStringLiteral("campos_grade")};

private slots:
    void camposLeemEGravamNaLinha()
    {
        teste::BancoDeTeste banco;
        teste::criaContas();
        db::executaSql(QStringLiteral("CREATE TABLE KELMA_FIS.FICHA (ID INTEGER PRIMARY KEY, NOME VARCHAR(60), DATA DATE, "
                                      "VALOR BIGINT, OBS VARCHAR(400), ATIVO CHAR(1), TIPO CHAR(1), CONTA VARCHAR(20), CNPJ VARCHAR(20))"));
        // OBS and CNPJ are left out and start as null. The CNPJ check further down needs that.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.FICHA (ID, NOME, DATA, VALOR, ATIVO, TIPO, CONTA) "
                                      "VALUES (1, 'Ana', '2024-02-29', 123456, 'S', 'C', '2')"));
        // The datasets are declared before the form, so C++ destroys the form first and its
        // widgets never outlive the data they are bound to.
        db::Dataset ds, contas;
        ds.sql(QStringLiteral("SELECT * FROM KELMA_FIS.FICHA"));
        ds.abre();
        // The field is declared a date before any widget is bound to it, so that the widget and
        // ds.data() both work on a date value.
        ds.defineTipoCampo(QStringLiteral("DATA"), db::TipoParametro::Data);
        contas.sql(QStringLiteral("SELECT CODIGO, NOME FROM KELMA_FIS.CONTA_FORM ORDER BY CODIGO"));
        contas.abre();
        Formulario f;
        f.nome->vincula(&ds, QStringLiteral("NOME"));
        f.data->vincula(&ds, QStringLiteral("DATA"));
        f.valor->vincula(&ds, QStringLiteral("VALOR"));
        f.memo->vincula(&ds, QStringLiteral("OBS"));
        f.ativo->vincula(&ds, QStringLiteral("ATIVO"));
        f.tipo->vincula(&ds, QStringLiteral("TIPO"));
        // The list comes before the binding, so the key 2 already has a name to show when the
        // field is bound.
        f.conta->defineLista(&contas, QStringLiteral("CODIGO"), QStringLiteral("NOME"));
        f.conta->vincula(&ds, QStringLiteral("CONTA"));
        f.cnpj->vincula(&ds, QStringLiteral("CNPJ"));
        f.show();
        // The steps below depend on fields gaining and losing focus, which needs an active window.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.nome->text(), QStringLiteral("Ana"));
        QCOMPARE(f.data->text(), QStringLiteral("29/02/2024"));
        QCOMPARE(f.valor->text(), QStringLiteral("1.234,56"));
        QVERIFY(f.ativo->isChecked());
        QVERIFY(f.tipo->item(1)->isChecked());
        QCOMPARE(f.conta->currentText(), QStringLiteral("Passivo d'Oeste"));

        // Typing puts the browsing row in edit state when the field is left.
        digita(f.nome, QStringLiteral("Ana Maria"));
        // So far the new text is in the widget alone, and the row is still being browsed. The Tab
        // that follows starts the edit and stores the text.
        QCOMPARE(ds.estado(), db::EstadoDataset::Navegacao);
        QTest::keyClick(f.nome, Qt::Key_Tab);
        QCOMPARE(ds.estado(), db::EstadoDataset::Edicao);
        QCOMPARE(ds.texto("NOME"), QStringLiteral("Ana Maria"));
        digita(f.valor, QStringLiteral("99,9"));
        f.outro->setFocus();
        // 99,9 is read as 99.90 and stored in hundredths as 9990. The display then gains its
        // second decimal.
        QCOMPARE(ds.valor("VALOR").toLongLong(), 9990);
        QCOMPARE(f.valor->text(), QStringLiteral("99,90"));
        digita(f.memo, QStringLiteral("linha 1"));
        // Return inside the memo starts a new line and does not leave the field, so the stored
        // text has a line break between its two parts.
        QTest::keyClick(f.memo, Qt::Key_Return);
        QTest::keyClicks(f.memo, QStringLiteral("linha 2"));
        f.outro->setFocus();
        QCOMPARE(ds.texto("OBS"), QStringLiteral("linha 1\nlinha 2"));
        QTest::mouseClick(f.ativo, Qt::LeftButton, {}, QPoint(6, f.ativo->height() / 2)); // on the box
        // A click on a box or an option reaches the row at once, without the focus having to
        // leave.
        QCOMPARE(ds.texto("ATIVO"), QStringLiteral("N"));
        QTest::mouseClick(f.tipo->item(0), Qt::LeftButton, {}, QPoint(6, f.tipo->item(0)->height() / 2));
        QCOMPARE(ds.texto("TIPO"), QStringLiteral("D"));
        QVERIFY(!f.tipo->item(1)->isChecked());
        // The wheel over a list without the focus scrolls past it, leaving its value.
        f.outro->setFocus();
        const QPointF centro(f.conta->rect().center());
        // An angle of -120 is one wheel notch downwards, which on an ordinary list would select
        // the next entry.
        QWheelEvent roda(centro, f.conta->mapToGlobal(centro), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.conta, &roda);
        QCOMPARE(f.conta->currentText(), QStringLiteral("Passivo d'Oeste"));
        // Leaving the event unaccepted is what lets Qt offer it to the parent, so that the page
        // can scroll.
        QVERIFY(!roda.isAccepted());
        f.conta->setFocus();
        // With the focus, the keyboard does change the value: one step up from key 2 gives key 1,
        // stored at once.
        QTest::keyClick(f.conta, Qt::Key_Up);
        QCOMPARE(ds.texto("CONTA"), QStringLiteral("1"));
        // The focus enters and leaves with nothing typed, so just the mask's own characters are in
        // the field.
        f.cnpj->setFocus();
        f.outro->setFocus();
        QVERIFY(ds.nulo("CNPJ")); // the mask's literals alone are no value
        digita(f.cnpj, QStringLiteral("12345678000195"));
        f.outro->setFocus();
        // The 14 typed digits are stored together with the mask's punctuation, not as bare digits.
        QCOMPARE(ds.texto("CNPJ"), QStringLiteral("12.345.678/0001-95"));

        // An impossible date is refused, shown, and the row keeps its date.
        InteracaoRoteirizada pessoa;
        // The mask supplies the slashes, so these eight digits read as 31/02/2024, a day that does
        // not exist.
        digita(f.data, QStringLiteral("31022024"));
        f.outro->setFocus();
        // The comparison is with a list of one text, so the person is told once and not again as
        // the focus moves.
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Erro), QStringList{QStringLiteral("Data inválida: 31/02/2024")});
        QCOMPARE(ds.data("DATA"), QDate(2024, 2, 29));
        // The field still works after the refusal: a valid date replaces the bad one and reaches
        // the row.
        digita(f.data, QStringLiteral("01032024"));
        f.outro->setFocus();
        QCOMPARE(ds.data("DATA"), QDate(2024, 3, 1));

        // Cancelling shows the row as read again.
        ds.cancela();
        // All the changes above were made in one edit that was never saved, so a single cancel
        // brings back the first values.
        QCOMPARE(f.nome->text(), QStringLiteral("Ana"));
        QCOMPARE(f.valor->text(), QStringLiteral("1.234,56"));
    }

    void habilitaCampo()
    {
        Formulario f;
        const QColor menu(240, 240, 240);
        ui::HabilitaCampo(f.nome, false);
        // Switching a field off makes it read-only but leaves it enabled, so its text can still be
        // selected and copied.
        QVERIFY(f.nome->isEnabled());
        QVERIFY(f.nome->isReadOnly());
        // With click focus, Tab skips the field while the mouse still reaches it. Switching it
        // back on restores both ways.
        QCOMPARE(f.nome->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(f.nome->palette().color(QPalette::Base), menu);
        ui::HabilitaCampo(f.nome, true);
        QVERIFY(!f.nome->isReadOnly());
        QCOMPARE(f.nome->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(f.nome->palette().color(QPalette::Base), QColor(Qt::white));
        ui::HabilitaCampo(f.memo, false); // a memo keeps its tab stop
        QVERIFY(f.memo->isReadOnly());
        QCOMPARE(f.memo->focusPolicy(), Qt::StrongFocus);
        ui::HabilitaCampo(f.conta, false);
        // A combo box has no read-only property of its own in Qt, so the lookup keeps a flag for
        // it.
        QVERIFY(f.conta->somenteLeitura());
        // A class not in the table is left as it is.
        auto* rotulo = new QLabel(&f);
        // The palette is copied before the call so that there is something to compare with
        // afterwards.
        const QPalette antes = rotulo->palette();
        ui::HabilitaCampo(rotulo, false);
        QCOMPARE(rotulo->palette(), antes);
        ui::HabilitaCampo(f.ativo, false);
        QVERIFY(f.ativo->isEnabled());
    }

    void gradeComRodapeESelecao()
    {
        teste::BancoDeTeste banco;
        teste::criaContas();
        db::Dataset ds;
        teste::preparaContas(ds);
        ui::GradeDados grade;
        grade.setObjectName(QStringLiteral("Grade"));
        grade.defineDataset(&ds);
        defineColunasDasContas(grade);
        grade.defineRodapeContagem(0, QStringLiteral("Total: "));
        grade.resize(500, 200);
        grade.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grade));
        // The footer is the given prefix followed by the row count, here the three fixture
        // accounts.
        QCOMPARE(grade.textoRodape(), QStringLiteral("Total: 3"));
        QCOMPARE(grade.modelo()->data(grade.modelo()->index(0, 2)).toString(), QStringLiteral("15/01/2023"));
        QCOMPARE(grade.modelo()->data(grade.modelo()->index(0, 3)).toString(), QStringLiteral("1.500,00"));
        grade.tabela()->setFocus();
        QTest::keyClick(grade.tabela(), Qt::Key_Down);
        // Selection and dataset follow each other both ways: the key moves the dataset to row 1,
        // then positioning the dataset on row 2 moves the grid's current row.
        QCOMPARE(ds.posicao(), 1);
        ds.posiciona(2);
        QCOMPARE(grade.tabela()->currentIndex().row(), 2);
        teste::Fotografo::foto(&grade, QStringLiteral("campos_grade-grade"));
    }

    void exportacao_data()
    {
        QTest::addColumn<QString>("extensao");
        QTest::addColumn<bool>("dataFormatada");
        QTest::newRow("xls") << "xls" << false;
        QTest::newRow("xlsx") << "xlsx" << false;
        // A date the grid writes itself (dd/mm/yyyy) is still a date cell.
        QTest::newRow("xls data formatada") << "xls" << true;
        QTest::newRow("xlsx data formatada") << "xlsx" << true;
    }
    void exportacao()
    {
        QFETCH(QString, extensao);
        QFETCH(bool, dataFormatada);
        teste::BancoDeTeste banco;
        teste::criaContas();
        db::Dataset ds;
        teste::preparaContas(ds);
        ui::GradeDados grade;
        grade.defineDataset(&ds);
        defineColunasDasContas(grade);
        if (dataFormatada) {
            // The columns are copied, changed and set again through defineColunas, so the grid
            // takes in the new formatter as it would any other definition.
            auto colunas = grade.modelo()->colunas();
            // The formatter returns text, so an export that took the displayed value would write a
            // text cell. The expected content is the same with and without it.
            colunas[2].formata = [](const QVariant& v) { return db::Query::paraData(v).toString(QStringLiteral("dd/MM/yyyy")); };
            grade.defineColunas(colunas);
            QCOMPARE(grade.modelo()->index(0, 2).data().toString(), QStringLiteral("15/01/2023"));
        }
        QTemporaryDir pasta;
        // The extension is put in upper case, as in grade.XLSX, so the format has to be recognised
        // whatever the case.
        const QString arquivo = pasta.filePath(QStringLiteral("grade.") + extensao.toUpper());
        InteracaoRoteirizada pessoa;
        // The answer is queued before the export asks for a file name, since the scripted person
        // cannot be prompted halfway through.
        pessoa.escolheArquivo(arquivo);
        ui::ExportaGridExcel(grade);
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Informacao), QStringList{"Exportação do grid concluída."});
        QCOMPARE(pessoa.chamadas().front().texto, QStringLiteral("Exportar dados do grid"));
        // The file is read back cell by cell, with a letter for the type: T for text, D for a
        // date, N for a number. The value shown as 1.500,00 must be the number 1500, the code 1
        // must stay text, and the last account's missing value must be an empty cell.
        QCOMPARE(teste::leComXlrd(arquivo),
                 (QStringList{"TCódigo;TNome;TData;TValor", "T1;TAtivo;D2023-01-15;N1500",
                              "T2;TPassivo d'Oeste;D2023-06-30;N25.5", "T3;TReceitas;D2024-02-01;"}));
        // No file with the temporary suffix may be left beside a finished export.
        QVERIFY(!QFile::exists(arquivo + QStringLiteral(".tmp")));

        // The file exists: declining to replace it writes nothing and says nothing.
        pessoa.limpa();
        pessoa.escolheArquivo(arquivo);
        pessoa.responde(ui::Resposta::Nao);
        // The file is cut to zero bytes, so anything the declined export wrote would show in its
        // size.
        QFile::resize(arquivo, 0);
        ui::ExportaGridExcel(grade);
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Confirma), QStringList{"Arquivo já existe. Deseja substituí-lo?"});
        QVERIFY(pessoa.textos(InteracaoRoteirizada::Tipo::Informacao).isEmpty());
        QCOMPARE(QFileInfo(arquivo).size(), 0);
    }

    void exportacaoRecusada()
    {
        teste::BancoDeTeste banco;
        teste::criaContas();
        db::Dataset ds;
        teste::preparaContas(ds);
        ui::GradeDados grade;
        grade.defineDataset(&ds);
        QTemporaryDir pasta;
        InteracaoRoteirizada pessoa;
        pessoa.escolheArquivo(pasta.filePath(QStringLiteral("grade.csv")));
        // The extension csv is refused with an exception. There must be no success message and no
        // file after it.
        QVERIFY_THROWS_EXCEPTION(db::Erro, ui::ExportaGridExcel(grade));
        QVERIFY(pessoa.textos(InteracaoRoteirizada::Tipo::Informacao).isEmpty());
        QVERIFY(!QFile::exists(pasta.filePath(QStringLiteral("grade.csv"))));
        // The one queued choice was used up by the call above, so this time the file question goes
        // without an answer.
        ui::ExportaGridExcel(grade); // cancelled choice: nothing
        QVERIFY(pessoa.textos(InteracaoRoteirizada::Tipo::Informacao).isEmpty());
    }

    // While a row is typed the grid keeps every stored row and shows the new one
    // below them, also in an empty list; cancelling takes it away again.
    void gradeMostraLinhaEmInsercao_data()
    {
        QTest::addColumn<bool>("vazia");
        QTest::newRow("lista com linhas") << false;
        QTest::newRow("lista vazia") << true;
    }
    void gradeMostraLinhaEmInsercao()
    {
        QFETCH(bool, vazia);
        teste::BancoDeTeste banco;
        teste::criaContas();
        // The rows go before preparaContas loads the dataset, so that the grid starts out empty.
        if (vazia) db::executaSql(QStringLiteral("DELETE FROM KELMA_FIS.CONTA_FORM"));
        db::Dataset ds;
        teste::preparaContas(ds);
        ui::GradeDados grade;
        grade.setObjectName(QStringLiteral("GradeInsercao"));
        grade.defineDataset(&ds);
        defineColunasDasContas(grade);
        grade.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grade));
        // Names are read through the model, row by row, so a row still being typed is counted like
        // a stored one.
        const auto nomes = [&grade] {
            QStringList r;
            for (int i = 0; i < grade.modelo()->rowCount(); ++i) r << grade.modelo()->index(i, 1).data().toString();
            return r;
        };
        const QStringList lidos = nomes();
        QCOMPARE(lidos.size(), vazia ? 0 : 3);
        ds.insere();
        ds.defineValor(QStringLiteral("CODIGO"), QStringLiteral("9"));
        ds.defineValor(QStringLiteral("NOME"), QStringLiteral("Nova"));
        // The new row comes after the stored ones and shows values that have not been saved yet.
        QCOMPARE(nomes(), lidos + QStringList{"Nova"});
        // The current row moves to the new one, whose index equals the number of rows before it: 3
        // with the fixture, 0 in the empty list.
        QCOMPARE(grade.tabela()->currentIndex().row(), lidos.size());
        teste::Fotografo::foto(&grade, QStringLiteral("campos_grade-insercao"));
        ds.cancela();
        QCOMPARE(nomes(), lidos);
        ds.insere();
        ds.defineValor(QStringLiteral("CODIGO"), QStringLiteral("9"));
        ds.defineValor(QStringLiteral("NOME"), QStringLiteral("Nova"));
        ds.grava();
        // Saving must neither drop the typed row nor show it twice, as typed and as stored.
        QCOMPARE(nomes(), lidos + QStringList{"Nova"});
        // Editing a stored row shows the typed value in its own line.
        ds.posiciona(0);
        ds.edita();
        ds.defineValor(QStringLiteral("NOME"), QStringLiteral("Alterada"));
        QCOMPARE(nomes().value(0), QStringLiteral("Alterada"));
        // The edit changes a line without adding one: there are still 4 rows, or 1 in the list
        // that began empty.
        QCOMPARE(nomes().size(), lidos.size() + 1);
    }

    // Columns fit what they show (a long name is not cut), within the grid's
    // width; the whole text of a cell is in its tooltip.
    void colunasCabemNoConteudo()
    {
        teste::BancoDeTeste banco;
        teste::criaContas();
        const QString longo = QStringLiteral("Receitas de prestação de serviços a clientes do exterior");
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.CONTA_FORM SET NOME = '%1' WHERE CODIGO = '3'").arg(longo));
        // Sixty wide letters make a second long name, used below to check that the tooltip has the
        // whole text.
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.CONTA_FORM SET NOME = '%1' WHERE CODIGO = '2'")
                           .arg(QString(60, QLatin1Char('X'))));
        db::Dataset ds;
        teste::preparaContas(ds);
        ui::GradeDados grade;
        grade.setObjectName(QStringLiteral("GradeLarguras"));
        // The width is set before the columns are defined, because fitting depends on the room the
        // grid has.
        grade.resize(900, 200);
        grade.defineDataset(&ds);
        grade.defineColunas({{QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, Qt::AlignLeft},
                             {QStringLiteral("NOME"), QStringLiteral("Nome"), {}, Qt::AlignLeft}});
        grade.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grade));
        const QFontMetrics fm = grade.tabela()->fontMetrics();
        // The name column has to be wide enough for the long text yet no wider than the visible
        // area. A column that reached the limit would cut its longest cells.
        QVERIFY(grade.tabela()->columnWidth(1) >= fm.horizontalAdvance(longo));
        QVERIFY(grade.tabela()->columnWidth(1) <= grade.tabela()->viewport()->width());
        QVERIFY(grade.tabela()->columnWidth(0) >= fm.horizontalAdvance(QStringLiteral("Código")));
        QCOMPARE(grade.modelo()->index(1, 1).data(Qt::ToolTipRole).toString(), QString(60, QLatin1Char('X')));
        // A width the form sets is kept when the rows are read again.
        grade.defineLarguraColuna(0, 33);
        // Closing and opening reads the rows again, which would be the moment for an automatic fit
        // to override the 33 pixels.
        ds.fecha();
        ds.abre();
        QCOMPARE(grade.tabela()->columnWidth(0), 33);
        teste::Fotografo::foto(&grade, QStringLiteral("campos_grade-larguras"));
        // Fitted while the grid was narrow (a dialog not yet laid out), a cut
        // column takes its whole text once the grid has its width.
        grade.resize(140, 200);
        // Defining the columns again makes them fit anew, this time with 140 pixels to share.
        grade.defineColunas({{QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, Qt::AlignLeft},
                             {QStringLiteral("NOME"), QStringLiteral("Nome"), {}, Qt::AlignLeft},
                             {QStringLiteral("VALOR"), QStringLiteral("Valor"), {}, Qt::AlignRight}});
        QVERIFY(grade.tabela()->columnWidth(1) < fm.horizontalAdvance(longo));
        grade.resize(900, 200);
        // The check is retried because the new fit may come from the event loop, some time after
        // resize returns.
        QTRY_VERIFY(grade.tabela()->columnWidth(1) >= fm.horizontalAdvance(longo));
    }

    // The grid toolkit's translation file gives the grids their own texts.
    void textosDoLocalizador()
    {
        teste::BancoDeTeste banco;
        teste::criaContas();
        db::executaSql(QStringLiteral("DELETE FROM KELMA_FIS.CONTA_FORM"));
        QTemporaryDir pasta;
        QFile arquivo(pasta.filePath(QString::fromLatin1(ui::LocalizadorGrade::NOME_ARQUIVO)));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        // The file has two languages with different texts for the same key, so the result shows
        // which section is used: the Spanish one.
        arquivo.write("[English]\nGradeVazia=<No data>\n[Spanish]\nGradeVazia=<Sin datos>\nRodapeContagem=Registros: \n"
                      "DicaOrdena=Ordenar\n");
        arquivo.close();
        ui::LocalizadorGrade localizador;
        QVERIFY(localizador.carrega(arquivo.fileName()));
        db::Dataset ds;
        teste::preparaContas(ds);
        // A new grid is built on each call, so the texts are those in force at that moment. A
        // hidden hint is returned as an empty string, which would fail the comparison.
        const auto textos = [&ds] {
            ui::GradeDados grade;
            grade.defineDataset(&ds);
            grade.defineRodapeContagem(0, QStringLiteral("Total: "));
            grade.show();
            auto* vazia = grade.findChild<QLabel*>(QStringLiteral("ListaVazia"));
            return QStringList{vazia && vazia->isVisible() ? vazia->text() : QString(), grade.textoRodape(),
                               grade.tabela()->horizontalHeader()->toolTip()};
        };
        const QStringList proprios = textos();
        ui::LocalizadorGrade::instala(&localizador);
        const QStringList traduzidos = textos();
        // The localizer is a local object held by pointer, so it is taken out before the
        // comparisons: a failing one returns at once and would leave the pointer behind.
        ui::LocalizadorGrade::instala(nullptr);
        QCOMPARE(proprios, (QStringList{"<Sem dados para exibir>", "Total: 0", "Clique no título da coluna para ordenar"}));
        // The file's footer prefix wins over the one given to the grid, and its trailing space is
        // lost: "Registros: " with a count of 0 shows as "Registros:0".
        QCOMPARE(traduzidos, (QStringList{"<Sin datos>", "Registros:0", "Ordenar"}));
    }

    // An empty date clicked anywhere takes the digits from its first position; a date
    // already there is edited where it is clicked.
    void dataVaziaDigitadaDoInicio()
    {
        QWidget janela;
        auto* data = new ui::DataDados(&janela);
        (new QVBoxLayout(&janela))->addWidget(data);
        janela.resize(300, 60);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // A point 6 pixels from the right edge, far from the first position of the date.
        const QPoint fim(data->width() - 6, data->height() / 2);
        QTest::mouseClick(data, Qt::LeftButton, {}, fim);
        // If the cursor stayed where the click fell, part of these eight digits would have no
        // place left in the mask.
        QTest::keyClicks(data, QStringLiteral("01062022"));
        QCOMPARE(data->text(), QStringLiteral("01/06/2022"));
        QTest::mouseClick(data, Qt::LeftButton, {}, fim);
        // The same click on a filled date must not jump to the start, or correcting the year would
        // mean moving there by hand.
        QVERIFY(data->cursorPosition() > 0);
    }

    // An empty grid on a page shown later shows its hint whole, across the table: the
    // table settles its width only when the page is shown, after the grid's own resize.
    void dicaDaListaVaziaNaLarguraDaTabela()
    {
        QTabWidget janela;
        janela.addTab(new QWidget, QStringLiteral("primeira"));
        auto* pagina = new QWidget;
        // The grid goes on the second page, which stays hidden at first, so its table has no final
        // width when the window appears.
        auto* grade = new ui::GradeDados(pagina);
        (new QVBoxLayout(pagina))->addWidget(grade);
        janela.addTab(pagina, QStringLiteral("segunda"));
        janela.resize(900, 300);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        janela.setCurrentIndex(1);
        // The event loop needs a moment to lay out the page after the switch, before the widths
        // can be compared.
        QTest::qWait(50);
        auto* vazia = grade->findChild<QLabel*>(QStringLiteral("ListaVazia"));
        QVERIFY(vazia && vazia->isVisible());
        QCOMPARE(vazia->width(), grade->tabela()->viewport()->width());
        // Matching the table is not enough on its own: the hint must also have the room its text
        // asks for.
        QVERIFY(vazia->width() >= vazia->sizeHint().width());
    }
};

// Widgets need a full application object, so this cannot use the version without a GUI.
QTEST_MAIN(TstCamposGrade)
#include "tst_campos_grade.moc"
