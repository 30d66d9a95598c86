#include "platform/db/Dataset.h"

#include "platform/db/Erro.h"

#include <QCoreApplication>

namespace db {

namespace {

TipoParametro tipoDoValor(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return TipoParametro::Float;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return TipoParametro::Inteiro;
    case QMetaType::QDate:
        return TipoParametro::Data;
    case QMetaType::QDateTime:
        return TipoParametro::DataHora;
    case QMetaType::QByteArray:
        return TipoParametro::Blob;
    default:
        return TipoParametro::Texto;
    }
}

QVariant normaliza(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString && v.toString().isEmpty()) return QVariant();
    return v;
}

} // namespace

Dataset::Dataset(QObject* parent) : QObject(parent) {}
Dataset::~Dataset() = default;

void Dataset::sql(const QString& texto)
{
    if (ativo()) fecha();
    sql_ = texto;
}

void Dataset::bind(const QString& nome, TipoParametro tipo, const QVariant& valor)
{
    parametros_[nome.toUpper()] = {tipo, valor};
}

void Dataset::defineAtualizacao(const QString& insercao, const QString& modificacao, const QString& exclusao)
{
    sqlInsercao_ = insercao;
    sqlModificacao_ = modificacao;
    sqlExclusao_ = exclusao;
}

void Dataset::abre()
{
    Query q(sql_);
    for (const QString& nome : q.parametros()) {
        const auto it = parametros_.find(nome);
        if (it == parametros_.end())
            throw Erro(QStringLiteral("Parâmetro \"%1\" sem valor na consulta.").arg(nome));
        q.bind(nome, it->second.first, it->second.second);
    }
    q.abre();
    QStringList nomes;
    QStringList reais;
    for (int i = 0; i < q.colunas(); ++i) {
        nomes << q.nomeColuna(i);
        reais << q.nomeColunaReal(i);
    }
    std::vector<Linha> linhas;
    for (; !q.eof(); q.proximo()) {
        Linha l;
        l.valores.reserve(nomes.size());
        for (int i = 0; i < nomes.size(); ++i) l.valores.push_back(q.valor(i));
        linhas.push_back(std::move(l));
    }
    if (nomes != nomes_) {
        std::vector<int> tipos(nomes.size(), -1);
        for (int i = 0; i < nomes.size(); ++i) {
            const qsizetype antigo = nomes_.indexOf(nomes[i]);
            if (antigo >= 0) tipos[i] = tiposDeclarados_[antigo];
        }
        tiposDeclarados_ = std::move(tipos);
        nomes_ = nomes;
    }
    nomesReais_ = reais;
    linhas_ = std::move(linhas);
    alteracoes_.clear();
    originaisGuardados_ = false;
    linhasOriginais_.clear();
    buffer_.clear();
    posicao_ = 0;
    defineEstado(EstadoDataset::Navegacao);
    emit linhasMudaram();
    emit linhaAtualMudou(posicao_);
    if (aposRolar && !linhas_.empty()) aposRolar(*this);
}

void Dataset::fecha()
{
    linhas_.clear();
    alteracoes_.clear();
    originaisGuardados_ = false;
    linhasOriginais_.clear();
    buffer_.clear();
    posicao_ = 0;
    defineEstado(EstadoDataset::Inativo);
    emit linhasMudaram();
}

void Dataset::reabre()
{
    fecha();
    abre();
}

void Dataset::posiciona(int linha)
{
    if (linhas_.empty()) return;
    if (editando()) grava();
    const int nova = std::clamp(linha, 0, quantidade() - 1);
    if (nova == posicao_) return;
    posicao_ = nova;
    emit linhaAtualMudou(posicao_);
    if (aposRolar) aposRolar(*this);
}

bool Dataset::proximo()
{
    if (posicao_ + 1 >= quantidade()) {
        posicao_ = quantidade();
        return false;
    }
    posiciona(posicao_ + 1);
    return true;
}

bool Dataset::localiza(const QString& campo, const QVariant& valor)
{
    const int c = indiceObrigatorio(campo);
    for (int i = 0; i < quantidade(); ++i) {
        if (linhas_[i].valores[c].toString() == valor.toString()) {
            posiciona(i);
            return true;
        }
    }
    return false;
}

