#pragma once

#include "ecf/GeradorEcf.h"

#include <QString>

namespace ecf {

// The generators the closing detail picks by the ECF layout text. Each is the
// one engine with its layout's description.
class TF_ExportacaoECF_11 {
public:
    explicit TF_ExportacaoECF_11(AvisosGeracao& avisos) : gerador_(LayoutEcf::versao0011(), avisos) {}
    void GerarArquivoECF(double IdApuracao, double CodigoEmpresa, const QString& Versao, const QString& Arquivo)
    {
        gerador_.GerarArquivoECF(IdApuracao, CodigoEmpresa, Versao, Arquivo);
    }
    const GeradorEcf& gerador() const { return gerador_; }

private:
    GeradorEcf gerador_;
};

class TF_ExportacaoECF_10 {
public:
    explicit TF_ExportacaoECF_10(AvisosGeracao& avisos) : gerador_(LayoutEcf::versao0010(), avisos) {}
    void GerarArquivoECF(double IdApuracao, double CodigoEmpresa, const QString& Arquivo)
    {
        gerador_.GerarArquivoECF(IdApuracao, CodigoEmpresa, QString(), Arquivo);
    }
    const GeradorEcf& gerador() const { return gerador_; }

private:
    GeradorEcf gerador_;
};

// The closing detail's GravaArquivoECF: stores the bytes of the file at
// `caminho` in the closing's ECF_ARQUIVO_GERADO; nothing when there is no file.
void GravaArquivoECF(qint64 idApuracao, const QString& caminho);

// The ECF layout text of a closing, as the closing detail asks the database.
QString versaoEcf(qint64 idApuracao);

// Progress and messages on standard error; the file stored in the closing at the end.
class AvisosTerminal : public AvisosGeracao {
public:
    AvisosTerminal(qint64 idApuracao, QString arquivo) : id_(idApuracao), arquivo_(std::move(arquivo)) {}
    void mostraMensagem(bool ativa, const QString& tipoArquivo) override;
    void progresso(const QString& etapa) override;
    void informa(const QString& titulo, const QString& texto) override;
    void avisa(const QString& titulo, const QString& texto) override;
    void gravaArquivoECF() override { GravaArquivoECF(id_, arquivo_); }

private:
    qint64 id_;
    QString arquivo_;
};

// Headless run for a closing: the layout of `versao` (the closing's own when
// empty), progress on standard error, the file stored in the closing.
struct ResultadoEcf {
    QString versao;
    std::vector<std::pair<QChar, qint64>> blocos;
    qint64 linhas = 0;
};
ResultadoEcf geraArquivoEcf(qint64 idApuracao, const QString& arquivo, const QString& versao = QString());

} // namespace ecf
