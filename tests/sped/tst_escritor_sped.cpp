// The SPED line writer (query rows and field lists, modes, counters, encoding,
// file errors) and the SHA-1 of record I012.
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "ecd/LayoutEcd.h"
#include "ecf/LayoutEcf.h"
#include "sped/EscritorSped.h"
#include "sped/Sha1Hex.h"
#include "support/BancoDeTeste.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using sped::EscritorSped;

namespace {

// Reads the file without the Text flag, so line ends come back as the bytes on disk. If the file
// cannot be opened it returns a readable marker, which makes the caller's comparison fail instead
// of matching an empty expected value.
QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return "<sem arquivo>";
    return f.readAll();
}

} // namespace

// Most tests write into a temporary folder, close the writer so its buffer reaches the disk, and
// compare the bytes with conteudo. Slots ending in _data supply the rows of the slot with the same
// name.
class TstEscritorSped : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoDeTeste> banco_;
    // Names repeat between rows, as with linha.txt, so a new EscritorSped on an existing path has
    // to start from an empty file. The folder goes away with the test object.
    QTemporaryDir pasta_;

    QString caminho(const char* nome) const { return pasta_.filePath(QString::fromLatin1(nome)); }

private slots:
    // The queries below receive SQL text and no connection, so the database object is created
    // before any of them runs.
    void initTestCase() { banco_ = std::make_unique<teste::BancoDeTeste>(false); }
    void cleanupTestCase() { banco_.reset(); }

    // A quantidade of 0 writes columns up to the one whose value is '#FIM#'; a positive one writes
    // that many columns. esperado leaves out the line end, which the test appends.
    void linhaDaConsulta_data()
    {
        QTest::addColumn<QString>("colunas");
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<QString>("separador");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("modo 1 até o marcador, auxiliar não escrita")
            << "'0010' AS REG, 'N' AS OPT, '#FIM#' AS DELIMITADOR_FIM, 'aux' AS AUX" << 0 << "|" << 1 << QByteArray("|0010|N|");
        // A null becomes an empty field but keeps its place: the two separators stay side by side,
        // so later fields do not shift.
        QTest::newRow("modo 1 com nulo entre separadores")
            << "'0000' AS REG, 'LECF' AS NOME, CAST(NULL AS VARCHAR(10)) AS VAZIO, '#FIM#' AS F" << 0 << "|" << 1
            << QByteArray("|0000|LECF||");
        QTest::newRow("modo 1 apara espaços") << "'A' AS A, ' 12 ' AS B" << 2 << "|" << 1 << QByteArray("|A|12|");
        // The count stops the line after B, so C is not written, and mode 0 adds no separator at
        // either end.
        QTest::newRow("modo 0 sem separador final") << "'A' AS A, 'B' AS B, 'C' AS C" << 2 << ";" << 0 << QByteArray("A;B");
        // Unlike the counted case above, ending at the marker leaves the separator after B, giving
        // "A;B;".
        QTest::newRow("modo 0 até o marcador com separador final")
            << "'A' AS A, 'B' AS B, '#FIM#' AS F" << 0 << ";" << 0 << QByteArray("A;B;");
        QTest::newRow("modo 0 não apara") << "' A ' AS A, 'B ' AS B" << 2 << "|" << 0 << QByteArray(" A |B ");
        // Mode 9 trims like mode 1 and closes with a separator, but does not open with one.
        QTest::newRow("modo 9 sem separador inicial") << "'A' AS A, ' B' AS B" << 2 << "|" << 9 << QByteArray("A|B|");
        QTest::newRow("outro modo não apara") << "' A ' AS A, 'B' AS B" << 2 << "|" << 5 << QByteArray(" A |B|");
        // The blank separator turns trimming off even in mode 1. Separator, " A ", separator, "B",
        // separator gives "  A  B "; trimming would have given " A B ".
        QTest::newRow("separador em branco não apara") << "' A ' AS A, 'B' AS B" << 2 << " " << 1 << QByteArray("  A  B ");
        // The general format drops trailing zeros, uses a decimal comma and puts no thousands
        // separator: 12.50 becomes 12,5 and 100.00 becomes 100.
        QTest::newRow("números no formato geral")
            << "12.50 AS A, 7 AS B, -0.50 AS C, 100.00 AS D, CAST(1234567.125 AS DOUBLE PRECISION) AS E, 0 AS F"
            << 6 << "|" << 1 << QByteArray("|12,5|7|-0,5|100|1234567,125|0|");
        // Amount columns hold whole cents and are divided by 100: 123456 gives 1234,56, 100 gives
        // 1 and -5 gives -0,05. QTD holds the same 123456 but is not declared as an amount, so it
        // stays as it is.
        QTest::newRow("montante em centavos")
            << "'I155' AS REG, 123456 AS VL_SLD, 100 AS VL_DEB, -5 AS VL_CRED, 123456 AS QTD, '#FIM#' AS F" << 0 << "|" << 1
            << QByteArray("|I155|1234,56|1|-0,05|123456|");
    }
    void linhaDaConsulta()
    {
        QFETCH(QString, colunas);
        QFETCH(int, quantidade);
        QFETCH(QString, separador);
        QFETCH(int, modo);
        QFETCH(QByteArray, esperado);
        db::Query q(QStringLiteral("SELECT %1 FROM DUAL").arg(colunas));
        q.abre();
        const QString arquivo = caminho("linha.txt");
        {
            EscritorSped escritor(arquivo);
            // The lower-case name must still match column VL_DEB, so names are compared without
            // regard to case. Rows lacking these columns are unaffected by the setting.
            escritor.defineColunasMontante({QStringLiteral("VL_SLD"), QStringLiteral("vl_deb"), QStringLiteral("VL_CRED")});
            // Writes the query's current row as one line, which is why the query is opened first.
            sped::EscreveLinhaSped(q, quantidade, separador, escritor, modo);
            escritor.fecha();
            QCOMPARE(escritor.linhas(), 1);
        }
        // CR LF ends the line in all the modes tested, including mode 0, where no separator closes
        // it.
        QCOMPARE(conteudo(arquivo), esperado + "\r\n");
    }

    // With quantidade 0 and no '#FIM#' column the end of the line is unknown, so the call throws.
    // Neither the file nor the counter may keep part of that line, and the writer must remain
    // usable for closing.
    void semMarcadorFalhaSemEscrever()
    {
        db::Query q(QStringLiteral("SELECT '0000' AS REG, 'X' AS B FROM DUAL"));
        q.abre();
        const QString arquivo = caminho("sem-marcador.txt");
        EscritorSped escritor(arquivo);
        escritor.escreveCampos({u"0001", u"0"}, u"|", 1);
        QVERIFY_THROWS_EXCEPTION(db::Erro, sped::EscreveLinhaSped(q, 0, QStringLiteral("|"), escritor, 1));
        escritor.fecha();
        QCOMPARE(conteudo(arquivo), QByteArray("|0001|0|\r\n"));
        QCOMPARE(escritor.linhas(), 1);
    }

    // An amount column holding a fraction of a cent stops the line with the
    // column's name instead of rounding it away.
    void montanteComFracaoFalha_data()
    {
        QTest::addColumn<QString>("valor");
        // The same 10.5 cents arrives once as a numeric value and once as text, so both ways of
        // reading a column must detect the fraction.
        QTest::newRow("real") << "10.5";
        QTest::newRow("texto") << "'10.5'";
    }
    void montanteComFracaoFalha()
    {
        QFETCH(QString, valor);
        db::Query q(QStringLiteral("SELECT 'I155' AS REG, %1 AS VL_DEB, '#FIM#' AS F FROM DUAL").arg(valor));
        q.abre();
        EscritorSped escritor(caminho("fracao.txt"));
        escritor.defineColunasMontante({QStringLiteral("VL_DEB")});
        try {
            sped::EscreveLinhaSped(q, 0, QStringLiteral("|"), escritor, 1);
            QFAIL("a fração foi escrita");
        } catch (const db::Erro& e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("VL_DEB")), qPrintable(e.mensagem()));
        }
        // REG was valid and came before the bad column, yet the line is not counted: a failure in
        // a later field cancels the whole line.
        QCOMPARE(escritor.linhas(), 0);
    }

    void campoNuncaQuebraOArquivo()
    {
        const QString arquivo = caminho("campos.txt");
        EscritorSped escritor(arquivo);
        // CR, LF and "|" inside a field each become one blank, hence the two blanks between "linha
        // 1" and "linha 2". Left as they were, they would split the line or add a field.
        escritor.escreveCampos({u"I200", u"linha 1\r\nlinha|2\t", u" a\u0085b "}, u"|", 1);
        // DocumentoIntegral keeps the separators and line breaks of the embedded document, so this
        // record spans two physical lines. Mode 5 explains the missing separator at its start.
        escritor.escreveCampos({u"J801", u"{\\rtf1|x}\r\n"}, u"|", 5, EscritorSped::Conteudo::DocumentoIntegral);
        escritor.fecha();
        // Trimming comes first: the tab at the end and the spaces around are gone, inner controls become blanks.
        QCOMPARE(conteudo(arquivo), QByteArray("|I200|linha 1  linha 2|a b|\r\nJ801|{\\rtf1|x}\r\n|\r\n"));
        // Blanks put in place of controls and separators are not counted; the counter is for
        // characters that become "?".
        QCOMPARE(escritor.caracteresSubstituidos(), 0);
        QVERIFY(escritor.avisoSubstituicoes().isEmpty());
    }

    void windows1252()
    {
        const QString arquivo = caminho("cp1252.txt");
        EscritorSped escritor(arquivo);
        escritor.escreveCampos({u"0000", u"Ação €—“x”", u"中文", QStringView(u"a\U0001F600b")}, u"|", 1);
        escritor.fecha();
        QCOMPARE(conteudo(arquivo), QByteArray("|0000|A\xe7\xe3o \x80\x97\x93x\x94|??|a?b|\r\n"));
        QCOMPARE(escritor.caracteresSubstituidos(), 3);
        QVERIFY(escritor.avisoSubstituicoes().contains(QStringLiteral("3 caracteres")));
    }

    void contaLinhasPorRegistroEBloco()
    {
        EscritorSped escritor(caminho("contagem.txt"));
        // " I050 " is counted under I050, so the record name is trimmed before it is used as a
        // key.
        for (const char16_t* reg : {u"0000", u"0001", u"I001", u"I050", u"I050", u" I050 ", u"I990", u"0990"})
            escritor.escreveCampos({QStringView(reg), u"x"}, u"|", 1);
        escritor.fecha();
        QCOMPARE(escritor.linhas(), 8);
        QCOMPARE(escritor.linhasRegistro(u"I050"), 3);
        QCOMPARE(escritor.linhasRegistro(u"0000"), 1);
        QCOMPARE(escritor.linhasRegistro(u"9999"), 0);
        // The block is the record's first character: 0000, 0001 and 0990 make three for '0', while
        // I001, three I050 and I990 make five for 'I'.
        QCOMPARE(escritor.linhasBloco(u'0'), 3);
        QCOMPARE(escritor.linhasBloco(u'I'), 5);
        QCOMPARE(escritor.registros().size(), std::size_t(6));
        QCOMPARE(escritor.registros().front().first, QStringLiteral("0000"));
        // registros keeps the order of first appearance. Sorted by name, index 3 would be I001,
        // because 0990 would come before it.
        QCOMPARE(escritor.registros()[3], std::make_pair(QStringLiteral("I050"), qint64(3)));
    }

    // IND_DAD of the opening records follows what the block wrote, also when the
    // opening line left the write buffer long before the block closed.
    void indicadorDoBloco()
    {
        const QString arquivo = caminho("blocos.txt");
        EscritorSped escritor(arquivo);
        escritor.escreveCampos({u"0000", u"x"}, u"|", 1);
        // The opening line is written before its indicator is known. Nothing follows J001 before
        // encerraBloco, so its indicator ends as 1; K001 gets 0 because K100 is written inside the
        // block.
        escritor.abreBloco(u"J001", u"|", 1);
        escritor.encerraBloco();
        escritor.escreveCampos({u"J990", u"2"}, u"|", 1);
        escritor.abreBloco(u"K001", u"|", 1);
        // The length is chosen to overflow the write buffer, so the indicator of K001 has to be
        // corrected in the file itself rather than in memory.
        const QString longo(70000, u'a');
        escritor.escreveCampos({QStringView(u"K100"), QStringView(longo)}, u"|", 1);
        // Blocks do not nest: opening L001 while K is open throws and leaves no trace in the file,
        // as the final comparison shows.
        QVERIFY_THROWS_EXCEPTION(db::Erro, escritor.abreBloco(u"L001", u"|", 1));
        escritor.encerraBloco();
        // The closing record comes after encerraBloco; written before it, it would count as
        // content and an empty block would be marked as filled.
        escritor.escreveCampos({u"K990", u"3"}, u"|", 1);
        QVERIFY_THROWS_EXCEPTION(db::Erro, escritor.encerraBloco());
        escritor.fecha();
        QCOMPARE(conteudo(arquivo), QByteArray("|0000|x|\r\n|J001|1|\r\n|J990|2|\r\n|K001|0|\r\n|K100|") +
                                        longo.toLatin1() + QByteArray("|\r\n|K990|3|\r\n"));
    }

    // The layout's sizes: a text is cut to its field's size in file characters (one per
    // character, one "?" per pair of surrogates), a number is never cut and a longer
    // one is an error naming record and field; a free field, a record outside the
    // table and a document written whole stay as they are.
    void cortePeloLeiaute()
    {
        // Each entry is name, numeric flag and size, in the order of the fields on the line; size
        // 0 means free. The map is passed by address and is declared before the writer, so it
        // outlives it.
        const std::map<QString, std::vector<sped::CampoLeiaute>> campos{
            {QStringLiteral("X100"), {{"REG", false, 4}, {"TXT", false, 5}, {"NUM", true, 3}, {"LIVRE", false, 0}}}};
        const QString arquivo = caminho("tamanhos.txt");
        EscritorSped escritor(arquivo);
        escritor.defineCampos(&campos);
        // "-12,5" fits a size of 3 because sign and comma are not counted, just the digits 1, 2
        // and 5. The text is cut from seven characters to five.
        escritor.escreveCampos({u"X100", u"abcdefg", u"-12,5", u"qualquer tamanho"}, u"|", 1);
        // The text is seven UTF-16 units but five file characters, "ç?de?", so it fits exactly;
        // cutting by units would lose its end. The spaced " X100 " still finds the layout.
        escritor.escreveCampos({u" X100 ", u"ç\U0001F600de\U0001F600f", u"999", u""}, u"|", 1);
        escritor.escreveCampos({u"Y100", u"abcdefg", u"12345"}, u"|", 1);
        escritor.escreveCampos({u"X100", u"abcdefg"}, u"|", 1, EscritorSped::Conteudo::DocumentoIntegral);
        try {
            // Four digits exceed the size of 3. The expected content below has no trace of this
            // line, so the check must happen before anything is written.
            escritor.escreveCampos({u"X100", u"a", u"1234"}, u"|", 1);
            QFAIL("sem erro");
        } catch (const db::Erro& e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("NUM")) && e.mensagem().contains(QStringLiteral("X100")),
                     qPrintable(e.mensagem()));
        }
        escritor.fecha();
        QCOMPARE(conteudo(arquivo), QByteArray("|X100|abcde|-12,5|qualquer tamanho|\r\n|X100|\xe7?de?|999||\r\n"
                                               "|Y100|abcdefg|12345|\r\n|X100|abcdefg|\r\n"));
    }

    // Fields given as UTF-8 bytes come out as their texts would: blanks for "|" and
    // controls, Windows-1252, "?" counted, the layout's cut, the record counted.
    void camposUtf8_data()
    {
        QTest::addColumn<QByteArrayList>("campos");
        QTest::addColumn<bool>("apara");
        QTest::newRow("ascii") << QByteArrayList{"X100", "abc", "12", "livre"} << false;
        QTest::newRow("barra e controles") << QByteArrayList{"X100", "a|b\tc", "1", "\r\n\x7f x\x01"} << false;
        QTest::newRow("latin-1 e 1252") << QByteArrayList{"X100", "Aç\xc3\xa3o", "3", "\xe2\x82\xac\xe2\x80\x94\xc2\x85"} << false;
        // The emoji counts as one character, so the text is cut to "a?bcd". The literal is split
        // before "bcdef" because those letters would otherwise be read as part of the hexadecimal
        // escape.
        QTest::newRow("fora do 1252 e cortado") << QByteArrayList{"X100", "a\xf0\x9f\x98\x80" "bcdef", "9", "\xe4\xb8\xad"} << false;
        // A stray 0xFF and a lead byte with nothing after it must be handled as QString::fromUtf8
        // does, which puts a replacement character in their place.
        QTest::newRow("utf-8 invalido") << QByteArrayList{"X100", "a\xff" "b", "1", "\xc3"} << false;
        QTest::newRow("vazios") << QByteArrayList{"X100", "", "", ""} << false;
        QTest::newRow("aparado") << QByteArrayList{" X100 ", " a b\t", " 7 ", "  "} << true;
        QTest::newRow("outro registro") << QByteArrayList{"Y100", "abcdefg"} << false;
    }
    void camposUtf8()
    {
        QFETCH(QByteArrayList, campos);
        QFETCH(bool, apara);
        const std::map<QString, std::vector<sped::CampoLeiaute>> leiaute{
            {QStringLiteral("X100"), {{"REG", false, 4}, {"TXT", false, 5}, {"NUM", true, 3}, {"LIVRE", false, 0}}}};
        // The text writer serves as the reference, so the rows carry no expected bytes: both
        // writers get the same settings and fields and must agree on content, substitutions and
        // record counts.
        EscritorSped porTexto(caminho("texto.txt")), porBytes(caminho("bytes.txt"));
        QStringList textos;
        // The views do not own their bytes; they point into campos, which must stay alive and
        // unchanged until the writes are done.
        std::vector<QByteArrayView> bytes;
        for (const QByteArray& c : campos) {
            textos << QString::fromUtf8(c);
            bytes.emplace_back(c);
        }
        for (EscritorSped* e : {&porTexto, &porBytes}) {
            e->defineCampos(&leiaute);
            e->defineAparaValores(apara);
        }
        // The second pass repeats the record, so the comparison also covers a writer that has
        // already met it, with counts of 2.
        for (int vez = 0; vez < 2; ++vez) {
            porTexto.escreveCampos(textos, u"|", 1);
            porBytes.escreveCamposUtf8(bytes, u"|", 1);
        }
        porTexto.fecha();
        porBytes.fecha();
        QCOMPARE(conteudo(porBytes.caminho()), conteudo(porTexto.caminho()));
        QCOMPARE(porBytes.caracteresSubstituidos(), porTexto.caracteresSubstituidos());
        QCOMPARE(porBytes.registros(), porTexto.registros());
    }

    // The tables of the layouts hold the tax authority's sizes.
    void tamanhosDosLeiautes_data()
    {
        QTest::addColumn<QString>("leiaute");
        QTest::addColumn<QString>("registro");
        // Field numbers start at 1, with REG as the first, and are turned into a vector index by
        // subtracting 1.
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("numerico");
        QTest::addColumn<int>("tamanho");
        QTest::newRow("I250 HIST") << "9.00" << "I250" << 8 << "HIST" << false << 65535;
        QTest::newRow("I250 VL_DC") << "9.00" << "I250" << 4 << "VL_DC" << true << 19;
        QTest::newRow("0000 NOME livre") << "9.00" << "0000" << 5 << "NOME" << false << 0;
        QTest::newRow("J930 CPF ou CNPJ") << "9.00" << "J930" << 3 << "IDENT_CPF_CNPJ" << true << 14;
        QTest::newRow("M300 HIST_LAN_LAL") << "0011" << "M300" << 7 << "HIST_LAN_LAL" << false << 500;
        QTest::newRow("M350 HIST_LAN_LAL 0010") << "0010" << "M350" << 7 << "HIST_LAN_LAL" << false << 500;
        QTest::newRow("0000 NUM_REC") << "0010" << "0000" << 13 << "NUM_REC" << false << 41;
        QTest::newRow("K155 VL_SLD_INI") << "0011" << "K155" << 4 << "VL_SLD_INI" << true << 19;
    }
    void tamanhosDosLeiautes()
    {
        QFETCH(QString, leiaute);
        QFETCH(QString, registro);
        QFETCH(int, campo);
        QFETCH(QString, nome);
        QFETCH(bool, numerico);
        QFETCH(int, tamanho);
        // Any name other than "9.00" and "0010" selects version 0011, so a new layout in the rows
        // needs its own branch here. The cast gives both branches the common type sped::Leiaute.
        const sped::Leiaute& l = leiaute == QLatin1String("9.00")   ? static_cast<const sped::Leiaute&>(ecd::LayoutEcd::versao900())
                                 : leiaute == QLatin1String("0010") ? ecf::LayoutEcf::versao0010()
                                                                    : ecf::LayoutEcf::versao0011();
        const auto it = l.tamanhos.find(registro);
        QVERIFY(it != l.tamanhos.end());
        const sped::CampoLeiaute& c = it->second.at(std::size_t(campo - 1));
        QCOMPARE(QString::fromUtf8(c.nome), nome);
        QCOMPARE(c.numerico, numerico);
        QCOMPARE(c.tamanho, tamanho);
    }

    void arquivoDeTrabalho()
    {
        const QString trabalho = caminho("ecd.tmp");
        const QString final_ = caminho("ECD.txt");
        {
            // The inner scope destroys the writer without fecha or publicaComo, which is what
            // marks the file as unfinished and has it removed.
            EscritorSped abandonado(trabalho);
            abandonado.escreveCampos({u"0000"}, u"|", 1);
        }
        QVERIFY2(!QFile::exists(trabalho), "um arquivo de trabalho inacabado é removido");
        QFile antigo(final_);
        QVERIFY(antigo.open(QIODevice::WriteOnly));
        // A file already at the final path makes publishing prove that it replaces the old
        // content; QFile::rename alone refuses an existing target.
        antigo.write("antigo");
        antigo.close();
        EscritorSped escritor(trabalho);
        escritor.escreveCampos({u"0000"}, u"|", 1);
        // Publishing without a prior fecha must still deliver the buffered line, and the working
        // name must be gone afterwards.
        escritor.publicaComo(final_);
        QVERIFY(!QFile::exists(trabalho));
        QCOMPARE(conteudo(final_), QByteArray("|0000|\r\n"));
    }

    void arquivoQueNaoPodeSerGravado()
    {
        try {
            // A missing folder is reported by the constructor, before any line is written.
            EscritorSped escritor(caminho("nao-existe/ECF.txt"));
            QFAIL("criou um arquivo numa pasta inexistente");
        } catch (const db::Erro& e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("não existe")), qPrintable(e.mensagem()));
        }
        if (!QFile::exists(QStringLiteral("/dev/full"))) QSKIP("sem /dev/full");
        try {
            // On Linux this device can be opened but refuses writes as if the disk were full. One
            // short line may stay in the buffer, so the error may appear as late as fecha.
            EscritorSped escritor(QStringLiteral("/dev/full"));
            escritor.escreveCampos({u"0000"}, u"|", 1);
            escritor.fecha();
            QFAIL("a gravação num disco cheio foi aceita");
        } catch (const db::Erro& e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("não há espaço livre no disco")), qPrintable(e.mensagem()));
        }
        // The removal of unfinished files must not extend to a device, although this writer also
        // failed before finishing.
        QVERIFY(QFile::exists(QStringLiteral("/dev/full")));
    }

    void numeroGeral_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("inteiro") << 42.0 << "42";
        QTest::newRow("sem zeros finais") << 1234.50 << "1234,5";
        QTest::newRow("negativo") << -0.25 << "-0,25";
        // Negative zero must lose its sign, or a zero balance could come out as "-0".
        QTest::newRow("zero negativo") << -0.0 << "0";
        // The sum is stored as 0.30000000000000004; rounding to 15 significant digits brings it
        // back to 0,3.
        QTest::newRow("soma binária") << (0.1 + 0.2) << "0,3";
        QTest::newRow("dízima com 15 dígitos") << (1.0 / 3.0) << "0,333333333333333";
        // Very large and very small values are written out in full, since exponent notation is
        // never the expected text here.
        QTest::newRow("grande sem expoente") << 1e20 << "100000000000000000000";
        QTest::newRow("pequeno sem expoente") << 1.5e-7 << "0,00000015";
    }
    void numeroGeral()
    {
        QFETCH(double, valor);
        QFETCH(QString, texto);
        QCOMPARE(sped::TextoNumeroGeral(valor), texto);
    }

    void sha1_data()
    {
        // bytes is what gets hashed: the UTF-16 little-endian form cut to as many bytes as the
        // text has characters. "abc" gives 61 00 62, three bytes of the six.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("digest");
        // Digests computed independently (python3 hashlib over the same bytes).
        QTest::newRow("abc") << "abc" << QByteArray("\x61\x00\x62", 3) << "4a3dec2d1f8245280855c42db0ee4239f917fdb8";
        QTest::newRow("vazio") << "" << QByteArray() << "da39a3ee5e6b4b0d3255bfef95601890afd80709";
        // Four characters give four bytes, which cover just "Aç". The explicit length is needed
        // because QByteArray would otherwise stop at the first zero byte.
        QTest::newRow("acentos") << "Ação" << QByteArray("\x41\x00\xe7\x00", 4) << "97f5af0d7929f1bfeacdb112fa8a361a40576c88";
    }
    void sha1()
    {
        QFETCH(QString, texto);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, digest);
        // Checking the bytes before the digest tells a change in the byte selection from a change
        // in the hashing.
        QCOMPARE(sped::BytesSha1(texto), bytes);
        QCOMPARE(sped::Sha1Hex(texto), digest);
    }
};

// Supplies a main with a QCoreApplication, so the tests run without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstEscritorSped)
#include "tst_escritor_sped.moc"
