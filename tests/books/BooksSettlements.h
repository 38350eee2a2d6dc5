#pragma once

#include "BooksArea.h"

struct BooksDocument;

// Settlements of sale pre-invoices at the counter: the pre-invoices of one
// day, paid in cash and by card reader in the settlement form, which turns
// each into a sale invoice. The made invoice posts its pair (settlement
// account against sales, its payable) into the settlement's voucher, the
// payment its cash and card rows against the settlement account. The made
// invoice refuses to be saved again or deleted, naming the settlement, and
// leaves the books as they were.
class BooksSettlements : public BooksArea
{
public:
    QString name() const override { return QStringLiteral("settlements"); }
    bool step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure) override;
    // Opens a made invoice and saves it, or deletes it: both must be refused.
    bool saveAgainUnchanged(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                            QString &failure) override;

private:
    bool settle(BooksCompany &company, BooksBook &book, const QList<BooksDocument *> &preInvoices, BooksDraw &draw,
                BooksLog &log, QString &failure);
    bool refusedDelete(BooksCompany &company, const BooksDocument &made, BooksLog &log, QString &failure);

    QHash<qint64, qint64> m_settlementOf;   // made invoice → its payment's number
};
