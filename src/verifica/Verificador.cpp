/*
 * Checks an ECD or ECF file against the table of its layout, in one pass over its lines. The
 * layout is found in the opening records, the device goes back to the start and each line is
 * handed to Verificador, whose state lives in Estado. There linha() strips the line ending and
 * gathers a J801 document, and registro() checks fields, nesting and blocks before it runs the
 * rules across records. Faults go through relata(), which counts them and calls the caller back.
 * fim() must follow the last line, since it settles the rules that need the whole file and builds
 * the summary.
 */
#include "verifica/Verificador.h"

#include "platform/db/Erro.h"
#include "verifica/LeiautesVerifica.h"
#include "verifica/RegrasVerifica.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace verifica {

namespace {

// Bytes Windows-1252 leaves undefined.
bool foraDe1252(unsigned char c) { return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D; }

// Splits the inside of a line (between its first and last "|") at each "|", handing each field to
// `aoCampo`; returns whether a byte no field takes may be in it: a control character, DEL or any
// byte above 127 (the rare line with one is then looked at field by field, where the bytes
// Windows-1252 defines are told from those it does not). A short tail is filled with plain letters.
#if defined(__SSE2__)
// Sixteen bytes at a time: as signed bytes, everything above 127 and every control character is
// below a blank, so one comparison finds both.
template <typename F>
bool divide(const char* p, const char* const fim, F&& aoCampo)
{
    const __m128i barra = _mm_set1_epi8('|'), branco = _mm_set1_epi8(0x20), del = _mm_set1_epi8(0x7F);
    __m128i suspeitos = _mm_setzero_si128();
    // Kept from block to block, so a field may start in one block and end in a later one.
    const char* inicio = p;
    const auto bloco = [&](__m128i v, const char* q) {
        suspeitos = _mm_or_si128(suspeitos, _mm_or_si128(_mm_cmplt_epi8(v, branco), _mm_cmpeq_epi8(v, del)));
        // The mask has one bit per byte, bit 0 for the first, and `barras &= barras - 1` drops the
        // lowest set bit, so separators come in text order. For "I250|D" at the start of a block
        // bit 4 is set, and the field is the four bytes before it.
        for (unsigned barras = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, barra))); barras; barras &= barras - 1) {
            const char* b = q + std::countr_zero(barras);
            aoCampo(inicio, b);
            inicio = b + 1;
        }
    };
    const char* q = p;
    for (; fim - q >= 16; q += 16) bloco(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q)), q);
    if (q < fim) {
        // The tail is copied so that the load does not read beyond the line. The padding is
        // neither "|" nor suspect, so it adds no field and raises no alarm.
        char resto[16];
        std::memset(resto, 'a', sizeof resto);
        std::memcpy(resto, q, std::size_t(fim - q));
        bloco(_mm_loadu_si128(reinterpret_cast<const __m128i*>(resto)), q);
    }
    // What follows the last "|" is a field too, even when empty: n separators give n + 1 fields.
    aoCampo(inicio, fim);
    return _mm_movemask_epi8(suspeitos) != 0;
}
#else
static_assert(std::endian::native == std::endian::little, "the line is read eight bytes at a time, lowest first");

constexpr quint64 UNS = 0x0101010101010101ULL;

// The high bit of each byte of `v` that is zero, and of no other.
constexpr quint64 bytesZero(quint64 v)
{
    // Adding 0x7F to the low seven bits of a byte sets its high bit unless they are zero. The sum
    // is at most 0xFE, so nothing carries into the next byte. Or-ing `v` covers a byte of 0x80,
    // and the complement leaves a mark only on zero bytes.
    constexpr quint64 m = 0x7F * UNS;
    return ~(((v & m) + m) | v | m);
}

// Eight bytes at a time.
template <typename F>
bool divide(const char* p, const char* const fim, F&& aoCampo)
{
    quint64 suspeitos = 0;
    const char* inicio = p;
    const auto palavra = [&](quint64 w, const char* q) {
        // Three tests mark suspect bytes on their high bit: that bit already set; low seven bits
        // below 0x20 (0x1F + 0x60 is 0x7F, while 0x20 + 0x60 reaches 0x80); and DEL, which the xor
        // turns into zero.
        suspeitos |= (w & (0x80 * UNS)) | (~(((w & (0x7F * UNS)) + 0x60 * UNS) | w | (0x7F * UNS))) | bytesZero(w ^ (0x7F * UNS));
        for (quint64 barras = bytesZero(w ^ (quint64('|') * UNS)); barras; barras &= barras - 1) {
            // The mark of byte k is bit 8k + 7: a "|" in the fifth byte is bit 39, and 39 / 8 = 4.
            const char* barra = q + std::countr_zero(barras) / 8;
            aoCampo(inicio, barra);
            inicio = barra + 1;
        }
    };
    const char* q = p;
    for (; fim - q >= 8; q += 8) {
        quint64 w;
        std::memcpy(&w, q, 8);
        palavra(w, q);
    }
    if (q < fim) {
        // The copy overwrites the lowest bytes, the first of the text on a little-endian machine;
        // the others stay 'a' and match no test.
        quint64 w = 0x6161616161616161ULL;
        std::memcpy(&w, q, std::size_t(fim - q));
        palavra(w, q);
    }
    aoCampo(inicio, fim);
    return suspeitos != 0;
}
#endif

// A record code as a slot of a table: a digit or capital letter and three digits ("I250",
// "0000"); -1 for any other.
int slotDoRegistro(QByteArrayView reg)
{
    if (reg.size() != 4) return -1;
    const char c = reg[0];
    // The first character counts from 0 to 35 and each digit shifts it by ten: "I250" goes 18,
    // 182, 1825, 18250. A wrong character sets -1, which also ends the loop.
    int r = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'Z' ? 10 + c - 'A' : -1;
    for (int i = 1; i < 4 && r >= 0; ++i) r = reg[i] >= '0' && reg[i] <= '9' ? r * 10 + (reg[i] - '0') : -1;
    return r;
}
// The highest code, Z999, gives 35999, so each slot other than -1 fits.
constexpr int SLOTS_DE_REGISTRO = 36 * 1000;

