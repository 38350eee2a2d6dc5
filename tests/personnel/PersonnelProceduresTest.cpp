#include "personnel/PersonnelFixture.h"

#include "platform/data/DbError.h"

namespace {

using namespace Qt::Literals::StringLiterals;

class PersonnelProceduresTest : public PersonnelFixture
{
protected:
    DataSet call(const QString &name, const ProcParams &params) { return env().connection().call(name, params); }

    void saveYearItem(qint64 id, int year, const QString &caption, qint64 fee, int kind)
    {
        call(u"AA_CreateEdit_IOMinusPlusSalary"_s,
             {{u"@ID_In"_s, id}, {u"@IDYears_In"_s, year}, {u"@WorkCaption_In"_s, caption}, {u"@Fee_In"_s, fee},
              {u"@PlusOrMinus_In"_s, kind}, {u"@TaxEffected_In"_s, 1}, {u"@InsuranceEffected_In"_s, 2},
              {u"@MonthDayEffected_In"_s, 1}});
    }

    QStringList captions(const DataSet &rows)
    {
        QStringList out;
        for (const QVariantList &row : rows.allRows())
            out << row.at(rows.fieldIndex(u"WorkCaption"_s)).toString();
        return out;
    }

    DataSet yearItems(int year, int kind)
    {
        return call(u"AcAv_IOMinusPlusSalary"_s, {{u"@IDYears_In"_s, year}, {u"@PlusOrMinus_In"_s, kind}, {u"@WorkID"_s, 0}});
    }

    DataSet personItems(qint64 acc, int year, int kind)
    {
        return call(u"AcAv_IOMinusPlusSalary4Person"_s,
                    {{u"@IDAcc_In"_s, acc}, {u"@IDYears_In"_s, year}, {u"@PlusOrMinus_In"_s, kind}, {u"@WorkID"_s, 0}});
    }

