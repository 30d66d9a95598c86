// apuracao: the command line of the accounting-closing module.
#include "cli/Comandos.h"

#include "platform/db/Erro.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("apuracao-contabil"));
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
