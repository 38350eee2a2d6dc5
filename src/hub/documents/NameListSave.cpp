/*
 * Saves an in-memory list through a caller-supplied writer, and puts the rows back as typed if
 * tidying or writing throws.
 */
#include "hub/documents/NameListSave.h"

#include "platform/data/CompanyConnection.h"

using namespace Qt::Literals::StringLiterals;

void NameListSave::dropBlankNames(MemoryTable &rows, const QString &field)
{
    rows.First();
    while (!rows.Eof()) {
        if (rows.value(field).toString().trimmed().isEmpty())
            rows.Delete();   // the next row becomes current
        else
            rows.Next();
    }
}

void NameListSave::save(MemoryTable &rows, CompanyConnection &company, const std::function<void(MemoryTable &)> &tidy,
                        const std::function<void(CompanyConnection &, const Write &)> &write)
{
    // Posting comes before the snapshot, so the row still in edit is part of what a failed save
    // restores.
    if (rows.state() != MemoryTable::State::Browse)
        rows.Post();
    const MemoryTable::Snapshot asTyped = rows.snapshot();
    try {
        tidy(rows);
        rows.ApplyUpdates(company, [&company, &write](const MemoryTable::Change &c) {
            int work = kUpdate;
            if (c.state == MemoryTable::RowState::Inserted)
                work = kInsert;
            else if (c.state == MemoryTable::RowState::Deleted)
                work = kDelete;
            // Changed and removed rows are addressed by the id they had before editing; a new row
            // has none yet and sends 0.
            write(company, Write{work, work == kInsert ? QVariant(0) : c.oldValue(u"id"_s), c});
        });
    } catch (...) {
        rows.restore(asTyped);
        // Rethrown so that the caller learns of the failure and can tell the user.
        throw;
    }
}
