/*
 * Lists the accounts with posted rows in a period: their turnover, their closing net on its side
 * and the net of the group above them. One query sums the rows per account; the chart of parents
 * then carries those sums upward twice, unfiltered for the group nets and filtered for the figures
 * shown. Accounts and floating detail accounts share this path and differ in the tables and
 * columns read and in two output names.
 */
#include "database/procedures/reports/BalanceStatus.h"

#include "database/procedures/IdListBinding.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureContext.h"
#include "platform/money/Money.h"

#include <QHash>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kLiveVoucher = 11;
constexpr int kTreeView = 0;
// Deeper than any chart: a loop in the parents ends here.
constexpr int kDeepestLevel = 16;

struct Node
{
    qint64 id = 0;
    qint64 up = 0;
    qint64 seller = 0;
    QString name;
};

// Turnover inside the dates and the debit and credit up to the end.
struct Figures
{
    qint64 sumBed = 0, sumBes = 0, bed = 0, bes = 0;
    // Tells an account whose rows cancel out from one without rows: the sums can be 0 in both, but
    // only the first is listed.
    bool counted = false;

    void add(const Figures &o)
    {
        sumBed = Money::require(Money::add(sumBed, o.sumBed));
        sumBes = Money::require(Money::add(sumBes, o.sumBes));
        bed = Money::require(Money::add(bed, o.bed));
        bes = Money::require(Money::add(bes, o.bes));
        counted = counted || o.counted;
    }
    qint64 net() const { return Money::require(Money::subtract(bed, bes)); }
};

QString sideOf(qint64 net)
{
    return net > 0 ? u"بد"_s : net < 0 ? u"بس"_s : u"--"_s;
}

qint64 unsignedOf(qint64 net)
{
    // -250 becomes 250; sideOf has to be asked for the side that is lost here.
    return net < 0 ? Money::require(Money::subtract(0, net)) : net;
}

QList<Node> chartOf(Database &db, bool detailAccounts)
{
    // Both queries return id, parent, seller and name in that order, so one loop reads either. An
    // account with several DetailAcc records takes the highest ID4Seller, one without any takes 0.
    // The sort by code sets the order of the report.
    const DataSet rows =
        detailAccounts
            ? db.query(u"SELECT ID, Id_Up, ID4Seller, nameacc FROM MainTafsili ORDER BY CodeAcc, ID"_s)
            : db.query(u"SELECT a.id, a.ID_Up, COALESCE((SELECT MAX(d.ID4Seller) FROM DetailAcc d "
                        "WHERE d.Id_Acc = a.id), 0), a.nameacc FROM MainAcc a ORDER BY a.CodeAcc, a.id"_s);
    QList<Node> chart;
    for (const QVariantList &r : rows.allRows())
        chart.append({r.at(0).toLongLong(), r.at(1).toLongLong(), r.at(2).toLongLong(), r.at(3).toString()});
    return chart;
}

QHash<qint64, Figures> ownFigures(Database &db, const BalanceStatus::Request &r)
{
    const QString owner = r.detailAccounts ? u"r.IDTafsili"_s : u"r.Id_Acc"_s;
    // The owner column is one of two constants and is spliced into the text; the request's values
    // are bound as parameters.
    QString where = u"m.Ts4StatusDoc = :live AND m.YearsID = :years AND "_s + owner + u" > 0"_s;
    QVariantMap params{{u"live"_s, kLiveVoucher}, {u"years"_s, r.years}, {u"from"_s, r.from}};
    if (!r.to.isEmpty()) {
        where += u" AND m.DocDate <= :to"_s;
        params.insert(u"to"_s, r.to);
    }
    // The start date stands in the CASE and not in WHERE, so earlier rows still reach the net. A
    // debit of 100 before it and a credit of 40 after it give a turnover of 0 and 40 but a net of
    // 60.
    const DataSet rows = db.query(
        u"SELECT "_s + owner
            + u", CAST(COALESCE(SUM(CASE WHEN m.DocDate >= :from THEN r.RialBed ELSE 0 END), 0) AS BIGINT), "
              "CAST(COALESCE(SUM(CASE WHEN m.DocDate >= :from THEN r.RialBes ELSE 0 END), 0) AS BIGINT), "
              "CAST(COALESCE(SUM(r.RialBed), 0) AS BIGINT), CAST(COALESCE(SUM(r.RialBes), 0) AS BIGINT) "
              "FROM RowDoc r JOIN MainDoc m ON m.id = r.Id_Main WHERE "_s
            + where + u" GROUP BY "_s + owner,
        params);
    QHash<qint64, Figures> out;
    for (const QVariantList &row : rows.allRows())
        out.insert(row.at(0).toLongLong(), {row.at(1).toLongLong(), row.at(2).toLongLong(), row.at(3).toLongLong(),
                                            row.at(4).toLongLong(), true});
    return out;
}

// The chart with the parents of each account, walked upward.
class Chart
{
public:
    explicit Chart(const QList<Node> &nodes) : m_nodes(nodes)
    {
        for (const Node &n : m_nodes)
            m_up.insert(n.id, n.up);
    }

    const QList<Node> &nodes() const { return m_nodes; }
    qint64 up(qint64 id) const { return m_up.value(id); }
    bool has(qint64 id) const { return m_up.contains(id); }

    // The figures of each account added into it and every account above.
    QHash<qint64, Figures> branches(const QHash<qint64, Figures> &own) const
    {
        QHash<qint64, Figures> out;
        // Each account's sums go once to every account on its line, itself included, so the order
        // of the hash does not matter.
        for (auto it = own.cbegin(); it != own.cend(); ++it)
            for (qint64 id : lineOf(it.key()))
                out[id].add(it.value());
        return out;
    }

