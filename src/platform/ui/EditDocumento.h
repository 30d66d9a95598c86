#pragma once

#include "platform/ui/CamposDados.h"

#include <QString>
#include <QVariant>

namespace ui {

// A CNPJ or CPF: digits only while typed, shown through the edit mask the form sets.
class EditDocumento : public EditDados {
    Q_OBJECT
public:
    explicit EditDocumento(QWidget* pai = nullptr);
    void defineMascara(const QString& mascara);
    const QString& mascara() const { return mascara_; }
    // The mask of the number in the row: CPF up to 11 digits, CNPJ above, none when empty.
    void mostraMascara(const QString& mascaraCpf, const QString& mascaraCnpj);
    // Leaving the field of an edited row: a CPF (11 digits) or a CNPJ (14) takes its
    // mask; any other length is refused with a warning and the focus goes back.
    void saida(const QString& mascaraCpf, const QString& mascaraCnpj);

protected:
    void mostraValor(const QVariant& valor) override;
    QVariant valorDigitado() const override;
    void focusInEvent(QFocusEvent* e) override;

private:
    QString digitosDaLinha() const;
    QString mascara_;
    QString digitos_;
};

} // namespace ui
