// The partners of a closing (Y600): their list on the closing detail, their
// dialog, and the rules that run without a screen.
#include "ApoioDetalhe.h"
#include "FixtureApuracao.h"
#include "closing/RegrasY600.h"
#include "closing/TF_ApuracaoContabil.h"
#include "closing/TF_ApuracaoContabilDetalhe.h"
#include "closing/TF_ApuracaoContabilY600.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "platform/ui/CamposDados.h"
#include "platform/ui/GradeDados.h"
#include "platform/ui/Interacao.h"
#include "support/InteracaoRoteirizada.h"

#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

using closing::RegrasY600;
using closing::TF_ApuracaoContabil;
using closing::TF_ApuracaoContabilDetalhe;
using closing::TF_ApuracaoContabilY600;
using ui::InteracaoRoteirizada;
using ui::Resposta;

namespace {

// Expected both for a country number that is not registered and for a blank one, though the two
// are refused at different moments.
const QString PAIS_INVALIDO = QStringLiteral("Pais não encontrado ou não esta preenchido o Código SISCOMEX!");

// Types as a person would, so that masks, filters and focus events take part. Ctrl+A selects the
// old content and the first key replaces it; an empty text sends no characters, so Delete has to
// clear the selection.
void digita(QWidget* campo, const QString& texto)
{
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    if (texto.isEmpty()) QTest::keyClick(campo, Qt::Key_Delete);
    for (QChar c : texto) {
        // The char form of keyClick serves plain ASCII. A letter such as "ó" (code 243) is sent as
        // a key event that carries the text itself.
        if (c.unicode() < 128) QTest::keyClick(campo, char(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// Picks the entry of a list by its key, as a person choosing it.
void escolhe(QComboBox* lista, const QString& chave)
{
    const int i = lista->findData(chave);
    QVERIFY2(i >= 0, qPrintable(chave));
    lista->setCurrentIndex(i);
    // setCurrentIndex does not emit activated(), which Qt keeps for choices made by the user, so
    // it is emitted by hand for whatever listens to it.
    emit lista->activated(i);
}

// Returns the keys held as item data, in list order, so the tests compare codes and their sequence
// and not the labels shown.
QStringList chaves(const QComboBox* lista)
{
    QStringList c;
    for (int i = 0; i < lista->count(); ++i) c << lista->itemData(i).toString();
    return c;
}

void teclaNaGrade(TF_ApuracaoContabilDetalhe* det, int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    // Offscreen, the window under a closed dialog does not become active again by itself.
    QApplication::setActiveWindow(det);
    // The keys go to the table inside the grid widget, and it needs the focus first, as it would
    // have with a person at the keyboard.
    det->grdY600->tabela()->setFocus();
    QTest::keyClick(det->grdY600->tabela(), Qt::Key(tecla), mod);
}

// Gives null when the window is some other dialog, so callers check the result before using it.
TF_ApuracaoContabilY600* dialogo(QWidget* w) { return qobject_cast<TF_ApuracaoContabilY600*>(w); }

// Counts in the table and not in the list, because the list leaves out partners whose country is
// missing.
qint64 socios(qint64 apuracao)
{
    db::Query q(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_CONTABIL_SOCIOS WHERE ID_APURACAO_CONTABIL = :id"));
    q.bindInteiro(QStringLiteral("id"), apuracao);
    q.abre();
    return q.inteiro(0);
}

// Reads one column of the closing's partner and is meant for closings with a single one, since
// just the first row is looked at. No row gives an invalid QVariant. The column name is put into
// the SQL text because a parameter cannot stand for a name.
QVariant socio(qint64 apuracao, const QString& coluna)
{
    db::Query q(QStringLiteral("SELECT %1 FROM KELMA_FIS.APURACAO_CONTABIL_SOCIOS WHERE ID_APURACAO_CONTABIL = :id").arg(coluna));
    q.bindInteiro(QStringLiteral("id"), apuracao);
    q.abre();
    return q.eof() ? QVariant() : q.valor(0);
}

// Writes straight to the table without the dataset hooks, so it can store what the save rules
// would refuse or fill in, such as a null country.
void insereSocio(qint64 id, qint64 apuracao, const QVariant& pais)
{
    db::Query q(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_CONTABIL_SOCIOS (ID_APURACAO_CONTABIL_SOCIOS, "
                               "ID_APURACAO_CONTABIL, ID_PAIS, IND_QUALIF, CPF_CNPJ, NOM_EMP, QUALIF) "
                               "VALUES (:id, :ap, :pais, 'PF', '12345678909', 'ANA', '05')"));
    q.bindInteiro(QStringLiteral("id"), id);
    q.bindInteiro(QStringLiteral("ap"), apuracao);
    q.bind(QStringLiteral("pais"), db::TipoParametro::Inteiro, pais);
    q.executa();
}

using Cena = teste::CenaApuracao;

// The detail of the register's closing on the Y600 page.
void naPaginaY600(const std::function<void(TF_ApuracaoContabilDetalhe*)>& acao)
{
    // The page is switched before the action runs, so the action starts with the partners' page
    // already shown.
    teste::noDetalhe([&](TF_ApuracaoContabilDetalhe* det) {
        det->pagGeraisIdentificacaoAssinantes->setCurrentWidget(det->tbsY600);
        acao(det);
    });
}

} // namespace

// The dialog tests work inside nested modal loops: quandoModal registers what to do with the next
// modal window, and the key or click after it opens that window and returns once it is closed. The
// registration must therefore come first. A QtTest check inside a lambda only leaves the lambda,
// so values are gathered in locals and compared after the windows are gone. The last two tests
// need no window and run RegrasY600 on datasets.
class TstY600 : public QObject {
    Q_OBJECT
    teste::Fotografo fotografo{QStringLiteral("y600")};

private slots:
    // A partner added, changed and deleted from the list's keys: the defaults of a
    // new row, the lists that follow the indicator and the country, the country
    // search, the document masks, and what reaches the table.
    void incluiAlteraExcluiSocio()
    {
        Cena cena;
        const qint64 ap = teste::criaApuracao(1, QDate(2023, 1, 1));
        InteracaoRoteirizada pessoa;
        bool padroes = false;
        QStringList listaPF, listaFI, representantesFI, listaExterior;
        QString nome, mascara, paisEscolhido;
        int linhasAposIncluir = -1, linhasAposExcluir = -1;
        QVariant nomeGravado, lucros, percentual, pais, remuneracao;
        naPaginaY600([&](TF_ApuracaoContabilDetalhe* det) {
            teste::quandoModal([&](QWidget* w) {
                auto* y = dialogo(w);
                QVERIFY(y);
                // Read before anything is typed: the second indicator is chosen, the country is
                // 105 with its name already looked up, and amounts show two decimals where the
                // percentage shows four.
                padroes = y->rbtind_qualif->item(1)->isChecked() && y->edtPais->text() == QStringLiteral("105")
                          && y->edtPaisDescricao->text() == QStringLiteral("Brasil")
                          && y->edtVL_REM_TRAB->text() == QStringLiteral("0,00")
                          && y->edtPercentualTotal->text() == QStringLiteral("0,0000");
                listaPF = chaves(y->cmbqualif);
                // The indicator is moved to the first option and back, so both lists are read in
                // one visit. The representative's list must be read in between, while the fund is
                // selected, because it is empty then.
                y->rbtind_qualif->item(0)->click();
                listaFI = chaves(y->cmbqualif);
                representantesFI = chaves(y->cmbqualif_rep_leg);
                y->rbtind_qualif->item(1)->click();
                digita(y->edtDt_alt_soc, QStringLiteral("04012010"));
                digita(y->edtCNPJ_CPF, QStringLiteral("12345678909"));
                digita(y->edtNome, QStringLiteral("ana sócia"));
                // The mask is read after the name was typed, when the focus has already left the
                // document field. Its 11 digits give the CPF form; the document is typed without
                // punctuation.
                mascara = y->edtCNPJ_CPF->mascara();
                nome = y->edtNome->text();
                escolhe(y->cmbqualif, QStringLiteral("05"));
                digita(y->edtPercentualTotal, QStringLiteral("62,5"));
                digita(y->edtvl_luc_div, QStringLiteral("10.000,50"));
                teste::Fotografo::foto(y, QStringLiteral("y600-dialogo"));
                clica(y->B_Grava);
            });
            // Returns when the dialog closes, which B_Grava brings about in the lambda above. The
            // reads that follow can then count on the row being saved.
            teclaNaGrade(det, Qt::Key_Insert);
            linhasAposIncluir = det->Q_Y600->quantidade();
            nomeGravado = socio(ap, QStringLiteral("NOM_EMP"));
            lucros = socio(ap, QStringLiteral("VL_LUC_DIV"));
            percentual = socio(ap, QStringLiteral("PERC_CAP_TOT"));
            teste::Fotografo::foto(det->pagGeraisIdentificacaoAssinantes, QStringLiteral("y600-lista"));

            // Changing it: another country, found with F3 in the country number.
            teste::quandoModal([&](QWidget* w) {
                auto* y = dialogo(w);
                QVERIFY(y);
                // The search window opens on top of the partner dialog, so its handler is
                // registered from inside the first one, just before F3 is pressed.
                teste::quandoModal([&](QWidget* p) {
                    auto* pesquisa = qobject_cast<forms::TF_PesquisaGlobal5*>(p);
                    QVERIFY(pesquisa);
                    digita(pesquisa->Word_Search, QStringLiteral("arg"));
                    clica(pesquisa->B_Localiza); // a single match is taken at once
                });
                y->edtPais->setFocus();
                QTest::keyClick(y->edtPais, Qt::Key_F3);
                paisEscolhido = y->edtPaisDescricao->text();
                // Read after the search has changed the country: the partner is now a natural
                // person abroad, and the codes go from the Brazilian set to "03" and "07".
                listaExterior = chaves(y->cmbqualif);
                digita(y->edtVL_REM_TRAB, QStringLiteral("1.234,56"));
                clica(y->B_Grava);
            });
            teclaNaGrade(det, Qt::Key_Return);
            pais = socio(ap, QStringLiteral("ID_PAIS"));
            remuneracao = socio(ap, QStringLiteral("VL_REM_TRAB"));

            // The answer is queued before Ctrl+Delete because the question is asked while the key
            // is being handled.
            pessoa.responde(Resposta::Sim);
            teclaNaGrade(det, Qt::Key_Delete, Qt::ControlModifier);
            linhasAposExcluir = det->Q_Y600->quantidade();
        });
        QVERIFY(padroes);
        QCOMPARE(listaPF, (QStringList{"01", "05", "09", "10", "11"}));
        QCOMPARE(listaFI, (QStringList{"01", "02", "05", "06", "09", "10", "11"}));
        QVERIFY(representantesFI.isEmpty());
        QCOMPARE(mascara, QStringLiteral("999.999.999-99"));
        QCOMPARE(nome, QStringLiteral("ANA SÓCIA"));
        QCOMPARE(linhasAposIncluir, 1);
        QCOMPARE(nomeGravado.toString(), QStringLiteral("ANA SÓCIA"));
        // Amounts are stored as whole hundredths: 10.000,50 becomes 1000050, and 1.234,56 below
        // becomes 123456. The percentage is not scaled, so 62,5 is stored as 62.5.
        QCOMPARE(lucros.toLongLong(), 1000050);
        QCOMPARE(percentual.toDouble(), 62.5);
        QCOMPARE(paisEscolhido, QStringLiteral("Argentina"));
        QCOMPARE(listaExterior, (QStringList{"03", "07"}));
        // ID_PAIS holds the key of the country's row, which is 2 for Argentina here, and not the
        // number shown in the country field.
        QCOMPARE(pais.toLongLong(), 2);
        QCOMPARE(remuneracao.toLongLong(), 123456);
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Confirma), QStringList{"Deseja excluir registro?"});
        QCOMPARE(linhasAposExcluir, 0);
        QCOMPARE(socios(ap), 0);
        QVERIFY(pessoa.textos(InteracaoRoteirizada::Tipo::Erro).isEmpty());
    }

    // Every refusal leaves the dialog open on the row as typed, and nothing is written.
    void recusas_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("erro");     // an error box (else a warning)
        QTest::addColumn<bool>("naSaida");  // refused on leaving the field, which keeps the focus
        QTest::newRow("país sem cadastro") << "edtPais" << "999" << PAIS_INVALIDO << true << true;
        // A blank country can be left without complaint and is refused when saving. An unknown
        // number, as in the row above, is refused as soon as the focus tries to leave.
        QTest::newRow("país em branco") << "edtPais" << "" << PAIS_INVALIDO << true << false;
        // Twelve digits fit neither a CPF (11) nor a CNPJ (14). The representative takes a CPF
        // alone, so the next row's text speaks of 11 digits.
        QTest::newRow("documento de 12 dígitos")
            << "edtCNPJ_CPF" << "123456789012"
            << "Atenção! Para CNPJ preencha com 14 digitos, para CPF preencha com 11 digitos." << false << true;
        QTest::newRow("CPF do representante com 10 dígitos")
            << "edtcpf_rep_leg" << "1234567890" << "Atenção! Para CPF preencha com 11 digitos." << false << true;
        // The CPF has the right length, so leaving the field is fine. The save refuses it because
        // a representative with a CPF must also have a qualification, and none is chosen.
        QTest::newRow("representante sem qualificação")
            << "edtcpf_rep_leg" << "12345678909"
            << "Qualificação do Representante Legal não esta preenchido. Por favor Verifique!" << true << false;
    }
    void recusas()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        QFETCH(bool, erro);
        QFETCH(bool, naSaida);
        Cena cena;
        const qint64 ap = teste::criaApuracao(1, QDate(2023, 1, 1));
        InteracaoRoteirizada pessoa;
        bool aberto = false, emInsercao = false, foco = false;
        QString valor;
        naPaginaY600([&](TF_ApuracaoContabilDetalhe* det) {
            teste::quandoModal([&](QWidget* w) {
                auto* y = dialogo(w);
                QVERIFY(y);
                auto* edit = y->findChild<QLineEdit*>(campo);
                QVERIFY(edit);
                digita(edit, texto);
                // The click also takes the focus out of the edited field, so one action exercises
                // both moments of refusal: the check on leaving and the check on saving.
                clica(y->B_Grava);
                // Gives pending events a chance to run before the state is sampled, the return of
                // the focus among them.
                QTest::qWait(10);
                aberto = y->isVisible();
                emInsercao = det->Q_Y600->estado() == db::EstadoDataset::Insercao;
                foco = QApplication::focusWidget() == edit;
                valor = edit->text();
                // The insertion has to be dropped and the dialog closed here, or the click that
                // opened it would never return.
                y->Cancela();
                y->close();
            });
            clica(det->btnAdicionarY600);
        });
        // The list must hold exactly this message, so a second box for the same mistake would fail
        // too.
        QCOMPARE(pessoa.textos(erro ? InteracaoRoteirizada::Tipo::Erro : InteracaoRoteirizada::Tipo::Aviso), QStringList{mensagem});
        QVERIFY(aberto);
        QVERIFY(emInsercao);
        // Keeping the focus is required just for refusals on leaving the field.
        if (naSaida) QVERIFY(foco);
        QCOMPARE(valor, texto);
        QCOMPARE(socios(ap), 0);
    }

    // A closed closing lists its partners but none can be added, changed or
    // deleted, from the buttons, the keys or a double click; reopened, it can.
    void apuracaoFechada()
    {
        Cena cena;
        const qint64 ap = teste::criaApuracao(1, QDate(2023, 1, 1), {}, true);
        insereSocio(1000, ap, 1);
        InteracaoRoteirizada pessoa;
        // A "Sim" stands ready, so if a deletion were offered it would go ahead and show in the
        // count and in the list of questions. Both checks at the end expect that nothing was
        // asked.
        pessoa.responde(Resposta::Sim);
        int linhas = -1;
        bool desabilitados = false, abriu = false, reabertaHabilita = false;
        naPaginaY600([&](TF_ApuracaoContabilDetalhe* det) {
            linhas = det->Q_Y600->quantidade();
            desabilitados = !det->btnAdicionarY600->isEnabled() && !det->btnModificaY600->isEnabled()
                            && !det->btnExcluirY600->isEnabled();
            // An unwanted dialog would block the test in its own event loop. The timer keeps
            // firing inside that loop, notes that a partner dialog opened and closes it, so a
            // failure is reported instead of a hang.
            QTimer vigia;
            QObject::connect(&vigia, &QTimer::timeout, [&] {
                if (auto* y = dialogo(QApplication::activeModalWidget())) {
                    abriu = true;
                    y->close();
                }
            });
            vigia.start(5);
            for (int tecla : {int(Qt::Key_Insert), int(Qt::Key_Return)}) teclaNaGrade(det, tecla);
            teclaNaGrade(det, Qt::Key_Delete, Qt::ControlModifier);
            // The double click is emitted as the grid's signal, which tries its handler directly.
            // The disabled buttons do not cover this path or the keys, so each needs its own
            // refusal.
            emit det->grdY600->duploClique();
            // Leaves the 5 ms timer time for a few rounds, in case a dialog opens late.
            QTest::qWait(20);
            clica(det->B_ImprimirApuracao); // "Reabrir"
            // The same detail window is still open: reopening the closing must enable the three
            // buttons at once, without the page being entered again.
            reabertaHabilita = det->btnAdicionarY600->isEnabled() && det->btnModificaY600->isEnabled()
                               && det->btnExcluirY600->isEnabled();
        });
        QCOMPARE(linhas, 1);
        QVERIFY(desabilitados);
        QVERIFY(!abriu);
        QVERIFY(pessoa.textos(InteracaoRoteirizada::Tipo::Confirma).isEmpty());
        QCOMPARE(socios(ap), 1);
        QVERIFY(reabertaHabilita);
    }

    // A new closing is saved when its Y600 page is shown, so its first partner
    // has a closing to belong to.
    void novaApuracaoGravadaAoMostrarY600()
    {
        Cena cena;
        InteracaoRoteirizada pessoa;
        TF_ApuracaoContabil reg;
        reg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reg));
        qint64 ap = 0;
        bool gravada = false, emEdicao = false;
        // Registered before B_Novo is clicked at the end of the test. That click opens the detail
        // and does not return until the lambda has saved and closed it.
        teste::quandoModal([&](QWidget* w) {
            auto* det = qobject_cast<TF_ApuracaoContabilDetalhe*>(w);
            QVERIFY(det);
            digita(det->edtDataInicial, QStringLiteral("01012023"));
            // Moves the focus out of the start date before the page changes, so the typed date has
            // been taken into the row when the page switch saves it.
            det->edtNome->setFocus();
            det->pagGeraisIdentificacaoAssinantes->setCurrentWidget(det->tbsY600);
            ap = qint64(reg.MainTable->numero(QStringLiteral("ID_APURACAO_CONTABIL")));
            // Read from the table while the detail is still open, which shows that the page change
            // did the saving and not the button pressed later.
            gravada = teste::valorDe(ap, QStringLiteral("DATA_INICIAL")).isValid();
            // After that save the closing must be back in edit state, so the user can go on
            // filling it in and B_Grava has a row to save.
            emEdicao = reg.MainTable->estado() == db::EstadoDataset::Edicao;
            teste::quandoModal([&](QWidget* y) {
                QVERIFY(dialogo(y));
                digita(dialogo(y)->edtNome, QStringLiteral("BETA"));
                clica(dialogo(y)->B_Grava);
            });
            clica(det->btnAdicionarY600);
            clica(det->B_Grava);
        });
        clica(reg.B_Novo);
        QVERIFY(gravada);
        QVERIFY(emEdicao);
        QCOMPARE(socios(ap), 1);
        QCOMPARE(socio(ap, QStringLiteral("NOM_EMP")).toString(), QStringLiteral("BETA"));
        QCOMPARE(socio(ap, QStringLiteral("IND_QUALIF")).toString(), QStringLiteral("PF"));
        QVERIFY(pessoa.textos(InteracaoRoteirizada::Tipo::Erro).isEmpty());
    }

    // The partner qualifications by indicator and country, with the directors'
    // ones when the closing's accountant or attorney is a director (203 or 205).
    void qualificacoesDoSocio_data()
    {
        QTest::addColumn<QString>("indicador");
        QTest::addColumn<int>("pais");
        QTest::addColumn<int>("contador");
        QTest::addColumn<int>("procurador");
        QTest::addColumn<QStringList>("codigos");
        QTest::newRow("PJ no Brasil") << "PJ" << 105 << 900 << 309 << QStringList{"02", "06"};
        QTest::newRow("PF no exterior") << "PF" << 63 << 900 << 309 << QStringList{"03", "07"};
        QTest::newRow("fundo no exterior") << "FI" << 63 << 900 << 309 << QStringList{"03", "04", "07", "08"};
        // The partner is the same as in the first row, and the accountant's 203 alone adds "10"
        // and "11" to "02" and "06". The next row gets the same two from the attorney's 205, with
        // a country abroad.
        QTest::newRow("contador diretor") << "PJ" << 105 << 203 << 309 << QStringList{"02", "06", "10", "11"};
        QTest::newRow("procurador administrador") << "PJ" << 63 << 900 << 205 << QStringList{"04", "08", "10", "11"};
    }
    void qualificacoesDoSocio()
    {
        QFETCH(QString, indicador);
        QFETCH(int, pais);
        QFETCH(int, contador);
        QFETCH(int, procurador);
        QFETCH(QStringList, codigos);
        Cena cena;
        const qint64 ap = teste::criaApuracao(
            1, QDate(2023, 1, 1), {{"ID_ECF_COD_QUALIFICACAO", contador}, {"ID_ECF_PROC_COD_QUALIFICACAO", procurador}});
        db::Dataset apuracao;
        closing::RegrasApuracao::preparaUmaApuracao(apuracao, ap);
        apuracao.abre();
        db::Dataset socio;
        // A single row from DUAL stands for the partner. It carries the indicator and country
        // number under the names the partner list uses, and the CASTs give the columns their
        // types, so no partner has to be stored.
        socio.sql(QStringLiteral("SELECT CAST(:IND AS VARCHAR(2)) AS IND_QUALIF, CAST(:PAIS AS INTEGER) AS PAIS_CODIGO_SISCOMEX FROM DUAL"));
        socio.bind(QStringLiteral("IND"), db::TipoParametro::Texto, indicador);
        socio.bind(QStringLiteral("PAIS"), db::TipoParametro::Inteiro, pais);
        socio.abre();
        db::Dataset lista;
        RegrasY600::preparaQualificacoesSocio(lista);
        // The parameters come from the partner and the closing, so both are open by now, and they
        // must be set before the list itself is opened.
        RegrasY600::parametrizaQualificacoesSocio(lista, socio, apuracao);
        lista.abre();
        QStringList obtidos;
        for (int i = 0; i < lista.quantidade(); ++i) obtidos << lista.valorNaLinha(i, 0).toString();
        // Order counts as well as content, because the two lists are compared item by item.
        QCOMPARE(obtidos, codigos);
    }

    // The store rules on the list itself: a representative's qualification without
    // a CPF is kept, a blank one becomes null; an unknown country is refused at
    // the store too; a partner whose country is missing is not listed.
    void regrasDoRegistro()
    {
        Cena cena;
        const qint64 ap = teste::criaApuracao(1, QDate(2023, 1, 1));
        // Stored without a country, past the save rules. The list must not show it, hence the 0
        // below, while socios() still counts it.
        insereSocio(1000, ap, QVariant());
        db::Dataset lista;
        RegrasY600::preparaLista(lista);
        // The hook runs at each insere() and fills the row, country and closing key included. That
        // is why the insertions below set one field and can still be saved.
        lista.aposInserir = [ap](db::Dataset& ds) { RegrasY600::aplicaPadroes(ds, ap); };
        lista.antesDeGravar = [](db::Dataset& ds) { RegrasY600::antesDeGravar(ds); };
        RegrasY600::abreLista(lista, ap);
        QCOMPARE(lista.quantidade(), 0);

        lista.insere();
        lista.defineValor(QStringLiteral("QUALIF_REP_LEG"), QStringLiteral("01"));
        db::gravaRegistro(lista);
        // Two rows in the table: the hidden partner without a country and the one just saved.
        QCOMPARE(socios(ap), 2);

        lista.insere();
        lista.defineValor(QStringLiteral("QUALIF_REP_LEG"), QStringLiteral("  "));
        db::gravaRegistro(lista);
        lista.insere();
        lista.defineValor(QStringLiteral("PAIS_CODIGO_SISCOMEX"), 999);
        QVERIFY_THROWS_EXCEPTION(closing::RecusaY600, db::gravaRegistro(lista));
        // The refused row stays in insertion with its values, as in the dialog. It is cancelled
        // before the list is opened again.
        QCOMPARE(lista.estado(), db::EstadoDataset::Insercao);
        lista.cancela();

        RegrasY600::abreLista(lista, ap);
        // Opening again reads what was stored. Three partners exist by now, and the one without a
        // country is left out, which gives 2. The first kept its "01" with no CPF beside it, and
        // the last had its blanks turned into null.
        QCOMPARE(lista.quantidade(), 2);
        QCOMPARE(lista.texto(QStringLiteral("QUALIF_REP_LEG")), QStringLiteral("01"));
        QCOMPARE(lista.texto(QStringLiteral("PAIS_DESCRICAO")), QStringLiteral("Brasil"));
        lista.ultimo();
        QVERIFY(lista.nulo(QStringLiteral("QUALIF_REP_LEG")));
    }
};

QTEST_MAIN(TstY600)
#include "tst_y600.moc"
