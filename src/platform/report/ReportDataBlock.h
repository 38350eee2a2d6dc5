#pragma once

#include "ReportBand.h"

#include <QList>
#include <QString>

// The rows of one binding printed band by band: a header line for every
// group (outer group first), the data band for each row, the group footers
// when the group's field changes, and a footer after the last row.
struct ReportDataBlock
{
    struct Group
    {
        QString field;            // column of the source whose change starts a new group
        ReportBand header;
        ReportBand footer;
    };

    QString source;               // the binding's name
    QList<Group> groups;
    ReportBand data;
    ReportBand footer;            // after all rows; height 0 when absent
};
