/*
 * Works out the differences and amounts of a count's goods rows inside their memory table and
 * feeds them to the totals. countEntered settles the quantities after an entry, calculateCurrent
 * values one row and writes its amounts back, and valuedRows walks the table to collect the
 * amounts, either valuing each row first or taking what the row already holds. The single-row
 * methods work on the table's current row, so a walk moves the cursor and then puts it back.
 */
#include "goods/count/StockCountRows.h"

#include "goods/count/StockCountAdditions.h"
#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

namespace {

qint64 whole(const MemoryTable &t, const QString &field)
{
    return t.hasField(field) ? MemoryTable::wholeNumberOf(t.value(field)) : 0;
}

double real(const MemoryTable &t, const QString &field)
{
    return t.hasField(field) ? MemoryTable::realNumberOf(t.value(field)) : 0;
}

// Edit is called only from Browse, so a row already being edited or inserted keeps its pending
// values.
void ensureEditing(MemoryTable &t)
{
    if (t.state() == MemoryTable::State::Browse)
        t.Edit();
}

// Each row with its amounts, as valuing left them; the current row is kept.
QList<StockCountRowValue> valuedRows(MemoryTable &rows, bool valueFirst)
{
    QList<StockCountRowValue> values;
    if (!rows.Active())
        return values;
    // A pending row is posted before the walk moves the cursor off it.
    if (rows.state() != MemoryTable::State::Browse)
        rows.Post();
    const int current = rows.RecNo();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (valueFirst)
            StockCountRows::calculateCurrent(rows);
        // valueOf fills only the inputs of the valuation, so the amounts are read from the row
        // separately.
        StockCountRowValue v = StockCountRows::valueOf(rows);
        v.FeeTrueRow = whole(rows, u"FeeTrueRow"_s);
        v.FeeDisCount = whole(rows, u"FeeDisCount"_s);
        v.FeeTax = whole(rows, u"FeeTax"_s);
        v.FeeSallerCent = whole(rows, u"FeeSallerCent"_s);
        v.FinalFeeRow = whole(rows, u"FinalFeeRow"_s);
        values.append(v);
    }
    // The number still names the same row, because the walk neither adds nor deletes rows. With no
    // current row there is nothing to go back to.
    if (current > 0)
        rows.setRecNo(current);
    return values;
}

// The totals of the rows over the additions table, its lines updated.
StockCountValuation::Totals totalsOver(const QList<StockCountRowValue> &values, MemoryTable &additions,
                                       const QString &discount01Text, const QString &discount02Text)
{
    // The three steps belong together: PRO_FeeFinal works on the list, and writeBack then deletes
    // the table rows whose records are gone from it. The row indexes hold only while the table is
    // untouched in between.
    QList<StockCountAddition> lines = StockCountAdditions::read(additions);
    const StockCountValuation::Totals totals =
        StockCountValuation::PRO_FeeFinal(values, lines, discount01Text, discount02Text);
    StockCountAdditions::writeBack(additions, lines);
    return totals;
}

} // namespace

const QStringList &StockCountRows::fields()
{
    static const QStringList names{
        u"id"_s,          u"Id_Main"_s,      u"IDStore"_s,           u"Id_Stuff"_s,          u"Shakhes"_s,
        u"StuffDesc"_s,   u"Id_Unit01"_s,    u"NameUnit01"_s,        u"Id_Unit02"_s,         u"NameUnit02"_s,
        u"NowStoreUnit01"_s, u"NowStoreUnit02"_s, u"ValueUnit01IsReal"_s, u"ValueUnit02IsReal"_s, u"ValueUnit01"_s,
        u"ValueUnit02"_s, u"Fee"_s,          u"Discount02"_s,        u"Discount01"_s,        u"Tax02"_s,
        u"Tax01"_s,       u"SellerCent"_s,   u"FeeTrueRow"_s,        u"FeeDisCount"_s,       u"FeeTax"_s,
        u"FeeSallerCent"_s, u"FinalFeeRow"_s};
    return names;
}

StockCountRowValue StockCountRows::valueOf(const MemoryTable &rows)
{
    StockCountRowValue v;
    v.ValueUnit01 = real(rows, u"ValueUnit01"_s);
    v.Fee = whole(rows, u"Fee"_s);
    // The percentages stay variants so that the valuation itself can judge a value that is no
    // number; converting here would hide it. Of the three, only SellerCent may be missing from the
    // table.
    v.Discount02 = rows.value(u"Discount02"_s);
    v.Discount01 = whole(rows, u"Discount01"_s);
    v.Tax02 = rows.value(u"Tax02"_s);
    v.Tax01 = whole(rows, u"Tax01"_s);
    v.SellerCent = rows.hasField(u"SellerCent"_s) ? rows.value(u"SellerCent"_s) : QVariant();
    return v;
}

