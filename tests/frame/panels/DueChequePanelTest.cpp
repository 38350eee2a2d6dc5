/*
 * Checks the panel that lists cheques due between two dates. A tick on one of its boxes leads
 * through the date check, the rights check and the procedure registry to a call of the cheque
 * procedure, whose rows fill the list for received or paid cheques. The tests break this path at
 * each stage and look at what is shown, logged or boxed. With both boxes clear the lists hide and
 * the report bar slides open in their place.
 */
#include "PanelFixture.h"

#include "frame/panels/DueChequePanel.h"
#include "frame/panels/DueChequeQuery.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString kChequeProcedure = QStringLiteral("AV_ViewAllDetailOfChek");

// One set serves both lists: it has Lv01_AccDesc, which only the received list shows, and
// Lv01_Name, which only the paid list shows. Fees are multiples of 1500000, so the second row has
// 3000000.
DataSet cheques(int rows)
{
    DataSet set({QStringLiteral("WorkDate"), QStringLiteral("ChekNumber"), QStringLiteral("Lv01_AccDesc"),
                 QStringLiteral("Mn_Name"), QStringLiteral("Lv01_Name"), QStringLiteral("Fee")});
    for (int i = 1; i <= rows; ++i)
        set.appendRow({QStringLiteral("1403/05/10"), QString::number(1000 + i), QStringLiteral("شرح"),
                       QStringLiteral("بانک"), QStringLiteral("مشتری"), qint64(i) * 1500000});
    return set;
}

class DueChequePanelTest : public PanelTest
{
protected:
    DueChequePanelTest()
    {
        // A width of 0 is the closed state of the report bar, from which the slide starts.
        bar.resize(0, 300);
        panel.setReportBar(&bar);
        // Takes the place of the real wait between slide steps, so the slide runs without delay
        // and its steps can be counted.
        panel.reportBarSlider().setPause([this](int ms) {
            ++pauses;
            pauseMs = ms;
        });
        // Fills both date edits from the dates that the base fixture has already put into pro.
        panel.PRO_Setting4ReportChek();
        host.resize(400, 800);
        // isVisible() is true only if the parents are shown too, so without this the visibility
        // checks on the lists would fail.
        host.show();
    }

    void tick(const char *name)
    {
        // click() toggles the box and emits clicked as a user would, so a second tick on the same
        // name clears it.
        panel.findChild<QCheckBox *>(QString::fromLatin1(name))->click();
    }

    // The panel and the bar are children of host but also members. Declared after it, they are
    // destroyed first and leave its child list, so host does not delete them a second time.
    QWidget host;
    DueChequePanel panel{env, rights, &host};
    QWidget bar{&host};
    int pauses = 0;
    int pauseMs = 0;
};

} // namespace

TEST_F(DueChequePanelTest, DatesStartAtTodayOrThePeriodsLastDay)
{
    // The earlier of the two dates is expected. With today at 1404/01/02 and the period ending on
    // 1403/12/30, both edits get 1403/12/30.
    const struct
    {
        const char *today;
        const char *end;
        const char *expected;
    } cases[] = {
        {"1403/05/10", "1403/12/30", "1403/05/10"},
        {"1404/01/02", "1403/12/30", "1403/12/30"},
        {"1403/12/30", "1403/12/30", "1403/12/30"},
    };
    for (const auto &c : cases) {
        pro.DetailsApp.Tarikh_Main = QString::fromLatin1(c.today);
        pro.DetailsApp.Date4_EndThisYears = QString::fromLatin1(c.end);
        // Has to run again for each case, because the fixture's constructor already filled the
        // edits from its own dates.
        panel.PRO_Setting4ReportChek();
        EXPECT_EQ(panel.startEdit()->text(), QString::fromLatin1(c.expected)) << c.today;
        EXPECT_EQ(panel.endEdit()->text(), QString::fromLatin1(c.expected)) << c.today;
    }
}

