/*
 * Edits one row of a dataset the caller lends, in a modal window. `NovoRegistro` and
 * `AlteraRegistro` store the dataset, put it into insert or edit state, block in `mostraModal` and
 * cancel an edit still open afterwards. Save and New first push the focused field into the row
 * with `ExecutaOnExit`, and `podeFechar` settles unsaved changes with a question. When
 * `AlteraRegistro` finds `NO_Update` set, showing the form locks its buttons, actions and grids
 * and remembers their state for `NovoRegistro` to restore. Grids also get their menu here, with a
 * key filter for shortcuts the window uses too.
 */
#include "forms/TF_DetailGrid5.h"

#include "forms/RotinasSuite.h"
#include "platform/db/Dataset.h"
#include "platform/db/Gravacao.h"
#include "platform/ui/CamposDados.h"
#include "platform/ui/GradeDados.h"
#include "platform/ui/TrataErro.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <QToolButton>

namespace forms {

namespace {

bool editando(const db::Dataset* ds)
{
    return ds && ds->editando();
}

// A key that a grid's own entry shares with an entry of the window (Insert is
// both "&Adiciona" and "&Novo") goes to the grid while it has the focus: its
// menu is the nearer one. Without this Qt finds two shortcuts and runs neither.
class TeclasDaGrade : public QObject {
public:
    // The filter is a child of the table, so it lives as long as the table whose keys it watches.
    TeclasDaGrade(QWidget* tabela, std::vector<QAction*> acoes) : QObject(tabela), tabela_(tabela), acoes_(std::move(acoes))
    {
        tabela->installEventFilter(this);
    }

protected:
    // Qt sends ShortcutOverride before it looks for a shortcut; accepting it makes the key arrive
    // as a plain KeyPress, and that second event triggers the entry. With Insert in a grid while
    // `Novo1` is enabled, the first pass only accepts and the second runs the grid's Adiciona
    // entry.
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() != QEvent::ShortcutOverride && evento->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(evento);
        // The keypad flag is dropped so that a keypad key compares equal to a shortcut stored
        // without it.
        const QKeySequence tecla(QKeyCombination(k->modifiers() & ~Qt::KeypadModifier, Qt::Key(k->key())));
        QAction* alvo = nullptr;
        for (QAction* a : acoes_)
            if (a->isEnabled() && a->shortcuts().contains(tecla)) alvo = a;
        // A key with no rival in the window is left to Qt's normal shortcut handling.
        if (!alvo || !disputada(tecla)) return false;
        if (evento->type() == QEvent::ShortcutOverride) evento->accept();
        else alvo->trigger();
        return true;
    }

private:
    // The window is looked up at each key, since the table may be placed in another one after the
    // filter is made. Disabled window actions are no rivals.
    bool disputada(const QKeySequence& tecla) const
    {
        for (const QAction* a : tabela_->window()->actions())
            if (a->isEnabled() && a->shortcuts().contains(tecla)) return true;
        return false;
    }

    QWidget* tabela_;
    std::vector<QAction*> acoes_;
};

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* pai) : TF_Global_Form5(pai)
{
    setObjectName(QStringLiteral("TF_DetailGrid5"));
    B_Novo = criaBotao(QStringLiteral("B_Novo"));
    B_Grava = criaBotao(QStringLiteral("B_Grava"));
    B_Sair = criaBotao(QStringLiteral("B_Sair"));
    Novo1 = criaAcao(QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert), B_Novo);
    Grava1 = criaAcao(QStringLiteral("Grava1"), QKeySequence(Qt::CTRL | Qt::Key_S), B_Grava);
    Sair1 = criaAcao(QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape), B_Sair);
    // The grid menu belongs to the grids a derived form gives it, not to the window.
    for (QAction** a : {&Adiciona1, &Modifica1, &Exclui1}) {
        *a = new QAction(this);
        (*a)->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    Adiciona1->setObjectName(QStringLiteral("Adiciona1"));
    Adiciona1->setShortcut(QKeySequence(Qt::Key_Insert));
    Modifica1->setObjectName(QStringLiteral("Modifica1"));
    // Qt tells the main Return key from the keypad's Enter, so both are listed.
    Modifica1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Exclui1->setObjectName(QStringLiteral("Exclui1"));
    Exclui1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    connect(Adiciona1, &QAction::triggered, this, [this] { ui::executaProtegido([this] { Adiciona1Click(); }); });
    connect(Modifica1, &QAction::triggered, this, [this] { ui::executaProtegido([this] { Modifica1Click(); }); });
    connect(Exclui1, &QAction::triggered, this, [this] { ui::executaProtegido([this] { Exclui1Click(); }); });

    connect(B_Grava, &QToolButton::clicked, this, [this] { ui::executaProtegido([this] { B_GravaClick(); }); });
    connect(B_Novo, &QToolButton::clicked, this, [this] { ui::executaProtegido([this] { B_NovoClick(); }); });
    connect(B_Sair, &QToolButton::clicked, this, [this] { close(); });
    defineEnterComoTab(true, true);
    traduz();
}

