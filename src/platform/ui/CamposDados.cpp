/*
 * Ties input controls to one field each of a dataset, in both directions. Dataset signals lead to
 * atualizaDoDataset, which hands the value to the control's mostraValor; a user's edit sets
 * digitado_, and gravaNoDataset later takes valorDigitado back to the dataset. Text, date and
 * number controls write when the focus leaves them, while check boxes, radio groups and lookups
 * write at each click or choice. The flag mostrando_ keeps a value being displayed from counting
 * as typed. HabilitaCampo, at the end, switches the text-like controls and lookups between
 * editable and read-only.
 */
#include "platform/ui/CamposDados.h"

#include "platform/db/Dataset.h"
#include "platform/db/Erro.h"
#include "platform/db/Montante.h"
#include "platform/ui/EditDocumento.h"
#include "platform/ui/TrataErro.h"

#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

bool editando(const db::Dataset* ds)
{
    return ds && ds->editando();
}

} // namespace

// ---- common binding

class VinculoSinais {
public:
    // The control is the context object of the connections, so they end when it is destroyed and
    // the captured reference is not used after that. It is also what vincula passes to cut them.
    static void conecta(CampoDados& c, QWidget* w)
    {
        db::Dataset* ds = c.dataset_;
        // A change to another field of the row may arrive while this control holds text not yet
        // written; that text must survive.
        const auto atualiza = [&c] {
            if (!c.digitado_) c.atualizaDoDataset();
        };
        QObject::connect(ds, &db::Dataset::valoresMudaram, w, atualiza);
        // Once the current row or the set of rows changes, pending text belongs to a row no longer
        // shown, so it is dropped without asking.
        QObject::connect(ds, &db::Dataset::linhaAtualMudou, w, [&c] { c.atualizaDoDataset(); });
        QObject::connect(ds, &db::Dataset::linhasMudaram, w, [&c] { c.atualizaDoDataset(); });
        // Entering the editing state must keep the typed text: gravaNoDataset calls edita() while
        // the text is still pending.
        QObject::connect(ds, &db::Dataset::estadoMudou, w, [&c] {
            // A row that was cancelled or posted shows what the dataset holds.
            if (!editando(c.dataset_)) c.digitado_ = false;
            if (!c.digitado_) c.atualizaDoDataset();
        });
    }
};

void CampoDados::vincula(db::Dataset* dataset, const QString& campo)
{
    // Has to happen before dataset_ is replaced. It cuts this control's connections only; other
    // fields on the same dataset stay bound.
    if (dataset_) QObject::disconnect(dataset_, nullptr, controle(), nullptr);
    dataset_ = dataset;
    campo_ = campo;
    digitado_ = false;
    if (dataset_) VinculoSinais::conecta(*this, controle());
    atualizaDoDataset();
}

// Climbs from the widget itself through its parents and gives the nearest bound field, so a child
// inside a field finds its owner. The search ends at the window; null when none is found or w is
// null.
CampoDados* CampoDados::de(QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (auto* c = dynamic_cast<CampoDados*>(w)) return c;
        if (w->isWindow()) break;
    }
    return nullptr;
}

// Needed above all for the memo, whose textChanged also fires when the program sets the text.
void CampoDados::marcaDigitado()
{
    if (!mostrando_) digitado_ = true;
}

// Shows an empty value when there is no active dataset, no such field or no current row. While
// editing, the end-of-data test is waived. Pending text is discarded in every case.
void CampoDados::atualizaDoDataset()
{
    mostrando_ = true;
    QVariant v;
    if (dataset_ && dataset_->ativo() && dataset_->temCampo(campo_) && (editando(dataset_) || !dataset_->eof()))
        v = dataset_->valor(campo_);
    mostraValor(v);
    digitado_ = false;
    mostrando_ = false;
}

// Without typing nothing happens, so merely passing through a field does not put the dataset into
// editing.
void CampoDados::gravaNoDataset()
{
    if (!digitado_ || !dataset_ || !dataset_->ativo()) return;
    // Converted before edita(): if the text is refused, the dataset has not been touched and
    // digitado_ stays set, so the text remains for correction.
    const QVariant novo = valorDigitado(); // may refuse what was typed
    if (!editando(dataset_)) dataset_->edita();
    dataset_->defineValor(campo_, novo);
    digitado_ = false;
    // Shows the value as stored: "1234,5" in a number field with two decimals comes back as
    // "1.234,50".
    atualizaDoDataset();
}

