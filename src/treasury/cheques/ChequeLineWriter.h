#pragma once

#include "platform/data/MemoryTable.h"

struct DocumentEngineContext;

// The engine's row writer for the lines of a MainChek document (cheques,
// cash and bank lines): stores one changed line of the editable set
// AC_ConfigChekLv01 through its insert, update and delete procedures. The
// holder's detail account is written only where the set carries it.
class ChequeLineWriter
{
public:
    static MemoryTable::Writer writerFor(DocumentEngineContext &ctx);
    // A whole list of changes: the removed lines one by one through
    // `others`, then the changed lines in one bulk write
    // (AC_ConfigChekLv01_UpdateRows) and the new ones in another
    // (AC_ConfigChekLv01_InsertRows).
    using RowsWriter = std::function<void(const QList<MemoryTable::Change> &changes)>;
    static RowsWriter rowsWriterFor(DocumentEngineContext &ctx, MemoryTable::Writer others);
};
