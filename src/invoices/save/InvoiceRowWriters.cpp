/*
 * Builds the functions that turn a changed table row into stored procedure calls. Each table has a
 * list of bindings and a base procedure name, and writerOf joins them into a writer that chooses
 * between delete, insert and update. The bulk goods writer wraps the single-row one and gathers
 * new rows for one call. Where the header's payable amount is stored, that call comes after the
 * row writes, since it concerns what they have just changed. The writers hold the engine context
 * by reference, so it must outlive them.
 */
#include "invoices/save/InvoiceRowWriters.h"

#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcParams.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A stored column and the row field that holds it in the form's table.
struct Binding
{
    // The two names usually match but need not: the column ID_StuffService is filled from the
    // field ID4_StuffService.
    QString column;
    QString field;
};

const QList<Binding> &goodsBindings()
{
    // Static, because the writers keep a reference to this list after the call that built them has
    // returned. Its order is also the column order of the bulk insert.
    static const QList<Binding> bindings{
        {u"Id_Main"_s, u"Id_Main"_s},       {u"IDStore"_s, u"IDStore"_s},
        {u"Id_Stuff"_s, u"Id_Stuff"_s},     {u"StuffDesc"_s, u"StuffDesc"_s},
        {u"IdRowUp4_SubRow"_s, u"IdRowUp4_SubRow"_s}, {u"NameRowUp4_SubRow"_s, u"NameRowUp4_SubRow"_s},
        {u"IDTag4SubGroup"_s, u"IDTag4SubGroup"_s}, {u"ValueUnit01"_s, u"ValueUnit01"_s},
        {u"ValueUnit02"_s, u"ValueUnit02"_s}, {u"Id_Unit01"_s, u"Id_Unit01"_s},
        {u"Id_Unit02"_s, u"Id_Unit02"_s},   {u"Fee"_s, u"Fee"_s},
        {u"FeeOut"_s, u"FeeOut"_s},         {u"Discount01"_s, u"Discount01"_s},
        {u"Discount02"_s, u"Discount02"_s}, {u"Tax01"_s, u"Tax01"_s},
        {u"Tax02"_s, u"Tax02"_s},           {u"DisCount03"_s, u"Discount03"_s},
        {u"Toll01"_s, u"Toll01"_s},         {u"Toll02"_s, u"Toll02"_s},
        {u"Serial"_s, u"Serial"_s},         {u"RowDesc"_s, u"RowDesc"_s},
        {u"SellerCent"_s, u"SellerCent"_s}, {u"ProfitCent"_s, u"ProfitCent"_s},
        {u"ID_StuffService"_s, u"ID4_StuffService"_s}, {u"IDBooth"_s, u"IDBooth"_s}};
    return bindings;
}

const QList<Binding> &lineBindings()
{
    static const QList<Binding> bindings{
        {u"Id_Main"_s, u"Id_Main"_s},     {u"Id_Acc"_s, u"Id_Acc"_s},       {u"RowDesc"_s, u"RowDesc"_s},
        {u"PlusCent"_s, u"PlusCent"_s},   {u"MinusCent"_s, u"MinusCent"_s}, {u"PlusFee"_s, u"PlusFee"_s},
        {u"MinusFee"_s, u"MinusFee"_s},   {u"IdTafsili"_s, u"IdTafsili"_s}, {u"Id_Acc02"_s, u"Id_Acc02"_s},
        {u"IdTafsili02"_s, u"IdTafsili02"_s}};
    return bindings;
}

const QList<Binding> &carBindings()
{
    static const QList<Binding> bindings{
        {u"Id_Main"_s, u"Id_Main"_s},             {u"IDCarType"_s, u"IDCarType"_s},
        {u"CarPlaque"_s, u"CarPlaque"_s},         {u"CarDriverName"_s, u"CarDriverName"_s},
        {u"CarDriversTel"_s, u"CarDriversTel"_s}, {u"ValueUnit01"_s, u"ValueUnit01"_s},
        {u"ValueUnit02"_s, u"ValueUnit02"_s}};
    return bindings;
}

// The row's id as read from the database; 0 for a row the form added.
bool holds(const MemoryTable::Change &change, const QString &field)
{
    return change.fields.contains(field, Qt::CaseInsensitive);
}

qint64 storedId(const MemoryTable::Change &change, const QString &key)
{
    // An inserted row counts as new whatever its key field holds. For other rows the old value is
    // taken, so an edit to the key in the table cannot redirect the update or delete to another
    // record.
    if (change.state == MemoryTable::RowState::Inserted || !holds(change, key))
        return 0;
    return change.oldValue(key).toLongLong();
}

