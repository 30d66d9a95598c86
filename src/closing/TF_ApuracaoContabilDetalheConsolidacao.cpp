// The "Consolidação" page of the closing detail: whether the closing keeps a
// consolidated bookkeeping, its consolidated companies (each edited in its
// dialog) and its chart with the mapping of every account onto the other
// companies' charts (edited per account in the chart dialog). Every change is
// written at once, apart from the closing row.
#include "closing/RegrasConsolidacao.h"
#include "closing/TF_ApuracaoContabil.h"
#include "closing/TF_ApuracaoContabilDetalhe.h"
#include "closing/TF_ApuracaoContabilEmpresaConsolidada.h"
#include "closing/TF_ApuracaoContabilPlanoContasConsolidado.h"
#include "platform/db/Dataset.h"
#include "platform/suite/Rotinas.h"
#include "platform/ui/GradeDados.h"
#include "platform/ui/TrataErro.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace closing {

namespace {

// Builds the page in code, fills it from the closing row in ds_ and leads buttons, menus and
// double-clicks to one set of click methods. criaConsolidacao must run before traduzConsolidacao,
// which labels the widgets made there and installs the delegate of the mapping column.
// CarregaConsolidacao opens both lists for a consolidated closing and closes them otherwise, then
// lets AjustaBotoesConsolidacao decide what can be clicked. Inserting or deleting a company and
// editing a mapping end in reabrePlanoConsolidado, which reads the chart again and goes back to
// the account it stood on.
const QString MAPEAMENTO = QStringLiteral("MAPEAMENTO");

// An account mapped for fewer companies than are consolidated is shown in red bold.
class DelegadoMapeamento : public QStyledItemDelegate {
public:
    DelegadoMapeamento(db::Dataset* plano, QObject* pai) : QStyledItemDelegate(pai), plano_(plano) {}

    // Reads the given row and not the current record, so painting does not move the dataset. The
    // row number of the view serves directly as record number, so the grid must show the records
    // in dataset order. A missing SITUACAO field or a row past the end counts as complete: with 5
    // records, row 5 answers false.
    bool incompleta(int linha) const
    {
        const int c = plano_->indiceCampo(QStringLiteral("SITUACAO"));
        return c >= 0 && linha < plano_->quantidade() && plano_->valorNaLinha(linha, c).toString() == QLatin1String("I");
    }

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override
    {
        // The base call copies the model's own font and colours into the option, so it has to come
        // before the changes below or it could overwrite them.
        QStyledItemDelegate::initStyleOption(opcao, indice);
        const bool i = incompleta(indice.row());
        opcao->font.setBold(i);
        const QColor cor = i ? QColor(Qt::red) : QColor(Qt::black);
        opcao->palette.setColor(QPalette::Text, cor);
        // Selected cells are drawn with HighlightedText, so an incomplete account stays red while
        // selected; a complete one keeps the palette's colour.
        opcao->palette.setColor(QPalette::HighlightedText, i ? cor : opcao->palette.color(QPalette::HighlightedText));
    }

private:
    // Borrowed, not owned: the form is the parent of the dataset.
    db::Dataset* plano_;
};

// Expects a value that is already in percent and does not multiply by 100: 12.5 becomes "12,50%".
// The Brazilian format is fixed, whatever the system's locale. Null gives an empty text, so a
// missing percentage does not look like "0,00%".
QString percentual(const QVariant& v)
{
    if (v.isNull()) return {};
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.toDouble(), 'f', 2) + QLatin1Char('%');
}

db::DatasetModel::Coluna coluna(const QString& campo, const QString& titulo,
                                std::function<QString(const QVariant&)> formata = {}, bool montante = false)
{
    db::DatasetModel::Coluna c;
    c.campo = campo;
    c.titulo = titulo;
    c.formata = std::move(formata);
    c.montante = montante;
    // Tests c.formata because the parameter was moved from above and no longer has a reliable
    // value. PARTICIPACAO, which brings a formatter but is no amount, is right-aligned by this
    // test too.
    if (montante || c.formata) c.alinhamento = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

} // namespace

