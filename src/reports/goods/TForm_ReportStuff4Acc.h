#pragma once

#include "reports/goods/TradeReportForm.h"

// "گزارش طرف حساب های یک کالا" (code 6373): per goods item and
// counterparty, for one invoice kind and a date range, the quantities with
// the invoices of the smallest and largest quantity and the amounts with
// the invoices of the lowest and highest unit price. A new pick in any
// filter shows the report again at once.
class TForm_ReportStuff4Acc : public TradeReportForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 6373;
    static constexpr int kFormNUpMenu = 4060700;
    static constexpr int kLayoutTopic = 12;
    static QString className() { return QStringLiteral("TForm_ReportStuff4Acc"); }

    explicit TForm_ReportStuff4Acc(TradeReportServices services, QWidget *parent = nullptr);

protected:
    ProcParams parameters(qint64 goods, qint64 account, qint64 marketer) const override;
    QString printTitle() const override;
    ExportTexts exportTexts() const override;
};