void CampoDados::saiuDoControle(Qt::FocusReason motivo)
{
    // Another window taking the focus, a popup or the form closing is not leaving the field.
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) return;
    // When the form is already hidden, nothing is written and aoSair is not called.
    if (!controle()->window()->isVisible()) return;
    // aoSair runs even if nothing was typed, but not after a refused value, because the exception
    // skips it.
    const bool ok = executaProtegido([this] {
        gravaNoDataset();
        if (aoSair) aoSair();
    });
    if (!ok) {
        QWidget* w = controle();
        // The focus change is still under way here, so the return to the field waits for the event
        // loop. With w as context, the call is dropped if the control is gone by then.
        QTimer::singleShot(0, w, [w] { w->setFocus(); });
    }
}

// ---- text

EditDados::EditDados(QWidget* pai) : QLineEdit(pai)
{
    // textEdited reports the user's edits only, not setText.
    connect(this, &QLineEdit::textEdited, this, [this] { marcaDigitado(); });
}

void EditDados::mostraValor(const QVariant& valor) { setText(valor.toString()); }

QVariant EditDados::valorDigitado() const { return text(); }

void EditDados::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    saiuDoControle(e->reason());
}

EditMascaraDados::EditMascaraDados(const QString& mascara, QWidget* pai) : EditDados(pai) { setInputMask(mascara); }

QVariant EditMascaraDados::valorDigitado() const
{
    // Nothing typed in any position: null, not the mask's literals.
    bool algum = false;
    // displayText includes the mask's separators and blanks, so only a letter or digit counts as
    // typed.
    const QString mostrado = displayText();
    for (QChar c : mostrado)
        if (c.isLetterOrNumber()) algum = true;
    return algum ? QVariant(text()) : QVariant();
}

MemoDados::MemoDados(QWidget* pai) : QPlainTextEdit(pai)
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] { marcaDigitado(); });
}

void MemoDados::mostraValor(const QVariant& valor) { setPlainText(valor.toString()); }

QVariant MemoDados::valorDigitado() const { return toPlainText(); }

void MemoDados::focusOutEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusOutEvent(e);
    saiuDoControle(e->reason());
}

// ---- date

namespace {

// A date field holding only its mask: no date typed.
bool dataVazia(const QString& texto) { return QString(texto).remove(u'/').trimmed().isEmpty(); }

} // namespace

DataDados::DataDados(QWidget* pai) : QLineEdit(pai)
{
    setInputMask(QStringLiteral("99/99/9999"));
    connect(this, &QLineEdit::textEdited, this, [this] { marcaDigitado(); });
}

void DataDados::mostraValor(const QVariant& valor)
{
    const QDate d = db::Query::paraData(valor);
    // A null or unreadable date clears the field, leaving the bare mask.
    setText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

QVariant DataDados::valorDigitado() const
{
    if (dataVazia(text())) return {};
    // An impossible day such as 31/02/2024 raises here, and saiuDoControle then brings the focus
    // back.
    const QDate d = QDate::fromString(text(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw db::Erro(tr("Data inválida: %1").arg(text()));
    return d;
}

void DataDados::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    saiuDoControle(e->reason());
}

void DataDados::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    // An empty date is typed from its first digit wherever it was clicked: the mask
    // would otherwise take the digits from the click on and give an impossible date.
    if (dataVazia(text())) setCursorPosition(0);
}

// ---- number

NumeroDados::NumeroDados(int casas, bool montante, QWidget* pai)
    : QLineEdit(pai), casas_(montante ? 2 : casas), montante_(montante)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textEdited, this, [this] { marcaDigitado(); });
}

void NumeroDados::mostraValor(const QVariant& valor)
{
    if (valor.isNull()) {
        setText({});
        return;
    }
    // Amounts travel as whole centavos in both directions: 123456 in the dataset is 1234.56 on
    // screen, and valorDigitado returns centavos again.
    if (montante_) {
        setText(db::Montante::deCentavos(valor).exibicao());
        return;
    }
    setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor.toDouble(), 'f', casas_));
}

