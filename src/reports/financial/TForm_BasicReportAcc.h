#pragma once

#include "reports/financial/TForm_ReportAcc.h"

// The account turnover as the report opener opens it (form code 25502):
// every window of it is one of these.
class TForm_BasicReportAcc : public TForm_ReportAcc
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_BasicReportAcc"); }

    explicit TForm_BasicReportAcc(TurnoverServices services, QWidget *parent = nullptr)
        : TForm_ReportAcc(std::move(services), parent)
    {
    }
};
