#pragma once

#include "reports/goods/InvoiceWorkServices.h"

#include <QString>
#include <functional>
#include <optional>

// What the trade aggregates reach beyond the invoice work lists' services:
// the goods picker and the user's default counterparty of a side. A hook
// left empty does nothing.
struct TradeReportServices
{
    InvoiceWorkServices work;

    using Picked = InvoiceWorkServices::Picked;
    // The hub's goods picker, one goods item; keyText starts its search.
    std::function<std::optional<Picked>(const QString &keyText)> pickGoods;
    // PRO_GetAcc4User_InUnit: the user's account of the automatic-account
    // unit (156 the purchase side, 157 the sale side); id 0 without one.
    std::function<Picked(int unit)> sideAccount;
};
