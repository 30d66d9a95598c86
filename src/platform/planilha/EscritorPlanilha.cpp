// glib's headers must come before Qt's (they use "signals" as a name).
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>
#include <xlsxwriter.h>

#include "platform/planilha/EscritorPlanilha.h"

#include "platform/db/Erro.h"
#include "platform/db/Montante.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cstring>

namespace planilha {

namespace {

// The context lupdate gives a free function of this namespace.
QString tr(const char* texto) { return QCoreApplication::translate("planilha", texto); }

// Days since 30/12/1899, the spreadsheet's date serial.
double serialData(const QDate& d) { return double(QDate(1899, 12, 30).daysTo(d)); }

// Writes through a work file beside the final one and renames it at the end.
class ArquivoDeTrabalho {
public:
    // The suffix goes after the whole name, so vendas.xlsx is written as vendas.xlsx.tmp in the
    // same folder and the final rename stays within one directory.
    explicit ArquivoDeTrabalho(const QString& final) : final_(final), trabalho_(final + QStringLiteral(".tmp")) {}
    ~ArquivoDeTrabalho()
    {
        // Runs during a throw as well, so any error before conclui() has finished removes the work
        // file.
        if (!concluido_) QFile::remove(trabalho_);
    }
    const QString& caminho() const { return trabalho_; }
    void conclui()
    {
        // QFile::rename does not overwrite an existing file, so the earlier workbook has to go
        // first.
        QFile::remove(final_);
        if (!QFile::rename(trabalho_, final_))
            throw db::Erro(tr("Não foi possível gravar o arquivo %1.").arg(QDir::toNativeSeparators(final_)));
        // Set only once the rename has succeeded; until then the destructor still treats the work
        // file as rubbish.
        concluido_ = true;
    }

private:
    QString final_, trabalho_;
    bool concluido_ = false;
};

} // namespace

// ---- xlsx

void gravaXlsx(const TabelaPlanilha& t, const QString& caminho)
{
    // Declared ahead of the workbook so that both throws below pass through its destructor.
    ArquivoDeTrabalho arquivo(caminho);
    const QByteArray nome = QFile::encodeName(arquivo.caminho());
    lxw_workbook* livro = workbook_new(nome.constData());
    if (!livro) throw db::Erro(tr("Não foi possível criar o arquivo %1.").arg(QDir::toNativeSeparators(caminho)));
    lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);
    lxw_format* negrito = workbook_add_format(livro);
    format_set_bold(negrito);
    lxw_format* data = workbook_add_format(livro);
    format_set_num_format(data, "dd/mm/yyyy");
    lxw_format* valor = workbook_add_format(livro);
    format_set_num_format(valor, "#,##0.00");
    for (int c = 0; c < t.titulos.size(); ++c)
        worksheet_write_string(folha, 0, lxw_col_t(c), t.titulos[c].toUtf8().constData(), negrito);
    for (size_t l = 0; l < t.linhas.size(); ++l) {
        // Row 0 holds the titles, so data row 0 lands on sheet row 1.
        const auto linha = lxw_row_t(l + 1);
        for (size_t c = 0; c < t.linhas[l].size(); ++c) {
            const QVariant& v = t.linhas[l][c];
            // A null value leaves the cell blank instead of showing 0 or 30/12/1899.
            if (v.isNull()) continue;
            const auto col = lxw_col_t(c);
            // The column decides the cell kind, not the variant's own type, so tipos needs an
            // entry for every cell position of a row.
            switch (t.tipos[c]) {
            case TabelaPlanilha::Tipo::Numero: worksheet_write_number(folha, linha, col, v.toDouble(), nullptr); break;
            case TabelaPlanilha::Tipo::Montante:
                // 123456 cents become 1234.56; the cell stays a number and the format only adds
                // separators.
                worksheet_write_number(folha, linha, col, double(v.toLongLong()) / 100.0, valor);
                break;
            case TabelaPlanilha::Tipo::Data:
                // The cell holds a plain day count, 45292 for 01/01/2024, and only the format
                // makes it show as a date.
                worksheet_write_number(folha, linha, col, serialData(v.toDate()), data);
                break;
            case TabelaPlanilha::Tipo::Texto:
                worksheet_write_string(folha, linha, col, v.toString().toUtf8().constData(), nullptr);
                break;
            }
        }
    }
    // libxlsxwriter assembles the file here and frees the workbook, so disk errors surface at this
    // point and livro must not be used afterwards.
    if (workbook_close(livro) != LXW_NO_ERROR)
        throw db::Erro(tr("Não foi possível gravar o arquivo %1.").arg(QDir::toNativeSeparators(caminho)));
    arquivo.conclui();
}

