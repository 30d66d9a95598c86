#pragma once

// Helpers of the widget tests: driving modal windows and saving screenshots.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <functional>

namespace teste {

// With UI_SHOTS_DIR set, every window shown is saved there as a PNG
// (<test>-<window>-<n>.png), so the look can be reviewed. UI_SHOTS_LANG ("es" or
// "en") shows the windows in that language instead (for review only: the
// assertions on Portuguese captions then fail).
class Fotografo : public QObject {
public:
    explicit Fotografo(QString prefixo) : prefixo_(std::move(prefixo))
    {
        pasta_ = qEnvironmentVariable("UI_SHOTS_DIR");
        if (!pasta_.isEmpty()) {
            QDir().mkpath(pasta_);
            qApp->installEventFilter(this);
            const QString idioma = qEnvironmentVariable("UI_SHOTS_LANG");
            if (!idioma.isEmpty() && tradutor_.load(QStringLiteral(":/traducoes/apuracao_%1.qm").arg(idioma))) {
                QCoreApplication::installTranslator(&tradutor_);
                prefixo_ = idioma + u'-' + prefixo_;
            }
        }
    }
    static void foto(QWidget* w, const QString& nome)
    {
        const QString pasta = qEnvironmentVariable("UI_SHOTS_DIR");
        if (pasta.isEmpty() || !w) return;
        QDir().mkpath(pasta);
        w->grab().save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w->isWindow() && !w->objectName().isEmpty()) {
                QPointer<QWidget> alvo(w);
                const QString nome = QStringLiteral("%1-%2-%3").arg(prefixo_, w->objectName()).arg(++n_);
                QTimer::singleShot(0, w, [alvo, nome, this] {
                    if (alvo && alvo->isVisible()) alvo->grab().save(QDir(pasta_).filePath(nome + QStringLiteral(".png")));
                });
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    QString prefixo_, pasta_;
    QTranslator tradutor_;
    int n_ = 0;
};

// Runs `acao` on the modal window once it is up (from inside its event loop).
inline void quandoModal(std::function<void(QWidget*)> acao, int tentativas = 400)
{
    QTimer::singleShot(5, qApp, [acao = std::move(acao), tentativas]() mutable {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) {
            if (tentativas > 0) quandoModal(std::move(acao), tentativas - 1);
            return;
        }
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QTest::qWait(10); // let the show handlers and the focus settle (and the shot be taken)
        QPointer<QWidget> janela(w);
        acao(w);
        // A failed check inside `acao` returns early: do not leave the test hanging.
        if (janela && janela->isVisible() && janela == QApplication::activeModalWidget()) {
            qWarning("a janela modal continuou aberta; fechada pelo teste");
            janela->hide();
        }
    });
}

} // namespace teste
