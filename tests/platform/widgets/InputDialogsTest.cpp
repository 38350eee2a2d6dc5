/*
 * Drives the input dialogs, the number key filter and the window shake with simulated keys and
 * clicks, then checks texts, answers and visibility. Dialogs built on the stack are opened with
 * show(), which returns at once, so a test can type, look and click step by step. Calls that run
 * their own modal loop block the test, so a ModalDriver holding the answering steps has to exist
 * before such a call. The column search tests hand a RecordingTarget to the box and compare the
 * searches it collected.
 */
#include "platform/widgets/ColumnSearchBox.h"
#include "platform/widgets/ColumnSearchTarget.h"
#include "platform/widgets/DateInputDialog.h"
#include "platform/widgets/InputBoxDialog.h"
#include "platform/widgets/NumberKeyFilter.h"
#include "platform/widgets/SameValueDialog.h"
#include "platform/widgets/WindowShake.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"
#include "support/TypePersian.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Search = std::pair<QString, QString>;

// Stands in for the searched list. It only stores what it is told, so a test can check both the
// content and the order of the calls.
class RecordingTarget : public ColumnSearchTarget
{
public:
    // Appends instead of keeping the last value, so repeated and empty searches stay visible as
    // entries of their own.
    bool setColumnSearch(const QString &fieldName, const QString &text) override
    {
        searches.append({fieldName, text});
        return true;
    }
    QList<Search> searches;
};

// Looks a control up by object name through the whole child tree. The result is null if the name
// or the type T does not match, and the callers here use it unchecked, so renaming a control in a
// dialog crashes these tests instead of failing them neatly.
template<typename T>
T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

QLineEdit *editOf(QWidget *dialog)
{
    return child<QLineEdit>(dialog, "Ed_Input");
}

// Selecting everything first lets one Backspace empty the edit in a single text change. Deleting
// character by character would add extra entries to the searches that the column search test
// counts.
void clearEdit(QLineEdit *edit)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
}

TEST(NumberKeyFilterTest, KeysOfNumberEdits)
{
    // start is put in the edit before the filter is installed; typed then arrives key by key. With
    // addZeros a plus sign becomes three zeros, so "7" followed by "+5" gives "70005". Without
    // digitsOnly the slash and the point pass too, while the comma and letters are still dropped:
    // "1" and "/.,a5" give "1/.5".
    struct Case { bool addZeros; bool digitsOnly; const char *start; QString typed; const char *result; };
    const Case cases[] = {
        {false, true, "12", QStringLiteral("3a/.,+-"), "123"},
        {true, true, "1234567890", QStringLiteral("+"), "1234567890000"},   // ten characters gain zeros
        {true, true, "12345678901", QStringLiteral("+"), "12345678901"},    // eleven do not
        {true, true, "7", QStringLiteral("+5"), "70005"},
        {false, false, "1", QStringLiteral("/.,a5"), "1/.5"},
        {false, true, "1", QStringLiteral("۲٣"), "1"},                       // only the digits 0..9
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QLineEdit edit(QString::fromLatin1(c.start));
        // Puts the cursor behind the start text without selecting it, so the typed keys add to the
        // text.
        edit.end(false);
        NumberKeyFilter::install(&edit, c.addZeros, c.digitsOnly);
        typePersian(&edit, c.typed);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.result));
    }
    // Editing keys must get through the filter. From "123" Backspace leaves "12", Left moves the
    // cursor between the two digits, and Delete removes the "2", leaving "1".
    QLineEdit edit(QStringLiteral("123"));
    edit.end(false);
    NumberKeyFilter::install(&edit, false, true);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), QStringLiteral("1"));
}

