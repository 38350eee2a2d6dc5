#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The group selection of a picker: the ticked rows in the grid's order, and
// what goes to the hub's buffer and the group list. Rows are collected from
// the last tick to the first, so buffer index 1 holds the lowest ticked row;
// 1000 ticks or more collect nothing.
class PickerGroupSelection
{
public:
    static constexpr int kMaxRows = 999;

    struct Row
    {
        qint64 id = 0;
        QString shakhes;
        QString name;
        QString code;
        QString parent;   // empty: the line has no parent part
    };

    // Rows in buffer order (index 0 is buffer element 1).
    static QList<Row> collect(const QList<Row> &tickedInGridOrder);
    // "12 -Cash -10101 (Current assets)", or without the parent part.
    static QString line(const Row &row, bool withParent);
    static QString listText(const QList<Row> &collected, bool withParent);
};