TEST_F(DueChequePanelTest, ReceivedChequesOfTheRangeFillTheirList)
{
    registerProcedure(kChequeProcedure);
    caller.answers.insert(kChequeProcedure, cheques(2));
    // Only the end is moved, so the query must carry 1403/05/10 from the fixture and this date as
    // two separate parameters.
    panel.endEdit()->setText(QStringLiteral("1403/06/31"));

    tick("CheckBox_InpCheck");

    EXPECT_TRUE(panel.inputGrid()->isVisible());
    EXPECT_FALSE(panel.outputGrid()->isVisible());
    EXPECT_EQ(panel.inputGrid()->height(), 180);
    EXPECT_EQ(panel.inputGrid()->table()->RecordCount(), 2);
    EXPECT_EQ(caller.lastParams.value(QStringLiteral("IDInput")).toInt(), DueChequeQuery::ReceivedCheques);
    EXPECT_EQ(caller.lastParams.value(QStringLiteral("IdStatus")).toInt(), 1);
    EXPECT_EQ(caller.lastParams.value(QStringLiteral("WorkDate01")).toString(), QStringLiteral("1403/05/10"));
    EXPECT_EQ(caller.lastParams.value(QStringLiteral("WorkDate02")).toString(), QStringLiteral("1403/06/31"));
    // The rights stub logs the column name followed by the number of the right, here 4.
    EXPECT_TRUE(rights.asked.contains(QStringLiteral("StrChechInp 4")));
    EXPECT_EQ(bar.width(), 0);   // a list takes the report bar's place

    QStringList shown;
    for (const GridColumn &c : panel.inputGrid()->gridColumns())
        shown << c.FieldName;
    // The order of the columns matters as well as their names.
    EXPECT_EQ(shown, (QStringList{"WorkDate", "ChekNumber", "Lv01_AccDesc", "Mn_Name", "Fee"}));
}

TEST_F(DueChequePanelTest, PaidChequesUseTheirOwnKindRightAndColumns)
{
    registerProcedure(kChequeProcedure);
    caller.answers.insert(kChequeProcedure, cheques(1));
    tick("CheckBox_OutCheck");
    EXPECT_TRUE(panel.outputGrid()->isVisible());
    // Both lists call the same procedure, and this parameter tells it which kind of cheque is
    // wanted.
    EXPECT_EQ(caller.lastParams.value(QStringLiteral("IDInput")).toInt(), DueChequeQuery::PaidCheques);
    EXPECT_TRUE(rights.asked.contains(QStringLiteral("StrCheckOut 4")));
    QStringList shown;
    for (const GridColumn &c : panel.outputGrid()->gridColumns())
        shown << c.FieldName;
    EXPECT_EQ(shown, (QStringList{"WorkDate", "ChekNumber", "Mn_Name", "Lv01_Name", "Fee"}));
}

TEST_F(DueChequePanelTest, WithoutTheChequeProceduresTheListShowsEmpty)
{
    // Nothing has been registered here, so the panel must notice the missing name before it
    // reaches the caller. The error is logged without a box, and the list still opens with no
    // rows.
    tick("CheckBox_InpCheck");
    EXPECT_TRUE(panel.inputGrid()->isVisible());
    EXPECT_EQ(panel.inputGrid()->table()->RecordCount(), 0);
    EXPECT_TRUE(caller.calls.isEmpty());
    EXPECT_FALSE(errors.isEmpty());   // the missing procedure is logged, not hidden
    EXPECT_EQ(boxes, 0);
}

TEST_F(DueChequePanelTest, WithoutTheReportRightTheListStaysHidden)
{
    registerProcedure(kChequeProcedure);
    // The procedure is registered, so only the refused right can stop the call. Unlike the case of
    // a missing procedure, the list does not open at all.
    rights.refused << QStringLiteral("StrChechInp");
    tick("CheckBox_InpCheck");
    EXPECT_FALSE(panel.inputGrid()->isVisible());
    EXPECT_TRUE(caller.calls.isEmpty());
}

