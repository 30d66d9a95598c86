#include "platform/suite/RotinasBanco.h"

#include "platform/db/Conexao.h"
#include "platform/db/Dataset.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"

#include <QRegularExpression>
#include <cmath>

namespace suite {

namespace {

// Only names of our own making are spliced into SQL: refuse anything else.
const QString& exigeNome(const QString& nome)
{
    static const QRegularExpression formato(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*){0,2}$"));
    if (!formato.match(nome).hasMatch())
        throw db::Erro(QStringLiteral("Nome inválido na consulta: \"%1\".").arg(nome));
    return nome;
}

qint64 codigoInteiro(double codigo) { return std::llround(codigo); }

void bindPorTipo(db::Query& q, const QString& nome, const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        q.bindInteiro(nome, valor.toLongLong());
        return;
    case QMetaType::Double: case QMetaType::Float:
        q.bindFloat(nome, valor.toDouble());
        return;
    case QMetaType::QDate: case QMetaType::QDateTime:
        q.bindData(nome, valor.toDate());
        return;
    default:
        q.bindTexto(nome, valor.toString());
    }
}

} // namespace

QString NomeEmpresa(double codigo)
{
    if (codigo <= 0) return QStringLiteral("<Todas>");
    db::Query q(QStringLiteral("SELECT RAZAO_SOCIAL AS NOME FROM KELMA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :empresa"));
    q.bindInteiro(QStringLiteral("empresa"), codigoInteiro(codigo));
    q.abre();
    if (q.eof()) return {};
    QString nome = q.texto(0);
    for (QChar& c : nome)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
    return nome;
}

QImage LogotipoEmpresa()
{
    try {
        db::Query q(QStringLiteral("SELECT LOGOTIPO FROM KELMA_FIS.EMPRESA"));
        q.adicionaLinha(QStringLiteral(" WHERE CODIGO_EMPRESA = KELMA.PKG_KELMA.GET_EMPRESA"));
        q.abre();
        if (q.eof() || q.nulo(0)) return {};
        QImage imagem;
        if (!imagem.loadFromData(q.blob(0))) return {};
        return imagem;
    } catch (...) {
        return {};
    }
}

QString UsuarioBanco()
{
    db::Query q(QStringLiteral("SELECT %1 AS USUARIO FROM DUAL").arg(db::conexao().dialeto().usuario()));
    q.abre();
    return q.texto(0);
}

QVariant BuscaValor(const QString& tabela, const QString& campo, const QString& campoChave, const QString& condicao,
                    const QVariant& valorChave)
{
    db::Query q(QStringLiteral("SELECT ") + exigeNome(campo) + QStringLiteral(" FROM ") + exigeNome(tabela)
                + QStringLiteral(" WHERE ") + exigeNome(campoChave) + QStringLiteral(" = :1"));
    if (!condicao.isEmpty()) q.adicionaLinha(QStringLiteral("AND (") + condicao + u')');
    bindPorTipo(q, QStringLiteral("1"), valorChave);
    q.abre();
    if (q.eof()) return {};
    return q.valor(0);
}

QVariant EmpresaAtual()
{
    db::Query q(QStringLiteral("SELECT KELMA.PKG_KELMA.GET_EMPRESA AS EMPRESA FROM DUAL"));
    q.abre();
    return QVariant(q.inteiro(0));
}

double ProximaSequencia(const QString& nome) { return double(db::proximoValorSequencia(nome)); }

QDateTime DataHoraServidor()
{
    // Seconds since 1970 on both engines: no session time zone can shift the result.
    db::Query q(QStringLiteral("SELECT %1 AS DATA FROM DUAL").arg(db::conexao().dialeto().agoraEpoch()));
    q.abre();
    return QDateTime::fromMSecsSinceEpoch(std::llround(q.numero(0) * 1000.0)).toLocalTime();
}

bool RegistroAlterado(const db::Dataset* query)
{
    if (!query || !query->ativo()) return false;
    const db::EstadoDataset estado = query->estado();
    // A new record counts as a record even in a list that was empty.
    if (query->vazio() && estado != db::EstadoDataset::Insercao) return false;
    for (int i = 0; i < query->campos(); ++i) {
        if (query->tipoCampo(i) == db::TipoParametro::Blob) {
            if (query->campoModificado(i)) return true;
            continue;
        }
        if (estado == db::EstadoDataset::Edicao) {
            if (query->valor(i).toString() != query->valorAntigo(i).toString()) return true;
        } else if (estado == db::EstadoDataset::Insercao) {
            if (!query->valor(i).isNull()) return true;
        }
    }
    return false;
}

void LimpaClausulaIn(int chave)
{
    db::Query q(QStringLiteral("DELETE FROM KELMA.CLAUSULA_IN WHERE CHAVE = :Chave"));
    q.bindInteiro(QStringLiteral("Chave"), chave);
    q.executa();
}

