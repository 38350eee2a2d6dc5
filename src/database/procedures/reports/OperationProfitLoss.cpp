/*
 * Works out a profit and loss statement from the balances of accounts that are found through the
 * posting columns of the stores and the cost account groups. One table maps each operation's
 * UnitID to its account source, and both the statement and the account lists draw on it. The
 * statement takes most figures from net balances, marking each account as counted so that it
 * enters one line only, which makes the order of the calls part of the result. Two of the purchase
 * lines are summed straight from voucher rows instead.
 */
#include "database/procedures/reports/OperationProfitLoss.h"

#include "database/procedures/IdListBinding.h"
#include "database/procedures/reports/AccountNets.h"
#include "database/vocabulary/StoreAccountRoles.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureContext.h"
#include "platform/money/Money.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

using StoreAccountRoles::Role;

constexpr int kLiveVoucher = 11;
// UnitID of the lines that have no account list; no entry of sources() uses 0, so accountsOf
// answers it without columns.
constexpr int kNoList = 0;

// Where an operation's accounts stand: a store column with the columns it
// must differ from, or the cost accounts.
struct AccountSource
{
    int unitId;
    Role column;
    QList<Role> unlike;
    // When true, the ids come from CostAccGroup, and column and unlike are ignored.
    bool costs = false;
};

const QList<AccountSource> &sources()
{
    using namespace StoreAccountRoles;
    // BesInSale in the costs entry only fills the field, since costs is set there.
    static const QList<AccountSource> list{
        {OperationProfitLoss::kSales, BesInSale, {}},
        {OperationProfitLoss::kPurchases, InpLv01_Buy, {}},
        {OperationProfitLoss::kSaleDiscounts, DisCountSale, {BesInSale, ReSale}},
        {OperationProfitLoss::kPurchaseDiscounts, DisCountBuy, {InpLv01_Buy, ReBuy}},
        {OperationProfitLoss::kSaleReturns, ReSale, {BesInSale, DisCountSale}},
        {OperationProfitLoss::kPurchaseReturns, ReBuy, {InpLv01_Buy, DisCountBuy}},
        {OperationProfitLoss::kCosts, BesInSale, {}, true},
    };
    return list;
}

// The pointer leads into the static list, so it stays valid after the call; an unknown UnitID
// gives nullptr, which callers must check.
const AccountSource *sourceOf(int unitId)
{
    for (const AccountSource &s : sources())
        if (s.unitId == unitId)
            return &s;
    return nullptr;
}

QString column(Role role)
{
    return QString::fromLatin1(StoreAccountRoles::info(role).accountColumn);
}

// The SQL of a source's distinct account ids; every name in it is one of
// the fixed column names above.
QString idsSql(const AccountSource &s)
{
    if (s.costs)
        return u"SELECT DISTINCT Id_Acc FROM CostAccGroup WHERE Id_Acc > 0"_s;
    QString sql = u"SELECT DISTINCT "_s + column(s.column) + u" AS Id_Acc FROM Store WHERE "_s + column(s.column)
                  + u" > 0"_s;
    // The comparison is made store by store. If one store uses account 40 for both sales and
    // discounts, that store does not contribute 40 to the discounts, but another store with
    // discounts on 40 and sales on 30 still does.
    for (Role other : s.unlike)
        sql += u" AND "_s + column(s.column) + u" <> "_s + column(other);
    return sql;
}

// Serves a posting column that has no entry in sources(), such as the cost-of-sale accounts.
QList<qint64> storeColumnIds(Database &db, Role role)
{
    QList<qint64> ids;
    const QString c = column(role);
    for (const QVariantList &r : db.query(u"SELECT DISTINCT "_s + c + u" FROM Store WHERE "_s + c + u" > 0"_s).allRows())
        ids << r.at(0).toLongLong();
    return ids;
}

