/*
 * Answers the printer list from QPrinterInfo, locating the default by its name; -1 when absent.
 */
#include "QtPrinterList.h"

#include <QPrinterInfo>

QStringList QtPrinterList::names() const
{
    return QPrinterInfo::availablePrinterNames();
}

int QtPrinterList::defaultIndex() const
{
    return int(names().indexOf(QPrinterInfo::defaultPrinterName()));
}
