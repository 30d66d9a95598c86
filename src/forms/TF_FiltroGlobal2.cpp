/*
 * Edits filter criteria in a grid of cell widgets and rewrites a dataset's SQL from them. `Filtro`
 * takes the field names from the dataset, fills the grid from `Q_Criterio` and runs the dialog.
 * The OK button calls `aplica`, which reads the grid back into `Q_Criterio`, builds the condition,
 * tries it on a separate query and only then changes and reopens the dataset. `tabela_` tells the
 * button which dataset is meant while the dialog runs. `Q_Criterio` stays filled afterwards, so
 * the next call starts from the rows last read.
 */
#include "forms/TF_FiltroGlobal2.h"

#include "platform/db/Erro.h"
#include "platform/db/Query.h"
#include "platform/ui/Interacao.h"
#include "platform/ui/TrataErro.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace forms {

namespace {
// Grid column order, which the header labels in `retranslateUi` must follow; `N_COLUNAS` stays
// last so that it equals the number of columns.
enum Coluna { C_CAMPO, C_OPERADOR, C_VALOR1, C_VALOR2, C_CONECTOR, N_COLUNAS };
}

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("TF_FiltroGlobal2"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    lblCriterio_ = new QLabel(this);
    QFont negrito = lblCriterio_->font();
    negrito.setBold(true);
    lblCriterio_->setFont(negrito);
    layout->addWidget(lblCriterio_);
    grade_ = new QTableWidget(0, N_COLUNAS, this);
    grade_->setObjectName(QStringLiteral("Grade"));
    grade_->verticalHeader()->hide();
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grade_->setColumnWidth(C_CAMPO, 180);
    grade_->setColumnWidth(C_OPERADOR, 120);
    grade_->setColumnWidth(C_VALOR1, 150);
    grade_->setColumnWidth(C_VALOR2, 150);
    grade_->setColumnWidth(C_CONECTOR, 60);
    // The vertical header, though hidden, still governs row height: with 30-pixel rows the grid
    // gets 240 pixels plus its header and 4 to spare.
    const int altura = grade_->verticalHeader()->defaultSectionSize();
    grade_->setMinimumHeight(altura * 8 + grade_->horizontalHeader()->sizeHint().height() + 4); // eight rows
    grade_->setMinimumWidth(700);
    layout->addWidget(grade_);
    auto* botoes = new QHBoxLayout;
    B_Adiciona = new QPushButton(this);
    B_Adiciona->setObjectName(QStringLiteral("B_Adiciona"));
    B_Remove = new QPushButton(this);
    B_Remove->setObjectName(QStringLiteral("B_Remove"));
    B_OK = new QPushButton(this);
    B_OK->setObjectName(QStringLiteral("B_OK"));
    B_Cancela = new QPushButton(this);
    B_Cancela->setObjectName(QStringLiteral("B_Cancela"));
    // Push buttons in a QDialog are auto-default; left so, Enter typed in a value field would
    // click one of them.
    for (QPushButton* b : {B_Adiciona, B_Remove, B_OK, B_Cancela}) b->setAutoDefault(false);
    botoes->addWidget(B_Adiciona);
    botoes->addWidget(B_Remove);
    botoes->addStretch();
    botoes->addWidget(B_OK);
    botoes->addWidget(B_Cancela);
    layout->addLayout(botoes);
    connect(B_Adiciona, &QPushButton::clicked, this, [this] { adicionaLinha(); });
    // With no current row this passes -1, which `removeLinha` ignores.
    connect(B_Remove, &QPushButton::clicked, this, [this] { removeLinha(grade_->currentRow()); });
    connect(B_Cancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(B_OK, &QPushButton::clicked, this, [this] {
        ui::executaProtegido([this] {
            // The dialog closes only when `aplica` succeeds; after an error it stays open with the
            // rows as typed.
            if (tabela_ && aplica(*tabela_)) accept();
        });
    });
    retranslateUi();
}

void TF_FiltroGlobal2::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(evento);
}

void TF_FiltroGlobal2::retranslateUi()
{
    setWindowTitle(tr("Filtro"));
    lblCriterio_->setText(tr("Critério de Seleção"));
    grade_->setHorizontalHeaderLabels({tr("Campo"), tr("Operador"), tr("Valor"), tr("Valor"), tr("E/OU")});
    B_Adiciona->setText(tr("&Adicionar"));
    B_Remove->setText(tr("&Remover"));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
}

int TF_FiltroGlobal2::linhas() const { return grade_->rowCount(); }

