/*
 * Drives the report form through its named controls and its keys, and checks the grouped lines,
 * footers, print calls and exported workbook it gives for five known cheques. SetUp stores the
 * cheques, builds the form on the fixture's hub and records, and puts a recorder in place of
 * printing, so tests read prints. A test shows the form, sets filters, loads with a button or F5,
 * and compares lines() with totals counted by hand.
 */
#include "treasury/ChequeFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/XlsxReadBack.h"
#include "treasury/cheques/TForm_ReportGroupInpCheck01.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// The report of received cheques by status over the fixture's company:
// Ali's two commercial cheques (one collected) and a non-commercial one,
// Reza's commercial cheque, and one of Reza's cheques carried in from the
// period before.
class ReceivedChequesByStatusTest : public ChequeFormFixture
{
protected:
    void SetUp() override
    {
        ChequeFormFixture::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        TAppDetail &details = env().details();
        details.Date4_EndThisYears = u"1403/12/30"_s;
        details.NameComany = u"شرکت آزمون"_s;
        cheque(receive(payerA, u"A1"_s, 100), u"1403/01/10"_s, u"1403/02/01"_s, 1);
        cheque(receive(payerA, u"A2"_s, 300), u"1403/01/20"_s, u"1403/03/01"_s, 4);
        cheque(receive(payerA, u"A3"_s, 50, 2), u"1403/02/05"_s, u"1403/02/15"_s, 1);
        cheque(receive(payerB, u"B1"_s, 700), u"1403/01/15"_s, u"1403/04/01"_s, 1);
        // Both of B2's dates fall inside 1403, so no date range used with the received-date filter
        // drops it. Only its period, 2 instead of kYears, sets it apart.
        cheque(receive(payerB, u"B2"_s, 999), u"1403/01/02"_s, u"1403/01/05"_s, 1, 2);
        report = std::make_unique<TForm_ReportGroupInpCheck01>(*hub, *records, nullptr);
        report->setPrompts(ctx->prompts);
        // Each print becomes "line count|title|range|design". The last part is empty for an
        // ordinary print, so that entry ends in a bare "|".
        report->setPrint([this](const MemoryTable &lines, const QString &title, const QString &range, bool design) {
            prints << QStringList{QString::number(lines.RecordCount()), title, range, design ? u"design"_s : QString()}
                          .join(u'|');
        });
    }

    void TearDown() override
    {
        // The form was built on the fixture's hub and records, so it is destroyed before the base
        // teardown runs.
        report.reset();
        ChequeFormFixture::TearDown();
    }

    // Gives a received cheque its dates, status and period. The due date and status go to the
    // cheque's row, the received date and period to its header, so the latter two hold for every
    // cheque under the same header.
    void cheque(qint64 id, const QString &received, const QString &due, int status, int years = kYears)
    {
        db().exec(u"UPDATE RowChekLv01 SET WorkDate = :w, Id_Status = :s WHERE ID = :id"_s,
                  {{u"w"_s, due}, {u"s"_s, status}, {u"id"_s, id}});
        db().exec(u"UPDATE MainChek SET DocDate = :d, YearsID = :y WHERE id = (SELECT Id_Main FROM RowChekLv01 "
                  "WHERE ID = :id)"_s,
                  {{u"d"_s, received}, {u"y"_s, years}, {u"id"_s, id}});
    }

    // Finds a control by object name and type. The result is null unless both match, and callers
    // use it unchecked, so T must be the control's class or a base of it.
    template <typename T>
    T *control(const char *name)
    {
        return report->findChild<T *>(QString::fromLatin1(name));
    }

    // Shows the form, then types the whole year into both date ranges, so that the tests using it
    // do not depend on today's date or the report days.
    void open()
    {
        report->show();
        control<QLineEdit>("MaskDate_Inp01")->setText(u"1403/01/01"_s);
        control<QLineEdit>("MaskDate_Inp02")->setText(u"1403/12/30"_s);
        control<QLineEdit>("MaskDate_Work01")->setText(u"1403/01/01"_s);
        control<QLineEdit>("MaskDate_Work02")->setText(u"1403/12/30"_s);
    }

