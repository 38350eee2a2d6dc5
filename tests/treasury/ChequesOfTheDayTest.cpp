/*
 * Opens the form that lists the cheques due in a date range and checks its range, its two lists
 * and their rights. Cheques are made by the fixture and moved to a date and status by due();
 * open() then builds a new form, which fills the range and both lists by itself. The cheques and
 * the current day must therefore be in place before open(), and a later change of range is applied
 * with the show button.
 */
#include "treasury/ChequeFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "treasury/cheques/TForm_ReportChekOnDay.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace Qt::Literals::StringLiterals;

// The cheques of the day over the fixture's company, with the user's rights
// read from one rights text.
class ChequesOfTheDayTest : public ChequeFormFixture
{
protected:
    void SetUp() override
    {
        ChequeFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The range is cut at this date, so it must be set before a test opens the form.
        env().details().Date4_EndThisYears = u"1403/12/30"_s;
    }

    void TearDown() override
    {
        // The form was made over the fixture's environment and records, so it goes before the base
        // releases them.
        day.reset();
        ChequeFormFixture::TearDown();
    }

    void open(RightsSource &rights)
    {
        day = std::make_unique<TForm_ReportChekOnDay>(env(), *records, rights);
        day->show();
    }

    template <typename T>
    T *control(const char *name)
    {
        return day->findChild<T *>(QString::fromLatin1(name));
    }

    // A cheque moved to a due date and a status.
    void due(qint64 cheque, const QString &date, int status = 1)
    {
        db().exec(u"UPDATE RowChekLv01 SET WorkDate = :d, Id_Status = :s WHERE ID = :id"_s,
                  {{u"d"_s, date}, {u"s"_s, status}, {u"id"_s, cheque}});
    }

    static QStringList numbers(MemoryTable &rows)
    {
        QStringList out;
        // A table that isn't open counts as no cheques and isn't walked.
        if (!rows.Active())
            return out;
        for (rows.First(); !rows.Eof(); rows.Next())
            out << rows.value(u"ChekNumber"_s).toString();
        return out;
    }

    std::unique_ptr<TForm_ReportChekOnDay> day;
};

TEST_P(ChequesOfTheDayTest, TheRangeIsTodayOrThePeriodsLastDayOnceItIsPast)
{
    // 1404/01/05 lies past the period's end, so both ends of the range show 1403/12/30; on the
    // last day itself the range is still that day.
    const struct
    {
        QString today;
        QString expected;
    } cases[] = {{u"1403/05/20"_s, u"1403/05/20"_s},
                 {u"1403/12/30"_s, u"1403/12/30"_s},
                 {u"1404/01/05"_s, u"1403/12/30"_s}};
    for (const auto &c : cases) {
        env().details().Tarikh_Main = c.today;
        open(textRights);
        EXPECT_EQ(control<QLineEdit>("Mask_CheckStart")->text(), c.expected) << c.today.toStdString();
        EXPECT_EQ(control<QLineEdit>("Mask_CheckEnd")->text(), c.expected) << c.today.toStdString();
        day->close();
    }
}

// Only cheques in status 1 whose due date lies in the range are listed:
// received ones still with the cash box, paid ones not yet passed.
TEST_P(ChequesOfTheDayTest, ListsOpenChequesDueInTheRange)
{
    // R1 and P1 alone meet both conditions: R2, R4 and P2 fail on status, and R3 falls due a day
    // late.
    due(receive(payerA, u"R1"_s, 1000), u"1403/05/20"_s);
    due(receive(payerB, u"R2"_s, 2000), u"1403/05/20"_s, 2);
    due(receive(payerB, u"R3"_s, 3000), u"1403/05/21"_s);
    due(receive(payerA, u"R4"_s, 4000), u"1403/05/20"_s, 4);
    due(pay(bank, third, u"P1"_s, 5000), u"1403/05/20"_s);
    due(pay(bank, third, u"P2"_s, 6000), u"1403/05/20"_s, 4);
    open(textRights);
    EXPECT_EQ(numbers(day->receivedRows()), QStringList{u"R1"_s});
    EXPECT_EQ(numbers(day->paidRows()), QStringList{u"P1"_s});
    EXPECT_EQ(day->focusWidget(), control<QLineEdit>("Mask_CheckStart"));

    // The button refills the lists for the wider range. R3 now falls in, R2 stays out by its
    // status, and the footer adds 1000 and 3000.
    control<QLineEdit>("Mask_CheckEnd")->setText(u"1403/05/21"_s);
    control<QPushButton>("Bit_ShowCheck")->click();
    EXPECT_EQ(numbers(day->receivedRows()), (QStringList{u"R1"_s, u"R3"_s}));
    auto *received = control<DBGridEh>("DBGridEh_Inp");
    EXPECT_EQ(received->footerText(u"Fee"_s), u"4,000"_s);
    EXPECT_TRUE(received->isVisible());
    EXPECT_TRUE(control<DBGridEh>("DBGridEh_Out")->isVisible());
}

// A user with the report right on one side sees that side's list filled and
// the other empty.
TEST_P(ChequesOfTheDayTest, EachListFollowsItsReportRight)
{
    // Both cheques meet the date and status conditions, so an empty list comes from the missing
    // right.
    due(receive(payerA, u"R1"_s, 1000), u"1403/05/20"_s);
    due(pay(bank, third, u"P1"_s, 5000), u"1403/05/20"_s);
    const struct
    {
        QString column;
        QStringList received;
        QStringList paid;
    } cases[] = {{u"StrChechInp"_s, {u"R1"_s}, {}}, {u"StrCheckOut"_s, {}, {u"P1"_s}}};
    for (const auto &c : cases) {
        TextRights only(c.column);
        open(only);
        EXPECT_EQ(numbers(day->receivedRows()), c.received) << c.column.toStdString();
        EXPECT_EQ(numbers(day->paidRows()), c.paid) << c.column.toStdString();
        day->close();
        // The rights object lives for one pass and the form was made over it by reference, so the
        // form must go first.
        day.reset();
    }
}

VARDA_ON_BOTH_ENGINES(ChequesOfTheDayTest);

} // namespace