void TF_ApuracaoContabilDetalhe::criaConsolidacao()
{
    Q_EmpresaConsolidada = new db::Dataset(this);
    Q_EmpresaConsolidada->setObjectName(QStringLiteral("Q_EmpresaConsolidada"));
    RegrasConsolidacao::preparaEmpresas(*Q_EmpresaConsolidada);
    // Two names differ by one underscore here: ds is the company list with the new row, ds_ is the
    // closing. The closing's number and period are read at the moment of the insert, not when the
    // page is built.
    Q_EmpresaConsolidada->aposInserir = [this](db::Dataset& ds) {
        RegrasConsolidacao::aplicaPadroesEmpresa(ds, qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))),
                                                 ds_.data(QStringLiteral("DATA_INICIAL")),
                                                 ds_.data(QStringLiteral("DATA_FINAL")));
    };
    // The period is read again at each write, so a company is checked against the closing's dates
    // as they stand then, even if they changed after the row was inserted.
    Q_EmpresaConsolidada->antesDeGravar = [this](db::Dataset& ds) {
        executaRegraConsolidacao([&] {
            RegrasConsolidacao::antesDeGravarEmpresa(ds, ds_.data(QStringLiteral("DATA_INICIAL")),
                                                     ds_.data(QStringLiteral("DATA_FINAL")));
        });
    };
    Q_PlanoContasConsolidado = new db::Dataset(this);
    Q_PlanoContasConsolidado->setObjectName(QStringLiteral("Q_PlanoContasConsolidado"));
    RegrasConsolidacao::preparaPlano(*Q_PlanoContasConsolidado);
    // Whether an account can be mapped depends on the account, so the chart's button is judged
    // again on every move to another row.
    connect(Q_PlanoContasConsolidado, &db::Dataset::linhaAtualMudou, this, [this] { AjustaBotoesConsolidacao(); });

    auto* v = new QVBoxLayout(tbsConsolidacao);
    // consolidada() accepts exactly 1 as consolidated, so the values given here have to stay in
    // step with it.
    DBCheckBox1 = new ui::CheckDados(QString(), tbsConsolidacao, 1, 0);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox1->vincula(&ds_, QStringLiteral("ESCRITURACAO_CONSOLIDADA"));
    // Runs after the box's own handler put the value in the row.
    connect(DBCheckBox1, &QCheckBox::clicked, this, [this] { ui::executaProtegido([this] { DBCheckBox1Click(); }); });
    v->addWidget(DBCheckBox1);

    // Makes a titled box with a button bar above its grid and returns both, as the buttons are
    // added by the caller. Both boxes get stretch 1 and so share the spare height equally.
    const auto grupo = [&](const char* nome, const char* grade, db::Dataset* lista) {
        auto* g = new QGroupBox(tbsConsolidacao);
        g->setObjectName(QLatin1String(nome));
        auto* gv = new QVBoxLayout(g);
        auto* barra = new QHBoxLayout;
        gv->addLayout(barra);
        auto* gr = new ui::GradeDados(g);
        gr->setObjectName(QLatin1String(grade));
        gr->defineDataset(lista);
        gr->defineOrdenavel(false);
        gr->setMinimumHeight(120);
        gv->addWidget(gr, 1);
        v->addWidget(g, 1);
        return std::pair{gr, barra};
    };
    // The connected lambda outlives this method, so it copies clique instead of referring to it.
    // The click runs inside executaProtegido because Qt does not support exceptions that leave a
    // slot.
    const auto botao = [&](QHBoxLayout* barra, const char* nome, void (TF_ApuracaoContabilDetalhe::*clique)()) {
        auto* b = new QToolButton(tbsConsolidacao);
        b->setObjectName(QLatin1String(nome));
        connect(b, &QToolButton::clicked, this, [this, clique] { ui::executaProtegido([this, clique] { (this->*clique)(); }); });
        barra->addWidget(b);
        return b;
    };
    auto [ge, barraE] = grupo("GpB_EmpresasConsolidadas", "grdEmpresaConsolidada", Q_EmpresaConsolidada);
    grdEmpresaConsolidada = ge;
    B_InserirEmpConsolidada = botao(barraE, "B_InserirEmpConsolidada", &TF_ApuracaoContabilDetalhe::B_InserirEmpConsolidadaClick);
    B_AlterarEmpConsolidada = botao(barraE, "B_AlterarEmpConsolidada", &TF_ApuracaoContabilDetalhe::B_AlterarEmpConsolidadaClick);
    B_ExcluirEmpConsolidada = botao(barraE, "B_ExcluirEmpConsolidada", &TF_ApuracaoContabilDetalhe::B_ExcluirEmpConsolidadaClick);
    // The stretch has to follow the buttons: it takes the spare width and keeps them together at
    // the left.
    barraE->addStretch(1);
    auto [gp, barraP] = grupo("GpB_PlanoContasConsolidado", "grdPlanoContasConsolidado", Q_PlanoContasConsolidado);
    grdPlanoContasConsolidado = gp;
    B_AlterarPlanoContas = botao(barraP, "B_AlterarPlanoContas", &TF_ApuracaoContabilDetalhe::B_AlterarPlanoContasClick);
    barraP->addStretch(1);

    // Menu entries call the same methods as the buttons and therefore pass the same checks. The
    // chart gets empty functions for insert and delete, whose entries are taken out below.
    menuGrade(*grdEmpresaConsolidada, [this] { B_InserirEmpConsolidadaClick(); }, [this] { B_AlterarEmpConsolidadaClick(); },
              [this] { B_ExcluirEmpConsolidadaClick(); });
    menuGrade(*grdPlanoContasConsolidado, [] {}, [this] { B_AlterarPlanoContasClick(); }, [] {});
    // Kept so that AjustaBotoesConsolidacao can switch the menu entries together with the buttons.
    for (QAction* a : grdEmpresaConsolidada->tabela()->actions()) menuConsolidacao_.push_back(a);
    // The chart is only changed per account: its menu keeps "&Modifica" alone.
    for (QAction* a : grdPlanoContasConsolidado->tabela()->actions()) {
        if (a->objectName().startsWith(QLatin1String("Modifica1"))) {
            menuConsolidacao_.push_back(a);
        } else {
            // removeAction only detaches the action and does not delete it, so it is disabled as
            // well. The loop runs over the list returned by actions(), which is a copy, so
            // removing entries does not disturb it.
            a->setEnabled(false);
            grdPlanoContasConsolidado->tabela()->removeAction(a);
        }
    }
    connect(grdEmpresaConsolidada, &ui::GradeDados::duploClique, this,
            [this] { ui::executaProtegido([this] { B_AlterarEmpConsolidadaClick(); }); });
    connect(grdPlanoContasConsolidado, &ui::GradeDados::duploClique, this,
            [this] { ui::executaProtegido([this] { B_AlterarPlanoContasClick(); }); });
    // Both dialogs are made once and reused for every edit. The company dialog receives its
    // dataset here, the chart dialog on each call of Mostra.
    F_ApuracaoContabilEmpresaConsolidada = std::make_unique<TF_ApuracaoContabilEmpresaConsolidada>(*Q_EmpresaConsolidada);
    F_ApuracaoContabilPlanoContasConsolidado = std::make_unique<TF_ApuracaoContabilPlanoContasConsolidado>();
}

