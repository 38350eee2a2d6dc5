/*
 * Makes the writers that store a cheque grid's changes through the AC_ConfigChekLv01 procedures.
 * rowsWriterFor gathers inserted and modified lines into two row sets, sends each set in one call
 * and leaves other changes to a single-change writer. writerFor makes such a writer, handling one
 * insert, update or delete per call. Both take their columns from the same list and keep a
 * reference to the context, which must outlive the writers.
 */
#include "treasury/cheques/ChequeLineWriter.h"

#include "shared/TAppDetail.h"
#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The order matters for the row sets, whose values are appended by position under these headings.
// The single-change writer uses the same names with "@" in front, so a column added here reaches
// all four insert and update calls.
const QStringList kRowColumns{u"Id_Main"_s,      u"WorkDate"_s,   u"Id_Acc"_s,        u"IDTafsili"_s,
                              u"AccDesc"_s,      u"ChekNumber"_s, u"ChekAccNumber"_s, u"SayyadNum"_s,
                              u"Fee"_s,          u"Explanation"_s, u"CommericalType"_s, u"Id_Status"_s,
                              u"Id_AccLast"_s,   u"DateLastWork"_s, u"IdCostCentral"_s, u"IdProjectCentral"_s,
                              u"InpUnit_Code"_s, u"Id_InpUnit"_s};

const QString kHolderTafsili = u"ID_AccLastTafsili"_s;
// The cheque-book leaf a paid cheque is written on; it never changes after.
const QString kLeaf = u"IdCheckBook"_s;

// A line's value as its procedures store it: a line without a due date has
// the empty one.
QVariant valueOf(const MemoryTable::Change &change, const QString &column)
{
    // Only a null date is replaced; a typed date passes unchanged, and so does a null in any other
    // column.
    const QVariant v = change.newValue(column);
    return v.isNull() && column == u"WorkDate"_s ? QVariant(u"0000/00/00"_s) : v;
}

// A field the change may lack is left out: an insert stores 0 then, an
// update keeps what the line has.
QVariant optionalValue(const MemoryTable::Change &change, const QString &column)
{
    // An invalid QVariant keeps "not in the change" apart from a real 0: a field present with 0
    // sends 0, a missing one sends no value.
    return change.fields.contains(column, Qt::CaseInsensitive) ? QVariant(change.newValue(column).toLongLong())
                                                               : QVariant();
}

} // namespace

ChequeLineWriter::RowsWriter ChequeLineWriter::rowsWriterFor(DocumentEngineContext &ctx, MemoryTable::Writer others)
{
    return [&ctx, one = std::move(others)](const QList<MemoryTable::Change> &changes) {
        // The two sets end differently. New lines carry the leaf and then the year; modified ones
        // have no leaf, as it never changes, and end with the ID that finds the line. The values
        // appended below must keep exactly this order.
        DataSet added(QStringList(kRowColumns) << kHolderTafsili << kLeaf << u"YearsID_In"_s);
        DataSet modified(QStringList(kRowColumns) << kHolderTafsili << u"YearsID_In"_s << u"ID"_s);
        for (const MemoryTable::Change &change : changes) {
            QVariantList row;
            for (const QString &column : kRowColumns)
                row << valueOf(change, column);
            if (change.state == MemoryTable::RowState::Inserted) {
                row << optionalValue(change, kHolderTafsili) << optionalValue(change, kLeaf) << int(ctx.app.YearsID);
                added.appendRow(row);
            } else if (change.state == MemoryTable::RowState::Modified) {
                // The ID comes from the old values, which name the line as it is stored.
                row << optionalValue(change, kHolderTafsili) << int(ctx.app.YearsID)
                    << change.oldValue(u"ID"_s).toLongLong();
                modified.appendRow(row);
            } else {
                // Runs at once, inside the loop, so deletions are sent before both row sets
                // whatever their place in the list. The writer passed in must be callable if the
                // list can hold a deletion.
                one(change);
            }
        }
        // Updates go before inserts, and an empty set makes no call. One deletion, two edits and
        // three new lines thus give one call of the inner writer, one update call with two rows
        // and one insert call with three.
        if (!modified.allRows().isEmpty())
            ctx.caller.call(u"AC_ConfigChekLv01_UpdateRows"_s, {{u"@Rows"_s, QVariant::fromValue(modified)}});
        if (!added.allRows().isEmpty())
            ctx.caller.call(u"AC_ConfigChekLv01_InsertRows"_s, {{u"@Rows"_s, QVariant::fromValue(added)}});
    };
}

MemoryTable::Writer ChequeLineWriter::writerFor(DocumentEngineContext &ctx)
{
    return [&ctx](const MemoryTable::Change &change) {
        using S = MemoryTable::RowState;
        // A deletion needs just the old ID, so it returns before any new value is read.
        if (change.state == S::Deleted) {
            ctx.caller.call(u"AC_ConfigChekLv01_Delete"_s, {{u"@ID"_s, change.oldValue(u"ID"_s).toLongLong()}});
            return;
        }
        ProcParams params;
        for (const QString &column : kRowColumns)
            params.set(u"@"_s + column, valueOf(change, column));
        // The parameter is left out altogether when the change lacks the field, so that an update
        // does not overwrite the stored holder detail with 0.
        if (change.fields.contains(kHolderTafsili, Qt::CaseInsensitive))
            params.set(u"@"_s + kHolderTafsili, change.newValue(kHolderTafsili).toLongLong());
        params.set(u"@YearsID_In"_s, int(ctx.app.YearsID));
        // The leaf is sent with an insert alone; an update goes without it even when the change
        // holds the field.
        if (change.state == S::Inserted) {
            if (change.fields.contains(kLeaf, Qt::CaseInsensitive))
                params.set(u"@"_s + kLeaf, change.newValue(kLeaf).toLongLong());
            ctx.caller.call(u"AC_ConfigChekLv01_Insert"_s, params);
            return;
        }
        params.set(u"@ID"_s, change.oldValue(u"ID"_s).toLongLong());
        ctx.caller.call(u"AC_ConfigChekLv01_Update"_s, params);
    };
}
