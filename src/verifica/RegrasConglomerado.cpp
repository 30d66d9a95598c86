/*
 * Checks the consolidation records, K030 to K315, and the fields of 0000 and 0020 tied to them.
 * Each reading function takes one record, in file order, and keeps in `s.conglomerado` what later
 * ones need. A record judged by its children stays there as an open group, and its closing
 * function gives the verdict when the next of its kind, a record past its section, K990 or the end
 * of the file arrives. Companies and counterpart accounts that records mention are collected and
 * looked up in `fim`, once all declarations are read.
 */
#include "verifica/RegrasConglomerado.h"

#include "verifica/AuxiliaresRegras.h"

#include <QCoreApplication>

namespace verifica::conglomerado {

using namespace auxiliar;

namespace {

// A percentage of the file in hundredths of a unit ("60,0000" → 6000).
qint64 percentual(const QByteArray& v)
{
    qint64 c = 0;
    centavos(v, c);
    return c;
}

void fechaK110(EstadoRegras& s)
{
    auto& g = s.conglomerado.k110;
    if (!g.aberto) return;
    // A K115 is counted as it is read, so its absence can be told only now, when the event is
    // over.
    g.aberto = false;
    // Events 1 to 6 (acquisition, sale, merger, split-offs, incorporation) name the companies they
    // involve; 7 and 8 (winding up, founding) involve none.
    const bool comParticipantes = g.tipo.size() == 1 && g.tipo.front() >= '1' && g.tipo.front() <= '6';
    const bool semParticipantes = g.tipo == "7" || g.tipo == "8";
    if (comParticipantes && g.filhos == 0)
        s.erro(g.linha, "K110", "EVENTO", QCoreApplication::translate("Verificador", "evento %1 sem as empresas envolvidas (registro K115)").arg(texto(g.tipo)),
               "REGRA_REGISTRO_OBRIGATORIO_K115");
    else if (semParticipantes && g.filhos > 0)
        s.erro(g.linha, "K110", "EVENTO", QCoreApplication::translate("Verificador", "evento %1 não admite registros K115").arg(texto(g.tipo)), "REGRA_REGISTRO_NAO_DEVE_EXISTIR_K115");
    // The sum is in hundredths: 60,00 and 50,00 give 11000 and are reported, while exactly 100,00
    // gives 10000 and passes.
    if (g.soma > 10000)
        s.erro(g.linha, "K110", "EVENTO", QCoreApplication::translate("Verificador", "os percentuais das empresas envolvidas somam %1, mais que 100").arg(numero(g.soma)),
               "REGRA_SOMATORIO_PER_EVT_K115");
}

void fechaK100(EstadoRegras& s)
{
    // The last K110 ends with its K100, so it is closed first. Each closing function clears
    // `aberto` before judging, which makes a repeated call harmless.
    fechaK110(s);
    auto& g = s.conglomerado.k100;
    if (!g.aberto) return;
    g.aberto = false;
    if (g.tipo == "S" && g.filhos == 0)
        s.erro(g.linha, "K100", "EVENTO", QCoreApplication::translate("Verificador", "evento societário indicado sem registro K110"), "REGRA_REGISTRO_OBRIGATORIO_K110");
    else if (g.tipo == "N" && g.filhos > 0)
        s.erro(g.linha, "K100", "EVENTO", QCoreApplication::translate("Verificador", "registros K110 numa empresa sem evento societário"), "REGRA_REGISTRO_OBRIGATORIO_K110");
}

void fechaK310(EstadoRegras& s)
{
    auto& g = s.conglomerado.k310;
    if (!g.aberto) return;
    g.aberto = false;
    // Both sides carry their sign, so they must cancel out: a debit of 1.000,00 is 100000 and its
    // K315 credit is -100000.
    if (g.valor + g.soma != 0)
        s.erro(g.linha, "K310", "VALOR",
               QCoreApplication::translate("Verificador", "valor eliminado %1 e contrapartidas (K315) %2 não somam zero").arg(numero(g.valor), numero(g.soma)),
               "REGRA_SOMATORIO_VALOR_CONTRAPARTIDA");
}

void fechaK300(EstadoRegras& s)
{
    fechaK310(s);
    auto& g = s.conglomerado.k300;
    if (!g.aberto) return;
    g.aberto = false;
    // A zero elimination without K310 passes. Otherwise the signed K310 values must add up to it:
    // 500,00 needs, for instance, 300,00 and 200,00.
    if (g.valor != 0 && g.filhos == 0)
        s.erro(g.linha, "K300", "VAL_EL", QCoreApplication::translate("Verificador", "eliminações de %1 sem registro K310").arg(numero(g.valor)), "REGRA_OBRIGATORIEDADE_K310");
    else if (g.filhos > 0 && g.valor != g.soma)
        s.erro(g.linha, "K300", "VAL_EL", QCoreApplication::translate("Verificador", "eliminações de %1, mas os registros K310 somam %2").arg(numero(g.valor), numero(g.soma)),
               "REGRA_SOMATORIO_VALOR_ELIMINACOES");
}

void empresaCitada(EstadoRegras& s, const RegistroLido& r, const char* campo)
{
    // No verdict yet: the place is kept with the value so that `fim` can report it at the right
    // line. The copies are needed because the record's fields do not outlive the line.
    s.conglomerado.empresasCitadas.push_back({r.linha, copia(r.reg()), QByteArray(campo), copia(r.valor(campo))});
}

// A date's year against the consolidation period's (K030): the same or one of `antes` years
// before it, or of `depois` years after it.
void anoDoPeriodo(EstadoRegras& s, const RegistroLido& r, const char* campo, const QDate& referencia, int antes, int depois, const char* regra)
{
    const QDate d = dataDoArquivo(r.valor(campo));
    if (!d.isValid() || !referencia.isValid()) return;
    // With a reference in 2023, `antes` 1 and `depois` 0, the years 2022 and 2023 pass and 2024 is
    // reported.
    if (d.year() < referencia.year() - antes || d.year() > referencia.year() + depois)
        s.falha(r, campo, QCoreApplication::translate("Verificador", "ano de %1 fora do admitido pelo período consolidado (K030 até %2)").arg(data(d), data(s.conglomerado.fim)),
                regra);
}

// A period of at most a year: the end before the same day a year after the start.
bool ateUmAno(const QDate& ini, const QDate& fim) { return fim < ini.addYears(1); }

void periodo(EstadoRegras& s, const RegistroLido& r, const char* campoIni, const char* campoFim, const char* regraOrdem)
{
    const QDate ini = dataDoArquivo(r.valor(campoIni)), fim = dataDoArquivo(r.valor(campoFim));
    // The order and the length can be judged only with both dates valid. From 01/01/2023, an end
    // on 31/12/2023 passes and one on 01/01/2024 is more than a year.
    if (!ini.isValid() || !fim.isValid()) return;
    if (fim < ini)
        s.falha(r, campoFim, QCoreApplication::translate("Verificador", "data final %1 anterior à inicial %2").arg(data(fim), data(ini)), regraOrdem);
    else if (!ateUmAno(ini, fim))
        s.falha(r, campoFim, QCoreApplication::translate("Verificador", "o período de %1 a %2 passa de um ano").arg(data(ini), data(fim)), "REGRA_PERIODO_CONS");
}

} // namespace

void leK030(EstadoRegras& s, const RegistroLido& r)
{
    auto& k = s.conglomerado;
    // A line other than zero also tells `fim` that the record exists. The two dates below are the
    // references for the years in K100 and K110; until they are read, those checks stay silent.
    k.linhaK030 = r.linha;
    k.inicio = dataDoArquivo(r.valor<"DT_INI">());
    k.fim = dataDoArquivo(r.valor<"DT_FIN">());
    periodo(s, r, "DT_INI", "DT_FIN", "REGRA_DATA_MAIOR_INICIAL_CONS");
}

void leK100(EstadoRegras& s, const RegistroLido& r)
{
    // The previous company must be judged before the assignment at the end of this function
    // overwrites its group.
    fechaK100(s);
    auto& k = s.conglomerado;
    // Zero stands for no K100 yet; `fim` reports a missing company at this first line.
    if (!k.primeiroK100) k.primeiroK100 = r.linha;
    const QByteArray& codigo = r.valor<"EMP_COD">();
    // Looked up before the insertion below, or every company would seem declared twice.
    if (k.empresas.contains(codigo))
        s.falha(r, "EMP_COD", QCoreApplication::translate("Verificador", "empresa \"%1\" declarada mais de uma vez").arg(texto(codigo)), "REGRA_REGISTRO_DUPLICADO");
    k.empresas.insert(copia(codigo));
    const QByteArray& cnpj = r.valor<"CNPJ">();
    // Only an eight-digit root counts: a shorter prefix would pass `startsWith` as well, hence the
    // size test. One match in the whole file is enough for `fim`.
    if (!cnpj.isEmpty() && s.cnpj.startsWith(cnpj) && cnpj.size() == 8) k.cnpjDaEmpresa = true;
    periodo(s, r, "DATA_INI_EMP", "DATA_FIN_EMP", "REGRA_DATA_FIN_MAIOR_IGUAL");
    // The table of K100 spells the rule of DATA_INI_EMP with two underscores.
    anoDoPeriodo(s, r, "DATA_INI_EMP", k.inicio, 1, 0, "REGRA_ANO_IGUAL__ANTERIOR_K030");
    anoDoPeriodo(s, r, "DATA_FIN_EMP", k.fim, 1, 0, "REGRA_ANO_IGUAL__ANTERIOR_K030");
    if (!cnpj.isEmpty() && !brasil(r.valor<"COD_PAIS">()))
        s.falha(r, "COD_PAIS", QCoreApplication::translate("Verificador", "CNPJ informado para uma empresa de fora do Brasil (país %1)").arg(texto(r.valor<"COD_PAIS">())),
                "REGRA_OBRIGATORIO_CNPJ_BRASIL");
    // Opens the group with its count and sum at zero; the K110 records that follow add to the
    // count.
    k.k100 = {r.linha, copia(r.valor<"EVENTO">()), 0, 0, 0, true};
}

void leK110(EstadoRegras& s, const RegistroLido& r)
{
    // Closes the previous event but leaves the K100 open, since this event is one more of its
    // children.
    fechaK110(s);
    auto& k = s.conglomerado;
    ++k.k100.filhos;
    anoDoPeriodo(s, r, "DT_EVENTO", k.fim, 1, 1, "REGRA_ANO_IGUAL_ANTERIOR_POSTERIOR_K030");
    k.k110 = {r.linha, copia(r.valor<"EVENTO">()), 0, 0, 0, true};
}

void leK115(EstadoRegras& s, const RegistroLido& r)
{
    auto& g = s.conglomerado.k110;
    empresaCitada(s, r, "EMP_COD_PART");
    ++g.filhos;
    g.soma += percentual(r.valor<"PER_EVT">());
    // What a company's part in the event may be: the successor of a merger, split-off or
    // incorporation; the buyer of an acquisition; the seller of a sale.
    const QByteArray& condicao = r.valor<"COND_PART">();
    const QByteArray& evento = g.tipo;
    // Condition "1" fits event "3", while "2" fits only event "1". A condition other than these
    // three is let through.
    const bool compativel = condicao == "1"   ? (evento == "3" || evento == "4" || evento == "5" || evento == "6")
                            : condicao == "2" ? evento == "1"
                            : condicao == "3" ? evento == "2"
                                              : true;
    // Without an open K110 there is no event to compare with.
    if (g.aberto && !compativel)
        s.falha(r, "COND_PART", QCoreApplication::translate("Verificador", "condição %1 incompatível com o evento %2 do registro K110").arg(texto(condicao), texto(evento)),
                "REGRA_CONDICAO_COMPATIVEL");
}

// The consolidated chart: each account under a synthetic account declared before it, of a lower
// level. (The manual also compares the natures, without saying whether the validator refuses a
// difference; equity under liabilities is common and is left alone.)
void leK200(EstadoRegras& s, const RegistroLido& r)
{
    // The chart comes after the companies, so the last K100 and its K110 are complete here.
    fechaK100(s);
    auto& k = s.conglomerado;
    const QByteArray& conta = r.valor<"COD_CTA">();
    const QByteArray& superior = r.valor<"COD_CTA_SUP">();
    const bool analitica = r.valor<"IND_CTA">() == "A";
    const int nivel = int(inteiro(r.valor<"NIVEL">())), natureza = int(inteiro(r.valor<"COD_NAT">()));
    // leK300 accepts only accounts in this set, while the flag below serves the K210 records under
    // this account.
    if (analitica) k.analiticas.insert(copia(conta));
    k.k200Analitica = analitica;
    // An account of the first level, or one that names no parent, has nothing to compare.
    if (nivel > 1 && !superior.isEmpty()) {
        const auto sup = k.plano.constFind(superior);
        const char* regra = "REGRA_CTA_CONSOLIDADA_DE_NIVEL_SUPERIOR_INVALIDA";
        confereSuperior(s, r, superior, sup == k.plano.cend() ? nullptr : &*sup, nivel, {regra, regra, regra});
    }
    // Inserted after the check, so an account that names itself as parent on its first declaration
    // finds none declared.
    k.plano.insert(copia(conta), {analitica, nivel, natureza});
}

// The accounts of the group's companies map onto an analytic consolidated account.
void leK210(EstadoRegras& s, const RegistroLido& r)
{
    empresaCitada(s, r, "COD_EMP");
    if (!s.conglomerado.k200Analitica)
        s.falha(r, {}, QCoreApplication::translate("Verificador", "mapeamento sob uma conta consolidada sintética"), "REGRA_CONTA_CONSOLIDADA_ANALITICA");
}

void leK300(EstadoRegras& s, const RegistroLido& r)
{
    fechaK300(s);
    auto& k = s.conglomerado;
    const QByteArray& conta = r.valor<"COD_CTA">();
    if (!k.analiticas.contains(conta))
        s.falha(r, "COD_CTA", QCoreApplication::translate("Verificador", "conta \"%1\" não declarada como analítica no registro K200").arg(texto(conta)), "REGRA_EXISTE_K200_ANALITICA");
    // Kept even when the account was refused above, so that a K315 pointing to it is not reported
    // as well.
    k.contasK300.insert(copia(conta));
    const qint64 agregado = comSinal(r.valor<"VAL_AG">(), r.valor<"IND_VAL_AG">());
    const qint64 eliminado = comSinal(r.valor<"VAL_EL">(), r.valor<"IND_VAL_EL">());
    const qint64 consolidado = comSinal(r.valor<"VAL_CS">(), r.valor<"IND_VAL_CS">());
    // An aggregate of 1.000,00 debit less an elimination of 200,00 debit must give 800,00 debit:
    // 100000 - 20000 = 80000. Credits enter as negatives.
    if (agregado - eliminado != consolidado)
        s.falha(r, "VAL_CS", QCoreApplication::translate("Verificador", "aglutinado %1 − eliminações %2 = %3, mas o consolidado é %4")
                                 .arg(numero(agregado), numero(eliminado), numero(agregado - eliminado), numero(consolidado)),
                "REGRA_CALCULO_VALOR_CONSOLIDADO");
    // The elimination becomes the group's `valor`, which fechaK300 compares with the sum of the
    // K310 records.
    k.k300 = {r.linha, {}, eliminado, 0, 0, true};
}

void leK310(EstadoRegras& s, const RegistroLido& r)
{
    // Has to come before `k310` is replaced below, as the previous elimination still awaits its
    // verdict.
    fechaK310(s);
    auto& k = s.conglomerado;
    empresaCitada(s, r, "EMP_COD_PARTE");
    const qint64 valor = comSinal(r.valor<"VALOR">(), r.valor<"IND_VALOR">());
    ++k.k300.filhos;
    // Each K310 counts twice: as a part of its K300 here, and as a group of its own that its K315
    // records must offset.
    k.k300.soma += valor;
    k.k310 = {r.linha, copia(r.valor<"EMP_COD_PARTE">()), valor, 0, 0, true};
}

void leK315(EstadoRegras& s, const RegistroLido& r)
{
    auto& k = s.conglomerado;
    empresaCitada(s, r, "EMP_COD_CONTRA");
    // The account may have its K300 further down the file, so it is looked up only in `fim`.
    k.contrapartidas.push_back({r.linha, "K315", "COD_CONTRA", copia(r.valor<"COD_CONTRA">())});
    k.k310.soma += comSinal(r.valor<"VALOR">(), r.valor<"IND_VALOR">());
}


void le0000(EstadoRegras& s, const RegistroLido& r)
{
    auto& k = s.conglomerado;
    // le0020 and `fim` depend on this flag, so 0000 has to be read before them.
    k.consolidada = r.valor<"IND_ESC_CONS">() == "S";
    k.linha0000 = r.linha;
    // A normal bookkeeping (no special situation) consolidates only in its December file.
    const QDate fim = dataDoArquivo(r.valor<"DT_FIN">());
    if (k.consolidada && vazio(r.valor<"IND_SIT_ESP">()) && fim.isValid() && fim.month() != 12)
        s.falha(r, "IND_ESC_CONS", QCoreApplication::translate("Verificador", "escrituração consolidada que não termina em dezembro"),
                "REGRA_CONGLOMERADO_MES_12");
}

void le0020(EstadoRegras& s, const RegistroLido& r)
{
    if (s.conglomerado.consolidada && r.valor<"IND_DEC">() == "1")
        s.falha(r, "IND_DEC", QCoreApplication::translate("Verificador", "a escrituração de uma filial não é consolidada"),
                "REGRA_CONGLOMERADO_NA_MATRIZ");
}

void leK990(EstadoRegras& s, const RegistroLido&)
{
    // The two calls also close the K110 and the K310 still open inside these groups.
    fechaK100(s);
    fechaK300(s);
}

void fim(EstadoRegras& s)
{
    // Covers a file without K990; after one, the groups are already closed and nothing is reported
    // twice.
    fechaK100(s);
    fechaK300(s);
    auto& k = s.conglomerado;
    // A consolidated bookkeeping ending in December states its consolidation period; any other has none.
    const bool dezembro = s.fim.isValid() && s.fim.month() == 12;
    if (k.consolidada && dezembro && !k.linhaK030)
        s.erro(k.linha0000, "0000", "IND_ESC_CONS", QCoreApplication::translate("Verificador", "escrituração consolidada que termina em dezembro sem o registro K030"),
               "REGRA_OBRIGATORIO_K030");
    else if (k.linhaK030 && !(k.consolidada && dezembro))
        s.erro(k.linhaK030, "K030", {}, QCoreApplication::translate("Verificador", "registro K030 numa escrituração que não é consolidada ou não termina em dezembro"),
               "REGRA_OBRIGATORIO_K030");
    // Asked only when some K100 was read.
    if (k.primeiroK100 && !k.cnpjDaEmpresa)
        s.erro(k.primeiroK100, "K100", "CNPJ",
               QCoreApplication::translate("Verificador", "nenhuma empresa do conglomerado com a raiz do CNPJ do registro 0000 (%1)").arg(texto(s.cnpj.left(8))),
               "REGRA_OBRIGATORIO_K100_CNPJ_0000");
    // A mention left empty is passed over here, as are empty accounts in the next loop.
    for (const auto& c : k.empresasCitadas)
        if (!c.valor.isEmpty() && !k.empresas.contains(c.valor))
            s.erro(c.linha, c.registro, c.campo, QCoreApplication::translate("Verificador", "empresa \"%1\" não declarada no registro K100").arg(texto(c.valor)),
                   "REGRA_EXISTE_EMP_COD_K100");
    for (const auto& c : k.contrapartidas)
        if (!c.valor.isEmpty() && !k.contasK300.contains(c.valor))
            s.erro(c.linha, c.registro, c.campo, QCoreApplication::translate("Verificador", "conta \"%1\" sem registro K300").arg(texto(c.valor)), "REGRA_EXISTE_COD_CTA_K300");
    // Has to come last: the checks above read this state, and clearing it leaves nothing for
    // another run over the same `s`.
    k = {};
}

} // namespace verifica::conglomerado
