#pragma once

#include "ReportBand.h"
#include "ReportDataBlock.h"
#include "ReportPageSetup.h"

#include <QList>
#include <QString>
#include <optional>

// A report template as read from its file: the page, the bands placed once
// or per page, and the data blocks in the order they print.
struct ReportTemplate
{
    QString folder;               // where pictures named by the template are looked up
    ReportPageSetup page;
    std::optional<ReportBand> reportTitle;
    std::optional<ReportBand> pageHeader;
    QList<ReportDataBlock> blocks;
    std::optional<ReportBand> summary;
    std::optional<ReportBand> pageFooter;

    // Every band of the template, for finding objects by name.
    QList<ReportBand *> allBands();
    // The object of that name, or nullptr.
    ReportObject *findObject(const QString &name);
};
