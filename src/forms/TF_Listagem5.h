#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace db {
class DatasetModel;
}
namespace ui {
class GradeDados;
}

namespace forms {

// Where the columns of a listing go. Units are the report's (1/96 inch): a
// portrait A4 band is 718 wide, a landscape one 1046; turning the page moves
// the footer's date and page items 328 to the right.
struct LayoutListagem {
    static constexpr int LARGURA_RETRATO = 718;
    static constexpr int LARGURA_PAISAGEM = 1046;
    static constexpr int DESLOCAMENTO_RODAPE = 328;

    struct Coluna {
        QString titulo;
        int largura = 0;
        bool numerica = false;
        int origem = -1;     // column of the grid
        int esquerda = 0;
    };
    std::vector<Coluna> colunas;     // kept, with their positions
    std::vector<QString> omitidas;   // titles of the columns that did not fit
    bool paisagem = false;
    int deslocamentoRodape = 0;
    int larguraFaixa() const { return paisagem ? LARGURA_PAISAGEM : LARGURA_RETRATO; }

    static LayoutListagem calcula(const std::vector<Coluna>& colunasDaGrade);
};

// The page of the framework's reports: A4 with 10 mm margins, painted in
// report units (the band is `largura` units wide), and its footer line with
// the suite's name, "Emissão:" with the date and the page label and number.
class PaginaRelatorio {
    Q_DECLARE_TR_FUNCTIONS(forms::PaginaRelatorio)
public:
    PaginaRelatorio(QPrinter& printer, int largura, bool paisagem);
    ~PaginaRelatorio();
    QPainter& pintor() { return *pintor_; }
    double altura() const { return altura_; }
    void rodape(double y, double alturaRodape, int deslocamento, const QString& rotuloPagina, int pagina);

private:
    std::unique_ptr<QPainter> pintor_;
    int largura_;
    double altura_ = 0;
};

// The listing of a register's grid: a simple table of its rows with a title,
// the company logo and a footer, previewed, printed or saved as PDF.
class TF_Listagem5 {
    Q_DECLARE_TR_FUNCTIONS(forms::TF_Listagem5)
public:
    explicit TF_Listagem5(QWidget* pai = nullptr) : pai_(pai) {}

    void CriaRelatorio(const ui::GradeDados& grade, const QString& tituloFormulario);

    const LayoutListagem& layout() const { return layout_; }
    const QString& titulo() const { return titulo_; }
    QString IDS_0() const { return tr("Listagem "); }

    // Paints every page on `printer` (its orientation is set from the layout).
    void imprime(QPrinter& printer);
    void salvaPdf(const QString& caminho);
    // The preview, which can print and save a PDF.
    void mostraPrevia();
    int paginasImpressas() const { return paginas_; }

private:
    void carregaLogotipo();

    QWidget* pai_;
    QPointer<db::DatasetModel> modelo_;
    LayoutListagem layout_;
    QString titulo_;
    QImage logo_;
    bool logoCarregado_ = false;
    int paginas_ = 0;
};

} // namespace forms