// Builds the five widgets of row `l`, which must already exist. They are created without a parent
// because `setCellWidget` hands them to the grid, which deletes them with the row.
void TF_FiltroGlobal2::linhaDoCriterio(int l, const CriterioFiltro& c)
{
    auto* campo = new QComboBox;
    campo->addItems(campos_);
    // A criterion may name a field this dataset lacks; it is added to the list so that the row
    // keeps it instead of switching to another field. Both this test and the search below ignore
    // case, so "nome" selects an existing "NOME". An empty name finds nothing (-1) and falls back
    // to the first entry.
    if (!c.CAMPO.isEmpty() && !campos_.contains(c.CAMPO, Qt::CaseInsensitive)) campo->addItem(c.CAMPO);
    campo->setCurrentIndex(std::max(0, int(campo->findText(c.CAMPO, Qt::MatchFixedString))));
    auto* operador = new QComboBox;
    operador->addItems(operadoresFiltro());
    // On a list that is not editable, a text that matches no entry changes nothing, so the first
    // operator stays selected.
    operador->setCurrentText(c.OPERADOR);
    auto* conector = new QComboBox;
    conector->addItems({QStringLiteral("E"), QStringLiteral("OU")});
    conector->setCurrentText(c.CONECTOR);
    auto* v1 = new QLineEdit(c.VALOR1);
    auto* v2 = new QLineEdit(c.VALOR2);
    // Setting the limit also cuts a longer text already in the field to 40 characters.
    v1->setMaxLength(40);
    v2->setMaxLength(40);
    grade_->setCellWidget(l, C_CAMPO, campo);
    grade_->setCellWidget(l, C_OPERADOR, operador);
    grade_->setCellWidget(l, C_VALOR1, v1);
    grade_->setCellWidget(l, C_VALOR2, v2);
    grade_->setCellWidget(l, C_CONECTOR, conector);
    // The handler keeps the widget, not the row number, and looks the row up on each change: after
    // row 0 is removed, the former row 2 is row 1.
    connect(operador, &QComboBox::currentTextChanged, this, [this, operador] {
        for (int i = 0; i < grade_->rowCount(); ++i)
            if (grade_->cellWidget(i, C_OPERADOR) == operador) ajustaValores(i);
    });
    // Needs all the row's widgets in place, since it reads the operator and both value fields.
    ajustaValores(l);
}

// Matches the value fields to the operator: "NULO" takes no value, "ENTRE" takes two, the others
// only the first. A field that is locked is also emptied, so a value typed for an earlier operator
// cannot reach `Q_Criterio`.
void TF_FiltroGlobal2::ajustaValores(int l)
{
    const QString op = static_cast<QComboBox*>(grade_->cellWidget(l, C_OPERADOR))->currentText();
    auto* v1 = static_cast<QLineEdit*>(grade_->cellWidget(l, C_VALOR1));
    auto* v2 = static_cast<QLineEdit*>(grade_->cellWidget(l, C_VALOR2));
    if (op == QStringLiteral("NULO")) v1->clear();
    if (op != QStringLiteral("ENTRE")) v2->clear();
    v1->setReadOnly(op == QStringLiteral("NULO"));
    v2->setReadOnly(op != QStringLiteral("ENTRE"));
}

void TF_FiltroGlobal2::adicionaLinha()
{
    CriterioFiltro c;
    c.CAMPO = CampoDefault;
    const int l = grade_->rowCount();
    grade_->insertRow(l);
    linhaDoCriterio(l, c);
    grade_->setCurrentCell(l, C_CAMPO);
}

void TF_FiltroGlobal2::removeLinha(int l)
{
    // An index outside the grid is ignored, so an empty grid is no special case.
    if (l >= 0 && l < grade_->rowCount()) grade_->removeRow(l);
}

// `l` must be an existing row here and in the methods below, as the cell widget is used without a
// null test. A name not in the list leaves the selection unchanged.
void TF_FiltroGlobal2::defineCampo(int l, const QString& campo)
{
    static_cast<QComboBox*>(grade_->cellWidget(l, C_CAMPO))->setCurrentText(campo);
}

void TF_FiltroGlobal2::defineOperador(int l, const QString& operador)
{
    // A changed operator fires `ajustaValores` through the signal, which may clear the values; set
    // the operator before the values.
    static_cast<QComboBox*>(grade_->cellWidget(l, C_OPERADOR))->setCurrentText(operador);
}

void TF_FiltroGlobal2::defineConector(int l, const QString& conector)
{
    static_cast<QComboBox*>(grade_->cellWidget(l, C_CONECTOR))->setCurrentText(conector);
}

// Read-only fields are skipped: under "ENTRE" both values are written, under "NULO" neither.
void TF_FiltroGlobal2::defineValores(int l, const QString& valor1, const QString& valor2)
{
    auto* v1 = static_cast<QLineEdit*>(grade_->cellWidget(l, C_VALOR1));
    auto* v2 = static_cast<QLineEdit*>(grade_->cellWidget(l, C_VALOR2));
    if (!v1->isReadOnly()) v1->setText(valor1);
    if (!v2->isReadOnly()) v2->setText(valor2);
}

