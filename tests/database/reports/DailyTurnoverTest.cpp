/*
 * Checks the report that gives an account one row per day with movements, holding that day's
 * turnover and the balance at its end. days() calls it and joins the cells of a row into one text,
 * so the tests compare complete rows against amounts worked out from the inherited books.
 */
#include "StatementsCompany.h"

#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class DailyTurnoverTest : public StatementsCompany
{
protected:
    QStringList days(qint64 account, const QString &from, const QString &to, qint64 user = 0, int work = 508090)
    {
        const DataSet rows = call(u"AV_PeriodAcc_InDate"_s, {{u"@IdAcc_In"_s, account},
                                                             {u"@StartDate"_s, from},
                                                             {u"@EndDate"_s, to},
                                                             {u"@IdCreateUser_In"_s, user},
                                                             {u"@YearsID_In"_s, years},
                                                             {u"@ID4Work_In"_s, work}});
        QStringList out;
        // Cells are joined in the order the procedure returns them, so an added, removed or moved
        // column fails the tests.
        for (const QVariantList &r : rows.allRows()) {
            QStringList cells;
            for (const QVariant &v : r)
                cells << v.toString();
            out << cells.join(u'|');
        }
        return out;
    }
};

// A day a row; the balance carries what came before the start, the
// opening voucher included.
TEST_P(DailyTurnoverTest, EachDayWithItsTurnoverAndTheBalanceAtItsEnd)
{
    // Cash enters with 1000000 from before the start: 1000000 + 600000 gives 1600000 on the first
    // day, and 100000 paid leaves 1500000. Days without movements get no row.
    EXPECT_EQ(days(cash, u"1403/02/01"_s, u"1403/12/29"_s),
              (QStringList{u"1403/02/01|0|صندوق|101|600000|0|1600000|0|%1"_s.arg(cash),
                           u"1403/04/01|0|صندوق|101|0|100000|1500000|0|%1"_s.arg(cash)}));
    // A group account sums its branch; the closing voucher brings it to 0.
    EXPECT_EQ(days(expenses, QString(), QString()),
              (QStringList{u"1403/04/01|0|هزینه های اداری|801|100000|0|100000|0|%1"_s.arg(expenses),
                           u"1403/12/29|0|هزینه های اداری|801|0|100000|0|0|%1"_s.arg(expenses)}));
    EXPECT_EQ(days(capital, u"1403/01/01"_s, u"1403/01/01"_s),
              QStringList{u"1403/01/01|0|سرمایه|501|0|1000000|0|1000000|%1"_s.arg(capital)});
}

TEST_P(DailyTurnoverTest, OneUsersVouchersOnlyAndNothingForAnotherMode)
{
    // The opening voucher is not given to this user, so the balance starts at 600000 instead of
    // 1600000.
    db().exec(u"UPDATE MainDoc SET Id_CreateUser = 5 WHERE DocDate = '1403/02/01'"_s);
    EXPECT_EQ(days(cash, QString(), QString(), 5),
              QStringList{u"1403/02/01|0|صندوق|101|600000|0|600000|0|%1"_s.arg(cash)});
    EXPECT_TRUE(days(cash, QString(), QString(), 0, 1).isEmpty());
    // Account 0 gives an empty result rather than the movements of all accounts.
    EXPECT_TRUE(days(0, QString(), QString()).isEmpty());
}

VARDA_ON_BOTH_ENGINES(DailyTurnoverTest);

} // namespace
