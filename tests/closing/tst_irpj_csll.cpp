// The page "IRPJ e CSLL" of the closing detail, driven as a person would: the
// ledgers' periods, Part B accounts, a line edited through its dialog, the L210,
// and a closed closing where nothing can be changed.
#include "ApoioDetalhe.h"
#include "FixtureApuracao.h"
#include "closing/PaginaIrpjCsll.h"
#include "closing/TF_ApuracaoContabilDetalhe.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "lalur/ParteA.h"
#include "lalur/TF_Copiar_Parametrizacao.h"
#include "lalur/TF_Detalhes_ParteB.h"
#include "lalur/TF_Lalur_DemonstracaoLucro_Detalhes.h"
#include "lalur/TF_Lalur_IdentificacaoConta_Detalhes.h"
#include "platform/db/Query.h"
#include "platform/ui/CamposDados.h"
#include "platform/ui/GradeDados.h"
#include "support/InteracaoRoteirizada.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

using closing::PaginaIrpjCsll;
using closing::TF_ApuracaoContabilDetalhe;
using lalur::Livro;
using ui::InteracaoRoteirizada;
using ui::Resposta;

namespace {

// The click is delivered synchronously, so when it opens a modal dialog this call returns only
// after that dialog has closed. Anything that must happen inside the dialog has to be registered
// with quandoModal before the click.
void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// Replaces the whole content of a field: Ctrl+A selects the old text and the first typed character
// overwrites it. The focus stays on the field afterwards, so callers move it elsewhere when they
// need the field's exit handling to run.
void digita(QWidget* campo, const QString& texto)
{
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    // With an empty text the loop below runs zero times and the old content would only stay
    // selected, so Delete is what clears the field.
    if (texto.isEmpty()) QTest::keyClick(campo, Qt::Key_Delete);
    for (QChar c : texto) {
        // The char form of keyClick maps ASCII characters to keys. A letter such as 'õ' (U+00F5,
        // 245) falls outside that range and goes as an event that carries its text with an unknown
        // key code.
        if (c.unicode() < 128) QTest::keyClick(campo, char(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Reads the first column of the first row and ignores the rest. No row gives -1, which keeps a
// missing record apart from a stored 0 in the comparisons.
qint64 umNumero(const QString& sql, qint64 ap)
{
    db::Query q(sql);
    // The parameter is bound only when the SQL names :ap, so queries that carry their own ids, or
    // count a whole table, can use this helper too; their `ap` argument then has no effect.
    if (q.temParametro(QStringLiteral("ap"))) q.bindInteiro(QStringLiteral("ap"), ap);
    q.abre();
    return q.eof() ? -1 : q.inteiro(0);
}

// Value of a ledger line in whole cents, read from the database and not from the screen. `livro`
// completes the table and column names, so "LALUR", "LACS" and "L210" all work. A null value gives
// 0 and a missing line gives -1. When a closing has several periods, the ordering makes the
// earliest one answer.
qint64 valorDaLinha(const QString& livro, const QString& codigo, qint64 ap)
{
    return umNumero(QStringLiteral("SELECT COALESCE(A.VALOR, 0) FROM KELMA_FIS.APURACAO_%1 A JOIN KELMA_FIS.TIPO_LANCAMENTO_%1 T "
                                   "ON T.ID_TIPO_LANCAMENTO_%1 = A.ID_TIPO_LANCAMENTO_%1 WHERE A.ID_APURACAO_CONTABIL = :ap "
                                   "AND T.CODIGO_LANCAMENTO = '%2' ORDER BY A.DATA_INICIAL")
                        .arg(livro, codigo),
                    ap);
}

// Shows the closing's page "IRPJ e CSLL" and, in it, the ledger page `pagina`.
PaginaIrpjCsll* naPagina(TF_ApuracaoContabilDetalhe* det, int pagina)
{
    // The tabs are selected from the outermost inwards, as a person would reach them. Callers pass
    // 0 for LALUR, 1 for LACS and 2 for L210.
    det->PageControl1->setCurrentWidget(det->tbsParametros);
    det->PageControl2->setCurrentWidget(det->TbS_IRPJ_CSLL);
    PaginaIrpjCsll* p = det->paginaIrpjCsll;
    p->PgC_LALUR_LACS_L210->setCurrentIndex(pagina);
    return p;
}

// A company account with a movement in 2023, for a line to be explained by,
// under a synthetic account of its own.
qint64 contaComMovimento(qint64 centavos)
{
    // The synthetic account goes in first because the next one names it in SEQUENCIAL_PAI. The ids
    // are fixed, so a test calls this at most once in its database.
    db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
                                  "CLASSIFICACAO, DESCRICAO, GRUPO_CONTAS, ATIVA) VALUES (880000, 1, 76, '3.3.1', "
                                  "'Despesas Indedutíveis', 4, 1)"));
    db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
                                  "CLASSIFICACAO, DESCRICAO, GRUPO_CONTAS, ATIVA, SEQUENCIAL_PAI) VALUES (880001, 1, 77, "
                                  "'3.3.1.09', 'Multas Fiscais', 4, 1, 880000)"));
    // The date falls inside the 2023 closings that the callers create, so the movement belongs to
    // their annual period.
    db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.LANCAMENTO_CONTABIL (ID_LANCAMENTO_CONTABIL, CODIGO_EMPRESA, DATA, "
                                  "ORIGEM, DOCUMENTO) VALUES (880010, 1, '2023-05-10', 1, 'NF 12')"));
    // The amount is a debit in cents: 123456 is later expected in the account search as 1234.56.
    db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.ITEM_LANCAMENTO_CONTABIL (ID_ITEM_LANCAMENTO, ID_LANCAMENTO_CONTABIL, "
                                  "CODIGO_CONTA_CONTABIL, VALOR, TIPO) VALUES (880020, 880010, 880001, %1, 'D')")
                       .arg(centavos));
    // The account that holds the movement is returned, not its synthetic parent.
    return 880001;
}

} // namespace

