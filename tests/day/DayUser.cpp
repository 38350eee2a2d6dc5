/*
 * Plays a person at the program's screens from a second thread, so that the program keeps its own
 * event loop while the user clicks, types and waits. Looks fetch a value from the program's
 * thread; acts post work to it, and every wait polls through looks until the patience runs out.
 * Windows are found by object name and remembered under guards, which later tell that they closed.
 * Input goes to a window only after a check that no modal one blocks it. A wait in vain ends in a
 * thrown failure that carries the step's name, a description of the screen and a picture.
 */
#include "DayUser.h"

#include "DayScreens.h"

#include "platform/widgets/TMsgDlgForm.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <iostream>
#include <thread>

namespace {

// A sanitizer build runs several times slower; a step gets more time there.
std::chrono::milliseconds patience()
{
    // The variable counts whole seconds and wins over both defaults: 45 gives 45 s, while 0, a
    // negative number or text that is no number falls through to them.
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("VARDA_DAY_PATIENCE", &ok);
    if (ok && seconds > 0)
        return std::chrono::seconds(seconds);
#if defined(__SANITIZE_ADDRESS__)
    return std::chrono::seconds(90);
#else
    return std::chrono::seconds(30);
#endif
}

bool showing(const QWidget *w)
{
    return w && w->isVisible();
}

// Drops the mnemonic marks, so «&Save» compares as «Save». The text is a copy; the button keeps
// its own.
QString visibleText(const QAbstractButton *button)
{
    return button->text().remove(QLatin1Char('&')).trimmed();
}

// The message box on the screen, the innermost one first.
QDialog *messageBox()
{
    // A modal dialog that is no message box does not end the search: the loop below still finds a
    // box shown without being the active modal one.
    if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
        if (qobject_cast<TMsgDlgForm *>(modal) || qobject_cast<QMessageBox *>(modal))
            return modal;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (showing(w) && (qobject_cast<TMsgDlgForm *>(w) || qobject_cast<QMessageBox *>(w)))
            return static_cast<QDialog *>(w);
    return nullptr;
}

// Accepts null and dialogs of other kinds and gives an empty text for them; reachable() relies on
// this, as the modal window it passes may be no message box at all.
QString messageOf(QDialog *box)
{
    if (auto *ours = qobject_cast<TMsgDlgForm *>(box))
        return ours->Txt ? ours->Txt->text() : QString();
    if (auto *qt = qobject_cast<QMessageBox *>(box))
        return qt->text();
    return QString();
}

// Typed as the keyboard sends it: Latin keys with their key codes, so that
// masks, validators and shortcuts see what they see from a person.
void typeChar(QChar c)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    // With neither a focus nor an active window the character is dropped without a word, so
    // callers see to the focus first.
    if (!target)
        return;
    // The printable ASCII range, 0x20 to 0x7e: «A» (0x41) goes out as a key click, «ب» (U+0628) as
    // text under an unknown key. A line break falls outside the range too and would not act as
    // Enter; press() is there for that.
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
        QTest::keyClick(target, char(c.unicode()));
    else
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The first cell at any depth of the model whose shown text is text.
QModelIndex findCell(const QAbstractItemModel *model, const QString &text, const QModelIndex &parent = {})
{
    for (int r = 0; r < model->rowCount(parent); ++r)
        for (int c = 0; c < model->columnCount(parent); ++c) {
            const QModelIndex cell = model->index(r, c, parent);
            if (cell.data(Qt::DisplayRole).toString().trimmed() == text)
                return cell;
            // Children hang from the first column of a row, so only that one is descended into.
            // They are searched before the row's other columns, which decides which of several
            // equal texts is found first.
            if (c == 0 && model->hasChildren(cell))
                if (const QModelIndex inner = findCell(model, text, cell); inner.isValid())
                    return inner;
        }
    return {};
}

} // namespace

DayUser::DayUser(DayScreens &screens) : m_screens(screens), m_patience(patience()) {}

void DayUser::beginStep(const QString &name)
{
    m_step = name;
    std::cout << "[ day      ] " << name.toStdString() << std::endl;
}

// The picture comes last, once the posted work has run and the loop has gone idle, so that it
// shows the finished screen and not one half painted.
void DayUser::endStep()
{
    settle();
    waitIdle();
    look([this] { m_screens.take(m_step); });
}

