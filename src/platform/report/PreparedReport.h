#pragma once

#include "ReportObject.h"
#include "ReportPageSetup.h"

#include <QImage>
#include <QList>

// A report laid out into pages: every object at its place on its page (in
// millimetres from the paper's corner) with its final text.
struct PreparedReport
{
    struct Item
    {
        ReportObject object;
        QImage image;             // pictures
    };
    using Page = QList<Item>;

    ReportPageSetup page;
    QList<Page> pages;
};
