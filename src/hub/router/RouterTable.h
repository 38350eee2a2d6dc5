#pragma once

#include "hub/router/RouteRow.h"

#include <QHash>
#include <QList>

// Every form code the router knows, as data: a code appears in exactly one
// row. Codes not in the table are refused like a failed rights test.
class RouterTable
{
public:
    static const RouterTable &instance();

    const QList<RouteRow> &rows() const { return m_rows; }
    const RouteRow *find(int code) const;
    QList<int> codes() const;

private:
    RouterTable();

    QList<RouteRow> m_rows;
    QHash<int, int> m_rowOfCode;
};
