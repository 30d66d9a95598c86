/*
 * Checks an ECD or ECF bookkeeping file as its records stream by, each one judged against what
 * earlier records left in the shared `EstadoRegras`. The table in `regrasEntreRegistros` ties
 * record types to the functions that read them and to those that settle things at the end of the
 * file. A reader reports on the record at hand through `s.falha`; what needs later records waits
 * in the state and is reported by line through `s.erro`. Groups such as a period, an entry or a
 * set of statements stay open until a record outside them, the next group or the file's end closes
 * them. The order of the table matters: counting comes first, closing open groups next, and a
 * reader that fills a fact precedes those that use it. `regrasDeCampo` holds the checks of single
 * values, and `situacaoDasRegras` lists which rules of the manual are covered.
 */
#include "verifica/RegrasVerifica.h"

#include "verifica/AuxiliaresRegras.h"

#include "lalur/FormulasParteA.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <string_view>

namespace verifica {

namespace {

using namespace auxiliar;

// ---- the file's own facts

// A period of a record whose start comes after its end: told on DT_INI; true when so.
bool inicioDepoisDoFim(EstadoRegras& s, const RegistroLido& r, const QDate& ini, const QDate& fim, const char* regra = nullptr)
{
    // A date that cannot be read makes this answer false, so the order is judged only between two
    // valid dates; equal dates pass, as a period of one day is allowed. The result lets a caller
    // such as `periodoDoBlocoEcf` stop before it reports a second fault on the same reversed
    // period.
    if (!ini.isValid() || !fim.isValid() || ini <= fim) return false;
    s.falha(r, "DT_INI", QCoreApplication::translate("Verificador", "data inicial %1 depois da final %2").arg(data(ini), data(fim)), regra);
    return true;
}

// Fills the identity and the period that most later comparisons use, so it must run before any
// other reader that looks at `s.inicio`, `s.fim` or `s.cnpj`. `periodoDoArquivo` reads the same
// 0000 record and is listed after it in the table for that reason. A date that cannot be read
// stays invalid in the state, and the rules that test `isValid` then say nothing.
void le0000(EstadoRegras& s, const RegistroLido& r)
{
    s.inicio = dataDoArquivo(r.valor<"DT_INI">());
    s.fim = dataDoArquivo(r.valor<"DT_FIN">());
    s.cnpj = copia(r.valor<"CNPJ">());
    s.nome = copia(r.valor<"NOME">());
    s.planoReferencial = copia(r.valor<"COD_PLAN_REF">());
    s.tipoEcf = copia(r.valor<"TIP_ECF">());
    s.indicadorNire = copia(r.valor<"IND_NIRE">());
    s.linha0000 = r.linha;
    inicioDepoisDoFim(s, r, s.inicio, s.fim, "REGRA_DATA_INI_MAIOR");
}

void leI010(EstadoRegras& s, const RegistroLido& r) { s.formaEscrituracao = copia(r.valor<"IND_ESC">()); }

// The total a record declares cannot be judged when it is read, since more lines follow. It is
// queued with its line and rule, and `fimTotais` compares it once the whole file has been counted.
void totalDoArquivo(EstadoRegras& s, const RegistroLido& r, const char* regra)
{
    s.totaisDoArquivo.push_back({r.linha, copia(r.reg()), QByteArrayLiteral("QTD_LIN"), inteiro(r.valor<"QTD_LIN">()), regra});
}

// The comparison is byte by byte, so a difference of case or spacing in the name counts as a
// difference. Relies on `le0000` having run already.
void igualA0000(EstadoRegras& s, const RegistroLido& r, const char* campo, const QByteArray& esperado, const char* regra)
{
    const QByteArray& v = r.valor(campo);
    if (v != esperado)
        s.falha(r, campo, QCoreApplication::translate("Verificador", "\"%1\" difere do registro 0000 (\"%2\")").arg(texto(v), texto(esperado)), regra);
}

void leI030(EstadoRegras& s, const RegistroLido& r)
{
    igualA0000(s, r, "CNPJ", s.cnpj, "REGRA_IGUAL_CNPJ_REG0000");
    igualA0000(s, r, "NOME", s.nome, "REGRA_IGUAL_NOME_REG0000");
    // Kept for `leJ900`, whose closing term must repeat the order number of this opening term.
    s.numOrdI030 = copia(r.valor<"NUM_ORD">());
    totalDoArquivo(s, r, "REGRA_IGUAL_QTD_LIN_REG9999");
}

void leJ900(EstadoRegras& s, const RegistroLido& r)
{
    igualA0000(s, r, "NOME", s.nome, "REGRA_IGUAL_NOME_REG0000");
    // A null order number means that no I030 has supplied one; the closing term then has nothing
    // to be compared with and the rule is skipped.
    if (!s.numOrdI030.isNull() && r.valor<"NUM_ORD">() != s.numOrdI030)
        s.falha(r, "NUM_ORD", QCoreApplication::translate("Verificador", "\"%1\" difere do número de ordem do I030 (\"%2\")")
                                  .arg(texto(r.valor<"NUM_ORD">()), texto(s.numOrdI030)),
                "REGRA_IGUAL_NUM_ORD_REGI030");
    // Dates are compared after parsing. One that cannot be read here differs from a valid start in
    // 0000 and is told; when neither can be read, the two invalid dates compare equal and nothing
    // is said.
    if (dataDoArquivo(r.valor<"DT_INI_ESCR">()) != s.inicio)
        s.falha(r, "DT_INI_ESCR", QCoreApplication::translate("Verificador", "difere da data inicial do registro 0000 (%1)").arg(data(s.inicio)),
                "REGRA_IGUAL_DT_INI_REG0000");
    if (dataDoArquivo(r.valor<"DT_FIN_ESCR">()) != s.fim)
        s.falha(r, "DT_FIN_ESCR", QCoreApplication::translate("Verificador", "difere da data final do registro 0000 (%1)").arg(data(s.fim)),
                "REGRA_IGUAL_DT_FIN_REG0000");
    totalDoArquivo(s, r, "REGRA_IGUAL_QTD_LIN_REG9999");
}

// Only at the end does `s.registros` hold the number of lines of the whole file, which is what
// I030 and J900 declare.
void fimTotais(EstadoRegras& s)
{
    for (const auto& t : s.totaisDoArquivo)
        if (t.valor != s.registros)
            s.erro(t.linha, t.registro, t.campo,
                   QCoreApplication::translate("Verificador", "%1 linhas declaradas, o arquivo tem %2").arg(t.valor).arg(s.registros), t.regra);
}

// ---- names declared once and looked up later

void unico(EstadoRegras& s, EstadoRegras::Nomes& conjunto, const RegistroLido& r, const char* campo,
           const char* regra = "REGRA_REGISTRO_DUPLICADO")
{
    // The insertion doubles as the lookup: it fails when the name is already held, so the first
    // occurrence passes and each later one is reported on its own line.
    const QByteArray& v = r.valor(campo);
    if (!conjunto.insere(v))
        s.falha(r, campo, QCoreApplication::translate("Verificador", "\"%1\" repetido").arg(texto(v)), regra);
}

void le0020(EstadoRegras& s, const RegistroLido& r)
{
    unico(s, s.cnpjsDescentralizados, r, "CNPJ");
    // Compares the whole CNPJ, while `filialDoArquivo` compares its first eight digits. Together
    // they ask for the same root but another establishment.
    if (r.valor<"CNPJ">() == s.cnpj)
        s.falha(r, "CNPJ", QCoreApplication::translate("Verificador", "o CNPJ é o mesmo do registro 0000"), "REGRA_DUPLICIDADE_CNPJ_REG_0000_REG_0020");
}

void le0150(EstadoRegras& s, const RegistroLido& r)
{
    unico(s, s.participantes, r, "COD_PART");
    // A participant abroad has no state nor municipality of Brazil.
    const QByteArray& pais = r.valor<"COD_PAIS">();
    // A blank country is not taken as foreign, so it skips the rule. For a foreign participant the
    // two fields are tested separately, and one record can give two faults.
    if (!pais.isEmpty() && !brasil(pais))
        for (const char* campo : {"UF", "COD_MUN"})
            if (!vazio(r.valor(campo)))
                s.falha(r, campo, QCoreApplication::translate("Verificador", "participante de fora do Brasil (país %1) com %2").arg(texto(pais), QLatin1String(campo)),
                        "REGRA_CAMPO_NAO_OBRIGATORIO_PAIS_BRASIL");
}
void leI075(EstadoRegras& s, const RegistroLido& r) { unico(s, s.historicos, r, "COD_HIST"); }
void leI100(EstadoRegras& s, const RegistroLido& r)
{
    unico(s, s.centrosDeCusto, r, "COD_CCUS", "REGRA_COD_CCUS_DUPLICADO");
    const QDate alteracao = dataDoArquivo(r.valor<"DT_ALT">());
    if (alteracao.isValid() && s.fim.isValid() && alteracao > s.fim)
        s.falha(r, "DT_ALT", QCoreApplication::translate("Verificador", "data %1 depois do fim do arquivo (%2)").arg(data(alteracao), data(s.fim)),
                "REGRA_DT_ALT_DATA_MAIOR");
}

// Serves the charts of both bookkeepings, I050 in the ECD and J050 in the ECF. The links to the
// superior account are tested in one chain, so a record gets at most one fault for them: its own
// superior, missing, not applicable, and last the superior's own state through `confereSuperior`.
// The superior is looked up before the account is inserted, which is why it has to be declared on
// an earlier line.
void lePlanoDeContas(EstadoRegras& s, const RegistroLido& r)
{
    const QByteArray conta = r.valor<"COD_CTA">(), superior = r.valor<"COD_CTA_SUP">();
    const int nivel = int(inteiro(r.valor<"NIVEL">()));
    // The rule's name goes out only for the ECD; in an ECF chart the same message carries no rule.
    if (s.contas.contem(conta))
        s.falha(r, "COD_CTA", QCoreApplication::translate("Verificador", "conta \"%1\" declarada mais de uma vez").arg(texto(conta)),
                s.arquivo == QLatin1String("ECD") ? "REGRA_COD_CTA_DUPLICADO" : nullptr);
    if (!superior.isEmpty() && conta == superior)
        s.falha(r, "COD_CTA_SUP", QCoreApplication::translate("Verificador", "a conta \"%1\" é a sua própria superior").arg(texto(conta)),
                "REGRA_COD_CTA_IGUAL_COD_CTA_SUP");
    else if (nivel > 1 && superior.isEmpty())
        s.falha(r, "COD_CTA_SUP", QCoreApplication::translate("Verificador", "conta de nível %1 sem conta superior").arg(nivel),
                "REGRA_COD_CTA_SUP_OBRIGATORIO");
    else if (nivel == 1 && !superior.isEmpty())
        s.falha(r, "COD_CTA_SUP", QCoreApplication::translate("Verificador", "conta de nível 1 com conta superior"),
                "REGRA_CONTA_SUPERIOR_NAO_SE_APLICA");
    else if (!superior.isEmpty())
        confereSuperior(s, r, superior, s.contas.procura(superior), nivel,
                        {"REGRA_CODIGO_CONTA_NIVEL_SUPERIOR_INVALIDO", "REGRA_CONTA_NIVEL_SUPERIOR_NAO_SINTETICA",
                         "REGRA_NIVEL_DE_CONTA_NIVEL_SUPERIOR_INVALIDO"});
    const bool analitica = r.valor<"IND_CTA">() == "A";
    const int natureza = int(inteiro(r.valor<"COD_NAT">()));
    s.contas.insere(conta, {analitica, nivel, natureza});
    // The account becomes the parent of the I051, I052 and I053 records that follow, and starts
    // with no aggregation codes, no identification and no adjustment subaccounts counted. Without
    // this reset, what was gathered for the previous account would be charged to this one.
    s.contaAtual = {copia(conta), analitica, natureza, {}, {}, 0};
}

// The account of a balance or an entry: in the chart, and analytic.
void contaDeLancamento(EstadoRegras& s, const RegistroLido& r, const char* regra)
{
    // Looks the account up in the chart read so far, so the chart has to come before the balances
    // and entries. Undeclared and synthetic exclude each other: one record gets one of the two
    // faults, both under the rule the caller passes.
    const QByteArray& conta = r.valor<"COD_CTA">();
    const auto* c = s.contas.procura(conta);
    if (!c)
        s.falha(r, "COD_CTA", QCoreApplication::translate("Verificador", "conta \"%1\" não declarada no plano de contas").arg(texto(conta)), regra);
    else if (!c->analitica)
        s.falha(r, "COD_CTA", QCoreApplication::translate("Verificador", "conta \"%1\" não é analítica").arg(texto(conta)), regra);
}

// The field's name is a template argument, used both to read the value and to name it in the
// message. An empty value passes, because these references are judged only when filled; whether
// one is required is not decided here. The set must already hold its declarations when the
// referring record arrives.
template <NomeDeCampo campo>
void referencia(EstadoRegras& s, const RegistroLido& r, EstadoRegras::Nomes& conjunto, const char* tabela, const char* regra)
{
    const QByteArray& v = r.valor<campo>();
    if (!v.isEmpty() && !conjunto.contem(v))
        s.falha(r, campo.texto, QCoreApplication::translate("Verificador", "\"%1\" não declarado no registro %2").arg(texto(v), QLatin1String(tabela)), regra);
}

// ---- balances and entries of the ECD

void fechaPeriodo(EstadoRegras& s)
{
    // Clearing the flag makes closing idempotent. `fechaGrupos`, the next I150 and the end of the
    // file may each ask for it, and the period is judged on the first request only.
    if (!s.periodo.aberto) return;
    s.periodo.aberto = false;
    // Only the forms G and R must have equal debits and credits in each period. The sums come from
    // the I155 records, added by `saldoFinal`.
    if ((s.formaEscrituracao == "G" || s.formaEscrituracao == "R") && s.periodo.debitos != s.periodo.creditos)
        s.erro(s.periodo.linha, "I150", {},
               QCoreApplication::translate("Verificador", "débitos do período (%1) diferentes dos créditos (%2)")
                   .arg(numero(s.periodo.debitos), numero(s.periodo.creditos)),
               "REGRA_VALIDACAO_DEB_DIF_CRED");
}

void leI150(EstadoRegras& s, const RegistroLido& r)
{
    // The previous period is judged before its sums are overwritten below. `fechaGrupos` has
    // normally closed it already, in which case this does nothing.
    fechaPeriodo(s);
    const QDate ini = dataDoArquivo(r.valor<"DT_INI">()), fim = dataDoArquivo(r.valor<"DT_FIN">());
    inicioDepoisDoFim(s, r, ini, fim, "REGRA_DT_INI_MAIOR_DT_FIN");
    if (ini.isValid() && fim.isValid() && (ini.year() != fim.year() || ini.month() != fim.month()))
        s.falha(r, "DT_FIN", QCoreApplication::translate("Verificador", "o período de %1 a %2 não está num só mês").arg(data(ini), data(fim)),
                "REGRA_DATA_MES");
    if (ini.isValid()) {
        // A single number per calendar month: December 2023 gives 2023 * 12 + 12 = 24288 and
        // January 2024 gives 2024 * 12 + 1 = 24289, so no two months share one.
        const int mes = ini.year() * 12 + ini.month();
        if (s.mesesI150.contains(mes))
            s.falha(r, "DT_INI", QCoreApplication::translate("Verificador", "segundo período do mês %1").arg(ini.toString(QStringLiteral("MM/yyyy"))),
                    "REGRA_DUPLICIDADE_PERIODO_SALDO_PERIODICO");
        s.mesesI150.insert(mes);
    }
    // The first period must start with the file and each next one on the day after the last ended:
    // after a period ending on 31/01 the next has to start on 01/02. The month rule above and this
    // one can both report on the same record, since they are independent.
    const QDate esperado = s.fimI150Anterior.isValid() ? s.fimI150Anterior.addDays(1) : s.inicio;
    if (ini.isValid() && esperado.isValid() && ini != esperado)
        s.falha(r, "DT_INI", QCoreApplication::translate("Verificador", "período não contíguo: esperado início em %1").arg(data(esperado)),
                "REGRA_CONTINUIDADE_SALDOS_PERIODICOS");
    s.fimI150Anterior = fim;
    // The pairs of account and cost centre must be unique within one month, so the set starts
    // empty with each period. `saldoPeriodico` fills it from the I155 records that follow.
    s.contasDoGrupo.clear();
    s.periodo = {r.linha, 0, 0, true};
    // `leI157` reads this start to tell whether a transfer of balances falls in the file's first
    // month.
    s.inicioI150 = ini;
}

void fimI150(EstadoRegras& s)
{
    fechaPeriodo(s);
    if (s.fimI150Anterior.isValid() && s.fim.isValid() && s.fimI150Anterior != s.fim)
        s.erro(0, "I150", "DT_FIN",
               QCoreApplication::translate("Verificador", "o último período termina em %1, o arquivo em %2").arg(data(s.fimI150Anterior), data(s.fim)),
               "REGRA_CONTINUIDADE_SALDOS_PERIODICOS");
}

// Opening + debits − credits = closing, each balance signed by its indicator.
// The balances of one line as read: the opening and closing signed by their indicators.
struct Saldos {
    // All four are hundredths. A debit balance is positive and a credit balance negative, while
    // debits and credits stay as written; that is what lets one formula cover both kinds of
    // balance.
    qint64 inicial = 0, debitos = 0, creditos = 0, final_ = 0;
};

// With an opening of 100,00 D, debits of 50,00 and credits of 30,00 the sum is 10000 + 5000 - 3000
// = 12000, so the closing must be 120,00 D. With an opening of 100,00 C it is -10000 + 5000 - 3000
// = -8000, a closing of 80,00 C. The callers pass the names of the indicator fields because the
// ECD and the ECF call them differently.
Saldos saldoFinal(EstadoRegras& s, const RegistroLido& r, const char* indIni, const char* indFin, const char* regra)
{
    // `centavos` leaves its result alone when it fails, so an amount that cannot be read counts as
    // zero here.
    qint64 deb = 0, cred = 0;
    centavos(r.valor<"VL_DEB">(), deb);
    centavos(r.valor<"VL_CRED">(), cred);
    const qint64 ini = comSinal(r.valor<"VL_SLD_INI">(), r.valor(indIni));
    const qint64 fin = comSinal(r.valor<"VL_SLD_FIN">(), r.valor(indFin));
    if (ini + deb - cred != fin)
        s.falha(r, "VL_SLD_FIN",
                QCoreApplication::translate("Verificador", "saldo inicial %1 + débitos %2 − créditos %3 = %4, mas o saldo final é %5")
                    .arg(numero(ini), numero(deb), numero(cred), numero(ini + deb - cred), numero(fin)),
                regra);
    // The function also serves K155 and K156 of the ECF. Only an I155 under an open period adds to
    // the totals that `fechaPeriodo` compares.
    if (eh(r, "I155") && s.periodo.aberto) {
        s.periodo.debitos += deb;
        s.periodo.creditos += cred;
    }
    return {ini, deb, cred, fin};
}

// A balance's indicator is D or C even when the balance is zero: blank, the validator refuses it.
void indicadoresDeSaldo(EstadoRegras& s, const RegistroLido& r)
{
    // Each indicator is demanded only where the record has that field, so layouts without it are
    // not faulted.
    if (temCampo(r, "IND_DC_INI") && vazio(r.valor<"IND_DC_INI">()))
        s.falha(r, "IND_DC_INI", QCoreApplication::translate("Verificador", "indicador do saldo inicial em branco (D ou C, também com saldo zero)"),
                "REGRA_IND_DC_INI_OBRIGATORIO");
    if (temCampo(r, "IND_DC_FIN") && vazio(r.valor<"IND_DC_FIN">()))
        s.falha(r, "IND_DC_FIN", QCoreApplication::translate("Verificador", "indicador do saldo final em branco (D ou C, também com saldo zero)"),
                "REGRA_IND_DC_FIN_OBRIGATORIO");
}

void leI155(EstadoRegras& s, const RegistroLido& r)
{
    contaDeLancamento(s, r, "REGRA_CONTA_PARA_LANCAMENTO");
    referencia<"COD_CCUS">(s, r, s.centrosDeCusto, "I100", "REGRA_CCUS_NO_CENTRO_CUSTOS");
    // The balances returned are not needed here: the call is made for the arithmetic check and for
    // adding the line to the open period.
    saldoFinal(s, r, "IND_DC_INI", "IND_DC_FIN", "REGRA_VALIDACAO_SALDO_FINAL");
}

void fechaLancamento(EstadoRegras& s)
{
    // As with the period, the flag guarantees one judgement per entry, whichever of `fechaGrupos`
    // and `fimI200` arrives first.
    if (!s.lancamento.aberto) return;
    s.lancamento.aberto = false;
    // Entries of form A are not compared with their lines; the flag has been cleared all the same,
    // so the entry does not linger as open.
    if (s.formaEscrituracao == "A") return;
    const auto& l = s.lancamento;
    // Debits and credits are each compared with the entry's value, not with each other, so one
    // entry can give two faults. A value of 100,00 with debits of 60,00 and 40,00 and one credit
    // of 90,00 is told only for the credits.
    if (l.debitos != l.valor)
        s.erro(l.linha, "I200", "VL_LCTO",
               QCoreApplication::translate("Verificador", "valor %1 do lançamento %2 difere da soma dos débitos das partidas (%3)")
                   .arg(numero(l.valor), texto(l.numero), numero(l.debitos)),
               "REGRA_VALIDACAO_VL_LCTO_DEB");
    if (l.creditos != l.valor)
        s.erro(l.linha, "I200", "VL_LCTO",
               QCoreApplication::translate("Verificador", "valor %1 do lançamento %2 difere da soma dos créditos das partidas (%3)")
                   .arg(numero(l.valor), texto(l.numero), numero(l.creditos)),
               "REGRA_VALIDACAO_VL_LCTO_CRED");
}

void leI200(EstadoRegras& s, const RegistroLido& r)
{
    const QByteArray& num = r.valor<"NUM_LCTO">();
    // 64 bits of each number and its line, compared when the file ends: a million entries cost
    // 16 MB and collide by chance about once in ten million files.
    s.lancamentos.push_back({std::hash<std::string_view>{}(std::string_view(num.constData(), std::size_t(num.size()))), r.linha});
    auto& l = s.lancamento;
    // Set to zero before parsing, since `centavos` writes nothing on failure and the value of the
    // previous entry would otherwise remain.
    l.valor = 0;
    centavos(r.valor<"VL_LCTO">(), l.valor);
    l.linha = r.linha;
    // `leI250` adds each line of the entry to these two sums until a record other than I250 closes
    // it.
    l.debitos = l.creditos = 0;
    l.aberto = true;
    // Kept for the message of a fault at the entry's end, in the room of the previous number.
    l.numero.resize(num.size());
    std::memcpy(l.numero.data(), num.constData(), std::size_t(num.size()));
    const QByteArray& indicador = r.valor<"IND_LCTO">();
    l.extemporaneo = indicador == "X";
    // Stays set once any closing entry is seen; `fimEncerramento` needs to know only whether the
    // file has one.
    if (indicador == "E") s.lancamentoDeEncerramento = true;
    // Remembers whether any I200 had the field that gives an entry's type. Without it the absence
    // of a closing entry proves nothing, and `fimEncerramento` does not judge it.
    s.tipoDeLancamento = s.tipoDeLancamento || temCampo(r, "IND_LCTO");
    // Three outcomes exclude each other: a late entry without its original date, a date on an
    // entry that is not late, and a date that is not before the file's start. For a file starting
    // on 01/01/2023, 31/12/2022 passes and 01/01/2023 is told. An ordinary entry with a blank date
    // reaches the last branch, where the blank gives an invalid date and nothing is said.
    const QByteArray& origem = r.valor<"DT_LCTO_EXT">();
    if (l.extemporaneo && vazio(origem))
        s.falha(r, "DT_LCTO_EXT", QCoreApplication::translate("Verificador", "lançamento extemporâneo sem a data do lançamento de origem"),
                "REGRA_DT_LCTO_EXT_OBRIGATORIA");
    else if (!l.extemporaneo && !vazio(origem))
        s.falha(r, "DT_LCTO_EXT", QCoreApplication::translate("Verificador", "data de origem num lançamento que não é extemporâneo"),
                "REGRA_DT_LCTO_EXT_INDEVIDA");
    else if (const QDate d = dataDoArquivo(origem); d.isValid() && s.inicio.isValid() && d >= s.inicio)
        s.falha(r, "DT_LCTO_EXT", QCoreApplication::translate("Verificador", "data de origem %1 não é anterior ao início do arquivo (%2)")
                                      .arg(data(d), data(s.inicio)),
                "REGRA_DT_LCTO_EXT_INV");
}

void fimI200(EstadoRegras& s)
{
    // The last entry of the file is judged here if no later record has closed it.
    fechaLancamento(s);
    // Sorted in place: a copy would double what the entries of a large journal already hold.
    auto& l = s.lancamentos;
    std::sort(l.begin(), l.end());
    std::vector<std::pair<qint64, qint64>> repetidos;  // line, line of the one before
    for (std::size_t i = 1; i < l.size(); ++i)
        if (l[i].first == l[i - 1].first) repetidos.push_back({l[i].second, l[i - 1].second});
    l = {};
    // The hashes left the repetitions in an arbitrary order; sorting them by line makes the faults
    // come out in the order of the file.
    std::sort(repetidos.begin(), repetidos.end());
    for (const auto& [linha, primeira] : repetidos)
        s.erro(linha, "I200", "NUM_LCTO",
               QCoreApplication::translate("Verificador", "número de lançamento repetido (o mesmo da linha %1)").arg(primeira),
               "REGRA_REGISTRO_DUPLICADO");
}

void leI250(EstadoRegras& s, const RegistroLido& r)
{
    contaDeLancamento(s, r, "REGRA_CONTA_PARA_LANCAMENTO");
    referencia<"COD_CCUS">(s, r, s.centrosDeCusto, "I100", "REGRA_CCUS_NO_CENTRO_CUSTOS");
    referencia<"COD_PART">(s, r, s.participantes, "0150", "REGRA_CODIGO_PARTICIPANTE");
    referencia<"COD_HIST_PAD">(s, r, s.historicos, "I075", "REGRA_COD_HIS_PAD_NO_HISTORICO_PADRAO");
    // Either a free text or a standard history code is enough; only a line with neither is told.
    if (vazio(r.valor<"HIST">()) && vazio(r.valor<"COD_HIST_PAD">()))
        s.falha(r, "HIST", QCoreApplication::translate("Verificador", "partida sem histórico e sem histórico padronizado"), "REGRA_HISTORICO_OBRIGATORIO");
    // The flag belongs to the I200 above this line. A late entry may not touch an account of
    // nature 4, a result account; an account missing from the chart has been told by
    // `contaDeLancamento` and is passed over.
    if (s.lancamento.extemporaneo) {
        const auto* c = s.contas.procura(r.valor<"COD_CTA">());
        if (c && c->natureza == 4)
            s.falha(r, "COD_CTA", QCoreApplication::translate("Verificador", "lançamento extemporâneo na conta de resultado \"%1\"").arg(texto(r.valor<"COD_CTA">())),
                    "REGRA_LANC_EXT_CONTA_RESULTADO");
    }
    qint64 v = 0;
    centavos(r.valor<"VL_DC">(), v);
    // Only an indicator that is exactly "D" counts as a debit. Whatever else stands there goes to
    // the credits, and the unequal sums then show when the entry closes.
    const QByteArray& indicador = r.valor<"IND_DC">();
    (indicador.size() == 1 && indicador.front() == 'D' ? s.lancamento.debitos : s.lancamento.creditos) += v;
}

void leContaDeSaldo(EstadoRegras& s, const RegistroLido& r)
{
    // Covers the account and cost centre of I310 and I355. Their uniqueness within a group is
    // judged by `leI310` and `leI355`, which read the same records.
    contaDeLancamento(s, r, "REGRA_CONTA_PARA_LANCAMENTO");
    referencia<"COD_CCUS">(s, r, s.centrosDeCusto, "I100", "REGRA_CCUS_NO_CENTRO_CUSTOS");
}

// What closes the open groups: a record that cannot belong to them.
void fechaGrupos(EstadoRegras& s, const RegistroLido& r)
{
    // Runs for every record and stands near the top of the table, so a group is closed before the
    // reader of the new record touches the shared state. An I250 keeps the entry open; a second
    // I200 does not belong to the first and closes it.
    if (s.lancamento.aberto && !eh(r, "I250")) fechaLancamento(s);
    // Both I155 and its I157 children leave the period open. Any other record ends it, so the
    // debits and credits are compared when all the balances of the period have been read.
    if (s.periodo.aberto && !eh(r, "I155") && !eh(r, "I157")) fechaPeriodo(s);
}

// ---- the balance sheet (J100) of each J005

void fechaBalanco(EstadoRegras& s)
{
    // The flag is raised by the first J100, so a J005 without a balance sheet compares nothing
    // here. The four sums hold level 1 lines only, as `leJ100` gathers them.
    if (!s.balanco.aberto) return;
    s.balanco.aberto = false;
    const auto& b = s.balanco;
    if (b.ativoInicial != b.passivoInicial)
        s.erro(b.linha, "J005", {},
               QCoreApplication::translate("Verificador", "ativo inicial %1 difere do passivo e patrimônio líquido iniciais %2")
                   .arg(numero(b.ativoInicial), numero(b.passivoInicial)),
               "REGRA_VALIDA_ATIVO_PASSIVO_INI");
    if (b.ativoFinal != b.passivoFinal)
        s.erro(b.linha, "J005", {},
               QCoreApplication::translate("Verificador", "ativo final %1 difere do passivo e patrimônio líquido finais %2")
                   .arg(numero(b.ativoFinal), numero(b.passivoFinal)),
               "REGRA_VALIDA_ATIVO_PASSIVO_FIN");
}

// Each totalling line (IND_COD_AGL "T") of the balance sheet and of the income statement equals
// the sum of the lines under it, each signed by its indicator.
void fechaSomas(EstadoRegras& s)
{
    // The keys are sorted so that the faults come in a fixed order, whatever order the container
    // gives.
    QList<QByteArray> chaves = s.totalizadores.keys();
    std::sort(chaves.begin(), chaves.end());
    for (const QByteArray& chave : chaves) {
        const auto& t = s.totalizadores[chave];
        const EstadoRegras::Soma soma = s.somasPorSuperior.value(chave);
        // The key is the record's name, a bar and the code, as in "J100|1.1", so its first four
        // bytes give back the record for the message.
        const QByteArray reg = chave.left(4);
        const bool balanco = mesmoRegistro(reg, "J100");
        if (t.comInicial && soma.inicial != t.inicial)
            s.erro(t.linha, reg, "VL_CTA_INI",
                   QCoreApplication::translate("Verificador", "valor inicial %1 difere da soma das linhas de nível inferior (%2)")
                       .arg(numero(t.inicial), numero(soma.inicial)),
                   "REGRA_SOMA_DAS_PARCELAS_BALANCO_INI");
        if (soma.final_ != t.final_)
            s.erro(t.linha, reg, "VL_CTA_FIN",
                   QCoreApplication::translate("Verificador", "valor final %1 difere da soma das linhas de nível inferior (%2)")
                       .arg(numero(t.final_), numero(soma.final_)),
                   balanco ? "REGRA_SOMA_DAS_PARCELAS_BALANCO_FIN" : "REGRA_SOMA_NIVEIS_DRE");
    }
    // Both maps are emptied so that the same codes in the statements of the next J005 start from
    // zero.
    s.totalizadores.clear();
    s.somasPorSuperior.clear();
}

void fimJ005(EstadoRegras& s)
{
    fechaBalanco(s);
    fechaSomas(s);
}

// A line of J100 or J150 into the sums of its J005; `ini` and `fin` signed by their indicators.
void somaAglutinacao(EstadoRegras& s, const RegistroLido& r, qint64 ini, qint64 fin, bool comInicial)
{
    const QByteArray& tipo = r.valor<"IND_COD_AGL">();
    if (tipo.isNull()) return;  // the layouts before 7.00 neither total nor link their lines
    const QByteArray nivel = r.valor<"NIVEL_AGL">(), sup = r.valor<"COD_AGL_SUP">();
    // The highest line sums up its side of the statement, so at level 1 only a totalling line is
    // accepted. Below it, a filled level calls for a superior code, without which the line would
    // be missing from every sum.
    if (nivel == "1" && tipo != "T")
        s.falha(r, "IND_COD_AGL", QCoreApplication::translate("Verificador", "linha de nível 1 que não é totalizadora"), "REGRA_VALIDA_NIVEL_AGL");
    if (!nivel.isEmpty() && nivel != "1" && sup.isEmpty())
        s.falha(r, "COD_AGL_SUP", QCoreApplication::translate("Verificador", "linha de nível %1 sem código superior").arg(texto(nivel)),
                "REGRA_COD_AGL_SUP_OBRIGATORIO");
    // The record's name is part of the key, which keeps equal codes of the balance sheet and of
    // the income statement in separate sums.
    const QByteArray prefixo = copia(r.reg()) + '|';
    if (tipo == "T") s.totalizadores.insert(prefixo + r.valor<"COD_AGL">(), {r.linha, ini, fin, comInicial});
    // A totalling line adds to its own superior just as a detail line does, so each level is
    // checked against the one right under it.
    if (!sup.isEmpty()) {
        auto& soma = s.somasPorSuperior[prefixo + sup];
        soma.inicial += ini;
        soma.final_ += fin;
    }
}

void leJ005(EstadoRegras& s, const RegistroLido& r)
{
    // The statements of the previous J005 have to be settled before anything is reset: the balance
    // still carries its line and sums, and the codes of the new one must not meet the old ones.
    fechaBalanco(s);
    fechaSomas(s);
    s.aglutinacoes.clear();
    const QDate ini = dataDoArquivo(r.valor<"DT_INI">()), fim = dataDoArquivo(r.valor<"DT_FIN">());
    inicioDepoisDoFim(s, r, ini, fim, "REGRA_DT_INI_MAIOR_DT_FIN");
    // Starts closed: a J005 only prepares the balance, and the first J100 opens it.
    s.balanco = {r.linha, 0, 0, 0, 0, false};
}

void aglutinacao(EstadoRegras& s, const RegistroLido& r)
{
    const QByteArray cod = r.valor<"COD_AGL">(), sup = r.valor<"COD_AGL_SUP">();
    // A code naming itself is told apart from one not seen before. Since the code is inserted only
    // at the end, a superior has to stand on an earlier line of the statements.
    if (!sup.isEmpty() && cod == sup)
        s.falha(r, "COD_AGL_SUP", QCoreApplication::translate("Verificador", "o código \"%1\" é o seu próprio superior").arg(texto(cod)),
                "REGRA_COD_AGL_IGUAL_COD_AGL_SUPERIOR");
    else if (!sup.isEmpty() && !s.aglutinacoes.contains(sup))
        s.falha(r, "COD_AGL_SUP", QCoreApplication::translate("Verificador", "código superior \"%1\" não declarado antes").arg(texto(sup)),
                "REGRA_COD_AGL_DE_NIVEL_SUPERIOR_INVALIDO");
    s.aglutinacoes.insert(copia(cod));
}

void leJ100(EstadoRegras& s, const RegistroLido& r)
{
    aglutinacao(s, r);
    s.balanco.aberto = true;
    // The layouts before 7.00 name the closing amount VL_CTA and the indicators IND_DC_BAL(_INI).
    auto campo = [&](const char* nome, const char* antigo) {
        // Null means that the record has no field of that name, and only then is the older name
        // tried. A field that exists but is empty is not null, so it is taken as it is.
        const QByteArray v = r.valor(nome);
        return v.isNull() ? r.valor(antigo) : v;
    };
    const qint64 ini = comSinal(r.valor<"VL_CTA_INI">(), campo("IND_DC_CTA_INI", "IND_DC_BAL_INI"));
    const qint64 fin = comSinal(campo("VL_CTA_FIN", "VL_CTA"), campo("IND_DC_CTA_FIN", "IND_DC_BAL"));
    somaAglutinacao(s, r, ini, fin, true);
    // Only level 1 lines enter the comparison of assets with liabilities and equity. The deeper
    // lines are parts of them and would count the same amounts again.
    if (r.valor<"NIVEL_AGL">() != "1") return;
    const QByteArray& grupo = r.valor<"IND_GRP_BAL">();
    if (grupo == "A" || grupo == "1") {  // "1"/"2" in the layouts before 7.00
        s.balanco.ativoInicial += ini;
        s.balanco.ativoFinal += fin;
    } else {
        // Liabilities and equity carry credit balances, which are negative, so subtracting turns
        // them positive: 500,00 C is -50000 and adds 50000 here, to be met by 500,00 D of assets.
        // A debit balance in this group lowers the total.
        s.balanco.passivoInicial -= ini;
        s.balanco.passivoFinal -= fin;
    }
}

void leJ150(EstadoRegras& s, const RegistroLido& r)
{
    // The income statement follows the balance sheet, so its first line settles the balance; on
    // later lines the flag is already down and the call does nothing.
    fechaBalanco(s);
    aglutinacao(s, r);
    // The last argument tells `fechaSomas` not to compare the opening amounts of this statement,
    // only the closing ones.
    somaAglutinacao(s, r, comSinal(r.valor<"VL_CTA_INI_">(), r.valor<"IND_DC_CTA_INI">()),
                    comSinal(r.valor<"VL_CTA_FIN">(), r.valor<"IND_DC_CTA_FIN">()), false);
}

// ---- the manual's rules of single records, ECD

void periodoDoArquivo(EstadoRegras& s, const RegistroLido& r)
{
    // Reads the period `le0000` has just stored from this same record. An indicator of "0" means a
    // normal start, which has to be the first day of a month.
    if (s.inicio.isValid() && r.valor<"IND_SIT_INI_PER">() == "0" && s.inicio.day() != 1)
        s.falha(r, "DT_INI", QCoreApplication::translate("Verificador", "%1 não é o primeiro dia do mês, e o período começa em situação normal").arg(data(s.inicio)),
                "REGRA_INICIO_PERIODO");
    // The end must be the last day of its month unless a special situation is given. `daysInMonth`
    // takes care of leap years: 29/02/2024 passes, 28/02/2024 does not.
    if (s.fim.isValid() && temCampo(r, "IND_SIT_ESP") && vazio(r.valor<"IND_SIT_ESP">()) && s.fim.day() != s.fim.daysInMonth())
        s.falha(r, "DT_FIN", QCoreApplication::translate("Verificador", "%1 não é o último dia do mês, e o arquivo não tem situação especial").arg(data(s.fim)), "REGRA_FIM_PERIODO");
    // Without a special situation the file holds whole months; the start's own rule above already
    // tells a normal start that is not a first day.
    if (s.inicio.isValid() && temCampo(r, "IND_SIT_ESP") && vazio(r.valor<"IND_SIT_ESP">()) && s.inicio.day() != 1
        && r.valor<"IND_SIT_INI_PER">() != "0")
        s.falha(r, "DT_INI", QCoreApplication::translate("Verificador", "%1 não é o primeiro dia do mês, e o arquivo não tem situação especial").arg(data(s.inicio)),
                "REGRA_PERIODO_MINIMO_ESCRITURACAO");
    // What counts is the calendar year, not the length: 01/12/2022 to 31/01/2023 spans two months
    // and is still told.
    if (s.inicio.isValid() && s.fim.isValid() && s.inicio.year() != s.fim.year())
        s.falha(r, "DT_FIN", QCoreApplication::translate("Verificador", "o período de %1 a %2 passa de um ano civil").arg(data(s.inicio), data(s.fim)),
                "REGRA_PERIODO_MAXIMO_ESCRITURACAO");
    // Type "2" requires the identification of the SCP, types "0" and "1" forbid it, and any other
    // type gets neither fault here. When an identification is given, it may not be the CNPJ of the
    // file itself, whatever the type.
    const QByteArray tipo = r.valor<"TIP_ECD">(), scp = r.valor<"COD_SCP">();
    if (tipo == "2" && vazio(scp))
        s.falha(r, "COD_SCP", QCoreApplication::translate("Verificador", "ECD de SCP sem a identificação da SCP"), "REGRA_SCP_OBRIGATORIO");
    else if ((tipo == "0" || tipo == "1") && !vazio(scp))
        s.falha(r, "COD_SCP", QCoreApplication::translate("Verificador", "identificação de SCP numa ECD que não é de SCP"), "REGRA_SCP_NAO_PREENCHER");
    if (!vazio(scp) && scp == s.cnpj)
        s.falha(r, "COD_SCP", QCoreApplication::translate("Verificador", "a SCP tem o CNPJ do registro 0000"), "REGRA_CNPJ_DIFERENTE_SCP");
}

void filialDoArquivo(EstadoRegras& s, const RegistroLido& r)
{
    const QByteArray cnpj = r.valor<"CNPJ">();
    // The first eight digits are the root shared by the establishments of one company. Both
    // numbers must have fourteen characters before the roots are compared, so a malformed one is
    // not also told as foreign.
    if (cnpj.size() == 14 && s.cnpj.size() == 14 && cnpj.left(8) != s.cnpj.left(8))
        s.falha(r, "CNPJ", QCoreApplication::translate("Verificador", "a raiz %1 difere da raiz do CNPJ do registro 0000 (%2)").arg(texto(cnpj.left(8)), texto(s.cnpj.left(8))),
                "REGRA_VERIFICA_CNPJ_REG_0000_REG_0020");
    ++s.registros0020;
    if (r.valor<"IND_DEC">() == "1") s.escrituracaoDeFilial = true;
    // Comparing with exactly 2 reports the surplus on the second 0020 and not again on each one
    // after it.
    if (s.escrituracaoDeFilial && s.registros0020 == 2)
        s.falha(r, "IND_DEC", QCoreApplication::translate("Verificador", "a escrituração de uma filial deve ter um só registro 0020"), "REGRA_OCORRENCIA_0020_ARQ");
}

void abreLivro(EstadoRegras& s, const RegistroLido& r) { s.naturezaDoLivro = copia(r.valor<"NAT_LIVR">()); }

void fechaLivro(EstadoRegras& s, const RegistroLido& r)
{
    const QByteArray natureza = r.valor<"NAT_LIVRO">();
    // The opening term spells the field NAT_LIVR and the closing term NAT_LIVRO. Nothing is
    // compared when no I030 has given a nature or when this record lacks the field.
    if (temCampo(r, "NAT_LIVRO") && !s.naturezaDoLivro.isNull() && natureza != s.naturezaDoLivro)
        s.falha(r, "NAT_LIVRO", QCoreApplication::translate("Verificador", "\"%1\" difere da natureza do livro no I030 (\"%2\")").arg(texto(natureza), texto(s.naturezaDoLivro)),
                "REGRA_VALIDA_CONTEUDO_NAT_LIVR");
}

// I051, I052 and I053 belong to an analytic account; their cost centres are declared in I100,
// which comes later in the file.
void filhaDaConta(EstadoRegras& s, const RegistroLido& r)
{
    // The parent is the last I050 read, which `lePlanoDeContas` left in `s.contaAtual`.
    if (!s.contaAtual.analitica)
        s.falha(r, {}, QCoreApplication::translate("Verificador", "registro %1 sob a conta sintética \"%2\"").arg(texto(r.reg()), texto(s.contaAtual.codigo)),
                eh(r, "I052") ? "REGRA_EXISTE_I052_CTA_SINTETICA" : "REGRA_REGISTRO_PARA_CONTA_ANALITICA");
    const QByteArray centro = r.valor<"COD_CCUS">();
    if (!centro.isEmpty() && !eh(r, "I053"))
        s.centrosAConferir.push_back({r.linha, copia(r.reg()), QByteArrayLiteral("COD_CCUS"), copia(centro), "REGRA_CCUS_NO_CENTRO_CUSTOS_N3"});
    if (!eh(r, "I052")) return;
    // An account's code of aggregation comes once per cost centre, and either always with one or never.
    const QByteArray aglutinacao = r.valor<"COD_AGL">();
    // Adds the nature of the account to the set of bits of the code: natures 1 and 2 give 2 | 4 =
    // 6, nature 4 alone gives 16. The mask keeps the shift within the width of an int. The J100,
    // J150 and J210 lines later read these bits to see whether a code belongs to their statement.
    if (s.contaAtual.analitica && !aglutinacao.isEmpty()) s.naturezasDaAglutinacao[copia(aglutinacao)] |= 1 << (s.contaAtual.natureza & 15);
    // The map holds the first cost centre seen with each code in this account, and later ones are
    // compared with it. After code X with centre 10, X with 20 passes, X with 10 again is a
    // repetition, and X with a blank centre mixes the two ways of using it.
    const auto antes = s.contaAtual.aglutinacoes.constFind(aglutinacao);
    if (antes == s.contaAtual.aglutinacoes.cend()) {
        s.contaAtual.aglutinacoes.insert(copia(aglutinacao), copia(centro));
    } else if (*antes == centro) {
        s.falha(r, "COD_AGL", QCoreApplication::translate("Verificador", "centro de custos \"%1\" e código de aglutinação \"%2\" repetidos na conta")
                                  .arg(texto(centro), texto(aglutinacao)),
                "REGRA_COD_CCUS_COD_AGL_DUPLICIDADE");
    } else if (vazio(*antes) != vazio(centro)) {
        s.falha(r, "COD_CCUS", QCoreApplication::translate("Verificador", "o código de aglutinação \"%1\" vem com e sem centro de custos na conta")
                                   .arg(texto(aglutinacao)),
                "REGRA_AGL_CCUS_VAZIO_PREENCHIDO");
    }
}

// The correlated subaccounts of an account (I053): each belongs to one account, is itself an
// account of the chart without subaccounts of its own, and all of an account's share one
// identification; an account has at most two of the adjustment natures 90 to 93.
void subconta(EstadoRegras& s, const RegistroLido& r)
{
    auto& conta = s.contaAtual;
    // Noted for the end of the file, when `fimSubcontas` refuses a subaccount that is itself found
    // in this set.
    s.contasComSubcontas.insert(conta.codigo);
    const QByteArray& identificacao = r.valor<"COD_IDT">();
    // The first I053 of the account sets the identification and the rest have to repeat it.
    // `lePlanoDeContas` empties it with each new account.
    if (conta.identificacao.isNull())
        conta.identificacao = copia(identificacao);
    else if (identificacao != conta.identificacao)
        s.falha(r, "COD_IDT", QCoreApplication::translate("Verificador", "identificação \"%1\" difere da primeira subconta da conta \"%2\" (\"%3\")")
                                  .arg(texto(identificacao), texto(conta.codigo), texto(conta.identificacao)),
                "REGRA_COD_IDT_UNICO_POR_CONTA");
    const QByteArray& sub = r.valor<"COD_CNT_CORR">();
    // Remembers which account first claimed each subaccount. The same pair again is not a fault of
    // this rule; only another account claiming it is.
    const auto dona = s.contaDaSubconta.constFind(sub);
    if (dona == s.contaDaSubconta.cend())
        s.contaDaSubconta.insert(copia(sub), conta.codigo);
    else if (*dona != conta.codigo)
        s.falha(r, "COD_CNT_CORR", QCoreApplication::translate("Verificador", "subconta \"%1\" já correlata à conta \"%2\"").arg(texto(sub), texto(*dona)),
                "REGRA_COD_CTA_DUPLICIDADE");
    // Whether the subaccount is in the chart, and whether it has subaccounts itself, may depend on
    // I050 and I053 records further on, so the question is kept for `fimSubcontas`.
    s.subcontasAConferir.push_back({r.linha, "I053", "COD_CNT_CORR", copia(sub), nullptr});
    const int natureza = int(inteiro(r.valor<"NAT_SUB_CNT">()));
    // The counter moves only for natures 90 to 93, because the test of the range comes first and
    // cuts the expression short. Natures 90, 92, 2 and 91 count 1, 2, 2 and 3, so the last is
    // told; a fourth one is not reported again.
    if (natureza >= 90 && natureza <= 93 && ++conta.subcontasDeAjuste == 3)
        s.falha(r, "NAT_SUB_CNT", QCoreApplication::translate("Verificador", "terceira subconta de natureza 90 a 93 da conta \"%1\"").arg(texto(conta.codigo)),
                "REGRA_NAT_090_UNICA_POR_CONTA");
}

void fimSubcontas(EstadoRegras& s)
{
    // Now that the chart and the I053 records are complete, each subaccount gets at most one
    // fault: one that is not declared is not also asked about subaccounts of its own.
    for (const auto& c : s.subcontasAConferir) {
        if (!s.contas.contem(c.valor))
            s.erro(c.linha, c.registro, c.campo,
                   QCoreApplication::translate("Verificador", "subconta \"%1\" não declarada no plano de contas").arg(texto(c.valor)),
                   "REGRA_SUBCONTA_NO_PLANO_CONTAS");
        else if (s.contasComSubcontas.contains(c.valor))
            s.erro(c.linha, c.registro, c.campo,
                   QCoreApplication::translate("Verificador", "a subconta \"%1\" tem subcontas correlatas próprias").arg(texto(c.valor)),
                   "REGRA_SUB_CONTA_PAI");
    }
    s.subcontasAConferir.clear();
}

// A chart mapped to a referential plan (0000.COD_PLAN_REF) maps its accounts in I051.
void mapeamento(EstadoRegras& s, const RegistroLido&) { s.comI051 = true; }

void fimReferencial(EstadoRegras& s)
{
    // The lack of any I051 can be known only at the end, so the fault points back to the 0000
    // record that named the referential plan.
    if (!vazio(s.planoReferencial) && !s.comI051)
        s.erro(s.linha0000, "0000", "COD_PLAN_REF",
               QCoreApplication::translate("Verificador", "plano referencial %1 informado, e nenhuma conta mapeada nele (registro I051)").arg(texto(s.planoReferencial)),
               "REGRA_I051_OBRIGATORIO");
}

// The books of a bookkeeping by summary or auxiliary (A, Z) name one book in I012; a company
// registered with the board of trade keeps its auxiliary books digital too.
void leI012(EstadoRegras& s, const RegistroLido& r)
{
    if (s.indicadorNire == "1" && temCampo(r, "TIPO") && r.valor<"TIPO">() != "0")
        s.falha(r, "TIPO", QCoreApplication::translate("Verificador", "livro auxiliar em papel de uma empresa com registro na Junta Comercial"),
                "REGRA_VALIDA_TIPO_LIVRO_AUXILIAR");
    const QByteArray& forma = s.formaEscrituracao;
    // `conta` has already counted this record, so a count of 2 marks the second I012. A third is
    // not told again. A record whose type is not in the table has no index to look up and is
    // passed over.
    if ((forma == "A" || forma == "Z") && r.tipo && s.porIndice[std::size_t(r.tipo->indice)] == 2)
        s.falha(r, {}, QCoreApplication::translate("Verificador", "segundo registro I012 numa escrituração de forma %1").arg(texto(forma)),
                "REGRA_OCORRENCIA_UNITARIA_I012");
}

// The accounts a summarised journal (R, B) details in its auxiliary books are accounts of its chart.
// The layout's description pads the code to 28 characters with blanks: compared without them.
void leI015(EstadoRegras& s, const RegistroLido& r)
{
    // Forms other than R and B do not summarise accounts, so nothing is kept for them. For these
    // two the accounts wait until the chart is complete and `fimContasResumidas` can look them up.
    if (s.formaEscrituracao != "R" && s.formaEscrituracao != "B") return;
    QByteArray conta = copia(r.valor<"COD_CTA_RES">());
    while (conta.endsWith(' ')) conta.chop(1);
    s.contasResumidas.push_back({r.linha, "I015", "COD_CTA_RES", conta, "REGRA_VALIDA_CONTA_RESUMIDA_AUXILIAR"});
}

void fimContasResumidas(EstadoRegras& s)
{
    for (const auto& c : s.contasResumidas)
        if (!s.contas.contem(c.valor))
            s.erro(c.linha, c.registro, c.campo,
                   QCoreApplication::translate("Verificador", "conta \"%1\" não declarada no plano de contas").arg(texto(c.valor)), c.regra);
    s.contasResumidas.clear();
}

// The auxiliary ledger (form Z) declares its columns in I510; each I550 has one value per column,
// of the column's kind (N: a number with at most the declared decimals).
void leI510(EstadoRegras& s, const RegistroLido& r)
{
    // The columns are kept in the order declared, and that order is the only link to the data: the
    // column at position i describes the field at i + 1 of each I550.
    s.camposAuxiliares.push_back({copia(r.valor<"NM_CAMPO">()), copia(r.valor<"TIPO_CAMPO">()), int(inteiro(r.valor<"DEC_CAMPO">()))});
}

void leI550(EstadoRegras& s, const RegistroLido& r)
{
    const auto& colunas = s.camposAuxiliares;
    // Field 0 is the record's own name, so it is taken off the count: a line of five fields holds
    // four values. An I555 shares the check of the values below but not that of their number.
    if (eh(r, "I550") && std::size_t(r.quantos() - 1) != colunas.size())
        s.falha(r, {}, QCoreApplication::translate("Verificador", "%1 valores, o registro I510 declara %2 campos").arg(r.quantos() - 1).arg(colunas.size()),
                "REGRA_NUM_CAMPOS_RELATORIO");
    // Stops at whichever ends first, the columns or the fields, so a line that is too short can be
    // walked without reading past its end.
    for (std::size_t i = 0; i < colunas.size() && qsizetype(i) + 1 < r.quantos(); ++i) {
        if (colunas[i].tipo != "N") continue;
        const QByteArray& v = r.campo(qsizetype(i) + 1);
        if (v.isEmpty()) continue;
        qint64 n = 0;
        // The decimals are counted from the text, as `centavos` ignores those after the second. In
        // "12,345" the comma is at 2 and the size is 6, giving 3 decimals, too many for a column
        // that declares 2.
        const qsizetype virgula = v.indexOf(',');
        const qsizetype casas = virgula < 0 ? 0 : v.size() - virgula - 1;
        if (!centavos(v, n) || casas > colunas[i].decimais) {
            s.falha(r, colunas[i].nome.constData(),
                    QCoreApplication::translate("Verificador", "\"%1\" não é um número com até %2 casas decimais, como o registro I510 declara")
                        .arg(texto(v)).arg(colunas[i].decimais),
                    "REGRA_TIPO_CAMPO_RAZAO_AUXILIAR");
            // One fault per line is enough: the remaining columns are not judged after the first
            // bad value.
            break;
        }
    }
}

void leI020(EstadoRegras& s, const RegistroLido& r)
{
    // The bar keeps the two parts of the key apart, so that different pairs cannot run together
    // into the same text.
    const QByteArray chave = r.valor<"REG_COD">() + '|' + r.valor<"NUM_AD">();
    if (s.camposAdicionais.contains(chave))
        s.falha(r, "NUM_AD", QCoreApplication::translate("Verificador", "campo adicional %1 do registro %2 repetido").arg(texto(r.valor<"NUM_AD">()), texto(r.valor<"REG_COD">())),
                "REGRA_REG_COD_NUM_AD_DUPLICADO");
    s.camposAdicionais.insert(chave);
}

// Balances moved from a previous chart (I157) come only in the file's first month.
void leI157(EstadoRegras& s, const RegistroLido& r)
{
    const QDate& ini = s.inicioI150;
    if (!ini.isValid() || !s.inicio.isValid()) return;
    // A period in another month and a period in the first month that does not begin with the file
    // are two different faults, told under different rules. `s.inicioI150` is the start of the
    // I150 above this record.
    if (ini.year() != s.inicio.year() || ini.month() != s.inicio.month())
        s.falha(r, {}, QCoreApplication::translate("Verificador", "transferência de saldos no período de %1, fora do primeiro mês do arquivo").arg(data(ini)),
                "REGRA_VALIDA_MES_I157");
    else if (ini != s.inicio)
        s.falha(r, {}, QCoreApplication::translate("Verificador", "transferência de saldos num período que não começa em %1").arg(data(s.inicio)),
                "REGRA_EXISTE_I157_PERIODO_POSTERIOR");
}

// The opening, closing and totals of the file and of its blocks, and the bookkeeping's opening and closing terms.
// The counts per type are kept first (conta), so this record is already among them.
void unicoNoArquivo(EstadoRegras& s, const RegistroLido& r)
{
    // Testing for exactly 2 reports the repetition once, on the second record, however many
    // follow.
    if (r.tipo && s.porIndice[std::size_t(r.tipo->indice)] == 2)
        s.falha(r, {}, QCoreApplication::translate("Verificador", "segundo registro %1 no arquivo").arg(texto(r.reg())), "REGRA_OCORRENCIA_UNITARIA_ARQ");
}

void fimCentros(EstadoRegras& s)
{
    // The I100 records come after the accounts that cite their cost centres, so the citations
    // `filhaDaConta` kept are looked up here.
    for (const auto& c : s.centrosAConferir)
        if (!s.centrosDeCusto.contem(c.valor))
            s.erro(c.linha, c.registro, c.campo, QCoreApplication::translate("Verificador", "\"%1\" não declarado no registro I100").arg(texto(c.valor)), c.regra);
    s.centrosAConferir.clear();
}

// Each account and cost centre once per month of I150, per trial balance of I300, per result of I350.
void unicaNoGrupo(EstadoRegras& s, const RegistroLido& r, const char* regra)
{
    // One set serves three kinds of group, so whatever opens a group must empty it: `leI150` does
    // so for the months, `dataUnica` for trial balances and results. A pair may therefore come
    // back in the next group.
    const QByteArray chave = r.valor<"COD_CTA">() + '|' + r.valor<"COD_CCUS">();
    if (s.contasDoGrupo.contains(chave))
        s.falha(r, "COD_CTA", QCoreApplication::translate("Verificador", "conta \"%1\" e centro de custos \"%2\" repetidos").arg(texto(r.valor<"COD_CTA">()), texto(r.valor<"COD_CCUS">())),
                regra);
    else
        s.contasDoGrupo.insert(chave);
}

void saldoPeriodico(EstadoRegras& s, const RegistroLido& r) { unicaNoGrupo(s, r, "REGRA_DUPLICIDADE_CONTA_SALDO_PERIODICO"); }

void dataUnica(EstadoRegras& s, const RegistroLido& r, QSet<QDate>& datas, const char* campo, const char* regra)
{
    const QDate d = dataDoArquivo(r.valor(campo));
    // An invalid date is not called a repetition, although it goes into the set like the others.
    // The set of accounts is emptied even when the date repeats, since the record opens a new
    // group all the same.
    if (d.isValid() && datas.contains(d)) s.falha(r, campo, QCoreApplication::translate("Verificador", "data %1 repetida").arg(data(d)), regra);
    datas.insert(d);
    s.contasDoGrupo.clear();
}

void leI300(EstadoRegras& s, const RegistroLido& r) { dataUnica(s, r, s.datasI300, "DT_BCTE", "REGRA_DATA_BALANCETE_DUPLICADO"); }
void leI310(EstadoRegras& s, const RegistroLido& r) { unicaNoGrupo(s, r, "REGRA_DETALHE_BALANCETE_DUPLICADO"); }
void leI350(EstadoRegras& s, const RegistroLido& r)
{
    dataUnica(s, r, s.datasI350, "DT_RES", "REGRA_DT_RES_DUPLICIDADE");
    // Only the first I350 is kept, as the line to which `fimEncerramento` ties a missing closing
    // entry.
    if (!s.primeiroI350) s.primeiroI350 = r.linha;
}

void abreExercicio(EstadoRegras& s, const RegistroLido& r)
{
    s.linhaI030 = r.linha;
    s.exercicioSocial = dataDoArquivo(r.valor<"DT_EX_SOCIAL">());
}

// A book that holds the closing of the fiscal year holds its result before closing (I350) on that
// day, and a result before closing goes with the closing entries that zero it (I200 of type "E").
void fimEncerramento(EstadoRegras& s)
{
    const QByteArray& forma = s.formaEscrituracao;
    const QDate d = s.exercicioSocial;
    // Asked only when the fiscal year closes inside the file's period, both ends included, and for
    // forms G, R and B. A file of January to June whose fiscal year closes on 31/12 owes no I350.
    if (d.isValid() && s.inicio.isValid() && s.fim.isValid() && d >= s.inicio && d <= s.fim
        && (forma == "G" || forma == "R" || forma == "B") && !s.datasI350.contains(d))
        s.erro(s.linhaI030, "I030", "DT_EX_SOCIAL",
               QCoreApplication::translate("Verificador", "nenhum registro I350 na data do encerramento do exercício social (%1)").arg(data(d)),
               "REGRA_ENCERRAMENTO_EXERCICIO");
    // The flag is raised when a J005 is closed, so the last one must be closed first:
    // `fimDemonstracoes` stands before this function in the table.
    if (d.isValid() && s.inicio.isValid() && s.fim.isValid() && d >= s.inicio && d <= s.fim && (forma == "G" || forma == "R" || forma == "B")
        && !s.demonstracoesDoEncerramento)
        s.erro(s.linhaI030, "I030", "DT_EX_SOCIAL",
               QCoreApplication::translate("Verificador", "nenhuma demonstração (J005 com J100 e J150) na data do encerramento do exercício social (%1)").arg(data(d)),
               "REGRA_REGISTRO_OBRIGATORIO_J005_FIM_EXERCICIO");
    // Judged only if some I200 had the field for the type of an entry. Form B is left out here,
    // unlike in the two checks above.
    if (s.primeiroI350 && s.tipoDeLancamento && (forma == "G" || forma == "R") && !s.lancamentoDeEncerramento)
        s.erro(s.primeiroI350, "I350", {},
               QCoreApplication::translate("Verificador", "resultado antes do encerramento sem lançamento de encerramento (I200 com IND_LCTO \"E\")"),
               "REGRA_REGISTRO_OBRIGATORIO_I350");
}

void leI355(EstadoRegras& s, const RegistroLido& r)
{
    unicaNoGrupo(s, r, "REGRA_COD_CTA_DT_RES_DUPLICIDADE");
    const auto* c = s.contas.procura(r.valor<"COD_CTA">());
    // A nature of 0 is not judged, and an account missing from the chart has been told by
    // `leContaDeSaldo`. The number in the message is padded to two digits, so nature 1 appears as
    // 01.
    if (c && c->natureza != 0 && c->natureza != 4)
        s.falha(r, "COD_CTA", QCoreApplication::translate("Verificador", "conta \"%1\" não é de resultado (natureza %2)").arg(texto(r.valor<"COD_CTA">())).arg(c->natureza, 2, 10, QLatin1Char('0')),
                "REGRA_CONTA_RESULTADO");
}

// ---- the statements of each J005: levels, codes and the balance of the detail lines

void fechaMutacao(EstadoRegras& s)
{
    // Closes the equity line of the last J210: its opening plus the facts of its J215 children
    // must give its closing, all signed. An opening of 1.000,00 C and facts of 200,00 C give
    // -100000 - 20000 = -120000, a closing of 1.200,00 C.
    auto& m = s.demonstracoes.mutacao;
    if (!m.aberto) return;
    m.aberto = false;
    if (m.inicial + m.fatos != m.final_)
        s.erro(m.linha, "J210", "VL_CTA_FIN",
               QCoreApplication::translate("Verificador", "saldo inicial %1 + fatos contábeis (J215) %2 = %3, mas o saldo final é %4")
                   .arg(numero(m.inicial), numero(m.fatos), numero(m.inicial + m.fatos), numero(m.final_)),
               "REGRA_VALIDA_TOTAL_COD_AGLUTINACAO_J215");
}

void fechaDemonstracoes(EstadoRegras& s)
{
    // The equity line lives inside the statements, so it is settled before them; once
    // `abreDemonstracoes` resets the structure, its sums are gone.
    fechaMutacao(s);
    auto& d = s.demonstracoes;
    if (!d.aberto) return;
    d.aberto = false;
    // These faults concern the whole set of statements, so they are all told on the line of its
    // J005.
    const auto erro = [&](const QByteArray& reg, const char* campo, const QString& t, const char* regra) { s.erro(d.linha, reg, campo, t, regra); };
    // Each set needs both statements. When both are missing, one fault is told and it names the
    // balance sheet.
    if (d.linhasJ100 == 0 || d.linhasJ150 == 0)
        erro("J005", nullptr,
             d.linhasJ100 == 0 ? QCoreApplication::translate("Verificador", "demonstrações sem balanço patrimonial (J100)")
                               : QCoreApplication::translate("Verificador", "demonstrações sem demonstração do resultado (J150)"),
             "REGRA_OBRIGATORIA_DEMONSTRACAO");
    // Remembers that the statements of the closing day exist and are complete. `fimEncerramento`
    // reads it, and one such J005 in the file is enough.
    if (d.fim.isValid() && d.fim == s.exercicioSocial && d.linhasJ100 > 0 && d.linhasJ150 > 0) s.demonstracoesDoEncerramento = true;
    // The company's own statements of a period of the file, with a statement of changes in equity,
    // close the result on their last day.
    const bool periodoProprio = d.doArquivo && s.inicio.isValid() && s.fim.isValid() && d.inicio <= d.fim;
    if (d.identificacao == "1" && periodoProprio && d.linhasJ100 > 0 && d.linhasJ210 > 0 && !s.datasI350.contains(d.fim))
        erro("J005", "DT_FIN", QCoreApplication::translate("Verificador", "nenhum registro I350 na data final das demonstrações (%1)").arg(data(d.fim)),
             "REGRA_ENC_OBRIGATORIO");
    // Without the field that tells totals from details, as in the layouts before 7.00, levels and
    // detail lines cannot be judged, so the remaining checks are skipped.
    if (!d.comIndicador) return;
    if (d.linhasJ100 > 0) {
        // The balance sheet needs two lines of level 1, one for each side. The total is tested
        // first, so three lines give the fault of the number, while two lines of the same side
        // give the fault of their distribution.
        const int niveis1 = d.niveis1Ativo + d.niveis1Passivo;
        if (niveis1 != 2)
            erro("J005", nullptr, QCoreApplication::translate("Verificador", "o balanço tem %1 linhas de nível 1; deve ter 2").arg(niveis1), "REGRA_EXISTEM_MAIS_DE_2_NIVEIS_1");
        else if (d.niveis1Ativo != 1)
            erro("J005", nullptr, QCoreApplication::translate("Verificador", "o balanço não tem uma linha de nível 1 do ativo e uma do passivo"), "REGRA_EXISTEM_2_NIVEIS_1");
        if (d.detalhesJ100 == 0)
            erro("J005", nullptr, QCoreApplication::translate("Verificador", "o balanço não tem linha de detalhe"), "REGRA_EXISTE_IND_COD_AGLU_DETALHE");
        // These sums come from the detail lines, while `fechaBalanco` compares those of level 1.
        // The two checks are independent, and one can fail while the other holds.
        if (d.ativoInicial != d.passivoInicial)
            erro("J005", nullptr, QCoreApplication::translate("Verificador", "linhas de detalhe: ativo inicial %1, passivo e patrimônio líquido iniciais %2")
                                           .arg(numero(d.ativoInicial), numero(d.passivoInicial)),
                 "REGRA_BALANCO_SALDO_INI");
        if (d.ativoFinal != d.passivoFinal)
            erro("J005", nullptr, QCoreApplication::translate("Verificador", "linhas de detalhe: ativo final %1, passivo e patrimônio líquido finais %2")
                                           .arg(numero(d.ativoFinal), numero(d.passivoFinal)),
                 "REGRA_BALANCO_SALDO_FIN");
    }
    if (d.linhasJ150 > 0 && d.niveis1J150 == 0)
        erro("J005", nullptr, QCoreApplication::translate("Verificador", "a demonstração do resultado não tem linha de nível 1"), "REGRA_NIVEL_1_INEXISTENTE");
}

void abreDemonstracoes(EstadoRegras& s, const RegistroLido& r)
{
    // The previous set must be judged before the assignment below wipes its counters, sums and
    // codes.
    fechaDemonstracoes(s);
    auto& d = s.demonstracoes;
    d = {};
    d.linha = r.linha;
    d.aberto = true;
    d.identificacao = copia(r.valor<"ID_DEM">());
    d.inicio = dataDoArquivo(r.valor<"DT_INI">());
    d.fim = dataDoArquivo(r.valor<"DT_FIN">());
    // True when the period of the statements lies wholly inside that of the file. Two rules depend
    // on it: the I350 expected on their last day, and the ban on codes of I052 in totalling lines.
    d.doArquivo = d.inicio.isValid() && d.fim.isValid() && d.inicio >= s.inicio && d.fim <= s.fim;
    if (d.identificacao == "2" && temCampo(r, "CAB_DEM") && vazio(r.valor<"CAB_DEM">()))
        s.falha(r, "CAB_DEM", QCoreApplication::translate("Verificador", "demonstrações consolidadas ou de outra pessoa jurídica sem cabeçalho"),
                "REGRA_CAB_DEM_OBRIGATORIO");
}

// The natures of the accounts behind an aggregation code of I052 (bits 1 << COD_NAT); 0: a code no
// analytic account carries.
int naturezasDoCodigo(const EstadoRegras& s, const QByteArray& codigo) { return s.naturezasDaAglutinacao.value(codigo); }

// With these masks, `naturezas & ~mask` is not zero when some account behind a code falls outside
// the statement. Natures 3 and 4 give 8 | 16 = 24; against the balance sheet's 14 the bit 16
// remains, so the code is refused there.
constexpr int PATRIMONIAIS = (1 << 1) | (1 << 2) | (1 << 3), RESULTADO = 1 << 4, PATRIMONIO_LIQUIDO = 1 << 3;

// A statement line referring to explanatory notes needs a J800 that carries them.
void notaExplicativa(EstadoRegras& s, const RegistroLido& r, const char* campo)
{
    // Keeps only the first line that refers to a note. The document may come later in the file, so
    // `fimNotas` settles it and needs one line to point at.
    if (!s.linhaComNota && !vazio(r.valor(campo))) {
        s.linhaComNota = r.linha;
        s.registroComNota = copia(r.reg());
    }
}

void leJ210(EstadoRegras& s, const RegistroLido& r)
{
    // The J215 records of the previous line have all been read by now, so its total can be judged
    // before it is replaced below.
    fechaMutacao(s);
    auto& d = s.demonstracoes;
    const QByteArray& tipo = r.valor<"IND_TIP">();
    // The first J210 of the J005 fixes the kind of statement and the later ones must repeat it.
    // The increment inside the test also counts the lines for `fechaDemonstracoes`.
    if (d.linhasJ210++ == 0)
        d.tipoJ210 = copia(tipo);
    else if (tipo != d.tipoJ210)
        s.falha(r, "IND_TIP", QCoreApplication::translate("Verificador", "tipo de demonstração %1 difere do primeiro registro J210 do período (%2)").arg(texto(tipo), texto(d.tipoJ210)),
                "REGRA_EXISTE_DLPA_OU_DMPL");
    const QByteArray& codigo = r.valor<"COD_AGL">();
    const int naturezas = naturezasDoCodigo(s, codigo);
    if (naturezas == 0)
        s.falha(r, "COD_AGL", QCoreApplication::translate("Verificador", "código de aglutinação \"%1\" de nenhuma conta analítica (registro I052)").arg(texto(codigo)),
                "REGRA_EXISTE_AGLUTINACAO_J210");
    else if (naturezas & ~PATRIMONIO_LIQUIDO)
        s.falha(r, "COD_AGL", QCoreApplication::translate("Verificador", "código de aglutinação \"%1\" de contas que não são do patrimônio líquido").arg(texto(codigo)),
                "REGRA_EXISTE_AGL_J210_MESMO_GRUPO");
    notaExplicativa(s, r, "NOTAS_EXP_REF");
    // Opens the line with its facts at zero; `leJ215` adds to them until the next J210 or the end
    // of the statements closes it.
    d.mutacao = {r.linha, comSinal(r.valor<"VL_CTA_INI">(), r.valor<"IND_DC_CTA_INI">()), comSinal(r.valor<"VL_CTA_FIN">(), r.valor<"IND_DC_CTA_FIN">()), 0, true};
}

void leJ215(EstadoRegras& s, const RegistroLido& r)
{
    s.demonstracoes.mutacao.fatos += comSinal(r.valor<"VL_FAT_CONT">(), r.valor<"IND_DC_FAT">());
}

// The documents that carry explanatory notes: notes, management report, auditors' opinion, others.
void leJ800(EstadoRegras& s, const RegistroLido& r)
{
    const QByteArray& tipo = r.valor<"TIPO_DOC">();
    if (tipo == "010" || tipo == "011" || tipo == "012" || tipo == "999") s.documentoDeNotas = true;
}

void fimNotas(EstadoRegras& s)
{
    // The field is named NOTAS_EXP_REF in J210 and NOTA_EXP_REF in the other two statements, so
    // the record kept with the line decides which name is told.
    if (s.linhaComNota && !s.documentoDeNotas)
        s.erro(s.linhaComNota, s.registroComNota, s.registroComNota == "J210" ? "NOTAS_EXP_REF" : "NOTA_EXP_REF",
               QCoreApplication::translate("Verificador", "referência a notas explicativas sem documento que as traga (J800 de tipo 010, 011, 012 ou 999)"),
               "REGRA_EXISTE_NOTA_EXPLICATIVA");
}

void fimDemonstracoes(EstadoRegras& s) { fechaDemonstracoes(s); }

void linhaDemonstrada(EstadoRegras& s, const RegistroLido& r)
{
    auto& d = s.demonstracoes;
    const bool balanco = eh(r, "J100");
    // Counted before the layout is looked at, so that the older layouts too are known to have
    // their two statements.
    if (d.aberto) ++(balanco ? d.linhasJ100 : d.linhasJ150);
    notaExplicativa(s, r, "NOTA_EXP_REF");
    const QByteArray tipo = r.valor<"IND_COD_AGL">();
    if (!d.aberto || tipo.isNull()) return;  // the layouts before 7.00 neither total nor link their lines
    d.comIndicador = true;
    const QByteArray codigo = r.valor<"COD_AGL">(), superior = r.valor<"COD_AGL_SUP">();
    const int nivel = int(inteiro(r.valor<"NIVEL_AGL">()));
    // The prefix lets a code appear once in the balance sheet and once in the income statement
    // without being a repetition.
    const QByteArray prefixo = copia(r.reg()) + '|';
    if (!codigo.isEmpty() && d.linhas.contains(prefixo + codigo))
        s.falha(r, "COD_AGL", QCoreApplication::translate("Verificador", "código \"%1\" repetido").arg(texto(codigo)), "REGRA_COD_AGL_DUPLICIDADE");
    if (nivel == 1 && !superior.isEmpty())
        s.falha(r, "COD_AGL_SUP", QCoreApplication::translate("Verificador", "linha de nível 1 com código superior"), "REGRA_COD_AGL_NAO_SE_APLICA");
    // A superior that is not found is passed over, because `aglutinacao` reports it. One that is
    // found must be a totalling line of a smaller level: under a superior of level 2, a line of
    // level 3 passes and one of level 2 is told.
    if (const auto sup = d.linhas.constFind(prefixo + superior); !superior.isEmpty() && sup != d.linhas.cend()) {
        if (!sup->totalizadora)
            s.falha(r, "COD_AGL_SUP", QCoreApplication::translate("Verificador", "código superior \"%1\" não é totalizador").arg(texto(superior)), "REGRA_CODIGO_AGL_NIVEL_SUPERIOR_INVALIDO");
        else if (sup->nivel >= nivel)
            s.falha(r, "NIVEL_AGL", QCoreApplication::translate("Verificador", "nível %1 não é maior que o do código superior (%2)").arg(nivel).arg(sup->nivel),
                    "REGRA_NIVEL_AGL_NIVEL_SUPERIOR_INVALIDO");
    }
    if (!codigo.isEmpty()) d.linhas.insert(prefixo + codigo, {tipo == "T", nivel});
    // The codes of I052 name the detail lines: a totalling line of the file's own period carries
    // none, and a detail line's accounts belong to its statement (balance sheet: assets,
    // liabilities, equity; income statement: result).
    if (const int naturezas = naturezasDoCodigo(s, codigo); naturezas != 0) {
        // In statements whose period is not inside the file's, a total may carry such a code
        // without being told; a detail line is held to the natures of its statement in either
        // case.
        if (tipo == "T" && d.doArquivo)
            s.falha(r, "COD_AGL", QCoreApplication::translate("Verificador", "linha totalizadora com o código de aglutinação \"%1\" de contas analíticas (registro I052)").arg(texto(codigo)),
                    "REGRA_AGLUTINACAO_EM_SINTETICA");
        else if (tipo == "D" && (naturezas & ~(balanco ? PATRIMONIAIS : RESULTADO)))
            s.falha(r, "COD_AGL", balanco ? QCoreApplication::translate("Verificador", "código de aglutinação \"%1\" de contas que não são do ativo, do passivo nem do patrimônio líquido").arg(texto(codigo))
                                          : QCoreApplication::translate("Verificador", "código de aglutinação \"%1\" de contas que não são de resultado").arg(texto(codigo)),
                    "REGRA_OBRIGATORIO_I052_MESMO_GRUPO");
    }
    if (balanco) {
        // Only "A" counts as assets here. The layouts that number the groups have already returned
        // above.
        const bool ativo = r.valor<"IND_GRP_BAL">() == "A";
        if (nivel == 1) ++(ativo ? d.niveis1Ativo : d.niveis1Passivo);
        // Only detail lines are summed, since the totals repeat them. The signs follow `leJ100`:
        // credit balances are negative and are subtracted, so both sides come out positive and
        // comparable.
        if (tipo == "D") {
            ++d.detalhesJ100;
            const qint64 ini = comSinal(r.valor<"VL_CTA_INI">(), r.valor<"IND_DC_CTA_INI">());
            const qint64 fin = comSinal(r.valor<"VL_CTA_FIN">(), r.valor<"IND_DC_CTA_FIN">());
            if (ativo) {
                d.ativoInicial += ini;
                d.ativoFinal += fin;
            } else {
                d.passivoInicial -= ini;
                d.passivoFinal -= fin;
            }
        }
        // What follows, the single line of level 1 and the order numbers, concerns the income
        // statement only.
        return;
    }
    // The count tells the surplus once, on the second line, and also lets `fechaDemonstracoes` see
    // that there was none.
    if (nivel == 1 && ++d.niveis1J150 == 2)
        s.falha(r, "NIVEL_AGL", QCoreApplication::translate("Verificador", "segunda linha de nível 1 na demonstração do resultado"), "REGRA_OCO_UNICA_NIVEL_1");
    const QByteArray ordem = r.valor<"NU_ORDEM">();
    // A blank order number is not compared, so lines without one do not count as repetitions of
    // each other.
    if (!ordem.isEmpty() && d.ordens.contains(ordem))
        s.falha(r, "NU_ORDEM", QCoreApplication::translate("Verificador", "número de ordem \"%1\" repetido").arg(texto(ordem)), "REGRA_NU_ORDEM_DUPLICADO");
    d.ordens.insert(copia(ordem));
}

// ---- the signatories (J930) and those of the verification term (J932)

void signatarioDoTermo(EstadoRegras& s, const RegistroLido& r)
{
    const QByteArray& codigo = r.valor<"COD_ASSIN_T">();
    // The key joins the person and the capacity in which they sign, so one person may sign twice
    // in different capacities but not twice in the same one.
    const QByteArray chave = r.valor<"IDENT_CPF_CNPJ_T">() + '|' + codigo;
    if (s.signatariosDoTermo.contains(chave))
        s.falha(r, "IDENT_CPF_CNPJ_T", QCoreApplication::translate("Verificador", "signatário \"%1\" com a qualificação %2 repetido").arg(texto(r.valor<"IDENT_CPF_CNPJ_T">()), texto(codigo)),
                "REGRA_IDENT_CPF_COD_ASSIN_DUPLICIDADE");
    s.signatariosDoTermo.insert(copia(chave));
    if (!s.linhaJ932) s.linhaJ932 = r.linha;
    // A legal person signs the term only as its independent auditor (920); the accountant of the
    // term (910) gives the CRC and how to be reached.
    if (r.valor<"IDENT_CPF_CNPJ_T">().size() == 14 && codigo != "920")
        s.falha(r, "COD_ASSIN_T", QCoreApplication::translate("Verificador", "um CNPJ assina o termo só como auditor independente (920), não como %1").arg(texto(codigo)),
                "REGRA_QUALIF_INVALIDA_ASS_TERMO");
    // Besides the fields it demands, this remembers that an accountant signed, which
    // `fimSignatariosDoTermo` requires whenever the file has any J932.
    if (codigo == "910") {
        s.contadorDoTermo = true;
        for (const char* campo : {"IND_CRC_T", "EMAIL_T", "FONE_T", "UF_CRC_T"})
            if (temCampo(r, campo) && vazio(r.valor(campo))) {
                s.falha(r, campo, QCoreApplication::translate("Verificador", "campo obrigatório para o contador do termo"), "REGRA_OBRIGATORIO_ASS_TERMO");
                // Only the first blank field is told, so an accountant with no details at all
                // gives one fault and not four.
                break;
            }
    }
}

void fimSignatariosDoTermo(EstadoRegras& s)
{
    if (s.linhaJ932 && !s.contadorDoTermo)
        s.erro(s.linhaJ932, "J932", "COD_ASSIN_T",
               QCoreApplication::translate("Verificador", "o termo de verificação deve ser assinado por um contador (910)"),
               "REGRA_OBRIGATORIO_CONTADOR_ASS_TERMO");
}

// The document of the term of a substitute file is a text: it carries no records of a bookkeeping.
void leJ801(EstadoRegras& s, const RegistroLido& r)
{
    const QByteArray& documento = r.valor<"ARQ_RTF">();
    // The names are searched between bars, as they stand in the lines of a bookkeeping, so the
    // bare word J001 in a sentence is not taken for a record. The first one found is enough.
    for (const char* marca : {"|C001|", "|I001|", "|J001|", "|K001|", "|J800|", "|J801|", "|J900|"})
        if (documento.contains(marca)) {
            s.falha(r, "ARQ_RTF", QCoreApplication::translate("Verificador", "o documento contém o registro %1").arg(QLatin1String(marca)),
                    "REGRA_REGISTRO_NAO_DEVE_EXISTIR_NO");
            break;
        }
}

// A file above a gigabyte holds a single month.
void nada(EstadoRegras&, const RegistroLido&) {}

void fimTamanho(EstadoRegras& s)
{
    // 2 to the power 30 bytes, with the limit itself still accepted. The message shifts by 20 to
    // give megabytes: 1610612736 bytes become 1536. The table pairs this function with `nada`, as
    // the check has nothing to read from the records.
    constexpr qint64 GIGABYTE = qint64(1) << 30;
    if (s.bytes > GIGABYTE && s.inicio.isValid() && s.fim.isValid()
        && (s.inicio.year() != s.fim.year() || s.inicio.month() != s.fim.month()))
        s.erro(s.linha0000, "0000", "DT_FIN",
               QCoreApplication::translate("Verificador", "arquivo de %1 MB com mais de um mês (%2 a %3): acima de 1 GB, um mês por arquivo")
                   .arg(s.bytes >> 20).arg(data(s.inicio), data(s.fim)),
               "REGRA_TAMANHO_ARQUIVO");
}

// An independent auditor who is a person gives the registration with the securities commission.
void leJ935(EstadoRegras& s, const RegistroLido& r)
{
    // Eleven characters mean a CPF, so the auditor is a person; a fourteen-character CNPJ is not
    // asked for this registration.
    if (r.valor<"NI_CPF_CNPJ">().size() == 11 && vazio(r.valor<"COD_CVM_AUDITOR">()))
        s.falha(r, "COD_CVM_AUDITOR", QCoreApplication::translate("Verificador", "auditor pessoa física sem o registro na CVM"), "REGRA_COD_CVM_AUD_OBRIGATORIO");
}

void signatario(EstadoRegras& s, const RegistroLido& r)
{
    if (!s.linhaJ930) s.linhaJ930 = r.linha;
    // The qualification is part of the key: the same person may sign in two capacities, and only
    // an exact repetition is told.
    const QByteArray codigo = r.valor<"COD_ASSIN">(), chave = r.valor<"IDENT_CPF_CNPJ">() + '|' + codigo;
    if (s.signatarios.contains(chave))
        s.falha(r, "IDENT_CPF_CNPJ", QCoreApplication::translate("Verificador", "signatário \"%1\" com a qualificação %2 repetido").arg(texto(r.valor<"IDENT_CPF_CNPJ">()), texto(codigo)),
                "REGRA_IDENT_CPF_CNPJ_COD_ASSIN_DUPLICIDADE");
    s.signatarios.insert(copia(chave));
    const bool contador = codigo == "900";
    // Every signatory falls on one side or the other, and `fimSignatarios` asks for at least one
    // on each.
    ++(contador ? s.contadores : s.outrosSignatarios);
    if (temCampo(r, "IND_RESP_LEGAL")) {
        // Notes that the file has the field at all. Without it, the absence of a legal
        // representative is not a fault in `fimSignatarios`.
        s.comResponsavelLegal = true;
        if (r.valor<"IND_RESP_LEGAL">() == "S") {
            ++s.responsaveisLegais;
            if (contador)
                s.falha(r, "COD_ASSIN", QCoreApplication::translate("Verificador", "o contador não pode ser o responsável legal"), "REGRA_QUALIF_INV_RESP_LEGAL");
        }
    }
    if (contador)
        for (const char* campo : {"IND_CRC", "EMAIL", "FONE", "UF_CRC"})
            if (temCampo(r, campo) && vazio(r.valor(campo))) {
                s.falha(r, campo, QCoreApplication::translate("Verificador", "campo obrigatório para o contador"), "REGRA_OBRIGATORIO_CONTADOR");
                // One fault per accountant: the remaining blank fields are not told.
                break;
            }
}

void fimSignatarios(EstadoRegras& s)
{
    // Judges the signatures only when there is a J930; its total absence is not told here. Both
    // faults point to the first signatory's line, since they concern the set and not one person.
    if (!s.linhaJ930) return;
    if (s.contadores == 0 || s.outrosSignatarios == 0)
        s.erro(s.linhaJ930, "J930", "COD_ASSIN", QCoreApplication::translate("Verificador", "a escrituração deve ser assinada por um contador (900) e por outro signatário"),
               "REGRA_OBRIGATORIO_ASSIN_CONTADOR");
    if (s.comResponsavelLegal && s.responsaveisLegais == 0)
        s.erro(s.linhaJ930, "J930", "IND_RESP_LEGAL", QCoreApplication::translate("Verificador", "nenhum signatário é o responsável legal"), "REGRA_OBRIGATORIO_UM_RESP_LEGAL");
}

// ---- the ECF's K155 and K355

// The ECF's chart maps each analytic account to the referential chart (J051, one or more) and
// no synthetic one; the balances' mappings (K156, K356) use those referential accounts and add up
// to the balance they map. Facts of the layouts whose official tables we hold (0010 on): the
// older ones are read through tables derived from their descriptions, which do not tell them.
void fechaContaEcf(EstadoRegras& s)
{
    // A line of 0 means that no account is held. The reset at the end makes a second call
    // harmless, which matters because the next J050, the J990 and the end of the file can each ask
    // for it.
    auto& c = s.contaEcf;
    if (c.linha && c.analitica && c.mapeamentos == 0)
        s.erro(c.linha, "J050", "COD_CTA",
               QCoreApplication::translate("Verificador", "conta analítica \"%1\" sem mapeamento referencial (registro J051)").arg(texto(c.codigo)), nullptr);
    c = {};
}

void contaEcf(EstadoRegras& s, const RegistroLido& r)
{
    if (!s.tabelaPropria) return;
    if (eh(r, "J050")) {
        // A new account ends the previous one, whose J051 records have all passed, so its count of
        // mappings is final.
        fechaContaEcf(s);
        s.contaEcf = {r.linha, copia(r.valor<"COD_CTA">()), r.valor<"IND_CTA">() == "A", 0};
        return;
    }
    if (eh(r, "J051")) {
        auto& c = s.contaEcf;
        ++c.mapeamentos;
        if (!c.analitica)
            s.falha(r, {}, QCoreApplication::translate("Verificador", "registro %1 sob a conta sintética \"%2\"").arg(texto(r.reg()), texto(c.codigo)));
        // The referential accounts are kept per account for the whole file, because the K156 and
        // K356 records that come later must use one of them.
        s.referenciaisDaConta[c.codigo].insert(copia(r.valor<"COD_CTA_REF">()));
        return;
    }
    fechaContaEcf(s);  // J990: the chart ends
}

void fechaMapeamento(EstadoRegras& s)
{
    auto& m = s.mapeamento;
    if (!m.aberto) return;
    m.aberto = false;
    // A balance without children is not compared: there is no mapping to add up, and a sum of zero
    // would be told as a difference.
    if (m.filhos == 0) return;
    const bool k155 = m.registro == "K155";
    // A balance must equal the sum of its children for each amount: a closing of 1.000,00 D needs,
    // for example, K156 records of 600,00 D and 400,00 D. The message names the child record that
    // matches the parent.
    const auto confere = [&](qint64 saldo, qint64 soma, const char* campo) {
        if (saldo != soma)
            s.erro(m.linha, m.registro, campo,
                   QCoreApplication::translate("Verificador", "%1 da conta \"%2\", mas os registros %3 somam %4")
                       .arg(numero(saldo), texto(m.conta), QLatin1String(k155 ? "K156" : "K356"), numero(soma)),
                   nullptr);
    };
    // Only K155 has an opening, debits and credits. A K355 goes straight to its closing amount,
    // the one it holds.
    if (k155) {
        confere(m.inicial, m.somaInicial, "VL_SLD_INI");
        confere(m.debitos, m.somaDebitos, "VL_DEB");
        confere(m.creditos, m.somaCreditos, "VL_CRED");
    }
    confere(m.final_, m.somaFinal, "VL_SLD_FIN");
}

void leK155(EstadoRegras& s, const RegistroLido& r)
{
    contaDeLancamento(s, r, nullptr);
    const Saldos v = saldoFinal(s, r, "IND_VL_SLD_INI", "IND_VL_SLD_FIN", nullptr);
    // The previous balance is settled before its place is taken. `fechaGruposEcf` has normally
    // done so already, since a K155 does not belong under another.
    fechaMapeamento(s);
    s.mapeamento = {r.linha, "K155", copia(r.valor<"COD_CTA">()), v.inicial, v.debitos, v.creditos, v.final_, 0, 0, 0, 0, 0, true};
}

void leK355(EstadoRegras& s, const RegistroLido& r)
{
    contaDeLancamento(s, r, nullptr);
    fechaMapeamento(s);
    // The opening, debits and credits are left at zero, as `fechaMapeamento` does not compare them
    // for a K355.
    s.mapeamento = {r.linha, "K355", copia(r.valor<"COD_CTA">()), 0, 0, 0, comSinal(r.valor<"VL_SLD_FIN">(), r.valor<"IND_VL_SLD_FIN">()),
                    0, 0, 0, 0, 0, true};
}

void leMapeamentoDoSaldo(EstadoRegras& s, const RegistroLido& r)
{
    auto& m = s.mapeamento;
    if (!m.aberto || !s.tabelaPropria) return;  // out of place: the hierarchy check tells
    ++m.filhos;
    const QByteArray& referencial = r.valor<"COD_CTA_REF">();
    // The lookup uses the account of the balance above and not a field of this record. An account
    // with no J051 at all gets the same fault as one mapped elsewhere.
    const auto mapeadas = s.referenciaisDaConta.constFind(m.conta);
    if (mapeadas == s.referenciaisDaConta.cend() || !mapeadas->contains(referencial))
        s.falha(r, "COD_CTA_REF",
                QCoreApplication::translate("Verificador", "conta referencial \"%1\" não mapeada para a conta \"%2\" no registro J051").arg(texto(referencial), texto(m.conta)));
    if (eh(r, "K156")) {
        // The call also checks the arithmetic of the K156 itself, so a bad line is told both on
        // its own and, if the sums are off, on its parent.
        const Saldos v = saldoFinal(s, r, "IND_VL_SLD_INI", "IND_VL_SLD_FIN", nullptr);
        m.somaInicial += v.inicial;
        m.somaDebitos += v.debitos;
        m.somaCreditos += v.creditos;
        m.somaFinal += v.final_;
    } else {
        m.somaFinal += comSinal(r.valor<"VL_SLD_FIN">(), r.valor<"IND_VL_SLD_FIN">());
    }
}

void fechaGruposEcf(EstadoRegras& s, const RegistroLido& r)
{
    // Runs for every record of an ECF. Only the two kinds of mapping keep the balance open;
    // anything else means that its children are complete.
    if (s.mapeamento.aberto && !eh(r, "K156") && !eh(r, "K356")) fechaMapeamento(s);
}

void fimEcf(EstadoRegras& s)
{
    // Settles the account and the balance still open when no later record has closed them. On ones
    // already closed both calls do nothing.
    fechaContaEcf(s);
    fechaMapeamento(s);
}

// ---- the ECF's e-LALUR and e-LACS: each computed line against its formula over the period's lines

void le0010(EstadoRegras& s, const RegistroLido& r)
{
    // The formulas number the lines as the table of the companies in general (COD_QUALIF_PJ 01)
    // taxed on their actual profit does; the tables of financial and insurance companies, and the
    // older layouts' tables, number them otherwise, and a file of those is left alone.
    const QByteArray& forma = r.valor<"FORMA_TRIB">();
    s.formulasDaParteA = s.tabelaPropria && r.valor<"COD_QUALIF_PJ">() == "01" && forma.size() == 1 && forma.front() >= '1'
                         && forma.front() <= '4';
}

// Each period of a block of the ECF (E030, K030, L030, M030...) lies inside the file's period.
void periodoDoBlocoEcf(EstadoRegras& s, const RegistroLido& r)
{
    const QDate ini = dataDoArquivo(r.valor<"DT_INI">()), fim = dataDoArquivo(r.valor<"DT_FIN">());
    // A reversed period is reported inside the call and ends the check, so it is not also told as
    // lying outside the file.
    if (!ini.isValid() || !fim.isValid() || inicioDepoisDoFim(s, r, ini, fim)) return;
    // When both ends fall outside, the start is the one told, and the message shows both periods
    // in full.
    if (s.inicio.isValid() && s.fim.isValid() && (ini < s.inicio || fim > s.fim))
        s.falha(r, ini < s.inicio ? "DT_INI" : "DT_FIN",
                QCoreApplication::translate("Verificador", "período de %1 a %2 fora do período do arquivo (%3 a %4)")
                    .arg(data(ini), data(fim), data(s.inicio), data(s.fim)));
}

// The number of SCPs the ECF's 0020 states is the number of its 0035, in the file of the ostensive
// partner (type 1); the SCP's own file (type 2) states its partner's number without listing them.
void le0020Ecf(EstadoRegras& s, const RegistroLido& r)
{
    const QByteArray& quantidade = r.valor<"IND_QTE_SCP">();
    s.linhaQuantidadeScp = r.linha;
    // -1 marks a blank quantity, which `fimScp` leaves alone; a stated zero is compared and must
    // match a file without any 0035.
    s.quantidadeScp = quantidade.isEmpty() ? -1 : inteiro(quantidade);
}

void le0035Ecf(EstadoRegras& s, const RegistroLido&) { ++s.registros0035; }

void fimScp(EstadoRegras& s)
{
    // The 0035 records come after the 0020, so the count is final only at the end. Three SCPs
    // declared with two 0035 records is told on the 0020.
    if (s.tipoEcf == "1" && s.linhaQuantidadeScp && s.quantidadeScp >= 0 && s.quantidadeScp != s.registros0035)
        s.erro(s.linhaQuantidadeScp, "0020", "IND_QTE_SCP",
               QCoreApplication::translate("Verificador", "%1 SCP declaradas, o arquivo tem %2 registros 0035").arg(s.quantidadeScp).arg(s.registros0035),
               nullptr);
}

void confereLivro(EstadoRegras& s, lalur::Livro livro, std::vector<EstadoRegras::LinhaDoLivro>& linhas)
{
    lalur::LinhasParteA x;
    // All the lines of the period are gathered before any formula is worked out, because a
    // computed line may depend on lines before or after it.
    for (const auto& l : linhas) x.soma(l.numero, l.valor);
    for (const int n : lalur::FormulasParteA::linhasCalculadas()) {
        // Lines with the same number were added together above, and the fault is told on the first
        // of them.
        const auto l = std::find_if(linhas.begin(), linhas.end(), [n](const EstadoRegras::LinhaDoLivro& k) { return k.numero == n; });
        if (l == linhas.end()) continue;  // a line the period leaves out is not judged
        const qint64 escrito = x.v(n), esperado = lalur::FormulasParteA::total(livro, n, x);
        if (escrito != esperado)
            s.erro(l->linha, livro == lalur::Livro::Lalur ? "M300" : "M350", "VALOR",
                   QCoreApplication::translate("Verificador", "linha calculada %1: %2 no arquivo, %3 pela sua fórmula")
                       .arg(texto(l->codigo), numero(escrito), numero(esperado)),
                   nullptr);
    }
    // The next period of the same book starts with no lines, so its totals do not carry over.
    linhas.clear();
}

void fechaParteA(EstadoRegras& s)
{
    // The two books hold separate lines and are checked one after the other with the same line
    // numbers, each under its own `Livro`, which selects the formula. With empty lists, as before
    // the first period, nothing is told.
    confereLivro(s, lalur::Livro::Lalur, s.linhasLalur);
    confereLivro(s, lalur::Livro::Lacs, s.linhasLacs);
}

void leParteA(EstadoRegras& s, const RegistroLido& r)
{
    if (!eh(r, "M300") && !eh(r, "M350")) return fechaParteA(s);  // M030 opens a period, M990 ends the last
    if (!s.formulasDaParteA) return;
    const QByteArray& codigo = r.valor<"CODIGO">();
    // A code without a line number in the formulas takes no part in them and is dropped.
    const auto n = lalur::FormulasParteA::numeroDaLinha(QString::fromLatin1(codigo));
    if (!n) return;
    qint64 valor = 0;
    centavos(r.valor<"VALOR">(), valor);  // signed in the layout: no indicator beside it
    (eh(r, "M300") ? s.linhasLalur : s.linhasLacs).push_back({r.linha, copia(codigo), *n, valor});
}

// ---- counts: blocks, 9900, 9990, 9999

void conta(EstadoRegras& s, const RegistroLido& r)
{
    // Stands first in the table, so a record is already in every count when its own reader runs.
    // `unicoNoArquivo`, `leI012` and `le9999` rely on that.
    ++s.registros;
    if (r.tipo) ++s.porIndice[std::size_t(r.tipo->indice)];
    else ++s.porTipoDesconhecido[copia(r.reg())];
    // A record without a name is counted under the block '\0'. The cast below keeps bytes above
    // 127 from becoming negative indexes.
    const char bloco = r.reg().isEmpty() ? '\0' : r.reg().front();
    const qint64 noBloco = ++s.porBloco[static_cast<unsigned char>(bloco)];
    // The opening record of a block states whether it has data, but that can be judged only when
    // the block closes, so the indicator waits with its line.
    if (registroTerminaEm(r.reg(), "001"))
        s.indicadoresDeDados.insert(QByteArray(1, bloco), {r.linha, inteiro(r.campo(1)), {}});
    if (!registroTerminaEm(r.reg(), "990")) return;
    const bool descrito = r.tipo && r.tipo->completo.size() > 1;
    // The field after the record's name is the count of lines. Its name and rule are taken from
    // the type's table, since each block spells them its own way.
    const QByteArray regra = descrito ? r.tipo->completo[1]->regras.toLatin1() : QByteArray();
    const QByteArray campo = descrito ? r.tipo->completo[1]->nome.toLatin1() : QByteArray();
    // The 9990 is not the last line of its block, as the 9999 still follows, so its count is kept
    // for `fimContagens`. The other blocks are complete at their closing record.
    if (bloco == '9') {
        s.quantidadeBloco9 = {r.linha, inteiro(r.campo(1)), regra};
        return;
    }
    const qint64 declarado = inteiro(r.campo(1));
    if (declarado != noBloco)
        s.erro(r.linha, r.reg(), campo, QCoreApplication::translate("Verificador", "%1 linhas declaradas, o bloco %2 tem %3").arg(declarado).arg(QLatin1Char(bloco)).arg(noBloco),
                regra.isEmpty() ? nullptr : regra.constData());
    // Every block's opening says whether it holds more than its opening and closing lines.
    const auto ind = s.indicadoresDeDados.constFind(QByteArray(1, bloco));
    // A count above 2 means that there are lines between opening and closing, and the indicator
    // must be 0; otherwise it must be 1. A block with J001 and J990 alone has 2 lines and must say
    // 1.
    if (ind != s.indicadoresDeDados.cend() && ind->valor != (noBloco > 2 ? 0 : 1))
        s.erro(ind->linha, QByteArray(1, bloco) + "001", "IND_DAD",
               QCoreApplication::translate("Verificador", "indicador %1, mas o bloco tem %2 linhas").arg(ind->valor).arg(noBloco), nullptr);
}

void le9900(EstadoRegras& s, const RegistroLido& r)
{
    const QByteArray& tipo = r.valor<"REG_BLC">();
    // The repetition is told, then the later declaration takes the place of the earlier one and is
    // the one compared at the end.
    if (s.declarados9900.contains(tipo))
        s.falha(r, "REG_BLC", QCoreApplication::translate("Verificador", "registro %1 declarado mais de uma vez").arg(texto(tipo)),
                "REGRA_REG_BLC_DUPLICIDADE");
    s.declarados9900.insert(copia(tipo), {r.linha, inteiro(r.valor<"QTD_REG_BLC">()), {}});
}

void le9999(EstadoRegras& s, const RegistroLido& r)
{
    s.viu9999 = true;
    const qint64 declarado = inteiro(r.valor<"QTD_LIN">());
    // The 9999 has counted itself already, so the total it declares includes its own line.
    if (declarado != s.registros)
        s.falha(r, "QTD_LIN", QCoreApplication::translate("Verificador", "%1 linhas declaradas, o arquivo tem %2").arg(declarado).arg(s.registros),
                "REGRA_QTD_LIN_ARQUIVO");
}

void fimContagens(EstadoRegras& s)
{
    // Joins the two counts, known types by index and unknown ones by name, into one map by name.
    // Types that did not occur are left out, so the map holds only what the file has.
    QHash<QByteArray, qint64> porTipo = s.porTipoDesconhecido;
    for (std::size_t i = 0; i < s.porIndice.size(); ++i)
        if (s.porIndice[i] > 0) porTipo.insert(s.nomesPorIndice[i], s.porIndice[i]);
    for (auto it = s.declarados9900.cbegin(); it != s.declarados9900.cend(); ++it) {
        // A type declared but absent from the file yields 0 here, so a declaration of 3 is told
        // against 0. The opposite case, a type present but not declared, is looked for in the loop
        // below.
        const qint64 real = porTipo.value(it.key());
        if (real != it->valor)
            s.erro(it->linha, "9900", "QTD_REG_BLC",
                   QCoreApplication::translate("Verificador", "%1 registros %2 declarados, o arquivo tem %3").arg(it->valor).arg(texto(it.key())).arg(real),
                   "REGRA_QTD_REG_BLC");
    }
    QList<QByteArray> tipos = porTipo.keys();
    // Sorted by name so that the missing declarations are told in a stable order. They have no
    // line to point to, hence the 0.
    std::sort(tipos.begin(), tipos.end());
    for (const QByteArray& t : tipos)
        if (!s.declarados9900.contains(t))
            s.erro(0, "9900", "REG_BLC", QCoreApplication::translate("Verificador", "registro %1 sem a sua linha 9900").arg(texto(t)),
                   "REGRA_QTD_REG_BLC_OBRIGATORIO");
    // By now the 9999 is counted too, so the comparison `conta` put off can be made, and after it
    // the one for the block's indicator.
    const qint64 bloco9 = s.porBloco['9'];
    if (s.quantidadeBloco9.linha > 0 && s.quantidadeBloco9.valor != bloco9)
        s.erro(s.quantidadeBloco9.linha, "9990", "QTD_LIN_9",
               QCoreApplication::translate("Verificador", "%1 linhas declaradas, o bloco 9 tem %2").arg(s.quantidadeBloco9.valor).arg(bloco9),
               s.quantidadeBloco9.regra.isEmpty() ? nullptr : s.quantidadeBloco9.regra.constData());
    const auto ind = s.indicadoresDeDados.constFind("9");
    if (ind != s.indicadoresDeDados.cend() && ind->valor != (bloco9 > 2 ? 0 : 1))
        s.erro(ind->linha, "9001", "IND_DAD",
               QCoreApplication::translate("Verificador", "indicador %1, mas o bloco tem %2 linhas").arg(ind->valor).arg(bloco9), nullptr);
}

// ---- rules on one field's value

bool soDigitos(const QByteArray& v)
{
    // An empty text is refused, although `all_of` alone would accept it. Only the ASCII digits
    // count.
    return !v.isEmpty() && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool temRegra(const CampoTabela& c, const char* regra) { return c.regras.contains(QLatin1String(regra)); }

bool cnpjDoCampo(const EstadoRegras&, const CampoTabela& c, const QByteArray& v)
{
    // For a field that accepts either number, the length decides which check applies: eleven
    // characters pass here and are judged by `cpfDoCampo`. In a field for a CNPJ alone they go on
    // and fail.
    if (v.size() == 11 && temRegra(c, "REGRA_VALIDA_CPF")) return true;  // the field takes either: CPF's rule decides
    return cnpjValido(v);
}

bool cpfDoCampo(const EstadoRegras&, const CampoTabela& c, const QByteArray& v)
{
    // The mirror of `cnpjDoCampo`: fourteen characters are left to it. Both spellings of its rule
    // are tried, as `regrasDeCampo` lists both.
    if (v.size() == 14 && (temRegra(c, "REGRA_VALIDA_CNPJ") || temRegra(c, "REGRA_VALIDA_CNJP"))) return true;
    return cpfValido(v);
}

bool hexadecimal(const EstadoRegras&, const CampoTabela&, const QByteArray& v)
{
    // `isxdigit` takes an int that must not be negative for a character, so the byte is made
    // unsigned first; accented letters would otherwise be outside its range.
    return std::all_of(v.begin(), v.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

bool maiorQueZero(const EstadoRegras&, const CampoTabela&, const QByteArray& v)
{
    qint64 n = 0;
    // Text that is not an amount fails here, unlike in the two checks below, which pass it over.
    return centavos(v, n) && n > 0;
}

// A percentage of at most 100, and not below zero.
bool ateCem(const EstadoRegras&, const CampoTabela&, const QByteArray& v)
{
    qint64 n = 0;
    // Amounts are hundredths, so 100,00 reads as 10000 and passes while 100,01 reads as 10001 and
    // fails. What cannot be read as a number is passed, since the message about its size would be
    // wrong.
    return !centavos(v, n) || n <= 10000;
}

bool naoNegativo(const EstadoRegras&, const CampoTabela&, const QByteArray& v)
{
    qint64 n = 0;
    return !centavos(v, n) || n >= 0;
}

bool tamanhoDeFonte(const EstadoRegras&, const CampoTabela&, const QByteArray& v)
{
    const qint64 n = v.toLongLong();
    // Accepts 4 to 12. Text that is not a whole number converts to 0 and is refused.
    return n > 3 && n < 13;
}

bool maiorOuIgualAUm(const EstadoRegras&, const CampoTabela&, const QByteArray& v) { return v.toLongLong() >= 1; }

bool letrasEDigitos(const EstadoRegras&, const CampoTabela&, const QByteArray& v)
{
    return std::all_of(v.begin(), v.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// A period starts on a month's first day unless it starts with the file; it ends likewise.
bool inicioDoMes(const EstadoRegras& s, const CampoTabela&, const QByteArray& v)
{
    const QDate d = dataDoArquivo(v);
    // An unreadable date passes, because the message would be about the wrong thing. The exception
    // for `s.inicio` needs the 0000 to have been read.
    return !d.isValid() || d.day() == 1 || d == s.inicio;
}

bool fimDoMes(const EstadoRegras& s, const CampoTabela&, const QByteArray& v)
{
    const QDate d = dataDoArquivo(v);
    return !d.isValid() || d.day() == d.daysInMonth() || d == s.fim;
}

bool dentroDoPeriodo(const EstadoRegras& s, const CampoTabela&, const QByteArray& v)
{
    const QDate d = dataDoArquivo(v);
    // Both ends belong to the period. When this date or one end of the file's period is invalid,
    // there is nothing to compare with and the value passes.
    return !d.isValid() || !s.inicio.isValid() || !s.fim.isValid() || (d >= s.inicio && d <= s.fim);
}

// ---- registries: the states, the municipalities, the referential chart

// The IBGE code of each state: the first two digits of its municipalities' codes.
int codigoDaUf(const QByteArray& uf)
{
    static const std::pair<const char*, int> ufs[] = {
        {"RO", 11}, {"AC", 12}, {"AM", 13}, {"RR", 14}, {"PA", 15}, {"AP", 16}, {"TO", 17}, {"MA", 21}, {"PI", 22},
        {"CE", 23}, {"RN", 24}, {"PB", 25}, {"PE", 26}, {"AL", 27}, {"SE", 28}, {"BA", 29}, {"MG", 31}, {"ES", 32},
        {"RJ", 33}, {"SP", 35}, {"PR", 41}, {"SC", 42}, {"RS", 43}, {"MS", 50}, {"MT", 51}, {"GO", 52}, {"DF", 53}};
    for (const auto& [sigla, codigo] : ufs)
        if (uf == sigla) return codigo;
    // No state has the code 0, so it stands for an unknown abbreviation, and callers test it as
    // such.
    return 0;
}

bool ufValida(const EstadoRegras&, const CampoTabela&, const QByteArray& v) { return codigoDaUf(v) != 0; }

// The registry is asked once for each municipality, and the answer, 1 or 0, is kept in the state.
// The caller must make sure that `s.cadastros` is there, as it is used without a test.
bool municipioNaTabela(const EstadoRegras& s, qint64 codigo)
{
    const QByteArray chave = QByteArray::number(codigo);
    if (const char* ja = s.municipios.procura(chave)) return *ja != 0;
    const bool existe = s.cadastros->municipioExiste(codigo);
    s.municipios.insere(chave, existe ? 1 : 0);
    return existe;
}

// Checked only against the registry; without one, nothing is said.
bool municipioValido(const EstadoRegras& s, const CampoTabela&, const QByteArray& v)
{
    return !s.cadastros || !soDigitos(v) || municipioNaTabela(s, v.toLongLong());
}

// The company's state and municipality: the municipality of the state named beside it (its code
// starts with the state's) and, in the ECF, whose tables name no rule on them, the checks the
// ECD's fields name.
void leMunicipio(EstadoRegras& s, const RegistroLido& r)
{
    const bool ecd = s.arquivo == QLatin1String("ECD");
    const QByteArray &uf = r.valor<"UF">(), &municipio = r.valor<"COD_MUN">();
    const int codigoUf = codigoDaUf(uf);
    // In the ECD the field's own rule on the state reports an unknown one, so telling it here
    // would repeat the fault.
    if (!ecd && !uf.isEmpty() && !codigoUf)
        s.falha(r, "UF", QCoreApplication::translate("Verificador", "UF \"%1\" inexistente").arg(texto(uf)));
    if (municipio.size() != 7 || !soDigitos(municipio)) return;  // the field's own check tells what is wrong
    // A code that begins with 35 beside the state RJ, which is 33, is told. An unknown state has
    // no code to compare and skips this test.
    if (codigoUf && municipio.left(2).toInt() != codigoUf)
        s.falha(r, "COD_MUN", QCoreApplication::translate("Verificador", "o município %1 não pertence à UF %2").arg(texto(municipio), texto(uf)),
                ecd ? "REGRA_COD_MUN_INV_UF" : nullptr);
    if (!ecd && s.cadastros && !municipioNaTabela(s, municipio.toLongLong()))
        s.falha(r, "COD_MUN", QCoreApplication::translate("Verificador", "município %1 não consta da tabela de municípios").arg(texto(municipio)));
}

// A referential account: in the chart, and valid during the file's period. Each code is asked
// of the registry once.
void leReferencial(EstadoRegras& s, const RegistroLido& r)
{
    const QByteArray& codigo = r.valor<"COD_CTA_REF">();
    if (!s.cadastros || codigo.isEmpty()) return;
    char situacao = 0;
    if (const char* ja = s.referenciais.procura(codigo)) {
        situacao = *ja;
    } else {
        // The answer depends on the file's period, which is fixed once 0000 is read, so the code
        // alone can serve as the key of the stored answers.
        situacao = char(s.cadastros->contaReferencial(codigo, s.inicio, s.fim));
        s.referenciais.insere(codigo, situacao);
    }
    // The record may be an I051 of the ECD or a J051 of the ECF. The messages are the same, but
    // the rule names are given for the ECD only.
    const bool ecd = s.arquivo == QLatin1String("ECD");
    if (situacao == char(Cadastros::Referencial::Inexistente))
        s.falha(r, "COD_CTA_REF", QCoreApplication::translate("Verificador", "conta \"%1\" não consta do plano de contas referencial").arg(texto(codigo)),
                ecd ? "REGRA_NAO_EXISTE_COD_CTA_PAD" : nullptr);
    else if (situacao == char(Cadastros::Referencial::ForaDaValidade))
        s.falha(r, "COD_CTA_REF",
                QCoreApplication::translate("Verificador", "conta referencial \"%1\" sem validade no período do arquivo (%2 a %3)")
                    .arg(texto(codigo), data(s.inicio), data(s.fim)),
                ecd ? "REGRA_VALIDADE_COD_CTA_PAD" : nullptr);
}

} // namespace

void auxiliar::confereSuperior(EstadoRegras& s, const RegistroLido& r, const QByteArray& superior, const ContaDoPlano* sup, int nivel,
                               const RegrasDoSuperior& regras)
{
    // Each test needs the one before it: a null `sup` has nothing to read, and the level matters
    // only for a superior that may have children. At most one fault comes out. With a superior of
    // level 2, an account of level 3 passes and another of level 2 is told; a level of 0 on either
    // side means unknown and is not compared.
    if (!sup)
        s.falha(r, "COD_CTA_SUP", QCoreApplication::translate("Verificador", "conta superior \"%1\" não declarada antes").arg(texto(superior)),
                regras.naoDeclarada);
    else if (sup->analitica)
        s.falha(r, "COD_CTA_SUP", QCoreApplication::translate("Verificador", "conta superior \"%1\" é analítica").arg(texto(superior)),
                regras.analitica);
    else if (nivel > 0 && sup->nivel > 0 && sup->nivel >= nivel)  // older ECF charts give no level
        s.falha(r, "NIVEL", QCoreApplication::translate("Verificador", "nível %1 não é maior que o da conta superior (%2)").arg(nivel).arg(sup->nivel),
                regras.nivel);
}

int proximoNumeroDeCampo()
{
    // Hands out 0, 1, 2 and so on, each number once even when several threads ask. Being inside
    // the function, the counter is ready however early in the program's start the first call
    // comes.
    static std::atomic<int> proximo{0};
    return proximo++;
}

// Reads an amount with a decimal comma into hundredths without going through floating point, so
// that sums and comparisons are exact. "1234,5" gives 1234 * 100 + 50 = 123450 and "-0,07" gives
// -7. `resultado` is written only on success, and callers count on this by setting it to zero
// first.
bool centavos(const QByteArray& valor, qint64& resultado)
{
    const char* p = valor.constData();
    const char* const fim = p + valor.size();
    // The sign is remembered apart and applied at the end, since in "-0,07" the whole part is 0
    // and could not carry it.
    const bool negativo = p != fim && *p == '-';
    if (negativo) ++p;
    qint64 inteira = 0;
    int digitos = 0;
    for (; p != fim && *p >= '0' && *p <= '9'; ++p, ++digitos) inteira = inteira * 10 + (*p - '0');
    if (digitos == 0 || digitos > 17) return false;
    qint64 fracao = 0;
    if (p != fim) {
        // After the whole part only a comma with at least one digit behind it is accepted, so
        // "12," and "1.234,56" are both refused.
        if (*p++ != ',' || p == fim) return false;
        int casas = 0;
        for (; p != fim; ++p, ++casas) {
            if (*p < '0' || *p > '9') return false;
            // Digits after the second are still checked for being digits, but do not enter the
            // value: "12,345" gives 1234, cut and not rounded.
            if (casas < 2) fracao = fracao * 10 + (*p - '0');
        }
        // A single decimal place means tenths, so the 5 of "1234,5" becomes 50 hundredths.
        if (casas == 1) fracao *= 10;
    }
    const qint64 v = inteira * 100 + fracao;
    resultado = negativo ? -v : v;
    return true;
}

QDate dataDoArquivo(const QByteArray& valor)
{
    // Blank fields and anything other than eight digits give an invalid date, which callers test
    // with `isValid`.
    if (valor.size() != 8 || !soDigitos(valor)) return {};
    const auto n = [&](int i, int tam) {
        int r = 0;
        for (int k = i; k < i + tam; ++k) r = r * 10 + (valor[k] - '0');
        return r;
    };
    // The order in the file is day, month, year: "31122023" is 31 December 2023. An impossible day
    // such as "30022023" makes `QDate` invalid, with no separate check.
    return QDate(n(4, 4), n(2, 2), n(0, 2));
}

bool cnpjValido(const QByteArray& d)
{
    // The length is tested first, so that `front` has a byte to read. Equal digits throughout are
    // refused by name, as fourteen zeros would satisfy both check digits.
    if (d.size() != 14 || !soDigitos(d) || d.count(d.front()) == 14) return false;
    auto digito = [&](int n) {
        static const int pesos[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        int soma = 0;
        // The weights end at 2 for either digit: for the first, n is 12 and they start at index 1
        // with 5; for the second, n is 13 and they start at index 0 with 6. A sum of 102 leaves 3
        // when divided by 11, so the digit is 8; a rest of 0 or 1 gives 0.
        for (int i = 0; i < n; ++i) soma += (d[i] - '0') * pesos[13 - n + i];
        const int resto = soma % 11;
        return resto < 2 ? 0 : 11 - resto;
    };
    return digito(12) == d[12] - '0' && digito(13) == d[13] - '0';
}

bool cpfValido(const QByteArray& d)
{
    // Eleven equal digits satisfy the arithmetic below: with all ones the weights 10 to 2 add up
    // to 54, and 540 leaves 1 when divided by 11. They have to be refused apart.
    if (d.size() != 11 || !soDigitos(d) || d.count(d.front()) == 11) return false;
    auto digito = [&](int n) {
        int soma = 0;
        // The weights fall to 2 at the last digit used: from 10 for the first check digit, from 11
        // for the second, which includes the first. Multiplying by 10 gives the digit directly as
        // the rest, with 10 standing for 0.
        for (int i = 0; i < n; ++i) soma += (d[i] - '0') * (n + 1 - i);
        const int resto = soma * 10 % 11;
        return resto == 10 ? 0 : resto;
    };
    return digito(9) == d[9] - '0' && digito(10) == d[10] - '0';
}

const std::vector<Regra>& regrasEntreRegistros()
{
    // Each entry gives the rule that heads it, the bookkeeping it is for, the records it reads,
    // the function for each of them and the one for the end of the file; an empty list of records
    // stands for all. Entries for the same record depend on their order: `le0000` comes before
    // `periodoDoArquivo`, and `le0020` before `filialDoArquivo`. So do the end functions, with
    // `fimDemonstracoes` before `fimEncerramento`. A new entry must come after those whose facts
    // it uses.
    static const std::vector<Regra> regras{
        // Counts first: every later rule sees the record counted.
        {nullptr, nullptr, {}, conta, fimContagens},
        {nullptr, nullptr, {}, fechaGrupos, nullptr},
        {"REGRA_QTD_REG_BLC", nullptr, {"9900"}, le9900, nullptr},
        {"REGRA_QTD_LIN_ARQUIVO", nullptr, {"9999"}, le9999, nullptr},
        {"REGRA_DATA_INI_MAIOR", nullptr, {"0000"}, le0000, nullptr},
        {nullptr, "ECD", {"I010"}, leI010, nullptr},
        {"REGRA_IGUAL_QTD_LIN_REG9999", "ECD", {"I030"}, leI030, fimTotais},
        {"REGRA_IGUAL_NUM_ORD_REGI030", "ECD", {"J900"}, leJ900, nullptr},
        {"REGRA_DUPLICIDADE_CNPJ_REG_0000_REG_0020", "ECD", {"0020"}, le0020, nullptr},
        {"REGRA_REGISTRO_DUPLICADO", "ECD", {"0150"}, le0150, nullptr},
        {"REGRA_REGISTRO_DUPLICADO", "ECD", {"I075"}, leI075, nullptr},
        {nullptr, "ECD", {"I100"}, leI100, nullptr},
        {"REGRA_CODIGO_CONTA_NIVEL_SUPERIOR_INVALIDO", "ECD", {"I050"}, lePlanoDeContas, nullptr},
        {"REGRA_CODIGO_CONTA_NIVEL_SUPERIOR_INVALIDO", "ECF", {"J050"}, lePlanoDeContas, nullptr},
        {"REGRA_DT_INI_MAIOR_DT_FIN", "ECD", {"I150"}, leI150, fimI150},
        {"REGRA_VALIDACAO_SALDO_FINAL", "ECD", {"I155"}, leI155, nullptr},
        {"REGRA_REGISTRO_DUPLICADO", "ECD", {"I200"}, leI200, fimI200},
        {"REGRA_CONTA_PARA_LANCAMENTO", "ECD", {"I250"}, leI250, nullptr},
        {"REGRA_CONTA_PARA_LANCAMENTO", "ECD", {"I310", "I355"}, leContaDeSaldo, nullptr},
        {"REGRA_VALIDA_ATIVO_PASSIVO_FIN", "ECD", {"J005"}, leJ005, fimJ005},
        {"REGRA_COD_AGL_IGUAL_COD_AGL_SUPERIOR", "ECD", {"J100"}, leJ100, nullptr},
        {"REGRA_COD_AGL_DE_NIVEL_SUPERIOR_INVALIDO", "ECD", {"J150"}, leJ150, nullptr},
        {"REGRA_INICIO_PERIODO", "ECD", {"0000"}, periodoDoArquivo, nullptr},
        {"REGRA_VERIFICA_CNPJ_REG_0000_REG_0020", "ECD", {"0020"}, filialDoArquivo, nullptr},
        {"REGRA_VALIDA_CONTEUDO_NAT_LIVR", "ECD", {"I030"}, abreLivro, nullptr},
        {"REGRA_VALIDA_CONTEUDO_NAT_LIVR", "ECD", {"J900"}, fechaLivro, nullptr},
        {"REGRA_REGISTRO_PARA_CONTA_ANALITICA", "ECD", {"I051", "I052", "I053"}, filhaDaConta, fimCentros},
        {"REGRA_DUPLICIDADE_CONTA_SALDO_PERIODICO", "ECD", {"I155"}, saldoPeriodico, nullptr},
        {"REGRA_OCORRENCIA_UNITARIA_ARQ", "ECD",
         {"0000", "0001", "0990", "9001", "9990", "9999", "C001", "C040", "C990", "I001", "I010", "I030", "I990", "J001", "J900", "J990",
          "K001", "K990"},
         unicoNoArquivo, nullptr},
        {"REGRA_DATA_BALANCETE_DUPLICADO", "ECD", {"I300"}, leI300, nullptr},
        {"REGRA_DETALHE_BALANCETE_DUPLICADO", "ECD", {"I310"}, leI310, nullptr},
        {"REGRA_DT_RES_DUPLICIDADE", "ECD", {"I350"}, leI350, nullptr},
        {"REGRA_CONTA_RESULTADO", "ECD", {"I355"}, leI355, nullptr},
        {"REGRA_NIVEL_1_INEXISTENTE", "ECD", {"J005"}, abreDemonstracoes, fimDemonstracoes},
        {"REGRA_COD_AGL_DUPLICIDADE", "ECD", {"J100", "J150"}, linhaDemonstrada, nullptr},
        {"REGRA_OBRIGATORIO_ASSIN_CONTADOR", "ECD", {"J930"}, signatario, fimSignatarios},
        {"REGRA_IDENT_CPF_COD_ASSIN_DUPLICIDADE", "ECD", {"J932"}, signatarioDoTermo, fimSignatariosDoTermo},
        {"REGRA_COD_CVM_AUD_OBRIGATORIO", "ECD", {"J935"}, leJ935, nullptr},
        {"REGRA_REGISTRO_NAO_DEVE_EXISTIR_NO", "ECD", {"J801"}, leJ801, nullptr},
        {"REGRA_TAMANHO_ARQUIVO", "ECD", {"0000"}, nada, fimTamanho},
        {"REGRA_COD_IDT_UNICO_POR_CONTA", "ECD", {"I053"}, subconta, fimSubcontas},
        {"REGRA_I051_OBRIGATORIO", "ECD", {"I051"}, mapeamento, fimReferencial},
        {"REGRA_OCORRENCIA_UNITARIA_I012", "ECD", {"I012"}, leI012, nullptr},
        {"REGRA_VALIDA_CONTA_RESUMIDA_AUXILIAR", "ECD", {"I015"}, leI015, fimContasResumidas},
        {"REGRA_NUM_CAMPOS_RELATORIO", "ECD", {"I510"}, leI510, nullptr},
        {"REGRA_TIPO_CAMPO_RAZAO_AUXILIAR", "ECD", {"I550", "I555"}, leI550, nullptr},
        {"REGRA_REG_COD_NUM_AD_DUPLICADO", "ECD", {"I020"}, leI020, nullptr},
        {"REGRA_VALIDA_MES_I157", "ECD", {"I157"}, leI157, nullptr},
        {"REGRA_EXISTE_DLPA_OU_DMPL", "ECD", {"J210"}, leJ210, nullptr},
        {"REGRA_VALIDA_TOT_AGLUTINACAO_J215", "ECD", {"J215"}, leJ215, nullptr},
        {"REGRA_EXISTE_NOTA_EXPLICATIVA", "ECD", {"J800"}, leJ800, fimNotas},
        // Block K (RegrasConglomerado).
        {"REGRA_CONGLOMERADO_MES_12", "ECD", {"0000"}, conglomerado::le0000, conglomerado::fim},
        {"REGRA_CONGLOMERADO_NA_MATRIZ", "ECD", {"0020"}, conglomerado::le0020, nullptr},
        {"REGRA_DATA_MAIOR_INICIAL_CONS", "ECD", {"K030"}, conglomerado::leK030, nullptr},
        {"REGRA_DATA_FIN_MAIOR_IGUAL", "ECD", {"K100"}, conglomerado::leK100, nullptr},
        {"REGRA_REGISTRO_OBRIGATORIO_K110", "ECD", {"K110"}, conglomerado::leK110, nullptr},
        {"REGRA_CONDICAO_COMPATIVEL", "ECD", {"K115"}, conglomerado::leK115, nullptr},
        {"REGRA_CTA_CONSOLIDADA_DE_NIVEL_SUPERIOR_INVALIDA", "ECD", {"K200"}, conglomerado::leK200, nullptr},
        {"REGRA_CONTA_CONSOLIDADA_ANALITICA", "ECD", {"K210"}, conglomerado::leK210, nullptr},
        {"REGRA_CALCULO_VALOR_CONSOLIDADO", "ECD", {"K300"}, conglomerado::leK300, nullptr},
        {"REGRA_SOMATORIO_VALOR_ELIMINACOES", "ECD", {"K310"}, conglomerado::leK310, nullptr},
        {"REGRA_SOMATORIO_VALOR_CONTRAPARTIDA", "ECD", {"K315"}, conglomerado::leK315, nullptr},
        {"REGRA_OBRIGATORIEDADE_K310", "ECD", {"K990"}, conglomerado::leK990, nullptr},
        {"REGRA_IND_DC_INI_OBRIGATORIO", "ECD", {"I155", "I157"}, indicadoresDeSaldo, nullptr},
        {"REGRA_ENCERRAMENTO_EXERCICIO", "ECD", {"I030"}, abreExercicio, fimEncerramento},
        {nullptr, "ECF", {}, fechaGruposEcf, fimEcf},
        {nullptr, "ECF", {"J050", "J051", "J990"}, contaEcf, nullptr},
        {nullptr, "ECF", {"K155"}, leK155, nullptr},
        {nullptr, "ECF", {"K355"}, leK355, nullptr},
        {nullptr, "ECF", {"K156", "K356"}, leMapeamentoDoSaldo, nullptr},
        {nullptr, "ECF", {"0010"}, le0010, nullptr},
        {nullptr, "ECF", {"E030", "K030", "L030", "M030", "N030", "P030", "T030", "U030"}, periodoDoBlocoEcf, nullptr},
        {nullptr, "ECF", {"0020"}, le0020Ecf, fimScp},
        {nullptr, "ECF", {"0035"}, le0035Ecf, nullptr},
        {"REGRA_COD_MUN_INV_UF", "ECD", {"0000"}, leMunicipio, nullptr},
        {nullptr, "ECF", {"0030"}, leMunicipio, nullptr},
        {nullptr, nullptr, {"I051", "J051"}, leReferencial, nullptr},
        {nullptr, "ECF", {"M030", "M300", "M350", "M990"}, leParteA, fechaParteA},
    };
    return regras;
}

const std::vector<RegraDeCampo>& regrasDeCampo()
{
    // Each entry pairs a rule's name, spelled as the tables of fields spell it, with a predicate
    // that is true when the value passes and the message for when it is not. The texts are only
    // marked for translation here, since the list is built once; they are translated when used.
    static const std::vector<RegraDeCampo> regras{
        {"REGRA_VALIDA_CNPJ", cnpjDoCampo, QT_TRANSLATE_NOOP("Verificador", "CNPJ \"%1\" com dígitos verificadores errados")},
        {"REGRA_VALIDA_CNJP", cnpjDoCampo, QT_TRANSLATE_NOOP("Verificador", "CNPJ \"%1\" com dígitos verificadores errados")},
        {"REGRA_VALIDA_CPF", cpfDoCampo, QT_TRANSLATE_NOOP("Verificador", "CPF \"%1\" com dígitos verificadores errados")},
        {"REGRA_VALIDA_HEXADECIMAL", hexadecimal, QT_TRANSLATE_NOOP("Verificador", "\"%1\" não é hexadecimal")},
        {"REGRA_MAIOR_QUE_ZERO", maiorQueZero, QT_TRANSLATE_NOOP("Verificador", "\"%1\" não é maior que zero")},
        {"REGRA_CAMPO_CARACTERE_INVALIDO", letrasEDigitos, QT_TRANSLATE_NOOP("Verificador", "\"%1\" tem caracteres que não são letras nem números")},
        {"REGRA_PERC_MENOR_IGUAL_100", ateCem, QT_TRANSLATE_NOOP("Verificador", "percentual \"%1\" maior que 100")},
        // The table of K100 spells the rule of PER_PART with two underscores.
        {"REGRA_MAIOR_IGUAL_ZERO", naoNegativo, QT_TRANSLATE_NOOP("Verificador", "\"%1\" menor que zero")},
        {"REGRA_MAIOR_IGUAL__ZERO", naoNegativo, QT_TRANSLATE_NOOP("Verificador", "\"%1\" menor que zero")},
        {"REGRA_TAM_FONTE", tamanhoDeFonte, QT_TRANSLATE_NOOP("Verificador", "tamanho de fonte \"%1\" fora de 4 a 12")},
        {"REGRA_MAIOR_QUE_UM", maiorOuIgualAUm, QT_TRANSLATE_NOOP("Verificador", "nível \"%1\" menor que 1")},
        {"REGRA_TABELA_UF", ufValida, QT_TRANSLATE_NOOP("Verificador", "UF \"%1\" inexistente")},
        {"REGRA_TABELA_MUNICIPIO", municipioValido, QT_TRANSLATE_NOOP("Verificador", "município %1 não consta da tabela de municípios")},
        {"REGRA_DT_INI_INICIO_MES", inicioDoMes, QT_TRANSLATE_NOOP("Verificador", "%1 não é o primeiro dia do mês")},
        {"REGRA_DT_FIN_FIM_MES", fimDoMes, QT_TRANSLATE_NOOP("Verificador", "%1 não é o último dia do mês")},
        {"REGRA_DATA_INTERVALO_DO_ARQUIVO", dentroDoPeriodo, QT_TRANSLATE_NOOP("Verificador", "data %1 fora do período do arquivo")},
    };
    return regras;
}

const std::vector<const char*>& regrasComCadastro()
{
    // The rules that say nothing unless a registry is present. A check that comes to depend on
    // `s.cadastros` belongs here too, or the list of `situacaoDasRegras` would call it verified
    // without condition.
    static const std::vector<const char*> r{"REGRA_TABELA_MUNICIPIO", "REGRA_NAO_EXISTE_COD_CTA_PAD", "REGRA_VALIDADE_COD_CTA_PAD"};
    return r;
}

QStringList situacaoDasRegras()
{
    QSet<QString> comCadastro;
    for (const char* n : regrasComCadastro()) comCadastro.insert(QLatin1String(n));
    QSet<QString> verificadas;
    // Gathers the rules covered: the heads of the two tables, then the names written out below. A
    // rule told inside a function, without heading an entry, is known only through that written
    // list, so a new one has to be added there or it is shown as not verified.
    for (const Regra& r : regrasEntreRegistros())
        if (r.nome) verificadas.insert(QLatin1String(r.nome));
    for (const RegraDeCampo& r : regrasDeCampo()) verificadas.insert(QLatin1String(r.nome));
    // Named by the checks above besides the rule that heads their table entry.
    for (const char* n : {"REGRA_IGUAL_CNPJ_REG0000", "REGRA_IGUAL_NOME_REG0000", "REGRA_IGUAL_DT_INI_REG0000",
                          "REGRA_IGUAL_DT_FIN_REG0000", "REGRA_CCUS_NO_CENTRO_CUSTOS", "REGRA_CODIGO_PARTICIPANTE",
                          "REGRA_COD_HIS_PAD_NO_HISTORICO_PADRAO", "REGRA_VALIDACAO_VL_LCTO_DEB", "REGRA_VALIDACAO_VL_LCTO_CRED",
                          "REGRA_VALIDACAO_DEB_DIF_CRED", "REGRA_VALIDA_ATIVO_PASSIVO_INI", "REGRA_COD_CTA_IGUAL_COD_CTA_SUP",
                          "REGRA_COD_CTA_SUP_OBRIGATORIO", "REGRA_CONTA_SUPERIOR_NAO_SE_APLICA",
                          "REGRA_CONTA_NIVEL_SUPERIOR_NAO_SINTETICA", "REGRA_NIVEL_DE_CONTA_NIVEL_SUPERIOR_INVALIDO",
                          "REGRA_REG_BLC_DUPLICIDADE", "REGRA_QTD_REG_BLC_OBRIGATORIO", "REGRA_SOMA_DAS_PARCELAS_BALANCO_INI",
                          "REGRA_SOMA_DAS_PARCELAS_BALANCO_FIN", "REGRA_SOMA_NIVEIS_DRE", "REGRA_VALIDA_NIVEL_AGL",
                          "REGRA_COD_AGL_SUP_OBRIGATORIO", "REGRA_QTD_LIN_BLOCO_0",
                          "REGRA_QTD_LIN_BLOCO_C", "REGRA_QTD_LIN_BLOCOI", "REGRA_QTD_LIN_BLOCOJ", "REGRA_QRD_LIN_BLOCOK",
                          "REGRA_QRD_LIN_BLOCO9", "REGRA_TAMANHO_CAMPO_INVALIDO", "REGRA_TIPO_CAMPO",
                          "REGRA_VALORES_VALIDOS_INVALIDO", "REGRA_HIERARQUIA_ARQUIVO", "REGRA_CAMPO_OBRIGATORIO",
                          // the two halves of REGRA_CONTA_PARA_LANCAMENTO; the blocks' counts as the text spells them;
                          // the level rules REGRA_CTA_DE_NIVEL_SUPERIOR_INVALIDA heads; a required field
                          "REGRA_CONTA_NO_PLANO_CONTAS", "REGRA_CONTA_ANALITICA", "REGRA_QTD_LIN_BLOCO0", "REGRA_QTD_LIN_BLOCO9",
                          "REGRA_QTD_LIN_BLOCOK", "REGRA_CTA_DE_NIVEL_SUPERIOR_INVALIDA", "REGRA_OBRIGATORIA_DT_EX_SOCIAL",
                          "REGRA_COD_CTA_DUPLICADO", "REGRA_COD_CCUS_DUPLICADO", "REGRA_DT_ALT_DATA_MAIOR",
                          "REGRA_DATA_MES", "REGRA_DUPLICIDADE_PERIODO_SALDO_PERIODICO", "REGRA_CONTINUIDADE_SALDOS_PERIODICOS",
                          "REGRA_DT_LCTO_EXT_OBRIGATORIA", "REGRA_DT_LCTO_EXT_INDEVIDA", "REGRA_DT_LCTO_EXT_INV",
                          "REGRA_HISTORICO_OBRIGATORIO", "REGRA_LANC_EXT_CONTA_RESULTADO", "REGRA_FIM_PERIODO",
                          "REGRA_PERIODO_MAXIMO_ESCRITURACAO", "REGRA_SCP_OBRIGATORIO", "REGRA_SCP_NAO_PREENCHER",
                          "REGRA_CNPJ_DIFERENTE_SCP", "REGRA_OCORRENCIA_0020_ARQ", "REGRA_EXISTE_I052_CTA_SINTETICA",
                          "REGRA_CCUS_NO_CENTRO_CUSTOS_N3", "REGRA_DUPLICIDADE_CONTA_SALDO_PERIODICO",
                          "REGRA_COD_CTA_DT_RES_DUPLICIDADE", "REGRA_EXISTEM_MAIS_DE_2_NIVEIS_1", "REGRA_EXISTEM_2_NIVEIS_1",
                          "REGRA_EXISTE_IND_COD_AGLU_DETALHE", "REGRA_BALANCO_SALDO_INI", "REGRA_BALANCO_SALDO_FIN",
                          "REGRA_COD_AGL_NAO_SE_APLICA", "REGRA_CODIGO_AGL_NIVEL_SUPERIOR_INVALIDO",
                          "REGRA_NIVEL_AGL_NIVEL_SUPERIOR_INVALIDO", "REGRA_OCO_UNICA_NIVEL_1", "REGRA_NU_ORDEM_DUPLICADO",
                          "REGRA_IDENT_CPF_CNPJ_COD_ASSIN_DUPLICIDADE", "REGRA_QUALIF_INV_RESP_LEGAL", "REGRA_OBRIGATORIO_CONTADOR",
                          "REGRA_OBRIGATORIO_UM_RESP_LEGAL", "REGRA_COD_CCUS_COD_AGL_DUPLICIDADE", "REGRA_AGL_CCUS_VAZIO_PREENCHIDO",
                          "REGRA_IND_DC_FIN_OBRIGATORIO", "REGRA_REGISTRO_OBRIGATORIO_I350",
                          // the general rules of a line and its fields, told by the reader itself
                          "REGRA_ESTRUTURA_INVALIDA", "REGRA_CAMPO_INVALIDO", "REGRA_REGISTRO_NAO_SE_APLICA",
                          "REGRA_PERIODO_MINIMO_ESCRITURACAO", "REGRA_CAB_DEM_OBRIGATORIO", "REGRA_OBRIGATORIA_DEMONSTRACAO",
                          "REGRA_ENC_OBRIGATORIO", "REGRA_REGISTRO_OBRIGATORIO_J005_FIM_EXERCICIO", "REGRA_AGLUTINACAO_EM_SINTETICA",
                          "REGRA_OBRIGATORIO_I052_MESMO_GRUPO", "REGRA_EXISTE_AGLUTINACAO_J210", "REGRA_EXISTE_AGL_J210_MESMO_GRUPO",
                          "REGRA_VALIDA_TOTAL_COD_AGLUTINACAO_J215", "REGRA_QUALIF_INVALIDA_ASS_TERMO", "REGRA_OBRIGATORIO_ASS_TERMO",
                          "REGRA_OBRIGATORIO_CONTADOR_ASS_TERMO", "REGRA_COD_CTA_DUPLICIDADE", "REGRA_SUB_CONTA_PAI",
                          "REGRA_SUBCONTA_NO_PLANO_CONTAS", "REGRA_NAT_090_UNICA_POR_CONTA", "REGRA_EXISTE_I157_PERIODO_POSTERIOR",
                          // block K, besides the heads of its table entries
                          "REGRA_PERIODO_CONS", "REGRA_OBRIGATORIO_K030", "REGRA_OBRIGATORIO_K100_CNPJ_0000", "REGRA_EXISTE_EMP_COD_K100",
                          "REGRA_REGISTRO_OBRIGATORIO_K115", "REGRA_REGISTRO_NAO_DEVE_EXISTIR_K115", "REGRA_SOMATORIO_PER_EVT_K115",
                          "REGRA_EXISTE_K200_ANALITICA", "REGRA_EXISTE_COD_CTA_K300", "REGRA_ANO_IGUAL_ANTERIOR_K030",
                          "REGRA_ANO_IGUAL__ANTERIOR_K030", "REGRA_ANO_IGUAL_ANTERIOR_POSTERIOR_K030", "REGRA_OBRIGATORIO_CNPJ_BRASIL",
                          "REGRA_CAMPO_NAO_OBRIGATORIO_PAIS_BRASIL", "REGRA_VALIDA_TIPO_LIVRO_AUXILIAR",
                          // the general table spells the I550 rule with a doubled I
                          "REGRA_TIPO_CAMPO_RAZAO_AUXIILIAR"})
        verificadas.insert(QLatin1String(n));
    // Why a rule is left out, by what it needs.
    const std::vector<std::pair<QStringList, const char*>> motivos{
        {{"TABELA", "MUN", "NIRE", "INSCRICAO", "ID_BACEN", "ID_CVM", "ID_SUSEP", "COD_CTA_PAD", "ENTIDADE", "VERSAO_LC",
          "NATUREZA_CONTA_DIFERENTE"},
         QT_TRANSLATE_NOOP("Verificador", "depende de um cadastro externo (municípios, países, NIRE, plano referencial, tabelas do leiaute)")},
        {{"HASH"}, QT_TRANSLATE_NOOP("Verificador", "depende de outro arquivo (escrituração substituída ou documento anexo)")},
        {{"RAS_", "_RAS"},
         QT_TRANSLATE_NOOP("Verificador", "razão auxiliar das subcontas (RAS), que os geradores não escrevem, não é conferido")},
        // The page's width in characters depends on the printer's font metrics the manual leaves open.
        {{"COLUNAS_PAGINA"}, QT_TRANSLATE_NOOP("Verificador", "depende da largura da página impressa, que o manual não fixa")},
        {{"_MF", "CAMPOS_ADICIONAIS"}, QT_TRANSLATE_NOOP("Verificador", "valores em moeda funcional não são conferidos")},
        // Block C is the previous bookkeeping as the authority's program recovers it; a generated file has none.
        {{"C155", "C650", "SALDO_INI_INVALIDO", "SLD_INI_MESMO_EXERC", "SALDO_INI_DRE", "NATUREZA_CONTA_I155", "PAI_I157"},
         QT_TRANSLATE_NOOP("Verificador", "depende da escrituração anterior (bloco C), que o programa da Receita recupera")},
        // Named in the manual's tables without a text saying what they check.
        {{"REGRA_COD_IDT_COD_CTA_DUPLICIDADE", "REGRA_EXISTE_I157_PERIODO_ANTERIOR", "REGRA_NIVEL_1_EXISTENTE", "REGRA_DT_ANTIGA"},
         QT_TRANSLATE_NOOP("Verificador", "o manual só cita o nome da regra, sem dizer o que ela confere")},
        // What the validator only warns of: the file is accepted with it.
        {{"REGRA_ADVERTENCIA_CONTADOR", "REGRA_ADV_ASS_CONTADOR_TERMO", "REGRA_ANALITICA_NIVEL_2", "REGRA_ANO_ALT_MAIOR_ANO_FIN",
          "REGRA_AVISO_ASSIN_CNPJ", "REGRA_DATA_ANTIGA", "REGRA_DATA_INI_MAIOR_ADV", "REGRA_DT_INI_MAIOR_DT_FIN_REL",
          "REGRA_DUPLICIDADE_HIST_FAT", "REGRA_LCTO_4_FORMULA", "REGRA_PERIODO_SUP_UM_ANO", "REGRA_PREENCHE_DATA_I030",
          "REGRA_SALDOS_PERIODICOS_DIFERENTE_ZERO", "REGRA_TODOS_CAMPOS_VAZIOS", "REGRA_UNICO_DLPA", "REGRA_VALIDA_FORMATO_SEQUENCIAL_CRC",
          "REGRA_COD_CTA_DIFERENTE_COD_CONTRA", "REGRA_EMP_COD_CONTRA_DIFERENTE_EMP_COD_PARTE", "REGRA_CONSOLIDADA_INICIO_DIFERENTE",
          "REGRA_VALIDACAO_VL_LCTO_ESC_AUXILIAR", "REGRA_VALIDA_CONTA_AUXILIAR_RESUMIDA",
          // its twin of the start warns; its own text names no kind
          "REGRA_CONSOLIDADA_FINAL_DIFERENTE"},
         QT_TRANSLATE_NOOP("Verificador", "o validador só avisa: não impede a entrega")},
    };
    // One line per rule of the manual, in the order of its list, with one of three answers:
    // verified with a registry, verified, or not verified and why.
    QStringList linhas;
    for (const char* nome : regrasDoManualEcd()) {
        const QString n = QLatin1String(nome);
        QString situacao;
        // Asked before the general set, because the municipality rule is in both and would
        // otherwise appear as verified even without a registry.
        if (comCadastro.contains(n)) {
            situacao = QCoreApplication::translate("Verificador", "verificada com --db (cadastros do sistema); sem ele, não verificada");
        } else if (verificadas.contains(n)) {
            situacao = QCoreApplication::translate("Verificador", "verificada");
        } else {
            const char* motivo = QT_TRANSLATE_NOOP("Verificador", "ainda não implementada");
            // The first group with a fragment found anywhere in the name gives the reason, so the
            // order of the groups counts. Broad fragments such as "MUN" do no harm to rules
            // already covered: REGRA_COD_MUN_INV_UF heads a table entry and does not get this far.
            // A name that matches no group keeps the default reason.
            for (const auto& [partes, porque] : motivos)
                if (std::any_of(partes.begin(), partes.end(), [&](const QString& p) { return n.contains(p); })) {
                    motivo = porque;
                    break;
                }
            // The reason was only marked for translation in the list, so it is translated here on
            // its own and then placed into the translated sentence.
            situacao = QCoreApplication::translate("Verificador", "não verificada: %1").arg(QCoreApplication::translate("Verificador", motivo));
        }
        linhas << QStringLiteral("%1: %2").arg(n, situacao);
    }
    return linhas;
}

} // namespace verifica
