// The file checker on small broken files: each row breaks one thing in a file the
// generator wrote and expects the message that names it, on its line.
#include "verifica/LeiautesVerifica.h"
#include "verifica/RegrasVerifica.h"
#include "verifica/Verificador.h"

#include <QFile>
#include <QSet>
#include <QTest>

namespace {

// Reads a whole file as raw bytes. It opens in binary mode, without QIODevice::Text, so that the
// CR LF endings arrive untouched: the rows search for "\r\n" and the checker judges line endings,
// so a translated read would change what is tested.
QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    // qFatal ends the whole program, so a missing generated file stops the run at once instead of
    // failing one row. The callers can therefore use the returned bytes without checking them.
    if (!f.open(QIODevice::ReadOnly)) qFatal("sem o arquivo %s", qPrintable(caminho));
    return f.readAll();
}

// The lines with their endings.
QList<QByteArray> linhas(const QByteArray& bytes)
{
    // Joining the pieces gives back exactly the same bytes, and that is what lets the tests edit
    // one element and call join() with no separator. "a\r\nb" yields "a\r\n" and "b"; a file that
    // ends in LF gets no empty last element, and empty input gives an empty list.
    QList<QByteArray> r;
    qsizetype inicio = 0;
    while (inicio < bytes.size()) {
        qsizetype fim = bytes.indexOf('\n', inicio);
        // indexOf returns -1 when no LF is left, and the last piece then runs to the end of the
        // bytes. Otherwise the + 1 keeps the LF inside the piece and makes `inicio` advance on
        // each pass, which is what ends the loop.
        fim = fim < 0 ? bytes.size() : fim + 1;
        r << bytes.mid(inicio, fim - inicio);
        inicio = fim;
    }
    return r;
}

// What one run of the checker yields: the summary it returns and the text of each problem, in the
// order in which it was reported.
struct Resultado {
    verifica::Resumo resumo;
    QStringList mensagens;
};

// Runs the checker and gathers its messages. With `leiaute` empty the checker takes the layout
// from the file itself; a version such as "8.00" forces that one. Tests that need a problem's
// record or field instead of its text call verifica::verificaBytes directly.
Resultado verificaBytes(const QByteArray& bytes, const QString& leiaute = {})
{
    Resultado r;
    // The `verifica::` prefix is needed: the helper has the same name and would otherwise be a
    // candidate for its own call. The lambda holds a reference to the local `r`, so it is valid
    // only while this function runs.
    r.resumo = verifica::verificaBytes(bytes, leiaute, [&](const verifica::Problema& p) { r.mensagens << p.mensagem(); });
    return r;
}

// A generated ECD 9.00 (bookkeeping form G): the base every broken file starts from.
QByteArray base() { return le(QStringLiteral(PASTA_ESPERADOS_ECD "/ecd_G.txt")); }

// Breaks `bytes` at the first line starting with `alvo` (`de` becomes `para`; "*": the whole line)
// and expects `mensagem` (%1: that line moved by `deslocamento`) among the checker's.
void confere(const QByteArray& bytes, const QByteArray& alvo, const QByteArray& de, const QByteArray& para, int deslocamento,
             const QString& mensagem)
{
    // The steps run in a fixed order: find the target line, note its number, edit it, check the
    // joined bytes, then look for the message. The QVERIFY macros return from this helper only, so
    // a caller that did more work after it would carry on after a failure.
    QList<QByteArray> l = linhas(bytes);
    const auto it = std::find_if(l.begin(), l.end(), [&](const QByteArray& x) { return x.startsWith(alvo); });
    QVERIFY2(it != l.end(), alvo.constData());
    // The number is 1-based and taken before the edit. An edit that adds or removes lines, or a
    // problem reported on a parent or child record, is made up for by `deslocamento`.
    const int numero = int(it - l.begin()) + 1;
    // The whole element goes, its line ending included. An empty `para` therefore removes the
    // line, and a replacement that must stand on a line of its own has to bring its "\r\n".
    if (de == "*") {
        *it = para;
    } else {
        // Without this check a row whose `de` no longer occurs would pass -1 to replace() and
        // leave the file unbroken, and the failure would point at the checker instead of at the
        // row.
        QVERIFY2(it->contains(de), de.constData());
        // Only the first occurrence in the line changes. That is why the rows write `de` with its
        // separators, and often with a neighbouring field: "|415,15|" pins a whole field, where a
        // bare "415,15" could match part of a longer value.
        it->replace(it->indexOf(de), de.size(), para);
    }
    const Resultado r = verificaBytes(l.join());
    const QString esperada = mensagem.arg(numero + deslocamento);
    // The message has to be present, not alone: one edit often breaks several rules. The failure
    // text lists all the messages found, so that a changed wording or a shifted line can be read
    // straight from the test output.
    QVERIFY2(r.mensagens.contains(esperada),
             qPrintable(esperada + QStringLiteral("\n  encontradas:\n  ") + r.mensagens.join(QStringLiteral("\n  "))));
    // The summary has to agree with the callback: a file with a reported problem may not count as
    // clean.
    QVERIFY(!r.resumo.limpo());
}

} // namespace

// Qt Test runs each private slot as a test. A slot named X_data runs before X and fills its table,
// and X is then called once per row, reading the columns with QFETCH. No state is kept in members,
// so each row starts again from the generated file on disk.
class TstVerifica : public QObject {
    Q_OBJECT

private slots:
    // What the generators write checks clean in its own layout, but for what the data
    // behind a file leave out: listed here by record and field.
    void arquivosGerados_data()
    {
        QTest::addColumn<QString>("arquivo");
        // The problems that the file is known to give, as "REGISTRO.CAMPO" such as "J930.EMAIL".
        // An empty list means that the file must give none.
        QTest::addColumn<QStringList>("conhecidos");
        // The gaps shared by the ECD files; it is empty, so each of them must check clean. A gap
        // common to them would go here, while one that belongs to a single file is added in its
        // own row, as for ecd_substituta.txt.
        const QStringList ecd;
        for (const char* a : {"ecd_G.txt", "ecd_R.txt", "ecd_consolidada.txt", "ecd_B.txt"})
            QTest::newRow(a) << QStringLiteral(PASTA_ESPERADOS_ECD "/") + QLatin1String(a) << ecd;
        // Its data name a signatory without CPF, an accountant without e-mail, and the term signed
        // with the accountant's qualification (900) instead of the term's (910).
        QTest::newRow("ecd_substituta.txt") << QStringLiteral(PASTA_ESPERADOS_ECD "/ecd_substituta.txt")
                                            << ecd + QStringList{"J930.IDENT_CPF_CNPJ", "J930.EMAIL", "J932.IDENT_CPF_CNPJ_T", "J932.COD_ASSIN_T"};
        QTest::newRow("ecd_Z.txt") << QStringLiteral(PASTA_ESPERADOS_ECD "/ecd_Z.txt") << QStringList{};  // no journal
        QTest::newRow("ecf_0011.txt") << QStringLiteral(PASTA_ESPERADOS_ECF "/ecf_0011.txt") << QStringList{};
    }
    void arquivosGerados()
    {
        QFETCH(QString, arquivo);
        QFETCH(QStringList, conhecidos);
        // A set, because the same field can be reported on many lines. The test fixes which fields
        // are reported, not how often.
        QSet<QString> achados;
        const verifica::Resumo r = verifica::verificaBytes(le(arquivo), {}, [&](const verifica::Problema& p) {
            achados.insert(p.registro + u'.' + p.campo);
        });
        // QSet gives its values in no defined order, so both lists are sorted before the
        // comparison. QCOMPARE then fails both for a problem that is not listed and for a listed
        // one that no longer appears, so `conhecidos` cannot go stale unnoticed.
        QStringList lista = achados.values();
        lista.sort();
        conhecidos.sort();
        QCOMPARE(lista, conhecidos);
        // Keeps an empty pass from counting as success: a checker that stopped after a few records
        // would also report no problems.
        QVERIFY(r.registros > 100);
    }

