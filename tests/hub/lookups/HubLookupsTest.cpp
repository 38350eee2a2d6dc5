/*
 * Checks the hub's lookups: the next free barcode, the first and last document dates, day and
 * final numbers, city columns, and the filling of combo boxes. NextBarcode::after is tested on
 * plain lists. The other tests share a fixture that fixes the current year and two fallback dates,
 * add rows with SQL, and ask through a new HubLookups for each question, so an answer has to come
 * from the database and the settings rather than from an earlier call.
 */
#include "hub/HubDatabaseTest.h"

#include "database/procedures/lookups/NextBarcode.h"
#include "shared/TDetails4Sql.h"
#include "hub/lookups/HubLookups.h"
#include "support/QtPrinters.h"

#include <QComboBox>

namespace {

TEST(NextBarcode, OneAboveTheLargestOfThatLength)
{
    // For length 7 and prefix 7, the eight-digit code, the one with letters and the one starting
    // with 8 drop out, which leaves 7000099 + 1 = 7000100. Without a prefix 8000500 counts too and
    // becomes the largest.
    const QStringList inUse{QStringLiteral("7000012"), QStringLiteral("7000099"), QStringLiteral("12345678"),
                            QStringLiteral("70000AB"), QStringLiteral("8000500")};
    EXPECT_EQ(NextBarcode::after(inUse, 7, QStringLiteral("7")), QStringLiteral("7000100"));
    EXPECT_EQ(NextBarcode::after(inUse, 7, QString()), QStringLiteral("8000501"));
    // With nothing in use the count starts at 1, padded with zeros between the prefix and the full
    // length: 12 + 0001.
    EXPECT_EQ(NextBarcode::after({}, 6, QStringLiteral("12")), QStringLiteral("120001"));
    // 799 + 1 = 800 would leave the prefix 7, so the answer is empty rather than a code of another
    // prefix.
    EXPECT_EQ(NextBarcode::after({QStringLiteral("799")}, 3, QStringLiteral("7")), QString());   // exhausted
    // A prefix as long as the code leaves no digit to count with.
    EXPECT_EQ(NextBarcode::after({}, 2, QStringLiteral("12")), QString());
}

class HubLookupsTest : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // A skip or fatal failure inside the base SetUp returns from that function alone, so it
        // has to be checked here before the settings are touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        TAppDetail &app = pro().DetailsApp;
        app.YearsID = 3;
        app.Date4_StartThisYears = QStringLiteral("1403/01/01");
        app.Tarikh_Main = QStringLiteral("1403/05/20");
    }

    void addVoucher(int id, const char *date, int years, int decisive = 0)
    {
        db().exec(QStringLiteral("INSERT INTO MainDoc (id, DocDate, YearsID, DecisiveNum) VALUES (:i, :d, :y, :n)"),
                  {{QStringLiteral("i"), id}, {QStringLiteral("d"), QString::fromLatin1(date)},
                   {QStringLiteral("y"), years}, {QStringLiteral("n"), decisive}});
    }

    HubLookups lookups() { return HubLookups(env()); }
};

TEST_P(HubLookupsTest, DocumentDatesFallBackToThePeriodAndToday)
{
    // No vouchers or invoices yet: the defaults.
    EXPECT_EQ(lookups().PRO_GetMinMax_DocDate(0, 1, 0), QStringLiteral("1403/01/01"));
    EXPECT_EQ(lookups().PRO_GetMinMax_DocDate(0, 2, 0), QStringLiteral("1403/05/20"));
    EXPECT_EQ(lookups().PRO_GetMinMax_DocDate(6, 2, 0), QStringLiteral("1403/05/20"));
    addVoucher(1, "1403/02/10", 3);
    addVoucher(2, "1403/04/01", 3);
    addVoucher(3, "1402/11/01", 2);
    // A year of 0 means the current year, 3: the voucher of 1402/11/01 is earlier but belongs to
    // year 2, so it does not become the minimum. Selector 1 asks for the first date and 2 for the
    // last; 3 answers with an empty text.
    EXPECT_EQ(lookups().PRO_GetMinMax_DocDate(0, 1, 0), QStringLiteral("1403/02/10"));
    EXPECT_EQ(lookups().PRO_GetMinMax_DocDate(0, 2, 0), QStringLiteral("1403/04/01"));
    EXPECT_EQ(lookups().PRO_GetMinMax_DocDate(0, 2, 2), QStringLiteral("1402/11/01"));
    EXPECT_TRUE(lookups().PRO_GetMinMax_DocDate(0, 3, 0).isEmpty());
    // An open bound is no date, except for the fiscal-period editor.
    addVoucher(4, "1300/01/01", 5);
    // Year 5 holds just the open bound, so the answer is the start date from SetUp, as if the year
    // had no voucher.
    EXPECT_EQ(lookups().PRO_GetMinMax_DocDate(0, 1, 5), QStringLiteral("1403/01/01"));
    EXPECT_EQ(lookups().PRO_GetMinMax_DocDate(606060, 1, 5), QStringLiteral("1300/01/01"));
    EXPECT_TRUE(reports.isEmpty());
}

