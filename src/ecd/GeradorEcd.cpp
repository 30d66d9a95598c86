#include "ecd/GeradorEcd.h"

#include "ecd/ConsultasEcd.h"
#include "ecd/RotinasEcd.h"
#include "ecd/SqlEcd.h"
#include "sped/EscritorSped.h"
#include "platform/suite/RotinasBanco.h"
#include "sped/Sha1Hex.h"
#include "platform/db/Conexao.h"
#include "platform/db/Montante.h"
#include "platform/db/Query.h"
#include "platform/suite/Rotinas.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <cmath>
#include <map>

namespace ecd {

using suite::EmpresaMatriz;
using suite::InsereClausulaIn;
using suite::LimpaClausulaIn;

namespace {

const QString SEP = QStringLiteral("|");
const QString FRASE_ERRO = QStringLiteral("Ocorreu um erro tentar gerar o arquivo ECD. Segue abaixo o erro retornado.");

QString ddmmyyyy(const QDate& d) { return d.toString(QStringLiteral("ddMMyyyy")); }

// Cents read from a column that may come back as integer, double or numeric text.
qint64 centavos(const db::Query& q, int i)
{
    const QVariant v = q.valor(i);
    if (v.isNull()) return 0;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (ok) return n;
    return std::llround(v.toDouble());
}

// A column as the file writes it: a null is an empty field, whatever its type.
QString txt(const db::Query& q, int i) { return q.nulo(i) ? QString() : q.texto(i); }
QString txt(const db::Query& q, const QString& nome) { return q.nulo(nome) ? QString() : q.texto(nome); }

QString geral(qint64 c) { return db::Montante::deCentavos(c).geral(); }
QString duasCasas(qint64 c) { return db::Montante::deCentavos(c).duasCasas(); }

QString percentual(const QVariant& v)
{
    if (v.isNull()) return {};
    return QString::number(v.toDouble(), 'f', 4).replace(u'.', u',');
}

// The document of J801 as text: a byte-order mark selects UTF-8 or UTF-16,
// anything else is Windows-1252; every line break becomes CR LF.
QString textoDocumento(const QByteArray& bytes)
{
    QString texto;
    if (bytes.startsWith("\xEF\xBB\xBF")) texto = QString::fromUtf8(bytes.mid(3));
    else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        texto = d.decode(bytes.mid(2));
    } else {
        QStringDecoder d("windows-1252");
        texto = d.isValid() ? QString(d.decode(bytes)) : QString::fromLatin1(bytes);
    }
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(u'\r', u'\n');
    texto.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return texto;
}

// Refusal before anything was written: the message was shown, the run ends quietly.
struct Recusa {};

} // namespace

ErroGeracaoEcd::ErroGeracaoEcd(const QString& causa)
    : db::Erro(FRASE_ERRO + u'\r' + causa), causa_(causa)
{
}

struct GeradorEcd::Execucao {
    const LayoutEcd& layout;
    InteracaoEcd& ui;
    const EntradaEcd& e;
    const db::Dialect& dialeto;
    std::unique_ptr<sped::EscritorSped> arq;
    QString indEsc;
    QString numOrd;
    qint64 linhaI030 = 0, linhaI990 = 0, linhaJ900 = 0;
    qint64 quebrasJ801 = 0;
    bool consolidada = false;

    Execucao(const LayoutEcd& l, InteracaoEcd& i, const EntradaEcd& en)
        : layout(l), ui(i), e(en), dialeto(db::conexao().dialeto())
    {
    }

    QString sql(const QString& registro) const
    {
        const auto it = layout.consultas.find(registro);
        return ExpandeSql(it != layout.consultas.end() ? it->second : ConsultaBase(registro), dialeto);
    }

    // Binds the run's common parameters that the statement names.
    void liga(db::Query& q) const
    {
        auto se = [&q](const char* nome, auto&& acao) {
            const QString n = QString::fromLatin1(nome);
            if (q.temParametro(n)) acao(n);
        };
        se("CODIGO_EMPRESA", [&](const QString& n) { q.bindInteiro(n, e.codigoEmpresa); });
        se("ID_APURACAO_CONTABIL", [&](const QString& n) { q.bindInteiro(n, e.idApuracao); });
        se("DATA_INICIAL", [&](const QString& n) { q.bindData(n, e.dataInicial); });
        se("DATA_FINAL", [&](const QString& n) { q.bindData(n, e.dataFinal); });
        se("DT_INI_TEXTO", [&](const QString& n) { q.bindTexto(n, ddmmyyyy(e.dataInicial)); });
        se("DT_FIN_TEXTO", [&](const QString& n) { q.bindTexto(n, ddmmyyyy(e.dataFinal)); });
        se("IND_ESC", [&](const QString& n) { q.bindTexto(n, indEsc); });
        se("NUM_ORD", [&](const QString& n) { q.bindTexto(n, numOrd); });
        se("COD_VER_LC", [&](const QString& n) { q.bindTexto(n, layout.codVerLc); });
        se("CR", [&](const QString& n) { q.bindTexto(n, QStringLiteral("\r")); });
        se("LF", [&](const QString& n) { q.bindTexto(n, QStringLiteral("\n")); });
        se("TAB", [&](const QString& n) { q.bindTexto(n, QStringLiteral("\t")); });
        se("DATA_1980", [&](const QString& n) { q.bindData(n, QDate(1980, 1, 1)); });
        for (int i = 1; i <= 12; ++i)
            se(QStringLiteral("NATUREZA_LIVRO%1").arg(i).toLatin1().constData(), [&](const QString& n) {
                q.bindTexto(n, e.natureza[std::size_t(i - 1)] ? QStringLiteral("S") : QStringLiteral("N"));
            });
    }

