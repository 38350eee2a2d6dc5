/*
 * Runs a cheque report data set for one document kind, status and due-date range. The caller owns
 * the set and may reuse it, so open resets it and writes the whole parameter list before opening
 * it.
 */
#include "frame/panels/DueChequeQuery.h"

#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"

#include <exception>

int DueChequeQuery::open(DataSet &set, int documentKind, const QString &dueFrom, const QString &dueTo,
                         int status) const
{
    // A filter or an open result from an earlier use must not carry over into this query.
    set.clearFilter();
    set.Close();
    ProcParams &p = set.Parameters();
    // Criteria that are not used are set to 0 or empty, because a reused set could still hold
    // older values.
    p.set(QStringLiteral("Mn_IdAcc"), 0);
    p.set(QStringLiteral("Row_IdAcc"), 0);
    p.set(QStringLiteral("DocDate01"), QString());
    p.set(QStringLiteral("DocDate02"), QString());
    p.set(QStringLiteral("WorkDate01"), dueFrom);
    p.set(QStringLiteral("WorkDate02"), dueTo);
    p.set(QStringLiteral("IdStatus"), status);
    p.set(QStringLiteral("IDInput"), documentKind);
    p.set(QStringLiteral("InpUnit_Code_In"), 0);
    p.set(QStringLiteral("Id_InpUnit_In"), 0);
    p.set(QStringLiteral("Mn_IdTafsili"), 0);
    p.set(QStringLiteral("Row_IdTafsili"), 0);
    p.set(QStringLiteral("YearsID_In"), 0);
    p.set(QStringLiteral("CommericalType_In"), 0);
    try {
        set.Open();
    } catch (const std::exception &e) {
        // Closing lets the caller tell a failure from an empty answer, as both return 0.
        set.Close();
        m_env.reportError(&e, true, QStringLiteral("Cannot read the cheques of kind %1").arg(documentKind),
                          QStringLiteral("DueChequeQuery"));
        return 0;
    }
    return set.RecordCount();
}
