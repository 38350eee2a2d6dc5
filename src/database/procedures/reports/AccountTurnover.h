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
//
// AV_ReportDoc4WorkCentral is the same query over cost centres or projects:
// @ID_WorkCentral holds the centres (one id or a pick's list, read strictly)
// of the group @IdGroup_In (7 cost centres, 6 projects), each with its whole
// branch of sub-centres; the rows counted are the voucher rows of any
// account that name one of them. @Id_Acc is not read. @Id_TypeReport 18
// lists the rows as 18 above, 19 the rows with goods lines as 20 above;
// @TS4_AccIsUper 2 puts the row's centre name in front of its description
// ("name - description"), so the rows of several centres picked together
// tell their centres apart; the brought-forward row and @AllYears are as
// above. Id4MainWorkCentral and Name4MainWorkCentral name the row's centre
// of the group (0 and empty in an account turnover).
// Remain4Fee and Remain4Str hold the running balance in the order returned
// (credit minus debit, TurnoverBalance); UserViewDate and the
// *RowViewSel columns the seen stamp of @IDUser4View_In on the row.
class AccountTurnover
{
public:
    // Whose rows are listed: an account's, a cost centre's or a project's.
    enum class Subject { Accounts, CostCentres, Projects };

    struct Request
    {
        Subject subject = Subject::Accounts;
        QString accounts;   // the ids of the subject, one or a pick's list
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
        // The dates, ranges and switches alone, for a procedure that names
        // its subject otherwise.
        static Request switchesOf(const ProcedureContext &c);
        // The parameters of AV_ReportDoc4WorkCentral.
        static Request ofCentres(const ProcedureContext &c);
    };

    static constexpr int kRows = 18;
    static constexpr int kRowsWithDetails = 19;
    static constexpr int kRowsWithGoods = 20;

    explicit AccountTurnover(Database &db) : m_db(db) {}

    DataSet run(const Request &request);

private:
    Database &m_db;
};