TEST(InputBoxDialogTest, TextAndNumberAnswers)
{
    InputBoxDialog text(QStringLiteral("عنوان"), QStringLiteral("نام را وارد کنید"), QStringLiteral("پیش"),
                        QStringLiteral("تایید"), false);
    EXPECT_EQ(text.windowTitle(), QStringLiteral("عنوان"));
    EXPECT_EQ(text.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(child<QLabel>(&text, "Label4Prompt")->text(), QStringLiteral("نام را وارد کنید"));
    EXPECT_EQ(text.cancelButton()->text(), QStringLiteral("بازگشت Esc"));
    EXPECT_EQ(editOf(&text)->maxLength(), 255);
    text.show();
    typePersian(editOf(&text), QStringLiteral("سلام"));   // replaces the selected default
    text.okButton()->click();
    EXPECT_EQ(text.answer(), QStringLiteral("سلام"));

    // Cancelling a text box gives an empty answer, not the default it was opened with. QString()
    // compares equal to any empty string, so this does not tell null from empty.
    InputBoxDialog cancelled(QString(), QString(), QStringLiteral("پیش"), QStringLiteral("تایید"), false);
    cancelled.show();
    cancelled.cancelButton()->click();
    EXPECT_EQ(cancelled.answer(), QString());

    InputBoxDialog number(QString(), QString(), QString(), QStringLiteral("ثبت"), true);
    EXPECT_EQ(editOf(&number)->layoutDirection(), Qt::LeftToRight);
    number.show();
    // The number box drops the letter, so "12a3" arrives as "123". The prompt, title and default
    // are empty here, so nothing but the typed keys can be in the answer.
    QTest::keyClicks(editOf(&number), QStringLiteral("12a3"));
    QTest::keyClick(editOf(&number), Qt::Key_Return);   // Enter confirms
    EXPECT_EQ(number.result(), QDialog::Accepted);
    EXPECT_EQ(number.answer(), QStringLiteral("123"));

    // A cancelled number box answers "0", unlike the text box above, and the default "5" is
    // dropped. Callers therefore cannot tell a cancel from a typed zero by the answer alone.
    InputBoxDialog escaped(QString(), QString(), QStringLiteral("5"), QStringLiteral("ثبت"), true);
    escaped.show();
    QTest::keyClick(editOf(&escaped), Qt::Key_Escape);
    EXPECT_FALSE(escaped.isVisible());
    EXPECT_EQ(escaped.answer(), QStringLiteral("0"));
}

TEST(InputBoxDialogTest, AskRunsTheModalBox)
{
    // ask() does not return until the box closes, so the typing and the click are handed over
    // beforehand and run while it waits.
    ModalDriver driver([](QDialog *dialog) {
        QTest::keyClicks(editOf(dialog), QStringLiteral("42"));
        child<QPushButton>(dialog, "Bit_Ok")->click();
    });
    EXPECT_EQ(InputBoxDialog::ask(QStringLiteral("تعداد"), QStringLiteral("چند؟"), QString(), QStringLiteral("تایید"),
                                  true),
              QStringLiteral("42"));
    EXPECT_TRUE(driver.shown());
}

TEST(ColumnSearchBoxTest, TypingFiltersAndTheFilterOutlivesTheBox)
{
    RecordingTarget target;
    ColumnSearchBox box(QStringLiteral("جستجوی ستونی"), QStringLiteral("نام را وارد نمایید"), QString(), &target,
                        QStringLiteral("Name"));
    box.show();
    QLineEdit *edit = editOf(&box);
    QTest::keyClicks(edit, QStringLiteral("ab"));
    clearEdit(edit);
    QTest::keyClicks(edit, QStringLiteral(" a'b"));
    // Seven key steps give seven searches: "a", "ab", the clearing, then the four characters of "
    // a'b". The lone blank counts as no text, yet once a letter follows, the leading blank is kept
    // and the quote is passed on unescaped.
    EXPECT_EQ(target.searches,
              (QList<Search>{{QStringLiteral("Name"), QStringLiteral("a")},
                             {QStringLiteral("Name"), QStringLiteral("ab")},
                             {QStringLiteral("Name"), QString()},       // no text: search removed
                             {QStringLiteral("Name"), QString()},       // blank only: still none
                             {QStringLiteral("Name"), QStringLiteral(" a")},
                             {QStringLiteral("Name"), QStringLiteral(" a'")},
                             {QStringLiteral("Name"), QStringLiteral(" a'b")}}));
    EXPECT_EQ(box.okButton()->text(), QStringLiteral("تایید"));
    EXPECT_EQ(box.cancelButton()->text(), QStringLiteral("انصراف Esc"));

    // Taken before Escape, so that a search added or removed while closing would change the count.
    // The box answers with an empty string, but the target keeps the last search it was given.
    const qsizetype before = target.searches.size();
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.answer(), QString());
    EXPECT_EQ(target.searches.size(), before);   // closing leaves the search on
}

