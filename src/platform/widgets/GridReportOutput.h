#pragma once

#include <QString>

class DBGridEh;
class QWidget;

// A list printed as a report: to a printer chosen in the set-up dialog, the
// page fitted to its width with 1 mm margins, or as a preview.
class GridReportOutput
{
public:
    // False when the printer failed; a cancelled dialog is no failure.
    static bool print(DBGridEh *grid, const QString &title, bool toPrinter, QWidget *parent);
};
