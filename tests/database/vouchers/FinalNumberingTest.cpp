/*
 * Checks the procedure that gives final numbers to vouchers or invoices within a date range. The
 * tests enter documents out of date order, run the numbering and read DecisiveNum back, so numbers
 * that followed the entry order would show. The last suite holds one numbering inside an open
 * transaction while a second connection starts another, to show that the two runs do not
 * interleave.
 */
#include "database/vouchers/VoucherToolsFixture.h"
#include "platform/data/CompanyConnection.h"
#include "support/QtPrinters.h"

#include <future>

namespace {

class FinalNumbering : public VoucherToolsFixture
{
protected:
    // Kind 0 numbers vouchers, and kind 6 numbers the invoices with that ID_Input. Both dates
    // belong to the range.
    ProcParams numbering(int kind, int start, const QString &from, const QString &to) const
    {
        return {{QStringLiteral("@InpUnitCode"), kind}, {QStringLiteral("@StartNum"), start},
                {QStringLiteral("@StartDate"), from},   {QStringLiteral("@EndDate"), to},
                {QStringLiteral("@YearsID_In"), years}};
    }
    // A result of 0 means that the voucher has no final number.
    int decisiveOf(qint64 id) { return int(books->count(QStringLiteral("SELECT DecisiveNum FROM MainDoc WHERE id = :id"), {{QStringLiteral("id"), id}})); }
};

TEST_P(FinalNumbering, NumbersTheRangeConsecutivelyInDateOrderAndLeavesTheRestAlone)
{
    // Entered out of date order; two on one day keep their entry order.
    const qint64 late = books->voucher(years, {QStringLiteral("1403/05/10")});
    const qint64 early = books->voucher(years, {QStringLiteral("1403/02/01")});
    const qint64 sameDayA = books->voucher(years, {QStringLiteral("1403/03/03")});
    const qint64 sameDayB = books->voucher(years, {QStringLiteral("1403/03/03")});
    // Status 21 keeps this voucher out although its date lies inside the range. It must use up no
    // number, or the voucher of 05/10 would get 5 instead of 4.
    const qint64 order = books->voucher(years, {QStringLiteral("1403/03/04"), 63, 21});
    // The vouchers on either side of the range carry numbers already, so a run that cleared or
    // renumbered them would be noticed.
    const qint64 before = books->voucher(years, {QStringLiteral("1403/01/15"), 0, 11, 0, 99});
    const qint64 after = books->voucher(years, {QStringLiteral("1403/11/01"), 0, 11, 0, 98});

    const DataSet answer = call(QStringLiteral("AU_UpDateDecisiveNum"),
                                numbering(0, 0, QStringLiteral("1403/02/01"), QStringLiteral("1403/10/30")));
    EXPECT_EQ(answer.Expr1(), 1);
    EXPECT_EQ(decisiveOf(early), 1);   // a start of 0 counts from 1
    EXPECT_EQ(decisiveOf(sameDayA), 2);
    EXPECT_EQ(decisiveOf(sameDayB), 3);
    EXPECT_EQ(decisiveOf(late), 4);
    EXPECT_EQ(decisiveOf(order), 0);
    EXPECT_EQ(decisiveOf(before), 99);
    EXPECT_EQ(decisiveOf(after), 98);
}

TEST_P(FinalNumbering, InvoicesOfTheChosenKindOnly)
{
    auto invoice = [&](int kind, const QString &date) {
        return db().insert(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID) VALUES (:k, :d, :y)"),
                           {{QStringLiteral("k"), kind}, {QStringLiteral("d"), date}, {QStringLiteral("y"), years}},
                           QStringLiteral("id"));
    };
    // The later sale is entered first, so 10 for the early one and 11 for the late one can only
    // come from date order. The purchase lies in the same range and must stay at 0.
    const qint64 saleLate = invoice(6, QStringLiteral("1403/04/01"));
    const qint64 purchase = invoice(7, QStringLiteral("1403/01/02"));
    const qint64 saleEarly = invoice(6, QStringLiteral("1403/01/03"));
    EXPECT_EQ(call(QStringLiteral("AU_UpDateDecisiveNum"),
                   numbering(6, 10, QStringLiteral("1403/01/01"), QStringLiteral("1403/12/29")))
                  .Expr1(),
              1);
    auto numberOf = [&](qint64 id) {
        return books->count(QStringLiteral("SELECT DecisiveNum FROM MainWorkOnStuff WHERE id = :id"), {{QStringLiteral("id"), id}});
    };
    EXPECT_EQ(numberOf(saleEarly), 10);
    EXPECT_EQ(numberOf(saleLate), 11);
    EXPECT_EQ(numberOf(purchase), 0);
    // An unknown kind or a reversed range does nothing and says so.
    EXPECT_EQ(call(QStringLiteral("AU_UpDateDecisiveNum"),
                   numbering(15, 1, QStringLiteral("1403/01/01"), QStringLiteral("1403/12/29"))).Expr1(), 0);
    EXPECT_EQ(call(QStringLiteral("AU_UpDateDecisiveNum"),
                   numbering(0, 1, QStringLiteral("1403/12/01"), QStringLiteral("1403/01/01"))).Expr1(), 0);
}