    std::unique_ptr<db::Query> consulta(const QString& registro, bool fluxo = false) const
    {
        auto q = std::make_unique<db::Query>(sql(registro));
        q->emFluxo(fluxo);
        liga(*q);
        return q;
    }

    void linha(const db::Query& q, int campos, const QStringList& montantes = {})
    {
        arq->defineColunasMontante(montantes);
        arq->escreveLinha(q, campos + 1, SEP, 1);
    }
    void campos(const QStringList& valores) { arq->escreveCampos(valores, SEP, 1); }

    qint64 bloco(char b) const { return arq->linhasBloco(QChar::fromLatin1(b)); }
    void progresso(const QString& registro) { ui.progresso(registro, arq->linhas()); }

    // ---- block 0
    void bloco0()
    {
        {
            auto q = consulta(QStringLiteral("0000"));
            q->abre();
            if (!q->eof()) consolidada = txt(*q, QStringLiteral("IND_ESC_CONS")) == QLatin1String("S");
            for (; !q->eof(); q->proximo()) linha(*q, 22);
        }
        campos({QStringLiteral("0001"), QStringLiteral("0")});
        {
            auto q = consulta(QStringLiteral("0007"));
            for (q->abre(); !q->eof(); q->proximo()) linha(*q, 2);
        }
        campos({QStringLiteral("0990"), QString::number(bloco('0') + 1)});
        progresso(QStringLiteral("0990"));
    }

    // ---- block I, opening records
    void blocoIAbertura(const QString& contador)
    {
        campos({QStringLiteral("I001"), QStringLiteral("0")});
        {
            auto q = consulta(QStringLiteral("I010"));
            q->abre();
            if (!q->eof()) {
                indEsc = txt(*q, QStringLiteral("IND_DESC"));
                linha(*q, 2);
            }
        }
        if (indEsc != QLatin1String("G")) {
            const auto& n = e.natureza;
            const bool algumDe1a10 = std::any_of(n.begin(), n.begin() + 10, [](bool b) { return b; });
            const bool algumDe11e12 = n[10] || n[11];
            if (((indEsc == QLatin1String("R") || indEsc == QLatin1String("B")) && !algumDe1a10) ||
                ((indEsc == QLatin1String("A") || indEsc == QLatin1String("Z")) && !algumDe11e12)) {
                ui.erro(QStringLiteral("É necessário selecionar a Natureza do Livro!"));
                throw db::Erro(QStringLiteral("Operation aborted"));
            }
            escreveI012(contador);
        }
        {
            auto q = consulta(QStringLiteral("I030"));
            for (q->abre(); !q->eof(); q->proximo()) {
                linha(*q, 11);
                linhaI030 = bloco('0') + bloco('I');
            }
        }
        progresso(QStringLiteral("I030"));
        preparacao();
        escreveI050();
        if (indEsc != QLatin1String("B")) {
            progresso(QStringLiteral("I052"));
            // Few rows after DISTINCT: a cursor would only steer PostgreSQL to a fast-start plan.
            auto q = consulta(QStringLiteral("I075"));
            for (q->abre(); !q->eof(); q->proximo()) linha(*q, 2);
        }
        {
            auto q = consulta(QStringLiteral("I100"));
            for (q->abre(); !q->eof(); q->proximo()) linha(*q, 3);
        }
        progresso(QStringLiteral("I100"));
    }

    void escreveI012(const QString& contador)
    {
        const bool comHash = indEsc == QLatin1String("R") || indEsc == QLatin1String("B");
        auto q = consulta(QStringLiteral("I012"));
        q->bindTexto(QStringLiteral("COD_HASH_AUX"), comHash ? sped::Sha1Hex(contador).trimmed().toUpper() : QString());
        auto i015 = consulta(QStringLiteral("I015"));
        for (q->abre(); !q->eof(); q->proximo()) {
            linha(*q, 4);
            const qint64 natureza = q->inteiro(QStringLiteral("NATUREZA_LIVRO"));
            for (int n : {3, 4, 5})
                i015->bindTexto(QStringLiteral("NATUREZA_LIVRO%1").arg(n), natureza == n ? QStringLiteral("S") : QStringLiteral("N"));
            for (i015->abre(); !i015->eof(); i015->proximo()) linha(*i015, 1);
        }
    }

