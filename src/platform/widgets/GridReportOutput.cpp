/*
 * Hands the grid to a GridPrinter and either shows a preview or asks for a printer and prints on
 * it.
 */
#include "platform/widgets/GridReportOutput.h"

#include "platform/widgets/GridPrinter.h"

#include <QPrintDialog>
#include <QPrinter>

bool GridReportOutput::print(DBGridEh *grid, const QString &title, bool toPrinter, QWidget *parent)
{
    GridPrinter printer(grid);
    printer.setTitle(title);
    printer.setPageHeader(QString());
    printer.setPageFooter(QString());
    if (!toPrinter)
        return printer.preview(parent);
    QPrinter device(QPrinter::HighResolution);
    device.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Millimeter);
    QPrintDialog dialog(&device, parent);
    if (dialog.exec() != QDialog::Accepted)
        return true;
    // The print call's number counts as success only above 0, so a result of 0 answers false.
    return printer.print(&device) > 0;
}