TEST(ColumnSearchBoxTest, F4OpensOnlyOnAListWithRows)
{
    RecordingTarget target;
    {
        // With zero rows no box may open. The wait gives a box time to appear, and reject() would
        // close it so the test could not hang. The inner scope ends this driver before the next
        // one is made.
        ModalDriver driver([](QDialog *dialog) { dialog->reject(); });
        ColumnSearchBox::search(&target, 0, QStringLiteral("Name"), QStringLiteral("نام حساب"));
        QTest::qWait(30);
        EXPECT_FALSE(driver.shown());
    }
    QString caption;
    QString prompt;
    ModalDriver driver([&](QDialog *dialog) {
        caption = dialog->windowTitle();
        prompt = child<QLabel>(dialog, "Label4Prompt")->text();
        typePersian(editOf(dialog), QStringLiteral("علی"));
        child<QPushButton>(dialog, "Bit_Ok")->click();
    });
    ColumnSearchBox::search(&target, 3, QStringLiteral("Name"), QStringLiteral("نام حساب"));
    EXPECT_TRUE(driver.shown());
    EXPECT_EQ(caption, QStringLiteral("جستجوی ستونی"));
    EXPECT_EQ(prompt, QStringLiteral("نام حساب را وارد نمایید"));
    // Must stay an ASSERT: last() on an empty list is not allowed, so the test has to stop here if
    // nothing was recorded.
    ASSERT_FALSE(target.searches.isEmpty());
    EXPECT_EQ(target.searches.last(), (Search{QStringLiteral("Name"), QStringLiteral("علی")}));
}

TEST(DateInputDialogTest, CancelAnswersTheDefaultAndOkChecksTheDate)
{
    // Collects the dates passed to the check, which shows both whether it ran and in what form it
    // got the date. The lambda reads the month at positions 5 and 6 of "1403/07/15" and accepts up
    // to 12.
    QStringList checked;
    auto check = [&checked](const QString &date) {
        checked << date;
        return date.mid(5, 2).toInt() <= 12;
    };

    DateInputDialog cancelled(QStringLiteral("تاریخ"), QStringLiteral("تاریخ را وارد کنید"),
                              QStringLiteral("1403/07/15"), QStringLiteral("تایید"), check);
    cancelled.show();
    QLineEdit *edit = editOf(&cancelled);
    EXPECT_EQ(edit->text(), QStringLiteral("1403/07/15"));
    edit->selectAll();
    // Only the eight digits are typed; the edit supplies the slashes. publicDate() already follows
    // the typing before OK is clicked, whereas cancelling empties it and makes answer() return the
    // default again. The check is not called on this path.
    QTest::keyClicks(edit, QStringLiteral("14020101"));
    EXPECT_EQ(cancelled.publicDate(), QStringLiteral("1402/01/01"));
    cancelled.cancelButton()->click();
    EXPECT_EQ(cancelled.answer(), QStringLiteral("1403/07/15"));
    EXPECT_EQ(cancelled.publicDate(), QString());
    EXPECT_TRUE(checked.isEmpty());

    DateInputDialog dialog(QStringLiteral("تاریخ"), QString(), QStringLiteral("1403/07/15"),
                           QStringLiteral("تایید"), check);
    dialog.show();
    editOf(&dialog)->selectAll();
    // These digits read as "1403/13/01". The check takes 13 as the month and returns false, so OK
    // leaves the box open and the date can be typed again.
    QTest::keyClicks(editOf(&dialog), QStringLiteral("14031301"));
    dialog.okButton()->click();
    EXPECT_TRUE(dialog.isVisible());   // month 13: the box stays open
    EXPECT_EQ(checked, QStringList{QStringLiteral("1403/13/01")});

    editOf(&dialog)->selectAll();
    QTest::keyClicks(editOf(&dialog), QStringLiteral("14031201"));
    dialog.okButton()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.answer(), QStringLiteral("1403/12/01"));
    EXPECT_EQ(dialog.publicDate(), QStringLiteral("1403/12/01"));
}

