#include "goods/LabItemNames.h"

#include "platform/data/CompanyConnection.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kInsert = 10;
constexpr int kUpdate = 20;
constexpr int kDelete = 30;

} // namespace

void LabItemNames::dropBlankRows(MemoryTable &rows)
{
    rows.First();
    while (!rows.Eof()) {
        if (rows.value(u"ItemName"_s).toString().trimmed().isEmpty())
            rows.Delete();   // the next row becomes current
        else
            rows.Next();
    }
}

void LabItemNames::save(MemoryTable &rows, CompanyConnection &company)
{
    if (rows.state() != MemoryTable::State::Browse)
        rows.Post();
    const MemoryTable::Snapshot asTyped = rows.snapshot();
    try {
        dropBlankRows(rows);
        rows.ApplyUpdates(company, [&company](const MemoryTable::Change &c) { writeRow(company, c); });
    } catch (...) {
        rows.restore(asTyped);
        throw;
    }
}

void LabItemNames::writeRow(CompanyConnection &company, const MemoryTable::Change &change)
{
    int work = kUpdate;
    if (change.state == MemoryTable::RowState::Inserted)
        work = kInsert;
    else if (change.state == MemoryTable::RowState::Deleted)
        work = kDelete;
    const QVariant id = work == kInsert ? QVariant(0) : change.oldValue(u"id"_s);
    company.call(u"AA_CreateEdit_LabItemName"_s,
                 {{u"@ID_In"_s, id}, {u"@ItemName_In"_s, change.newValue(u"ItemName"_s)}, {u"@WorkID"_s, work}});
}
