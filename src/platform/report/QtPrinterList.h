#pragma once

#include "PrinterList.h"

// The printers the print system (CUPS) lists.
class QtPrinterList : public PrinterList
{
public:
    QStringList names() const override;
    int defaultIndex() const override;
};
