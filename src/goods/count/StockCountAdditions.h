#pragma once

#include "goods/count/StockCountRowValue.h"
#include "platform/data/MemoryTable.h"

#include <QList>
#include <QStringList>

struct DocumentEngineContext;

// The additions and deductions of a stock count as its window holds them
// (MemTable_Detail01WorkStuff, the rows of AC_ConfigDetail01WorkStuff) and
// as they are stored with the count in Detail01WorkStuff.
class StockCountAdditions
{
public:
    // The fields a count's lines carry, as AC_ConfigDetail01WorkStuff answers them.
    static const QStringList &fields();

    // Every line of the table, in order, each knowing its row.
    static QList<StockCountAddition> read(const MemoryTable &lines);
    // Writes the worked-out shares of the kept lines back and deletes the
    // lines the totals dropped (no account, no description, nothing to post).
    static void writeBack(MemoryTable &lines, const QList<StockCountAddition> &kept);

    // A stored line removed goes, a new one is inserted under the id it
    // was stamped with.
    static MemoryTable::Writer writer(DocumentEngineContext &ctx);
};
