#include "ecf/GeradorEcf.h"

#include "ecf/ConsultasEcf.h"
#include "ecf/OrdemCodigo.h"
#include "ecf/PeriodosEcf.h"
#include "sped/ApuracaoFechada.h"
#include "sped/EscritorSped.h"
#include "platform/suite/RotinasBanco.h"
#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/Montante.h"
#include "platform/db/Query.h"
#include "platform/ui/Interacao.h"
#include "platform/suite/Descendentes.h"
#include "sped/ExpansorSql.h"
#include "sped/Valores.h"
#include "sped/VerificacaoGerado.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace ecf {

namespace {

const QString SEPARADOR = QStringLiteral("|");

using sped::ddmmyyyy;

// Field counts of block M, whose queries carry no end marker.
int camposBlocoM(const QString& reg)
{
    static const QHash<QString, int> campos{{QStringLiteral("M010"), 10},
                                            {QStringLiteral("M030"), 4}, {QStringLiteral("M300"), 7},
                                            {QStringLiteral("M305"), 4}, {QStringLiteral("M310"), 5},
                                            {QStringLiteral("M312"), 2}, {QStringLiteral("M350"), 7},
                                            {QStringLiteral("M355"), 4}, {QStringLiteral("M360"), 5},
                                            {QStringLiteral("M362"), 2}};
    return campos.value(reg, 0);
}

// An M300/M350 entry as read, kept only for the period's ordering.
struct Entrada {
    QStringList campos;
    OrdemCodigo ordem;
    qint64 id = 0;
    int relacao = 4;
};

// The state of one run: the work file with its counters, the closing's
// parameters and the record queries, prepared once and rebound per use.
class Execucao {
public:
    Execucao(const LayoutEcf& layout, ui::Interacao& avisos, qint64 idApuracao, qint64 empresa, const QString& versao,
             const QString& arquivo)
        : layout_(layout), avisos_(avisos), id_(idApuracao), empresa_(empresa), versao_(versao),
          escritor_(GeradorEcf::caminhoTrabalho(arquivo), sped::EscritorSped::Criacao::Novo)
    {
        escritor_.defineCampos(&layout_.tamanhos);
    }
    Execucao(const Execucao&) = delete;
    Execucao& operator=(const Execucao&) = delete;

    // The run leaves nothing behind on the connection: its statements are
    // finalized before its scratch table goes (SQLite refuses to drop a table
    // while any statement of the connection is still reading).
    ~Execucao()
    {
        consultas_.clear();
        try {
            db::executaSql(QStringLiteral("DROP TABLE IF EXISTS ECF_RESULTADO_DIA"));
        } catch (...) {
            // Not dropped now, dropped by the next run before it reads anything.
        }
    }

    // The run's scratch table, made before the reading starts: the reading transaction
    // may fill it but create nothing. One left by a run that could not drop it goes first.
    void criaTabelaDeTrabalho()
    {
        db::executaSql(QStringLiteral("DROP TABLE IF EXISTS ECF_RESULTADO_DIA"));
        const db::Dialect& d = db::conexao().dialeto();
        const QString codigo = QStringLiteral("VARCHAR(60)") + d.colacaoBinaria();
        db::executaSql(QStringLiteral("CREATE TEMP TABLE ECF_RESULTADO_DIA (CODIGO_CONTA_CONTABIL %1, CLASSIFICACAO %2,"
                                      " CONTA_REFERENCIAL %2, DATA_INICIO_VALIDADE %3, DATA_FIM_VALIDADE %3, ANO_FIM %1,"
                                      " ATIVA %1, DATA %3, ENCERRAMENTO %1, DEBITO %4, CREDITO %4)")
                           .arg(d.tipoInteiro(), codigo, d.tipoData(), d.tipoMontante()));
        db::executaSql(QStringLiteral("CREATE INDEX %1ECF_RESULTADO_DIA_CONTA ON ECF_RESULTADO_DIA (CODIGO_CONTA_CONTABIL, DATA)")
                           .arg(d.sqlite() ? QStringLiteral("temp.") : QString()));
    }