// Posts the work instead of waiting for it to return: a click that opens a modal dialog returns
// only when that dialog closes, and the user has to go on and answer it meanwhile.
void DayUser::act(std::function<void()> fn)
{
    QMetaObject::invokeMethod(qApp, std::move(fn), Qt::QueuedConnection);
    settle();
}

// Looks at nothing, just for the round trip to the program's thread, which gives the work posted
// before it its turn.
void DayUser::settle()
{
    look([] {});
}

// Counts each time the event loop is about to sleep. The dispatcher is that of the calling thread,
// so this has to run on the program's thread, and before the first waitIdle(), which would
// otherwise wait for a count that never moves.
void DayUser::watchIdle()
{
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     [this] { ++m_idle; });
}

void DayUser::waitIdle()
{
    // Read before the loop is woken: were it read after, the one idle moment that follows could
    // already be counted in it, and the wait would miss it.
    const quint64 before = m_idle;
    // Wakes the loop, so that it has a moment to go idle after this.
    QMetaObject::invokeMethod(qApp, [] {}, Qt::QueuedConnection);
    const auto deadline = std::chrono::steady_clock::now() + m_patience;
    while (m_idle == before) {
        if (std::chrono::steady_clock::now() > deadline)
            fail(QStringLiteral("the program never went idle: a window keeps laying itself out or a loop spins"));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The test runs on the program's thread, the sleep on the user's, so the program works on between
// two tries. A test that already holds costs no sleep. When this returns, the test has held once;
// callers depend on that for the pointers their tests fill in.
void DayUser::waitUntil(const std::function<bool()> &test, const QString &what)
{
    const auto deadline = std::chrono::steady_clock::now() + m_patience;
    while (!look(test)) {
        if (std::chrono::steady_clock::now() > deadline)
            fail(QStringLiteral("waited in vain for ") + what);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void DayUser::watch(QWidget *window)
{
    // Made on the program's thread, where the window lives and dies.
    look([this, window] { m_windows.insert(window, QPointer<QWidget>(window)); });
}

void DayUser::waitClosed(QWidget *window, const QString &what)
{
    // The pointer serves only as a key here and is not followed, since the window may be destroyed
    // by now. That is why it must have been registered earlier, by watch(), window() or
    // activeWindow().
    if (!m_windows.contains(window))
        fail(QStringLiteral("waiting for a window the user never looked at: ") + what);
    const QPointer<QWidget> guard = m_windows.value(window);
    // Destroyed and merely hidden both count as closed, so it does not matter whether the window
    // deletes itself.
    waitUntil([guard] { return !guard || !guard->isVisible(); }, what);
}

QWidget *DayUser::window(const QString &name)
{
    QWidget *found = nullptr;
    waitUntil(
        [&, this] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (showing(w) && w->objectName() == name) {
                    found = w;
                    // Guarded as soon as it is found, while it is surely alive, so that
                    // waitClosed() can be asked about it later.
                    m_windows.insert(w, QPointer<QWidget>(w));
                    return true;
                }
            return false;
        },
        QStringLiteral("the window ") + name);
    // A person starts on a window once it has drawn itself and stays still.
    waitIdle();
    return found;
}

// Does not wait, and gives null when no window of the program is active. A modal window goes
// before the active one.
QWidget *DayUser::activeWindow()
{
    return look([this]() -> QWidget * {
        QWidget *active = QApplication::activeModalWidget();
        if (!active)
            active = QApplication::activeWindow();
        if (active)
            m_windows.insert(active, QPointer<QWidget>(active));
        return active;
    });
}

// Several children may share a name; those hidden, disabled or of another class are passed over. A
// widget that is meant to be disabled is therefore never found here and has to be read with a look
// of its own, as the period number of the creating form is.
QObject *DayUser::childOf(QWidget *window, const QString &name, const QMetaObject &type)
{
    QWidget *found = nullptr;
    waitUntil(
        [&] {
            for (QWidget *w : window->findChildren<QWidget *>(name))
                if (showing(w) && w->isEnabled() && type.cast(w)) {
                    found = w;
                    return true;
                }
            return false;
        },
        QStringLiteral("%1 in %2, shown and enabled").arg(name, window->objectName()));
    return found;
}

void DayUser::reachable(QWidget *window)
{
    // A person cannot reach a window that a modal one stands in front of.
    const QString blocker = look([window]() -> QString {
        // The way is free when nothing is modal, when the window is itself the modal one, or when
        // it is a widget inside it. This is judged at once, without waiting for a modal window to
        // go away.
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == window || modal->isAncestorOf(window))
            return QString();
        const QString text = messageOf(qobject_cast<QDialog *>(modal));
        return QStringLiteral("%1 (%2)%3").arg(modal->objectName(), modal->windowTitle(),
                                               text.isEmpty() ? QString() : QStringLiteral(": ") + text);
    });
    if (!blocker.isEmpty())
        fail(QStringLiteral("%1 cannot be reached: the modal window %2 is in front").arg(window->objectName(), blocker));
}

void DayUser::bringToFront(QWidget *window)
{
    reachable(window);
    // Asking again for a window already in front posts nothing. Otherwise the activation is only a
    // request to the window system, so its effect is waited for below.
    if (look([window] { return QApplication::activeWindow() == window; }))
        return;
    act([window] {
        window->raise();
        window->activateWindow();
    });
    waitUntil([window] { return QApplication::activeWindow() == window; },
              QStringLiteral("the window %1 to come to the front").arg(window->objectName()));
}

void DayUser::click(QWidget *widget)
{
    // A person clicks into the window in front; a click elsewhere first
    // brings its window there, as the window manager does.
    bringToFront(look([widget] { return widget->window(); }));
    act([widget] {
        QWidget *target = widget;
        // Scroll areas, and with them all item views, take their mouse events on the viewport; a
        // click sent to the outer widget would not reach the rows.
        if (auto *view = qobject_cast<QAbstractScrollArea *>(widget))
            target = view->viewport();
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    });
}

void DayUser::clickButton(QWidget *window, const QString &name)
{
    click(child<QAbstractButton>(window, name));
}

void DayUser::clickCaption(QWidget *window, const QString &caption)
{
    QAbstractButton *button = nullptr;
    waitUntil(
        [&] {
            // A caption matches by its beginning, and the first match wins: «Yes» would also take
            // a button «Yes to all» if that came first among the children. Callers need a caption
            // that tells the buttons apart.
            for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
                if (showing(b) && b->isEnabled() && visibleText(b).startsWith(caption)) {
                    button = b;
                    return true;
                }
            return false;
        },
        QStringLiteral("a button «%1» in %2").arg(caption, window->objectName()));
    click(button);
}

// Reads the model directly, so it belongs inside a look; showsRow() is the same question for the
// user's thread. Neither waits for the row to appear.
bool DayUser::hasRow(QAbstractItemView *view, const QString &text)
{
    return view->model() && findCell(view->model(), text).isValid();
}

bool DayUser::showsRow(QAbstractItemView *view, const QString &text)
{
    return look([view, text] { return hasRow(view, text); });
}

void DayUser::clickRow(QAbstractItemView *view, const QString &text)
{
    waitUntil([view, text] { return view->model() && findCell(view->model(), text).isValid(); },
              QStringLiteral("a row «%1» in %2").arg(text, view->objectName()));
    bringToFront(look([view] { return view->window(); }));
    act([view, text] {
        // Searched afresh rather than kept from the wait above, because the model may have changed
        // in between and an old index would no longer hold.
        const QModelIndex cell = findCell(view->model(), text);
        // Must come before the rectangle is asked for: a row scrolled out of view has its
        // rectangle outside the viewport, and the click would miss it.
        view->scrollTo(cell);
        const QPoint at = view->visualRect(cell).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        view->setFocus(Qt::MouseFocusReason);
    });
    const bool current = look([view, text] {
        const QModelIndex now = view->currentIndex();
        // Compares row and parent but not the column, as the current cell may lie in another
        // column of the same row. The parent matters in trees, where row 0 exists under every node
        // that has children.
        return now.isValid() && findCell(view->model(), text).row() == now.row()
            && findCell(view->model(), text).parent() == now.parent();
    });
    if (!current)
        fail(QStringLiteral("a click on the row «%1» of %2 did not make it the current row").arg(text, view->objectName()));
}

void DayUser::typeInto(QWidget *field, const QString &text)
{
    click(field);
    // A click of the mouse brings the window to the front and the focus into
    // the field; the window manager answers in its own time.
    act([field] {
        field->window()->activateWindow();
        field->setFocus(Qt::MouseFocusReason);
    });
    waitUntil(
        [field] {
            QWidget *focus = QApplication::focusWidget();
            // The focus may sit in an inner editor, such as the line edit within a spin box, so a
            // descendant counts as well.
            return focus && (focus == field || field->isAncestorOf(focus));
        },
        QStringLiteral("the focus in ") + field->objectName());
    // Selects the old content, so that the first character typed replaces it. An empty text types
    // nothing and leaves the old content selected, not erased.
    act([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier); });
    type(text);
}

void DayUser::type(const QString &text)
{
    if (QWidget *focus = look([] { return QApplication::focusWidget(); }))
        reachable(look([focus] { return focus->window(); }));
    // One act for each character, each looking up the focus anew: if a character moves the focus,
    // the rest follow it, as they would from a keyboard.
    for (const QChar c : text)
        act([c] { typeChar(c); });
}

void DayUser::press(int key, Qt::KeyboardModifiers modifiers)
{
    if (QWidget *focus = look([] { return QApplication::focusWidget(); }))
        reachable(look([focus] { return focus->window(); }));
    act([key, modifiers] {
        // Without a focus the key goes to the modal window, then to the active one; with none of
        // these it is dropped.
        QWidget *target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                       : QApplication::activeWindow();
        if (target)
            QTest::keyClick(target, Qt::Key(key), modifiers);
    });
}

void DayUser::menu(QWidget *mainForm, const QString &itemName)
{
    reachable(mainForm);
    // The item's chain of menus up to the bar, each shown and enabled, as a
    // person sees them on the way to the item.
    const QString problem = look([mainForm, itemName]() -> QString {
        QAction *item = mainForm->findChild<QAction *>(itemName);
        if (!item)
            return QStringLiteral("no menu item ") + itemName;
        // Climbs from the item to the action of the menu holding it, then to that of the menu
        // above, and stops where no further menu holds the action, which is at the bar. One hidden
        // or greyed link is enough to refuse the item.
        for (QAction *a = item; a;) {
            if (!a->isVisible() || !a->isEnabled())
                return QStringLiteral("the menu item «%1» (%2) is %3")
                    .arg(a->text(), a->objectName(), a->isVisible() ? QStringLiteral("greyed out")
                                                                      : QStringLiteral("hidden"));
            QAction *up = nullptr;
            for (QObject *o : a->associatedObjects())
                if (auto *m = qobject_cast<QMenu *>(o))
                    up = m->menuAction();
            a = up;
        }
        return QString();
    });
    if (!problem.isEmpty())
        fail(problem);
    // The item is triggered without opening its menus, which is why the chain had to be checked by
    // hand above.
    act([mainForm, itemName] { mainForm->findChild<QAction *>(itemName)->trigger(); });
}

void DayUser::contextMenu(QAbstractItemView *view, const QString &itemName)
{
    reachable(look([view] { return view->window(); }));
    act([view] {
        QWidget *area = view->viewport();
        const QPoint at = area->rect().center();
        // Posted, so that this act is over before the menu comes up, even if the menu runs a loop
        // of its own. The event queue owns the event and deletes it. The menu is asked for at the
        // middle of the view, not at the current row.
        QCoreApplication::postEvent(area, new QContextMenuEvent(QContextMenuEvent::Mouse, at, area->mapToGlobal(at)));
    });
    QMenu *shown = nullptr;
    QAction *item = nullptr;
    waitUntil(
        [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *menu = qobject_cast<QMenu *>(w);
                if (!menu || !menu->isVisible())
                    continue;
                // Matches by name alone, so that an item hidden or greyed out is still found and
                // the failure below can say which it is.
                for (QAction *a : menu->actions())
                    if (a->objectName() == itemName) {
                        shown = menu;
                        item = a;
                        return true;
                    }
            }
            return false;
        },
        QStringLiteral("the context menu with «%1»").arg(itemName));
    const QString problem = look([item] {
        return !item->isVisible() ? QStringLiteral("hidden") : !item->isEnabled() ? QStringLiteral("greyed out")
                                                                                  : QString();
    });
    if (!problem.isEmpty())
        fail(QStringLiteral("the context menu item «%1» is %2").arg(itemName, problem));
    act([shown, item] { QTest::mouseClick(shown, Qt::LeftButton, Qt::NoModifier, shown->actionGeometry(item).center()); });
}

