/*
 * Answers three reports on the invoices of one kind: per goods item, per account, and per pair of
 * the two. A registered procedure turns its parameters into a Scope with scopeOf; the report then
 * has eachRow read the matching goods rows, put them in invoice order and feed them to one
 * TradeTally per key. Only when the tallies are complete are totals, shares and rows worked out.
 * perAccount makes a second pass over the invoice headers for its counts and payable amounts. Row
 * cells and headings are matched by position throughout.
 */
#include "database/procedures/reports/TradeAggregates.h"

#include "database/procedures/DirectQuery.h"
#include "database/procedures/EngineTextOrder.h"
#include "database/procedures/NonNullText.h"
#include "database/procedures/accounts/AccountBranch.h"
#include "database/procedures/invoices/InvoicePayable.h"
#include "database/procedures/invoices/StoredInvoiceFigures.h"
#include "database/procedures/reports/ReportNarrowing.h"
#include "database/procedures/reports/TradeTally.h"
#include "database/vocabulary/ProductionCodes.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureContext.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/money/Money.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <tuple>
#include <vector>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

using Scope = TradeAggregates::Scope;

// The columns of the rows query before the invoice arithmetic's own.
constexpr int kArithmeticAt = 6;

// Names a goods item or an account. A lookup that finds nothing yields the defaults, so an unknown
// id shows an empty name and sorts as shakhes 0.
struct Named
{
    qint64 shakhes = 0;
    qint64 code = 0;
    QString name;
};

// One goods row as the tallies take it.
struct TradeRow
{
    TradeTally::Invoice invoice;
    qint64 account = 0;
    qint64 goods = 0;
    // The Id_Unit01 of the row, used by perGoodsAndAccount to name the unit of a pair.
    qint64 unit = 0;
    double unit01 = 0;
    double unit02 = 0;
    double fee = 0;
    qint64 amount = 0;
};

using ReportNarrowing::byId;
using ReportNarrowing::byText;

// The headers of the scope ("m"); an account group is left to the caller.
QString headersOf(const Scope &s, QVariantMap &params)
{
    // The text opens with WHERE and a condition that is present in every case, so callers put it
    // after their joins and may append more conditions with AND. The values land in params, which
    // must be the map given to the query.
    QString sql = u" WHERE m.ID_Input = :kind"_s;
    params.insert(u"kind"_s, s.kind);
    byId(sql, params, u"m.YearsID = :years"_s, u"years"_s, s.years);
    byText(sql, params, u"m.DocDate >= :d1"_s, u"d1"_s, s.from);
    byText(sql, params, u"m.DocDate <= :d2"_s, u"d2"_s, s.to);
    byId(sql, params, u"m.IDSaller = :saller"_s, u"saller"_s, s.marketer);
    if (!s.accountGroup)
        byId(sql, params, u"m.Id_Acc = :acc"_s, u"acc"_s, s.account);
    return sql;
}

QHash<qint64, Named> accountsByName(Database &db)
{
    // The whole chart is read once into memory, which spares the row query a join to MainAcc for
    // each name.
    QHash<qint64, Named> named;
    DirectQuery::each(db, u"SELECT id, shakhes, CodeAcc, nameacc FROM MainAcc"_s, {},
                      [&named](const DirectQuery::Row &r) {
                          named.insert(r.integer(0), Named{r.integer(1), r.integer(2), r.value(3).toString()});
                      });
    return named;
}

QHash<qint64, QString> unitNames(Database &db)
{
    QHash<qint64, QString> names;
    for (const QVariantList &u : db.query(u"SELECT id, name FROM StuffUnit"_s).allRows())
        names.insert(u.at(0).toLongLong(), u.at(1).toString());
    return names;
}

// The goods items (no group, no free text), in index order; only the one
// chosen, where one is.
QList<std::pair<qint64, Named>> goodsItems(Database &db, qint64 chosen)
{
    QString sql = u"SELECT s.id, s.shakhes, s.code, s.name FROM MainStuff s WHERE s.id > 0 AND s.id < :free "
                  "AND NOT EXISTS (SELECT 1 FROM MainStuff c WHERE c.ID_Up = s.id)"_s;
    QVariantMap params{{u"free"_s, ProductionCodes::kFreeTextStuff}};
    byId(sql, params, u"s.id = :stuff"_s, u"stuff"_s, chosen);
    // A list, not a hash, because perGoods writes its rows in this order; perGoodsAndAccount needs
    // lookup by id instead and copies the items into a hash.
    QList<std::pair<qint64, Named>> items;
    DirectQuery::each(db, sql + u" ORDER BY s.shakhes, s.id"_s, params, [&items](const DirectQuery::Row &r) {
        items.append({r.integer(0), Named{r.integer(1), r.integer(2), r.value(3).toString()}});
    });
    return items;
}

