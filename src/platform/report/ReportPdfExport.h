#pragma once

#include "PreparedReport.h"
#include "ReportPdfInfo.h"

#include <QString>

// Writes a prepared report to a PDF file (fonts embedded), replacing a file
// of that name. Qt writes the title and creator into the document's
// information; author, subject and producer go into its XMP metadata.
class ReportPdfExport
{
public:
    static void write(const PreparedReport &report, const QString &path, const ReportPdfInfo &info);   // throws ReportError
    static QByteArray xmpMetadata(const ReportPdfInfo &info);
};