bool digitos(QByteArrayView v)
{
    // all_of accepts an empty range, so without the first test a value such as "12," would pass as
    // one with decimals.
    return !v.isEmpty() && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// IDENT_MF ends like the extra columns but is the indicator read from 0000, so it stays in both
// field lists.
bool moedaFuncional(const QString& nome) { return nome.endsWith(QLatin1String("_MF")) && nome != QLatin1String("IDENT_MF"); }

// The record whose document spans lines: it runs until its end marker.
const QByteArray J801 = QByteArrayLiteral("|J801|");
const QByteArray FIM_J801 = QByteArrayLiteral("|J801FIM|");

} // namespace

QString Resumo::texto() const
{
    // Lines are physical ones, those inside a J801 document included, so they may outnumber the
    // records.
    const QString onde = QCoreApplication::translate("Verificador", "%1 %2: %3 linhas, %4 registros")
                             .arg(arquivo, versao).arg(linhas).arg(registros);
    if (erros == 0) return QCoreApplication::translate("Verificador", "%1: nenhum erro encontrado.").arg(onde);
    if (erros == 1) return QCoreApplication::translate("Verificador", "%1: 1 erro encontrado.").arg(onde);
    return QCoreApplication::translate("Verificador", "%1: %2 erros encontrados.").arg(onde).arg(erros);
}

// Everything one check holds. The table is kept by reference and its fields by address, so it must
// outlive the Verificador. The look-up maps are filled in the constructor and only read
// afterwards.
struct Verificador::Estado {
    const TabelaLeiaute& tabela;
    AoEncontrar aoEncontrar;
    QHash<QByteArray, TipoRegistro> tipos;
    // Spares a hash look-up per line; a code whose slot is -1 is still sought in `tipos`.
    std::vector<const TipoRegistro*> tipoPorSlot;  // the same, by slotDoRegistro
    QHash<char, int> ordemDosBlocos;
    EstadoRegras regras;
    // Rules that name no record, run on each one; the others are listed in `porRegistro` under
    // each record they name.
    std::vector<const Regra*> paraTodos;
    QHash<QByteArray, std::vector<const Regra*>> porRegistro;
    QHash<QString, const RegraDeCampo*> deCampo;
    qint64 linhaFisica = 0, erros = 0;

    // Null means that no document is open. linha() and fim() test for null, so closing one must
    // assign a null array.
    QByteArray documento;               // a J801 still open, from its first line
    QByteArray documentoLido;
    qint64 inicioDocumento = 0;
    bool depoisDo9999 = false, avisouDepois = false;
    // The index is the level: the parent of a record at level n is expected at n - 1.
    std::vector<const TipoRegistro*> porNivel;  // the record open at each level
    char blocoAtual = 0;
    bool ultimoFechaBloco = false;      // the last record was its block's X990
    char blocoDoUltimo = 0;
    RegistroLido lido;                  // the record being read, its field list kept from line to line
    bool linhaSuspeita = true;          // the line being read may hold bytes no field takes
    QSet<char> blocosVistos;
    bool comMoedaFuncional = false;     // 0000.IDENT_MF = "S"
    // How many faults of one kind are passed on; 0 passes them all on.
    int limite = 0;
    // Counts by "REG|field|rule", kept when there is a limit. The text is not in the key, so
    // different texts of one rule on one field share a count.
    QHash<QByteArray, qint64> repeticoes;

    Estado(const TabelaLeiaute& t, AoEncontrar a) : tabela(t), aoEncontrar(std::move(a))
    {
        int ordem = 0;
        for (const RegistroTabela& r : tabela.registros) {
            TipoRegistro tipo;
            tipo.tabela = &r;
            tipo.indice = int(regras.nomesPorIndice.size());
            tipo.codigo = r.reg.toLatin1();
            regras.nomesPorIndice.push_back(tipo.codigo);
            for (const CampoTabela& c : r.campos) {
                // Positions are kept for both shapes of a record: leaving out the _MF columns
                // shifts those after them.
                tipo.indiceCompleto.insert(c.nome.toLatin1(), int(tipo.completo.size()));
                tipo.completo.push_back(&c);
                if (moedaFuncional(c.nome)) continue;
                tipo.indiceSemMoedaFuncional.insert(c.nome.toLatin1(), int(tipo.semMoedaFuncional.size()));
                tipo.semMoedaFuncional.push_back(&c);
            }
            const char bloco = r.reg.isEmpty() ? 0 : char(r.reg.front().toLatin1());
            // Blocks rank by their first appearance in the table, not by character, so '9' may
            // come after 'I'.
            if (!ordemDosBlocos.contains(bloco) && r.reg != QLatin1String("0000")) ordemDosBlocos.insert(bloco, ordem++);
            tipo.ordemDoBloco = ordemDosBlocos.value(bloco, -1);
            tipos.insert(r.reg.toLatin1(), std::move(tipo));
        }
        // Addresses inside `tipos` are taken only after the last insert: a growing hash may move
        // its elements, and tipoPai and tipoPorSlot would then dangle.
        for (auto it = tipos.begin(); it != tipos.end(); ++it) {
            const auto pai = tipos.constFind(it->tabela->pai.toLatin1());
            if (pai == tipos.cend()) continue;
            it->pai = it->tabela->pai.toLatin1();
            it->tipoPai = &*pai;
        }
        regras.porIndice.assign(regras.nomesPorIndice.size(), 0);
        regras.arquivo = tabela.arquivo;
        regras.tabelaPropria = tabela.propria;
        regras.erro = [this](qint64 linha, const QByteArray& reg, const QByteArray& campo, const QString& texto, const char* regra) {
            relata(linha, reg, campo, texto, regra);
        };
        for (const Regra& r : regrasEntreRegistros()) {
            if (r.arquivo && tabela.arquivo != QLatin1String(r.arquivo)) continue;
            if (r.registros.empty()) paraTodos.push_back(&r);
            for (const char* reg : r.registros) porRegistro[QByteArray(reg)].push_back(&r);
        }
        // Must be filled before the last loop below, where prepara() looks rules up by name.
        for (const RegraDeCampo& r : regrasDeCampo()) deCampo.insert(QLatin1String(r.nome), &r);
        tipoPorSlot.assign(SLOTS_DE_REGISTRO, nullptr);
        for (auto it = tipos.begin(); it != tipos.end(); ++it)
            if (const int slot = slotDoRegistro(it.key()); slot >= 0) tipoPorSlot[std::size_t(slot)] = &*it;
        for (auto it = tipos.begin(); it != tipos.end(); ++it) {
            for (const CampoTabela* c : it->completo) it->preparadosCompleto.push_back(prepara(*c));
            for (const CampoTabela* c : it->semMoedaFuncional) it->preparadosSemMoedaFuncional.push_back(prepara(*c));
            // Kept with the type so that registro() needs no hash look-up per record; a type
            // without rules gets an empty list.
            it->regras = porRegistro.value(it.key());
        }
    }

