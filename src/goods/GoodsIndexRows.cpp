/*
 * Fills a memory table with goods rows from one stored procedure and narrows it afterwards without
 * going back to the database. Load comes first; the two filters then act on the rows in memory, by
 * the field names the procedure returns.
 */
#include "goods/GoodsIndexRows.h"

#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/data/ListFilters.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

bool GoodsIndexRows::load(HubEnvironment &env, MemoryTable &rows, int level, bool box)
{
    // The filter goes before the rows, so text typed against the old list cannot hide rows of the
    // new one.
    rows.clearFilter();
    rows.Close();
    try {
        // The level is the one criterion the caller chooses; user and fiscal year come from the
        // environment at the moment of the call, so a reload follows a change of either.
        rows.load(env.connection().call(u"AV_MainStuff"_s, {{u"@IdStuff"_s, 0},
                                                            {u"@ShakhesStuff"_s, 0},
                                                            {u"@SubStuff"_s, 0},
                                                            {u"@LvStuff"_s, level},
                                                            {u"@IdUpStuff"_s, 0},
                                                            {u"@ShowStore"_s, 2},
                                                            {u"@VisableRow_In"_s, 1},
                                                            {u"@IDUser_In"_s, int(env.details().UserID)},
                                                            {u"@RemainStuff_In"_s, 2},
                                                            {u"@YearsID_In"_s, int(env.details().YearsID)},
                                                            {u"@Ts4AVGFloat"_s, 0},
                                                            {u"@DateUse01"_s, QString()},
                                                            {u"@DateUse02"_s, QString()}}));
        return true;
    } catch (const std::exception &e) {
        // The table was closed before the call, so after a failure the old rows are gone as well;
        // callers must test the result before using the table.
        env.reportError(&e, box, u"Reading the goods failed"_s, u"AV_MainStuff"_s);
        return false;
    }
}

void GoodsIndexRows::byIndex(MemoryTable &rows, const QString &typed)
{
    // Matches the whole number, not a part of it: typing 12 shows index code 12 and not 120 or
    // 512.
    ListFilters::wholeNumber(rows, u"shakhes"_s, typed);
}

void GoodsIndexRows::byNameOrBarcode(MemoryTable &rows, const QString &typed)
{
    ListFilters::containing(rows, {u"name"_s, u"Barcode"_s}, typed);
}

GridColumn GoodsIndexRows::column(const QString &field, const QString &title, int width)
{
    // Read-only is set here for both forms, so a caller that wants an editable column must reset
    // it on the returned value.
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.ReadOnly = true;
    return c;
}
