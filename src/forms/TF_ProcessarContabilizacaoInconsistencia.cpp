#include "forms/TF_ProcessarContabilizacaoInconsistencia.h"

#include "forms/RegrasInconsistencia.h"
#include "forms/RotinasSuite.h"
#include "forms/TF_Listagem5.h"
#include "platform/db/Erro.h"
#include "platform/ui/GradeDados.h"
#include "platform/ui/TrataErro.h"

#include <QDate>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTableView>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace forms {

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* pai)
    : TF_Single_Form5(pai), Q_Inconsistencia(new db::Dataset(this))
{
    setObjectName(QStringLiteral("TF_ProcessarContabilizacaoInconsistencia"));
    RegrasInconsistencia::prepara(*Q_Inconsistencia);
    B_Imprime = criaBotao(QStringLiteral("B_Imprime"));
    connect(B_Imprime, &QToolButton::clicked, this, [this] { ui::executaProtegido([this] { B_ImprimeClick(); }); });
    cxGrid1 = new ui::GradeDados(corpo());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->defineDataset(Q_Inconsistencia);
    cxGrid1->setMinimumSize(720, 300);
    layoutCorpo()->addWidget(cxGrid1, 1);
    connect(Q_Inconsistencia, &db::Dataset::linhasMudaram, this, [this] {
        if (!Q_Inconsistencia->ativo()) return;
        Q_Inconsistencia->defineTipoCampo(QStringLiteral("DATA"), db::TipoParametro::Data);
    });
    sEmpresaContabil = rotinasSuite().nomeEmpresaAtual();
    const QString hoje = rotinasSuite().dataServidor().toString(QStringLiteral("dd/MM/yyyy"));
    const QString ate = rotinasSuite().dataServidor().toString(QStringLiteral("dd/MM/yyyy"));
    sPeriodoContabil = hoje + QStringLiteral(" a ") + ate;
    traduz();
}

void TF_ProcessarContabilizacaoInconsistencia::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    traduz();
}

void TF_ProcessarContabilizacaoInconsistencia::traduz()
{
    setWindowTitle(tr("Inconsistências Contábeis"));
    textoBotao(B_Imprime, tr("&Imprime"), tr("Imprimir o relatório"));
    const Qt::Alignment esq = Qt::AlignLeft | Qt::AlignVCenter;
    cxGrid1->defineColunas({{QStringLiteral("CODIGO_EMPRESA"), tr("Empresa"), {}, Qt::AlignRight | Qt::AlignVCenter},
                            {QStringLiteral("DATA"), tr("Data"), {}, esq},
                            {QStringLiteral("CHAVE"), tr("Chave"), {}, esq},
                            {QStringLiteral("ESPECIE"), tr("Espécie"), {}, esq},
                            {QStringLiteral("DOCUMENTO"), tr("Documento"), {}, esq},
                            {QStringLiteral("DESCRICAO"), tr("Descrição"), {}, esq}});
    cxGrid1->defineLarguraColuna(5, 320);
    cxGrid1->defineRodapeContagem(0, tr("Total: "));
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    if (QPrinterInfo::defaultPrinter().isNull()) throw db::Erro(tr("Nenhuma impressora instalada."));
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    imprimeRelatorio(printer);
}

int TF_ProcessarContabilizacaoInconsistencia::imprimeRelatorio(QPrinter& printer)
{
    const int largura = LayoutListagem::LARGURA_RETRATO;
    PaginaRelatorio folha(printer, largura, false);
    QPainter& p = folha.pintor();
    const double altura = folha.altura();
    QFont normal(QStringLiteral("Sans Serif"));
    normal.setPixelSize(10);
    QFont negrito = normal;
    negrito.setBold(true);
    QFont titulo = normal;
    titulo.setPixelSize(15);
    titulo.setBold(true);
    struct Col {
        QString campo, titulo;
        int x, w;
    };
    const std::vector<Col> cols{{QStringLiteral("CODIGO_EMPRESA"), tr("Empresa"), 0, 55},
                                {QStringLiteral("DATA"), tr("Data"), 58, 70},
                                {QStringLiteral("CHAVE"), tr("Chave"), 131, 80},
                                {QStringLiteral("ESPECIE"), tr("Espécie"), 214, 60},
                                {QStringLiteral("DOCUMENTO"), tr("Documento"), 277, 90},
                                {QStringLiteral("DESCRICAO_ERRO"), tr("Descrição"), 370, 348}};
    const int rodape = 22;
    int pagina_ = 0, linha = 0;
    const int n = Q_Inconsistencia->quantidade();
    do {
        if (pagina_ > 0) printer.newPage();
        ++pagina_;
        double y = 0;
        p.setFont(titulo);
        p.drawText(QRectF(0, y, largura, 26), Qt::AlignCenter, tr("Relação Inconsistências Contabilização"));
        y += 30;
        p.setFont(negrito);
        p.drawText(QRectF(0, y, 60, 16), Qt::AlignVCenter, tr("Empresa:"));
        p.drawText(QRectF(400, y, 60, 16), Qt::AlignVCenter, tr("Período:"));
        p.setFont(normal);
        p.drawText(QRectF(62, y, 330, 16), Qt::AlignVCenter, sEmpresaContabil);
        p.drawText(QRectF(462, y, 256, 16), Qt::AlignVCenter, sPeriodoContabil);
        y += 22;
        p.setFont(negrito);
        for (const Col& c : cols) p.drawText(QRectF(c.x, y, c.w, 16), Qt::AlignVCenter, c.titulo);
        y += 18;
        p.drawLine(QPointF(0, y), QPointF(largura, y));
        p.setFont(normal);
        while (linha < n) {
            // The full description, over as many lines as it needs.
            const int iDesc = Q_Inconsistencia->indiceCampo(QStringLiteral("DESCRICAO_ERRO"));
            const QString desc = iDesc >= 0 ? Q_Inconsistencia->valorNaLinha(linha, iDesc).toString() : QString();
            const QRectF caixa = p.boundingRect(QRectF(cols.back().x, 0, cols.back().w, 10000),
                                                Qt::TextWordWrap | Qt::AlignLeft, desc);
            const double h = std::max(14.0, caixa.height());
            if (y + h > altura - rodape && y > 90) break;
            for (const Col& c : cols) {
                const int i = Q_Inconsistencia->indiceCampo(c.campo);
                QVariant v = i >= 0 ? Q_Inconsistencia->valorNaLinha(linha, i) : QVariant();
                QString texto = c.campo == QStringLiteral("DATA")
                                    ? db::Query::paraData(v).toString(QStringLiteral("dd/MM/yyyy"))
                                    : v.toString();
                p.drawText(QRectF(c.x, y, c.w, h), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, texto);
            }
            y += h + 2;
            ++linha;
        }
        folha.rodape(altura - rodape, rodape, 0, tr("Pag.:"), pagina_);
    } while (linha < n);
    return pagina_;
}

} // namespace forms