    // One fault each: `alvo` is the first line starting with it, where `de` becomes `para`
    // ("*": the whole line); the message is expected on the target line moved by `deslocamento`.
    void umDefeito_data()
    {
        // The columns must be declared in the order in which the rows stream their values, and
        // with the same types. That is why the rows wrap their literals in QByteArray: a plain
        // literal would not match the column type.
        QTest::addColumn<QByteArray>("alvo");
        QTest::addColumn<QByteArray>("de");
        QTest::addColumn<QByteArray>("para");
        QTest::addColumn<int>("deslocamento");
        QTest::addColumn<QString>("mensagem");  // %1: the line

        // The "1" is put in front of the count that follows, so 907 becomes 1907 without the row
        // having to spell out the rest of the line. Counts such as these belong to the generated
        // file and must be updated if that file changes.
        QTest::newRow("9900 com contagem errada") << QByteArray("|9900|I200|") << QByteArray("|9900|I200|") << QByteArray("|9900|I200|1") << 0
            << "linha %1, registro 9900, campo QTD_REG_BLC: 1907 registros I200 declarados, o arquivo tem 907 (REGRA_QTD_REG_BLC)";
        // The last line is taken out, so the problem can only be placed on the line that is now
        // the last, one above the removed one: hence -1.
        QTest::newRow("sem 9999") << QByteArray("|9999|") << QByteArray("*") << QByteArray() << -1
            << "linha %1, registro 9999: o arquivo termina sem o registro 9999";
        // The record name counts as a field. I075, 101 and the description make 3; the extra
        // separator splits the description into "VENDA" and "DE MERCADORIAS", which makes 4.
        QTest::newRow("\"|\" dentro de um campo") << QByteArray("|I075|101|") << QByteArray("VENDA DE") << QByteArray("VENDA|DE") << 0
            << "linha %1, registro I075: 4 campos, o leiaute tem 3";
        // Credit balances count as negative. The line opens with 176,12 D, so 176,12 + 2527,53 −
        // 3095,13 = -391,48, which the file writes as 391,48 with C. Raising it to 391,49 leaves a
        // difference of one cent, so the row also shows that the checker allows no tolerance here.
        QTest::newRow("I155 que não fecha") << QByteArray("|I155|1.1.01||176,12|") << QByteArray("|391,48|C|") << QByteArray("|391,49|C|") << 0
            << "linha %1, registro I155, campo VL_SLD_FIN: saldo inicial 176,12 + débitos 2527,53 − créditos 3095,13 = -391,48, "
               "mas o saldo final é -391,49 (REGRA_VALIDACAO_SALDO_FINAL)";
        QTest::newRow("I250 com conta fora do I050") << QByteArray("|I250|3.1.01|20|415,15|") << QByteArray("|3.1.01|") << QByteArray("|3.1.09|") << 0
            << "linha %1, registro I250, campo COD_CTA: conta \"3.1.09\" não declarada no plano de contas (REGRA_CONTA_PARA_LANCAMENTO)";
        // Unlike the previous row, account 3.1 does exist in the chart, but as a synthetic one.
        // The two rows keep the checker's two refusals apart: not declared, and declared but not
        // open to postings.
        QTest::newRow("I250 com conta sintética") << QByteArray("|I250|3.1.01|20|415,15|") << QByteArray("|3.1.01|") << QByteArray("|3.1|") << 0
            << "linha %1, registro I250, campo COD_CTA: conta \"3.1\" não é analítica (REGRA_CONTA_PARA_LANCAMENTO)";
        // The day just before the file's period, which starts on 01/01/2023, so the row tests the
        // limit itself.
        QTest::newRow("data fora do período") << QByteArray("|I200|1095|") << QByteArray("|01012023|") << QByteArray("|31122022|") << 0
            << "linha %1, registro I200, campo DT_LCTO: data 31122022 fora do período do arquivo (REGRA_DATA_INTERVALO_DO_ARQUIVO)";
        // A field of blanks is an empty field: a date left blank where one is required.
        QTest::newRow("data obrigatória em branco") << QByteArray("|I200|1095|") << QByteArray("|01012023|") << QByteArray("| |") << 0
            << "linha %1, registro I200, campo DT_LCTO: campo obrigatório vazio (REGRA_CAMPO_OBRIGATORIO)";
        QTest::newRow("valor com três decimais") << QByteArray("|I250|3.1.01|20|415,15|") << QByteArray("|415,15|") << QByteArray("|415,155|") << 0
            << "linha %1, registro I250, campo VL_DC: \"415,155\" com 3 casas decimais, o leiaute admite 2 (REGRA_TIPO_CAMPO)";
        // Only this line loses its CR. The checker compares it with the ending that the file uses
        // elsewhere, so the message names both.
        QTest::newRow("linha só com LF") << QByteArray("|I075|101|") << QByteArray("\r\n") << QByteArray("\n") << 0
            << "linha %1, registro I075: linha terminada só por LF (o arquivo usa CR LF) (REGRA_ESTRUTURA_INVALIDA)";
        // The literal is split after \x81 because a hexadecimal escape takes in all the hex digits
        // that follow: in "\x81DA" the D and the A would become part of the escape. Windows-1252
        // assigns no character to byte 0x81.
        QTest::newRow("caractere fora de Windows-1252") << QByteArray("|I075|101|") << QByteArray("VENDA") << QByteArray("VEN\x81" "DA") << 0
            << "linha %1, registro I075, campo DESCR_HIST: byte 0x81 fora de Windows-1252";
        QTest::newRow("caractere de controle") << QByteArray("|I075|101|") << QByteArray("VENDA") << QByteArray("VEN\tDA") << 0
            << "linha %1, registro I075, campo DESCR_HIST: caractere de controle (código 9)";
        // The added "\r\n" makes an empty line after the 9999 record. The problem is on that new
        // line, hence the shift of 1.
        QTest::newRow("conteúdo depois do 9999") << QByteArray("|9999|") << QByteArray("\r\n") << QByteArray("\r\n\r\n") << 1
            << "linha %1: conteúdo depois do registro 9999";
        QTest::newRow("registro desconhecido") << QByteArray("|I075|101|") << QByteArray("|I075|") << QByteArray("|I076|") << 0
            << "linha %1, registro I076: registro desconhecido no leiaute ECD 9.00 (REGRA_REGISTRO_NAO_SE_APLICA)";
        QTest::newRow("valor fora da lista") << QByteArray("|I155|1.1.01||176,12|") << QByteArray("|176,12|D|") << QByteArray("|176,12|X|") << 0
            << "linha %1, registro I155, campo IND_DC_INI: \"X\" não é um dos valores válidos (D, C) (REGRA_VALORES_VALIDOS_INVALIDO)";
        // The eight digits have the right form, but 31 February does not exist: the check has to
        // go by the calendar and not only by the length.
        QTest::newRow("data inválida") << QByteArray("|I150|01012023|") << QByteArray("|31012023|") << QByteArray("|31022023|") << 0
            << "linha %1, registro I150, campo DT_FIN: data \"31022023\" inválida (formato DDMMAAAA) (REGRA_TIPO_CAMPO)";
        // The text of the line is replaced but not its ending, so the line count stays the same.
        // The new I155 stands among the I075 records, before the first I150, and so has no parent
        // period.
        QTest::newRow("fora da hierarquia") << QByteArray("|I075|101|") << QByteArray("|I075|101|VENDA DE MERCADORIAS|") << QByteArray("|I155|1.1.01||0|D|0|0|0|D|") << 0
            << "linha %1, registro I155: fora do lugar: deve estar dentro de um registro I150 (REGRA_HIERARQUIA_ARQUIVO)";
        QTest::newRow("I990 errado") << QByteArray("|I990|") << QByteArray("|I990|2971|") << QByteArray("|I990|2970|") << 0
            << "linha %1, registro I990, campo QTD_LIN_I: 2970 linhas declaradas, o bloco I tem 2971 (REGRA_QTD_LIN_BLOCOI)";
        QTest::newRow("9999 errado") << QByteArray("|9999|") << QByteArray("|9999|3039|") << QByteArray("|9999|3040|") << 0
            << "linha %1, registro 9999, campo QTD_LIN: 3040 linhas declaradas, o arquivo tem 3039 (REGRA_QTD_LIN_ARQUIVO)";
        QTest::newRow("9990 errado") << QByteArray("|9990|") << QByteArray("|9990|33|") << QByteArray("|9990|32|") << 0
            << "linha %1, registro 9990, campo QTD_LIN_9: 32 linhas declaradas, o bloco 9 tem 33 (REGRA_QRD_LIN_BLOCO9)";
        // Indicator 1 announces a block without data, while the block still holds its 29 lines.
        QTest::newRow("IND_DAD errado") << QByteArray("|J001|") << QByteArray("|J001|0|") << QByteArray("|J001|1|") << 0
            << "linha %1, registro J001, campo IND_DAD: indicador 1, mas o bloco tem 29 linhas";
        // With I990 gone, the J001 that followed it moves up into its place. The message names
        // J001, yet the number is that of the removed line, so the shift is 0.
        QTest::newRow("bloco sem encerramento") << QByteArray("|I990|") << QByteArray("*") << QByteArray() << 0
            << "linha %1, registro J001: o bloco I não foi encerrado pelo registro I990";

        // The manual's named rules.
        QTest::newRow("REGRA_VALIDA_CNPJ") << QByteArray("|0000|") << QByteArray("|12345678000195|") << QByteArray("|12345678000196|") << 0
            << "linha %1, registro 0000, campo CNPJ: CNPJ \"12345678000196\" com dígitos verificadores errados (REGRA_VALIDA_CNPJ)";
        // The replacement has correct check digits (digitosEValores tests the same number), so
        // what it breaks is the equality with the 0000 record and not the CNPJ itself.
        QTest::newRow("REGRA_IGUAL_CNPJ_REG0000") << QByteArray("|I030|") << QByteArray("|12345678000195|") << QByteArray("|11222333000181|") << 0
            << "linha %1, registro I030, campo CNPJ: \"11222333000181\" difere do registro 0000 (\"12345678000195\") (REGRA_IGUAL_CNPJ_REG0000)";
        QTest::newRow("REGRA_IGUAL_QTD_LIN_REG9999") << QByteArray("|I030|") << QByteArray("|3039|") << QByteArray("|3038|") << 0
            << "linha %1, registro I030, campo QTD_LIN: 3038 linhas declaradas, o arquivo tem 3039 (REGRA_IGUAL_QTD_LIN_REG9999)";
        // The edit touches only the ASCII end of the name. The file is in Windows-1252 and these
        // literals are UTF-8, so an accented letter written in `de` would not match the file's
        // bytes. The expected message, in contrast, is decoded text, hence fromUtf8.
        QTest::newRow("REGRA_IGUAL_NOME_REG0000") << QByteArray("|J900|") << QByteArray("LTDA|") << QByteArray("S.A.|") << 0
            << QString::fromUtf8("linha %1, registro J900, campo NOME: \"COM\xC3\x89RCIO DEMONSTRA\xC3\x87\xC3\x83O S.A.\" difere do registro 0000 "
                                 "(\"COM\xC3\x89RCIO DEMONSTRA\xC3\x87\xC3\x83O LTDA\") (REGRA_IGUAL_NOME_REG0000)");
        QTest::newRow("REGRA_REGISTRO_DUPLICADO") << QByteArray("|I075|102|") << QByteArray("|102|") << QByteArray("|101|") << 0
            << "linha %1, registro I075, campo COD_HIST: \"101\" repetido (REGRA_REGISTRO_DUPLICADO)";
        // The 246 is fixed text: it is the line of the first entry numbered 1095 in the generated
        // file. Only %1 is worked out by the test, so a generated file with lines added above that
        // entry needs a new number here.
        QTest::newRow("I200 repetido") << QByteArray("|I200|1825|") << QByteArray("|1825|") << QByteArray("|1095|") << 0
            << "linha %1, registro I200, campo NUM_LCTO: número de lançamento repetido (o mesmo da linha 246) (REGRA_REGISTRO_DUPLICADO)";
        QTest::newRow("REGRA_COD_HIS_PAD_NO_HISTORICO_PADRAO") << QByteArray("|I250|3.1.01|20|415,15|") << QByteArray("|102|") << QByteArray("|999|") << 0
            << "linha %1, registro I250, campo COD_HIST_PAD: \"999\" não declarado no registro I075 (REGRA_COD_HIS_PAD_NO_HISTORICO_PADRAO)";
        QTest::newRow("REGRA_CCUS_NO_CENTRO_CUSTOS") << QByteArray("|I250|3.1.01|20|415,15|") << QByteArray("|20|") << QByteArray("|30|") << 0
            << "linha %1, registro I250, campo COD_CCUS: \"30\" não declarado no registro I100 (REGRA_CCUS_NO_CENTRO_CUSTOS)";
        QTest::newRow("REGRA_VALIDACAO_VL_LCTO_DEB") << QByteArray("|I200|1095|") << QByteArray("|415,15|") << QByteArray("|415,16|") << 0
            << "linha %1, registro I200, campo VL_LCTO: valor 415,16 do lançamento 1095 difere da soma dos débitos das partidas (415,15) "
               "(REGRA_VALIDACAO_VL_LCTO_DEB)";
        // The edited line is the credit posting, the second I250 under its I200, but the total
        // belongs to the entry. The message therefore falls two lines higher. The debits still add
        // up to 415,15, so only the credit rule is broken.
        QTest::newRow("REGRA_VALIDACAO_VL_LCTO_CRED") << QByteArray("|I250|1.1.01|20|415,15|C|") << QByteArray("|415,15|") << QByteArray("|415,14|") << -2
            << "linha %1, registro I200, campo VL_LCTO: valor 415,15 do lançamento 1095 difere da soma dos créditos das partidas (415,14) "
               "(REGRA_VALIDACAO_VL_LCTO_CRED)";
        QTest::newRow("REGRA_DT_INI_INICIO_MES") << QByteArray("|I150|01022023|") << QByteArray("|01022023|") << QByteArray("|02022023|") << 0
            << QString::fromUtf8("linha %1, registro I150, campo DT_INI: 02022023 não é o primeiro dia do mês (REGRA_DT_INI_INICIO_MES)");
        // The same edit as in the previous row. A period that starts on 02/02/2023 breaks two
        // rules: it is not the first day of a month, and it leaves a gap after the period that
        // ended in January. Each row looks for one of the two messages.
        QTest::newRow("I150 não contíguo") << QByteArray("|I150|01022023|") << QByteArray("|01022023|") << QByteArray("|02022023|") << 0
            << QString::fromUtf8("linha %1, registro I150, campo DT_INI: período não contíguo: esperado início em 01/02/2023 "
                                 "(REGRA_CONTINUIDADE_SALDOS_PERIODICOS)");
        // The assets line comes right after the J005 that heads the statements, and the comparison
        // of the two sides is reported on that J005: hence -1. The C makes 864,8 count as -864,80.
        QTest::newRow("REGRA_VALIDA_ATIVO_PASSIVO_FIN") << QByteArray("|J100|1|T|1|") << QByteArray("|864,7|C|") << QByteArray("|864,8|C|") << -1
            << QString::fromUtf8("linha %1, registro J005: ativo final -864,80 difere do passivo e patrimônio líquido finais -864,70 "
                                 "(REGRA_VALIDA_ATIVO_PASSIVO_FIN)");
        // A total is compared with the sum of the lines directly below it. Here the total changes
        // and its parts do not, so the message is on the total; the next row does the same with
        // the opening column.
        QTest::newRow("REGRA_SOMA_DAS_PARCELAS_BALANCO_FIN") << QByteArray("|J100|1.1|") << QByteArray("|693,76|C|") << QByteArray("|693,77|C|") << 0
            << QString::fromUtf8("linha %1, registro J100, campo VL_CTA_FIN: valor final -693,77 difere da soma das linhas de nível inferior "
                                 "(-693,76) (REGRA_SOMA_DAS_PARCELAS_BALANCO_FIN)");
        QTest::newRow("REGRA_SOMA_DAS_PARCELAS_BALANCO_INI") << QByteArray("|J100|1.1|") << QByteArray("|1130,74|D|") << QByteArray("|1130,75|D|") << 0
            << QString::fromUtf8("linha %1, registro J100, campo VL_CTA_INI: valor inicial 1130,75 difere da soma das linhas de nível inferior "
                                 "(1130,74) (REGRA_SOMA_DAS_PARCELAS_BALANCO_INI)");
        // The manual's rules of single records and of their groups.
        const auto linha = [](const char* alvo, const char* de, const char* para, int deslocamento, const char* mensagem) {
            // The row name is taken from the message: the text after the last "(", less its final
            // character. "... (REGRA_INICIO_PERIODO)" gives "REGRA_INICIO_PERIODO". A message
            // passed to this helper should thus end with its rule in parentheses.
            QTest::newRow(QString::fromUtf8(mensagem).section(u'(', -1).chopped(1).toLatin1().constData())
                << QByteArray(alvo) << QByteArray(de) << QByteArray(para) << deslocamento << QString::fromUtf8(mensagem);
        };
        linha("|0000|", "|01012023|31122023|", "|02012023|31122023|", 0,
              "linha %1, registro 0000, campo DT_INI: 02/01/2023 não é o primeiro dia do mês, e o período começa em situação normal "
              "(REGRA_INICIO_PERIODO)");
        linha("|0000|", "|31122023|", "|30122023|", 0,
              "linha %1, registro 0000, campo DT_FIN: 30/12/2023 não é o último dia do mês, e o arquivo não tem situação especial "
              "(REGRA_FIM_PERIODO)");
        linha("|0000|", "|0|0||N|N|", "|0|0|11222333000181|N|N|", 0,
              "linha %1, registro 0000, campo COD_SCP: identificação de SCP numa ECD que não é de SCP (REGRA_SCP_NAO_PREENCHER)");
        linha("|0000|", "|111222333444|3550308|", "|111.222.333|3550308|", 0,
              "linha %1, registro 0000, campo IE: \"111.222.333\" tem caracteres que não são letras nem números (REGRA_CAMPO_CARACTERE_INVALIDO)");
        // The 0007 record gives way to a 0020 whose CNPJ has another root. The first eight digits,
        // 11222333 against 12345678, are what the rule compares.
        linha("|0007|SP||", "*", "|0020|0|11222333000181|SP||3550308||35212345678|", 0,
              "linha %1, registro 0020, campo CNPJ: a raiz 11222333 difere da raiz do CNPJ do registro 0000 (12345678) "
              "(REGRA_VERIFICA_CNPJ_REG_0000_REG_0020)");
        linha("|I050|01012015|01|A|3|1.1.02|", "|1.1.02|", "|1.1.01|", 0,
              "linha %1, registro I050, campo COD_CTA: conta \"1.1.01\" declarada mais de uma vez (REGRA_COD_CTA_DUPLICADO)");
        // The account becomes synthetic, but the fault shows in its children, which only an
        // analytic account may have. The I051 is one line below and the I052 two lines below, so
        // this row and the next use the same edit with shifts of 1 and 2.
        linha("|I050|01012015|01|A|3|1.1.01|", "|A|3|", "|S|3|", 1,
              "linha %1, registro I051: registro I051 sob a conta sintética \"1.1.01\" (REGRA_REGISTRO_PARA_CONTA_ANALITICA)");
        linha("|I050|01012015|01|A|3|1.1.01|", "|A|3|", "|S|3|", 2,
              "linha %1, registro I052: registro I052 sob a conta sintética \"1.1.01\" (REGRA_EXISTE_I052_CTA_SINTETICA)");
        // The I051 is replaced with a copy of the I052 that follows it. The line count stays the
        // same and the second copy, one line down, is the one reported as repeated.
        linha("|I051||1.01.01.01.01|", "*", "|I052||1.1.01|\r\n", 1,
              "linha %1, registro I052, campo COD_AGL: centro de custos \"\" e código de aglutinação \"1.1.01\" repetidos na conta "
              "(REGRA_COD_CCUS_COD_AGL_DUPLICIDADE)");
        // The inserted I052 has cost centre 10 and the one after it has none, both with code
        // 1.1.01. Mixing the two forms under one account is the fault, and it shows only when the
        // second line is read.
        linha("|I051||1.01.01.01.01|", "*", "|I052|10|1.1.01|\r\n", 1,
              "linha %1, registro I052, campo COD_CCUS: o código de aglutinação \"1.1.01\" vem com e sem centro de custos na conta "
              "(REGRA_AGL_CCUS_VAZIO_PREENCHIDO)");
        linha("|0007|SP||", "*", "|0001|0|\r\n", 0, "linha %1, registro 0001: segundo registro 0001 no arquivo (REGRA_OCORRENCIA_UNITARIA_ARQ)");
        linha("|I100|01012023|20|", "|20|", "|10|", 0, "linha %1, registro I100, campo COD_CCUS: \"10\" repetido (REGRA_COD_CCUS_DUPLICADO)");
        linha("|I100|01012023|20|", "|01012023|", "|01012024|", 0,
              "linha %1, registro I100, campo DT_ALT: data 01/01/2024 depois do fim do arquivo (31/12/2023) (REGRA_DT_ALT_DATA_MAIOR)");
        // The end moves just one day, from 28/02 to 01/03, which is enough for the period to touch
        // two months.
        linha("|I150|01022023|", "|28022023|", "|01032023|", 0,
              "linha %1, registro I150, campo DT_FIN: o período de 01/02/2023 a 01/03/2023 não está num só mês (REGRA_DATA_MES)");
        linha("|I150|01032023|", "|01032023|31032023|", "|01022023|28022023|", 0,
              "linha %1, registro I150, campo DT_INI: segundo período do mês 02/2023 (REGRA_DUPLICIDADE_PERIODO_SALDO_PERIODICO)");
        linha("|I155|1.1.02||456,22|", "|1.1.02|", "|1.1.01|", 0,
              "linha %1, registro I155, campo COD_CTA: conta \"1.1.01\" e centro de custos \"\" repetidos (REGRA_DUPLICIDADE_CONTA_SALDO_PERIODICO)");
        // The first of four rows on the late-entry date: a date on a normal entry (N), a late
        // entry (X) without a date, one dated on the file's first day, which is not before it, and
        // one with a valid date that posts to a result account. The last is reported on the I250
        // below the entry, hence its shift of 1.
        linha("|I200|1095|", "|N| |", "|N|01012022|", 0,
              "linha %1, registro I200, campo DT_LCTO_EXT: data de origem num lançamento que não é extemporâneo (REGRA_DT_LCTO_EXT_INDEVIDA)");
        linha("|I200|1095|", "|N| |", "|X| |", 0,
              "linha %1, registro I200, campo DT_LCTO_EXT: lançamento extemporâneo sem a data do lançamento de origem (REGRA_DT_LCTO_EXT_OBRIGATORIA)");
        linha("|I200|1095|", "|N| |", "|X|01012023|", 0,
              "linha %1, registro I200, campo DT_LCTO_EXT: data de origem 01/01/2023 não é anterior ao início do arquivo (01/01/2023) "
              "(REGRA_DT_LCTO_EXT_INV)");
        linha("|I200|1095|", "|N| |", "|X|01012022|", 1,
              "linha %1, registro I250, campo COD_CTA: lançamento extemporâneo na conta de resultado \"3.1.01\" (REGRA_LANC_EXT_CONTA_RESULTADO)");
        linha("|I250|3.1.01|20|415,15|D|", "|102| ||", "|| ||", 0,
              "linha %1, registro I250, campo HIST: partida sem histórico e sem histórico padronizado (REGRA_HISTORICO_OBRIGATORIO)");
        linha("|I355|3.1.01||", "|3.1.01|", "|1.1.01|", 0,
              "linha %1, registro I355, campo COD_CTA: conta \"1.1.01\" não é de resultado (natureza 01) (REGRA_CONTA_RESULTADO)");
        linha("|I355|3.1.02||", "|3.1.02|", "|3.1.01|", 0,
              "linha %1, registro I355, campo COD_CTA: conta \"3.1.01\" e centro de custos \"\" repetidos (REGRA_COD_CTA_DT_RES_DUPLICIDADE)");
        linha("|J100|1.1.02|", "|1.1.02|", "|1.1.01|", 0,
              "linha %1, registro J100, campo COD_AGL: código \"1.1.01\" repetido (REGRA_COD_AGL_DUPLICIDADE)");
        linha("|J100|1|T|1||A|", "|1||A|", "|1|9|A|", 0,
              "linha %1, registro J100, campo COD_AGL_SUP: linha de nível 1 com código superior (REGRA_COD_AGL_NAO_SE_APLICA)");
        // The level goes up to 4 together with the change of parent, so that the line stays deeper
        // than 1.1.01, which has level 3. Only the kind of the parent is then at fault: it is a
        // detail line and not a total.
        linha("|J100|1.1.02|", "|3|1.1|", "|4|1.1.01|", 0,
              "linha %1, registro J100, campo COD_AGL_SUP: código superior \"1.1.01\" não é totalizador (REGRA_CODIGO_AGL_NIVEL_SUPERIOR_INVALIDO)");
        linha("|J100|1.1.02|", "|D|3|", "|D|2|", 0,
              "linha %1, registro J100, campo NIVEL_AGL: nível 2 não é maior que o do código superior (2) (REGRA_NIVEL_AGL_NIVEL_SUPERIOR_INVALIDO)");
        // Assets and liabilities are the two lines of level 1; the edit lifts 1.1 to the same
        // level and makes three. The count belongs to the whole balance sheet, so it is reported
        // on the J005 two lines above.
        linha("|J100|1.1|", "|T|2|1|", "|T|1||", -2,
              "linha %1, registro J005: o balanço tem 3 linhas de nível 1; deve ter 2 (REGRA_EXISTEM_MAIS_DE_2_NIVEIS_1)");
        // Here the detail lines are added up, not the totals. One cent more in 1.1.01 takes the
        // assets to -864,71 against -864,70, and the result is reported on the J005 three lines
        // above.
        linha("|J100|1.1.01|", "|180,94|C|", "|180,95|C|", -3,
              "linha %1, registro J005: linhas de detalhe: ativo final -864,71, passivo e patrimônio líquido finais -864,70 (REGRA_BALANCO_SALDO_FIN)");
        linha("|J150|2|3.1|", "|J150|2|", "|J150|1|", 0,
              "linha %1, registro J150, campo NU_ORDEM: número de ordem \"1\" repetido (REGRA_NU_ORDEM_DUPLICADO)");
        linha("|J150|2|3.1|", "|T|2|3|", "|T|1||", 0,
              "linha %1, registro J150, campo NIVEL_AGL: segunda linha de nível 1 na demonstração do resultado (REGRA_OCO_UNICA_NIVEL_1)");
        // The search text stops at the D, before the accented letter, whose byte in the file is
        // not the one this source would write. What remains of the word explains the odd "LIVRO
        // XIÁRIO" in the message.
        linha("|J900|", "|7|LIVRO D", "|7|LIVRO X", 0,
              "linha %1, registro J900, campo NAT_LIVRO: \"LIVRO XIÁRIO\" difere da natureza do livro no I030 (\"LIVRO DIÁRIO\") "
              "(REGRA_VALIDA_CONTEUDO_NAT_LIVR)");
        linha("|J930|MARIA", "|15032012|N|", "|15032012|S|", 0,
              "linha %1, registro J930, campo COD_ASSIN: o contador não pode ser o responsável legal (REGRA_QUALIF_INV_RESP_LEGAL)");
        linha("|J930|MARIA", "|maria@exemplo.com.br|", "||", 0,
              "linha %1, registro J930, campo EMAIL: campo obrigatório para o contador (REGRA_OBRIGATORIO_CONTADOR)");
        // The accountant's line takes the number and the qualification of the other signatory.
        // Neither repeats a fault alone: the rule looks at the pair.
        linha("|J930|MARIA", "|12345678909|Contador|900|", "|98765432100|Contador|203|", 0,
              "linha %1, registro J930, campo IDENT_CPF_CNPJ: signatário \"98765432100\" com a qualificação 203 repetido "
              "(REGRA_IDENT_CPF_CNPJ_COD_ASSIN_DUPLICIDADE)");
        // No signatory is left with qualification 900. What is missing has no line of its own, so
        // it is reported on the first J930, one line above the edited one.
        linha("|J930|MARIA", "|12345678909|Contador|900|", "|12345678909|Contador|203|", -1,
              "linha %1, registro J930, campo COD_ASSIN: a escrituração deve ser assinada por um contador (900) e por outro signatário "
              "(REGRA_OBRIGATORIO_ASSIN_CONTADOR)");
        // The search prefix stops before the accented letter of the name for the same reason as in
        // the J900 row: the file's bytes are in Windows-1252.
        linha("|J930|JO", "||S|", "||N|", 0,
              "linha %1, registro J930, campo IND_RESP_LEGAL: nenhum signatário é o responsável legal (REGRA_OBRIGATORIO_UM_RESP_LEGAL)");
        // A zero balance still needs its D or C. The row sets the value to 0 and clears the
        // indicator at once, to show that zero is no excuse.
        linha("|I155|1.1.01||176,12|", "|176,12|D|", "|0||", 0,
              "linha %1, registro I155, campo IND_DC_INI: indicador do saldo inicial em branco (D ou C, também com saldo zero) "
              "(REGRA_IND_DC_INI_OBRIGATORIO)");
        linha("|I155|1.1.01||176,12|", "|391,48|C|", "|391,48| |", 0,
              "linha %1, registro I155, campo IND_DC_FIN: indicador do saldo final em branco (D ou C, também com saldo zero) "
              "(REGRA_IND_DC_FIN_OBRIGATORIO)");
        // The edit is at the I350 near the end of block I, while the message is on the I030 near
        // its start, which holds the closing date. The shift is the distance between the two in
        // the generated file and changes if lines are added or removed between them.
        linha("|I350|", "|31122023|", "|30122023|", -2962,
              "linha %1, registro I030, campo DT_EX_SOCIAL: nenhum registro I350 na data do encerramento do exercício social (31/12/2023) "
              "(REGRA_ENCERRAMENTO_EXERCICIO)");
        // Turning this entry from E into N leaves the result record without a closing entry. The
        // message is on the I350, seven lines further down.
        linha("|I200|2002|31122023|1201,03|E|", "|E|", "|N|", 7,
              "linha %1, registro I350: resultado antes do encerramento sem lançamento de encerramento (I200 com IND_LCTO \"E\") "
              "(REGRA_REGISTRO_OBRIGATORIO_I350)");
        // One line is replaced with two equal J932 records, each with its own ending. The second,
        // one line below the place of the edit, is the repeated one.
        linha("|J930|MARIA", "*", "|J932|ANA|12345678909|Contador|900|||||||\r\n|J932|ANA|12345678909|Contador|900|||||||\r\n", 1,
              "linha %1, registro J932, campo IDENT_CPF_CNPJ_T: signatário \"12345678909\" com a qualificação 900 repetido "
              "(REGRA_IDENT_CPF_COD_ASSIN_DUPLICIDADE)");
        QTest::newRow("REGRA_SOMA_NIVEIS_DRE") << QByteArray("|J150|2|3.1|") << QByteArray("|290,08|C|") << QByteArray("|290,09|C|") << 0
            << QString::fromUtf8("linha %1, registro J150, campo VL_CTA_FIN: valor final -290,09 difere da soma das linhas de nível inferior "
                                 "(-290,08) (REGRA_SOMA_NIVEIS_DRE)");
        QTest::newRow("REGRA_VALIDA_NIVEL_AGL") << QByteArray("|J100|1|T|1|") << QByteArray("|T|") << QByteArray("|D|") << 0
            << QString::fromUtf8("linha %1, registro J100, campo IND_COD_AGL: linha de nível 1 que não é totalizadora (REGRA_VALIDA_NIVEL_AGL)");
        QTest::newRow("REGRA_COD_AGL_SUP_OBRIGATORIO") << QByteArray("|J100|1.1|") << QByteArray("|2|1|A|") << QByteArray("|2||A|") << 0
            << QString::fromUtf8("linha %1, registro J100, campo COD_AGL_SUP: linha de nível 2 sem código superior (REGRA_COD_AGL_SUP_OBRIGATORIO)");
        QTest::newRow("REGRA_CODIGO_CONTA_NIVEL_SUPERIOR_INVALIDO") << QByteArray("|I050|01012015|01|A|3|1.1.01|") << QByteArray("|1.1|CAIXA|")
            << QByteArray("|1.9|CAIXA|") << 0
            << QString::fromUtf8("linha %1, registro I050, campo COD_CTA_SUP: conta superior \"1.9\" não declarada antes "
                                 "(REGRA_CODIGO_CONTA_NIVEL_SUPERIOR_INVALIDO)");
        QTest::newRow("REGRA_COD_CTA_SUP_OBRIGATORIO") << QByteArray("|I050|01012015|01|A|3|1.1.01|") << QByteArray("|1.1|CAIXA|")
            << QByteArray("||CAIXA|") << 0
            << QString::fromUtf8("linha %1, registro I050, campo COD_CTA_SUP: conta de nível 3 sem conta superior (REGRA_COD_CTA_SUP_OBRIGATORIO)");
        QTest::newRow("REGRA_IGUAL_DT_FIN_REG0000") << QByteArray("|J900|") << QByteArray("|31122023|") << QByteArray("|30122023|") << 0
            << QString::fromUtf8("linha %1, registro J900, campo DT_FIN_ESCR: difere da data final do registro 0000 (31/12/2023) "
                                 "(REGRA_IGUAL_DT_FIN_REG0000)");
        QTest::newRow("REGRA_TABELA_UF") << QByteArray("|0000|") << QByteArray("|SP|") << QByteArray("|XP|") << 0
            << "linha %1, registro 0000, campo UF: UF \"XP\" inexistente (REGRA_TABELA_UF)";
        // São Paulo's municipality code stays and only the state changes. PR exists, so the table
        // of states has nothing to report, and the mismatch between the two fields is what
        // remains.
        QTest::newRow("REGRA_COD_MUN_INV_UF") << QByteArray("|0000|") << QByteArray("|SP|") << QByteArray("|PR|") << 0
            << "linha %1, registro 0000, campo COD_MUN: o município 3550308 não pertence à UF PR (REGRA_COD_MUN_INV_UF)";
        QTest::newRow("REGRA_REG_BLC_DUPLICIDADE") << QByteArray("|9900|0007|") << QByteArray("|0007|") << QByteArray("|0001|") << 0
            << "linha %1, registro 9900, campo REG_BLC: registro 0001 declarado mais de uma vez (REGRA_REG_BLC_DUPLICIDADE)";
    }
    void umDefeito()
    {
        QFETCH(QByteArray, alvo);
        QFETCH(QByteArray, de);
        QFETCH(QByteArray, para);
        QFETCH(int, deslocamento);
        QFETCH(QString, mensagem);
        // base() reads the file again for each row, so no edit can leak from one row into the
        // next.
        confere(base(), alvo, de, para, deslocamento, mensagem);
    }

