/*
 * Reads and writes the rows that say which user may open which fiscal period, each with one stored
 * procedure call. Both methods catch exceptions, report them through the environment and answer an
 * empty set or false, so callers need no handler of their own.
 */
#include "hub/users/PeriodAccess.h"

#include "database/procedures/users/UsersProcedures.h"
#include "hub/HubEnvironment.h"
#include "platform/data/ProcedureCaller.h"

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int kEveryUserAndPeriod = 56;
}

DataSet PeriodAccess::allRows() const
{
    // An empty set can mean no rows or a failed call; the caller cannot tell them apart.
    try {
        return m_env.connection().call(u"AV_YearsUser"_s, {{u"@IDUser_In"_s, 0}, {u"@YearsID_In"_s, 0},
                                                           {u"@WorkID"_s, kEveryUserAndPeriod}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, false, u"Reading the period access"_s, u"AV_YearsUser"_s);
        return {};
    }
}

bool PeriodAccess::write(qint64 rowId, int workAble) const
{
    try {
        // User and period go as 0, so the row id alone names the row. True means only that the
        // call did not throw.
        m_env.connection().call(u"AA_CreateEdit_YearsUser"_s,
                                {{u"@ID_In"_s, rowId}, {u"@UserID_In"_s, 0}, {u"@YearsID_In"_s, 0},
                                 {u"@WorkAble_In"_s, workAble}, {u"@ID4Inp"_s, UsersProcedures::kPeriodAccessKey},
                                 {u"@IDWork"_s, UsersProcedures::kPeriodAccessWrite}});
        return true;
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Writing period access row %1"_s.arg(rowId), u"AA_CreateEdit_YearsUser"_s);
        return false;
    }
}
