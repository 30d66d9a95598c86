#pragma once

#include "ecd/LayoutEcd.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace ecd {

// What the closing detail hands to the generator form of a layout: the period, the
// file and the closing are fixed; purpose, type, SCP code and hash are shown as the
// closing has them (the file takes them from the database, not from the controls).
struct AberturaGeradorEcd {
    qint64 idApuracao = 0;
    qint64 codigoEmpresa = 0;
    QDate inicio;
    QDate fim;
    QString caminho;
    int finalidade = -1;
    int tipoEcd = -1;
    QString codigoScp;
    QString hash;
    std::function<void()> gravaArquivo;
};

// One ECD layout the module generates: its description and the form class that
// generates it, opened modally over `pai`.
struct GeradorEcdRegistrado {
    const LayoutEcd* leiaute;
    void (*abre)(const AberturaGeradorEcd& dados, QWidget* pai);
};

// The ECD layouts, oldest first (2.00 has no generator: its text finds nothing).
const std::vector<GeradorEcdRegistrado>& GeradoresEcd();
// The entry of a version text ("9.00"); null for a version without a generator.
const GeradorEcdRegistrado* GeradorEcdDaVersao(const QString& versao);
// The layout of a version text; null for a version without a generator.
const LayoutEcd* LayoutDaVersao(const QString& versao);

} // namespace ecd
