#pragma once

#include "platform/db/Conexao.h"
#include "platform/ui/LocalizadorGrade.h"

#include <QObject>
#include <QString>
#include <memory>

class QTranslator;

namespace forms {

// The data module: the connection "Data_Base" with its parameter list, the
// interface-language switch and the grid toolkit's localizer.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    enum Idioma { Portugues = 1, Espanhol = 2, Ingles = 3 };

    explicit TDataModule_Library(QObject* parent = nullptr);
    // Detaches "Data_Base"; a connection borrowed from the host stays open.
    ~TDataModule_Library() override;

    db::Conexao& Database1() const { return db::conexao(); }
    // Attaches "Data_Base" to the host's open connection (borrowed).
    void AnexaHost(const QString& nomeConexaoHost);
    // Opens "Data_Base" by itself (no host) and prepares the session.
    void Conecta(const db::EspecBanco& espec);
    void Database1AfterConnect();

    // The host's session parameters, name=value lines.
    const QString& Parametros() const { return parametros_; }
    void DefineParametros(const QString& texto) { parametros_ = texto; }

    void SetEmpresa(double empresa);

    // siLangDispatcher_Main: 1 Portuguese (the texts in the code), 2 Spanish, 3 English.
    // Open windows follow through their LanguageChange event. Any other value
    // keeps the Portuguese texts.
    int IdiomaAtivo() const { return idioma_; }
    void DefineIdioma(int idioma);

    const ui::LocalizadorGrade& cxLocalizer() const { return localizador_; }

    // The database role's password: environment APURACAO_SENHA_PAPEL, else the
    // setting "banco/senhaPapel" of the suite's configuration; never in the code.
    static QString SenhaPapel();

signals:
    void idiomaMudou(int idioma);

private:
    void DataModuleCreate();
    void removeTradutores();

    QString parametros_;
    int idioma_ = Portugues;
    std::unique_ptr<QTranslator> tradutor_;
    std::unique_ptr<QTranslator> tradutorQt_;
    ui::LocalizadorGrade localizador_;
};

} // namespace forms
