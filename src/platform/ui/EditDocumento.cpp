/*
 * Keeps a document number as bare digits while it is typed and dresses it in a mask only when the
 * field is out of focus. The value arrives through mostraValor, which stores it in digitos_;
 * defineMascara then redraws from digitos_, not from the text in the control. mostraMascara and
 * saida choose the mask from the row's value, so the typed text must have reached the row before
 * they run.
 */
#include "platform/ui/EditDocumento.h"

#include "platform/db/Dataset.h"
#include "platform/ui/Interacao.h"
#include "platform/ui/TrataErro.h"

#include <QRegularExpressionValidator>

namespace ui {

namespace {

QString so_digitos(const QString& t)
{
    QString d;
    for (QChar c : t)
        if (c.isDigit()) d += c;
    return d;
}

// Copies the mask, filling each 9 or 0 with the next digit and stopping when the digits run out:
// "12345678901" through "999.999.999-99" gives "123.456.789-01", and "1234" gives "123.4".
QString aplicaMascara(const QString& digitos, const QString& mascara)
{
    if (mascara.isEmpty()) return digitos;
    QString r;
    int i = 0;
    for (QChar m : mascara) {
        if (i >= digitos.size()) break;
        if (m == QLatin1Char('9') || m == QLatin1Char('0')) r += digitos.at(i++);
        else r += m;
    }
    // Digits left over mean the mask is too short, so the bare number is returned rather than a
    // truncated one.
    return i < digitos.size() ? digitos : r;
}

} // namespace

EditDocumento::EditDocumento(QWidget* pai) : EditDados(pai)
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
}

void EditDocumento::defineMascara(const QString& mascara)
{
    mascara_ = mascara;
    if (!hasFocus()) {
        // Signals are blocked so that a mere change of look emits no textChanged.
        const bool bloqueado = blockSignals(true);
        // The validator accepts digits alone, so masked text would not be acceptable input;
        // focusInEvent installs it again.
        setValidator(nullptr);
        setText(aplicaMascara(digitos_, mascara_));
        blockSignals(bloqueado);
    }
}

void EditDocumento::mostraValor(const QVariant& valor)
{
    digitos_ = valor.toString();
    if (hasFocus()) {
        setText(digitos_);
    } else {
        setValidator(nullptr);
        setText(aplicaMascara(digitos_, mascara_));
    }
}

QVariant EditDocumento::valorDigitado() const { return so_digitos(text()); }

QString EditDocumento::digitosDaLinha() const
{
    const db::Dataset* ds = dataset();
    return ds && ds->ativo() ? ds->texto(campo()) : QString();
}

void EditDocumento::mostraMascara(const QString& mascaraCpf, const QString& mascaraCnpj)
{
    const QString v = digitosDaLinha();
    defineMascara(v.isEmpty() ? QString() : v.size() < 12 ? mascaraCpf : mascaraCnpj);
}

void EditDocumento::saida(const QString& mascaraCpf, const QString& mascaraCnpj)
{
    const db::Dataset* ds = dataset();
    const bool editando = ds && ds->editando();
    const QString v = digitosDaLinha();
    // Outside editing, or with no number in the row, the mask is dropped and no length is checked.
    if (!editando || v.isEmpty()) {
        defineMascara(QString());
        return;
    }
    if (v.size() != 11 && v.size() != 14) {
        interacao().aviso(tr("Atenção! Para CNPJ preencha com 14 digitos, para CPF preencha com 11 digitos."));
        throw Abortado(); // the focus goes back to the field
    }
    mostraMascara(mascaraCpf, mascaraCnpj);
}

void EditDocumento::focusInEvent(QFocusEvent* e)
{
    // Typing is digits only, without the mask.
    mascara_.clear();
    const bool bloqueado = blockSignals(true);
    setText(so_digitos(text()));
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    blockSignals(bloqueado);
    // The base handler comes last because it may select the whole text on focus, and a later
    // setText would lose that selection.
    EditDados::focusInEvent(e);
}

} // namespace ui
