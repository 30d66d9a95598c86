/*
 * Turns the visible columns of a grid into an A4 table and paints it for the preview, the printer
 * or a PDF. `CriaRelatorio` comes first and takes the model, the column layout and the title.
 * `imprime` reads the cells from the model only while painting, so it shows the rows held at that
 * moment. `PaginaRelatorio` scales the painter to report units, which lets `imprime` use fixed
 * sizes at any resolution. The preview and `salvaPdf` both paint through `imprime`.
 */
#include "forms/TF_Listagem5.h"

#include "forms/RotinasSuite.h"
#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/Erro.h"
#include "platform/ui/GradeDados.h"
#include "platform/ui/Interacao.h"
#include "platform/ui/TrataErro.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace forms {

PaginaRelatorio::PaginaRelatorio(QPrinter& printer, int largura, bool paisagem)
    : pintor_(std::make_unique<QPainter>()), largura_(largura)
{
    // Size, orientation and margins are set before the painter begins, since the first page takes
    // its layout then.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    if (!pintor_->begin(&printer)) throw db::Erro(tr("Não foi possível iniciar a impressão."));
    const QRectF pagina = printer.pageLayout().paintRectPixels(printer.resolution());
    // Portrait example: 190 mm of printable width at 1200 dpi is about 8976 pixels, and 8976 / 718
    // gives a scale of about 12.5. The 277 mm of height then come to about 1047 units.
    const double escala = pagina.width() / largura;
    pintor_->scale(escala, escala);
    altura_ = pagina.height() / escala;
}

PaginaRelatorio::~PaginaRelatorio()
{
    // Ending the painter completes the print job, so the printer must outlive this object.
    if (pintor_->isActive()) pintor_->end();
}

// `d` moves the date and page items to the right edge of a wider band: the page number ends at 670
// + 48 = 718 in portrait and at 718 + 328 = 1046 in landscape.
void PaginaRelatorio::rodape(double y, double h, int d, const QString& rotuloPagina, int pagina)
{
    QPainter& p = *pintor_;
    const QString emissao = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    p.drawLine(QPointF(0, y), QPointF(largura_, y));
    p.drawText(QRectF(0, y, 300, h), Qt::AlignVCenter | Qt::AlignLeft, tr("KELMA"));
    p.drawText(QRectF(470 + d, y, 60, h), Qt::AlignVCenter | Qt::AlignLeft, tr("Emissão:"));
    p.drawText(QRectF(530 + d, y, 80, h), Qt::AlignVCenter | Qt::AlignLeft, emissao);
    p.drawText(QRectF(620 + d, y, 50, h), Qt::AlignVCenter | Qt::AlignLeft, rotuloPagina);
    p.drawText(QRectF(670 + d, y, 48, h), Qt::AlignVCenter | Qt::AlignRight, QString::number(pagina));
}

// Places columns from left to right, turning the page once when one does not fit and leaving out
// those that still do not fit. Widths 400, 300, 200, 300 and 100 give: 0, 400, then 900 > 718
// turns the page and the third goes at 700; the fourth would end at 1200 > 1046 and is omitted;
// the fifth goes at 900.
LayoutListagem LayoutListagem::calcula(const std::vector<Coluna>& entrada)
{
    LayoutListagem l;
    int esquerda = 0;
    for (const Coluna& c : entrada) {
        if (esquerda + c.largura > l.larguraFaixa() && !l.paisagem) {
            l.paisagem = true;
            l.deslocamentoRodape = DESLOCAMENTO_RODAPE;
        }
        if (esquerda + c.largura > l.larguraFaixa()) {
            l.omitidas.push_back(c.titulo);
            // `esquerda` is not advanced, so a narrower column further on can still take the
            // space.
            continue;
        }
        Coluna k = c;
        k.esquerda = esquerda;
        l.colunas.push_back(k);
        esquerda += c.largura;
    }
    return l;
}

void TF_Listagem5::CriaRelatorio(const ui::GradeDados& grade, const QString& tituloFormulario)
{
    modelo_ = grade.modelo();
    std::vector<LayoutListagem::Coluna> colunas;
    const db::Dataset* ds = grade.dataset();
    // Without a model or dataset the layout stays empty and only the title is set.
    if (modelo_ && ds) {
        for (int c = 0; c < modelo_->columnCount(); ++c) {
            if (!grade.colunaVisivel(c)) continue;
            const auto& col = modelo_->colunas()[size_t(c)];
            const int campo = ds->indiceCampo(col.campo);
            bool numerica = col.montante;
            // Amount columns count as numeric whatever their field type; a column whose field the
            // dataset lacks is otherwise treated as text.
            if (campo >= 0 && !numerica) {
                const db::TipoParametro t = ds->tipoCampo(campo);
                numerica = t == db::TipoParametro::Float || t == db::TipoParametro::Inteiro;
            }
            // The on-screen width is taken directly as report units. `c` keeps the model's column
            // number, which differs from the printed position once a column is hidden; the final 0
            // is replaced in `calcula`.
            colunas.push_back({col.titulo, grade.tabela()->columnWidth(c), numerica, c, 0});
        }
    }
    layout_ = LayoutListagem::calcula(colunas);
    titulo_ = IDS_0() + tituloFormulario;
}