QVariant NumeroDados::valorDigitado() const
{
    const QString t = text().trimmed();
    if (t.isEmpty()) return {};
    if (montante_) return qint64(db::Montante::deTexto(t).centavos()); // refuses what is not an amount
    bool ok = false;
    // The Brazilian reading comes first, so "1.234" is 1234. Only what it refuses, such as
    // "1234.5", is read with a decimal point.
    double v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, &ok);
    if (!ok) v = QLocale::c().toDouble(t, &ok);
    if (!ok) throw db::Erro(tr("Valor numérico inválido: %1").arg(t));
    return v;
}

void NumeroDados::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    saiuDoControle(e->reason());
}

// ---- check box

CheckDados::CheckDados(const QString& texto, QWidget* pai, QVariant marcado, QVariant desmarcado)
    : QCheckBox(texto, pai), marcado_(std::move(marcado)), desmarcado_(std::move(desmarcado))
{
    // clicked comes from the user, not from setChecked, so displaying a value does not write it.
    // If the write fails, the box returns to the dataset's value.
    connect(this, &QCheckBox::clicked, this, [this] {
        marcaDigitado();
        if (!executaProtegido([this] { gravaNoDataset(); })) atualizaDoDataset();
    });
}

// Compared as text, so a numeric 1 and "1" are the same; a value that is neither of the two shows
// unchecked.
void CheckDados::mostraValor(const QVariant& valor) { setChecked(valor.toString() == marcado_.toString()); }

QVariant CheckDados::valorDigitado() const { return isChecked() ? marcado_ : desmarcado_; }

// ---- radio group

RadioGrupoDados::RadioGrupoDados(const QString& titulo, QWidget* pai)
    : QGroupBox(titulo, pai), grupo_(new QButtonGroup(this))
{
    new QGridLayout(this);
    grupo_->setExclusive(false); // lets a null value show with no item checked
    // The group is not exclusive, so the loop clears the other items itself. It also checks the
    // clicked one again: clicking the marked item cannot leave the group empty.
    connect(grupo_, &QButtonGroup::idClicked, this, [this](int id) {
        for (size_t i = 0; i < itens_.size(); ++i) itens_[i].first->setChecked(int(i) == id);
        marcaDigitado();
        if (!executaProtegido([this] { gravaNoDataset(); })) atualizaDoDataset();
    });
}

QRadioButton* RadioGrupoDados::adicionaItem(const QString& texto, const QVariant& valor)
{
    auto* b = new QRadioButton(texto, this);
    b->setAutoExclusive(false);
    // The button's id is its index in itens_, taken before the append; the click handler relies on
    // both being equal.
    grupo_->addButton(b, int(itens_.size()));
    itens_.emplace_back(b, valor);
    posiciona();
    return b;
}

void RadioGrupoDados::defineColunas(int colunas)
{
    // At least 1, because posiciona divides by it.
    colunas_ = std::max(1, colunas);
    posiciona();
}

// Lays the items out row by row: with 2 columns, item 3 goes to row 3 / 2 = 1, column 3 % 2 = 1.
void RadioGrupoDados::posiciona()
{
    auto* grade = static_cast<QGridLayout*>(layout());
    for (const auto& item : itens_) grade->removeWidget(item.first);
    for (size_t i = 0; i < itens_.size(); ++i)
        grade->addWidget(itens_[i].first, int(i) / colunas_, int(i) % colunas_);
}

int RadioGrupoDados::indiceMarcado() const
{
    for (size_t i = 0; i < itens_.size(); ++i)
        if (itens_[i].first->isChecked()) return int(i);
    return -1;
}

void RadioGrupoDados::defineTextoItem(int i, const QString& texto) { itens_.at(size_t(i)).first->setText(texto); }

void RadioGrupoDados::mostraValor(const QVariant& valor)
{
    for (auto& [botao, v] : itens_) botao->setChecked(!valor.isNull() && v.toString() == valor.toString());
}

QVariant RadioGrupoDados::valorDigitado() const
{
    for (const auto& [botao, v] : itens_)
        if (botao->isChecked()) return v;
    return {};
}

// ---- lookup

LookupDados::LookupDados(QWidget* pai) : QComboBox(pai)
{
    setFocusPolicy(Qt::StrongFocus); // the wheel does not take the focus
    connect(this, &QComboBox::activated, this, [this] {
        marcaDigitado();
        if (!executaProtegido([this] { gravaNoDataset(); })) atualizaDoDataset();
    });
}

