/*
 * Builds one side of a balance sheet, or both sides next to each other, from account nets taken at
 * the end and at the start of a period. Accounts are filtered by class, hung under their group or
 * parent and written depth first, each with its pair of amounts. The paired form builds both sides
 * from the same nets, joins them by row position and sums the finished rows, so it depends on
 * their level and column order.
 */
#include "database/procedures/reports/BalanceSheet.h"

#include "database/procedures/IdListBinding.h"
#include "database/procedures/reports/AccountNets.h"
#include "database/procedures/reports/FinalProfitLoss.h"
#include "database/procedures/reports/StatementGroups.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureContext.h"
#include "platform/money/Money.h"

#include <QHash>
#include <QMap>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kGroupLevel = 0;

QSet<int> classesOf(const QString &list)
{
    QSet<int> classes;
    for (const QVariant &v : IdListBinding::of(list, IdListBinding::Reading::Strict).values)
        classes.insert(v.toInt());
    return classes;
}

// The two balances of every account: at the end and at the start.
struct Balances
{
    AccountNets now;
    AccountNets old;

    // The end balance leaves the start date out and the start balance leaves the end date out, so
    // neither is a turnover between the two dates.
    static AccountNets::Scope scope(const QString &from, const QString &to, int years, bool atStart)
    {
        AccountNets::Scope s;
        s.from = atStart ? from : QString();
        s.to = atStart ? QString() : to;
        s.years = years;
        s.withoutClosing = true;
        s.atStart = atStart;
        return s;
    }

    Balances(Database &db, const QString &from, const QString &to, int years)
        : now(db, scope(from, to, years, false)), old(db, scope(from, to, years, true))
    {
    }
};

// Collects the rows of one side in output order. It holds a reference to the balances, so they
// must outlive it.
class Side
{
public:
    Side(const Balances &b, bool assets) : m_b(b), m_sign(assets ? 1 : -1) {}

    QList<QVariantList> rows;

    qint64 now(qint64 id) const { return signedOf(m_b.now.netOf(id)); }
    qint64 old(qint64 id) const { return signedOf(m_b.old.netOf(id)); }

    void add(qint64 id, int level, const QString &name, qint64 now, qint64 old)
    {
        rows.append({id, level, name, now, old});
    }

private:
    // Nets arrive as debit less credit. On the asset side 500 stays 500; on the other a credit
    // balance of -300 becomes 300.
    qint64 signedOf(qint64 net) const { return m_sign > 0 ? net : Money::require(Money::subtract(0, net)); }

    const Balances &m_b;
    int m_sign;
};

// Rows in one of the two balances are enough, so an account found only at the start or only at the
// end is still listed.
bool hasRows(const Balances &b, const AccountNets::Account &a)
{
    return b.now.hasRows(a.id) || b.old.hasRows(a.id);
}

// The accounts of a group from level 1 down to the deepest level asked
// for, each after its parent, in code order.
void addBranch(Side &side, const QMultiMap<qint64, const AccountNets::Account *> &below, qint64 parent,
               int deepest)
{
    const QList<const AccountNets::Account *> children = below.values(parent);
    // QMultiMap::values gives the newest insertion first, so reversing it restores the order of
    // the chart.
    QList<const AccountNets::Account *> ordered(children.rbegin(), children.rend());   // insertion order
    for (const AccountNets::Account *a : ordered) {
        side.add(a->id, a->level, a->name, side.now(a->id), side.old(a->id));
        // With deepest 2, a level-2 account gets its row but is not descended into.
        if (a->level < deepest)
            addBranch(side, below, a->id, deepest);
    }
}

DataSet sideOf(const BalanceSheet::Request &r, const Balances &b, const StatementGroups &groups)
{
    const QSet<int> classes = classesOf(r.classes);
    // Class 1 in the list decides the sign of the whole side: "1, 2" would show class 2 as debit
    // less credit too, and without the result row.
    const bool assets = classes.contains(StatementGroups::Assets);
    Side side(b, assets);
    QHash<int, QList<const AccountNets::Account *>> ledgers;
    QMultiMap<qint64, const AccountNets::Account *> below;
    for (const AccountNets::Account &a : b.now.chart()) {
        if (!hasRows(b, a) || !classes.contains(groups.kindOf(a)))
            continue;
        // Only pointers are kept, so the chart's elements have to outlive both maps.
        if (a.up == 0)
            ledgers[a.group] << &a;
        else
            below.insert(a.up, &a);
    }
    const int deepest = qMax(1, r.level);
    for (const StatementGroups::Group &g : groups.groups()) {
        if (!ledgers.contains(g.keyNum))
            continue;
        qint64 now = 0, old = 0;
        // Only the top accounts are summed: their nets already cover their branches, and adding
        // sub-accounts would count those twice.
        for (const AccountNets::Account *a : ledgers.value(g.keyNum)) {
            now = Money::require(Money::add(now, side.now(a->id)));
            old = Money::require(Money::add(old, side.old(a->id)));
        }
        side.add(0, kGroupLevel, g.name, now, old);
        for (const AccountNets::Account *a : ledgers.value(g.keyNum)) {
            side.add(a->id, 1, a->name, side.now(a->id), side.old(a->id));
            if (deepest > 1)
                addBranch(side, below, a->id, deepest);
        }
    }
    // The result goes in with its own sign, not through signedOf, and at level 1, so that totalsOf
    // counts it.
    if (!assets && !classes.isEmpty())
        side.add(BalanceSheet::kResultRow, 1, u"سود (زیان) دوره"_s, FinalProfitLoss::resultOf(b.now, groups),
                 FinalProfitLoss::resultOf(b.old, groups));
    DataSet out({u"IdAcc"_s, u"Lv_Acc"_s, u"nameacc"_s, u"RemainFee_Now"_s, u"RemainFee_Old"_s});
    for (const QVariantList &row : std::as_const(side.rows))
        out.appendRow(row);
    return out;
}

