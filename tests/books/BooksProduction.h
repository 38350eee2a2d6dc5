#pragma once

#include "BooksArea.h"

class BooksBook;

#include <QHash>
#include <QList>
#include <QPair>
#include <QtGlobal>

// Production of goods by bills of material and without one, saved through
// the services the production forms use, edited, saved again and deleted:
// each made row brings its goods in at its cost (the bill's as of the date,
// or the consumed goods' total over the quantity made), and the components
// leave at the cost they were derived or typed at. The stores keep a
// goods-made account: each production posts what it made there against
// the stock account.
class BooksProduction : public BooksArea
{
public:
    QString name() const override { return QStringLiteral("production"); }
    bool step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure) override;
    bool saveAgainUnchanged(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                            QString &failure) override;

    struct Bill
    {
        qint64 id = 0;
        qint64 product = 0;
        QList<QPair<qint64, double>> components;   // goods, quantity for one made
    };

private:
    bool makeBill(BooksCompany &company, BooksDraw &draw, BooksLog &log, QString &failure);
    bool enter(BooksCompany &company, BooksBook &book, BooksLog &log, const QString &date,
               const QList<QPair<int, double>> &made, qint64 editing, QString &failure);
    // A production without a bill: one made goods item of the goods
    // consumed, each at its average as of the date.
    struct Receipt
    {
        qint64 made = 0;
        double quantity = 0;
        QList<QPair<qint64, double>> consumed;
    };
    bool enterReceipt(BooksCompany &company, BooksBook &book, BooksLog &log, const QString &date, const Receipt &r,
                      qint64 editing, QString &failure);
    void record(BooksCompany &company, BooksBook &book, BooksLog &log, qint64 header, const QString &summary);
    bool saveReceiptAgain(BooksCompany &company, qint64 header, QString &failure);
    QString goodsOf(qint64 header) const;
    static QString fingerprint(const BooksBook &book, qint64 header);

    QList<Bill> m_bills;
    // header id: the bills (by index) and quantities it makes
    QList<QPair<qint64, QList<QPair<int, double>>>> m_entries;
    QHash<qint64, Receipt> m_receipts;   // the productions without a bill
    // header id: the other documents as they stood at its last save
    QHash<qint64, QString> m_books;
};
