#pragma once

#include "reports/goods/InvoiceHeaderReportForm.h"

class QCheckBox;

// "سود و زیان هر فاکتور": the invoices of one kind in a date range, for all
// or chosen counterparties and marketers, each with its payable amount and
// its parts, the marketer's share and its profit against the average and
// the last purchase price, as the invoice list answers them.
class TForm_ReportProfitLossesMainWorkStuff : public InvoiceHeaderReportForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_ReportProfitLossesMainWorkStuff"); }
    static constexpr int kDataSetCode = 6272;

    explicit TForm_ReportProfitLossesMainWorkStuff(InvoiceHeaderReportServices services, QWidget *parent = nullptr);
    ~TForm_ReportProfitLossesMainWorkStuff() override;

protected:
    ProcParams params(const QString &kinds, const QString &accounts, const QString &marketers) const override;
    void beforeQuery() override;
    void prepare() override;

private:
    static Variant variant();
    QCheckBox *Check_WorkDate = nullptr;
};