// The accounts of an account group that have no sub-accounts.
QList<qint64> groupAccounts(Database &db, qint64 group)
{
    QList<qint64> ids;
    // The branch starts at :root. An account is kept only if no other has it as ID_Up, so a group
    // without sub-accounts yields itself when the branch includes its root.
    const DataSet rows = db.query(AccountBranch::withClause(true)
                                      + u"SELECT a.id FROM MainAcc a JOIN branch b ON b.id = a.id WHERE NOT EXISTS "
                                        "(SELECT 1 FROM MainAcc c WHERE c.ID_Up = a.id)"_s,
                                  {{u"root"_s, group}});
    for (const QVariantList &r : rows.allRows())
        ids << r.at(0).toLongLong();
    return ids;
}

// Every counterparty of an invoice of the kind in the period.
QList<qint64> counterpartiesOfKind(Database &db, const Scope &s)
{
    // Dates, seller and goods are left out of the conditions on purpose of the listing: an account
    // with an invoice in the period but none in the asked range still gets a row, with zeros.
    QString sql = u"SELECT DISTINCT m.Id_Acc FROM MainWorkOnStuff m WHERE m.ID_Input = :kind AND m.Id_Acc > 0"_s;
    QVariantMap params{{u"kind"_s, s.kind}};
    byId(sql, params, u"m.YearsID = :years"_s, u"years"_s, s.years);
    QList<qint64> ids;
    DirectQuery::each(db, sql, params, [&ids](const DirectQuery::Row &r) { ids << r.integer(0); });
    return ids;
}

// The accounts an account group takes in (the group and all below it);
// empty for no group.
QSet<qint64> groupBranch(Database &db, const Scope &s)
{
    // Callers must test for a group themselves before filtering by this set, since an empty result
    // here means no restriction and not that no account qualifies.
    if (!s.accountGroup || s.account <= 0)
        return {};
    const QList<qint64> ids = AccountBranch::ids(db, s.account, true);
    return QSet<qint64>(ids.cbegin(), ids.cend());
}

// The rows read put in invoice order (date, number, id), the dates compared
// as the engine compares them (EngineTextOrder), each invoice's rows in the
// order they were read: asked of the engine, the sort of every row of the
// range took it longer than reading them.
void inInvoiceOrder(Database &db, std::vector<TradeRow> &rows)
{
    // Each distinct date is ranked once, however many rows carry it; the sort then compares
    // integer places instead of date texts.
    QSet<QString> dates;
    for (const TradeRow &r : rows)
        dates.insert(r.invoice.date);
    const EngineTextOrder order(db, dates);
    std::vector<int> places;
    places.reserve(rows.size());
    for (const TradeRow &r : rows)
        places.push_back(order.placeOf(r.invoice.date));
    // Indices are sorted rather than the rows, so the strings inside a row are moved once at the
    // end and not at each swap.
    std::vector<size_t> sorted(rows.size());
    std::iota(sorted.begin(), sorted.end(), size_t(0));
    // Rows that tie on date, number and id belong to one invoice, and the stable sort leaves them
    // as read. On the same date, number 9 comes before number 12, as the numbers are compared as
    // integers.
    std::stable_sort(sorted.begin(), sorted.end(), [&](size_t a, size_t b) {
        return std::tie(places[a], rows[a].invoice.number, rows[a].invoice.id)
               < std::tie(places[b], rows[b].invoice.number, rows[b].invoice.id);
    });
    std::vector<TradeRow> out;
    out.reserve(rows.size());
    // Each index occurs once in sorted, so no row is moved from twice; the emptied vector is
    // replaced straight afterwards.
    for (size_t i : sorted)
        out.push_back(std::move(rows[i]));
    rows = std::move(out);
}