    // Faults that take more than one change, or another generated file: each edit changes `de` into
    // `para` on the first line starting with `alvo` ("*": the whole line; "" removes it), or on every
    // such line when `alvo` starts with "!". The message is expected on the first line of the edited
    // file that starts with `linhaDaMensagem`.
    void variasEdicoes_data()
    {
        QTest::addColumn<QString>("arquivo");
        // Each edit is a list of three items, `alvo`, `de` and `para`, applied in the order given.
        // The test reads them by position, so an edit with fewer items would go out of range.
        QTest::addColumn<QList<QByteArrayList>>("edicoes");
        QTest::addColumn<QByteArray>("linhaDaMensagem");
        QTest::addColumn<QString>("mensagem");  // %1: the line
        const auto linha = [](const char* arquivo, QList<QByteArrayList> edicoes, const char* linhaDaMensagem, const char* mensagem) {
            // The name is derived as in umDefeito_data. Some messages here name no rule: one
            // without parentheses keeps its whole text less the last character. The name is only a
            // label in the output and plays no part in the check.
            QTest::newRow(QString::fromUtf8(mensagem).section(u'(', -1).chopped(1).toLatin1().constData())
                << QString::fromLatin1(arquivo) << edicoes << QByteArray(linhaDaMensagem) << QString::fromUtf8(mensagem);
        };
        // A sub-account line after the chart's account 1.1.01.
        const auto subcontas = [](const char* linhas) { return QByteArrayList{"|I052||1.1.01|", "*", QByteArray("|I052||1.1.01|\r\n") + linhas}; };
        // A statement of changes in equity after the income statement.
        const auto mutacoes = [](const char* linhas) { return QByteArrayList{"|J150|8|", "\r\n", QByteArray("\r\n") + linhas}; };
        const char* G = "ecd_G.txt";
        // Both edits work on the 0000 line, the second on the result of the first. The indicator
        // that goes from 0 to 1 tells that the period does not begin in a normal situation, so the
        // late first day falls under this rule and not under REGRA_INICIO_PERIODO, which umDefeito
        // tests with the indicator at 0.
        linha(G, {{"|0000|", "|01012023|31122023|", "|02012023|31122023|"}, {"|0000|", "| |0|1|", "| |1|1|"}}, "|0000|",
              "linha %1, registro 0000, campo DT_INI: 02/01/2023 não é o primeiro dia do mês, e o arquivo não tem situação especial "
              "(REGRA_PERIODO_MINIMO_ESCRITURACAO)");
        linha("ecd_substituta.txt", {{"|J801|", "linha 1", "|I001|0|"}}, "|J801|",
              "linha %1, registro J801, campo ARQ_RTF: o documento contém o registro |I001| (REGRA_REGISTRO_NAO_DEVE_EXISTIR_NO)");
        // The "!" takes out all the I051 records; leaving a single one would still count as a
        // mapping. The message goes to the 0000 record, which names the referential plan.
        linha(G, {{"!|I051|", "*", ""}}, "|0000|",
              "linha %1, registro 0000, campo COD_PLAN_REF: plano referencial 1 informado, e nenhuma conta mapeada nele (registro I051) "
              "(REGRA_I051_OBRIGATORIO)");
        // Two additional fields are declared with the same number. They have different names so
        // that the search for the message's line can go past the first and stop at the second.
        linha(G, {{"|I010|", "\r\n", "\r\n|I020|I155|1|SALDO_X|SALDO|N|\r\n|I020|I155|1|SALDO_Y|SALDO|N|\r\n"}}, "|I020|I155|1|SALDO_Y",
              "linha %1, registro I020, campo NUM_AD: campo adicional 1 do registro I155 repetido (REGRA_REG_COD_NUM_AD_DUPLICADO)");
        linha(G, {subcontas("|I053|A1|1.1.02|02|\r\n|I053|B2|1.1.03|02|")}, "|I053|B2|",
              "linha %1, registro I053, campo COD_IDT: identificação \"B2\" difere da primeira subconta da conta \"1.1.01\" (\"A1\") "
              "(REGRA_COD_IDT_UNICO_POR_CONTA)");
        linha(G, {subcontas("|I053|A1|1.1.99|02|")}, "|I053|",
              "linha %1, registro I053, campo COD_CNT_CORR: subconta \"1.1.99\" não declarada no plano de contas (REGRA_SUBCONTA_NO_PLANO_CONTAS)");
        linha(G, {subcontas("|I053|A1|1.1.01|02|")}, "|I053|",
              "linha %1, registro I053, campo COD_CNT_CORR: a subconta \"1.1.01\" tem subcontas correlatas próprias (REGRA_SUB_CONTA_PAI)");
        // Sub-account 1.1.04 is attached first to 1.1.01 and then to 1.1.02. The two edits are
        // needed because a repetition across accounts cannot be made under one of them, and the
        // second use is the one reported.
        linha(G, {subcontas("|I053|A1|1.1.04|02|"), {"|I052||1.1.02|", "*", "|I052||1.1.02|\r\n|I053|B1|1.1.04|02|"}}, "|I053|B1|",
              "linha %1, registro I053, campo COD_CNT_CORR: subconta \"1.1.04\" já correlata à conta \"1.1.01\" (REGRA_COD_CTA_DUPLICIDADE)");
        // Three natures in the range 90 to 93 under one account: the first two are accepted and
        // the third is reported, which fixes the limit at two.
        linha(G, {subcontas("|I053|A1|1.1.02|90|\r\n|I053|A1|1.1.03|91|\r\n|I053|A1|1.1.04|92|")}, "|I053|A1|1.1.04|",
              "linha %1, registro I053, campo NAT_SUB_CNT: terceira subconta de natureza 90 a 93 da conta \"1.1.01\" (REGRA_NAT_090_UNICA_POR_CONTA)");
        // The opening balance of 391,48 C is January's closing one, so this prefix finds the
        // account's line in the February period. The transfer record put after it is thus outside
        // the file's first month.
        linha(G, {{"|I155|1.1.01||391,48|C|", "\r\n", "\r\n|I157|1.1.01||391,48|C|\r\n"}}, "|I157|",
              "linha %1, registro I157: transferência de saldos no período de 01/02/2023, fora do primeiro mês do arquivo (REGRA_VALIDA_MES_I157)");
        linha(G, {{"|J005|", "|1| |", "|2| |"}}, "|J005|",
              "linha %1, registro J005, campo CAB_DEM: demonstrações consolidadas ou de outra pessoa jurídica sem cabeçalho (REGRA_CAB_DEM_OBRIGATORIO)");
        // A second J005 is slipped in just before the first J150. The income statement then
        // belongs to the new heading, and the first one keeps only its balance sheet. The search
        // for "|J005|" stops at that first heading.
        linha(G, {{"|J150|1|", "|J150|", "|J005|01012023|31122023|2|GRUPO|\r\n|J150|"}}, "|J005|",
              "linha %1, registro J005: demonstrações sem demonstração do resultado (J150) (REGRA_OBRIGATORIA_DEMONSTRACAO)");
        linha(G, {{"|J005|", "|31122023|", "|30122023|"}}, "|I030|",
              "linha %1, registro I030, campo DT_EX_SOCIAL: nenhuma demonstração (J005 com J100 e J150) na data do encerramento do "
              "exercício social (31/12/2023) (REGRA_REGISTRO_OBRIGATORIO_J005_FIM_EXERCICIO)");
        linha(G, {mutacoes("|J210|1|2.3.02|LUCROS ACUMULADOS|196,84|C|636,41|D||\r\n|J215|1|LUCRO|833,25|D|"), {"|I350|", "|31122023|", "|30122023|"}},
              "|J005|", "linha %1, registro J005, campo DT_FIN: nenhum registro I350 na data final das demonstrações (31/12/2023) (REGRA_ENC_OBRIGATORIO)");
        // The opening credit counts as negative: -196,84 + 833,24 = 636,40, one cent short of the
        // declared 636,41. With 833,25, as in the previous row, the same account closes.
        linha(G, {mutacoes("|J210|1|2.3.02|LUCROS ACUMULADOS|196,84|C|636,41|D||\r\n|J215|1|LUCRO|833,24|D|")}, "|J210|",
              "linha %1, registro J210, campo VL_CTA_FIN: saldo inicial -196,84 + fatos contábeis (J215) 833,24 = 636,40, mas o saldo final é "
              "636,41 (REGRA_VALIDA_TOTAL_COD_AGLUTINACAO_J215)");
        linha(G, {mutacoes("|J210|1|2.3.02|LUCROS|0|D|0|D||\r\n|J210|0|2.3.02|LUCROS|0|D|0|D||")}, "|J210|0|",
              "linha %1, registro J210, campo IND_TIP: tipo de demonstração 0 difere do primeiro registro J210 do período (1) (REGRA_EXISTE_DLPA_OU_DMPL)");
        linha(G, {mutacoes("|J210|1|2.3.99|LUCROS|0|D|0|D||")}, "|J210|",
              "linha %1, registro J210, campo COD_AGL: código de aglutinação \"2.3.99\" de nenhuma conta analítica (registro I052) "
              "(REGRA_EXISTE_AGLUTINACAO_J210)");
        linha(G, {mutacoes("|J210|1|1.1.01|CAIXA|0|D|0|D||")}, "|J210|",
              "linha %1, registro J210, campo COD_AGL: código de aglutinação \"1.1.01\" de contas que não são do patrimônio líquido "
              "(REGRA_EXISTE_AGL_J210_MESMO_GRUPO)");
        linha(G, {{"|J100|1.1.02|", "| |\r\n", "|NE 3|\r\n"}}, "|J100|1.1.02|",
              "linha %1, registro J100, campo NOTA_EXP_REF: referência a notas explicativas sem documento que as traga (J800 de tipo 010, 011, "
              "012 ou 999) (REGRA_EXISTE_NOTA_EXPLICATIVA)");
        // Code 1.1 is a total line in the balance sheet. Giving it to an analytic account makes
        // the fault appear on the J100 line and not on the I052 that was edited.
        linha(G, {{"|I052||1.1.01|", "|1.1.01|", "|1.1|"}}, "|J100|1.1|",
              "linha %1, registro J100, campo COD_AGL: linha totalizadora com o código de aglutinação \"1.1\" de contas analíticas (registro I052) "
              "(REGRA_AGLUTINACAO_EM_SINTETICA)");
        linha(G, {{"|I052||3.1.01|", "|3.1.01|", "|1.1.01|"}}, "|J100|1.1.01|",
              "linha %1, registro J100, campo COD_AGL: código de aglutinação \"1.1.01\" de contas que não são do ativo, do passivo nem do "
              "patrimônio líquido (REGRA_OBRIGATORIO_I052_MESMO_GRUPO)");
        // The mirror of the previous row: there a result account used a balance sheet code, here a
        // balance sheet account uses a result code. Both come under the same rule, once on J100
        // and once on J150.
        linha(G, {{"|I052||1.1.01|", "|1.1.01|", "|3.1.01|"}}, "|J150|3|",
              "linha %1, registro J150, campo COD_AGL: código de aglutinação \"3.1.01\" de contas que não são de resultado "
              "(REGRA_OBRIGATORIO_I052_MESMO_GRUPO)");
        // The verification term of a substitute file and the auditors.
        const auto termo = [](const char* linhas) { return QByteArrayList{"|J930|MARIA", "|N|\r\n", QByteArray("|N|\r\n") + linhas}; };
        linha(G, {termo("|J932|AUDITORES|11222333000181|Auditor|910|1SP1|a@b.br|1133334444|SP|SP/2012/1SP1|15032012|\r\n")}, "|J932|",
              "linha %1, registro J932, campo COD_ASSIN_T: um CNPJ assina o termo só como auditor independente (920), não como 910 "
              "(REGRA_QUALIF_INVALIDA_ASS_TERMO)");
        linha(G, {termo("|J932|ANA|12345678909|Contador|910|1SP1||1133334444|SP|SP/2012/1SP1|15032012|\r\n")}, "|J932|",
              "linha %1, registro J932, campo EMAIL_T: campo obrigatório para o contador do termo (REGRA_OBRIGATORIO_ASS_TERMO)");
        linha(G, {termo("|J932|JOÃO|98765432100|Diretor|203||||||\r\n")}, "|J932|",
              "linha %1, registro J932, campo COD_ASSIN_T: o termo de verificação deve ser assinado por um contador (910) "
              "(REGRA_OBRIGATORIO_CONTADOR_ASS_TERMO)");
        linha(G, {termo("|J935|12345678909|AUDITOR||\r\n")}, "|J935|",
              "linha %1, registro J935, campo COD_CVM_AUDITOR: auditor pessoa física sem o registro na CVM (REGRA_COD_CVM_AUD_OBRIGATORIO)");
        linha("ecd_Z.txt", {{"|I012|", "\r\n", "\r\n|I012|2|LIVRO AUXILIAR|0||\r\n"}}, "|I012|2|",
              "linha %1, registro I012: segundo registro I012 numa escrituração de forma Z (REGRA_OCORRENCIA_UNITARIA_I012)");
        // The ECF of an ostensive partner lists its SCPs.
        linha("ecf_0011.txt", {{"|0000|LECF|", "|N||0||", "|N||1||"}, {"|0020|", "|0020|1|0|", "|0020|1|2|"}}, "|0020|",
              "linha %1, registro 0020, campo IND_QTE_SCP: 2 SCP declaradas, o arquivo tem 0 registros 0035");
        // The ECF's referential mapping of the chart and of the balances.
        const char* F = "ecf_0011.txt";
        linha(F, {{"|J051||1.01.01.01.01|", "*", ""}}, "|J050|01052020|01|A|2|1.01|",
              "linha %1, registro J050, campo COD_CTA: conta analítica \"1.01\" sem mapeamento referencial (registro J051)");
        linha(F, {{"|J050|01052020|01|S|1|1|", "\r\n", "\r\n|J051||1.01.01.01.01|\r\n"}}, "|J051|",
              "linha %1, registro J051: registro J051 sob a conta sintética \"1\"");
        linha(F, {{"|K156|1.01.01.01.01|10000|D|3500,5|", "|1.01.01.01.01|", "|1.01.01.01.02|"}}, "|K156|1.01.01.01.02|",
              "linha %1, registro K156, campo COD_CTA_REF: conta referencial \"1.01.01.01.02\" não mapeada para a conta \"1.01\" no "
              "registro J051");
        // Opening and closing balances both go up by 1,00, so the K156 still closes on its own:
        // 10001 + 3500,5 − 800,25 = 12701,25. The fault is then only in the comparison of the K155
        // with the sum of its K156 records, and it is reported on the K155.
        linha(F, {{"|K156|1.01.01.01.01|10000|D|3500,5|", "|10000|D|3500,5|800,25|12700,25|", "|10001|D|3500,5|800,25|12701,25|"}},
              "|K155|1.01||10000|D|3500,5|",
              "linha %1, registro K155, campo VL_SLD_INI: 10000,00 da conta \"1.01\", mas os registros K156 somam 10001,00");
        linha(F, {{"|K356|3.01.01.01.01|", "|3500,5|", "|3500,4|"}}, "|K355|3.01||3500,5|",
              "linha %1, registro K355, campo VL_SLD_FIN: -3500,50 da conta \"3.01\", mas os registros K356 somam -3500,40");
        // The auxiliary books: the ledger of form Z declares its columns (I510) and their values follow them.
        const char* Z = "ecd_Z.txt";
        // The width of an I550 is not fixed by the layout but by the number of I510 records. The
        // file declares 10 columns, and the X adds an eleventh value.
        linha(Z, {{"|I550|", "|415,15|C|", "|415,15|C|X|"}}, "|I550|",
              "linha %1, registro I550: 11 valores, o registro I510 declara 10 campos (REGRA_NUM_CAMPOS_RELATORIO)");
        linha(Z, {{"|I550|", "||415,15|415,15|", "||415,155|415,15|"}}, "|I550|",
              "linha %1, registro I550, campo CREDITO: \"415,155\" não é um número com até 2 casas decimais, como o registro I510 declara "
              "(REGRA_TIPO_CAMPO_RAZAO_AUXILIAR)");
        linha(Z, {{"|I500|", "|6|", "|13|"}}, "|I500|",
              "linha %1, registro I500, campo TAM_FONTE: tamanho de fonte \"13\" fora de 4 a 12 (REGRA_TAM_FONTE)");
        linha(Z, {{"|I012|", "|0||", "|1||"}}, "|I012|",
              "linha %1, registro I012, campo TIPO: livro auxiliar em papel de uma empresa com registro na Junta Comercial "
              "(REGRA_VALIDA_TIPO_LIVRO_AUXILIAR)");
        // The account code is padded with blanks in this field, which is why the search text ends
        // in a space. The message shows the code without them, so the comparison with the chart
        // ignores the padding.
        linha("ecd_R.txt", {{"|I015|", "|1.1.03 ", "|1.1.93 "}}, "|I015|",
              "linha %1, registro I015, campo COD_CTA_RES: conta \"1.1.93\" não declarada no plano de contas (REGRA_VALIDA_CONTA_RESUMIDA_AUXILIAR)");
        // Block K: the group's companies, chart, balances and eliminations.
        const char* K = "ecd_consolidada.txt";
        linha(K, {{"|K030|", "|01012023|31122023|", "|01012023|31122022|"}}, "|K030|",
              "linha %1, registro K030, campo DT_FIN: data final 31/12/2022 anterior à inicial 01/01/2023 (REGRA_DATA_MAIOR_INICIAL_CONS)");
        linha(K, {{"|K030|", "|01012023|", "|01012022|"}}, "|K030|",
              "linha %1, registro K030, campo DT_FIN: o período de 01/01/2022 a 31/12/2023 passa de um ano (REGRA_PERIODO_CONS)");
        // A missing record has no line, so the problem is reported on the 0000 record, whose
        // indicator says that the books are consolidated.
        linha(K, {{"|K030|", "*", ""}}, "|0000|",
              "linha %1, registro 0000, campo IND_ESC_CONS: escrituração consolidada que termina em dezembro sem o registro K030 "
              "(REGRA_OBRIGATORIO_K030)");
        linha(K, {{"|K100|01058|2|", "|01012023|31122023|", "|01012023|31122022|"}}, "|K100|01058|2|",
              "linha %1, registro K100, campo DATA_FIN_EMP: data final 31/12/2022 anterior à inicial 01/01/2023 (REGRA_DATA_FIN_MAIOR_IGUAL)");
        // All the companies with the parent's root have to change, hence the "!": one match left
        // would satisfy the rule. The message is on the first K100.
        linha(K, {{"!|K100|", "|12345678|", "|11222333|"}}, "|K100|",
              "linha %1, registro K100, campo CNPJ: nenhuma empresa do conglomerado com a raiz do CNPJ do registro 0000 (12345678) "
              "(REGRA_OBRIGATORIO_K100_CNPJ_0000)");
        linha(K, {{"|K100|01058|2|", "|60,0000|", "|160,0000|"}}, "|K100|01058|2|",
              "linha %1, registro K100, campo PER_PART: percentual \"160,0000\" maior que 100 (REGRA_PERC_MENOR_IGUAL_100)");
        linha(K, {{"|K210|1|", "|K210|1|", "|K210|9|"}}, "|K210|9|",
              "linha %1, registro K210, campo COD_EMP: empresa \"9\" não declarada no registro K100 (REGRA_EXISTE_EMP_COD_K100)");
        linha(K, {{"|K100|01058|2|", "|N|", "|S|"}}, "|K100|01058|2|",
              "linha %1, registro K100, campo EVENTO: evento societário indicado sem registro K110 (REGRA_REGISTRO_OBRIGATORIO_K110)");
        // The second edit finds the same K100 again because the first one did not touch its start.
        // The event is announced (S) and given a K110, so the missing piece is the K115; the next
        // row adds one whose condition does not suit event 3.
        linha(K, {{"|K100|01058|2|", "|N|", "|S|"}, {"|K100|01058|2|", "\r\n", "\r\n|K110|3|01062023|\r\n"}}, "|K110|",
              "linha %1, registro K110, campo EVENTO: evento 3 sem as empresas envolvidas (registro K115) (REGRA_REGISTRO_OBRIGATORIO_K115)");
        linha(K, {{"|K100|01058|2|", "|N|", "|S|"}, {"|K100|01058|2|", "\r\n", "\r\n|K110|3|01062023|\r\n|K115|1|2|50,0000|\r\n"}}, "|K115|",
              "linha %1, registro K115, campo COND_PART: condição 2 incompatível com o evento 3 do registro K110 (REGRA_CONDICAO_COMPATIVEL)");
        // Credits are negative: -170,94 − 150,00 = -320,94. The edited consolidated value, 320,95
        // with C, is one cent away from it.
        linha(K, {{"|K300|1.1.03|", "|320,94|C|", "|320,95|C|"}}, "|K300|1.1.03|",
              "linha %1, registro K300, campo VAL_CS: aglutinado -170,94 − eliminações 150,00 = -320,94, mas o consolidado é -320,95 "
              "(REGRA_CALCULO_VALOR_CONSOLIDADO)");
        linha(K, {{"|K310|", "|150,00|", "|140,00|"}}, "|K300|1.1.03|",
              "linha %1, registro K300, campo VAL_EL: eliminações de 150,00, mas os registros K310 somam 140,00 (REGRA_SOMATORIO_VALOR_ELIMINACOES)");
        linha(K, {{"|K310|", "*", ""}}, "|K300|1.1.03|",
              "linha %1, registro K300, campo VAL_EL: eliminações de 150,00 sem registro K310 (REGRA_OBRIGATORIEDADE_K310)");
        // An elimination and its counterparts must cancel out. The K310 keeps 150,00 while the
        // K315 falls to -15,00, which leaves 135,00.
        linha(K, {{"|K315|", "|150,00|", "|15,00|"}}, "|K310|",
              "linha %1, registro K310, campo VALOR: valor eliminado 150,00 e contrapartidas (K315) -15,00 não somam zero "
              "(REGRA_SOMATORIO_VALOR_CONTRAPARTIDA)");
        linha(K, {{"|K315|", "|2.1.01|", "|2.1.09|"}}, "|K315|",
              "linha %1, registro K315, campo COD_CONTRA: conta \"2.1.09\" sem registro K300 (REGRA_EXISTE_COD_CTA_K300)");
        linha(K, {{"|0000|", "|31122023|", "|30112023|"}}, "|0000|",
              "linha %1, registro 0000, campo IND_ESC_CONS: escrituração consolidada que não termina em dezembro (REGRA_CONGLOMERADO_MES_12)");
        linha(K, {{"|0007|", "\r\n", "\r\n|0020|1|12345678000276|SP||3550308||35212345678|\r\n"}}, "|0020|",
              "linha %1, registro 0020, campo IND_DEC: a escrituração de uma filial não é consolidada (REGRA_CONGLOMERADO_NA_MATRIZ)");
        linha(K, {{"|K100|01058|2|", "|01012023|31122023|", "|01012021|31122023|"}}, "|K100|01058|2|",
              "linha %1, registro K100, campo DATA_INI_EMP: ano de 01/01/2021 fora do admitido pelo período consolidado (K030 até "
              "31/12/2023) (REGRA_ANO_IGUAL__ANTERIOR_K030)");
        linha(K, {{"|K100|01058|2|", "|N|", "|S|"}, {"|K100|01058|2|", "\r\n", "\r\n|K110|3|01062026|\r\n|K115|1|1|50,0000|\r\n"}}, "|K110|",
              "linha %1, registro K110, campo DT_EVENTO: ano de 01/06/2026 fora do admitido pelo período consolidado (K030 até 31/12/2023) "
              "(REGRA_ANO_IGUAL_ANTERIOR_POSTERIOR_K030)");
        // Only the country changes; the CNPJ stays. It is the presence of the number for a company
        // outside Brazil that is reported, not its digits.
        linha(K, {{"|K100|01058|2|", "|01058|", "|02496|"}}, "|K100|02496|",
              "linha %1, registro K100, campo COD_PAIS: CNPJ informado para uma empresa de fora do Brasil (país 02496) (REGRA_OBRIGATORIO_CNPJ_BRASIL)");
        linha(K, {{"|K200|01|A|3|1.1.01|", "|1.1|", "|1.9|"}}, "|K200|01|A|3|1.1.01|",
              "linha %1, registro K200, campo COD_CTA_SUP: conta superior \"1.9\" não declarada antes (REGRA_CTA_CONSOLIDADA_DE_NIVEL_SUPERIOR_INVALIDA)");
        linha(K, {{"|K200|01|S|1|1||ATIVO|", "\r\n", "\r\n|K210|1|1|\r\n"}}, "|K210|1|1|",
              "linha %1, registro K210: mapeamento sob uma conta consolidada sintética (REGRA_CONTA_CONSOLIDADA_ANALITICA)");
        linha(G, {{"|0007|", "\r\n", "\r\n|0150|P1|FORNECEDOR EXTERIOR|02496||||SP||||||\r\n"}}, "|0150|",
              "linha %1, registro 0150, campo UF: participante de fora do Brasil (país 02496) com UF (REGRA_CAMPO_NAO_OBRIGATORIO_PAIS_BRASIL)");
        linha(K, {{"|K300|1.1.01|", "|1.1.01|", "|1.1|"}}, "|K300|1.1|",
              "linha %1, registro K300, campo COD_CTA: conta \"1.1\" não declarada como analítica no registro K200 (REGRA_EXISTE_K200_ANALITICA)");
    }
    void variasEdicoes()
    {
        QFETCH(QString, arquivo);
        QFETCH(QList<QByteArrayList>, edicoes);
        QFETCH(QByteArray, linhaDaMensagem);
        QFETCH(QString, mensagem);
        // The folder follows from the file name: names that start with "ecf" are in the ECF
        // folder, and the rest are looked for in the ECD one.
        const QString pasta = arquivo.startsWith(u"ecf") ? QStringLiteral(PASTA_ESPERADOS_ECF) : QStringLiteral(PASTA_ESPERADOS_ECD);
        QList<QByteArray> l = linhas(le(pasta + u'/' + arquivo));
        // Each edit sees the result of the ones before it, but the list is not split again in
        // between. Lines added by an edit stay inside the element that received them, so a later
        // edit cannot find them by their start; it has to aim at the host line.
        for (const QByteArrayList& e : edicoes) {
            const bool todas = e[0].startsWith('!');
            const QByteArray alvo = todas ? e[0].mid(1) : e[0];
            bool achou = false;
            for (QByteArray& x : l) {
                if (!x.startsWith(alvo)) continue;
                achou = true;
                if (e[1] == "*") {
                    // An empty `para` empties the element, which join() then drops without a
                    // trace. Otherwise a missing final line ending is added, so the following
                    // record is not drawn into the replaced line.
                    x = e[2].isEmpty() ? QByteArray() : e[2] + (e[2].endsWith('\n') ? "" : "\r\n");
                } else {
                    QVERIFY2(x.contains(e[1]), e[1].constData());
                    // As in confere, only the first occurrence in the line is replaced, also when
                    // the edit runs over several lines.
                    x.replace(x.indexOf(e[1]), e[1].size(), e[2]);
                }
                if (!todas) break;
            }
            // An edit whose target is absent would otherwise pass unnoticed, and the message would
            // be looked for in a file that lacks one of its faults.
            QVERIFY2(achou, alvo.constData());
        }
        const QByteArray bytes = l.join();
        // The joined bytes are split again because the edits may have added or removed lines. The
        // elements of `l` no longer match the lines of the file, and the number in the message
        // must be that of the edited file. This is also why no shift is needed here.
        const QList<QByteArray> editadas = linhas(bytes);
        const auto it = std::find_if(editadas.begin(), editadas.end(), [&](const QByteArray& x) { return x.startsWith(linhaDaMensagem); });
        QVERIFY2(it != editadas.end(), linhaDaMensagem.constData());
        const Resultado r = verificaBytes(bytes);
        const QString esperada = mensagem.arg(it - editadas.begin() + 1);
        QVERIFY2(r.mensagens.contains(esperada),
                 qPrintable(esperada + QStringLiteral("\n  encontradas:\n  ") + r.mensagens.join(QStringLiteral("\n  "))));
    }

