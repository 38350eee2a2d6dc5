/*
 * Turns the twin and the presence of a marker file into the class name of a settlement dialog; the
 * folder overload only tests the disk and leaves the choice to the other one.
 */
#include "invoices/InvoiceSettlementDialog.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

QString InvoiceSettlementDialog::classFor(bool detailTwin, bool markerFilePresent)
{
    if (detailTwin || markerFilePresent)
        return u"TForm_PaymentGroupAllInpOut"_s;
    return u"TForm_PaymentInstallment"_s;
}

QString InvoiceSettlementDialog::classFor(bool detailTwin, const QString &programFolder)
{
    // An empty folder counts as no marker, because QDir would take an empty path for the current
    // directory; a directory of that name doesn't count either.
    const bool present = !programFolder.isEmpty() && QFileInfo(QDir(programFolder).filePath(markerFileName())).isFile();
    return classFor(detailTwin, present);
}