// The header a changed row belongs to.
qint64 headerOf(const MemoryTable::Change &change)
{
    // A deleted row is identified by its old values. Without an Id_Main field the result is 0,
    // which storePayable ignores.
    if (!holds(change, u"Id_Main"_s))
        return 0;
    return (change.state == MemoryTable::RowState::Deleted ? change.oldValue(u"Id_Main"_s)
                                                            : change.newValue(u"Id_Main"_s))
        .toLongLong();
}

// The header keeps its payable amount once its rows or lines are written.
void storePayable(DocumentEngineContext &ctx, qint64 header)
{
    if (header > 0)
        ctx.caller.call(u"AU_StorePayable_WorkStuff"_s, {{u"@IdMain"_s, header}});
}

MemoryTable::Writer writerOf(DocumentEngineContext &ctx, const QString &procedure, const QString &key,
                             const QList<Binding> &bindings)
{
    // The context and the bindings are captured by reference, the procedure and key names by
    // value. The base name gets its suffix at call time, for example AC_ConfigRowWorkStuff_Update.
    return [&ctx, procedure, key, &bindings](const MemoryTable::Change &change) {
        const qint64 id = storedId(change, key);
        if (change.state == MemoryTable::RowState::Deleted) {
            // A row deleted before it was ever stored has id 0, so there is nothing to remove in
            // the database.
            if (id > 0)
                ctx.caller.call(procedure + u"_Delete"_s, {{u"@ID"_s, id}});
            return;
        }
        ProcParams params;
        // Every bound column is passed, with a null value when the table lacks the field, so the
        // procedure gets the same set of parameters for any table layout.
        for (const Binding &b : bindings)
            params.set(u"@"_s + b.column, holds(change, b.field) ? change.newValue(b.field) : QVariant());
        // The id decides, not the row state alone: a modified row that has no stored id is
        // inserted too.
        if (id <= 0) {
            ctx.caller.call(procedure + u"_Insert"_s, params);
            return;
        }
        params.set(u"@ID"_s, id);
        ctx.caller.call(procedure + u"_Update"_s, params);
    };
}

} // namespace

MemoryTable::Writer InvoiceRowWriters::goodsRows(DocumentEngineContext &ctx)
{
    return writerOf(ctx, u"AC_ConfigRowWorkStuff"_s, u"id"_s, goodsBindings());
}

FinalSaveRequest::ChangesWriter InvoiceRowWriters::allGoodsRows(DocumentEngineContext &ctx)
{
    // The single-row writer is copied into the closure, so the returned function stays usable
    // after this call ends.
    return [&ctx, one = goodsRows(ctx)](const QList<MemoryTable::Change> &changes) {
        QStringList columns;
        for (const Binding &b : goodsBindings())
            columns << b.column;
        DataSet added(columns);
        // Each header is noted once, so a save of many rows stores its payable amount once rather
        // than per row.
        QList<qint64> headers;
        for (const MemoryTable::Change &change : changes) {
            const qint64 header = headerOf(change);
            if (!headers.contains(header))
                headers << header;
            // Updates and deletes run at once, in the order of the changes; new rows wait for the
            // bulk call. With three new rows and one edited row of the same invoice this makes one
            // update, one bulk insert and one payable call.
            if (change.state != MemoryTable::RowState::Inserted) {
                one(change);
                continue;
            }
            // The values must follow the order of goodsBindings, because the columns of the added
            // set were built from it.
            QVariantList row;
            row.reserve(columns.size());
            for (const Binding &b : goodsBindings())
                row << (holds(change, b.field) ? change.newValue(b.field) : QVariant());
            added.appendRow(row);
        }
        if (!added.allRows().isEmpty())
            ctx.caller.call(u"AC_ConfigRowWorkStuff_InsertRows"_s, {{u"@Rows"_s, QVariant::fromValue(added)}});
        // This has to stay after the bulk insert, or the payable amount would be stored before the
        // new rows exist.
        for (qint64 header : headers)
            storePayable(ctx, header);
    };
}

MemoryTable::Writer InvoiceRowWriters::additionLines(DocumentEngineContext &ctx)
{
    return [&ctx, one = writerOf(ctx, u"AC_ConfigDetail01WorkStuff"_s, u"ID"_s, lineBindings())](
               const MemoryTable::Change &change) {
        // The payable amount is stored after each single line, as this writer sees one change at a
        // time and cannot tell which is the last.
        one(change);
        storePayable(ctx, headerOf(change));
    };
}

MemoryTable::Writer InvoiceRowWriters::orderCars(DocumentEngineContext &ctx)
{
    // Cars are stored without touching the header's payable amount.
    return writerOf(ctx, u"AV_ConfigDetail02WorkStuff"_s, u"ID"_s, carBindings());
}
