// Late journal entries of a closing: the page of the closing detail that attaches
// them with a reason and detaches them, and the checks of its search period.
#include "ApoioDetalhe.h"
#include "FixtureApuracao.h"
#include "closing/RegrasExtemporaneos.h"
#include "closing/TF_ApuracaoContabilDetalhe.h"
#include "closing/TF_MotivoLancamentoExtemporaneo.h"
#include "platform/db/Query.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "platform/ui/CamposDados.h"
#include "platform/ui/GradeDados.h"
#include "platform/ui/Interacao.h"
#include "support/InteracaoRoteirizada.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

using closing::RegrasExtemporaneos;
using closing::TF_ApuracaoContabilDetalhe;
using ui::InteracaoRoteirizada;
using ui::Resposta;
using Tipo = ui::InteracaoRoteirizada::Tipo;

namespace {

// The tests compare these texts with the rules' results and the message boxes character by
// character, so a change of wording in the rules has to be made here too. INICIO_NAO_ANTERIOR also
// selects the typing order in periodoRecusadoAoVincular.
const QString INICIO_NAO_ANTERIOR =
    QStringLiteral("Atenção! A Data Inicial deve ser menor que a Data Inicial da Apuração. Por favor, verifique!");
const QString FIM_ANTES_DO_INICIO =
    QStringLiteral("Atenção! A Data Final não pode ser menor que a Data Inicial. Por favor, verifique!");
const QString FIM_NAO_ANTERIOR =
    QStringLiteral("Atenção! A Data Final deve ser menor que a Data Inicial da Apuração. Por favor, verifique!");
const QString PERIODO_INCOMPLETO =
    QStringLiteral("Atenção! É necessário preencher a Data Início e Data Fim da pesquisa. Por favor, verifique!");

// Gives the first column of the first row. A query without rows gives an invalid QVariant, which
// toLongLong() turns into 0 and toString() into an empty text, so a caller that must tell "no row"
// from "empty value" has to count the rows as well.
QVariant valor(const QString& consulta)
{
    db::Query q(consulta);
    q.abre();
    return q.eof() ? QVariant() : q.valor(0);
}

// An accounting entry of company `empresa` with one item per amount (debit first).
void lancamento(qint64 id, qint64 empresa, const QDate& data, const QString& documento, int itens = 2)
{
    // The fixed VALOR of 123456 is what vinculaEDesvincula expects to read as 1.234,56 in the
    // grid: the last two digits are the decimals. History 1, used here, and account 10, used by
    // the items, are the ones Cena inserts.
    db::Query q(QStringLiteral("INSERT INTO KELMA_FIS.LANCAMENTO_CONTABIL (ID_LANCAMENTO_CONTABIL, CODIGO_EMPRESA, DATA,"
                               " ORIGEM, SEQUENCIAL_DIA, ID_HISTORICO, DOCUMENTO, VALOR) VALUES (:id, :e, :d, 1, 1, 1, :doc, 123456)"));
    q.bindInteiro(QStringLiteral("id"), id);
    q.bindInteiro(QStringLiteral("e"), empresa);
    q.bindData(QStringLiteral("d"), data);
    q.bindTexto(QStringLiteral("doc"), documento);
    q.executa();
    for (int i = 0; i < itens; ++i) {
        db::Query it(QStringLiteral("INSERT INTO KELMA_FIS.ITEM_LANCAMENTO_CONTABIL (ID_ITEM_LANCAMENTO, ID_LANCAMENTO_CONTABIL,"
                                    " CODIGO_CONTA_CONTABIL, VALOR, TIPO) VALUES (:i, :id, 10, 123456, :t)"));
        // Item ids derive from the entry id, so entry 101 gets 1010 and 1011. They stay distinct
        // between entries as long as an entry has at most ten items.
        it.bindInteiro(QStringLiteral("i"), id * 10 + i);
        it.bindInteiro(QStringLiteral("id"), id);
        // The first item is the debit and later ones are credits, so with `itens` = 1 the entry
        // has a debit alone. The amounts are not meant to balance; the tests look at how many
        // items there are.
        it.bindTexto(QStringLiteral("t"), i == 0 ? QStringLiteral("D") : QStringLiteral("C"));
        it.executa();
    }
}

// Writes the link straight to the table, past the screen and its checks. It prepares entries that
// are already attached, and in vinculadoEnquantoDigitava it plays the other user who gets there
// first.
void vincula(qint64 id, qint64 apuracao, qint64 lancamento, const QString& motivo)
{
    db::Query q(QStringLiteral("INSERT INTO KELMA_FIS.LANCAMENTO_EXTEMPORANEO (ID_LANCAMENTO_EXTEMPORANEO,"
                               " ID_APURACAO_CONTABIL, ID_LANCAMENTO_CONTABIL, MOTIVO) VALUES (:id, :ap, :l, :m)"));
    q.bindInteiro(QStringLiteral("id"), id);
    q.bindInteiro(QStringLiteral("ap"), apuracao);
    q.bindInteiro(QStringLiteral("l"), lancamento);
    q.bindTexto(QStringLiteral("m"), motivo);
    q.executa();
}

// Counts in the database and not in the page's list, so a test sees what was really stored even if
// the list was not refreshed.
qint64 vinculados(qint64 apuracao)
{
    return valor(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.LANCAMENTO_EXTEMPORANEO WHERE ID_APURACAO_CONTABIL = %1")
                     .arg(apuracao))
        .toLongLong();
}

// Company 1 with a 2023 closing, a history, an account, and entries of 2022.
struct Cena : teste::CenaApuracao {
    // Id of the closing that starts on 2023-01-01. Entries meant to be late must therefore be
    // dated 2022-12-31 or earlier.
    qint64 ap = 0;
    Cena()
    {
        // lancamento() refers to history 1 and account 10 by these fixed ids, so they must exist
        // before a test adds its entries.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.HISTORICO (ID_HISTORICO, CODIGO_HISTORICO, DESCRICAO) VALUES (1, 7, 'AJUSTE')"));
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CLASSIFICACAO,"
                           " DESCRICAO) VALUES (10, 1, 101, '1.1.01', 'CAIXA')"));
        ap = teste::criaApuracao(1, QDate(2023, 1, 1));
    }
};