// Each test prepares a scene and its closings, then creates the scripted person before any dialog
// opens, then acts inside callbacks. Results are copied to outer variables and compared at the
// end, because a failed QVERIFY or QCOMPARE inside a lambda leaves only that lambda. Starting
// values such as -1 show that a callback never got as far as filling them.
class TstIrpjCsll : public QObject {
    Q_OBJECT
    teste::Fotografo fotografo{QStringLiteral("irpj")};

private slots:
    // An annual closing: the ledgers' periods are made when their page is first
    // reached, one page "Anual" each, and an L210 without tabs; a quarterly one
    // gets four quarter pages and four L210 tabs.
    void periodosAnualETrimestral_data()
    {
        // The column name must match the variable in QFETCH, which looks the value up by that
        // name.
        QTest::addColumn<bool>("trimestral");
        QTest::newRow("anual") << false;
        QTest::newRow("trimestral") << true;
    }
    void periodosAnualETrimestral()
    {
        QFETCH(bool, trimestral);
        teste::CenaApuracao cena;
        // The quarterly case overrides two settings of the default closing: the form of assessment
        // becomes "T" and the month field is left empty. The annual case takes the defaults as
        // they are.
        const qint64 ap = trimestral ? teste::criaApuracao(1, QDate(2023, 1, 1),
                                                           {{QStringLiteral("ECF_FORMA_APURACAO"), QStringLiteral("T")},
                                                            {QStringLiteral("ECF_MES_BAL_RED"), QVariant()}})
                                     : teste::criaApuracao(1, QDate(2023, 1, 1));
        InteracaoRoteirizada pessoa;
        QStringList paginasLalur, paginasLacs;
        int abasL210 = -1, linhasL210 = -1, linhasAnual = -1;
        teste::noDetalhe([&](TF_ApuracaoContabilDetalhe* det) {
            PaginaIrpjCsll* p = naPagina(det, 0);
            p->lalur.PGC->setCurrentWidget(p->lalur.TBS_Periodos);
            // Only visible tabs are collected, so the list holds what a person can see: one title
            // for the year, four for the quarters.
            for (int t = 0; t < 4; ++t)
                if (p->lalur.PGC_Periodos->isTabVisible(t)) paginasLalur << p->lalur.PGC_Periodos->tabText(t);
            // Index 0 is the whole year in an annual closing and the first quarter in a quarterly
            // one. Both are expected to hold the same number of lines.
            linhasAnual = p->lalur.Q_Trimestre[0]->quantidade();
            teste::Fotografo::foto(det, trimestral ? QStringLiteral("irpj-lalur-trimestral") : QStringLiteral("irpj-lalur-anual"));
            p->PgC_LALUR_LACS_L210->setCurrentWidget(p->TBS_Lacs);
            p->lacs.PGC->setCurrentWidget(p->lacs.TBS_Periodos);
            for (int t = 0; t < 4; ++t)
                if (p->lacs.PGC_Periodos->isTabVisible(t)) paginasLacs << p->lacs.PGC_Periodos->tabText(t);
            p->PgC_LALUR_LACS_L210->setCurrentWidget(p->TbS_L210);
            // An annual L210 is expected to have no tab at all, not a single one, so the count is
            // 0 while the grid still has lines.
            abasL210 = p->TbC_L210->count();
            linhasL210 = p->Q_Movimentos_L210->quantidade();
            teste::Fotografo::foto(det, trimestral ? QStringLiteral("irpj-l210-trimestral") : QStringLiteral("irpj-l210-anual"));
        });
        const QStringList trimestres{"1º Trimestre", "2º Trimestre", "3º Trimestre", "4º Trimestre"};
        QCOMPARE(paginasLalur, trimestral ? trimestres : QStringList{"Anual"});
        QCOMPARE(paginasLacs, trimestral ? trimestres : QStringList{"Anual"});
        QCOMPARE(abasL210, trimestral ? 4 : 0);
        QVERIFY(linhasL210 > 0);
        // The first period must have one line for each LALUR line type. The count has no :ap, so
        // it covers the whole table of types.
        QCOMPARE(qint64(linhasAnual),
                 umNumero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.TIPO_LANCAMENTO_LALUR"), ap));
        // The stored periods are checked apart from the tab titles, so a page with the right tabs
        // over the wrong number of periods would still fail.
        QCOMPARE(lalur::ParteA::periodos(Livro::Lacs, ap).size(), trimestral ? 4 : 1);
        QVERIFY(pessoa.textos(InteracaoRoteirizada::Tipo::Erro).isEmpty());
    }

    // A Part B account: each missing value is refused in order and the row stays
    // in the dialog; once complete it is stored with the page's tax.
    void contaParteB()
    {
        teste::CenaApuracao cena;
        const qint64 ap = teste::criaApuracao(1, QDate(2023, 1, 1));
        InteracaoRoteirizada pessoa;
        QString descricaoRfb;
        bool saldoTravado = false;
        int linhas = -1;
        teste::noDetalhe([&](TF_ApuracaoContabilDetalhe* det) {
            // The account is added from the LACS page, which is why the stored tax is expected to
            // be 'C' although no field for it is filled in.
            PaginaIrpjCsll* p = naPagina(det, 1);
            // The handler is set before B_AddM010 is clicked, since that click does not return
            // while the dialog is open.
            teste::quandoModal([&](QWidget* w) {
                auto* d = qobject_cast<lalur::TF_Lalur_IdentificacaoConta_Detalhes*>(w);
                QVERIFY(d);
                // The defaults are complete but for the codes and description.
                digita(d->DTEDT_Criacao, QString());
                // Code, description and date are all missing at this point, but only the warning
                // for the code is expected. Each later click on B_Grava comes after one more value
                // is filled in and so brings up the next warning.
                clica(d->B_Grava);
                // The code and the description are typed in lower case and expected in the table
                // as PB-01 and PROVISÕES, so the accented letter must be converted as well.
                digita(d->DBE_CodigoConta, QStringLiteral("pb-01"));
                clica(d->B_Grava);
                digita(d->DBE_Descricao, QStringLiteral("provisões"));
                clica(d->B_Grava);
                // Only the digits are typed, for 10 May 2023; the field is expected to place them
                // as day, month and year.
                digita(d->DTEDT_Criacao, QStringLiteral("10052023"));
                // Leaving the date field lets its exit handling run before the state of the
                // opening balance is read. With this date, inside the closing's own year, the
                // balance must be locked, and it is later found stored as 0.
                d->DBE_Descricao->setFocus();
                saldoTravado = !d->DBE_SaldoInicial->isEnabled() || d->DBE_SaldoInicial->isReadOnly();
                clica(d->B_Grava);
                // The code is looked up when the focus leaves the field: 7.77 gives the "not
                // found" error without any click on B_Grava. Then 3.01 is found and its
                // description fills the label.
                digita(d->DBE_CodigoPadraoParteB, QStringLiteral("7.77"));
                d->DBE_Descricao->setFocus();
                digita(d->DBE_CodigoPadraoParteB, QStringLiteral("3.01"));
                d->DBE_Descricao->setFocus();
                descricaoRfb = d->lblDescricaoRfb->text();
                teste::Fotografo::foto(d, QStringLiteral("irpj-parteb-dialogo"));
                clica(d->B_Grava);
            });
            clica(p->lacs.B_AddM010);
            // Read after the dialog has closed, so it also checks that the page's list shows the
            // new account without being reopened.
            linhas = p->lacs.Q_M010->quantidade();
            teste::Fotografo::foto(det, QStringLiteral("irpj-parteb-lista"));
        });
        // The exact list proves both the order and that each refused click gave one warning only.
        // A save that reported every missing value at once would make it longer.
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Aviso),
                 (QStringList{"Por favor, informe o Código Conta!", "Por favor, informe a Descrição!",
                              "Por favor, informe a Data de Criação!", "Por favor, informe o Código Padrão da Parte B!"}));
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Erro), QStringList{"Código não encontrado, por favor, verifique!"});
        QVERIFY(saldoTravado);
        QCOMPARE(descricaoRfb, QStringLiteral("Provisões temporariamente indedutíveis"));
        QCOMPARE(linhas, 1);
        // The row is read straight from the table, so the check does not depend on what the page
        // shows.
        db::Query q(QStringLiteral("SELECT CODIGO_CONTA, DESCRICAO, TIPO_TRIBUTO, SALDO_INICIAL, TIPO, ID_APURACAO_LALUR_TABELA_RFB "
                                   "FROM KELMA_FIS.APURACAO_LALUR_CONTAS_PARTEB WHERE ID_APURACAO_CONTABIL = :ap"));
        q.bindInteiro(QStringLiteral("ap"), ap);
        q.abre();
        QVERIFY(!q.eof());
        QCOMPARE(q.texto(0), QStringLiteral("PB-01"));
        QCOMPARE(q.texto(1), QStringLiteral("PROVISÕES"));
        QCOMPARE(q.texto(2), QStringLiteral("C"));
        QCOMPARE(q.inteiro(3), 0);
        QCOMPARE(q.texto(4), QStringLiteral("C"));
        // The table keeps the key of the RFB code, not the typed text: 3.01 must have been
        // resolved to row 5.
        QCOMPARE(q.inteiro(5), 5);
    }

    // A LALUR and a LACS line edited through their dialog: an account found by
    // the search explains the value, the line and the totals follow; the account
    // removed again takes the value back to 0. A computed line cannot be opened.
    void linhaPelaConta_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::newRow("LALUR") << 0;
        QTest::newRow("LACS") << 1;
    }
    void linhaPelaConta()
    {
        QFETCH(int, pagina);
        const QString livro = pagina == 0 ? QStringLiteral("LALUR") : QStringLiteral("LACS");
        teste::CenaApuracao cena;
        const qint64 ap = teste::criaApuracao(1, QDate(2023, 1, 1));
        // 123456 cents, or 1234.56, is the only movement, so the same figure can be followed
        // through the search, the dialog, the line and the total.
        contaComMovimento(123456);
        InteracaoRoteirizada pessoa;
        bool calculadaFechada = false;
        qint64 valorNoDialogo = -1, totalAposConta = -1, linhaAposConta = -1;
        QStringList titulos, linhasPesquisa;
        int contasAposSintetica = -1;
        int lancamentos = -1;
        teste::noDetalhe([&](TF_ApuracaoContabilDetalhe* det) {
            PaginaIrpjCsll* p = naPagina(det, pagina);
            // A reference to the page's own structure, so both ledgers run through the same steps
            // below.
            PaginaIrpjCsll::Livro& l = pagina == 0 ? p->lalur : p->lacs;
            l.PGC->setCurrentWidget(l.TBS_Periodos);
            db::Dataset* grade = l.Q_Trimestre[0];
            QVERIFY(grade->localiza(QStringLiteral("CODIGO_LANCAMENTO"), QStringLiteral("93")));
            calculadaFechada = !l.B_Mod[0]->isEnabled();
            QVERIFY(grade->localiza(QStringLiteral("CODIGO_LANCAMENTO"), QStringLiteral("7")));
            QVERIFY(l.B_Mod[0]->isEnabled());
            // Handlers are nested like the windows: this one serves the line's dialog and sets up
            // another for each search it opens, just before the click that opens it.
            teste::quandoModal([&](QWidget* w) {
                auto* d = qobject_cast<lalur::TF_Lalur_DemonstracaoLucro_Detalhes*>(w);
                QVERIFY(d);
                d->PGC_Contas->setCurrentWidget(d->TBS_M310);
                // The synthetic account, first in the list, is chosen: nothing is added.
                teste::quandoModal([&](QWidget* s) {
                    auto* pesquisa = qobject_cast<forms::TF_PesquisaGlobal5*>(s);
                    QVERIFY(pesquisa);
                    clica(pesquisa->B_OK);
                });
                clica(d->B_Add);
                // B_Add returns once the search has closed, so this count already shows the result
                // of choosing the synthetic account. It must still be 0.
                contasAposSintetica = d->Q_M310->quantidade();
                // The closed search had taken the activation. The dialog is made active again so
                // that keyboard focus works in it and in the next search.
                QApplication::setActiveWindow(d);
                teste::quandoModal([&](QWidget* s) {
                    auto* pesquisa = qobject_cast<forms::TF_PesquisaGlobal5*>(s);
                    QVERIFY(pesquisa);
                    db::Dataset* q = pesquisa->Query;
                    for (int c = 0; c < q->campos(); ++c) titulos << q->nomeCampoReal(c);
                    // The columns are found by title because their positions differ:
                    // "Classificação" is at index 2 in the LALUR search and at index 1 in the LACS
                    // one. The key is in column 0 in both, titled "ID" in one and "Conta" in the
                    // other.
                    const int classificacao = q->indiceCampo(QStringLiteral("Classificação"));
                    const int descricao = q->indiceCampo(QStringLiteral("Descrição"));
                    const int saldo = q->indiceCampo(QStringLiteral("Saldo"));
                    QVERIFY(classificacao >= 0 && descricao >= 0 && saldo >= 0);
                    // The key of a synthetic account is empty (read as 0 on some engines).
                    for (int r = 0; r < q->quantidade(); ++r)
                        linhasPesquisa << QStringLiteral("%1|%2|%3|%4")
                                              .arg(q->valorNaLinha(r, 0).toLongLong() > 0 ? q->valorNaLinha(r, 0).toString() : QString(),
                                                   q->valorNaLinha(r, classificacao).toString(),
                                                   q->valorNaLinha(r, descricao).toString())
                                              .arg(q->valorNaLinha(r, saldo).toDouble(), 0, 'f', 2);
                    teste::Fotografo::foto(pesquisa, QStringLiteral("irpj-pesquisa-conta-") + livro);
                    // The word fits only "Multas Fiscais". B_Localiza is the last click in the
                    // search, with no B_OK after it, and the account is still expected in the
                    // line.
                    digita(pesquisa->Word_Search, QStringLiteral("multas"));
                    clica(pesquisa->B_Localiza);
                });
                clica(d->B_Add);
                // The separators are removed to compare in cents: "1.234,56" becomes 123456.
                valorNoDialogo = d->DBE_Valor->text().remove(u'.').remove(u',').toLongLong();
                // The single entry behind the account's movement must be listed too.
                lancamentos = d->Q_M312->quantidade();
                teste::Fotografo::foto(d, QStringLiteral("irpj-linha-dialogo-") + livro);
                digita(d->DBM_Historico, QStringLiteral("Multas do ano"));
                clica(d->B_Grava);
            });
            clica(l.B_Mod[0]);
            linhaAposConta = valorDaLinha(livro, QStringLiteral("7"), ap);
            totalAposConta = valorDaLinha(livro, QStringLiteral("93"), ap);
            teste::Fotografo::foto(det, QStringLiteral("irpj-linha-totais-") + livro);
            // The account removed: the value goes back to 0 and the totals with it.
            QVERIFY(grade->localiza(QStringLiteral("CODIGO_LANCAMENTO"), QStringLiteral("7")));
            teste::quandoModal([&](QWidget* w) {
                auto* d = qobject_cast<lalur::TF_Lalur_DemonstracaoLucro_Detalhes*>(w);
                QVERIFY(d);
                d->PGC_Contas->setCurrentWidget(d->TBS_M310);
                // The answer is queued before the click, because the confirmation is asked while
                // B_Exclui is still being handled.
                pessoa.responde(Resposta::Sim);
                clica(d->B_Exclui);
                // No value is typed before saving, so the 0 found later comes from the removal of
                // the account alone.
                clica(d->B_Grava);
            });
            clica(l.B_Mod[0]);
        });
        QVERIFY(calculadaFechada);
        // Each ledger has its search; the synthetic account is shown above its
        // account but has no key to be chosen.
        QCOMPARE(titulos, pagina == 0 ? (QStringList{"ID", "Conta", "Classificação", "Descrição", "Saldo", "D/C"})
                                      : (QStringList{"Conta", "Classificação", "Descrição", "Saldo", "Sigla"}));
        // The description is indented by level, eight spaces for the parent and twelve for its
        // child. The synthetic account shows the sum of what is under it, here the child's
        // 1234.56.
        QCOMPARE(linhasPesquisa, (QStringList{"|3.3.1|        Despesas Indedutíveis|1234.56",
                                              "880001|3.3.1.09|            Multas Fiscais|1234.56"}));
        QCOMPARE(contasAposSintetica, 0);
        QCOMPARE(valorNoDialogo, 123456);
        QCOMPARE(lancamentos, 1);
        QCOMPARE(linhaAposConta, 123456);
        QCOMPARE(totalAposConta, 123456);
        QCOMPARE(valorDaLinha(livro, QStringLiteral("7"), ap), 0);
        QCOMPARE(valorDaLinha(livro, QStringLiteral("93"), ap), 0);
        // The count covers the whole table, which works because this scene has a single closing.
        QCOMPARE(umNumero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_%1_CONTAS").arg(livro), ap), 0);
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Confirma), QStringList{"Deseja Excluir o Registro?"});
        QVERIFY(pessoa.textos(InteracaoRoteirizada::Tipo::Erro).isEmpty());
    }

    // A line posted to a Part B account through the posting dialog, in each
    // ledger: the page lists and the dialog know only the accounts of the
    // ledger's tax, the balances count the other postings of the period (a
    // credit opening balance below zero), value and side are required, and the
    // line's value follows the posting.
    void postagemParteB_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::newRow("LALUR") << 0;
        QTest::newRow("LACS") << 1;
    }
    void postagemParteB()
    {
        QFETCH(int, pagina);
        const bool ir = pagina == 0;
        const QString livro = ir ? QStringLiteral("LALUR") : QStringLiteral("LACS");
        // The two posting tables name their account column differently, but both columns hold ids
        // from the same table of Part B accounts, where 701 and 702 are created below.
        const QString coluna = ir ? QStringLiteral("ID_APURACAO_LALUR_C_PARTEB") : QStringLiteral("ID_APURACAO_LACS_CONTAS_PARTEB");
        const QString propria = ir ? QStringLiteral("PB-IR") : QStringLiteral("PB-CS");
        // The other ledger's account really exists in the same closing, so its refusal can only
        // come from its tax and not from an unknown code.
        const QString alheia = ir ? QStringLiteral("PB-CS") : QStringLiteral("PB-IR");
        const qint64 idPropria = ir ? 701 : 702;
        teste::CenaApuracao cena;
        const qint64 ap = teste::criaApuracao(1, QDate(2023, 1, 1));
        // The periods are normally made by the page. Here they are needed earlier, because the
        // posting inserted below refers to the id of an existing line.
        lalur::ParteA::criaPeriodosQueFaltam(ap);
        // One account for each tax, 'I' and 'C', both with an opening balance of 1,000.00 on the
        // credit side.
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_LALUR_CONTAS_PARTEB (ID_LALUR_CONTAS_PARTEB, "
                                      "ID_APURACAO_CONTABIL, CODIGO_CONTA, DESCRICAO, SALDO_INICIAL, TIPO, TIPO_TRIBUTO) VALUES "
                                      "(701, %1, 'PB-IR', 'PROVISÕES', 100000, 'C', 'I'), "
                                      "(702, %1, 'PB-CS', 'BASE NEGATIVA', 100000, 'C', 'C')").arg(ap));
        const Livro l = ir ? Livro::Lalur : Livro::Lacs;
        const qint64 linha95 = lalur::ParteA::idLancamento(l, 95, lalur::ParteA::periodoDaApuracao(ap), ap);
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_%1_LANC_PARTEB (ID_APURACAO_%1_LANC_PARTEB, "
                                      "ID_APURACAO_%1, %2, VALOR, TIPO) VALUES (801, %3, %4, 30000, 'C')")
                           .arg(livro, coluna).arg(linha95).arg(idPropria));
        InteracaoRoteirizada pessoa;
        QStringList saldos, contasDaPagina, pesquisadas;
        teste::noDetalhe([&](TF_ApuracaoContabilDetalhe* det) {
            PaginaIrpjCsll* p = naPagina(det, pagina);
            PaginaIrpjCsll::Livro& pl = ir ? p->lalur : p->lacs;
            for (int r = 0; r < pl.Q_M010->quantidade(); ++r)
                contasDaPagina << pl.Q_M010->valorNaLinha(r, pl.Q_M010->indiceCampo(QStringLiteral("CODIGO_CONTA"))).toString();
            teste::Fotografo::foto(det, QStringLiteral("irpj-parteb-lista-") + livro);
            pl.PGC->setCurrentWidget(pl.TBS_Periodos);
            QVERIFY(pl.Q_Trimestre[0]->localiza(QStringLiteral("CODIGO_LANCAMENTO"), QStringLiteral("7")));
            teste::quandoModal([&](QWidget* w) {
                auto* d = qobject_cast<lalur::TF_Lalur_DemonstracaoLucro_Detalhes*>(w);
                QVERIFY(d);
                // There are three windows, one above the other: the line, the posting and the
                // account search. Each handler is set inside the one before it, ahead of the click
                // that opens its window.
                teste::quandoModal([&](QWidget* b) {
                    auto* pb = qobject_cast<lalur::TF_Detalhes_ParteB*>(b);
                    QVERIFY(pb);
                    teste::quandoModal([&](QWidget* s) {
                        auto* pesquisa = qobject_cast<forms::TF_PesquisaGlobal5*>(s);
                        QVERIFY(pesquisa);
                        for (int r = 0; r < pesquisa->Query->quantidade(); ++r)
                            pesquisadas << pesquisa->Query->valorNaLinha(r, 0).toString();
                        teste::Fotografo::foto(pesquisa, QStringLiteral("irpj-parteb-pesquisa-") + livro);
                        // The search is cancelled after its rows are read, so the account is
                        // chosen by typing its code below.
                        clica(pesquisa->B_Cancela);
                    });
                    clica(pb->B_CodPadraoParteB);
                    QApplication::setActiveWindow(pb);
                    // The other ledger's code is refused as soon as the focus leaves the field;
                    // the ledger's own code, typed next, is accepted.
                    digita(pb->edtCodigo, alheia);
                    pb->edtValorLancamento->setFocus();
                    digita(pb->edtCodigo, propria);
                    pb->edtValorLancamento->setFocus();
                    // Read before the new posting has a value. The opening credit shows as
                    // -1.000,00 and the earlier posting as 300,00; together they leave 1.300,00
                    // available on side C.
                    saldos << pb->edtSaldoInicial->text() << pb->edtLancamento->text() << pb->edtSaldoDisp->text()
                           << pb->lblIndicador->text();
                    // This save has an account but no value, so it must be refused and leave the
                    // dialog open for the lines below.
                    clica(pb->B_Grava);
                    digita(pb->edtValorLancamento, QStringLiteral("500,00"));
                    pb->cxTipoLancamento->setFocus();
                    // The second option is the debit, as the stored 'D' confirms further down.
                    pb->cxTipoLancamento->item(1)->click();
                    teste::Fotografo::foto(pb, QStringLiteral("irpj-parteb-lancamento-") + livro);
                    clica(pb->B_Grava);
                });
                clica(d->btnAdd);
                teste::Fotografo::foto(d, QStringLiteral("irpj-linha-parteb-") + livro);
                clica(d->B_Grava);
            });
            clica(pl.B_Mod[0]);
        });
        QCOMPARE(contasDaPagina, QStringList{propria});
        QCOMPARE(pesquisadas, QStringList{propria});
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Aviso),
                 (QStringList{"Código de Conta Inválido", "Obrigatório informar o valor!"}));
        QCOMPARE(saldos, (QStringList{"-1.000,00", "300,00", "1.300,00", "C"}));
        QCOMPARE(valorDaLinha(livro, QStringLiteral("7"), ap), 50000);
        QCOMPARE(valorDaLinha(livro, QStringLiteral("93"), ap), 50000);
        // Account, side and amount are matched together, so the credit of 30000 inserted at the
        // start cannot be counted by mistake.
        QCOMPARE(umNumero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_%1_LANC_PARTEB WHERE %2 = %3 "
                                         "AND TIPO = 'D' AND VALOR = 50000").arg(livro, coluna).arg(idPropria), ap),
                 1);
        QVERIFY(pessoa.textos(InteracaoRoteirizada::Tipo::Erro).isEmpty());
    }

    // The LALUR set-up copied to another open closing: a missing or closed
    // destination and the same period of the same closing are refused, a
    // destination holding values asks first, and the copy brings the line, its
    // account and the destination's totals.
    void copiaParaOutraApuracao()
    {
        teste::CenaApuracao cena;
        const qint64 origem = teste::criaApuracao(1, QDate(2023, 1, 1));
        const qint64 destino = teste::criaApuracao(1, QDate(2024, 1, 1));
        // The last argument makes the closing closed. It gets no periods, since it is used only to
        // be refused as a destination.
        const qint64 fechada = teste::criaApuracao(1, QDate(2025, 1, 1), {}, true);
        for (qint64 ap : {origem, destino}) lalur::ParteA::criaPeriodosQueFaltam(ap);
        const qint64 conta = contaComMovimento(4200);
        const lalur::Periodo ano = lalur::ParteA::periodoDaApuracao(origem);
        const qint64 linha = lalur::ParteA::idLancamentoLalur(7, ano, origem);
        db::executaSql(QStringLiteral("INSERT INTO KELMA_FIS.APURACAO_LALUR_CONTAS (ID_APURACAO_LALUR_CONTAS, ID_APURACAO_LALUR, "
                                      "CODIGO_CONTA_CONTABIL, VALOR, TIPO) VALUES (901, %1, %2, 4200, 'D')").arg(linha).arg(conta));
        // The account was inserted by SQL, so the line's value has to be brought up to date by an
        // explicit call before it is copied.
        lalur::ParteA::atualizaValorM300(linha);
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.APURACAO_LALUR SET VALOR = 5 WHERE ID_APURACAO_LALUR = %1")
                           .arg(lalur::ParteA::idLancamentoLalur(8, lalur::ParteA::periodoDaApuracao(destino), destino)));
        InteracaoRoteirizada pessoa;
        QStringList periodosDestino;
        bool periodoTravado = false;
        lalur::TF_Copiar_Parametrizacao_M300 dialogo(origem, 0);
        // The dialog already exists as a local object, so the handler ignores the widget it
        // receives. It runs once exec() below has shown the dialog.
        teste::quandoModal([&](QWidget*) {
            clica(dialogo.B_Copiar);
            // An unknown closing and then a closed one are refused when the focus leaves the
            // field; B_Copiar is not clicked for either of them.
            digita(dialogo.EDT_ApuracaoDestino, QStringLiteral("999"));
            dialogo.CMB_PeriodoDestino->setFocus();
            digita(dialogo.EDT_ApuracaoDestino, QString::number(fechada));
            dialogo.CMB_PeriodoDestino->setFocus();
            // The source itself is a valid open closing, so the field accepts it. The refusal
            // comes only at B_Copiar, where the two periods turn out to be the same.
            digita(dialogo.EDT_ApuracaoDestino, QString::number(origem));
            dialogo.CMB_PeriodoDestino->setFocus();
            clica(dialogo.B_Copiar);
            digita(dialogo.EDT_ApuracaoDestino, QString::number(destino));
            dialogo.CMB_PeriodoDestino->setFocus();
            for (int i = 0; i < dialogo.CMB_PeriodoDestino->count(); ++i) periodosDestino << dialogo.CMB_PeriodoDestino->itemText(i);
            // An annual destination offers "Ano" alone, so there is nothing to choose and the box
            // must be disabled.
            periodoTravado = !dialogo.CMB_PeriodoDestino->isEnabled();
            teste::Fotografo::foto(&dialogo, QStringLiteral("irpj-copia-dialogo"));
            // The first answer is No and must stop the copy; the second is Yes. That is why two
            // confirmations but only one success message are expected.
            pessoa.responde(Resposta::Nao);
            clica(dialogo.B_Copiar);
            pessoa.responde(Resposta::Sim);
            clica(dialogo.B_Copiar);
            // A finished copy does not end the dialog here, so it is closed explicitly to let
            // exec() return.
            dialogo.close();
        });
        dialogo.exec();
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Aviso),
                 (QStringList{"Por favor, informe a apuração de destino!",
                              "Os períodos de apuração não podem ser iguais! Por favor, verifique."}));
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Erro),
                 (QStringList{"Apuração não encontrada! Por favor, verifique.",
                              "Apuração de Destino esta Fechada! Por favor, verifique."}));
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Confirma),
                 (QStringList(2, QStringLiteral("Já possui valores informados no periodo destino, deseja prosseguir?"))));
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Informacao), QStringList{"Cópia efetuada com sucesso!"});
        QCOMPARE(periodosDestino, QStringList{"Ano"});
        QVERIFY(periodoTravado);
        // The line is looked up again with the destination's own period and id, since each closing
        // has its own set of lines.
        const qint64 linhaDestino = lalur::ParteA::idLancamentoLalur(7, lalur::ParteA::periodoDaApuracao(destino), destino);
        QCOMPARE(umNumero(QStringLiteral("SELECT VALOR FROM KELMA_FIS.APURACAO_LALUR WHERE ID_APURACAO_LALUR = %1").arg(linhaDestino), 0),
                 4200);
        QCOMPARE(umNumero(QStringLiteral("SELECT COUNT(*) FROM KELMA_FIS.APURACAO_LALUR_CONTAS WHERE ID_APURACAO_LALUR = %1")
                              .arg(linhaDestino), 0),
                 1);
        QCOMPARE(umNumero(QStringLiteral("SELECT A.VALOR FROM KELMA_FIS.APURACAO_LALUR A JOIN KELMA_FIS.TIPO_LANCAMENTO_LALUR T "
                                         "ON T.ID_TIPO_LANCAMENTO_LALUR = A.ID_TIPO_LANCAMENTO_LALUR "
                                         "WHERE A.ID_APURACAO_CONTABIL = :ap AND T.CODIGO_LANCAMENTO = '93'"), destino),
                 4200);
    }

    // Each copy button of the page, clicked on an open closing, copies its
    // ledger's period to another open closing through the copy dialog: the
    // destination gets the typed line and its computed lines follow.
    void copiaPelosBotoes_data()
    {
        // "tabela" completes the table names in the SQL. The L210 uses other codes than the
        // ledgers, so the typed and the computed line are given for each row: 71 and 98 instead of
        // 7 and 93.
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("digitada");
        QTest::addColumn<QString>("calculada");
        QTest::newRow("M300") << 0 << "LALUR" << "7" << "93";
        QTest::newRow("M350") << 1 << "LACS" << "7" << "93";
        QTest::newRow("L210") << 2 << "L210" << "71" << "98";
    }
    void copiaPelosBotoes()
    {
        QFETCH(int, pagina);
        QFETCH(QString, tabela);
        QFETCH(QString, digitada);
        QFETCH(QString, calculada);
        teste::CenaApuracao cena;
        const qint64 origem = teste::criaApuracao(1, QDate(2023, 1, 1));
        const qint64 destino = teste::criaApuracao(1, QDate(2024, 1, 1));
        // The lines must exist in advance, because the UPDATE below changes rows and does not
        // create them.
        for (qint64 ap : {origem, destino}) lalur::ParteA::criaPeriodosQueFaltam(ap);
        // Only the typed line gets a value and no total is recalculated here. The 4200 expected in
        // the destination's computed line therefore depends on the copy working out its totals.
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.APURACAO_%1 SET VALOR = 4200 WHERE ID_APURACAO_CONTABIL = %2 AND "
                                      "ID_TIPO_LANCAMENTO_%1 IN (SELECT T.ID_TIPO_LANCAMENTO_%1 FROM KELMA_FIS.TIPO_LANCAMENTO_%1 T "
                                      "WHERE T.CODIGO_LANCAMENTO = '%3')")
                           .arg(tabela).arg(origem).arg(digitada));
        InteracaoRoteirizada pessoa;
        QString origemNoDialogo;
            teste::noDetalhe([&](TF_ApuracaoContabilDetalhe* det) {
            PaginaIrpjCsll* p = naPagina(det, pagina);
            // The ledgers have one copy button for each period and index 0 is the year; the L210
            // has a single button.
            QToolButton* botao = pagina == 2 ? p->SPB_CopyL210 : (pagina == 0 ? p->lalur : p->lacs).B_Copy[0];
            // In the ledgers the button sits on the periods' tab, which must be showing for the
            // mouse click to reach it.
            if (pagina < 2) {
                PaginaIrpjCsll::Livro& l = pagina == 0 ? p->lalur : p->lacs;
                l.PGC->setCurrentWidget(l.TBS_Periodos);
            }
            QVERIFY(botao->isEnabled());
            teste::quandoModal([&](QWidget* w) {
                // The cast is to the common base dialog, so one handler serves all three copies.
                auto* d = qobject_cast<lalur::TF_Copiar_Parametrizacao*>(w);
                QVERIFY(d);
                origemNoDialogo = d->EDT_Apuracao->text();
                digita(d->EDT_ApuracaoDestino, QString::number(destino));
                d->CMB_PeriodoDestino->setFocus();
                teste::Fotografo::foto(d, QStringLiteral("irpj-copia-") + tabela);
                clica(d->B_Copiar);
                d->close();
            });
            clica(botao);
        });
        QCOMPARE(origemNoDialogo, QString::number(origem));
        QCOMPARE(pessoa.textos(InteracaoRoteirizada::Tipo::Informacao), QStringList{"Cópia efetuada com sucesso!"});
        // The destination holds no values yet, so the copy must go ahead without asking.
        QVERIFY(pessoa.textos(InteracaoRoteirizada::Tipo::Confirma).isEmpty());
        QCOMPARE(valorDaLinha(tabela, digitada, destino), 4200);
        QCOMPARE(valorDaLinha(tabela, calculada, destino), 4200);
        QVERIFY(pessoa.textos(InteracaoRoteirizada::Tipo::Erro).isEmpty());
    }

    // A line saved with its value unchanged leaves the totals alone; a typed
    // value (the line has no account nor posting) recomputes them.
    void semMudancaNaoRecalcula()
    {
        teste::CenaApuracao cena;
        const qint64 ap = teste::criaApuracao(1, QDate(2023, 1, 1));
        lalur::ParteA::criaPeriodosQueFaltam(ap);
        db::executaSql(QStringLiteral("UPDATE KELMA_FIS.APURACAO_LALUR SET VALOR = 777 WHERE ID_APURACAO_LALUR = %1")
                           .arg(lalur::ParteA::idLancamentoLalur(93, lalur::ParteA::periodoDaApuracao(ap), ap)));
        InteracaoRoteirizada pessoa;
        qint64 totalSemMudanca = -1;
        teste::noDetalhe([&](TF_ApuracaoContabilDetalhe* det) {
            PaginaIrpjCsll* p = naPagina(det, 0);
            p->lalur.PGC->setCurrentWidget(p->lalur.TBS_Periodos);
            const auto edita = [&](const QString& valor) {
                QVERIFY(p->lalur.Q_Trimestre[0]->localiza(QStringLiteral("CODIGO_LANCAMENTO"), QStringLiteral("7")));
                teste::quandoModal([&](QWidget* w) {
                    auto* d = qobject_cast<lalur::TF_Lalur_DemonstracaoLucro_Detalhes*>(w);
                    QVERIFY(d);
                    digita(d->DBM_Historico, QStringLiteral("Sem valor"));
                    if (!valor.isEmpty()) digita(d->DBE_Valor, valor);
                    // Moves the focus out of the value field, so that a typed amount is taken in
                    // before B_Grava is clicked.
                    d->DBM_Historico->setFocus();
                    clica(d->B_Grava);
                });
                clica(p->lalur.B_Mod[0]);
            };
            edita(QString());
            // The total has to be read between the two edits, because the second one overwrites
            // 777.
            totalSemMudanca = valorDaLinha(QStringLiteral("LALUR"), QStringLiteral("93"), ap);
            edita(QStringLiteral("10,00"));
        });
        QCOMPARE(totalSemMudanca, 777);
        QCOMPARE(valorDaLinha(QStringLiteral("LALUR"), QStringLiteral("7"), ap), 1000);
        // "10,00" is stored as 1000 cents, and the total is now exactly that, with nothing left of
        // 777.
        QCOMPARE(valorDaLinha(QStringLiteral("LALUR"), QStringLiteral("93"), ap), 1000);
        QVERIFY(pessoa.textos(InteracaoRoteirizada::Tipo::Erro).isEmpty());
    }

    // A typed L210 line of a quarter changes the computed lines of its quarter.
    void l210Trimestral()
    {
        teste::CenaApuracao cena;
        // The id is not kept, since this test reads its results from the page and not through SQL.
        teste::criaApuracao(1, QDate(2023, 1, 1),
                                              {{QStringLiteral("ECF_FORMA_APURACAO"), QStringLiteral("T")},
                                               {QStringLiteral("ECF_MES_BAL_RED"), QVariant()}});
        InteracaoRoteirizada pessoa;
        qint64 c98 = -1;
        teste::noDetalhe([&](TF_ApuracaoContabilDetalhe* det) {
            PaginaIrpjCsll* p = naPagina(det, 2);
            // The second quarter is used and not the first, so a change that always went to the
            // first period would be noticed.
            p->TbC_L210->setCurrentIndex(1);
            QVERIFY(p->Q_Movimentos_L210->localiza(QStringLiteral("CODIGO_LANCAMENTO"), QStringLiteral("71")));
            QVERIFY(p->edtValorL210->isEnabled() && !p->edtValorL210->isReadOnly());
            digita(p->edtValorL210, QStringLiteral("500,00"));
            p->Grid_L210->tabela()->setFocus();
            QVERIFY(p->Q_Movimentos_L210->localiza(QStringLiteral("CODIGO_LANCAMENTO"), QStringLiteral("98")));
            // The computed line is read from the dataset already on screen, without reopening the
            // page: "500,00" must appear there as 50000.
            c98 = p->Q_Movimentos_L210->valor(QStringLiteral("VALOR")).toLongLong();
            teste::Fotografo::foto(det, QStringLiteral("irpj-l210-valor"));
        });
        QCOMPARE(c98, 50000);
        QVERIFY(pessoa.textos(InteracaoRoteirizada::Tipo::Erro).isEmpty());
    }

    // A closed closing shows its ledgers and changes nothing.
    void apuracaoFechada()
    {
        teste::CenaApuracao cena;
        teste::criaApuracao(1, QDate(2023, 1, 1), {}, true);
        InteracaoRoteirizada pessoa;
        QList<bool> habilitados;
        int linhas = -1;
        teste::noDetalhe([&](TF_ApuracaoContabilDetalhe* det) {
            PaginaIrpjCsll* p = naPagina(det, 0);
            p->lalur.PGC->setCurrentWidget(p->lalur.TBS_Periodos);
            db::Dataset* grade = p->lalur.Q_Trimestre[0];
            linhas = grade->quantidade();
            grade->localiza(QStringLiteral("CODIGO_LANCAMENTO"), QStringLiteral("7"));
            for (QToolButton* b : {p->lalur.B_AddM010, p->lalur.B_ModM010, p->lalur.B_ExcluiM010, p->lalur.B_Mod[0],
                                   p->lalur.B_Copy[0], p->lalur.btnTotais, p->SPB_CopyL210})
                habilitados << b->isEnabled();
            p->PgC_LALUR_LACS_L210->setCurrentWidget(p->TbS_L210);
            // An L210 value is typed straight into the page, with no button to open it, so the
            // field must be disabled or read-only.
            habilitados << (p->edtValorL210->isEnabled() && !p->edtValorL210->isReadOnly());
        });
        QVERIFY(linhas > 0);
        // Seven buttons and the L210 field make eight entries, and each one must be false.
        QCOMPARE(habilitados, QList<bool>(8, false));
    }
};

// Creates the main function with a QApplication and runs the private slots as tests. The .moc file
// is included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstIrpjCsll)
#include "tst_irpj_csll.moc"
