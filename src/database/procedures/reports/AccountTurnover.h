#pragma once

#include "database/procedures/reports/VoucherRanges.h"
#include "platform/data/DataSet.h"

#include <QString>
#include <QtGlobal>

class Database;
class ProcedureContext;

// The rows of an account turnover: AV_ReportDoc4Acc2AllYears and
// AV_ReportDoc4Acc are this one query under two names.
//
// @Id_Acc holds one account id or a group pick's list ("12, 15, "), read
// strictly: other text fails the call. The detail-account turnover
// (AV_ReportDoc4Tafsili) adds @Id_Tafsili, read the same way: the rows of
// those floating detail accounts, on the accounts asked for or, with
// @Id_Acc empty, on any account. With both empty there is no row. Each account counts with its whole
// branch of sub-accounts. Only live vouchers (status 11) count; @AllYears 10
// reads every fiscal period, any other value the period @YearsID_In. Empty
// dates and ranges of 0 restrict nothing.
//
// @Id_TypeReport
//   18  the voucher rows, by date, voucher and row;
//   19  the same rows, each description followed by the name of the row's
//       floating detail account (" / name") where it has one;
//   20  the rows of 18, each row that an invoice (or another goods document)
//       posted followed by that document's goods lines: a line row carries
//       no amount (RialBed and RialBes 0, so the balance runs on), its
//       goods name as description, its quantities, unit names, unit price
//       and line total in the WorkStuff2 columns, the voucher columns of the
//       row it follows, id the line id negated and IDRow_Doc 0 (no stamp).
// @TS4_AccIsUper 2 puts the row's account name in front of its description
// ("name - description"): the rows of a head account's branch tell their
// accounts apart.
// @TsCalulate_RemainDate 1 with a start date puts the balance brought
// forward first: one row (id 0, voucher ids 0, the start date, description
// "مانده از قبل") holding the net of every counted row before the start
// date, over the same accounts and periods but regardless of the id and
// number ranges, on its side (RialBed when debit, RialBes when credit); no
// row when that net is 0.
// Remain4Fee and Remain4Str hold the running balance in the order returned
// (credit minus debit, TurnoverBalance); UserViewDate and the
// *RowViewSel columns the seen stamp of @IDUser4View_In on the row.
class AccountTurnover
{
public:
    struct Request
    {
        QString accounts;
        // The floating detail accounts the rows are narrowed to (the same
        // list forms as the accounts); with no account, the rows of those
        // detail accounts on every account.
        QString detailAccounts;
        QString from, to;
        VoucherRanges ranges;
        int kind = 18;
        bool broughtForward = false;
        bool accountInDescription = false;
        bool allPeriods = false;
        int years = 0;
        qint64 viewer = 0;

        static Request fromContext(const ProcedureContext &c);
    };

    static constexpr int kRows = 18;
    static constexpr int kRowsWithDetails = 19;
    static constexpr int kRowsWithGoods = 20;

    explicit AccountTurnover(Database &db) : m_db(db) {}

    DataSet run(const Request &request);

private:
    Database &m_db;
};