    // Parents of the chart's accounts, up to the top, into the key (text).
    void fechaAscendentes(int chave)
    {
        db::Query q(ExpandeSql(QStringLiteral(
            "INSERT INTO KELMA.CLAUSULA_IN (CHAVE, CARACTER)"
            " SELECT DISTINCT %1, TRIM(P.CLASSIFICACAO) FROM KELMA_FIS.CONTA_CONTABIL C"
            " JOIN KELMA_FIS.CONTA_CONTABIL P ON P.CODIGO_CONTA_CONTABIL = C.SEQUENCIAL_PAI"
            " WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA"
            " AND TRIM(C.CLASSIFICACAO) IN (SELECT K.CARACTER FROM KELMA.CLAUSULA_IN K WHERE K.CHAVE = %1)"
            " AND TRIM(P.CLASSIFICACAO) NOT IN (SELECT K.CARACTER FROM KELMA.CLAUSULA_IN K WHERE K.CHAVE = %1"
            "  AND K.CARACTER IS NOT NULL)").arg(chave), dialeto));
        liga(q);
        do q.executa(); while (q.linhasAfetadas() > 0);
    }

    void insereSuperiores(int chave, const QString& registro)
    {
        InsereClausulaInDe(chave, QStringLiteral("CARACTER"),
                           QStringLiteral("SELECT R.COD_CTA_SUP AS VALOR FROM (%1) R").arg(sql(registro)),
                           [this](db::Query& q) { liga(q); });
    }

    void preparacao()
    {
        LimpaClausulaIn(5);
        if (layout.blocoK) {
            insereSuperiores(5, QStringLiteral("K200"));
            fechaAscendentes(5);
            progresso(QStringLiteral("K200"));
        }
        LimpaClausulaIn(20);
        LimpaClausulaIn(21);
        {
            auto j005 = consultaJ005();
            std::vector<std::pair<QDate, QDate>> exercicios;
            std::vector<QDate> encerramentos;
            for (j005->abre(); !j005->eof(); j005->proximo()) {
                exercicios.emplace_back(j005->data(QStringLiteral("DATA_INICIAL")), j005->data(QStringLiteral("DATA_FINAL")));
                encerramentos.push_back(j005->data(QStringLiteral("DATA_ENCERRAMENTO")));
            }
            for (std::size_t i = 0; i < exercicios.size(); ++i) {
                // Once per fiscal year: its quarterly closings come from one call.
                if (std::find(exercicios.begin(), exercicios.begin() + qsizetype(i), exercicios[i]) == exercicios.begin() + qsizetype(i))
                    suite::Rotinas::saldoContaDre(exercicios[i].first, exercicios[i].second, e.codigoEmpresa);
                InsereClausulaInDe(5, QStringLiteral("CARACTER"),
                                   QStringLiteral("SELECT R.COD_AGL AS VALOR FROM (%1) R").arg(sql(QStringLiteral("J150"))),
                                   [&](db::Query& q) {
                                       liga(q);
                                       q.bindData(QStringLiteral("DATA_ENCERRAMENTO"), encerramentos[i]);
                                   });
            }
        }
        progresso(QStringLiteral("J150"));
        LimpaClausulaIn(6);
        insereSuperiores(6, QStringLiteral("I050"));
        fechaAscendentes(6);
        progresso(QStringLiteral("I051"));
    }

    std::unique_ptr<db::Query> consultaJ005()
    {
        auto q = consulta(QStringLiteral("J005"));
        q->bindData(QStringLiteral("INICIO_ANTERIOR"), layout.exercicioAnteriorJ150 ? e.dataInicial.addMonths(-12) : QDate(1, 1, 1));
        q->bindData(QStringLiteral("FIM_ANTERIOR"), layout.exercicioAnteriorJ150 ? e.dataFinal.addMonths(-12) : QDate(1, 1, 1));
        return q;
    }

    void escreveI050()
    {
        struct Encerramento { QDate inicio, fim; };
        std::vector<Encerramento> encerramentos;
        {
            auto q = consulta(QStringLiteral("ENCERRAMENTO"));
            for (q->abre(); !q->eof(); q->proximo())
                encerramentos.push_back({q->data(QStringLiteral("DATA_INICIAL")), q->data(QStringLiteral("DATA_FINAL"))});
        }
        auto i051 = consulta(QStringLiteral("I051"));
        auto i052 = consulta(QStringLiteral("I052"));
        auto q = consulta(QStringLiteral("I050"), true);
        for (q->abre(); !q->eof(); q->proximo()) {
            linha(*q, 7);
            if (!q->nulo(8)) {
                i051->bindInteiro(QStringLiteral("ID_PLANO_CONTAS_REFERENCIAL"), q->inteiro(8));
                for (i051->abre(); !i051->eof(); i051->proximo()) linha(*i051, 2);
            }
            i052->bindTexto(QStringLiteral("CLASSIFICACAO"), txt(*q, 5));
            for (const Encerramento& enc : encerramentos) {
                i052->bindData(QStringLiteral("DATA_INICIAL"), enc.inicio);
                i052->bindData(QStringLiteral("DATA_FINAL"), enc.fim);
                i052->abre();
                if (!i052->eof()) {
                    linha(*i052, 2);
                    break;
                }
            }
        }
        progresso(QStringLiteral("I050"));
    }

