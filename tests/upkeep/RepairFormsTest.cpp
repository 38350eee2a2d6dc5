// The index rebuild, re-posting and delete forms driven by their controls,
// on links that record what the forms ask of the program.

#include "database/vocabulary/UpkeepGuard.h"
#include "platform/data/DataSet.h"
#include "shared/TForm_Pro.h"
#include "support/NamedChild.h"
#include "upkeep/TForm_DelOrTruncateDocComp.h"
#include "upkeep/TForm_ReBuildWorkStuffAndDoc_AVGFee.h"
#include "upkeep/TForm_UpRebuildIndexTB.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// Clicks through the index rebuild, re-posting and deletion forms while the lambdas of
// RepairFormLinks write each step into one list, calls, so the order of steps can be compared as a
// whole. The flags reachable and fails make a step throw, and answers feeds the questions.
// Messages and reported errors go to lists of their own, while the outcome of the rebuild and the
// re-posting is read from the form's result label.
class RepairFormsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        links.reconnect = [this] {
            // Noted before the throw, so a failed connection still leaves "reconnect" in the list,
            // and a list with nothing else proves that no later step ran.
            calls << u"reconnect"_s;
            if (!reachable)
                throw std::runtime_error("no server");
        };
        links.connected = [] { return true; };
        links.backUp = [this](const QString &prefix) { calls << u"backup "_s + prefix; };
        links.rebuildIndexes = [this] {
            calls << u"rebuild"_s;
            if (fails)
                throw std::runtime_error("refused");
        };
        links.repost = [this] {
            calls << u"repost"_s;
            if (fails)
                throw std::runtime_error("refused");
            return repostAnswer;
        };
        links.recomputeStock = [this] {
            calls << u"recompute"_s;
            return 1;
        };
        // The columns without rows: the deletion form has to open and work with an empty period
        // list.
        links.periods = [] { return DataSet({u"id"_s, u"YearsID"_s, u"StartD"_s, u"FinishD"_s}); };
        links.deleteDocuments = [this](bool all) {
            calls << (all ? u"delete all"_s : u"delete period"_s);
            if (fails)
                throw std::runtime_error("refused");
        };
        links.tell = [this](const QString &text, const QString &, const QString &, int) { told << text; };
        // Answers are used up from the front, and an empty list means yes. With {true, false} the
        // first question gets yes, the second no, and a third would get yes.
        links.ask = [this](const QString &, const QString &, int) { return answers.isEmpty() || answers.takeFirst(); };
        // Keeps just the name of the failed operation; the exception and the flag are dropped.
        links.report = [this](const std::exception &, bool, const QString &english) { reported << english; };
    }

    static void tickAll(QWidget &form)
    {
        for (QCheckBox *box : form.findChildren<QCheckBox *>())
            box->setChecked(true);
    }
    static void click(QWidget &form, const char *name)
    {
        QTest::mouseClick(namedChild<QPushButton>(form, name), Qt::LeftButton);
    }
    static QString result(QWidget &form) { return namedChild<QLabel>(form, "Label_Result")->text(); }

    RepairFormLinks links;
    TForm_Pro pro;
    QStringList calls, told, reported;
    QList<bool> answers;
    qint64 repostAnswer = UpkeepGuard::kRepostDone;
    bool reachable = true;
    bool fails = false;
};

// With one box unticked the button does nothing at all.
TEST_F(RepairFormsTest, OneUntickedBoxDoesNothing)
{
    TForm_ReBuildWorkStuffAndDoc_AVGFee form(links);
    form.show();
    const QList<QCheckBox *> boxes = form.findChildren<QCheckBox *>();
    // Stops the test if the form gains or loses a box, so the loop below is known to cover six
    // cases.
    ASSERT_EQ(boxes.size(), 6);
    for (QCheckBox *unticked : boxes) {
        // Ticks all six again before taking one away, so each click has exactly one box missing, a
        // different one each time.
        tickAll(form);
        unticked->setChecked(false);
        click(form, "BitBtn_Run");
    }
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(result(form), u"--"_s);
}

