/*
 * Checks the helpers that act for the user's keyboard: pressKey sends a key press to a control,
 * sendText puts text into an edit, and MessageLoopDelay waits while events go on being handled.
 * The key tests listen through an event filter, as a form would, and the text tests read the edit
 * afterwards.
 */
#include "platform/widgets/ControlKeys.h"
#include "platform/widgets/MessageLoopDelay.h"
#include "support/QtPrinters.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Stands for a form's key handler on one of its controls.
struct KeyRecorder : QObject
{
    QList<QPair<int, Qt::KeyboardModifiers>> keys;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            keys.append({key->key(), key->modifiers()});
        }
        // Lets the press go on to the control. Were it swallowed here, the later check that the
        // edit's text is unchanged would prove nothing.
        return false;
    }
};

} // namespace

TEST(ControlKeys, KeyReachesTheHandlerOfEditAndGridWithoutTypingIntoTheEdit)
{
    struct Row { const char *what; int key; Qt::KeyboardModifiers modifiers; int expected; };
    const Row rows[] = {
        {"picker key", Qt::Key_F2, Qt::NoModifier, Qt::Key_F2},
        {"0 stands for the key 0", 0, Qt::NoModifier, Qt::Key_0},
        {"row delete with Ctrl", Qt::Key_Delete, Qt::ControlModifier, Qt::Key_Delete},
    };
    QLineEdit edit(QStringLiteral("12"));
    QTableView grid;
    for (QObject *control : {static_cast<QObject *>(&edit), static_cast<QObject *>(&grid)}) {
        KeyRecorder handler;
        control->installEventFilter(&handler);
        // One recorder serves all rows and only its last entry is read. Neighbouring rows expect
        // different keys, so a press that never arrived shows up as the key of the row before.
        // Keep that so when adding rows.
        for (const Row &row : rows) {
            SCOPED_TRACE(row.what);
            ControlKeys::pressKey(control, row.key, row.modifiers);
            ASSERT_FALSE(handler.keys.isEmpty());
            EXPECT_EQ(handler.keys.last().first, row.expected);
            EXPECT_EQ(handler.keys.last().second, row.modifiers);
        }
        control->removeEventFilter(&handler);
    }
    // Had the key 0 been typed as well as announced, the text would now be 120.
    EXPECT_EQ(edit.text(), QStringLiteral("12"));
    ControlKeys::pressKey(nullptr, Qt::Key_F2, Qt::NoModifier);   // no control, no harm
}

TEST(ControlKeys, TextGoesIntoTheFocusedEditAsTheEditAllows)
{
    struct Row { const char *what; const char *editName; QString text; bool taken; QString after; };
    // The object name decides the rule, in upper or lower case. A number edit takes exactly one
    // digit from 0 to 9, and the Persian digit is refused although Unicode counts it as a digit.
    // Other edits take any text that isn't blank.
    const Row rows[] = {
        {"search edit takes a letter", "Ed_Search", QStringLiteral("ب"), true, QStringLiteral("ب")},
        {"search edit takes several characters", "Ed_Search", QStringLiteral("ab1"), true, QStringLiteral("ab1")},
        {"blank text is passed over", "Ed_Search", QStringLiteral("  "), false, QStringLiteral("old")},
        {"empty text is passed over", "Ed_Search", QString(), false, QStringLiteral("old")},
        {"number edit takes one digit", "Ed_NumDoc", QStringLiteral("7"), true, QStringLiteral("7")},
        {"number edit in other case", "ED_NUMBER", QStringLiteral("0"), true, QStringLiteral("0")},
        {"number edit refuses a letter", "Ed_NumDoc", QStringLiteral("a"), false, QStringLiteral("old")},
        {"number edit refuses two digits", "Ed_NumDoc", QStringLiteral("12"), false, QStringLiteral("old")},
        {"number edit refuses a Persian digit", "Ed_NumDoc", QStringLiteral("۷"), false, QStringLiteral("old")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // The starting text tells the outcomes apart: accepted text replaces it and isn't added to
        // it, refused text leaves it alone.
        QLineEdit edit(QStringLiteral("old"));
        edit.setObjectName(QString::fromLatin1(row.editName));
        EXPECT_EQ(ControlKeys::sendText(&edit, row.text), row.taken);
        EXPECT_EQ(edit.text(), row.after);
        // The cursor must stand behind the new text, so that what the user types next follows it.
        if (row.taken) {
            EXPECT_EQ(edit.cursorPosition(), row.after.size());
        }
    }
    QTableView grid;
    // A control that isn't a line edit, or none at all, is answered with false.
    EXPECT_FALSE(ControlKeys::sendText(&grid, QStringLiteral("a")));
    EXPECT_FALSE(ControlKeys::sendText(nullptr, QStringLiteral("a")));
}

TEST(MessageLoopDelay, EventsAreHandledWhileWaitingAndTheWaitLastsItsTime)
{
    bool fired = false;
    // Due well inside the 60 ms wait, and it can fire only if the wait runs the event loop. A
    // plain sleep would leave the flag false.
    QTimer::singleShot(5, [&fired] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    MessageLoopDelay::wait(60);
    EXPECT_TRUE(fired);
    // Five milliseconds of slack allow for timers that end a little early. There is no upper
    // bound, so a busy machine doesn't fail the test.
    EXPECT_GE(clock.elapsed(), 55);

    bool posted = false;
    QMetaObject::invokeMethod(qApp, [&posted] { posted = true; }, Qt::QueuedConnection);
    // Even a wait of zero handles the events that are already queued before it returns.
    MessageLoopDelay::wait(0);
    EXPECT_TRUE(posted);
}
