/*
 * Carries an order's figures between two memory tables and OrderAmounts, which does the arithmetic
 * on plain structs. recompute posts pending edits, reads both tables, asks for the totals and
 * writes computed fields back only when totals came out. Table positions count from 0 while record
 * numbers count from 1, so each cursor move adds one. computeLine does the same for the current
 * addition line alone and needs the goods sum from an earlier full computation.
 */
#include "invoices/orders/OrderRowTables.h"

#include "platform/data/MemoryTable.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// A field the table does not have reads as 0, so a table loaded without some column still
// computes.
qint64 wholeOf(const MemoryTable &t, int pos, const QString &field)
{
    const int f = t.fieldIndex(field);
    return f < 0 ? 0 : MemoryTable::wholeNumberOf(t.valueAt(pos, f));
}

double realOf(const MemoryTable &t, int pos, const QString &field)
{
    const int f = t.fieldIndex(field);
    return f < 0 ? 0 : MemoryTable::realNumberOf(t.valueAt(pos, f));
}

// A price typed with decimals counts in whole rials, half to even.
qint64 priceOf(const MemoryTable &t, int pos, const QString &field)
{
    const double v = realOf(t, pos, field);
    // 9.2e18 lies just under the 64-bit limit of about 9.223e18, so the cast below cannot
    // overflow. With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(v) || std::fabs(v) >= 9.2e18)
        return 0;
    return qint64(std::nearbyint(v));
}

void postIfEditing(MemoryTable &t)
{
    if (t.state() == MemoryTable::State::Edit || t.state() == MemoryTable::State::Insert)
        t.Post();
}

// Puts the row into edit state at the first value that differs and leaves it there, so several
// fields share one Post by postIfEditing. A row whose figures are unchanged is not edited at all.
void setIfChanged(MemoryTable &t, const QString &field, const QVariant &value)
{
    if (!t.hasField(field) || t.value(field) == value)
        return;
    if (t.state() == MemoryTable::State::Browse)
        t.Edit();
    t.setValue(field, value);
}

OrderAmounts::Addition additionAt(const MemoryTable &t, int pos)
{
    OrderAmounts::Addition a;
    a.idAcc = wholeOf(t, pos, u"Id_Acc"_s);
    const int desc = t.fieldIndex(u"RowDesc"_s);
    a.rowDesc = desc < 0 ? QString() : t.valueAt(pos, desc).toString();
    a.plusCent = realOf(t, pos, u"PlusCent"_s);
    a.plusFee = wholeOf(t, pos, u"PlusFee"_s);
    a.minusCent = realOf(t, pos, u"MinusCent"_s);
    a.minusFee = wholeOf(t, pos, u"MinusFee"_s);
    return a;
}

} // namespace

QList<OrderAmounts::Row> OrderRowTables::readRows(MemoryTable &rows)
{
    QList<OrderAmounts::Row> out;
    for (int pos = 0; pos < rows.RecordCount(); ++pos) {
        OrderAmounts::Row r;
        r.idStuff = wholeOf(rows, pos, u"Id_Stuff"_s);
        r.valueUnit01 = realOf(rows, pos, u"ValueUnit01"_s);
        r.valueUnit02 = realOf(rows, pos, u"ValueUnit02"_s);
        r.respectUnit = realOf(rows, pos, u"RespectUnit"_s);
        r.fee = priceOf(rows, pos, u"Fee"_s);
        r.feeOut = priceOf(rows, pos, u"FeeOut"_s);
        out << r;
    }
    return out;
}

