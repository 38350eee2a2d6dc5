#pragma once

#include <QString>

class DataSet;
class HubEnvironment;

// Fills a cheque report data set (configured from data-set code 20 or 30)
// with the cheques of one document kind and status whose due date lies in a
// range, the way the due-cheque panel and the start-up reminders ask for
// them. A failure is reported with the error box and leaves the set closed.
class DueChequeQuery
{
public:
    static constexpr int ReceivedCheques = 3;
    static constexpr int PaidCheques = 2;
    static constexpr int StatusOpen = 1;

    explicit DueChequeQuery(const HubEnvironment &env) : m_env(env) {}

    // The number of rows answered; 0 after a failure.
    int open(DataSet &set, int documentKind, const QString &dueFrom, const QString &dueTo,
             int status = StatusOpen) const;

private:
    const HubEnvironment &m_env;
};