// The debits (or credits) of the accounts on the rows a document kind
// posted, in the period's scope.
qint64 kindTurnover(Database &db, const QList<qint64> &ids, int kind, bool debit, const QString &from,
                    const QString &to, int years)
{
    QStringList list;
    for (qint64 id : ids)
        list << QString::number(id);
    const IdListBinding accounts = IdListBinding::of(list.join(u','));
    // No accounts means no turnover; this also keeps an empty IN list out of the SQL.
    if (accounts.isEmpty())
        return 0;
    // Rows are matched on the listed ids themselves and on the document kind that posted them.
    // Nothing is marked as counted here, so these sums do not affect the lines built from net
    // balances.
    QString where = u"r.Id_Acc IN ("_s + accounts.placeholders
                    + u") AND r.InpUnit_Code = :kind AND m.Ts4StatusDoc = :live AND m.Ts4Closed = 0 "
                      "AND m.YearsID = :years"_s;
    QVariantMap params = accounts.values;
    params.insert(u"kind"_s, kind);
    params.insert(u"live"_s, kLiveVoucher);
    params.insert(u"years"_s, years);
    if (!from.isEmpty()) {
        where += u" AND m.DocDate >= :from"_s;
        params.insert(u"from"_s, from);
    }
    if (!to.isEmpty()) {
        where += u" AND m.DocDate <= :to"_s;
        params.insert(u"to"_s, to);
    }
    return db.scalar(u"SELECT CAST(COALESCE(SUM(r."_s + (debit ? u"RialBed"_s : u"RialBes"_s)
                         + u"), 0) AS BIGINT) FROM RowDoc r JOIN MainDoc m ON m.id = r.Id_Main WHERE "_s + where,
                     params)
        .toLongLong();
}

// Gathers the statement's lines and remembers which accounts have already been used. It keeps only
// a reference to the nets, which must outlive it.
class Statement
{
public:
    explicit Statement(const AccountNets &nets) : m_nets(nets),
        m_rows({u"WorkDoStr"_s, u"WorkName"_s, u"WorkFee"_s, u"WorkDo"_s, u"UnitID"_s})
    {
    }

    // Debit less credit of the accounts not counted yet.
    qint64 debitOf(const QList<qint64> &ids)
    {
        qint64 total = 0;
        for (qint64 id : ids)
            if (!m_counted.contains(id)) {
                // Marking happens as the ids are walked, so a repeat within one list is skipped as
                // well as one from an earlier list. An account already counted under sales adds 0
                // when returns list it too.
                m_counted.insert(id);
                total = Money::require(Money::add(total, m_nets.netOf(id)));
            }
        return total;
    }

    void line(const QString &effect, const QString &name, qint64 amount, int workDo, int unitId)
    {
        m_rows.appendRow({effect, name, amount, workDo, unitId});
    }

    // Moves the rows out, so it must be the last call on the object.
    DataSet take() { return std::move(m_rows); }

private:
    const AccountNets &m_nets;
    DataSet m_rows;
    QSet<qint64> m_counted;
};

qint64 minus(qint64 a, qint64 b)
{
    return Money::require(Money::subtract(a, b));
}

} // namespace

QStringList OperationProfitLoss::parameters()
{
    return {u"@StartDate"_s, u"@EndDate"_s, u"@YearsID_In"_s};
}

DataSet OperationProfitLoss::run(ProcedureContext &c)
{
    return OperationProfitLoss(c.db()).statement(c.text(u"@StartDate"_s).trimmed(), c.text(u"@EndDate"_s).trimmed(),
                                                 c.integer(u"@YearsID_In"_s));
}

DataSet OperationProfitLoss::accounts(ProcedureContext &c)
{
    return OperationProfitLoss(c.db()).accountsOf(c.integer(u"@UnitID_In"_s));
}

QList<qint64> OperationProfitLoss::accountIdsOf(int unitId)
{
    QList<qint64> ids;
    // An unknown UnitID gives an empty list, which the statement's sums turn into 0.
    if (const AccountSource *s = sourceOf(unitId))
        for (const QVariantList &r : m_db.query(idsSql(*s)).allRows())
            ids << r.at(0).toLongLong();
    return ids;
}

