#pragma once

#include "database/procedures/reports/VoucherRanges.h"
#include "platform/data/DataSet.h"

#include <QString>

class Database;
class ProcedureContext;

// The general-ledger book (AV_ReportTotalAccKol): the debit and credit
// totals of the live vouchers (status 11) of @YearsID_In for every
// general-ledger account, per day (@DailyOrMonthly 11) or per month (12).
//
// Every voucher row counts for the ledger account at the head of its
// account's branch (CodeKol, NameKol, IDAcc). @IDAcc_In lists ledger
// accounts ("12, 15, ", read strictly: other text fails the call); each
// then counts with its whole branch, and empty means every account. The
// dates (@DocDate01, @DocDate02), the final numbers (@DecisiveNum01,
// @DecisiveNum02) and the voucher ids (@IDMain01, @IDMain02) bound the
// vouchers counted together; an empty date or a 0 bounds nothing.
//
// DocType tells the lines apart, and each kind is a line of its own:
//   11   the rows of the period's opening voucher (MainDoc.DocType 11);
//   221  the rows of the voucher closing the temporary accounts;
//   222  the rows of the voucher closing the permanent accounts;
//   0    every other row.
// StrDocType names the kind ("افتتاحیه", "بستن حساب های موقت",
// "اختتامیه", empty for 0). DescRow is the kind's name for 11, 221 and
// 222, and the trimmed @DescRow_In (such as "به شرح دفتر روزنامه") for the
// ordinary lines.
//
// DocDate is the day, or in the monthly mode the last date of the month
// that has vouchers of the line; DecisiveNum the smallest final number of
// the line's vouchers. The rows come by CodeKol, then by date, the opening
// line of a date first and the closing lines last; id numbers them from 1.
//
// AV_PrintDoc4Day_RowDocTotal, the aggregated journal, takes the same
// parameters and gives the same columns, grouped by journal group: the day
// (DecisiveNum its date as yyyymmdd, 14030210) or, in the monthly mode, the
// month (yyyymm, 140302). Within a group each ledger account has one line
// per kind, on one side: its net debit in SumBed or its net credit in
// SumBes; a line that nets to 0 is left out. The rows of one group come
// together, in group order, then by kind and CodeKol.
class LedgerBook
{
public:
    static constexpr int kDaily = 11;
    static constexpr int kMonthly = 12;

    struct Request
    {
        QString ledgers;
        QString from, to;
        VoucherRanges ranges;
        QString description;
        bool monthly = false;
        bool journal = false;
        int years = 0;

        static Request fromContext(const ProcedureContext &c);
    };

    explicit LedgerBook(Database &db) : m_db(db) {}

    DataSet run(const Request &request);

    static QStringList parameterNames();

private:
    Database &m_db;
};
