#pragma once

#include "treasury/settlement/SettlementLine.h"

#include <QVariantList>

class DataSet;
class ProcedureCaller;
struct SettlementModel;

// Loads the settlement an edited invoice was saved with (Bit_CashConfig):
// the header id of every means, the lines of its five tables, and the
// installment page read back from the stored plan. A new invoice starts
// with no documents and empty tables.
class SettlementLoader
{
public:
    explicit SettlementLoader(ProcedureCaller &caller) : m_caller(caller) {}

    void load(SettlementModel &model);
    // One row of AV_InvoiceSettlement as a line.
    static SettlementLine lineOf(const DataSet &set, const QVariantList &row);

private:
    ProcedureCaller &m_caller;
};
