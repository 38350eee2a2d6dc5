/*
 * Loads the accounts for the index forms into a memory table and narrows them there. load() makes
 * one AV_MainAcc call and reports a failure instead of throwing. The two filters then work on the
 * loaded rows through ListFilters without reading the database again, so load() must come first.
 */
#include "accounts/AccountIndexRows.h"

#include "database/vocabulary/AccountCodes.h"
#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/data/ListFilters.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kWithoutGroupRows = 2;

} // namespace

bool AccountIndexRows::load(HubEnvironment &env, MemoryTable &rows, int visible, bool box)
{
    // The old filter goes first so that text typed earlier does not hide the new rows. Closing
    // before the read means a failed call leaves the table closed rather than still showing the
    // previous accounts.
    rows.clearFilter();
    rows.Close();
    try {
        // Id, index and parent are passed as 0 so that none of them narrows the list. The visible
        // argument alone decides whether inactive accounts come too, and the year is that of the
        // current period.
        rows.load(env.connection().call(u"AV_MainAcc"_s, {{u"@IdAcc_In"_s, 0},
                                                          {u"@ShakhesAcc_In"_s, 0},
                                                          {u"@SubAcc_In"_s, 0},
                                                          {u"@LvAcc_In"_s, AccountCodes::kEveryLevel},
                                                          {u"@IdUpAcc_In"_s, 0},
                                                          {u"@ShowGroupAcc_In"_s, kWithoutGroupRows},
                                                          {u"@VisableRow_In"_s, visible},
                                                          {u"@ShowAllCol"_s, AccountCodes::kShowAllCol},
                                                          {u"@Ts4Tafsili_In"_s, 0},
                                                          {u"@IDYears_In"_s, int(env.details().YearsID)}}));
        return true;
    } catch (const std::exception &e) {
        env.reportError(&e, box, u"Reading the accounts failed"_s, u"AV_MainAcc"_s);
        return false;
    }
}

void AccountIndexRows::byIndex(MemoryTable &rows, const QString &typed)
{
    // Matches the whole number: typing 12 shows index 12, but not 112 or 120.
    ListFilters::wholeNumber(rows, u"shakhes"_s, typed);
}

void AccountIndexRows::byName(MemoryTable &rows, const QString &typed)
{
    ListFilters::containing(rows, {u"nameacc"_s}, typed);
}
