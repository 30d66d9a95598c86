/*
 * Writes delimited lines in Windows-1252 to a work file that can then be renamed over its target.
 * A line passes through iniciaLinha, adicionaCampo and terminaLinha, which encodes the reused
 * buffer, writes it and counts it by record and block. A block's opening line has its indicator
 * corrected in place once the block's lines are known. One stretch of lines can go to a side file
 * by swapping the two streams and their byte counters. fecha ends the work, and publicaComo calls
 * it if needed; a writer destroyed while still open deletes its work file.
 */
#include "sped/EscritorSped.h"

#include "sped/Valores.h"

#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/Montante.h"
#include "platform/db/Query.h"
#include "sped/ArquivoNovo.h"
#include "sped/ErroSistema.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace sped {

namespace {

// 65536 bytes, used as the stdio buffer of the main stream and of the side stream.
constexpr qsizetype TAMANHO_BUFFER = 1 << 16;

// Characters that Windows-1252 has beyond Latin-1 (its 0x80..0x9F positions).
bool extraWindows1252(char16_t c)
{
    switch (c) {
    case 0x20AC: case 0x201A: case 0x0192: case 0x201E: case 0x2026: case 0x2020: case 0x2021:
    case 0x02C6: case 0x2030: case 0x0160: case 0x2039: case 0x0152: case 0x017D: case 0x2018:
    case 0x2019: case 0x201C: case 0x201D: case 0x2022: case 0x2013: case 0x2014: case 0x02DC:
    case 0x2122: case 0x0161: case 0x203A: case 0x0153: case 0x017E: case 0x0178:
        return true;
    default:
        return false;
    }
}

// 0x80..0x9F here are Unicode control characters, not the Windows-1252 bytes of the same value:
// the euro sign is 0x20AC and does not match.
bool controle(char16_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F); }
bool branco(char16_t c) { return c <= 0x20 || controle(c); }

// Returns a view into the caller's text, which must outlive it. A no-break space (0xA0) is not
// trimmed.
QStringView apara(QStringView v)
{
    qsizetype i = 0, f = v.size();
    while (i < f && branco(v[i].unicode())) ++i;
    while (f > i && branco(v[f - 1].unicode())) --f;
    return v.mid(i, f - i);
}

// PostgreSQL NUMERIC read as text ("-12.500") in the general format ("-12,5").
QString numeroDeTexto(const QString& t)
{
    // Exponent notation cannot be trimmed as text, so it goes through double and the 15 digits of
    // TextoNumeroGeral.
    if (t.contains(u'e') || t.contains(u'E')) return TextoNumeroGeral(t.toDouble());
    QString r = t;
    const qsizetype ponto = r.indexOf(u'.');
    if (ponto >= 0) {
        // Zeros are dropped only after the point, so "100" keeps its own. "-12.500" is cut to
        // "-12.5"; "12.000" stops just after the point, and the next step drops the point too,
        // leaving "12".
        qsizetype fim = r.size();
        while (fim > ponto + 1 && r[fim - 1] == u'0') --fim;
        if (fim == ponto + 1) --fim;
        r.truncate(fim);
        if (fim > ponto) r[ponto] = u',';
    }
    // "-0.00" has been cut to "-0" by now and must not keep its sign.
    if (r == QStringLiteral("-0") || r.isEmpty()) return QStringLiteral("0");
    return r;
}

