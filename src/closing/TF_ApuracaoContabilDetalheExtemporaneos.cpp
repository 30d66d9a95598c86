// The "Lançamentos Extemporâneos" page of the closing detail: journal entries of
// earlier periods attached to this closing with the reason for reporting them late.
// Each attach and detach is written at once, apart from the closing row.
#include "closing/RegrasExtemporaneos.h"
#include "closing/TF_ApuracaoContabilDetalhe.h"
#include "closing/TF_MotivoLancamentoExtemporaneo.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "platform/db/Dataset.h"
#include "platform/ui/GradeDados.h"
#include "platform/ui/Interacao.h"
#include "platform/ui/TrataErro.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace closing {

namespace {

// The search period is typed like any date of the form but belongs to no row:
// its value is read straight from what was typed (an impossible date is refused).
class DataPesquisa : public ui::DataDados {
public:
    using ui::DataDados::DataDados;
    // A value that does not convert to a date comes back as an invalid QDate and not as an
    // exception, so callers test isValid().
    QDate data() const { return valorDigitado().toDate(); }
};

// The cast is unchecked. It holds because both period fields are created as DataPesquisa in
// criaExtemporaneos; passing another kind of DataDados would be undefined behaviour.
QDate dataDe(const ui::DataDados* e) { return static_cast<const DataPesquisa*>(e)->data(); }

// A refused period date: the error box, and the focus stays in the field.
void recusa(const QString& mensagem)
{
    // The rules answer with an empty text when they accept a date, so their result can be passed
    // here directly.
    if (mensagem.isEmpty()) return;
    ui::interacao().erro(mensagem);
    // Thrown after the box was shown, as the message would otherwise never appear. Callers rely on
    // it: nothing after recusa runs for a refused date.
    throw ui::Abortado();
}

} // namespace

