#pragma once

#include "BooksArea.h"

#include <QList>
#include <QtGlobal>

// Vouchers typed in the voucher form: new, edited and deleted, each of two
// to four rows that balance. What a voucher posts is what was typed.
class BooksVouchers : public BooksArea
{
public:
    QString name() const override { return QStringLiteral("vouchers"); }
    bool step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure) override;
    bool saveAgainUnchanged(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                            QString &failure) override;

    struct Row
    {
        qint64 account = 0;
        qint64 debit = 0;
        qint64 credit = 0;
    };

private:
    bool enter(BooksCompany &company, BooksBook &book, BooksLog &log, const QList<Row> &rows, const QString &date,
               qint64 editing, QString &failure);
};
