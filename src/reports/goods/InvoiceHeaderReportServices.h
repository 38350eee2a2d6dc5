#pragma once

#include "reports/goods/InvoiceListServices.h"
#include "reports/goods/InvoicePaymentsServices.h"

#include <QtGlobal>
#include <functional>

// What the invoice reports with one row per invoice reach outside
// themselves: the payment lists' invoice, account and print hooks, the
// user's report days, and the settlement switch's header save.
struct InvoiceHeaderReportServices
{
    InvoicePaymentsServices invoices;
    // StartDay4Report_WorkStuff and EndDay4Report_WorkStuff of the user.
    std::function<InvoiceListSettings()> days;
    // Saves the invoice header again with the settlement state, every other
    // field as stored; false when the save failed (it has told the user).
    std::function<bool(qint64 idMain, int status)> saveSettlement;
};
