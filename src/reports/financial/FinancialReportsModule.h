#pragma once

#include "reports/financial/DailyTurnoverServices.h"
#include "reports/financial/TaxSeasonServices.h"
#include "reports/financial/StatementServices.h"
#include "reports/financial/CentreBalanceServices.h"
#include "reports/financial/CentreTurnoverServices.h"
#include "reports/financial/IndexLedgerServices.h"
#include "reports/financial/LedgerBookServices.h"
#include "reports/financial/TrialBalanceServices.h"
#include "reports/financial/TurnoverServices.h"

struct HubBundle;

// Where the financial reports are wired: the account turnover and its twin
// with goods lines, the detail-account turnover, the cost-centre and
// project turnover, the trial balance by level, the centre balances, the
// ledger book and the journal, the statements (final profit and loss,
// balance sheet, profit and loss by operation) and the seasonal
// transactions statement, registered with the router from the hub's bundle when
// the program starts, opening through the report opener, editing through
// the document engine, printing through the hub's account-report prints.
class FinancialReportsModule
{
public:
    explicit FinancialReportsModule(HubBundle &hub);
    ~FinancialReportsModule();

private:
    TurnoverServices turnoverServices(HubBundle &hub) const;
    TrialBalanceServices trialBalanceServices(HubBundle &hub) const;
    TaxSeasonServices taxSeasonServices(HubBundle &hub) const;
    StatementServices statementServices(HubBundle &hub) const;
    CentreTurnoverServices centreTurnoverServices(HubBundle &hub) const;
    IndexLedgerServices indexLedgerServices(HubBundle &hub) const;
    CentreBalanceServices centreBalanceServices(HubBundle &hub) const;
    static LedgerBookServices ledgerBookServices(HubBundle &hub);
    static DailyTurnoverServices dailyTurnoverServices(HubBundle &hub);
    static LedgerBookServices journalServices(HubBundle &hub);
    static ReportCentreReader centreReader(HubBundle &hub);
    static ReportCentreLookup centreLookup(HubBundle &hub);

    TurnoverServices m_turnover;
    TrialBalanceServices m_trial;
    TaxSeasonServices m_season;
    StatementServices m_statement;
    CentreTurnoverServices m_centres;
    CentreBalanceServices m_centreBalances;
    LedgerBookServices m_ledgerBook;
    LedgerBookServices m_journal;
    DailyTurnoverServices m_daily;
    IndexLedgerServices m_indexLedger;
};
