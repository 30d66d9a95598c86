#include "sped/ApuracaoFechada.h"

#include <QCoreApplication>

namespace sped {

QString ApuracaoNaoFechada(qint64 idApuracao)
{
    return QCoreApplication::translate("sped", "A apuração contábil %1 não está fechada (foi reaberta durante a geração ou "
                                               "não existe): o arquivo não foi guardado nela. Feche-a e gere o arquivo "
                                               "novamente.")
        .arg(idApuracao);
}

} // namespace sped