// ---- xls (BIFF8 in an OLE2 compound file)

namespace {

// Builds a BIFF stream in memory: dados grows by whole records, while the static helpers append
// little-endian fields to a payload that is handed to registro() when complete.
class Biff {
public:
    QByteArray dados;

    // Writes type, payload length and payload. The length field has 16 bits and nothing is split
    // here, so a payload that may exceed MAX_REGISTRO has to be divided by the caller, as
    // escreveSst does.
    void registro(quint16 tipo, const QByteArray& corpo)
    {
        u16(dados, tipo);
        u16(dados, quint16(corpo.size()));
        dados += corpo;
    }
    static void u8(QByteArray& b, quint8 v) { b.append(char(v)); }
    static void u16(QByteArray& b, quint16 v)
    {
        char c[2];
        qToLittleEndian(v, c);
        b.append(c, 2);
    }
    static void u32(QByteArray& b, quint32 v)
    {
        char c[4];
        qToLittleEndian(v, c);
        b.append(c, 4);
    }
    static void f64(QByteArray& b, double v)
    {
        char c[8];
        qToLittleEndian(v, c);
        b.append(c, 8);
    }
    static QByteArray utf16(const QString& s)
    {
        QByteArray b;
        // Works on 16-bit units, so a character outside the basic plane gives two units, which
        // agrees with the s.size() written as the string length.
        for (QChar c : s) u16(b, c.unicode());
        return b;
    }
};

// EOF_ carries an underscore because EOF is a macro of the C library.
constexpr quint16 BOF = 0x0809, EOF_ = 0x000A, CODEPAGE = 0x0042, WINDOW1 = 0x003D, FONT = 0x0031, XF = 0x00E0,
                  STYLE = 0x0293, BOUNDSHEET = 0x0085, SST = 0x00FC, CONTINUE = 0x003C, DIMENSIONS = 0x0200,
                  NUMBER = 0x0203, LABELSST = 0x00FD, WINDOW2 = 0x023E;
// Payload bytes allowed in one record, not counting its four header bytes.
constexpr int MAX_REGISTRO = 8224;
// Positions in the XF table that livroBiff8 writes: the fifteen style entries take 0 to 14, so the
// cell formats start at 15. Adding or reordering XF records there changes these numbers.
constexpr quint16 XF_GERAL = 15, XF_DATA = 16, XF_VALOR = 17;

// Payload that opens a substream; livroBiff8 passes 0x0005 for the workbook globals and 0x0010 for
// the sheet.
QByteArray bof(quint16 tipo)
{
    QByteArray b;
    Biff::u16(b, 0x0600);
    Biff::u16(b, tipo);
    Biff::u16(b, 0x0DBB);
    Biff::u16(b, 0x07CC);
    Biff::u32(b, 0);
    Biff::u32(b, 0x06);
    return b;
}

QByteArray fonte()
{
    QByteArray b;
    Biff::u16(b, 200);    // 10 pt
    Biff::u16(b, 0);
    Biff::u16(b, 0x7FFF); // automatic colour
    Biff::u16(b, 400);
    Biff::u16(b, 0);
    Biff::u8(b, 0);
    Biff::u8(b, 0);
    Biff::u8(b, 0);
    Biff::u8(b, 0);
    const QString nome = QStringLiteral("Arial");
    Biff::u8(b, quint8(nome.size()));
    Biff::u8(b, 1);
    b += Biff::utf16(nome);
    return b;
}

// A style entry has no parent, which the upper twelve bits 0xFFF say; a cell entry has 0 there and
// so inherits from style XF 0. formato is the number format's index.
QByteArray xf(quint16 formato, bool estilo)
{
    QByteArray b;
    Biff::u16(b, 0);
    Biff::u16(b, formato);
    Biff::u16(b, estilo ? 0xFFF5 : 0x0001);
    Biff::u8(b, 0x20);
    Biff::u8(b, 0);
    Biff::u8(b, 0);
    Biff::u8(b, estilo ? 0 : 0xF8);
    Biff::u32(b, 0);
    Biff::u32(b, 0);
    Biff::u16(b, 0x20C0);
    return b;
}

// The shared strings, split into CONTINUE records where a record fills up (a
// string's header never splits; its characters may, with a new flags byte).
void escreveSst(Biff& biff, const QStringList& textos, quint32 total)
{
    QByteArray atual;
    // The table starts with two counts: cells that refer to a string, then distinct strings. One
    // text used in three cells counts 3 and 1.
    Biff::u32(atual, total);
    Biff::u32(atual, quint32(textos.size()));
    quint16 tipo = SST;
    // The first flush goes out as SST and the later ones as CONTINUE, since tipo changes after the
    // first.
    const auto descarrega = [&] {
        biff.registro(tipo, atual);
        atual.clear();
        tipo = CONTINUE;
    };
    for (const QString& s : textos) {
        // Three header bytes plus one two-byte character need 5 bytes; with less room the string
        // starts in a new record.
        if (MAX_REGISTRO - atual.size() < 5) descarrega();
        Biff::u16(atual, quint16(s.size()));
        Biff::u8(atual, 1);
        qsizetype feito = 0;
        while (feito < s.size()) {
            // The division drops an odd spare byte, so a 16-bit unit is never cut in half. A
            // 32767-unit text that comes first puts 4106 units in the SST record, 4111 in each of
            // six CONTINUE records and 3995 in a seventh.
            qsizetype cabe = (MAX_REGISTRO - atual.size()) / 2;
            if (cabe == 0) {
                descarrega();
                Biff::u8(atual, 1);
                cabe = (MAX_REGISTRO - 1) / 2;
            }
            const qsizetype n = std::min(cabe, s.size() - feito);
            atual += Biff::utf16(s.mid(feito, n));
            feito += n;
        }
    }
    // Also needed for an empty list, where it writes the record with just the two counts.
    descarrega();
}

// Builds the sheet first, because writing its cells fills the string table that the globals must
// contain, and then returns the globals followed by the sheet.
QByteArray livroBiff8(const TabelaPlanilha& t)
{
    // The title row counts too, which leaves 65535 data rows and keeps l + 1 within the 16-bit row
    // field below.
    if (t.linhas.size() + 1 > 65536 || t.titulos.size() > 256)
        throw db::Erro(tr("O grid tem linhas ou colunas demais para o formato XLS (65.536 linhas e 256 colunas). "
                          "Exporte em XLSX."));
    // Shared strings: titles and text cells, each text once; a cell longer than
    // the format's limit is cut there.
    QStringList textos;
    QHash<QString, quint32> indice;
    quint32 usos = 0;
    const auto sst = [&](QString s) {
        // Cut before the lookup, so two long texts that agree up to the limit share one entry.
        s.truncate(32767);
        ++usos;
        auto it = indice.find(s);
        if (it != indice.end()) return *it;
        const auto i = quint32(textos.size());
        textos << s;
        indice.insert(s, i);
        return i;
    };

    Biff folha;
    folha.registro(BOF, bof(0x0010));
    {
        QByteArray d;
        Biff::u32(d, 0);
        // The end row and end column are exclusive: ten data rows plus the titles give 0 and 11.
        Biff::u32(d, quint32(t.linhas.size() + 1));
        Biff::u16(d, 0);
        Biff::u16(d, quint16(t.titulos.size()));
        Biff::u16(d, 0);
        folha.registro(DIMENSIONS, d);
    }
    const auto texto = [&](quint16 l, quint16 c, const QString& s) {
        QByteArray d;
        Biff::u16(d, l);
        Biff::u16(d, c);
        Biff::u16(d, XF_GERAL);
        Biff::u32(d, sst(s));
        folha.registro(LABELSST, d);
    };
    const auto numero = [&](quint16 l, quint16 c, quint16 xf, double v) {
        QByteArray d;
        Biff::u16(d, l);
        Biff::u16(d, c);
        Biff::u16(d, xf);
        Biff::f64(d, v);
        folha.registro(NUMBER, d);
    };
    for (int c = 0; c < t.titulos.size(); ++c) texto(0, quint16(c), t.titulos[c]);
    for (size_t l = 0; l < t.linhas.size(); ++l) {
        for (size_t c = 0; c < t.linhas[l].size(); ++c) {
            const QVariant& v = t.linhas[l][c];
            if (v.isNull()) continue;
            const auto linha = quint16(l + 1);
            const auto col = quint16(c);
            switch (t.tipos[c]) {
            case TabelaPlanilha::Tipo::Numero: numero(linha, col, XF_GERAL, v.toDouble()); break;
            case TabelaPlanilha::Tipo::Montante: numero(linha, col, XF_VALOR, double(v.toLongLong()) / 100.0); break;
            case TabelaPlanilha::Tipo::Data: numero(linha, col, XF_DATA, serialData(v.toDate())); break;
            case TabelaPlanilha::Tipo::Texto: texto(linha, col, v.toString()); break;
            }
        }
    }
    {
        QByteArray d;
        Biff::u16(d, 0x06B6);
        Biff::u16(d, 0);
        Biff::u16(d, 0);
        Biff::u16(d, 0x40);
        Biff::u16(d, 0);
        Biff::u16(d, 0);
        Biff::u16(d, 0);
        Biff::u32(d, 0);
        folha.registro(WINDOW2, d);
    }
    folha.registro(EOF_, {});

    Biff global;
    global.registro(BOF, bof(0x0005));
    {
        QByteArray d;
        Biff::u16(d, 1200); // UTF-16
        global.registro(CODEPAGE, d);
    }
    {
        QByteArray d;
        for (int v : {0, 0, 0x3000, 0x2000, 0x38, 0, 0, 1, 600}) Biff::u16(d, quint16(v));
        global.registro(WINDOW1, d);
    }
    for (int i = 0; i < 4; ++i) global.registro(FONT, fonte());
    for (int i = 0; i < 15; ++i) global.registro(XF, xf(0, true));
    global.registro(XF, xf(0, false));  // 15: general
    global.registro(XF, xf(14, false)); // 16: date (built-in format 14)
    global.registro(XF, xf(4, false));  // 17: #,##0.00
    {
        QByteArray d;
        Biff::u16(d, 0x8000);
        Biff::u8(d, 0);
        Biff::u8(d, 0xFF);
        global.registro(STYLE, d);
    }
    // BOUNDSHEET points at the sheet's BOF: its offset is known once the rest is laid out.
    const QString nomeFolha = QStringLiteral("Planilha1");
    // Start of the BOUNDSHEET record, kept so its offset field can be filled in later.
    const qsizetype posBoundsheet = global.dados.size();
    {
        QByteArray d;
        Biff::u32(d, 0);
        Biff::u16(d, 0);
        Biff::u8(d, quint8(nomeFolha.size()));
        Biff::u8(d, 1);
        d += Biff::utf16(nomeFolha);
        global.registro(BOUNDSHEET, d);
    }
    escreveSst(global, textos, usos);
    global.registro(EOF_, {});
    // The sheet follows the globals directly, so their final size is the offset of its BOF. The 4
    // skips the record's type and length; any record added to global must come before this line.
    qToLittleEndian(quint32(global.dados.size()), global.dados.data() + posBoundsheet + 4);
    return global.dados + folha.dados;
}

// Drops one GObject reference when the scope ends, also on a throw. A copy would drop the same
// reference twice, so keep it in place.
template <class T>
struct GObj {
    T* p;
    ~GObj()
    {
        if (p) g_object_unref(p);
    }
};

} // namespace

