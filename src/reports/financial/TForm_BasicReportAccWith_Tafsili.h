#pragma once

#include "reports/financial/TForm_ReportAccWithWorkStuff4Tafsili.h"

// The detail-account turnover as the report opener opens it (form code
// 4021100): every window of it is one of these.
class TForm_BasicReportAccWith_Tafsili : public TForm_ReportAccWithWorkStuff4Tafsili
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_BasicReportAccWith_Tafsili"); }

    explicit TForm_BasicReportAccWith_Tafsili(TurnoverServices services, QWidget *parent = nullptr)
        : TForm_ReportAccWithWorkStuff4Tafsili(std::move(services), parent)
    {
    }
};
