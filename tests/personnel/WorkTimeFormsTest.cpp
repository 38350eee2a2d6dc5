#include "personnel/PersonnelFixture.h"

#include "personnel/PersonnelNumbers.h"
#include "personnel/TForm_AV_IOMonthStausWork.h"
#include "personnel/TForm_IOMinusPlusHours.h"
#include "platform/data/MemoryTable.h"

#include <QLineEdit>

namespace {

using namespace Qt::Literals::StringLiterals;

// How the fields' numbers are read back: not a number is 0, separators go,
// leave hours keep two decimals and show without trailing zeros.
TEST(PersonnelNumbersTest, FieldsReadAndShowTheirNumbers)
{
    const struct
    {
        QString text;
        qint64 whole;
        qint64 hundredths;
    } cases[] = {{u"9,876,543,210"_s, 9'876'543'210, 987'654'321'000},
                 {u"abc"_s, 0, 0},
                 {QString(), 0, 0},
                 {u"120"_s, 120, 12'000},
                 {u"7.25"_s, 0, 725},
                 {u"7.5"_s, 0, 750},
                 {u"99999999999999999999"_s, 0, 0}};
    for (const auto &c : cases) {
        EXPECT_EQ(PersonnelNumbers::wholeOrZero(c.text), c.whole) << c.text.toStdString();
        EXPECT_EQ(PersonnelNumbers::hundredthsOrZero(c.text), c.hundredths) << c.text.toStdString();
    }
    EXPECT_EQ(PersonnelNumbers::grouped(9'876'543'210), u"9,876,543,210"_s);
    EXPECT_EQ(PersonnelNumbers::hoursText(12'000), u"120"_s);
    EXPECT_EQ(PersonnelNumbers::hoursText(750), u"7.5"_s);
    EXPECT_EQ(PersonnelNumbers::hoursText(725), u"7.25"_s);
}

class WorkTimeFormsTest : public PersonnelFixture
{
protected:
    static QLineEdit *edit(QWidget *form, const char *name)
    {
        return form->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
};

// A year without rates shows zeros; the first save makes its row, the
// second changes it; the holiday absence is always 0 and 120 leave hours
// are kept as 120.00 and shown as 120.
TEST_P(WorkTimeFormsTest, TheFirstSaveMakesTheYearsRatesRow)
{
    TForm_IOMinusPlusHours form(services);
    form.show();
    ASSERT_EQ(form.rows().RecordCount(), 1);
    EXPECT_EQ(form.rows().value(u"ID"_s).toLongLong(), 0);
    form.Bit_EditClick();
    EXPECT_EQ(form.editedRow(), 0);
    EXPECT_EQ(edit(&form, "Ed_NormalHours")->text(), u"0"_s);
    edit(&form, "Ed_NormalHours")->setText(u"150,000"_s);
    edit(&form, "Ed_PlusHours")->setText(u"abc"_s);
    edit(&form, "Ed_LeaveWorkHours")->setText(u"120"_s);
    ASSERT_TRUE(form.Bit_SaveItemClick());
    const qint64 row = scalar(u"SELECT ID FROM IOMinusPlusHours WHERE YearsID = 1403"_s);
    EXPECT_GT(row, 0);
    EXPECT_EQ(scalar(u"SELECT NormalHours FROM IOMinusPlusHours"_s), 150'000);
    EXPECT_EQ(scalar(u"SELECT PlusHours FROM IOMinusPlusHours"_s), 0);
    EXPECT_EQ(scalar(u"SELECT AbsenceHoursHoliDay FROM IOMinusPlusHours"_s), 0);
    EXPECT_EQ(scalar(u"SELECT CAST(LeaveWorkHours * 100 AS INTEGER) FROM IOMinusPlusHours"_s), 12'000);
    form.Bit_EditClick();
    EXPECT_EQ(form.editedRow(), row);
    EXPECT_EQ(edit(&form, "Ed_NormalHours")->text(), u"150,000"_s);
    EXPECT_EQ(edit(&form, "Ed_LeaveWorkHours")->text(), u"120"_s);
    edit(&form, "Ed_MissionHours")->setText(u"90,000"_s);
    ASSERT_TRUE(form.Bit_SaveItemClick());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM IOMinusPlusHours"_s), 1);
    EXPECT_EQ(scalar(u"SELECT MissionHours FROM IOMinusPlusHours"_s), 90'000);
}

// The month status shows the twelve rows as the database counts them.
TEST_P(WorkTimeFormsTest, TheMonthStatusShowsTwelveMonths)
{
    TForm_AV_IOMonthStausWork form(services);
    form.show();
    ASSERT_EQ(form.rows().RecordCount(), 12);
    form.rows().Last();
    EXPECT_EQ(form.rows().value(u"MonthNamed"_s).toString(), u"اسفند"_s);
    EXPECT_EQ(form.rows().value(u"AllDay"_s).toInt(), 30);
}

VARDA_ON_BOTH_ENGINES(WorkTimeFormsTest);

} // namespace
