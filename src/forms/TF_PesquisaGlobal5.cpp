#include "forms/TF_PesquisaGlobal5.h"

#include "platform/db/Dataset.h"
#include "platform/ui/GradeDados.h"
#include "platform/ui/TrataErro.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace forms {

CaixaLetra TF_PesquisaGlobal5::caixaEscolhida_ = CaixaLetra::Maiusculas;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* pai) : TF_Global_Form5(pai), Query(new db::Dataset(this))
{
    setObjectName(QStringLiteral("TF_PesquisaGlobal5"));
    B_OK = criaBotao(QStringLiteral("B_OK"));
    B_Cancela = criaBotao(QStringLiteral("B_Cancela"));
    B_Localiza = criaBotao(QStringLiteral("B_Localiza"));
    B_Tabela = criaBotao(QStringLiteral("B_Tabela"));
    B_Tabela->hide();

    Panel1 = new QWidget(corpo());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* painel = new QGridLayout(Panel1);
    painel->setContentsMargins(0, 0, 0, 0);
    lblPalavra_ = new QLabel(Panel1);
    lblColuna_ = new QLabel(Panel1);
    lblOperador_ = new QLabel(Panel1);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The item's data is the operator the filter understands; its text is the user's language.
    for (const char* op : {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"})
        ComboBox2->addItem(QString::fromLatin1(op), QString::fromLatin1(op));
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    RadioMaiuscula->setChecked(true);
    for (auto [radio, caixa] : {std::pair{RadioMaiuscula, CaixaLetra::Maiusculas}, std::pair{RadioMinuscula, CaixaLetra::Minusculas},
                                std::pair{RadioIdentico, CaixaLetra::Identico}})
        connect(radio, &QRadioButton::toggled, this, [caixa](bool marcado) {
            if (marcado) caixaEscolhida_ = caixa;
        });
    lblPalavra_->setBuddy(Word_Search);
    painel->addWidget(lblPalavra_, 0, 0);
    painel->addWidget(Word_Search, 1, 0);
    painel->addWidget(lblColuna_, 0, 1);
    painel->addWidget(ComboBox1, 1, 1);
    painel->addWidget(lblOperador_, 0, 2);
    painel->addWidget(ComboBox2, 1, 2);
    auto* caixas = new QHBoxLayout;
    caixas->addWidget(RadioMaiuscula);
    caixas->addWidget(RadioMinuscula);
    caixas->addWidget(RadioIdentico);
    caixas->addStretch();
    painel->addLayout(caixas, 2, 0, 1, 3);
    painel->setColumnStretch(0, 2);
    painel->setColumnStretch(1, 1);
    layoutCorpo()->addWidget(Panel1);

    DBGrid1 = new ui::GradeDados(corpo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->defineDataset(Query);
    DBGrid1->defineOrdenavel(true, false);
    DBGrid1->setMinimumSize(560, 300);
    layoutCorpo()->addWidget(DBGrid1, 1);

    Pesquisar1 = criaAcao(QStringLiteral("Pesquisar1"), QKeySequence(Qt::Key_F3), B_Localiza);
    Cancela1 = criaAcao(QStringLiteral("Cancela1"), QKeySequence(Qt::Key_Escape), B_Cancela);
    // Enter chooses in the grid and searches in the word field.
    OK1 = new QAction(this);
    OK1->setObjectName(QStringLiteral("OK1"));
    OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    OK1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    DBGrid1->addAction(OK1);
    connect(OK1, &QAction::triggered, B_OK, [this] { B_OK->click(); });
    Localizar1 = new QAction(this);
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Localizar1->setShortcutContext(Qt::WidgetShortcut);
    Word_Search->addAction(Localizar1);
    connect(Localizar1, &QAction::triggered, this, [this] {
        B_Localiza->click();
        if (isVisible()) DBGrid1->setFocus();
    });

    connect(B_OK, &QToolButton::clicked, this, [this] { accept(); });
    connect(B_Cancela, &QToolButton::clicked, this, [this] { reject(); });
    connect(B_Localiza, &QToolButton::clicked, this, [this] { ui::executaProtegido([this] { Localiza(); }); });
    connect(DBGrid1, &ui::GradeDados::duploClique, this, [this] { accept(); });
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& t) { B_Localiza->setEnabled(!t.isEmpty()); });
    B_Localiza->setEnabled(false);
    resize(640, 440);
    traduz();
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() = default;

void TF_PesquisaGlobal5::retranslateUi()
{
    TF_Global_Form5::retranslateUi();
    traduz();
}

void TF_PesquisaGlobal5::traduz()
{
    setWindowTitle(tr("Pesquisa "));
    textoBotao(B_OK, tr("&OK"), {});
    textoBotao(B_Cancela, tr("&Cancela"), {});
    textoBotao(B_Localiza, tr("&Localizar"), tr("Localiza um registro"));
    textoBotao(B_Tabela, tr("&Tabela"), {});
    lblPalavra_->setText(tr("Palavra"));
    lblColuna_->setText(tr("Coluna"));
    lblOperador_->setText(tr("Operador"));
    ComboBox2->setItemText(0, tr("Iniciado"));
    ComboBox2->setItemText(1, tr("Finalizado"));
    ComboBox2->setItemText(2, tr("Contendo"));
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    Pesquisar1->setText(tr("&Localizar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Localizar1->setText(tr("Localizar"));
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField,
                                  const std::vector<ParametroPesquisa>& parametros)
{
    Query->fecha();
    Query->sql(SqlPesquisa::monta(SQL, OrderField));
    Query->defineParametros({});
    for (const ParametroPesquisa& p : parametros) Query->bind(p.nome, p.tipo, p.valor);
    Query->abre(); // a statement the database rejects raises here, before anything is shown
    // The kinds seen now stay for the searches, even when a search finds nothing.
    for (int i = 0; i < Query->campos(); ++i) Query->defineTipoCampo(Query->nomesCampos()[i], Query->tipoCampo(i));

    // Dates and amounts shown as on every other screen: 04/12/2023, 1.234,56.
    tipos_.clear();
    std::vector<db::DatasetModel::Coluna> colunas;
    for (int i = 0; i < Query->campos(); ++i) {
        const TipoColunaPesquisa tipo = SqlPesquisa::tipoDaColuna(*Query, i);
        tipos_.push_back(tipo);
        db::DatasetModel::Coluna c{Query->nomesCampos()[i], Query->nomeCampoReal(i), {}, Qt::AlignLeft | Qt::AlignVCenter};
        if (tipo == TipoColunaPesquisa::Data) {
            if (Query->tipoCampo(i) == db::TipoParametro::Texto) Query->defineTipoCampo(Query->nomesCampos()[i], db::TipoParametro::Data);
        } else if (tipo == TipoColunaPesquisa::Decimal) {
            Query->defineTipoCampo(Query->nomesCampos()[i], db::TipoParametro::Float);
            c.formata = [](const QVariant& v) { return SqlPesquisa::textoDecimal(v); };
            c.alinhamento = Qt::AlignRight | Qt::AlignVCenter;
        }
        colunas.push_back(std::move(c));
    }
    DBGrid1->defineColunas(colunas);
    DBGrid1->ocultaCampo(QStringLiteral("ROWID"));
    DBGrid1->tabela()->resizeColumnsToContents();

    switch (caixaEscolhida_) {
    case CaixaLetra::Maiusculas: RadioMaiuscula->setChecked(true); break;
    case CaixaLetra::Minusculas: RadioMinuscula->setChecked(true); break;
    case CaixaLetra::Identico: RadioIdentico->setChecked(true); break;
    }
    buscaPorPalavra_ = Style == pgWordSearch;
    Panel1->setVisible(buscaPorPalavra_);
    B_Localiza->setVisible(buscaPorPalavra_);
    Pesquisar1->setEnabled(buscaPorPalavra_);
    Localizar1->setEnabled(buscaPorPalavra_);
    if (buscaPorPalavra_) {
        ComboBox1->clear();
        for (int i = 0; i < Query->campos(); ++i) ComboBox1->addItem(Query->nomeCampoReal(i), i);
        ComboBox1->setCurrentIndex(std::clamp(DefaultField - 1, 0, std::max(0, ComboBox1->count() - 1)));
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (ComboBox1->itemText(i).compare(QStringLiteral("ROWID"), Qt::CaseInsensitive) == 0)
                ComboBox1->removeItem(i);
        ComboBox2->setCurrentIndex(std::clamp(DefaultOperator - 1, 0, ComboBox2->count() - 1));
    }

    QVariant resultado;
    if (mostraModal() == QDialog::Accepted && Query->ativo() && !Query->eof() && ResultField >= 1
        && ResultField <= Query->campos())
        resultado = Query->valor(ResultField - 1);
    Query->fecha();
    return resultado;
}

void TF_PesquisaGlobal5::showEvent(QShowEvent* evento)
{
    TF_Global_Form5::showEvent(evento);
    if (buscaPorPalavra_) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal5::Localiza()
{
    if (ComboBox1->currentIndex() < 0) return;
    const int campo = ComboBox1->currentData().toInt();
    const TipoColunaPesquisa tipo =
        campo < int(tipos_.size()) ? tipos_[size_t(campo)] : SqlPesquisa::tipoDaColuna(*Query, campo);
    const CaixaLetra caixa = RadioMaiuscula->isChecked()   ? CaixaLetra::Maiusculas
                             : RadioMinuscula->isChecked() ? CaixaLetra::Minusculas
                                                           : CaixaLetra::Identico;
    const SqlPesquisa::Condicao c =
        SqlPesquisa::condicao(Query->campoCitado(campo), tipo, ComboBox2->currentData().toString(), caixa, Word_Search->text());
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        Query->sql(SqlPesquisa::comCondicao(Query->sql(), c.linha));
        Query->bind(QString::fromLatin1(SqlPesquisa::PARAMETRO), c.tipo, c.valor);
        Query->abre();
    } catch (...) {
        QGuiApplication::restoreOverrideCursor();
        Query->fecha();
        throw;
    }
    QGuiApplication::restoreOverrideCursor();
    if (Query->quantidade() == 1) accept();
    else if (Query->quantidade() > 1) Query->primeiro();
}

} // namespace forms
