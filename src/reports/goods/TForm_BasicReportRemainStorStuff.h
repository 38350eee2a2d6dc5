#pragma once

#include "reports/goods/TForm_ReportRemainStorStuff.h"

// Stock on hand as the report opener opens it (form code 6171): every
// window of it is one of these.
class TForm_BasicReportRemainStorStuff : public TForm_ReportRemainStorStuff
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_BasicReportRemainStorStuff"); }

    explicit TForm_BasicReportRemainStorStuff(StockReportServices services, QWidget *parent = nullptr)
        : TForm_ReportRemainStorStuff(std::move(services), parent)
    {
    }
};
