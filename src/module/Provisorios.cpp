#include "module/Provisorios.h"

#include "module/Modulo.h"
#include "module/Rotinas.h"
#include "module/U_Erro.h"
#include "platform/db/Query.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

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

TF_ApuracaoContabil::TF_ApuracaoContabil(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_ApuracaoContabil"));
    lblEmpresa = new QLabel(this);
    lblNomeEmpresa = new QLabel(this);
    cxGridApuracaoContabil = new QTableWidget(0, 5, this);
    cxGridApuracaoContabil->setObjectName(QStringLiteral("cxGridApuracaoContabil"));
    cxGridApuracaoContabil->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGridApuracaoContabil->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGridApuracaoContabil->verticalHeader()->hide();
    cxGridApuracaoContabil->horizontalHeader()->setStretchLastSection(true);
    auto* empresa = new QHBoxLayout;
    empresa->addWidget(lblEmpresa);
    empresa->addWidget(lblNomeEmpresa, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(empresa);
    layout->addWidget(cxGridApuracaoContabil);
    resize(760, 420);
    retraduz();
    modulo::Protege([this] { carrega(); });
}

void TF_ApuracaoContabil::retraduz()
{
    setWindowTitle(tr("Apuração Contábil"));
    lblEmpresa->setText(tr("Empresa"));
    cxGridApuracaoContabil->setHorizontalHeaderLabels(
        {tr("Chave Apuração"), tr("Data Inicial"), tr("Data Final"), tr("Data Fechamento"), tr("Usuário Fechamento")});
}

void TF_ApuracaoContabil::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::LanguageChange) retraduz();
    QDialog::changeEvent(evento);
}

void TF_ApuracaoContabil::carrega()
{
    const double empresa = modulo::EmpresaAtual().toDouble();
    lblNomeEmpresa->setText(modulo::NomeEmpresa(empresa));
    db::Query q(QStringLiteral(
        "SELECT ID_APURACAO_CONTABIL, DATA_INICIAL, DATA_FINAL, DATA_FECHAMENTO, USUARIO_FECHAMENTO "
        "FROM KELMA_FIS.APURACAO_CONTABIL C WHERE C.CODIGO_EMPRESA = :empresa ORDER BY C.ID_APURACAO_CONTABIL"));
    q.bindInteiro(QStringLiteral("empresa"), qint64(empresa));
    for (q.abre(); !q.eof(); q.proximo()) {
        const int linha = cxGridApuracaoContabil->rowCount();
        cxGridApuracaoContabil->insertRow(linha);
        const QStringList textos{QString::number(q.inteiro(0)), modulo::DataCurta(q.data(1)), modulo::DataCurta(q.data(2)),
                                 modulo::DataCurta(q.data(3)), q.texto(4)};
        for (int c = 0; c < textos.size(); ++c) cxGridApuracaoContabil->setItem(linha, c, new QTableWidgetItem(textos[c]));
    }
}

} // namespace provisorio
