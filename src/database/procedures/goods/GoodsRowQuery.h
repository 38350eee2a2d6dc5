#pragma once

#include "platform/data/DataSet.h"

class ProcedureContext;

// The goods rows of AV_MainStuff and AV_MainStuffNew: each node of the tree
// with its particulars, units, price levels and its stock and fees in the
// fiscal period asked for. The two trees differ only in how a node names
// its store. A level of 222 asks for every node below the group heads, a
// level of 100 every node of the store whose key is the parent asked for.
// IdNew and IDUp_New are the tree's key and parent key; the one-store tree
// asked for whole with @ShowStore 1 also lists its stores as level-0 rows.
class GoodsRowQuery
{
public:
    enum class Tree { OneStore, MultiStore };

    GoodsRowQuery(ProcedureContext &context, Tree tree) : m_c(context), m_tree(tree) {}

    DataSet run();

    // The first store key of a list such as ",5,7,"; 0 for an empty list.
    static qint64 firstStoreOf(const QString &list);

private:
    // The level, parent node and store the rows are asked for; 0 for none.
    struct Scope
    {
        qint64 level = 0;
        qint64 parent = 0;
        qint64 store = 0;
    };

    Scope scopeAsked() const;
    // The column that gives a node's parent key in the tree (IDUp_New).
    QString treeParent() const;
    bool wholeTreeWithStores() const;
    void appendStoreRows(DataSet &rows) const;

    ProcedureContext &m_c;
    Tree m_tree;
};