void InsereClausulaIn(int chave, const QVariant& valor)
{
    enum class Coluna { Numero, Data, Caracter, Nenhuma } coluna = Coluna::Nenhuma;
    if (valor.isValid() && !valor.isNull()) {
        switch (valor.typeId()) {
        case QMetaType::Short: case QMetaType::UShort: case QMetaType::Int: case QMetaType::UInt:
        case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Float: case QMetaType::Double:
        case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
            coluna = Coluna::Numero;
            break;
        case QMetaType::QDate: case QMetaType::QDateTime:
            coluna = Coluna::Data;
            break;
        case QMetaType::QString: case QMetaType::QByteArray:
            coluna = Coluna::Caracter;
            break;
        default:
            break;
        }
    }
    if (coluna == Coluna::Nenhuma) throw db::Erro(QStringLiteral("Tipo de dado inválido!"));

    db::Query q(QStringLiteral("INSERT INTO KELMA.CLAUSULA_IN ( CHAVE , "));
    q.adicionaLinha(coluna == Coluna::Numero ? QStringLiteral("NUMERO ) ")
                    : coluna == Coluna::Data ? QStringLiteral("DATA )")
                                             : QStringLiteral("CARACTER ) "));
    q.adicionaLinha(QStringLiteral("VALUES ( :CHAVE , :DADOS )"));
    q.bindInteiro(QStringLiteral("CHAVE"), chave);
    // Each value keeps its type: a date bound as "dd/mm/yyyy" text would be kept
    // as that text by SQLite and never match a date.
    switch (coluna) {
    case Coluna::Numero:
        if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float)
            q.bindFloat(QStringLiteral("DADOS"), valor.toDouble());
        else
            q.bindInteiro(QStringLiteral("DADOS"), valor.toLongLong());
        break;
    case Coluna::Data:
        q.bindData(QStringLiteral("DADOS"), valor.toDate());
        break;
    default:
        q.bindTexto(QStringLiteral("DADOS"), valor.typeId() == QMetaType::QByteArray ? QString::fromUtf8(valor.toByteArray())
                                                                                        : valor.toString());
    }
    q.executa();
}

qint64 EmpresaMatriz(double codigo)
{
    db::Query q(QStringLiteral(
        "SELECT CODIGO_EMPRESA FROM ("
        " SELECT F.CODIGO_EMPRESA, 1 AS ORDEM FROM KELMA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa"
        " AND F.COLIGADA = 0 AND F.CODIGO_EMPRESA <> F.CODIGO_EMPRESA_FILIAL"
        " UNION ALL"
        " SELECT E.CODIGO_EMPRESA, 2 AS ORDEM FROM KELMA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :codigo_empresa"
        ") M ORDER BY ORDEM, CODIGO_EMPRESA LIMIT 1"));
    q.bindInteiro(QStringLiteral("codigo_empresa"), codigoInteiro(codigo));
    q.abre();
    return q.eof() ? 0 : q.inteiro(0);
}

QString LeParametrosSessao()
{
    QStringList linhas;
    {
        db::Query q(QStringLiteral("SELECT NAME, C_VALUE FROM KELMA.KELMA_SESSION WHERE NAME LIKE '*BDE*%' "
                                   "ORDER BY N_VALUE NULLS LAST"));
        for (q.abre(); !q.eof(); q.proximo())
            linhas << q.texto(0).remove(QStringLiteral("*BDE*")) + u'=' + q.texto(1);
    }
    db::Query apaga(QStringLiteral("DELETE FROM KELMA.KELMA_SESSION WHERE NAME LIKE '*BDE*%'"));
    apaga.executa();
    return linhas.join(QStringLiteral("\r\n"));
}

QVariant Iif(const QVariant& condicao, const QVariant& seVerdadeiro, const QVariant& seFalso)
{
    bool verdadeiro = false;
    switch (condicao.typeId()) {
    case QMetaType::Bool:
        verdadeiro = condicao.toBool();
        break;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
        verdadeiro = condicao.toDouble() != 0;
        break;
    case QMetaType::QString: {
        const QString t = condicao.toString().trimmed();
        if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) verdadeiro = true;
        else if (t.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) verdadeiro = false;
        else {
            bool ok = false;
            const double n = t.toDouble(&ok);
            if (!ok) throw db::Erro(QStringLiteral("Não foi possível converter \"%1\" em um valor lógico.").arg(t));
            verdadeiro = n != 0;
        }
        break;
    }
    default:
        throw db::Erro(QStringLiteral("Não foi possível converter o valor em um valor lógico."));
    }
    return verdadeiro ? seVerdadeiro : seFalso;
}

QString ValorParametro(const QString& parametros, const QString& chave)
{
    for (QStringView linha : QStringView(parametros).split(QStringLiteral("\r\n"))) {
        const qsizetype igual = linha.indexOf(u'=');
        if (igual >= 0 && linha.left(igual).compare(chave, Qt::CaseInsensitive) == 0) return linha.mid(igual + 1).toString();
    }
    return {};
}

int IdiomaDosParametros(const QString& parametros)
{
    bool ok = false;
    const int idioma = ValorParametro(parametros, QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    return ok ? idioma : 1;
}

double EmpresaPadraoDosParametros(const QString& parametros)
{
    bool ok = false;
    const double empresa = ValorParametro(parametros, QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    return ok ? empresa : 1;
}

bool RelogiosCompativeis(const QDateTime& servidor, const QDateTime& local)
{
    constexpr qint64 LIMITE_MS = 3LL * 60 * 60 * 1000; // 0.125 day
    const qint64 diferenca = local.msecsTo(servidor);
    return diferenca >= -LIMITE_MS && diferenca <= LIMITE_MS;
}

} // namespace suite
