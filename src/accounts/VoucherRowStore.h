#pragma once

#include "platform/data/MemoryTable.h"

class ProcedureCaller;

// The voucher's rows as the entry forms edit them: read through the
// editable row set (AC_ConfigRowDoc) and written back change by change
// through its insert, update and delete procedures.
class VoucherRowStore
{
public:
    static DataSet rowsOf(ProcedureCaller &caller, qint64 voucherId, int yearsId);
    static MemoryTable::Writer writer(ProcedureCaller &caller);
};
