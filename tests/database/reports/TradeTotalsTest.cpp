/*
 * Checks two total reports over the invoices that TradeFixture writes: one sums them per marketer,
 * the other per user and kind. Each test calls its procedure for the third month of 1403 and
 * compares a row joined into one text, so the order of the fields matters as much as their values.
 */
#include "database/vouchers/VoucherToolsFixture.h"
#include "reports/goods/TradeFixture.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class TradeTotalsTest : public VoucherToolsFixture
{
protected:
    void SetUp() override
    {
        VoucherToolsFixture::SetUp();
        // The connection can be missing after the base set-up, and the trade data is written
        // through it, so it is tested first.
        if (connection)
            fixture = std::make_unique<TradeFixture>(db());
    }

    // Accounts and marketers are id lists as text, where an empty one leaves the filter open;
    // first and last bound the invoices, with zeros for no bound.
    DataSet perMarketer(const QString &accounts, const QString &marketers, qint64 first = 0, qint64 last = 0)
    {
        return call(u"AV_ReportSallerSumWorkStuff"_s,
                    {{u"@IdMain"_s, 0}, {u"@IdAcc_In"_s, accounts}, {u"@IdWorkInput_01"_s, first},
                     {u"@IdWorkInput_02"_s, last}, {u"@DocDate01"_s, u"1403/03/01"_s}, {u"@DocDate02"_s, u"1403/03/31"_s},
                     {u"@WorkDate01"_s, QString()}, {u"@WorkDate02"_s, QString()}, {u"@IDSaller"_s, marketers},
                     {u"@Ts4Print_In"_s, 0}, {u"@IdStatus_In"_s, 0}, {u"@IDInput_In"_s, 6}, {u"@YearsID_In"_s, 1}});
    }

    static QString firstRow(const DataSet &rows, const QStringList &fields)
    {
        // An empty result gives an empty text, because first() needs at least one row.
        if (rows.RecordCount() == 0)
            return {};
        QStringList out;
        for (const QString &f : fields)
            out << rows.allRows().first().at(rows.fieldIndex(f)).toString();
        return out.join(u' ');
    }

    std::unique_ptr<TradeFixture> fixture;
};

// A marketer's invoices: their count, payable amounts, his share of their
// rows and their rows per invoice; the invoices without a marketer are
// left out, and a counterparty group takes its members in.
TEST_P(TradeTotalsTest, SumsTheInvoicesOfEachMarketer)
{
    const QStringList fields{u"WorkName"_s, u"nameacc"_s, u"CountMainWorkStuff"_s, u"SumFeePure"_s,
                             u"SumFeeSallerCent"_s, u"MaxRowWorkStuff"_s, u"MinRowWorkStuff"_s, u"AVGRowWorkStuff"_s,
                             u"IDSaller"_s};
    const DataSet all = perMarketer(QString(), QString());
    ASSERT_EQ(all.RecordCount(), 1);
    // The one invoice has two rows, so the largest, the smallest and the average row count are all
    // 2.
    EXPECT_EQ(firstRow(all, fields), u"فروش بازاریاب 1 3500 350 2 2 2 8200"_s);
    EXPECT_EQ(perMarketer(u"8000, "_s, u"8200, "_s).RecordCount(), 1);
    EXPECT_EQ(perMarketer(u"8002"_s, QString()).RecordCount(), 0);
    // The marketer's invoice falls outside 2 to 3 and inside 1 to 3.
    EXPECT_EQ(perMarketer(QString(), QString(), 2, 3).RecordCount(), 0);
    EXPECT_EQ(perMarketer(QString(), QString(), 1, 3).RecordCount(), 1);
}

// Each user's invoices by kind, a pre-invoice a sale was made from told
// apart from the others; a user without invoices shows zeros.
TEST_P(TradeTotalsTest, SumsEachUsersInvoicesByKind)
{
    const DataSet rows = call(u"AV_UserWork_4WorkStuff"_s,
                              {{u"@StartDate"_s, u"1403/03/01"_s}, {u"@EndDate"_s, u"1403/03/31"_s}, {u"@YearsID_In"_s, 1}});
    const auto user = [&rows](qint64 id) {
        for (const QVariantList &r : rows.allRows())
            if (r.at(rows.fieldIndex(u"IdUser"_s)).toLongLong() == id) {
                QStringList out;
                // Takes every column from UserName to the last, so a column added to the report
                // changes the expected text.
                for (int i = rows.fieldIndex(u"UserName"_s); i < r.size(); ++i)
                    out << r.at(i).toString();
                return out.join(u' ');
            }
        // An unknown user gives an empty text, which differs from the zeros of a listed user.
        return QString();
    };
    EXPECT_EQ(user(91), u"مینا 9300 1000 400 0 0 0 0 0"_s);
    EXPECT_EQ(user(92), u"کاوه 3500 0 0 0 35000 0 0 0"_s);
}

VARDA_ON_BOTH_ENGINES(TradeTotalsTest);

} // namespace
