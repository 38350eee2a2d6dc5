#pragma once

#include "BooksArea.h"

#include <QList>
#include <QtGlobal>

class InvoiceFormBase;
struct BooksDocument;

// Purchases, sales and their returns, entered, edited, saved again and
// deleted through the invoice forms (the plain twin or the detail twin, as
// the company posts), with the settings and figures that change postings
// drawn at random; each one's reference voucher is worked out here from the
// figures entered.
class BooksInvoices : public BooksArea
{
public:
    QString name() const override { return QStringLiteral("invoices"); }
    bool step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure) override;
    bool saveAgainUnchanged(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                            QString &failure) override;

    // The figures of one invoice as the walk enters them.
    struct Row
    {
        qint64 goods = 0;
        int store = 0;
        double quantity = 0;
        qint64 fee = 0;
        double discountPercent = 0;
        qint64 discountPerUnit = 0;
        double taxPercent = 0;
        double marketerPercent = 0;
    };
    // An addition or deduction line: an amount, or a percent of the rows.
    struct Line
    {
        int account = 0;     // index into the company's line accounts
        bool addition = true;
        qint64 amount = 0;
        double percent = 0;
    };
    struct Entry
    {
        int kind = 0;
        int party = 0;       // index into the company's customers or suppliers
        QString date;
        int store = 0;       // the plain twin's default store key
        QList<Row> rows;
        qint64 discountAmount = 0;
        double discountPercent = 0;
        double taxPercent = 0;
        QList<Line> lines;
        int fee4Round = 0;   // the rounding line's power of ten, 0 none
        int marketer = -1;   // index into the company's marketers, -1 none
        bool postsVoucher = true;
    };

    // Deletes an invoice from its list, as the list's delete hands over its
    // goods; false, with the reason in `failure`, when the program refused.
    static bool removeInvoice(BooksCompany &company, BooksDocument &d, BooksLog &log, QString &failure);

protected:
    // The kind of a new document of the area.
    virtual int drawKind(BooksDraw &draw) const;
    // The area's live documents that no other document has settled.
    QList<BooksDocument *> open(BooksBook &book) const;
    // What was entered last for a saved document; null when none.
    Entry *entryOf(qint64 header);
    // The document's payable and reference voucher from its figures.
    void expect(BooksCompany &company, const Entry &e, BooksDocument &d) const;
    // The settings of the document's kind, as it was entered under them.
    static void useSettingsOf(BooksCompany &company, const Entry &e);
    // Opens a saved document in its form and saves it unchanged; the reason
    // in `failure` when the form refused.
    void saveUnchanged(BooksCompany &company, BooksDocument &d, QString &failure);
    // The form drops an invoice discount amount above what is left.
    static bool droppedDiscount(const Entry &e);

private:
    bool enter(BooksCompany &company, BooksBook &book, BooksLog &log, const Entry &e, qint64 editing,
               QString &failure);
    Entry drawEntry(BooksCompany &company, BooksDraw &draw, int kind) const;

    QList<QPair<qint64, Entry>> m_entries;   // header id, what was entered last
};
