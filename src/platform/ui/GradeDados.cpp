#include "platform/ui/GradeDados.h"

#include "platform/db/Dataset.h"
#include "platform/ui/TrataErro.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QVBoxLayout>

namespace ui {

GradeDados::GradeDados(QWidget* pai) : QWidget(pai), tabela_(new QTableView(this)), rodape_(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tabela_);
    layout->addWidget(rodape_);
    rodape_->hide();
    rodape_->setObjectName(QStringLiteral("Rodape"));
    rodape_->setStyleSheet(QStringLiteral("QLabel#Rodape { background: #f0f0f0; border: 1px solid #c0c0c0; padding: 2px; }"));
    tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->verticalHeader()->setDefaultSectionSize(tabela_->fontMetrics().height() + 6);
    tabela_->verticalHeader()->hide();
    tabela_->horizontalHeader()->setSectionsClickable(true);
    tabela_->horizontalHeader()->setHighlightSections(false);
    setFocusProxy(tabela_);
    connect(tabela_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        emit tituloClicado(coluna);
        if (ordenavel_) executaProtegido([&] { CliqueTitulo(coluna); });
    });
    connect(tabela_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { atualizaRodape(); });
    connect(tabela_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { atualizaRodape(); });
    connect(tabela_, &QTableView::doubleClicked, this, [this] { emit duploClique(); });
}

GradeDados::~GradeDados() = default;

void GradeDados::defineDataset(db::Dataset* dataset)
{
    tabela_->setModel(nullptr);
    modelo_ = std::make_unique<db::DatasetModel>(dataset);
    tabela_->setModel(modelo_.get());
    connect(tabela_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                if (sincronizando_ || !atual.isValid()) return;
                db::Dataset* ds = this->dataset();
                if (ds && ds->posicao() != atual.row())
                    executaProtegido([&] { ds->posiciona(atual.row()); });
            });
    connect(dataset, &db::Dataset::linhaAtualMudou, this, [this] { sincronizaSelecao(); });
    connect(modelo_.get(), &QAbstractItemModel::modelReset, this, [this] {
        sincronizaSelecao();
        atualizaRodape();
    });
    sincronizaSelecao();
    atualizaRodape();
}

db::Dataset* GradeDados::dataset() const { return modelo_ ? modelo_->dataset() : nullptr; }

void GradeDados::defineColunas(std::vector<db::DatasetModel::Coluna> colunas)
{
    modelo_->defineColunas(std::move(colunas));
    // Every title readable; the data columns of a closing are never wider than their titles.
    QHeaderView* cabecalho = tabela_->horizontalHeader();
    for (int i = 0; i < cabecalho->count(); ++i)
        tabela_->setColumnWidth(i, std::max(tabela_->columnWidth(i), cabecalho->sectionSizeHint(i) + 8));
}

void GradeDados::defineLarguraColuna(int coluna, int largura) { tabela_->setColumnWidth(coluna, largura); }

void GradeDados::ocultaCampo(const QString& campo)
{
    if (!modelo_) return;
    const auto& cols = modelo_->colunas();
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].campo.compare(campo, Qt::CaseInsensitive) == 0) tabela_->setColumnHidden(int(i), true);
}

void GradeDados::defineRodapeContagem(int coluna, const QString& prefixo)
{
    colunaRodape_ = coluna;
    prefixoRodape_ = prefixo;
    rodape_->setVisible(coluna >= 0);
    atualizaRodape();
}

QString GradeDados::textoRodape() const { return rodape_->isHidden() ? QString() : rodape_->text(); }

void GradeDados::atualizaRodape()
{
    if (colunaRodape_ < 0) return;
    const int n = modelo_ ? modelo_->rowCount() : 0;
    rodape_->setText(prefixoRodape_ + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(n));
    // Under its column, as the grid's footer row.
    const int x = tabela_->horizontalHeader()->sectionViewportPosition(colunaRodape_);
    rodape_->setIndent(std::max(0, x + tabela_->frameWidth()));
}

void GradeDados::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    atualizaRodape();
}

void GradeDados::defineOrdenavel(bool sim, bool garanteMarcadorWhere)
{
    ordenavel_ = sim;
    garanteWhere_ = garanteMarcadorWhere;
}

void GradeDados::CliqueTitulo(int coluna)
{
    if (!modelo_) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        modelo_->cliqueTitulo(coluna, garanteWhere_);
    } catch (...) {
        QGuiApplication::restoreOverrideCursor();
        throw;
    }
    QGuiApplication::restoreOverrideCursor();
    tabela_->horizontalHeader()->setSortIndicatorShown(true);
    tabela_->horizontalHeader()->setSortIndicator(modelo_->colunaOrdenada(), modelo_->ordem());
}

void GradeDados::sincronizaSelecao()
{
    db::Dataset* ds = dataset();
    if (!ds || !tabela_->selectionModel()) return;
    sincronizando_ = true;
    if (ds->quantidade() > 0) {
        const int coluna = std::max(0, tabela_->currentIndex().column());
        tabela_->setCurrentIndex(modelo_->index(std::min(ds->posicao(), ds->quantidade() - 1), coluna));
    }
    sincronizando_ = false;
}

void GradeDados::avancaColuna()
{
    if (!modelo_ || modelo_->columnCount() == 0) return;
    QModelIndex atual = tabela_->currentIndex();
    const int linha = std::max(0, atual.row());
    int coluna = atual.isValid() ? atual.column() : -1;
    for (int i = 0; i < modelo_->columnCount(); ++i) {
        coluna = (coluna + 1) % modelo_->columnCount();
        if (!tabela_->isColumnHidden(coluna)) break;
    }
    tabela_->setCurrentIndex(modelo_->index(linha, coluna));
}

} // namespace ui