    // ---- block I, balances and entries
    void blocoISaldos()
    {
        escreveI150();
        if (indEsc == QLatin1String("G") || indEsc == QLatin1String("R") || indEsc == QLatin1String("A")) escreveI200();
        if (indEsc == QLatin1String("B")) escreveI300();
        escreveI350();
        if (indEsc == QLatin1String("Z")) escreveI500();
        campos({QStringLiteral("I990"), QStringLiteral("QTD_LIN_I990")});
        linhaI990 = bloco('0') + bloco('I');
        progresso(QStringLiteral("I990"));
    }

    void escreveI150()
    {
        // Month starts: the start date, then the first day of each later month of its year.
        std::vector<QDate> inicios{e.dataInicial};
        for (int mes = e.dataInicial.month() + 1; mes <= 12; ++mes) inicios.emplace_back(e.dataInicial.year(), mes, 1);
        auto i155 = consulta(QStringLiteral("I155"));
        for (const QDate& d : inicios) {
            if (d < e.dataInicial || d > e.dataFinal) continue;
            const QDate ultimo(d.year(), d.month(), d.daysInMonth());
            const QDate fim = (e.dataFinal.year() == d.year() && e.dataFinal.month() == d.month() && e.dataFinal.day() < ultimo.day())
                                  ? e.dataFinal
                                  : ultimo;
            campos({QStringLiteral("I150"), ddmmyyyy(d), ddmmyyyy(fim)});
            i155->bindData(QStringLiteral("DATA_INICIAL"), d);
            i155->bindData(QStringLiteral("DATA_FINAL"), fim);
            for (i155->abre(); !i155->eof(); i155->proximo())
                linha(*i155, 8, {QStringLiteral("VL_SLD_INI"), QStringLiteral("VL_DEB"), QStringLiteral("VL_CRED"),
                                 QStringLiteral("VL_SLD_FIN")});
            progresso(QStringLiteral("I155"));
        }
    }

    // One pass over the items of the entries: an entry's items are held until the
    // next entry starts, then its I200 (when its debit in the branch set is above
    // zero and it has an item to write) and its I250 lines are written.
    void escreveI200()
    {
        auto q = consulta(QStringLiteral("I200"), true);
        q->abre();
        qint64 lancamento = -1;
        QString indicador;
        QStringList i200;
        std::vector<QStringList> i250;
        qint64 valor = 0;
        qint64 n = 0;
        auto fechaLancamento = [&] {
            if (lancamento >= 0 && valor > 0 && !i250.empty()) {
                i200[3] = geral(valor);
                campos(i200);
                for (const QStringList& l : i250) campos(l);
            }
            i250.clear();
            valor = 0;
        };
        for (; !q->eof(); q->proximo()) {
            const qint64 numero = q->inteiro(1);
            const QString ind = txt(*q, 3);
            if (numero != lancamento || ind != indicador) {
                fechaLancamento();
                lancamento = numero;
                indicador = ind;
                i200 = {QStringLiteral("I200"), txt(*q, 1), txt(*q, 2), QString(), ind, txt(*q, 4)};
            }
            if (q->inteiro(14) == 0) continue; // branch outside the set
            const qint64 centavosItem = centavos(*q, 8);
            if (txt(*q, 9) == QLatin1String("D")) valor += centavosItem;
            if (q->inteiro(15) == 0) continue; // account failing the parent rule
            i250.push_back({QStringLiteral("I250"), txt(*q, 6), txt(*q, 7), geral(centavosItem), txt(*q, 9), txt(*q, 10),
                            txt(*q, 11), txt(*q, 12), txt(*q, 13)});
            if (++n % 4096 == 0) progresso(QStringLiteral("I250"));
        }
        fechaLancamento();
        progresso(QStringLiteral("I250"));
    }

    void escreveI300()
    {
        auto dias = consulta(QStringLiteral("I300"));
        auto i310 = consulta(QStringLiteral("I310"));
        for (dias->abre(); !dias->eof(); dias->proximo()) {
            linha(*dias, 1);
            i310->bindData(QStringLiteral("DT_BCTE"), dias->data(2));
            for (i310->abre(); !i310->eof(); i310->proximo())
                linha(*i310, 4, {QStringLiteral("VAL_DEBD"), QStringLiteral("VAL_CRED")});
        }
    }

    void escreveI350()
    {
        auto q = consulta(QStringLiteral("I350"));
        auto i355 = consulta(QStringLiteral("I355"));
        for (q->abre(); !q->eof(); q->proximo()) {
            linha(*q, 1);
            i355->bindData(QStringLiteral("DATA_ENCERRAMENTO"), q->data(2));
            for (i355->abre(); !i355->eof(); i355->proximo()) linha(*i355, 4, {QStringLiteral("VL_CTA")});
        }
        progresso(QStringLiteral("I355"));
    }

