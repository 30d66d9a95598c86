// The "IRPJ e CSLL" page of the closing detail, wired to the closing it shows.
#include "closing/PaginaIrpjCsll.h"
#include "closing/TF_ApuracaoContabilDetalhe.h"
#include "platform/db/Dataset.h"

#include <QVBoxLayout>

namespace closing {

void TF_ApuracaoContabilDetalhe::criaIrpjCsll()
{
    PaginaIrpjCsll::Contexto c;
    c.apuracao = [this] { return ds_.ativo() ? qint64(ds_.numero(QStringLiteral("ID_APURACAO_CONTABIL"))) : 0; };
    c.empresa = [this] { return qint64(ds_.numero(QStringLiteral("CODIGO_EMPRESA"))); };
    c.fechada = [this] { return apFechada; };
    c.formaApuracao = [this] { return ds_.texto(QStringLiteral("ECF_FORMA_APURACAO")); };
    c.modo = [this] { return ds_.texto(QStringLiteral("ECF_FORMA_APURACAO")) == QStringLiteral("A") ? 0 : 1; };
    // The ledgers hang on a closing the database holds: a new or edited one is written first.
    c.gravaSeEditando = [this] {
        if (!editando()) return;
        ExecutaOnExit();
        Grava();
        ds_.edita();
    };
    paginaIrpjCsll = new PaginaIrpjCsll(std::move(c), TbS_IRPJ_CSLL);
    auto* v = new QVBoxLayout(TbS_IRPJ_CSLL);
    v->addWidget(paginaIrpjCsll);
}

} // namespace closing
