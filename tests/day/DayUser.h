#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <type_traits>

class QAbstractButton;
class QAbstractItemView;
class QModelIndex;
class QAction;
class DayScreens;

// A check of the day that did not hold; the day stops at the first one.
class DayFailure : public std::runtime_error
{
public:
    explicit DayFailure(const QString &what) : std::runtime_error(what.toStdString()) {}
};

// The person at the keyboard. The user works on a thread of their own and
// reaches the program only as a person does: every action is posted to the
// program's thread as an event, so a modal window the action opens runs its
// own loop while the user goes on looking at the screen and typing. Nothing
// waits without a limit: a program that answers no look within the step's
// time has hung, and the day fails with a picture of the screen.
class DayUser
{
public:
    explicit DayUser(DayScreens &screens);

    // How many times the program has been started; the runner counts them.
    std::atomic<int> starts{0};

    // The step now running: its name heads every failure and names its picture.
    void beginStep(const QString &name);
    void endStep();
    QString step() const { return m_step; }

    // Runs fn on the program's thread and answers its result; a program that
    // does not get to it within the step's time has hung.
    template <class F>
    auto look(F fn) -> std::invoke_result_t<F>
    {
        using R = std::invoke_result_t<F>;
        auto task = std::make_shared<std::packaged_task<R()>>(std::move(fn));
        std::future<R> answer = task->get_future();
        QMetaObject::invokeMethod(qApp, [task] { (*task)(); }, Qt::QueuedConnection);
        if (answer.wait_for(m_patience) != std::future_status::ready)
            hung();
        return answer.get();
    }
    // Does fn on the program's thread without waiting for what it starts (a
    // click that opens a modal window returns only when that window closes).
    void act(std::function<void()> fn);
    // Waits until the program has handled everything posted before.
    void settle();
    // Waits until the program's loop has nothing left to do and would sleep:
    // a window that lays itself out again and again never gets there.
    void waitIdle();
    // Counts the program's idle moments; called once on the program's thread.
    void watchIdle();

    // Waits until test holds, looking every few milliseconds; fails with
    // what the screen shows when it does not within the step's time.
    void waitUntil(const std::function<bool()> &test, const QString &what);

    // Watches a window from now on, so that its closing can be waited for.
    void watch(QWidget *window);
    // Waits until the window is closed: hidden, or deleted as it closed.
    void waitClosed(QWidget *window, const QString &what);

    // A visible window of the program by object name (any top-level one).
    QWidget *window(const QString &name);
    // The window with the keyboard focus now (a modal one first).
    QWidget *activeWindow();
    // A child of a window by object name, visible and enabled.
    template <class W = QWidget>
    W *child(QWidget *window, const QString &name)
    {
        return qobject_cast<W *>(childOf(window, name, W::staticMetaObject));
    }

    // Mouse and keyboard, as a person uses them.
    void bringToFront(QWidget *window);
    // Fails when a modal window stands in front of window.
    void reachable(QWidget *window);
    void click(QWidget *widget);
    void clickButton(QWidget *window, const QString &name);
    // The button whose text starts with caption (a message box's answers).
    void clickCaption(QWidget *window, const QString &caption);
    // Clicks the row of a grid, list or tree that shows text in one of its
    // cells, scrolled into view first; fails when no row shows it.
    void clickRow(QAbstractItemView *view, const QString &text);
    // Whether a row of the view shows text (in any column, at any depth).
    bool showsRow(QAbstractItemView *view, const QString &text);
    // The same, asked on the program's thread (inside look or waitUntil).
    static bool hasRow(QAbstractItemView *view, const QString &text);
    // Puts the focus into the field (a click), selects all and types text
    // over it: Latin keys with their own codes, Persian letters one by one.
    void typeInto(QWidget *field, const QString &text);
    void type(const QString &text);
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Opens a main-menu item through its menu path, as a click on each level
    // would; an item that is hidden or greyed out fails the step.
    void menu(QWidget *mainForm, const QString &itemName);
    // Opens the context menu of a view (a right click in its middle) and
    // clicks its item of that name; a hidden or greyed-out item fails.
    void contextMenu(QAbstractItemView *view, const QString &itemName);
    // Waits for the file dialog in front and gives it the path: typed into
    // its name field, then Enter.
    void chooseFile(const QString &path);

    // The message box on the screen now, if any: its text.
    QString messageText();
    // Waits for a message box, answers with the button of that caption and
    // gives back its text.
    QString answerMessage(const QString &caption);

    // Everything on the screen, for a failure: windows, their titles and
    // message texts.
    QString describeScreen();
    [[noreturn]] void fail(const QString &what);

private:
    QObject *childOf(QWidget *window, const QString &name, const QMetaObject &type);
    [[noreturn]] void hung();

    DayScreens &m_screens;
    QString m_step;
    std::chrono::milliseconds m_patience;
    std::atomic<quint64> m_idle{0};
    // Every window the user has looked at, watched from the moment it was
    // found, so that one deleted as it closed is known to be gone.
    QHash<QWidget *, QPointer<QWidget>> m_windows;
};
