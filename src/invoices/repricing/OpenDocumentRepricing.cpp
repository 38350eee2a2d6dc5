/*
 * Changes the price of the given rows through a stored procedure, then has SavedInvoice read, work
 * out and store each affected document inside the same transaction. The procedure runs first, so
 * that the documents are read with the new price in place. The new totals are published only after
 * the commit.
 */
#include "invoices/repricing/OpenDocumentRepricing.h"

#include "hub/users/RightsSource.h"
#include "invoices/repricing/SavedInvoice.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/TransactionScope.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kSetFee = 88654;
constexpr qint64 kDone = 22;

} // namespace

QString OpenDocumentRepricing::rightsColumn(int kind)
{
    switch (kind) {
    case 62: return u"StrPreSaleStuff"_s;
    case 72: return u"StrPreBuyStuff"_s;
    case 63: return u"StrOrderSaleStuff"_s;
    case 73: return u"StrOrderBuyStuff"_s;
    default: return QString();
    }
}

// A kind without a rights column is refused without asking the source, and only the answer 1
// grants the right.
bool OpenDocumentRepricing::holds(RightsSource &rights, int userId, int kind, quint16 right)
{
    const QString column = rightsColumn(kind);
    return !column.isEmpty() && rights.PRO_GetStatusOneCol_OfTableK(userId, column, right) == 1;
}

// The separator also follows the last id: 5 and 9 give "5, 9, ", and no ids give an empty text.
QString OpenDocumentRepricing::idList(const QList<qint64> &ids)
{
    QString list;
    for (qint64 id : ids)
        list += QString::number(id) + u", "_s;
    return list;
}

// The caller must pass the documents that hold the rows; a document missing from documentIds is
// not worked out here.
bool OpenDocumentRepricing::apply(qint64 fee, const QList<qint64> &rowIds, const QList<qint64> &documentIds)
{
    // Cleared before anything can fail, so a refusal or an exception leaves documents() empty
    // instead of showing an earlier change.
    m_documents.clear();
    TransactionScope tx(m_company.db());
    DataSet answer = m_company.call(
        u"AU_UpdateFeeWorkStuff"_s,
        {{u"@Fee4UpDate"_s, fee}, {u"@IDInput_Str"_s, idList(rowIds)}, {u"@IDWork"_s, kSetFee}});
    answer.First();
    // An answer without a row counts as a refusal too; leaving here skips the commit.
    if (answer.Eof() || answer.value(u"Expr1"_s).toLongLong() != kDone)
        return false;
    QVector<Document> changed;
    QSet<qint64> seen;
    for (qint64 id : documentIds) {
        // Several rows may share a document, so each is worked out once: 7, 7, 0, 9 handles 7 and
        // 9.
        if (id > 0 && !seen.contains(id)) {
            seen.insert(id);
            SavedInvoice document(m_company, m_yearsId, twin());
            document.read(id);
            changed << Document{id, document.workOut()};
            // Must follow workOut(), which leaves the new rows, lines and totals in the object for
            // store() to write.
            document.store();
        }
    }
    tx.commit();
    m_documents = changed;
    return true;
}

// The company's mode decides the arithmetic, as the form the company opens
// its invoices in does.
InvoiceTwin OpenDocumentRepricing::twin() const
{
    return m_detailMode ? InvoiceTwin::Detail : InvoiceTwin::Plain;
}

// Takes the same read and work-out steps as apply() but leaves out store(), so the new figures
// stay in memory.
OpenDocumentRepricing::Document OpenDocumentRepricing::recompute(qint64 idMain)
{
    SavedInvoice document(m_company, m_yearsId, twin());
    document.read(idMain);
    return {idMain, document.workOut()};
}