// Replaces the content of a field key by key, so that the field's own input handling takes part.
// Taking the focus first also makes the previously focused field lose it, which is what sets off
// that field's leaving check.
void digita(QWidget* campo, const QString& texto)
{
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_Delete);
    // Each character is narrowed to a char, which suits the digits typed here. Dates are given
    // without separators, such as 01012022, and the field puts in the slashes itself.
    for (QChar c : texto) QTest::keyClick(campo, char(c.unicode()));
}

void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// The detail of the register's closing on the page of late entries.
void naPagina(const std::function<void(TF_ApuracaoContabilDetalhe*)>& acao)
{
    // The page is selected by the first function and `acao` then works on it. The tests copy what
    // they need from the form into locals inside `acao` and compare after it is over.
    teste::noDetalhe([](TF_ApuracaoContabilDetalhe* det) { det->PageControl2->setCurrentWidget(det->tbsExtemporaneos); },
                     acao);
}

// Attaches through the screen the first entry the search offers, with `texto` as
// the reason, given up when `confirma` is false. `naPesquisa` looks at the search
// and `noMotivo` runs while the reason is being typed.
void vinculaPelaTela(TF_ApuracaoContabilDetalhe* det, const QString& texto, bool confirma = true,
                     const std::function<void(forms::TF_PesquisaGlobal5*)>& naPesquisa = {},
                     const std::function<void()>& noMotivo = {})
{
    // The handler is registered before the button is clicked, because the click opens a modal
    // dialog and the code after it has to wait for that dialog. The handler for the reason is
    // registered inside this one for the same cause: it must be in place before B_OK leads to the
    // second dialog.
    teste::quandoModal([&](QWidget* w) {
        auto* pesquisa = qobject_cast<forms::TF_PesquisaGlobal5*>(w);
        // QVERIFY returns from this lambda alone. The test is marked as failed, but the function
        // that opened the dialog carries on.
        QVERIFY(pesquisa);
        if (naPesquisa) naPesquisa(pesquisa);
        teste::quandoModal([&](QWidget* m) {
            auto* dlg = qobject_cast<closing::TF_MotivoLancamentoExtemporaneo*>(m);
            QVERIFY(dlg);
            // At this point the entry has been chosen and the reason not yet confirmed, so a
            // change made here comes too late for the search to take it into account.
            if (noMotivo) noMotivo();
            // The text is set in one go and not typed, so long reasons and accented letters arrive
            // exactly as given.
            dlg->Memo1->setPlainText(texto);
            clica(confirma ? dlg->btnConfirmar : dlg->B_Sair);
        });
        clica(pesquisa->B_OK);
    });
    clica(det->B_InserirLancaExtemporaneo);
}