    // The names of the ECD manual's rules are not the ECF's.
    const char* doManualEcd(const char* regra) const { return tabela.arquivo == QLatin1String("ECD") ? regra : nullptr; }

    // The total rises before the limit is applied: with a limit of 10 and 37 equal faults, `erros`
    // is 37, ten are reported one by one and fim() adds one message for the other 27.
    void relata(qint64 linha, const QByteArray& reg, const QByteArray& campo, const QString& texto, const char* regra = nullptr)
    {
        ++erros;
        // A fault the generator repeats on every line of a type is shown a few times, then counted.
        if (limite > 0) {
            auto& vezes = repeticoes[reg + '|' + campo + '|' + QByteArray(regra ? regra : "")];
            if (++vezes > limite) return;
        }
        if (aoEncontrar)
            aoEncontrar({linha, QString::fromLatin1(reg), QString::fromLatin1(campo), texto, regra ? QString::fromLatin1(regra) : QString()});
    }

    // Takes one physical line, in file order and with its ending still on. After 9999 or inside an
    // open document the line is not split into fields.
    void linha(QByteArrayView bytes)
    {
        ++linhaFisica;
        regras.bytes += bytes.size();
        if (depoisDo9999) {
            // Said once: what follows the last record is one fault, whatever its size.
            if (!avisouDepois) relata(linhaFisica, {}, {}, QCoreApplication::translate("Verificador", "conteúdo depois do registro 9999"));
            avisouDepois = true;
            return;
        }
        const qsizetype n = bytes.size();
        // A fault in the ending is reported, yet the line is still checked. The ending comes off
        // first because the later tests expect "|" as the last byte.
        if (n >= 2 && bytes[n - 1] == '\n' && bytes[n - 2] == '\r') {
            bytes.chop(2);
        } else if (n >= 1 && bytes[n - 1] == '\n') {
            relata(linhaFisica, registroDe(bytes), {}, QCoreApplication::translate("Verificador", "linha terminada só por LF (o arquivo usa CR LF)"), doManualEcd("REGRA_ESTRUTURA_INVALIDA"));
            bytes.chop(1);
        } else {
            relata(linhaFisica, registroDe(bytes), {}, QCoreApplication::translate("Verificador", "última linha sem CR LF"), doManualEcd("REGRA_ESTRUTURA_INVALIDA"));
        }
        // Inside a document even a line that looks like a record is text. The break is put back as
        // CR LF, whatever the line ended with.
        if (!documento.isNull()) {
            documento += "\r\n";
            documento += bytes;
            if (bytes.endsWith(FIM_J801)) fechaDocumento();
            return;
        }
        // A document may open and close on the same line, so the marker is looked for here as
        // well.
        if (bytes.size() > 1 && bytes[1] == 'J' && bytes.startsWith(J801)) {
            inicioDocumento = linhaFisica;
            documento = bytes.toByteArray();
            if (bytes.endsWith(FIM_J801)) fechaDocumento();
            return;
        }
        registroDaLinha(linhaFisica, bytes);
    }

    static QByteArray registroDe(QByteArrayView bytes)
    {
        // Up to four bytes after the first "|", used in messages about lines that may not split
        // into fields.
        return bytes.startsWith('|') ? bytes.sliced(1, std::min<qsizetype>(4, bytes.size() - 1)).toByteArray() : QByteArray();
    }

