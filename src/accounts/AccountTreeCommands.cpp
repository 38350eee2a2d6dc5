/*
 * Applies a move or an activity change to the selected tree rows, one PRO_UpDateMainAcc call per
 * row. Both commands skip the rows that need no call and stop at the first exception, which goes
 * to reportStop.
 */
#include "accounts/AccountTreeCommands.h"

#include "database/vocabulary/AccountCodes.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountServices.h"

using namespace AccountCodes;

bool AccountTreeCommands::callRow(qint64 id, qint64 parent, int visible, int work)
{
    // The work code tells the two uses apart: a move passes the new parent with visible 0, an
    // activity change passes parent 0 with the wanted state.
    return m_services.PRO_UpDateMainAcc(quint32(id), 0, 0, QString(), 0, 0, quint32(parent), quint16(visible), 0, 0, 0, 0,
                                        0, 0, quint16(work))
           != 0;
}

void AccountTreeCommands::reportStop(const std::exception &error)
{
    m_env.reportError(&error, true, QStringLiteral("Changing an account of the tree failed"),
                      QStringLiteral("AccountTreeCommands"));
}

// The visited count includes a row that failed, so the caller reloads.
int AccountTreeCommands::move(qint64 target, const QList<Row> &selected)
{
    if (!m_services.PRO_TS4CanCreateOrInsertSubAcc(quint32(target)))
        return 0;
    int visited = 0;
    try {
        for (const Row &row : selected) {
            if (isGroupRow(row.key) || row.key == target)
                continue;
            ++visited;
            callRow(row.key, target, 0, kEditOrMove);
        }
    } catch (const std::exception &e) {
        reportStop(e);
    }
    return visited;
}

int AccountTreeCommands::setActivity(const QList<Row> &selected, int visible)
{
    int called = 0;
    try {
        for (const Row &row : selected) {
            if (isGroupRow(row.key) || row.visible == visible)
                continue;
            // Counted before the call: with three rows to change and an error at the second, the
            // answer is 2.
            ++called;
            callRow(row.key, 0, visible, kActivity);
        }
    } catch (const std::exception &e) {
        reportStop(e);
    }
    return called;
}
