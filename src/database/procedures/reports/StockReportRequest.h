#pragma once

#include <QString>
#include <QtGlobal>

class ProcedureContext;

// What the stock reports' data sets are asked (AV_RemainStuffInStore and
// the store summaries): @LvStuff 0 a store of key number @IdUpStuff, else a
// goods group of that level and id; the dates; the price basis 1 to 5;
// @VisableRow_In 0 for the inactive goods too; the period.
struct StockReportRequest
{
    int level = 0;
    qint64 up = 0;
    QString start, end;
    int typeFee = 1;
    bool activeOnly = true;
    int years = 0;

    static StockReportRequest fromContext(const ProcedureContext &c);
};