void gravaXls(const TabelaPlanilha& t, const QString& caminho)
{
    const QByteArray livro = livroBiff8(t);
    // Created after livroBiff8, so a grid that is too large fails before any file is touched, and
    // before the outputs, so they are released before the work file is removed.
    ArquivoDeTrabalho arquivo(caminho);
    gsf_init();
    const QString falha = tr("Não foi possível gravar o arquivo %1.").arg(QDir::toNativeSeparators(caminho));
    GError* erro = nullptr;
    GObj<GsfOutput> saida{gsf_output_stdio_new(QFile::encodeName(arquivo.caminho()).constData(), &erro)};
    if (!saida.p) {
        if (erro) g_error_free(erro);
        throw db::Erro(falha);
    }
    GObj<GsfOutfile> ole{gsf_outfile_msole_new(saida.p)};
    // Excel looks for a BIFF8 book in a stream with exactly this name.
    GObj<GsfOutput> fluxo{gsf_outfile_new_child(ole.p, "Workbook", FALSE)};
    bool ok = fluxo.p && gsf_output_write(fluxo.p, size_t(livro.size()), reinterpret_cast<const guint8*>(livro.constData()));
    // The close stands left of && so that it runs even when the write failed; the same holds for
    // the two below, which go from the inner object to the outer.
    if (fluxo.p) ok = gsf_output_close(fluxo.p) && ok;
    ok = gsf_output_close(GSF_OUTPUT(ole.p)) && ok;
    // Closing the container may already have closed the output beneath it.
    if (!gsf_output_is_closed(saida.p)) ok = gsf_output_close(saida.p) && ok;
    if (!ok) throw db::Erro(falha);
    arquivo.conclui();
}

} // namespace planilha
