/*
 * Checks the procedure that merges the vouchers of a day into one, either by subject or all
 * together. The setup posts a day with two sales, a cheque, a manual voucher and an opening
 * voucher, plus a sale on another day. Tests run the merge and then count rows and vouchers: the
 * first voucher of a group takes over the rows and the others disappear.
 */
#include "database/vouchers/VoucherToolsFixture.h"
#include "support/QtPrinters.h"

namespace {

class VoucherMerge : public VoucherToolsFixture
{
protected:
    void SetUp() override
    {
        VoucherToolsFixture::SetUp();
        // Returning from the base SetUp does not stop this one. After a skip or failure there, the
        // books may not be ready for use.
        if (IsSkipped() || HasFailure())
            return;
        cash = books->account(QStringLiteral("صندوق"), VoucherBooks::kPermanent, 101);
        sales = books->account(QStringLiteral("فروش"), VoucherBooks::kTemporary, 601);
        // Document type 11 marks the opening voucher, which no merge may touch. Its single row has
        // 5 on both sides, so it balances by itself.
        opening = books->voucher(years, {day, 0, 11, 11});
        books->row(opening, cash, 5, 5);
        saleA = posted(6, 100);
        saleB = posted(6, 200);
        cheque = posted(3, 40);
        manual = posted(0, 7);
        otherDay = books->voucher(years, {QStringLiteral("1403/04/02"), 6});
        books->row(otherDay, cash, 1, 1, {}, 6);
        // The invoice points to saleB, the sale that is merged away, so its link has to be moved
        // to saleA.
        invoice = db().insert(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, ID_Doc, YearsID) VALUES (6, :v, :y)"),
                              {{QStringLiteral("v"), saleB}, {QStringLiteral("y"), years}}, QStringLiteral("id"));
    }

    // Posts a balanced pair of rows under final number 3, so that a test can see the merge clear
    // it. The source id, ten times the voucher id, differs from voucher to voucher.
    qint64 posted(int kind, qint64 amount)
    {
        const qint64 v = books->voucher(years, {day, kind, 11, 0, 3});
        books->row(v, cash, amount, 0, {}, kind, int(v) * 10);
        books->row(v, sales, 0, amount, {}, kind, int(v) * 10);
        return v;
    }

    // For how, 12 joins vouchers of the same kind and 11 joins all kinds. For which, 11 includes
    // vouchers merged before and 12 leaves them out. An empty date covers every day of the period.
    qint64 merge(int how, const QString &date, int which)
    {
        return call(QStringLiteral("AA_GroupNum2AllDoc"),
                    {{QStringLiteral("@Ts4AllOrType"), how}, {QStringLiteral("@DocDate_In"), date},
                     {QStringLiteral("@WhatDoc_In"), which}, {QStringLiteral("@YearsID_In"), years}})
            .Expr1();
    }

    qint64 rowsOf(qint64 voucher)
    {
        return books->count(QStringLiteral("SELECT COUNT(*) FROM RowDoc WHERE Id_Main = :v"), {{QStringLiteral("v"), voucher}});
    }
    bool exists(qint64 voucher)
    {
        return books->count(QStringLiteral("SELECT COUNT(*) FROM MainDoc WHERE id = :v"), {{QStringLiteral("v"), voucher}}) == 1;
    }

    const QString day = QStringLiteral("1403/04/01");
    qint64 cash = 0, sales = 0, opening = 0, saleA = 0, saleB = 0, cheque = 0, manual = 0, otherDay = 0, invoice = 0;
};

TEST_P(VoucherMerge, BySubjectJoinsTheSalesOfADayAndRepointsTheirDocuments)
{
    // The result matches the number of vouchers absorbed, here saleB alone. Its two rows join the
    // two of saleA, which makes four.
    EXPECT_EQ(merge(12, day, 11), 1);
    EXPECT_TRUE(exists(saleA));
    EXPECT_FALSE(exists(saleB));
    EXPECT_EQ(rowsOf(saleA), 4);
    EXPECT_EQ(rowsOf(cheque), 2);
    EXPECT_EQ(rowsOf(manual), 2);
    EXPECT_EQ(rowsOf(opening), 1);
    EXPECT_EQ(books->count(QStringLiteral("SELECT ID_Doc FROM MainWorkOnStuff WHERE id = :i"), {{QStringLiteral("i"), invoice}}), saleA);
    // The merged voucher loses its final number and stays balanced.
    EXPECT_EQ(books->count(QStringLiteral("SELECT DecisiveNum FROM MainDoc WHERE id = :v"), {{QStringLiteral("v"), saleA}}), 0);
    EXPECT_EQ(books->balance(years, cash) + books->balance(years, sales), 0);
}

TEST_P(VoucherMerge, AllOfADayMakesOneVoucherPerDayAndLeavesTheOpeningVoucher)
{
    // saleB, the cheque and the manual voucher go into saleA: four vouchers of two rows give
    // eight. The opening voucher, saleA and the sale of the other day remain.
    EXPECT_EQ(merge(11, QString(), 11), 3);
    EXPECT_EQ(rowsOf(saleA), 8);
    EXPECT_TRUE(exists(opening));
    EXPECT_TRUE(exists(otherDay));
    EXPECT_EQ(books->count(QStringLiteral("SELECT COUNT(*) FROM MainDoc WHERE YearsID = :y"), {{QStringLiteral("y"), years}}), 3);
    // Rows keep their own source, so each still opens its own document.
    EXPECT_EQ(books->count(QStringLiteral("SELECT COUNT(DISTINCT InpUnit_Code) FROM RowDoc WHERE Id_Main = :v"),
                           {{QStringLiteral("v"), saleA}}),
              3);
}

TEST_P(VoucherMerge, NewOnlyLeavesVouchersMergedBefore)
{
    merge(12, day, 11);
    // The two late sales merge with each other into lateSale, giving four rows, while saleA keeps
    // the four from the first run. The full merge afterwards joins both groups into eight.
    const qint64 lateSale = posted(6, 9);
    const qint64 lateSale2 = posted(6, 8);
    EXPECT_EQ(merge(12, day, 12), 1);
    EXPECT_EQ(rowsOf(saleA), 4);
    EXPECT_EQ(rowsOf(lateSale), 4);
    EXPECT_FALSE(exists(lateSale2));
    // Everything again: the day's sales become one.
    EXPECT_EQ(merge(12, day, 11), 1);
    EXPECT_EQ(rowsOf(saleA), 8);
}

VARDA_ON_BOTH_ENGINES(VoucherMerge);

} // namespace