// The goods rows of the scope in invoice order, each with its row total.
void eachRow(Database &db, const Scope &s, const QHash<qint64, Named> &accounts,
             const std::function<void(const TradeRow &)> &take)
{
    QVariantMap params{{u"free"_s, ProductionCodes::kFreeTextStuff}};
    // Six columns, 0 to 5, stand ahead of rowColumns(). Adding or removing one means changing
    // kArithmeticAt and the fixed indices read below.
    QString sql = u"SELECT r.Id_Main, m.Id_WokInput, m.DocDate, m.Id_Acc, r.ValueUnit02, r.Id_Unit01, "_s
                  + StoredInvoiceFigures::rowColumns()
                  + u" FROM MainWorkOnStuff m JOIN RowWorkOnStuff r ON r.Id_Main = m.id"_s + headersOf(s, params)
                  + u" AND r.Id_Stuff > 0 AND r.Id_Stuff < :free"_s;
    byId(sql, params, u"r.Id_Stuff = :stuff"_s, u"stuff"_s, s.goods);
    // The group is applied while reading, because headersOf adds no account condition when
    // accountGroup is set.
    const QSet<qint64> branch = groupBranch(db, s);
    const bool inGroup = s.accountGroup && s.account > 0;
    QVariantList arithmetic;
    // One row object is refilled for each record and copied into rows. Its invoice part is carried
    // over from one record to the next while the invoice id stays the same.
    TradeRow row;
    std::vector<TradeRow> rows;
    DirectQuery::each(db, sql, params, [&](const DirectQuery::Row &r) {
        const qint64 account = r.integer(3);
        if (inGroup && !branch.contains(account))
            return;
        const qint64 invoice = r.integer(0);
        // The invoice part, with its name lookup, is rebuilt only when the id changes. Should the
        // records of one invoice arrive apart, it is simply rebuilt again.
        if (invoice != row.invoice.id) {
            row.invoice = TradeTally::Invoice{invoice, r.integer(1), r.value(2).toString(),
                                              accounts.value(account).name};
        }
        // The list is emptied for each record, since rowOf is asked to read from index 0 and would
        // otherwise see the first record's values.
        arithmetic.clear();
        for (int i = 0; i < StoredInvoiceFigures::kRowColumns; ++i)
            arithmetic << r.value(kArithmeticAt + i);
        row.account = account;
        // The first three arithmetic columns are read by position: goods id at 0, first unit
        // quantity at 1 and fee at 2. A change in the order of rowColumns() must be followed here.
        row.goods = r.integer(kArithmeticAt);
        row.unit = r.integer(5);
        row.unit01 = arithmetic.at(1).toDouble();
        row.unit02 = r.value(4).toDouble();
        row.fee = arithmetic.at(2).toDouble();
        row.amount = StoredInvoiceFigures::rowOf(arithmetic, 0).total;
        rows.push_back(row);
    });
    // Nothing reaches take until every row has been read and sorted, so a tally receives the rows
    // of an invoice one after another and the invoices by date.
    inInvoiceOrder(db, rows);
    for (const TradeRow &r : rows)
        take(r);
}

// Gives four cells with the name and three without, and must be paired with extremeColumns called
// the same way. An extreme that was not set shows number 0 and empty texts, so the row keeps its
// width.
QVariantList extremeOf(const TradeTally::Extreme &e, bool withName)
{
    QVariantList out{e.set ? e.at.number : 0, e.set ? e.at.date : QString()};
    if (withName)
        out << (e.set ? e.at.accountName : QString());
    out << e.value;
    return out;
}

// An empty name drops its heading, leaving three, to match extremeOf with withName false.
QStringList extremeColumns(const QString &number, const QString &date, const QString &name, const QString &value)
{
    QStringList out{number, date};
    if (!name.isEmpty())
        out << name;
    out << value;
    return out;
}

// perGoods runs this after the last row and before it reads the tallies for totals or cells.
void finishAll(QHash<qint64, TradeTally> &tallies)
{
    for (TradeTally &t : tallies)
        t.finish();
}

// The names are passed in because the procedures spell their parameters differently. accountGroup
// is not touched here; a caller that wants the account read as a group sets it on the result.
Scope scopeOf(const ProcedureContext &c, const QString &kind, const QString &from, const QString &to,
              const QString &account, const QString &goods, const QString &marketer, bool withYears = true)
{
    Scope s;
    s.kind = c.integer(kind);
    s.from = c.text(from);
    s.to = c.text(to);
    s.account = c.int64(account);
    s.goods = c.int64(goods);
    s.marketer = c.int64(marketer);
    // A procedure that declares no @YearsID_In passes false, and years keeps its default.
    if (withYears)
        s.years = c.int64(u"@YearsID_In"_s);
    return s;
}

} // namespace

