#pragma once

#include "platform/data/DataSet.h"

class ProcedureContext;

// The goods rows of AV_MainStuff and AV_MainStuffNew: each node of the tree
// with its particulars, units, price levels and its stock and fees in the
// fiscal period asked for. The two trees differ only in how a node names
// its store. A level of 222 asks for every node below the group heads.
class GoodsRowQuery
{
public:
    enum class Tree { OneStore, MultiStore };

    GoodsRowQuery(ProcedureContext &context, Tree tree) : m_c(context), m_tree(tree) {}

    DataSet run();

    // The first store key of a list such as ",5,7,"; 0 for an empty list.
    static qint64 firstStoreOf(const QString &list);

private:
    ProcedureContext &m_c;
    Tree m_tree;
};
