/*
 * Checks the two row filters of the trial balance on a small table filled in memory. fieldsOf()
 * turns the two switches into a list of fields, and apply() keeps the rows that have an amount in
 * one of them. Because filtering changes what the table reports as its rows, shown() can simply
 * read the names that are left.
 */
#include "reports/financial/TrialBalanceFilter.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The turnover filter's fields are passed in by the caller; the balance filter looks at the
// closing balance instead.
const QStringList kTurnover{u"PeriodBed"_s, u"PeriodBes"_s, u"OpenedDocBed"_s, u"OpenedDocBes"_s};

// Four accounts: one with a period turnover that nets to 0, one with only
// a closing balance carried from before the period, one with an opening
// voucher only, one with nothing.
void fillAccounts(MemoryTable &table)
{
    DataSet rows({u"NameAcc"_s, u"OpenedDocBed"_s, u"OpenedDocBes"_s, u"PeriodBed"_s, u"PeriodBes"_s,
                  u"RemainAllBed"_s, u"RemainAllBes"_s});
    // 700 on both sides nets to 0, yet the account did turn over. The filter has to look at the
    // sides separately, or this row would be lost.
    rows.appendRow({u"netted"_s, 0, 0, 700, 700, 0, 0});
    rows.appendRow({u"carried"_s, 0, 0, 0, 0, 0, 300});
    rows.appendRow({u"opened"_s, 0, 50, 0, 0, 0, 50});
    rows.appendRow({u"idle"_s, 0, 0, 0, 0, 0, 0});
    table.load(rows);
}

QStringList shown(const MemoryTable &table)
{
    QStringList names;
    const int name = table.fieldIndex(u"NameAcc"_s);
    // RecordCount() and valueAt() see the filtered rows, so a row that was filtered out does not
    // appear here.
    for (int r = 0; r < table.RecordCount(); ++r)
        names << table.valueAt(r, name).toString();
    return names;
}

TEST(TrialBalanceFilterTest, TheBalanceFilterWinsAndEachKeepsItsOwnAccounts)
{
    struct Case
    {
        const char *name;
        bool balance, turnover;
        QStringList kept;
    };
    const Case cases[] = {
        {"neither: every account", false, false, {u"netted"_s, u"carried"_s, u"opened"_s, u"idle"_s}},
        {"turnover: the period or the opening voucher", false, true, {u"netted"_s, u"opened"_s}},
        {"balance: a closing balance on either side", true, false, {u"carried"_s, u"opened"_s}},
        {"both: the balance filter wins", true, true, {u"carried"_s, u"opened"_s}},
    };
    for (const Case &c : cases) {
        // A fresh table per case, so that no filter is left over from the case before.
        MemoryTable table;
        fillAccounts(table);
        TrialBalanceFilter::apply(table, TrialBalanceFilter::fieldsOf(c.balance, c.turnover, kTurnover));
        EXPECT_EQ(shown(table), c.kept) << c.name;
    }
}

TEST(TrialBalanceFilterTest, ANewFilterReplacesTheEarlierOne)
{
    MemoryTable table;
    fillAccounts(table);
    TrialBalanceFilter::apply(table, TrialBalanceFilter::fieldsOf(true, false, kTurnover));
    // The first filter had hidden "netted". It comes back here, so the second filter works on the
    // full set of rows and not on what the first one left.
    TrialBalanceFilter::apply(table, TrialBalanceFilter::fieldsOf(false, true, kTurnover));
    EXPECT_EQ(shown(table), (QStringList{u"netted"_s, u"opened"_s}));
    // An empty field list lifts the filter, and all four rows are there again.
    TrialBalanceFilter::apply(table, {});
    EXPECT_EQ(table.RecordCount(), 4);
}

} // namespace