DataSet TradeAggregates::perGoods(const Scope &scope) const
{
    const QHash<qint64, Named> accounts = accountsByName(m_db);
    QHash<qint64, TradeTally> tallies;
    eachRow(m_db, scope, accounts, [&tallies](const TradeRow &r) {
        tallies[r.goods].addRow(r.invoice, r.unit01, r.unit02, r.fee, r.amount);
    });
    finishAll(tallies);
    // These are the wholes for the percentages, so they need a full pass before the first row is
    // written. The invoice total adds up the counts per item: items with 3 and 1 invoices make 4,
    // even where they share an invoice.
    double invoices = 0, quantity = 0, amount = 0;
    for (const TradeTally &t : std::as_const(tallies)) {
        invoices += t.invoices;
        quantity += t.unit01Sum;
        amount += double(t.amountSum);
    }
    DataSet out(QStringList{u"Id_Stuff"_s, u"StuffShakhes"_s, u"StuffName"_s, u"Stuffcode"_s, u"FactoreCount"_s,
                            u"FactoreCount_Cent"_s, u"Unit02_SumValues"_s, u"Unit01_SumValues"_s,
                            u"Unit01_SumValues_Cent"_s}
                + extremeColumns(u"Unit01_MinValue_Num"_s, u"Unit01_MinValue_Date"_s, u"Unit01_MinValues_AccName"_s,
                                 u"Unit01_MinValues"_s)
                + extremeColumns(u"Unit01_MaxValue_Num"_s, u"Unit01_MaxValue_Date"_s, u"Unit01_MaxValues_AccName"_s,
                                 u"Unit01_MaxValues"_s)
                + QStringList{u"FeeSum"_s, u"FeeSumCent"_s}
                + extremeColumns(u"FeeMin_Num"_s, u"FeeMin_Date"_s, u"FeeMin_AccName"_s, u"FeeMin"_s)
                + extremeColumns(u"FeeMax_Num"_s, u"FeeMax_Date"_s, u"FeeMax_AccName"_s, u"FeeMax"_s));
    // The goods list drives the output, not the tallies: an item without rows in the range gets a
    // default tally and is still shown.
    for (const auto &[id, item] : goodsItems(m_db, scope.goods)) {
        const TradeTally t = tallies.value(id);
        out.appendRow(QVariantList{id, item.shakhes, item.name, item.code, t.invoices,
                                   TradeTally::percentOf(t.invoices, invoices), t.unit02Sum, t.unit01Sum,
                                   TradeTally::percentOf(t.unit01Sum, quantity)}
                      + extremeOf(t.leastQuantity, true) + extremeOf(t.mostQuantity, true)
                      + QVariantList{t.amountSum, TradeTally::percentOf(double(t.amountSum), amount)}
                      + extremeOf(t.leastFee, true) + extremeOf(t.mostFee, true));
    }
    return out;
}