    // The same on a generated ECF 0011.
    void umDefeitoEcf_data()
    {
        QTest::addColumn<QByteArray>("alvo");
        QTest::addColumn<QByteArray>("de");
        QTest::addColumn<QByteArray>("para");
        QTest::addColumn<int>("deslocamento");
        QTest::addColumn<QString>("mensagem");
        // The balance is 10000 + 3500,50 − 800,25 = 12700,25, so the edit puts it off by one cent.
        // These rows give their names by hand, since several ECF messages carry no rule name to
        // take them from.
        QTest::newRow("K155 que não fecha") << QByteArray("|K155|1.01|") << QByteArray("|12700,25|") << QByteArray("|12700,26|") << 0
            << QString::fromUtf8("linha %1, registro K155, campo VL_SLD_FIN: saldo inicial 10000,00 + débitos 3500,50 − créditos 800,25 = "
                                 "12700,25, mas o saldo final é 12700,26");
        QTest::newRow("K155 com conta fora do J050") << QByteArray("|K155|1.01|") << QByteArray("|1.01|") << QByteArray("|1.09|") << 0
            << QString::fromUtf8("linha %1, registro K155, campo COD_CTA: conta \"1.09\" não declarada no plano de contas");
        QTest::newRow("CNPJ do 0000") << QByteArray("|0000|LECF|") << QByteArray("|12345678000195|") << QByteArray("|12345678000196|") << 0
            << QString::fromUtf8("linha %1, registro 0000, campo CNPJ: CNPJ \"12345678000196\" com dígitos verificadores errados (REGRA_VALIDA_CNPJ)");
        QTest::newRow("período do bloco fora do arquivo") << QByteArray("|K030|01012023|31012023|") << QByteArray("|31012023|") << QByteArray("|31012024|") << 0
            << QString::fromUtf8("linha %1, registro K030, campo DT_FIN: período de 01/01/2023 a 31/01/2024 fora do período do arquivo "
                                 "(01/01/2023 a 31/12/2023)");
        // A 9 in front of the count turns 28 into 928.
        QTest::newRow("9900 do K155") << QByteArray("|9900|K155|") << QByteArray("|9900|K155|") << QByteArray("|9900|K155|9") << 0
            << QString::fromUtf8("linha %1, registro 9900, campo QTD_REG_BLC: 928 registros K155 declarados, o arquivo tem 28 (REGRA_QTD_REG_BLC)");
    }
    void umDefeitoEcf()
    {
        QFETCH(QByteArray, alvo);
        QFETCH(QByteArray, de);
        QFETCH(QByteArray, para);
        QFETCH(int, deslocamento);
        QFETCH(QString, mensagem);
        confere(le(QStringLiteral(PASTA_ESPERADOS_ECF "/ecf_0011.txt")), alvo, de, para, deslocamento, mensagem);
    }

