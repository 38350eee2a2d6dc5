#pragma once

#include "BooksArea.h"

#include <QMap>
#include <QString>
#include <QtGlobal>

// The banks' cheque books: books of consecutive leaves made on a bank
// (a serial a book holds already is refused and makes no leaf), leaves
// voided and made usable again, and leaves deleted, through the services
// the cheque-book window uses. A leaf that carries a paid cheque (the
// cheques area writes them) is never deleted, and voided only once its
// cheque came back. After each step every leaf stands where the walk left
// it: its bank, serial and status, the document of the cheque it carries,
// and no leaf the walk deleted.
class BooksChequeBooks : public BooksArea
{
public:
    QString name() const override { return QStringLiteral("cheque books"); }
    bool step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure) override;
    bool saveAgainUnchanged(BooksCompany &, BooksBook &, BooksDraw &, BooksLog &, QString &) override
    {
        return false;
    }

private:
    struct Leaf
    {
        qint64 bank = 0;
        QString serial;
        int status = 0;
    };

    bool makeBook(BooksCompany &company, BooksDraw &draw, BooksLog &log, QString &failure);
    bool changeLeaf(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure);
    QString leavesAsWalked(BooksCompany &company, BooksBook &book) const;

    QMap<qint64, Leaf> m_leaves;   // by leaf id
    qint64 m_nextSerial = 880000;
};
