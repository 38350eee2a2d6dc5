#pragma once

#include "ReportObject.h"

#include <QList>
#include <QString>

// A horizontal strip of the page that the layout repeats or places once.
struct ReportBand
{
    enum class Kind { ReportTitle, PageHeader, Data, GroupHeader, GroupFooter, DataFooter, Summary, PageFooter };

    Kind kind = Kind::Data;
    double height = 0;            // millimetres
    bool startNewPage = false;    // begin a new page before this band (not before the first)
    QList<ReportObject> objects;
};
