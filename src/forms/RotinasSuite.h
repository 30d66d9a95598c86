#pragma once

#include <QDate>
#include <QImage>
#include <QString>
#include <functional>

namespace forms {

// The user's edit restrictions (1 in the database forbids the operation).
struct Restricoes {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// The suite's database routines the form framework calls, each behind one
// function so that the host or a test can stand in for them.
struct RotinasSuite {
    // KELMA.PKG_KELMA.GET_NO_INSERT / GET_NO_UPDATE / GET_NO_DELETE.
    std::function<Restricoes()> restricoes;
    // KELMA.PKG_ERRO.MENSAGEM_ERRO: the user's wording of a raw error text.
    std::function<QString(const QString&)> mensagemErro;
    // KELMA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA / ZERA_INCONSISTENCIA,
    // procedures run alone (no-ops in the suite's stand-in until its dispatcher is there).
    std::function<void()> gravaInconsistencia;
    std::function<void()> zeraInconsistencia;
    // The current company's logo (KELMA_FIS.EMPRESA.LOGOTIPO of KELMA.PKG_KELMA.GET_EMPRESA);
    // a null image when there is none or it cannot be read.
    std::function<QImage()> logotipo;
    // The current company's name in capitals (NomeEmpresa of EmpresaAtual) and the
    // server's date, for report headers.
    std::function<QString()> nomeEmpresaAtual;
    std::function<QDate()> dataServidor;
};

// The routines in use; assign a member to stand in for it, `restauraRotinasSuite` undoes it.
RotinasSuite& rotinasSuite();
void restauraRotinasSuite();

// The real routines.
Restricoes leRestricoesDoBanco();
// Falls back to the raw text when the routine is missing or fails.
QString mensagemErroDoBanco(const QString& texto);
QImage logotipoDoBanco();
QString nomeEmpresaAtualDoBanco();
QDate dataServidorDoBanco();

inline Restricoes leRestricoes() { return rotinasSuite().restricoes(); }

} // namespace forms