int Dataset::indiceCampo(const QString& nome) const { return int(nomes_.indexOf(nome.toUpper())); }

int Dataset::indiceObrigatorio(const QString& nome) const
{
    const int i = indiceCampo(nome);
    if (i < 0) throw Erro(QStringLiteral("Campo \"%1\" não encontrado.").arg(nome));
    return i;
}

void Dataset::defineTipoCampo(const QString& nome, TipoParametro tipo)
{
    tiposDeclarados_[indiceObrigatorio(nome)] = int(tipo);
}

TipoParametro Dataset::tipoCampo(int i) const
{
    if (tiposDeclarados_[i] >= 0) return TipoParametro(tiposDeclarados_[i]);
    for (const Linha& l : linhas_)
        if (!l.valores[i].isNull()) return tipoDoValor(l.valores[i]);
    return tipoDoValor(QVariant(QMetaType(QMetaType::QString)));
}

QVariant Dataset::valor(int i) const
{
    if (editando()) return buffer_.at(i);
    if (eof()) return QVariant();
    return linhas_[posicao_].valores.at(i);
}

QVariant Dataset::valorAntigo(int i) const
{
    if (estado_ == EstadoDataset::Edicao) return antigos_.at(i);
    if (estado_ == EstadoDataset::Insercao) return QVariant();
    if (eof()) return QVariant();
    const Linha& l = linhas_[posicao_];
    if (l.alteracao >= 0 && alteracoes_[l.alteracao].tipo == Alteracao::Tipo::Modificacao)
        return alteracoes_[l.alteracao].antigos.at(i);
    return l.valores.at(i);
}

QVariant Dataset::valorNaLinha(int linha, int campo) const
{
    // The row being edited shows what was typed; a row being inserted is not one of
    // the stored rows yet: it follows them (where posting it will put it).
    if (estado_ == EstadoDataset::Edicao && linha == linhaEditada_) return buffer_.at(campo);
    if (estado_ == EstadoDataset::Insercao && linha == quantidade()) return buffer_.at(campo);
    return linhas_.at(linha).valores.at(campo);
}

void Dataset::exigeEdicao() const
{
    if (estado_ != EstadoDataset::Insercao && estado_ != EstadoDataset::Edicao)
        throw Erro(QStringLiteral("O registro não está em edição."));
}

void Dataset::defineValor(const QString& nome, const QVariant& novoInformado)
{
    exigeEdicao();
    const int i = indiceObrigatorio(nome);
    QVariant novo = normaliza(novoInformado);
    if (validaCampo) validaCampo(*this, nomes_[i], novo); // throws to refuse; the old value stays
    buffer_[i] = novo;
    modificados_[i] = true;
    emit valoresMudaram(posicao_);
}