void StockCountRows::countEntered(MemoryTable &rows, bool larger, double ratio)
{
    ensureEditing(rows);
    // With a ratio of 12, 3 larger units give 36 base units, and 30 base units give 2.5 larger
    // ones. A ratio of 0 or less leaves the other unit as it stands and avoids the division.
    if (ratio > 0) {
        if (larger)
            rows.setValue(u"ValueUnit01IsReal"_s, real(rows, u"ValueUnit02IsReal"_s) * ratio);
        else
            rows.setValue(u"ValueUnit02IsReal"_s, real(rows, u"ValueUnit01IsReal"_s) / ratio);
    }
    // Counted 36 against 40 recorded gives -4: a shortage is negative, a surplus positive. This
    // must follow the conversion above, which may have changed either count.
    rows.setValue(u"ValueUnit01"_s, real(rows, u"ValueUnit01IsReal"_s) - real(rows, u"NowStoreUnit01"_s));
    rows.setValue(u"ValueUnit02"_s, real(rows, u"ValueUnit02IsReal"_s) - real(rows, u"NowStoreUnit02"_s));
    rows.Post();
}

QStringList StockCountRows::calculateCurrent(MemoryTable &rows)
{
    // With no row to value the answer is empty, just as for a row valued without a refusal.
    if (!rows.Active() || rows.IsEmpty())
        return {};
    StockCountRowValue v = valueOf(rows);
    const QStringList refused = StockCountValuation::PRO_Calculate_FeeRow(v);
    ensureEditing(rows);
    // The percentages are written back only after a refusal, as the valuation left them; otherwise
    // the cells keep what was entered.
    if (!refused.isEmpty()) {
        rows.setValue(u"Discount02"_s, v.Discount02.toDouble());
        rows.setValue(u"Tax02"_s, v.Tax02.toDouble());
        if (rows.hasField(u"SellerCent"_s))
            rows.setValue(u"SellerCent"_s, v.SellerCent.toDouble());
    }
    rows.setValue(u"FeeTrueRow"_s, v.FeeTrueRow);
    rows.setValue(u"FeeDisCount"_s, v.FeeDisCount);
    rows.setValue(u"FeeTax"_s, v.FeeTax);
    rows.setValue(u"FeeSallerCent"_s, v.FeeSallerCent);
    rows.setValue(u"FinalFeeRow"_s, v.FinalFeeRow);
    rows.Post();
    return refused;
}

StockCountValuation::Totals StockCountRows::calculateAll(MemoryTable &rows, QList<StockCountAddition> &additions,
                                                         const QString &discount01Text,
                                                         const QString &discount02Text)
{
    // This overload has no table to write back to, so the outcome for the additions stays in the
    // caller's list.
    return StockCountValuation::PRO_FeeFinal(valuedRows(rows, true), additions, discount01Text, discount02Text);
}

StockCountValuation::Totals StockCountRows::calculateAll(MemoryTable &rows, MemoryTable &additions,
                                                         const QString &discount01Text,
                                                         const QString &discount02Text)
{
    return totalsOver(valuedRows(rows, true), additions, discount01Text, discount02Text);
}

StockCountValuation::Totals StockCountRows::totalsOf(MemoryTable &rows, MemoryTable &additions,
                                                     const QString &discount01Text, const QString &discount02Text)
{
    // The amounts are taken from the rows as they stand, so a row changed since its last valuation
    // would enter the totals with old amounts.
    return totalsOver(valuedRows(rows, false), additions, discount01Text, discount02Text);
}

// Ids 7 and 12 give "7, 12, ", with the separator after the last one too. Goods on two rows appear
// twice, and the cursor does not move.
QString StockCountRows::goodsList(const MemoryTable &rows)
{
    QString out;
    const int field = rows.fieldIndex(u"Id_Stuff"_s);
    if (field < 0)
        return out;
    for (int pos = 0; pos < rows.RecordCount(); ++pos)
        out += QString::number(MemoryTable::wholeNumberOf(rows.valueAt(pos, field))) + u", "_s;
    return out;
}