// The level-1 rows' sums of a side, now and old.
QPair<qint64, qint64> totalsOf(const DataSet &side)
{
    qint64 now = 0, old = 0;
    // Group rows repeat the level-1 amounts and deeper rows are parts of them. Accounts of 300 and
    // 200 under a group row of 500 total 500, not 1000.
    for (const QVariantList &r : side.allRows())
        if (r.at(1).toInt() == 1) {
            now = Money::require(Money::add(now, r.at(3).toLongLong()));
            old = Money::require(Money::add(old, r.at(4).toLongLong()));
        }
    return {now, old};
}

} // namespace

QStringList BalanceSheet::sideParameters()
{
    return {u"@LvAcc_In"_s, u"@KeyNumGroup_In"_s, u"@Codenov_Str"_s, u"@StartDate"_s, u"@EndDate"_s, u"@YearsID_In"_s};
}

QStringList BalanceSheet::pairedParameters()
{
    return {u"@StartDate"_s, u"@EndDate"_s, u"@YearsID_In"_s};
}

DataSet BalanceSheet::side(ProcedureContext &c)
{
    // Request is filled by position, and swapped dates would still compile because both are
    // strings.
    return BalanceSheet(c.db()).side({c.integer(u"@LvAcc_In"_s), c.text(u"@Codenov_Str"_s),
                                      c.text(u"@StartDate"_s).trimmed(), c.text(u"@EndDate"_s).trimmed(),
                                      c.integer(u"@YearsID_In"_s)});
}

DataSet BalanceSheet::paired(ProcedureContext &c)
{
    return BalanceSheet(c.db()).paired(c.text(u"@StartDate"_s).trimmed(), c.text(u"@EndDate"_s).trimmed(),
                                       c.integer(u"@YearsID_In"_s));
}

DataSet BalanceSheet::side(const Request &request)
{
    const Balances b(m_db, request.from, request.to, request.years);
    return sideOf(request, b, StatementGroups(m_db));
}

DataSet BalanceSheet::paired(const QString &from, const QString &to, int years)
{
    const Balances b(m_db, from, to, years);
    const StatementGroups groups(m_db);
    const DataSet assets = sideOf({1, u"1"_s, from, to, years}, b, groups);
    const DataSet others = sideOf({1, u"2, 3"_s, from, to, years}, b, groups);
    DataSet out({u"nameacc_01"_s, u"Col4FreeNote01"_s, u"RemainFee_Now_01"_s, u"RemainFee_Old_01"_s, u"Spacer01"_s,
                 u"nameacc_02"_s, u"Col4FreeNote02"_s, u"RemainFee_Now_02"_s, u"RemainFee_Old_02"_s});
    // A side that has run out yields null amounts, which leaves the cells blank instead of showing
    // 0. Two halves of four cells and the spacer make up the nine columns.
    const auto half = [](const DataSet &side, int i) -> QVariantList {
        if (i >= side.RecordCount())
            return {QString(), QString(), QVariant(), QVariant()};
        const QVariantList &r = side.allRows().at(i);
        return {r.at(2), QString(), r.at(3), r.at(4)};
    };
    // With 5 asset rows and 7 others there are 7 lines, the last two blank on the asset half,
    // before the totals row.
    const int lines = qMax(assets.RecordCount(), others.RecordCount());
    for (int i = 0; i < lines; ++i)
        out.appendRow(half(assets, i) + QVariantList{QString()} + half(others, i));
    const QPair<qint64, qint64> a = totalsOf(assets);
    const QPair<qint64, qint64> o = totalsOf(others);
    out.appendRow({u"جمع دارایی ها"_s, QString(), a.first, a.second, QString(), u"جمع بدهی ها و حقوق مالکانه"_s,
                   QString(), o.first, o.second});
    return out;
}