    // The e-LALUR and e-LACS of a period, put in the generated ECF under its annual M030: each
    // computed line against its formula over the lines as written. The period holds a rural loss
    // (170 offsets it), a line with a decimal code inside a sum (266.01) and one whose code is no
    // number; 175 differs between the ledgers (174 adds in the e-LALUR, subtracts in the e-LACS).
    // Only the problems on M300/M350 are compared: the inserted lines break the file's counts.
    void linhasCalculadas_data()
    {
        QTest::addColumn<QByteArray>("de");
        QTest::addColumn<QByteArray>("para");
        QTest::addColumn<QByteArrayList>("onde");    // the lines that %1, %2... stand for, by their start
        QTest::addColumn<QStringList>("mensagens");
        // The control row: with `de` empty nothing is edited, and the inserted ledgers must give
        // no problem at all. If it fails, the table of values in the test is out of step with the
        // formulas and the other rows mean nothing.
        QTest::newRow("período certo") << QByteArray() << QByteArray() << QByteArrayList{} << QStringList{};
        QTest::newRow("linha calculada com um centavo a mais") << QByteArray("|M300|175||L|4|90900,00|") << QByteArray("|M300|175||L|4|90900,01|")
            << QByteArrayList{"|M300|175|"}
            << QStringList{"linha %1, registro M300, campo VALOR: linha calculada 175: 90900,01 no arquivo, 90900,00 pela sua fórmula"};
        QTest::newRow("e-LACS com o 175 do e-LALUR") << QByteArray("|M350|175||L|4|90300,00|") << QByteArray("|M350|175||L|4|90900,00|")
            << QByteArrayList{"|M350|175|"}
            << QStringList{"linha %1, registro M350, campo VALOR: linha calculada 175: 90900,00 no arquivo, 90300,00 pela sua fórmula"};
        // An entry changed: the sum over it is off; the lines computed from that sum follow the
        // sum as written and are not reported again.
        QTest::newRow("parcela alterada") << QByteArray("|M300|266.01||A|4|200,00|") << QByteArray("|M300|266.01||A|4|200,50|")
            << QByteArrayList{"|M300|267|"}
            << QStringList{"linha %1, registro M300, campo VALOR: linha calculada 267: 700,00 no arquivo, 700,50 pela sua fórmula"};
        // Other tables number their lines otherwise: nothing is judged.
        QTest::newRow("instituição financeira") << QByteArray("|0010||N|1|A|01|") << QByteArray("|0010||N|1|A|02|")
            << QByteArrayList{} << QStringList{};
        QTest::newRow("lucro presumido") << QByteArray("|0010||N|1|A|01|") << QByteArray("|0010||N|5|A|01|")
            << QByteArrayList{} << QStringList{};
    }
    void linhasCalculadas()
    {
        QFETCH(QByteArray, de);
        QFETCH(QByteArray, para);
        QFETCH(QByteArrayList, onde);
        QFETCH(QStringList, mensagens);
        QByteArray livros;
        for (const char* reg : {"M300", "M350"}) {
            // The two ledgers get the same lines with the same values; only 175 depends on which
            // one is being written.
            const bool lalur = qstrcmp(reg, "M300") == 0;
            // The first text holds three fields: code, an empty description and the kind of line,
            // so "2||L" becomes "|M300|2||L|4|100000,00||". The figures fit together: 100000 +
            // 5000 − 2000 = 103000 (169), less 2400 = 100600 (171); in the rural part, -3000 + 700
            // − 100 = -2400 (343), the loss that 170 offsets. Changing one value means recomputing
            // those that follow from it.
            const std::vector<std::pair<const char*, const char*>> linhas{
                {"2||L", "100000,00"}, {"7||A", "5000,00"},    {"93||", "5000,00"},     {"95||E", "2000,00"},
                {"168||", "2000,00"},  {"169||L", "103000,00"}, {"170||", "2400,00"},    {"171||L", "100600,00"},
                {"173||P", "10000,00"}, {"174||A", "300,00"},   {"175||L", lalur ? "90900,00" : "90300,00"},
                {"178||L", "-3000,00"}, {"182||A", "500,00"},   {"266.01||A", "200,00"}, {"267||", "700,00"},
                {"269||E", "100,00"},  {"342||", "100,00"},    {"343||", "-2400,00"},   {"344||", "0"},
                {"345||", "0"},        {"349||", "0"},         {"X9||A", "999,99"}};
            for (const auto& [codigo, valor] : linhas)
                livros += QByteArray("|") + reg + '|' + codigo + "|4|" + valor + "||\r\n";
        }
        QByteArray bytes = le(QStringLiteral(PASTA_ESPERADOS_ECF "/ecf_0011.txt"));
        // The period is matched with its line ending, so the ledgers start on a new line right
        // below it. They have to come there because M300 and M350 belong to the M030 above them.
        const QByteArray periodo = "|M030|01012023|31122023|A00|\r\n";
        QVERIFY(bytes.contains(periodo));
        bytes.replace(periodo, periodo + livros);
        // The edit comes after the ledgers are inserted, since most rows change a line of those
        // ledgers. The rows on other kinds of taxpayer change the 0010 record instead.
        if (!de.isEmpty()) {
            QVERIFY2(bytes.contains(de), de.constData());
            bytes.replace(bytes.indexOf(de), de.size(), para);
        }
        const QList<QByteArray> l = linhas(bytes);
        for (qsizetype k = 0; k < onde.size(); ++k) {
            const auto it = std::find_if(l.begin(), l.end(), [&](const QByteArray& x) { return x.startsWith(onde[k]); });
            QVERIFY2(it != l.end(), onde[k].constData());
            // arg() fills the "%1" inside "%%1" and leaves the first "%" in place, so k = 0 gives
            // the text "%1", k = 1 gives "%2" and so on. Each marker then takes the line number of
            // the matching entry of `onde`.
            for (QString& m : mensagens) m.replace(QStringLiteral("%%1").arg(k + 1), QString::number(it - l.begin() + 1));
        }
        QStringList achadas;
        verifica::verificaBytes(bytes, {}, [&](const verifica::Problema& p) {
            if (p.registro == QLatin1String("M300") || p.registro == QLatin1String("M350")) achadas << p.mensagem();
        });
        // The whole list is compared, not just searched as in the other tests, so one extra
        // message on these records fails the row. That is how "not reported again" and "nothing is
        // judged" are tested.
        QCOMPARE(achadas, mensagens);
    }

