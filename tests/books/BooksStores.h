#pragma once

#include "BooksArea.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QtGlobal>

struct BooksDocument;

// The store's own documents: receipts and issues entered in the invoice
// forms, stock counts of one store and transfers between the two stores,
// saved through the services their forms use, edited, saved again and
// deleted. A receipt or issue posts the value its rows move at in stock,
// the running average of its date; a count posts its net shortage or
// surplus at quantity × fee; a transfer posts nothing.
class BooksStores : public BooksArea
{
public:
    QString name() const override { return QStringLiteral("stores"); }
    bool step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure) override;
    bool saveAgainUnchanged(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                            QString &failure) override;

    struct Line
    {
        qint64 goods = 0;
        int store = 0;
        double quantity = 0;   // a count: the quantity counted more (+) or less (−) than recorded
    };
    struct Entry
    {
        int kind = 0;          // 601702 receipt, 602701 issue, 601701 count, 607706 transfer
        int party = 0;
        QString date;
        int store = 0;         // a count's store, a transfer's source store
        QList<Line> lines;
        bool postsVoucher = true;
    };

private:
    Entry drawEntry(BooksCompany &company, BooksDraw &draw, int kind) const;
    bool enter(BooksCompany &company, BooksBook &book, BooksLog &log, const Entry &e, qint64 editing,
               QString &failure);
    bool enterInForm(BooksCompany &company, BooksBook &book, const Entry &e, qint64 editing, qint64 &header,
                     QString &failure);
    bool enterCount(BooksCompany &company, const Entry &e, qint64 editing, qint64 &header, QString &failure);
    bool enterTransfer(BooksCompany &company, const Entry &e, qint64 editing, qint64 &header, QString &failure);
    void expect(BooksCompany &company, BooksBook &book, const Entry &e, BooksDocument &d);
    bool remove(BooksCompany &company, BooksDocument &d, BooksLog &log, QString &failure);
    Entry entryOf(qint64 header) const;

    QList<QPair<qint64, Entry>> m_entries;   // header id, what was entered last
};