void TF_Listagem5::carregaLogotipo()
{
    if (logoCarregado_) return;
    // Set before the call, so the logo is requested only once, even if none comes back.
    logoCarregado_ = true;
    logo_ = rotinasSuite().logotipo();
}

void TF_Listagem5::imprime(QPrinter& printer)
{
    carregaLogotipo();
    printer.setDocName(titulo_);
    const int largura = layout_.larguraFaixa();
    PaginaRelatorio folha(printer, largura, layout_.paisagem);
    QPainter& p = folha.pintor();
    const double altura = folha.altura();

    QFont normal(QStringLiteral("Sans Serif"));
    normal.setPixelSize(11);
    QFont negrito = normal;
    negrito.setBold(true);
    QFont titulo = normal;
    titulo.setPixelSize(16);
    titulo.setBold(true);

    const int alturaTitulo = 56, alturaCabecalho = 20, alturaLinha = 16, alturaRodape = 24;
    // `modelo_` becomes null when the model is destroyed; the report then has no rows.
    const int linhas = modelo_ ? modelo_->rowCount() : 0;
    int linha = 0;
    // The preview can paint more than once, so the count restarts and reflects the latest run.
    paginas_ = 0;
    // The body runs before the test, so an empty listing still gives one page with title, headers
    // and footer.
    do {
        if (paginas_ > 0) printer.newPage();
        ++paginas_;
        // Title band.
        double y = 0;
        if (!logo_.isNull())
            p.drawImage(QRectF(0, 4, 48.0 * logo_.width() / std::max(1, logo_.height()), 48), logo_);
        p.setFont(titulo);
        p.drawText(QRectF(0, y, largura, alturaTitulo), Qt::AlignCenter, titulo_);
        y += alturaTitulo;
        // Column headers.
        p.setFont(negrito);
        for (const auto& c : layout_.colunas)
            p.drawText(QRectF(c.esquerda + 2, y, c.largura - 4, alturaCabecalho),
                       Qt::AlignVCenter | (c.numerica ? Qt::AlignRight : Qt::AlignLeft), c.titulo);
        y += alturaCabecalho;
        p.drawLine(QPointF(0, y), QPointF(largura, y));
        // Detail rows.
        p.setFont(normal);
        // Rows start at 56 + 20 = 76 and stop above the footer. A portrait page of about 1047
        // units has (1047 - 24 - 76) / 16 = 59 whole rows, a landscape one of about 717 has 38.
        while (linha < linhas && y + alturaLinha <= altura - alturaRodape) {
            for (const auto& c : layout_.colunas) {
                const QString texto = modelo_->data(modelo_->index(linha, c.origem)).toString();
                p.drawText(QRectF(c.esquerda + 2, y, c.largura - 4, alturaLinha),
                           Qt::AlignVCenter | (c.numerica ? Qt::AlignRight : Qt::AlignLeft), texto);
            }
            y += alturaLinha;
            ++linha;
        }
        // Footer: the suite's name, the printing date and the page.
        folha.rodape(altura - alturaRodape, alturaRodape, layout_.deslocamentoRodape, tr("Página:"), paginas_);
    } while (linha < linhas);
}

void TF_Listagem5::salvaPdf(const QString& caminho)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(caminho);
    imprime(printer);
}

void TF_Listagem5::mostraPrevia()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog previa(&printer, pai_);
    previa.setObjectName(QStringLiteral("Previa"));
    previa.setWindowTitle(titulo_);
    // Emitted whenever the preview needs its pages, each time with the printer to paint on;
    // `imprime` then applies the page layout again.
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [this](QPrinter* p) { ui::executaProtegido([&] { imprime(*p); }); });
    // Without a toolbar in the preview dialog, the PDF entry is simply not added.
    if (auto* barra = previa.findChild<QToolBar*>()) {
        QAction* pdf = barra->addAction(tr("Salvar PDF"));
        pdf->setObjectName(QStringLiteral("SalvarPdf"));
        QObject::connect(pdf, &QAction::triggered, &previa, [this] {
            ui::executaProtegido([this] {
                const QString arquivo = ui::interacao().arquivoParaSalvar(tr("Salvar PDF"), tr("PDF (*.pdf)"));
                // An empty name saves nothing. The suffix is added only when missing: "lista"
                // becomes "lista.pdf", while "lista.PDF" stays.
                if (!arquivo.isEmpty()) salvaPdf(arquivo.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                                                     ? arquivo : arquivo + QStringLiteral(".pdf"));
            });
        });
    }
    previa.exec();
}

} // namespace forms