    DataSet months(int year) { return call(u"AV_IOMonthStausWork"_s, {{u"@YearsID_In"_s, year}}); }
};

// A year lists its own items of its own kind; the removal call (year 1, no
// title) takes an item out of every list, the employees' copies too.
TEST_P(PersonnelProceduresTest, YearItemsListByYearAndKindAndTheRemovalCallDeletes)
{
    saveYearItem(0, kYear, u"پایه"_s, 9'999'999'999, 1);
    saveYearItem(0, kYear, u"بیمه سهم کارگر"_s, 500'000, 2);
    saveYearItem(0, kYear - 1, u"پایه قدیم"_s, 100, 1);
    const DataSet additions = yearItems(kYear, 1);
    ASSERT_EQ(captions(additions), QStringList{u"پایه"_s});
    EXPECT_EQ(additions.allRows().first().at(additions.fieldIndex(u"Fee"_s)).toLongLong(), 9'999'999'999);
    EXPECT_EQ(additions.allRows().first().at(additions.fieldIndex(u"TaxEffectedStr"_s)).toString(), u"بله"_s);
    EXPECT_EQ(captions(yearItems(kYear, 2)), QStringList{u"بیمه سهم کارگر"_s});

    const qint64 ali = employee(u"علی"_s, 501);
    ASSERT_EQ(captions(personItems(ali, kYear, 1)), QStringList{u"پایه"_s});
    const qint64 id = additions.allRows().first().at(0).toLongLong();
    call(u"AA_CreateEdit_IOMinusPlusSalary"_s,
         {{u"@ID_In"_s, id}, {u"@IDYears_In"_s, 1}, {u"@WorkCaption_In"_s, QString()}, {u"@Fee_In"_s, 0},
          {u"@PlusOrMinus_In"_s, 1}, {u"@TaxEffected_In"_s, 1}, {u"@InsuranceEffected_In"_s, 1},
          {u"@MonthDayEffected_In"_s, 1}});
    EXPECT_TRUE(yearItems(kYear, 1).IsEmpty());
    EXPECT_TRUE(yearItems(1, 1).IsEmpty());
    EXPECT_TRUE(personItems(ali, kYear, 1).IsEmpty());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM IOMinusPlusSalary"_s), 2);
}

// An employee gets his copy of the year's items when first listed; a change
// of his copy names the row only and leaves his account, year and kind.
TEST_P(PersonnelProceduresTest, EachEmployeeGetsHisOwnCopyOfTheYearsItems)
{
    saveYearItem(0, kYear, u"پایه"_s, 1000, 1);
    const qint64 ali = employee(u"علی"_s, 501);
    const qint64 sara = employee(u"سارا"_s, 502);
    EXPECT_TRUE(personItems(account(u"نه کارمند"_s, 503), kYear, 1).IsEmpty());
    const DataSet aliItems = personItems(ali, kYear, 1);
    ASSERT_EQ(aliItems.RecordCount(), 1);
    const qint64 row = aliItems.allRows().first().at(0).toLongLong();
    call(u"AA_CreateEdit_IOMinusPlusSalary4Person"_s,
         {{u"@ID_In"_s, row}, {u"@IdAcc_In"_s, 0}, {u"@IdMain_In"_s, 0}, {u"@IDYears_In"_s, kYear},
          {u"@WorkCaption_In"_s, u"پایه علی"_s}, {u"@Fee_In"_s, 2000}, {u"@PlusOrMinus_In"_s, 1},
          {u"@TaxEffected_In"_s, 2}, {u"@InsuranceEffected_In"_s, 2}, {u"@MonthDayEffected_In"_s, 2}});
    EXPECT_EQ(captions(personItems(ali, kYear, 1)), QStringList{u"پایه علی"_s});
    EXPECT_EQ(captions(personItems(sara, kYear, 1)), QStringList{u"پایه"_s});
    EXPECT_EQ(scalar(u"SELECT IdAcc FROM IOMinusPlusSalary4Person WHERE ID = :r"_s, {{u"r"_s, row}}), ali);
    EXPECT_EQ(scalar(u"SELECT IDYears FROM IOMinusPlusSalary4Person WHERE ID = :r"_s, {{u"r"_s, row}}), kYear);
    // A second listing copies nothing again.
    personItems(ali, kYear, 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM IOMinusPlusSalary4Person"_s), 2);
}

// Bad saves change nothing: a blank title, a kind of neither, a negative amount.
TEST_P(PersonnelProceduresTest, RefusedItemSavesChangeNothing)
{
    EXPECT_THROW(saveYearItem(0, kYear, u"   "_s, 10, 1), DbError);
    EXPECT_THROW(saveYearItem(0, kYear, u"x"_s, 10, 3), DbError);
    EXPECT_THROW(saveYearItem(0, kYear, u"x"_s, -1, 1), DbError);
    EXPECT_THROW(saveYearItem(77, kYear, u"x"_s, 1, 1), DbError);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM IOMinusPlusSalary"_s), 0);
}

// A year without rates answers zeros under id 0; the first save makes the
// row, a later one changes it; leave hours keep two decimals.
TEST_P(PersonnelProceduresTest, RatesRowIsMadeOnceAYear)
{
    const DataSet none = call(u"AV_IOMinusPlusHours"_s, {{u"@YearsID_In"_s, kYear}});
    ASSERT_EQ(none.RecordCount(), 1);
    EXPECT_EQ(none.allRows().first().at(0).toLongLong(), 0);
    const auto save = [&](qint64 id, qint64 normal, double leave) {
        call(u"AA_CreateEdit_IOMinusPlusHours"_s,
             {{u"@ID_In"_s, id}, {u"@YearsID_In"_s, kYear}, {u"@NormalHours_In"_s, normal}, {u"@PlusHours_In"_s, 2},
              {u"@MinusHours"_s, 3}, {u"@MissionHours"_s, 4}, {u"@PlusHoursHoliDay"_s, 5},
              {u"@AbsenceHoursHoliDay"_s, 0}, {u"@LeaveWorkHours"_s, leave}});
    };
    save(0, 999'999'999, 120);
    save(0, 10, 7.25);   // a second first save from elsewhere changes the same row
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM IOMinusPlusHours"_s), 1);
    EXPECT_EQ(scalar(u"SELECT NormalHours FROM IOMinusPlusHours"_s), 10);
    EXPECT_EQ(scalar(u"SELECT CAST(LeaveWorkHours * 100 AS INTEGER) FROM IOMinusPlusHours"_s), 725);
    EXPECT_THROW(save(0, 1'000'000'000, 1), DbError);
    EXPECT_THROW(save(0, 1, 10000), DbError);
    EXPECT_EQ(scalar(u"SELECT NormalHours FROM IOMinusPlusHours"_s), 10);
}

// Twelve months by the solar calendar: 1403 is a leap year (Esfand of 30
// days), 1404 a common one; Fridays and the holidays on other days are
// counted apart and the hours follow the company's daily hours.
TEST_P(PersonnelProceduresTest, MonthStatusCountsDaysFridaysAndHolidays)
{
    // 1403/01/01 fell on a Wednesday, 1403/01/03 on a Friday.
    for (const QString &day : {u"1403/01/01"_s, u"1403/01/02"_s, u"1403/01/03"_s, u"1404/01/12"_s})
        db().exec(u"INSERT INTO IOHoliday (HoliDate) VALUES (:d)"_s, {{u"d"_s, day}});
    db().exec(u"UPDATE IOWorkSetting SET DailyWorkHours = 7"_s);
    const struct
    {
        int year;
        int esfandDays;
    } years[] = {{1403, 30}, {1404, 29}};
    for (const auto &y : years) {
        const DataSet rows = months(y.year);
        ASSERT_EQ(rows.RecordCount(), 12) << y.year;
        const QVariantList esfand = rows.allRows().at(11);
        EXPECT_EQ(esfand.at(rows.fieldIndex(u"MonthNamed"_s)).toString(), u"اسفند"_s);
        EXPECT_EQ(esfand.at(rows.fieldIndex(u"AllDay"_s)).toInt(), y.esfandDays) << y.year;
        int days = 0;
        for (const QVariantList &row : rows.allRows()) {
            const int all = row.at(rows.fieldIndex(u"AllDay"_s)).toInt();
            const int work = row.at(rows.fieldIndex(u"WorkDay"_s)).toInt();
            EXPECT_EQ(work, all - row.at(rows.fieldIndex(u"HoliDay"_s)).toInt() - row.at(rows.fieldIndex(u"LaveDay"_s)).toInt());
            EXPECT_EQ(row.at(rows.fieldIndex(u"AllHourMonth"_s)).toInt(), work * 7);
            days += all;
        }
        EXPECT_EQ(days, y.esfandDays == 30 ? 366 : 365);
    }
    const QVariantList farvardin = months(1403).allRows().first();
    EXPECT_EQ(farvardin.at(3).toInt(), 5);   // Fridays: the 3rd, 10th, 17th, 24th and 31st
    EXPECT_EQ(farvardin.at(4).toInt(), 2);   // the Friday holiday is not counted twice
    EXPECT_THROW(months(0), DbError);
}

// The device writer keeps what the form sends and refuses what no device
// could use; the list gives the display texts.
TEST_P(PersonnelProceduresTest, DevicesAreWrittenAndListed)
{
    const auto write = [&](qint64 id, const QString &name, int connect, const QString &time) {
        return call(u"AA_CreateEdit_IODeviceSetting"_s,
                    {{u"@ID_In"_s, id}, {u"@DevID"_s, 1}, {u"@DevNAME"_s, name}, {u"@DevPass"_s, u"sealed:1"_s},
                     {u"@ConnectType"_s, connect}, {u"@IPV4"_s, u"192.168.001.201"_s}, {u"@IpPort"_s, 4370},
                     {u"@SrPortName"_s, u"ttyS0"_s}, {u"@SrPortBaudrate"_s, 115200}, {u"@IOType"_s, 3},
                     {u"@AutoGetData"_s, time}, {u"@CleanDevAfter"_s, 1}, {u"@OnLineEvacuation"_s, 0}})
            .Expr1();
    };
    const qint64 gate = write(0, u"در اصلی"_s, 1, u"00:00"_s);
    write(0, u"باسکول"_s, 2, u"23:30"_s);
    EXPECT_THROW(write(0, u"بد"_s, 3, u"00:00"_s), DbError);
    EXPECT_THROW(write(0, u"بد"_s, 1, u"24:00"_s), DbError);
    EXPECT_THROW(write(0, u"  "_s, 1, u"00:00"_s), DbError);
    const DataSet list = call(u"AcAv_IODeviceSetting"_s, {{u"@ID_In"_s, 0}, {u"@IDWork"_s, 856917}});
    ASSERT_EQ(list.RecordCount(), 2);
    EXPECT_EQ(list.allRows().at(0).at(list.fieldIndex(u"IOType2Str"_s)).toString(), u"خروج"_s);
    EXPECT_EQ(list.allRows().at(1).at(list.fieldIndex(u"ConnectType2Str"_s)).toString(), u"درگاه سریال"_s);
    EXPECT_EQ(call(u"AcAv_IODeviceSetting"_s, {{u"@ID_In"_s, gate}, {u"@IDWork"_s, 0}}).RecordCount(), 1);
    EXPECT_TRUE(call(u"AcAv_IODeviceSetting"_s, {{u"@ID_In"_s, 0}, {u"@IDWork"_s, 0}}).IsEmpty());
}

VARDA_ON_BOTH_ENGINES(PersonnelProceduresTest);

} // namespace