// 666, then the stock recompute; another answer leaves the status alone.
TEST_F(RepairFormsTest, TheRepostingIsFollowedByTheStockRecompute)
{
    TForm_ReBuildWorkStuffAndDoc_AVGFee form(links);
    form.show();
    tickAll(form);
    click(form, "BitBtn_Run");
    // The order matters: the backup has to be made after the connection is there and before the
    // re-posting changes the data.
    EXPECT_EQ(calls, (QStringList{u"reconnect"_s, u"backup BeforeReBuildWorkStuffAndDoc"_s, u"repost"_s,
                                  u"recompute"_s}));
    EXPECT_EQ(result(form), u"بروزرسانی به درستی انجام شد - 603"_s);

    calls.clear();
    // The boxes are still ticked from the first run, so the button can be clicked again at once.
    repostAnswer = 1;
    click(form, "BitBtn_Run");
    // The re-posting is the last step, so no recompute followed. The label still holds the text of
    // the first run, which shows that this answer did not touch it.
    EXPECT_EQ(calls.last(), u"repost"_s);
    EXPECT_EQ(result(form), u"بروزرسانی به درستی انجام شد - 603"_s);

    fails = true;
    click(form, "BitBtn_Run");
    EXPECT_EQ(result(form), u"خطا در بروزرسانی - 605"_s);
    EXPECT_EQ(reported, QStringList{u"GG_ReBuildWorkStuffAndDoc_AVGFee"_s});
}

TEST_F(RepairFormsTest, TheIndexRebuildSaysHowItEnded)
{
    TForm_UpRebuildIndexTB form(links);
    form.show();
    ASSERT_EQ(form.findChildren<QCheckBox *>().size(), 4);
    tickAll(form);
    click(form, "BitBtn_Run");
    EXPECT_EQ(calls, (QStringList{u"reconnect"_s, u"backup BeforeReBuildIndexTB"_s, u"rebuild"_s}));
    EXPECT_EQ(result(form), u"بازسازی به درستی انجام شد - 603"_s);
    fails = true;
    click(form, "BitBtn_Run");
    EXPECT_EQ(result(form), u"خطا در بازسازی ساختمان ارتباط جدول ها - 605"_s);
    calls.clear();
    // The fails flag is still set, yet the message is the one for a missing server: the connection
    // is tried first, and neither backup nor rebuild is reached.
    reachable = false;
    click(form, "BitBtn_Run");
    EXPECT_EQ(result(form), u"نرم افزار را با سیستم \"سرور\" بروزرسانی نمایید - 301"_s);
    EXPECT_EQ(calls, QStringList{u"reconnect"_s});
}

// "خیر" to any of the three questions deletes nothing.
TEST_F(RepairFormsTest, AnyNoDeletesNothing)
{
    TForm_DelOrTruncateDocComp form(pro, links);
    form.show();
    // The no comes at the first, second and third question in turn. If the form went on asking
    // after a no, the used-up list would answer yes.
    for (const QList<bool> &given : {QList<bool>{false}, QList<bool>{true, false}, QList<bool>{true, true, false}}) {
        answers = given;
        click(form, "BitBtn_Delete");
    }
    EXPECT_TRUE(calls.isEmpty());
    answers = {true, true, true};
    click(form, "BitBtn_Delete");
    // The first deletion ran with the radio button the form opens with, which means the period;
    // this one chooses everything. The three answers are spent by then, so the second round gets
    // yes from the empty list.
    QTest::mouseClick(namedChild<QWidget>(form, "RzRadio_Truncate_All_DocAndOther"), Qt::LeftButton);
    click(form, "BitBtn_Delete");
    EXPECT_EQ(calls, (QStringList{u"delete period"_s, u"delete all"_s}));
    EXPECT_EQ(told, (QStringList{u"انجام شد"_s, u"انجام شد"_s}));
}

TEST_F(RepairFormsTest, AFailedDeletionSaysSo)
{
    fails = true;
    TForm_DelOrTruncateDocComp form(pro, links);
    form.show();
    // No answers are set, so all questions get yes and the deletion is tried. The user sees one
    // message and the error is reported under the operation's name.
    click(form, "BitBtn_Delete");
    EXPECT_EQ(told, QStringList{u"خطا پاک شدن اسناد"_s});
    EXPECT_EQ(reported, QStringList{u"AD_DelOrTruncateDocComp"_s});
    // After the failure the form must still let itself be closed.
    form.close();
    EXPECT_FALSE(form.isVisible());
}

} // namespace
