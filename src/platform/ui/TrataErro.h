#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace ui {

// Where an error that escapes a command of a form ends. The error dialog installs
// its `Translate` here; until then the error's message is shown in an error box.
// A refusal already shown to the person: it stops the command and is shown no more.
class Abortado : public std::exception {
public:
    const char* what() const noexcept override { return "Abortado"; }
};

using TratadorErro = std::function<void(const std::exception&)>;
TratadorErro defineTratadorErro(TratadorErro tratador);
void trataErro(const std::exception& erro);

// The boundary of a command: runs `comando` and hands any error to `trataErro`.
// Returns false when the command failed.
bool executaProtegido(const std::function<void()>& comando);

// Qt has no application-wide exception hook: a host that wants one builds its
// application object from this class, whose `notify` sends every error that
// escapes an event handler to `trataErro`.
class AplicacaoProtegida : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receptor, QEvent* evento) override;
};

// The same, for a host that keeps its own QApplication subclass: call it from
// its `notify` with the base implementation.
bool notificaProtegido(const std::function<bool()>& notificaBase);

} // namespace ui
