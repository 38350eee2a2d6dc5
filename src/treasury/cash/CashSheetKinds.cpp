/*
 * Picks the Persian titles, the caption and the starting unit of a cash or bank sheet from its
 * kind and form. Both title functions add their own column part to one shared upper part, so the
 * two columns carry the same upper title.
 */
#include "treasury/cash/CashSheetKinds.h"

#include "database/vocabulary/CashSheetVoucherRows.h"

using namespace Qt::Literals::StringLiterals;

using K = CashSheetVoucherRows;

bool CashSheetKinds::isBank(int kind)
{
    return kind == K::kBankReceipt || kind == K::kBankPayment;
}

QString CashSheetKinds::upper(int kind, bool detailMode)
{
    switch (kind) {
    case K::kCashReceipt: return u"پرداخت کننده نقدی"_s;
    case K::kCashPayment: return u"دریافت کننده نقدی"_s;
    case K::kBankReceipt: return detailMode ? u"واریز کننده"_s : u"واریز کننده حواله بانک"_s;
    case K::kBankPayment: return detailMode ? u"واریز شده به بانک"_s : u"دریافت کننده حواله بانک"_s;
    default: return QString();
    }
}

QString CashSheetKinds::firstTitle(int kind, bool detailMode)
{
    // A kind outside the four has an empty upper part, which leaves only the bar and the column
    // name.
    return upper(kind, detailMode) + (detailMode ? u"|حساب"_s : u"|شاخص"_s);
}

QString CashSheetKinds::secondTitle(int kind, bool detailMode)
{
    return upper(kind, detailMode) + (detailMode ? u"|تفصیل"_s : u"|نام"_s);
}

QString CashSheetKinds::headerCaption(int kind)
{
    return K::debitsHeader(kind) ? u"واریز به"_s : u"پرداخت از"_s;
}

int CashSheetKinds::autoUnit(int kind)
{
    return isBank(kind) ? 1153 : 1;
}
