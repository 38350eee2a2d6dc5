#pragma once

class SolarDateProcedures;
struct ServicePrompts;
struct SettlementModel;

// What the settlement's save checks before it writes anything: a card line
// its terminal did not confirm, the lines tidied and dated as they are
// stored, incomplete cheques, the cheques' and installments' due dates, and
// the question when the settled total is not the invoice amount. Each check
// that fails says so and stops the save.
class SettlementSaveChecks
{
public:
    SettlementSaveChecks(const ServicePrompts &prompts, SolarDateProcedures &dates)
        : m_prompts(prompts), m_dates(dates)
    {
    }

    // Leaves the four totals of the hand-over as the lines now add up.
    bool linesReady(SettlementModel &model);
    bool totalsAccepted(SettlementModel &model);

private:
    const ServicePrompts &m_prompts;
    SolarDateProcedures &m_dates;
};
