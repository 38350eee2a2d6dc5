#pragma once

#include "BooksInvoices.h"

// Sale and purchase pre-invoices and orders, entered, edited and deleted
// through the invoice forms as the invoices are, and repriced: a new unit
// price on one of a document's goods rows through the program's repricing
// of open documents, which works the document out again and rebuilds its
// waiting voucher. The rebuilt voucher must post what the form would post
// for the same figures, and its payable be the one the figures make.
class BooksRepricing : public BooksInvoices
{
public:
    QString name() const override { return QStringLiteral("pre-invoices"); }
    bool step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure) override;

protected:
    int drawKind(BooksDraw &draw) const override;

private:
    bool reprice(BooksCompany &company, BooksDocument &d, BooksDraw &draw, BooksLog &log, QString &failure);
    void saveRepricedAgain(BooksCompany &company, BooksDocument &d, BooksLog &log, QString &failure);
};
