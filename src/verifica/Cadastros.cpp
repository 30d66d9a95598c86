/*
 * Answers the rules' questions about municipalities and referential accounts, with one query for
 * each call.
 */
#include "verifica/Cadastros.h"

#include "platform/db/Query.h"

namespace verifica {

bool CadastrosDoBanco::municipioExiste(qint64 codigoIbge)
{
    db::Query q(QStringLiteral("SELECT 1 FROM KELMA_FIN.CIDADE WHERE CODIGO_MUNICIPIO_IBGE = :codigo"));
    q.bindInteiro(QStringLiteral("codigo"), codigoIbge);
    q.abre();
    return !q.eof();
}

Cadastros::Referencial CadastrosDoBanco::contaReferencial(const QByteArray& codigo, const QDate& inicio, const QDate& fim)
{
    db::Query q(QStringLiteral("SELECT DATA_INICIO_VALIDADE, DATA_FIM_VALIDADE FROM KELMA_FIS.PLANO_CONTAS_REFERENCIAL "
                               "WHERE TRIM(CODIGO) = :codigo"));
    q.bindTexto(QStringLiteral("codigo"), QString::fromLatin1(codigo));
    q.abre();
    if (q.eof()) return Referencial::Inexistente;
    for (; !q.eof(); q.proximo()) {
        // Valid at some day of the period: an account that ends or starts inside it still counts.
        const QDate de = q.data(0), ate = q.nulo(1) ? QDate() : q.data(1);
        // An absent date excludes nothing. For a period of 01/01/2023 to 31/12/2023, a row ending
        // on 01/03/2023 counts and one ending on 31/12/2022 does not.
        const bool comecou = !de.isValid() || !fim.isValid() || de <= fim;
        const bool acabou = ate.isValid() && inicio.isValid() && ate < inicio;
        // A code may have several rows: one that meets the period is enough, and ForaDaValidade
        // needs all of them to miss it.
        if (comecou && !acabou) return Referencial::Valida;
    }
    return Referencial::ForaDaValidade;
}

} // namespace verifica
