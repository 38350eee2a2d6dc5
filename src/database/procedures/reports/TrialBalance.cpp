/*
 * Works out a trial balance in stages: the chart or centre tree is loaded and indexed by id, the
 * accounts to list are picked from it, one grouped query sums the voucher rows per account, and
 * those sums are carried up to the accounts above. Only then are the picked accounts written out
 * with their net. The index and the picked list hold pointers into the loaded chart, so that list
 * must stay alive and unchanged until the rows are written.
 */
#include "database/procedures/reports/TrialBalance.h"

#include "database/procedures/IdListBinding.h"
#include "database/vocabulary/AnalysisTreeCodes.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureContext.h"
#include "platform/money/Money.h"

#include <QHash>
#include <QSet>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// The two constants share the number 11 but are compared with different columns, Ts4StatusDoc and
// DocType, so they have to stay separate.
constexpr int kLiveVoucher = 11;
constexpr int kOpeningVoucher = 11;
// Limits the upward walks, so that a loop in the ID_Up links cannot keep them going for ever, and
// also the number of levels that levels() names.
constexpr int kDeepestLevel = 5;

// PartCount is no part itself; it sizes the arrays and ends the loops, so it must stay last.
enum Part { Opening, BeforePeriod, InPeriod, PartCount };

// Debit and credit turnover of each part.
struct Turnover
{
    std::array<qint64, PartCount> bed{};
    std::array<qint64, PartCount> bes{};

    void add(const Turnover &other)
    {
        for (int p = 0; p < PartCount; ++p) {
            bed[p] = Money::require(Money::add(bed[p], other.bed[p]));
            bes[p] = Money::require(Money::add(bes[p], other.bes[p]));
        }
    }

    // Debit less credit over the three parts.
    qint64 net() const
    {
        // Debits of 100, 50 and 30 against credits of 20, 0 and 200 give 180 - 220 = -40, which
        // run() shows as 40 on the credit side.
        qint64 out = 0;
        for (int p = 0; p < PartCount; ++p)
            out = Money::require(Money::subtract(Money::require(Money::add(out, bed[p])), bes[p]));
        return out;
    }
};

struct Account
{
    qint64 id = 0;
    qint64 up = 0;
    int level = 0;
    qint64 code = 0;
    QString name;
};

// The chart, or the tree of one group of centres.
QList<Account> chartOf(Database &db, int centreGroup)
{
    QList<Account> chart;
    // The order by code set here is the order of the report, since listed() keeps it.
    const DataSet rows =
        centreGroup > 0
            ? db.query(u"SELECT ID, ID_Up, Lv_Acc, CodeAcc, nameacc FROM MainWorkCentral WHERE IdGroup = :g "
                        "ORDER BY CodeAcc, ID"_s,
                       {{u"g"_s, centreGroup}})
            : db.query(u"SELECT id, ID_Up, Lv_Acc, CodeAcc, nameacc FROM MainAcc ORDER BY CodeAcc, id"_s);
    for (const QVariantList &r : rows.allRows())
        chart.append({r.at(0).toLongLong(), r.at(1).toLongLong(), r.at(2).toInt(), r.at(3).toLongLong(),
                      r.at(4).toString()});
    return chart;
}

// A set serves the lookups and lets an id given twice count once.
QSet<qint64> idsOf(const QString &list)
{
    QSet<qint64> ids;
    for (const QVariant &v : IdListBinding::of(list, IdListBinding::Reading::Strict).values)
        ids.insert(v.toLongLong());
    return ids;
}

// Whether one of the accounts above a (not a itself) is in parents.
bool isBelow(const Account &a, const QHash<qint64, const Account *> &byId, const QSet<qint64> &parents)
{
    // The walk starts at the parent, which is what keeps an account from counting as below itself.
    // Each id is tested before it is looked up, and an id not in the chart ends the walk.
    qint64 up = a.up;
    for (int steps = 0; up > 0 && steps <= kDeepestLevel; ++steps) {
        if (parents.contains(up))
            return true;
        const Account *next = byId.value(up);
        up = next ? next->up : 0;
    }
    return false;
}

