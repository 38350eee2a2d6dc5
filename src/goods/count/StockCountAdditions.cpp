/*
 * Moves the addition and deduction lines of a stock count between a memory table and plain
 * records, and turns table changes into stored procedure calls. read gives each record the index
 * of its row; the totals may then drop records from the list, and writeBack uses the index to tell
 * which rows stay. The table must therefore not gain, lose or reorder rows between the two calls.
 */
#include "goods/count/StockCountAdditions.h"

#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/ProcedureCaller.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {

// A field the table lacks reads as 0 here and in real, and as an empty text in text, so a table
// with only some of the columns can still be read.
qint64 whole(const MemoryTable &t, int pos, const QString &field)
{
    const int f = t.fieldIndex(field);
    return f < 0 ? 0 : MemoryTable::wholeNumberOf(t.valueAt(pos, f));
}

double real(const MemoryTable &t, int pos, const QString &field)
{
    const int f = t.fieldIndex(field);
    return f < 0 ? 0 : MemoryTable::realNumberOf(t.valueAt(pos, f));
}

QString text(const MemoryTable &t, int pos, const QString &field)
{
    const int f = t.fieldIndex(field);
    return f < 0 ? QString() : t.valueAt(pos, f).toString();
}

} // namespace

const QStringList &StockCountAdditions::fields()
{
    static const QStringList names{u"ID"_s,           u"Id_Main"_s,      u"Id_Acc"_s,      u"Shakhes"_s,
                                   u"NameAcc"_s,      u"RowDesc"_s,      u"PlusCent"_s,    u"PlusFee"_s,
                                   u"MinusCent"_s,    u"MinusFee"_s,     u"Fee_CentPlus"_s, u"Fee_CentMinus"_s,
                                   u"AllFeePluss"_s,  u"AllFeeMinus"_s};
    return names;
}

QList<StockCountAddition> StockCountAdditions::read(const MemoryTable &lines)
{
    QList<StockCountAddition> out;
    if (!lines.Active())
        return out;
    for (int pos = 0; pos < lines.RecordCount(); ++pos) {
        StockCountAddition a;
        // The index is the record's only link to its row, and writeBack matches on it.
        a.line = pos;
        a.Id_Acc = whole(lines, pos, u"Id_Acc"_s);
        a.NameAcc = text(lines, pos, u"NameAcc"_s);
        a.RowDesc = text(lines, pos, u"RowDesc"_s);
        a.PlusCent = real(lines, pos, u"PlusCent"_s);
        a.PlusFee = whole(lines, pos, u"PlusFee"_s);
        a.MinusCent = real(lines, pos, u"MinusCent"_s);
        a.MinusFee = whole(lines, pos, u"MinusFee"_s);
        a.Fee_CentPlus = whole(lines, pos, u"Fee_CentPlus"_s);
        a.Fee_CentMinus = whole(lines, pos, u"Fee_CentMinus"_s);
        a.AllFeePluss = whole(lines, pos, u"AllFeePluss"_s);
        a.AllFeeMinus = whole(lines, pos, u"AllFeeMinus"_s);
        out.append(a);
    }
    return out;
}

void StockCountAdditions::writeBack(MemoryTable &lines, const QList<StockCountAddition> &kept)
{
    if (!lines.Active())
        return;
    // The loop below moves the cursor, so a row still being edited or inserted is posted first.
    if (lines.state() != MemoryTable::State::Browse)
        lines.Post();
    // The hash points into kept, which must stay unchanged while it is in use. A record whose line
    // is -1 matches no row.
    QHash<int, const StockCountAddition *> byLine;
    for (const StockCountAddition &a : kept)
        byLine.insert(a.line, &a);
    // From the last row up, so that a deletion leaves the rows above in place.
    for (int pos = lines.RecordCount() - 1; pos >= 0; --pos) {
        // Record numbers start at 1 and positions at 0, so position 0 is record 1.
        lines.setRecNo(pos + 1);
        const StockCountAddition *a = byLine.value(pos);
        if (!a) {
            lines.Delete();
            continue;
        }
        lines.Edit();
        // Only the worked-out amounts are written; the account, description, percentages and fees
        // entered stay as they are.
        for (const auto &[field, value] : {std::pair{u"Fee_CentPlus"_s, a->Fee_CentPlus},
                                           std::pair{u"Fee_CentMinus"_s, a->Fee_CentMinus},
                                           std::pair{u"AllFeePluss"_s, a->AllFeePluss},
                                           std::pair{u"AllFeeMinus"_s, a->AllFeeMinus}})
            if (lines.hasField(field))
                lines.setValue(field, value);
        lines.Post();
    }
    // The cursor ends on the first row; the position it had before the call is not restored.
    lines.First();
}

MemoryTable::Writer StockCountAdditions::writer(DocumentEngineContext &ctx)
{
    // The writer holds the context by reference, so the context must outlive it.
    return [&ctx](const MemoryTable::Change &change) {
        using S = MemoryTable::RowState;
        if (change.state == S::Deleted) {
            ctx.caller.call(u"AC_ConfigDetail01WorkStuff_Delete"_s,
                            {{u"@ID"_s, MemoryTable::wholeNumberOf(change.oldValue(u"ID"_s))}});
            return;
        }
        if (change.state != S::Inserted)
            return;   // a count rewrites all its lines; none is changed in place
        ProcParams params;
        for (const QString &field : {u"Id_Main"_s, u"Id_Acc"_s, u"PlusFee"_s, u"MinusFee"_s})
            params.set(u"@"_s + field, MemoryTable::wholeNumberOf(change.newValue(field)));
        for (const QString &field : {u"PlusCent"_s, u"MinusCent"_s})
            params.set(u"@"_s + field, MemoryTable::realNumberOf(change.newValue(field)));
        params.set(u"@RowDesc"_s, change.newValue(u"RowDesc"_s).toString());
        // These parameters have no column among fields(), so they are sent as 0 for every line.
        for (const QString &field : {u"IdTafsili"_s, u"Id_Acc02"_s, u"IdTafsili02"_s})
            params.set(u"@"_s + field, 0);
        ctx.caller.call(u"AC_ConfigDetail01WorkStuff_Insert"_s, params);
    };
}
