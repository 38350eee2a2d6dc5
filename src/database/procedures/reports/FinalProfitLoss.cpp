/*
 * Builds the income statement from the nets of the top accounts. One run turns the parameters into
 * a scope; the other loads the nets, sorts the accounts that pass isStatementAccount into groups
 * and feeds them to a Statement, which writes the rows and carries the result until take closes
 * it. resultOf uses the same test and sign without writing rows, so both reach the same result
 * from the same nets and groups.
 */
#include "database/procedures/reports/FinalProfitLoss.h"

#include "database/procedures/reports/StatementGroups.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureContext.h"
#include "platform/money/Money.h"

#include <QMap>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kWithoutClosing = 2;
constexpr qint64 kGroupTotalRow = -1;
// Gathers the accounts whose group is not known. It relies on no known group having KeyNum 0.
constexpr int kNoGroup = 0;

// Only accounts without a parent pass: their net already covers the branch below them, and
// counting a lower account too would double its amount.
bool isStatementAccount(const AccountNets &nets, const StatementGroups &groups, const AccountNets::Account &a)
{
    return a.up == 0 && groups.kindOf(a) == StatementGroups::ProfitAndLoss && nets.hasRows(a.id);
}

class Statement
{
public:
    Statement() : m_rows({u"WorkName"_s, u"FeeAllPeriod"_s, u"RowColorID"_s, u"IDAcc"_s}) {}

    void group(const QString &name, const QList<const AccountNets::Account *> &accounts, const AccountNets &nets)
    {
        m_rows.appendRow({name, qint64(0), FinalProfitLoss::kHeading, qint64(0)});
        qint64 total = 0;
        for (const AccountNets::Account *a : accounts) {
            // Turns debit less credit into credit less debit: a net of -700 is listed as 700 of
            // income and a net of 300 as -300, which makes a group total of 400.
            const qint64 amount = Money::require(Money::subtract(0, nets.netOf(a->id)));
            total = Money::require(Money::add(total, amount));
            m_rows.appendRow({a->name, amount, FinalProfitLoss::kAccount, a->id});
        }
        m_rows.appendRow({u"جمع "_s + name, total, FinalProfitLoss::kGroupTotal, kGroupTotalRow});
        m_result = Money::require(Money::add(m_result, total));
    }

    // Appends the result row and moves the table out, so it is called once, after the last group.
    DataSet take()
    {
        m_rows.appendRow({u"سود (زیان) خالص دوره"_s, m_result, FinalProfitLoss::kResult, FinalProfitLoss::kResultRow});
        return std::move(m_rows);
    }

private:
    DataSet m_rows;
    qint64 m_result = 0;
};

} // namespace

QStringList FinalProfitLoss::parameters()
{
    return {u"@StartDate"_s,   u"@EndDate"_s,        u"@YearsID_In"_s,    u"@StartIDDoc"_s,   u"@EndIDDoc"_s,
            u"@StartNumDoc"_s, u"@EndNumDoc"_s,      u"@StartLastMonth"_s, u"@EndLastMonth"_s, u"@TS4_OpenedDoc"_s};
}

DataSet FinalProfitLoss::run(ProcedureContext &c)
{
    AccountNets::Scope scope;
    scope.from = c.text(u"@StartDate"_s).trimmed();
    scope.to = c.text(u"@EndDate"_s).trimmed();
    scope.ranges = VoucherRanges::fromContext(c);
    scope.years = c.integer(u"@YearsID_In"_s);
    scope.withoutClosing = c.integer(u"@TS4_OpenedDoc"_s) == kWithoutClosing;
    return FinalProfitLoss(c.db()).run(scope);
}

DataSet FinalProfitLoss::run(const AccountNets::Scope &scope)
{
    const AccountNets nets(m_db, scope);
    const StatementGroups groups(m_db);
    // Holds pointers to the accounts, not copies, so they are good only while the chart they point
    // into lives.
    QMap<int, QList<const AccountNets::Account *>> byGroup;
    for (const AccountNets::Account &a : nets.chart())
        if (isStatementAccount(nets, groups, a))
            byGroup[groups.isKnown(a.group) ? a.group : kNoGroup] << &a;
    Statement statement;
    // The order of the groups comes from StatementGroups, not from the map's keys, and a group
    // without a listed account gets no heading.
    for (const StatementGroups::Group &g : groups.groups())
        if (byGroup.contains(g.keyNum))
            statement.group(g.name, byGroup.value(g.keyNum), nets);
    if (byGroup.contains(kNoGroup))
        statement.group(u"سایر حساب های سود و زیان"_s, byGroup.value(kNoGroup), nets);
    return statement.take();
}

qint64 FinalProfitLoss::resultOf(const AccountNets &nets, const StatementGroups &groups)
{
    qint64 result = 0;
    // Subtracting each net flips its sign as the statement does: nets of -700 and 300 give 400.
    for (const AccountNets::Account &a : nets.chart())
        if (isStatementAccount(nets, groups, a))
            result = Money::require(Money::subtract(result, nets.netOf(a.id)));
    return result;
}
