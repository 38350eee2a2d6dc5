#pragma once

#include "reports/financial/TForm_ReportAcc_Shakhes.h"

// The ledger of an index number as the report opener opens it (form code
// 256, work type 1 or 2): every window of it is one of these.
class TForm_BasicReportAcc_Shakhes : public TForm_ReportAcc_Shakhes
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_BasicReportAcc_Shakhes"); }

    explicit TForm_BasicReportAcc_Shakhes(IndexLedgerServices services, QWidget *parent = nullptr)
        : TForm_ReportAcc_Shakhes(std::move(services), parent)
    {
    }
};
