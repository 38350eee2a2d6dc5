#pragma once

#include "BooksArea.h"

#include <QHash>
#include <QMap>
#include <QtGlobal>

struct BooksDocument;
class MemoryTable;

// Cash and bank receipts and payments: sheets of one to three lines,
// entered, edited (amounts, a date, lines added and taken off with F8),
// saved again, and deleted a line at a time from the cash and bank search,
// through the sheet's save (the detail-account company's through the
// database's builder). Each line posts the cash box or bank against its
// counter-account.
class BooksCashBank : public BooksArea
{
public:
    QString name() const override { return QStringLiteral("cash and bank"); }
    bool step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure) override;
    bool saveAgainUnchanged(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                            QString &failure) override;

    struct Line
    {
        int counter = 0;   // index into the sheet's counter-accounts
        qint64 fee = 0;
    };
    struct Sheet
    {
        int kind = 1101;
        int bank = 0;      // a bank sheet's bank, index into the company's banks
        QString date;
        QString paperNum;
        QMap<qint64, Line> lines;   // by line id
    };

private:
    bool enter(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, Sheet sheet, qint64 editing,
               QString &failure);
    bool save(BooksCompany &company, const Sheet &sheet, qint64 &header, MemoryTable &lines, QString &failure);
    bool removeLine(BooksCompany &company, BooksBook &book, BooksDocument &d, qint64 line, BooksLog &log,
                    QString &failure);
    void expect(BooksCompany &company, BooksDocument &d) const;

    QHash<qint64, Sheet> m_sheets;   // by header id
};
