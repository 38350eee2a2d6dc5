#pragma once

#include "reports/goods/StockReportServices.h"

#include <QtGlobal>
#include <functional>
#include <utility>

// What the made-goods reports reach outside themselves: the stock reports'
// services (the report base, the store picker, the question and message
// boxes, the grid print) and the production documents a row opens. A hook
// left empty does nothing.
struct MadeGoodsReportServices
{
    StockReportServices stock;
    // The user's report day offsets of the goods documents (StartDay4Report,
    // EndDay4Report).
    std::function<std::pair<qint16, qint16>()> reportDays;
    // PRO_Ed_4AllDoc: the document of the kind with its voucher.
    std::function<void(int kind, quint32 idMain, quint32 voucher)> editDocument;
    // PRO_PrintMainRow_MadeStuff(kind, id), without the designer.
    std::function<void(int kind, quint32 idMain)> printReceipt;
    // PRO_PrintRowSubRowMadeStuff4_PaperStore for a production.
    std::function<void(quint32 idMain)> printStorePaper;
};
