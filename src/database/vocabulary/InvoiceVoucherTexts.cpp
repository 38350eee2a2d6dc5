/*
 * Joins an invoice's texts into its voucher row descriptions; each part ends with the separator,
 * and an empty optional part drops out together with its caption.
 */
#include "database/vocabulary/InvoiceVoucherTexts.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kSep = u" -"_s;

QString captioned(const QString &caption, const QString &text)
{
    return text.isEmpty() ? QString() : caption + u" "_s + text + kSep;
}

} // namespace

QString InvoiceVoucherTexts::baseText() const
{
    // Caption W and number 12 begin the text as "W: 12 -", even when either is empty.
    QString text = workCaption + u": "_s + number + kSep;
    text += captioned(paperCaption, paperNum);
    if (!explan.isEmpty())
        text += explan + kSep;
    text += captioned(transCaption, trans);
    text += captioned(carCaption, carNum);
    return text;
}

QString InvoiceVoucherTexts::counterpartyText() const
{
    return descAcc.isEmpty() ? baseText() : baseText() + descAcc + kSep;
}

QString InvoiceVoucherTexts::fullText() const
{
    return baseText() + (descAcc.isEmpty() ? name : descAcc) + kSep;
}
