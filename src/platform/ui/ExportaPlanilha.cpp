/*
 * Turns the visible part of a grid into a typed table and writes it to a spreadsheet file the
 * person picks. ExportaGridExcel asks for the file first, then builds the table with TabelaDaGrade
 * and passes it to the writer that matches the extension. Giving up in the dialog ends the export
 * silently, while an unknown extension throws before the table is built.
 */
#include "platform/ui/ExportaPlanilha.h"

#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/planilha/EscritorPlanilha.h"
#include "platform/ui/GradeDados.h"
#include "platform/ui/Interacao.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ui {

namespace {

// The context lupdate gives a free function of this namespace.
QString tr(const char* texto) { return QCoreApplication::translate("ui", texto); }

using Tipo = planilha::TabelaPlanilha::Tipo;

} // namespace

// Goes through the columns once to fix titles and kinds, then through the rows to collect cells.
// Without a model or dataset the table comes back empty.
planilha::TabelaPlanilha TabelaDaGrade(const GradeDados& grade)
{
    planilha::TabelaPlanilha t;
    const db::DatasetModel* m = grade.modelo();
    const db::Dataset* ds = grade.dataset();
    if (!m || !ds) return t;
    // These two lists run in parallel with t.titulos and t.tipos: entry i holds the grid column
    // and its dataset field, where a negative field means the column has none.
    std::vector<int> colunas, campos;
    for (int c = 0; c < m->columnCount(); ++c) {
        if (!grade.colunaVisivel(c)) continue;
        const auto& col = m->colunas()[size_t(c)];
        const int campo = ds->indiceCampo(col.campo);
        colunas.push_back(c);
        campos.push_back(campo);
        t.titulos << col.titulo;
        Tipo tipo = Tipo::Texto;
        // The amount flag wins over the field's type, so an integer column marked as an amount
        // becomes Montante, not Numero.
        if (col.montante) {
            tipo = Tipo::Montante;
        } else if (campo >= 0) {
            // A date stays a date cell however the grid writes it (dd/mm/yyyy, a short
            // form); a number the grid formats goes as the text shown.
            switch (ds->tipoCampo(campo)) {
            case db::TipoParametro::Float:
            case db::TipoParametro::Inteiro:
                if (!col.formata) tipo = Tipo::Numero;
                break;
            case db::TipoParametro::Data:
            case db::TipoParametro::DataHora: tipo = Tipo::Data; break;
            default: break;
            }
        }
        t.tipos.push_back(tipo);
    }
    for (int l = 0; l < ds->quantidade(); ++l) { // a row still being typed is not exported
        std::vector<QVariant> linha;
        for (size_t i = 0; i < colunas.size(); ++i) {
            const QVariant bruto = campos[i] >= 0 ? ds->valorNaLinha(l, campos[i]) : QVariant();
            switch (t.tipos[i]) {
            // Text comes from the model, not the dataset, so formatted numbers and columns without
            // a field export what the model supplies for them.
            case Tipo::Texto: linha.push_back(m->data(m->index(l, colunas[i]))); break;
            case Tipo::Data: {
                const QDate d = db::Query::paraData(bruto);
                // An invalid date becomes an empty cell.
                linha.push_back(d.isValid() ? QVariant(d) : QVariant());
                break;
            }
            // Numbers and amounts go as the dataset holds them, with no display formatting.
            default: linha.push_back(bruto); break;
            }
        }
        t.linhas.push_back(std::move(linha));
    }
    return t;
}

// ---- the grid routines

QString EscolheArquivoExcel()
{
    const QString arquivo = interacao().arquivoParaSalvar(
        tr("Exportar dados do grid"), QStringLiteral("Excel XLSX (*.xlsx *.XLSX);;Excel XLS (*.xls *.XLS)"));
    if (arquivo.isEmpty()) return {};
    if (QFileInfo::exists(arquivo)
        && interacao().confirma(tr("Arquivo já existe. Deseja substituí-lo?")) != Resposta::Sim)
        return {};
    return arquivo;
}

void ExportaGridExcel(const GradeDados& grade)
{
    const QString arquivo = EscolheArquivoExcel();
    if (arquivo.isEmpty()) return;
    // The suffix is what follows the last dot, in upper case, so "lista.xlsx" and "lista.XLSX"
    // take the same branch. The filter picked in the dialog plays no part.
    const QString extensao = QFileInfo(arquivo).suffix().toUpper();
    if (extensao == QStringLiteral("XLS"))
        planilha::gravaXls(TabelaDaGrade(grade), arquivo);
    else if (extensao == QStringLiteral("XLSX"))
        planilha::gravaXlsx(TabelaDaGrade(grade), arquivo);
    else
        throw db::Erro(tr("Extensão de arquivo não suportada!"));
    interacao().informacao(tr("Exportação do grid concluída."));
}

} // namespace ui