TEST_F(DueChequePanelTest, AFailedQueryIsReportedWithABoxAndShowsNoRows)
{
    // The name must be known to the registry, or the panel would stop before reaching the caller
    // that throws.
    registry.add(kChequeProcedure, {}, [](ProcedureContext &) { return DataSet(); });
    class FailingCaller : public ProcedureCaller
    {
    public:
        DataSet call(const QString &, const ProcParams &) override { throw std::runtime_error("down"); }
    } failing;
    HubEnvironment failingEnv{failing, registry, pro};
    // The fixture's reporter belongs to its own environment, so this second environment needs one
    // too. It writes to the same list and counter.
    failingEnv.setErrorReporter([this](const std::exception *, bool box, const QString &e, const QString &) {
        errors << e;
        boxes += box ? 1 : 0;
    });
    DueChequePanel failingPanel(failingEnv, rights);
    failingPanel.PRO_Setting4ReportChek();
    failingPanel.findChild<QCheckBox *>(QStringLiteral("CheckBox_InpCheck"))->click();
    EXPECT_EQ(boxes, 1);
    // This panel has no shown host, so the test looks at the row count and not at visibility.
    EXPECT_EQ(failingPanel.inputGrid()->table()->RecordCount(), 0);
}

TEST_F(DueChequePanelTest, AnInvalidDateStopsAfterItsMessage)
{
    registerProcedure(kChequeProcedure);
    // Month 13 does not exist. The message names the month as the wrong part, and neither the list
    // nor the query may follow it.
    panel.startEdit()->setText(QStringLiteral("1403/13/01"));
    tick("CheckBox_InpCheck");
    EXPECT_FALSE(panel.inputGrid()->isVisible());
    EXPECT_TRUE(caller.calls.isEmpty());
    ASSERT_EQ(pro.messages.size(), 1);
    EXPECT_EQ(pro.messages.first(), QStringLiteral("ماه   تاریخ وارده نادرست است"));
}

TEST_F(DueChequePanelTest, WithNeitherBoxTheListsHideAndTheReportBarSlidesIn)
{
    registerProcedure(kChequeProcedure);
    tick("CheckBox_InpCheck");
    tick("CheckBox_OutCheck");
    ASSERT_TRUE(panel.inputGrid()->isVisible());
    // Clearing the first box still leaves the second ticked; only after both are clear may the bar
    // open.
    tick("CheckBox_InpCheck");
    tick("CheckBox_OutCheck");

    EXPECT_FALSE(panel.inputGrid()->isVisible());
    EXPECT_FALSE(panel.outputGrid()->isVisible());
    // 45 pauses of 10 ms take the bar from 0 to 225, an average of 5 pixels a step.
    EXPECT_EQ(pauses, 45);
    EXPECT_EQ(pauseMs, 10);
    EXPECT_EQ(bar.width(), 225);
    // The bar is a child of host, so the panel's bottom is converted to host coordinates before
    // the two are compared.
    const QPoint panelBottom = panel.panel()->mapTo(&host, QPoint(0, panel.panel()->height()));
    EXPECT_EQ(bar.y(), panelBottom.y());

    // Already open: no second slide.
    panel.findChild<QPushButton *>(QStringLiteral("Bit_ShowCheck"))->click();
    EXPECT_EQ(pauses, 45);
}

TEST_F(DueChequePanelTest, EnterMovesFromTheFirstDateAndTheSecondShows)
{
    registerProcedure(kChequeProcedure);
    // setChecked() does not emit clicked, unlike tick(), so the Enter key in the second date is
    // what has to show the list.
    panel.findChild<QCheckBox *>(QStringLiteral("CheckBox_InpCheck"))->setChecked(true);
    QTest::keyClick(panel.endEdit(), Qt::Key_Return);
    EXPECT_TRUE(panel.inputGrid()->isVisible());
}