    void executa()
    {
        leFechamento();
        montaFiliais();
        montaResultadoDia();
        etapa(QStringLiteral("Bloco 0"));
        bloco0();
        etapa(QStringLiteral("Bloco J"));
        blocoJ();
        etapa(QStringLiteral("Bloco K"));
        blocoK();
        etapa(QStringLiteral("Bloco L"));
        blocoL();
        etapa(QStringLiteral("Bloco M"));
        if (layout_.blocoM == LayoutEcf::BlocoM::LalurLacs) GeraLalurLacs();
        else if (layout_.blocoM == LayoutEcf::BlocoM::Lalur && param_.lucroRealOuEstimado()) GeraLalurLacs();
        conferePeriodosDosLivros();
        etapa(QStringLiteral("Blocos V, W, Y e 9"));
        blocoV();
        blocoW();
        blocoY();
        bloco9();
    }

    sped::EscritorSped& escritor() { return escritor_; }
    // The ledger values the file could not hold, for the person; empty when none.
    const QString& avisoLivros() const { return avisoLivros_; }

private:
    void etapa(const QString& nome) { avisos_.etapa(nome, escritor_.linhas()); }

    db::Query& consulta(const QString& nome)
    {
        auto it = consultas_.find(nome);
        if (it != consultas_.end()) return *it->second;
        const sped::Fragmentos descendentes{
            {QStringLiteral("DESC"), [this](const QStringList& a, const db::Dialect&) {
                 return suite::Descendente(a.value(0), a.value(1), elos_);
             }}};
        const QString sql =
            sped::ExpandeSql(layout_.consulta(nome, consultaBaseEcf(nome)), db::conexao().dialeto(), descendentes);
        if (sql.isEmpty()) throw db::Erro(QStringLiteral("Registro %1 do ECF sem consulta definida.").arg(nome));
        auto q = std::make_unique<db::Query>(sql);
        db::Query& ref = *q;
        consultas_.emplace(nome, std::move(q));
        return ref;
    }

    // The query of a record bound to the usual parameters it names.
    db::Query& abre(const QString& nome, const QDate& inicio = {}, const QDate& fim = {})
    {
        db::Query& q = consulta(nome);
        if (q.temParametro(QStringLiteral("ID_APURACAO_CONTABIL"))) q.bindInteiro(QStringLiteral("ID_APURACAO_CONTABIL"), id_);
        if (q.temParametro(QStringLiteral("CODIGO_EMPRESA"))) q.bindInteiro(QStringLiteral("CODIGO_EMPRESA"), empresa_);
        if (q.temParametro(QStringLiteral("DATA_INICIAL"))) q.bindData(QStringLiteral("DATA_INICIAL"), inicio);
        if (q.temParametro(QStringLiteral("DATA_FINAL"))) q.bindData(QStringLiteral("DATA_FINAL"), fim);
        return q;
    }

    void executaConsulta(db::Query& q, bool fluxo = false)
    {
        q.emFluxo(fluxo);
        q.abre();
    }

    void defineMontantes(const QString& reg)
    {
        if (reg == montantesDe_) return;
        const auto it = layout_.montantes.find(reg);
        escritor_.defineColunasMontante(it != layout_.montantes.end() ? it->second : QStringList());
        montantesDe_ = reg;
    }

    // One line of the current row: up to the end marker, or the first fields of block M.
    void escreveLinha(db::Query& q, const QString& reg)
    {
        defineMontantes(reg);
        sped::EscreveLinhaSped(q, camposBlocoM(reg), SEPARADOR, escritor_, 1);
    }

    void escreveTodas(db::Query& q, const QString& reg)
    {
        for (; !q.eof(); q.proximo()) escreveLinha(q, reg);
    }

    void escreve(std::initializer_list<QStringView> campos) { escritor_.escreveCampos(campos, SEPARADOR, 1); }

    // The opening record of a block; the writer settles its IND_DAD when the block closes.
    void abreBloco(const QString& reg) { escritor_.abreBloco(reg, SEPARADOR, 1); }

    void encerraBloco(QChar bloco)
    {
        escritor_.encerraBloco();
        const QString reg = QString(bloco) + QStringLiteral("990");
        escreve({reg, QString::number(escritor_.linhasBloco(bloco) + 1)});
    }

