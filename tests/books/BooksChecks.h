#pragma once

#include <QString>
#include <QStringList>

class BooksBook;
class BooksCompany;

// The invariants of the books, checked after every step from the
// documents' own values and the walk's reference: each finding is one line
// naming the invariant and the figures that break it.
class BooksChecks
{
public:
    BooksChecks(BooksCompany &company, BooksBook &book) : m_company(company), m_book(book) {}

    QStringList all();

    void vouchersBalance(QStringList &out);
    void noRowWithoutItsVoucher(QStringList &out);
    void documentsAndTheirVouchers(QStringList &out);
    void payableIsOneNumber(QStringList &out);
    // The invoice list and the pickers against the walk (BooksPayableListChecks.cpp).
    void payableIsListedAndPicked(QStringList &out);
    void stockIsTheSumOfMovements(QStringList &out);
    void stockValueIsTheReferenceAverage(QStringList &out);
    void kardexIsAMovingAverage(QStringList &out);
    void stockAccountIsTheStockValue(QStringList &out);
    // The store summaries against the walk (BooksStoreSummaryChecks.cpp).
    void storeSummariesCloseAtTheStock(QStringList &out);
    // Cheque, cash and bank documents and cheque operations (BooksChequeChecks.cpp).
    void chequeDocumentsAndTheirVouchers(QStringList &out);
    void chequesFollowTheirStates(QStringList &out);
    void noVoucherLeftEmpty(QStringList &out);

    // The books as text: vouchers, stock and kardex, without the clock's
    // columns, to compare two moments or two engines.
    QString books();

private:
    BooksCompany &m_company;
    BooksBook &m_book;
};
