#pragma once

#include "ecd/ArquivoEcd.h"
#include "ecd/EntradaEcd.h"
#include "ecd/LayoutEcd.h"
#include "platform/db/Erro.h"

#include <QChar>
#include <QCoreApplication>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace sped {
class EscritorSped;
}
namespace ui {
class Interacao;
}

namespace ecd {

// A failure after writing began, carrying the generator's sentence followed by the cause.
class ErroGeracaoEcd : public db::Erro {
public:
    explicit ErroGeracaoEcd(const QString& causa);
    const QString& causa() const { return causa_; }

private:
    QString causa_;
};

struct ResultadoEcd {
    bool gerado = false;            // false: a check refused the run (its message was shown)
    bool totalizadoresSubstituidos = false;
    NomesArquivoEcd nomes;
    qint64 totalLinhas = 0;
    std::vector<std::pair<QChar, qint64>> linhasPorBloco;
    std::vector<std::pair<QString, qint64>> linhasPorRegistro;
    QString avisoSubstituicoes;     // characters written as "?"
};

// The ECD engine: one run writes one file of a closing in the given layout.
class GeradorEcd {
    Q_DECLARE_TR_FUNCTIONS(ecd::GeradorEcd)

public:
    // A refused check puts the focus (ui::Interacao::foca) on the form's control
    // of the value: MemoFilial, cxDateEdit1, cxDateEdit2, Edit2 or EditCaminho.
    GeradorEcd(const LayoutEcd& layout, ui::Interacao& interacao);
    ~GeradorEcd();
    GeradorEcd(const GeradorEcd&) = delete;
    GeradorEcd& operator=(const GeradorEcd&) = delete;

    // B_VisualizaClick without the form: checks, branch sets, the file, the second pass.
    ResultadoEcd gera(const EntradaEcd& entrada);

    // The name of the file a run writes for this input (EditCaminho as a file or a folder).
    static QString ArquivoAlvo(const EntradaEcd& entrada);

    // The closing notice of a finished run, in the user's language: callers without a
    // window (the command line) leave it out.
    static QString TextoConcluido() { return tr("Processamento Concluído!"); }

private:
    struct Execucao;
    const LayoutEcd& layout_;
    ui::Interacao& interacao_;
};

} // namespace ecd
