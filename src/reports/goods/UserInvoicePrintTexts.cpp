/*
 * Builds the Persian title, sheet name and export headings of an invoice list, looking the kind
 * number up through InvoicePrintKinds and pasting ranges and names in as given.
 */
#include "reports/goods/UserInvoicePrintTexts.h"

#include "hub/printing/InvoicePrintKinds.h"

using namespace Qt::Literals::StringLiterals;

QString UserInvoicePrintTexts::title(const QString &caption, int kind, const Range &range,
                                     const QString &counterparty, const QString &user)
{
    // A kind without an option gives null, and the title then leaves that part blank.
    const InvoicePrintKinds::Option *option = InvoicePrintKinds::optionOf(kind);
    QString text = caption + u" از فاکتور  :  "_s + (option ? option->titlePart : QString()) + u"\r\r"_s
                   + u" از تاریخ "_s + range.firstDate + u" تا "_s + range.lastDate + u"\r\r"_s
                   + (counterparty.isEmpty() ? u"با همه طرف حساب ها"_s : u"با طرف حساب به نام  :  "_s + counterparty);
    if (!user.isEmpty())
        text += u"\r"_s + u"کاربر به نام  :  "_s + user;
    return text;
}

QString UserInvoicePrintTexts::sheet(int kind)
{
    const InvoicePrintKinds::Option *option = InvoicePrintKinds::optionOf(kind);
    // For an unknown kind the bare prefix PrintWorkStuff_ remains.
    return u"PrintWorkStuff_"_s + (option ? option->sheetWord : QString());
}

QString UserInvoicePrintTexts::exportHeading(int kind)
{
    const InvoicePrintKinds::Option *option = InvoicePrintKinds::optionOf(kind);
    return option ? option->caption : QString();
}

QString UserInvoicePrintTexts::exportDetails(const Range &range)
{
    // With byNumber set the dates are left out here, whereas title() gives the dates in either
    // case.
    if (range.byNumber)
        return u" از شماره: "_s + range.firstNumber + u" تا "_s + range.lastNumber;
    return u" از تاریخ: "_s + range.firstDate + u" تا "_s + range.lastDate;
}