// Lays the page out from top to bottom: the search period, the attached entries with their
// buttons, and the items of the current entry. Both datasets are created first because the grids
// are bound to them. The layout adopts the widgets, so nothing here is deleted by hand.
void TF_ApuracaoContabilDetalhe::criaExtemporaneos()
{
    qryLancaExtemporaneo = new db::Dataset(this);
    qryLancaExtemporaneo->setObjectName(QStringLiteral("qryLancaExtemporaneo"));
    RegrasExtemporaneos::preparaLista(*qryLancaExtemporaneo);
    qryItemLancaExtemporaneo = new db::Dataset(this);
    qryItemLancaExtemporaneo->setObjectName(QStringLiteral("qryItemLancaExtemporaneo"));
    RegrasExtemporaneos::preparaItens(*qryItemLancaExtemporaneo);
    // Ties the two lists together: each move in the entries reloads the items below, so no other
    // method has to open the items.
    connect(qryLancaExtemporaneo, &db::Dataset::linhaAtualMudou, this, [this] {
        ui::executaProtegido([this] {
            const bool linha = qryLancaExtemporaneo->ativo() && !qryLancaExtemporaneo->vazio();
            // With the entries closed or empty the id passed is 0, so the items are asked for
            // again instead of staying on the entry shown before.
            RegrasExtemporaneos::abreItens(
                *qryItemLancaExtemporaneo,
                linha ? qint64(qryLancaExtemporaneo->numero(QStringLiteral("ID_LANCAMENTO_CONTABIL"))) : 0);
        });
    });

    tbsExtemporaneos->setObjectName(QStringLiteral("tbsExtemporaneos"));
    auto* v = new QVBoxLayout(tbsExtemporaneos);
    auto* periodo = new QHBoxLayout;
    // Builds one label and field pair and returns the field as DataPesquisa, the type dataDe
    // depends on. The buddy link lets a mnemonic in the label's text move the focus to the field.
    const auto data = [&](const char* nomeRotulo, const char* nome) {
        auto* rotulo = new QLabel(tbsExtemporaneos);
        rotulo->setObjectName(QLatin1String(nomeRotulo));
        auto* e = new DataPesquisa(tbsExtemporaneos);
        e->setObjectName(QLatin1String(nome));
        e->setMaximumWidth(110);
        rotulo->setBuddy(e);
        periodo->addWidget(rotulo);
        periodo->addWidget(e);
        return e;
    };
    edtDataIniExtemporaneo = data("lblDataIniExtemporaneo", "edtDataIniExtemporaneo");
    edtDataFimExtemporaneo = data("lblDataFimExtemporaneo", "edtDataFimExtemporaneo");
    // Each field checks itself when it is left. The start is compared with the closing's start
    // alone, while the check of the end also reads the start field.
    edtDataIniExtemporaneo->aoSair = [this] { edtDataIniExtemporaneoExit(); };
    edtDataFimExtemporaneo->aoSair = [this] { edtDataFimExtemporaneoExit(); };
    periodo->addStretch(1);
    v->addLayout(periodo);

    const auto grade = [this](QWidget* pai, const char* nome, db::Dataset* ds) {
        auto* g = new ui::GradeDados(pai);
        g->setObjectName(QLatin1String(nome));
        g->defineDataset(ds);
        g->defineOrdenavel(false);
        return g;
    };
    auto* lancamentos = new QGroupBox(tbsExtemporaneos);
    lancamentos->setObjectName(QStringLiteral("gpbLancaExtemporaneo"));
    auto* h = new QHBoxLayout(lancamentos);
    grdLancaExtemporaneo = grade(lancamentos, "grdLancaExtemporaneo", qryLancaExtemporaneo);
    h->addWidget(grdLancaExtemporaneo, 1);
    auto* botoes = new QVBoxLayout;
    // The method pointer is copied into the connected lambda, which lives on after this method has
    // returned.
    const auto botao = [&](const char* nome, void (TF_ApuracaoContabilDetalhe::*clique)()) {
        auto* b = new QToolButton(lancamentos);
        b->setObjectName(QLatin1String(nome));
        connect(b, &QToolButton::clicked, this, [this, clique] { ui::executaProtegido([this, clique] { (this->*clique)(); }); });
        botoes->addWidget(b);
        return b;
    };
    B_InserirLancaExtemporaneo = botao("B_InserirLancaExtemporaneo", &TF_ApuracaoContabilDetalhe::B_InserirLancaExtemporaneoClick);
    B_ExcluirLancaExtemporaneo = botao("B_ExcluirLancaExtemporaneo", &TF_ApuracaoContabilDetalhe::B_ExcluirLancaExtemporaneoClick);
    botoes->addStretch(1);
    h->addLayout(botoes);
    // Stretch 3 here against 2 for the items below divides the height: of 500 pixels the entries
    // get about 300 and the items about 200.
    v->addWidget(lancamentos, 3);
    // Insert and Ctrl+Del in the list attach and detach; an entry has nothing to change.
    menuGrade(*grdLancaExtemporaneo, [this] { B_InserirLancaExtemporaneoClick(); }, [] {},
              [this] { B_ExcluirLancaExtemporaneoClick(); });
    // The modify entry is switched off in two ways: disabling it stops its shortcut, hiding it
    // takes it out of the menu. The empty function passed above means it would do nothing anyway.
    for (QAction* a : grdLancaExtemporaneo->tabela()->actions())
        if (a->objectName().startsWith(QLatin1String("Modifica1"))) {
            a->setEnabled(false);
            a->setVisible(false);
        }

    auto* itens = new QGroupBox(tbsExtemporaneos);
    itens->setObjectName(QStringLiteral("gpbItemLancaExtemporaneo"));
    // Unlike the entries, the items get neither buttons nor a menu here: they only show what
    // belongs to the entry selected above.
    grdItemLancaExtemporaneo = grade(itens, "grdItemLancaExtemporaneo", qryItemLancaExtemporaneo);
    (new QVBoxLayout(itens))->addWidget(grdItemLancaExtemporaneo);
    v->addWidget(itens, 2);
}