DataSet OperationProfitLoss::accountsOf(int unitId)
{
    const AccountSource *s = sourceOf(unitId);
    if (!s)
        return DataSet();
    // The id query is used as a subquery, so it must keep selecting a single column. An id without
    // a MainAcc record does not appear in the list.
    const DataSet read = m_db.query(u"SELECT a.id, a.nameacc, a.shakhes, a.CodeAcc FROM MainAcc a WHERE a.id IN ("_s
                                    + idsSql(*s) + u") ORDER BY a.CodeAcc, a.id"_s);
    DataSet out({u"Id_Acc"_s, u"NameAcc"_s, u"Shakhes"_s, u"CodeAcc"_s});   // named alike on both engines
    for (const QVariantList &row : read.allRows())
        out.appendRow(row);
    return out;
}

DataSet OperationProfitLoss::statement(const QString &from, const QString &to, int years)
{
    AccountNets::Scope scope;
    scope.from = from;
    scope.to = to;
    scope.years = years;
    // Keeps closing vouchers out of the balances, as the Ts4Closed = 0 condition does in
    // kindTurnover; otherwise the two groups of lines would cover different vouchers.
    scope.withoutClosing = true;
    const AccountNets nets(m_db, scope);
    Statement s(nets);
    // Balances are debit less credit, so sales come out negative and are turned: -1000 becomes
    // 1000. The debitOf calls from here on claim accounts in order, so moving one can shift an
    // amount from one line to another.
    const qint64 sales = minus(0, s.debitOf(accountIdsOf(kSales)));
    const qint64 returns = s.debitOf(accountIdsOf(kSaleReturns));
    const qint64 discounts = s.debitOf(accountIdsOf(kSaleDiscounts));
    // With sales of 1000, returns of 100 and discounts of 50, the net is 850; a cost of sale of
    // 600 leaves a gross of 250, and costs of 120 leave a result of 130.
    const qint64 net = minus(minus(sales, returns), discounts);
    const qint64 cost = s.debitOf(storeColumnIds(m_db, StoreAccountRoles::Final_Sale));
    const qint64 gross = minus(net, cost);
    const qint64 costs = s.debitOf(accountIdsOf(kCosts));
    s.line(u"+"_s, u"فروش"_s, sales, 1, kSales);
    s.line(u"-"_s, u"برگشت از فروش"_s, returns, 2, kSaleReturns);
    s.line(u"-"_s, u"تخفیفات فروش"_s, discounts, 2, kSaleDiscounts);
    s.line(u"="_s, u"فروش خالص"_s, net, 8, kNoList);
    s.line(u"-"_s, u"بهای تمام شده کالای فروش رفته"_s, cost, 2, kNoList);
    s.line(u"="_s, u"سود ناخالص"_s, gross, 8, kNoList);
    s.line(u"-"_s, u"هزینه ها"_s, costs, 2, kCosts);
    s.line(u"="_s, u"سود (زیان) عملیات"_s, minus(gross, costs), 9, kNoList);
    const QString none = u"بی تاثیر"_s;
    // These last lines are for information and enter no total. Purchases take the debit side and
    // purchase returns the credit side, so an opposite entry on the same accounts does not reduce
    // either figure.
    s.line(none, u"خرید"_s, kindTurnover(m_db, accountIdsOf(kPurchases), kPurchases, true, from, to, years), 5,
           kPurchases);
    s.line(none, u"برگشت از خرید"_s,
           kindTurnover(m_db, accountIdsOf(kPurchaseReturns), kPurchaseReturns, false, from, to, years), 5,
           kPurchaseReturns);
    // Uses the counted balances again, so an account already taken by any line above adds nothing
    // here; the sign is turned because a discount received stands in credit.
    s.line(none, u"تخفیفات خرید"_s, minus(0, s.debitOf(accountIdsOf(kPurchaseDiscounts))), 5,
           kPurchaseDiscounts);
    return s.take();
}
