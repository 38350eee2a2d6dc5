#pragma once

#include "BooksArea.h"

// Merges of a day's vouchers in the voucher merge form: every voucher of a
// day into one, or by subject; for one day or the whole period, for every
// voucher or only those not merged before. A merge moves voucher rows and
// changes none: every document's rows stay its own, in the voucher its
// header names, and every voucher balances. Typed vouchers of one day join
// into the first of them. A merge by day leaves each day it merged with
// one voucher; a merge by subject keeps a sale's voucher apart from a
// purchase's; a merge of new vouchers only leaves those merged before as
// they were.
class BooksMerges : public BooksArea
{
public:
    QString name() const override { return QStringLiteral("merges"); }
    bool step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure) override;
    // A merge is no document: there is nothing to open again.
    bool saveAgainUnchanged(BooksCompany &, BooksBook &, BooksDraw &, BooksLog &, QString &) override
    {
        return false;
    }
};
