#pragma once

#include "ecd/EntradaEcd.h"
#include "ecd/LayoutEcd.h"
#include "forms/TF_Print_Form5.h"

#include <QString>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace db {
class Dataset;
}
namespace ui {
class LookupDados;
class RadioGrupoDados;
}

namespace ecd {

// The ECD 9.00 generator form: the book data of one closing and "&Gerar Arquivo",
// which hands the controls to the shared engine behind the print base's guard.
// It is also the name the closing detail dispatches on for version "9.00".
class TF_ExportacaoECD_90 : public forms::TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_ExportacaoECD_90(QWidget* pai = nullptr);
    ~TF_ExportacaoECD_90() override;

    static const LayoutEcd& layout() { return LayoutEcd::versao900(); }
    // The layout this form generates; the older layouts' forms are this one with another.
    virtual const LayoutEcd& leiaute() const { return layout(); }

    qint64 vIdApuracaoContabil = 0;
    qint64 empresa = 0;             // company whose branch list was last loaded
    QString vArquivoRich;           // not used by layout 9.00
    // Set by the closing detail: EditCaminho is then the full file name and a
    // written file is handed to it (GravaArquivoECD of the detail).
    std::function<void(const QString& arquivo)> GravaArquivoECD;

    db::Dataset* Q_Empresa;
    ui::LookupDados* DBLookupComboBox1;
    QPlainTextEdit* MemoFilial;
    QToolButton* b_filial;
    QLineEdit* cxDateEdit1;
    QLineEdit* cxDateEdit2;
    QLineEdit* Edit2;
    QComboBox* CB_IndicadorTipoECD;
    QLineEdit* EdCodigoSCP;
    ui::RadioGrupoDados* rdgFinalidade;
    QLineEdit* edtHash;
    QGroupBox* GroupBox1;
    std::array<QCheckBox*, 12> CheckBox{}; // CheckBox1 .. CheckBox12
    QLineEdit* EditCaminho;
    QToolButton* SpeedButton2;
    QPlainTextEdit* Memo1;

    // Selects a company of the list (as the closing detail does before showing).
    void defineEmpresa(qint64 codigo);
    qint64 empresaSelecionada() const;
    static void defineData(QLineEdit* edit, const QDate& data);

    void DBLookupComboBox1CloseUp();
    void b_filialClick();
    void SpeedButton2Click();
    void CheckBox11Click();
    void CheckBox12Click();
    void rdgFinalidadeClick();
    void CB_IndicadorTipoECDCloseUp();
    void B_VisualizaClick();
    // The controls as the engine takes them.
    virtual EntradaEcd entrada() const;

protected:
    void retranslateUi() override;
    virtual QString titulo() const;
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormShow();
    void aplicaRegraNaturezas();
    void traduz();
    class Interacao;
    QLabel* lblEmpresa_;
    QLabel* lblFilial_;
    QLabel* lblPeriodo_;
    QLabel* lblA_;
    QLabel* lblOrdem_;
    QLabel* lblIndicador_;
    QLabel* lblScp_;
    QLabel* lblHash_;
    QLabel* lblCaminho_;
};

} // namespace ecd
