/*
 * Shows a dataset in a table with an optional counting footer and a hint for when there are no
 * rows. The table's current row and the dataset's position follow each other: a move in the table
 * positions the dataset, and linhaAtualMudou brings the selection back through sincronizaSelecao.
 * A model reset refreshes the hint, widths, selection and footer together. defineDataset must come
 * before defineColunas, which uses the model without checking for it.
 */
#include "platform/ui/GradeDados.h"

#include "platform/db/Dataset.h"
#include "platform/ui/LocalizadorGrade.h"
#include "platform/ui/TrataErro.h"

#include <QApplication>
#include <QResizeEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

// The hint label is a child of the table's viewport, so tabela_ must be declared before vazia_ in
// the class: members are initialised in declaration order.
GradeDados::GradeDados(QWidget* pai)
    : QWidget(pai), tabela_(new QTableView(this)), rodape_(new QLabel(this)), vazia_(new QLabel(tabela_->viewport()))
{
    vazia_->setObjectName(QStringLiteral("ListaVazia"));
    vazia_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    vazia_->setEnabled(false); // drawn in the disabled colour, as a hint
    vazia_->setAttribute(Qt::WA_TransparentForMouseEvents);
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
    // Titles stay clickable even when sorting is off, because tituloClicado is emitted either way.
    tabela_->horizontalHeader()->setSectionsClickable(true);
    tabela_->horizontalHeader()->setHighlightSections(false);
    tabela_->horizontalHeader()->setStretchLastSection(true);
    setFocusProxy(tabela_);
    tabela_->viewport()->installEventFilter(this);
    connect(tabela_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        emit tituloClicado(coluna);
        // CliqueTitulo rethrows whatever the sort throws, so the call goes through
        // executaProtegido.
        if (ordenavel_) executaProtegido([&] { CliqueTitulo(coluna); });
    });
    // Resizing or scrolling moves the counted column on screen, so the footer's indent has to be
    // worked out again.
    connect(tabela_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { atualizaRodape(); });
    connect(tabela_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { atualizaRodape(); });
    connect(tabela_, &QTableView::doubleClicked, this, [this] { emit duploClique(); });
    traduz();
    atualizaVazia();
}

// Sets every translated text again. It runs at construction, on a language change and from
// defineOrdenavel, since the tooltip depends on ordenavel_.
void GradeDados::traduz()
{
    vazia_->setText(textoListaVazia());
    tabela_->horizontalHeader()->setToolTip(
        ordenavel_ ? LocalizadorGrade::traduz(QString::fromLatin1(LocalizadorGrade::DICA_ORDENA),
                                              tr("Clique no título da coluna para ordenar"))
                   : QString());
    atualizaRodape();
}

QString GradeDados::textoListaVazia() const
{
    return LocalizadorGrade::traduz(QString::fromLatin1(LocalizadorGrade::GRADE_VAZIA), tr("<Sem dados para exibir>"));
}

void GradeDados::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) traduz();
    QWidget::changeEvent(e);
}

void GradeDados::atualizaVazia()
{
    const bool vazia = !modelo_ || modelo_->rowCount() == 0;
    vazia_->setVisible(vazia);
    // The label is in no layout, so it is placed by hand; giving it the full viewport width is
    // what lets its alignment centre the text.
    if (vazia) vazia_->setGeometry(0, 4, tabela_->viewport()->width(), vazia_->sizeHint().height());
}

GradeDados::~GradeDados() = default;

void GradeDados::defineDataset(db::Dataset* dataset)
{
    // The view lets go of the old model first, because the assignment below destroys it.
    tabela_->setModel(nullptr);
    modelo_ = std::make_unique<db::DatasetModel>(dataset);
    tabela_->setModel(modelo_.get());
    // setModel gives the view a new selection model, so this connection has to be made after it
    // and again for each dataset.
    connect(tabela_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                // sincronizando_ marks a selection change made by sincronizaSelecao, which must
                // not be sent back to the dataset.
                if (sincronizando_ || !atual.isValid()) return;
                db::Dataset* ds = this->dataset();
                // A row at or past quantidade() is the one being inserted and has no position in
                // the dataset yet, so it is not sought.
                if (ds && ds->posicao() != atual.row() && atual.row() < ds->quantidade())
                    executaProtegido([&] { ds->posiciona(atual.row()); });
            });
    connect(dataset, &db::Dataset::linhaAtualMudou, this, [this] { sincronizaSelecao(); });
    // Connected after setModel so the view handles the reset first; it drops the current index
    // then, and sincronizaSelecao restores it.
    connect(modelo_.get(), &QAbstractItemModel::modelReset, this, [this] {
        atualizaVazia();
        ajustaColunas();
        sincronizaSelecao();
        atualizaRodape();
    });
    sincronizaSelecao();
    atualizaRodape();
    atualizaVazia();
}

db::Dataset* GradeDados::dataset() const { return modelo_ ? modelo_->dataset() : nullptr; }

void GradeDados::defineColunas(std::vector<db::DatasetModel::Coluna> colunas)
{
    modelo_->defineColunas(std::move(colunas));
    // Fixed widths are kept by column index and mean nothing for a new set of columns, so
    // defineLarguraColuna must be called after this.
    largurasFixas_.clear();
    ajustaColunas();
}

// Records the column as fixed, once, so that ajustaColunas leaves its width alone.
void GradeDados::defineLarguraColuna(int coluna, int largura)
{
    if (std::find(largurasFixas_.begin(), largurasFixas_.end(), coluna) == largurasFixas_.end())
        largurasFixas_.push_back(coluna);
    tabela_->setColumnWidth(coluna, largura);
}

