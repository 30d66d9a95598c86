#pragma once

#include "ecf/LayoutEcf.h"

#include <QChar>
#include <QString>
#include <utility>
#include <vector>

namespace ecf {

// What a run of the ECF needs from the person who asked for it: the closing
// detail's progress notice and its GravaArquivoECF, message boxes, and progress
// lines. Forms implement it with dialogs, the command line on standard error,
// tests with a recording fake.
class AvisosGeracao {
public:
    virtual ~AvisosGeracao() = default;
    // The closing detail's progress notice ("Gerando arquivo ECF...").
    virtual void mostraMensagem(bool ativa, const QString& tipoArquivo) = 0;
    // The block being written.
    virtual void progresso(const QString& etapa) { (void)etapa; }
    virtual void informa(const QString& titulo, const QString& texto) = 0;
    virtual void avisa(const QString& titulo, const QString& texto) = 0;
    // Stores the final file in the closing (the detail form's GravaArquivoECF).
    virtual void gravaArquivoECF() = 0;
};

// The ECF engine: writes the file of one closing in the given layout. The file
// is written beside the target under a work name and replaces the target only
// when complete; a failing run leaves the target as it was and stores nothing.
class GeradorEcf {
public:
    GeradorEcf(const LayoutEcf& layout, AvisosGeracao& avisos) : layout_(layout), avisos_(avisos) {}

    void GerarArquivoECF(double IdApuracao, double CodigoEmpresa, const QString& Versao, const QString& Arquivo);

    // Lines per block of the file last written, in file order, and in all.
    const std::vector<std::pair<QChar, qint64>>& linhasPorBloco() const { return blocos_; }
    qint64 linhas() const { return linhas_; }

    static QString caminhoTrabalho(const QString& arquivo) { return arquivo + QStringLiteral(".gerando"); }

private:
    const LayoutEcf& layout_;
    AvisosGeracao& avisos_;
    std::vector<std::pair<QChar, qint64>> blocos_;
    qint64 linhas_ = 0;
};

} // namespace ecf
