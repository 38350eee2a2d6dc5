#include "hub/router/FormPresenter.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace {

// Ends a local event loop when the watched form hides or goes away.
class HideWatcher : public QObject
{
public:
    HideWatcher(QWidget *form, QEventLoop &loop) : m_loop(loop) { form->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Close)
            m_loop.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop &m_loop;
};

} // namespace

void FormPresenter::showModeless(QWidget *form)
{
    if (form->isMinimized() || form->isMaximized())
        form->showNormal();
    else
        form->show();
    form->raise();
    // A form that shows without taking the keys (the caller-id panel that
    // opens at every start) keeps them with the window the user works in.
    if (!form->testAttribute(Qt::WA_ShowWithoutActivating))
        form->activateWindow();
}

void FormPresenter::showModal(QWidget *form)
{
    if (auto *dialog = qobject_cast<QDialog *>(form)) {
        dialog->exec();
        return;
    }
    QPointer<QWidget> guard(form);
    QEventLoop loop;
    HideWatcher watcher(form, loop);
    QObject::connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    loop.exec(QEventLoop::DialogExec);
    if (guard)
        guard->setWindowModality(Qt::NonModal);
}