DataSet TradeAggregates::perAccount(const Scope &scope) const
{
    const QHash<qint64, Named> accounts = accountsByName(m_db);
    QHash<qint64, TradeTally> tallies;
    // Only the quantity sums of these tallies are used below; the invoice counts and amounts come
    // from the headers.
    eachRow(m_db, scope, accounts, [&tallies](const TradeRow &r) {
        tallies[r.account].addRow(r.invoice, r.unit01, r.unit02, r.fee, r.amount);
    });

    // The invoices counted and their payable amounts, from the headers:
    // an invoice without goods rows counts too unless a goods item is chosen.
    QVariantMap params;
    // The goods condition is an EXISTS test and not a join, so an invoice holding the item on
    // several rows is read, and counted, once.
    QString sql = u"SELECT m.id, m.Id_Acc, m.FeePayable FROM MainWorkOnStuff m"_s + headersOf(scope, params);
    byId(sql, params,
             u"EXISTS (SELECT 1 FROM RowWorkOnStuff r WHERE r.Id_Main = m.id AND r.Id_Stuff = :stuff)"_s,
             u"stuff"_s, scope.goods);
    const QSet<qint64> branch = groupBranch(m_db, scope);
    const bool inGroup = scope.accountGroup && scope.account > 0;
    // The header pass fills three maps: invoices per account, the account of each invoice, and the
    // stored payable of each invoice, the last being what asListed works from.
    QHash<qint64, int> counts;
    QHash<qint64, qint64> accountOf;
    QHash<qint64, QVariant> stored;
    DirectQuery::each(m_db, sql + u" ORDER BY m.id"_s, params, [&](const DirectQuery::Row &r) {
        const qint64 account = r.integer(1);
        if (inGroup && !branch.contains(account))
            return;
        ++counts[account];
        accountOf.insert(r.integer(0), account);
        stored.insert(r.integer(0), r.value(2));
    });
    QHash<qint64, qint64> payables;
    // asListed answers by invoice id, so accountOf is needed to bring each amount back to its
    // account.
    const QHash<qint64, qint64> listedAmounts = InvoicePayable::asListed(m_db, stored);
    for (auto it = listedAmounts.cbegin(); it != listedAmounts.cend(); ++it) {
        const qint64 account = accountOf.value(it.key());
        payables[account] = Money::require(Money::add(payables.value(account), it.value()));
    }

    // Three cases: a group lists its accounts without sub-accounts, a single account lists itself,
    // and no account lists every counterparty of the kind. The single account replaces the list
    // just read.
    QList<qint64> listed = inGroup ? groupAccounts(m_db, scope.account) : counterpartiesOfKind(m_db, scope);
    if (!inGroup && scope.account > 0)
        listed = {scope.account};
    // The id closes the comparison, so accounts with equal shakhes and code still have a fixed
    // order. value() returns a copy, which the const references keep alive until the comparison is
    // done.
    std::sort(listed.begin(), listed.end(), [&accounts](qint64 a, qint64 b) {
        const Named &x = accounts.value(a);
        const Named &y = accounts.value(b);
        return std::tie(x.shakhes, x.code, a) < std::tie(y.shakhes, y.code, b);
    });
    // The wholes are taken over the listed accounts alone, so the shares refer to the rows shown.
    // With payables of 300 and 100 the whole is 400, and the first row's share is percentOf(300,
    // 400).
    double allInvoices = 0, allPayable = 0;
    for (qint64 id : std::as_const(listed)) {
        allInvoices += counts.value(id);
        allPayable += double(payables.value(id));
    }
    DataSet out({u"Id_Acc"_s, u"shakhesAcc"_s, u"NameAcc"_s, u"CodeAcc"_s, u"FactoreCount"_s, u"FactoreCount_Cent"_s,
                 u"ValueUnit01_Sum"_s, u"ValueUnit02_Sum"_s, u"SumFeePure"_s, u"SumFeePure_Cent"_s});
    // Accounts absent from the maps read as zero, so a listed account without invoices in the
    // range keeps its row.
    for (qint64 id : std::as_const(listed)) {
        const Named &a = accounts.value(id);
        const TradeTally t = tallies.value(id);
        const int count = counts.value(id);
        const qint64 payable = payables.value(id);
        out.appendRow({id, a.shakhes, a.name, a.code, count, TradeTally::percentOf(count, allInvoices), t.unit01Sum,
                       t.unit02Sum, payable, TradeTally::percentOf(double(payable), allPayable)});
    }
    return out;
}

