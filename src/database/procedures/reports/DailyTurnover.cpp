/*
 * Answers an account's debit and credit per day together with its running balance. run first
 * checks the parameters and looks the account up, and returns the bare columns when either fails.
 * It then builds the conditions, lets the database sum the branch's rows by date, and carries the
 * balance from day to day in code, which is why the days must arrive in date order.
 */
#include "database/procedures/reports/DailyTurnover.h"

#include "database/procedures/accounts/AccountBranch.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureContext.h"
#include "platform/money/Money.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kLiveVoucher = 11;
constexpr int kDayByDay = 508090;

} // namespace

namespace DailyTurnover {

QStringList parameters()
{
    return {u"@IdAcc_In"_s, u"@StartDate"_s,  u"@EndDate"_s,
            u"@IdCreateUser_In"_s, u"@YearsID_In"_s, u"@ID4Work_In"_s};
}

DataSet run(ProcedureContext &c)
{
    DataSet out({u"DocDate"_s, u"AccShakhes"_s, u"AccName"_s, u"AccCode"_s, u"SumBed"_s, u"SumBes"_s,
                 u"RemainBed"_s, u"RemainBes"_s, u"Id_Acc"_s});
    const qint64 account = c.int64(u"@IdAcc_In"_s);
    if (c.integer(u"@ID4Work_In"_s) != kDayByDay || account <= 0)
        return out;
    Database &db = c.db();
    const DataSet named = db.query(u"SELECT shakhes, nameacc, CodeAcc FROM MainAcc WHERE id = :id"_s, {{u"id"_s, account}});
    if (named.allRows().isEmpty())
        return out;
    const QVariantList &who = named.allRows().first();
    const QString from = c.text(u"@StartDate"_s).trimmed();
    const QString to = c.text(u"@EndDate"_s).trimmed();
    // The start date is left out of these conditions on purpose of the balance: the days before it
    // must still be read, and the loop at the end drops them from the output only.
    QString where = u"m.Ts4StatusDoc = :live AND m.YearsID = :years"_s;
    QVariantMap params{{u"root"_s, account}, {u"live"_s, kLiveVoucher}, {u"years"_s, c.integer(u"@YearsID_In"_s)}};
    // Each optional condition is added together with the value it names, so the SQL text and the
    // bound parameters stay matched.
    if (!to.isEmpty()) {
        where += u" AND m.DocDate <= :to"_s;
        params.insert(u"to"_s, to);
    }
    if (const qint64 user = c.int64(u"@IdCreateUser_In"_s); user > 0) {
        where += u" AND m.Id_CreateUser = :user"_s;
        params.insert(u"user"_s, user);
    }
    // The branch's accounts lead (SQLite keeps the order of a CROSS JOIN):
    // their rows are found by account, rather than every row of the
    // period's vouchers read in date order and tried against the branch.
    const DataSet days = db.query(AccountBranch::withClause(true)
                                      + u" SELECT m.DocDate, CAST(COALESCE(SUM(r.RialBed), 0) AS BIGINT), "
                                        "CAST(COALESCE(SUM(r.RialBes), 0) AS BIGINT) FROM branch b "
                                        "CROSS JOIN RowDoc r JOIN MainDoc m ON m.id = r.Id_Main WHERE "
                                        "r.Id_Acc = b.id AND "_s
                                      + where + u" GROUP BY m.DocDate ORDER BY m.DocDate"_s,
                                  params);
    qint64 balance = 0;
    for (const QVariantList &day : days.allRows()) {
        const qint64 bed = day.at(1).toLongLong();
        const qint64 bes = day.at(2).toLongLong();
        balance = Money::require(Money::add(balance, Money::require(Money::subtract(bed, bes))));
        const QString date = day.at(0).toString();
        // Comes after the balance has taken the day in. With 500 debit and 200 credit on a day
        // before the start, and 400 credit on the next, the first day only moves the balance to
        // 300; the next is listed with -100, shown as RemainBes 100. The comparison is textual, so
        // it relies on dates written year first with fixed widths.
        if (!from.isEmpty() && date < from)
            continue;
        out.appendRow({date, who.at(0), who.at(1), who.at(2), bed, bes, balance > 0 ? balance : qint64(0),
                       balance < 0 ? Money::require(Money::subtract(0, balance)) : qint64(0), account});
    }
    return out;
}

} // namespace DailyTurnover
