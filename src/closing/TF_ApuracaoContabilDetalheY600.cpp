// The "Y600" page of the closing detail: the partners, holders, directors and
// councillors of the closing, listed here and edited one at a time in their dialog.
#include "closing/RegrasY600.h"
#include "closing/TF_ApuracaoContabilDetalhe.h"
#include "closing/TF_ApuracaoContabilY600.h"
#include "platform/db/Dataset.h"
#include "platform/ui/GradeDados.h"
#include "platform/ui/TrataErro.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace closing {

// Creates the partner list with its buttons, menu and dialog, and loads it when its tab is
// selected, not when the page is built. Selecting the tab first writes a closing that is being
// edited, so that the partners have a stored row to belong to, and then calls AbreY600. The three
// click methods hand Q_Y600 to the dialog, and the hooks set on that dataset fill in new rows and
// check them before each write. traduzY600 needs the widgets made by criaY600, so it has to run
// after it.
void TF_ApuracaoContabilDetalhe::criaY600()
{
    Q_Y600 = new db::Dataset(this);
    Q_Y600->setObjectName(QStringLiteral("Q_Y600"));
    RegrasY600::preparaLista(*Q_Y600);
    // ds is the partner list and ds_ the closing: each new partner takes the closing's number at
    // the moment of the insert.
    Q_Y600->aposInserir = [this](db::Dataset& ds) {
        RegrasY600::aplicaPadroes(ds, qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))));
    };
    // Unlike the hook above it captures nothing from the form: the rule is given the partner row
    // alone.
    Q_Y600->antesDeGravar = [](db::Dataset& ds) { executaRegraY600([&ds] { RegrasY600::antesDeGravar(ds); }); };

    auto* v = new QVBoxLayout(tbsY600);
    auto* barra = new QHBoxLayout;
    const auto botao = [&](const char* nome, void (TF_ApuracaoContabilDetalhe::*clique)()) {
        auto* b = new QToolButton(tbsY600);
        b->setObjectName(QLatin1String(nome));
        connect(b, &QToolButton::clicked, this, [this, clique] { ui::executaProtegido([this, clique] { (this->*clique)(); }); });
        barra->addWidget(b);
        return b;
    };
    btnAdicionarY600 = botao("btnAdicionarY600", &TF_ApuracaoContabilDetalhe::btnAdicionarY600Click);
    btnModificaY600 = botao("btnModificaY600", &TF_ApuracaoContabilDetalhe::btnModificaY600Click);
    btnExcluirY600 = botao("btnExcluirY600", &TF_ApuracaoContabilDetalhe::btnExcluirY600Click);
    barra->addStretch(1);
    v->addLayout(barra);
    grdY600 = new ui::GradeDados(tbsY600);
    grdY600->setObjectName(QStringLiteral("grdY600"));
    grdY600->defineDataset(Q_Y600);
    grdY600->defineOrdenavel(false);
    // Single cells and ranges of cells can be selected instead of whole rows. Alter and delete do
    // not look at this selection: they pass on Q_Y600, with the record it stands on.
    grdY600->tabela()->setSelectionBehavior(QAbstractItemView::SelectItems);
    grdY600->tabela()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdY600->setMinimumHeight(160);
    v->addWidget(grdY600, 1);
    menuGrade(*grdY600, [this] { btnAdicionarY600Click(); }, [this] { btnModificaY600Click(); },
              [this] { btnExcluirY600Click(); });
    connect(grdY600, &ui::GradeDados::duploClique, this, [this] { ui::executaProtegido([this] { btnModificaY600Click(); }); });
    // Connected through a lambda so that the load, which may write the closing, also runs inside
    // executaProtegido.
    connect(pagGeraisIdentificacaoAssinantes, &QTabWidget::currentChanged, this,
            [this](int p) { ui::executaProtegido([this, p] { pagGeraisIdentificacaoAssinantesChange(p); }); });
    // Made once and reused for every partner; the form owns it through the unique_ptr.
    F_ApuracaoContabilY600 = std::make_unique<TF_ApuracaoContabilY600>(*Q_Y600, registro_);
}

void TF_ApuracaoContabilDetalhe::traduzY600()
{
    const auto rotula = [](QToolButton* b, const QString& texto, const QString& dica) {
        b->setText(texto);
        b->setToolTip(dica);
    };
    rotula(btnAdicionarY600, tr("Inserir"), tr("Inserir Y600"));
    rotula(btnModificaY600, tr("Alterar"), tr("Alterar Y600"));
    rotula(btnExcluirY600, tr("Excluir"), tr("Excluir Y600"));
    const std::pair<const char*, QString> colunas[] = {{"DT_ALT_SOC", tr("Data Alteração no Quadro Societário")},
                                                       {"DT_FIM_SOC", tr("Data Fim Societário")},
                                                       {"CPF_CNPJ", tr("CPF/CNPJ")},
                                                       {"NOM_EMP", tr("Nome")},
                                                       {"QUALIF", tr("Qualificação")}};
    std::vector<db::DatasetModel::Coluna> grade;
    // The table is const, so titulo is copied into the column; only the finished column is moved
    // into the vector.
    for (const auto& [campo, titulo] : colunas) {
        db::DatasetModel::Coluna c;
        c.campo = QLatin1String(campo);
        c.titulo = titulo;
        grade.push_back(std::move(c));
    }
    grdY600->defineColunas(std::move(grade));
}

void TF_ApuracaoContabilDetalhe::AbreY600()
{
    RegrasY600::abreLista(*Q_Y600, qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))));
}

void TF_ApuracaoContabilDetalhe::pagGeraisIdentificacaoAssinantesChange(int pagina)
{
    // Compares the page itself and not its position, so the tabs can be reordered. Tab changes
    // that happen while the form is not visible are ignored, so they neither write the closing nor
    // load the list.
    if (!isVisible() || pagGeraisIdentificacaoAssinantes->widget(pagina) != tbsY600) return;
    // The partners hang on a closing the database holds: a new one is written first.
    if (editando()) {
        ExecutaOnExit();
        Grava();
        ds_.edita();
    }
    // Runs on every visit to the tab, so the list is read again each time.
    AbreY600();
}

void TF_ApuracaoContabilDetalhe::btnAdicionarY600Click()
{
    // The menu calls this method directly, so the button's state is tested here and not left to
    // the button.
    if (!btnAdicionarY600->isEnabled()) return;
    F_ApuracaoContabilY600->NovoRegistro(*Q_Y600);
}

void TF_ApuracaoContabilDetalhe::btnModificaY600Click()
{
    // A double-click also ends here, even with no partner listed, so an open list with at least
    // one record is required before the dialog is called.
    if (!btnModificaY600->isEnabled() || !Q_Y600->ativo() || Q_Y600->vazio()) return;
    F_ApuracaoContabilY600->AlteraRegistro(*Q_Y600);
}

void TF_ApuracaoContabilDetalhe::btnExcluirY600Click()
{
    if (!btnExcluirY600->isEnabled() || !Q_Y600->ativo() || Q_Y600->vazio()) return;
    // Works under the same conditions as the change above. The list is not reopened afterwards, as
    // the dialog was given Q_Y600 itself.
    F_ApuracaoContabilY600->ExcluiRegistro(*Q_Y600, true);
}

} // namespace closing
