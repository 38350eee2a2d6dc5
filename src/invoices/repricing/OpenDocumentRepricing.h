#pragma once

#include "invoices/TDetails4ThisWorkSale.h"

#include <QList>
#include <QString>
#include <QVector>

class CompanyConnection;
class RightsSource;

// A new unit price on chosen goods rows of saved pre-invoices and orders, and
// each changed document worked out again the way its save works it out: the
// row amounts, the invoice discount and tax, the additions and deductions
// and the amount payable, through the invoices' own arithmetic. The price
// change and every recomputation are one transaction: a document that cannot
// take the new price (an amount past 64 bits) refuses the whole change and
// every row keeps the price it had. No widgets.
class OpenDocumentRepricing
{
public:
    // A changed document and its totals after the change.
    struct Document
    {
        qint64 IdMain = 0;
        TDetails4ThisWorkSale totals;
    };

    OpenDocumentRepricing(CompanyConnection &company, int yearsId) : m_company(company), m_yearsId(yearsId) {}

    // The rights column of a pre-invoice or order kind (62, 63, 72, 73);
    // empty for any other kind.
    static QString rightsColumn(int kind);
    // Whether the user holds right (2 edit, 4 report) in the kind's column.
    static bool holds(RightsSource &rights, int userId, int kind, quint16 right);
    // "id, " for each id, the list AU_UpdateFeeWorkStuff takes.
    static QString idList(const QList<qint64> &ids);

    // Sets fee on the rows and recomputes the documents they belong to. True
    // when the change was made (AU_UpdateFeeWorkStuff answered 22); false
    // when it answered otherwise and nothing changed. A database failure or
    // an amount out of range is thrown after the transaction rolled back.
    bool apply(qint64 fee, const QList<qint64> &rowIds, const QList<qint64> &documentIds);

    // The documents of the last change that was made, with their new totals.
    const QVector<Document> &documents() const { return m_documents; }

    // One saved document's totals as its save works them out.
    Document recompute(qint64 idMain);

private:
    CompanyConnection &m_company;
    int m_yearsId;
    QVector<Document> m_documents;
};
