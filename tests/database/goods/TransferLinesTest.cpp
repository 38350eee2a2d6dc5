/*
 * Writes two store transfers and checks how stored procedures list and step through them. Set-up
 * stores the goods first, then the transfers that refer to them. One test reads their lines back
 * through the report procedures, and the other moves from value to value across the numbers,
 * papers and dates the same transfers carry. Both tests therefore depend on the exact values given
 * in set-up.
 */
#include "database/goods/StockLedgerTest.h"

#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kTransfer = 607706;

// The transfer line procedures pair each source row with its destination
// row; the list's stepping binds the box's value.
class TransferLinesTest : public StockLedgerTest
{
protected:
    void SetUp() override
    {
        StockLedgerTest::SetUp();
        // Without a ledger the transfers below would dereference a null pointer, so set-up ends
        // here.
        if (!ledger)
            return;
        db().exec(u"INSERT INTO Store (KeyNum, name) VALUES (1, 'مبدا'), (2, 'مقصد')"_s);
        // Odd ids are kept in store 1 and even ids in store 2, so each pair below crosses from
        // store 1 to store 2.
        db().exec(u"INSERT INTO MainStuff (id, name, shakhes, CodeAnbar4Stuff01) VALUES (801, 'برنج', 21, 1), "
                  "(802, 'برنج ۲', 22, 2), (803, 'روغن', 23, 1), (804, 'روغن ۲', 24, 2)"_s);
        // Numbers 4 and 9 and papers 12 and 30 are deliberately not adjacent, which gives the
        // stepping test its gaps.
        first = transfer(u"1403/02/01"_s, u"12"_s, 4, {{801, 802}, {803, 804}});
        second = transfer(u"1403/02/05"_s, u"30"_s, 9, {{803, 804}});
    }

    qint64 transfer(const QString &date, const QString &paper, int number, const QList<QPair<qint64, qint64>> &lines)
    {
        const qint64 id = ledger->document(kTransfer, date, {});
        db().exec(u"UPDATE MainWorkOnStuff SET PaperNum = :p, Id_WokInput = :n WHERE id = :d"_s,
                  {{u"p"_s, paper}, {u"n"_s, number}, {u"d"_s, id}});
        // Each source is followed at once by its destination, with equal quantity and fee; only
        // the destination carries the 99.
        for (const auto &[source, destination] : lines) {
            ledger->addLine(id, {source, 2.5, 700});
            ledger->addLine(id, {destination, 2.5, 700, 99});
        }
        return id;
    }

    // Zero or empty arguments leave a filter unset, so a test names only the one it narrows by.
    DataSet lines(const QString &procedure, qint64 idMain, int layout, const QString &paper = {}, int number = 0)
    {
        return connection->call(procedure, {{u"@IdMain_In"_s, idMain},
                                            {u"@Id_Stuff_In"_s, 0},
                                            {u"@DocDate01_In"_s, QString()},
                                            {u"@DocDate02_In"_s, QString()},
                                            {u"@WorkNum"_s, number},
                                            {u"@PaperNum_In"_s, paper},
                                            {u"@TS4_ReportOrNewIns"_s, layout},
                                            {u"@YearsID_In"_s, StockLedger::kYears}});
    }

    QString step(int field, int direction, const QString &value)
    {
        return connection
            ->call(u"AV_StepMainWorkOnStuff"_s, {{u"@ID_Input_In"_s, kTransfer},
                                                 {u"@Field_In"_s, field},
                                                 {u"@Direction_In"_s, direction},
                                                 {u"@Value_In"_s, value},
                                                 {u"@YearsID_In"_s, StockLedger::kYears}})
            .value(u"Value"_s)
            .toString();
    }

    qint64 first = 0;
    qint64 second = 0;
};

// One row a line, its destination beside it; the entry layout answers
// nothing for a new transfer, the list layout filters.
TEST_P(TransferLinesTest, LinesPairTheirTwoRows)
{
    DataSet rows = lines(u"AV_Report_Store_InpOutStuff"_s, first, 12);
    // Four rows were written for this transfer, so two lines mean each pair was folded into one.
    ASSERT_EQ(rows.RecordCount(), 2);
    rows.First();
    EXPECT_EQ(rows.value(u"Id_Stuff"_s).toLongLong(), 801);
    EXPECT_EQ(rows.value(u"Id_Stuff_02"_s).toLongLong(), 802);
    EXPECT_EQ(rows.value(u"StoreCode"_s).toInt(), 1);
    EXPECT_EQ(rows.value(u"StoreCode_02"_s).toInt(), 2);
    EXPECT_DOUBLE_EQ(rows.value(u"ValueUnit01"_s).toDouble(), 2.5);
    rows.Next();
    EXPECT_EQ(rows.value(u"Id_Stuff_02"_s).toLongLong(), 804);
    EXPECT_TRUE(lines(u"AV_Report_Store_InpOutStuff"_s, 0, 12).IsEmpty());
    // With no filter both transfers are listed: two lines from the first and one from the second.
    EXPECT_EQ(lines(u"AV_Report_StoreNew_InpOutStuff"_s, 0, 11).RecordCount(), 3);
    EXPECT_EQ(lines(u"AV_Report_Store_InpOutStuff"_s, 0, 11, u"30"_s).RecordCount(), 1);
    EXPECT_EQ(lines(u"AV_Report_Store_InpOutStuff"_s, 0, 11, QString(), 4).RecordCount(), 2);
}

// PgUp and PgDn step over gaps in each order; from an empty box the highest
// value comes first; a quoted text is a value, never SQL.
TEST_P(TransferLinesTest, SteppingSkipsGapsAndBindsTheValue)
{
    EXPECT_EQ(step(1, 0, QString()), u"9"_s);
    EXPECT_EQ(step(1, 2, u"9"_s), u"4"_s);
    EXPECT_EQ(step(1, 1, u"4"_s), u"9"_s);
    // 9 is the highest number, so a step up from it answers empty text.
    EXPECT_EQ(step(1, 1, u"9"_s), QString());
    EXPECT_EQ(step(3, 0, QString()), u"30"_s);
    EXPECT_EQ(step(3, 2, u"30"_s), u"12"_s);
    EXPECT_EQ(step(4, 1, u"1403/02/01"_s), u"1403/02/05"_s);
    // Run as SQL, the OR would hold for every row and a paper number would come back.
    EXPECT_EQ(step(3, 2, u"' OR '1'='1"_s), QString());
    // Bound whole, the text sorts just after 1403/02/05, so the step down lands on that date; cut
    // at the quote, it would give 1403/02/01.
    EXPECT_EQ(step(4, 2, u"1403/02/05' --"_s), u"1403/02/05"_s);
}

VARDA_ON_BOTH_ENGINES(TransferLinesTest);

} // namespace
