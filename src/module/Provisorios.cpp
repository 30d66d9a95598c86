#include "module/Provisorios.h"

#include <QEvent>

namespace provisorio {

PesquisaProvisoria::PesquisaProvisoria(const QString& nomeObjeto, QWidget* parent) : QDialog(parent)
{
    setObjectName(nomeObjeto);
    retraduz();
}

void PesquisaProvisoria::retraduz() { setWindowTitle(tr("Pesquisa ")); }

void PesquisaProvisoria::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::LanguageChange) retraduz();
    QDialog::changeEvent(evento);
}

} // namespace provisorio
