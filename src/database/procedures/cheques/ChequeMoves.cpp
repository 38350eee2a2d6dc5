/*
 * Copies the queued moves into a scratch table and applies them to RowChekLv01 in one joined
 * UPDATE, whose RETURNING ids are the answer. A queued line that had changed or is gone is simply
 * missing from that set, so the caller must compare. The queue is not emptied afterwards.
 */
#include "database/procedures/cheques/ChequeMoves.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/ScratchTable.h"
#include "platform/data/Database.h"

using namespace Qt::Literals::StringLiterals;

QSet<qint64> ChequeMoves::apply()
{
    if (m_moves.isEmpty())
        return {};
    ScratchTable moves(m_db, u"RowChekLv01Moves"_s,
                       {u"ID BIGINT"_s, u"Id_Status INTEGER"_s, u"Id_AccLast BIGINT"_s, u"ID_AccLastTafsili BIGINT"_s,
                        u"DateLastWork TEXT"_s, u"IdCostCentral BIGINT"_s, u"IdProjectCentral BIGINT"_s,
                        u"Old_Id_Status INTEGER"_s, u"Old_Id_AccLast BIGINT"_s});
    QList<QVariantList> rows;
    // With two scratch rows for one line, UPDATE ... FROM would apply either of them, so only the
    // first queued move of an id goes in.
    QSet<qint64> added;
    rows.reserve(m_moves.size());
    for (const Move &m : std::as_const(m_moves)) {
        // A second move of a line finds it moved already.
        if (added.contains(m.id))
            continue;
        added.insert(m.id);
        rows.append({m.id, m.status, m.holder, m.holderTafsili, nonNullText(m.date.trimmed()), m.cost, m.project,
                     m.oldStatus, m.oldHolder});
    }
    moves.fill(rows);
    // A queued cost of -1 keeps the line's cost centre, while 0 overwrites it with 0; an old
    // holder of -1 leaves the status as the only test.
    const DataSet moved = m_db.query(
        u"UPDATE RowChekLv01 SET Id_Status = e.Id_Status, Id_AccLast = e.Id_AccLast, "
          "ID_AccLastTafsili = e.ID_AccLastTafsili, DateLastWork = e.DateLastWork, "
          "IdCostCentral = CASE WHEN e.IdCostCentral < 0 THEN RowChekLv01.IdCostCentral ELSE e.IdCostCentral END, "
          "IdProjectCentral = CASE WHEN e.IdProjectCentral < 0 THEN RowChekLv01.IdProjectCentral "
          "ELSE e.IdProjectCentral END "
          "FROM %1 e WHERE RowChekLv01.ID = e.ID AND RowChekLv01.Id_Status = e.Old_Id_Status "
          "AND (e.Old_Id_AccLast < 0 OR RowChekLv01.Id_AccLast = e.Old_Id_AccLast) RETURNING RowChekLv01.ID"_s
            .arg(moves.name()));
    QSet<qint64> out;
    for (const QVariantList &row : moved.allRows())
        out.insert(row.at(0).toLongLong());
    return out;
}
