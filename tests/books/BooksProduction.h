#pragma once

#include "BooksArea.h"

class BooksBook;

#include <QHash>
#include <QList>
#include <QPair>
#include <QtGlobal>

// Production of goods by bills of material, saved through the service the
// production form uses, edited, saved again and deleted: each made row
// brings its goods in at the bill's cost as of the date, and the
// components derived from the bill leave at the cost they were derived
// at. The stores keep no production accounts, so no voucher is posted.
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
    QString goodsOf(qint64 header) const;
    static QString fingerprint(const BooksBook &book, qint64 header);

    QList<Bill> m_bills;
    // header id: the bills (by index) and quantities it makes
    QList<QPair<qint64, QList<QPair<int, double>>>> m_entries;
    // header id: the other documents as they stood at its last save
    QHash<qint64, QString> m_books;
};