QList<const Account *> listed(const QList<Account> &chart, const QHash<qint64, const Account *> &byId,
                              const TrialBalance::Request &r)
{
    const QSet<qint64> accounts = idsOf(r.accounts);
    // The parent list is read only when no accounts are named, so with accounts given its text is
    // not even parsed.
    const QSet<qint64> parents = accounts.isEmpty() ? idsOf(r.parents) : QSet<qint64>();
    QList<const Account *> out;
    for (const Account &a : chart) {
        // The first list that is not empty decides alone. With parents {3} and level 0, accounts
        // whose ID_Up is 3 are taken; with level 4, those of level 4 that have 3 anywhere above
        // them.
        const bool wanted = !accounts.isEmpty()  ? accounts.contains(a.id)
                            : !parents.isEmpty() ? (r.level == 0 ? parents.contains(a.up)
                                                                 : a.level == r.level && isBelow(a, byId, parents))
                                                 : r.level > 0 && a.level == r.level;
        if (wanted)
            out << &a;
    }
    return out;
}

// The sum of an expression over the rows, 0 when there is none.
QString sumOf(const QString &expression)
{
    // SUM over no rows, or over NULLs only, is NULL; COALESCE makes that 0, and the cast fixes the
    // type as a whole number.
    return u"CAST(COALESCE(SUM("_s + expression + u"), 0) AS BIGINT)"_s;
}

// The turnover of each account that has rows of its own, by account id.
QHash<qint64, Turnover> ownTurnovers(Database &db, const TrialBalance::Request &r)
{
    QString where = u"m.Ts4StatusDoc = :live AND m.YearsID = :years"_s;
    QVariantMap params{{u"live"_s, kLiveVoucher},
                       {u"years"_s, r.years},
                       {u"opening"_s, kOpeningVoucher},
                       {u"from"_s, r.from}};
    if (!r.to.isEmpty()) {
        where += u" AND m.DocDate <= :to"_s;
        params.insert(u"to"_s, r.to);
    }
    // The ranges are appended as further AND conditions on the alias m, so where must already hold
    // a condition and the query must call MainDoc m.
    r.ranges.narrow(where, params);
    // The column is pasted into the SQL text and not bound, which works because it is one of three
    // fixed names. It serves as both the selected key and the grouping.
    const QString owner = r.centreGroup == AnalysisTreeCodes::kProjects      ? u"r.IdProjectCentral"_s
                          : r.centreGroup == AnalysisTreeCodes::kCostCentres ? u"r.IdCostCentral"_s
                                                                             : u"r.Id_Acc"_s;
    // Rows that name no centre would otherwise form a group of their own.
    if (r.centreGroup > 0)
        where += u" AND "_s + owner + u" > 0"_s;
    // One row an account, each part summed as the rows go by: the engine
    // streams the rows in account order instead of sorting them by part.
    const DataSet rows = db.query(
        u"SELECT "_s + owner
            + u", "_s + sumOf(u"r.RialBed"_s) + u", "_s + sumOf(u"r.RialBes"_s) + u", "_s
            + sumOf(u"CASE WHEN m.DocType = :opening THEN r.RialBed END"_s) + u", "_s
            + sumOf(u"CASE WHEN m.DocType = :opening THEN r.RialBes END"_s) + u", "_s
            + sumOf(u"CASE WHEN m.DocType = :opening THEN NULL WHEN m.DocDate < :from THEN r.RialBed END"_s)
            + u", "_s
            + sumOf(u"CASE WHEN m.DocType = :opening THEN NULL WHEN m.DocDate < :from THEN r.RialBes END"_s)
            + u" FROM RowDoc r JOIN MainDoc m ON m.id = r.Id_Main WHERE "_s + where + u" GROUP BY "_s + owner,
        params);
    QHash<qint64, Turnover> out;
    for (const QVariantList &row : rows.allRows()) {
        Turnover &t = out[row.at(0).toLongLong()];
        t.bed[Opening] = row.at(3).toLongLong();
        t.bes[Opening] = row.at(4).toLongLong();
        t.bed[BeforePeriod] = row.at(5).toLongLong();
        t.bes[BeforePeriod] = row.at(6).toLongLong();
        // The period is what remains of the whole sum: of 100 in debits with 30 opening and 20
        // earlier, 50 fall in the period. This needs the other two parts to be disjoint, which is
        // why the earlier sums leave out opening vouchers whatever their date.
        t.bed[InPeriod] = Money::require(
            Money::subtract(row.at(1).toLongLong(), Money::require(Money::add(t.bed[Opening], t.bed[BeforePeriod]))));
        t.bes[InPeriod] = Money::require(
            Money::subtract(row.at(2).toLongLong(), Money::require(Money::add(t.bes[Opening], t.bes[BeforePeriod]))));
    }
    return out;
}

