/*
 * Moves a goods node and everything below it to a new parent. run makes its checks before the
 * first write, so a refused move answers 0 with the tree unchanged; then it relinks the node,
 * shifts the levels of the whole branch and refreshes the child flags of both parents. Ids from
 * kStoreBase upwards stand for store roots, not MainStuff rows, and end each walk up the tree.
 */
#include "database/procedures/goods/GoodsNodeMove.h"

#include "database/vocabulary/GoodsTreeCodes.h"
#include "platform/data/Database.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A parent chain longer than this is a damaged tree, not a deep one.
constexpr int kChainGuard = 64;

} // namespace

bool GoodsNodeMove::insideBranch(qint64 id, qint64 target)
{
    qint64 node = target;
    // Climbs from the target towards the root; meeting id on the way means the target lies in the
    // branch being moved.
    for (int step = 0; step < kChainGuard && node > 0 && node < GoodsTreeCodes::kStoreBase; ++step) {
        if (node == id)
            return true;
        node = m_db.scalar(u"SELECT ID_Up FROM MainStuff WHERE id = :id"_s, {{u"id"_s, node}}).toLongLong();
    }
    // A goods id still left after 64 steps counts as inside, so a looping or overlong chain
    // refuses the move.
    return node == id || (node > 0 && node < GoodsTreeCodes::kStoreBase);
}

int GoodsNodeMove::branchDepth(qint64 id)
{
    // The node itself has depth 0, its children 1; the depth limit also ends the recursion if the
    // links form a loop.
    return m_db
        .scalar(u"WITH RECURSIVE branch(id, depth) AS (SELECT id, 0 FROM MainStuff WHERE id = :id UNION ALL "
                 "SELECT m.id, b.depth + 1 FROM MainStuff m JOIN branch b ON m.ID_Up = b.id WHERE b.depth < %1) "
                 "SELECT COALESCE(MAX(depth), 0) FROM branch"_s.arg(kChainGuard),
                {{u"id"_s, id}})
        .toInt();
}

void GoodsNodeMove::refreshSubFlag(qint64 node)
{
    if (node <= 0 || node >= GoodsTreeCodes::kStoreBase)
        return;
    m_db.exec(u"UPDATE MainStuff SET SubStuff = CASE WHEN EXISTS (SELECT 1 FROM MainStuff c WHERE c.ID_Up = :id) "
               "THEN 2 ELSE 1 END WHERE id = :id"_s,
              {{u"id"_s, node}});
}

qint64 GoodsNodeMove::run(qint64 id, qint64 target)
{
    if (id <= 0 || id >= GoodsTreeCodes::kStoreBase || target == id)
        return 0;
    const DataSet node = m_db.query(u"SELECT ID_Up, Lv_Stuff FROM MainStuff WHERE id = :id"_s, {{u"id"_s, id}});
    if (node.allRows().isEmpty())
        return 0;
    const qint64 oldParent = node.allRows().first().at(0).toLongLong();
    const int oldLevel = node.allRows().first().at(1).toInt();
    int level = 1;
    QVariant store;
    if (target >= GoodsTreeCodes::kStoreBase) {
        // Only the one-store tree hangs its group heads under store roots.
        const qint64 key = target - GoodsTreeCodes::kStoreBase;
        if (!m_oneStore
            || m_db.scalar(u"SELECT COUNT(*) FROM Store WHERE KeyNum = :key"_s, {{u"key"_s, key}}).toLongLong() == 0)
            return 0;
        store = key;
    } else {
        const DataSet parent =
            m_db.query(u"SELECT Lv_Stuff, CodeAnbar4Stuff01, CASE WHEN %1 THEN 1 ELSE 0 END FROM MainStuff "
                        "WHERE id = :id"_s.arg(QString::fromUtf8(kGoodsUsedInRows)),
                       {{u"id"_s, target}});
        if (parent.allRows().isEmpty() || parent.allRows().first().at(2).toInt() == 1 || insideBranch(id, target))
            return 0;
        level = parent.allRows().first().at(0).toInt() + 1;
        store = parent.allRows().first().at(1);
    }
    // Tests the deepest node, not just the moved one: a node going to level 2 with two levels
    // below it reaches level 4.
    if (level + branchDepth(id) > GoodsTreeCodes::kDeepestLevel)
        return 0;
    // The shift may be negative: from level 3 to level 2 it is -1, and each descendant rises by
    // one too.
    const QVariantMap v{{u"id"_s, id}, {u"up"_s, target}, {u"shift"_s, level - oldLevel}, {u"store"_s, store}};
    m_db.exec(u"UPDATE MainStuff SET ID_Up = :up WHERE id = :id"_s, v);
    // The store column and its value are added together, only for the one-store tree, so the bound
    // values match the placeholders in the text.
    m_db.exec(u"WITH RECURSIVE branch(id) AS (SELECT id FROM MainStuff WHERE id = :id UNION ALL "
               "SELECT m.id FROM MainStuff m JOIN branch b ON m.ID_Up = b.id) "
               "UPDATE MainStuff SET Lv_Stuff = Lv_Stuff + :shift%1 WHERE id IN (SELECT id FROM branch)"_s
                  .arg(m_oneStore ? u", CodeAnbar4Stuff01 = :store"_s : QString()),
              m_oneStore ? v : QVariantMap{{u"id"_s, id}, {u"shift"_s, level - oldLevel}});
    // Must follow the relinking, since the flag is worked out from the children present now: the
    // old parent may have lost its last one.
    refreshSubFlag(target);
    refreshSubFlag(oldParent);
    return id;
}