bool TF_FiltroGlobal2::valor1Editavel(int l) const
{
    return !static_cast<QLineEdit*>(grade_->cellWidget(l, C_VALOR1))->isReadOnly();
}

bool TF_FiltroGlobal2::valor2Editavel(int l) const
{
    return !static_cast<QLineEdit*>(grade_->cellWidget(l, C_VALOR2))->isReadOnly();
}

void TF_FiltroGlobal2::carregaLinhas()
{
    // Going through zero rows drops the old cell widgets before new empty rows are made.
    grade_->setRowCount(0);
    grade_->setRowCount(int(Q_Criterio.size()));
    for (size_t i = 0; i < Q_Criterio.size(); ++i) linhaDoCriterio(int(i), Q_Criterio[i]);
}

void TF_FiltroGlobal2::leLinhas()
{
    Q_Criterio.clear();
    for (int l = 0; l < grade_->rowCount(); ++l) {
        CriterioFiltro c;
        c.CAMPO = static_cast<QComboBox*>(grade_->cellWidget(l, C_CAMPO))->currentText();
        // The text is empty when the field list has nothing to select.
        if (c.CAMPO.isEmpty()) c.CAMPO = CampoDefault;
        c.OPERADOR = static_cast<QComboBox*>(grade_->cellWidget(l, C_OPERADOR))->currentText();
        c.CONECTOR = static_cast<QComboBox*>(grade_->cellWidget(l, C_CONECTOR))->currentText();
        c.VALOR1 = static_cast<QLineEdit*>(grade_->cellWidget(l, C_VALOR1))->text();
        c.VALOR2 = static_cast<QLineEdit*>(grade_->cellWidget(l, C_VALOR2))->text();
        Q_Criterio.push_back(c);
    }
}

void TF_FiltroGlobal2::Filtro(db::Dataset& MTable)
{
    tabela_ = &MTable;
    // Cleared first, so a cancelled dialog leaves it false even if an earlier filter succeeded.
    OK = false;
    campos_ = MTable.nomesCampos();
    // `value(0)` gives an empty name, not an error, when the dataset has no fields.
    CampoDefault = campos_.value(0);
    carregaLinhas();
    exec();
    tabela_ = nullptr;
}

// `MTable` is left untouched until the trial query has opened. A failure before that shows a
// message and returns false; a failure while reopening restores the old query and throws.
bool TF_FiltroGlobal2::aplica(db::Dataset& MTable)
{
    leLinhas();
    const PartesSql partes = PartesSql::divide(MTable.sql());
    FiltroMontado filtro;
    try {
        filtro = montaFiltro(Q_Criterio, MTable);
    } catch (const db::Erro& e) {
        ui::interacao().erro(e.mensagem());
        return false;
    }
    db::Dataset::Parametros parametros = MTable.parametros();
    // Parameters the dataset already had are kept; a filter parameter of the same name replaces
    // the old value.
    for (const auto& [nome, valor] : filtro.parametros) parametros[nome] = valor;

    // The new condition is tried first on a separate, always-empty query.
    QString teste = partes.base;
    // The condition text brings its own WHERE, which is why one is added only when there are no
    // criteria: a base of "SELECT * FROM T" is then tried as "SELECT * FROM T" followed by "WHERE
    // 1 = 0".
    if (!filtro.condicao.isEmpty()) teste += u'\n' + filtro.condicao + QStringLiteral("\nAND 1 = 0");
    else teste += QStringLiteral("\nWHERE 1 = 0");
    try {
        db::Query q(teste);
        for (const QString& nome : q.parametros()) {
            const auto it = parametros.find(nome);
            // A parameter without a value ends in the catch below, so the user sees the same
            // message as for a rejected condition.
            if (it == parametros.end()) throw db::Erro(nome);
            q.bind(nome, it->second.first, it->second.second);
        }
        q.abre();
    } catch (const std::exception&) {
        ui::interacao().erro(tr("Erro no Critério de Seleção!"));
        return false;
    }

    QString novo = partes.base;
    if (!filtro.condicao.isEmpty()) novo += u'\n' + filtro.condicao;
    if (!partes.ordem.isEmpty()) novo += u'\n' + partes.ordem;
    // Saved before the change, because the catch below needs both the text and its parameters to
    // bring the former rows back.
    const QString sqlAntigo = MTable.sql();
    const db::Dataset::Parametros parametrosAntigos = MTable.parametros();
    MTable.sql(novo);
    MTable.defineParametros(parametros);
    try {
        MTable.abre();
    } catch (...) {
        MTable.sql(sqlAntigo);
        MTable.defineParametros(parametrosAntigos);
        ui::executaProtegido([&] { MTable.abre(); });
        // Passes on the failure of the new query after the old one has been put back; `OK` stays
        // as it was.
        throw;
    }
    OK = true;
    return true;
}

} // namespace forms
