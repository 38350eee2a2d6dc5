/*
 * Serves both invoice list procedures from a single reader. They differ in the names of the
 * counterparty and marketer parameters and in the detailAccounts flag that tells InvoiceHeaderList
 * how to filter. invoiceList fills the filter from the context, InvoiceHeaderList reads the
 * headers, and withProfits appends two profit columns to each row.
 */
#include "database/procedures/reports/InvoiceList.h"

#include "database/procedures/IdListBinding.h"
#include "database/procedures/NonNullText.h"
#include "database/procedures/invoices/InvoiceHeaderList.h"
#include "database/procedures/reports/InvoiceProfit.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureContext.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The tax list sends the period id plus this.
constexpr qint64 kTaxListPeriod = 10000;

IdListBinding strictList(ProcedureContext &c, const QString &name)
{
    return IdListBinding::of(nonNullText(c.text(name)), IdListBinding::Reading::Strict);
}

// Each invoice with its profit against the average and the last purchase
// price (InvoiceProfit).
DataSet withProfits(Database &db, qint64 years, DataSet list)
{
    // The column position, the ids and the field names are all taken while the list is whole,
    // before its rows are moved out further down.
    const int idAt = list.fieldIndex(u"IdMain"_s);
    QList<qint64> ids;
    for (const QVariantList &r : list.allRows())
        ids << r.at(idAt).toLongLong();
    const QHash<qint64, InvoiceProfit::Figures> profits = InvoiceProfit::of(db, years, ids);
    QStringList names = list.fieldNames();
    names << u"Sum_ProfitLosses_AVG_Fee"_s << u"Sum_ProfitLosses_LastBuy_Fee"_s;
    QVector<QVariantList> rows = std::move(list).allRows();
    for (QVariantList &r : rows) {
        // value() yields zero figures for an invoice that has no entry, so each row still gets
        // both columns.
        const InvoiceProfit::Figures p = profits.value(r.at(idAt).toLongLong());
        // The order must match the two names appended above: average first, then last purchase.
        r << p.average << p.lastBuy;
    }
    return DataSet(std::move(names), std::move(rows));
}

DataSet invoiceList(ProcedureContext &c, bool detailAccounts)
{
    InvoiceHeaderList::Filter f;
    const qint64 years = c.int64(u"@YearsID_In"_s);
    // A value of 10003 reads period 3, while 10000 itself is not above the offset and is taken as
    // it stands.
    f.years = years > kTaxListPeriod ? years - kTaxListPeriod : years;
    f.idMain = c.int64(u"@IdMain"_s);
    f.from = nonNullText(c.text(u"@DocDate01"_s));
    f.to = nonNullText(c.text(u"@DocDate02"_s));
    f.workFrom = nonNullText(c.text(u"@WorkDate01"_s));
    f.workTo = nonNullText(c.text(u"@WorkDate02"_s));
    f.detailAccounts = detailAccounts;
    // These names must agree with the ones registered for the same flag below, since the context
    // is read by name.
    f.counterparties = strictList(c, detailAccounts ? u"@IdTafsili_In"_s : u"@IdAcc_In"_s);
    f.marketers = strictList(c, detailAccounts ? u"@IDTafsiliSaller_In"_s : u"@IDSaller"_s);
    f.printed = c.int64(u"@Ts4Print_In"_s);
    f.status = c.int64(u"@IdStatus_In"_s);
    f.kinds = strictList(c, u"@IDInput_Str"_s);
    // The profits take the reduced period too; the raw tax list value would look for purchases in
    // a period such as 10003.
    return withProfits(c.db(), f.years, InvoiceHeaderList::read(c.db(), f));
}

QStringList parameters(const QString &accounts, const QString &marketers)
{
    return {u"@IdMain"_s,     accounts,          u"@DocDate01"_s,   u"@DocDate02"_s,
            u"@WorkDate01"_s, u"@WorkDate02"_s,  marketers,         u"@Ts4Print_In"_s,
            u"@IdStatus_In"_s, u"@IDInput_Str"_s, u"@YearsID_In"_s};
}

} // namespace

void registerInvoiceListProcedures(ProcedureRegistry &registry)
{
    // The flag passed in each lambda has to fit the parameter names registered beside it.
    registry.add(u"AV_ReportMainWorkStuff"_s, parameters(u"@IdAcc_In"_s, u"@IDSaller"_s),
                 [](ProcedureContext &c) { return invoiceList(c, false); });
    registry.add(u"AV_ReportMainWorkStuffNew"_s, parameters(u"@IdTafsili_In"_s, u"@IDTafsiliSaller_In"_s),
                 [](ProcedureContext &c) { return invoiceList(c, true); });
}
