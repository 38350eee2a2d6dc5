/*
 * Fills one Variant with the ids, caption, grid name, filter behaviour, export prefixes and least
 * size of the invoice payments list and hands it to InvoicePaymentsForm; the constructor adds
 * nothing of its own.
 */
#include "reports/goods/TForm_ReportPayment4WorkStuff.h"

using namespace Qt::Literals::StringLiterals;

namespace {

InvoicePaymentsForm::Variant variant()
{
    InvoicePaymentsForm::Variant v;
    v.formNUpMenu = TForm_ReportPayment4WorkStuff::kFormNUpMenu;
    v.layoutTopic = TForm_ReportPayment4WorkStuff::kLayoutTopic;
    v.objectName = "Form_ReportPayment4WorkStuff";
    v.caption = u"روش پرداخت فاکتور"_s;
    v.gridName = "DBGrid_Work";
    v.userFirst = false;
    v.clickChecksRight = false;
    v.marketerRefreshes = true;
    v.exportHeadingPrefix = u"فاکتور: "_s;
    v.exportDatePrefix = u"تاریخ: "_s;
    // The least height comes to 205 + 350 = 555.
    v.least = QSize(1005, 205 + 350);
    return v;
}

} // namespace

TForm_ReportPayment4WorkStuff::TForm_ReportPayment4WorkStuff(InvoicePaymentsServices services, QWidget *parent)
    : InvoicePaymentsForm(std::move(services), variant(), parent)
{
}
