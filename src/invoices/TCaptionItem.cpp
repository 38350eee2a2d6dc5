/*
 * Fills the captions from fixed words, the label passed in and the work caption of the kind.
 */
#include "invoices/TCaptionItem.h"

#include "invoices/InvoiceKinds.h"

using namespace Qt::Literals::StringLiterals;

void TCaptionItem::PRO_CaptionConfig(int kind, const QString &accLabel)
{
    AccCaption = accLabel;
    // The spaces at the ends of these texts belong to them and keep the words apart when they are
    // joined with others.
    SellerCaption = u"همکار/بازاریاب "_s;
    PaperNumCaption = u"ش. حواله "_s;
    const QString work = InvoiceKinds::workCaption(kind);
    if (!work.isEmpty())
        WorkCaption = work;
    TaxGet = u" مالیات "_s;
    CentGet = u" تخفیف "_s;
}
