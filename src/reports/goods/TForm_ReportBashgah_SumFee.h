#pragma once

#include "reports/goods/ClubReportForm.h"

class QLineEdit;

// "گزارش درصد خرید باشگاه مشتریان": one row per mobile number with its
// invoices' count and total, their shares of the whole and the points of
// the total for the base amount.
class TForm_ReportBashgah_SumFee : public ClubReportForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 4120100;
    static QString className() { return QStringLiteral("TForm_ReportBashgah_SumFee"); }

    explicit TForm_ReportBashgah_SumFee(ClubReportServices services, QWidget *parent = nullptr);

protected:
    void prepare() override;
    void runReport() override;

private:
    QLineEdit *Ed_FeeBasic = nullptr;
};
