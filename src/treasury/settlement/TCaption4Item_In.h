#pragma once

#include <QString>

// The captions the invoice form shows beside its edits, copied into the
// settlement for its reference texts.
struct TCaption4Item_In
{
    QString AccCaption;
    QString SellerCaption;
    QString PaperNumCaption;
    QString Transferee;
    QString CarNumber;
    QString WorkCaption;    // the name of the invoice kind
};
