#pragma once

#include "ecf/GeradorEcf.h"

#include "platform/ui/Interacao.h"

#include <QString>
#include <functional>
#include <vector>

namespace ecf {

// The generators the closing detail picks by the ECF layout text. Each is the
// one engine with its layout's description.
class TF_ExportacaoECF_11 {
public:
    TF_ExportacaoECF_11(ui::Interacao& interacao, std::function<void()> gravaArquivo = {})
        : gerador_(LayoutEcf::versao0011(), interacao, std::move(gravaArquivo))
    {
    }
    void GerarArquivoECF(double IdApuracao, double CodigoEmpresa, const QString& Versao, const QString& Arquivo)
    {
        gerador_.GerarArquivoECF(IdApuracao, CodigoEmpresa, Versao, Arquivo);
    }
    const GeradorEcf& gerador() const { return gerador_; }

private:
    GeradorEcf gerador_;
};

// 0001 to 0010: the closing and the file; the code of 0000.COD_VER is the layout's own.
template <const LayoutEcf& (*leiaute)()>
class ExportacaoEcfDoLeiaute {
public:
    ExportacaoEcfDoLeiaute(ui::Interacao& interacao, std::function<void()> gravaArquivo = {})
        : gerador_(leiaute(), interacao, std::move(gravaArquivo))
    {
    }
    void GerarArquivoECF(double IdApuracao, double CodigoEmpresa, const QString& Arquivo)
    {
        gerador_.GerarArquivoECF(IdApuracao, CodigoEmpresa, QString(), Arquivo);
    }
    const GeradorEcf& gerador() const { return gerador_; }
    static const LayoutEcf& Leiaute() { return leiaute(); }

private:
    GeradorEcf gerador_;
};

using TF_ExportacaoECF = ExportacaoEcfDoLeiaute<&LayoutEcf::versao0001>;
using TF_ExportacaoECF_2 = ExportacaoEcfDoLeiaute<&LayoutEcf::versao0002>;
using TF_ExportacaoECF_3 = ExportacaoEcfDoLeiaute<&LayoutEcf::versao0003>;
using TF_ExportacaoECF_4 = ExportacaoEcfDoLeiaute<&LayoutEcf::versao0004>;
using TF_ExportacaoECF_5 = ExportacaoEcfDoLeiaute<&LayoutEcf::versao0005>;
using TF_ExportacaoECF_6 = ExportacaoEcfDoLeiaute<&LayoutEcf::versao0006>;
using TF_ExportacaoECF_7 = ExportacaoEcfDoLeiaute<&LayoutEcf::versao0007>;
using TF_ExportacaoECF_8 = ExportacaoEcfDoLeiaute<&LayoutEcf::versao0008>;
using TF_ExportacaoECF_9 = ExportacaoEcfDoLeiaute<&LayoutEcf::versao0009>;
using TF_ExportacaoECF_10 = ExportacaoEcfDoLeiaute<&LayoutEcf::versao0010>;

// One ECF layout the module generates: its description and a run of its
// generator class (`versao` is the closing's layout text; `gravaArquivo` stores the
// written file in the closing).
struct LinhasEcf {
    std::vector<std::pair<QChar, qint64>> blocos;
    qint64 linhas = 0;
};
struct GeradorEcfRegistrado {
    const LayoutEcf* leiaute;
    LinhasEcf (*gera)(ui::Interacao& interacao, std::function<void()> gravaArquivo, double idApuracao,
                      double codigoEmpresa, const QString& versao, const QString& arquivo);
};

// The ECF layouts, oldest first.
const std::vector<GeradorEcfRegistrado>& GeradoresEcf();
const GeradorEcfRegistrado* GeradorEcfDaVersao(const QString& versao);

// The closing detail's GravaArquivoECF: stores the bytes of the file at
// `caminho` in the closing's ECF_ARQUIVO_GERADO with the user and date of the
// generation; nothing when there is no file (false).
bool GravaArquivoECF(qint64 idApuracao, const QString& caminho);

// The ECF layout text of a closing, as the closing detail asks the database.
QString versaoEcf(qint64 idApuracao);

// Progress and messages on standard error.
class InteracaoTerminalEcf : public ui::InteracaoSemTela {
public:
    void erro(const QString& texto, const QString& titulo = {}) override;
    void aviso(const QString& texto, const QString& titulo = {}) override;
    void informacao(const QString& texto, const QString& titulo = {}) override;
    void mostraMensagem(bool ativa, const QString& tipoArquivo) override;
    void etapa(const QString& etapa, qint64 linhas) override;
    // Kept for the caller to print: a terminal shows the summary and writes the list beside the file.
    void arquivoGerado(const QString& concluido, const ui::ArquivoVerificado& v, const QString& titulo = {}) override;
    ui::ArquivoVerificado verificacao;
};

// Headless run for a closing: the layout of `versao` (the closing's own when
// empty; a text without a generator is refused before anything is written),
// progress on standard error, the file stored in the closing.
struct ResultadoEcf {
    QString versao;
    std::vector<std::pair<QChar, qint64>> blocos;
    qint64 linhas = 0;
    ui::ArquivoVerificado verificacao;  // what the check of the written file found
};
ResultadoEcf geraArquivoEcf(qint64 idApuracao, const QString& arquivo, const QString& versao = QString());

} // namespace ecf