    void leFechamento()
    {
        db::Query existe(QStringLiteral("SELECT CODIGO_EMPRESA FROM KELMA_FIS.APURACAO_CONTABIL WHERE ID_APURACAO_CONTABIL = :ID"));
        existe.bindInteiro(QStringLiteral("ID"), id_);
        existe.abre();
        if (existe.eof()) throw db::Erro(GeradorEcf::tr("A apuração contábil %1 não foi encontrada.").arg(id_));

        db::Query& q = abre(QStringLiteral("0000"));
        q.bindTexto(QStringLiteral("VERSAO"), versao_);
        executaConsulta(q);
        // Without the company's address (CEP and city) there is no 0000 line and the
        // file would be refused; say so instead of writing it.
        if (q.eof())
            throw db::Erro(QStringLiteral("Não foi possível gerar o arquivo do SPED ECF: o CEP da empresa da apuração "
                                          "não está cadastrado com a sua cidade."));
        param_.dataInicial = q.data(QStringLiteral("DATA_INICIAL"));
        param_.dataFinal = q.data(QStringLiteral("DATA_FINAL"));
        param_.formaApuracao = q.texto(QStringLiteral("ECF_FORMA_APURACAO")).trimmed();
        if (!q.nulo(QStringLiteral("ECF_FORMA_TRIBUTACAO")))
            param_.formaTributacao = int(q.inteiro(QStringLiteral("ECF_FORMA_TRIBUTACAO")));
        param_.mesBalRed = q.texto(QStringLiteral("ECF_MES_BAL_RED")).trimmed();
        param_.formaTribPer = q.texto(QStringLiteral("ECF_FORMA_TRIB_PER")).trimmed();
        param_.tipEscPre = q.texto(QStringLiteral("ECF_TIP_ESC_PRE")).trimmed();
        param_.justificativa = q.texto(QStringLiteral("JUSTITICATIVA_K915_K935"));
        mesBalRedFechamento_ = q.texto(QStringLiteral("MES_BAL_RED_FECHAMENTO")).trimmed();
        if (!param_.dataInicial.isValid() || !param_.dataFinal.isValid())
            throw db::Erro(GeradorEcf::tr("A apuração contábil %1 não tem o período completo (data inicial e final).").arg(id_));
    }

    // Key 3 of KELMA.CLAUSULA_IN: the branches of the company and 0, the head office.
    void montaFiliais()
    {
        suite::LimpaClausulaIn(3);
        db::Query& filiais = abre(QStringLiteral("FILIAL"));
        executaConsulta(filiais);
        std::vector<qint64> ids;
        for (; !filiais.eof(); filiais.proximo()) ids.push_back(filiais.inteiro(0));
        for (qint64 f : ids) suite::InsereClausulaIn(3, f);
    }

    void montaResultadoDia()
    {
        // Every period of blocks K and L lies between the first of January of the
        // first year and the closing's end.
        const QDate inicio = std::min(param_.dataInicial, QDate(param_.dataInicial.year(), 1, 1));
        db::Query& q = abre(QStringLiteral("RESULTADO_DIA"), inicio, param_.dataFinal);
        q.executa();
    }

    // ---- Block 0 ----
    void bloco0()
    {
        db::Query& q0000 = consulta(QStringLiteral("0000"));
        escreveTodas(q0000, QStringLiteral("0000"));
        abreBloco(QStringLiteral("0001"));

        db::Query& q0010 = abre(QStringLiteral("0010"));
        q0010.bindTexto(QStringLiteral("ECF_FORMA_TRIB_PER"),
                        formaTribPerTrimestres(param_, param_.formaTribPer, layout_.caracteres0010));
        q0010.bindTexto(QStringLiteral("ECF_MES_BAL_RED"),
                        mesBalRedMeses(param_, mesBalRedFechamento_, layout_.caracteres0010));
        executaConsulta(q0010);
        escreveTodas(q0010, QStringLiteral("0010"));

        for (const char* reg : {"0020", "0021", "0030", "0035", "0930"}) {
            const QString r = QString::fromLatin1(reg);
            if (!layout_.escreve(r)) continue;
            db::Query& q = abre(r);
            executaConsulta(q);
            escreveTodas(q, r);
        }
        encerraBloco(u'0');
    }