    // The layout comes from the file; a forced one wins; an unknown one is refused with the known ones.
    void leiaute()
    {
        const Resultado r = verificaBytes(base());
        QCOMPARE(r.resumo.arquivo, QStringLiteral("ECD"));
        QCOMPARE(r.resumo.versao, QStringLiteral("9.00"));
        QCOMPARE(r.resumo.texto(), QStringLiteral("ECD 9.00: 3039 linhas, 3039 registros: nenhum erro encontrado."));
        // The file declares 9.00, so a version of 8.00 in the summary shows that the forced layout
        // was the one used. Its messages are not compared.
        const Resultado antigo = verificaBytes(base(), QStringLiteral("8.00"));
        QCOMPARE(antigo.resumo.versao, QStringLiteral("8.00"));
        try {
            verificaBytes(base(), QStringLiteral("7.50"));
            // Reached only if no exception was thrown. QFAIL records the failure and returns; it
            // is not itself caught by the handler below.
            QFAIL("leiaute desconhecido aceito");
        } catch (const std::exception& e) {
            QVERIFY(QString::fromUtf8(e.what()).contains(QStringLiteral("ECD 9.00")));
        }
        // Only the existence of a table is tested for these two older versions, not its content.
        QVERIFY(verifica::tabelaDaVersao(QStringLiteral("ECF"), QStringLiteral("0005")));
        QVERIFY(verifica::tabelaDaVersao(QStringLiteral("ECD"), QStringLiteral("1.00")));
    }