void TF_DetailGrid5::retranslateUi()
{
    TF_Global_Form5::retranslateUi();
    traduz();
}

void TF_DetailGrid5::traduz()
{
    textoBotao(B_Novo, tr("&Novo"), tr("Gravar e inserir um registro"));
    textoBotao(B_Grava, tr("&Grava"), tr("Gravar e fechar a tela"));
    textoBotao(B_Sair, tr("&Sair"), tr("Fechar a janela"));
    Novo1->setText(tr("&Novo"));
    Grava1->setText(tr("&Grava"));
    Sair1->setText(tr("&Sair"));
    Adiciona1->setText(tr("&Adiciona"));
    Modifica1->setText(tr("&Modifica"));
    Exclui1->setText(tr("&Exclui"));
    // This runs last because the grids' copies take their text from the three entries translated
    // just above.
    for (const auto& [acao, modelo] : acoesGrade_) acao->setText(modelo->text());
}

// The same three actions are added to the grid, so every grid set up this way ends in the same
// `Adiciona1Click`, `Modifica1Click` and `Exclui1Click`, which are not told which grid was used.
void TF_DetailGrid5::menuGrade(ui::GradeDados& grade)
{
    grade.tabela()->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (QAction* a : {Adiciona1, Modifica1, Exclui1}) grade.tabela()->addAction(a);
}

// Each grid gets copies of the three entries with its own handlers. The copies belong to the
// table, and `acoesGrade_` pairs each with its model so that `traduz` can renew the text.
void TF_DetailGrid5::menuGrade(ui::GradeDados& grade, std::function<void()> adiciona, std::function<void()> modifica,
                               std::function<void()> exclui)
{
    QTableView* tabela = grade.tabela();
    tabela->setContextMenuPolicy(Qt::ActionsContextMenu);
    const std::pair<QAction*, std::function<void()>> entradas[] = {
        {Adiciona1, std::move(adiciona)}, {Modifica1, std::move(modifica)}, {Exclui1, std::move(exclui)}};
    std::vector<QAction*> proprias;
    for (const auto& [modelo, acao] : entradas) {
        auto* a = new QAction(modelo->text(), tabela);
        // For a grid named `G1` the first copy is `Adiciona1_G1`. `desfazSomenteLeitura` finds
        // actions by name, so grids of one form need different names.
        a->setObjectName(modelo->objectName() + QLatin1Char('_') + grade.objectName());
        a->setShortcuts(modelo->shortcuts());
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, [acao] { ui::executaProtegido(acao); });
        tabela->addAction(a);
        acoesGrade_.emplace_back(a, modelo);
        proprias.push_back(a);
    }
    new TeclasDaGrade(tabela, std::move(proprias));
}

// The restrictions are read again at each hand-over, so a change takes effect the next time the
// form is opened.
void TF_DetailGrid5::recebe(db::Dataset& MTable)
{
    MainTable = &MTable;
    const Restricoes r = leRestricoes();
    NO_Insert = r.NO_Insert;
    NO_Update = r.NO_Update;
    NO_Delete = r.NO_Delete;
}

