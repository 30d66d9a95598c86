#pragma once

#include "verifica/Cadastros.h"
#include "verifica/Problema.h"
#include "verifica/TabelasVerifica.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>

namespace verifica {

// What a check found, in one line for the user.
struct Resumo {
    QString arquivo, versao;   // "ECD", "9.00"
    qint64 linhas = 0;         // physical lines read
    qint64 registros = 0;
    qint64 erros = 0;
    bool limpo() const { return erros == 0; }
    QString texto() const;
};

// Checks an ECD or ECF file line by line against a layout table: the line's syntax
// and bytes, the record and its fields, the hierarchy and the blocks, and the rule
// table across records (RegrasVerifica). It keeps no line once read: memory grows
// only with what the rules across records need (the chart, the cost centres...).
class Verificador {
public:
    // `limitePorProblema`: how many times the same fault (record, field, rule) is reported before
    // the rest are only counted and summed up in one line at the end; 0: every time.
    // `cadastros`: the registries the rules that need one ask (kept by the caller); null: those
    // rules are not checked.
    Verificador(const TabelaLeiaute& tabela, AoEncontrar aoEncontrar, int limitePorProblema = 0, Cadastros* cadastros = nullptr);
    ~Verificador();
    Verificador(const Verificador&) = delete;
    Verificador& operator=(const Verificador&) = delete;

    // One physical line as read, with its line ending; read before the call returns.
    void linha(QByteArrayView bytes);
    // Settles what only the end of the file decides and returns the summary.
    Resumo fim();

private:
    struct Estado;
    std::unique_ptr<Estado> e_;
};

// The layout a file names: ("ECD", I010.COD_VER_LC) or ("ECF", 0000.COD_VER); empty when
// its first line is not a 0000 of either. Reads from the device's current position.
std::pair<QString, QString> leiauteDoArquivo(QIODevice& arquivo);

// How far a check has read, in percent of the file; told only when the figure changes.
using AoAvancar = std::function<void(int percentual)>;

// Checks a file or bytes: the layout forced by `leiaute` ("9.00", "0011") or the one the
// file names. Throws db::Erro when the file cannot be read or its layout is unknown.
Resumo verificaArquivo(const QString& caminho, const QString& leiaute, const AoEncontrar& aoEncontrar, int limitePorProblema = 10,
                       Cadastros* cadastros = nullptr, const AoAvancar& aoAvancar = {});
Resumo verificaBytes(const QByteArray& bytes, const QString& leiaute, const AoEncontrar& aoEncontrar, int limitePorProblema = 10,
                     Cadastros* cadastros = nullptr);

} // namespace verifica
