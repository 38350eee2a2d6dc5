#pragma once

#include <QString>
#include <QtGlobal>

class DataSet;
class HubEnvironment;

// The fiscal-period lookups of the login and period forms: the periods
// (AV_YearsTb, catalogue code 999991) with one of them answered, and a
// user's access to a period (AV_YearsUser, code 999992).
class FiscalPeriodLookup
{
public:
    static constexpr int kPeriodsCode = 999991;
    static constexpr int kAccessCode = 999992;
    static constexpr quint16 kFirstRow = 11;
    static constexpr quint16 kLastRow = 12;

    explicit FiscalPeriodLookup(const HubEnvironment &env) : m_env(env) {}

    // Opens the periods on the caller's data set and answers a period's key:
    // row choice 11 the first, 12 the last (recorded as the last active
    // period), both copied into the out arguments; any other choice copies
    // nothing and answers the first row's key. 0 after a failure, which is
    // shown in the error box.
    int PRO_AV_YearsTb(int IDYears_In, int WorkID, quint16 TS4_FirstLastAll_Row, quint16 &YearsID_In,
                       quint16 &YearsShowingID_In, int &StatusYears4_ThisYears, QString &StartDate4_ThisYears,
                       QString &EndDate4_ThisYears, DataSet &DataSet4_ViewYears);

    // The access row's ID, 0 when there is none or the lookup failed (not
    // reported: callers take 0 as no access).
    int PRO_AV_YearsUser(int IdUser_In, int YearsID_In, int WorkID);

private:
    const HubEnvironment &m_env;
};
