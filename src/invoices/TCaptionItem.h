#pragma once

#include <QString>

// The texts that name an invoice and its parts in the descriptions of its
// voucher rows and in its prints, filled afresh every time the form is shown.
struct TCaptionItem
{
    QString AccCaption;
    QString SellerCaption;
    QString PaperNumCaption;
    QString WorkCaption;
    QString TaxGet;
    QString CentGet;

    // accLabel: the text the counterparty label shows at that moment. A kind
    // without a work caption of its own keeps the one held.
    void PRO_CaptionConfig(int kind, const QString &accLabel);
};
