// The three fiscal-period forms driven by their controls, on links that
// record what the forms ask of the program.

#include "platform/data/DataSet.h"
#include "shared/TForm_Pro.h"
#include "support/NamedChild.h"
#include "upkeep/TForm_CreateYearsTb.h"
#include "upkeep/TForm_EditYearsTb.h"
#include "upkeep/TForm_YearsTB.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Drives the three period forms through clicks and field edits, with the program behind them
// replaced by the lambdas of PeriodFormLinks. SetUp makes period 1 (key 11) the open one and lists
// it beside period 2 (key 12). The lambdas append what they are asked to lists of the fixture and
// take their answers from its plain members, so a test sets a member, clicks, then reads the
// lists. They capture the fixture itself, so a member changed midway counts from the next call on,
// without building the form again.
class PeriodFormsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TAppDetail &app = pro.DetailsApp;
        app.NameComany = u"شرکت نمونه"_s;
        app.YearsID = 11;
        app.YearsShowingID = 1;
        app.Date4_StartThisYears = u"1402/01/01"_s;
        app.Date4_EndThisYears = u"1402/12/29"_s;
        app.UserID = 3;
        // Builds the rows afresh at each call. The id column is the key, 11 or 12, while YearsID
        // is the number shown to the user, 1 or 2; requests and statuses carry the key, messages
        // the number.
        links.periods = [this](int workId) {
            workIds << workId;
            DataSet rows({u"id"_s, u"YearsID"_s, u"StartD"_s, u"FinishD"_s, u"IntWorkAble"_s, u"StrWorkAble"_s});
            rows.appendRow({11, 1, u"1402/01/01"_s, u"1402/12/29"_s, 1, u"فعال"_s});
            // Status 1 is active and 2 disabled. The text column stays the same in both cases, so
            // a test that sets disabledSecond depends on the integer alone.
            rows.appendRow({12, 2, u"1403/01/01"_s, u"1403/12/30"_s, disabledSecond ? 2 : 1, u"فعال"_s});
            return rows;
        };
        links.userMayOpen = [this](qint64) { return mayOpen; };
        links.documentDate = [this](qint64, int which) { return which == 1 ? firstDocument : lastDocument; };
        links.create = [this](const PeriodCreation::Request &r, std::function<void(int)> progress) {
            // The request is kept before the outcome is given, so a creation that is set to fail
            // is recorded as well.
            requests << r;
            // An empty std::function throws when called, so a form that passes no progress
            // callback has to be allowed for.
            if (progress)
                progress(100);
            return outcome;
        };
        links.setStatus = [this](qint64 period, int status) {
            statuses << u"%1:%2"_s.arg(period).arg(status);
            return period;
        };
        // Checks the length alone. A date such as 1401/12/29 passes here, which lets the tests
        // reach the form's own checks of range and documents.
        links.validDate = [](const QString &date) { return date.size() == 10; };
        // A year later or earlier, on the text.
        links.shiftYears = [](const QString &date, int years) {
            // Changes the first four characters and keeps the rest: 1403/12/30 moved by 1 gives
            // 1404/12/30. Month and day are not adapted to the new year, and the expected dates
            // below count on that.
            return QString::number(date.left(4).toInt() + years) + date.mid(4);
        };
        links.periodSwitched = [this](const QString &line) { switched << line; };
        // The caption goes in front of the text, so an expected string that starts with "خطا: " is
        // the caption and then the message.
        links.tell = [this](const QString &text, const QString &caption, const QString &, int) {
            told << caption + u": "_s + text;
        };
        links.ask = [this](const QString &text, const QString &, int) {
            asked << text;
            return answer;
        };
        links.log = [](const QString &, const QString &) {};
        links.endProgram = [this] { ++ends; };
        links.stepPause = 0;
    }

    template <class T>
    T *child(QWidget &form, const char *name)
    {
        return namedChild<T>(form, name);
    }
    void click(QWidget &form, const char *name) { QTest::mouseClick(child<QPushButton>(form, name), Qt::LeftButton); }

    TForm_Pro pro;
    PeriodFormLinks links;
    QWidget mainForm;
    QList<int> workIds;
    QList<PeriodCreation::Request> requests;
    QStringList statuses, switched, told, asked;
    // Success by default, with 13 as the key after 11 and 12. The failure test puts 0 there and
    // fills in the text of the stage that failed.
    PeriodCreation::Outcome outcome{13, {}, {}};
    QString firstDocument, lastDocument;
    bool mayOpen = true;
    bool answer = true;
    bool disabledSecond = false;
    int ends = 0;
};