    void escreveI500()
    {
        campos({QStringLiteral("I500"), QStringLiteral("6")});
        static const char* const colunas[][6] = {
            {"CONTA", "Conta", "C", "20", "0", "16"},         {"DATA", "Data", "C", "8", "0", "9"},
            {"OBJETO_CUSTO", "O. custo", "N", "6", "0", "8"}, {"CONTRA_PARTIDA", "C.Partida", "C", "20", "0", "14"},
            {"DOCUMENTO", "Documento", "C", "20", "0", "10"}, {"HISTORICO", "Histórico", "C", "100", "0", "50"},
            {"DEBITO", "Débito", "N", "14", "2", "13"},       {"CREDITO", "Crédito", "N", "14", "2", "13"},
            {"SALDO", "Saldo", "N", "14", "2", "13"},         {"TIPO", "Tipo", "C", "1", "0", "2"}};
        for (const auto& c : colunas) {
            QStringList l{QStringLiteral("I510")};
            for (const char* v : c) l << QString::fromUtf8(v);
            campos(l);
        }
        auto contas = consulta(QStringLiteral("CONTAS_RAZAO"));
        auto i550 = consulta(QStringLiteral("I550"), true);
        auto i555 = consulta(QStringLiteral("I555"));
        auto saldo = consulta(QStringLiteral("SALDO_ANTERIOR_RAZAO"));
        for (contas->abre(); !contas->eof(); contas->proximo()) {
            const qint64 conta = contas->inteiro(0);
            i550->bindInteiro(QStringLiteral("CODIGO_CONTA_CONTABIL"), conta);
            for (i550->abre(); !i550->eof(); i550->proximo())
                linha(*i550, 10, {QStringLiteral("DEBITO"), QStringLiteral("CREDITO"), QStringLiteral("SALDO_ABSOLUTO")});
            progresso(QStringLiteral("I550"));
            i555->bindInteiro(QStringLiteral("CODIGO_CONTA_CONTABIL"), conta);
            i555->abre();
            saldo->bindInteiro(QStringLiteral("CONTA"), contas->inteiro(1));
            saldo->bindData(QStringLiteral("DATA_SALDO"), e.dataFinal.addDays(1));
            saldo->abre();
            const qint64 s = centavos(*saldo, 0);
            campos({QStringLiteral("I555"), {}, {}, {}, {}, {}, {}, geral(centavos(*i555, 0)), geral(centavos(*i555, 1)),
                    geral(std::llabs(s)), s < 0 ? QStringLiteral("C") : QStringLiteral("D")});
        }
    }

    // ---- block J
    void blocoJ()
    {
        campos({QStringLiteral("J001"), QStringLiteral("0")});
        escreveDemonstracoes();
        if (layout.registroJ801) escreveJ801();
        {
            auto q = consulta(QStringLiteral("J900"));
            for (q->abre(); !q->eof(); q->proximo()) {
                linha(*q, 7);
                linhaJ900 = bloco('0') + bloco('I') + bloco('J') + quebrasJ801;
            }
        }
        {
            auto q = consulta(QStringLiteral("J930"));
            for (q->abre(); !q->eof(); q->proximo()) linha(*q, 11);
        }
        if (layout.registroJ932) {
            auto q = consulta(QStringLiteral("J932"));
            for (q->abre(); !q->eof(); q->proximo()) linha(*q, 10);
        }
        campos({QStringLiteral("J990"), QString::number(bloco('J') + 1)});
        progresso(QStringLiteral("J990"));
    }

    struct SaldoJ150 { qint64 saldo; QString indicador; };

    void escreveDemonstracoes()
    {
        struct LinhaJ005 { QStringList campos; QDate inicio, fim, encerramento; bool anterior; };
        std::vector<LinhaJ005> linhas;
        {
            auto q = consultaJ005();
            for (q->abre(); !q->eof(); q->proximo())
                linhas.push_back({{QStringLiteral("J005"), txt(*q, 1), txt(*q, 2), txt(*q, 3), txt(*q, 4)},
                                  q->data(5), q->data(6), q->data(7), q->inteiro(8) != 0});
        }
        const std::size_t qtdeLinha = linhas.size();
        std::map<std::pair<QString, int>, SaldoJ150> anteriores;
        auto j100 = consulta(QStringLiteral("J100"));
        int periodo = 1;
        for (const LinhaJ005& l : linhas) {
            if (!l.anterior) {
                campos(l.campos);
                j100->bindData(QStringLiteral("DATA_INICIAL"), l.inicio);
                j100->bindData(QStringLiteral("DATA_FINAL"), l.fim);
                for (j100->abre(); !j100->eof(); j100->proximo())
                    linha(*j100, 11, {QStringLiteral("VL_CTA_INI"), QStringLiteral("VL_CTA")});
                progresso(QStringLiteral("J100"));
            }
            escreveJ150(l.encerramento, periodo, qtdeLinha, !l.anterior, anteriores);
            ++periodo;
        }
    }