    // The account and those above it, up to (and with) the first one of
    // the tops; the whole line when tops is empty; nothing when the
    // account is not below a top.
    QList<qint64> lineOf(qint64 id, const QSet<qint64> &tops = {}) const
    {
        QList<qint64> line;
        // Steps run from 0 to 16, so a line holds at most 17 accounts. A parent of 0 or an id
        // outside the chart ends it earlier.
        for (int steps = 0; id > 0 && m_up.contains(id) && steps <= kDeepestLevel; ++steps) {
            line << id;
            // With 30 under 20 under 10, tops {20} gives 30, 20; tops {10} gives all three; tops
            // {99} gives nothing.
            if (tops.contains(id))
                return line;
            id = m_up.value(id);
        }
        return tops.isEmpty() ? line : QList<qint64>();
    }

private:
    QList<Node> m_nodes;
    QHash<qint64, qint64> m_up;
};

QSet<qint64> idsOf(const QString &list)
{
    QSet<qint64> ids;
    for (const QVariant &v : IdListBinding::of(list, IdListBinding::Reading::Strict).values)
        ids.insert(v.toLongLong());
    return ids;
}

} // namespace

QStringList BalanceStatus::parameters()
{
    return {u"@Id_AccUp"_s,      u"@LvAcc"_s,          u"@StartDate"_s,     u"@EndDate"_s,
            u"@IDAcc_WorkWithAcc"_s, u"@TS4Acc_WithSub"_s, u"@VisableRow_In"_s, u"@YearsID_In"_s};
}

BalanceStatus::Request BalanceStatus::requestOf(const ProcedureContext &c, bool detailAccounts)
{
    Request r;
    r.parents = c.text(u"@Id_AccUp"_s).trimmed();
    r.from = c.text(u"@StartDate"_s).trimmed();
    r.to = c.text(u"@EndDate"_s).trimmed();
    r.marketer = c.int64(u"@IDAcc_WorkWithAcc"_s);
    // Only 0 asks for the tree; any other value gives the rows.
    r.tree = c.integer(u"@TS4Acc_WithSub"_s) == kTreeView;
    r.years = c.integer(u"@YearsID_In"_s);
    r.detailAccounts = detailAccounts;
    return r;
}

DataSet BalanceStatus::ofAccounts(ProcedureContext &c)
{
    return BalanceStatus(c.db()).run(requestOf(c, false));
}

DataSet BalanceStatus::ofDetailAccounts(ProcedureContext &c)
{
    return BalanceStatus(c.db()).run(requestOf(c, true));
}

DataSet BalanceStatus::run(const Request &request)
{
    DataSet out({request.detailAccounts ? u"IDTafsili"_s : u"IdAcc"_s, u"IdNew"_s, u"IDUp_New"_s,
                 request.detailAccounts ? u"NameTafsili"_s : u"NameAcc"_s, u"RemainAccUp"_s, u"Str_StatusAccUp"_s,
                 u"SumBed"_s, u"SumBes"_s, u"Bed_Status"_s, u"Bes_Status"_s});
    const QSet<qint64> tops = idsOf(request.parents);
    const Chart chart(chartOf(m_db, request.detailAccounts));
    const QHash<qint64, Figures> own = ownFigures(m_db, request);
    // Taken before the filters, so a group's net does not shrink when a marketer or a list of
    // parents narrows the listing.
    const QHash<qint64, Figures> whole = chart.branches(own);

    // The figures each listed node shows: its own, or in the tree those of
    // the kept accounts of its branch below the tops.
    QHash<qint64, Figures> shown;
    // The pointers lead into the chart's own list, so the chart must outlive this map.
    QHash<qint64, const Node *> byId;
    for (const Node &n : chart.nodes())
        byId.insert(n.id, &n);
    for (auto it = own.cbegin(); it != own.cend(); ++it) {
        const Node *n = byId.value(it.key());
        // The marketer is tested on the account that owns the figures; in the tree the accounts
        // above it appear whatever their own marketer.
        if (!n || (request.marketer > 0 && n->seller != request.marketer))
            continue;
        QList<qint64> line = chart.lineOf(n->id, tops);
        if (!tops.isEmpty() && !line.isEmpty() && tops.contains(n->id) && !request.tree)
            line.clear();   // a chosen group's own rows are not below it
        // The first entry of a line is the account itself. An empty line adds nothing, which is
        // how accounts outside the tops drop out.
        for (qint64 id : request.tree ? line : line.mid(0, 1))
            shown[id].add(it.value());
    }
    // Walking the chart, not the hash, gives the rows their code order.
    for (const Node &n : chart.nodes()) {
        const Figures f = shown.value(n.id);
        if (!f.counted)
            continue;
        const qint64 group = n.up > 0 && chart.has(n.up) ? n.up : n.id;
        const qint64 groupNet = whole.value(group).net();
        // A parent is named only if it is listed too, so IDUp_New does not point at an absent
        // node.
        const qint64 up = request.tree && !tops.contains(n.id) && shown.contains(n.up) ? n.up : 0;
        const qint64 net = f.net();
        // At most one of the last two columns is filled: a net of -250 gives 0 and 250, a net of 0
        // leaves both 0.
        out.appendRow({n.id, n.id, up, n.name, unsignedOf(groupNet), sideOf(groupNet), f.sumBed, f.sumBes,
                       net > 0 ? net : qint64(0), net < 0 ? unsignedOf(net) : qint64(0)});
    }
    return out;
}
