#pragma once

#include "module/PontosDeEntrada.h"

#include <QLibrary>
#include <QList>
#include <QPair>
#include <QString>

namespace host {

// The suite's host application as far as this module needs it: it owns the
// database connection, writes the session rows the module reads, loads the
// module library and drives its three entry points.
struct OpcoesHost {
    QString banco;          // SQLite path or postgresql:// URI; empty: the default file
    int idioma = 1;         // 1 Portuguese, 2 Spanish, 3 English
    double empresa = 1;     // the session's default company
    QString biblioteca;     // the module library; empty: beside the executable
    bool modal = true;
};

inline constexpr const char* NOME_CONEXAO_HOST = "Kelma_Host";

// The session rows for the module: ("LANGUAGE", "2"), ("DEFAULT COMPANY", "1"), ...
QList<QPair<QString, QString>> parametrosSessao(const OpcoesHost& opcoes);
// Replaces the host's "*BDE*" rows of KELMA.KELMA_SESSION on its own connection.
void gravaParametrosSessao(const QString& nomeConexao, const QList<QPair<QString, QString>>& parametros);

// The session's current company, as the suite's applications set it on login.
void defineEmpresaSessao(const QString& nomeConexao, double empresa);

// The module library beside the executable.
QString caminhoPadraoModulo();

// The module library loaded at run time with its three entry points resolved.
class BibliotecaModulo {
public:
    // `caminho` empty: "apuracao" beside the executable.
    explicit BibliotecaModulo(const QString& caminho);
    FuncaoDBSync DBSync = nullptr;
    FuncaoEx_F_ApuracaoContabil Ex_F_ApuracaoContabil = nullptr;
    FuncaoLibExit LibExit = nullptr;

private:
    QLibrary biblioteca_;
};

// Opens the database, writes the session rows, runs DBSync, the register and
// LibExit, and closes its connection last. Needs a QApplication.
int executa(const OpcoesHost& opcoes);

} // namespace host