void GradeDados::ajustaColunas()
{
    if (!modelo_) return;
    // Each column as wide as its title and the rows it shows (a CPF, a name), but
    // never wider than the grid itself; the last one takes what is left over.
    QHeaderView* cabecalho = tabela_->horizontalHeader();
    // A fit made while the grid is hidden does not count as final: resizeEvent repeats it until
    // one happens with the grid visible.
    ajustadaNaLargura_ = isVisible();
    // A viewport of 600 gives a limit of 592; one of 100 gives the minimum of 120.
    const int limite = std::max(120, tabela_->viewport()->width() - 8);
    limiteAjuste_ = limite;
    cortada_ = false;
    for (int i = 0; i < cabecalho->count(); ++i) {
        if (tabela_->isColumnHidden(i)
            || std::find(largurasFixas_.begin(), largurasFixas_.end(), i) != largurasFixas_.end())
            continue;
        tabela_->resizeColumnToContents(i);
        const int conteudo = std::max(cabecalho->sectionSizeHint(i) + 8, tabela_->columnWidth(i) + 4);
        // Remembers that some column was cut, which is the condition for eventFilter to fit again
        // when the table widens.
        cortada_ = cortada_ || conteudo > limite;
        tabela_->setColumnWidth(i, std::min(conteudo, limite));
    }
}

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

// isHidden tells whether the footer itself was switched off, so the text is available even before
// the window is shown.
QString GradeDados::textoRodape() const { return rodape_->isHidden() ? QString() : rodape_->text(); }

void GradeDados::atualizaRodape()
{
    if (colunaRodape_ < 0) return;
    const int n = modelo_ ? modelo_->rowCount() : 0;
    const QString prefixo = LocalizadorGrade::traduz(QString::fromLatin1(LocalizadorGrade::RODAPE_CONTAGEM), prefixoRodape_);
    // The count uses Brazilian grouping, so 1234 reads "1.234".
    rodape_->setText(prefixo + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(n));
    // Under its column, as the grid's footer row.
    const int x = tabela_->horizontalHeader()->sectionViewportPosition(colunaRodape_);
    // When the column is scrolled off to the left the position turns negative, and the indent
    // stops at 0: -40 with a frame of 1 would give -39.
    rodape_->setIndent(std::max(0, x + tabela_->frameWidth()));
}

bool GradeDados::eventFilter(QObject* objeto, QEvent* evento)
{
    // The table settles its width after the grid's own resize (a dialog laid out
    // when shown): a column cut to the narrower table is fitted again, and the empty
    // list's hint is centred on the width the table really has.
    if (objeto == tabela_->viewport() && evento->type() == QEvent::Resize) {
        atualizaVazia();
        // With a limit of 592, widening the viewport to 700 gives 692 and a new fit; a narrower
        // viewport changes nothing.
        if (cortada_ && tabela_->viewport()->width() - 8 > limiteAjuste_) ajustaColunas();
    }
    return QWidget::eventFilter(objeto, evento);
}

void GradeDados::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    atualizaVazia();
    // Fitted before the grid had its real width: fit again now it can be measured.
    if (!ajustadaNaLargura_) ajustaColunas();
    atualizaRodape();
}

void GradeDados::defineOrdenavel(bool sim, bool garanteMarcadorWhere)
{
    ordenavel_ = sim;
    garanteWhere_ = garanteMarcadorWhere;
    traduz();
}

// Sorts through the model under a wait cursor. Override cursors form a stack, so both the normal
// and the failing path must restore exactly once.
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
    // Reached only after a successful sort, so a failed one leaves the previous indicator in
    // place.
    tabela_->horizontalHeader()->setSortIndicator(modelo_->colunaOrdenada(), modelo_->ordem());
}

void GradeDados::sincronizaSelecao()
{
    db::Dataset* ds = dataset();
    if (!ds || !tabela_->selectionModel()) return;
    sincronizando_ = true;
    // During an insertion the model may show one row more than the dataset counts: with 5 records
    // the new row is index 5, just past the last record.
    if (ds->estado() == db::EstadoDataset::Insercao && modelo_->rowCount() > ds->quantidade()) {
        const int coluna = std::max(0, tabela_->currentIndex().column());
        tabela_->setCurrentIndex(modelo_->index(ds->quantidade(), coluna));
    } else if (ds->quantidade() > 0) {
        const int coluna = std::max(0, tabela_->currentIndex().column());
        // The position is capped at the last record, so 5 records and a position of 5 select row
        // 4. The current column is kept, or 0 when there is none.
        tabela_->setCurrentIndex(modelo_->index(std::min(ds->posicao(), ds->quantidade() - 1), coluna));
    }
    sincronizando_ = false;
}

// Moves to the next visible column in the same row, wrapping from the last to the first without
// changing row. With no current cell it starts at row 0.
void GradeDados::avancaColuna()
{
    if (!modelo_ || modelo_->columnCount() == 0) return;
    QModelIndex atual = tabela_->currentIndex();
    const int linha = std::max(0, atual.row());
    int coluna = atual.isValid() ? atual.column() : -1;
    // At most one full turn, so the loop ends even if all columns are hidden. With 4 columns and
    // the current one at 3, it tries 0, then 1 if 0 is hidden.
    for (int i = 0; i < modelo_->columnCount(); ++i) {
        coluna = (coluna + 1) % modelo_->columnCount();
        if (!tabela_->isColumnHidden(coluna)) break;
    }
    tabela_->setCurrentIndex(modelo_->index(linha, coluna));
}

} // namespace ui