QString Dataset::campoCitado(int i) const
{
    QString n = nomeCampoReal(i);
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

bool Dataset::registroAlterado() const
{
    if (estado_ == EstadoDataset::Inativo || (linhas_.empty() && estado_ != EstadoDataset::Insercao)) return false;
    for (int i = 0; i < campos(); ++i) {
        if (tipoCampo(i) == TipoParametro::Blob) {
            if (campoModificado(i)) return true;
        } else if (estado_ == EstadoDataset::Edicao) {
            if (buffer_[i].toString() != antigos_[i].toString()) return true;
        } else if (estado_ == EstadoDataset::Insercao) {
            if (!buffer_[i].isNull()) return true;
        }
    }
    return false;
}

bool Dataset::campoModificado(int i) const
{
    if (estado_ != EstadoDataset::Insercao && estado_ != EstadoDataset::Edicao) return false;
    return modificados_.at(i);
}

void Dataset::defineEstado(EstadoDataset e)
{
    if (estado_ == e) return;
    estado_ = e;
    emit estadoMudou();
}

void Dataset::insere()
{
    if (estado_ == EstadoDataset::Inativo) throw Erro(QStringLiteral("A consulta não está aberta."));
    if (estado_ != EstadoDataset::Navegacao) grava();
    buffer_.assign(nomes_.size(), QVariant());
    antigos_.assign(nomes_.size(), QVariant());
    modificados_.assign(nomes_.size(), false);
    linhaEditada_ = -1;
    defineEstado(EstadoDataset::Insercao);
    if (aposInserir) {
        try {
            aposInserir(*this);
        } catch (...) {
            cancela();
            throw;
        }
    }
    emit valoresMudaram(posicao_);
}

void Dataset::edita()
{
    if (editando()) return;
    if (estado_ == EstadoDataset::Inativo) throw Erro(QStringLiteral("A consulta não está aberta."));
    if (eof()) throw Erro(QStringLiteral("Não há registro para alterar."));
    buffer_ = linhas_[posicao_].valores;
    antigos_ = buffer_;
    modificados_.assign(nomes_.size(), false);
    linhaEditada_ = posicao_;
    defineEstado(EstadoDataset::Edicao);
}

void Dataset::guardaOriginais()
{
    if (originaisGuardados_) return;
    linhasOriginais_ = linhas_;
    posicaoOriginal_ = posicao_;
    originaisGuardados_ = true;
}

void Dataset::grava()
{
    if (estado_ != EstadoDataset::Insercao && estado_ != EstadoDataset::Edicao) return;
    if (antesDeGravar) antesDeGravar(*this); // a refusal leaves the row in its state
    guardaOriginais();
    if (estado_ == EstadoDataset::Insercao) {
        alteracoes_.push_back({Alteracao::Tipo::Insercao, {}, buffer_});
        Linha l;
        l.valores = buffer_;
        l.alteracao = int(alteracoes_.size()) - 1;
        linhas_.push_back(std::move(l));
        posicao_ = quantidade() - 1;
        ultimaAlteracao_ = int(alteracoes_.size()) - 1;
        linhaDaUltimaAlteracao_ = posicao_;
        defineEstado(EstadoDataset::Navegacao);
        emit linhasMudaram();
        emit linhaAtualMudou(posicao_);
    } else {
        Linha& l = linhas_[linhaEditada_];
        if (l.alteracao >= 0) {
            alteracoes_[l.alteracao].novos = buffer_;  // keeps the values as first read
        } else {
            alteracoes_.push_back({Alteracao::Tipo::Modificacao, antigos_, buffer_});
            l.alteracao = int(alteracoes_.size()) - 1;
        }
        l.valores = buffer_;
        ultimaAlteracao_ = l.alteracao;
        linhaDaUltimaAlteracao_ = linhaEditada_;
        defineEstado(EstadoDataset::Navegacao);
        emit valoresMudaram(linhaEditada_);
    }
    buffer_.clear();
    if (aposGravar) aposGravar(*this);
}

void Dataset::cancela()
{
    if (estado_ != EstadoDataset::Insercao && estado_ != EstadoDataset::Edicao) return;
    buffer_.clear();
    defineEstado(EstadoDataset::Navegacao);
    emit valoresMudaram(posicao_);
}

void Dataset::exclui()
{
    if (estado_ == EstadoDataset::Insercao) {
        cancela();
        return;
    }
    if (estado_ == EstadoDataset::Edicao) cancela();
    if (eof()) throw Erro(QStringLiteral("Não há registro para excluir."));
    if (antesDeExcluir) antesDeExcluir(*this);
    guardaOriginais();
    Linha& l = linhas_[posicao_];
    if (l.alteracao >= 0) {
        Alteracao& a = alteracoes_[l.alteracao];
        if (a.tipo == Alteracao::Tipo::Insercao) {
            a.descartada = true;
        } else {
            a.tipo = Alteracao::Tipo::Exclusao;
            a.novos.clear();
            // Keep the order of application: the delete goes last.
            Alteracao mov = a;
            a.descartada = true;
            alteracoes_.push_back(mov);
        }
    } else {
        alteracoes_.push_back({Alteracao::Tipo::Exclusao, l.valores, {}});
    }
    ultimaAlteracao_ = -1;
    linhas_.erase(linhas_.begin() + posicao_);
    if (posicao_ >= quantidade() && posicao_ > 0) --posicao_;
    emit linhasMudaram();
    emit linhaAtualMudou(posicao_);
    if (aposRolar && !linhas_.empty()) aposRolar(*this);
}

bool Dataset::atualizacoesPendentes() const
{
    for (const Alteracao& a : alteracoes_)
        if (!a.descartada) return true;
    return false;
}

void Dataset::executaAtualizacao(const QString& sql, const Alteracao& a)
{
    if (sql.trimmed().isEmpty())
        throw Erro(QStringLiteral("A consulta não tem instrução para gravar esta alteração."));
    Query q(sql);
    for (const QString& p : q.parametros()) {
        const bool antigo = p.startsWith(QStringLiteral("OLD_"));
        const QString campo = antigo ? p.mid(4) : p;
        const int i = indiceCampo(campo);
        if (i < 0) throw Erro(QStringLiteral("Parâmetro \"%1\" não corresponde a nenhum campo.").arg(p));
        const std::vector<QVariant>& fonte = antigo ? a.antigos : a.novos;
        q.bind(p, tipoCampo(i), i < int(fonte.size()) ? fonte[i] : QVariant());
    }
    q.executa();
    if (a.tipo != Alteracao::Tipo::Insercao && q.linhasAfetadas() == 0)
        throw Erro(QCoreApplication::translate("db::Dataset", "O registro foi alterado ou excluído por outro usuário. "
                                                              "Atualize a consulta e tente novamente."));
}

void Dataset::aplicaAtualizacoes()
{
    for (const Alteracao& a : alteracoes_) {
        if (a.descartada) continue;
        switch (a.tipo) {
        case Alteracao::Tipo::Insercao: executaAtualizacao(sqlInsercao_, a); break;
        case Alteracao::Tipo::Modificacao: executaAtualizacao(sqlModificacao_, a); break;
        case Alteracao::Tipo::Exclusao: executaAtualizacao(sqlExclusao_, a); break;
        }
    }
}

void Dataset::confirmaAtualizacoes()
{
    alteracoes_.clear();
    for (Linha& l : linhas_) l.alteracao = -1;
    originaisGuardados_ = false;
    linhasOriginais_.clear();
    ultimaAlteracao_ = -1;
}

void Dataset::cancelaAtualizacoes()
{
    if (editando()) cancela();
    if (originaisGuardados_) {
        linhas_ = std::move(linhasOriginais_);
        posicao_ = std::min(posicaoOriginal_, std::max(0, quantidade() - 1));
    }
    alteracoes_.clear();
    for (Linha& l : linhas_) l.alteracao = -1;
    originaisGuardados_ = false;
    linhasOriginais_.clear();
    ultimaAlteracao_ = -1;
    emit linhasMudaram();
    emit linhaAtualMudou(posicao_);
}

void Dataset::retomaEdicao()
{
    if (ultimaAlteracao_ < 0 || linhaDaUltimaAlteracao_ < 0 || linhaDaUltimaAlteracao_ >= quantidade()) return;
    Alteracao& a = alteracoes_[ultimaAlteracao_];
    Linha& l = linhas_[linhaDaUltimaAlteracao_];
    buffer_ = a.novos;
    modificados_.assign(nomes_.size(), false);
    if (a.tipo == Alteracao::Tipo::Insercao) {
        a.descartada = true;
        linhas_.erase(linhas_.begin() + linhaDaUltimaAlteracao_);
        antigos_.assign(nomes_.size(), QVariant());
        linhaEditada_ = -1;
        posicao_ = std::max(0, std::min(posicao_, quantidade() - 1));
        estado_ = EstadoDataset::Insercao;
    } else {
        antigos_ = a.antigos;
        l.valores = a.antigos;
        a.descartada = true;
        l.alteracao = -1;
        linhaEditada_ = linhaDaUltimaAlteracao_;
        posicao_ = linhaEditada_;
        estado_ = EstadoDataset::Edicao;
    }
    ultimaAlteracao_ = -1;
    emit linhasMudaram();
    emit estadoMudou();
}

} // namespace db
