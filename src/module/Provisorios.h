#pragma once

// Stand-ins for the module-global search dialogs and the closing register until
// the form framework and the register itself arrive; they keep the names, the
// captions and the lifetimes the module frame relies on.

#include <QDialog>

class QLabel;
class QTableWidget;

namespace provisorio {

class PesquisaProvisoria : public QDialog {
    Q_OBJECT
public:
    PesquisaProvisoria(const QString& nomeObjeto, QWidget* parent);

protected:
    void changeEvent(QEvent* evento) override;

private:
    void retraduz();
};

class TF_PesquisaGlobal : public PesquisaProvisoria {
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr) : PesquisaProvisoria(QStringLiteral("F_PesquisaGlobal"), parent) {}
};
class TF_PesquisaGlobal2 : public PesquisaProvisoria {
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr) : PesquisaProvisoria(QStringLiteral("F_PesquisaGlobal2"), parent) {}
};
class TF_PesquisaGlobal5 : public PesquisaProvisoria {
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr) : PesquisaProvisoria(QStringLiteral("F_PesquisaGlobal5"), parent) {}
};
class TF_PesquisaGlobal5Report : public PesquisaProvisoria {
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr)
        : PesquisaProvisoria(QStringLiteral("F_PesquisaGlobal5Report"), parent) {}
};

// The closing register as a plain window: the current company and its closings.
class TF_ApuracaoContabil : public QDialog {
    Q_OBJECT
public:
    explicit TF_ApuracaoContabil(QWidget* parent = nullptr);

    QLabel* lblEmpresa = nullptr;
    QLabel* lblNomeEmpresa = nullptr;
    QTableWidget* cxGridApuracaoContabil = nullptr;

protected:
    void changeEvent(QEvent* evento) override;

private:
    void retraduz();
    void carrega();
};

} // namespace provisorio