// Runs after the modal call returns, so the caller's dataset does not stay in insert or edit
// state. `MainTable` is a QPointer and turns null if the dataset was destroyed meanwhile.
void TF_DetailGrid5::cancelaSeEditando()
{
    if (editando(MainTable)) MainTable->cancela();
}

void TF_DetailGrid5::NovoRegistro(db::Dataset& MTable)
{
    recebe(MTable);
    // A read-only showing may have left the controls locked; a new row has to start with them as
    // they were.
    desfazSomenteLeitura();
    MainTable->insere();
    mostraModal();
    cancelaSeEditando();
}

void TF_DetailGrid5::AlteraRegistro(db::Dataset& MTable)
{
    recebe(MTable);
    showSuspenso_ = false;
    // The lock is only requested here, because `FormActivate` applies it once the form is being
    // shown.
    somenteLeituraAoAtivar_ = NO_Update;
    MainTable->edita();
    mostraModal();
    cancelaSeEditando();
}

void TF_DetailGrid5::ConsultaRegistro(db::Dataset& MTable)
{
    MainTable = &MTable;
    // The four states are kept one by one, as a derived form may have disabled some itself;
    // enabling them all afterwards would lose that.
    const bool grava = B_Grava->isEnabled(), novo = B_Novo->isEnabled();
    const bool grava1 = Grava1->isEnabled(), novo1 = Novo1->isEnabled();
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    mostraModal();
    B_Grava->setEnabled(grava);
    B_Novo->setEnabled(novo);
    Grava1->setEnabled(grava1);
    Novo1->setEnabled(novo1);
}

// `Retorno` counts only when `Pergunta` is false: with false and the default `Sim` the row is
// deleted without a question, with false and `Nao` nothing happens. The form itself is not shown.
void TF_DetailGrid5::ExcluiRegistro(db::Dataset& MTable, bool Pergunta, ui::Resposta Retorno)
{
    const ui::Resposta resposta = Pergunta ? ui::interacao().confirma(IDS_0()) : Retorno;
    if (resposta != ui::Resposta::Sim) return;
    MainTable = &MTable;
    db::excluiRegistro(MTable);
}

void TF_DetailGrid5::Grava()
{
    if (MainTable) db::gravaRegistro(*MainTable);
}

void TF_DetailGrid5::Cancela()
{
    if (MainTable) MainTable->cancelaAtualizacoes();
}

// Finishes the focused field as if the user had left it, which a click on a tool button does not
// do. The typed text goes to the row first, then the exit handler runs, so the handler sees the
// new value.
void TF_DetailGrid5::ExecutaOnExit()
{
    QWidget* foco = focusWidget();
    if (!foco) return;
    ui::CampoDados* campo = ui::CampoDados::de(foco);
    // A widget that is no data field has nothing to write, so it only loses the focus.
    if (!campo) {
        foco->clearFocus();
        return;
    }
    // The field's exit logic runs exactly once, after the typed text is in the row.
    std::function<void()> aoSair = std::move(campo->aoSair);
    // With the handler taken out of the field, the focus loss below cannot run it a second time.
    // Both the normal and the failing path put it back.
    campo->aoSair = nullptr;
    try {
        campo->gravaNoDataset();
        foco->clearFocus();
        if (aoSair) aoSair();
    } catch (...) {
        // A refused value keeps the person in the field, as leaving it by hand does.
        campo->aoSair = std::move(aoSair);
        if (foco->isEnabled() && foco->isVisible() && foco->focusPolicy() != Qt::NoFocus) foco->setFocus();
        throw;
    }
    campo->aoSair = std::move(aoSair);
    // The exit handler may have disabled or hidden the field, so the focus returns only if the
    // field can still take it.
    if (foco->isEnabled() && foco->isVisible() && foco->focusPolicy() != Qt::NoFocus) foco->setFocus();
}

// The order matters: the field's text must be in the row before it is saved. An exception from
// either step skips `close`, so the form stays open with the data.
void TF_DetailGrid5::B_GravaClick()
{
    ExecutaOnExit();
    Grava();
    close();
}