    // J801: the fields before the document split at "|", the document whole up to its marker.
    void fechaDocumento()
    {
        const QByteArray texto = documento;
        // Cleared before anything can return, so that the next line is read as a record again even
        // when this document turns out broken.
        documento = QByteArray();
        const auto t = tipos.constFind("J801");
        // The last two fields are the document and its marker; the others, REG included, come
        // before it. 5 is used when the layout gives no usable J801.
        const int antes = t != tipos.cend() && t->completo.size() >= 2 ? int(t->completo.size()) - 2 : 5;
        qsizetype p = 0;  // the "|" that ends the last field before the document
        // Starts at the leading "|" and goes to the next one each time. With `antes` = 3,
        // "|J801|a|b|text" takes p to 5, 7 and 9, and bytes 1 to 8 then split into J801, a and b.
        for (int k = 0; k < antes && p >= 0; ++k) p = texto.indexOf('|', p + 1);
        const qsizetype fim = texto.lastIndexOf(FIM_J801);
        if (p < 0 || fim < p) {
            relata(inicioDocumento, "J801", {}, QCoreApplication::translate("Verificador", "documento sem o seu fim (J801FIM)"));
            return;
        }
        documentoLido = texto;  // the fields below point into it while the record is read
        lido.campos.clear();
        for (const QByteArray& c : documentoLido.mid(1, p - 1).split('|')) lido.campos.push_back(c);
        lido.campos.push_back(documentoLido.mid(p + 1, fim - p - 1));
        lido.campos.push_back(QByteArrayLiteral("J801FIM"));
        lido.quantidade = qsizetype(lido.campos.size());
        // divide() has not seen these bytes, so the fields before the document must be looked at
        // byte by byte.
        linhaSuspeita = true;
        registro(inicioDocumento, true);
    }

    void registroDaLinha(qint64 numero, QByteArrayView bytes)
    {
        // With fewer than three bytes a single "|" could count as both ends, and the range given
        // to divide() would be empty or run backwards.
        if (bytes.size() < 3 || !bytes.startsWith('|') || !bytes.endsWith('|')) {
            relata(numero, registroDe(bytes), {}, QCoreApplication::translate("Verificador", "linha sem \"|\" no início ou no fim"), doManualEcd("REGRA_ESTRUTURA_INVALIDA"));
            return;
        }
        // The fields point into the line: nothing is copied for a line that breaks no rule. The
        // list keeps its elements from line to line, each overwritten in place.
        auto& campos = lido.campos;
        std::size_t k = 0;
        // The outer "|" are left out: "|I250|12||D|" gives I250, 12, an empty field and D.
        linhaSuspeita = divide(bytes.data() + 1, bytes.data() + bytes.size() - 1, [&](const char* de, const char* ate) {
            // A copy of a QByteArray made by fromRawData still points at the reader's buffer. A
            // rule that keeps a value beyond this line needs a deep copy, because the buffer is
            // shifted and refilled.
            if (k < campos.size()) campos[k] = QByteArray::fromRawData(de, ate - de);
            else campos.push_back(QByteArray::fromRawData(de, ate - de));
            ++k;
        });
        // After a longer line the list still holds old fields beyond k, so this count, not the
        // list's size, tells where the record ends.
        lido.quantidade = qsizetype(k);
        registro(numero, false);
    }

    // The order of the steps matters. The field check sets r.semMoedaFuncional before any rule
    // sees the record, and blocos() reads what the previous record left in the flags renewed at
    // the end.
    void registro(qint64 numero, bool documentoLivre)
    {
        RegistroLido& r = lido;
        r.linha = numero;
        r.tipo = nullptr;
        r.semMoedaFuncional = false;
        const QByteArray& reg = r.reg();
        const int slot = slotDoRegistro(reg);
        const TipoRegistro* tipo = slot >= 0 ? tipoPorSlot[std::size_t(slot)] : nullptr;
        // A code that has a slot but no type there is unknown for certain; only codes of another
        // shape need the hash.
        if (!tipo && slot < 0) {
            const auto t = tipos.constFind(reg);
            tipo = t == tipos.cend() ? nullptr : &*t;
        }
        if (!tipo) {
            relata(numero, reg, {}, QCoreApplication::translate("Verificador", "registro desconhecido no leiaute %1 %2").arg(tabela.arquivo, tabela.versao), doManualEcd("REGRA_REGISTRO_NAO_SE_APLICA"));
        } else {
            r.tipo = tipo;
            // Read before verificaCampos(), whose message on a wrong number of fields depends on
            // it.
            if (mesmoRegistro(reg, "0000") && tabela.arquivo == QLatin1String("ECD")) {
                const auto i = tipo->indiceCompleto.constFind("IDENT_MF");
                comMoedaFuncional = i != tipo->indiceCompleto.cend() && r.campo(*i) == "S";
            }
            verificaCampos(r, documentoLivre);
        }
        // This class reads the count but does not raise it, so the test must stay ahead of the
        // rules run below.
        if (regras.registros == 0 && !mesmoRegistro(reg, "0000")) relata(numero, reg, {}, QCoreApplication::translate("Verificador", "o arquivo não começa pelo registro 0000"));
        // A record of unknown type has no level, so it leaves the open records as they were.
        if (r.tipo) hierarquia(r);
        blocos(r);
        for (const Regra* g : paraTodos) g->aoLer(regras, r);
        if (tipo) {
            for (const Regra* g : tipo->regras) g->aoLer(regras, r);
        } else {
            // A rule may name a record that this layout lacks; it still gets to see it.
            const auto proprias = porRegistro.constFind(reg);
            if (proprias != porRegistro.cend())
                for (const Regra* g : *proprias) g->aoLer(regras, r);
        }
        if (mesmoRegistro(reg, "9999")) depoisDo9999 = true;
        ultimoFechaBloco = registroTerminaEm(reg, "990");
        blocoDoUltimo = reg.isEmpty() ? '\0' : reg.front();
    }

