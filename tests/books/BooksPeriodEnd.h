#pragma once

#include "BooksArea.h"

#include <QtGlobal>

// The administrator's year end, played now and then in the year: the
// period is closed into the next one through the period creation the
// creating form runs, whose opening voucher must carry every account's
// balance at the end of this period and whose opening stock every goods
// item's quantity and average cost; then the next period's documents are
// deleted as the deletion form deletes them, first with a failure injected
// into the deletion, which must delete nothing, then for good. This period
// comes out of it as it went in.
class BooksPeriodEnd : public BooksArea
{
public:
    QString name() const override { return QStringLiteral("period end"); }
    bool step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure) override;
    bool saveAgainUnchanged(BooksCompany &, BooksBook &, BooksDraw &, BooksLog &, QString &) override
    {
        return false;
    }

private:
    bool close(BooksCompany &company, BooksLog &log, QString &failure);
    bool deleteNext(BooksCompany &company, BooksLog &log, QString &failure);

    qint64 m_next = 0;   // the next period's key, once made
};
