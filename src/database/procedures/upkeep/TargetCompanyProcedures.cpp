/*
 * Small queries on the connection of the procedure context, each registered under the name by
 * which callers run it. Most only read: company names, periods, the first user and the next number
 * of a day. One deletes, by a fixed marker value, what an unfinished copy left. The day's number
 * is also a plain function, so that code already holding a database can ask for it without going
 * through the registry.
 */
#include "TargetCompanyProcedures.h"

#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureContext.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

DataSet employerNames(ProcedureContext &c)
{
    return c.db().query(u"SELECT Name FROM Employer ORDER BY ID"_s);
}

// Every period when the date is empty, else those whose range holds it.
DataSet periodsHolding(ProcedureContext &c)
{
    const QString date = c.text(u"@DocDate_In"_s).trimmed();
    if (date.isEmpty())
        return c.db().query(u"SELECT id, YearsID, StartD, FinishD FROM YearsTb ORDER BY id"_s);
    // Both ends count: a date equal to the first or the last day of a period is held by it.
    // Overlapping periods all come back, lowest id first.
    return c.db().query(u"SELECT id, YearsID, StartD, FinishD FROM YearsTb "
                        "WHERE StartD <= :date AND FinishD >= :date ORDER BY id"_s,
                        {{u"date"_s, date}});
}

DataSet firstUser(ProcedureContext &c)
{
    return c.db().query(u"SELECT ID, UserName FROM TableK ORDER BY ID "_s + c.db().dialect().limit(1));
}

DataSet nextDayNumber(ProcedureContext &c)
{
    return DataSet::expr1(nextDailyVoucherNumber(c.db(), c.integer(u"@YearsID_In"_s), c.integer(u"@DayNum"_s)));
}

// The rows a copy marks while it runs, in the order that leaves no row
// pointing at a deleted header.
DataSet deleteMarkedRows(ProcedureContext &c)
{
    // Each table keeps the marker in a column that otherwise has another use, so a change of the
    // value or of a column must be made in the code that writes the marks too.
    Database &db = c.db();
    const QVariantMap marker{{u"marker"_s, -666}};
    db.exec(u"DELETE FROM MainDoc WHERE DecisiveNum = :marker"_s, marker);
    db.exec(u"DELETE FROM RowDoc WHERE ID_EditUser = :marker"_s, marker);
    db.exec(u"DELETE FROM MainWorkOnStuff WHERE DecisiveNum = :marker"_s, marker);
    db.exec(u"DELETE FROM RowWorkOnStuff WHERE Id_Unit01 = :marker"_s, marker);
    // Cheque rows are found through the mark on their header, so they go before it. With the
    // headers gone the subquery would be empty and the rows would stay.
    db.exec(u"DELETE FROM RowChekLv01 WHERE Id_Main IN (SELECT id FROM MainChek WHERE Ts4Print = :marker)"_s, marker);
    db.exec(u"DELETE FROM MainChek WHERE Ts4Print = :marker"_s, marker);
    return DataSet::expr1(1);
}

} // namespace

int nextDailyVoucherNumber(Database &db, int years, int day)
{
    // A day without vouchers gives 1; a day with 1, 2 and 5 gives 6, as gaps are not filled.
    // Nothing is reserved, so the number holds only until another voucher of that day is inserted.
    return db
        .scalar(u"SELECT COALESCE(MAX(DocDayNum), 0) + 1 FROM MainDoc WHERE YearsID = :years AND DayNum = :day"_s,
                {{u"years"_s, years}, {u"day"_s, day}})
        .toInt();
}

void registerTargetCompanyProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_Employer4BetWeen"_s, {}, employerNames);
    registry.add(u"AV_YearsTb4BetWeen"_s, {u"@DocDate_In"_s}, periodsHolding);
    registry.add(u"AV_TableK4BetWeen"_s, {}, firstUser);
    registry.add(u"AS_GetMaxPlus_DayNumDoc"_s, {u"@DayNum"_s, u"@DayNumText"_s, u"@YearsID_In"_s}, nextDayNumber);
    registry.add(u"AD_DeleteErrorAllRow4BetWeen"_s, {}, deleteMarkedRows);
}