TEST_F(PeriodFormsTest, TheNewPeriodIsProposedAfterTheFinalOne)
{
    TForm_CreateYearsTb form(pro, links, &mainForm);
    form.show();
    // Each form loads its periods under a work number of its own, 24 here and 241 in the switching
    // form. A list of one element also shows that the periods were loaded just once.
    EXPECT_EQ(workIds, QList<int>{24});
    auto *number = child<QSpinBox>(form, "Ed_YearsNewIDCr");
    auto *start = child<QLineEdit>(form, "MaskEd_YearsNewStardDateCr");
    auto *end = child<QLineEdit>(form, "MaskEd_YearsNewFinishDateCr");
    // Numbers 1 and 2 are taken, so 3 is proposed, with the dates of period 2 moved by one year:
    // 1403 becomes 1404 at both ends.
    EXPECT_EQ(number->value(), 3);
    EXPECT_EQ(start->text() + u"|"_s + end->text(), u"1404/01/01|1404/12/30"_s);
    EXPECT_EQ(child<QLineEdit>(form, "Ed_RowDesc4Perpetual")->text(), u"مانده حساب از دوره پیشین مالی"_s);
    // The box is locked until the radio button for a new period is clicked. Being disabled stops
    // the user but not setValue, so the loop below can still change the number.
    EXPECT_FALSE(number->isEnabled());

    // A number of an existing period proposes its own dates; a later one
    // the final period's, moved.
    const struct
    {
        int number;
        QString dates;
    } cases[] = {{1, u"1402/01/01|1402/12/29"_s}, {2, u"1403/01/01|1403/12/30"_s}, {5, u"1406/01/01|1406/12/30"_s}};
    // Number 5 is 3 past the final period 2, so 1403 becomes 1406. Going through 1, 2 and 5 on one
    // form shows that the dates are worked out again at each change of the number.
    for (const auto &c : cases) {
        number->setValue(c.number);
        EXPECT_EQ(start->text() + u"|"_s + end->text(), c.dates) << c.number;
    }
}

TEST_F(PeriodFormsTest, ANewPeriodIsCreatedAfterTheQuestionAndTheProgramEnds)
{
    TForm_CreateYearsTb form(pro, links, &mainForm);
    form.show();
    // Moves the form from editing to creating. Without this click the button works on the edit
    // fields, as TheTypedNumberAndDatesAreChecked shows.
    QTest::mouseClick(child<QWidget>(form, "RzRadio_YearsTbNew"), Qt::LeftButton);
    click(form, "BitBtn_DoWork");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first(), u"دوره مالی جدید  3\n\nاز  1404/01/01  تا  1404/12/30\n\nساخته شود"_s);
    ASSERT_EQ(requests.size(), 1);
    // Key 0 asks for a new period; changing an existing one carries its key, such as 12 in the
    // next but one test. The key of the open period goes along in either case as currentKey.
    EXPECT_EQ(requests.first().key, 0);
    EXPECT_EQ(requests.first().currentKey, 11);
    EXPECT_EQ(requests.first().goods, PeriodCreation::Goods::NoStock);
    EXPECT_EQ(child<QLabel>(form, "Label_Notifaction")->text(),
              u"دوره مالی  3  ساخته شد - برنامه حسابداری بسته میشود"_s);
    // The program is ended once, and the main window is left disabled so that no work can start in
    // it before the end.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(mainForm.isEnabled());
}

// A failed stage is said in the message line and the form can be used again.
TEST_F(PeriodFormsTest, AFailedCreationSaysSoAndEnablesThePanels)
{
    outcome = {0, PeriodCreation::stockFailed(), u"refused"_s};
    TForm_CreateYearsTb form(pro, links, &mainForm);
    form.show();
    QTest::mouseClick(child<QWidget>(form, "RzRadio_YearsTbNew"), Qt::LeftButton);
    click(form, "BitBtn_DoWork");
    // The line shows the text of the stage and nothing else; the detail "refused" from the outcome
    // does not appear in it.
    EXPECT_EQ(child<QLabel>(form, "Label_Notifaction")->text(), PeriodCreation::stockFailed());
    EXPECT_TRUE(child<QWidget>(form, "Panel_Work")->isEnabled());
    EXPECT_TRUE(child<QWidget>(form, "Panel_Buttons")->isEnabled());
    EXPECT_EQ(ends, 0);
}

