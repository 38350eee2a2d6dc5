/*
 * Logs three calls on two days, opens the call report on them and reads the rows back from the
 * form's own table. The calls and the blocked number have to be stored before the form is made,
 * because the first test looks at what it shows on opening. From there the tests change the date
 * fields and have the list read again, by the Enter key or by calling the reader directly.
 */
#include "hub/HubDatabaseTest.h"

#include "database/vocabulary/PhoneRingsWork.h"
#include "devices/messaging/TForm_PhoneCallerIDViewer.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridRowDelegate.h"
#include "shared/TAppDetail.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The call report over three logged calls on two days, one of a blocked
// number.
class PhoneCallerIDViewerTest : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().AppOptionFolder = m_options.path() + u"/"_s;
        // The working date is the second day, so the report opens with the two calls of that day
        // and leaves out the first.
        env().details().Tarikh_Main = u"1403/01/02"_s;
        env().details().Date4_StartThisYears = u"1403/01/01"_s;
        env().details().Date4_EndThisYears = u"1403/12/29"_s;
        ring(u"9121234567"_s, u"1403/01/01"_s);
        ring(u"9350001122"_s, u"1403/01/02"_s);
        ring(u"9121234567"_s, u"1403/01/02"_s);
        db().exec(u"INSERT INTO PhoneNumBlock (PhoneNumber) VALUES ('9350001122')"_s);
        form = std::make_unique<TForm_PhoneCallerIDViewer>(env());
        form->show();
    }

    void ring(const QString &number, const QString &date)
    {
        env().connection().call(u"ACAv_PhoneRings"_s, {{u"@PhoneNumber_In"_s, number},
                                                       {u"@DateRing01"_s, date},
                                                       {u"@IDWork"_s, PhoneRingsWork::Append},
                                                       {u"@TimeRing_In"_s, u"10:00:00"_s}});
    }

    // Walks the form's live table, so the cursor is left behind the last row.
    QStringList shown() const
    {
        QStringList out;
        MemoryTable &rows = form->rows();
        for (rows.First(); !rows.Eof(); rows.Next())
            out << rows.value(u"PhoneNumber"_s).toString();
        return out;
    }

    QLineEdit *edit(const char *name) const { return form->findChild<QLineEdit *>(QString::fromLatin1(name)); }

    QTemporaryDir m_options;
    std::unique_ptr<TForm_PhoneCallerIDViewer> form;
};

TEST_P(PhoneCallerIDViewerTest, TheReportShowsTodaysCallsAndEnterInTheLastDateReadsTheRange)
{
    // Of the two calls of this day, the one logged last comes first.
    EXPECT_EQ(shown(), (QStringList{u"9121234567"_s, u"9350001122"_s}));
    EXPECT_TRUE(edit("Ed_PhoneNumber")->isReadOnly());

    edit("Ed_Date01")->setText(u"1403/01/01"_s);
    // The last date is not touched and still holds 1403/01/02, as the printed title confirms.
    QTest::keyClick(edit("Ed_Date01"), Qt::Key_Return);
    QTest::keyClick(edit("Ed_Date02"), Qt::Key_Return);
    EXPECT_EQ(shown(), (QStringList{u"9121234567"_s, u"9350001122"_s, u"9121234567"_s}));
    EXPECT_EQ(form->printTitle(),
              u"شماره های تلفن های زنگ خورده از تاریخ 1403/01/01 تا 1403/01/02\nتاریخ گزارش:  1403/01/02"_s);

    // The blocked caller's row is drawn red on white.
    auto *grid = form->findChild<DBGridEh *>(u"DBGrid_Calls"_s);
    auto *look = qobject_cast<GridRowDelegate *>(grid->itemDelegate());
    ASSERT_NE(look, nullptr);
    // Row 1 is the blocked 9350001122 in the list just read; row 0 is compared to show that the
    // red does not cover the whole grid.
    EXPECT_EQ(look->lookOf(grid->model()->index(1, 0)).text, QColor(Qt::red));
    EXPECT_NE(look->lookOf(grid->model()->index(0, 0)).text, QColor(Qt::red));
}

TEST_P(PhoneCallerIDViewerTest, ARangeWithoutCallsShowsNothingAndPrintsNothing)
{
    edit("Ed_Date01")->setText(u"1403/02/01"_s);
    edit("Ed_Date02")->setText(u"1403/02/01"_s);
    // Setting the text sends no Enter key, so the list is read by a direct call.
    form->PRO_ViewList();
    EXPECT_TRUE(shown().isEmpty());
    form->Bit_PrintClick();
    // A print dialog or a message would be the active modal widget here.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

VARDA_ON_BOTH_ENGINES(PhoneCallerIDViewerTest);

} // namespace
