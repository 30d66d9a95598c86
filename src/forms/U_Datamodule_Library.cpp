#include "forms/U_Datamodule_Library.h"

#include "platform/db/Query.h"
#include "platform/suite/RotinasBanco.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace forms {

TDataModule_Library::TDataModule_Library(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    removeTradutores();
    if (ui::LocalizadorGrade::instalado() == &localizador_) ui::LocalizadorGrade::instala(nullptr);
    db::conexao().libera();
}

void TDataModule_Library::DataModuleCreate()
{
    const QString caminho = QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(ui::LocalizadorGrade::NOME_ARQUIVO));
    if (localizador_.carrega(caminho)) ui::LocalizadorGrade::instala(&localizador_);
}

void TDataModule_Library::AnexaHost(const QString& nomeConexaoHost) { db::conexao().anexa(nomeConexaoHost); }

void TDataModule_Library::Conecta(const db::EspecBanco& espec)
{
    db::conexao().abre(espec);
    Database1AfterConnect();
}

void TDataModule_Library::Database1AfterConnect()
{
    const QString senha = SenhaPapel();
    if (!senha.isEmpty() && db::conexao().dialeto().postgres()) {
        // PostgreSQL checks a role by membership, not by a password given with SET ROLE.
        db::Query papel(QStringLiteral("SET ROLE KELMA_USER"));
        papel.executa();
    }
    db::Query nls(QStringLiteral("SELECT KELMA.SET_NLS_PARAMETERS() FROM DUAL"));
    nls.abre();
    SetEmpresa(suite::EmpresaPadraoDosParametros(parametros_));
}

void TDataModule_Library::SetEmpresa(double empresa)
{
    db::Query q(QStringLiteral("SELECT KELMA.PKG_KELMA.SET_EMPRESA(:empresa) FROM DUAL"));
    q.bindFloat(QStringLiteral("empresa"), empresa);
    q.abre();
}

QString TDataModule_Library::SenhaPapel()
{
    const QString doAmbiente = qEnvironmentVariable("APURACAO_SENHA_PAPEL");
    if (!doAmbiente.isEmpty()) return doAmbiente;
    const QSettings configuracao(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Kelma"),
                                 QStringLiteral("ApuracaoContabil"));
    return configuracao.value(QStringLiteral("banco/senhaPapel")).toString();
}

void TDataModule_Library::removeTradutores()
{
    if (tradutor_) QCoreApplication::removeTranslator(tradutor_.get());
    if (tradutorQt_) QCoreApplication::removeTranslator(tradutorQt_.get());
    tradutor_.reset();
    tradutorQt_.reset();
}

void TDataModule_Library::DefineIdioma(int idioma)
{
    idioma_ = idioma;
    const char* sufixo = idioma == Espanhol ? "es" : idioma == Ingles ? "en" : nullptr;
    // Qt's own texts (standard buttons, file dialogs, key names) are English in
    // its sources: Portuguese needs its translation as much as Spanish does.
    const char* sufixoQt = idioma == Espanhol ? "es" : idioma == Ingles ? nullptr : "pt_BR";
    removeTradutores();
    if (sufixoQt) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_%1").arg(QLatin1String(sufixoQt)), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            tradutorQt_ = std::move(qt);
            QCoreApplication::installTranslator(tradutorQt_.get());
        }
    }
    if (sufixo) {
        auto tradutor = std::make_unique<QTranslator>();
        if (tradutor->load(QStringLiteral(":/traducoes/apuracao_%1.qm").arg(QLatin1String(sufixo)))) {
            tradutor_ = std::move(tradutor);
            QCoreApplication::installTranslator(tradutor_.get());
        }
    } else if (!tradutorQt_ && QCoreApplication::instance()) {
        // Removing the translators already told every window; the event makes
        // windows that carried no translation refresh as well.
        QEvent evento(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &evento);
    }
    emit idiomaMudou(idioma_);
}

} // namespace forms
