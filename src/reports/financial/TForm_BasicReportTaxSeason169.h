#pragma once

#include "reports/financial/TForm_ReportTaxSeason169.h"

// The seasonal transactions statement as the report opener opens it (form
// code 4061300): every window of it is one of these.
class TForm_BasicReportTaxSeason169 : public TForm_ReportTaxSeason169
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_BasicReportTaxSeason169"); }

    explicit TForm_BasicReportTaxSeason169(TaxSeasonServices services, QWidget *parent = nullptr)
        : TForm_ReportTaxSeason169(std::move(services), parent)
    {
    }
};
