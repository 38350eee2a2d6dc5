#pragma once

#include "invoices/TDetails4ThisWorkSale.h"
#include "invoices/arithmetic/InvoiceTwin.h"

#include <QList>
#include <QString>
#include <QVector>

class CompanyConnection;
class RightsSource;

// A new unit price on chosen goods rows of saved pre-invoices and orders, and
// each changed document worked out again the way its save works it out: the
// row amounts, the invoice discount and tax, the additions and deductions,
// the rounding line and the amount payable, through the invoices' own
// arithmetic, and its waiting voucher rebuilt from the new figures. The price change, every
// recomputation and every voucher are one transaction: a document that
// cannot take the new price (an amount past 64 bits) or whose voucher cannot
// be written refuses the whole change and every row keeps the price it had.
// No widgets.
class OpenDocumentRepricing
{
public:
    // A changed document and its totals after the change.
    struct Document
    {
        qint64 IdMain = 0;
        TDetails4ThisWorkSale totals;
    };

    // detailMode: the company keeps detail accounts (the arithmetic and the
    // automatic accounts of the rebuilt vouchers follow the mode).
    OpenDocumentRepricing(CompanyConnection &company, int yearsId, bool detailMode = false)
        : m_company(company), m_yearsId(yearsId), m_detailMode(detailMode)
    {
    }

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
    InvoiceTwin twin() const;

    CompanyConnection &m_company;
    int m_yearsId;
    bool m_detailMode;
    QVector<Document> m_documents;
};
