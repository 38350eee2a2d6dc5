/*
 * Describes the user-first invoice payments list as one Variant and passes it to
 * InvoicePaymentsForm, whose constructor does the rest.
 */
#include "reports/goods/TForm_ReportPaymentUser4WorkStuff.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs before the base is constructed, so it may read the form's static constants but no member of
// the object.
InvoicePaymentsForm::Variant variant()
{
    InvoicePaymentsForm::Variant v;
    v.formNUpMenu = TForm_ReportPaymentUser4WorkStuff::kFormNUpMenu;
    v.layoutTopic = TForm_ReportPaymentUser4WorkStuff::kLayoutTopic;
    v.objectName = "Form_ReportPaymentUser4WorkStuff";
    v.caption = u"گزارش تسویه فاکتور برای کاربر"_s;
    v.gridName = "DBGrid4_Work";
    v.userFirst = true;
    v.clickChecksRight = true;
    v.marketerRefreshes = false;
    v.exportHeadingPrefix = QString();
    v.exportDatePrefix = u"از تاریخ: "_s;
    v.least = QSize(1005, 450);
    return v;
}

} // namespace

TForm_ReportPaymentUser4WorkStuff::TForm_ReportPaymentUser4WorkStuff(InvoicePaymentsServices services,
                                                                     QWidget *parent)
    : InvoicePaymentsForm(std::move(services), variant(), parent)
{
}
