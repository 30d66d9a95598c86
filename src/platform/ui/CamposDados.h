#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace db {
class Dataset;
}

namespace ui {

// What every data-aware control shares: the field it is bound to, the text the
// person typed that is not in the row yet, and the field's exit logic.
class CampoDados {
public:
    virtual ~CampoDados() = default;

    void vincula(db::Dataset* dataset, const QString& campo);
    db::Dataset* dataset() const { return dataset_; }
    const QString& campo() const { return campo_; }

    // The field's exit logic, run after the typed value reached the row.
    std::function<void()> aoSair;

    // Writes the typed value into the row (putting a browsing row in edit
    // state). The field validation may refuse it: the Erro propagates.
    void gravaNoDataset();
    // Shows the row's value again, dropping what was typed.
    void atualizaDoDataset();
    bool digitado() const { return digitado_; }

    // The control that carries the binding, if `w` is one or lies inside one.
    static CampoDados* de(QWidget* w);

protected:
    virtual QWidget* controle() = 0;
    virtual void mostraValor(const QVariant& valor) = 0;
    virtual QVariant valorDigitado() const = 0;
    void marcaDigitado();
    // Focus left the control: the value goes into the row, then the exit logic;
    // a refusal is shown and the focus goes back.
    void saiuDoControle(Qt::FocusReason motivo);

private:
    QPointer<db::Dataset> dataset_;
    QString campo_;
    bool digitado_ = false;
    bool mostrando_ = false;
    friend class VinculoSinais;
};

class EditDados : public QLineEdit, public CampoDados {
    Q_OBJECT
public:
    explicit EditDados(QWidget* pai = nullptr);

protected:
    QWidget* controle() override { return this; }
    void mostraValor(const QVariant& valor) override;
    QVariant valorDigitado() const override;
    void focusOutEvent(QFocusEvent* e) override;
};

// Text with an input mask ("99.999.999/9999-99"); a mask with nothing typed is null.
class EditMascaraDados : public EditDados {
    Q_OBJECT
public:
    explicit EditMascaraDados(const QString& mascara, QWidget* pai = nullptr);

protected:
    QVariant valorDigitado() const override;
};

class MemoDados : public QPlainTextEdit, public CampoDados {
    Q_OBJECT
public:
    explicit MemoDados(QWidget* pai = nullptr);

protected:
    QWidget* controle() override { return this; }
    void mostraValor(const QVariant& valor) override;
    QVariant valorDigitado() const override;
    void focusOutEvent(QFocusEvent* e) override;
};

// A date typed as dd/mm/yyyy; empty is null, an impossible date is refused.
class DataDados : public QLineEdit, public CampoDados {
    Q_OBJECT
public:
    explicit DataDados(QWidget* pai = nullptr);

protected:
    QWidget* controle() override { return this; }
    void mostraValor(const QVariant& valor) override;
    QVariant valorDigitado() const override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};

// A number with a comma as decimal separator. As an amount it is stored as
// integer cents (the money rule); otherwise as a decimal of the given scale.
class NumeroDados : public QLineEdit, public CampoDados {
    Q_OBJECT
public:
    explicit NumeroDados(int casas = 2, bool montante = false, QWidget* pai = nullptr);

protected:
    QWidget* controle() override { return this; }
    void mostraValor(const QVariant& valor) override;
    QVariant valorDigitado() const override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    int casas_;
    bool montante_;
};

// A yes/no column: "S" when checked and "N" when not, unless told otherwise.
class CheckDados : public QCheckBox, public CampoDados {
    Q_OBJECT
public:
    explicit CheckDados(const QString& texto, QWidget* pai = nullptr, QVariant marcado = QStringLiteral("S"),
                        QVariant desmarcado = QStringLiteral("N"));

protected:
    QWidget* controle() override { return this; }
    void mostraValor(const QVariant& valor) override;
    QVariant valorDigitado() const override;

private:
    QVariant marcado_, desmarcado_;
};

// Radio buttons, each storing its own value in the field.
class RadioGrupoDados : public QGroupBox, public CampoDados {
    Q_OBJECT
public:
    explicit RadioGrupoDados(const QString& titulo, QWidget* pai = nullptr);
    QRadioButton* adicionaItem(const QString& texto, const QVariant& valor);
    QRadioButton* item(int i) const { return itens_.at(size_t(i)).first; }
    // The checked item, -1 when none.
    int indiceMarcado() const;
    void defineTextoItem(int i, const QString& texto);
    // Items are laid out row by row in this many columns (one by default).
    void defineColunas(int colunas);

protected:
    QWidget* controle() override { return this; }
    void mostraValor(const QVariant& valor) override;
    QVariant valorDigitado() const override;

private:
    void posiciona();

    QButtonGroup* grupo_;
    std::vector<std::pair<QRadioButton*, QVariant>> itens_;
    int colunas_ = 1;
};

// A choice among the rows of a list dataset: shows `campoExibicao`, stores `campoChave`.
class LookupDados : public QComboBox, public CampoDados {
    Q_OBJECT
public:
    explicit LookupDados(QWidget* pai = nullptr);
    void defineLista(db::Dataset* lista, const QString& campoChave, const QString& campoExibicao);
    // Refills the choices from the list dataset (after it was reopened).
    void recarrega();
    void defineSomenteLeitura(bool s) { somenteLeitura_ = s; }
    bool somenteLeitura() const { return somenteLeitura_; }
    void showPopup() override;

protected:
    QWidget* controle() override { return this; }
    void mostraValor(const QVariant& valor) override;
    QVariant valorDigitado() const override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    QPointer<db::Dataset> lista_;
    QString chave_, exibicao_;
    bool somenteLeitura_ = false;
};

// Switches an edit control between editable and the read-only look; the exact
// class decides, and any other class is left as it is. Disabling never clears
// the enabled flag: the value stays visible and selectable.
void HabilitaCampo(QWidget* controle, bool habilitar);

} // namespace ui
