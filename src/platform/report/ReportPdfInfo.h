#pragma once

#include <QString>

// The document properties a PDF export writes.
struct ReportPdfInfo
{
    QString title;
    QString author;
    QString subject;
    QString creator;
    QString producer;
};