void DayUser::chooseFile(const QString &path)
{
    QWidget *dialog = nullptr;
    waitUntil(
        [&dialog] {
            dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            return dialog != nullptr;
        },
        QStringLiteral("the file dialog"));
    // This is the name edit inside Qt's own file dialog. A native dialog of the platform would not
    // show it, and the wait for it would fail.
    typeInto(child<QLineEdit>(dialog, QStringLiteral("fileNameEdit")), path);
    // Returns without waiting for the dialog to close; the caller waits for whatever the choice
    // brings about.
    press(Qt::Key_Return);
}

// Does not wait. An empty result means no box, or a box without text, so a caller first waits
// until a box has had its chance to appear.
QString DayUser::messageText()
{
    return look([] {
        QDialog *box = messageBox();
        return box ? messageOf(box) : QString();
    });
}

QString DayUser::answerMessage(const QString &caption)
{
    QDialog *box = nullptr;
    waitUntil(
        [&] {
            box = messageBox();
            return box != nullptr;
        },
        QStringLiteral("a message box"));
    // Taken before the click, since the answered box may be destroyed by it.
    const QString text = look([box] { return messageOf(box); });
    // The next box of two in a row may be made where the answered one was:
    // the answered one is gone once it is destroyed or hidden, whatever
    // comes after it.
    const QPointer<QDialog> answered = look([box] { return QPointer<QDialog>(box); });
    clickCaption(box, caption);
    waitUntil([answered] { return answered.isNull() || !answered->isVisible(); },
              QStringLiteral("the message box to close"));
    return text;
}

