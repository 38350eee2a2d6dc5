/*
 * Joins already chosen texts into the print title and the sheet name; an empty name drops its part
 * or, for the counterparty, picks the wording for all.
 */
#include "reports/goods/InvoicePaymentTitles.h"

using namespace Qt::Literals::StringLiterals;

namespace InvoicePaymentTitles {

QString printTitle(const Filters &f)
{
    QString title = f.caption + u" از فاکتور  :  "_s + f.kindPhrase + u'\r';
    title += u" از تاریخ "_s + f.start + u" تا "_s + f.end + u'\r';
    title += f.accountName.isEmpty() ? u"با همه طرف حساب ها"_s : u"با طرف حساب به نام  :  "_s + f.accountName;
    // The user opens a new line, but the marketer is appended to the current one, so it follows
    // the user or, without a user, the counterparty.
    if (!f.userName.isEmpty())
        title += u"\rکاربر به نام  :  "_s + f.userName;
    if (!f.marketerName.isEmpty())
        title += u" --      بازاریاب   :  "_s + f.marketerName;
    return title + u"\rتاریخ گزارش:  "_s + f.today;
}

QString sheetName(const QString &tag)
{
    return u"Payment4WorkStuff_"_s + tag;
}

} // namespace InvoicePaymentTitles
