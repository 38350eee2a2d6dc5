#pragma once

#include "BooksArea.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QtGlobal>

struct BooksCheque;
struct BooksDocument;
class MemoryTable;

// Received and paid cheques: their documents entered, edited (amounts,
// dates, cheques added and taken off with F8), saved again and deleted a
// line at a time from the cheque lists, and every operation a cheque's
// status allows, through the entry and operation saves the forms and the
// lists' panels use (the detail-account company's through the database's
// builders), paid cheques written on the usable leaves of their bank's
// cheque books as the paid entry offers them, and the cheques the period
// starts with (the opening sheets), which the lists and operations then
// treat as any other; a company with floating detail accounts refuses an
// opening sheet whose party takes one. Each document's reference rows and
// each cheque's status and holder are worked out here from the figures
// entered.
class BooksCheques : public BooksArea
{
public:
    QString name() const override { return QStringLiteral("cheques"); }
    bool step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure) override;
    bool saveAgainUnchanged(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                            QString &failure) override;

    // What a cheque document was entered with, beside its cheques.
    struct Entry
    {
        bool received = true;
        int party = 0;       // index into the customers (received) or suppliers (paid)
        int bank = 0;        // a paid document's bank, index into the company's banks
        int type = 1;
        QString date;
        QString paperNum;
    };
    // One cheque typed into a document's grid.
    struct Typed
    {
        qint64 fee = 0;
        QString number;
        QString due;
        int payee = 0;       // a paid cheque's receiver, index into the suppliers
    };

private:
    bool enter(BooksCompany &company, BooksBook &book, BooksLog &log, BooksDraw &draw, const Entry &e,
               qint64 editing, QString &failure);
    bool save(BooksCompany &company, const Entry &e, qint64 &header, MemoryTable &rows, QString &failure);
    QList<Typed> onLeaves(BooksCompany &company, BooksDraw &draw, const Entry &e, MemoryTable &rows, BooksLog &log);
    bool operate(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure);
    void expectOperation(BooksCompany &company, int operation, qint64 formAccount, qint64 formDetail,
                         BooksCheque &c, BooksDocument &d) const;
    bool enterOpening(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure);
    bool removeLine(BooksCompany &company, BooksBook &book, BooksCheque &cheque, BooksLog &log, QString &failure);
    void expectEntry(BooksCompany &company, BooksBook &book, BooksDocument &d) const;
    QString nextNumber() { return QString::number(++m_numbers); }

    QHash<qint64, Entry> m_entries;   // by header id
    QSet<qint64> m_opening;           // the headers of the cheques a period starts with
    QHash<qint64, int> m_payees;      // a paid cheque's receiver by its line, index into the suppliers
    int m_numbers = 5000;
};
