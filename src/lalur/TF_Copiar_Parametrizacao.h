#pragma once

#include "forms/TF_Global_Form5.h"
#include "lalur/RegrasCopia.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace lalur {

// Copies one period's set-up of a ledger or of the L210 onto a period of an
// open closing (the same or another), then recomputes the destination's totals.
class TF_Copiar_Parametrizacao : public forms::TF_Global_Form5 {
    Q_OBJECT
public:
    // `periodoAtivo` is the page (or tab) of the origin shown when the dialog opened.
    TF_Copiar_Parametrizacao(Copiado copiado, qint64 idApuracao, int periodoAtivo, QWidget* pai = nullptr);
    ~TF_Copiar_Parametrizacao() override;

    QToolButton* B_Copiar;
    QLineEdit* EDT_Apuracao;
    QLabel* LBLDataApuracao;
    QComboBox* CMB_Periodo;
    QLineEdit* EDT_ApuracaoDestino;
    QToolButton* B_ApuracaoDestino;
    QLabel* LBLDescApuracaoDestino;
    QComboBox* CMB_PeriodoDestino;

    void CarregaOrigem();
    // The destination typed: checked, and its periods offered (false when refused).
    bool EDT_ApuracaoDestinoExit();
    void B_ApuracaoDestinoClick();
    void B_CopiarClick();

protected:
    void retranslateUi() override;

private:
    void traduz();
    bool validaDestino(bool recarregaPeriodos);

    const Copiado copiado_;
    const qint64 origem_;
    const int periodoAtivo_;
    DestinoCopia destino_;
    QString formaOrigem_;
};

class TF_Copiar_Parametrizacao_M300 : public TF_Copiar_Parametrizacao {
    Q_OBJECT
public:
    TF_Copiar_Parametrizacao_M300(qint64 idApuracao, int periodoAtivo, QWidget* pai = nullptr)
        : TF_Copiar_Parametrizacao(Copiado::Lalur, idApuracao, periodoAtivo, pai)
    {
    }
};

class TF_Copiar_Parametrizacao_M350 : public TF_Copiar_Parametrizacao {
    Q_OBJECT
public:
    TF_Copiar_Parametrizacao_M350(qint64 idApuracao, int periodoAtivo, QWidget* pai = nullptr)
        : TF_Copiar_Parametrizacao(Copiado::Lacs, idApuracao, periodoAtivo, pai)
    {
    }
};

class TF_Copiar_Parametrizacao_L210 : public TF_Copiar_Parametrizacao {
    Q_OBJECT
public:
    TF_Copiar_Parametrizacao_L210(qint64 idApuracao, int periodoAtivo, QWidget* pai = nullptr)
        : TF_Copiar_Parametrizacao(Copiado::L210, idApuracao, periodoAtivo, pai)
    {
    }
};

} // namespace lalur