// Notes in `pesquisou` whether a search is opened from now on, and closes it.
void vigiaPesquisa(bool& pesquisou)
{
    // `pesquisou` is held by reference and has to outlive the handler. Closing the search lets a
    // failing test go on to its check of the flag and not stay stuck in a modal dialog; a window
    // of another kind leaves the flag false and is not closed. Callers run the event loop for a
    // while before reading the flag, so that a search has time to show up.
    teste::quandoModal(
        [&pesquisou](QWidget* w) {
            pesquisou = qobject_cast<forms::TF_PesquisaGlobal5*>(w) != nullptr;
            if (pesquisou) w->close();
        },
        20);
}

// Types the search period as a person would, leaving each field.
void periodo(TF_ApuracaoContabilDetalhe* det, const QString& inicio, const QString& fim)
{
    // Moving on to the end date leaves the start date, and the final focus on the grid leaves the
    // end date, so both leaving checks run in that order. With a refused start date the focus
    // would be pulled back, which is why periodoRecusadoAoVincular types that case in reverse.
    digita(det->edtDataIniExtemporaneo, inicio);
    digita(det->edtDataFimExtemporaneo, fim);
    det->grdLancaExtemporaneo->tabela()->setFocus();
}

// Reads the rows by number, in the order the dataset holds them, so the results can also be used
// to check the sorting.
QStringList coluna(const db::Dataset* ds, const QString& campo)
{
    QStringList r;
    for (int i = 0; i < ds->quantidade(); ++i) r << ds->valorNaLinha(i, ds->indiceCampo(campo)).toString();
    return r;
}

} // namespace

// The screen tests share one pattern: Cena fills the database, `pessoa` answers the boxes and
// records their texts, naPagina drives the form, and the comparisons come after the form is done.
// Qt Test runs a slot once for each row of the slot with the same name plus _data.
class TstExtemporaneos : public QObject {
    Q_OBJECT
    teste::Fotografo fotografo{QStringLiteral("extemporaneos")};

private slots:
    // The order rules of the search period, checked on leaving each field.
    void regrasDoPeriodo_data()
    {
        // An empty expected text means the date is accepted. The two rules are called separately
        // for each row, so a row may expect both dates to be refused.
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QDate>("fim");
        QTest::addColumn<QString>("recusaInicio");
        QTest::addColumn<QString>("recusaFim");
        // A null date stands for a field left empty.
        const QDate nulo;
        QTest::newRow("vazias") << nulo << nulo << QString() << QString();
        QTest::newRow("início no primeiro dia da apuração") << QDate(2023, 1, 1) << nulo << INICIO_NAO_ANTERIOR << QString();
        // Both limits are tested at their edge: 2022-12-31 is still before the closing's
        // 2023-01-01, and an end equal to the start is accepted because the rule refuses an end
        // that is smaller.
        QTest::newRow("um dia antes") << QDate(2022, 12, 31) << QDate(2022, 12, 31) << QString() << QString();
        QTest::newRow("fim no primeiro dia da apuração") << QDate(2022, 1, 1) << QDate(2023, 1, 1) << QString() << FIM_NAO_ANTERIOR;
        // Without a start there is no order to check, but the end is still held against the first
        // day of the closing.
        QTest::newRow("fim sem início") << nulo << QDate(2023, 5, 1) << QString() << FIM_NAO_ANTERIOR;
        // The end of 2023-01-15 breaks two rules, being before 2023-02-01 and not before
        // 2023-01-01. The expected message shows that the order of the two dates is checked first.
        QTest::newRow("fim antes do início, ambos na apuração")
            << QDate(2023, 2, 1) << QDate(2023, 1, 15) << INICIO_NAO_ANTERIOR << FIM_ANTES_DO_INICIO;
        QTest::newRow("fim antes do início") << QDate(2022, 6, 1) << QDate(2022, 5, 1) << QString() << FIM_ANTES_DO_INICIO;
    }
    void regrasDoPeriodo()
    {
        QFETCH(QDate, inicio);
        QFETCH(QDate, fim);
        QFETCH(QString, recusaInicio);
        QFETCH(QString, recusaFim);
        const QDate apuracao(2023, 1, 1);
        QCOMPARE(RegrasExtemporaneos::recusaInicio(inicio, apuracao), recusaInicio);
        QCOMPARE(RegrasExtemporaneos::recusaFim(inicio, fim, apuracao), recusaFim);
    }

