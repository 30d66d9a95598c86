#pragma once

#include "forms/CriterioFiltro.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace forms {

// The filter dialog: criteria rows on the listed query's columns; on "&OK" the
// query's condition part is rewritten (values bound), tried, and the query reopened.
class TF_FiltroGlobal2 : public QDialog {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* pai = nullptr);

    std::vector<CriterioFiltro> Q_Criterio;
    bool OK = false;
    QString CampoDefault;

    // Shows the dialog for `MTable`; afterwards `OK` tells whether it was filtered.
    void Filtro(db::Dataset& MTable);
    // What "&OK" does: rewrite, try and reopen. False (with the message shown)
    // when a date is invalid or the database rejects the condition.
    bool aplica(db::Dataset& MTable);

    // Row editing, as the grid does it.
    void adicionaLinha();
    void removeLinha(int linha);
    int linhas() const;
    void defineCampo(int linha, const QString& campo);
    void defineOperador(int linha, const QString& operador);
    void defineConector(int linha, const QString& conector);
    void defineValores(int linha, const QString& valor1, const QString& valor2 = {});
    bool valor1Editavel(int linha) const;
    bool valor2Editavel(int linha) const;

    QTableWidget* grade() const { return grade_; }
    QPushButton* B_OK;
    QPushButton* B_Cancela;
    QPushButton* B_Adiciona;
    QPushButton* B_Remove;

protected:
    void changeEvent(QEvent* evento) override;

private:
    void retranslateUi();
    void carregaLinhas();
    void leLinhas();
    void linhaDoCriterio(int linha, const CriterioFiltro& c);
    void ajustaValores(int linha);

    QTableWidget* grade_;
    QLabel* lblCriterio_;
    QStringList campos_;
    db::Dataset* tabela_ = nullptr;
};

} // namespace forms
