#pragma once

#include <QString>
#include <QVector>

class DataSet;
class MemoryTable;

// The figures of the transfer lists that need no screen.
class TransferListRules
{
public:
    // The goods list the deletion of a transfer hands on: each line's
    // source Id_Stuff followed by ", " ("12, 15, "), in the lines' order.
    static QString goodsListOf(const DataSet &lines);

    struct SelectionSums
    {
        QString valueUnit01;
        QString valueUnit02;
    };
    // The sums of both quantities over the ticked rows (row positions of the
    // list), as the second footer row shows them; both empty when no row is
    // ticked.
    static SelectionSums selectionSums(const MemoryTable &rows, const QVector<int> &ticked);
};