    void verificaCampos(RegistroLido& r, bool documentoLivre)
    {
        const TipoRegistro& t = *r.tipo;
        if (t.tabela->camposLivres || t.completo.empty()) return;
        const qsizetype n = r.quantos();
        // The number of fields alone picks the shape: in a table of 9 fields, 2 of them _MF, 9
        // means the complete list and 7 the reduced one. Without _MF columns the lists are equal
        // and the complete one is used.
        const bool semMf = qsizetype(t.semMoedaFuncional.size()) == n && t.semMoedaFuncional.size() != t.completo.size();
        if (!semMf && qsizetype(t.completo.size()) != n) {
            // A count that fits neither list gives one fault and no field check, since values
            // could not be matched to columns. The flag from 0000 only picks the number shown.
            const qsizetype esperado = comMoedaFuncional ? qsizetype(t.completo.size()) : qsizetype(t.semMoedaFuncional.size());
            relata(r.linha, r.reg(), {}, QCoreApplication::translate("Verificador", "%1 campos, o leiaute tem %2").arg(n).arg(esperado));
            return;
        }
        r.semMoedaFuncional = semMf;
        const auto& lista = semMf ? t.preparadosSemMoedaFuncional : t.preparadosCompleto;
        for (qsizetype i = 1; i < n; ++i) {
            const CampoPreparado& p = preparados[std::size_t(lista[std::size_t(i)])];
            // Free text has nothing but its bytes to check, and divide() has already cleared those
            // of this line.
            if (p.livre && !linhaSuspeita) continue;
            // The document is the last field but one, before J801FIM; it is exempt from the byte
            // and length checks.
            const bool documento = documentoLivre && i == n - 2;
            campo(r, p, r.campos[std::size_t(i)], documento);
        }
    }

    // What a field's check needs, worked out once per layout rather than once per line.
    struct CampoPreparado {
        const CampoTabela* tabela = nullptr;
        QByteArray nome;
        QList<QByteArray> valores;
        bool porCaractere = false;  // several one-character values, one per quarter or month
        bool deUmCaractere = false; // every value is one character: looked up in `aceitos`
        std::array<bool, 256> aceitos{};
        QByteArray caracteres;      // those characters
        std::vector<const RegraDeCampo*> regras;
        bool livre = false;         // any text: nothing to check but its bytes
        // The last value that passed, when it had 8 bytes or fewer: a journal repeats its dates,
        // indicators and codes line after line, and the same value passes again.
        mutable quint64 ultimoBom = 0;
        // -1 equals no size, so nothing is skipped until a first value has passed.
        mutable qsizetype tamanhoDoUltimoBom = -1;
    };
    // Referred to by index, since the vector may move its elements as it grows.
    std::vector<CampoPreparado> preparados;
    QHash<const CampoTabela*, int> indicePreparado;

    // Gives the index of the field's prepared form, built on first request. A column present in
    // both lists has one entry, and so one last good value.
    int prepara(const CampoTabela& c)
    {
        const auto ja = indicePreparado.constFind(&c);
        if (ja != indicePreparado.cend()) return *ja;
        CampoPreparado p;
        p.tabela = &c;
        p.nome = c.nome.toLatin1();
        for (const QString& v : c.valores.split(u'|', Qt::SkipEmptyParts)) p.valores << v.toLatin1();
        // With the values 0 and 1 and a size of 4, "0110" is four answers, each looked up alone.
        p.porCaractere = c.tamanho > 1 && !p.valores.isEmpty()
                         && std::all_of(p.valores.begin(), p.valores.end(), [](const QByteArray& x) { return x.size() == 1; });
        if (p.porCaractere)
            for (const QByteArray& v : p.valores) p.caracteres += v;
        p.deUmCaractere = !p.valores.isEmpty()
                          && std::all_of(p.valores.begin(), p.valores.end(), [](const QByteArray& x) { return x.size() == 1; });
        for (const QByteArray& v : p.valores)
            if (v.size() == 1) p.aceitos[static_cast<unsigned char>(v.front())] = true;
        // A name in the table that matches no rule is passed over.
        for (const QString& nomeRegra : c.regras.split(u' ', Qt::SkipEmptyParts))
            if (const RegraDeCampo* g = deCampo.value(nomeRegra)) p.regras.push_back(g);
        // The ECF tables name no rule on their identity numbers, yet the validator refuses a
        // CNPJ or CPF whose check digits are wrong: a numeric field of a CNPJ's or a CPF's
        // width named after one of them (not both: such a field takes either) is checked as one.
        if (c.regras.isEmpty() && c.tipo == 'N') {
            const bool cnpj = c.nome.contains(QLatin1String("CNPJ")), cpf = c.nome.contains(QLatin1String("CPF"));
            if (cnpj && !cpf && c.tamanho == 14) p.regras.push_back(deCampo.value(QStringLiteral("REGRA_VALIDA_CNPJ")));
            if (cpf && !cnpj && c.tamanho == 11) p.regras.push_back(deCampo.value(QStringLiteral("REGRA_VALIDA_CPF")));
        }
        // Worked out last because it needs `regras` complete, with the identity number rules added
        // above.
        p.livre = c.tipo == 'C' && c.tamanho == 0 && p.valores.isEmpty() && p.regras.empty() && !c.obrigatorio;
        preparados.push_back(std::move(p));
        indicePreparado.insert(&c, int(preparados.size()) - 1);
        return int(preparados.size()) - 1;
    }