    void press(int key)
    {
        QTest::keyClick(report.get(), Qt::Key(key));
    }

    // "name|type|count|sum" per line.
    QStringList lines()
    {
        // Walks the form's own table, not a copy, and leaves its cursor at the end. A table that
        // is not active yet gives an empty list, the same as a loaded one without rows.
        MemoryTable &rows = report->lines();
        QStringList out;
        if (!rows.Active())
            return out;
        for (rows.First(); !rows.Eof(); rows.Next())
            out << QStringList{rows.value(u"NameAcc"_s).toString(), rows.value(u"CommericalType_Str"_s).toString(),
                               rows.value(u"RecCount"_s).toString(), rows.value(u"SumFee"_s).toString()}
                       .join(u'|');
        return out;
    }

    DBGridEh *grid() { return control<DBGridEh>("DBGrid_View"); }

    std::unique_ptr<TForm_ReportGroupInpCheck01> report;
    QStringList prints;
};

// The form opens with its filters set and an empty grid; F5 fills it.
TEST_P(ReceivedChequesByStatusTest, OpensEmptyWithItsFiltersAndF5FillsIt)
{
    report->show();
    EXPECT_TRUE(control<QRadioButton>("Radio_ViewAll")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("Radio_AllAcc")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("Radio_DateInp")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("RzRadio_AllCommerical")->isChecked());
    // No voucher yet: the range runs from the period's start to today.
    EXPECT_EQ(control<QLineEdit>("MaskDate_Inp01")->text(), u"1403/01/01"_s);
    EXPECT_EQ(control<QLineEdit>("MaskDate_Inp02")->text(), u"1403/05/20"_s);
    EXPECT_EQ(control<QLineEdit>("MaskDate_Work02")->text(), u"1403/05/20"_s);
    EXPECT_TRUE(lines().isEmpty());
    press(Qt::Key_F5);
    // Ali's commercial line is 100 + 300 = 400 over two cheques. Reza's stays at 700: B2's 999 was
    // received within the range but belongs to the other period.
    EXPECT_EQ(lines(), (QStringList{u"رضا|تجاری|1|700"_s, u"علی|تجاری|2|400"_s, u"علی|غیرتجاری|1|50"_s}));
}

TEST_P(ReceivedChequesByStatusTest, TheReportDaysCountBackFromTheLatestVoucherDate)
{
    // The pair is days back to the start and days back to the end. Counted from 1403/05/20, 10
    // gives 05/10 and 2 gives 05/18, for the received and the due range alike.
    report->setReportDays([] { return std::make_pair(qint16(10), qint16(2)); });
    report->show();
    EXPECT_EQ(control<QLineEdit>("MaskDate_Inp01")->text(), u"1403/05/10"_s);
    EXPECT_EQ(control<QLineEdit>("MaskDate_Work01")->text(), u"1403/05/10"_s);
    EXPECT_EQ(control<QLineEdit>("MaskDate_Inp02")->text(), u"1403/05/18"_s);
}