QString DayUser::describeScreen()
{
    return look([] {
        QStringList lines;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!showing(w) || qobject_cast<QMenu *>(w))
                continue;
            const QRect g = w->frameGeometry();
            // One line a window, such as «window Form_X (QDialog) «Title» at 10,20 800x600 modal»,
            // measured with the window's frame.
            lines << QStringLiteral("  window %1 (%2) «%3» at %4,%5 %6x%7%8%9")
                         .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), w->windowTitle())
                         .arg(g.x())
                         .arg(g.y())
                         .arg(g.width())
                         .arg(g.height())
                         .arg(w->isEnabled() ? QString() : QStringLiteral(" disabled"))
                         .arg(w == QApplication::activeModalWidget() ? QStringLiteral(" modal") : QString());
        }
        if (QDialog *box = messageBox())
            lines << QStringLiteral("  message: ") + messageOf(box);
        if (QWidget *f = QApplication::focusWidget())
            lines << QStringLiteral("  focus: ") + f->objectName() + QStringLiteral(" in ")
                         + f->window()->objectName();
        return lines.join(QLatin1Char('\n'));
    });
}

// Throws and so never returns; window() and childOf() count on that when they hand back their
// pointer without a check for null.
void DayUser::fail(const QString &what)
{
    QString screen = describeScreen();
    const QString picture = look([this] { return m_screens.take(m_step + QStringLiteral("-failed")); });
    throw DayFailure(QStringLiteral("%1: %2\n%3\n  picture: %4").arg(m_step, what, screen, picture));
}

void DayUser::hung()
{
    // The program's thread answers nothing: a picture is asked for once more,
    // and the run ends, since nothing can close a program that is stuck.
    auto taken = std::make_shared<std::promise<QString>>();
    // Posted with a promise instead of looked at, because a look would wait on the same stuck
    // thread. The promise is shared between the posted call and this function, and the wait for it
    // is cut off after 5 s.
    std::future<QString> picture = taken->get_future();
    QMetaObject::invokeMethod(
        qApp, [this, taken] { taken->set_value(m_screens.take(m_step + QStringLiteral("-hung"))); },
        Qt::QueuedConnection);
    const bool pictured = picture.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    std::cerr << "[  FAILED  ] the business day hung in the step «" << m_step.toStdString() << "»: the program "
              << "answered nothing for " << m_patience.count() / 1000 << " s"
              << (pictured ? "; picture: " + picture.get().toStdString() : std::string("; no picture could be taken"))
              << std::endl;
    // Leaves with code 1 without running destructors or exit handlers, which could wait for the
    // stuck thread. Nothing is flushed on this way out, so the message above has to be flushed
    // first.
    std::_Exit(1);
}