    // Stops at the first fault of bytes, type, size or listed value, so the field rules at the end
    // see only values that already have the right form.
    void campo(const RegistroLido& r, const CampoPreparado& p, const QByteArray& v, bool documento)
    {
        const CampoTabela& c = *p.tabela;
        auto falha = [&](const QString& texto, const char* regra = nullptr) { relata(r.linha, r.reg(), p.nome, texto, regra); };
        auto valor = [&] { return QString::fromLatin1(v); };
        // Once the file's opening record is read, what a field's checks see no longer changes.
        quint64 chave = 0;
        // Values over 8 bytes do not fit the key, and a suspect line is left out so that its bytes
        // are still looked at.
        const bool memoriza = !linhaSuspeita && !documento && v.size() > 0 && v.size() <= 8 && regras.registros > 0;
        if (memoriza) {
            chave = ateOitoBytes(v.constData(), v.size());
            if (p.tamanhoDoUltimoBom == v.size() && p.ultimoBom == chave) return;
        }
        // Accented letters bring a line here too and pass: 0xE9 is defined in Windows-1252, 0x81
        // is not.
        for (qsizetype i = 0; linhaSuspeita && i < v.size() && !documento; ++i) {
            const auto b = static_cast<unsigned char>(v.at(i));
            if (b < 0x20 || b == 0x7F)
                return falha(QCoreApplication::translate("Verificador", "caractere de controle (código %1)").arg(b));
            if (foraDe1252(b))
                return falha(QCoreApplication::translate("Verificador", "byte %1 fora de Windows-1252").arg(QStringLiteral("0x") + QString::number(b, 16).toUpper()));
        }
        // A field of blanks is judged as empty, not as a value.
        if (vazio(v)) {
            if (c.obrigatorio) falha(QCoreApplication::translate("Verificador", "campo obrigatório vazio"), "REGRA_CAMPO_OBRIGATORIO");
            return;
        }
        switch (c.tipo) {
        case 'D':
            if (!dataDoArquivo(v).isValid())
                return falha(QCoreApplication::translate("Verificador", "data \"%1\" inválida (formato DDMMAAAA)").arg(valor()), "REGRA_TIPO_CAMPO");
            break;
        case 'N':
        case 'I':
            if (!digitos(v)) return falha(QCoreApplication::translate("Verificador", "\"%1\" deve ter só dígitos").arg(valor()), "REGRA_TIPO_CAMPO");
            // The size is a maximum, and 0 means no limit.
            if (c.tamanho > 0 && v.size() > c.tamanho)
                return falha(QCoreApplication::translate("Verificador", "\"%1\" com %2 dígitos, o leiaute admite %3").arg(valor()).arg(v.size()).arg(c.tamanho),
                             "REGRA_TAMANHO_CAMPO_INVALIDO");
            break;
        case 'V':
        case 'S': {
            QByteArrayView n(v);
            if (n.startsWith('-')) {
                if (c.tipo == 'V')
                    return falha(QCoreApplication::translate("Verificador", "valor negativo \"%1\" (o leiaute não admite sinal)").arg(valor()), "REGRA_TIPO_CAMPO");
                // Once removed, the sign does not count towards the size.
                n = n.sliced(1);
            }
            // "1234,56" splits into "1234" and "56": 2 decimals and 6 digits, the comma not
            // counted. Both ",5" and "12," are refused, because an empty part is not made of
            // digits.
            const qsizetype virgula = n.indexOf(',');
            const QByteArrayView inteira = virgula < 0 ? n : n.first(virgula);
            const QByteArrayView fracao = virgula < 0 ? QByteArrayView() : n.sliced(virgula + 1);
            if (!digitos(inteira) || (virgula >= 0 && !digitos(fracao)))
                return falha(QCoreApplication::translate("Verificador", "\"%1\" não é um valor (dígitos e vírgula decimal)").arg(valor()), "REGRA_TIPO_CAMPO");
            if (fracao.size() > c.decimais)
                return falha(QCoreApplication::translate("Verificador", "\"%1\" com %2 casas decimais, o leiaute admite %3")
                                 .arg(valor()).arg(fracao.size()).arg(c.decimais),
                             "REGRA_TIPO_CAMPO");
            if (c.tamanho > 0 && inteira.size() + fracao.size() > c.tamanho)
                return falha(QCoreApplication::translate("Verificador", "\"%1\" com %2 dígitos, o leiaute admite %3")
                                 .arg(valor()).arg(inteira.size() + fracao.size()).arg(c.tamanho),
                             "REGRA_TAMANHO_CAMPO_INVALIDO");
            break;
        }
        default:
            // Windows-1252 has one byte per character, so the byte count is the length.
            if (c.tamanho > 0 && v.size() > c.tamanho && !documento)
                return falha(QCoreApplication::translate("Verificador", "%1 caracteres, o leiaute admite %2").arg(v.size()).arg(c.tamanho),
                             "REGRA_TAMANHO_CAMPO_INVALIDO");
        }
        if (!p.valores.isEmpty()) {
            const auto aceitoChar = [&](char ch) { return p.aceitos[static_cast<unsigned char>(ch)]; };
            // The per-character case comes first: such a field also has deUmCaractere set, and
            // that test would refuse anything longer than one character.
            const bool aceito = p.porCaractere    ? std::all_of(v.begin(), v.end(), aceitoChar)
                                : p.deUmCaractere ? v.size() == 1 && aceitoChar(v.front())
                                                  : p.valores.contains(v);
            if (!aceito)
                return falha(QCoreApplication::translate("Verificador", "\"%1\" não é um dos valores válidos (%2)")
                                 .arg(valor(), QString(c.valores).replace(u'|', QLatin1String(", "))),
                             "REGRA_VALORES_VALIDOS_INVALIDO");
        }
        bool passou = true;
        // No early return here: each rule that the value breaks is reported.
        for (const RegraDeCampo* g : p.regras)
            if (!g->valido(regras, c, v)) {
                falha(QCoreApplication::translate("Verificador", g->texto).arg(valor()), g->nome);
                passou = false;
            }
        // A value that failed is not remembered, so it is checked and counted again on each line
        // that repeats it.
        if (memoriza && passou) {
            p.ultimoBom = chave;
            p.tamanhoDoUltimoBom = v.size();
        }
    }

