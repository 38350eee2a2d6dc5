/*
 * Reads a voucher's rows through one procedure and supplies the callback that sends a memory
 * table's pending changes back one at a time. Insert and update share the parameter list built
 * from a change's new values, while a delete needs only the old key. The callback opens no
 * transaction, so whoever applies the updates decides whether the changes stand or fall together.
 */
#include "accounts/VoucherRowStore.h"

#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

namespace {

qint64 whole(const MemoryTable::Change &c, const char *field)
{
    // A null or non-numeric value converts to 0, so an unset cost centre or project is sent as 0
    // and not as NULL.
    return c.newValue(QString::fromLatin1(field)).toLongLong();
}

QString text(const MemoryTable::Change &c, const char *field)
{
    return c.newValue(QString::fromLatin1(field)).toString();
}

ProcParams rowParams(const MemoryTable::Change &c)
{
    return {{u"@Id_Main"_s, whole(c, "Id_Main")},
            {u"@Id_Acc"_s, whole(c, "Id_Acc")},
            {u"@IDTafsili"_s, whole(c, "IdTafsili")},
            {u"@RowDesc"_s, text(c, "RowDesc")},
            {u"@RialBed"_s, whole(c, "RialBed")},
            {u"@RialBes"_s, whole(c, "RialBes")},
            {u"@InpUnit_Code"_s, whole(c, "InpUnit_Code")},
            {u"@Id_InpUnit"_s, whole(c, "Id_InpUnit")},
            {u"@IdCostCentral"_s, whole(c, "IdCostCentral")},
            {u"@IdProjectCentral"_s, whole(c, "IdProjectCentral")},
            {u"@Id_CreateUser"_s, whole(c, "Id_CreateUser")},
            {u"@ID_EditUser"_s, whole(c, "ID_EditUser")},
            {u"@IDUser4RowViewSel"_s, whole(c, "IDUser4RowViewSel")},
            {u"@Date4RowViewSel"_s, text(c, "Date4RowViewSel")},
            {u"@Time4RowViewSel"_s, text(c, "Time4RowViewSel")}};
}

} // namespace

DataSet VoucherRowStore::rowsOf(ProcedureCaller &caller, qint64 voucherId, int yearsId)
{
    return caller.call(u"AC_ConfigRowDoc"_s, {{u"@IdMain_Doc"_s, voucherId}, {u"@YearsID_In"_s, yearsId}});
}

MemoryTable::Writer VoucherRowStore::writer(ProcedureCaller &caller)
{
    // The callback holds the caller by reference, so the ProcedureCaller must outlive every writer
    // made from it.
    return [&caller](const MemoryTable::Change &c) {
        using S = MemoryTable::RowState;
        if (c.state == S::Deleted) {
            caller.call(u"AC_ConfigRowDoc_Delete"_s, {{u"@Id"_s, c.oldValue(u"Id"_s).toLongLong()}});
            return;
        }
        ProcParams params = rowParams(c);
        if (c.state == S::Inserted) {
            caller.call(u"AC_ConfigRowDoc_Insert"_s, params);
            return;
        }
        // The key is the old value, so the update finds the stored row whatever the new values
        // hold. An insert is sent without @Id.
        params.add(u"@Id"_s, c.oldValue(u"Id"_s).toLongLong());
        caller.call(u"AC_ConfigRowDoc_Update"_s, params);
    };
}