// Saves the current row and starts another in the same window. `FormShow` is called by hand
// because no show event comes, and it puts the focus back on the first field.
void TF_DetailGrid5::B_NovoClick()
{
    ExecutaOnExit();
    Grava();
    MainTable->insere();
    if (!showSuspenso_) FormShow();
}

// `FormShow` goes before `FormActivate`, which raises `showSuspenso_` in read-only mode. The first
// read-only showing therefore still runs `FormShow`, and later show events skip it.
void TF_DetailGrid5::showEvent(QShowEvent* evento)
{
    TF_Global_Form5::showEvent(evento);
    if (!showSuspenso_) ui::executaProtegido([this] { FormShow(); });
    FormActivate();
}

void TF_DetailGrid5::FormShow()
{
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus();
}

// Acts once per request, as the flag is cleared at the end. Exit's button and action are left out
// so the user can still close the form, and unnamed objects are skipped because the restore works
// by name.
void TF_DetailGrid5::FormActivate()
{
    if (!somenteLeituraAoAtivar_) return;
    showSuspenso_ = true;
    estadosSalvos_.clear();
    for (QObject* o : findChildren<QObject*>()) {
        if (o->objectName().isEmpty()) continue;
        if (auto* b = qobject_cast<QToolButton*>(o); b && b != B_Sair) {
            estadosSalvos_.push_back({b->objectName(), QStringLiteral("QToolButton"), b->isEnabled()});
            b->setEnabled(false);
        } else if (auto* a = qobject_cast<QAction*>(o); a && a != Sair1) {
            estadosSalvos_.push_back({a->objectName(), QStringLiteral("QAction"), a->isEnabled()});
            a->setEnabled(false);
        } else if (auto* g = qobject_cast<ui::GradeDados*>(o)) {
            // For a grid the saved value is its read-only flag, while for buttons and actions it
            // is the enabled flag.
            estadosSalvos_.push_back({g->objectName(), QStringLiteral("GradeDados"), g->somenteLeitura()});
            g->defineSomenteLeitura(true);
        }
    }
    somenteLeituraAoAtivar_ = false;
}

// Puts back what `FormActivate` saved, choosing the setter by the stored class name. An object
// that no longer exists is passed over, and with nothing saved only the flags are reset.
void TF_DetailGrid5::desfazSomenteLeitura()
{
    showSuspenso_ = false;
    for (const EstadoSalvo& e : estadosSalvos_) {
        if (e.classe == QStringLiteral("QToolButton")) {
            if (auto* b = findChild<QToolButton*>(e.nome)) b->setEnabled(e.valor);
        } else if (e.classe == QStringLiteral("QAction")) {
            if (auto* a = findChild<QAction*>(e.nome)) a->setEnabled(e.valor);
        } else if (auto* g = findChild<ui::GradeDados*>(e.nome)) {
            g->defineSomenteLeitura(e.valor);
        }
    }
    estadosSalvos_.clear();
    somenteLeituraAoAtivar_ = false;
}

// Under `NO_Update` no question is asked, and an edit still open is cancelled after the modal
// call. Otherwise the form closes only if the guarded block succeeds and the answer was not to
// cancel, so a false result from `executaProtegido` keeps it open.
bool TF_DetailGrid5::podeFechar()
{
    if (!MainTable || NO_Update) return true;
    bool continua = true;
    const bool ok = ui::executaProtegido([&] {
        // The text still in the focused field must reach the row first, or the check for changes
        // below would miss it.
        if (editando(MainTable)) ExecutaOnExit();
        if (!MainTable->atualizacoesPendentes() && !MainTable->registroAlterado()) return;
        switch (ui::interacao().perguntaSimNaoCancela(IDS_1())) {
        case ui::Resposta::Sim: Grava(); break;
        case ui::Resposta::Nao: Cancela(); break;
        default: continua = false; break;
        }
    });
    return ok && continua;
}

void TF_DetailGrid5::CliqueTitulo(ui::GradeDados& grade, int coluna)
{
    grade.defineOrdenavel(true, true);
    grade.CliqueTitulo(coluna);
}

} // namespace forms