    // Each record inside the record its table puts it under.
    void hierarquia(const RegistroLido& r)
    {
        const RegistroTabela& t = *r.tipo->tabela;
        // A negative level keeps the record out of the nesting, and the open records stay as they
        // are.
        if (t.nivel < 0) return;
        const std::size_t nivel = std::size_t(t.nivel);
        if (const TipoRegistro* pai = r.tipo->tipoPai) {
            const bool dentro = porNivel.size() >= nivel && nivel > 0 && porNivel[nivel - 1] == pai;
            if (!dentro)
                relata(r.linha, r.reg(), {}, QCoreApplication::translate("Verificador", "fora do lugar: deve estar dentro de um registro %1").arg(t.pai), "REGRA_HIERARQUIA_ARQUIVO");
        }
        // Closes the records at this level and deeper, then opens this one: with levels 0 to 3
        // open, a record of level 2 keeps 0 and 1. A misplaced record is opened too, so its
        // children still find their parent.
        porNivel.resize(nivel);
        porNivel.push_back(r.tipo);
    }

    // Blocks in the layout's order, each opened by X001 and closed by X990.
    void blocos(const RegistroLido& r)
    {
        const QByteArray& reg = r.reg();
        // 0000 stands before 0001 opens block 0, so it starts no block.
        if (reg.size() != 4 || mesmoRegistro(reg, "0000")) return;
        const char bloco = reg.front();
        if (mesmoRegistro(reg, "9999")) {
            // 9999 opens no block of its own; the record just before it must have been 9990.
            if (blocoAtual != '9' || !ultimoFechaBloco || blocoDoUltimo != '9') relata(r.linha, reg, {}, QCoreApplication::translate("Verificador", "o bloco 9 não foi encerrado pelo registro 9990"));
            return;
        }
        if (bloco == blocoAtual) return;
        // X990 must be the last record of its block: another record of the block after I990 clears
        // the flag, and the fault shows when the block changes.
        if (blocoAtual != 0 && !(ultimoFechaBloco && blocoDoUltimo == blocoAtual))
            relata(r.linha, reg, {},
                   QCoreApplication::translate("Verificador", "o bloco %1 não foi encerrado pelo registro %2")
                       .arg(QString(QLatin1Char(blocoAtual)), QString::fromLatin1(QByteArray(1, blocoAtual) + "990")));
        // -1 means a block that the layout lacks, or no block before; the order is then not
        // judged. A return to a block already seen is reported as a repetition, not as a fault of
        // order too.
        const int ordem = ordemDosBlocos.value(bloco, -1), anterior = ordemDosBlocos.value(blocoAtual, -1);
        if (blocosVistos.contains(bloco))
            relata(r.linha, reg, {}, QCoreApplication::translate("Verificador", "o bloco %1 aparece mais de uma vez").arg(QLatin1Char(bloco)));
        else if (ordem >= 0 && anterior >= 0 && ordem < anterior)
            relata(r.linha, reg, {}, QCoreApplication::translate("Verificador", "o bloco %1 está fora da ordem do leiaute").arg(QLatin1Char(bloco)));
        if (reg != QByteArray(1, bloco) + "001")
            relata(r.linha, reg, {},
                   QCoreApplication::translate("Verificador", "o bloco %1 não começa pelo registro %2")
                       .arg(QString(QLatin1Char(bloco)), QString::fromLatin1(QByteArray(1, bloco) + "001")));
        // Done even after a fault, so that the block's remaining records do not report it again.
        blocosVistos.insert(bloco);
        blocoAtual = bloco;
    }

    Resumo fim()
    {
        if (!documento.isNull()) relata(inicioDocumento, "J801", {}, QCoreApplication::translate("Verificador", "documento sem o seu fim (J801FIM)"));
        if (!depoisDo9999) relata(linhaFisica, "9999", {}, QCoreApplication::translate("Verificador", "o arquivo termina sem o registro 9999"));
        // These steps may still report faults, so they run before the repetitions are summed up.
        for (const Regra* g : paraTodos)
            if (g->aoFim) g->aoFim(regras);
        // Walks the rule table rather than `porRegistro`, where a rule that reads several records
        // is listed under each and would be settled more than once.
        for (const Regra& g : regrasEntreRegistros())
            if (g.aoFim && !g.registros.empty() && (!g.arquivo || tabela.arquivo == QLatin1String(g.arquivo))) g.aoFim(regras);
        QList<QByteArray> chaves = repeticoes.keys();
        // A QHash has no fixed order; sorting makes two checks of the same file give these
        // messages in the same order.
        std::sort(chaves.begin(), chaves.end());
        for (const QByteArray& chave : chaves) {
            const qint64 vezes = repeticoes.value(chave);
            if (vezes <= limite || !aoEncontrar) continue;
            const QList<QByteArray> partes = chave.split('|');
            aoEncontrar({0, QString::fromLatin1(partes.value(0)), QString::fromLatin1(partes.value(1)),
                         QCoreApplication::translate("Verificador", "mais %1 ocorrências do mesmo problema").arg(vezes - limite),
                         QString::fromLatin1(partes.value(2))});
        }
        return {tabela.arquivo, tabela.versao, linhaFisica, regras.registros, erros};
    }
};

Verificador::Verificador(const TabelaLeiaute& tabela, AoEncontrar aoEncontrar, int limitePorProblema, Cadastros* cadastros)
    : e_(std::make_unique<Estado>(tabela, std::move(aoEncontrar)))
{
    // Can be set this late because the constructor of Estado reports nothing.
    e_->limite = limitePorProblema;
    e_->regras.cadastros = cadastros;
}

// Defined here, where Estado is complete: unique_ptr needs the full type to delete it.
Verificador::~Verificador() = default;

void Verificador::linha(QByteArrayView bytes) { e_->linha(bytes); }

Resumo Verificador::fim() { return e_->fim(); }

