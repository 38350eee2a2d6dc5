#pragma once

#include "reports/goods/InvoiceListServices.h"
#include "reports/goods/InvoiceRowsServices.h"

#include <functional>

// What the goods profit report reaches outside itself besides the invoice
// list's questions, messages, days and grid print.
struct GoodsProfitServices
{
    InvoiceListServices list;
    // PRO_Views_Stuff for one row, its search begun with the typed key.
    std::function<GoodsPick(const QString &keyText)> pickGoods;
    // ID_TypeFee of the hub's goods settings.
    std::function<int()> priceBasis;
};
