#pragma once

#include "reports/common/ReportFormServices.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class DBGridEh;

// What the customer club's reports reach outside themselves, besides the
// report base's services. A hook left empty does nothing.
struct ClubReportServices
{
    ReportFormServices report;

    // PRO_Ed_4AllDoc of an invoice: its kind and header id.
    std::function<void(int kind, quint32 idMain)> editInvoice;
    // PRO_PrintOneWorkStuff of an invoice with its kind's settings read
    // afresh, previewed, one copy.
    std::function<void(quint32 idMain, int kind)> printInvoice;
    // The yes/no question before the grid prints.
    std::function<bool(const QString &question)> confirm;
    // The grid under its title through the printer setup dialog.
    std::function<void(DBGridEh *grid, const QString &title)> printGrid;
};
