#pragma once

#include "XlsxReader.h"
#include "XlsxSheet.h"

#include <memory>

// An opened workbook as the import forms hold it between choosing a file and
// reading its rows: the reader of the workbook and the sheet taken from it.
// Copies share the same workbook, and clearing a handle releases the file
// once no copy holds it.
struct XlsxWorkbookHandle
{
    std::shared_ptr<XlsxReader> workbook;         // null when none is open
    std::shared_ptr<const XlsxSheet> worksheet;   // null when none was taken

    bool isNull() const { return !workbook; }
    void clear()
    {
        worksheet.reset();
        workbook.reset();
    }
};