    void escreveJ150(const QDate& encerramento, int periodo, std::size_t qtdeLinha, bool escreve,
                     std::map<std::pair<QString, int>, SaldoJ150>& anteriores)
    {
        struct Linha {
            QString codAgl, descricao, codAglSup, indCodAgl, indGrpDre;
            qint64 saldo, saldoInicial, nivel;
        };
        std::vector<Linha> linhas;
        {
            auto q = consulta(QStringLiteral("J150"));
            q->bindData(QStringLiteral("DATA_ENCERRAMENTO"), encerramento);
            for (q->abre(); !q->eof(); q->proximo())
                linhas.push_back({txt(*q, 0), txt(*q, 1), txt(*q, 4), txt(*q, 6), txt(*q, 7), centavos(*q, 2),
                                  centavos(*q, 3), q->inteiro(5)});
        }
        qint64 grupos = 0;
        QString resultado;
        {
            auto q = consulta(QStringLiteral("J150_GRUPOS"));
            q->abre();
            grupos = q->inteiro(0);
            resultado = txt(*q, 1);
        }
        const bool desloca = grupos > 1;
        auto nivelDe = [&](const Linha& l) {
            return !desloca || (!resultado.isEmpty() && l.codAgl.startsWith(resultado)) ? l.nivel : l.nivel + 1;
        };
        QString topo;
        if (desloca)
            for (const Linha& l : linhas)
                if (nivelDe(l) == 1 && l.codAgl > topo) topo = l.codAgl;
        auto indicador = [&](qint64 valor, qint64 nivel) {
            if (!desloca) return valor < 0 ? QStringLiteral("C") : QStringLiteral("D");
            if (valor < 0) return nivel != 1 ? QStringLiteral("C") : QStringLiteral("D");
            if (valor > 0) return nivel != 1 ? QStringLiteral("D") : QStringLiteral("C");
            return QStringLiteral("D");
        };
        qint64 ordem = 0;
        for (const Linha& l : linhas) {
            ++ordem;
            const qint64 nivel = nivelDe(l);
            QString sup = l.codAglSup;
            if (desloca && nivel == 2 && sup.isEmpty()) sup = topo;
            const QString indFin = indicador(l.saldo, nivel);
            const qint64 fin = std::llabs(l.saldo);
            anteriores[{l.codAgl, periodo}] = {fin, indFin};
            qint64 ini = 0;
            QString indIni;
            if (!layout.exercicioAnteriorJ150 || periodo == 1) {
                if (qtdeLinha > 2) {
                    ini = std::llabs(l.saldoInicial);
                    indIni = indicador(l.saldoInicial, nivel);
                } else {
                    ini = fin;
                    indIni = indFin;
                }
            } else {
                const auto it = anteriores.find({l.codAgl, periodo - 1});
                if (it != anteriores.end()) {
                    ini = it->second.saldo;
                    indIni = it->second.indicador;
                } else {
                    ini = fin;
                    indIni = indFin;
                }
            }
            if (escreve)
                campos({QStringLiteral("J150"), QString::number(ordem), l.codAgl, l.indCodAgl, QString::number(nivel), sup,
                        l.descricao, geral(ini), indIni, geral(fin), indFin, l.indGrpDre, QStringLiteral(" ")});
        }
        if (escreve) progresso(QStringLiteral("J150"));
    }

    void escreveJ801()
    {
        auto q = consulta(QStringLiteral("J801"));
        q->abre();
        if (q->eof()) return;
        const QString documento = textoDocumento(q->blob(2));
        quebrasJ801 = documento.count(QStringLiteral("\r\n"));
        const QString nome = QFileInfo(QString(txt(*q, 4)).replace(u'\\', u'/')).fileName();
        arq->escreveCampos({QStringLiteral("J801"), QStringLiteral("001"), nome, txt(*q, 3), QString(), documento,
                            QStringLiteral("J801FIM")},
                           SEP, 1, sped::EscritorSped::Conteudo::DocumentoIntegral);
    }

    // ---- block K
    void blocoK()
    {
        {
            auto q = consulta(QStringLiteral("K001"));
            q->abre();
            linha(*q, 1);
        }
        auto k030 = consulta(QStringLiteral("K030"));
        k030->abre();
        if (!k030->eof()) {
            linha(*k030, 2);
            auto k100 = consulta(QStringLiteral("K100"));
            for (k100->abre(); !k100->eof(); k100->proximo())
                campos({QStringLiteral("K100"), txt(*k100, 1), txt(*k100, 2), txt(*k100, 3), txt(*k100, 4),
                        percentual(k100->valor(5)), txt(*k100, 6), percentual(k100->valor(7)), txt(*k100, 8),
                        txt(*k100, 9)});
            auto k200 = consulta(QStringLiteral("K200"), true);
            auto k210 = consulta(QStringLiteral("K210"));
            for (k200->abre(); !k200->eof(); k200->proximo()) {
                linha(*k200, 6);
                k210->bindInteiro(QStringLiteral("CODIGO_CONTA_CONTABIL"), k200->inteiro(7));
                for (k210->abre(); !k210->eof(); k210->proximo()) linha(*k210, 2);
            }
        }
        escreveK300();
        campos({QStringLiteral("K990"), QString::number(bloco('K') + 1)});
    }