    // ---- Block J ----
    void blocoJ()
    {
        const bool escrituracao = param_.escrituracao();
        db::Query& j050 = abre(QStringLiteral("J050"), param_.dataInicial, param_.dataFinal);
        bool vazio = true;
        if (escrituracao) {
            executaConsulta(j050, true);
            vazio = j050.eof();
        }
        abreBloco(QStringLiteral("J001"));
        if (!vazio) {
            db::Query& j051 = abre(QStringLiteral("J051"), param_.dataInicial, param_.dataFinal);
            const int indCta = j050.indice(QStringLiteral("IND_CTA"));
            const int idRef = j050.indice(QStringLiteral("ID_PLANO_CONTAS_REFERENCIAL"));
            for (; !j050.eof(); j050.proximo()) {
                escreveLinha(j050, QStringLiteral("J050"));
                if (j050.texto(indCta) != QStringLiteral("A") || j050.nulo(idRef)) continue;
                j051.bindInteiro(QStringLiteral("ID_PLANO_CONTAS_REFERENCIAL"), j050.inteiro(idRef));
                executaConsulta(j051);
                escreveTodas(j051, QStringLiteral("J051"));
            }
        }
        if (escrituracao) {
            db::Query& j100 = abre(QStringLiteral("J100"), param_.dataInicial, param_.dataFinal);
            j100.bindData(QStringLiteral("FIM_PRIMEIRO_ANO"), QDate(param_.dataInicial.year(), 12, 31));
            executaConsulta(j100);
            escreveTodas(j100, QStringLiteral("J100"));
        }
        encerraBloco(u'J');
    }

    // ---- Block K ----
    void blocoK()
    {
        abreBloco(QStringLiteral("K001"));
        const std::vector<PeriodoEcf> periodos = periodosKL(QStringLiteral("K030"));
        for (const PeriodoEcf& p : periodos) {
            db::Query& enc = abre(QStringLiteral("ENCERRAMENTO"), p.inicio, p.fim);
            executaConsulta(enc);
            const QDate encerramento = enc.eof() ? QDate() : enc.data(QStringLiteral("DATA_FINAL"));

            escreve({QStringLiteral("K030"), ddmmyyyy(p.inicio), ddmmyyyy(p.fim), p.perApur});

            db::Query& k155 = abre(QStringLiteral("K155"), p.inicio, p.fim);
            db::Query& k156 = abre(QStringLiteral("K156"), p.inicio, p.fim);
            executaConsulta(k155, true);
            const int conta155 = k155.indice(QStringLiteral("CODIGO_CONTA_CONTABIL"));
            for (; !k155.eof(); k155.proximo()) {
                escreveLinha(k155, QStringLiteral("K155"));
                if (!layout_.escreve(QStringLiteral("K156"))) continue;
                k156.bindInteiro(QStringLiteral("CODIGO_CONTA_CONTABIL"), k155.inteiro(conta155));
                executaConsulta(k156);
                escreveTodas(k156, QStringLiteral("K156"));
            }

            db::Query& k355 = abreResultado(QStringLiteral("K355"), p);
            db::Query& k356 = abre(QStringLiteral("K356"), p.inicio, p.fim);
            executaConsulta(k355, true);
            const int conta355 = k355.indice(QStringLiteral("CODIGO_CONTA_CONTABIL"));
            const int debito = k355.indice(QStringLiteral("DEBITO"));
            const int credito = k355.indice(QStringLiteral("CREDITO"));
            for (; !k355.eof(); k355.proximo()) {
                escreveLinha(k355, QStringLiteral("K355"));
                if (!encerramento.isValid() || !layout_.escreve(QStringLiteral("K356"))) continue;
                k356.bindInteiro(QStringLiteral("CODIGO_CONTA_CONTABIL"), k355.inteiro(conta355));
                k356.bindData(QStringLiteral("DATA_ENCERRAMENTO"), encerramento);
                if (k356.temParametro(QStringLiteral("MOVIMENTO")))
                    k356.bindMontante(QStringLiteral("MOVIMENTO"),
                                      sped::Centavos(k355.valor(debito), QStringLiteral("DEBITO")) -
                                          sped::Centavos(k355.valor(credito), QStringLiteral("CREDITO")));
                executaConsulta(k356);
                escreveTodas(k356, QStringLiteral("K356"));
            }
        }
        if (!param_.justificativa.isEmpty() && layout_.escreve(QStringLiteral("K915"))) {
            for (const QString& reg : {QStringLiteral("K915"), QStringLiteral("K935")}) {
                for (const PeriodoEcf& p : periodos) {
                    db::Query& q = reg == QStringLiteral("K915") ? abre(reg, p.inicio, p.fim) : abreResultado(reg, p);
                    q.bindTexto(QStringLiteral("PER_APUR"), p.perApur);
                    q.bindTexto(QStringLiteral("JUSTIFICATIVA"), param_.justificativa);
                    executaConsulta(q, true);
                    escreveTodas(q, reg);
                }
            }
        }
        encerraBloco(u'K');
    }

