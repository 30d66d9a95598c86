#include "ecd/GeradorEcd.h"

#include "ecd/ConsultasEcd.h"
#include "ecd/HistoricosPorItem.h"
#include "ecd/RegrasEcd.h"
#include "ecd/RotinasEcd.h"
#include "ecd/SaldosResultadoEcd.h"
#include "ecd/SqlEcd.h"
#include "sped/EscritorSped.h"
#include "platform/suite/RotinasBanco.h"
#include "sped/Sha1Hex.h"
#include "platform/db/Conexao.h"
#include "platform/db/LeituraDireta.h"
#include "platform/db/Montante.h"
#include "platform/db/Query.h"
#include "platform/ui/Interacao.h"
#include "platform/suite/Descendentes.h"
#include "sped/Valores.h"
#include "sped/VerificacaoGerado.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace ecd {

using suite::EmpresaMatriz;
using suite::InsereClausulaIn;
using suite::LimpaClausulaIn;

namespace {

const QString SEP = QStringLiteral("|");

using sped::ddmmyyyy;

// The controls a refused check points at, by the names the form gives them.
const QString CAMPO_FILIAIS = QStringLiteral("MemoFilial");
const QString CAMPO_DATA_INICIAL = QStringLiteral("cxDateEdit1");
const QString CAMPO_DATA_FINAL = QStringLiteral("cxDateEdit2");
const QString CAMPO_ORDEM = QStringLiteral("Edit2");
const QString CAMPO_CAMINHO = QStringLiteral("EditCaminho");
const QString CAMPO_CODIGO_SCP = QStringLiteral("EdCodigoSCP");

// A column as the file writes it: a null is an empty field, whatever its type.
QString txt(const db::Query& q, const QString& nome) { return q.nulo(nome) ? QString() : q.texto(nome); }
qint64 centavos(const db::Query& q, const QString& nome) { return sped::Centavos(q, nome).centavos(); }

// The written fields of the current row as text: every column before the end marker.
QStringList camposAteFim(const db::Query& q)
{
    QStringList campos;
    for (int i = 0; i < q.colunas(); ++i) {
        const QString t = q.nulo(i) ? QString() : q.texto(i);
        if (t == QLatin1String("#FIM#")) break;
        campos << t;
    }
    return campos;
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
    : db::Erro(GeradorEcd::tr("Ocorreu um erro tentar gerar o arquivo ECD. Segue abaixo o erro retornado.") + u'\r' + causa), causa_(causa)
{
}

struct GeradorEcd::Execucao {
    const LayoutEcd& layout;
    ui::Interacao& ui;
    const EntradaEcd& e;
    const db::Dialect& dialeto;
    // Charts without separators below their top: the descendant rule follows parent links.
    const bool elos = suite::PlanoComElosSemSeparador();
    std::unique_ptr<sped::EscritorSped> arq;
    QString indEsc;
    QString numOrd;
    qint64 linhaI030 = 0, linhaI990 = 0, linhaJ900 = 0;
    qint64 quebrasJ801 = 0;
    bool consolidada = false;

    Execucao(const LayoutEcd& l, ui::Interacao& i, const EntradaEcd& en)
        : layout(l), ui(i), e(en), dialeto(db::conexao().dialeto())
    {
    }

    QString sql(const QString& registro) const
    {
        QString s = ExpandeSql(layout.consulta(registro, ConsultaBase(registro)), dialeto, elos);
        // The accounts read apart for a record (I200_CONTAS) follow the record's rule.
        if (layout.soContasAtivas.contains(registro.section(u'_', 0, 0))) {
            // Every account the statement reads, descendants included, is an active one.
            static const QRegularExpression conta(QStringLiteral(
                "KELMA_FIS\\.CONTA_CONTABIL\\s+(?!(?:WHERE|ON|JOIN|LEFT|ORDER|GROUP|UNION|CROSS)\\b)([A-Z][A-Z0-9_]*)\\b"));
            s.replace(conta, QStringLiteral("(SELECT * FROM KELMA_FIS.CONTA_CONTABIL WHERE ATIVA = 1) \\1"));
        }
        return s;
    }

    // Binds the run's common parameters that the statement names (a Query or a direct reading).
    template <typename Consulta>
    void liga(Consulta& q) const
    {
        auto se = [&q](const char* nome, auto&& acao) {
            const QString n = QString::fromLatin1(nome);
            if (q.temParametro(n)) acao(n);
        };
        se("CODIGO_EMPRESA", [&](const QString& n) { q.bindInteiro(n, e.codigoEmpresa); });
        // A layout without the closing key sees no row tied to a closing (late entries, eliminations).
        se("ID_APURACAO_CONTABIL", [&](const QString& n) { q.bindInteiro(n, layout.chaveApuracao ? e.idApuracao : 0); });
        auto indice = [](int i) { return i < 0 ? QString() : QString::number(i); };
        se("IND_FIN_ESC", [&](const QString& n) { q.bindTexto(n, indice(e.finalidade)); });
        se("TIP_ECD", [&](const QString& n) { q.bindTexto(n, indice(e.tipoEcd)); });
        // Only an SCP's own book (type 2) carries its code.
        se("COD_SCP", [&](const QString& n) { q.bindTexto(n, e.tipoEcd == 2 ? e.codigoScp : QString()); });
        se("COD_HASH_SUB", [&](const QString& n) { q.bindTexto(n, e.hash); });
        se("DATA_INICIAL", [&](const QString& n) { q.bindData(n, e.dataInicial); });
        se("DATA_FINAL", [&](const QString& n) { q.bindData(n, e.dataFinal); });
        // Statements of a month or a year rebind DATA_INICIAL and DATA_FINAL; these stay the run's.
        se("DATA_INICIAL_ESCRITURACAO", [&](const QString& n) { q.bindData(n, e.dataInicial); });
        se("DATA_FINAL_ESCRITURACAO", [&](const QString& n) { q.bindData(n, e.dataFinal); });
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

    // The current row of a record's statement: its select list up to the end marker,
    // the layout's amount columns of the record written as amounts.
    void linha(const db::Query& q, const QString& registro)
    {
        if (layout.campos.count(registro)) {
            // Column names of the statement first, then the newest layout's field names.
            const QStringList valores = camposDaLinha(q, registro);
            campos(projeta(registro, valores, [&](const QString& nome) -> std::optional<QString> {
                const int i = q.indice(nome);
                if (i < 0) return std::nullopt;
                return i < valores.size() ? valores[i] : txt(q, nome);
            }));
            return;
        }
        const auto it = layout.montantes.find(registro);
        arq->defineColunasMontante(it != layout.montantes.end() ? it->second : QStringList());
        arq->escreveLinha(q, 0, SEP, 1);
    }
    void todas(db::Query& q, const QString& registro)
    {
        for (q.abre(); !q.eof(); q.proximo()) linha(q, registro);
    }

    // The fields of a record the layout assembles from the current row, each in its format.
    QStringList montaCampos(const db::Query& q, const QString& registro) const
    {
        static const QStringList nenhum;
        auto de = [&registro](const std::map<QString, QStringList>& m) -> const QStringList& {
            const auto it = m.find(registro);
            return it != m.end() ? it->second : nenhum;
        };
        const QStringList& geral = de(layout.montantes);
        const QStringList& duas = de(layout.montantesDuasCasas);
        const QStringList& percentuais = de(layout.percentuais);
        QStringList campos;
        for (const QString& c : de(layout.camposMontados)) {
            if (geral.contains(c)) campos << sped::Centavos(q, c).geral();
            else if (duas.contains(c)) campos << sped::Centavos(q, c).duasCasas();
            else if (percentuais.contains(c)) campos << Percentual(q.valor(c));
            else campos << txt(q, c);
        }
        return campos;
    }
    void campos(const QStringList& valores) { arq->escreveCampos(valores, SEP, 1); }

    // A record the engine assembled in the newest layout's field order, in this layout's fields.
    // `extra` gives values no field of the newest layout holds.
    QStringList projeta(const QString& registro, const QStringList& valores,
                        const std::function<std::optional<QString>(const QString&)>& extra = {}) const
    {
        const auto especificacao = layout.campos.find(registro);
        if (especificacao == layout.campos.end()) return valores;
        static const std::vector<sped::CampoLeiaute> nenhum;
        const auto t = LayoutEcd::versao900().tamanhos.find(registro);
        const auto& novos = t != LayoutEcd::versao900().tamanhos.end() ? t->second : nenhum;
        QStringList r;
        for (const QString& e : especificacao->second) {
            const OrigemCampo c = OrigemCampo::de(e);
            if (c.origem.isEmpty()) {
                r << c.fixo;
                continue;
            }
            if (extra)
                if (const auto v = extra(c.origem)) {
                    r << *v;
                    continue;
                }
            qsizetype i = -1;
            for (std::size_t k = 0; k < novos.size(); ++k)
                if (c.origem == QLatin1String(novos[k].nome)) i = qsizetype(k);
            if (i < 0 || i >= valores.size())
                throw db::Erro(GeradorEcd::tr("O campo %1 do registro %2 não tem origem no leiaute %3.")
                                   .arg(c.nome, registro, layout.versao));
            r << valores[i];
        }
        return r;
    }
    void camposDoLeiaute(const QStringList& valores) { campos(projeta(valores.value(0), valores)); }
    // The opening record of a block; the writer settles its IND_DAD before the block's X990.
    void abreBloco(const QString& registro) { arq->abreBloco(registro, SEP, 1); }

    // The fields of the current row as `linha` writes them (texts and integers as they come,
    // the record's amount columns as amounts, a null empty), for a record the engine adjusts.
    QStringList camposDaLinha(const db::Query& q, const QString& registro) const
    {
        QStringList c = camposAteFim(q);
        const auto it = layout.montantes.find(registro);
        if (it != layout.montantes.end())
            for (const QString& nome : it->second) {
                const int i = q.indice(nome);
                if (i >= 0 && i < c.size() && !q.nulo(i)) c[i] = sped::Centavos(q, nome).geral();
            }
        return c;
    }

    qint64 bloco(char b) const { return arq->linhasBloco(QChar::fromLatin1(b)); }
    void progresso(const QString& registro)
    {
        ui.etapa(registro, arq->linhas());
        if (GeradorEcd::aposEtapa) GeradorEcd::aposEtapa(registro);
    }

    // ---- block 0
    void bloco0()
    {
        {
            auto q = consulta(QStringLiteral("0000"));
            q->abre();
            if (!q->eof() && layout.escreve(QStringLiteral("K001")))
                consolidada = txt(*q, QStringLiteral("IND_ESC_CONS")) == QLatin1String("S");
            for (; !q->eof(); q->proximo()) linha(*q, QStringLiteral("0000"));
        }
        abreBloco(QStringLiteral("0001"));
        {
            auto q = consulta(QStringLiteral("0007"));
            q->abre();
            if (q->eof() && layout.instituicaoSem0007)
                campos({QStringLiteral("0007"), QString::number(e.instituicao), QString()});
            for (; !q->eof(); q->proximo()) linha(*q, QStringLiteral("0007"));
        }
        arq->encerraBloco();
        campos({QStringLiteral("0990"), QString::number(bloco('0') + 1)});
        progresso(QStringLiteral("0990"));
    }

    // ---- block I, opening records
    void blocoIAbertura(const QString& contador)
    {
        abreBloco(QStringLiteral("I001"));
        {
            auto q = consulta(QStringLiteral("I010"));
            q->abre();
            if (!q->eof()) {
                indEsc = txt(*q, QStringLiteral("IND_DESC"));
                linha(*q, QStringLiteral("I010"));
            }
        }
        if (indEsc != QLatin1String("G")) {
            const auto& n = e.natureza;
            const bool algumDe1a10 = std::any_of(n.begin(), n.begin() + 10, [](bool b) { return b; });
            const bool algumDe11e12 = n[10] || n[11];
            if (((indEsc == QLatin1String("R") || indEsc == QLatin1String("B")) && !algumDe1a10) ||
                ((indEsc == QLatin1String("A") || indEsc == QLatin1String("Z")) && !algumDe11e12)) {
                ui.erro(GeradorEcd::tr("É necessário selecionar a Natureza do Livro!"));
                throw db::Erro(QStringLiteral("Operation aborted"));
            }
            escreveI012(contador);
        }
        {
            auto q = consulta(QStringLiteral("I030"));
            for (q->abre(); !q->eof(); q->proximo()) {
                linha(*q, QStringLiteral("I030"));
                linhaI030 = bloco('0') + bloco('I');
            }
        }
        progresso(QStringLiteral("I030"));
        preparacao();
        escreveI050();
        if (indEsc != QLatin1String("B")) {
            progresso(QStringLiteral("I052"));
            // With the item stream, the stream gathers what I075 lists and I075 goes here in the
            // second pass; without it, its own statement reads the items.
            if (comFluxoDeItens()) arq->reservaTrecho();
            // Few rows after DISTINCT: a cursor would only steer PostgreSQL to a fast-start plan.
            else todas(*consulta(QStringLiteral("I075")), QStringLiteral("I075"));
        }
        {
            todas(*consulta(QStringLiteral("I100")), QStringLiteral("I100"));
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
            linha(*q, QStringLiteral("I012"));
            const qint64 natureza = q->inteiro(QStringLiteral("NATUREZA_LIVRO"));
            for (int n : {3, 4, 5})
                i015->bindTexto(QStringLiteral("NATUREZA_LIVRO%1").arg(n), natureza == n ? QStringLiteral("S") : QStringLiteral("N"));
            todas(*i015, QStringLiteral("I015"));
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
        if (layout.escreve(QStringLiteral("K001"))) {
            insereSuperiores(5, QStringLiteral("K200"));
            fechaAscendentes(5);
            progresso(QStringLiteral("K200"));
        }
        // J150 read straight from the closings needs no prepared result balances.
        if (!layout.j150DoEncerramento) {
            LimpaClausulaIn(20);
            LimpaClausulaIn(21);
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
                    SaldosResultadoEcd(exercicios[i].first, exercicios[i].second, e.codigoEmpresa, elos);
                InsereClausulaInDe(5, QStringLiteral("CARACTER"),
                                   QStringLiteral("SELECT R.COD_AGL AS VALOR FROM (%1) R").arg(sql(QStringLiteral("J150"))),
                                   [&](db::Query& q) {
                                       liga(q);
                                       q.bindData(QStringLiteral("DATA_ENCERRAMENTO"), encerramentos[i]);
                                   });
            }
            progresso(QStringLiteral("J150"));
        }
        LimpaClausulaIn(6);
        insereSuperiores(6, QStringLiteral("I050"));
        fechaAscendentes(6);
        // The scratch table now holds the run's keys: PostgreSQL plans the statements that
        // read it from what it really holds, not from the guess for a table never analyzed.
        if (dialeto.postgres()) db::executaSql(QStringLiteral("ANALYZE pg_temp.clausula_in"));
        progresso(QStringLiteral("I051"));
    }

    std::unique_ptr<db::Query> consultaJ005()
    {
        auto q = consulta(QStringLiteral("J005"));
        const bool anterior = layout.formaJ150 == LayoutEcd::FormaJ150::ExercicioAnterior;
        q->bindData(QStringLiteral("INICIO_ANTERIOR"), anterior ? e.dataInicial.addMonths(-12) : QDate(1, 1, 1));
        q->bindData(QStringLiteral("FIM_ANTERIOR"), anterior ? e.dataFinal.addMonths(-12) : QDate(1, 1, 1));
        return q;
    }

    void escreveI050()
    {
        struct Encerramento { QDate inicio, fim, data; };
        std::vector<Encerramento> encerramentos;
        {
            auto q = consulta(QStringLiteral("ENCERRAMENTO"));
            for (q->abre(); !q->eof(); q->proximo())
                encerramentos.push_back({q->data(QStringLiteral("DATA_INICIAL")), q->data(QStringLiteral("DATA_FINAL")),
                                         q->data(QStringLiteral("DATA_ENCERRAMENTO"))});
        }
        auto i051 = consulta(QStringLiteral("I051"));
        auto i052 = consulta(QStringLiteral("I052"));
        auto q = consulta(QStringLiteral("I050"), true);
        for (q->abre(); !q->eof(); q->proximo()) {
            linha(*q, QStringLiteral("I050"));
            const QString referencial = QStringLiteral("ID_PLANO_CONTAS_REFERENCIAL");
            // The referential mapping belongs to the analytic accounts: a link kept on a synthetic
            // one (from before it got children) is not the book's, and the validator refuses it.
            const bool analitica = q->indice(QStringLiteral("IND_CTA")) < 0 || txt(*q, QStringLiteral("IND_CTA")) == QLatin1String("A");
            if (analitica && !q->nulo(referencial)) {
                i051->bindInteiro(referencial, q->inteiro(referencial));
                todas(*i051, QStringLiteral("I051"));
            }
            i052->bindTexto(QStringLiteral("CLASSIFICACAO"), txt(*q, QStringLiteral("COD_CTA")));
            for (const Encerramento& enc : encerramentos) {
                i052->bindData(QStringLiteral("DATA_INICIAL"), enc.inicio);
                i052->bindData(QStringLiteral("DATA_FINAL"), enc.fim);
                if (i052->temParametro(QStringLiteral("DATA_ENCERRAMENTO")))
                    i052->bindData(QStringLiteral("DATA_ENCERRAMENTO"), enc.data);
                i052->abre();
                if (!i052->eof()) {
                    linha(*i052, QStringLiteral("I052"));
                    break;
                }
            }
        }
        progresso(QStringLiteral("I050"));
    }

    // ---- block I, balances and entries
    bool comFluxoDeItens() const
    {
        return indEsc == QLatin1String("G") || indEsc == QLatin1String("R") || indEsc == QLatin1String("A");
    }

    // What I075 lists, gathered from the period's items of the branch set during the item stream.
    struct ColetaI075 {
        QSet<qint64> historicos;      // the histories' keys
        HistoricosPorItem porItem;    // DESCR_HIST_ITEM by item
    };

    void blocoISaldos()
    {
        escreveI150();
        if (comFluxoDeItens()) {
            ColetaI075 coleta{{}, HistoricosPorItem(QFileInfo(arq->caminho()).absolutePath())};
            escreveI200(coleta);
            escreveI075(coleta);
        }
        if (indEsc == QLatin1String("B")) escreveI300();
        escreveI350();
        if (indEsc == QLatin1String("Z")) escreveI500();
        arq->encerraBloco();
        campos({QStringLiteral("I990"), QStringLiteral("QTD_LIN_I990")});
        linhaI990 = bloco('0') + bloco('I');
        progresso(QStringLiteral("I990"));
    }

    void escreveI150()
    {
        auto i155 = consulta(QStringLiteral("I155"));
        for (const auto& [inicio, fim] : MesesI150(e.dataInicial, e.dataFinal)) {
            campos({QStringLiteral("I150"), ddmmyyyy(inicio), ddmmyyyy(fim)});
            i155->bindData(QStringLiteral("DATA_INICIAL"), inicio);
            i155->bindData(QStringLiteral("DATA_FINAL"), fim);
            todas(*i155, QStringLiteral("I155"));
            progresso(QStringLiteral("I155"));
        }
    }

    // A record's fields in this layout taken from values in the newest layout's order, worked
    // out once for a record written line after line (what `projeta` does for each line).
    struct Projecao {
        bool direta = true;            // the layout writes the values as they are
        std::vector<qsizetype> origem; // per field: the value's position, or -1 for its fixed text
        std::vector<QByteArray> fixos; // in UTF-8, as the values
        QString erro;                  // a field without origin: refused when a line is written
        std::vector<QByteArrayView> saida; // reused from line to line
        std::span<const QByteArrayView> aplica(std::span<const QByteArrayView> valores)
        {
            if (direta) return valores;
            if (!erro.isEmpty()) throw db::Erro(erro);
            saida.resize(origem.size());
            for (std::size_t k = 0; k < origem.size(); ++k) {
                const qsizetype i = origem[k];
                if (i >= qsizetype(valores.size())) throw db::Erro(erro);
                saida[k] = i < 0 ? QByteArrayView(fixos[k]) : valores[std::size_t(i)];
            }
            return saida;
        }
    };
    Projecao projecao(const QString& registro, qsizetype quantidade) const
    {
        Projecao p;
        const auto especificacao = layout.campos.find(registro);
        if (especificacao == layout.campos.end()) return p;
        p.direta = false;
        static const std::vector<sped::CampoLeiaute> nenhum;
        const auto t = LayoutEcd::versao900().tamanhos.find(registro);
        const auto& novos = t != LayoutEcd::versao900().tamanhos.end() ? t->second : nenhum;
        for (const QString& e : especificacao->second) {
            const OrigemCampo c = OrigemCampo::de(e);
            qsizetype i = -1;
            if (!c.origem.isEmpty()) {
                for (std::size_t k = 0; k < novos.size(); ++k)
                    if (c.origem == QLatin1String(novos[k].nome)) i = qsizetype(k);
                if ((i < 0 || i >= quantidade) && p.erro.isEmpty())
                    p.erro = GeradorEcd::tr("O campo %1 do registro %2 não tem origem no leiaute %3.")
                                 .arg(c.nome, registro, layout.versao);
                if (i < 0) i = quantidade;
            }
            p.origem.push_back(i);
            p.fixos.push_back(c.fixo.toUtf8());
        }
        return p;
    }

    // One pass over the items of the entries (FronteiraI200, SomaI200): each row carries the
    // entry's I200 fields and the item's own values; the item's account, its history's
    // code, the entry's late reason and the branch filter come from small maps read first.
    // The columns are found once, the entry's fields are read once per entry and the
    // layout's field order is worked out once.
    void escreveI200(ColetaI075& coleta)
    {
        // Texts kept in UTF-8, as the item stream gives its own.
        struct Conta { QByteArray codigo; bool paiOk = false; };
        QHash<qint64, Conta> contas;
        {
            auto q = consulta(QStringLiteral("I200_CONTAS"));
            for (q->abre(); !q->eof(); q->proximo())
                contas.insert(q->inteiro(0), {q->texto(1).toUtf8(), q->inteiro(2) != 0});
        }
        struct Historico { QByteArray codigo; bool porItem = false; };
        QHash<qint64, Historico> historicos;
        {
            auto q = consulta(QStringLiteral("I200_HISTORICOS"));
            for (q->abre(); !q->eof(); q->proximo())
                historicos.insert(q->inteiro(0), {q->texto(1).toUtf8(), q->inteiro(2) != 0});
        }
        QHash<qint64, QByteArray> motivos;
        {
            auto q = consulta(QStringLiteral("I200_MOTIVOS"));
            for (q->abre(); !q->eof(); q->proximo()) motivos.insert(q->inteiro(0), q->texto(1).toUtf8());
        }
        QSet<qint64> filiais;
        {
            db::Query q(QStringLiteral("SELECT CK.NUMERO FROM KELMA.CLAUSULA_IN CK WHERE CK.CHAVE = 3 AND CK.NUMERO IS NOT NULL"));
            for (q.abre(); !q.eof(); q.proximo()) {
                // A number with a fraction matches no branch.
                const double n = q.numero(0);
                if (n == double(qint64(n))) filiais.insert(qint64(n));
            }
        }

        // Without a history that carries the entry's number (most books), no item has a text of
        // its own: the engine is spared the test of each item's history.
        QString sqlItens = sql(QStringLiteral("I200"));
        if (std::none_of(historicos.cbegin(), historicos.cend(), [](const Historico& h) { return h.porItem; }))
            sqlItens = SemHistoricoPorItem(sqlItens);
        // A million rows and more: read in place, without a QVariant or a text per value.
        db::LeituraDireta q(sqlItens);
        liga(q);
        q.abre();
        auto coluna = [&q](const QString& nome) {
            const int i = q.indice(nome);
            if (i < 0) throw db::Erro(QStringLiteral("Campo \"%1\" não encontrado na consulta.").arg(nome));
            return i;
        };
        const int cNumero = coluna(QStringLiteral("NUM_LCTO")), cData = coluna(QStringLiteral("DT_LCTO")),
                  cIndicador = coluna(QStringLiteral("IND_LCTO")), cDataExt = coluna(QStringLiteral("DT_LCTO_EXT")),
                  cHistorico = coluna(QStringLiteral("ID_HISTORICO")), cConta = coluna(QStringLiteral("CODIGO_CONTA_CONTABIL")),
                  cCusto = coluna(QStringLiteral("COD_CCUS")), cValor = coluna(QStringLiteral("VL_DC")),
                  cTipo = coluna(QStringLiteral("IND_DC")), cFilial = coluna(QStringLiteral("ID_FILIAL")),
                  cItem = coluna(QStringLiteral("ID_ITEM_LANCAMENTO")), cDataOrdem = coluna(QStringLiteral("DATA_ORDEM")),
                  cHistoricoItem = coluna(QStringLiteral("DESCR_HIST_ITEM"));
        // DT_LCTO left empty by the statement: the engine formats each date once, by the
        // date's first entry (a year has a few hundred dates and a million items).
        auto dataDoLancamento = consulta(QStringLiteral("I200_DATA"));
        QHash<QByteArray, QByteArray> datas;
        auto dataDe = [&](qint64 numero) -> QByteArrayView {
            if (!q.nulo(cData)) return q.bytes(cData);
            const QByteArrayView chave = q.bytes(cDataOrdem);
            auto achada = datas.constFind(chave.toByteArray());
            if (achada == datas.constEnd()) {
                dataDoLancamento->bindInteiro(QStringLiteral("NUM_LCTO"), numero);
                dataDoLancamento->abre();
                achada = datas.insert(chave.toByteArray(),
                                      dataDoLancamento->eof() ? QByteArray() : dataDoLancamento->texto(0).toUtf8());
            }
            return achada.value();
        };
        // The I250 fields in the order the layout assembles them; amounts in the general format.
        enum class CampoI250 { Reg, Conta, Custo, Valor, ValorTexto, Tipo, Vazio, Historico, Motivo };
        std::vector<CampoI250> camposI250;
        {
            const auto m = layout.camposMontados.find(QStringLiteral("I250"));
            const auto g = layout.montantes.find(QStringLiteral("I250"));
            const bool valorMontante = g != layout.montantes.end() && g->second.contains(QStringLiteral("VL_DC"));
            if (m != layout.camposMontados.end())
                for (const QString& c : m->second) {
                    if (c == QLatin1String("REG_I250")) camposI250.push_back(CampoI250::Reg);
                    else if (c == QLatin1String("COD_CTA")) camposI250.push_back(CampoI250::Conta);
                    else if (c == QLatin1String("COD_CCUS")) camposI250.push_back(CampoI250::Custo);
                    else if (c == QLatin1String("VL_DC"))
                        camposI250.push_back(valorMontante ? CampoI250::Valor : CampoI250::ValorTexto);
                    else if (c == QLatin1String("IND_DC")) camposI250.push_back(CampoI250::Tipo);
                    else if (c == QLatin1String("NUM_ARQ") || c == QLatin1String("COD_PART")) camposI250.push_back(CampoI250::Vazio);
                    else if (c == QLatin1String("COD_HIST_PAD")) camposI250.push_back(CampoI250::Historico);
                    else if (c == QLatin1String("HIST")) camposI250.push_back(CampoI250::Motivo);
                    else throw db::Erro(QStringLiteral("Campo \"%1\" não encontrado na consulta.").arg(c));
                }
        }
        Projecao i200 = projecao(QStringLiteral("I200"), 6);
        Projecao i250 = projecao(QStringLiteral("I250"), qsizetype(camposI250.size()));
        const QString nomeValor = QStringLiteral("VL_DC");
        // The fields go to the writer as the bytes read, without a text per value: the
        // entry's I200 fields and its I250 lines are kept in buffers reused from entry to
        // entry, as the I200 (with the entry's sum) is written before them, when the entry ends.
        const QByteArray branco = " ";
        const Historico semHistorico;
        FronteiraI200 fronteira;
        SomaI200 soma;
        std::string numeroEntrada, dataEntrada, indicadorEntrada, dataExtEntrada;
        QByteArray motivoEntrada = branco;
        qint64 numeroAtual = -1;
        const Historico* historico = &semHistorico;
        std::string pendentes;                  // the fields of the entry's I250 lines, one after another
        std::vector<std::size_t> fins;          // where each of those fields ends
        qint64 itensPendentes = 0;
        std::vector<QByteArrayView> valores;    // one line's fields, reused
        char textoValor[db::Montante::tamanhoGeral];
        auto guarda = [&](QByteArrayView v) {
            pendentes.append(v.data(), std::size_t(v.size()));
            fins.push_back(pendentes.size());
        };
        auto encerraEntrada = [&] {
            if (numeroAtual >= 0 && soma.escreve()) {
                const char* fimValor = db::Montante::deCentavos(soma.valor()).geral(textoValor);
                // VL_LCTO goes after DT_LCTO.
                const QByteArrayView i200Campos[] = {"I200", numeroEntrada, dataEntrada,
                                                     QByteArrayView(textoValor, fimValor - textoValor),
                                                     indicadorEntrada, dataExtEntrada};
                arq->escreveCamposUtf8(i200.aplica(i200Campos), SEP, 1);
                const std::size_t porLinha = camposI250.size();
                std::size_t inicio = 0;
                for (qint64 item = 0; item < itensPendentes; ++item) {
                    valores.clear();
                    for (std::size_t k = 0; k < porLinha; ++k) {
                        const std::size_t fim = fins[std::size_t(item) * porLinha + k];
                        valores.emplace_back(pendentes.data() + inicio, qsizetype(fim - inicio));
                        inicio = fim;
                    }
                    // A layout without I250 fields writes an empty line per item, as any record without fields.
                    if (porLinha == 0) arq->escreveCamposUtf8({}, SEP, 1);
                    else arq->escreveCamposUtf8(i250.aplica(valores), SEP, 1);
                }
            }
            pendentes.clear();
            fins.clear();
            itensPendentes = 0;
            soma.reinicia();
        };
        qint64 n = 0;
        qint64 ultimoHistorico = -1;
        while (q.proxima()) {
            const auto conta = contas.constFind(q.inteiro(cConta));
            const bool naChave = filiais.contains(q.inteiro(cFilial));
            const QByteArrayView ind = q.bytes(cIndicador);
            // I075: the period's items of the branch set (the late entries outside the period are
            // its statement's own), of any account unless the layout lists only the journal's.
            if (naChave && ind != "X") {
                if (!q.nulo(cHistorico) && (conta != contas.constEnd() || !layout.i075ContasDoDiario)) {
                    const qint64 h = q.inteiro(cHistorico);
                    if (h != ultimoHistorico) coleta.historicos.insert(h);
                    ultimoHistorico = h;
                }
                if (!q.nulo(cHistoricoItem)) coleta.porItem.guarda(q.inteiro(cItem), q.bytes(cHistoricoItem));
            }
            if (conta == contas.constEnd()) continue;
            const qint64 numero = q.inteiro(cNumero);
            // The entry's fields are the same on each of its items.
            if (fronteira.comeca(numero, ind)) {
                encerraEntrada();
                numeroAtual = numero;
                indicadorEntrada.assign(ind.data(), std::size_t(ind.size()));
                const QByteArrayView numeroLido = q.bytes(cNumero);
                numeroEntrada.assign(numeroLido.data(), std::size_t(numeroLido.size()));
                const QByteArrayView data = dataDe(numero);
                dataEntrada.assign(data.data(), std::size_t(data.size()));
                const QByteArrayView dataExt = q.bytes(cDataExt);
                dataExtEntrada.assign(dataExt.data(), std::size_t(dataExt.size()));
                const auto h = q.nulo(cHistorico) ? historicos.constEnd() : historicos.constFind(q.inteiro(cHistorico));
                historico = h == historicos.constEnd() ? &semHistorico : &h.value();
                const auto m = motivos.constFind(numero);
                motivoEntrada = m == motivos.constEnd() ? branco : m.value();
            }
            // Read only for an item of the branch set, as the amount of any other is never used.
            const db::Montante valor = naChave ? sped::Centavos(q, cValor, nomeValor) : db::Montante();
            const QByteArrayView tipo = q.bytes(cTipo);
            if (soma.adiciona(naChave, conta->paiOk, tipo == "D", valor.centavos())) {
                ++itensPendentes;
                for (const CampoI250 c : camposI250) switch (c) {
                    case CampoI250::Reg: guarda("I250"); break;
                    case CampoI250::Conta: guarda(conta->codigo); break;
                    case CampoI250::Custo: guarda(q.bytes(cCusto)); break;
                    case CampoI250::Valor: guarda(QByteArrayView(textoValor, valor.geral(textoValor) - textoValor)); break;
                    case CampoI250::ValorTexto: guarda(q.bytes(cValor)); break;
                    case CampoI250::Tipo: guarda(tipo); break;
                    case CampoI250::Vazio: guarda({}); break;
                    case CampoI250::Historico:
                        if (historico->porItem) {
                            const QByteArrayView itemLido = q.bytes(cItem);
                            pendentes += 'I';
                            guarda(itemLido);
                        } else {
                            guarda(historico->codigo);
                        }
                        break;
                    case CampoI250::Motivo: guarda(motivoEntrada); break;
                    }
            }
            if (naChave && conta->paiOk && ++n % 4096 == 0) progresso(QStringLiteral("I250"));
        }
        encerraEntrada();
        progresso(QStringLiteral("I250"));
    }

    // I075 in the place kept for it: the histories the stream gathered and the closing's late
    // entries outside the period (its statement), then the items whose history carries the
    // entry's number, the gathered ones merged with the statement's by item key.
    void escreveI075(ColetaI075& coleta)
    {
        LimpaClausulaIn(7);
        for (const qint64 h : std::as_const(coleta.historicos)) InsereClausulaIn(7, h);
        HistoricosPorItem& itens = coleta.porItem;
        itens.ordena();
        auto q = consulta(QStringLiteral("I075_FLUXO"));
        q->abre();
        // The layouts whose I075 has no item lines give no ORDEM.
        const int cOrdem = q->indice(QStringLiteral("ORDEM")), cNumero = q->indice(QStringLiteral("NUMERO"));
        Projecao i075 = projecao(QStringLiteral("I075"), 3);
        QByteArray codigo;
        std::size_t i = 0;
        auto escreveItem = [&] {
            codigo = 'I' + QByteArray::number(itens.item(i));
            const QByteArrayView campos[] = {"I075", codigo, itens.texto(i)};
            arq->escreveCamposUtf8(i075.aplica(campos), SEP, 1);
            ++i;
        };
        arq->abreTrecho();
        for (; !q->eof(); q->proximo()) {
            if (cOrdem >= 0 && cNumero >= 0 && q->inteiro(cOrdem) != 0)
                while (i < itens.quantidade() && itens.item(i) < q->inteiro(cNumero)) escreveItem();
            linha(*q, QStringLiteral("I075"));
        }
        while (i < itens.quantidade()) escreveItem();
        arq->fechaTrecho();
        progresso(QStringLiteral("I075"));
    }

    void escreveI300()
    {
        auto dias = consulta(QStringLiteral("I300"));
        auto i310 = consulta(QStringLiteral("I310"));
        for (dias->abre(); !dias->eof(); dias->proximo()) {
            linha(*dias, QStringLiteral("I300"));
            i310->bindData(QStringLiteral("DT_BCTE"), dias->data(QStringLiteral("DATA")));
            todas(*i310, QStringLiteral("I310"));
        }
    }

    void escreveI350()
    {
        auto q = consulta(QStringLiteral("I350"));
        auto i355 = consulta(QStringLiteral("I355"));
        for (q->abre(); !q->eof(); q->proximo()) {
            linha(*q, QStringLiteral("I350"));
            const QDate data = q->data(QStringLiteral("DATA_BASE"));
            i355->bindData(QStringLiteral("DATA_ENCERRAMENTO"), data);
            i355->abre();
            // I350 is required at the closing date, and each I350 needs at least one I355.
            if (i355->eof())
                throw db::Erro(GeradorEcd::tr(
                                   "O encerramento de %1 não tem conta de resultado analítica ativa "
                                                      "para o registro I355. Verifique o plano de contas.")
                                   .arg(data.toString(QStringLiteral("dd/MM/yyyy"))));
            for (; !i355->eof(); i355->proximo()) linha(*i355, QStringLiteral("I355"));
        }
        progresso(QStringLiteral("I355"));
    }

    void escreveI500()
    {
        campos({QStringLiteral("I500"), QStringLiteral("6")});
        for (const QStringList& l : LinhasI510(layout.colunasI510)) campos(l);
        qsizetype tamanhoContraPartida = 0;
        for (const ColunaI510& c : layout.colunasI510)
            if (c.nome == QLatin1String("CONTRA_PARTIDA")) tamanhoContraPartida = c.tamanho.toInt();
        auto contas = consulta(QStringLiteral("CONTAS_RAZAO"));
        auto i550 = consulta(QStringLiteral("I550"), true);
        auto i555 = consulta(QStringLiteral("I555"));
        auto saldo = consulta(QStringLiteral("SALDO_ANTERIOR_RAZAO"));
        for (contas->abre(); !contas->eof(); contas->proximo()) {
            const qint64 conta = contas->inteiro(QStringLiteral("CODIGO_CONTA_CONTABIL"));
            i550->bindInteiro(QStringLiteral("CODIGO_CONTA_CONTABIL"), conta);
            for (i550->abre(); !i550->eof(); i550->proximo()) {
                QStringList c = camposDaLinha(*i550, QStringLiteral("I550"));
                const int i = i550->indice(QStringLiteral("CONTRA_PARTIDA"));
                c[i] = ListaAteTamanho(c[i], tamanhoContraPartida);
                campos(c);
            }
            progresso(QStringLiteral("I550"));
            i555->bindInteiro(QStringLiteral("CODIGO_CONTA_CONTABIL"), conta);
            i555->abre();
            saldo->bindInteiro(QStringLiteral("CONTA"), contas->inteiro(QStringLiteral("CONTA")));
            saldo->bindData(QStringLiteral("DATA_SALDO"), e.dataFinal.addDays(1));
            saldo->abre();
            campos(LinhaI555(centavos(*i555, QStringLiteral("TOTAL_DEBITO_CONTA")),
                             centavos(*i555, QStringLiteral("TOTAL_CREDITO_CONTA")), centavos(*saldo, QStringLiteral("SALDO"))));
        }
    }

    // ---- block J
    void blocoJ()
    {
        abreBloco(QStringLiteral("J001"));
        escreveDemonstracoes();
        if (layout.escreve(QStringLiteral("J801"))) escreveJ801();
        {
            auto q = consulta(QStringLiteral("J900"));
            for (q->abre(); !q->eof(); q->proximo()) {
                linha(*q, QStringLiteral("J900"));
                linhaJ900 = bloco('0') + bloco('I') + bloco('J') + quebrasJ801;
            }
        }
        todas(*consulta(QStringLiteral("J930")), QStringLiteral("J930"));
        if (layout.escreve(QStringLiteral("J932"))) todas(*consulta(QStringLiteral("J932")), QStringLiteral("J932"));
        arq->encerraBloco();
        campos({QStringLiteral("J990"), QString::number(bloco('J') + 1)});
        progresso(QStringLiteral("J990"));
    }

    void escreveDemonstracoes()
    {
        // J005 is read whole first: each of its lines drives J100 and J150 queries.
        struct LinhaJ005 { QStringList campos; QDate inicio, fim, encerramento; bool anterior; };
        std::vector<LinhaJ005> linhas;
        {
            auto q = consultaJ005();
            for (q->abre(); !q->eof(); q->proximo())
                linhas.push_back({camposAteFim(*q), q->data(QStringLiteral("DATA_INICIAL")), q->data(QStringLiteral("DATA_FINAL")),
                                  q->data(QStringLiteral("DATA_ENCERRAMENTO")), q->inteiro(QStringLiteral("PERIODO_ANTERIOR")) != 0});
        }
        AnterioresJ150 anteriores;
        auto j100 = consulta(QStringLiteral("J100"));
        int periodo = 1;
        for (const LinhaJ005& l : linhas) {
            if (!l.anterior) {
                campos(l.campos);
                j100->bindData(QStringLiteral("DATA_INICIAL"), l.inicio);
                j100->bindData(QStringLiteral("DATA_FINAL"), l.fim);
                todas(*j100, QStringLiteral("J100"));
                progresso(QStringLiteral("J100"));
            }
            if (layout.j150DoEncerramento) {
                if (!l.anterior) {
                    auto q = consulta(QStringLiteral("J150"));
                    q->bindData(QStringLiteral("DATA_FINAL"), l.fim);
                    q->bindData(QStringLiteral("DATA_ENCERRAMENTO"), l.encerramento);
                    todas(*q, QStringLiteral("J150"));
                    progresso(QStringLiteral("J150"));
                }
            } else
                escreveJ150(l.encerramento, periodo, linhas.size(), !l.anterior, anteriores);
            ++periodo;
        }
    }

    void escreveJ150(const QDate& encerramento, int periodo, std::size_t qtdeJ005, bool escreve, AnterioresJ150& anteriores)
    {
        std::vector<ContaJ150> contas;
        {
            auto q = consulta(QStringLiteral("J150"));
            q->bindData(QStringLiteral("DATA_ENCERRAMENTO"), encerramento);
            for (q->abre(); !q->eof(); q->proximo())
                contas.push_back({.codAgl = txt(*q, QStringLiteral("COD_AGL")),
                                  .descricao = txt(*q, QStringLiteral("DESCR_COD_AGL")),
                                  .codAglSup = txt(*q, QStringLiteral("COD_AGL_SUP")),
                                  .indCodAgl = txt(*q, QStringLiteral("IND_COD_AGL")),
                                  .indGrpDre = txt(*q, QStringLiteral("IND_GRP_DRE")),
                                  .saldo = centavos(*q, QStringLiteral("SALDO")),
                                  .saldoInicial = centavos(*q, QStringLiteral("SALDO_INICIAL")),
                                  .nivel = q->inteiro(QStringLiteral("NIVEL_AGL"))});
        }
        auto g = consulta(QStringLiteral("J150_GRUPOS"));
        g->abre();
        const qint64 grupos = layout.j150UmGrupo ? 1 : g->inteiro(QStringLiteral("GRUPOS"));
        const auto linhas = LinhasJ150(contas, grupos, txt(*g, QStringLiteral("CONTA_RESULTADO")),
                                       periodo, qtdeJ005, layout.formaJ150, anteriores);
        if (!escreve) return;
        for (const QStringList& l : linhas)
            campos(projeta(QStringLiteral("J150"), l, [&l](const QString& nome) -> std::optional<QString> {
                if (nome != QLatin1String("IND_VL")) return std::nullopt;
                return IndicadorValorJ150(l.value(3), l.value(10));
            }));
        progresso(QStringLiteral("J150"));
    }

    void escreveJ801()
    {
        auto q = consulta(QStringLiteral("J801"));
        q->abre();
        if (q->eof()) return;
        // The document goes whole into one field: its text comes from the stored bytes.
        const QString documento = textoDocumento(q->blob(QStringLiteral("ECD_ARQUIVO_RTF")));
        quebrasJ801 = documento.count(QStringLiteral("\r\n"));
        const QString nome =
            QFileInfo(txt(*q, QStringLiteral("ECD_NOME_ARQUIVO_RTF")).replace(u'\\', u'/')).fileName();
        arq->escreveCampos(projeta(QStringLiteral("J801"),
                                   {txt(*q, QStringLiteral("REG")), txt(*q, QStringLiteral("TIPO_DOC")), nome,
                                    txt(*q, QStringLiteral("CODIGO_MOTIVO_SUBSTITUICAO")), QString(), documento,
                                    QStringLiteral("J801FIM")}),
                           SEP, 1, sped::EscritorSped::Conteudo::DocumentoIntegral);
    }

    // ---- block K
    void blocoK()
    {
        abreBloco(QStringLiteral("K001"));
        auto k030 = consulta(QStringLiteral("K030"));
        k030->abre();
        if (!k030->eof()) {
            linha(*k030, QStringLiteral("K030"));
            auto k100 = consulta(QStringLiteral("K100"));
            for (k100->abre(); !k100->eof(); k100->proximo()) campos(montaCampos(*k100, QStringLiteral("K100")));
            auto k200 = consulta(QStringLiteral("K200"), true);
            auto k210 = consulta(QStringLiteral("K210"));
            for (k200->abre(); !k200->eof(); k200->proximo()) {
                linha(*k200, QStringLiteral("K200"));
                k210->bindInteiro(QStringLiteral("CODIGO_CONTA_CONTABIL"), k200->inteiro(QStringLiteral("CODIGO_CONTA_CONTABIL")));
                todas(*k210, QStringLiteral("K210"));
            }
        }
        escreveK300();
        arq->encerraBloco();
        campos({QStringLiteral("K990"), QString::number(bloco('K') + 1)});
    }

    void escreveK300()
    {
        auto q = consulta(QStringLiteral("K300"), true);
        auto k310 = consulta(QStringLiteral("K310"));
        auto k315 = consulta(QStringLiteral("K315"));
        for (q->abre(); !q->eof(); q->proximo()) {
            const auto k300 = LinhaK300(txt(*q, QStringLiteral("COD_CTA")), centavos(*q, QStringLiteral("AGREGADO")),
                                        centavos(*q, QStringLiteral("ELIMINADO")), q->inteiro(QStringLiteral("CONTRA_PARTIDA")) != 0);
            if (!k300) continue;
            campos(*k300);
            const qint64 conta = q->inteiro(QStringLiteral("CODIGO_CONTA_CONTABIL"));
            k310->bindInteiro(QStringLiteral("CODIGO_CONTA_CONTABIL"), conta);
            k315->bindInteiro(QStringLiteral("CODIGO_CONTA_CONTABIL"), conta);
            for (k310->abre(); !k310->eof(); k310->proximo()) {
                campos(montaCampos(*k310, QStringLiteral("K310")));
                for (k315->abre(); !k315->eof(); k315->proximo()) campos(montaCampos(*k315, QStringLiteral("K315")));
            }
            progresso(QStringLiteral("K315"));
        }
    }

    // ---- block 9
    void bloco9()
    {
        abreBloco(QStringLiteral("9001"));
        for (const QStringList& l : LinhasBloco9(layout.registros9900, arq->registros(), arq->linhas(), layout.marcador9900)) {
            if (l.value(0) == QLatin1String("9990")) arq->encerraBloco();
            campos(l);
        }
    }
};

std::function<void(const QString&)> GeradorEcd::aposEtapa;

GeradorEcd::GeradorEcd(const LayoutEcd& layout, ui::Interacao& interacao) : layout_(layout), interacao_(interacao) {}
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
        // 0. a target that must never be written: refused before anything is
        if (!e.caminho.isEmpty()) {
            try {
                sped::VerificaDestino(ArquivoAlvo(e));
            } catch (const db::Erro& erro) {
                interacao_.erro(erro.mensagem());
                interacao_.foca(CAMPO_CAMINHO);
                throw Recusa{};
            }
        }
        // 1. head office of the company, 2. period guard, 3. branch selection
        const qint64 matriz = EmpresaMatriz(double(e.codigoEmpresa));
        const QDate limite(2014, 1, 1);
        if (layout_.guardaPeriodo == LayoutEcd::GuardaPeriodo::Antes2014Recusado && ((e.dataFinal.isValid() && e.dataFinal < limite) ||
                                      (e.dataInicial.isValid() && e.dataInicial < limite))) {
            interacao_.aviso(QStringLiteral("Período não permitido nesta versão. Para datas até 31/12/2013 utilizar a "
                                            "versão anterior específica para o período!"));
            throw Recusa{};
        }
        // The branch set is this run's list, rebuilt every time: a set left by an earlier run may be another
        // company's, and an empty one would give a book without entries.
        LimpaClausulaIn(3);
        if (e.filiais.join(QString()).trimmed().isEmpty()) {
            interacao_.erro(GeradorEcd::tr("É necessário informar ao menos uma Filial (0 é a Matriz)!"));
            interacao_.foca(CAMPO_FILIAIS);
            throw Recusa{};
        }
        {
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
                    interacao_.erro(GeradorEcd::tr("Filial (%1) não cadastrada para empresa informada!").arg(linha));
                    interacao_.foca(CAMPO_FILIAIS);
                    throw Recusa{};
                }
                InsereClausulaIn(3, q->inteiro(QStringLiteral("ID_FILIAL")));
            }
        }
        // 4. branches of the consolidated companies
        if (layout_.escreve(QStringLiteral("K001"))) {
            LimpaClausulaIn(4);
            db::Query c(QStringLiteral("SELECT ESCRITURACAO_CONSOLIDADA FROM KELMA_FIS.APURACAO_CONTABIL"
                                       " WHERE ID_APURACAO_CONTABIL = :ID"));
            c.bindInteiro(QStringLiteral("ID"), e.idApuracao);
            c.abre();
            const QString consolidada = QStringLiteral("ESCRITURACAO_CONSOLIDADA");
            if (!c.eof() && !c.nulo(consolidada) && c.inteiro(consolidada) == 1)
                InsereClausulaInDe(4, QStringLiteral("NUMERO"),
                                   QStringLiteral("SELECT Q.ID_FILIAL AS VALOR FROM (%1) Q").arg(x.sql(QStringLiteral("CONSOLIDADAS"))),
                                   [&](db::Query& q) { x.liga(q); });
        }
        // 6. checks
        auto recusa = [&](const QString& texto, const QString& campo) {
            interacao_.erro(texto);
            interacao_.foca(campo);
            throw Recusa{};
        };
        if (!e.dataInicial.isValid()) recusa(GeradorEcd::tr("É necessário informar a Data Inicial!"), CAMPO_DATA_INICIAL);
        if (!e.dataFinal.isValid()) recusa(GeradorEcd::tr("É necessário informar a Data Final!"), CAMPO_DATA_FINAL);
        if (e.dataInicial > e.dataFinal)
            recusa(GeradorEcd::tr("A Data Final deverá ser maior que a Data Inicial!"), CAMPO_DATA_INICIAL);
        if (e.ordem.isEmpty()) recusa(GeradorEcd::tr("É necessário preencher o campo Ordem!"), CAMPO_ORDEM);
        if (e.caminho.isEmpty())
            recusa(GeradorEcd::tr("É necessário informar o Caminho onde o Arquivo será gerado!"), CAMPO_CAMINHO);
        // An SCP's own book is known by the SCP's code; without it the file names no SCP.
        if (e.tipoEcd == 2 && e.codigoScp.trimmed().isEmpty())
            recusa(GeradorEcd::tr("É necessário informar o Código SCP para a ECD da SCP!"), CAMPO_CODIGO_SCP);
    } catch (const Recusa&) {
        return r;
    }

    // 7. the accountant of the fiscal years of the period, for the hash of I012
    QString contador;
    {
        auto q = x.consulta(QStringLiteral("CONTADOR"));
        q->abre();
        if (!q->eof()) contador = txt(*q, QStringLiteral("CONTADOR_NOME"));
    }
    if (contador.trimmed().isEmpty() && layout_.exigeContador != LayoutEcd::ExigeContador::Nunca) {
        db::Query f(QStringLiteral("SELECT FORMA_ESCRITURACAO_SPED FROM KELMA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
        f.bindInteiro(QStringLiteral("CODIGO_EMPRESA"), e.codigoEmpresa);
        f.abre();
        if (ContadorExigido(layout_.exigeContador, f.eof() || f.nulo(0) ? QString() : f.texto(0))) {
            interacao_.erro(MensagemSemContador(layout_.exigeContador, e.codigoEmpresa));
            return r;
        }
    }

    r.nomes = NomesArquivo(ArquivoAlvo(e));
    try {
        interacao_.mostraMensagem(true, QStringLiteral("ECD"));
        // The book's order number: a whole number from 1 ("nan", "1e3", "-1" or "1,5" are no order).
        const QString textoOrdem = e.ordem.trimmed();
        bool numero = !textoOrdem.isEmpty() && std::all_of(textoOrdem.begin(), textoOrdem.end(),
                                                           [](QChar c) { return c >= u'0' && c <= u'9'; });
        const qint64 ordem = numero ? textoOrdem.toLongLong(&numero) : 0;
        if (!numero) throw db::Erro(GeradorEcd::tr("'%1' não é um valor numérico válido.").arg(e.ordem));
        if (ordem < 1) throw db::Erro(GeradorEcd::tr("O número de ordem do livro deve ser um número inteiro maior que zero."));
        x.numOrd = QString::number(ordem);
        x.arq = std::make_unique<sped::EscritorSped>(r.nomes.trabalho, sped::EscritorSped::Criacao::Novo);
        r.nomes.trabalho = x.arq->caminho();
        x.arq->defineAparaValores(false);
        x.arq->defineCampos(&layout_.tamanhos);
        x.bloco0();
        x.blocoIAbertura(contador);
        x.blocoISaldos();
        x.blocoJ();
        if (layout_.escreve(QStringLiteral("K001")) && x.consolidada) x.blocoK();
        x.bloco9();
        interacao_.mostraMensagem(false, QString());
        x.arq->fecha();
    } catch (const std::exception& erro) {
        interacao_.mostraMensagem(false, QString());
        const auto* comMensagem = dynamic_cast<const db::Erro*>(&erro);
        const QString causa = comMensagem ? comMensagem->mensagem() : QString::fromLocal8Bit(erro.what());
        if (layout_.erroSemCabecalho) throw db::Erro(causa);
        throw ErroGeracaoEcd(causa);
    }

    r.totalLinhas = x.arq->linhas();
    r.linhasPorBloco = x.arq->blocos();
    r.linhasPorRegistro = x.arq->registros();
    r.gerado = true;
    Totalizadores t{.total = r.totalLinhas, .linhaI030 = x.linhaI030, .linhaJ900 = x.linhaJ900,
                    .linhaI990 = x.linhaI990, .blocoI = x.bloco('I'), .linhas9900 = std::nullopt};
    if (layout_.marcador9900) t.linhas9900 = x.arq->linhasRegistro(QStringLiteral("9900"));
    try {
        SubstituiTotalizadores(r.nomes, t, layout_.segundaPassagem, x.arq->trecho());
        r.totalizadoresSubstituidos = true;
        // The work file is gone by now: the notice names the file the person gets.
        r.avisoSubstituicoes = x.arq->avisoSubstituicoes(r.nomes.final);
        if (!r.avisoSubstituicoes.isEmpty()) interacao_.aviso(r.avisoSubstituicoes);
        sped::anunciaArquivoGerado(interacao_, r.nomes.final, TextoConcluido());
    } catch (const std::exception& falha) {
        // The work file stays for a person to finish (it holds the replaced characters
        // too): the message names it and says why the pass failed.
        r.avisoSubstituicoes = x.arq->avisoSubstituicoes(r.nomes.trabalho);
        if (!r.avisoSubstituicoes.isEmpty()) interacao_.aviso(r.avisoSubstituicoes);
        const auto* comMensagem = dynamic_cast<const db::Erro*>(&falha);
        QString causa = comMensagem ? comMensagem->mensagem() : QString::fromLocal8Bit(falha.what());
        // The lines kept apart (I075) go into the work file, so that it holds the whole book.
        try {
            sped::InsereNoArquivo(r.nomes.trabalho, x.arq->trecho());
        } catch (const db::Erro& insercao) {
            causa += u' ' + insercao.mensagem();
        }
        const QString total = QString::number(t.total);
        const QStringList partes{
            GeradorEcd::tr("Erro ao Substituir totalizadores do arquivo, devido ao tamanho do mesmo. "),
            GeradorEcd::tr("Substitua manualmente as palavras \"%1\"  por %2").arg(QStringLiteral("QTD_LIN_I030"), total),
            GeradorEcd::tr(", \"%1\" por %2").arg(QStringLiteral("QTD_LIN_J900"), total),
            GeradorEcd::tr(", \"%1\" por %2").arg(QStringLiteral("QTD_LIN_I990"), QString::number(t.blocoI)),
            GeradorEcd::tr(", \"%1\" por %2")
                .arg(QStringLiteral("QTD_LIN_9900"), QString::number(x.arq->linhasRegistro(QStringLiteral("9900")))),
            GeradorEcd::tr("no arquivo \"%1\". Causa: %2").arg(r.nomes.trabalho, causa)};
        interacao_.informacao(partes.join(u'\r'));
    }
    return r;
}

} // namespace ecd
