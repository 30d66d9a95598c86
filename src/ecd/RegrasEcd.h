#pragma once

#include "ecd/LayoutEcd.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The parts of the ECD records that a select list cannot hold: levels, months,
// grouping and sums. Plain functions of what the statements returned, without a
// database, so each rule is checked by a table of cases.
namespace ecd {

// I150: the months of the period, each cut to the period: the start date, then the
// first day of each later month of the start's year up to the end.
std::vector<std::pair<QDate, QDate>> MesesI150(const QDate& inicio, const QDate& fim);

// The sums of one entry that decide its lines, without their texts (for a stream that
// keeps the texts itself). An entry is written when it ends: its I200 (VL_LCTO is the
// debit of its items in the branch set) when that debit is above zero and it has an
// item to write, then those items; an item of value zero is never written.
class SomaI200 {
public:
    // Counts an item of the entry; true when its I250 line goes with the entry.
    bool adiciona(bool naChave, bool paiOk, bool debito, qint64 valor)
    {
        if (!naChave) return false;
        if (debito) valor_ += valor;
        // A zero item moves no balance, so its account may be missing from I050: it is left out.
        const bool escreve = paiOk && valor != 0;
        if (escreve) ++itens_;
        return escreve;
    }
    bool escreve() const { return valor_ > 0 && itens_ > 0; }
    qint64 valor() const { return valor_; }
    void reinicia() { valor_ = itens_ = 0; }

private:
    qint64 valor_ = 0, itens_ = 0;
};

// Where one entry ends and the next begins in the stream of items, which comes in the
// entries' order: the number or the indicator changes (a late entry may share its number
// with an entry of the period).
class FronteiraI200 {
public:
    // True when the item begins an entry (and so ends the one before it, if any).
    bool comeca(qint64 numero, QByteArrayView indicador)
    {
        if (aberta_ && numero == numero_ && indicador == QByteArrayView(indicador_.data(), qsizetype(indicador_.size()))) return false;
        aberta_ = true;
        numero_ = numero;
        indicador_.assign(indicador.data(), std::size_t(indicador.size()));
        return true;
    }

private:
    bool aberta_ = false;
    qint64 numero_ = 0;
    std::string indicador_;
};

// J150: one account of the result statement as the statement returns it.
struct ContaJ150 {
    QString codAgl, descricao, codAglSup, indCodAgl, indGrpDre;
    qint64 saldo = 0, saldoInicial = 0, nivel = 0;
};
struct SaldoJ150 {
    qint64 saldo = 0;
    QString indicador;
};
// The final values of each account per period of the file, for the opening values of the next.
using AnterioresJ150 = std::map<std::pair<QString, int>, SaldoJ150>;

// The J150 lines of one period (the `periodo`-th J005 line of `qtdeJ005`). With more
// than one group of result accounts the accounts outside the result group go one
// level down under the greatest top account, and the indicators of the top level
// turn. The opening values are the final values of the period before in `anteriores`
// (zero for the first period or a line that period did not have); a layout whose
// periods open on their own takes them from the row. `anteriores` receives this
// period's final values.
std::vector<QStringList> LinhasJ150(const std::vector<ContaJ150>& contas, qint64 grupos, const QString& contaResultado,
                                    int periodo, std::size_t qtdeJ005, LayoutEcd::FormaJ150 forma,
                                    AnterioresJ150& anteriores);

// K300: aggregated, eliminated (the net of the account's eliminations, debit positive)
// and consolidated values of one account; none when the account has neither a balance
// nor an elimination and is no counterpart of one.
std::optional<QStringList> LinhaK300(const QString& codCta, qint64 agregado, qint64 eliminado, bool contraPartida);

// I510: the ledger's columns of the layout.
std::vector<QStringList> LinhasI510(const std::vector<ColunaI510>& colunas);

// A list of codes joined by ", " within `tamanho` characters: the whole codes that fit,
// never part of one (a first code longer than the size is all that is left to cut).
QString ListaAteTamanho(const QString& lista, qsizetype tamanho);

// I555: the account's totals and its balance after the period.
QStringList LinhaI555(qint64 debito, qint64 credito, qint64 saldo);

// A percentage of K100 with four decimals and a decimal comma (empty for a null).
QString Percentual(const QVariant& valor);

// Block 9 after 9001: one 9900 line per record type of the layout written (in the
// layout's order), those of 9900, 9990 and 9999, then 9990 and 9999.
// `linhasAntes` counts every line written before the first 9900.
// With `marcador9900` the line of type 9900 carries QTD_LIN_9900 for the second pass.
std::vector<QStringList> LinhasBloco9(const QStringList& tipos, const std::vector<std::pair<QString, qint64>>& contagens,
                                      qint64 linhasAntes, bool marcador9900 = false);

// IND_VL of the older J150: from IND_COD_AGL ("T" synthetic) and the final debit/credit
// indicator: D debit and R credit of an analytic line, N debit and P credit of a synthetic one.
QString IndicadorValorJ150(const QString& indCodAgl, const QString& indDc);

// Whether a run without the accountant's name must stop, for the company's bookkeeping form.
bool ContadorExigido(LayoutEcd::ExigeContador exige, const QString& forma);
QString MensagemSemContador(LayoutEcd::ExigeContador exige, qint64 codigoEmpresa);

} // namespace ecd
