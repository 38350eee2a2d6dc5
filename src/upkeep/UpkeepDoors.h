#pragma once

#include "hub/documents/SheetSaleInvoice.h"

#include <QString>
#include <functional>

class QProgressBar;

// What the upkeep forms take from the program (its internet services, the
// main window), handed in by the program when it makes the module.
struct UpkeepDoors
{
    std::function<bool()> connected;
    std::function<qint64(const QString &address)> fileSize;   // whole megabytes
    std::function<bool(const QString &address, const QString &file)> download;
    // The bar a download moves.
    std::function<QProgressBar *()> downloadBar;
    // After a switch of the fiscal period: the main window shows the period
    // line and refreshes its caption, title and panels.
    std::function<void(const QString &periodLine)> periodSwitched;
    // PRO_UpDateRemainStuff of the goods' stock services: every goods item
    // (0) over the open date range, with the average cost; its answer.
    std::function<int()> recomputeAllStock;
    // The invoices' save of a sale invoice read from a spreadsheet, as the
    // sale form saves one.
    SheetSaleInvoice::Save saveSaleInvoice;
};
