#pragma once

#include "BooksArea.h"

// The administrator's re-posting of the goods vouchers at moving average
// (GG_ReBuildWorkStuffAndDoc_AVGFee), played now and then in the year: the
// period's stock is walked again and every store receipt and issue posts
// the value its rows move at now, by the walk's own reference, so that a
// back-dated receipt reaches the issue vouchers after it. Nothing else may
// change.
class BooksUpkeep : public BooksArea
{
public:
    QString name() const override { return QStringLiteral("upkeep"); }
    bool step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure) override;
    bool saveAgainUnchanged(BooksCompany &, BooksBook &, BooksDraw &, BooksLog &, QString &) override
    {
        return false;
    }
};