// Leaves the device wherever the search ended, so the caller must go back to the start. An empty
// kind means neither file; ECD with an empty version means that no version was found.
std::pair<QString, QString> leiauteDoArquivo(QIODevice& arquivo)
{
    const QList<QByteArray> primeira = arquivo.readLine(64 * 1024).trimmed().split('|');
    // The leading "|" makes an empty first part, so "|0000|LECF|0010|" has the code at 1, the kind
    // at 2 and the version at 3.
    if (primeira.size() < 4 || primeira.at(1) != "0000") return {};
    if (primeira.at(2) == "LECF") return {QStringLiteral("ECF"), QString::fromLatin1(primeira.at(3))};
    if (primeira.at(2) != "LECD") return {};
    // The ECD names its layout in I010, after block 0's opening records and participants.
    while (!arquivo.atEnd()) {
        const QByteArray l = arquivo.readLine(64 * 1024);
        if (l.startsWith("|I010|")) return {QStringLiteral("ECD"), QString::fromLatin1(l.trimmed().split('|').value(3))};
        if (l.size() > 1 && l.at(0) == '|' && l.at(1) > '0' && l.at(1) != 'C' && l.at(1) != 'I') break;
    }
    return {QStringLiteral("ECD"), QString()};
}

namespace {

Resumo verifica(QIODevice& dispositivo, const QString& leiaute, const AoEncontrar& aoEncontrar, int limite, Cadastros* cadastros,
                const AoAvancar& aoAvancar = {})
{
    auto [arquivo, versao] = leiauteDoArquivo(dispositivo);
    if (!leiaute.isEmpty()) {
        // A layout given by the caller wins over the file's own. When the file does not tell its
        // kind, the form of the name does: with a dot it is an ECD, without one an ECF.
        versao = leiaute;
        if (arquivo.isEmpty()) arquivo = leiaute.contains(u'.') ? QStringLiteral("ECD") : QStringLiteral("ECF");
    }
    if (arquivo.isEmpty())
        throw db::Erro(QCoreApplication::translate("Verificador", "O arquivo não começa por um registro 0000 de ECD (LECD) ou de ECF (LECF)."));
    const TabelaLeiaute* tabela = tabelaDaVersao(arquivo, versao);
    if (!tabela)
        throw db::Erro(QCoreApplication::translate("Verificador", "Leiaute %1 \"%2\" desconhecido; conhecidos: %3.")
                           .arg(arquivo, versao, leiautesConhecidos().join(QStringLiteral(", "))));
    // The search for the layout has consumed lines that must be checked as well.
    dispositivo.seek(0);
    Verificador v(*tabela, aoEncontrar, limite, cadastros);
    // Large blocks, each line handed over where it lies; a line longer than the block (a J801
    // document, a long history) grows it. Memory stays that of the longest line.
    QByteArray bloco(qsizetype(1) << 20, Qt::Uninitialized);
    // Bytes in use at the start of `bloco`: the unfinished line carried over and what was read
    // after it.
    qsizetype cheio = 0;
    const qint64 tamanho = dispositivo.size();
    int percentual = 0;
    while (true) {
        if (aoAvancar && tamanho > 0) {
            const int agora = int(dispositivo.pos() * 100 / tamanho);
            // Told only when the whole percentage changes; the starting 0 is not announced.
            if (agora != percentual) aoAvancar(percentual = agora);
        }
        // A full block here holds one unfinished line. Without more room read() would be asked for
        // 0 bytes, and its 0 would be taken for the end of the file.
        if (cheio == bloco.size()) bloco.resize(bloco.size() * 2);
        const qint64 lidos = dispositivo.read(bloco.data() + cheio, bloco.size() - cheio);
        if (lidos < 0)
            throw db::Erro(QCoreApplication::translate("Verificador", "Não foi possível ler o arquivo: %1").arg(dispositivo.errorString()));
        if (lidos == 0) break;
        cheio += lidos;
        // Taken after the resize, which may move the data.
        const char* const inicio = bloco.constData();
        qsizetype p = 0;
        while (p < cheio) {
            const void* nl = std::memchr(inicio + p, '\n', std::size_t(cheio - p));
            if (!nl) break;
            const qsizetype fim = static_cast<const char*>(nl) - inicio + 1;
            // The "\n" goes along, since linha() tells the kinds of ending apart.
            v.linha(QByteArrayView(inicio + p, fim - p));
            p = fim;
        }
        if (p > 0) {
            // The ranges may overlap, hence memmove. The lines handed over are done with by now,
            // so their bytes may be overwritten.
            std::memmove(bloco.data(), bloco.constData() + p, std::size_t(cheio - p));
            cheio -= p;
        }
    }
    // A last line without "\n" is still checked, and linha() reports its missing ending.
    if (cheio > 0) v.linha(QByteArrayView(bloco.constData(), cheio));
    return v.fim();
}

} // namespace

Resumo verificaArquivo(const QString& caminho, const QString& leiaute, const AoEncontrar& aoEncontrar, int limite, Cadastros* cadastros,
                       const AoAvancar& aoAvancar)
{
    QFile f(caminho);
    // Opened without the Text flag, which would turn CR LF into LF and have each line reported for
    // its ending.
    if (!f.open(QIODevice::ReadOnly))
        throw db::Erro(QCoreApplication::translate("Verificador", "Não foi possível abrir o arquivo \"%1\": %2").arg(caminho, f.errorString()));
    return verifica(f, leiaute, aoEncontrar, limite, cadastros, aoAvancar);
}

Resumo verificaBytes(const QByteArray& bytes, const QString& leiaute, const AoEncontrar& aoEncontrar, int limite, Cadastros* cadastros)
{
    // QBuffer wants a pointer to a non-const array. The copy shares the data, and being declared
    // before the buffer it is destroyed after it.
    QByteArray copia = bytes;
    QBuffer b(&copia);
    b.open(QIODevice::ReadOnly);
    return verifica(b, leiaute, aoEncontrar, limite, cadastros);
}

} // namespace verifica