    void escreveK300()
    {
        auto q = consulta(QStringLiteral("K300"), true);
        auto k310 = consulta(QStringLiteral("K310"));
        auto k315 = consulta(QStringLiteral("K315"));
        for (q->abre(); !q->eof(); q->proximo()) {
            const qint64 agregado = centavos(*q, 2);
            const qint64 eliminado = centavos(*q, 3);
            const qint64 consolidado = agregado - centavos(*q, 4);
            if (consolidado == 0 && q->inteiro(6) == 0) continue;
            campos({QStringLiteral("K300"), txt(*q, 1), duasCasas(std::llabs(agregado)),
                    agregado < 0 ? QStringLiteral("C") : QStringLiteral("D"), duasCasas(eliminado), txt(*q, 5),
                    duasCasas(std::llabs(consolidado)), consolidado < 0 ? QStringLiteral("C") : QStringLiteral("D")});
            const qint64 conta = q->inteiro(0);
            k310->bindInteiro(QStringLiteral("CODIGO_CONTA_CONTABIL"), conta);
            k315->bindInteiro(QStringLiteral("CODIGO_CONTA_CONTABIL"), conta);
            for (k310->abre(); !k310->eof(); k310->proximo()) {
                campos({QStringLiteral("K310"), txt(*k310, 1), duasCasas(centavos(*k310, 2)), txt(*k310, 3)});
                k315->bindInteiro(QStringLiteral("EMP_COD_PARTE"), k310->inteiro(4));
                for (k315->abre(); !k315->eof(); k315->proximo())
                    campos({QStringLiteral("K315"), txt(*k315, 1), txt(*k315, 2), duasCasas(centavos(*k315, 3)),
                            txt(*k315, 4)});
            }
            progresso(QStringLiteral("K315"));
        }
    }

    // ---- block 9
    void bloco9()
    {
        campos({QStringLiteral("9001"), QStringLiteral("0")});
        std::vector<std::pair<QString, qint64>> tipos;
        for (const QString& t : layout.tipos) {
            const qint64 n = arq->linhasRegistro(t);
            if (n > 0) tipos.emplace_back(t, n);
        }
        const qint64 linhas9900 = qint64(tipos.size()) + 3;
        for (const auto& [tipo, n] : tipos) campos({QStringLiteral("9900"), tipo, QString::number(n)});
        campos({QStringLiteral("9900"), QStringLiteral("9900"), QString::number(linhas9900)});
        campos({QStringLiteral("9900"), QStringLiteral("9990"), QStringLiteral("1")});
        campos({QStringLiteral("9900"), QStringLiteral("9999"), QStringLiteral("1")});
        campos({QStringLiteral("9990"), QString::number(1 + linhas9900 + 2)});
        campos({QStringLiteral("9999"), QString::number(arq->linhas() + 1)});
    }
};

GeradorEcd::GeradorEcd(const LayoutEcd& layout, InteracaoEcd& interacao) : layout_(layout), interacao_(interacao) {}
GeradorEcd::~GeradorEcd() = default;

QString GeradorEcd::ArquivoAlvo(const EntradaEcd& e)
{
    if (e.caminhoEhArquivo) return e.caminho;
    return QDir(e.caminho).filePath(QStringLiteral("ECD.txt"));
}

