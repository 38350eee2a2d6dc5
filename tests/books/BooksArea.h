#pragma once

#include <QString>

class BooksBook;
class BooksCompany;
class BooksDraw;
class BooksLog;

// One area of the company's year (invoices, vouchers, cheques ...): it
// plays documents of its kinds through the program's own forms and
// services and records in the book what each of them must post. The walk
// asks an area for a step while it has any; the core checks the books
// after each.
class BooksArea
{
public:
    virtual ~BooksArea() = default;
    virtual QString name() const = 0;
    // Plays one step; false when the program refused it (the reason is in
    // `failure`).
    virtual bool step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure) = 0;
    // Opens a saved document of the area and saves it unchanged; false when
    // the area has none to open.
    virtual bool saveAgainUnchanged(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                                    QString &failure) = 0;
};