    db::Query& abreResultado(const QString& reg, const PeriodoEcf& p)
    {
        db::Query& q = abre(reg, p.inicio, p.fim);
        q.bindInteiro(QStringLiteral("ANO"), p.inicio.year());
        return q;
    }

    // The periods of K030 and L030 in the layout's way.
    std::vector<PeriodoEcf> periodosKL(const QString& registro) const
    {
        return registro == QLatin1String("K030") ? periodosK030(param_, layout_.periodosKL)
                                                 : periodosL030(param_, layout_.periodosKL);
    }

    // ---- Block L ----
    void blocoL()
    {
        abreBloco(QStringLiteral("L001"));
        const bool comL210 = layout_.escreve(QStringLiteral("L210")) && param_.lucroRealOuEstimado();
        if (comL210) lidos_[QStringLiteral("L210")];
        for (const PeriodoEcf& p : periodosKL(QStringLiteral("L030"))) {
            escreve({QStringLiteral("L030"), ddmmyyyy(p.inicio), ddmmyyyy(p.fim), p.perApur});
            db::Query& q100 = abre(QStringLiteral("L100"), p.inicio, p.fim);
            executaConsulta(q100, true);
            escreveTodas(q100, QStringLiteral("L100"));

            db::Query& l200 = abre(QStringLiteral("L200"));
            executaConsulta(l200);
            escreveTodas(l200, QStringLiteral("L200"));

            const bool periodoL210 = param_.formaApuracao != QStringLiteral("A") || p.perApur == QStringLiteral("A12") ||
                                     (layout_.l210ComA00 && p.perApur == QStringLiteral("A00"));
            if (comL210 && periodoL210) {
                const PeriodoEcf livro = periodoDoLivro(p);
                lidos_[QStringLiteral("L210")].insert({livro.inicio, livro.fim});
                db::Query& l210 = abre(QStringLiteral("L210"), livro.inicio, livro.fim);
                executaConsulta(l210);
                escreveTodas(l210, QStringLiteral("L210"));
            }

            db::Query& l300 = abre(QStringLiteral("L300"), p.inicio, p.fim);
            executaConsulta(l300, true);
            escreveTodas(l300, QStringLiteral("L300"));
        }
        encerraBloco(u'L');
    }

    // ---- Block M: the e-LALUR and the e-LACS ----
    void GeraLalurLacs()
    {
        abreBloco(QStringLiteral("M001"));
        db::Query& m010 = abre(QStringLiteral("M010"));
        executaConsulta(m010);
        escreveTodas(m010, QStringLiteral("M010"));

        const bool comLacs = layout_.blocoM == LayoutEcf::BlocoM::LalurLacs;
        if (param_.lucroRealOuEstimado()) {
            lidos_[QStringLiteral("LALUR")];
            if (comLacs) lidos_[QStringLiteral("LACS")];
        }
        for (const PeriodoEcf& p : periodosM030(param_)) {
            escreve({QStringLiteral("M030"), ddmmyyyy(p.inicio), ddmmyyyy(p.fim), p.perApur});
            if (!param_.lucroRealOuEstimado()) continue;
            if (layout_.blocoM == LayoutEcf::BlocoM::Lalur && p.perApur != QStringLiteral("A00")) continue;
            entradasDoLivro(QStringLiteral("M300"), p, {QStringLiteral("M305"), QStringLiteral("M310"), QStringLiteral("M312")},
                            true);
            if (comLacs)
                entradasDoLivro(QStringLiteral("M350"), p,
                                {QStringLiteral("M355"), QStringLiteral("M360"), QStringLiteral("M362")}, false);
        }
        encerraBloco(u'M');
    }

    struct Filhos {
        QString parteB, contas, lancamentos;
    };

