#pragma once

#include "reports/goods/InvoicePaymentsForm.h"

// "روش پرداخت فاکتور": the invoice payments list, its user list among the
// filters; a change of the marketer shows the list at once.
class TForm_ReportPayment4WorkStuff : public InvoicePaymentsForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 6179;
    static constexpr int kFormNUpMenu = 4061100;
    static constexpr int kLayoutTopic = 6070;

    static QString className() { return QStringLiteral("TForm_ReportPayment4WorkStuff"); }

    explicit TForm_ReportPayment4WorkStuff(InvoicePaymentsServices services, QWidget *parent = nullptr);
};
