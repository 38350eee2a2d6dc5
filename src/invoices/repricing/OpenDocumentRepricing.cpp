#include "invoices/repricing/OpenDocumentRepricing.h"

#include "hub/users/RightsSource.h"
#include "invoices/arithmetic/InvoiceArithmetic.h"
#include "invoices/arithmetic/InvoiceTables.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/TransactionScope.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kSetFee = 88654;
constexpr qint64 kDone = 22;
constexpr int kPlainUnits = 11;

QVector<InvoiceRow> rowsOf(const DataSet &rows)
{
    MemoryTable table;
    table.load(rows);
    return InvoiceTables::readRows(table);
}

QVector<InvoiceAdditionLine> linesOf(const DataSet &lines)
{
    MemoryTable table;
    table.load(lines);
    return InvoiceTables::readLines(table);
}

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

bool OpenDocumentRepricing::holds(RightsSource &rights, int userId, int kind, quint16 right)
{
    const QString column = rightsColumn(kind);
    return !column.isEmpty() && rights.PRO_GetStatusOneCol_OfTableK(userId, column, right) == 1;
}

QString OpenDocumentRepricing::idList(const QList<qint64> &ids)
{
    QString list;
    for (qint64 id : ids)
        list += QString::number(id) + u", "_s;
    return list;
}

bool OpenDocumentRepricing::apply(qint64 fee, const QList<qint64> &rowIds, const QList<qint64> &documentIds)
{
    m_documents.clear();
    TransactionScope tx(m_company.db());
    DataSet answer = m_company.call(
        u"AU_UpdateFeeWorkStuff"_s,
        {{u"@Fee4UpDate"_s, fee}, {u"@IDInput_Str"_s, idList(rowIds)}, {u"@IDWork"_s, kSetFee}});
    answer.First();
    if (answer.Eof() || answer.value(u"Expr1"_s).toLongLong() != kDone)
        return false;
    QVector<Document> changed;
    QSet<qint64> seen;
    for (qint64 id : documentIds) {
        if (id > 0 && !seen.contains(id)) {
            seen.insert(id);
            changed << recompute(id);
            rebuildVoucher(id);
        }
    }
    tx.commit();
    m_documents = changed;
    return true;
}

// The document's voucher rows, written again from its stored rows by the
// database's builder; a document without a voucher keeps none.
void OpenDocumentRepricing::rebuildVoucher(qint64 idMain)
{
    m_company.call(u"AA_CreateDocFromWorkStuff"_s,
                   {{u"@IdMain_In"_s, idMain}, {u"@PlainUnits_In"_s, m_detailMode ? 0 : kPlainUnits}});
}

OpenDocumentRepricing::Document OpenDocumentRepricing::recompute(qint64 idMain)
{
    DataSet header = m_company.call(u"AV_MainWorkOnStuff"_s, {{u"@IdMain_In"_s, idMain}});
    header.First();
    InvoiceValue value;
    value.rows = rowsOf(
        m_company.call(u"AC_ConfigRowWorkStuff"_s, {{u"@Id_Main"_s, idMain}, {u"@YearsID_In"_s, m_yearsId}}));
    value.lines = linesOf(m_company.call(u"AC_ConfigDetail01WorkStuff"_s, {{u"@IdMain_In"_s, idMain}}));
    bool detail = false;
    if (!header.Eof()) {
        value.foot.discountAmountText = header.value(u"Mn_Discount01"_s).toString();
        value.foot.discountPercentText = header.value(u"Mn_Discount02"_s).toString();
        value.foot.taxPercentText = header.value(u"Mn_Tax02"_s).toString();
        detail = header.value(u"IDTafsili"_s).toLongLong() > 0;
    }
    value.foot.showSellerRow = value.foot.showProfitAvg = value.foot.showProfitLastBuy = true;
    Document document;
    document.IdMain = idMain;
    InvoiceArithmetic(detail ? InvoiceTwin::Detail : InvoiceTwin::Plain).feeFinalWork(value, document.totals, true);
    return document;
}
