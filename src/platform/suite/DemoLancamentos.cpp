// The demo company's journal: an opening entry, a year of everyday entries
// (each balanced), monthly and quarterly entries, and the year-end closing
// entries (ORIGEM 9) that bring every result account of every branch to zero;
// and the small years around it, which leave every balance as they found it.
#include "platform/db/Conexao.h"
#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/suite/Demo.h"
#include "platform/suite/DemoInterno.h"

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>

namespace suite::demo {

namespace {

// Rows written many at a time (one multi-row INSERT, prepared once): a million
// single-row round trips would take far too long on a server.
class Lote {
public:
    // `pais`: the batch whose rows these reference, written first.
    Lote(const QString& tabela, const QStringList& colunas, Lote* pais = nullptr, int linhas = 200)
        : tabela_(tabela), colunas_(colunas), pais_(pais), linhas_(linhas)
    {
    }

    // Each row needs exactly one value per column, in the order of `colunas_`, because rows are
    // told apart only by dividing the number of values. With 9 columns and 200 rows, the 1800th
    // value triggers the write.
    void adiciona(const QVariantList& linha)
    {
        valores_ += linha;
        if (valores_.size() == colunas_.size() * linhas_) descarrega();
    }
    // Writes what is waiting, be it a full batch or fewer rows, and does nothing when empty.
    // Destruction does not do this, so the last rows are lost unless it is called at the end.
    void descarrega()
    {
        const int n = int(valores_.size() / colunas_.size());
        if (n == 0) return;
        // The parent may be far from full, but the headers these rows point to have to be in their
        // table first.
        if (pais_) pais_->descarrega();
        QSqlQuery& q = n == linhas_ ? cheia_ : resto_;
        // The full-size statement is kept and only bound again; a shorter batch has another number
        // of placeholders, so `resto_` is prepared each time.
        if (n != linhas_ || !preparada_) prepara(q, n);
        for (int i = 0; i < valores_.size(); ++i) q.bindValue(i, valores_[i]);
        if (!q.exec())
            throw db::ErroBanco(QStringLiteral("Falha ao gravar os dados de demonstração: %1").arg(q.lastError().databaseText()),
                                q.lastError().text());
        valores_.clear();
    }

private:
    // Builds one INSERT with `n` groups of placeholders: 2 columns and 3 rows give "VALUES (?, ?),
    // (?, ?), (?, ?)". The text goes through the dialect before it is prepared on the current
    // connection.
    void prepara(QSqlQuery& q, int n)
    {
        const QString linha = u'(' + QStringList(colunas_.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + u')';
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                                .arg(tabela_, colunas_.join(QStringLiteral(", ")),
                                     QStringList(n, linha).join(QStringLiteral(", ")));
        q = QSqlQuery(db::conexao().banco());
        if (!q.prepare(db::conexao().dialeto().traduz(sql)))
            throw db::ErroBanco(QStringLiteral("Falha ao gravar os dados de demonstração: %1").arg(q.lastError().databaseText()),
                                q.lastError().text());
        if (n == linhas_) preparada_ = true;
    }

    QString tabela_;
    QStringList colunas_;
    Lote* pais_;
    int linhas_;
    QVariantList valores_;
    QSqlQuery cheia_, resto_;
    bool preparada_ = false;
};

QVariant data(const QDate& d) { return db::Query::paraBind(db::TipoParametro::Data, d); }
QVariant nulo() { return QVariant(QMetaType(QMetaType::LongLong)); }

// One side of an entry: `papel` is looked up in Plano::conta, `valor` is in cents and not
// negative, `tipo` is 'D' for debit or 'C' for credit, and `custo` marks an item that takes the
// entry's cost object.
struct Item {
    QString papel;
    qint64 valor;
    char tipo;
    bool custo = false;
};

// `lanca` numbers each entry, queues its header and items in the two batches and updates the
// balances that the provisions and the closing read back. Keys are counted in memory from the
// tables' maximum, so nothing else may insert into them meanwhile. It must not be copied: `item_`
// points to this object's own `lanc_`.
class Diario {
public:
    Diario(const Plano& plano, qint64 empresa)
        : plano_(plano), empresa_(empresa),
          lanc_(QStringLiteral("KELMA_FIS.LANCAMENTO_CONTABIL"),
                {QStringLiteral("ID_LANCAMENTO_CONTABIL"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("DATA"),
                 QStringLiteral("ORIGEM"), QStringLiteral("SEQUENCIAL_DIA"), QStringLiteral("ID_HISTORICO"),
                 QStringLiteral("DOCUMENTO"), QStringLiteral("COMPLEMENTO"), QStringLiteral("VALOR")}),
          item_(QStringLiteral("KELMA_FIS.ITEM_LANCAMENTO_CONTABIL"),
                {QStringLiteral("ID_ITEM_LANCAMENTO"), QStringLiteral("ID_LANCAMENTO_CONTABIL"),
                 QStringLiteral("CODIGO_CONTA_CONTABIL"), QStringLiteral("VALOR"), QStringLiteral("TIPO"),
                 QStringLiteral("ID_FILIAL"), QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("COMPLEMENTO")},
                &lanc_)
    {
        db::Query l(QStringLiteral("SELECT COALESCE(MAX(ID_LANCAMENTO_CONTABIL), 0) FROM KELMA_FIS.LANCAMENTO_CONTABIL"));
        l.abre();
        proximoLanc_ = l.inteiro(0) + 1;
        db::Query i(QStringLiteral("SELECT COALESCE(MAX(ID_ITEM_LANCAMENTO), 0) FROM KELMA_FIS.ITEM_LANCAMENTO_CONTABIL"));
        i.abre();
        proximoItem_ = i.inteiro(0) + 1;
    }

    // Writes one entry whose items must balance; keeps every account's balance per branch.
    void lanca(const QDate& data, int origem, int historico, const QString& documento, qint64 filial,
               const QVector<Item>& itens, qint64 objetoCusto = 0)
    {
        // Both totals must agree; the assertion checks it in debug builds only. The debit total
        // also becomes the entry's VALOR.
        qint64 debito = 0, credito = 0;
        for (const Item& i : itens) (i.tipo == 'D' ? debito : credito) += i.valor;
        Q_ASSERT(debito == credito);
        if (data != dia_) {
            dia_ = data;
            sequencialDia_ = 0;
        }
        const qint64 id = proximoLanc_++;
        // The header is queued before its items, so an item batch that fills up in the loop below
        // finds it in the parent batch. `demo::data` needs the qualifier because the parameter
        // `data` hides the function.
        lanc_.adiciona({id, empresa_, demo::data(data), origem, ++sequencialDia_, plano_.primeiroHistorico + historico,
                        documento, filial ? QVariant(QStringLiteral("Filial %1").arg(filial)) : QVariant(QMetaType(QMetaType::QString)),
                        debito});
        for (const Item& i : itens) {
            // Lets callers pass a part that came to zero, such as a provision with only one of its
            // two taxes due.
            if (i.valor == 0) continue;
            const qint64 conta = plano_.conta.value(i.papel);
            Q_ASSERT(conta);
            // The head office's items leave the branch empty, as the suite does.
            item_.adiciona({proximoItem_++, id, conta, i.valor, QString(QLatin1Char(i.tipo)),
                            filial ? QVariant(filial) : nulo(), i.custo && objetoCusto ? QVariant(objetoCusto) : nulo(),
                            documento});
            ++itens_;
            // Debits add and credits subtract: after a sale of 1000, clientes stands at 1000 and
            // vendas at -1000.
            saldo_[{conta, filial}] += i.tipo == 'D' ? i.valor : -i.valor;
        }
    }

    qint64 saldo(const QString& papel, qint64 filial) const { return saldo_.value({plano_.conta.value(papel), filial}); }
    qint64 saldoConta(qint64 conta, qint64 filial) const { return saldo_.value({conta, filial}); }
    qint64 itens() const { return itens_; }
    // Has to follow the last entry. Flushing the items writes their headers first through the
    // parent link; the second call is for headers that remain when no item is waiting.
    void termina() { item_.descarrega(); lanc_.descarrega(); }

private:
    const Plano& plano_;
    qint64 empresa_;
    Lote lanc_;
    Lote item_;
    qint64 proximoLanc_ = 1, proximoItem_ = 1, itens_ = 0;
    QDate dia_;
    int sequencialDia_ = 0;
    // Keyed by account and branch, with 0 for the head office. It starts empty whatever the tables
    // hold, so it covers only the entries made through this object.
    QMap<std::pair<qint64, qint64>, qint64> saldo_;
};

// Adding 50 before the division rounds half cents up: 18% of 25 is 4.5, and (450 + 50) / 100 gives
// 5.
qint64 percentual(qint64 valor, int porCento) { return (valor * porCento + 50) / 100; }

// Year-end closing: every result account of every branch to zero against
// accumulated profits. Returns each branch's result (positive for a profit).
QMap<qint64, qint64> encerraExercicio(Diario& diario, const Plano& plano, const QVector<qint64>& filiais,
                                      const QDate& encerramento)
{
    QMap<qint64, qint64> resultados;
    for (qint64 filial : filiais) {
        QVector<Item> itens;
        qint64 resultado = 0;
        // Each balance is closed on its opposite side. With vendas at -1000 and cmv at 550, vendas
        // is debited 1000 and cmv credited 550; `resultado` is -450, so lucrosAcumulados is
        // credited 450 and the branch's returned profit is 450.
        for (auto it = plano.conta.cbegin(); it != plano.conta.cend(); ++it) {
            if (!plano.resultado.contains(it.value())) continue;
            const qint64 b = diario.saldoConta(it.value(), filial);
            if (b == 0) continue;
            itens.append({it.key(), b > 0 ? b : -b, b > 0 ? 'C' : 'D'});
            resultado += b;
        }
        if (itens.isEmpty()) continue;
        // QHash gives its entries in an order that can differ from run to run; sorting by role
        // keeps the items and their keys the same.
        std::sort(itens.begin(), itens.end(), [](const Item& a, const Item& b) { return a.papel < b.papel; });
        itens.append({QStringLiteral("lucrosAcumulados"), resultado > 0 ? resultado : -resultado, resultado > 0 ? 'D' : 'C'});
        if (resultado == 0) itens.removeLast();
        diario.lanca(encerramento, 9, 9, QStringLiteral("ENCERRAMENTO"), filial, itens);
        resultados.insert(filial, -resultado);
    }
    return resultados;
}

// The first working day from `d` on.
QDate diaUtil(QDate d)
{
    while (d.dayOfWeek() > 5) d = d.addDays(1);
    return d;
}

} // namespace

// Writes the main year in date order: opening, working days with their month ends, closing. The
// data follows from `semente` through the exact order of the draws, so adding, removing or moving
// one changes what is drawn after it. `filiais` must not be empty, since its size is a divisor.
qint64 criaLancamentos(const Plano& plano, qint64 empresa, const QVector<qint64>& filiais, qint64 itensAlvo,
                       quint64 semente, const QDate& implantacao, const std::function<void(const QString&)>& progresso)
{
    Diario diario(plano, empresa);
    Sorteio s(semente);
    const int ano = Demo::ANO;
    // Whole steps of 10,000 items: 9,000 and 19,999 give 1, 25,000 gives 2. Payroll, rent and
    // depreciation grow with it as well.
    const qint64 escalaAbertura = qMax<qint64>(1, itensAlvo / 10000);

    // Opening balances of the head office, in reais times the scale.
    const auto r = [&](qint64 reais) { return reais * 100 * escalaAbertura; };
    // Both sides come to 1,400,000 reais before the scale; a changed figure needs its counterpart.
    diario.lanca(implantacao, 1, 9, QStringLiteral("IMPLANTACAO"), 0,
                 {{"caixa", r(50000), 'D'}, {"banco", r(500000), 'D'}, {"estoque", r(300000), 'D'},
                  {"maquinas", r(400000), 'D'}, {"veiculos", r(150000), 'D'}, {"depreciacaoAcumulada", r(80000), 'C'},
                  {"fornecedores", r(120000), 'C'}, {"emprestimos", r(200000), 'C'}, {"capital", r(800000), 'C'},
                  {"lucrosAcumulados", r(200000), 'C'}});

    QVector<QDate> diasUteis;
    for (QDate d(ano, 1, 2); d.year() == ano; d = d.addDays(1))
        if (d.dayOfWeek() <= 5) diasUteis.append(d);
    // Everyday entries give about 3.2 items a draw; month-end entries add some 100 a branch.
    const qint64 porDia = qMax<qint64>(1, (itensAlvo - 100 * filiais.size()) * 10 / (32 * diasUteis.size()));
    int documento = 1000;
    int ultimoAviso = 0;
    for (int n = 0; n < diasUteis.size(); ++n) {
        const QDate dia = diasUteis[n];
        // For 100,000 items, 2 branches and 260 days, `porDia` is 99,800 * 10 / (32 * 260) = 119.
        // The 3.2 items a draw come from the switch: 3 cases in 10 write 6 items and 7 write 2, so
        // (18 + 14) / 10.
        for (qint64 k = 0; k < porDia; ++k) {
            const qint64 filial = filiais[int(s.proximo() % quint64(filiais.size()))];
            const QString doc = QString::number(++documento);
            const qint64 oc = plano.primeiroObjetoCusto + s.entre(0, 4);
            switch (s.proximo() % 10) {
            case 0:
            case 1:
            case 2: {
                const qint64 v = s.entre(50000, 2000000);
                const qint64 icms = percentual(v, 18);
                const qint64 custo = percentual(v, 55);
                diario.lanca(dia, 1, 0, doc, filial,
                             {{"clientes", v, 'D'}, {"vendas", v, 'C'}, {"icmsVendas", icms, 'D'}, {"icmsRecolher", icms, 'C'}});
                diario.lanca(dia, 1, 1, doc, filial, {{"cmv", custo, 'D'}, {"estoque", custo, 'C'}});
                break;
            }
            case 3: {
                const qint64 v = s.entre(30000, 1500000);
                diario.lanca(dia, 1, 2, doc, filial, {{"estoque", v, 'D'}, {"fornecedores", v, 'C'}});
                break;
            }
            case 4: {
                const qint64 v = s.entre(30000, 1500000);
                diario.lanca(dia, 1, 3, doc, filial, {{s.proximo() % 2 ? "banco" : "banco2", v, 'D'}, {"clientes", v, 'C'}});
                break;
            }
            case 5: {
                const qint64 v = s.entre(20000, 1000000);
                diario.lanca(dia, 1, 4, doc, filial, {{"fornecedores", v, 'D'}, {"banco", v, 'C'}});
                break;
            }
            case 6: {
                const qint64 v = s.entre(5000, 300000);
                const char* despesa = s.proximo() % 3 == 0 ? "energia" : "gerais";
                diario.lanca(dia, 1, 5, doc, filial, {{despesa, v, 'D', true}, {"banco", v, 'C'}}, oc);
                break;
            }
            case 7: {
                const qint64 v = s.entre(10000, 500000);
                diario.lanca(dia, 1, 6, doc, filial, {{"clientes", v, 'D'}, {"servicos", v, 'C'}});
                break;
            }
            case 8: {
                const qint64 v = s.entre(1000, 80000);
                diario.lanca(dia, 1, 7, doc, filial, {{"banco2", v, 'D'}, {"receitasFinanceiras", v, 'C'}});
                break;
            }
            default: {
                const qint64 v = s.entre(500, 50000);
                const char* despesa = s.proximo() % 20 == 0 ? "multas" : "despesasFinanceiras";
                diario.lanca(dia, 1, 7, doc, filial, {{despesa, v, 'D', true}, {"banco", v, 'C'}}, oc);
            }
            }
        }
        // True on the last working day of a month, when the next one belongs to another month. The
        // first test also keeps `n + 1` from running past the list.
        const bool fimDeMes = n + 1 == diasUteis.size() || diasUteis[n + 1].month() != dia.month();
        if (fimDeMes) {
            for (qint64 filial : filiais) {
                const QString doc = QStringLiteral("FOLHA%1").arg(dia.month(), 2, 10, QLatin1Char('0'));
                // The head office (branch 0) pays the full amount and any other branch half: at
                // scale 1, 30,000 against 15,000 reais, with encargos of 6,000 and 3,000.
                const qint64 salario = r(30000) / (filial ? 2 : 1);
                const qint64 inss = percentual(salario, 20);
                diario.lanca(dia, 1, 8, doc, filial,
                             {{"salarios", salario, 'D', true}, {"encargos", inss, 'D', true},
                              {"salariosPagar", salario, 'C'}, {"inssRecolher", inss, 'C'}},
                             plano.primeiroObjetoCusto);
                diario.lanca(dia, 1, 5, QStringLiteral("ALUGUEL%1").arg(dia.month()), filial,
                             {{"aluguel", r(8000), 'D', true}, {"banco", r(8000), 'C'}}, plano.primeiroObjetoCusto);
            }
            diario.lanca(dia, 1, 9, QStringLiteral("DEPREC%1").arg(dia.month()), 0,
                         {{"depreciacao", r(4500), 'D'}, {"depreciacaoAcumulada", r(4500), 'C'}});
            if (dia.month() % 3 == 0) {
                // Quarterly provisions on the result of the year so far, per branch.
                for (qint64 filial : filiais) {
                    qint64 resultado = 0;
                    for (qint64 c : plano.resultado) resultado -= diario.saldoConta(c, filial);
                    // Posts only the difference to what is already provisioned: with `resultado`
                    // at 20,000 and csllPagar at -900, 9% is 1,800 and csll becomes 900. When the
                    // result has dropped, the limit of 0 leaves earlier provisions as they are.
                    const qint64 csll = qMax<qint64>(0, percentual(resultado, 9) - (-diario.saldo(QStringLiteral("csllPagar"), filial)));
                    const qint64 irpj = qMax<qint64>(0, percentual(resultado, 15) - (-diario.saldo(QStringLiteral("irpjPagar"), filial)));
                    if (csll + irpj == 0) continue;
                    diario.lanca(dia, 1, 9, QStringLiteral("PROV%1T").arg(dia.month() / 3), filial,
                                 {{"csll", csll, 'D'}, {"csllPagar", csll, 'C'}, {"irpj", irpj, 'D'}, {"irpjPagar", irpj, 'C'}});
                }
            }
        }
        const int pct = int((n + 1) * 10 / diasUteis.size());
        if (progresso && pct > ultimoAviso) {
            ultimoAviso = pct;
            progresso(QStringLiteral("Lançamentos da empresa %1: %2%").arg(empresa).arg(pct * 10));
        }
    }

    // Comes after December's provisions, so csll and irpj are closed with the rest.
    encerraExercicio(diario, plano, filiais, QDate(ano, 12, 31));
    diario.termina();
    return diario.itens();
}

// Each month and branch gets seven entries with 16 items, or 192 items a year per branch before
// closing and payout. For v = 100,000 and a 10% expense, the bank receives 100,000 and pays
// 55,000, 18,000 and 10,000; the 17,000 left equals the profit, so paying it out brings the bank
// back to where it was.
qint64 criaAnoPequeno(const Plano& plano, qint64 empresa, const QVector<qint64>& filiais, int ano, quint64 semente)
{
    Diario diario(plano, empresa);
    Sorteio s(semente);
    int documento = 0;
    // Each month and branch: a purchase, its sale and cost, the receipt, the
    // payments and an expense, all settled through the bank within the month.
    for (int mes = 1; mes <= 12; ++mes) {
        // A weekend moves a date by two days at most, so the sale falls by the 12th and the
        // payment from the 20th to the 22nd of the same month.
        const QDate venda = diaUtil(QDate(ano, mes, 10));
        const QDate pagamento = diaUtil(QDate(ano, mes, 20));
        for (qint64 filial : filiais) {
            const QString doc = QStringLiteral("%1%2").arg(ano).arg(++documento, 4, 10, QLatin1Char('0'));
            const qint64 v = s.entre(100000, 5000000);
            const qint64 icms = percentual(v, 18);
            const qint64 custo = percentual(v, 55);
            // Between 5% and 15%: beside 18% tax and 55% cost, about 12% of the sale or more
            // remains as profit.
            const qint64 despesa = percentual(v, int(s.entre(5, 15)));
            const qint64 oc = plano.primeiroObjetoCusto + s.entre(0, 4);
            diario.lanca(venda, 1, 2, doc, filial, {{"estoque", custo, 'D'}, {"fornecedores", custo, 'C'}});
            diario.lanca(venda, 1, 0, doc, filial,
                         {{"clientes", v, 'D'}, {"vendas", v, 'C'}, {"icmsVendas", icms, 'D'}, {"icmsRecolher", icms, 'C'}});
            diario.lanca(venda, 1, 1, doc, filial, {{"cmv", custo, 'D'}, {"estoque", custo, 'C'}});
            diario.lanca(pagamento, 1, 3, doc, filial, {{"banco", v, 'D'}, {"clientes", v, 'C'}});
            diario.lanca(pagamento, 1, 4, doc, filial, {{"fornecedores", custo, 'D'}, {"banco", custo, 'C'}});
            diario.lanca(pagamento, 1, 5, doc, filial, {{"icmsRecolher", icms, 'D'}, {"banco", icms, 'C'}});
            diario.lanca(pagamento, 1, 5, doc, filial, {{"gerais", despesa, 'D', true}, {"banco", despesa, 'C'}}, oc);
        }
    }
    // The year's profit is paid out on its last day, so the years around the
    // main one leave every balance (and so its opening balances) unchanged.
    const QDate encerramento(ano, 12, 31);
    const QMap<qint64, qint64> resultados = encerraExercicio(diario, plano, filiais, encerramento);
    for (auto it = resultados.cbegin(); it != resultados.cend(); ++it)
        if (it.value() > 0)
            diario.lanca(encerramento, 1, 7, QStringLiteral("DIVIDENDOS%1").arg(ano), it.key(),
                         {{"lucrosAcumulados", it.value(), 'D'}, {"banco", it.value(), 'C'}});
    diario.termina();
    return diario.itens();
}

} // namespace suite::demo
