#pragma once

#include "sped/Leiaute.h"
#include "sped/SegundaPassagem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <QStringView>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace db {
class Query;
}

class QTemporaryFile;

namespace sped {

// The one writer of the SPED files: one delimited line per record, encoded in
// Windows-1252 with CR LF, into a work file that it owns. It counts lines per
// record type (the first field) and per block (the record type's first
// character), so the closing records can never disagree with the file.
//
// A field never breaks the file: "|" and control characters inside a value are
// written as blanks, unless the caller writes a document that the layout embeds
// whole (`Conteudo::DocumentoIntegral`). A character outside Windows-1252 is
// written as "?" and counted; the generation reports the count at its end.
class EscritorSped {
public:
    enum class Conteudo { Campos, DocumentoIntegral };
    // `Substitui` writes the file of that name (created or emptied); `Novo` takes
    // the name as a model and writes a new file of a unique name beside it (see
    // CriaArquivoNovo): what a generation does, so that no two runs share one.
    enum class Criacao { Substitui, Novo };

    // Creates the work file; fails with the system's reason.
    explicit EscritorSped(const QString& caminhoTrabalho, Criacao criacao = Criacao::Substitui);
    // Without `fecha`, the work file is removed: nothing is left half-written.
    ~EscritorSped();
    EscritorSped(const EscritorSped&) = delete;
    EscritorSped& operator=(const EscritorSped&) = delete;

    // One line from the current row of a query (see `EscreveLinhaSped`).
    void escreveLinha(const db::Query& query, int quantidade, QStringView separador, int modo,
                      Conteudo conteudo = Conteudo::Campos);
    // One line from field texts already computed by the generator; every field is written.
    void escreveCampos(const QStringList& campos, QStringView separador, int modo,
                       Conteudo conteudo = Conteudo::Campos);
    void escreveCampos(std::initializer_list<QStringView> campos, QStringView separador, int modo,
                       Conteudo conteudo = Conteudo::Campos);
    // The same from field texts in UTF-8 (as a direct reading returns them): each is
    // written as its text would be. Once the writer's buffers have grown, a line of
    // ASCII fields allocates nothing, which matters in a loop of a million lines.
    void escreveCamposUtf8(std::span<const QByteArrayView> campos, QStringView separador, int modo);

    // The opening record of a block ("J001"): its IND_DAD is settled by
    // `encerraBloco` from whether the block wrote any line after it ("0" with data,
    // "1" without), so the indicator can never disagree with the block.
    void abreBloco(QStringView registro, QStringView separador, int modo);
    // Settles the IND_DAD of the block opened last; call it before the block's closing record.
    void encerraBloco();

    // The layout's fields per record (kept by the caller for the writer's life): a
    // text is cut to its field's size, counted in the file's characters; a number
    // longer than its field is an error naming record and field. Without it, nothing is cut.
    void defineCampos(const std::map<QString, std::vector<CampoLeiaute>>* campos)
    {
        campos_ = campos;
        registroCampos_.clear();
        camposDoUltimo_ = nullptr;
    }

    // Columns (by name) whose values are integer cents, written as amounts
    // ("1234,5"); holds for the following lines until changed.
    void defineColunasMontante(const QStringList& nomes);
    // Whether modes 1 and 9 trim the values (the ECF's habit, on by default). The
    // ECD writes its fields exactly as the queries return them: a field of one
    // blank stays one blank.
    void defineAparaValores(bool apara) { aparaValores_ = apara; }

    // Lines that belong before lines still to be written, but are known only after
    // them (a record that lists what a later stream used): `reservaTrecho` marks
    // their place; the lines written between `abreTrecho` and `fechaTrecho` go to a
    // file apart, are counted as any other (their record type takes its place in
    // `registros` at the mark) and reach the mark in the second pass (`trecho`).
    // One stretch per file, inside the block open at the mark, without opening or
    // closing a block.
    void reservaTrecho();
    void abreTrecho();
    void fechaTrecho();
    // After `fecha`: where the stretch goes and how to read it (none without a mark).
    Insercao trecho() const;

