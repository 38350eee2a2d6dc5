#pragma once

#include "hub/catalogue/DataSetTemplate.h"

#include <QHash>
#include <QList>

// The catalogue's table as data: every data-set code with the template it
// copies. Built once from the literal rows in the .cpp; a code appears in
// exactly one row.
class DataSetCatalogueTable
{
public:
    static const DataSetCatalogueTable &instance();

    const QList<DataSetTemplate> &rows() const { return m_rows; }
    // nullptr for a code outside the table.
    const DataSetTemplate *find(int code) const;
    QList<int> codes() const;

private:
    DataSetCatalogueTable();

    QList<DataSetTemplate> m_rows;
    QHash<int, int> m_rowOfCode;
};
