#pragma once

#include "reports/financial/TForm_ReportTotalAccKol.h"

// The general-ledger book as the report opener opens it (code 257): every
// window of it is one of these.
class TForm_BasicReportTotalAccKol : public TForm_ReportTotalAccKol
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_BasicReportTotalAccKol"); }

    explicit TForm_BasicReportTotalAccKol(LedgerBookServices services, QWidget *parent = nullptr)
        : TForm_ReportTotalAccKol(std::move(services), parent)
    {
    }
};
