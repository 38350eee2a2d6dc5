#pragma once

#include "reports/goods/ClubReportForm.h"

// "گزارش فروش مشتری": the sale invoices that carry a mobile number, with
// the count and sum of the selected ones; one opens or prints its invoice.
class TForm_ReportBashgah_PhoneWork : public ClubReportForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 4120200;
    static QString className() { return QStringLiteral("TForm_ReportBashgah_PhoneWork"); }

    explicit TForm_ReportBashgah_PhoneWork(ClubReportServices services, QWidget *parent = nullptr);

protected:
    void runReport() override;

private:
    void editInvoice();
    void printInvoice();
    // The current row's invoice when it opens one: header id and kind.
    std::optional<std::pair<quint32, int>> currentInvoice() const;
};
