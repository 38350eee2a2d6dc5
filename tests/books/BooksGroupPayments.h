#pragma once

#include "BooksArea.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QtGlobal>

struct BooksDocument;

// Group payments of sale and purchase invoices: the group payment the
// invoice's save opens, with amounts on two cash boxes and two banks, so
// that one invoice's voucher holds several cash or bank documents of one
// kind; each posts its cash box or bank against the invoice's party in the
// invoice's voucher. A paid invoice's group payment is opened again and
// saved with new amounts (a row set to nothing takes its document away) or
// unchanged: its documents are made anew, so the walk compares the
// accounts' balances, not the rows' sources. A paid invoice deleted from
// its list takes its payment's documents with it.
class BooksGroupPayments : public BooksArea
{
public:
    QString name() const override { return QStringLiteral("group payments"); }
    bool step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure) override;
    bool saveAgainUnchanged(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                            QString &failure) override;

private:
    struct Payment
    {
        int kind = 6;                 // the invoice's kind
        qint64 due = 0;               // its payable
        QMap<qint64, qint64> amounts; // cash box or bank: the amount paid from it
        QList<qint64> documents;      // the cash and bank documents it made
    };

    bool pay(BooksCompany &company, BooksBook &book, qint64 invoice, Payment payment, bool unchanged, BooksLog &log,
             QString &failure);
    bool againUnchanged(BooksCompany &company, BooksBook &book, qint64 invoice, BooksLog &log, QString &failure);
    bool removeInvoice(BooksCompany &company, BooksBook &book, BooksDocument &invoice, BooksLog &log,
                       QString &failure);
    static QMap<qint64, qint64> drawAmounts(BooksCompany &company, BooksDraw &draw, qint64 due);

    QHash<qint64, Payment> m_payments;   // by invoice header
};