void LookupDados::defineLista(db::Dataset* lista, const QString& campoChave, const QString& campoExibicao)
{
    if (lista_) disconnect(lista_, nullptr, this, nullptr);
    lista_ = lista;
    chave_ = campoChave;
    exibicao_ = campoExibicao;
    if (lista_) connect(lista_, &db::Dataset::linhasMudaram, this, [this] { recarrega(); });
    recarrega();
}

void LookupDados::recarrega()
{
    // Refilling changes the current index several times; listeners must not take that for a
    // choice.
    const QSignalBlocker bloqueio(this);
    clear();
    if (lista_ && lista_->ativo()) {
        const int c = lista_->indiceCampo(chave_);
        const int e = lista_->indiceCampo(exibicao_);
        if (c >= 0 && e >= 0)
            for (int i = 0; i < lista_->quantidade(); ++i)
                addItem(lista_->valorNaLinha(i, e).toString(), lista_->valorNaLinha(i, c));
    }
    // clear() lost the selection, so it is taken again from the bound field.
    atualizaDoDataset();
}

// A value missing from the list shows blank but stays in the dataset, since nothing is marked as
// typed. With duplicate keys the last match is selected.
void LookupDados::mostraValor(const QVariant& valor)
{
    int achado = -1;
    if (!valor.isNull())
        for (int i = 0; i < count(); ++i)
            if (itemData(i).toString() == valor.toString()) achado = i;
    setCurrentIndex(achado);
}

QVariant LookupDados::valorDigitado() const { return currentIndex() >= 0 ? currentData() : QVariant(); }

void LookupDados::showPopup()
{
    if (!somenteLeitura_) QComboBox::showPopup();
}

void LookupDados::keyPressEvent(QKeyEvent* e)
{
    // Arrows and letters would change the choice, so only Tab and Shift+Tab get through.
    if (somenteLeitura_ && e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab) {
        e->ignore();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void LookupDados::wheelEvent(QWheelEvent* e)
{
    // The wheel over a list the user is not in scrolls the page; it must not change the value.
    if (somenteLeitura_ || !hasFocus()) {
        e->ignore();
        return;
    }
    QComboBox::wheelEvent(e);
}

// ---- HabilitaCampo

namespace {

const QColor corMenu(240, 240, 240); // the system's menu colour of the read-only look

void defineCor(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

// Matches the exact class, not its descendants: a subclass with a meta-object of its own must be
// listed in HabilitaCampo.
template <class T>
bool eh(const QWidget* w)
{
    return w->metaObject() == &T::staticMetaObject;
}

} // namespace

// Turning off means read-only, not disabled: a click still gives the focus, so text can be
// selected and copied. Turning on also undoes an earlier setEnabled(false). Kinds not listed, such
// as check boxes and radio groups, are left as they are.
void HabilitaCampo(QWidget* controle, bool habilitar)
{
    if (!controle) return;
    const QColor cor = habilitar ? QColor(Qt::white) : corMenu;
    const Qt::FocusPolicy foco = habilitar ? Qt::StrongFocus : Qt::ClickFocus;
    if (eh<QLineEdit>(controle) || eh<EditDados>(controle) || eh<EditMascaraDados>(controle)
        || eh<EditDocumento>(controle) || eh<DataDados>(controle) || eh<NumeroDados>(controle)) {
        auto* e = static_cast<QLineEdit*>(controle);
        if (habilitar) e->setEnabled(true);
        e->setReadOnly(!habilitar);
        e->setFocusPolicy(foco);
        defineCor(e, cor);
    } else if (eh<QPlainTextEdit>(controle) || eh<MemoDados>(controle)) {
        auto* m = static_cast<QPlainTextEdit*>(controle);
        if (habilitar) {
            m->setEnabled(true);
            m->setFocusPolicy(Qt::StrongFocus);
        }
        m->setReadOnly(!habilitar);
        defineCor(m, cor);
    } else if (eh<LookupDados>(controle)) {
        auto* l = static_cast<LookupDados*>(controle);
        if (habilitar) l->setEnabled(true);
        l->defineSomenteLeitura(!habilitar);
        l->setFocusPolicy(foco);
        defineCor(l, cor);
        // Read again after defineCor, so the new Base colour is kept when Button is set too.
        QPalette p = l->palette();
        p.setColor(QPalette::Button, cor);
        l->setPalette(p);
    }
}

} // namespace ui
