/*
 * Maps an invoice kind to its settlement document kinds and captions, with receives and pays
 * choosing the set.
 */
#include "treasury/settlement/SettlementKinds.h"

using namespace Qt::Literals::StringLiterals;

SettlementKinds SettlementKinds::of(int invoiceKind)
{
    // The values fill the fields in declaration order: cash, cheque, bank, other, installment.
    if (receives(invoiceKind))
        return {1101, 3, 1153, 1111, 320001};
    if (pays(invoiceKind))
        return {1102, 2, 1152, 1112, 230001};
    return {};
}

QString SettlementKinds::invoiceCaption(int invoiceKind)
{
    switch (invoiceKind) {
    case 6: return u"فروش"_s;
    case 7: return u"خرید"_s;
    case 15: return u"برگشت از فروش"_s;
    case 16: return u"برگشت از خرید"_s;
    }
    return u"-"_s;
}

QString SettlementKinds::cardCaption(int invoiceKind)
{
    return invoiceKind == 6 ? u"کارت"_s : u"بانک"_s;
}
