#include "database/procedures/reports/InvoiceList.h"

#include "database/procedures/IdListBinding.h"
#include "database/procedures/NonNullText.h"
#include "database/procedures/invoices/InvoiceHeaderList.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The tax list sends the period id plus this.
constexpr qint64 kTaxListPeriod = 10000;

IdListBinding strictList(ProcedureContext &c, const QString &name)
{
    return IdListBinding::of(nonNullText(c.text(name)), IdListBinding::Reading::Strict);
}

DataSet invoiceList(ProcedureContext &c, bool detailAccounts)
{
    InvoiceHeaderList::Filter f;
    const qint64 years = c.int64(u"@YearsID_In"_s);
    f.years = years > kTaxListPeriod ? years - kTaxListPeriod : years;
    f.idMain = c.int64(u"@IdMain"_s);
    f.from = nonNullText(c.text(u"@DocDate01"_s));
    f.to = nonNullText(c.text(u"@DocDate02"_s));
    f.workFrom = nonNullText(c.text(u"@WorkDate01"_s));
    f.workTo = nonNullText(c.text(u"@WorkDate02"_s));
    f.detailAccounts = detailAccounts;
    f.counterparties = strictList(c, detailAccounts ? u"@IdTafsili_In"_s : u"@IdAcc_In"_s);
    f.marketers = strictList(c, detailAccounts ? u"@IDTafsiliSaller_In"_s : u"@IDSaller"_s);
    f.printed = c.int64(u"@Ts4Print_In"_s);
    f.status = c.int64(u"@IdStatus_In"_s);
    f.kinds = strictList(c, u"@IDInput_Str"_s);
    return InvoiceHeaderList::read(c.db(), f);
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
    registry.add(u"AV_ReportMainWorkStuff"_s, parameters(u"@IdAcc_In"_s, u"@IDSaller"_s),
                 [](ProcedureContext &c) { return invoiceList(c, false); });
    registry.add(u"AV_ReportMainWorkStuffNew"_s, parameters(u"@IdTafsili_In"_s, u"@IDTafsiliSaller_In"_s),
                 [](ProcedureContext &c) { return invoiceList(c, true); });
}