    // Writes what is buffered and closes the file, checking every step.
    void fecha();
    // After `fecha`: replaces `caminhoFinal` by the work file in one step, with
    // the permissions of the file it replaces (see PublicaSobre).
    void publicaComo(const QString& caminhoFinal);
    const QString& caminho() const { return caminho_; }

    qint64 linhas() const { return linhas_; }
    qint64 linhasRegistro(QStringView registro) const;
    qint64 linhasBloco(QChar bloco) const;
    // Record types with their line counts, in the order in which they first appeared.
    const std::vector<std::pair<QString, qint64>>& registros() const { return registros_; }
    std::vector<std::pair<QChar, qint64>> blocos() const;

    qint64 caracteresSubstituidos() const { return substituidos_; }
    // The notice of the replaced characters, empty when there were none; it names
    // `arquivo` (the file the person gets), by default the writer's own file.
    QString avisoSubstituicoes() const { return avisoSubstituicoes(caminho_); }
    QString avisoSubstituicoes(const QString& arquivo) const;

private:
    void iniciaLinha(QStringView separador, int modo);
    void adicionaCampo(QStringView valor, bool aparar, Conteudo conteudo);
    QStringView noTamanho(QStringView valor);
    void adicionaSeparador() { linha_ += separador_; }
    void terminaLinha();
    void gravaBytes(const char* dados, qsizetype tamanho);
    void contaRegistro(QStringView registro);
    template <typename Lista>
    void escreveLista(const Lista& campos, QStringView separador, int modo, Conteudo conteudo);

    QString caminho_;
    std::FILE* arquivo_ = nullptr;
    QStringEncoder codificador_;
    QString linha_;
    QByteArray bytes_;
    QString texto_;               // a value converted to text, reused
    QStringView separador_;
    qsizetype inicioRegistro_ = -1;
    qsizetype fimRegistro_ = -1;

    qint64 bytesGravados_ = 0;
    qint64 posicaoIndicador_ = -1;  // byte of the open block's IND_DAD in the file
    QChar blocoAberto_;
    qint64 linhasNaAbertura_ = 0;

    const std::map<QString, std::vector<CampoLeiaute>>* campos_ = nullptr;
    const std::vector<CampoLeiaute>* camposRegistro_ = nullptr;  // of the line being written
    int campo_ = 0;                                               // its next field
    QString registroCampos_;                                      // the record looked up last
    const std::vector<CampoLeiaute>* camposDoUltimo_ = nullptr;

    QSet<QString> montantes_;
    bool aparaValores_ = true;
    qint64 linhas_ = 0;
    qint64 substituidos_ = 0;
    std::vector<std::pair<QString, qint64>> registros_;
    std::size_t ultimoRegistro_ = 0;
    std::vector<std::pair<QChar, qint64>> blocos_;

    // The stretch: its place in the work file and in `registros_`, its file, and the
    // work file's handle and size while lines go to the stretch.
    qint64 posicaoTrecho_ = -1;
    std::size_t registroTrecho_ = 0;
    std::unique_ptr<QTemporaryFile> arquivoTrecho_;
    std::FILE* trecho_ = nullptr;
    qint64 bytesTrecho_ = 0;
    bool emTrecho_ = false;
};

// Writes the current row of `query` as one line of `arquivo`: `quantidade`
// leading columns, or (0 or less) every column up to the one holding "#FIM#";
// `modo` 1 writes a leading separator and trims the values, 9 trims without the
// leading separator, 0 writes no separator after the last of `quantidade`
// columns, any other value writes the values as they are.
void EscreveLinhaSped(const db::Query& query, int quantidade, const QString& separador, EscritorSped& arquivo,
                      int modo);

// Refuses, with its reason, a target that a generation must never write or
// replace: a folder, a device, a FIFO or socket (also behind a symbolic link),
// or the database file the session has open. A missing file is a fine target.
void VerificaDestino(const QString& caminho);

// Text of a number in the files' general format: decimal comma, no trailing
// zeros, no exponent, at most fifteen significant digits.
QString TextoNumeroGeral(double valor);

} // namespace sped