    // An entry found in the period is attached with its reason and detached again;
    // entries of another company, outside the period or already attached to any
    // closing are not offered; the items follow the selected entry.
    void vinculaEDesvincula()
    {
        Cena cena;
        const qint64 outra = teste::criaApuracao(1, QDate(2024, 1, 1));
        // Of the five entries, 101 alone meets every condition. 102 and 103 are in the period but
        // already attached, 104 falls one day before its start, and 105 has the date of 101 but
        // belongs to company 2.
        lancamento(101, 1, QDate(2022, 5, 4), QStringLiteral("OFERECIDO"));
        lancamento(102, 1, QDate(2022, 6, 1), QStringLiteral("DE OUTRA APURACAO"));
        // One item here against two in 101, so the item count tells which of the two entries is
        // selected.
        lancamento(103, 1, QDate(2022, 3, 1), QStringLiteral("DESTA APURACAO"), 1);
        lancamento(104, 1, QDate(2021, 12, 31), QStringLiteral("FORA DO PERIODO"));
        teste::criaEmpresa(2);
        lancamento(105, 2, QDate(2022, 5, 4), QStringLiteral("OUTRA EMPRESA"));
        vincula(901, outra, 102, QStringLiteral("OUTRA"));
        vincula(902, cena.ap, 103, QStringLiteral("ANTIGO"));
        // The reason has 498 + 5 = 503 characters, with the accented letters at positions 499 and
        // 500. The list is expected to show the first 500, so the cut must fall right after "ã"; a
        // cut counted in bytes would come out shorter.
        const QString motivo = QString(498, u'x') + QStringLiteral("çãfim");
        InteracaoRoteirizada pessoa;
        QStringList oferecidos, documentos, datas;
        QString motivoListado;
        int itensPrimeiro = -1, itensSegundo = -1, itensVazio = -1, linhasAposUma = -1;
        naPagina([&](TF_ApuracaoContabilDetalhe* det) {
            periodo(det, QStringLiteral("01012022"), QStringLiteral("31122022"));
            vinculaPelaTela(det, motivo, true,
                            [&](forms::TF_PesquisaGlobal5* p) { oferecidos = coluna(p->Query, QStringLiteral("ID")); });
            auto* lista = det->qryLancaExtemporaneo;
            // The list must hold the old link and the new one before row 1 is read below. The text
            // of any error box goes into the failure message, as it would explain a missing row.
            QVERIFY2(lista->quantidade() == 2, qPrintable(pessoa.textos(Tipo::Erro).join(u'\n')));
            documentos = coluna(lista, QStringLiteral("DOCUMENTO"));
            // Row 1 is entry 101, since 103 of March comes before it. Column 0 shows its date and
            // column 7 its amount, both as formatted by the grid.
            datas = {det->grdLancaExtemporaneo->modelo()->index(1, 0).data().toString(),
                     det->grdLancaExtemporaneo->modelo()->index(1, 7).data().toString()};
            motivoListado = lista->valorNaLinha(1, lista->indiceCampo(QStringLiteral("MOTIVO"))).toString();
            // Read before the position is moved, while the first row, entry 103, is still current.
            itensPrimeiro = det->qryItemLancaExtemporaneo->quantidade();
            // Moving the current row of the list has to reload the items without further calls.
            lista->posiciona(1);
            itensSegundo = det->qryItemLancaExtemporaneo->quantidade();
            teste::Fotografo::foto(det->tbsExtemporaneos, QStringLiteral("extemporaneos-pagina"));

            // The answer is queued before the click, because the question comes up during it. Row
            // 1 is current, so 101 is detached first and the second round takes the remaining 103.
            pessoa.responde(Resposta::Sim);
            clica(det->B_ExcluirLancaExtemporaneo);
            linhasAposUma = lista->quantidade();
            pessoa.responde(Resposta::Sim);
            clica(det->B_ExcluirLancaExtemporaneo);
            // With no entry left to follow, the items must be empty and not keep those of the last
            // entry.
            itensVazio = det->qryItemLancaExtemporaneo->quantidade();
        });
        QCOMPARE(oferecidos, QStringList{QStringLiteral("101")});
        QCOMPARE(documentos, (QStringList{QStringLiteral("DESTA APURACAO"), QStringLiteral("OFERECIDO")}));
        QCOMPARE(datas, (QStringList{QStringLiteral("04/05/2022"), QStringLiteral("1.234,56")}));
        QCOMPARE(motivoListado, motivo.left(500));
        QCOMPARE(itensPrimeiro, 1);
        QCOMPARE(itensSegundo, 2);
        QCOMPARE(linhasAposUma, 1);
        QCOMPARE(itensVazio, 0);
        QCOMPARE(pessoa.textos(Tipo::Confirma),
                 QStringList(2, QStringLiteral("Atenção! Tem certeza que deseja excluir o registro selecionado?")));
        QVERIFY(pessoa.textos(Tipo::Erro).isEmpty());
        QCOMPARE(vinculados(cena.ap), 0);
        QCOMPARE(vinculados(outra), 1);
        // Detaching leaves the accounting entries alone.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.LANCAMENTO_CONTABIL WHERE ID_LANCAMENTO_CONTABIL IN (101, 103)"))
                     .toLongLong(),
                 2);
    }

    // The whole reason is stored, however long; an empty one is stored empty;
    // giving up the reason stores nothing.
    void motivo_data()
    {
        QTest::addColumn<bool>("confirma");
        QTest::addColumn<QString>("texto");
        // Well over the 500 characters the list shows, so a reason cut to the listed length before
        // being stored would be noticed.
        QTest::newRow("longo") << true << QString(1200, u'm');
        QTest::newRow("vazio") << true << QString();
        QTest::newRow("cancelado") << false << QStringLiteral("DESISTI");
    }
    void motivo()
    {
        QFETCH(bool, confirma);
        QFETCH(QString, texto);
        Cena cena;
        lancamento(101, 1, QDate(2022, 5, 4), QStringLiteral("OFERECIDO"));
        InteracaoRoteirizada pessoa;
        naPagina([&](TF_ApuracaoContabilDetalhe* det) {
            periodo(det, QStringLiteral("01012022"), QStringLiteral("31122022"));
            vinculaPelaTela(det, texto, confirma);
        });
        // Checked before the text: for the empty reason valor() would also give an empty text if
        // no row had been stored.
        QCOMPARE(vinculados(cena.ap), confirma ? 1 : 0);
        if (confirma)
            QCOMPARE(valor(QStringLiteral("SELECT MOTIVO FROM KELMA_FIS.LANCAMENTO_EXTEMPORANEO")).toString(), texto);
        // Neither kind of box may appear, so an empty reason is accepted without a word and giving
        // up is not reported either.
        QVERIFY(pessoa.textos(Tipo::Erro).isEmpty());
        QVERIFY(pessoa.textos(Tipo::Aviso).isEmpty());
    }

    // A period date out of order is refused on leaving it: an error box, the
    // focus back in the field and the text kept.
    void periodoRecusadoNaSaida_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        // Object name of the field expected to refuse, used both to find it and to compare with
        // the focus.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("início") << "01012023" << "" << "edtDataIniExtemporaneo" << INICIO_NAO_ANTERIOR;
        QTest::newRow("fim antes do início") << "01062022" << "01052022" << "edtDataFimExtemporaneo" << FIM_ANTES_DO_INICIO;
        QTest::newRow("fim na apuração") << "01062022" << "01012023" << "edtDataFimExtemporaneo" << FIM_NAO_ANTERIOR;
    }
    void periodoRecusadoNaSaida()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, campo);
        QFETCH(QString, mensagem);
        Cena cena;
        InteracaoRoteirizada pessoa;
        QString foco, texto;
        naPagina([&](TF_ApuracaoContabilDetalhe* det) {
            auto* recusado = det->findChild<QLineEdit*>(campo);
            QVERIFY(recusado);
            digita(det->edtDataIniExtemporaneo, inicio);
            // In the row without an end date the field is skipped altogether, so the focus goes
            // from the start date directly to the grid.
            if (!fim.isEmpty()) digita(det->edtDataFimExtemporaneo, fim);
            det->grdLancaExtemporaneo->tabela()->setFocus();
            // Runs the event loop so that a pending return of the focus is carried out before the
            // focus is read.
            QTest::qWait(20);
            foco = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            texto = recusado->text();
            recusado->clear(); // leaves the form free to close
        });
        // Exactly one box is expected: neither the return of the focus nor the closing of the form
        // may repeat the refusal.
        QCOMPARE(pessoa.textos(Tipo::Erro), QStringList{mensagem});
        QCOMPARE(foco, campo);
        // The field holds the date with slashes, 01/01/2023 for the typed 01012023, so they are
        // removed before comparing. The refused date is the end when there is one, otherwise the
        // start.
        QCOMPARE(texto.remove(u'/'), fim.isEmpty() ? inicio : fim);
    }

    // A period refused on leaving its fields and kept as typed is refused again on attaching:
    // no search is opened, as an entry of the closing's own period would be journaled twice.
    void periodoRecusadoAoVincular_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("mensagem");
        // The refused date is typed last, as the focus is held in it.
        QTest::newRow("início na apuração") << "01012023" << "31122022" << INICIO_NAO_ANTERIOR;
        QTest::newRow("fim na apuração") << "01062022" << "01012023" << FIM_NAO_ANTERIOR;
        QTest::newRow("fim antes do início") << "01062022" << "01052022" << FIM_ANTES_DO_INICIO;
    }
    void periodoRecusadoAoVincular()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, mensagem);
        Cena cena;
        // One entry lies inside the closing's period and one before it, so a search opened by
        // mistake would have entries to look through.
        lancamento(101, 1, QDate(2023, 5, 4), QStringLiteral("DO PERIODO"));
        lancamento(102, 1, QDate(2022, 5, 4), QStringLiteral("ANTERIOR"));
        InteracaoRoteirizada pessoa;
        bool pesquisou = false;
        QStringList doVinculo;
        naPagina([&](TF_ApuracaoContabilDetalhe* det) {
            // The end date is accepted while the start is still empty, and the refused start then
            // comes last. In the other rows the start is valid and the usual order already leaves
            // the refused end for last.
            if (mensagem == INICIO_NAO_ANTERIOR) {
                digita(det->edtDataFimExtemporaneo, fim);
                digita(det->edtDataIniExtemporaneo, inicio);
                det->grdLancaExtemporaneo->tabela()->setFocus();
            } else {
                periodo(det, inicio, fim);
            }
            QTest::qWait(20);
            // Leaving the field has already produced its own error. Remembering the count lets
            // mid() below keep just the errors of attaching: with one error before and two after,
            // mid(1) gives the second.
            const qsizetype antes = pessoa.textos(Tipo::Erro).size();
            vigiaPesquisa(pesquisou);
            // The handler is called directly because a simulated click could move the focus and
            // set off the leaving check again, mixing its error with the one from attaching.
            det->B_InserirLancaExtemporaneoClick();
            QTest::qWait(150);
            doVinculo = pessoa.textos(Tipo::Erro).mid(antes);
            det->edtDataIniExtemporaneo->clear(); // leaves the form free to close
            det->edtDataFimExtemporaneo->clear();
        });
        QVERIFY(!pesquisou);
        QCOMPARE(doVinculo, QStringList{mensagem});
        QCOMPARE(vinculados(cena.ap), 0);
    }

    // Attaching needs both dates of the period; without them no search is opened.
    void periodoIncompleto()
    {
        Cena cena;
        lancamento(101, 1, QDate(2022, 5, 4), QStringLiteral("OFERECIDO"));
        InteracaoRoteirizada pessoa;
        bool pesquisou = false;
        naPagina([&](TF_ApuracaoContabilDetalhe* det) {
            // The start date is valid by itself, so leaving it raises nothing and the missing end
            // is the sole reason to refuse.
            digita(det->edtDataIniExtemporaneo, QStringLiteral("01012022"));
            det->grdLancaExtemporaneo->tabela()->setFocus();
            vigiaPesquisa(pesquisou);
            clica(det->B_InserirLancaExtemporaneo);
            QTest::qWait(150);
        });
        QVERIFY(!pesquisou);
        // A missing date is reported as a warning, unlike a date out of order, which is reported
        // as an error.
        QCOMPARE(pessoa.textos(Tipo::Aviso), QStringList{PERIODO_INCOMPLETO});
        QCOMPARE(vinculados(cena.ap), 0);
    }

    // A closed closing offers no change: the buttons are off, the period is
    // read-only; and one closed by another workstation after the form opened
    // refuses both operations, even called directly.
    void apuracaoFechada()
    {
        Cena cena;
        lancamento(101, 1, QDate(2022, 5, 4), QStringLiteral("OFERECIDO"));
        lancamento(103, 1, QDate(2022, 3, 1), QStringLiteral("DESTA APURACAO"));
        vincula(902, cena.ap, 103, QStringLiteral("ANTIGO"));
        InteracaoRoteirizada pessoa;
        bool abertaHabilitada = false, pesquisou = false;
        naPagina([&](TF_ApuracaoContabilDetalhe* det) {
            // Noted while the closing is still open. Without it, the check on the closed form
            // further down would also pass if the buttons were never enabled.
            abertaHabilitada = det->B_InserirLancaExtemporaneo->isEnabled() && det->B_ExcluirLancaExtemporaneo->isEnabled()
                               && !det->edtDataIniExtemporaneo->isReadOnly();
            periodo(det, QStringLiteral("01012022"), QStringLiteral("31122022"));
            // Closes the closing behind the form's back, so the handlers have to look at the
            // database and not at what was loaded on opening. There is no WHERE, as this scene
            // adds a single closing.
            db::executaSql(QStringLiteral("UPDATE KELMA_FIS.APURACAO_CONTABIL SET DATA_FECHAMENTO = '2024-01-10', USUARIO_FECHAMENTO = 'OUTRO'"));
            vigiaPesquisa(pesquisou);
            // The period is complete and valid by now, so a refusal cannot be put down to the
            // dates.
            det->B_InserirLancaExtemporaneoClick();
            det->B_ExcluirLancaExtemporaneoClick();
            QTest::qWait(150);
        });
        QVERIFY(abertaHabilitada);
        QVERIFY(!pesquisou);
        // Detaching must be refused before the question is asked; no answer has been queued for
        // it.
        QVERIFY(pessoa.textos(Tipo::Confirma).isEmpty());
        QCOMPARE(vinculados(cena.ap), 1);

        // Opened closed: nothing on the page can be changed.
        bool fechadaBloqueada = false;
        // The same closing is opened again, now with its closing date already in the database, so
        // the form has to lock the page while loading.
        naPagina([&](TF_ApuracaoContabilDetalhe* det) {
            fechadaBloqueada = !det->B_InserirLancaExtemporaneo->isEnabled() && !det->B_ExcluirLancaExtemporaneo->isEnabled()
                               && det->edtDataIniExtemporaneo->isReadOnly() && det->edtDataFimExtemporaneo->isReadOnly();
        });
        QVERIFY(fechadaBloqueada);
    }

    // An entry attached elsewhere while the reason was typed is not attached twice:
    // the failure is shown, and the list shows what the database holds.
    void vinculadoEnquantoDigitava()
    {
        Cena cena;
        const qint64 outra = teste::criaApuracao(1, QDate(2024, 1, 1));
        lancamento(101, 1, QDate(2022, 5, 4), QStringLiteral("OFERECIDO"));
        InteracaoRoteirizada pessoa;
        int linhas = -1;
        naPagina([&](TF_ApuracaoContabilDetalhe* det) {
            periodo(det, QStringLiteral("01012022"), QStringLiteral("31122022"));
            // The search has already offered 101 when the other closing takes it, so filtering the
            // search is not enough: the attempt to store the link has to fail.
            vinculaPelaTela(det, QStringLiteral("SEGUNDO"), true, {},
                            [&] { vincula(909, outra, 101, QStringLiteral("PRIMEIRO")); });
            linhas = det->qryLancaExtemporaneo->quantidade();
        });
        QCOMPARE(pessoa.textos(Tipo::Erro).size(), 1);
        // The refused entry must not linger in the list, and the link made by the other closing
        // has to remain as it was.
        QCOMPARE(linhas, 0);
        QCOMPARE(vinculados(cena.ap), 0);
        QCOMPARE(vinculados(outra), 1);
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TstExtemporaneos)
#include "tst_extemporaneos.moc"
