#pragma once

#include "reports/goods/InvoicePaymentsForm.h"

// "گزارش تسویه فاکتور برای کاربر": the invoice payments list with the user
// who entered each invoice first and the user list beside the grid; a kind
// clicked is admitted only with its report right, and the list is shown
// by F5 only.
class TForm_ReportPaymentUser4WorkStuff : public InvoicePaymentsForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 65468;
    static constexpr int kFormNUpMenu = 4100200;
    static constexpr int kLayoutTopic = 99;

    static QString className() { return QStringLiteral("TForm_ReportPaymentUser4WorkStuff"); }

    explicit TForm_ReportPaymentUser4WorkStuff(InvoicePaymentsServices services, QWidget *parent = nullptr);
};