void TF_ApuracaoContabilDetalhe::traduzConsolidacao()
{
    DBCheckBox1->setText(tr("Possui Escrituração Consolidada"));
    // The boxes are found by object name, so these names must equal those passed to grupo; a
    // mismatch would give a null pointer that is used at once.
    findChild<QGroupBox*>(QStringLiteral("GpB_EmpresasConsolidadas"))->setTitle(tr("Empresas Consolidadas"));
    findChild<QGroupBox*>(QStringLiteral("GpB_PlanoContasConsolidado"))->setTitle(tr("Plano de Contas Consolidado"));
    const auto rotula = [](QToolButton* b, const QString& texto, const QString& dica) {
        b->setText(texto);
        b->setToolTip(dica);
    };
    rotula(B_InserirEmpConsolidada, tr("Inserir"), tr("Inserir Empresa Consolidada"));
    rotula(B_AlterarEmpConsolidada, tr("Alterar"), tr("Alterar Empresa Consolidada"));
    rotula(B_ExcluirEmpConsolidada, tr("Excluir"), tr("Excluir Empresa Consolidada"));
    rotula(B_AlterarPlanoContas, tr("Alterar"), tr("Alterar Plano de Contas"));
    grdEmpresaConsolidada->defineColunas(
        {coluna(QStringLiteral("CODIGO_EMPRESA"), tr("Código")), coluna(QStringLiteral("RAZAO_SOCIAL"), tr("Razão Social")),
         coluna(QStringLiteral("CGC"), tr("CNPJ")), coluna(QStringLiteral("PARTICIPACAO"), tr("Participação"), percentual),
         coluna(QStringLiteral("DATA_INICIAL"), tr("Data Inicial")), coluna(QStringLiteral("DATA_FINAL"), tr("Data Final")),
         coluna(QStringLiteral("PERCENTUAL_CONSOLIDACAO"), tr("Consolidação"), percentual)});
    // Two header lines stand for the band "Eliminado" over its two columns.
    const QString eliminado = tr("Eliminado") + QLatin1Char('\n');
    grdPlanoContasConsolidado->defineColunas(
        {coluna(QStringLiteral("CONTA"), tr("Código")), coluna(QStringLiteral("CLASSIFICACAO"), tr("Classificação")),
         coluna(QStringLiteral("DESCRICAO_CONTA"), tr("Descrição Conta")), coluna(MAPEAMENTO, tr("Mapeamento")),
         coluna(QStringLiteral("ELIMINADO_C"), eliminado + tr("Crédito"), {}, true),
         coluna(QStringLiteral("ELIMINADO_D"), eliminado + tr("Débito"), {}, true)});
    // Column 3 is MAPEAMENTO, counted from 0 after CONTA, CLASSIFICACAO and DESCRICAO_CONTA. If
    // the columns are reordered, this number and the one in MapeamentoIncompleto must follow. The
    // view does not own its delegates, hence the grid as parent.
    grdPlanoContasConsolidado->tabela()->setItemDelegateForColumn(
        3, new DelegadoMapeamento(Q_PlanoContasConsolidado, grdPlanoContasConsolidado));
}