// Status, date kind, type and period against hand-counted lines; a status
// button and a date-kind button show at once.
TEST_P(ReceivedChequesByStatusTest, LinesFollowTheFilters)
{
    env().details().YearsID_LastActive = kYears + 1;
    open();
    // Not the last active period: the box shows, ticked, and keeps the
    // period's own cheques.
    auto *inPeriod = control<QCheckBox>("RzCheck_StatusInDateReport");
    EXPECT_FALSE(inPeriod->isHidden());
    EXPECT_TRUE(inPeriod->isChecked());

    // Status 1 drops A2, which has status 4, so Ali's commercial line falls from 400 to 100. No F5
    // is pressed: the click alone has to load the lines.
    control<QRadioButton>("Radio_ViewAvailable")->click();
    EXPECT_EQ(lines(), (QStringList{u"رضا|تجاری|1|700"_s, u"علی|تجاری|1|100"_s, u"علی|غیرتجاری|1|50"_s}));
    // Without the period limit B2 joins Reza's line: 700 + 999 = 1699 over two cheques.
    inPeriod->setChecked(false);
    press(Qt::Key_F5);
    EXPECT_EQ(lines(), (QStringList{u"رضا|تجاری|2|1699"_s, u"علی|تجاری|1|100"_s, u"علی|غیرتجاری|1|50"_s}));

    control<QRadioButton>("Radio_ViewCash")->click();
    EXPECT_EQ(lines(), QStringList{u"علی|تجاری|1|300"_s});

    control<QRadioButton>("Radio_ViewAll")->click();
    // A1 is due on the first day of this range and A2 on the last, so the expected 400 shows that
    // both ends are included. B1, due 04/01, and B2, due 01/05, fall outside.
    control<QLineEdit>("MaskDate_Work01")->setText(u"1403/02/01"_s);
    control<QLineEdit>("MaskDate_Work02")->setText(u"1403/03/01"_s);
    control<QRadioButton>("Radio_DateWork")->click();
    EXPECT_EQ(lines(), (QStringList{u"علی|تجاری|2|400"_s, u"علی|غیرتجاری|1|50"_s}));

    // The due-date filter stays on, so this narrows the previous result to A3 alone.
    control<QRadioButton>("RzRadio_NonCommerical")->click();
    press(Qt::Key_F5);
    EXPECT_EQ(lines(), QStringList{u"علی|غیرتجاری|1|50"_s});
}

TEST_P(ReceivedChequesByStatusTest, ThePeriodBoxIsHiddenInTheLastActivePeriod)
{
    env().details().YearsID_LastActive = kYears;
    open();
    EXPECT_TRUE(control<QCheckBox>("RzCheck_StatusInDateReport")->isHidden());
    EXPECT_FALSE(control<QCheckBox>("RzCheck_StatusInDateReport")->isChecked());
    // The hidden box is unticked and so limits nothing: B2 is counted with B1, giving 1699.
    control<QRadioButton>("Radio_ViewAvailable")->click();
    EXPECT_EQ(lines().first(), u"رضا|تجاری|2|1699"_s);
}

TEST_P(ReceivedChequesByStatusTest, OnePayerOrAMessageWhenNoneIsChosen)
{
    open();
    // Choosing the single-payer filter without a payer must stop F5 with one message and leave the
    // report unloaded.
    control<QRadioButton>("Radio_SelAcc")->click();
    press(Qt::Key_F5);
    EXPECT_EQ(messages, QStringList{u"خطا|حساب را مشخص نمایید"_s});
    EXPECT_TRUE(lines().isEmpty());

    report->usePayer(quint32(payerA));
    EXPECT_EQ(control<QLineEdit>("Ed_Name")->text(), u"علی"_s);
    press(Qt::Key_F5);
    EXPECT_EQ(lines(), (QStringList{u"علی|تجاری|2|400"_s, u"علی|غیرتجاری|1|50"_s}));

    // Going back to all payers clears the chosen name and resets the amount label. The message
    // count is still 1, so neither the payer's load nor this click raised another.
    control<QRadioButton>("Radio_AllAcc")->click();
    EXPECT_TRUE(control<QLineEdit>("Ed_Name")->text().isEmpty());
    EXPECT_EQ(control<QLabel>("Label_ViewAccFee")->text(), u"0"_s);
    EXPECT_EQ(messages.size(), 1);
}

