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
    if (modelo_ && ds) {
        for (int c = 0; c < modelo_->columnCount(); ++c) {
            if (!grade.colunaVisivel(c)) continue;
            const auto& col = modelo_->colunas()[size_t(c)];
            const int campo = ds->indiceCampo(col.campo);
            bool numerica = col.montante;
            if (campo >= 0 && !numerica) {
                const db::TipoParametro t = ds->tipoCampo(campo);
                numerica = t == db::TipoParametro::Float || t == db::TipoParametro::Inteiro;
            }
            colunas.push_back({col.titulo, grade.tabela()->columnWidth(c), numerica, c, 0});
        }
    }
    layout_ = LayoutListagem::calcula(colunas);
    titulo_ = IDS_0() + tituloFormulario;
}

void TF_Listagem5::carregaLogotipo()
{
    if (logoCarregado_) return;
    logoCarregado_ = true;
    logo_ = rotinasSuite().logotipo();
}

void TF_Listagem5::imprime(QPrinter& printer)
{
    carregaLogotipo();
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(layout_.paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    printer.setDocName(titulo_);
    QPainter p;
    if (!p.begin(&printer)) throw db::Erro(tr("Não foi possível iniciar a impressão."));
    const QRectF pagina = printer.pageLayout().paintRectPixels(printer.resolution());
    const double escala = pagina.width() / layout_.larguraFaixa();
    p.scale(escala, escala);
    const double altura = pagina.height() / escala;
    const int largura = layout_.larguraFaixa();

    QFont normal(QStringLiteral("Sans Serif"));
    normal.setPixelSize(11);
    QFont negrito = normal;
    negrito.setBold(true);
    QFont titulo = normal;
    titulo.setPixelSize(16);
    titulo.setBold(true);

    const int alturaTitulo = 56, alturaCabecalho = 20, alturaLinha = 16, alturaRodape = 24;
    const int linhas = modelo_ ? modelo_->rowCount() : 0;
    const QString emissao = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    int linha = 0;
    paginas_ = 0;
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
        const double yr = altura - alturaRodape;
        p.drawLine(QPointF(0, yr), QPointF(largura, yr));
        const int d = layout_.deslocamentoRodape;
        p.drawText(QRectF(0, yr, 300, alturaRodape), Qt::AlignVCenter | Qt::AlignLeft, tr("KELMA"));
        p.drawText(QRectF(470 + d, yr, 60, alturaRodape), Qt::AlignVCenter | Qt::AlignLeft, tr("Emissão:"));
        p.drawText(QRectF(530 + d, yr, 80, alturaRodape), Qt::AlignVCenter | Qt::AlignLeft, emissao);
        p.drawText(QRectF(620 + d, yr, 50, alturaRodape), Qt::AlignVCenter | Qt::AlignLeft, tr("Página:"));
        p.drawText(QRectF(670 + d, yr, 48, alturaRodape), Qt::AlignVCenter | Qt::AlignRight, QString::number(paginas_));
    } while (linha < linhas);
    p.end();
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
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [this](QPrinter* p) { ui::executaProtegido([&] { imprime(*p); }); });
    if (auto* barra = previa.findChild<QToolBar*>()) {
        QAction* pdf = barra->addAction(tr("Salvar PDF"));
        pdf->setObjectName(QStringLiteral("SalvarPdf"));
        QObject::connect(pdf, &QAction::triggered, &previa, [this] {
            ui::executaProtegido([this] {
                const QString arquivo = ui::interacao().arquivoParaSalvar(tr("Salvar PDF"), tr("PDF (*.pdf)"));
                if (!arquivo.isEmpty()) salvaPdf(arquivo.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                                                     ? arquivo : arquivo + QStringLiteral(".pdf"));
            });
        });
    }
    previa.exec();
}

} // namespace forms