// Asks the installed delegate, so the answer is the very test that colours the cell. Before
// traduzConsolidacao has installed one, the cast gives null and the result is false.
bool TF_ApuracaoContabilDetalhe::MapeamentoIncompleto(int linha) const
{
    auto* d = dynamic_cast<DelegadoMapeamento*>(grdPlanoContasConsolidado->tabela()->itemDelegateForColumn(3));
    return d && d->incompleta(linha);
}

// Tests that the closing is open before its field is read; a value other than 1 counts as not
// consolidated.
bool TF_ApuracaoContabilDetalhe::consolidada() const
{
    return ds_.ativo() && ds_.numero(QStringLiteral("ESCRITURACAO_CONSOLIDADA")) == 1;
}

void TF_ApuracaoContabilDetalhe::CarregaConsolidacao()
{
    if (!consolidada()) {
        Q_EmpresaConsolidada->fecha();
        Q_PlanoContasConsolidado->fecha();
    } else {
        const qint64 id = qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL")));
        RegrasConsolidacao::abreEmpresas(*Q_EmpresaConsolidada, id);
        RegrasConsolidacao::abrePlano(*Q_PlanoContasConsolidado, id, qint64(ds_.numero(QStringLiteral("CODIGO_EMPRESA"))));
    }
    // Comes after the lists are opened or closed, because the buttons depend on the company list
    // being open and on the current account.
    AjustaBotoesConsolidacao();
}

void TF_ApuracaoContabilDetalhe::AjustaBotoesConsolidacao()
{
    // All four conditions must hold. With apFechada true, for example, everything below is
    // disabled even if the closing is consolidated and its lists are open.
    const bool ativo = consolidada() && !apFechada && DBCheckBox1->isEnabled() && Q_EmpresaConsolidada->ativo();
    for (QToolButton* b : {B_InserirEmpConsolidada, B_AlterarEmpConsolidada, B_ExcluirEmpConsolidada}) b->setEnabled(ativo);
    for (QAction* a : menuConsolidacao_) a->setEnabled(ativo);
    // Only the button also asks whether the current account can be mapped; the menu entry follows
    // ativo alone. B_AlterarPlanoContasClick tests the button, so on an account that cannot be
    // mapped the menu entry does nothing.
    B_AlterarPlanoContas->setEnabled(ativo && RegrasConsolidacao::contaMapeavel(*Q_PlanoContasConsolidado));
}