    // The entries of a ledger in a period, in the order of their codes, each
    // with its Part B postings, its accounts and their journal entries.
    void entradasDoLivro(const QString& reg, const PeriodoEcf& p, const Filhos& filhos, bool parteBSempre)
    {
        const PeriodoEcf livro = periodoDoLivro(p);
        lidos_[reg == QStringLiteral("M300") ? QStringLiteral("LALUR") : QStringLiteral("LACS")].insert(
            {livro.inicio, livro.fim});
        db::Query& q = abre(reg, livro.inicio, livro.fim);
        executaConsulta(q);
        const int valor = q.indice(QStringLiteral("VALOR"));
        const int idLinha = q.indice(QStringLiteral("ID_LINHA"));
        const int relacao = q.indice(QStringLiteral("IND_RELACAO"));
        std::vector<Entrada> entradas;
        for (; !q.eof(); q.proximo()) {
            Entrada e;
            for (int i = 0; i < camposBlocoM(reg); ++i)
                e.campos << (i == valor ? (q.nulo(i) ? QString() : sped::Centavos(q.valor(i), QStringLiteral("VALOR")).geral())
                                        : q.texto(i));
            e.ordem = OrdemCodigo::de(q.texto(QStringLiteral("CODIGO")));
            e.id = q.inteiro(idLinha);
            e.relacao = int(q.inteiro(relacao));
            entradas.push_back(std::move(e));
        }
        std::stable_sort(entradas.begin(), entradas.end(),
                         [](const Entrada& a, const Entrada& b) { return a.ordem < b.ordem; });

        db::Query& parteB = consulta(filhos.parteB);
        db::Query& contas = consulta(filhos.contas);
        db::Query& lancamentos = consulta(filhos.lancamentos);
        for (const Entrada& e : entradas) {
            escritor_.escreveCampos(e.campos, SEPARADOR, 1);
            if (parteBSempre || e.relacao == 1 || e.relacao == 3) {
                parteB.bindInteiro(QStringLiteral("ID_LINHA"), e.id);
                executaConsulta(parteB);
                escreveTodas(parteB, filhos.parteB);
            }
            if (e.relacao != 2 && e.relacao != 3) continue;
            contas.bindInteiro(QStringLiteral("ID_LINHA"), e.id);
            executaConsulta(contas);
            const int idConta = contas.indice(QStringLiteral("ID_CONTA"));
            for (; !contas.eof(); contas.proximo()) {
                escreveLinha(contas, filhos.contas);
                lancamentos.bindInteiro(QStringLiteral("ID_CONTA"), contas.inteiro(idConta));
                executaConsulta(lancamentos);
                escreveTodas(lancamentos, filhos.lancamentos);
            }
        }
    }

    // Ledger values kept under dates that no period of the file has (the closing's dates or its
    // form of appraisal changed after the ledgers were filled) would be left out without a word.
    void conferePeriodosDosLivros()
    {
        QStringList fora;
        for (const QString& livro : {QStringLiteral("LALUR"), QStringLiteral("LACS"), QStringLiteral("L210")}) {
            const auto it = lidos_.find(livro);
            if (it == lidos_.end()) continue;
            const auto& lidos = it->second;
            db::Query& q = abre(QStringLiteral("PERIODOS_") + livro);
            executaConsulta(q);
            for (; !q.eof(); q.proximo()) {
                const QDate inicio = q.data(0), fim = q.data(1);
                if (!lidos.count({inicio, fim}))
                    fora << GeradorEcf::tr("%1 de %2 a %3")
                                .arg(livro, inicio.toString(QStringLiteral("dd/MM/yyyy")), fim.toString(QStringLiteral("dd/MM/yyyy")));
            }
        }
        if (!fora.isEmpty())
            avisoLivros_ = GeradorEcf::tr("Os valores destes períodos do e-LALUR, do e-LACS ou do L210 não correspondem a "
                                          "nenhum período do arquivo e não foram gravados: %1. Verifique as datas e a forma "
                                          "de apuração da apuração contábil.")
                               .arg(fora.join(QStringLiteral("; ")));
    }

    // ---- Blocks V, W, Y and 9 ----
    void blocoV()
    {
        if (!layout_.escreve(QStringLiteral("V001"))) return;
        abreBloco(QStringLiteral("V001"));
        encerraBloco(u'V');
    }

    void blocoW()
    {
        if (!layout_.escreve(QStringLiteral("W001"))) return;
        abreBloco(QStringLiteral("W001"));
        encerraBloco(u'W');
    }

    void blocoY()
    {
        if (!layout_.escreve(QStringLiteral("Y001"))) return;
        const bool socios = layout_.escreve(QStringLiteral("Y600"));
        db::Query& y600 = abre(QStringLiteral("Y600"));
        if (socios) executaConsulta(y600);
        abreBloco(QStringLiteral("Y001"));
        if (socios) escreveTodas(y600, QStringLiteral("Y600"));
        encerraBloco(u'Y');
    }