// Each account's own turnover added into it and every account above it.
QHash<qint64, Turnover> branchTurnovers(const QHash<qint64, Turnover> &own,
                                        const QHash<qint64, const Account *> &byId)
{
    QHash<qint64, Turnover> out;
    for (auto it = own.cbegin(); it != own.cend(); ++it) {
        qint64 id = it.key();
        // A debit of 10 on account 5, under 3, under 1, is added to 5, 3 and 1. An account with
        // rows of its own and with sub-accounts thus ends up with both.
        for (int steps = 0; id > 0 && steps <= kDeepestLevel; ++steps) {
            out[id].add(it.value());
            const Account *a = byId.value(id);
            id = a ? a->up : 0;
        }
    }
    return out;
}

} // namespace

TrialBalance::Request TrialBalance::Request::fromContext(const ProcedureContext &c)
{
    Request r;
    r.level = c.integer(u"@LvAcc_In"_s);
    r.accounts = c.text(u"@IDAcc_In"_s);
    r.parents = c.text(u"@IDUp_In"_s);
    // Trimming makes an end date of blanks count as empty, and so as no bound.
    r.from = c.text(u"@StartDate"_s).trimmed();
    r.to = c.text(u"@EndDate"_s).trimmed();
    r.ranges = VoucherRanges::fromContext(c);
    r.years = c.integer(u"@YearsID_In"_s);
    return r;
}

// Reads the same parameters as the chart version and adds the tree. A group other than projects, 0
// included, is taken as cost centres, so centreGroup is never 0 here.
TrialBalance::Request TrialBalance::Request::ofCentres(const ProcedureContext &c)
{
    Request r = fromContext(c);
    r.centreGroup = c.integer(u"@IdGroup_In"_s) == AnalysisTreeCodes::kProjects ? AnalysisTreeCodes::kProjects
                                                                               : AnalysisTreeCodes::kCostCentres;
    return r;
}

DataSet TrialBalance::run(const Request &request)
{
    // The two sets of names differ but have the same order and meaning by position, so one
    // appendRow below fills both.
    DataSet out(request.centreGroup > 0
                    ? QStringList{u"IdAcc"_s, u"ID_Up"_s, u"Lv_Acc"_s, u"CodeAcc"_s, u"NameAcc"_s,
                                  u"OpenedDoc_Bed"_s, u"OpenedDoc_Bes"_s, u"RemainThisTime4Bed"_s,
                                  u"RemainThisTime4Bes"_s, u"PeriodBed"_s, u"PeriodBes"_s, u"RemainAllBed"_s,
                                  u"RemainAllBes"_s}
                    : QStringList{u"IdAcc"_s, u"ID_Up"_s, u"Lv_Acc"_s, u"CodeAcc"_s, u"NameAcc"_s,
                                  u"OpenedDocBed"_s, u"OpenedDocBes"_s, u"BefPeriodBed"_s, u"BefPeriodBes"_s,
                                  u"PeriodBed"_s, u"PeriodBes"_s, u"RemainAllBed"_s, u"RemainAllBes"_s});
    const QList<Account> chart = chartOf(m_db, request.centreGroup);
    QHash<qint64, const Account *> byId;
    for (const Account &a : chart)
        byId.insert(a.id, &a);
    // With nothing to list, the voucher query is not run and the answer has its columns but no
    // rows.
    const QList<const Account *> accounts = listed(chart, byId, request);
    if (accounts.isEmpty())
        return out;
    const QHash<qint64, Turnover> turnovers = branchTurnovers(ownTurnovers(m_db, request), byId);
    for (const Account *a : accounts) {
        // An account whose branch has no rows gets a Turnover of zeros and is still listed.
        const Turnover t = turnovers.value(a->id);
        const qint64 net = t.net();
        out.appendRow({a->id, a->up, a->level, a->code, a->name, t.bed[Opening], t.bes[Opening],
                       t.bed[BeforePeriod], t.bes[BeforePeriod], t.bed[InPeriod], t.bes[InPeriod],
                       net > 0 ? net : qint64(0), net < 0 ? Money::require(Money::subtract(0, net)) : qint64(0)});
    }
    return out;
}

DataSet TrialBalance::levels()
{
    static const QStringList names{u"کل"_s, u"معین"_s, u"ریزمعین"_s, u"تفصیلی"_s, u"ریزتفصیلی"_s};
    // COALESCE gives level 1 for an empty chart.
    const int deepest = m_db.scalar(u"SELECT COALESCE(MAX(Lv_Acc), 1) FROM MainAcc"_s).toInt();
    DataSet out({u"LvAcc"_s, u"LvName"_s});
    // The clamp to 1..5 keeps level - 1 inside the five names: a deepest level of 7 lists 5
    // levels, one of 0 lists 1.
    for (int level = 1; level <= qBound(1, deepest, kDeepestLevel); ++level)
        out.appendRow({level, names.at(level - 1)});
    return out;
}