    // Check digits: known good and bad numbers, and the file's amounts in hundredths.
    void digitosEValores()
    {
        QVERIFY(verifica::cnpjValido("12345678000195"));
        QVERIFY(verifica::cnpjValido("11222333000181"));
        QVERIFY(!verifica::cnpjValido("11222333000182"));
        // Fourteen zeros satisfy the check digit arithmetic, since a sum of zero gives digits of
        // zero. The number has to be refused by a test of its own, and the same goes for the CPF
        // made of eleven ones below.
        QVERIFY(!verifica::cnpjValido("00000000000000"));
        QVERIFY(verifica::cpfValido("52998224725"));
        QVERIFY(!verifica::cpfValido("52998224724"));
        QVERIFY(!verifica::cpfValido("11111111111"));
        qint64 c = 0;
        // One decimal stands for tenths: "1234,5" is 1234,50, or 123450 hundredths. The value is
        // compared after the &&, so `c` is read only once the call has succeeded; it is shared by
        // the checks that follow.
        QVERIFY(verifica::centavos("1234,5", c) && c == 123450);
        QVERIFY(verifica::centavos("0", c) && c == 0);
        QVERIFY(verifica::centavos("-3,07", c) && c == -307);
        // A thousands separator is refused, not skipped, and the empty text below is refused as
        // well, not read as zero: a caller has to deal with an empty field before converting it.
        QVERIFY(!verifica::centavos("1.234,50", c));
        QVERIFY(!verifica::centavos("", c));
    }

