#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QtGlobal>

// What the walk itself expects of one document it saved: worked out from
// the values it entered, never read back from the program's posting code.
struct BooksPosting
{
    qint64 account = 0;
    qint64 detail = 0;   // the floating detail account, 0 when none
    qint64 debit = 0;
    qint64 credit = 0;
};

// A posting of the value a goods document's rows move at in stock, as the
// walk's reference values them at the time of the check: a recomputation
// moves it with every back-dated or edited document before it.
struct BooksStockPosting
{
    qint64 account = 0;
    qint64 detail = 0;
    bool debit = true;   // the side of a value above zero
};

struct BooksDocument
{
    QString area;
    int kind = 0;
    qint64 header = 0;         // the document's header id
    QList<int> sourceCodes;    // the InpUnit_Code values its voucher rows carry
    bool postsVoucher = true;  // false: its kind or its settings post none
    bool ownVoucher = false;   // the document is a voucher: its rows are its own
    QString headerTable = QStringLiteral("MainWorkOnStuff");   // where its header is kept
    // A cheque, cash or bank document or a cheque operation: its header is
    // in MainChek and its rows name its lines; its area checks it.
    bool chequeHeader = false;
    bool deleted = false;
    QList<qint64> goneLines;   // lines deleted since: none of their rows may stay
    // Another document settled it: its area leaves it as it stands.
    bool settled = false;
    qint64 payable = -1;       // the payable the walk worked out; -1 none
    qint64 shownPayable = -1;  // the payable the form showed at its save
    QList<BooksPosting> postings;
    QList<BooksStockPosting> stockPostings;
    QString summary;           // one line for the log
};

// A cheque as the walk moved it: where it stands and who holds it, from
// the documents and operations the walk saved for it.
struct BooksCheque
{
    qint64 line = 0;           // RowChekLv01.ID
    qint64 document = 0;       // its entry document
    bool received = true;
    int type = 1;              // commercial type
    qint64 fee = 0;
    int status = 1;
    qint64 holder = 0;         // Id_AccLast
    qint64 holderDetail = 0;   // its floating detail account
    qint64 bank = 0;           // the bank a received cheque went to for collection
    bool moved = false;        // an operation moved it: it is never deleted, even back at its start
    bool deleted = false;
    qint64 leaf = 0;           // a paid cheque written on a cheque book's leaf: the leaf's id
};

// The walk's own record of the company's documents, shared by every area.
class BooksBook
{
public:
    BooksDocument &add(const BooksDocument &d)
    {
        m_documents.append(d);
        return m_documents.last();
    }
    QList<BooksDocument> &documents() { return m_documents; }
    QMap<qint64, BooksCheque> &cheques() { return m_cheques; }
    const QList<BooksDocument> &documents() const { return m_documents; }
    QList<BooksDocument *> live(const QString &area = QString())
    {
        QList<BooksDocument *> out;
        for (BooksDocument &d : m_documents)
            if (!d.deleted && (area.isEmpty() || d.area == area))
                out << &d;
        return out;
    }

    // The document's postings with one set of its stock postings at each
    // value given (one below zero on the other side, one of nothing not at
    // all).
    static QList<BooksPosting> postingsAt(const BooksDocument &d, const QList<qint64> &stockValues)
    {
        QList<BooksPosting> out = d.postings;
        for (qint64 stockValue : stockValues) {
            if (stockValue == 0)
                continue;
            for (const BooksStockPosting &p : d.stockPostings) {
                const bool debit = stockValue > 0 ? p.debit : !p.debit;
                const qint64 amount = stockValue > 0 ? stockValue : -stockValue;
                out << BooksPosting{p.account, p.detail, debit ? amount : 0, debit ? 0 : amount};
            }
        }
        return out;
    }

    // Postings summed per account and detail account: the shape both the
    // reference and the voucher rows are compared in.
    static QMap<QPair<qint64, qint64>, QPair<qint64, qint64>> summed(const QList<BooksPosting> &postings)
    {
        QMap<QPair<qint64, qint64>, QPair<qint64, qint64>> out;
        for (const BooksPosting &p : postings) {
            if (p.debit == 0 && p.credit == 0)
                continue;
            auto &sides = out[{p.account, p.detail}];
            sides.first += p.debit;
            sides.second += p.credit;
        }
        return out;
    }

private:
    QList<BooksDocument> m_documents;
    QMap<qint64, BooksCheque> m_cheques;   // by line id
};