// Relies on computed holding one entry per record in table order, as readRows built it.
// ValueUnit02 is written as well because the wholes are themselves derived from the parts and the
// ratio.
void OrderRowTables::writeRows(MemoryTable &rows, const QList<OrderAmounts::Row> &computed)
{
    for (int pos = 0; pos < computed.size(); ++pos) {
        const OrderAmounts::Row &r = computed.at(pos);
        rows.setRecNo(pos + 1);
        setIfChanged(rows, u"ValueUnit02"_s, r.valueUnit02);
        setIfChanged(rows, u"FeeTrueRow"_s, r.feeTrueRow);
        setIfChanged(rows, u"FinalFeeRow"_s, r.finalFeeRow);
        setIfChanged(rows, u"FeeOutTrueRow"_s, r.feeOutTrueRow);
        if (r.finalFeeRow == 0) {
            // A row without amounts has no discount, tax or marketer share either.
            for (const QString &f : {u"FeeDisCount"_s, u"FeeTax"_s, u"FeeSallerCent"_s})
                setIfChanged(rows, f, 0);
        }
        postIfEditing(rows);
    }
}

// The lines are computed one by one as OrderAmounts does, from the last, so
// that a deletion leaves the positions still to come where they were.
void OrderRowTables::writeAdditions(MemoryTable &additions, qint64 feeGrid)
{
    for (int pos = additions.RecordCount() - 1; pos >= 0; --pos) {
        OrderAmounts::Addition a = additionAt(additions, pos);
        additions.setRecNo(pos + 1);
        if (!OrderAmounts::counts(a) || !OrderAmounts::computeAddition(a, feeGrid)
            || (a.allFeeMinus <= 0 && a.allFeePluss <= 0)) {
            additions.Delete();
            continue;
        }
        setIfChanged(additions, u"Fee_CentPlus"_s, a.feeCentPlus);
        setIfChanged(additions, u"Fee_CentMinus"_s, a.feeCentMinus);
        setIfChanged(additions, u"AllFeePluss"_s, a.allFeePluss);
        setIfChanged(additions, u"AllFeeMinus"_s, a.allFeeMinus);
        postIfEditing(additions);
    }
}

std::optional<OrderAmounts::Totals> OrderRowTables::recompute(MemoryTable &rows, MemoryTable &additions)
{
    if (rows.Active())
        postIfEditing(rows);
    if (additions.Active())
        postIfEditing(additions);
    QList<OrderAmounts::Row> computed = rows.Active() ? readRows(rows) : QList<OrderAmounts::Row>();
    // A scratch copy: totals drops lines from this list, so its positions may no longer match the
    // table. That is why writeAdditions reads the table again instead of using it.
    QList<OrderAmounts::Addition> lines;
    if (additions.Active())
        for (int pos = 0; pos < additions.RecordCount(); ++pos)
            lines << additionAt(additions, pos);
    const std::optional<OrderAmounts::Totals> totals = OrderAmounts::totals(computed, lines);
    // Leaving before the first write is what keeps the old figures in both tables.
    if (!totals)
        return std::nullopt;
    if (rows.Active()) {
        // writeRows moves the cursor through the whole table, so the user's row is remembered here
        // and restored afterwards.
        const int at = rows.RecNo();
        writeRows(rows, computed);
        if (at > 0)
            rows.setRecNo(at);
    }
    if (additions.Active())
        writeAdditions(additions, totals->feeGrid);
    return totals;
}

void OrderRowTables::computeLine(MemoryTable &additions, qint64 feeGrid)
{
    if (!additions.Active() || additions.IsEmpty())
        return;
    postIfEditing(additions);
    // Unlike writeAdditions, a line that is still incomplete stays, since the user may be in the
    // middle of typing it.
    OrderAmounts::Addition a = additionAt(additions, additions.RecNo() - 1);
    if (!OrderAmounts::computeAddition(a, feeGrid))
        return;
    setIfChanged(additions, u"Fee_CentPlus"_s, a.feeCentPlus);
    setIfChanged(additions, u"Fee_CentMinus"_s, a.feeCentMinus);
    setIfChanged(additions, u"AllFeePluss"_s, a.allFeePluss);
    setIfChanged(additions, u"AllFeeMinus"_s, a.allFeeMinus);
    postIfEditing(additions);
}
