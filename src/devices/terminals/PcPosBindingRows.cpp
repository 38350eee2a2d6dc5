/*
 * Writes a chosen provider into the current binding row and sends the changed rows to the company
 * database. A choice is only posted to the MemoryTable; it reaches AU_PcPos2Acc when save is
 * called.
 */
#include "devices/terminals/PcPosBindingRows.h"

#include "platform/data/CompanyConnection.h"
#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

int PcPosBindingRows::providerCode(const QVariant &itemValue)
{
    bool number = false;
    const int code = itemValue.toString().trimmed().toInt(&number);
    // " 6 " gives 6, while "6a" and an empty value give 0.
    return number ? code : 0;
}

void PcPosBindingRows::chooseProvider(MemoryTable &rows, const QVariant &itemValue, const QString &itemText)
{
    if (!rows.Active() || rows.IsEmpty())
        return;
    rows.Edit();
    rows.setValue(u"IDPosType"_s, providerCode(itemValue));
    rows.setValue(u"PosTypeName"_s, itemText.trimmed());
    rows.Post();
}

void PcPosBindingRows::save(MemoryTable &rows, CompanyConnection &company)
{
    // An edit still open is posted first, so that it counts among the changes ApplyUpdates hands
    // to the callback.
    if (rows.state() != MemoryTable::State::Browse)
        rows.Post();
    rows.ApplyUpdates(company, [&company](const MemoryTable::Change &change) {
        // A deleted row calls no procedure; inserted and modified rows share the one below.
        if (change.state == MemoryTable::RowState::Deleted)
            return;
        company.call(u"AU_PcPos2Acc"_s, ProcParams{{u"@IdAcc_In"_s, change.newValue(u"Id_Acc"_s)},
                                                   {u"@IDPosType_In"_s, change.newValue(u"IDPosType"_s)},
                                                   {u"@PosTypeName_In"_s, change.newValue(u"PosTypeName"_s)},
                                                   {u"@PosIP_In"_s, change.newValue(u"PosIP"_s)},
                                                   {u"@PosPort_In"_s, change.newValue(u"PosPort"_s)}});
    });
}
