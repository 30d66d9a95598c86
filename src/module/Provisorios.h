#pragma once

// Stand-ins for the module-global search dialogs until the form framework's own
// arrive; they keep the names, the captions and the lifetimes the module frame relies on.

#include <QDialog>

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
class TF_PesquisaGlobal5Report : public PesquisaProvisoria {
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr)
        : PesquisaProvisoria(QStringLiteral("F_PesquisaGlobal5Report"), parent) {}
};

} // namespace provisorio
