#pragma once

#include "tax/TaxSheetInvoice.h"

#include <QString>

#include <functional>

class XlsxSheet;

// The developers' spreadsheet send: every sheet of a workbook is one
// invoice (TaxSheetInvoice), sent in sheet order; the answer to each goes
// into cell A1 of its sheet and the workbook is written back once, its
// other cells kept. A send that fails ends the run, but the answers of the
// sheets sent before it are still written back.
class TaxSheetSend
{
public:
    // Sends one sheet's invoice and answers what goes into its A1.
    using Send = std::function<QString(const TaxSheetInvoice::Built &invoice)>;

    // Empty when every sheet was sent and the file written, else why not.
    // A failing send's exception passes on after the write-back.
    static QString run(const QString &path, const Send &send);

    // The sheet's cells as texts from A1, numbers without exponent.
    static TaxSheetInvoice::Cells cellsOf(const XlsxSheet &sheet);
};
