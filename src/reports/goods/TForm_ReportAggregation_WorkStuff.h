#pragma once

#include "reports/goods/TradeReportForm.h"

// "گزارش تجمیعی خرید و فروش" (code 6878): per goods item, for one invoice
// kind and a date range, the quantities in both units with the invoices of
// the smallest and largest quantity, and the amounts with the invoices of
// the lowest and highest unit price; the loaded rows kept by their
// part-unit quantity (all, above zero, zero).
class TForm_ReportAggregation_WorkStuff : public TradeReportForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 6878;
    static constexpr int kFormNUpMenu = 4060600;
    static constexpr int kLayoutTopic = 6;
    static QString className() { return QStringLiteral("TForm_ReportAggregation_WorkStuff"); }

    explicit TForm_ReportAggregation_WorkStuff(TradeReportServices services, QWidget *parent = nullptr);

protected:
    ProcParams parameters(qint64 goods, qint64 account, qint64 marketer) const override;
    QString printTitle() const override;
    ExportTexts exportTexts() const override;
};