TEST_F(PeriodFormsTest, DatesThatLeaveADocumentOutsideAreRefused)
{
    TForm_CreateYearsTb form(pro, links, &mainForm);
    form.show();
    QTest::mouseClick(child<QWidget>(form, "RzRadio_YearsTbNew"), Qt::LeftButton);
    // Number 2 already exists, so even under the radio button for a new period this becomes a
    // change of key 12, and the dates of its documents matter.
    child<QSpinBox>(form, "Ed_YearsNewIDCr")->setValue(2);
    auto *start = child<QLineEdit>(form, "MaskEd_YearsNewStardDateCr");
    auto *end = child<QLineEdit>(form, "MaskEd_YearsNewFinishDateCr");
    const struct
    {
        // The first case starts on 1403/03/01, after the first document of 1403/02/05. The second
        // starts early enough but ends on 1403/04/30, one day or more before the last document of
        // 1403/05/01.
        QString first, last, start, end, told;
    } cases[] = {
        {u"1403/02/05"_s, u"1403/05/01"_s, u"1403/03/01"_s, u"1403/12/30"_s,
         u"خطا: سند به تاریخ \"1403/02/05\" ثبت شده است\n\nنمیتوانید تاریخ شروع را \"1403/03/01\" قراردهید"_s},
        {u"1403/02/05"_s, u"1403/05/01"_s, u"1403/01/01"_s, u"1403/04/30"_s,
         u"خطا: سند به تاریخ \"1403/05/01\" ثبت شده است\n\nنمیتوانید تاریخ پایان را \"1403/04/30\" قراردهید"_s},
    };
    for (const auto &c : cases) {
        // The tell link appends, so without clearing, the second case would also see the message
        // of the first.
        told.clear();
        firstDocument = c.first;
        lastDocument = c.last;
        start->setText(c.start);
        end->setText(c.end);
        click(form, "BitBtn_DoWork");
        EXPECT_EQ(told, QStringList{c.told});
    }
    // The refusal comes before the question, so the user is not asked to confirm dates that cannot
    // be taken.
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(requests.isEmpty());

    // A period without documents moves freely, after the question.
    firstDocument = u"1300/01/01"_s;
    // Read as real documents, 1300/01/01 and 1500/01/01 would both lie outside the new range and
    // be refused like the cases above. The form has to take this pair as the sign of no documents.
    lastDocument = u"1500/01/01"_s;
    start->setText(u"1403/03/01"_s);
    end->setText(u"1403/04/30"_s);
    click(form, "BitBtn_DoWork");
    EXPECT_EQ(asked, QStringList{u"آیا دوره مالی ویرایش شود"_s});
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().key, 12);
    EXPECT_EQ(child<QLabel>(form, "Label_Notifaction")->text(),
              u"دوره مالی  2  ویرایش شد - برنامه حسابداری بسته میشود"_s);
}

TEST_F(PeriodFormsTest, TheTypedNumberAndDatesAreChecked)
{
    TForm_CreateYearsTb form(pro, links, &mainForm);
    form.show();
    auto *editEnd = child<QLineEdit>(form, "MaskEd_YearsEditFinishDateCr");
    // The form opens in editing mode, so no radio button is needed here. This end lies before
    // 1402/01/01, the start of the open period, which turns the range around.
    editEnd->setText(u"1401/12/29"_s);
    click(form, "BitBtn_DoWork");
    EXPECT_EQ(child<QLabel>(form, "Label_Notifaction")->text(), u"بازه تاریخ ویرایش دوره مالی، درست نیست"_s);
    QTest::mouseClick(child<QWidget>(form, "RzRadio_YearsTbNew"), Qt::LeftButton);
    // 1 is the number of the open period, which cannot also be the target of a creation.
    child<QSpinBox>(form, "Ed_YearsNewIDCr")->setValue(1);
    click(form, "BitBtn_DoWork");
    EXPECT_EQ(child<QLabel>(form, "Label_Notifaction")->text(), u"خطا- دوره مالی درحال کار و جدید نباید یکی باشند"_s);
    EXPECT_TRUE(requests.isEmpty());
}