VARDA_ON_BOTH_ENGINES(FinalNumbering);

// Two workstations number the same period at once on PostgreSQL.
class ConcurrentFinalNumbering : public FinalNumbering
{
};

TEST_P(ConcurrentFinalNumbering, TheSecondWaitsAndNumbersWhatTheFirstLeftWithoutGapsOrRepeats)
{
    QList<qint64> ids;
    // Month and day advance together and wrap at 12 and 28, which gives 40 different valid dates
    // that are not in entry order: i = 11 is 12/12, while i = 12 is 01/13.
    for (int i = 0; i < 40; ++i)
        ids << books->voucher(years, {QStringLiteral("1403/%1/%2").arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                          .arg(1 + i % 28, 2, 10, QLatin1Char('0'))});
    const QString from = QStringLiteral("1403/01/01"), to = QStringLiteral("1403/12/29");

    // The transaction stays open after the first numbering, so the locks it took are held until
    // the commit below.
    db().beginTransaction();
    ASSERT_EQ(call(QStringLiteral("AU_UpDateDecisiveNum"), numbering(0, 1, from, to)).Expr1(), 1);

    const ConnectionSettings settings = db().settings();
    const ProcedureRegistry &procedures = registry;
    const ProcParams second = numbering(0, 501, from, to);
    // The second run needs a connection of its own, because a session does not wait for its own
    // locks. Settings and parameters are copied into the thread, while the registry is shared by
    // reference and must outlive it.
    auto other = std::async(std::launch::async, [settings, &procedures, second]() -> qint64 {
        Database desk(settings);
        desk.open();
        return CompanyConnection(procedures, desk).call(QStringLiteral("AU_UpDateDecisiveNum"), second).Expr1();
    });
    // Still running after half a second, the second call is taken to be waiting for the first
    // transaction.
    ASSERT_EQ(other.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout);
    // The commit has to come before get(), which would otherwise wait for a call that is itself
    // waiting for this transaction.
    db().commit();
    EXPECT_EQ(other.get(), 1);

    const DataSet numbers = db().query(QStringLiteral("SELECT DecisiveNum FROM MainDoc WHERE YearsID = :y "
                                                      "ORDER BY DocDate, id"),
                                       {{QStringLiteral("y"), years}});
    ASSERT_EQ(numbers.allRows().size(), ids.size());
    // The second run started at 501 and renumbers the vouchers the first had numbered 1 to 40, so
    // by date they read 501 to 540 without a gap.
    for (int i = 0; i < numbers.allRows().size(); ++i)
        EXPECT_EQ(numbers.allRows().at(i).value(0).toInt(), 501 + i);
}

// The parameter is a QString, so it is converted to std::string to serve as the test name suffix.
INSTANTIATE_TEST_SUITE_P(Engines, ConcurrentFinalNumbering, ::testing::Values(QStringLiteral("postgres")),
                         [](const auto &info) { return info.param.toStdString(); });

} // namespace