TEST_P(HubLookupsTest, DayNumbersAndFinalNumbers)
{
    EXPECT_EQ(lookups().PRO_GetDay_4DayNumDoc(QStringLiteral("1403/01/01"), QString()), 1);
    // The first six months of the Persian calendar have 31 days, so the first day of the second
    // month is 31 + 1 = 32. The leap year 1403 ends on day 6 * 31 + 6 * 30 = 366.
    EXPECT_EQ(lookups().PRO_GetDay_4DayNumDoc(QStringLiteral("1403/02/01"), QString()), 32);
    EXPECT_EQ(lookups().PRO_GetDay_4DayNumDoc(QStringLiteral("1403/12/30"), QString()), 366);
    // A voucher that does not exist answers 0, the same as one whose final number is still 0.
    EXPECT_EQ(lookups().PRO_GetDecisiveNum_4MainDoc(1, 0), 0u);
    addVoucher(1, "1403/02/10", 3, 17);
    EXPECT_EQ(lookups().PRO_GetDecisiveNum_4MainDoc(1, 0), 17u);
    EXPECT_EQ(lookups().PRO_GetDecisiveNum_4MainDoc(2, 0), 0u);
}

TEST_P(HubLookupsTest, CitiesAnswerTheAskedColumn)
{
    db().exec(QStringLiteral("INSERT INTO City (CityCode, CityName, StateID, PrefixTel) VALUES ('0101', 'تبریز', 4, '041')"));
    // The insert leaves ID to the database, so it is read back. The expected list follows the
    // output numbers: output 1 is expected.at(0), the ID, and output 5 is the telephone prefix.
    const QString id = db().scalar(QStringLiteral("SELECT ID FROM City")).toString();
    const QStringList expected{id, QStringLiteral("0101"), QStringLiteral("تبریز"), QStringLiteral("4"), QStringLiteral("041")};
    for (int output = 1; output <= 5; ++output)
        EXPECT_EQ(lookups().PRO_GetIDState_FromCity(0, QString(), QStringLiteral("تبریز"), 0, output),
                  expected.at(output - 1));
    EXPECT_TRUE(lookups().PRO_GetIDState_FromCity(0, QString(), QStringLiteral("تبریز"), 0, 6).isEmpty());
    EXPECT_TRUE(lookups().PRO_GetIDState_FromCity(0, QStringLiteral("9999"), QString(), 0, 3).isEmpty());
}

TEST_P(HubLookupsTest, ProvincesAndTheCitiesOfOneFillTheCombo)
{
    db().exec(QStringLiteral("INSERT INTO City (CityCode, CityName, StateID, PrefixTel) VALUES ('0101', 'تبریز', 4, '041')"));
    db().exec(QStringLiteral("INSERT INTO City (CityCode, CityName, StateID, PrefixTel) VALUES ('0201', 'ارومیه', 5, '044')"));
    QComboBox combo;
    // Selector 2 lists the cities of province 4, so the city of province 5 stays out, and the last
    // argument puts the item for all in front.
    lookups().PRO_Add2_CityStat_2Combo(&combo, 2, 4, 0, QString(), 0, QString(), QString(), true);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("همه"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("تبریز"));
    lookups().PRO_Add2_CityStat_2Combo(&combo, 1, 0, 0, QString(), 0, QString(), QString(), false);
    const int provinces = int(db().scalar(QStringLiteral("SELECT COUNT(*) FROM State")).toLongLong());
    // An exact match with the State rows shows that refilling clears the two earlier items and
    // that false adds no item for all.
    EXPECT_EQ(combo.count(), provinces);
}

TEST_P(HubLookupsTest, TerminalProvidersFillTheComboWithoutAnAllItem)
{
    QComboBox combo;
    lookups().PRO_PcPosType2RzCombo(&combo);
    ASSERT_EQ(combo.count(), 6);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("به پرداخت ملت"));
    EXPECT_EQ(combo.itemData(5).toString(), QStringLiteral("6"));
}

TEST_P(HubLookupsTest, BarcodesAndSerialsAnswerEmptyWithoutGoods)
{
    // The unit number serves as the barcode prefix: 12 and length 6 give 120001 while no goods
    // exist.
    pro().Detail4Sql.IDUnit_Co = QStringLiteral("12");
    EXPECT_EQ(lookups().PRO_GetMaxBarCode_4Stuff(6), QStringLiteral("120001"));
    // One field can hold several codes parted by a slash. The part 120007 has the asked length and
    // raises the answer to 120008; 5555 is too short to count.
    db().exec(QStringLiteral("INSERT INTO DetailStuff (Id_Stuff, Barcode) VALUES (1, '120007/5555')"));
    EXPECT_EQ(lookups().PRO_GetMaxBarCode_4Stuff(6), QStringLiteral("120008"));
    EXPECT_TRUE(lookups().PRO_GetMinMax_SerialStuff(1).isEmpty());
    EXPECT_TRUE(reports.isEmpty());
}

VARDA_ON_BOTH_ENGINES(HubLookupsTest);

} // namespace
