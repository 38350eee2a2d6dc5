/*
 * Looks up the settlement behind an invoice with a stored procedure and words the refusal that
 * names it. A caller asks settlementOf first and needs refusal only when the answer is not 0.
 */
#include "hub/documents/SettlementMadeInvoice.h"

#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

namespace SettlementMadeInvoice {

qint64 settlementOf(ProcedureCaller &caller, qint64 invoice)
{
    // An id of 0 or below is answered without a call to the database.
    if (invoice <= 0)
        return 0;
    return caller.call(u"AV_SettlementOfMadeInvoice"_s, {{u"@IDMainWork_In"_s, invoice}}).Expr1();
}

QString refusal(qint64 settlement, Action action)
{
    const QString what = action == Action::Save ? u"امکان ذخیره دوباره فاکتور نیست"_s
                                                : u"امکان پاک کردن فاکتور نیست"_s;
    return u"این فاکتور را تسویه پیش فاکتور به شناسه  "_s + QString::number(settlement) + u"  ساخته است"_s
           + u"\r"_s + u"و فروش آن در سند همان تسویه ثبت شده است"_s + u"\r\r"_s + what;
}

} // namespace SettlementMadeInvoice
