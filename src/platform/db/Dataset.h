#pragma once

#include "platform/db/Query.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <vector>

namespace db {

enum class EstadoDataset { Inativo, Navegacao, Insercao, Edicao };

// A listed query in the manner the forms use it: rows read from a select, a
// current row, the states browse/insert/edit, field values with their old
// value, events that may refuse a change (by throwing an Erro), and cached
// updates applied by insert/update/delete statements whose ":OLD_<field>"
// parameters find the row as it was read.
class Dataset : public QObject {
    Q_OBJECT
public:
    explicit Dataset(QObject* parent = nullptr);
    ~Dataset() override;

    // The select. Its parameters are bound like a Query's and kept between openings.
    void sql(const QString& texto);
    const QString& sql() const { return sql_; }
    void bind(const QString& nome, TipoParametro tipo, const QVariant& valor);
    using Parametros = std::map<QString, std::pair<TipoParametro, QVariant>>;
    const Parametros& parametros() const { return parametros_; }
    void defineParametros(const Parametros& parametros) { parametros_ = parametros; }

    // Statements that apply the cached changes: ":FIELD" is the new value,
    // ":OLD_FIELD" the value as read.
    void defineAtualizacao(const QString& insercao, const QString& modificacao, const QString& exclusao);

    void abre();
    void fecha();
    void reabre();
    bool ativo() const { return estado_ != EstadoDataset::Inativo; }
    EstadoDataset estado() const { return estado_; }
    // A row is being inserted or changed: its values are in the edit buffer.
    bool editando() const { return estado_ == EstadoDataset::Insercao || estado_ == EstadoDataset::Edicao; }

    // Rows and cursor.
    int quantidade() const { return int(linhas_.size()); }
    bool vazio() const { return linhas_.empty(); }
    int posicao() const { return posicao_; }
    void posiciona(int linha);
    void primeiro() { posiciona(0); }
    void ultimo() { posiciona(quantidade() - 1); }
    bool proximo();
    bool eof() const { return linhas_.empty() || posicao_ >= quantidade(); }
    bool localiza(const QString& campo, const QVariant& valor);

    // Fields.
    int campos() const { return int(nomes_.size()); }
    const QStringList& nomesCampos() const { return nomes_; }
    // The field's name as the engine reports it (a quoted alias keeps its
    // letters), and the same quoted for use in SQL text.
    QString nomeCampoReal(int i) const { return nomesReais_.value(i, nomes_.value(i)); }
    QString campoCitado(int i) const;
    int indiceCampo(const QString& nome) const; // -1 when missing
    bool temCampo(const QString& nome) const { return indiceCampo(nome) >= 0; }
    void defineTipoCampo(const QString& nome, TipoParametro tipo);
    TipoParametro tipoCampo(int i) const;

    // Value of the current row (the edit buffer while inserting or editing).
    QVariant valor(const QString& nome) const { return valor(indiceObrigatorio(nome)); }
    QVariant valor(int i) const;
    QVariant valorAntigo(const QString& nome) const { return valorAntigo(indiceObrigatorio(nome)); }
    QVariant valorAntigo(int i) const;
    // A stored row's value (the typed one for the row in edit); while inserting,
    // row quantidade() is the new row.
    QVariant valorNaLinha(int linha, int campo) const;
    bool nulo(const QString& nome) const { return valor(nome).isNull(); }
    QString texto(const QString& nome) const { return Query::textoDe(valor(nome)); }
    QDate data(const QString& nome) const { return Query::paraData(valor(nome)); }
    double numero(const QString& nome) const { return valor(nome).toDouble(); }
    Montante montante(const QString& nome) const { return Montante::deCentavos(valor(nome)); }
    // Sets a value while inserting or editing; the field validation may refuse it,
    // and then the field keeps its value and the Erro propagates. Empty text is null.
    void defineValor(const QString& nome, const QVariant& valor);
    void limpaValor(const QString& nome) { defineValor(nome, QVariant()); }
    // Whether the field was given a value in this edit (large objects count by this).
    bool campoModificado(int i) const;
    // Whether the current row holds values that differ from what was read: a
    // large object when given a value in this edit; while editing, a field whose
    // text differs from its old text; while inserting, a field that is not null.
    bool registroAlterado() const;

    // States.
    void insere();
    void edita();
    void grava();
    void cancela();
    void exclui();

    // Cached changes.
    bool atualizacoesPendentes() const;
    void aplicaAtualizacoes();        // runs the statements; on error nothing is marked applied
    void confirmaAtualizacoes();      // the applied changes become the rows as read
    void cancelaAtualizacoes();       // every row back to what was read
    // After a failed apply: the row of the last change goes back to its insert or
    // edit state with the values the user had posted.
    void retomaEdicao();

    // Events. Throwing an Erro from one refuses the operation.
    std::function<void(Dataset&)> aposInserir;
    std::function<void(Dataset&)> antesDeGravar;
    std::function<void(Dataset&)> aposGravar;
    std::function<void(Dataset&)> antesDeExcluir;
    std::function<void(Dataset&)> aposRolar;
    std::function<void(Dataset&, const QString& campo, const QVariant& novo)> validaCampo;

signals:
    void linhasMudaram();
    void linhaAtualMudou(int linha);
    void valoresMudaram(int linha);
    void estadoMudou();

private:
    struct Alteracao {
        enum class Tipo { Insercao, Modificacao, Exclusao } tipo;
        std::vector<QVariant> antigos;
        std::vector<QVariant> novos;
        bool descartada = false;
    };
    struct Linha {
        std::vector<QVariant> valores;
        int alteracao = -1;  // pending change of this row, if any
    };

    int indiceObrigatorio(const QString& nome) const;
    void exigeEdicao() const;
    void executaAtualizacao(const QString& sql, const Alteracao& a);
    void defineEstado(EstadoDataset e);
    void guardaOriginais();

    QString sql_;
    Parametros parametros_;
    QString sqlInsercao_, sqlModificacao_, sqlExclusao_;

    QStringList nomes_;
    QStringList nomesReais_;
    std::vector<int> tiposDeclarados_;  // -1 = inferred from the value
    std::vector<Linha> linhas_;
    int posicao_ = 0;
    EstadoDataset estado_ = EstadoDataset::Inativo;

    std::vector<QVariant> buffer_;
    std::vector<QVariant> antigos_;
    std::vector<bool> modificados_;
    int linhaEditada_ = -1;

    std::vector<Alteracao> alteracoes_;
    bool originaisGuardados_ = false;
    std::vector<Linha> linhasOriginais_;
    int posicaoOriginal_ = 0;
    int ultimaAlteracao_ = -1;
    int linhaDaUltimaAlteracao_ = -1;
};

} // namespace db