void TF_ApuracaoContabilDetalhe::traduzExtemporaneos()
{
    // Looks the labels and boxes up by object name. These must equal the names set in
    // criaExtemporaneos, as the result is used without a test for null.
    findChild<QLabel*>(QStringLiteral("lblDataIniExtemporaneo"))->setText(tr("Data Inicial"));
    findChild<QLabel*>(QStringLiteral("lblDataFimExtemporaneo"))->setText(tr("Data Final"));
    findChild<QGroupBox*>(QStringLiteral("gpbLancaExtemporaneo"))->setTitle(tr("Lançamentos Contabeis"));
    findChild<QGroupBox*>(QStringLiteral("gpbItemLancaExtemporaneo"))->setTitle(tr("Itens do Lançamento"));
    B_InserirLancaExtemporaneo->setText(tr("Inserir"));
    B_InserirLancaExtemporaneo->setToolTip(tr("Inserir lançamento extemporâneo"));
    B_ExcluirLancaExtemporaneo->setText(tr("Excluir"));
    B_ExcluirLancaExtemporaneo->setToolTip(tr("Excluir lançamento extemporâneo"));

    // Turns pairs of field and title into grid columns, for both grids. The order of the pairs is
    // the order on the screen.
    const auto colunas = [](std::initializer_list<std::pair<const char*, QString>> lista) {
        std::vector<db::DatasetModel::Coluna> c;
        for (const auto& [campo, titulo] : lista) {
            db::DatasetModel::Coluna col;
            col.campo = QLatin1String(campo);
            col.titulo = titulo;
            // The amount is recognised by its field name, so VALOR is right-aligned and marked as
            // an amount in both grids, while the other columns keep their defaults.
            if (col.campo == QLatin1String("VALOR")) {
                col.montante = true;
                col.alinhamento = Qt::AlignRight | Qt::AlignVCenter;
            }
            c.push_back(std::move(col));
        }
        return c;
    };
    grdLancaExtemporaneo->defineColunas(colunas({{"DATA", tr("Data")},
                                                 {"ORIGEM", tr("O")},
                                                 {"SEQUENCIA", tr("Sequencia")},
                                                 {"HISTORICO", tr("Histórico")},
                                                 {"DESCRICAO", tr("Descrição")},
                                                 {"DOCUMENTO", tr("Documento")},
                                                 {"COMPLEMENTO", tr("Complemento")},
                                                 {"VALOR", tr("Valor")},
                                                 {"MOTIVO", tr("Motivo")}}));
    grdItemLancaExtemporaneo->defineColunas(colunas({{"TIPO", tr("Tipo")},
                                                     {"FILIAL", tr("Filial")},
                                                     {"CODIGO_OBJETO_CUSTO", tr("Objeto de Custo")},
                                                     {"CONTA", tr("Conta")},
                                                     {"DESCRICAO_CONTA", tr("Descrição")},
                                                     {"ORIGEM_ANALITICA", tr("O. Analítica")},
                                                     {"CODIGO_ANALITICO", tr("Código Analítico")},
                                                     {"VALOR", tr("Valor")}}));
}

// Empties the search period before the list is loaded. AbreExtemporaneos alone leaves the period
// as typed, so several entries can be attached one after another from the same search period.
void TF_ApuracaoContabilDetalhe::MostraExtemporaneos()
{
    edtDataIniExtemporaneo->clear();
    edtDataFimExtemporaneo->clear();
    AbreExtemporaneos();
}

void TF_ApuracaoContabilDetalhe::AbreExtemporaneos()
{
    RegrasExtemporaneos::abreLista(*qryLancaExtemporaneo, qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))));
}

void TF_ApuracaoContabilDetalhe::edtDataIniExtemporaneoExit()
{
    recusa(RegrasExtemporaneos::recusaInicio(dataDe(edtDataIniExtemporaneo), ds_.data(QStringLiteral("DATA_INICIAL"))));
}

void TF_ApuracaoContabilDetalhe::edtDataFimExtemporaneoExit()
{
    // The start date is passed too, as the end is judged against both it and the closing's start.
    // It may be invalid here if the start field was left empty.
    recusa(RegrasExtemporaneos::recusaFim(dataDe(edtDataIniExtemporaneo), dataDe(edtDataFimExtemporaneo),
                                          ds_.data(QStringLiteral("DATA_INICIAL"))));
}