void TF_ApuracaoContabilDetalhe::DBCheckBox1Click()
{
    // Ignores clicks triggered by code while the form is not shown.
    if (!isVisible()) return;
    // The consolidation rows hang on the closing as the database holds it.
    if (editando()) {
        Grava();
        // Puts the row back into editing after the write, so the user can go on changing the
        // closing.
        ds_.edita();
    }
    // Runs only when the box was just checked, and before CarregaConsolidacao, so that the lists
    // opened there already include what this call wrote.
    if (consolidada())
        suite::Rotinas::geraEmpresaConsolidada(qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))),
                                               qint64(ds_.numero(QStringLiteral("CODIGO_EMPRESA"))),
                                               ds_.data(QStringLiteral("DATA_INICIAL")),
                                               ds_.data(QStringLiteral("DATA_FINAL")));
    // Unchecked, the lists close and their rows stay in the database.
    CarregaConsolidacao();
}

void TF_ApuracaoContabilDetalhe::reabrePlanoConsolidado()
{
    // Remembers the account by its code, as a row number could point to another account after the
    // reopening. A closed or empty chart leaves it null, and no search follows.
    const QVariant conta = Q_PlanoContasConsolidado->ativo() && !Q_PlanoContasConsolidado->vazio()
                               ? Q_PlanoContasConsolidado->valor(QStringLiteral("CODIGO_CONTA_CONTABIL"))
                               : QVariant();
    RegrasConsolidacao::abrePlano(*Q_PlanoContasConsolidado, qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))),
                                  qint64(ds_.numero(QStringLiteral("CODIGO_EMPRESA"))));
    if (!conta.isNull()) Q_PlanoContasConsolidado->localiza(QStringLiteral("CODIGO_CONTA_CONTABIL"), conta);
    AjustaBotoesConsolidacao();
}

void TF_ApuracaoContabilDetalhe::B_InserirEmpConsolidadaClick()
{
    // Menu and double-click get here without passing through the button, so its state is tested
    // again in each click method.
    if (!B_InserirEmpConsolidada->isEnabled()) return;
    F_ApuracaoContabilEmpresaConsolidada->NovoRegistro(*Q_EmpresaConsolidada);
    // The number of companies decides which accounts lack a mapping.
    reabrePlanoConsolidado();
}

void TF_ApuracaoContabilDetalhe::B_AlterarEmpConsolidadaClick()
{
    if (!B_AlterarEmpConsolidada->isEnabled() || Q_EmpresaConsolidada->vazio()) return;
    // The chart is not reopened here, as editing a company leaves the number of companies
    // unchanged.
    F_ApuracaoContabilEmpresaConsolidada->AlteraRegistro(*Q_EmpresaConsolidada);
}

void TF_ApuracaoContabilDetalhe::B_ExcluirEmpConsolidadaClick()
{
    if (!B_ExcluirEmpConsolidada->isEnabled() || Q_EmpresaConsolidada->vazio()) return;
    F_ApuracaoContabilEmpresaConsolidada->ExcluiRegistro(*Q_EmpresaConsolidada, true);
    // Runs whenever ExcluiRegistro returns, without asking whether a row was really deleted.
    reabrePlanoConsolidado();
}

void TF_ApuracaoContabilDetalhe::B_AlterarPlanoContasClick()
{
    if (!B_AlterarPlanoContas->isEnabled()) return;
    F_ApuracaoContabilPlanoContasConsolidado->Mostra(qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))),
                                                     qint64(ds_.numero(QStringLiteral("CODIGO_EMPRESA"))),
                                                     *Q_PlanoContasConsolidado);
    // The dialog may have changed the account's mapping, so the chart is read again to renew the
    // mapping column and its red marking.
    reabrePlanoConsolidado();
}

} // namespace closing
