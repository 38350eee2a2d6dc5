/*
 * Carries out moves and activity changes on ticked rows, one procedure call for each row that
 * needs it. The edit right is tested once per command, before the first call. Moves exist for the
 * detail tree alone, while the activity change picks its procedure by the group.
 */
#include "accounts/AnalysisTreeCommands.h"

#include "database/vocabulary/AnalysisTreeCodes.h"
#include "hub/accounts/AnalysisTreeServices.h"

using namespace AnalysisTreeCodes;

namespace {

constexpr quint16 kEditRight = 2;

} // namespace

bool AnalysisTreeCommands::allowed() const
{
    return m_services.hasRight(kEditRight);
}

// Answers 1 or 0, so the callers can add the answers up to the number of rows moved; an answer
// other than 1 counts as not moved.
int AnalysisTreeCommands::callMove(qint64 id, qint64 parent)
{
    TMainTafsiliWrite move;
    move.Id4_In = qint32(id);
    move.IdUp4_In = qint32(parent);
    move.IDYears_In = m_services.currentPeriod();
    move.Work_ID = kEditOrMove;
    return m_services.PRO_CreateEdit_MainTafsili(move) == 1 ? 1 : 0;
}

int AnalysisTreeCommands::moveUnder(qint64 target, const QList<Row> &rows)
{
    // A target of 0 or less is refused here; going to the top has its own command, which passes
    // kTopParent.
    if (m_group != 0 || target <= 0 || !allowed())
        return 0;
    int moved = 0;
    for (const Row &row : rows)
        if (row.id != target)
            moved += callMove(row.id, target);
    return moved;
}

int AnalysisTreeCommands::moveToTop(const QList<Row> &rows)
{
    if (m_group != 0 || !allowed())
        return 0;
    int moved = 0;
    for (const Row &row : rows)
        moved += callMove(row.id, kTopParent);
    return moved;
}

qint64 AnalysisTreeCommands::setActivity(const QList<Row> &rows, int visible)
{
    if (rows.isEmpty() || !allowed())
        return 0;
    qint64 last = 0;
    bool called = false;
    for (const Row &row : rows) {
        // Noted before the skip, so that the last ticked row is the one answered even if it needed
        // no change. Hiding rows 5 (visible) and 8 (already hidden) calls the procedure for 5 and
        // answers 8.
        last = row.id;
        if (row.visible == visible)
            continue;
        called = true;
        qint64 answer = 0;
        if (m_group == 0) {
            TMainTafsiliWrite change;
            change.Id4_In = qint32(row.id);
            change.VisableRow4_In = qint16(visible);
            change.IDYears_In = m_services.currentPeriod();
            change.Work_ID = kActivity;
            answer = m_services.PRO_CreateEdit_MainTafsili(change);
        } else {
            answer = m_services.PRO_CreateEdit_MainWorkCentral(int(row.id), 0, 0, 0, QString(), 0, 0, 0, QString(),
                                                              qint16(visible), kActivity);
        }
        // Compares addresses, not ids, to recognise the final element; the answers of earlier rows
        // are dropped, and a 0 keeps the row's own id.
        if (&row == &rows.last() && answer != 0)
            last = answer;
    }
    return called ? last : 0;
}
