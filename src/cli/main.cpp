// apuracao: the command line of the accounting-closing module.
#include "cli/Comandos.h"

#include "platform/db/Erro.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstring>
#include <memory>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Only the host needs windows; every other command runs headless.
    const bool grafico = argc > 1 && std::strcmp(argv[1], "gui") == 0;
    // Without a screen Qt would abort with a plugin error a user cannot act on.
    if (grafico && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        QTextStream(stderr) << QStringLiteral("Não há tela disponível para a interface gráfica (DISPLAY não definido). "
                                              "Use os demais comandos ou abra uma sessão gráfica.")
                            << Qt::endl;
        return 1;
    }
    std::unique_ptr<QCoreApplication> app;
    if (grafico) app = std::make_unique<QApplication>(argc, argv);
    else app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("apuracao-contabil"));
    QCoreApplication::setApplicationVersion(QStringLiteral(APURACAO_VERSAO));
    QTextStream erro(stderr);
    try {
        return cli::executa(QCoreApplication::arguments());
    } catch (const db::Erro& e) {
        erro << e.mensagem() << Qt::endl;
        return 1;
    } catch (const std::exception& e) {
        erro << QString::fromLocal8Bit(e.what()) << Qt::endl;
        return 1;
    }
}