// Nothing is written until every step has passed: closing still open, both dates present, dates
// accepted, entry chosen and reason confirmed. Leaving at an earlier point changes neither the
// closing nor the list.
void TF_ApuracaoContabilDetalhe::B_InserirLancaExtemporaneoClick()
{
    if (ApuracaoFechada(qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))))) return;
    const QDate inicio = dataDe(edtDataIniExtemporaneo);
    const QDate fim = dataDe(edtDataFimExtemporaneo);
    // One missing date is enough to stop: a start without an end gets the notice and the search
    // does not open.
    if (!inicio.isValid() || !fim.isValid()) {
        ui::interacao().aviso(RegrasExtemporaneos::avisoPeriodoIncompleto());
        return;
    }
    // A date refused on leaving its field stays as typed: the rules are checked again here, as
    // an entry of the closing's own period would be journaled in it twice.
    const QDate inicioApuracao = ds_.data(QStringLiteral("DATA_INICIAL"));
    // Both rules are evaluated before the loop starts, but only the first refusal is shown. If
    // both dates are wrong, the user sees the message about the start and then has to try again.
    for (const QString& recusada : {RegrasExtemporaneos::recusaInicio(inicio, inicioApuracao),
                                    RegrasExtemporaneos::recusaFim(inicio, fim, inicioApuracao)})
        if (!recusada.isEmpty()) {
            ui::interacao().erro(recusada);
            return;
        }
    forms::TF_PesquisaGlobal5 pesquisa(this);
    const QVariant escolhido =
        pesquisa.Open(RegrasExtemporaneos::sqlPesquisa(), 1, 2, 3, forms::pgWordSearch, {},
                      RegrasExtemporaneos::parametrosPesquisa(inicio, fim, qint64(ds_.numero(QStringLiteral("CODIGO_EMPRESA")))));
    // Null means that no entry was chosen in the search, so the reason is not asked for.
    if (escolhido.isNull()) return;
    TF_MotivoLancamentoExtemporaneo motivo(this);
    if (motivo.exec() != QDialog::Accepted) return;
    // The chosen key arrives as a QVariant and passes through a double, which holds whole numbers
    // exactly up to 2^53.
    InsereLancamentoExtemporaneo(motivo.Memo1->toPlainText(), qint64(escolhido.toDouble()));
}

// Attaches one entry to the closing and reloads the list in either outcome. Only a closing still
// being inserted is written first; one merely being edited already has its row in the database, so
// its pending changes stay unwritten.
void TF_ApuracaoContabilDetalhe::InsereLancamentoExtemporaneo(const QString& motivo, qint64 idLancamentoContabil)
{
    // The entry hangs on a closing the database holds: a new one is written first.
    if (ds_.estado() == db::EstadoDataset::Insercao) {
        ExecutaOnExit();
        Grava();
        // Returns the closing to editing after the write. Its number is read from ds_ only below,
        // once the row exists.
        ds_.edita();
    }
    try {
        RegrasExtemporaneos::InsereLancamentoExtemporaneo(qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))),
                                                          idLancamentoContabil, motivo);
    } catch (...) {
        // The list shows what the database holds, whatever became of this one.
        AbreExtemporaneos();
        // Passes the original exception on to the caller after the reload, so the failure is still
        // reported.
        throw;
    }
    AbreExtemporaneos();
}

void TF_ApuracaoContabilDetalhe::B_ExcluirLancaExtemporaneoClick()
{
    if (ApuracaoFechada(qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))))) return;
    if (!qryLancaExtemporaneo->ativo() || qryLancaExtemporaneo->vazio()) return;
    // Any answer other than Sim leaves the entry attached.
    if (ui::interacao().confirma(RegrasExtemporaneos::perguntaExclusao()) != ui::Resposta::Sim) return;
    // Receives the list itself and not a key, so it acts on the entry the list stands on. No
    // reload follows here, unlike after an insert.
    RegrasExtemporaneos::exclui(*qryLancaExtemporaneo);
}

} // namespace closing
