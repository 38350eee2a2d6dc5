#pragma once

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

private:
    ProcedureCaller &m_caller;
};