ResultadoEcd GeradorEcd::gera(const EntradaEcd& e)
{
    ResultadoEcd r;
    Execucao x(layout_, interacao_, e);
    try {
        // 1. head office of the company, 2. period guard, 3. branch selection
        const qint64 matriz = EmpresaMatriz(double(e.codigoEmpresa));
        const QDate limite(2014, 1, 1);
        if (layout_.guardaPeriodo && ((e.dataFinal.isValid() && e.dataFinal < limite) ||
                                      (e.dataInicial.isValid() && e.dataInicial < limite))) {
            interacao_.aviso(QStringLiteral("Período não permitido nesta versão. Para datas até 31/12/2013 utilizar a "
                                            "versão anterior específica para o período!"));
            throw Recusa{};
        }
        if (!e.filiais.join(QString()).trimmed().isEmpty()) {
            LimpaClausulaIn(3);
            auto q = x.consulta(QStringLiteral("FILIAL"));
            for (const QString& linha : e.filiais) {
                if (linha.trimmed().isEmpty()) continue;
                bool numero = false;
                const qint64 codigo = linha.trimmed().toLongLong(&numero);
                bool achou = false;
                if (numero) {
                    q->bindInteiro(QStringLiteral("CODIGO_EMPRESA"), matriz);
                    q->bindInteiro(QStringLiteral("CODIGO_FILIAL"), codigo);
                    q->abre();
                    achou = !q->eof();
                }
                if (!achou) {
                    interacao_.erro(QStringLiteral("Filial (%1) não cadastrada para empresa informada!").arg(linha));
                    interacao_.foca(CampoEcd::Filiais);
                    throw Recusa{};
                }
                InsereClausulaIn(3, q->inteiro(0));
            }
        }
        // 4. branches of the consolidated companies
        if (layout_.blocoK) {
            LimpaClausulaIn(4);
            db::Query c(QStringLiteral("SELECT ESCRITURACAO_CONSOLIDADA FROM KELMA_FIS.APURACAO_CONTABIL"
                                       " WHERE ID_APURACAO_CONTABIL = :ID"));
            c.bindInteiro(QStringLiteral("ID"), e.idApuracao);
            c.abre();
            if (!c.eof() && !c.nulo(0) && c.inteiro(0) == 1)
                InsereClausulaInDe(4, QStringLiteral("NUMERO"),
                                   QStringLiteral("SELECT Q.ID_FILIAL AS VALOR FROM (%1) Q").arg(x.sql(QStringLiteral("CONSOLIDADAS"))),
                                   [&](db::Query& q) { x.liga(q); });
        }
        // 6. checks
        auto recusa = [&](const QString& texto, CampoEcd campo) {
            interacao_.erro(texto);
            interacao_.foca(campo);
            throw Recusa{};
        };
        if (!e.dataInicial.isValid()) recusa(QStringLiteral("É necessário informar a Data Inicial!"), CampoEcd::DataInicial);
        if (!e.dataFinal.isValid()) recusa(QStringLiteral("É necessário informar a Data Final!"), CampoEcd::DataFinal);
        if (e.dataInicial > e.dataFinal)
            recusa(QStringLiteral("A Data Final deverá ser maior que a Data Inicial!"), CampoEcd::DataInicial);
        if (e.ordem.isEmpty()) recusa(QStringLiteral("É necessário preencher o campo Ordem!"), CampoEcd::Ordem);
        if (e.caminho.isEmpty())
            recusa(QStringLiteral("É necessário informar o Caminho onde o Arquivo será gerado!"), CampoEcd::Caminho);
    } catch (const Recusa&) {
        return r;
    }

    // 7. the accountant of the fiscal years of the period, for the hash of I012
    QString contador;
    {
        auto q = x.consulta(QStringLiteral("CONTADOR"));
        q->abre();
        if (!q->eof()) contador = txt(*q, 0);
    }

    r.nomes = NomesArquivo(ArquivoAlvo(e));
    try {
        interacao_.mostraMensagem(true, QStringLiteral("ECD"));
        bool numero = false;
        const double ordem = e.ordem.trimmed().replace(u',', u'.').toDouble(&numero);
        if (!numero) throw db::Erro(QStringLiteral("'%1' não é um valor numérico válido.").arg(e.ordem));
        x.numOrd = sped::TextoNumeroGeral(ordem);
        x.arq = std::make_unique<sped::EscritorSped>(r.nomes.trabalho);
        x.arq->defineAparaValores(false);
        x.bloco0();
        x.blocoIAbertura(contador);
        x.blocoISaldos();
        x.blocoJ();
        if (layout_.blocoK && x.consolidada) x.blocoK();
        x.bloco9();
        interacao_.mostraMensagem(false, QString());
        x.arq->fecha();
    } catch (const std::exception& erro) {
        interacao_.mostraMensagem(false, QString());
        const auto* comMensagem = dynamic_cast<const db::Erro*>(&erro);
        throw ErroGeracaoEcd(comMensagem ? comMensagem->mensagem() : QString::fromLocal8Bit(erro.what()));
    }

    r.totalLinhas = x.arq->linhas();
    r.linhasPorBloco = x.arq->blocos();
    r.linhasPorRegistro = x.arq->registros();
    r.avisoSubstituicoes = x.arq->avisoSubstituicoes();
    r.gerado = true;
    Totalizadores t{.total = r.totalLinhas, .linhaI030 = x.linhaI030, .linhaJ900 = x.linhaJ900,
                    .linhaI990 = x.linhaI990, .blocoI = x.bloco('I')};
    try {
        SubstituiTotalizadores(r.nomes, t);
        r.totalizadoresSubstituidos = true;
        interacao_.informacao(QStringLiteral("Processamento Concluído!"));
    } catch (const std::exception&) {
        const QString aspas = QStringLiteral("\"");
        interacao_.informacao(
            QStringLiteral("Erro ao Substituir totalizadores do arquivo, devido ao tamanho do mesmo. ") + u'\r' +
            QStringLiteral("Substitua manualmente as palavras ") + aspas + QStringLiteral("QTD_LIN_I030") + aspas +
            QStringLiteral("  por ") + QString::number(t.total) + u'\r' + QStringLiteral(", ") + aspas +
            QStringLiteral("QTD_LIN_J900") + aspas + QStringLiteral(" por ") + QString::number(t.total) + u'\r' +
            QStringLiteral(", ") + aspas + QStringLiteral("QTD_LIN_I990") + aspas + QStringLiteral(" por ") +
            QString::number(t.blocoI) + u'\r' + QStringLiteral(", ") + aspas + QStringLiteral("QTD_LIN_9900") + aspas +
            QStringLiteral(" por ") + QString::number(x.arq->linhasRegistro(QStringLiteral("9900"))));
    }
    return r;
}

} // namespace ecd