DataSet TradeAggregates::perGoodsAndAccount(const Scope &scope) const
{
    const QHash<qint64, Named> accounts = accountsByName(m_db);
    // The key is goods id, then account id. The map hands its pairs over in that order, which
    // later decides between lines that sort alike.
    std::map<std::pair<qint64, qint64>, std::pair<TradeTally, qint64>> pairs;
    eachRow(m_db, scope, accounts, [&pairs](const TradeRow &r) {
        // A new pair starts with unit 0. The first row with a non-zero unit sets it, and later
        // rows of the pair do not change it, even if theirs differs.
        auto &[tally, unit] = pairs[{r.goods, r.account}];
        if (unit == 0)
            unit = r.unit;
        tally.addRow(r.invoice, r.unit01, r.unit02, r.fee, r.amount);
    });
    QHash<qint64, Named> goods;
    for (const auto &[id, item] : goodsItems(m_db, scope.goods))
        goods.insert(id, item);
    const QHash<qint64, QString> units = unitNames(m_db);
    // A flat copy of one map entry, since the entries of a std::map cannot be put into another
    // order.
    struct Line
    {
        qint64 goods, account;
        TradeTally tally;
        qint64 unit;
    };
    QList<Line> lines;
    for (auto &[key, value] : pairs) {
        // The tally is finished before it is copied into its line, because the lines are what the
        // output reads.
        value.first.finish();
        lines.append({key.first, key.second, value.first, value.second});
    }
    // Lines go by the goods' shakhes, then the account's: (5, 9), (4, 7), (5, 2) become (4, 7),
    // (5, 2), (5, 9). Equal pairs stay in id order because the sort is stable.
    std::stable_sort(lines.begin(), lines.end(), [&](const Line &a, const Line &b) {
        return std::make_pair(goods.value(a.goods).shakhes, accounts.value(a.account).shakhes)
               < std::make_pair(goods.value(b.goods).shakhes, accounts.value(b.account).shakhes);
    });
    // The account already has its own columns here, so the extremes are headed without a name and
    // the cells below pass false to extremeOf.
    DataSet out(QStringList{u"Id_Stuff"_s, u"StuffShakhes"_s, u"StuffName"_s, u"Id_Acc"_s, u"Accshakhes"_s,
                            u"AccName"_s, u"ValueUnit02_Sum"_s, u"ValueUnit01_Sum"_s, u"Unit01_Name"_s}
                + extremeColumns(u"ValueUnit01_Min_WorkNum"_s, u"ValueUnit01_Min_Date"_s, {}, u"ValueUnit01_Min"_s)
                + extremeColumns(u"ValueUnit01_Max_WorkNum"_s, u"ValueUnit01_Max_Date"_s, {}, u"ValueUnit01_Max"_s)
                + QStringList{u"Fee_Sum"_s}
                + extremeColumns(u"Fee_Min_WorkNum"_s, u"Fee_Min_Date"_s, {}, u"Fee_Min"_s)
                + extremeColumns(u"Fee_Max_WorkNum"_s, u"Fee_Max_Date"_s, {}, u"Fee_Max"_s));
    for (const Line &l : std::as_const(lines)) {
        // An item that goodsItems left out still has its line, with its id and otherwise default
        // goods cells.
        const Named &g = goods.value(l.goods);
        const Named &a = accounts.value(l.account);
        out.appendRow(QVariantList{l.goods, g.shakhes, g.name, l.account, a.shakhes, a.name, l.tally.unit02Sum,
                                   l.tally.unit01Sum, units.value(l.unit)}
                      + extremeOf(l.tally.leastQuantity, false) + extremeOf(l.tally.mostQuantity, false)
                      + QVariantList{l.tally.amountSum} + extremeOf(l.tally.leastFee, false)
                      + extremeOf(l.tally.mostFee, false));
    }
    return out;
}

// Each handler builds a short-lived TradeAggregates on the database of its call, so nothing is
// kept between calls. The order of scopeOf's arguments is kind, from, to, account, goods,
// marketer, whatever order the parameters are declared in.
void TradeAggregates::registerProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_ReportAggregation_WorkStuff"_s,
                 {u"@IdAcc_In"_s, u"@IDStuff_In"_s, u"@DocDate01"_s, u"@DocDate02"_s, u"@IDSaller_In"_s,
                  u"@IDInput_Int"_s, u"@YearsID_In"_s},
                 [](ProcedureContext &c) {
                     return TradeAggregates(c.db()).perGoods(scopeOf(c, u"@IDInput_Int"_s, u"@DocDate01"_s,
                                                                     u"@DocDate02"_s, u"@IdAcc_In"_s,
                                                                     u"@IDStuff_In"_s, u"@IDSaller_In"_s));
                 });
    registry.add(u"AV_WorkStuff_AccMinMax"_s,
                 {u"@IDStuff_In"_s, u"@IDAcc_In"_s, u"@IDInput_In"_s, u"@IDSaller_In"_s, u"@Date01_In"_s,
                  u"@Date02_In"_s, u"@YearsID_In"_s},
                 [](ProcedureContext &c) {
                     Scope s = scopeOf(c, u"@IDInput_In"_s, u"@Date01_In"_s, u"@Date02_In"_s, u"@IDAcc_In"_s,
                                       u"@IDStuff_In"_s, u"@IDSaller_In"_s);
                     // With this set, headersOf leaves out the equality on Id_Acc and the chosen
                     // account is taken with everything below it.
                     s.accountGroup = true;
                     return TradeAggregates(c.db()).perAccount(s);
                 });
    registry.add(u"AV_Stuff4Acc"_s,
                 {u"@IDStuff_In"_s, u"@IDAcc_In"_s, u"@IDInput_In"_s, u"@IDSaller_In"_s, u"@Date01_In"_s,
                  u"@Date02_In"_s},
                 [](ProcedureContext &c) {
                     // The closing false goes with the parameter list above, which has no
                     // @YearsID_In to read.
                     return TradeAggregates(c.db()).perGoodsAndAccount(scopeOf(c, u"@IDInput_In"_s, u"@Date01_In"_s,
                                                                               u"@Date02_In"_s, u"@IDAcc_In"_s,
                                                                               u"@IDStuff_In"_s, u"@IDSaller_In"_s,
                                                                               false));
                 });
}
