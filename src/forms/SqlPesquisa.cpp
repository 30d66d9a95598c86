#include "forms/SqlPesquisa.h"

#include "platform/db/Erro.h"

#include <QStringList>

namespace forms {

namespace {

const QString marcaWhere = QStringLiteral("/* Clausula WHERE */");
const QString marcaOrdem = QStringLiteral("/* Clausula ORDER BY */");

// Only the letters a to z change; accented letters stay as typed.
QString trocaCaixa(const QString& s, bool paraMaiusculas)
{
    QString r = s;
    for (QChar& c : r) {
        const char16_t u = c.unicode();
        if (paraMaiusculas && u >= u'a' && u <= u'z') c = QChar(char16_t(u - 32));
        if (!paraMaiusculas && u >= u'A' && u <= u'Z') c = QChar(char16_t(u + 32));
    }
    return r;
}

} // namespace

QString SqlPesquisa::monta(const QString& sqlChamador, const QString& campoOrdem)
{
    QStringList l{QStringLiteral("SELECT * FROM ("), sqlChamador,
                  // PostgreSQL wants a name for a sub-select in FROM.
                  QStringLiteral(") PESQUISA"), marcaWhere, marcaOrdem};
    const QString ordem = campoOrdem.trimmed();
    if (!ordem.isEmpty()) {
        QString n = ordem;
        n.replace(u'"', QStringLiteral("\"\""));
        l << QStringLiteral("ORDER BY \"") + n + u'"';
    }
    return l.join(u'\n');
}

QString SqlPesquisa::comCondicao(const QString& sql, const QString& condicao)
{
    QStringList l = sql.split(u'\n');
    qsizetype iWhere = -1, iOrdem = -1;
    for (qsizetype i = 0; i < l.size(); ++i) {
        if (iWhere < 0 && l[i] == marcaWhere) iWhere = i;
        if (l[i] == marcaOrdem) iOrdem = i;
    }
    if (iWhere < 0 || iOrdem < iWhere) return sql;
    l.erase(l.begin() + iWhere + 1, l.begin() + iOrdem);
    if (!condicao.isEmpty()) l.insert(iWhere + 1, condicao);
    return l.join(u'\n');
}

SqlPesquisa::Condicao SqlPesquisa::condicao(const QString& coluna, bool colunaTexto, const QString& operador,
                                            CaixaLetra caixa, const QString& palavra)
{
    static const QStringList operadores{QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                        QStringLiteral("Contendo"), QStringLiteral("="), QStringLiteral("<"),
                                        QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="),
                                        QStringLiteral("<>")};
    if (!operadores.contains(operador)) throw db::Erro(QStringLiteral("Operador de pesquisa inválido: %1").arg(operador));
    const QString parametro = u':' + QString::fromLatin1(PARAMETRO);
    QString p = palavra.trimmed();
    const bool like = operador == QStringLiteral("Iniciado") || operador == QStringLiteral("Finalizado")
                      || operador == QStringLiteral("Contendo");
    QString expressao = coluna;
    if (!colunaTexto) {
        if (like) expressao = QStringLiteral("CAST(%1 AS VARCHAR(4000))").arg(coluna);
    } else if (caixa == CaixaLetra::Maiusculas) {
        expressao = QStringLiteral("Upper(%1)").arg(coluna);
        p = trocaCaixa(p, true);
    } else if (caixa == CaixaLetra::Minusculas) {
        expressao = QStringLiteral("Lower(%1)").arg(coluna);
        p = trocaCaixa(p, false);
    }
    Condicao c;
    if (operador == QStringLiteral("Iniciado")) c.valor = p + u'%';
    else if (operador == QStringLiteral("Finalizado")) c.valor = u'%' + p;
    else if (operador == QStringLiteral("Contendo")) c.valor = u'%' + p + u'%';
    else c.valor = p;
    c.linha = QStringLiteral("WHERE ") + expressao + u' ' + (like ? QStringLiteral("LIKE") : operador) + u' ' + parametro;
    return c;
}

} // namespace forms
