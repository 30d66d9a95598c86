#pragma once

#include "ecf/LayoutEcf.h"

#include <QChar>
#include <QCoreApplication>
#include <functional>
#include <QString>
#include <utility>
#include <vector>

namespace ui {
class Interacao;
}

namespace ecf {

// The ECF engine: writes the file of one closing in the given layout. The file
// is written beside the target under a work name and replaces the target only
// when complete; a failing run leaves the target as it was and stores nothing.
// The person is told through `interacao` (the progress notice, the blocks as
// steps, the closing messages); `gravaArquivo` then stores the written file in the
// closing (the detail form's GravaArquivoECF).
class GeradorEcf {
    Q_DECLARE_TR_FUNCTIONS(ecf::GeradorEcf)

public:
    GeradorEcf(const LayoutEcf& layout, ui::Interacao& interacao, std::function<void()> gravaArquivo = {})
        : layout_(layout), interacao_(interacao), gravaArquivo_(std::move(gravaArquivo))
    {
    }

    void GerarArquivoECF(double IdApuracao, double CodigoEmpresa, const QString& Versao, const QString& Arquivo);

    // Lines per block of the file last written, in file order, and in all.
    const std::vector<std::pair<QChar, qint64>>& linhasPorBloco() const { return blocos_; }
    qint64 linhas() const { return linhas_; }

    static QString caminhoTrabalho(const QString& arquivo) { return arquivo + QStringLiteral(".gerando"); }

private:
    const LayoutEcf& layout_;
    ui::Interacao& interacao_;
    std::function<void()> gravaArquivo_;
    std::vector<std::pair<QChar, qint64>> blocos_;
    qint64 linhas_ = 0;
};

} // namespace ecf