QString dataHoraCurta(const QDateTime& d)
{
    // A time of exactly midnight is taken as a plain date and is not written.
    if (d.time() == QTime(0, 0)) return d.date().toString(QStringLiteral("dd/MM/yyyy"));
    return d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// The value of column `i` as the files write it; `destino` is reused from line to line.
void textoDoValor(const db::Query& q, int i, bool montante, QString& destino)
{
    const QVariant v = q.valor(i);
    if (v.isNull() || !v.isValid()) {
        // resize(0) keeps the buffer for the next value. A null column becomes an empty field.
        destino.resize(0);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort:
        // An integer in an amount column is a count of centavos: 12550 stands for 125.50.
        destino = montante ? db::Montante::deCentavos(v.toLongLong()).geral() : QString::number(v.toLongLong());
        return;
    case QMetaType::Double: case QMetaType::Float:
        // A fraction of a cent is an error naming its column, never rounded away.
        destino = montante ? Centavos(v, q.nomeColuna(i)).geral() : TextoNumeroGeral(v.toDouble());
        return;
    case QMetaType::QDate:
        destino = v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        return;
    case QMetaType::QDateTime:
        destino = dataHoraCurta(v.toDateTime());
        return;
    case QMetaType::QString:
        // The order matters: amounts first, then numeric columns that arrive as text, then real
        // text. An account code such as "1.10" has to reach the last branch, or it would lose its
        // zero.
        if (montante) destino = Centavos(v, q.nomeColuna(i)).geral();
        else if (q.colunaNumerica(i)) destino = numeroDeTexto(v.toString());
        else destino = v.toString();
        return;
    default:
        destino = v.toString();
    }
}

// The code comes as a parameter so that callers can save errno before cleaning up.
[[noreturn]] void falhaGravacao(const QString& caminho, int codigo)
{
    throw db::Erro(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.").arg(caminho, RazaoSistema(codigo)));
}

} // namespace

void VerificaDestino(const QString& caminho)
{
    const auto recusa = [&](const char* texto) {
        throw db::Erro(QCoreApplication::translate("sped", texto).arg(QDir::toNativeSeparators(caminho)));
    };
    // A path that stat cannot reach is accepted here; if it cannot be created, the later creation
    // or rename reports the reason.
    struct stat alvo {};
    // stat follows symbolic links: a link to a folder or a device is judged by what it names.
    if (::stat(QFile::encodeName(caminho).constData(), &alvo) != 0) return;
    if (S_ISDIR(alvo.st_mode))
        recusa(QT_TRANSLATE_NOOP("sped", "O destino \"%1\" é uma pasta: informe o nome de um arquivo."));
    // Publishing renames over the target, which would put a regular file in the place of a device
    // or FIFO.
    if (!S_ISREG(alvo.st_mode))
        recusa(QT_TRANSLATE_NOOP("sped", "O destino \"%1\" não é um arquivo comum (dispositivo, FIFO ou soquete) e "
                                         "não pode ser substituído."));
    if (!db::conexao().aberta() || !db::conexao().dialeto().sqlite()) return;
    // The database and its journal files, whatever name reaches them.
    const QString banco = db::conexao().banco().databaseName();
    for (const QString& sufixo : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        struct stat arquivoBanco {};
        // Device and inode together identify a file, so hard links, symbolic links and relative
        // paths match where comparing names would miss them.
        if (::stat(QFile::encodeName(banco + sufixo).constData(), &arquivoBanco) == 0 && arquivoBanco.st_dev == alvo.st_dev
            && arquivoBanco.st_ino == alvo.st_ino)
            recusa(QT_TRANSLATE_NOOP("sped", "O destino \"%1\" é um arquivo do banco de dados em uso e não pode ser "
                                             "substituído."));
    }
}

QString TextoNumeroGeral(double valor)
{
    // NaN and infinities have no decimal form for the file and are written as "0".
    if (!std::isfinite(valor)) return QStringLiteral("0");
    if (valor == 0) return QStringLiteral("0");
    const int expoente = int(std::floor(std::log10(std::fabs(valor))));
    // Keeps 15 significant digits. For 1234.5 the exponent is 3, giving 11 decimals,
    // "1234.50000000000", which is trimmed below to "1234,5". For 0.1 + 0.2 the exponent is -1,
    // and 15 decimals round the binary noise away to "0,3".
    const int decimais = std::clamp(14 - expoente, 0, 330);
    QString t = QString::number(valor, 'f', decimais);
    const qsizetype ponto = t.indexOf(u'.');
    if (ponto >= 0) {
        qsizetype fim = t.size();
        while (fim > ponto + 1 && t[fim - 1] == u'0') --fim;
        if (fim == ponto + 1) --fim;
        t.truncate(fim);
        if (fim > ponto) t[ponto] = u',';
    }
    if (t == QStringLiteral("-0")) return QStringLiteral("0");
    return t;
}

// With Criacao::Novo the path is a model, and caminho_ becomes the unique name really created;
// otherwise the given path is opened and truncated.
EscritorSped::EscritorSped(const QString& caminhoTrabalho, Criacao criacao)
    : caminho_(caminhoTrabalho), codificador_("windows-1252")
{
    if (!codificador_.isValid())
        throw db::Erro(QCoreApplication::translate("sped", "A codificação Windows-1252 não está disponível nesta instalação."));
    errno = 0;
    if (criacao == Criacao::Novo) {
        const ArquivoNovo novo = CriaArquivoNovo(caminhoTrabalho);
        caminho_ = novo.caminho;
        arquivo_ = ::fdopen(novo.descritor, "wb");
        // A failed fdopen leaves the descriptor with the caller, and the destructor does not run
        // when a constructor throws, so the descriptor and the empty file are disposed of here.
        if (!arquivo_) {
            const int codigo = errno;
            ::close(novo.descritor);
            std::remove(QFile::encodeName(caminho_).constData());
            throw db::Erro(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2.").arg(caminho_, RazaoSistema(codigo)));
        }
    } else {
        arquivo_ = std::fopen(QFile::encodeName(caminho_).constData(), "wb");
    }
    if (!arquivo_)
        throw db::Erro(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2.").arg(caminho_, RazaoSistema(errno)));
    // setvbuf has to come before the first write on the stream.
    std::setvbuf(arquivo_, nullptr, _IOFBF, TAMANHO_BUFFER);
    linha_.reserve(4096);
    bytes_.reserve(4096);
}

EscritorSped::~EscritorSped()
{
    // Inside a stretch the two streams are swapped; swapping back makes arquivo_ the main file
    // again for the steps below.
    if (emTrecho_) std::swap(arquivo_, trecho_);
    if (trecho_) std::fclose(trecho_);
    // A null stream means fecha has already dealt with the file, so a finished one stays on disk.
    if (!arquivo_) return;
    std::fclose(arquivo_);
    // An unfinished work file is removed; only ever a regular file.
    const QByteArray nome = QFile::encodeName(caminho_);
    struct stat info {};
    if (::stat(nome.constData(), &info) == 0 && S_ISREG(info.st_mode)) std::remove(nome.constData());
}

// Replaces the previous set. Names are kept in upper case and looked up later exactly as
// nomeColuna gives them, so the two must agree.
void EscritorSped::defineColunasMontante(const QStringList& nomes)
{
    montantes_.clear();
    for (const QString& n : nomes) montantes_.insert(n.toUpper());
}

void EscritorSped::iniciaLinha(QStringView separador, int modo)
{
    if (!arquivo_) throw db::Erro(QStringLiteral("O arquivo \"%1\" já foi fechado.").arg(caminho_));
    separador_ = separador;
    linha_.resize(0);
    // -1 marks that no field has been added yet; adicionaCampo then takes the first one as the
    // record code.
    inicioRegistro_ = fimRegistro_ = -1;
    camposRegistro_ = nullptr;
    campo_ = 0;
    // With separator "|" and fields A and B, modo 1 gives "|A|B|", modo 0 gives "A|B" and other
    // values give "A|B|".
    if (modo == 1) adicionaSeparador();
}

// Fits a field to the layout: text is cut, while a number with too many digits is an error, since
// cutting it would change its value. Without a layout, or for a record the layout does not list,
// the value passes unchanged.
QStringView EscritorSped::noTamanho(QStringView valor)
{
    // Counted before any return, so that the index stays in step with the layout's list, whose
    // position 0 is the record code.
    const int campo = campo_++;
    if (!campos_) return valor;
    if (campo == 0) {
        // Lines of one record come in runs: the lookup is repeated only when the record changes.
        const QStringView registro = apara(valor);
        if (registro != registroCampos_) {
            registroCampos_ = registro.toString();
            const auto it = campos_->find(registroCampos_);
            camposDoUltimo_ = it == campos_->end() ? nullptr : &it->second;
        }
        camposRegistro_ = camposDoUltimo_;
        return valor;
    }
    if (!camposRegistro_ || campo >= int(camposRegistro_->size())) return valor;
    const CampoLeiaute& c = (*camposRegistro_)[std::size_t(campo)];
    // A size of zero or less means no limit.
    if (c.tamanho <= 0) return valor;
    if (c.numerico) {
        qsizetype digitos = 0;
        // Signs and the decimal comma do not count: "-1234,56" has 6 digits.
        for (QChar ch : valor) digitos += ch.isDigit() ? 1 : 0;
        if (digitos > c.tamanho)
            throw db::Erro(QCoreApplication::translate(
                               "sped", "O campo %1 do registro %2 tem %3 dígitos (\"%4\"), mais que os %5 do leiaute.")
                               .arg(QString::fromUtf8(c.nome), registroCampos_)
                               .arg(digitos)
                               .arg(valor.toString())
                               .arg(c.tamanho));
        return valor;
    }
    // Each character is one byte in Windows-1252, a pair of surrogates one "?".
    qsizetype i = 0;
    // n counts output characters and i UTF-16 units, so a surrogate pair is kept or dropped whole.
    for (int n = 0; i < valor.size() && n < c.tamanho; ++n)
        i += QChar::isHighSurrogate(valor[i].unicode()) && i + 1 < valor.size() && valor[i + 1].isLowSurrogate() ? 2 : 1;
    return valor.left(i);
}

void EscritorSped::adicionaCampo(QStringView valor, bool aparar, Conteudo conteudo)
{
    if (aparar) valor = apara(valor);
    // Trimming comes first, so that outer blanks do not use up the field's size.
    if (conteudo == Conteudo::Campos) valor = noTamanho(valor);
    const qsizetype inicio = linha_.size();
    linha_.append(valor);
    const bool limpa = conteudo == Conteudo::Campos;
    for (qsizetype i = inicio; i < linha_.size(); ++i) {
        const char16_t c = linha_.at(i).unicode();
        if (c < 0x80) {
            // A "|" or line break inside a value would split the field or the line, so "A|B"
            // becomes "A B". Other kinds of content keep their ASCII characters as given.
            if (limpa && (c < 0x20 || c == 0x7F || c == u'|')) linha_[i] = u' ';
            continue;
        }
        if (c >= 0xA0 && c <= 0xFF) continue;
        // Without cleaning, these controls fall through and are written and counted as "?".
        if (limpa && controle(c)) {
            linha_[i] = u' ';
            continue;
        }
        if (extraWindows1252(c)) continue;
        // One replacement per character, also for a pair of surrogates.
        if (QChar::isHighSurrogate(c) && i + 1 < linha_.size() && linha_.at(i + 1).isLowSurrogate()) linha_.remove(i + 1, 1);
        linha_[i] = u'?';
        ++substituidos_;
    }
    // Kept as offsets because linha_ may move as it grows. The end is taken after the loop, since
    // replacing a surrogate pair shortens the text.
    if (inicioRegistro_ < 0) {
        inicioRegistro_ = inicio;
        fimRegistro_ = linha_.size();
    }
}

void EscritorSped::terminaLinha()
{
    const QStringView registro = inicioRegistro_ < 0 ? QStringView()
                                                     : QStringView(linha_).mid(inicioRegistro_, fimRegistro_ - inicioRegistro_);
    linha_ += QLatin1String("\r\n");
    // Nearly every line is ASCII or Latin-1 outside 0x80..0x9F, where Windows-1252 is
    // the character's own code: those bytes are copied, the converter runs only for the rest.
    const qsizetype n = linha_.size();
    // The byte buffer grows when needed and is not shrunk, so later lines reuse it.
    if (bytes_.size() < n) bytes_.resize(n);
    const char16_t* origem = reinterpret_cast<const char16_t*>(linha_.constData());
    char* destino = bytes_.data();
    qsizetype i = 0;
    for (; i < n; ++i) {
        const char16_t c = origem[i];
        // One such character sends the whole line to the converter, which starts again at the
        // buffer's beginning and overwrites the bytes copied so far.
        if (c > 0xFF || (c >= 0x80 && c < 0xA0)) break;
        destino[i] = char(c);
    }
    if (i == n) {
        gravaBytes(bytes_.constData(), n);
    } else {
        const qsizetype espaco = codificador_.requiredSpace(n);
        if (bytes_.size() < espaco) bytes_.resize(espaco);
        char* fim = codificador_.appendToBuffer(bytes_.data(), linha_);
        if (codificador_.hasError())
            throw db::Erro(QStringLiteral("Falha ao converter uma linha do arquivo \"%1\" para Windows-1252.").arg(caminho_));
        gravaBytes(bytes_.constData(), fim - bytes_.constData());
    }
    ++linhas_;
    contaRegistro(registro);
}

void EscritorSped::gravaBytes(const char* dados, qsizetype tamanho)
{
    errno = 0;
    // A short write counts as a failure. The running total below is the offset in the current
    // stream, on which abreBloco and reservaTrecho rely.
    if (std::fwrite(dados, 1, std::size_t(tamanho), arquivo_) != std::size_t(tamanho)) falhaGravacao(caminho_, errno);
    bytesGravados_ += tamanho;
}

void EscritorSped::abreBloco(QStringView registro, QStringView separador, int modo)
{
    // Inside a stretch the byte count belongs to the side file, so the indicator's offset would
    // point to the wrong place in the main one.
    if (emTrecho_) throw db::Erro(QStringLiteral("O bloco %1 foi aberto dentro de um trecho à parte.").arg(registro.front()));
    if (posicaoIndicador_ >= 0)
        throw db::Erro(QStringLiteral("O bloco %1 foi aberto antes de o bloco %2 ser encerrado.")
                           .arg(registro.front())
                           .arg(blocoAberto_));
    // The record code and the separators are plain ASCII: one byte per character.
    const qint64 posicao = bytesGravados_ + (modo == 1 ? separador.size() : 0) + registro.size() + separador.size();
    // The offset is worked out before this write moves bytesGravados_. For "|C001|1|" it is the
    // line's start plus 1 + 4 + 1, that is 6, where the "1" stands.
    escreveLista(std::initializer_list<QStringView>{registro, u"1"}, separador, modo, Conteudo::Campos);
    posicaoIndicador_ = posicao;
    blocoAberto_ = registro.front();
    // Taken after the opening line was counted, so an equal count at closing means that no other
    // line of the block was written.
    linhasNaAbertura_ = linhasBloco(blocoAberto_);
}

void EscritorSped::encerraBloco()
{
    if (posicaoIndicador_ < 0) throw db::Erro(QStringLiteral("Nenhum bloco aberto para encerrar."));
    if (emTrecho_) throw db::Erro(QStringLiteral("O bloco %1 foi encerrado dentro de um trecho à parte.").arg(blocoAberto_));
    // Cleared before anything can fail, so the block counts as closed even if the correction
    // throws.
    const qint64 posicao = std::exchange(posicaoIndicador_, -1);
    if (linhasBloco(blocoAberto_) == linhasNaAbertura_) return;  // no data: the "1" written stands
    errno = 0;
    // Overwrites one byte, so bytesGravados_ still holds. The seek to the end is needed for the
    // next line to be appended and not written over the block.
    if (std::fseek(arquivo_, long(posicao), SEEK_SET) != 0 || std::fputc('0', arquivo_) == EOF ||
        std::fseek(arquivo_, 0, SEEK_END) != 0)
        falhaGravacao(caminho_, errno);
}

void EscritorSped::contaRegistro(QStringView registro)
{
    if (registro.isEmpty()) return;
    // Lines of one record tend to come together, so the last position is tried before searching
    // the list.
    if (ultimoRegistro_ >= registros_.size() || registros_[ultimoRegistro_].first != registro) {
        std::size_t i = 0;
        while (i < registros_.size() && registros_[i].first != registro) ++i;
        if (i == registros_.size()) {
            // A record type first met in the stretch is listed where the stretch goes.
            if (emTrecho_) i = registroTrecho_++;
            // The list keeps the order of the file. With two types at the reservation and a third
            // added afterwards at index 2, a type new in the stretch goes in at 2 and pushes that
            // one to 3; the increment above puts the stretch's next new type after it.
            registros_.emplace(registros_.begin() + qsizetype(i), registro.toString(), 0);
        }
        ultimoRegistro_ = i;
    }
    ++registros_[ultimoRegistro_].second;
    // A block is named by the first character of its records, so C001 and C100 both count for C.
    const QChar bloco = registro.front();
    for (auto& b : blocos_)
        if (b.first == bloco) {
            ++b.second;
            return;
        }
    blocos_.emplace_back(bloco, 1);
}

void EscritorSped::escreveLinha(const db::Query& query, int quantidade, QStringView separador, int modo,
                                Conteudo conteudo)
{
    iniciaLinha(separador, modo);
    // Trimming needs modo 1 or 9 and a visible separator; with a separator of blanks or tabs the
    // values keep their outer spaces.
    const bool aparar = aparaValores_ && (modo == 1 || modo == 9) && !apara(separador).isEmpty();
    const bool montantes = !montantes_.isEmpty();
    if (quantidade > 0) {
        for (int i = 0; i < quantidade; ++i) {
            textoDoValor(query, i, montantes && montantes_.contains(query.nomeColuna(i)), texto_);
            adicionaCampo(texto_, aparar, conteudo);
            if (modo != 0 || i < quantidade - 1) adicionaSeparador();
        }
    } else {
        // Without a count, columns are read until one holds "#FIM#", which the query has to
        // supply, as nothing else ends this loop. The marker is not written, and each field gets a
        // separator even in modo 0.
        for (int i = 0;; ++i) {
            textoDoValor(query, i, montantes && montantes_.contains(query.nomeColuna(i)), texto_);
            if (texto_ == QLatin1String("#FIM#")) break;
            adicionaCampo(texto_, aparar, conteudo);
            adicionaSeparador();
        }
    }
    terminaLinha();
}

// One body for both escreveCampos overloads. Elements are taken as views and counted by hand,
// because an initializer_list has no index operator.
template <typename Lista>
void EscritorSped::escreveLista(const Lista& campos, QStringView separador, int modo, Conteudo conteudo)
{
    iniciaLinha(separador, modo);
    const bool aparar = aparaValores_ && (modo == 1 || modo == 9) && !apara(separador).isEmpty();
    const qsizetype n = qsizetype(campos.size());
    qsizetype i = 0;
    for (const auto& campo : campos) {
        adicionaCampo(QStringView(campo), aparar, conteudo);
        if (modo != 0 || i < n - 1) adicionaSeparador();
        ++i;
    }
    terminaLinha();
}

void EscritorSped::escreveCampos(const QStringList& campos, QStringView separador, int modo, Conteudo conteudo)
{
    escreveLista(campos, separador, modo, conteudo);
}

void EscritorSped::escreveCampos(std::initializer_list<QStringView> campos, QStringView separador, int modo,
                                 Conteudo conteudo)
{
    escreveLista(campos, separador, modo, conteudo);
}

// Takes UTF-8 bytes and otherwise follows escreveLista, with the content cleaned and fitted as
// Campos in every case.
void EscritorSped::escreveCamposUtf8(std::span<const QByteArrayView> campos, QStringView separador, int modo)
{
    iniciaLinha(separador, modo);
    const bool aparar = aparaValores_ && (modo == 1 || modo == 9) && !apara(separador).isEmpty();
    const qsizetype n = qsizetype(campos.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QByteArrayView campo = campos[std::size_t(i)];
        bool ascii = true;
        for (const char c : campo) ascii = ascii && uchar(c) < 0x80;
        // ASCII is its own UTF-8: copied into the reused text; anything else is decoded.
        if (ascii) {
            texto_.resize(0);
            texto_.append(QLatin1String(campo.data(), campo.size()));
        } else {
            texto_ = QString::fromUtf8(campo);
        }
        adicionaCampo(texto_, aparar, Conteudo::Campos);
        if (modo != 0 || i < n - 1) adicionaSeparador();
    }
    terminaLinha();
}

// Marks the current position as the place of a stretch to be written later, while the main file
// goes on. One stretch per file is allowed.
void EscritorSped::reservaTrecho()
{
    if (!arquivo_) throw db::Erro(QStringLiteral("O arquivo \"%1\" já foi fechado.").arg(caminho_));
    if (posicaoTrecho_ >= 0) throw db::Erro(QStringLiteral("O arquivo \"%1\" já tem um trecho à parte.").arg(caminho_));
    // Beside the work file, on its disk, and removed with the writer.
    const QFileInfo info(caminho_);
    // For "ECD_a1B2c3.txt" the template is "ECD_a1B2c3_XXXXXX.trecho".
    auto arquivo = std::make_unique<QTemporaryFile>(info.dir().filePath(info.completeBaseName() + QStringLiteral("_XXXXXX.trecho")));
    if (!arquivo->open())
        throw db::Erro(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2.").arg(arquivo->fileTemplate(), arquivo->errorString()));
    errno = 0;
    // The stdio stream gets its own descriptor, so closing it does not close the one
    // QTemporaryFile owns.
    const int descritor = ::dup(arquivo->handle());
    std::FILE* f = descritor < 0 ? nullptr : ::fdopen(descritor, "w+b");
    if (!f) {
        const int codigo = errno;
        if (descritor >= 0) ::close(descritor);
        throw db::Erro(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2.").arg(arquivo->fileName(), RazaoSistema(codigo)));
    }
    std::setvbuf(f, nullptr, _IOFBF, TAMANHO_BUFFER);
    // Members change only after every step has succeeded, so a failure leaves no half-made
    // reservation.
    arquivoTrecho_ = std::move(arquivo);
    trecho_ = f;
    posicaoTrecho_ = bytesGravados_;
    registroTrecho_ = registros_.size();
}

void EscritorSped::abreTrecho()
{
    if (posicaoTrecho_ < 0 || emTrecho_ || !arquivo_)
        throw db::Erro(QStringLiteral("O arquivo \"%1\" não tem trecho à parte para abrir.").arg(caminho_));
    // The writing methods use arquivo_ and bytesGravados_, so swapping both sends lines to the
    // side file without their knowing. A stretch can be opened again and goes on where it stopped.
    std::swap(arquivo_, trecho_);
    std::swap(bytesGravados_, bytesTrecho_);
    emTrecho_ = true;
}

void EscritorSped::fechaTrecho()
{
    if (!emTrecho_) throw db::Erro(QStringLiteral("O arquivo \"%1\" não tem trecho à parte aberto.").arg(caminho_));
    std::swap(arquivo_, trecho_);
    std::swap(bytesGravados_, bytesTrecho_);
    emTrecho_ = false;
}

// Call it outside the stretch, because inside it trecho_ and bytesTrecho_ are the main file's. The
// descriptor shows buffered lines only after fecha has flushed them, and it stays the writer's to
// close.
Insercao EscritorSped::trecho() const
{
    if (posicaoTrecho_ < 0 || !trecho_) return {};
    return {.posicao = posicaoTrecho_, .descritor = ::fileno(trecho_), .tamanho = bytesTrecho_};
}

void EscritorSped::fecha()
{
    if (emTrecho_) fechaTrecho();
    // The side stream is flushed but kept open for trecho(). If this throws, arquivo_ is still
    // open and the destructor removes the work file.
    if (trecho_) {
        errno = 0;
        if (std::fflush(trecho_) != 0) falhaGravacao(arquivoTrecho_->fileName(), errno);
    }
    if (!arquivo_) return;
    std::FILE* f = arquivo_;
    errno = 0;
    const bool gravou = std::fflush(f) == 0;
    const int codigo = errno;
    // Cleared before fclose, which releases the stream even when it fails, so that the destructor
    // does not close it twice.
    arquivo_ = nullptr;
    errno = 0;
    const bool fechou = std::fclose(f) == 0;
    if (!gravou || !fechou) {
        // The first failure gives the reason: the flush's saved code, or else the one fclose left.
        const int razao = gravou ? errno : codigo;
        const QByteArray nome = QFile::encodeName(caminho_);
        struct stat info {};
        if (::stat(nome.constData(), &info) == 0 && S_ISREG(info.st_mode)) std::remove(nome.constData());
        falhaGravacao(caminho_, razao);
    }
}

void EscritorSped::publicaComo(const QString& caminhoFinal)
{
    // Buffered lines have to reach the file before PublicaSobre syncs it. A stretch is not merged
    // here; trecho() gives its place and size.
    if (arquivo_) fecha();
    PublicaSobre(caminho_, caminhoFinal);
    caminho_ = caminhoFinal;
}

// Counts include the stretch's lines; a record not written gives 0.
qint64 EscritorSped::linhasRegistro(QStringView registro) const
{
    for (const auto& r : registros_)
        if (r.first == registro) return r.second;
    return 0;
}

qint64 EscritorSped::linhasBloco(QChar bloco) const
{
    for (const auto& b : blocos_)
        if (b.first == bloco) return b.second;
    return 0;
}

std::vector<std::pair<QChar, qint64>> EscritorSped::blocos() const { return blocos_; }

QString EscritorSped::avisoSubstituicoes(const QString& arquivo) const
{
    if (substituidos_ == 0) return {};
    if (substituidos_ == 1)
        return QCoreApplication::translate("sped", "1 caractere sem representação em Windows-1252 foi gravado como \"?\" no arquivo \"%1\".")
            .arg(arquivo);
    // Both values go in one arg call, so a "%1" within the file name is not replaced in turn.
    return QCoreApplication::translate("sped", "%1 caracteres sem representação em Windows-1252 foram gravados como \"?\" no arquivo \"%2\".")
        .arg(QString::number(substituidos_), arquivo);
}

void EscreveLinhaSped(const db::Query& query, int quantidade, const QString& separador, EscritorSped& arquivo, int modo)
{
    arquivo.escreveLinha(query, quantidade, separador, modo);
}

} // namespace sped