    // Every rule name of the manual is listed once, checked or with the reason it is not.
    void listaDeRegras()
    {
        const QStringList l = verifica::situacaoDasRegras();
        // Both sizes are cast to the same type because QCOMPARE does not accept two different
        // ones. The equality ties each name in the manual's list to one line of the report.
        QCOMPARE(qsizetype(l.size()), qsizetype(verifica::regrasDoManualEcd().size()));
        // A floor under the size: the comparison above would also hold if both lists were empty or
        // cut short together.
        QVERIFY(l.size() > 135);
        QVERIFY(l.contains(QStringLiteral("REGRA_VALIDA_CNPJ: verificada")));
        QVERIFY(l.contains(QStringLiteral("REGRA_CAMPO_OBRIGATORIO_NIRE: não verificada: depende de um cadastro externo (municípios, países, "
                                          "NIRE, plano referencial, tabelas do leiaute)")));
        // The registries' rules say that they need --db.
        for (const char* n : verifica::regrasComCadastro())
            QVERIFY2(l.contains(QLatin1String(n) + QStringLiteral(": verificada com --db (cadastros do sistema); sem ele, não verificada")), n);
        // Each line must take one of three forms: checked, checked with --db, or not checked
        // followed by a reason. A rule added without a status fails here, and the failure shows
        // its line.
        for (const QString& linha : l)
            QVERIFY2(linha.endsWith(QStringLiteral(": verificada")) || linha.contains(QStringLiteral(": verificada com --db"))
                         || linha.contains(QStringLiteral(": não verificada: ")),
                     qPrintable(linha));
    }
};

QTEST_GUILESS_MAIN(TstVerifica)
#include "tst_verifica.moc"
