/*
 * Turns a row of the cheque view into a typed ChequeLine, and that line into the smaller value
 * ChequeRules works on. The row is reached through a callback by column name, so the same mapping
 * serves any source of rows.
 */
#include "treasury/cheques/ChequeLine.h"

using namespace Qt::Literals::StringLiterals;

ChequeLine ChequeLine::fromRow(const std::function<QVariant(const QString &column)> &value)
{
    // A null or unreadable value becomes 0 here, and an empty text in the next helper, so fromRow
    // itself reports no missing column.
    const auto whole = [&value](const QString &column) { return value(column).toLongLong(); };
    const auto text = [&value](const QString &column) { return value(column).toString(); };
    ChequeLine l;
    l.id = whole(u"ID"_s);
    l.number = text(u"ChekNumber"_s);
    l.due = text(u"WorkDate"_s);
    l.bank = text(u"Lv01_AccDesc"_s);
    l.fee = whole(u"Fee"_s);
    l.status = int(whole(u"Id_Status"_s));
    // This replaces the member's default even when the column is null, in which case the type is
    // 0.
    l.commercialType = int(whole(u"CommericalType"_s));
    l.accLast = whole(u"Id_AccLast"_s);
    l.nameAccLast = text(u"Name_AccLast"_s);
    l.headerAcc = whole(u"Mn_IdAcc"_s);
    l.headerName = text(u"Mn_Name"_s);
    l.headerDesc = text(u"Mn_AccDesc"_s);
    l.rowAcc = whole(u"Lv01_IdAcc"_s);
    l.dimensions.cost = whole(u"IdCostCentral"_s);
    l.dimensions.project = whole(u"IdProjectCentral"_s);
    l.dimensions.headerCostFlag = int(whole(u"Mn_CostCentral"_s));
    l.dimensions.headerProjectFlag = int(whole(u"Mn_ProjectCentral"_s));
    l.dimensions.holderCostFlag = int(whole(u"AccLast_CostCentral"_s));
    l.dimensions.holderProjectFlag = int(whole(u"AccLast_ProjectCentral"_s));
    return l;
}

// Carries over the status, type and account ids; number, amount and dimensions stay behind.
ChequeRules::Cheque ChequeLine::cheque() const
{
    ChequeRules::Cheque c;
    c.status = status;
    c.commercialType = commercialType;
    c.accLast = accLast;
    c.headerAcc = headerAcc;
    c.rowAcc = rowAcc;
    return c;
}