    void bloco9()
    {
        abreBloco(QStringLiteral("9001"));
        // Every record written must have its 9900 line.
        for (const auto& [reg, n] : escritor_.registros())
            if (!layout_.escreve(reg))
                throw db::Erro(QStringLiteral("O registro %1 foi gravado mas não pertence ao leiaute %2 do ECF.")
                                   .arg(reg, layout_.versao));
        const QStringList finais{QStringLiteral("9900"), QStringLiteral("9990"), QStringLiteral("9999")};
        std::vector<std::pair<QString, qint64>> linhas;
        for (const QString& reg : layout_.registros9900) {
            if (finais.contains(reg)) continue;
            const qint64 n = escritor_.linhasRegistro(reg);
            if (n > 0) linhas.emplace_back(reg, n);
        }
        const qint64 n9900 = qint64(linhas.size()) + 3;
        linhas.emplace_back(QStringLiteral("9900"), n9900);
        linhas.emplace_back(QStringLiteral("9990"), 1);
        linhas.emplace_back(QStringLiteral("9999"), 1);
        for (const auto& [reg, n] : linhas)
            escritor_.escreveCampos(QStringList{QStringLiteral("9900"), reg, QString::number(n), QString(), QString()},
                                    SEPARADOR, 1);
        escritor_.encerraBloco();
        escreve({QStringLiteral("9990"), QString::number(escritor_.linhasBloco(u'9') + 2)});
        escreve({QStringLiteral("9999"), QString::number(escritor_.linhas() + 1)});
    }

    const LayoutEcf& layout_;
    ui::Interacao& avisos_;
    qint64 id_;
    qint64 empresa_;
    QString versao_;
    ParametrosEcf param_;
    QString mesBalRedFechamento_;
    sped::EscritorSped escritor_;
    std::map<QString, std::unique_ptr<db::Query>> consultas_;
    // Charts without separators below their top: the descendant rule follows parent links.
    const bool elos_ = suite::PlanoComElosSemSeparador();
    QString montantesDe_ = QStringLiteral("-");
    // The ledger periods the file read, per ledger (LALUR, LACS, L210): only the ledgers the file writes.
    std::map<QString, std::set<std::pair<QDate, QDate>>> lidos_;
    QString avisoLivros_;
};

} // namespace

void GeradorEcf::GerarArquivoECF(double IdApuracao, double CodigoEmpresa, const QString& Versao, const QString& Arquivo)
{
    blocos_.clear();
    linhas_ = 0;
    // Outlives the run: the file is kept in the closing under the same hold.
    std::optional<sped::GeracaoDaApuracao> geracao;
    try {
        if (Arquivo.isEmpty()) throw db::Erro(GeradorEcf::tr("É necessário informar o Caminho! Por favor, verifique!"));
        sped::VerificaDestino(Arquivo);
        const QString versao =
            layout_.codVer == LayoutEcf::CodVer::DoArgumento ? Versao.rightJustified(4, u'0', true) : layout_.versao;
        Execucao execucao(layout_, interacao_, qint64(IdApuracao), qint64(CodigoEmpresa), versao, Arquivo);
        execucao.criaTabelaDeTrabalho();
        geracao.emplace(qint64(IdApuracao));
        execucao.executa();
        execucao.escritor().fecha();
        execucao.escritor().publicaComo(Arquivo);
        blocos_ = execucao.escritor().blocos();
        linhas_ = execucao.escritor().linhas();
        interacao_.mostraMensagem(false, QStringLiteral("ECF"));
        const QString aviso = execucao.escritor().avisoSubstituicoes();
        if (!aviso.isEmpty()) interacao_.aviso(aviso, GeradorEcf::tr("Apuração Contábil"));
        if (!execucao.avisoLivros().isEmpty()) interacao_.aviso(execucao.avisoLivros(), GeradorEcf::tr("Apuração Contábil"));
        geracao->encerraLeitura();
    } catch (...) {
        // The work file is gone with the writer; the target and the stored file stay as they were.
        interacao_.mostraMensagem(false, QStringLiteral("ECF"));
        throw;
    }
    // Success is told only once the file is also stored in the closing.
    if (gravaArquivo_) gravaArquivo_();
    geracao->confirma();
    sped::anunciaArquivoGerado(interacao_, Arquivo, GeradorEcf::tr("O arquivo do SPED ECF foi gerado com sucesso!"),
                               GeradorEcf::tr("Apuração Contábil"));
}

} // namespace ecf