TEST_F(PeriodFormsTest, TheCurrentPeriodCannotBeDisabled)
{
    TForm_EditYearsTb form(pro, links, &mainForm);
    form.show();
    // No row is picked first, so the button acts on the period in work. It is refused with a
    // message, and no status reaches the link.
    click(form, "BitBtn_Change");
    EXPECT_EQ(told, QStringList{u"خطا: دوره مالی درحال کار غیر فعال نمی شود"_s});
    EXPECT_TRUE(statuses.isEmpty());
}

TEST_F(PeriodFormsTest, AnotherPeriodIsDisabledAndEnabledAfterTheQuestions)
{
    TForm_EditYearsTb form(pro, links, &mainForm);
    form.show();
    auto *grid = child<QAbstractItemView>(form, "DBGrid_Years");
    // Row 1 is the second period, key 12; the open period would be refused here.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    answer = false;
    click(form, "BitBtn_Change");
    EXPECT_TRUE(statuses.isEmpty());
    answer = true;
    click(form, "BitBtn_Change");
    EXPECT_EQ(statuses, QStringList{u"12:2"_s});
    // The flag is read when the periods are next loaded, so the form is closed and shown again.
    // The row is then picked anew, since the reload cannot be relied on to keep it.
    disabledSecond = true;
    form.close();
    form.show();
    grid->setCurrentIndex(grid->model()->index(1, 0));
    click(form, "BitBtn_Change");
    // The same button now sends status 1 in place of 2: the direction follows from the status of
    // the loaded row. The question names the number 2 while the link gets the key 12.
    EXPECT_EQ(statuses, (QStringList{u"12:2"_s, u"12:1"_s}));
    EXPECT_EQ(asked.last(), u"دوره مالی 2\n\nفعال شود"_s);
}

TEST_F(PeriodFormsTest, SwitchingToTheCurrentPeriodChangesNothing)
{
    TForm_YearsTB form(pro, links, &mainForm);
    form.show();
    EXPECT_EQ(workIds, QList<int>{241});
    click(form, "BitBtn_Change");
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(switched.isEmpty());
    EXPECT_EQ(pro.DetailsApp.YearsID, 11);
}

TEST_F(PeriodFormsTest, SwitchingClosesTheOtherWindowsAndTakesThePeriod)
{
    // A top-level window unrelated to the form, there to be closed by the switch.
    QWidget other;
    other.show();
    TForm_YearsTB form(pro, links, &mainForm);
    form.show();
    auto *grid = child<QAbstractItemView>(form, "DBGrid_Years");
    grid->setCurrentIndex(grid->model()->index(1, 0));
    mayOpen = false;
    click(form, "BitBtn_Change");
    EXPECT_EQ(told, QStringList{u"خطا: کاربر به دوره مالی دسترسی ندارد"_s});
    // The other window is gone although the switch was refused, so windows are closed before the
    // user's right is asked. The period itself stays at 11 and the form stays open for another
    // choice.
    EXPECT_FALSE(other.isVisible());
    EXPECT_EQ(pro.DetailsApp.YearsID, 11);
    EXPECT_TRUE(form.isVisible());

    mayOpen = true;
    // The row is still chosen from before, so a second click is enough once the right is given.
    click(form, "BitBtn_Change");
    const TAppDetail &app = pro.DetailsApp;
    // Key, number, start and end have to change together; a mix such as key 12 with the dates of
    // period 1 would fail this one comparison.
    EXPECT_EQ(u"%1|%2|%3|%4"_s.arg(app.YearsID).arg(app.YearsShowingID).arg(app.Date4_StartThisYears,
                                                                          app.Date4_EndThisYears),
              u"12|2|1403/01/01|1403/12/30"_s);
    EXPECT_EQ(switched, QStringList{u"دوره مالی شماره 2 از 1403/01/01 تا 1403/12/30"_s});
    EXPECT_FALSE(form.isVisible());
}

} // namespace
