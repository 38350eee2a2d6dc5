/*
 * Removes numbers too short to block from the cached rows and turns the remaining cached changes
 * into calls of one stored procedure. Each call carries the trimmed number and a work code that
 * adds or removes it.
 */
#include "devices/messaging/BlockedNumberRows.h"

#include "database/vocabulary/PhoneNumBlockWork.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kNumber = u"PhoneNumber"_s;

void listCall(CompanyConnection &company, const QVariant &number, int work)
{
    company.call(u"ACAv_PhoneNumBlock"_s,
                 ProcParams{{u"@ID_In"_s, 0}, {u"@PhoneNumber_In"_s, number.toString().trimmed()}, {u"@IDWork"_s, work}});
}

} // namespace

void BlockedNumberRows::dropShortNumbers(MemoryTable &rows)
{
    rows.First();
    while (!rows.Eof()) {
        if (rows.value(kNumber).toString().trimmed().size() < kShortest) {
            rows.Delete();
            // Starting over after a deletion means the scan need not know where Delete leaves the
            // cursor.
            rows.First();
        } else {
            rows.Next();
        }
    }
}

void BlockedNumberRows::save(MemoryTable &rows, CompanyConnection &company)
{
    rows.ApplyUpdates(company, [&company](const MemoryTable::Change &change) {
        // A changed row is neither Inserted nor Deleted, so it passes both tests: its old number
        // goes before its new one is added.
        if (change.state != MemoryTable::RowState::Inserted)
            listCall(company, change.oldValue(kNumber), PhoneNumBlockWork::Remove);
        if (change.state != MemoryTable::RowState::Deleted)
            listCall(company, change.newValue(kNumber), PhoneNumBlockWork::Add);
    });
}
