#pragma once

#include "platform/data/MemoryTable.h"

#include <QVariant>

#include <functional>

class CompanyConnection;

// The save of the small lists edited in memory (units of measure, laboratory
// item names, booths, touch groups, car types and brands). The row in edit
// is posted, the list tidied, and every cached change goes to the list's
// create-edit procedure in one transaction. A refused save puts the list
// back as the user left it, so nothing typed is lost, and passes the
// writer's error on.
class NameListSave
{
public:
    // What a change asks of the procedure: 10 add, 20 change, 30 remove.
    static constexpr int kInsert = 10;
    static constexpr int kUpdate = 20;
    static constexpr int kDelete = 30;

    struct Write
    {
        int work = kUpdate;
        QVariant id;   // 0 for a row being added
        const MemoryTable::Change &change;
    };

    // Removes every row whose field is blank after trimming.
    static void dropBlankNames(MemoryTable &rows, const QString &field);

    static void save(MemoryTable &rows, CompanyConnection &company, const std::function<void(MemoryTable &)> &tidy,
                     const std::function<void(CompanyConnection &, const Write &)> &write);
};