TEST(SameValueDialogTest, EditRulesAndAnswers)
{
    SameValueDialog integer(QStringLiteral("مقدار"), QStringLiteral("مبلغ"), QStringLiteral("ستون"), QString(), true);
    integer.show();
    QLineEdit *edit = editOf(&integer);
    EXPECT_EQ(edit->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(edit->font().family(), QStringLiteral("B Yekan"));
    EXPECT_EQ(integer.columnLabel()->text(), QStringLiteral("ستون"));
    // After "12" the plus adds three zeros, giving "12000"; the point is dropped and the 5
    // follows, so the edit holds "120005".
    QTest::keyClicks(edit, QStringLiteral("12+.5"));
    EXPECT_EQ(edit->text(), QStringLiteral("120005"));
    // Six characters are there already and fourteen more are typed, but the edit stops at 15.
    QTest::keyClicks(edit, QStringLiteral("12345678901234"));
    EXPECT_EQ(edit->text().size(), 15);
    integer.okButton()->click();
    EXPECT_EQ(integer.answer(), edit->text());

    // With the last argument false the point is allowed, while plus and comma are dropped. Escape
    // then answers an empty string, not the start value "1".
    SameValueDialog real(QStringLiteral("مقدار"), QStringLiteral("نرخ"), QString(), QStringLiteral("1"), false);
    real.show();
    QTest::keyClicks(editOf(&real), QStringLiteral(".5+,"));
    EXPECT_EQ(editOf(&real)->text(), QStringLiteral(".5"));   // the start value was selected and replaced
    QTest::keyClick(editOf(&real), Qt::Key_Escape);
    EXPECT_EQ(real.answer(), QString());
}

// The limit lies between four and five characters: "abcd" is replaced by a prompt built around the
// column name, while "abcde" is long enough to be used as it stands.
TEST(SameValueDialogTest, ColumnPromptIsBuiltForShortDetails)
{
    EXPECT_EQ(SameValueDialog::columnPrompt(QStringLiteral("abcd"), QStringLiteral("مبلغ")),
              QStringLiteral("مقدار برای ستون: \" مبلغ \" را وارد نمایید"));
    EXPECT_EQ(SameValueDialog::columnPrompt(QStringLiteral("abcde"), QStringLiteral("مبلغ")), QStringLiteral("abcde"));
}

TEST(SameValueDialogTest, SelectedRowsDecideWhetherToAsk)
{
    QWidget window;
    auto *grid = new QLineEdit(&window);
    auto *other = new QLineEdit(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(grid);
    layout->addWidget(other);
    window.show();
    // hasFocus() is true only inside the active window, so the focus check below would fail
    // without this wait. The focus starts on the other edit to prove that the call moves it.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();

    {
        // A zero in either number argument means no question: the answer is empty and no box
        // opens. The focus still goes to the grid.
        ModalDriver driver([](QDialog *dialog) { dialog->reject(); });
        EXPECT_EQ(SameValueDialog::askForSelectedRows(grid, 0, 2, QStringLiteral("مبلغ"), QString(), QString(), true),
                  QString());
        EXPECT_EQ(SameValueDialog::askForSelectedRows(grid, 5, 0, QStringLiteral("مبلغ"), QString(), QString(), true),
                  QString());
        QTest::qWait(30);
        EXPECT_FALSE(driver.shown());
        EXPECT_TRUE(grid->hasFocus());
    }

    QString caption;
    QString column;
    ModalDriver driver([&](QDialog *dialog) {
        caption = dialog->windowTitle();
        column = child<QLabel>(dialog, "Label4Column")->text();
        QTest::keyClicks(editOf(dialog), QStringLiteral("25"));
        child<QPushButton>(dialog, "Bit_Ok")->click();
    });
    EXPECT_EQ(SameValueDialog::askForSelectedRows(grid, 5, 2, QStringLiteral("مبلغ"), QStringLiteral("مبلغ جدید"),
                                                  QString(), true),
              QStringLiteral("25"));
    EXPECT_EQ(caption, QStringLiteral("مقدار دهی یکسان به ردیف های انتخاب شده"));
    EXPECT_EQ(column, QStringLiteral("مقدار برای ستون: \" مبلغ \" را وارد نمایید"));
}

TEST(WindowShakeTest, WindowEndsWhereItStarted)
{
    QWidget window;
    window.resize(200, 100);
    window.move(120, 80);
    window.show();
    // The position is compared directly after shake() returns, without running the event loop
    // here, so the call itself must have put the window back by then.
    const QPoint before = window.pos();
    WindowShake::shake(&window);
    EXPECT_EQ(window.pos(), before);
}

} // namespace
