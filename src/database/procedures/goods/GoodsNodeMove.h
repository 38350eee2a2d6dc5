#pragma once

#include <QtGlobal>

class Database;

// Goods documents or productions moved the item :id.
inline constexpr const char *kGoodsUsedInRows =
    "(SELECT COUNT(*) FROM RowWorkOnStuff WHERE Id_Stuff = :id) + "
    "(SELECT COUNT(*) FROM RowMadeStuff WHERE Id_Stuff = :id) + "
    "(SELECT COUNT(*) FROM RowSubMadeStuff WHERE Id_Stuff = :id) > 0";

// Moves one goods node, with its branch, under another node or under a
// store root (2,000,000,000 + key). The branch's levels follow the new
// parent and, in the one-store tree, its store; codes stay. Answers the
// node's id, 0 when the move is refused: an unknown node or target, a
// target inside the node's own branch (the tree stays free of cycles), a
// target that goods documents moved, or a branch that would go below the
// deepest level.
class GoodsNodeMove
{
public:
    GoodsNodeMove(Database &db, bool oneStore) : m_db(db), m_oneStore(oneStore) {}

    qint64 run(qint64 id, qint64 target);

private:
    bool insideBranch(qint64 id, qint64 target);
    int branchDepth(qint64 id);
    void refreshSubFlag(qint64 node);

    Database &m_db;
    bool m_oneStore;
};
