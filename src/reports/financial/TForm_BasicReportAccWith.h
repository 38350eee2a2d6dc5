#pragma once

#include "reports/financial/TForm_ReportAccWithWorkStuff.h"

// The account turnover with goods lines as the report opener opens it
// (form codes 0, 1 and 255): every window of it is one of these.
class TForm_BasicReportAccWith : public TForm_ReportAccWithWorkStuff
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_BasicReportAccWith"); }

    explicit TForm_BasicReportAccWith(TurnoverServices services, QWidget *parent = nullptr)
        : TForm_ReportAccWithWorkStuff(std::move(services), parent)
    {
    }
};
