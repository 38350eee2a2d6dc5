#pragma once

#include <QString>

// The invoice-level inputs below the row grid as the user typed them, and
// the settings that decide which totals are kept up to date. The
// computation rewrites the three texts the way the edits show them.
struct InvoiceFoot
{
    QString discountAmountText;      // Ed_Discount01, with or without separators
    QString discountPercentText;     // Ed_Discount02
    QString taxPercentText;          // Ed_Tax02

    bool showSellerRow = false;      // ShowSellerRow 11
    bool showProfitAvg = false;      // ShowProfitLosses_AVG 11
    bool showProfitLastBuy = false;  // ShowProfitLosses_LastBuy 11
};