// Ticked lines are totalled in the second footer row of the amount column;
// a click on the tick column's title clears the ticks and the total.
TEST_P(ReceivedChequesByStatusTest, TickedLinesAreTotalled)
{
    open();
    press(Qt::Key_F5);
    DataGridModel *model = grid()->dataModel();
    const int amount = grid()->columnOf(u"SumFee"_s);
    // The footers add up all lines: 700 + 400 + 50 = 1,150 and 1 + 2 + 1 = 4 cheques. Ticking the
    // first two lines gives 700 + 400 = 1,100, and the count column gets no ticked total.
    EXPECT_EQ(grid()->footerText(u"SumFee"_s), u"1,150"_s);
    EXPECT_EQ(grid()->footerText(u"RecCount"_s), u"4"_s);
    model->setTicked(0, true);
    model->setTicked(1, true);
    EXPECT_EQ(model->tickedFooterText(amount), u"1,100"_s);
    EXPECT_TRUE(model->tickedFooterText(grid()->columnOf(u"RecCount"_s)).isEmpty());
    // The header's signal is emitted directly, so no mouse position is needed. The tick column is
    // the one bound to IdAcc.
    emit grid()->horizontalHeader()->sectionClicked(grid()->columnOf(u"IdAcc"_s));
    EXPECT_EQ(model->tickedCount(), 0);
    EXPECT_TRUE(model->tickedFooterText(amount).isEmpty());
}

// The print gets the status's title and the range; nothing prints while the
// report is empty.
TEST_P(ReceivedChequesByStatusTest, PrintsWithTheTitleOfTheStatusAndTheRange)
{
    open();
    press(Qt::Key_F11);
    EXPECT_TRUE(prints.isEmpty());
    control<QRadioButton>("Radio_ViewAvailable")->click();
    press(Qt::Key_F11);
    control<QRadioButton>("Radio_DateWork")->click();
    control<QPushButton>("Bit_DesignPrint")->click();
    // The 3 counts grouped lines: Reza's, and Ali's commercial and non-commercial ones. Switching
    // the date kind changes the range's wording from received to due date, and only the design
    // button sets the last part.
    EXPECT_EQ(prints, (QStringList{u"3|گزارش چک های دریافتی نزد صندوق|تاریخ دریافت از  :  1403/01/01  تا  1403/12/30|"_s,
                                   u"3|گزارش چک های دریافتی نزد صندوق|تاریخ سر رسید از  :  1403/01/01  تا  1403/12/30|design"_s}));
}

// The export names its sheet after the status and writes the status and
// the range as its two title lines, read back with openpyxl.
TEST_P(ReceivedChequesByStatusTest, ExportNamesItsSheetAndTitleLines)
{
    open();
    control<QRadioButton>("Radio_ViewAvailable")->click();
    QTemporaryDir folder;
    const QString target = folder.filePath(u"cheques.xlsx"_s);
    // The chooser answers with a fixed path, so no file dialog waits for input. The path lies in a
    // temporary folder that is deleted when the test ends, so the workbook is read back before
    // then.
    report->setExportChooser([&target](const QString &, const QString &, const QString &) { return target; });
    report->setExportNotice([](const QString &) {});
    ASSERT_EQ(report->N_ExportEhGrid2ExcelClick(), target);
    const XlsxReadBack read = XlsxReadBack::of(target);
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    // A sheet's name holds at most 31 characters.
    EXPECT_EQ(read.sheets.value(0), u"ReportGroupCheck_Inp_ViewAvailable"_s.left(31));
    // The checks ask whether a value occurs among those read back, not in which cell it stands.
    const QJsonArray &values = read.values;
    EXPECT_TRUE(values.contains(QJsonValue(u"نمايش همه چک هاي دريافتي با وضعيت -نزد صندوق"_s)));
    EXPECT_TRUE(values.contains(QJsonValue(u"تاریخ دریافت: 1403/01/01 تا 1403/12/30"_s)));
    EXPECT_TRUE(values.contains(QJsonValue(u"رضا"_s)));
    // Each column is written from its own field: the amounts as numbers.
    EXPECT_TRUE(values.contains(QJsonValue(700)));
}

VARDA_ON_BOTH_ENGINES(ReceivedChequesByStatusTest);

} // namespace
